#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <csignal>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsConfigData.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/edit/DeskWindowTestSupport.h"
#include "controls/resultviews/ctlSidePanel.h"
#include "controls/setup/frmRunnerDnsInput.h"
#include "controls/shell/ClockText.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ctlMessageLabel.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "controls/shell/ctlSideCounter.h"
#include "controls/shell/ctlSmartView.h"
#include "controls/shell/ctlView.h"
#include "launcher/ConsoleProcess.h"
#include "launcher/MainWindowTestSupport.h"
#include "launcher/ProgramCommandLines.h"
#include "launcher/frmTerminating.h"
#include "platform/DesktopWorkArea.h"
#include "platform/TestClock.h"
#include "platform/Timer.h"
#include "support/GeometryPrinting.h"
#include "support/InstalledLanguage.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikMenu2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using MainWindowTest::IsConnected;
using MainWindowTest::Link;
using MainWindowTest::MainWindowNetwork;
using MainWindowTest::WaitFor;
using OrvikClient2::OrvikRunnerStatus;

OrvikClient2::clsConfigData UserSettings() {
  OrvikClient2::clsConfigData settings;
  settings.setKeyName(QStringLiteral("Orvik\\2.0\\Client"));
  return settings;
}

QString StoredSetting(const char* item) {
  return UserSettings().Value(QStringLiteral("MAIN_WINDOW"), QLatin1String(item));
}

OrvikRunnerStatus StatusOf(OrvikClient2::clsClientSystem& clientSystem, const QString& id) {
  const OrvikClient2::clsRunnerData* runner =
      clientSystem.DataSystemObject()->MainDataObject()->RunnerData(id);
  return runner != nullptr ? runner->Status() : OrvikRunnerStatus::orsNone;
}

// Where the window goes when it loads: the stored rectangle only when it is
// whole and fits inside a large work area (1600 × 1000 pixels, 24000 × 15000 twips).
TEST(MainWindowPlaceTest, TheStoredRectangleIsUsedOnlyWhenItFits) {
  TemporaryHome home;
  InstalledTexts texts;
  const QRect large(0, 0, 1600, 1000);
  const struct {
    const char* name;
    QRect workArea;
    const char* stored;
    QRect expected;
  } cases[] = {
      {"a rectangle that fits", large, "1500,1200,15000,12000", QRect(100, 80, 1000, 800)},
      {"a small work area is always filled", QRect(0, 0, 1024, 768), "1500,1200,9000,6000",
       QRect(0, 0, 1024, 768)},
      {"three items", large, "1500,1200,15000", large},
      {"five items", large, "1500,1200,15000,12000,0", large},
      {"as wide as the work area", large, "0,0,24000,12000", large},
      {"as high as the work area", large, "0,0,15000,15000", large},
      {"not numbers", large, "a,b,c,d", large},
      {"nothing stored", large, "", large},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Platform::DesktopWorkArea::SetPixelsForTest(each.workArea);
    UserSettings().setValue(QStringLiteral("MAIN_WINDOW"), QStringLiteral("WINDOW_SIZE"),
                            QLatin1String(each.stored), QStringLiteral(""));
    frmMain window{QStringList()};
    EXPECT_EQ(window.geometry(), each.expected);
  }
  Platform::DesktopWorkArea::SetPixelsForTest(QRect());
}

