/*
 * Checks the window that shows one course: its fields, the paged grid of controls, its place on
 * the screen, its buttons and how it is opened. Course edits are stocked in the root's journal,
 * sent by SendAndWait and awaited in the desk's data, and the tests then read the labels of the
 * desk's window. Some tests open the window before the edits and so also cover its refresh, others
 * open it on data already there. Locks are taken at the root as well and watched from the desk.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

#include "client/data/clsMainData.h"
#include "client/entities/clsCourseData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/liveviews/ctlCourseView.h"
#include "controls/liveviews/frmCourseInfo.h"
#include "controls/shell/ChangeButtonSteps.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGridTestSupport.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SampleEventNetwork.h"
#include "platform/DesktopWorkArea.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/shell/OpenerStandInWindow.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using NetViewsTest::WaitFor;

const QString kCourseA = QStringLiteral("COURSE_A");

// The desk's course windows, opened as a double click in a list opens them;
// the course edits are recorded at the root and reach the desk's data.
class CourseInfoWindowTest : public SampleEventNetworkTest {
 protected:
  // Edits added to this journal stay in its stock until SendAndWait sends them, so a test can
  // gather several and send them together.
  static OrvikClient2::clsChangesData& Journal(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->ChangesDataObject();
  }
  static OrvikClient2::clsMainData& Main(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->MainDataObject();
  }
  static OrvikClient2::clsLockData& Locks(NetViewsTest::Program& node) {
    return *node.clientSystem.NetworkSystemObject()->LockDataObject();
  }
  // Goes through the desk's dialog host, which picks the window by the object id. Callers check
  // the result for null before using it.
  frmCourseInfo* Open(const QString& courseId) {
    return TestSupport::NewOpenWindow<frmCourseInfo>(
        [&] { hostB.Dialog().ShowObjectWindow(courseId); });
  }
  // Sends the stocked records and waits until the desk's course shows them.
  void SendAndWait(const std::function<bool(const OrvikClient2::clsCourseData&)>& arrived,
                   const QString& courseId = kCourseA) {
    // A failed ASSERT leaves only this function, not the test that called it. Callers therefore
    // wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on with old data.
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(WaitFor([&] {
      // The course is looked up again on each poll, and a course that is not there yet counts as
      // not arrived.
      const OrvikClient2::clsCourseData* course = Main(desk).CourseData(courseId);
      return course != nullptr && arrived(*course);
    }));
  }
  // Course A with `count` controls, control k having the code 100 + k.
  void SetControlCount(int count) {
    QStringList codes;
    for (int control = 1; control <= count; ++control) codes << QString::number(100 + control);
    Journal(root).AddCourseControlEdit(kCourseA, false, codes, true, QStringLiteral("F"));
    // Only the number of controls is awaited. A call with the number the course already has could
    // return before the new record arrives, so successive calls on one course need different
    // counts.
    SendAndWait([count](const auto& course) { return course.ControlCount() == count; });
  }
  static bool Shows(const frmCourseInfo& window, const QWidget* control) {
    // isVisibleTo asks whether the control would show if the window did, so the answer does not
    // depend on the window being on the screen.
    return control->isVisibleTo(&window);
  }
  // Emits the arrow's signal directly, which works even when the arrow is hidden. A test that
  // cares must check Shows first.
  static void Click(ctlFloatButton* arrow) { emit arrow->Click(); }
};

// For each course size: the pages it fills, paged through with the right
// arrow; every label shows only on its own page.
TEST_F(CourseInfoWindowTest, ControlsFillUpToFourPagesOfFortyEightWithArrowsBetweenThem) {
  frmCourseInfo* window = Open(kCourseA);
  ASSERT_NE(window, nullptr);
  // The sizes sit at the page limits: 48 controls just fill one page, 49 need a second, 192 fill
  // four, and 199 still give four pages.
  const struct {
    int controls;
    int pages;
  } cases[] = {{0, 1}, {48, 1}, {49, 2}, {192, 4}, {199, 4}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.controls);
    ASSERT_NO_FATAL_FAILURE(SetControlCount(each.controls));
    // The window stays open from case to case, so each new control count must also have brought
    // the first page back.
    ASSERT_EQ(window->PageIndex(), 0);
    for (int index = 0; index < frmCourseInfo::kShownControls; ++index) {
      // Label indexes start at 0 while numbers start at 1: index 0 shows number 1 and code 101.
      // Labels past the last control must be empty, which also proves that texts of a longer
      // course before were cleared.
      const bool used = index < each.controls;
      ASSERT_EQ(window->NumberLabel(index)->text(), used ? QString::number(index + 1) : QString())
          << index;
      ASSERT_EQ(window->ControlLabel(index)->text(),
                used ? QString::number(101 + index) : QString())
          << index;
    }
    for (int page = 0; page < each.pages; ++page) {
      SCOPED_TRACE(page);
      EXPECT_EQ(window->PageIndex(), page);
      EXPECT_EQ(Shows(*window, window->LeftArrow()), page > 0);
      EXPECT_EQ(Shows(*window, window->RightArrow()), page < each.pages - 1);
      for (int index = 0; index < frmCourseInfo::kShownControls; ++index) {
        // Integer division gives the page: index 47 is on page 0 and index 48 on page 1.
        // Visibility goes by place alone, so with no controls the empty labels of the first page
        // still count as shown.
        const bool onPage = index / frmCourseInfo::kControlsPerPage == page;
        ASSERT_EQ(Shows(*window, window->NumberLabel(index)), onPage) << index;
        ASSERT_EQ(Shows(*window, window->ControlLabel(index)), onPage) << index;
      }
      // The last page has no right arrow, so the loop ends there and the way back starts from page
      // pages - 1.
      if (Shows(*window, window->RightArrow())) Click(window->RightArrow());
    }
    // Back to the first page with the left arrow.
    for (int page = each.pages - 1; page > 0; --page) Click(window->LeftArrow());
    EXPECT_EQ(window->PageIndex(), 0);
    EXPECT_FALSE(Shows(*window, window->LeftArrow()));
  }
}

// Three columns of sixteen, numbered down each column; the next page starts
// again at the top of the first column.
TEST_F(CourseInfoWindowTest, ControlsRunDownThreeColumnsOfSixteen) {
  frmCourseInfo* window = Open(kCourseA);
  ASSERT_NE(window, nullptr);
  ASSERT_NO_FATAL_FAILURE(SetControlCount(60));
  // The design's places, lower where the fields above needed more height
  // for their font, and rows as tall as their labels need.
  const QPoint first = window->NumberLabel(0)->pos();
  EXPECT_EQ(first.x(), ToPixels(240));
  // Only a lower bound, since taller fields above may push the grid down; the horizontal places
  // are exact.
  EXPECT_GE(first.y(), ToPixels(2160));
  EXPECT_EQ(window->ControlLabel(0)->pos(), QPoint(ToPixels(660), first.y()));
  for (int index = 1; index < 16; ++index) {
    const QLabel* above = window->NumberLabel(index - 1);
    EXPECT_EQ(window->NumberLabel(index)->x(), first.x()) << index;
    // A row must start below the end of the one above, so that labels do not overlap with a larger
    // font. The next check keeps the design's pitch of 240 twips as the minimum.
    EXPECT_GE(window->NumberLabel(index)->y(), above->y() + above->height()) << index;
    EXPECT_GE(window->NumberLabel(index)->y() - above->y(), ToPixels(240)) << index;
  }
  const int lastRow = window->NumberLabel(15)->y();
  // Index 16 is the top of the second column, one column width of 2100 twips to the right of the
  // first.
  EXPECT_EQ(window->NumberLabel(16)->pos(), QPoint(ToPixels(240 + 2100), first.y()));
  // Index 47 is 2 * 16 + 15, so it stands in the third column on the last row.
  EXPECT_EQ(window->NumberLabel(47)->pos(), QPoint(ToPixels(240 + 2 * 2100), lastRow));
  // Index 48 has the very place of index 0. Labels of different pages lie on top of each other,
  // and only their visibility keeps them apart.
  EXPECT_EQ(window->NumberLabel(48)->pos(), first);
}

// Control 5 carries two codes, an untimed leg into it and the leg name
// Road; the finish texts follow the finish's codes, its leg and its name.
TEST_F(CourseInfoWindowTest, ControlCellsAndTheFinishShowCodesUntimedLegsAndLegNames) {
  frmCourseInfo* window = Open(kCourseA);
  ASSERT_NE(window, nullptr);
  const QString yes = GetResourceText("RES_YES");
  const QString no = GetResourceText("RES_NO");
  // If both resources had the same text, the cases below could not tell a punching finish from one
  // without punching.
  ASSERT_NE(yes, no);
  // With punching, the codes stand in brackets, with a star before them for an untimed leg and #
  // and the leg name after them; the code 9999 shows as F. Without punching there are no codes: a
  // star brings its own brackets, and a leg name alone follows without any.
  const struct {
    bool punched;
    const char* finishCodes;
    bool untimedFinish;
    const char* finishLegName;
    QString finish;
  } cases[] = {
      {true, "9999", false, "", yes + " (F)"},
      {true, "F", true, "", yes + " (*F)"},
      {true, "100/F", true, "Chute", yes + " (*100/F#Chute)"},
      {false, "", false, "", no},
      {false, "", true, "", no + "(*)"},
      {false, "", false, "Chute", no + "#Chute"},
      {false, "", true, "Chute", no + "(*#Chute)"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.finish.toStdString());
    Journal(root).AddCourseControlEdit(kCourseA, false, {"41", "42", "43", "44", "31/131"},
                                       each.punched, QString::fromLatin1(each.finishCodes));
    // The list has one entry more than there are controls: the fifth is the leg into control 5,
    // the sixth the leg to the finish. The leg names below are laid out the same way.
    Journal(root).AddCourseNoTimingLegEdit(kCourseA,
                                           {false, false, false, false, true, each.untimedFinish});
    const QString finishLegName = QString::fromLatin1(each.finishLegName);
    Journal(root).AddCourseLegNameEdit(kCourseA, {"", "", "", "", "Road", finishLegName});
    // The course counts legs from 1, so LegName(5) is the fifth list entry and 6 is the finish.
    // Each case differs from the one before in punching, the untimed finish leg or its name, so
    // data left from the previous case cannot end the wait.
    ASSERT_NO_FATAL_FAILURE(SendAndWait([&](const auto& course) {
      return course.ControlCount() == 5 && course.LegName(5) == "Road" &&
             course.LegName(6) == finishLegName && course.NoTimingLeg(6) == each.untimedFinish &&
             course.IsPunchingFinish() == each.punched;
    }));
    EXPECT_EQ(window->ValueLabels().at(6)->text(), each.finish);
    // Labels count from 0, so index 4 is control 5.
    EXPECT_EQ(window->NumberLabel(4)->text(), "5");
    // Built as star, codes, # and leg name, the same order as inside the finish brackets.
    EXPECT_EQ(window->ControlLabel(4)->text(), "*31/131#Road");
    EXPECT_EQ(window->ControlLabel(0)->text(), "41");
    // The finish leg is a sixth leg but gets no cell of its own in the grid.
    EXPECT_EQ(window->NumberLabel(5)->text(), "");
  }
}

// The fields of the course; text from the event shows as it stands, never
// as markup.
TEST_F(CourseInfoWindowTest, ShowsTheCourseFieldsAsPlainText) {
  Journal(root).AddCourseLengthEdit(kCourseA, 12500, 0);
  Journal(root).AddCourseMethodTypeEdit(kCourseA, true);
  // The short name looks like markup on purpose: a label that interpreted it would show a bold x
  // instead of the seven or so typed characters.
  Journal(root).AddCourseShortNameEdit(kCourseA, QStringLiteral("<b>x</b>"));
  Journal(root).AddCourseFileNameEdit(kCourseA, QStringLiteral("course-a_2026"));
  Journal(root).AddCourseControlEdit(kCourseA, true, {"31"}, false, QString());
  ASSERT_NO_FATAL_FAILURE(SendAndWait([](const auto& course) {
    return course.IsFreePoint() && course.CourseShortName() == "<b>x</b>" &&
           course.ControlCount() == 1;
  }));
  frmCourseInfo* window = Open(kCourseA);
  ASSERT_NE(window, nullptr);
  const QString name = Main(desk).CourseData(kCourseA)->CourseName();
  EXPECT_EQ(window->windowTitle(), name + " - " + GetResourceText("RES_WINDOW_COURSE_INFO"));
  EXPECT_EQ(window->CourseNameLabel()->text(), name);
  QStringList values;
  for (const QLabel* label : window->ValueLabels()) values << label->text();
  // Joining the values into one string checks their number and order together, and a failure
  // prints the whole row.
  EXPECT_EQ(values.join(u'|').toStdString(),
            QStringList({GetResourceText("RES_COURSE_METHOD_FREE_POINT_O"), "12,500m", "-",
                         "course-a_2026", "<b>x</b>", GetResourceText("RES_YES"),
                         GetResourceText("RES_NO")})
                .join(u'|')
                .toStdString());
  // QLabel returns its text unchanged even when it draws it as rich text, so comparing texts
  // cannot reveal markup. The format itself is checked, on each label found in the window.
  for (const QLabel* label : window->findChildren<QLabel*>())
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
  EXPECT_TRUE(Shows(*window, window->ObjectPanel()));
  EXPECT_FALSE(Shows(*window, window->LeftArrow()));
  EXPECT_FALSE(Shows(*window, window->RightArrow()));
}

// 150 controls need four pages, as three hold only 144. Two clicks lead to page index 2, whose
// first label is 2 * 48 = 96.
TEST_F(CourseInfoWindowTest, ARefreshOfTheDataBringsTheFirstPageBack) {
  ASSERT_NO_FATAL_FAILURE(SetControlCount(150));
  frmCourseInfo* window = Open(kCourseA);
  ASSERT_NE(window, nullptr);
  Click(window->RightArrow());
  Click(window->RightArrow());
  ASSERT_EQ(window->PageIndex(), 2);
  ASSERT_TRUE(Shows(*window, window->ControlLabel(96)));
  // The edit touches only the length and leaves the controls alone, yet the window is expected to
  // go back to its first page.
  Journal(root).AddCourseLengthEdit(kCourseA, 4300, 120);
  ASSERT_NO_FATAL_FAILURE(
      SendAndWait([](const auto& course) { return course.CourseLength() == 4300; }));
  EXPECT_EQ(window->PageIndex(), 0);
  EXPECT_TRUE(Shows(*window, window->ControlLabel(0)));
  EXPECT_FALSE(Shows(*window, window->ControlLabel(96)));
  EXPECT_FALSE(Shows(*window, window->LeftArrow()));
  EXPECT_TRUE(Shows(*window, window->RightArrow()));
  EXPECT_EQ(window->ValueLabels().at(1)->text(), "4,300m");
}

// Covers the whole way from the list: the double click must open the window for the row's course,
// with the main window as its parent.
TEST_F(CourseInfoWindowTest, ADoubleClickOnACourseOfTheCourseListOpensItsWindow) {
  std::unique_ptr<ctlCourseView> list(qobject_cast<ctlCourseView*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlCourseView"))));
  ASSERT_NE(list, nullptr);
  list->resize(ToPixels(9000), ToPixels(3000));
  // The list needs the desk's client system before its rows can be searched for course B.
  list->setClientSystemObject(&desk.clientSystem);
  list->show();
  const int row = ShellTest::RowShowing(list->Table(), QStringLiteral("B"));
  ASSERT_GT(row, 0);
  frmCourseInfo* window = TestSupport::NewOpenWindow<frmCourseInfo>(
      [&] { ShellTest::ClickRow(*list->Grid(), row, true); });
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ObjectId(), "COURSE_B");
  EXPECT_EQ(window->CourseNameLabel()->text(), "B");
  EXPECT_EQ(window->parentWidget(), desk.clientSystem.MainFormObject());
}

// Closing may delete the window at once or only hide it, so it is held in a QPointer and either
// outcome is accepted.
TEST_F(CourseInfoWindowTest, TheCloseButtonClosesTheWindowAndGivesTheFocusBackToTheMainWindow) {
  QWidget* mainWindow = desk.clientSystem.MainFormObject();
  mainWindow->show();
  const QPointer<frmCourseInfo> window = Open(kCourseA);
  ASSERT_FALSE(window.isNull());
  window->CloseButton()->setFocus();
  // Makes sure the main window does not already count as its own focus widget, otherwise the last
  // check would pass without the close button doing anything.
  ASSERT_NE(mainWindow->focusWidget(), mainWindow);
  window->CloseButton()->click();
  EXPECT_TRUE(window.isNull() || !window->isVisible());
  EXPECT_EQ(mainWindow->focusWidget(), mainWindow);
}

// The window is made by the factory and given the unknown id directly. It keeps the id, hides its
// panel, and its title lacks the course name and dash that normally come first.
TEST_F(CourseInfoWindowTest, ACourseThatDoesNotExistShowsOnlyTheWindowTitle) {
  std::unique_ptr<QWidget> made(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmCourseInfo")));
  auto* window = qobject_cast<frmCourseInfo*>(made.get());
  ASSERT_NE(window, nullptr);
  window->DataSet(&desk.clientSystem, QStringLiteral("COURSE_NONE"));
  EXPECT_EQ(window->ObjectId(), "COURSE_NONE");
  EXPECT_TRUE(window->ObjectPanel()->isHidden());
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_WINDOW_COURSE_INFO"));
}

// The first window stands centred; each further one 300 twips right of and
// below the lowest; a second window of one course replaces the first and
// takes its place among the others as if it had not been there.
TEST_F(CourseInfoWindowTest, WindowsCascadeAndASecondWindowOfACourseReplacesTheFirst) {
  frmCourseInfo* a = Open(QStringLiteral("COURSE_A"));
  ASSERT_NE(a, nullptr);
  const QPoint centre = Platform::DesktopWorkArea::Pixels().center();
  // A window whose size differs from the work area by an odd number of pixels cannot be centred
  // exactly, hence the tolerance of one pixel.
  EXPECT_NEAR(a->frameGeometry().center().x(), centre.x(), 1);
  EXPECT_NEAR(a->frameGeometry().center().y(), centre.y(), 1);
  frmCourseInfo* b = Open(QStringLiteral("COURSE_B"));
  frmCourseInfo* c = Open(QStringLiteral("COURSE_C"));
  ASSERT_NE(b, nullptr);
  ASSERT_NE(c, nullptr);
  const QPoint step(ToPixels(300), ToPixels(300));
  EXPECT_EQ(b->pos(), a->pos() + step);
  EXPECT_EQ(c->pos(), b->pos() + step);

  // With C one pixel above A, the lowest window is the old B, and A comes next. If the old B still
  // counted, the new one would land two steps from A instead of one.
  c->move(c->x(), a->y() - 1);
  const QPointer<frmCourseInfo> olderB = b;
  frmCourseInfo* newB = Open(QStringLiteral("COURSE_B"));
  ASSERT_NE(newB, nullptr);
  EXPECT_TRUE(olderB.isNull() || !olderB->isVisible()) << "the older window of course B closes";
  EXPECT_EQ(newB->pos(), a->pos() + step) << "placed after A, the lowest of the others";
  EXPECT_EQ(TestSupport::OpenWindows<frmCourseInfo>().size(), 3);

  // With the windows at height 0 the cascade has no lowest one to follow, and D is centred like a
  // first window.
  for (frmCourseInfo* window : {a, c, newB}) window->move(window->x(), 0);
  frmCourseInfo* d = Open(QStringLiteral("COURSE_D"));
  ASSERT_NE(d, nullptr);
  EXPECT_NEAR(d->frameGeometry().center().x(), centre.x(), 1)
      << "every other window stands at the top edge";
  EXPECT_NEAR(d->frameGeometry().center().y(), centre.y(), 1);
}

// Each step acts, then the desk's window shows the change button as the
// table says.
TEST_F(CourseInfoWindowTest, TheChangeButtonFollowsTheLinkAndTheCoursesLock) {
  frmCourseInfo* window = Open(kCourseA);
  ASSERT_NE(window, nullptr);
  // One lock request at the root takes and releases both courses, playing an editor at another
  // node. The desk only hears of the changes over the network.
  const std::unique_ptr<OrvikClient2::clsLockRequest> editor = Locks(root).LockRequestObject();
  // Gives back a condition that the loop runs after the step has acted, so building the table does
  // not wait for anything.
  const auto lockedOnDesk = [this](const char* objectId, bool locked) {
    return ShellTest::LockSettledOn(desk, QLatin1String(objectId), locked);
  };
  // The last two values are visible and enabled. The link decides the first, this course's own
  // lock the second; a lock on course B must change neither. The steps run in order, and the lock
  // taken before the disconnection is still held when the desk joins again.
  const ShellTest::ChangeButtonStep steps[] = {
      {"opened while connected", [] {}, [] { return true; }, true, true},
      {"another course is locked", [&] { editor->TryLock(QStringLiteral("COURSE_B")); },
       lockedOnDesk("COURSE_B", true), true, true},
      {"the course is locked", [&] { editor->TryLock(kCourseA); }, lockedOnDesk("COURSE_A", true),
       true, false},
      {"another course is unlocked", [&] { editor->TryUnlock(QStringLiteral("COURSE_B")); },
       lockedOnDesk("COURSE_B", false), true, false},
      {"the course is unlocked", [&] { editor->TryUnlock(kCourseA); },
       lockedOnDesk("COURSE_A", false), true, true},
      {"the course is locked again", [&] { editor->TryLock(kCourseA); },
       lockedOnDesk("COURSE_A", true), true, false},
      {"disconnected", [this] { desk.clientSystem.Disconnect(); },
       [this] { return WaitFor([this] { return !desk.IsConnected(); }); }, false, false},
      {"connected again while the course is locked", [this] { desk.Join(port); },
       lockedOnDesk("COURSE_A", true), true, false},
      {"the course is unlocked at last", [&] { editor->TryUnlock(kCourseA); },
       lockedOnDesk("COURSE_A", false), true, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    step.act();
    ASSERT_TRUE(step.settled());
    EXPECT_EQ(Shows(*window, window->ChangeButton()), step.visible);
    // A hidden button's enabled state is not compared, so the last value of the disconnected step
    // has no effect.
    if (step.visible) {
      EXPECT_EQ(window->ChangeButton()->isEnabled(), step.enabled);
    }
  }
}

// The editor must open with the main window as its parent, not this window, since this window
// closes in the same click.
TEST_F(CourseInfoWindowTest, TheChangeButtonOpensTheCourseEditorAndClosesThisWindow) {
  // Registered before the click, so that the name can lead to a simple window that notes the calls
  // it receives.
  OpenerStandInWindow::RegisterFor({"frmCourseEdit"});
  const QPointer<frmCourseInfo> window = Open(kCourseA);
  ASSERT_FALSE(window.isNull());
  window->ChangeButton()->click();
  const QList<QWidget*> editors = OpenWindowList::Windows(QStringLiteral("frmCourseEdit"));
  ASSERT_EQ(editors.size(), 1);
  EXPECT_TRUE(editors.first()->isVisible());
  if (auto* standIn = qobject_cast<OpenerStandInWindow*>(editors.first())) {
    EXPECT_EQ(standIn->Calls(), QStringList{"DataSet COURSE_A"});
  }
  EXPECT_EQ(editors.first()->parentWidget(), desk.clientSystem.MainFormObject());
  EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(CourseInfoWindowTest, ScreenshotsOfTheFirstAndSecondPage) {
  QStringList codes;
  QStringList legNames;
  for (int control = 1; control <= 60; ++control) {
    // Every seventh control has two codes, so control 7 reads 37/137. Every eleventh has a leg
    // name, which puts cells of different lengths into the pictures.
    codes << (control % 7 == 0 ? QStringLiteral("%1/%2").arg(control + 30).arg(control + 130)
                               : QString::number(control + 30));
    legNames << (control % 11 == 0 ? QStringLiteral("Road") : QString());
  }
  // The 61st name belongs to the leg from the last control to the finish.
  legNames << QStringLiteral("Chute");
  Journal(root).AddCourseControlEdit(kCourseA, true, codes, true, QStringLiteral("F"));
  Journal(root).AddCourseLegNameEdit(kCourseA, legNames);
  // Codes and leg names are separate records, so the wait asks for both before the window opens.
  // The 60 controls fill the first page and put 12 on the second.
  ASSERT_NO_FATAL_FAILURE(SendAndWait(
      [](const auto& course) { return course.ControlCount() == 60 && course.UseLegName(); }));
  frmCourseInfo* window = Open(kCourseA);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCourseInfo_page1")));
  Click(window->RightArrow());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCourseInfo_page2")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
