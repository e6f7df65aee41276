/*
 * Builds the score desk's main window and runs its life in two stages. The constructor makes
 * controls, menus and captions with no client system; Init then creates the client system and the
 * score system, hands the former to the controls and subscribes to its signals. Those signals
 * drive the connection-dependent menus and the workspace, and the command line decides whether a
 * connection is started. Size changes reach ArrangeControls through the event filter, with two
 * flags keeping nested resizes out. On closing, child windows go first, then the score system,
 * then the client system, because each works on the next.
 */
#include "score/frmScoreMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QMenuBar>
#include <QScopedValueRollback>

#include "client/data/clsDataSystem.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/network/KeptWindowPlaceSettings.h"
#include "client/network/clsConfigData.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreSystem.h"
#include "client/base/clsStyleItem.h"
#include "client/system/clsClientSystem.h"
#include "client/system/clsCommandLine.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/KeptWindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlNetworkLabel.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/basClientControlWindows.h"
#include "controls/shell/ctlDialog.h"
#include "controls/shell/ctlMessageLabel.h"
#include "controls/shell/ctlSearchBox.h"
#include "controls/shell/ctlSmartView.h"
#include "platform/Prompt.h"
#include "score/basScore.h"

namespace OrvikScore2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::kTwipsPerPixel;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

const QString kRoutine = QStringLiteral("frmScoreMain");
const QString kSettingCategory = QStringLiteral("SCORE");
// In twips, like the other sizes here: layout code passes them through ToPixels, and resizeEvent
// converts the window's pixels to twips before comparing.
constexpr int kBottomBarHeight = 450;
constexpr int kMinimumWidth = 9000;
constexpr int kMinimumHeight = 6000;

// The window a dialog launcher member opens, as the factory registry knows it.
bool LibraryWindowExists(const QString& opener) {
  // ShowEventInfoWindow gets its class name here and the other openers get theirs from the table.
  // The loop does not stop at a match, so a table row for the same opener replaces the name set
  // here, and the last matching row wins. An opener found in neither place leaves the name empty
  // and counts as having no window.
  QString className = opener == QLatin1String("ShowEventInfoWindow") ? QStringLiteral("frmEventInfo")
                                                                       : QString();
  for (const auto& row : OrvikClientCtrl2::basClientControl::WindowOpeners())
    if (row.opener == opener) className = row.className;
  return !className.isEmpty() && OrvikClientCtrl2::ControlFactory::IsRegistered(
                                     OrvikClientCtrl2::ControlFactory::ProgramName(className));
}

}  // namespace

