/*
 * Drives the desk's window for a runner's class and course on a network of two nodes, and checks
 * what OK sends, what both nodes then hold and when a recheck is asked for. A test opens the
 * window through the desk's launcher, waits until the edit area shows, sets the combos and options
 * and ends with OK or Cancel. The desk's wait list is read straight after the click, while values,
 * log lines and locks have to be polled, since they pass between the nodes. Root, desk and prompt
 * are shared by all rows of a test, so counts are compared with those taken before the click.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "client/cards/clsCardManager.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/edit/frmRunnerClassEdit.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ctlClassCombo.h"
#include "controls/shell/ctlCourseCombo.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/client/system/CardManagerTestSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;

// The sample event with one card per competitor; 104 (M21E, course A) read
// its card at the root, 109 runs a course B of its own.
class RunnerClassEditTest : public RunnerEditNetworkTest {
 protected:
  void SetUp() override {
    RunnerEditNetworkTest::SetUp();
    // An ASSERT that fails in the base SetUp only leaves that function, so without this line the
    // setup would go on with nodes that never came up.
    if (HasFatalFailure()) return;
    root.clientSystem.CardManagerObject()->ManageCompetitorCard(
        OrvikClient2::CardManagerTest::PhysicalSI(OrvikClient2::CardManagerTest::Runner104Card()),
        true, true, false, false, true, true, -1, 0);
    // The card is read at the root but the edits are made on the desk, so no test may start before
    // the desk counts the card too.
    ASSERT_TRUE(WaitFor([this] { return Runner(desk, "RUNNER_104").CardObjectIdCount() == 1; }));
    ASSERT_NO_FATAL_FAILURE(RootWrites(
        [this](auto& journal) { journal.AddRunnerCourseEdit("RUNNER_109", CourseNamed("B")); },
        [](const auto& runner) { return runner.SpecificCourseData() != nullptr; }, "RUNNER_109"));
  }
  // Takes the last open window as the one just opened. The answer is nullptr both when no window
  // opened and when its edit area stays hidden until the wait gives up, so callers assert on it.
  frmRunnerClassEdit* OpenOnDesk(const QString& id) {
    hostB.Dialog().ShowRunnerClassEditWindow(id, &deskWindow, 600, 600);
    const auto windows = TestSupport::OpenWindows<frmRunnerClassEdit>();
    if (windows.isEmpty()) return nullptr;
    frmRunnerClassEdit* window = windows.last();
    return WaitFor([&] { return !window->EditArea()->isHidden(); }) ? window : nullptr;
  }
  // Positions count from 1 and the first null ends the search. The pointer belongs to the desk's
  // data; an unknown name gives nullptr.
  OrvikClient2::clsCourseData* CourseNamed(const char* name) {
    for (int position = 1; OrvikClient2::clsCourseData* course = Main(desk).CourseData(position);
         ++position)
      if (course->CourseName() == QLatin1String(name)) return course;
    return nullptr;
  }
  // An unknown name gives nullptr, which is also what the tests pass for the empty class, so a
  // misspelt name would choose that class instead of failing here.
  OrvikClient2::clsClassData* ClassNamed(const char* name) {
    for (int position = 1; OrvikClient2::clsClassData* cls = Main(desk).ClassData(position);
         ++position)
      if (cls->ClassName() == QLatin1String(name)) return cls;
    return nullptr;
  }
  QStringList NewLogLines(int before) {
    QStringList lines;
    const auto& log = root.clientSystem.OperationDataObject()->LogList();
    for (qsizetype line = before; line < log.size(); ++line) lines << log[line].Description;
    return lines;
  }
  static QList<QWidget*> SupportWindows() {
    return OpenWindowList::Windows(QStringLiteral("frmRunnerCardSupport"));
  }
};

// Each row edits a different runner, so what one row writes cannot change the start of the next.
// Only the first runner has a card, and only that row expects the notice and the support window.
TEST_F(RunnerClassEditTest, OkWritesWhatChangedAndAsksForARecheckOnlyForCards) {
  const struct {
    const char* name;
    const char* runnerId;
    std::function<void(frmRunnerClassEdit&)> edit;
    QStringList commands;
    // Log lines need not match the records one to one: a move to W21E sends RUNNER_CLASS_EDIT
    // alone but logs two lines, because the runner's course changes with the class.
    QStringList logKeys;
    bool recheck;
    std::function<bool(const OrvikClient2::clsRunnerData&)> arrived;
  } rows[] = {
      {"a runner with a card to a class of another course",
       "RUNNER_104",
       [this](frmRunnerClassEdit& window) { window.ClassCombo()->setClassData(ClassNamed("W21E")); },
       {"RUNNER_CLASS_EDIT"},
       {"RES_CLIENT_LOG_CHANGE_CLASS", "RES_CLIENT_LOG_CHANGE_COURSE"},
       true,
       [](const auto& runner) {
         return runner.ClassName() == QLatin1String("W21E") && runner.CourseName() == "B";
       }},
      {"a runner without cards, the same move",
       "RUNNER_108",
       [this](frmRunnerClassEdit& window) { window.ClassCombo()->setClassData(ClassNamed("W21E")); },
       {"RUNNER_CLASS_EDIT"},
       {"RES_CLIENT_LOG_CHANGE_CLASS", "RES_CLIENT_LOG_CHANGE_COURSE"},
       false,
       [](const auto& runner) { return runner.CourseName() == QLatin1String("B"); }},
      {"an own course given back for the class's",
       "RUNNER_109",
       [](frmRunnerClassEdit& window) { window.CourseOption(0)->click(); },
       {"RUNNER_COURSE_EDIT"},
       {"RES_CLIENT_LOG_CHANGE_COURSE"},
       false,
       [](const auto& runner) {
         // With no course of its own the runner falls back to the class's, so A here comes from
         // the class.
         return runner.SpecificCourseData() == nullptr && runner.CourseName() == "A";
       }},
      {"an own course chosen",
       "RUNNER_110",
       [this](frmRunnerClassEdit& window) {
         // Option 1 has to come first, because under option 0 the combo is closed and shows the
         // class's course.
         window.CourseOption(1)->click();
         window.CourseCombo()->setCourseData(CourseNamed("C"));
       },
       {"RUNNER_COURSE_EDIT"},
       {"RES_CLIENT_LOG_CHANGE_COURSE"},
       false,
       [](const auto& runner) {
         // The name C alone would not do, as a class can give that course as well; the specific
         // course shows that it is the runner's own.
         return runner.SpecificCourseData() != nullptr && runner.CourseName() == "C";
       }},
      {"the empty class",
       "RUNNER_111",
       [](frmRunnerClassEdit& window) { window.ClassCombo()->setClassData(nullptr); },
       {"RUNNER_CLASS_EDIT"},
       {"RES_CLIENT_LOG_CHANGE_CLASS"},
       false,
       [](const auto& runner) { return runner.ClassData() == nullptr; }},
      {"nothing changed", "RUNNER_101", [](frmRunnerClassEdit&) {}, {}, {}, false,
       [](const auto& runner) { return runner.ClassName() == QLatin1String("M21E"); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const QString id = QString::fromLatin1(row.runnerId);
    frmRunnerClassEdit* window = OpenOnDesk(id);
    ASSERT_NE(window, nullptr);
    // The window goes away by itself after OK. The guard turns null at that moment, and from then
    // on the plain pointer must not be used.
    const QPointer<frmRunnerClassEdit> guard(window);
    const int logLines = LogLines(root);
    const int messages = static_cast<int>(prompt.MessageTexts().size());
    row.edit(*window);
    window->OkButton()->click();
    // No wait may stand before this check, since records leave the list once the desk has seen
    // them back.
    EXPECT_EQ(WaitingCommands(), row.commands);
    // Open until the root has freed the runner; the notice only after that.
    EXPECT_FALSE(guard.isNull());
    EXPECT_EQ(prompt.MessageTexts().size(), messages);
    EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
    EXPECT_TRUE(WaitFor([&] { return row.arrived(Runner(desk, id)); }));
    EXPECT_TRUE(WaitFor([&] { return row.arrived(Runner(root, id)); }));
    // An ASSERT, because the loop below indexes the new lines by key and would read past the end
    // if fewer had come.
    ASSERT_TRUE(WaitFor([&] { return LogLines(root) == logLines + row.logKeys.size(); }));
    const QStringList lines = NewLogLines(logLines);
    for (qsizetype line = 0; line < row.logKeys.size(); ++line)
      EXPECT_TRUE(lines[line].startsWith(GetResourceText(row.logKeys[line])))
          << lines[line].toStdString();
    if (row.recheck) {
      ASSERT_EQ(prompt.MessageTexts().size(), messages + 1);
      EXPECT_EQ(prompt.MessageTexts().last(), GetResourceText("RES_MESSAGE_RECHECK_REQUIRED"));
      EXPECT_EQ(prompt.Records().last().message.title,
                GetResourceText("RES_WINDOW_CHANGE_CLASS_AND_COURSE"));
      ASSERT_EQ(SupportWindows().size(), 1);
      // The support window takes the lock anew and shows the runner.
      QWidget* support = SupportWindows().first();
      EXPECT_TRUE(WaitFor([&] {
        return root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id) &&
               support->findChild<QWidget*>(QStringLiteral("picEdit"))->isVisible();
      }));
      // The later rows expect no support window at all, so this one has to go, and the lock it
      // took with it.
      support->close();
      ASSERT_TRUE(RootFreed(id));
    } else {
      EXPECT_EQ(prompt.MessageTexts().size(), messages);
      EXPECT_TRUE(SupportWindows().isEmpty());
      ASSERT_TRUE(RootFreed(id));
    }
  }
}

// Nothing is written here: the test only follows the course combo while options and classes
// change, and leaves by Cancel.
TEST_F(RunnerClassEditTest, TheOptionsDecideWhatTheCourseComboShows) {
  frmRunnerClassEdit* window = OpenOnDesk(QStringLiteral("RUNNER_109"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->RunnerNameLabel()->text(), Runner(desk, "RUNNER_109").RunnerName1());
  // An own course: option 1, the combo open and showing it.
  EXPECT_TRUE(window->CourseOption(1)->isChecked());
  EXPECT_TRUE(window->CourseCombo()->isEnabled());
  EXPECT_EQ(window->CourseCombo()->CourseData(), CourseNamed("B"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerClassEdit-editing")));
  // Option 1 keeps the combo whatever class is chosen.
  window->ClassCombo()->setClassData(ClassNamed("W40"));
  // W40 runs course C, as the next step shows, so a combo that followed the class would have left
  // B already.
  EXPECT_EQ(window->CourseCombo()->CourseData(), CourseNamed("B"));
  // Option 0 shows the class's course in the closed combo.
  window->CourseOption(0)->click();
  EXPECT_FALSE(window->CourseCombo()->isEnabled());
  // The class is still W40 from the step before, so its C replaces the runner's own B.
  EXPECT_EQ(window->CourseCombo()->CourseData(), CourseNamed("C"));
  window->ClassCombo()->setClassData(ClassNamed("M40"));
  EXPECT_EQ(window->CourseCombo()->CourseData(), CourseNamed("B"));
  // The empty class keeps what the combo showed.
  window->ClassCombo()->setClassData(nullptr);
  // This B is what M40 put there; with no class there is no course to replace it.
  EXPECT_EQ(window->CourseCombo()->CourseData(), CourseNamed("B"));
  window->CancelButton()->click();
  EXPECT_TRUE(RootFreed(QStringLiteral("RUNNER_109")));
  // Cancel gives the lock back and drops the changes without sending a record.
  EXPECT_TRUE(WaitingCommands().isEmpty());
}

TEST_F(RunnerClassEditTest, TheRecheckNoticeIsShownBeforeTheSupportWindowOpens) {
  // The notice answered, the screenshot of the window as the notice came.
  frmRunnerClassEdit* window = OpenOnDesk(QStringLiteral("RUNNER_104"));
  ASSERT_NE(window, nullptr);
  window->ClassCombo()->setClassData(ClassNamed("W40"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerClassEdit-moved")));
  const QPointer<frmRunnerClassEdit> guard(window);
  window->OkButton()->click();
  // Read before the first wait, while the window still stands; once the lock is freed it closes
  // and the pointer is dead.
  EXPECT_TRUE(window->RecheckRequired());
  EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
  ASSERT_FALSE(prompt.MessageTexts().isEmpty());
  EXPECT_EQ(prompt.MessageTexts().last(), GetResourceText("RES_MESSAGE_RECHECK_REQUIRED"));
  EXPECT_EQ(prompt.Records().last().message.icon, Platform::Prompt::Icon::Information);
  ASSERT_EQ(SupportWindows().size(), 1);
  SupportWindows().first()->close();
}

}  // namespace
}  // namespace OrvikClientCtrl2
