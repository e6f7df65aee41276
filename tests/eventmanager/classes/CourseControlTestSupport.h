#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <vector>

#include "client/base/clsPhysicalCardData.h"
#include "eventmanager/classes/ClassCourseTestSupport.h"
#include "eventmanager/classes/YesNoOptions.h"
#include "eventmanager/classes/frmCourseControl.h"
#include "eventmanager/classes/frmSettingByCard.h"
#include "eventmanager/classes/frmWholeCode.h"
#include "eventmanager/classes/frmWholeFinish.h"
#include "eventmanager/classes/frmWholeStart.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace OrvikEventManager2::ClassCourseTest {

// The course controls window opened from the course page of the main window
// on the sample event (courses A to E, each ending at 100 and a SPORTident
// finish; A runs 31, 45, 150, ...).
class CourseControlFixture : public ClassCourseFixture {
 protected:
  // Opens the main window first unless it is open.
  void OpenControls() {
    if (!window) Open();
    if (HasFatalFailure()) return;
    CoursePage().CoursePatternButton()->click();
    const QList<frmCourseControl*> open = Owned<frmCourseControl>();
    ASSERT_EQ(open.size(), 1);
    controls = open.first();
    controls->activateWindow();
  }
  frmCourseControl& Controls() const { return *controls; }
  // A click on the row: the editor opens on that copy.
  void OpenCourse(int row) const { controls->Grid()->SelectRow(row); }
  QString GridSetting(int row) const { return controls->Grid()->Text(row, 2); }
  std::shared_ptr<OrvikClient2::clsManagerCourse> Copy(int position) const {
    return controls->Copies().Item(position);
  }
  // Sets the editor's boxes from the first on; the others emptied.
  void SetBoxes(const QStringList& texts) const {
    for (int k = 0; k < frmCourseControl::kControlBoxes; ++k) controls->ControlBox(k)->setText(texts.value(k));
  }
  QStringList Boxes(int count) const {
    QStringList texts;
    for (int k = 0; k < count; ++k) texts << controls->ControlBox(k)->text();
    return texts;
  }
  // A SPORTident card with these punches after the start and, when asked, a finish time.
  static std::shared_ptr<OrvikClient2::clsPhysicalCardData> SICardWith(const std::vector<int>& codes,
                                                                       bool finishTime) {
    OrvikClient2::CourseCheckTest::SICardOutline outline;
    outline.start = 10.0 / 24;
    double time = outline.start;
    for (int code : codes) outline.punches.push_back({code, time += 60.0 / 86400});
    if (finishTime) outline.finish = time + 60.0 / 86400;
    auto card = std::make_shared<OrvikClient2::clsPhysicalCardData>();
    card->SetSICardData(OrvikClient2::CourseCheckTest::SICard(outline));
    return card;
  }

  QPointer<frmCourseControl> controls;
};

}  // namespace OrvikEventManager2::ClassCourseTest