// No client system exists while this runs, so the workspace and the bottom bar stay hidden and no
// control is given data. Init completes the set-up.
frmScoreMain::frmScoreMain(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent),
      arguments_(arguments) {
  setObjectName(QStringLiteral("frmScoreMain"));
  resize(ToPixels(7500), ToPixels(5415));
  auto* work = new QWidget(this);
  setCentralWidget(work);
  shpBox_ = new QFrame(work);
  shpBox_->setFrameShape(QFrame::Box);
  shpBox_->hide();
  viewSmart_ = new OrvikClientCtrl2::ctlSmartView(work);
  viewSmart_->hide();
  picBottom_ = new QWidget(work);
  picBottom_->setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(picBottom_, QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  picBottom_->resize(picBottom_->width(), ToPixels(kBottomBarHeight));
  picBottom_->hide();
  // The bar grows for its controls without growing the window, and the
  // controls follow the area the window's layout gives them: both are
  // arranged again as their sizes change.
  Common::FlowDown::PlaceApart(picBottom_);
  picBottom_->installEventFilter(this);
  work->installEventFilter(this);
  lblNetwork_ = Placed(new OrvikClientCtrl2::ctlNetworkLabel(picBottom_), 60, 60, 1500, 330);
  cmdSearch_ = Placed(new OrvikClientCtrl2::ctlSearchBox(picBottom_), 1740, 45, 2055, 360);
  ctlMessage_ = Placed(new OrvikClientCtrl2::ctlMessageLabel(picBottom_), 4140, 15, 3000,
                       OrvikClientCtrl2::ctlMessageLabel::kHeightTwips);
  dlgClient_ = new OrvikClientCtrl2::ctlDialog(this);
  dlgClient_->hide();
  BuildMenus();

  Common::basCommonFunction::ApplyFontToControls(this);
  // Needs BuildMenus to have run, since it fills in the texts of the items recorded in
  // captionKeys_; until then the keyed items have empty texts.
  SetControlCaption();
  place_ = new Common::KeptWindowPlace(this, QSize(kMinimumWidth, kMinimumHeight));
  PlaceWindow();
}

// Left to QWidget's own destructor, the child windows would outlive the two systems, because
// members are destroyed before the base class deletes its children. After a normal close,
// closeEvent has already done this work and the resets find null pointers.
frmScoreMain::~frmScoreMain() {
  // The windows this one owns go before the systems they work on.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isWindow()) delete child;
  scoreSystem_.reset();
  mClientSystem.reset();
}

// Adds an item to the menu, or straight to the menu bar when `menu` is null, and records it by
// name for MenuItem. A null `captionKey` keeps it out of captionKeys_, so SetControlCaption never
// changes its text; an empty `action` leaves it unconnected. The name also labels the handler:
// mnuInputCard runs as frmScoreMain.mnuInputCard_Click.
QAction* frmScoreMain::AddItem(QMenu* menu, const QString& name, const char* captionKey,
                               const std::function<void()>& action) {
  QAction* item = menu != nullptr ? menu->addAction(QString()) : menuBar()->addAction(QString());
  item->setObjectName(name);
  menuItems_.insert(name, item);
  if (captionKey != nullptr) captionKeys_.insert(item, QString::fromLatin1(captionKey));
  if (action)
    connect(item, &QAction::triggered, this, [this, name, action] {
      Common::RunEventHandler(kRoutine + QLatin1Char('.') + name + QStringLiteral("_Click"), action);
    });
  return item;
}

void frmScoreMain::AddLibraryItem(QMenu* menu, const QString& name, const char* captionKey,
                                  const QString& opener, const std::function<void()>& action) {
  // When the window is not registered no item is made at all, so MenuItem returns nullptr for that
  // name and callers have to test for it.
  if (LibraryWindowExists(opener)) AddItem(menu, name, captionKey, action);
}

// The actions capture `this` and read mClientSystem, scoreSystem_ and dlgClient_ when triggered.
// The two systems are still null here, so copying their pointers into the lambdas would freeze
// null values.
void frmScoreMain::BuildMenus() {
  using Dialog = OrvikClientCtrl2::ctlDialog;
  // Top-level menus only. The menu's own action is what gets recorded, so a whole menu can be
  // hidden or captioned by name like a single item.
  const auto submenu = [this](const QString& name, const char* captionKey) {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->menuAction()->setObjectName(name);
    menuItems_.insert(name, menu->menuAction());
    captionKeys_.insert(menu->menuAction(), QString::fromLatin1(captionKey));
    return menu;
  };
  // For launcher members without arguments. `opener` decides whether the item exists and `member`
  // is what a click calls; nothing ties the two together, so they have to name the same function.
  // For mnuToolChat, "ShowChatWindow" is looked up and dlgClient_->ShowChatWindow() is called.
  const auto library = [this](QMenu* menu, const char* name, const char* captionKey,
                              const char* opener, void (Dialog::*member)()) {
    AddLibraryItem(menu, QString::fromLatin1(name), captionKey, QString::fromLatin1(opener),
                   [this, member] { (dlgClient_->*member)(); });
  };

  QMenu* network = submenu(QStringLiteral("mnuNetwork"), "RES_MENU_NETWORK");
  AddItem(network, QStringLiteral("mnuNetworkConnect"), "RES_MENU_CONNECT",
          [this] { mClientSystem->Connect(QString(), false); });
  AddItem(network, QStringLiteral("mnuNetworkDisconnect"), "RES_MENU_DISCONNECT",
          [this] { mClientSystem->Disconnect(); });

  QMenu* print = submenu(QStringLiteral("mnuPrint"), "RES_MENU_PRINT");
  // This item and the prize list go through the same opener and differ only in the last argument,
  // so they are offered or left out together.
  AddLibraryItem(print, QStringLiteral("mnuPrintResultList"), "RES_MENU_PRINT_RESULT_LIST",
                 QStringLiteral("ShowPrintExportWindowWithTargetType"), [this] {
                   dlgClient_->ShowPrintExportWindowWithTargetType(
                       QStringLiteral("score"), QString(), QStringLiteral("result-list"));
                 });
  // Tested because AddLibraryItem may have skipped the item; the shortcut then has nothing to
  // attach to.
  if (QAction* item = MenuItem(QStringLiteral("mnuPrintResultList")))
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  AddLibraryItem(print, QStringLiteral("mnuPrintPrizeList"), "RES_MENU_EXPORT_PRIZE_LIST",
                 QStringLiteral("ShowPrintExportWindowWithTargetType"), [this] {
                   dlgClient_->ShowPrintExportWindowWithTargetType(
                       QStringLiteral("score"), QString(), QStringLiteral("prize-list"));
                 });
  AddLibraryItem(print, QStringLiteral("mnuPrintRemainder"), "RES_MENU_EXPORT_MIKIKAN_LIST",
                 QStringLiteral("ShowPrintExportWindow"), [this] {
                   dlgClient_->ShowPrintExportWindow(QString(), QStringLiteral("remainder-list"));
                 });
  print->addSeparator();
  AddLibraryItem(print, QStringLiteral("mnuPrintRunnerManual"), "RES_MENU_PRINT_RUNNER_MANUAL",
                 QStringLiteral("ShowRunnerManualPrintWindow"),
                 [this] { dlgClient_->ShowRunnerManualPrintWindow(true); });

  // A null menu puts the export directly on the menu bar, between the print and input menus.
  AddLibraryItem(nullptr, QStringLiteral("mnuExport"), "RES_MENU_EXPORT",
                 QStringLiteral("ShowFileExportWindowWithTargetType"), [this] {
                   dlgClient_->ShowFileExportWindowWithTargetType(QStringLiteral("score"));
                 });

  QMenu* input = submenu(QStringLiteral("mnuInput"), "RES_MENU_INPUT_READ");
  AddItem(input, QStringLiteral("mnuInputCard"), "RES_MENU_INPUT_CARD",
          [this] { basScore::ShowScoreCardReaderWindow(scoreSystem_.get()); });
  // Registered by hand, because the `submenu` helper attaches to the menu bar and this menu hangs
  // inside the input menu. Both maps need the entry: one for MenuItem, the other for the caption.
  QMenu* check = input->addMenu(QString());
  check->menuAction()->setObjectName(QStringLiteral("mnuCheckCard"));
  menuItems_.insert(QStringLiteral("mnuCheckCard"), check->menuAction());
  captionKeys_.insert(check->menuAction(), QStringLiteral("RES_MENU_CHECK_CARD"));
  library(check, "mnuCheckEmitCard", "RES_MENU_CHECK_EMIT_CARD", "ShowEmitCheckCardWindow",
          &Dialog::ShowEmitCheckCardWindow);
  library(check, "mnuCheckSICard", "RES_MENU_CHECK_SI_CARD", "ShowSICheckCardWindow",
          &Dialog::ShowSICheckCardWindow);
  library(input, "mnuStartCheck", "RES_MENU_TOOL_EMIT_START_CHECK", "ShowEmitStartCheckWindow",
          &Dialog::ShowEmitStartCheckWindow);
  input->addSeparator();
  library(input, "mnuInputOpenEntry", "RES_MENU_OPEN_ENTRY", "ShowOpenEntryInputWindow",
          &Dialog::ShowOpenEntryInputWindow);
  library(input, "mnuInputAbsent", "RES_MENU_EDIT_ABSENT", "ShowRunnerDnsInputWindow",
          &Dialog::ShowRunnerDnsInputWindow);
  library(input, "mnuInputManualResult", "RES_MENU_INPUT_RESULT", "ShowScoreResultInputWindow",
          &Dialog::ShowScoreResultInputWindow);
  library(input, "mnuInputEventData", "RES_MENU_EVENT_DATA", "ShowEventEditWindow",
          &Dialog::ShowEventEditWindow);
  AddItem(input, QStringLiteral("mnuRecalcPoints"), "RES_MENU_SCORE_RECHECK",
          [this] { basScore::ShowScoreRecalcWindow(scoreSystem_.get()); });

  QMenu* multiDay = submenu(QStringLiteral("mnuMultiDay"), "RES_MENU_MULTI_DAY");
  // Hidden until OnConnected finds multi-day data; the decision is made again at every connection.
  multiDay->menuAction()->setVisible(false);
  library(multiDay, "mnuMultiDayEntryList", "RES_MENU_MULTI_DAY_VIEW_ENTRY_LIST",
          "ShowMultiDayEntryListWindow", &Dialog::ShowMultiDayEntryListWindow);
  library(multiDay, "mnuMultiDayPrint", "RES_MENU_MULTI_DAY_EVENT_PRINT_RESULT",
          "ShowMultiDayPrintWindow", &Dialog::ShowMultiDayPrintWindow);

  QMenu* tool = submenu(QStringLiteral("mnuTool"), "RES_MENU_TOOL");
  library(tool, "mnuToolSystemCheck", "RES_MENU_TOOL_SYSTEM_CHECK", "ShowSystemCheckWindow",
          &Dialog::ShowSystemCheckWindow);
  tool->addSeparator();
  AddItem(tool, QStringLiteral("mnuToolAutoPrint"), "RES_MENU_TOOL_SCORE_AUTO_PRINT",
          [this] { basScore::ShowScoreAutoPrintWindow(mClientSystem.get()); });
  tool->addSeparator();
  library(tool, "mnuToolLargeClock", "RES_MENU_TOOL_CLOCK", "ShowLargeClockWindow",
          &Dialog::ShowLargeClockWindow);
  library(tool, "mnuToolNetworkTime", "RES_MENU_TOOL_NETWORK_TIME", "ShowNetworkTimeWindow",
          &Dialog::ShowNetworkTimeWindow);
  library(tool, "mnuToolChat", "RES_MENU_TOOL_CHAT", "ShowChatWindow", &Dialog::ShowChatWindow);

  QMenu* view = submenu(QStringLiteral("mnuView"), "RES_MENU_VIEW");
  library(view, "mnuViewEvent", "RES_MENU_EVENT_DATA", "ShowEventInfoWindow",
          &Dialog::ShowEventInfoWindow);
  library(view, "mnuViewRemainder", "RES_MENU_VIEW_MIKIKAN_LIST", "ShowMikikanListWindow",
          &Dialog::ShowMikikanListWindow);
  library(view, "mnuViewCategoryResult", "RES_VIEW_CATEGORY_RESULT", "ShowCategoryResultWindow",
          &Dialog::ShowCategoryResultWindow);
  AddItem(view, QStringLiteral("mnuViewCompetitorCardList"), "RES_MENU_VIEW_CARD_LIST",
          [this] { basScore::ShowScoreCardListWindow(scoreSystem_.get()); });
  library(view, "mnuViewSuspicious", "RES_MENU_VIEW_SUSPICIOUS", "ShowSuspiciousResultListWindow",
          &Dialog::ShowSuspiciousResultListWindow);
  library(view, "mnuViewOther", "RES_MENU_VIEW_OTHER", "ShowExtraViewWindow",
          &Dialog::ShowExtraViewWindow);
  // Stays hidden until OnInitialized has counted the extra-view styles. The item itself may be
  // absent, hence the test.
  if (QAction* other = MenuItem(QStringLiteral("mnuViewOther"))) other->setVisible(false);
  view->addSeparator();
  library(view, "mnuViewPersonalEdit", "RES_MENU_PERSONAL_DATA", "ShowPersonalEditWindow",
          &Dialog::ShowPersonalEditWindow);

  // No caption key, so the fixed text set here survives every SetControlCaption. The result can be
  // used without a test because AddItem always returns an item.
  AddItem(nullptr, QStringLiteral("mnuReloadResource"), nullptr, [this] { ReloadResource(); })
      ->setText(QStringLiteral("Reload Resource"));
  // Shown again by OnInitialized in debug mode only.
  MenuItem(QStringLiteral("mnuReloadResource"))->setVisible(false);
}

// Looks every text up afresh from its key instead of caching it, which is what lets ReloadResource
// call this a second time to show changed texts.
void frmScoreMain::SetControlCaption() {
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_SCORE") + QStringLiteral(" - Orvik 2"));
  for (auto it = captionKeys_.cbegin(); it != captionKeys_.cend(); ++it)
    it.key()->setText(GetResourceText(it.value()));
}

void frmScoreMain::ShowExtraReportWorking() {
  ctlMessage_->setExtraReportWorking(true);
}

void frmScoreMain::HideExtraReportWorking() {
  ctlMessage_->setExtraReportWorking(false);
}

// At the place kept from the last start, as the main window keeps its own.
void frmScoreMain::PlaceWindow() {
  // A window already minimized, maximized or full screen is left as it is; the kept place applies
  // to the normal state only.
  if (windowState() != Qt::WindowNoState) return;
  // While this is true resizeEvent does not apply its own minimum, so it cannot enlarge the window
  // in the middle of the restore. The previous value comes back on leaving.
  const QScopedValueRollback guard(isSizing_, true);
  // The main client system does not exist yet: the settings are read directly.
  OrvikClient2::clsConfigData settings;
  settings.setKeyName(QStringLiteral("Orvik\\2.0\\Client"));
  place_->Open(OrvikClient2::KeptWindowPlaceSettings::Read(settings, kSettingCategory));
}

// A second call returns at once, because mClientSystem is set from the first one on. The signals
// are connected before system->Init, so that nothing emitted during that call is missed.
void frmScoreMain::Init() {
  if (mClientSystem) return;
  mClientSystem = std::make_unique<OrvikClient2::clsClientSystem>();
  OrvikClient2::clsClientSystem* system = mClientSystem.get();
  place_->WriteThrough([this](const Common::KeptWindowPlace::Texts& kept) {
    // This callback belongs to place_, which stays alive after closeEvent has released the client
    // system; a write arriving then is dropped.
    if (mClientSystem)
      OrvikClient2::KeptWindowPlaceSettings::Write(*mClientSystem->ConfigDataObject(), kSettingCategory, kept);
  });
  // The client system may finish loading inside its Init: the answer waits
  // until this window's own set-up is over.
  connect(system, &OrvikClient2::clsClientSystem::Initialized, this, [this] {
    Common::RunEventHandlerLater(this, kRoutine + QStringLiteral(".mClientSystem_Initialized"),
                                 [this] { OnInitialized(); });
  });
  connect(system, &OrvikClient2::clsClientSystem::Connecting, this, [this] { OnConnecting(); });
  connect(system, &OrvikClient2::clsClientSystem::Connected, this, [this] {
    Common::RunEventHandler(kRoutine + QStringLiteral(".mClientSystem_Connected"),
                            [this] { OnConnected(); });
  });
  connect(system, &OrvikClient2::clsClientSystem::Disconnected, this, [this] { OnDisconnected(); });
  connect(system, &OrvikClient2::clsClientSystem::ConnectFailed, this,
          [this] { OnConnectFailed(); });
  // Called back within the request: the answer must be there when it returns.
  connect(system, &OrvikClient2::clsClientSystem::ShowObjectWindow, this,
          [this](const QVariant& objectValue, QObject*& useAnotherForm) {
            Common::RunEventHandler(kRoutine + QStringLiteral(".mClientSystem_ShowObjectWindow"),
                                    [&] { useAnotherForm = ShowClassRulesInstead(objectValue, useAnotherForm); });
          },
          Qt::DirectConnection);
  system->Init(this, QStringLiteral("Score"), true, true, true, false, true, true, false, false);
  // Created after the client system and released before it in both closeEvent and the destructor,
  // since it is given a plain pointer to that system.
  scoreSystem_ = std::make_unique<OrvikClient2::clsScoreSystem>();
  scoreSystem_->DataSet(system);
  viewSmart_->setViewID(QStringLiteral("SCORE"));
  viewSmart_->setClientSystemObject(system);
  lblNetwork_->setClientSystemObject(system);
  cmdSearch_->setClientSystemObject(system);
  dlgClient_->setClientSystemObject(system);
  ctlMessage_->setClientSystemObject(system);
  // Called directly because eventFilter ignores every resize until mClientSystem exists, so the
  // areas have not been laid out yet. It also shows the bar and the frame, while the workspace
  // stays hidden until OnConnected.
  ArrangeControls();
  viewSmart_->Init();
  // Sets the starting state of the menu: Connect enabled, Disconnect disabled. Any automatic
  // connection starts later, in the deferred OnInitialized.
  OnDisconnected();
}

void frmScoreMain::OnInitialized() {
  // The reader doubles as a once-only mark: a repeated Initialized signal neither reads the
  // options nor connects again.
  if (commandLineReader_ != nullptr) return;
  commandLineReader_ = new OrvikClient2::clsCommandLine(this);
  commandLineReader_->DataSet(mClientSystem->NetworkSystemObject(), arguments_);
  if (QAction* other = MenuItem(QStringLiteral("mnuViewOther")))
    other->setVisible(mClientSystem->StyleTable(QStringLiteral("extra-view"), QString()).Count() > 0);
  if (commandLineReader_->DebugMode()) MenuItem(QStringLiteral("mnuReloadResource"))->setVisible(true);
  // Three outcomes: with AutoConnect the given host is used; otherwise, unless NoConnectDialog is
  // set, the same call is made as from mnuNetworkConnect, with an empty host; with NoConnectDialog
  // alone nothing happens and the user connects from the menu.
  if (commandLineReader_->AutoConnect())
    mClientSystem->Connect(commandLineReader_->AutoConnectHost(), false);
  else if (!commandLineReader_->NoConnectDialog())
    mClientSystem->Connect(QString(), false);
}

// Passes on a window somebody has already offered, and anything that is not a string ID. Past the
// first test `offered` is nullptr, so for an ID without the prefix the result is nullptr and the
// ordinary window opens. An ID such as CLASS_7 gets the rules window; the comparison is
// case-sensitive.
QObject* frmScoreMain::ShowClassRulesInstead(const QVariant& objectValue, QObject* offered) {
  if (offered != nullptr || objectValue.typeId() != QMetaType::QString) return offered;
  const QString objectId = objectValue.toString();
  if (!objectId.startsWith(QLatin1String("CLASS_"))) return offered;
  return basScore::ShowScoreClassInfoWindow(scoreSystem_.get(), objectId);
}

void frmScoreMain::OnConnecting() {
  // Keeps a second attempt from being started from the menu during this one. OnConnectFailed or
  // OnDisconnected enables the item again; after success it stays disabled.
  MenuItem(QStringLiteral("mnuNetworkConnect"))->setEnabled(false);
}

void frmScoreMain::OnConnected() {
  MenuItem(QStringLiteral("mnuNetworkDisconnect"))->setEnabled(true);
  viewSmart_->show();
  // The cast gives nullptr both when there is no object in that role and when it has another type;
  // the menu is hidden in either case, as it is when the object holds no data.
  const auto* multiDay = dynamic_cast<OrvikClient2::clsMultiDayData*>(
      mClientSystem->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::MultiDay));
  MenuItem(QStringLiteral("mnuMultiDay"))->setVisible(multiDay != nullptr && multiDay->DataExists());
  // Warned once the connection's handling has returned: every view has shown
  // the connected event by then, and nothing waits under the notice.
  Common::RunEventHandlerLater(this, kRoutine + QStringLiteral(".mClientSystem_Connected"),
                               [this] { WarnOfClassesWithoutFinishCode(); });
}