// With two monitors the stored rectangle comes back on the monitor it was
// stored on while that monitor is there, by that monitor's rules (a small
// one is filled); without it, on the primary.
TEST(MainWindowPlaceTest, TheStoredRectangleComesBackOnItsMonitor) {
  TemporaryHome home;
  InstalledTexts texts;
  using Platform::DesktopWorkArea::Monitor;
  const Monitor primary{{0, 0, 1920, 1080}, {0, 0, 1920, 1050}};
  const Monitor small{{1920, 0, 1366, 768}, {1920, 0, 1366, 768}};
  const Monitor large{{1920, 0, 1920, 1200}, {1920, 0, 1920, 1200}};
  const struct {
    const char* name;
    QList<Monitor> monitors;
    const char* stored;
    QRect expected;
  } cases[] = {
      {"on a second large monitor",
       {primary, large},
       "30300,600,15000,9000",
       QRect(2020, 40, 1000, 600)},
      {"on a second small monitor, filled",
       {primary, small},
       "30300,600,15000,9000",
       small.workArea},
      {"too large for the second monitor", {primary, large}, "29100,0,28800,9000", large.workArea},
      {"on the primary", {primary, small}, "1500,1200,15000,12000", QRect(100, 80, 1000, 800)},
      {"its monitor gone", {primary}, "45000,600,15000,9000", QRect(920, 40, 1000, 600)},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Platform::DesktopWorkArea::SetMonitorsForTest(each.monitors);
    UserSettings().setValue(QStringLiteral("MAIN_WINDOW"), QStringLiteral("WINDOW_SIZE"),
                            QLatin1String(each.stored), QStringLiteral(""));
    frmMain window{QStringList()};
    EXPECT_EQ(window.geometry(), each.expected);
  }
  Platform::DesktopWorkArea::SetMonitorsForTest({});
}

class MainWindowLifeTest : public MainWindowNetwork {};

// Under its title bar the window's frame takes the work area (1600 x 1000
// pixels here, less than the screen): the bottom bar with the search box, the
// network light and the messages lies on the screen, and what grows the
// window later grows it no further.
TEST_F(MainWindowLifeTest, TheFrameTakesTheWorkAreaAndNothingGrowsItPast) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  const QRect area = Platform::DesktopWorkArea::Pixels();
  ASSERT_NE(window->frameGeometry(), window->geometry()) << "the window has a frame";
  EXPECT_EQ(window->frameGeometry(), area);
  const auto barOnScreen = [window] {
    return QRect(window->BottomBar()->mapToGlobal(QPoint()), window->BottomBar()->size());
  };
  EXPECT_TRUE(area.contains(barOnScreen())) << barOnScreen().bottom();
  window->resize(window->width(), window->height() + 33);
  EXPECT_TRUE(WaitFor([&] { return window->frameGeometry() == area; }))
      << window->frameGeometry().bottom();
  EXPECT_TRUE(WaitFor([&] { return area.contains(barOnScreen()); })) << barOnScreen().bottom();
}

// A window dragged below 9000 × 6000 twips comes back at 9300 × 6300, and
// each size the window takes is stored for the next start.
TEST_F(MainWindowLifeTest, ASmallDragGivesTheLeastSizeAndEverySizeIsStored) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  window->resize(ToPixels(8000), ToPixels(5000));
  ASSERT_TRUE(WaitFor([window] { return window->size() == QSize(ToPixels(9300), ToPixels(6300)); }))
      << window->width() << " x " << window->height();
  // The frame is stored, as it is placed at the next start.
  const QRect place = window->frameGeometry();
  EXPECT_TRUE(WaitFor([&] {
    return StoredSetting("WINDOW_SIZE") == QStringLiteral("%1,%2,%3,%4")
                                               .arg(place.x() * 15)
                                               .arg(place.y() * 15)
                                               .arg(place.width() * 15)
                                               .arg(place.height() * 15);
  })) << StoredSetting("WINDOW_SIZE").toStdString();
  window->resize(ToPixels(9000), ToPixels(7000));
  EXPECT_TRUE(WaitFor([window] { return window->size() == QSize(ToPixels(9000), ToPixels(7000)); }))
      << "the least size itself is allowed";
}

// A window only moved is stored as well, at its new place.
TEST_F(MainWindowLifeTest, AMoveAloneIsStored) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  window->resize(ToPixels(12000), ToPixels(9000));
  window->move(300, 200);
  const QRect place = window->frameGeometry();
  ASSERT_EQ(place.topLeft(), QPoint(300, 200));
  EXPECT_TRUE(WaitFor([&] {
    return StoredSetting("WINDOW_SIZE") == QStringLiteral("%1,%2,%3,%4")
                                               .arg(place.x() * 15)
                                               .arg(place.y() * 15)
                                               .arg(place.width() * 15)
                                               .arg(place.height() * 15);
  })) << StoredSetting("WINDOW_SIZE").toStdString();
}

