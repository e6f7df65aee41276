#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsOptionsData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlNetworkLabel.h"
#include "controls/print/ExportWindow.h"
#include "controls/relayviews/frmRelayStartTimeEdit.h"
#include "controls/resultviews/ctlSidePanel.h"
#include "controls/resultviews/ctlSideQuick.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/basClientControlWindows.h"
#include "controls/shell/ctlSideItem.h"
#include "controls/shell/ctlSmartView.h"
#include "controls/shell/ctlView.h"
#include "launcher/MainWindowTestSupport.h"
#include "launcher/frmTerminating.h"
#include "platform/SpecialFolders.h"
#include "support/GeometryPrinting.h"
#include "support/NetbookDesktop.h"
#include "support/OpenWindows.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

// What the window system calls for a key pressed in an active window before
// the key goes to the focus: the shortcuts of its menus.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

namespace OrvikMenu2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using MainWindowTest::IsConnected;
using MainWindowTest::Link;
using MainWindowTest::MainWindowNetwork;
using MainWindowTest::WaitFor;
using OrvikClient2::OrvikNetworkStatus;
using OrvikClientCtrl2::OpenWindowList;
using OrvikClientCtrl2::basClientControl::WindowOpenerKind;

// The window class and kind the dialog control's member opens: its opener's
// row, or for the event information the object window of the event, which
// the object-window dispatcher makes anew for every request.
OrvikClientCtrl2::basClientControl::WindowOpenerRow OpenerOf(const QString& member) {
  if (member == QLatin1String("ShowEventInfoWindow"))
    return {member, QStringLiteral("frmEventInfo"), WindowOpenerKind::N, {}, {}};
  for (const auto& row : OrvikClientCtrl2::basClientControl::WindowOpeners())
    if (row.opener == member) return row;
  return {};
}

void CloseWindowsOf(const QString& className) {
  for (QWidget* window : OpenWindowList::Windows(className)) delete window;
}

// The top-level menus and the entries of one, as the menu bar shows them.
QStringList MenuTexts(frmMain& window) {
  QStringList texts;
  for (QAction* action : window.menuBar()->actions())
    if (action->isVisible()) texts << action->text();
  return texts;
}

class MainWindowStartTest : public MainWindowTest::MainWindowOnTestClock {};

