#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "controls/shell/ViewGrid.h"
#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/classes/ctlSingleEventClass.h"
#include "eventmanager/classes/ctlSingleEventCourse.h"
#include "eventmanager/classes/frmManagerClassEdit.h"
#include "eventmanager/classes/frmManagerCourseEdit.h"
#include "eventmanager/classes/frmSort.h"
#include "eventmanager/cloud/CloudServiceFake.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/window/frmSingleEventEdit.h"

namespace OrvikEventManager2::ClassCourseTest {

using Platform::Prompt;

// The event manager's main window on a working copy of the sample event
// (classes M21E, W21E, M40, W40, M60, W60, M16 on the courses A to E), with
// its class-and-course page shown, the prompts scripted and the beeps counted.
class ClassCourseFixture : public EventManagerTest::EventManagerFixture {
 protected:
  void SetUp() override { folder = CopySampleEvent(QStringLiteral("Kitayama")); }
  void TearDown() override {
    if (window) {
      prompt.QueueAnswer(Prompt::Answer::No);
      window->close();
      delete window.data();
    }
    EventManagerFixture::TearDown();
  }
  // Opens the main window on the folder, as the selection window does.
  void Open() {
    window = new frmSingleEventEdit;
    ASSERT_TRUE(window->DataSet(folder, std::make_shared<clsManagerConfig>()));
    window->show();
    ASSERT_EQ(window->CurrentPage(), kClassCoursePage);
  }
  clsSingleEventManager& Document() const { return *window->Document(); }
  ctlSingleEventClass& ClassPage() const {
    return *window->PageArea(kClassCoursePage)->findChild<ctlSingleEventClass*>();
  }
  ctlSingleEventCourse& CoursePage() const {
    return *window->PageArea(kClassCoursePage)->findChild<ctlSingleEventCourse*>();
  }
  // The open windows of a kind that the main window owns, oldest first.
  template <class T>
  QList<T*> Owned() const {
    QList<T*> open;
    for (T* child : window->findChildren<T*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible()) open << child;
    return open;
  }
  // Double-clicks the row: the page opens its record.
  template <class Page>
  void OpenRow(Page& page, int row) {
    page.SelectRecord(row);
    page.OpenCurrent();
  }
  std::shared_ptr<OrvikClient2::clsManagerClass> ClassNamed(const QString& name) const {
    const auto* found = Document().ClassTable().Find(name);
    return found ? *found : nullptr;
  }
  std::shared_ptr<OrvikClient2::clsManagerCourse> CourseNamed(const QString& name) const {
    const auto* found = Document().CourseTable().Find(name);
    return found ? *found : nullptr;
  }
  QStringList ClassNames() const {
    QStringList names;
    for (const auto& record : Document().ClassTable()) names << record->ClassName();
    return names;
  }
  QStringList CourseNames() const {
    QStringList names;
    for (const auto& record : Document().CourseTable()) names << record->CourseName();
    return names;
  }
  // Types into a box as the organiser does and leaves it with Enter.
  static void TypeAndEnter(QLineEdit* box, const QString& text) {
    box->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
  }

  CloudTest::RecordedBeeps beeps;
  QString folder;
  QPointer<frmSingleEventEdit> window;
};

}  // namespace OrvikEventManager2::ClassCourseTest