// Maximised or full screen, the window keeps the frame it had before and
// the state apart; started again it opens in that state and, un-maximised,
// comes back to its place.
TEST_F(MainWindowLifeTest, TheNextStartOpensInTheStateItWasClosedInAtThePlaceBefore) {
  const struct {
    const char* name;
    Qt::WindowState state;
    const char* text;
  } cases[] = {{"maximised", Qt::WindowMaximized, "maximised"},
               {"full screen", Qt::WindowFullScreen, "full screen"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frmMain* window = OpenConnected(QStringLiteral("desk-") + QLatin1String(c.text).left(4));
    ASSERT_NE(window, nullptr);
    // The last case's window opens in its state.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1200 - 2, 700 - 2);
    window->move(99, 80);
    const QRect place = window->frameGeometry();
    window->setWindowState(c.state);
    const QString placeText = QStringLiteral("%1,%2,%3,%4")
                                  .arg(place.x() * 15)
                                  .arg(place.y() * 15)
                                  .arg(place.width() * 15)
                                  .arg(place.height() * 15);
    EXPECT_TRUE(WaitFor([&] { return StoredSetting("WINDOW_STATE") == QLatin1String(c.text); }))
        << StoredSetting("WINDOW_STATE").toStdString();
    EXPECT_EQ(StoredSetting("WINDOW_SIZE").toStdString(), placeText.toStdString())
        << "the frame before the state";
    frmMain next{QStringList()};
    next.show();
    EXPECT_TRUE(WaitFor([&] { return bool(next.windowState() & c.state); })) << "opens in the state";
    next.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(WaitFor([&] { return next.frameGeometry() == place; }))
        << "back at " << ::testing::PrintToString(next.frameGeometry());
    window->setWindowState(Qt::WindowNoState);
  }
}

// The right toggle shows and hides the side panel and stores the choice; the
// clock of the bottom bar runs only while the panel is hidden.
TEST_F(MainWindowLifeTest, TheRightToggleSwapsTheSidePanelForTheClock) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  const int inner = window->centralWidget()->width();
  EXPECT_TRUE(window->RightPanel()->isVisible());
  EXPECT_FALSE(window->ClockLabel()->isVisible());
  EXPECT_FALSE(window->ClockTimer()->isActive());
  EXPECT_TRUE(window->MessageLabel()->HideWarningButton());
  EXPECT_EQ(window->SmartView()->width(), inner - ToPixels(frmMain::kRightPanelWidth));
  EXPECT_EQ(window->RightShowButton()->Caption1(), GetResourceText("RES_MAIN_HIDE"));

  MoveAndClickWidgetAt(window->RightShowButton());
  EXPECT_EQ(StoredSetting("RIGHT_PANEL"), QStringLiteral("0"));
  EXPECT_FALSE(window->RightPanel()->isVisible());
  EXPECT_TRUE(window->ClockLabel()->isVisible());
  EXPECT_TRUE(window->ClockTimer()->isActive());
  EXPECT_FALSE(window->MessageLabel()->HideWarningButton());
  EXPECT_EQ(window->SmartView()->width(), inner) << "the view spans the whole inner width";
  EXPECT_EQ(window->RightShowButton()->Caption1(), GetResourceText("RES_MAIN_SHOW"));
  EXPECT_TRUE(WaitFor(
      [window] { return window->ClockLabel()->text() == OrvikClientCtrl2::ClockText::Now(); }));
  // The panes follow the wider view once its resize timer has run.
  EXPECT_TRUE(WaitFor([window] {
    int right = 0;
    for (const auto* pane : window->SmartView()->findChildren<OrvikClientCtrl2::ctlView*>())
      right = std::max(right, pane->geometry().right());
    return right > window->SmartView()->width() - ToPixels(frmMain::kRightPanelWidth) / 2;
  }));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmMain-connected-clock")));
  EXPECT_TRUE(
      SaveWindowScreenshot(*window->BottomBar(), QStringLiteral("frmMain-bottom-bar-clock")));

  MoveAndClickWidgetAt(window->RightShowButton());
  EXPECT_EQ(StoredSetting("RIGHT_PANEL"), QStringLiteral("1"));
  EXPECT_TRUE(window->RightPanel()->isVisible());
  EXPECT_FALSE(window->ClockLabel()->isVisible());
  EXPECT_FALSE(window->ClockTimer()->isActive());
}

