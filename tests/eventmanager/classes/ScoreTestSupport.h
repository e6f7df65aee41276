#pragma once

#include "eventmanager/classes/ClassCourseTestSupport.h"
#include "eventmanager/classes/ctlSingleEventScCls.h"
#include "eventmanager/classes/ctlSingleEventScPoint.h"
#include "eventmanager/document/clsManagerScClass.h"

namespace OrvikEventManager2::ScoreTest {

// Counts the document's change notices from its creation on.
struct NoticeCounter : QObject {
  explicit NoticeCounter(clsSingleEventManager& document) {
    connect(&document, &clsSingleEventManager::ScoreDataChanged, this, [this] { ++score; });
    connect(&document, &clsSingleEventManager::ClassListChanged, this, [this] { ++classes; });
  }
  int score = 0;
  int classes = 0;
};

// The event manager's main window on a working copy of the sample event,
// turned into a score event, with its score panel shown.
class ScoreFixture : public ClassCourseTest::ClassCourseFixture {
 protected:
  // Opens the main window on the folder, a score event from then on.
  void OpenScorePanel() {
    window = new frmSingleEventEdit;
    ASSERT_TRUE(window->DataSet(folder, std::make_shared<clsManagerConfig>()));
    window->show();
    Document().setScoreOption(true);
    window->RefreshScorePanelButton();
    window->ShowPanel(kScorePage);
    ASSERT_EQ(window->CurrentPage(), kScorePage);
  }
  ctlSingleEventScCls& ScoreClassPage() const {
    return *window->PageArea(kScorePage)->findChild<ctlSingleEventScCls*>();
  }
  ctlSingleEventScPoint& PointPage() const {
    return *window->PageArea(kScorePage)->findChild<ctlSingleEventScPoint*>();
  }
  clsManagerScClass* Score(const QString& className) const {
    return Document().ScoreClassData(className, false);
  }
  static QStringList RowTexts(const OrvikClientCtrl2::ViewGrid& grid, int row) {
    QStringList texts;
    for (int column = 0; column < grid.columnCount(); ++column) texts << grid.Text(row, column);
    return texts;
  }
};

}  // namespace OrvikEventManager2::ScoreTest