void frmScoreMain::WarnOfClassesWithoutFinishCode() {
  // Runs deferred from OnConnected, so the window may have been closed in between and scoreSystem_
  // released.
  if (!scoreSystem_) return;
  const OrvikClient2::clsScoreData* scoreData = scoreSystem_->ScoreDataObject();
  if (scoreData == nullptr) return;
  const auto& classes = scoreData->ScoreClassTable();
  // The table counts from 1 and may hold null entries, which are skipped. The first class without
  // a finish code raises the notice and ends the search: with three classes of which the second
  // and third lack one, a single message appears. An empty table gives none.
  for (int i = 1; i <= classes.Count(); ++i) {
    const auto& scoreClass = classes.Item(i);
    if (scoreClass == nullptr || !scoreClass->PunchingFinishCodeList().isEmpty()) continue;
    Platform::Prompt::Message message;
    message.text = GetResourceText("RES_MESSAGE_SCORE_NO_FINISH");
    message.title = windowTitle();
    message.icon = Platform::Prompt::Icon::Exclamation;
    Platform::Prompt::Current().ShowMessage(message);
    return;
  }
}

// Also called by Init for the starting state. It touches the two menu items only, so a workspace
// already shown stays visible after the connection is lost.
void frmScoreMain::OnDisconnected() {
  MenuItem(QStringLiteral("mnuNetworkConnect"))->setEnabled(true);
  MenuItem(QStringLiteral("mnuNetworkDisconnect"))->setEnabled(false);
}