// On a window 960 pixels wide the bottom bar's counts stand whole, with the
// side panel and with the clock in its place, in English and in Japanese:
// the message label ends before the clock or the right toggle.
TEST_F(MainWindowLifeTest, TheBottomBarsCountsStandWholeOnANarrowWindow) {
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    const TestSupport::InstalledLanguage installed(texts, QString::fromLatin1(language));
    for (const char* rightPanel : {"1", "0"}) {
      SCOPED_TRACE(rightPanel);
      UserSettings().setValue(QStringLiteral("MAIN_WINDOW"), QStringLiteral("RIGHT_PANEL"),
                              QLatin1String(rightPanel));
      frmMain* window = OpenConnected();
      ASSERT_NE(window, nullptr);
      window->resize(960, 720);
      OrvikClientCtrl2::ctlMessageLabel* message = window->MessageLabel();
      ASSERT_TRUE(WaitFor([message] { return message->CountText(0).toInt() > 100; }));
      const QWidget* next = window->ClockLabel()->isVisible()
                                ? static_cast<QWidget*>(window->ClockLabel())
                                : window->RightShowButton();
      EXPECT_LE(message->geometry().right(), next->x());
      EXPECT_TRUE(SaveWindowScreenshot(*window->BottomBar(), QStringLiteral("frmMain-bottom-bar-960-%1-%2")
                                                                 .arg(QLatin1String(language),
                                                                      QLatin1String(rightPanel))));
      delete window;
    }
  }
}

// On the test clock: the bottom bar's clock follows the computer's time and
// is written only when the shown second changes.
TEST_F(MainWindowLifeTest, TheBottomClockIsRewrittenOnlyWhenItsSecondChanges) {
  UserSettings().setValue(QStringLiteral("MAIN_WINDOW"), QStringLiteral("RIGHT_PANEL"),
                          QStringLiteral("0"));
  Platform::TestClock clock{QDateTime(QDate(2026, 4, 19), QTime(9, 5, 2, 500))};
  Platform::ScopedClock scope{clock};
  auto window = std::make_unique<frmMain>(QStringList{QStringLiteral("/n")});
  window->show();
  window->Init();
  QLabel* label = window->ClockLabel();
  clock.SetDateTime(QDateTime(QDate(2026, 4, 19), QTime(9, 5, 2)));
  clock.Advance(frmMain::kClockTickMs);
  EXPECT_EQ(label->text(), QStringLiteral("09:05:02"));
  EXPECT_FALSE(OrvikClientCtrl2::ClockText::Show(label)) << "the same second is not written";
  clock.SetDateTime(QDateTime(QDate(2026, 4, 19), QTime(9, 5, 3)));
  clock.Advance(frmMain::kClockTickMs);
  EXPECT_EQ(label->text(), QStringLiteral("09:05:03"));
  window.reset();
}