// The command line decides how the window joins the network, once its
// client system is initialized.
TEST_F(MainWindowStartTest, TheCommandLineChoosesHowTheWindowJoins) {
  struct Case {
    const char* name;
    QStringList arguments;
    bool connects;
    bool backupAndListener;
    int connectDialogs;
  };
  const QString withPort = QStringLiteral("/a:localhost:%1").arg(port);
  const Case cases[] = {
      {"a host with a port keeps backup and listener", {withPort}, true, true, 0},
      // The root's port is the default one of this node, so "localhost" alone reaches it.
      {"exactly localhost switches both off first",
       {QStringLiteral("/a:localhost")},
       true,
       false,
       0},
      {"without a host the connect dialog opens", {}, false, true, 1},
      {"with n and without a nothing connects", {QStringLiteral("/n")}, false, true, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const int dialogsBefore = networkWindows.connectDialogs;
    frmMain* window = Open(each.arguments, QString::fromLatin1(each.name).left(8));
    Link(*window).setDefaultPort(port);
    LetStartLogoPass();
    ASSERT_TRUE(WaitFor([window] { return window->ClientSystemObject()->IsInitialized(); }));
    if (each.connects) {
      ASSERT_TRUE(WaitFor([window] { return IsConnected(*window); }));
      EXPECT_FALSE(window->Menus().Network().ConnectAction()->isEnabled());
      EXPECT_TRUE(window->Menus().Network().DisconnectAction()->isEnabled());
    } else {
      // The window has handled its start: what it chose is done or under way.
      EXPECT_EQ(Link(*window).NetworkStatus(), OrvikNetworkStatus::onsDisconnect);
      EXPECT_TRUE(window->Menus().Network().ConnectAction()->isEnabled());
      EXPECT_FALSE(window->Menus().Network().DisconnectAction()->isEnabled());
    }
    const OrvikClient2::clsNetworkSystem& network =
        *window->ClientSystemObject()->NetworkSystemObject();
    EXPECT_EQ(network.IsStartBackup(), each.backupAndListener);
    EXPECT_EQ(network.IsLoadListener(), false) << "the main window listens only when asked";
    EXPECT_TRUE(WaitFor(
        [&] { return networkWindows.connectDialogs - dialogsBefore == each.connectDialogs; }));
    EXPECT_FALSE(window->Menus().ReloadResourceAction()->isVisible());
    delete window;
  }
}

// Started with n, Network > Connect is the only way in: it opens the connect
// dialog, whose answer joins the root.
TEST_F(MainWindowStartTest, WithNNetworkConnectOpensTheDialogThatJoins) {
  frmMain* window = Open({QStringLiteral("/n")});
  LetStartLogoPass();
  ASSERT_TRUE(WaitFor([window] { return window->ClientSystemObject()->IsInitialized(); }));
  networkWindows.answerExpression = QStringLiteral("localhost:%1").arg(port);
  window->Menus().Network().ConnectAction()->trigger();
  EXPECT_EQ(networkWindows.connectDialogs, 1);
  ASSERT_TRUE(WaitFor([window] { return IsConnected(*window); }));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmMain-connected-side-panel")));
  window->Menus().Network().DisconnectAction()->trigger();
  ASSERT_TRUE(WaitFor(
      [window] { return Link(*window).NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  EXPECT_TRUE(window->Menus().Network().ConnectAction()->isEnabled());
  EXPECT_FALSE(window->Menus().Network().DisconnectAction()->isEnabled());
  EXPECT_TRUE(window->SmartView()->isVisible()) << "the view stays after a disconnection";
  QMenu* network = window->Menus().Network().MenuAction()->menu();
  network->popup(window->mapToGlobal(QPoint(0, 0)));
  EXPECT_TRUE(SaveWindowScreenshot(*network, QStringLiteral("frmMain-network-menu-disconnected")));
  network->close();
}

// Connected, the window shows the smart view, the side panel and the bottom bar.
TEST_F(MainWindowStartTest, AConnectedWindowShowsItsWorkspace) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->SmartView()->isVisible());
  EXPECT_TRUE(window->SidePanel()->isVisible());
  EXPECT_TRUE(window->BottomBar()->isVisible());
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_MAIN_WINDOW_TITLE") + " - Orvik 2");
  // The menus the window has, in their order.
  EXPECT_EQ(
      MenuTexts(*window),
      (QStringList{GetResourceText("RES_MENU_NETWORK"), GetResourceText("RES_MENU_FILE_PRINT"),
                   GetResourceText("RES_MENU_FILE_EXPORT"), GetResourceText("RES_MENU_INPUT_EDIT"),
                   GetResourceText("RES_MENU_EMIT_SI"), GetResourceText("RES_MENU_SPEAKER"),
                   GetResourceText("RES_MENU_EDIT_RELAY"), GetResourceText("RES_MENU_TOOL"),
                   GetResourceText("RES_MENU_VIEW"), GetResourceText("RES_MENU_HELP")}));
  for (QAction* menuAction : window->Menus().MenuActions()) {
    QMenu* menu = menuAction->menu();
    if (menu == nullptr) continue;
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(SaveWindowScreenshot(
        *menu,
        QStringLiteral("frmMain-menu-") + menuAction->objectName() +
            (menu == window->Menus().Network().MenuAction()->menu() ? QStringLiteral("-connected")
                                                                    : QString())));
    menu->close();
  }
}

// One click on a pane's title opens the view menu over the panes, and it stays
// open: the workspace does not grow for the menu (which would pass the
// bottom bar, and arrange the window anew, closing the menu), nor are its
// panes rescaled half a second after it showed.
TEST_F(MainWindowStartTest, OneClickOnAPanesTitleOpensTheViewMenu) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  const auto panes = window->SmartView()->findChildren<OrvikClientCtrl2::ctlView*>();
  ASSERT_FALSE(panes.isEmpty());
  auto* title = panes.first()->findChild<QLabel*>(QStringLiteral("imgTitle"));
  auto* menu = window->SmartView()->findChild<QWidget*>(QStringLiteral("picBox"));
  ASSERT_NE(title, nullptr);
  ASSERT_NE(menu, nullptr);
  const QRect workspace = window->SmartView()->geometry();
  MoveAndClickWidgetAt(title, QPoint(30, title->height() / 2));
  // What the click set off has run: the events it posted, then a rescale of
  // the panes that a resize of the workspace would have started.
  QCoreApplication::sendPostedEvents();
  clock.Advance(OrvikClientCtrl2::ctlSmartView::kResizeDelayMs);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(window->SmartView()->geometry(), workspace);
  EXPECT_LE(window->SmartView()->geometry().bottom(), window->BottomBar()->geometry().top());
}

// With d, "Reload Resource" shows and reads the user's own language file.
TEST_F(MainWindowStartTest, DebugModeReloadsTheUsersTexts) {
  frmMain* window = Open({QStringLiteral("/n"), QStringLiteral("/d")});
  QAction* reload = window->Menus().ReloadResourceAction();
  EXPECT_FALSE(reload->isVisible()) << "hidden until initialized";
  LetStartLogoPass();
  ASSERT_TRUE(WaitFor([reload] { return reload->isVisible(); }));
  const QString userFile =
      Platform::SpecialFolders::ApplicationData() + QStringLiteral("/resource-en.txt");
  QFile source(qEnvironmentVariable("ORVIK_SOURCE_DIR") +
               QStringLiteral("/resources/resource-en.txt"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QByteArray texts = source.readAll();
  texts.replace("RES_MENU_TOOL_CHAT\tChat(&C)", "RES_MENU_TOOL_CHAT\tTalk(&C)");
  ASSERT_TRUE(QDir().mkpath(Platform::SpecialFolders::ApplicationData()));
  QFile user(userFile);
  ASSERT_TRUE(user.open(QIODevice::WriteOnly));
  user.write(texts);
  user.close();
  reload->trigger();
  EXPECT_EQ(window->Menus().Action(QStringLiteral("mnuToolChat"))->text(),
            QStringLiteral("Talk(&C)"));
  EXPECT_EQ(reload->text(), QStringLiteral("Reload Resource"));
}

class MainWindowMenusTest : public MainWindowNetwork {};

// Every entry opens its window through the dialog control, owned by the main
// window: once, and brought forward and restored on a second choice; the
// rank views (and the event information, an object window) anew each time.
TEST_F(MainWindowMenusTest, EveryEntryOpensItsWindowOnceOrAnewForTheRankViews) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  int entries = 0;
  for (const MainWindowMenus::Menu& menu : MainWindowMenus::Menus()) {
    for (const MainWindowMenus::Entry& entry : menu.entries) {
      if (entry.member == nullptr) continue;
      QAction* action = window->Menus().Action(QLatin1String(entry.name));
      ASSERT_NE(action, nullptr) << entry.name;
      if (!action->isVisible()) continue;
      SCOPED_TRACE(entry.name);
      ++entries;
      const auto opener = OpenerOf(QLatin1String(entry.member));
      ASSERT_FALSE(opener.className.isEmpty());
      const QString className = opener.className;
      action->trigger();
      ASSERT_TRUE(WaitFor([&] { return OpenWindowList::Windows(className).size() == 1; }))
          << className.toStdString();
      QWidget* opened = OpenWindowList::First(className);
      EXPECT_TRUE(opened->isVisible());
      EXPECT_EQ(opened->window()->parentWidget(), window);
      opened->showMinimized();
      action->trigger();
      QCoreApplication::processEvents();
      if (opener.kind == WindowOpenerKind::N) {
        EXPECT_EQ(OpenWindowList::Windows(className).size(), 2);
      } else {
        EXPECT_EQ(OpenWindowList::Windows(className), QList<QWidget*>{opened});
        EXPECT_FALSE(opened->isMinimized());
      }
      CloseWindowsOf(className);
    }
  }
  EXPECT_EQ(entries, 53)
      << "every entry with a window but the hidden LED board, multi-day and extra view";
}

// At a netbook's screen (1024 x 600, a panel leaving 570 pixels) the main
// window and every window its menus open stand whole on the work area, in
// the tests' language, with no text cut: a window too large for it scrolls
// what it holds (the result change, the relay order input, the card list),
// its buttons in reach; the side panel shows its quick view's "ON" toggle
// whole.
TEST_F(MainWindowMenusTest, AtANetbooksScreenEveryMenuWindowStandsWholeOnTheWorkArea) {
  const TestSupport::NetbookDesktop netbook;
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(netbook.HoldsWhole(*window))
      << testing::PrintToString(Common::WindowPlace::Frame(*window));
  const OrvikClientCtrl2::ctlSidePanel& side = *window->SidePanel();
  const QWidget* toggle =
      side.QuickPanel()->findChild<OrvikClientCtrl2::ctlFloatButton*>(QStringLiteral("cmdHide"));
  ASSERT_NE(toggle, nullptr);
  const QRect shown(toggle->mapTo(&side, QPoint(0, 0)), toggle->size());
  EXPECT_TRUE(side.rect().contains(shown));
  for (const OrvikClientCtrl2::ctlSideItem* item : side.Items())
    EXPECT_FALSE(item->geometry().intersects(shown)) << item->metaObject()->className();
  SaveWindowScreenshot(*window, QStringLiteral("netbook-frmMain"));
  for (const MainWindowMenus::Menu& menu : MainWindowMenus::Menus()) {
    for (const MainWindowMenus::Entry& entry : menu.entries) {
      if (entry.member == nullptr) continue;
      QAction* action = window->Menus().Action(QLatin1String(entry.name));
      if (!action->isVisible()) continue;
      SCOPED_TRACE(entry.name);
      const QString className = OpenerOf(QLatin1String(entry.member)).className;
      action->trigger();
      ASSERT_TRUE(WaitFor([&] { return OpenWindowList::Windows(className).size() == 1; }));
      QCoreApplication::processEvents();
      QWidget* opened = OpenWindowList::First(className)->window();
      const QRect frame = Common::WindowPlace::Frame(*opened);
      EXPECT_TRUE(netbook.Fits(*opened)) << testing::PrintToString(frame);
      EXPECT_TRUE(netbook.HoldsWhole(*opened)) << testing::PrintToString(frame);
      const QStringList unreachable = netbook.UnreachableButtons(*opened);
      EXPECT_TRUE(unreachable.isEmpty()) << unreachable.join(u',').toStdString();
      TestSupport::ShowEveryRow(*opened);
      SaveWindowScreenshot(*opened, QStringLiteral("netbook-") + QLatin1String(entry.name));
      CloseWindowsOf(className);
    }
  }
}

// The Tool menu in its order, separators as "-": the automatic printing of
// penalty-check and personal reports is switched on from here.
TEST_F(MainWindowMenusTest, TheToolMenuOpensTheAutomaticReportPrinting) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  QStringList entries;
  for (QAction* action : window->Menus().Action(QStringLiteral("mnuTool"))->menu()->actions())
    entries << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
  EXPECT_EQ(entries, (QStringList{"mnuToolSystemCheck", "-", "mnuToolPenaCheckReport",
                                  "mnuToolPersonalReport", "mnuToolManualTime", "-",
                                  "mnuToolNetworkTime", "mnuToolChat"}));
  const struct {
    const char* entry;
    const char* className;
    const char* caption;
  } cases[] = {
      {"mnuToolPenaCheckReport", "frmPenaCheckReport", "Pena Check Report Auto Print(&P)"},
      {"mnuToolPersonalReport", "frmPersonalReport", "Personal Report Auto Print(&N)"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.entry);
    QAction* action = window->Menus().Action(QLatin1String(each.entry));
    EXPECT_EQ(action->text(), QLatin1String(each.caption));
    action->trigger();
    ASSERT_TRUE(WaitFor([&] { return OpenWindowList::Windows(QLatin1String(each.className)).size() == 1; }));
    EXPECT_TRUE(OpenWindowList::First(QLatin1String(each.className))->isVisible());
    CloseWindowsOf(QLatin1String(each.className));
  }
}

// The sample's relay classes and their teams reach the operator window: the
// Relay menu's start time window lists both classes with their start times.
TEST_F(MainWindowMenusTest, TheRelayMenuShowsTheSamplesRelayClasses) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  const auto* relayData = dynamic_cast<const OrvikClient2::clsRelayData*>(
      window->ClientSystemObject()->DataSystemObject()->DataObject(
          OrvikClient2::DataObjectRole::Relay));
  ASSERT_NE(relayData, nullptr);
  EXPECT_EQ(relayData->RelayTeamDataTable()->Count(), 12);
  window->Menus().Action(QStringLiteral("mnuEditRelayStartTime"))->trigger();
  const QString className = QStringLiteral("frmRelayStartTimeEdit");
  ASSERT_TRUE(WaitFor([&] {
    auto* edit = qobject_cast<OrvikClientCtrl2::frmRelayStartTimeEdit*>(OpenWindowList::First(className));
    return edit != nullptr && edit->ClassList()->count() == 2;
  }));
  auto* edit = qobject_cast<OrvikClientCtrl2::frmRelayStartTimeEdit*>(OpenWindowList::First(className));
  EXPECT_EQ(edit->ClassList()->item(0)->text(), QStringLiteral("MR"));
  EXPECT_EQ(edit->ClassList()->item(1)->text(), QStringLiteral("WR"));
  SaveWindowScreenshot(*edit, QStringLiteral("frmRelayStartTimeEdit-sample"));
  CloseWindowsOf(className);
}

