/*
 * Builds the main window's menu bar from a static table and ties its entries to members of the
 * dialog object, which are called by name. The constructor puts the network menu first, then the
 * menus of the table in their order, then a hidden reload action. On the way it records each
 * action that has a resource key in keyed_, and the top-level actions in menuActions_. Action and
 * SetCaptions work from keyed_, and the hiding of entries goes through Action, so the object names
 * given in the constructor are what holds the class together. The constructor shows the captions
 * of the table; the resource texts appear only after SetCaptions.
 */
#include "launcher/MainWindowMenus.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>

#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/shell/ctlDialog.h"

namespace OrvikMenu2 {

namespace {

using Entry = MainWindowMenus::Entry;

// The constructor recognises a separator by its null key, not by the "-", so every real entry
// needs a resource key.
constexpr Entry kSeparator{"-", "-", nullptr, nullptr, nullptr};

using Call = MainWindowMenus::Call;

// The LED board entry stays in the design, hidden: the board is driven from
// the system check's services instead. The multi-day menu and the extra view
// wait for the window to show them.
constexpr const char* kNeverShown = "mnuToolLedBoard";
// Each name must exist in Menus(), because the constructor uses the result of Action without
// testing it for null. A top-level name such as mnuMultiDay takes its whole menu off the bar.
constexpr const char* kHiddenAtStart[] = {kNeverShown, "mnuMultiDay", "mnuViewOther"};

// The entries built here all call the same member, and styleType alone tells them apart. "Other"
// in the print menu names that member too, but is written out by hand because it passes no style.
Entry PrintEntry(const char* name, const char* caption, const char* key, const char* shortcut,
                 const char* styleType) {
  return {name, caption, key, shortcut, "ShowPrintExportWindow", Call::WholeEvent, styleType};
}
// The counterpart of PrintEntry for the file export window; the upload entry goes through it as
// well, with the style "upload".
Entry ExportEntry(const char* name, const char* caption, const char* key, const char* shortcut,
                  const char* styleType) {
  return {name, caption, key, shortcut, "ShowFileExportWindow", Call::WholeEvent, styleType};
}

// Emit hardware is not sold where the texts are Chinese.
constexpr const char* kHiddenForChinese[] = {"mnuToolEmit250", "mnuToolEmitRtr", "mnuViewEmitRtr"};

// Qt looks the member up at run time by its name and argument types, so it must be a slot or
// marked Q_INVOKABLE. A wrong name or signature still compiles; Qt then prints a warning and calls
// nothing. The direct connection means that the member has finished when Invoke returns.
void Invoke(OrvikClientCtrl2::ctlDialog& dialog, const Entry& entry) {
  switch (entry.call) {
    case Call::Plain:
      QMetaObject::invokeMethod(&dialog, entry.member, Qt::DirectConnection);
      break;
    case Call::WholeEvent:
      // Two strings are passed, the second being the style: choosing mnuFilePrintResult calls
      // ShowPrintExportWindow with "result-list" there.
      QMetaObject::invokeMethod(&dialog, entry.member, Qt::DirectConnection,
                                Q_ARG(QString, QString()),
                                Q_ARG(QString, QLatin1String(entry.styleType)));
      break;
    case Call::NotScore:
      QMetaObject::invokeMethod(&dialog, entry.member, Qt::DirectConnection, Q_ARG(bool, false));
      break;
  }
}

}  // namespace

const QList<MainWindowMenus::Menu>& MainWindowMenus::Menus() {
  // Built once, at the first call, and shared afterwards. The order here is the order on the
  // screen. The fields of an entry are its object name, first caption, resource key, shortcut,
  // dialog member, form of call and style; trailing ones left out take the defaults of Entry. The
  // form of call has to fit the parameters of the member, which the compiler cannot check. In a
  // caption, Qt makes the letter after "&" the access key.
  static const QList<Menu> kMenus = {
      {"mnuFilePrint",
       "Print(&P)",
       "RES_MENU_FILE_PRINT",
       {
           PrintEntry("mnuFilePrintStart", "Start List(&S)", "RES_MENU_EXPORT_START_LIST", nullptr,
                      "start-list"),
           PrintEntry("mnuFilePrintResult", "Result List(&R)", "RES_MENU_EXPORT_RESULT_LIST",
                      "Ctrl+P", "result-list"),
           PrintEntry("mnuFilePrintRemainder", "Remainder List(&M)", "RES_MENU_EXPORT_MIKIKAN_LIST",
                      nullptr, "remainder-list"),
           PrintEntry("mnuFilePrintPrize", "Prize List(&P)", "RES_MENU_EXPORT_PRIZE_LIST", nullptr,
                      "prize-list"),
           PrintEntry("mnuFilePrintSplit", "Split List(&L)", "RES_MENU_EXPORT_LAP_LIST", "Ctrl+L",
                      "split-list"),
           {"mnuFilePrintOther", "Other(&O)", "RES_MENU_EXPORT_OTHER_LIST", nullptr,
            "ShowPrintExportWindow"},
           kSeparator,
           {"mnuPrintRunnerManual", "Competitor Info(&C)", "RES_MENU_PRINT_RUNNER_MANUAL", nullptr,
            "ShowRunnerManualPrintWindow", Call::NotScore},
       }},
      {"mnuFileExport",
       "Export(&X)",
       "RES_MENU_FILE_EXPORT",
       {
           ExportEntry("mnuFileExportStart", "Start List(&S)", "RES_MENU_EXPORT_START_LIST",
                       nullptr, "start-list"),
           ExportEntry("mnuFileExportResult", "Result List(&R)", "RES_MENU_EXPORT_RESULT_LIST",
                       nullptr, "result-list"),
           ExportEntry("mnuFileExportSplit", "Split List(&L)", "RES_MENU_EXPORT_LAP_FILE", nullptr,
                       "split-list"),
           kSeparator,
           ExportEntry("mnuExportUpload", "Upload Files(&U)", "RES_MENU_EXPORT_UPLOAD_RUNHALL",
                       "Ctrl+U", "upload"),
           kSeparator,
           {"mnuFileExportOther", "Other(&O)", "RES_MENU_EXPORT_OTHER_LIST", nullptr,
            "ShowFileExportWindow"},
       }},
      {"mnuInputEdit",
       "Input/Edit(&I)",
       "RES_MENU_INPUT_EDIT",
       {
           {"mnuEditOpenEntry", "Open Entry(&O)", "RES_MENU_OPEN_ENTRY", "Ctrl+D",
            "ShowOpenEntryInputWindow"},
           {"mnuEditAbsent", "Absent(&B)", "RES_MENU_EDIT_ABSENT", "Ctrl+N",
            "ShowRunnerDnsInputWindow"},
           {"mnuEditRunnerResult", "Competitor Result(&R)", "RES_MENU_RESULT", nullptr,
            "ShowRunnerResultInputWindow"},
           {"mnuEditIntermediate", "Intermediate Info(&I)", "RES_MENU_EDIT_INTERMEDIATE_INPUT",
            nullptr, "ShowInterInputWindow"},
           kSeparator,
           {"mnuEditEvent", "Event Data(&E)", "RES_MENU_EVENT_DATA", nullptr,
            "ShowEventEditWindow"},
           {"mnuEditStartNumber", "Change / Delete Start Number(&N)",
            "RES_MENU_CHANGE_START_NUMBER", nullptr, "ShowRunnerChangeNumberWindow"},
           {"mnuEditAllStartTime", "All Start Time(&S)", "RES_MENU_EDIT_ALL_START_TIME", nullptr,
            "ShowRunnerStartMoveWindow"},
           {"mnuInputReplaceStartList", "Replace start list(&R)", "RES_MENU_CHANGE_START_LIST",
            nullptr, "ShowStartListReplaceWindow"},
           {"mnuEditCourse", "Course(&C)", "RES_MENU_EDIT_COURSE", nullptr,
            "ShowCourseSettingWindow"},
       }},
      {"mnuEmitSI",
       "EMIT/SI(&E)",
       "RES_MENU_EMIT_SI",
       {
           {"mnuToolEmit250", "EMIT-Card Reader(&E)", "RES_MENU_TOOL_EMIT_250", "Ctrl+E",
            "ShowEmitReadingUnitWindow"},
           {"mnuToolSICardReader", "SI-Card Reader(&S)", "RES_MENU_TOOL_SI_CARD_READER", nullptr,
            "ShowSICardReaderWindow"},
           {"mnuToolEmitRtr", "RTR(&R)", "RES_MENU_TOOL_EMIT_RTR", nullptr,
            "ShowEmitRtrReaderWindow"},
           {"mnuToolEmitStartCheck", "Start Check(&A)", "RES_MENU_TOOL_EMIT_START_CHECK", nullptr,
            "ShowEmitStartCheckWindow"},
           kSeparator,
           {"mnuToolCardMonitor", "Card Reader Monitor(&M)", "RES_MENU_TOOL_CARD_READER_MONITOR",
            nullptr, "ShowCardReaderMonitorWindow"},
           {"mnuToolCheckOfflineCard", "Check Offline Card(&F)", "RES_MENU_TOOL_CHECK_OFFLINE_CARD",
            nullptr, "ShowOffliceEmitCardWindow"},
           kSeparator,
           {"mnuViewCompetitorCardList", "Competitor Card List(&C)", "RES_MENU_VIEW_CARD_LIST",
            nullptr, "ShowCompetitorCardListWindow"},
           {"mnuViewTestRun", "Test Run Data(&T)", "RES_MENU_TEST_RUN_DATA", nullptr,
            "ShowTestCardListWindow"},
           {"mnuViewCheckCard", "Check Card View(&H)", "RES_MENU_VIEW_CHECK_CARD_VIEW", nullptr,
            "ShowCheckCardViewWindow"},
           {"mnuViewEmitRtr", "Emit RTR/ETR Session List(&I)", "RES_MENU_VIEW_EMIT_RTR_SESSION",
            nullptr, "ShowEmitRtrSessionListWindow"},
       }},
      {"mnuSpeaker",
       "Speaker(&S)",
       "RES_MENU_SPEAKER",
       {
           {"mnuViewRunnerRank", "Runner Rank View(&K)", "RES_MENU_VIEW_RUNNER_RANK_VIEW", nullptr,
            "ShowRunnerRankViewWindow"},
           {"mnuViewRankChange", "Rank Change View(&R)", "RES_MENU_VIEW_RANK_CHANGE", nullptr,
            "ShowRankChangeWindow"},
           {"mnuToolLargeClock", "Clock(&C)", "RES_MENU_TOOL_CLOCK", nullptr,
            "ShowLargeClockWindow"},
           kSeparator,
           {"mnuToolResultBorad", "Result Board Auto Print(&B)",
            "RES_MENU_TOOL_RESULT_BOARD_AUTO_PRINT", nullptr, "ShowResultBoardWindow"},
           {"mnuToolEmitLive", "Online Control(&O)", "RES_MENU_TOOL_EMIT_LIVE", nullptr,
            "ShowEmitLiveClientWindow"},
           {kNeverShown, "LED Board Manager(&L)", "RES_MENU_TOOL_LED_BOARD_MANAGER", nullptr,
            "ShowLedBoardManagerWindow"},
           kSeparator,
           {"mnuEditPersonal", "Personal Data(&P)", "RES_MENU_PERSONAL_DATA", nullptr,
            "ShowPersonalEditWindow"},
       }},
      {"mnuEditRelay",
       "Relay(&L)",
       "RES_MENU_EDIT_RELAY",
       {
           {"mnuEditRelayOrder", "Team Order(&T)", "RES_MENU_EDIT_RELAY_TEAM_ORDER", "Ctrl+R",
            "ShowRelayTeamOrderInputWindow"},
           {"mnuEditRelayStartTime", "Start Time(&S)", "RES_MENU_EDIT_RELAY_START_TIME", nullptr,
            "ShowRelayStartTimeEditWindow"},
           {"mnuEditRelayRestart", "Restart(&R)", "RES_MENU_EDIT_RELAY_RESTART", nullptr,
            "ShowRelayRestartWindow"},
       }},
      {"mnuMultiDay",
       "Multi-day Event(&M)",
       "RES_MENU_MULTI_DAY",
       {
           {"mnuMultiDayEntryList", "Entry list(&L)", "RES_MENU_MULTI_DAY_VIEW_ENTRY_LIST", nullptr,
            "ShowMultiDayEntryListWindow"},
           {"mnuMultiDayPrint", "Print total results(&T)", "RES_MENU_MULTI_DAY_EVENT_PRINT_RESULT",
            nullptr, "ShowMultiDayPrintWindow"},
       }},
      {"mnuTool",
       "Tool(&T)",
       "RES_MENU_TOOL",
       {
           {"mnuToolSystemCheck", "System Condition Check(&Y)", "RES_MENU_TOOL_SYSTEM_CHECK",
            nullptr, "ShowSystemCheckWindow"},
           kSeparator,
           {"mnuToolPenaCheckReport", "Pena Check Report Auto Print(&P)",
            "RES_MENU_TOOL_PENACHECK_REPORT_AUTO_PRINT", nullptr, "ShowPenaCheckReportWindow"},
           {"mnuToolPersonalReport", "Personal Report Auto Print(&N)",
            "RES_MENU_TOOL_PERSONAL_REPORT_AUTO_PRINT", nullptr, "ShowPersonalReportWindow"},
           {"mnuToolManualTime", "Manual Time Recorder(&T)",
            "RES_MENU_TOOL_MANUAL_FINISH_TIME_RECORDER", nullptr, "ShowManualFinishWindow"},
           kSeparator,
           {"mnuToolNetworkTime", "Network Time(&N)", "RES_MENU_TOOL_NETWORK_TIME", nullptr,
            "ShowNetworkTimeWindow"},
           {"mnuToolChat", "Chat(&C)", "RES_MENU_TOOL_CHAT", nullptr, "ShowChatWindow"},
       }},
      {"mnuView",
       "View(&V)",
       "RES_MENU_VIEW",
       {
           {"mnuViewEvent", "Event Data(&E)", "RES_MENU_EVENT_DATA", nullptr,
            "ShowEventInfoWindow"},
           {"mnuViewRemainder", "Remainder List(&M)", "RES_MENU_VIEW_MIKIKAN_LIST", nullptr,
            "ShowMikikanListWindow"},
           {"mnuViewCategoryResult", "Result List by Category(&C)", "RES_VIEW_CATEGORY_RESULT",
            nullptr, "ShowCategoryResultWindow"},
           {"mnuViewFinish", "Finish List(&F)", "RES_MENU_VIEW_FINISH_LIST", nullptr,
            "ShowFinishListWindow"},
           {"mnuViewSuspicious", "Suspicious Info(&S)", "RES_MENU_VIEW_SUSPICIOUS", nullptr,
            "ShowSuspiciousResultListWindow"},
           {"mnuViewOther", "Other(&O)", "RES_MENU_VIEW_OTHER", nullptr, "ShowExtraViewWindow"},
       }},
      {"mnuHelp",
       "Help(&H)",
       "RES_MENU_HELP",
       {
           {"mnuHelpIndex", "Manual(&M)", "RES_MENU_HELP_INDEX", nullptr, nullptr},
           kSeparator,
           {"mnuHelpVersion", "Version(&V)", "RES_MENU_HELP_VERSION", nullptr, nullptr},
       }},
  };
  return kMenus;
}

MainWindowMenus::MainWindowMenus(QMainWindow& window, OrvikClientCtrl2::ctlDialog& dialog) {
  QMenuBar* bar = window.menuBar();
  networkMenu_ = std::make_unique<NetworkMenu>(bar, true);
  // NetworkMenu builds these three actions itself, so they are named here for Action to find.
  networkMenu_->MenuAction()->setObjectName(QStringLiteral("mnuNetwork"));
  networkMenu_->ConnectAction()->setObjectName(QStringLiteral("mnuNetworkConnect"));
  networkMenu_->DisconnectAction()->setObjectName(QStringLiteral("mnuNetworkDisconnect"));
  // Exit is added to the menu that NetworkMenu made, below a separator. Unlike that menu's own
  // actions it goes into keyed_, so its caption comes from SetCaptions and not from NetworkMenu.
  QMenu* network = networkMenu_->MenuAction()->menu();
  network->addSeparator();
  mnuFileExit_ = network->addAction(QStringLiteral("Exit(&X)"));
  mnuFileExit_->setObjectName(QStringLiteral("mnuFileExit"));
  keyed_.append({mnuFileExit_, "RES_MENU_FILE_EXIT"});
  menuActions_.append(networkMenu_->MenuAction());

  // Becomes null when the dialog is destroyed, so the handler below never passes on a dangling
  // reference.
  QPointer<OrvikClientCtrl2::ctlDialog> target(&dialog);
  for (const Menu& each : Menus()) {
    QMenu* menu = bar->addMenu(QLatin1String(each.caption));
    menu->menuAction()->setObjectName(QLatin1String(each.name));
    keyed_.append({menu->menuAction(), each.key});
    menuActions_.append(menu->menuAction());
    for (const Entry& entry : each.entries) {
      // A separator gets no object name and no place in keyed_, so Action cannot find it and
      // SetCaptions does not touch it.
      if (entry.key == nullptr) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QLatin1String(entry.caption));
      action->setObjectName(QLatin1String(entry.name));
      // A key sequence may stand only once in the table: when two active actions share one, Qt
      // treats it as ambiguous and triggers neither.
      if (entry.shortcut != nullptr)
        action->setShortcut(QKeySequence(QLatin1String(entry.shortcut)));
      keyed_.append({action, entry.key});
      // Entries without a member, such as mnuHelpVersion, are complete but do nothing when chosen
      // until somebody connects to the action that Action returns. This test has to follow the
      // append above, or they would lose their caption and could not be found.
      if (entry.member == nullptr) continue;
      // The lambda copies the entry, whose pointers lead to string literals and stay valid for the
      // whole run. Naming the dialog as the context object also makes Qt drop the connection when
      // the dialog goes.
      QObject::connect(action, &QAction::triggered, &dialog, [target, entry] {
        // The handler's name is made from the member: the clock entry runs as
        // "frmMain.ShowLargeClockWindow".
        Common::RunEventHandler(QStringLiteral("frmMain.") + QLatin1String(entry.member), [&] {
          if (target) Invoke(*target, entry);
        });
      });
    }
  }
  // Has to come after the loop, because Action searches the list that the loop fills.
  for (const char* name : kHiddenAtStart) Action(QLatin1String(name))->setVisible(false);
  // An installation without a manual does not offer one.
  Action(QStringLiteral("mnuHelpIndex"))->setVisible(OrvikClient2::clsClientSystem::HasManual());
  // This action sits directly on the bar and is not in keyed_, so SetCaptions leaves its English
  // text alone and Action needs a case of its own for it. It is in menuActions_ although it starts
  // hidden.
  mnuReloadResource_ = bar->addAction(QStringLiteral("Reload Resource"));
  mnuReloadResource_->setObjectName(QStringLiteral("mnuReloadResource"));
  mnuReloadResource_->setVisible(false);
  menuActions_.append(mnuReloadResource_);
}