void frmScoreMain::OnConnectFailed() {
  MenuItem(QStringLiteral("mnuNetworkConnect"))->setEnabled(true);
}

void frmScoreMain::ReloadResource() {
  // Has to come before SetControlCaption, which would otherwise read the old texts again.
  Common::basCommonFunction::LoadUserResourceTexts();
  SetControlCaption();
}

void frmScoreMain::ArrangeControls() {
  // Setting the bar's geometry below sends resize events back to eventFilter; this flag stops them
  // from calling ArrangeControls again. It also covers events handled by processEvents.
  const QScopedValueRollback arranging(arranging_, true);
  QWidget* work = centralWidget();
  int width = work->width();
  int height = work->height() - picBottom_->height();
  // Before the first layout the central widget may have no usable area. Pending events get one
  // chance to settle it, and if that does not help, the fixed sizes below stand in.
  if (width < 1 || height < 1) {
    QCoreApplication::processEvents();
    width = work->width();
    height = work->height() - picBottom_->height();
  }
  if (width < 1) width = ToPixels(9000);
  if (height < 1) height = ToPixels(4500);
  // The extra pixel puts the frame's bottom edge under the bar: with a height of 400 the frame
  // covers rows 0 to 400 and the bar, stacked above it, begins at row 400.
  shpBox_->setGeometry(0, 0, width, height + 1);
  shpBox_->show();
  picBottom_->setGeometry(0, height, width, picBottom_->height());
  // The message bar takes what is left of the width up to a margin of 120 twips, and never less
  // than one pixel.
  ctlMessage_->resize(std::max(1, width - ctlMessage_->x() - ToPixels(120)), ctlMessage_->height());
  picBottom_->show();
  // isHidden reports the workspace's own state. isVisible would also be false while the main
  // window is not on screen, and the workspace would then be left hidden at the end.
  const bool visible = !viewSmart_->isHidden();
  viewSmart_->hide();
  viewSmart_->setGeometry(0, 0, width, height);
  viewSmart_->setVisible(visible);
}

void frmScoreMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A minimized window must not be enlarged, and isSizing_ marks sizes set by this class itself.
  // Laying out the contents is not done here; eventFilter does that when the central widget
  // changes size.
  if (isMinimized() || isSizing_) return;
  Common::RunEventHandler(kRoutine + QStringLiteral(".Form_Resize"), [this] {
    const bool narrow = width() * kTwipsPerPixel < kMinimumWidth;
    const bool low = height() * kTwipsPerPixel < kMinimumHeight;
    if (narrow || low) {
      isSizing_ = true;
      // Too small a side jumps somewhat past its minimum while the other is kept: a window 8000
      // twips wide and 7000 high becomes 9300 wide and stays 7000 high. On a visible window
      // resize() calls resizeEvent again before returning, which is why isSizing_ is set around
      // it.
      resize(narrow ? ToPixels(9300) : width(), low ? ToPixels(6300) : height());
      isSizing_ = false;
    }
  });
}

bool frmScoreMain::eventFilter(QObject* watched, QEvent* event) {
  // Before Init and after closing there is no client system, and resizes are then ignored. The
  // event is only observed: the base class result is returned, so the widget still handles its own
  // resize.
  if ((watched == centralWidget() || watched == picBottom_) && event->type() == QEvent::Resize &&
      !arranging_ && !isMinimized() && mClientSystem)
    Common::RunEventHandler(kRoutine + QStringLiteral(".Form_Resize"), [this] { ArrangeControls(); });
  return QMainWindow::eventFilter(watched, event);
}

void frmScoreMain::closeEvent(QCloseEvent* event) {
  // Closing is refused until the client system exists and has finished initializing, so that a
  // half-loaded system is not torn down.
  if (!mClientSystem || !mClientSystem->IsInitialized()) {
    event->ignore();
    return;
  }
  Common::RunEventHandler(kRoutine + QStringLiteral(".Form_Unload"), [this] {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isWindow()) delete child;
    scoreSystem_.reset();
    // Called while the system is still alive but after its users are gone: the child windows and
    // the score system were released just above.
    mClientSystem->PrepareTerminate();
    mClientSystem.reset();
  });
  event->accept();
}

}  // namespace OrvikScore2