// The shortcuts reach their windows as keys typed into the window.
TEST_F(MainWindowMenusTest, ShortcutKeysOpenTheirWindows) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ASSERT_TRUE(WaitFor([window] { return window->isActiveWindow(); }));
  const struct {
    int key;
    const char* className;
    const char* styleType;  // of a print or export window
  } cases[] = {
      {Qt::Key_D, "frmOpenEntryInput", nullptr},
      {Qt::Key_N, "frmRunnerDnsInput", nullptr},
      {Qt::Key_E, "frmEmitReadingUnit", nullptr},
      {Qt::Key_P, "frmPrintExport", "result-list"},
      {Qt::Key_L, "frmPrintExport", "split-list"},
      {Qt::Key_U, "frmFileExport", "upload"},
      {Qt::Key_R, "frmRelayTeamOrderInput", nullptr},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.className);
    window->activateWindow();
    ASSERT_TRUE(WaitFor([window] { return window->isActiveWindow(); }));
    EXPECT_TRUE(qt_sendShortcutOverrideEvent(window->focusWidget() ? window->focusWidget() : window,
                                             0, each.key, Qt::ControlModifier, QString(), false,
                                             1));
    EXPECT_TRUE(WaitFor(
        [&] { return OpenWindowList::Windows(QLatin1String(each.className)).size() == 1; }));
    if (each.styleType != nullptr) {
      const auto* opened = qobject_cast<OrvikClientCtrl2::ExportWindow*>(
          OpenWindowList::First(QLatin1String(each.className)));
      ASSERT_NE(opened, nullptr);
      EXPECT_EQ(opened->StyleType(), QLatin1String(each.styleType));
    }
    CloseWindowsOf(QLatin1String(each.className));
  }
}

