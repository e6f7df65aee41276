#include "launcher/MainWindowMenus.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>

#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/shell/ctlDialog.h"

namespace OrvikMenu2 {

namespace {

using Entry = MainWindowMenus::Entry;

constexpr Entry kSeparator{"-", "-", nullptr, nullptr, nullptr};

// The LED board entry stays in the design, hidden: the board is driven from
// the system check's services instead.
constexpr const char* kNeverShown = "mnuToolLedBoard";

// Emit hardware is not sold where the texts are Chinese.
constexpr const char* kHiddenForChinese[] = {"mnuToolEmit250", "mnuToolEmitRtr", "mnuViewEmitRtr"};

}  // namespace

const QList<MainWindowMenus::Menu>& MainWindowMenus::Menus() {
  static const QList<Menu> kMenus = {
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
           {"mnuToolEmitLive", "Online Control(&O)", "RES_MENU_TOOL_EMIT_LIVE", nullptr,
            "ShowEmitLiveClientWindow"},
           {kNeverShown, "LED Board Manager(&L)", "RES_MENU_TOOL_LED_BOARD_MANAGER", nullptr,
            "ShowLedBoardManagerWindow"},
           kSeparator,
           {"mnuEditPersonal", "Personal Data(&P)", "RES_MENU_PERSONAL_DATA", nullptr,
            "ShowPersonalEditWindow"},
       }},
      {"mnuTool",
       "Tool(&T)",
       "RES_MENU_TOOL",
       {
           {"mnuToolSystemCheck", "System Condition Check(&Y)", "RES_MENU_TOOL_SYSTEM_CHECK",
            nullptr, "ShowSystemCheckWindow"},
           kSeparator,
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
  networkMenu_->MenuAction()->setObjectName(QStringLiteral("mnuNetwork"));
  networkMenu_->ConnectAction()->setObjectName(QStringLiteral("mnuNetworkConnect"));
  networkMenu_->DisconnectAction()->setObjectName(QStringLiteral("mnuNetworkDisconnect"));
  QMenu* network = networkMenu_->MenuAction()->menu();
  network->addSeparator();
  mnuFileExit_ = network->addAction(QStringLiteral("Exit(&X)"));
  mnuFileExit_->setObjectName(QStringLiteral("mnuFileExit"));
  keyed_.append({mnuFileExit_, "RES_MENU_FILE_EXIT"});
  menuActions_.append(networkMenu_->MenuAction());

  QPointer<OrvikClientCtrl2::ctlDialog> target(&dialog);
  for (const Menu& each : Menus()) {
    QMenu* menu = bar->addMenu(QLatin1String(each.caption));
    menu->menuAction()->setObjectName(QLatin1String(each.name));
    keyed_.append({menu->menuAction(), each.key});
    menuActions_.append(menu->menuAction());
    for (const Entry& entry : each.entries) {
      if (entry.key == nullptr) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QLatin1String(entry.caption));
      action->setObjectName(QLatin1String(entry.name));
      if (entry.shortcut != nullptr)
        action->setShortcut(QKeySequence(QLatin1String(entry.shortcut)));
      if (qstrcmp(entry.name, kNeverShown) == 0) action->setVisible(false);
      keyed_.append({action, entry.key});
      if (entry.member == nullptr) continue;
      const QByteArray member(entry.member);
      QObject::connect(action, &QAction::triggered, &dialog, [target, member] {
        Common::RunEventHandler(QStringLiteral("frmMain.") + QLatin1String(member), [&] {
          if (target) QMetaObject::invokeMethod(target, member.constData(), Qt::DirectConnection);
        });
      });
    }
  }
  mnuReloadResource_ = bar->addAction(QStringLiteral("Reload Resource"));
  mnuReloadResource_->setObjectName(QStringLiteral("mnuReloadResource"));
  mnuReloadResource_->setVisible(false);
  menuActions_.append(mnuReloadResource_);
}

MainWindowMenus::~MainWindowMenus() = default;

QAction* MainWindowMenus::Action(const QString& name) const {
  if (name == QLatin1String("mnuReloadResource")) return mnuReloadResource_;
  for (QAction* action : {networkMenu_->ConnectAction(), networkMenu_->DisconnectAction(),
                          networkMenu_->MenuAction()})
    if (action->objectName() == name) return action;
  for (const auto& [action, key] : keyed_)
    if (action->objectName() == name) return action;
  return nullptr;
}

QList<QAction*> MainWindowMenus::MenuActions() const {
  return menuActions_;
}

void MainWindowMenus::SetCaptions() {
  networkMenu_->SetTexts();
  for (const auto& [action, key] : keyed_)
    action->setText(Common::basCommonFunction::GetResourceText(key));
}

void MainWindowMenus::HideForLanguage() {
  if (!Common::basCommonFunction::IsChinese()) return;
  for (const char* name : kHiddenForChinese) Action(QLatin1String(name))->setVisible(false);
}

}  // namespace OrvikMenu2