// Closing: refused before the client system is initialized; afterwards it
// goes through the terminating window, and what was stocked just before
// reaches the root. A second request while the first runs opens another
// terminating window, and the window closes on the latest one's report.
TEST_F(MainWindowLifeTest, ClosingShutsTheClientSystemDownWithNothingLost) {
  auto unopened = std::make_unique<frmMain>(QStringList());
  unopened->show();
  EXPECT_FALSE(unopened->close()) << "no client system yet";
  EXPECT_TRUE(unopened->isVisible());
  unopened.reset();

  frmMain* window = Open(JoinRoot());
  if (!window->ClientSystemObject()->IsInitialized()) {
    EXPECT_FALSE(window->close());
    EXPECT_EQ(window->TerminatingWindow(), nullptr) << "refused without a word";
  }
  ASSERT_TRUE(WaitFor([window] { return IsConnected(*window); }));

  const QString runner = QStringLiteral("RUNNER_110");
  ASSERT_NE(StatusOf(root.clientSystem, runner), OrvikRunnerStatus::orsNotStart);
  window->ClientSystemObject()->DataSystemObject()->ChangesDataObject()->AddCompulsoryResultEdit(
      runner, QStringLiteral("DNS"), -1.0, 0, -1.0, 0, 0.0, 0);
  ASSERT_TRUE(window->ClientSystemObject()->DataSystemObject()->ChangesDataObject()->FlashStock());
  QPointer<frmMain> watched(window);
  EXPECT_FALSE(window->close());
  QPointer<frmTerminating> first = window->TerminatingWindow();
  ASSERT_FALSE(first.isNull());
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(window->close()) << "a second request during the shutdown";
  QPointer<frmTerminating> second = window->TerminatingWindow();
  ASSERT_FALSE(second.isNull());
  EXPECT_NE(first, second);
  EXPECT_TRUE(WaitFor([&] { return !watched->isVisible(); }, 10000));
  EXPECT_EQ(watched->ClientSystemObject(), nullptr);
  EXPECT_TRUE(WaitFor([&] {
    return StatusOf(root.clientSystem, runner) == OrvikRunnerStatus::orsNotStart;
  })) << "the stocked record reached the root";
}

// The real programs: the server console on an event folder and an operator
// main window started as the console's launch button starts it.
struct ConsoleAndOperatorPrograms {
  // True once both run and the console lists the operator's node.
  bool Start(const QString& home, const QString& folder) {
    console.emplace(home, QStringLiteral("rootpc"), port, QStringList{QStringLiteral("/a:") + folder});
    if (!console->WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(port)))
      return false;
    start = ServerLaunchCommandLine(0, QString(), false, true, port, 2035);
    if (!start || start->arguments.first() != QStringLiteral("/pgmd:main")) return false;
    operatorProgram.emplace(home, QStringLiteral("desk1"), LauncherTest::FreePort(),
                            start->arguments.mid(1), start->arguments.first());
    return console->WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(\[desk1[^\]]*\] Main)"));
  }
  std::string Output() const {
    return (console ? console->Output() : QString()).toStdString() +
           (operatorProgram ? operatorProgram->Output() : QString()).toStdString();
  }

  const qint32 port = LauncherTest::FreePort();
  std::optional<ProgramStart> start;
  std::optional<LauncherTest::ConsoleProcess> console;
  std::optional<LauncherTest::ConsoleProcess> operatorProgram;
};