// Where the texts are Chinese, the Emit card reader, the radio recorder
// reader and the session list are not offered.
TEST_F(MainWindowMenusTest, ChineseHidesTheEmitEntries) {
  QFile ini(texts.Folder() + QStringLiteral("Orvik2.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ini.write("LANGUAGE=cn\r\n");
  ini.close();
  QFile::copy(texts.Folder() + QStringLiteral("resource-en.txt"),
              texts.Folder() + QStringLiteral("resource-cn.txt"));
  Common::basCommonFunction::SetProgramFolder(texts.Folder());
  Common::basCommonFunction::ResetResourceTexts();
  ASSERT_TRUE(Common::basCommonFunction::IsChinese());
  frmMain chinese{QStringList()};
  Common::basCommonFunction::SetProgramFolder(QString());
  for (const char* name : {"mnuToolEmit250", "mnuToolEmitRtr", "mnuViewEmitRtr"})
    EXPECT_FALSE(chinese.Menus().Action(QLatin1String(name))->isVisible()) << name;
  EXPECT_TRUE(chinese.Menus().Action(QStringLiteral("mnuToolSICardReader"))->isVisible());
}

// An installation without a manual (the system ships none) does not offer
// Help > Manual; one that holds the manual's start page does.
TEST_F(MainWindowMenusTest, HelpOffersTheManualOnlyWhereTheInstallationHoldsIt) {
  Common::basCommonFunction::SetProgramFolder(texts.Folder());
  const auto restore = qScopeGuard([] { Common::basCommonFunction::SetProgramFolder(QString()); });
  {
    frmMain window{QStringList()};
    EXPECT_FALSE(window.Menus().Action(QStringLiteral("mnuHelpIndex"))->isVisible());
    EXPECT_TRUE(window.Menus().Action(QStringLiteral("mnuHelpVersion"))->isVisible());
  }
  ASSERT_TRUE(QDir().mkpath(texts.Folder() + QStringLiteral("Manual")));
  QFile page(texts.Folder() + QStringLiteral("Manual/index.htm"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.close();
  frmMain window{QStringList()};
  EXPECT_TRUE(window.Menus().Action(QStringLiteral("mnuHelpIndex"))->isVisible());
}

// An event with score data is announced at every connection.
TEST_F(MainWindowMenusTest, EachConnectionToAScoreEventAnnouncesTheScoreViewer) {
  root.clientSystem.OptionsDataObject()->AddOptionData(QStringLiteral("SCORE"),
                                                       QStringLiteral("Score.dat"));
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  const QString text = GetResourceText("RES_MESSAGE_USE_SCORE_VIEWER");
  ASSERT_TRUE(WaitFor([&] { return prompt.MessageTexts().count(text) == 1; }));
  EXPECT_EQ(prompt.Records().last().message.title, window->windowTitle());
  window->Menus().Network().DisconnectAction()->trigger();
  ASSERT_TRUE(WaitFor(
      [window] { return Link(*window).NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  networkWindows.answerExpression = QStringLiteral("localhost:%1").arg(port);
  window->Menus().Network().ConnectAction()->trigger();
  ASSERT_TRUE(WaitFor([window] { return IsConnected(*window); }));
  EXPECT_TRUE(WaitFor([&] { return prompt.MessageTexts().count(text) == 2; }));
}

// While the connection's notice is open the window already shows the node
// as it is: connected, not still connecting.
TEST_F(MainWindowMenusTest, TheWindowShowsTheConnectedStateWhileTheNoticeIsOpen) {
  root.clientSystem.OptionsDataObject()->AddOptionData(QStringLiteral("SCORE"),
                                                       QStringLiteral("Score.dat"));
  // Notes the network label as the notice opens.
  class LabelNotingPrompt : public Platform::ScriptedPrompt {
   public:
    Answer ShowMessage(const Message& message) override {
      for (const frmMain* window : TestSupport::OpenWindows<frmMain>())
        if (const auto* label = window->findChild<OrvikClientCtrl2::ctlNetworkLabel*>(QStringLiteral("lblNetwork")))
          labels << label->Text();
      return ScriptedPrompt::ShowMessage(message);
    }
    QStringList labels;
  } noting;
  const Platform::ScopedPrompt useNoting(noting);
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitFor([&] { return noting.labels.size() == 1; }));
  const auto* label = window->findChild<OrvikClientCtrl2::ctlNetworkLabel*>(QStringLiteral("lblNetwork"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(noting.labels.first(), label->Text());
  EXPECT_NE(label->Text(), QStringLiteral("Connecting"));
}

}  // namespace
}  // namespace OrvikMenu2
