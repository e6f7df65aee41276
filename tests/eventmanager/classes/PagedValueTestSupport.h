/*
 * Gives the tests of the paged value windows one way to treat five different dialogs. A Window
 * value selects the table behind a dialog, the number of boxes per item, the object name and the
 * button that opens it. The fixture builds on these: GrowTo fills the table first, OpenWindow then
 * clicks the button and hands back the active dialog, and TablesDump lets a test compare the
 * records before and after. Growing must come before opening if the new items are to be among
 * those the dialog reads.
 */
#pragma once

#include <QApplication>

#include "eventmanager/classes/ClassCourseTestSupport.h"
#include "eventmanager/classes/PagedValueWindow.h"
#include "eventmanager/classes/frmCourseLength.h"
#include "eventmanager/classes/frmPrizeCount.h"
#include "eventmanager/classes/frmQualifyCount.h"
#include "eventmanager/classes/frmTimeLimit.h"
#include "eventmanager/classes/frmWinningTime.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2::ClassCourseTest {

// The five paged value windows, each opened by its button on the class or
// course page of the main window.
enum class Window { kCourseLength, kPrizeCount, kWinningTime, kTimeLimit, kQualifyCount };
// Tests loop over this array, so a new enum value must be added here too, as well as to the
// switches below.
inline const Window kAllWindows[] = {Window::kCourseLength, Window::kPrizeCount, Window::kWinningTime,
                                     Window::kTimeLimit, Window::kQualifyCount};

// The names must equal the dialogs' object names, because Opened finds a dialog by comparing them.
// They also label failures and screenshots.
inline QString WindowName(Window window) {
  switch (window) {
    case Window::kCourseLength: return QStringLiteral("frmCourseLength");
    case Window::kPrizeCount: return QStringLiteral("frmPrizeCount");
    case Window::kWinningTime: return QStringLiteral("frmWinningTime");
    case Window::kTimeLimit: return QStringLiteral("frmTimeLimit");
    case Window::kQualifyCount: return QStringLiteral("frmQualifyCount");
  }
  return QString();
}

inline bool OnCourses(Window window) { return window == Window::kCourseLength; }
// Course length has a box for length and one for climb, and time limit has one for the limit and
// one for the finish limit. The other windows have a single box per item.
inline int KindCount(Window window) {
  return window == Window::kCourseLength || window == Window::kTimeLimit ? 2 : 1;
}

class PagedValueFixture : public ClassCourseFixture {
 protected:
  // Adds classes (K009, …) or courses (C006, …) on the pages' document
  // until the window's table holds `total`.
  void GrowTo(Window kind, int total) {
    // Numbering goes on from the present count, padded to three digits: with 8 classes and a total
    // of 10 it adds K009 and K010. A table that already holds the total or more is left alone.
    const bool courses = OnCourses(kind);
    for (int n = Count(kind); n < total; ++n) {
      const QString name = (courses ? QStringLiteral("C") : QStringLiteral("K")) + QStringLiteral("%1").arg(n + 1, 3, 10, QLatin1Char(u'0'));
      courses ? Document().CreateNewCourse(name) : Document().CreateNewClass(name);
    }
  }
  int Count(Window kind) const {
    return OnCourses(kind) ? Document().CourseTable().Count() : Document().ClassTable().Count();
  }
  QString ItemName(Window kind, int item) const {
    // Items count from 0 in the tests, while the tables count from 1.
    return OnCourses(kind) ? Document().CourseTable().Item(item + 1)->CourseName()
                           : Document().ClassTable().Item(item + 1)->ClassName();
  }
  QList<PagedValueWindow*> Opened(Window kind) const {
    QList<PagedValueWindow*> open;
    for (PagedValueWindow* dialog : Owned<PagedValueWindow>())
      if (dialog->objectName() == WindowName(kind)) open << dialog;
    return open;
  }
  // Clicks the window's button on its page and gives back the one open window.
  PagedValueWindow& OpenWindow(Window kind) {
    switch (kind) {
      case Window::kCourseLength:
        CoursePage().WholeButton(ctlSingleEventCourse::kWholeCourseLength)->click();
        break;
      case Window::kPrizeCount: ClassPage().WholeButton(ctlSingleEventClass::kWholePrize)->click(); break;
      case Window::kWinningTime:
        ClassPage().WholeButton(ctlSingleEventClass::kWholeWinningTime)->click();
        break;
      case Window::kTimeLimit: ClassPage().WholeButton(ctlSingleEventClass::kWholeLimit)->click(); break;
      case Window::kQualifyCount: ClassPage().WholeButton(ctlSingleEventClass::kWholeQualify)->click(); break;
    }
    const QList<PagedValueWindow*> open = Opened(kind);
    EXPECT_EQ(open.size(), 1) << WindowName(kind).toStdString();
    PagedValueWindow& dialog = *open.last();
    // The window system grants activation some time after the request. Qt gives keyboard focus
    // only within an active window, so typing and focus checks have to wait for it.
    dialog.activateWindow();
    EXPECT_TRUE(EventManagerTest::WaitFor([&dialog] { return dialog.isActiveWindow(); }));
    return dialog;
  }
  // Every value the windows edit, and those they must leave alone.
  QStringList TablesDump() const {
    // Times stay raw day fractions here, so a dump is meant for comparison with another dump and
    // not with typed text. Since lines follow table order, a moved record shows as a difference
    // too.
    QStringList lines;
    for (const auto& record : Document().ClassTable())
      lines << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(record->ClassName())
                   .arg(record->LimitTime())
                   .arg(record->FinishTimeLimit())
                   .arg(record->WinningTime())
                   .arg(record->PrizeCount())
                   .arg(record->QualifyCount())
                   .arg(record->LimitPercent())
                   .arg(static_cast<int>(record->LimitRoundType()))
                   .arg(record->LimitRoundUnit());
    for (const auto& course : Document().CourseTable())
      lines << QStringLiteral("%1|%2|%3").arg(course->CourseName()).arg(course->CourseLength()).arg(course->CourseClimb());
    return lines;
  }
  static void Shoot(QWidget& dialog, const QString& name) {
    // Lets pending layout and paint events run, so the picture shows the current state.
    QApplication::processEvents();
    SaveWindowScreenshot(dialog, name);
  }
};

}  // namespace OrvikEventManager2::ClassCourseTest