// Defined here, where NetworkMenu is a complete type, as the unique_ptr needs that to delete it.
MainWindowMenus::~MainWindowMenus() = default;

// Finds an action by object name, which does not change with the language. The result is nullptr
// for an unknown name, so a caller that uses it unchecked must pass a name from the table or one
// set in the constructor.
QAction* MainWindowMenus::Action(const QString& name) const {
  if (name == QLatin1String("mnuReloadResource")) return mnuReloadResource_;
  for (QAction* action : {networkMenu_->ConnectAction(), networkMenu_->DisconnectAction(),
                          networkMenu_->MenuAction()})
    if (action->objectName() == name) return action;
  for (const auto& [action, key] : keyed_)
    if (action->objectName() == name) return action;
  return nullptr;
}

// Returns the top-level actions from left to right: network, the menus of the table, then the
// reload action. Hidden ones are included, so a caller who needs only the visible ones has to ask
// each action.
QList<QAction*> MainWindowMenus::MenuActions() const {
  return menuActions_;
}

// Replaces the text of every keyed action from its resource key and can be called again after the
// language has changed. Two actions may share a key: the start lists of the print and export menus
// both use RES_MENU_EXPORT_START_LIST and so read the same.
void MainWindowMenus::SetCaptions() {
  networkMenu_->SetTexts();
  for (const auto& [action, key] : keyed_)
    action->setText(Common::basCommonFunction::GetResourceText(key));
}

// Only ever hides. In other languages it returns at once and leaves the visibility of every action
// as it was.
void MainWindowMenus::HideForLanguage() {
  if (!Common::basCommonFunction::IsChinese()) return;
  // As with kHiddenAtStart, the result is used without a null test, so renaming one of these
  // entries in the table means renaming it in kHiddenForChinese too.
  for (const char* name : kHiddenForChinese) Action(QLatin1String(name))->setVisible(false);
}

}  // namespace OrvikMenu2