// The real programs: the server console on a working copy of the sample
// event and an operator main window started as its launch button starts
// it; two more operator windows in this process join the console, and a
// did-not-start entry made through one's menu reaches the other's views.
TEST(MainWindowProgramsTest, AnOperatorWindowJoinsTheServerConsoleAndEditsReachTheOthers) {
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  LauncherTest::RecordingNetworkWindows networkWindows;
  LauncherTest::RecordingClientWindows clientWindows;
  QTemporaryDir events;
  const QString folder = events.path() + QStringLiteral("/DemoEvent");
  QDir().mkpath(folder);
  // Without the score class: the operator program, a child process that no
  // one answers, would stop at the score-orienteering notice of each connection.
  ASSERT_FALSE(TestSupport::CopyDemoCourseEvent(folder).isEmpty());
  ConsoleAndOperatorPrograms programs;
  ASSERT_TRUE(programs.Start(home.Path(), folder)) << programs.Output();
  LauncherTest::ConsoleProcess& console = *programs.console;
  LauncherTest::ConsoleProcess& operatorProgram = *programs.operatorProgram;
  const std::optional<ProgramStart>& start = programs.start;

  std::vector<std::unique_ptr<frmMain>> windows;
  for (const char* name : {"desk2", "desk3"}) {
    windows.push_back(std::make_unique<frmMain>(start->arguments.mid(1)));
    frmMain& window = *windows.back();
    window.show();
    window.Init();
    Link(window).findChild<OrvikClient2::frmWinsock*>()->setThisComputerName(QLatin1String(name));
    ASSERT_TRUE(WaitFor([&window] { return IsConnected(window); }, 30000)) << name;
  }
  frmMain& desk2 = *windows[0];
  frmMain& desk3 = *windows[1];
  const QString runner = QStringLiteral("RUNNER_110");
  ASSERT_NE(StatusOf(*desk3.ClientSystemObject(), runner), OrvikRunnerStatus::orsNotStart);
  using namespace OrvikClientCtrl2;
  // The side panel's counter of the second window: its row of non-starters.
  auto* counter = desk3.SidePanel()->findChild<ctlSideCounter*>();
  ASSERT_NE(counter, nullptr);
  const auto notStarted = [counter] { return counter->Values().value(3); };
  ASSERT_TRUE(WaitFor([&] { return notStarted() == QStringLiteral("0"); }))
      << notStarted().toStdString();
  auto* dns = DeskWindowTest::OpenActive<frmRunnerDnsInput>(
      [&] { desk2.Menus().Action(QStringLiteral("mnuEditAbsent"))->trigger(); });
  ASSERT_NE(dns, nullptr);
  ASSERT_TRUE(WaitFor([dns] { return !dns->MainPanel()->isHidden(); }));
  dns->RunnerBox()->NumberText()->setFocus();
  DeskWindowTest::Type(dns, QStringLiteral("110"));
  DeskWindowTest::Press(dns, Qt::Key_Return);
  EXPECT_TRUE(WaitFor(
      [&] {
        return StatusOf(*desk3.ClientSystemObject(), runner) == OrvikRunnerStatus::orsNotStart;
      },
      30000));
  delete dns;

  // A polite end of the operator program goes through its shutdown; the
  // console's views drop its node.
  operatorProgram.process_.terminate();
  ASSERT_TRUE(operatorProgram.process_.waitForFinished(20000));
  EXPECT_EQ(operatorProgram.process_.exitCode(), 0) << operatorProgram.Output().toStdString();
  EXPECT_TRUE(console.WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(^(?!.*\[desk1).*$)")))
      << console.Output().toStdString();
  windows.clear();
  console.process_.terminate();
  EXPECT_TRUE(console.process_.waitForFinished(15000));
}

// Ctrl-C reaches the operator program while the notice of its connection is
// open (the sample has score data, and nobody answers the notice): the
// notice is dismissed, the connection's handling returns, and only then does
// the program shut down, with nothing freed under a running handler.
TEST(MainWindowProgramsTest, CtrlCWhileTheConnectionNoticeIsOpenEndsTheProgramCleanly) {
  TemporaryHome home;
  QTemporaryDir events;
  const QString folder = events.path() + QStringLiteral("/DemoEvent");
  QDir().mkpath(folder);
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
  ConsoleAndOperatorPrograms programs;
  ASSERT_TRUE(programs.Start(home.Path(), folder)) << programs.Output();
  LauncherTest::ConsoleProcess& console = *programs.console;
  LauncherTest::ConsoleProcess& operatorProgram = *programs.operatorProgram;

  ::kill(static_cast<pid_t>(operatorProgram.process_.processId()), SIGINT);
  ASSERT_TRUE(operatorProgram.process_.waitForFinished(20000));
  const QString errors = operatorProgram.errors();
  EXPECT_EQ(operatorProgram.process_.exitStatus(), QProcess::NormalExit) << errors.toStdString();
  EXPECT_EQ(operatorProgram.process_.exitCode(), 0) << errors.toStdString();
  EXPECT_FALSE(errors.contains(QStringLiteral("AddressSanitizer"))) << errors.toStdString();
  EXPECT_TRUE(console.WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(^(?!.*\[desk1).*$)")))
      << console.Output().toStdString();
  console.process_.terminate();
  EXPECT_TRUE(console.process_.waitForFinished(15000));
}

}  // namespace
}  // namespace OrvikMenu2
