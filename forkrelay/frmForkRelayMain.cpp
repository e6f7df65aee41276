/*
 * Builds the viewer's main window in two steps: the constructor makes the widgets and menus with
 * nothing behind them, and Init later creates the client system and the root object, connects
 * their signals and gives them to the widgets. From then on the client's signals decide which
 * network menu items are enabled and when the workspace first appears. Menu actions look up both
 * objects when clicked, so they rely on Init having run. Positions and sizes are held in twips and
 * converted through ToPixels, and a guard flag keeps the window's own resizing from re-entering
 * the size check.
 */
#include "forkrelay/frmForkRelayMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QMenuBar>

#include "client/system/clsClientSystem.h"
#include "client/system/clsCommandLine.h"
#include "common/EventHandlerGuard.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlNetworkLabel.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/ctlDialog.h"
#include "forkrelay/basForkRelay.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/views/ctlForkRelayResultView.h"
#include "forkrelay/views/ctlForkRelaySmartView.h"
#include "forkrelay/windows/clsForkRelayManager.h"

namespace OrvikForkRelay2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

// Prefix of the routine name given to the event handler guard: mnuExport runs as
// frmForkRelayMain.mnuExport_Click.
const QString kRoutine = QStringLiteral("frmForkRelayMain");
// In twips, 1440 to the inch; at 15 twips to the pixel the bar is 30 pixels high.
constexpr int kBottomBarHeight = 450;
constexpr int kMinimumWidth = 9000;
constexpr int kMinimumHeight = 6000;

}  // namespace

frmForkRelayMain::frmForkRelayMain(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent),
      arguments_(arguments) {
  setObjectName(QStringLiteral("frmForkRelayMain"));
  auto* work = new QWidget(this);
  setCentralWidget(work);
  shpBox_ = new QFrame(work);
  shpBox_->setFrameShape(QFrame::Box);
  shpBox_->hide();
  viewSmart_ = new ctlForkRelaySmartView(work);
  viewSmart_->hide();
  picBottom_ = new QWidget(work);
  picBottom_->setObjectName(QStringLiteral("picBottom"));
  picBottom_->setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(picBottom_, QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  // The bar's height is fixed here: LayoutMainWindow reads it back and changes only the position
  // and width.
  picBottom_->resize(picBottom_->width(), ToPixels(kBottomBarHeight));
  picBottom_->hide();
  lblNetwork_ = Placed(new OrvikClientCtrl2::ctlNetworkLabel(picBottom_), 60, 60, 1500, 330);
  dlgClient_ = new OrvikClientCtrl2::ctlDialog(this);
  dlgClient_->hide();
  BuildMenus();
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_FORK_RELAY") + QStringLiteral(" - Orvik 2"));
  PlaceWindow();
}

// Teardown runs by hand because Qt deletes child widgets in the base destructor, after this
// class's members are already gone. Only direct children that are windows go in the loop; the
// central widget and the menu bar stay for Qt.
frmForkRelayMain::~frmForkRelayMain() {
  // The windows this one owns go before the systems they work on.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isWindow()) delete child;
  // The workspace holds a plain pointer to the root object, so it has to go before system_ is
  // reset.
  delete viewSmart_;
  // The root object was initialized with the client system and therefore goes first.
  system_.reset();
  mClientSystem.reset();
}

// The name serves three ends: object name, key for MenuItem and part of the guarded routine's
// name, so it must be unique among the items. The menu is a plain QWidget so that the menu bar
// itself can be passed for an item without a submenu.
QAction* frmForkRelayMain::AddItem(QWidget* menu, const QString& name, const char* captionKey,
                                   const std::function<void()>& action) {
  QAction* item = menu->addAction(GetResourceText(captionKey));
  item->setObjectName(name);
  menuItems_.insert(name, item);
  connect(item, &QAction::triggered, this, [name, action] {
    Common::RunEventHandler(kRoutine + QLatin1Char('.') + name + QStringLiteral("_Click"), action);
  });
  return item;
}

void frmForkRelayMain::BuildMenus() {
  // A submenu is registered through its menu action, so MenuItem finds it by name just like an
  // ordinary item.
  const auto submenu = [this](const QString& name, const char* captionKey) {
    QMenu* menu = menuBar()->addMenu(GetResourceText(captionKey));
    menu->menuAction()->setObjectName(name);
    menuItems_.insert(name, menu->menuAction());
    return menu;
  };
  QMenu* network = submenu(QStringLiteral("mnuNetwork"), "RES_MENU_NETWORK");
  AddItem(network, QStringLiteral("mnuNetworkConnect"), "RES_MENU_CONNECT",
          [this] { mClientSystem->Connect(QString(), false); });
  AddItem(network, QStringLiteral("mnuNetworkDisconnect"), "RES_MENU_DISCONNECT",
          [this] { mClientSystem->Disconnect(); });
  QMenu* print = submenu(QStringLiteral("mnuPrint"), "RES_MENU_PRINT");
  AddItem(print, QStringLiteral("mnuPrintResultList"), "RES_MENU_PRINT_RESULT_LIST", [this] {
    dlgClient_->ShowPrintExportWindowWithTargetType(QStringLiteral("fork-relay"), QString(),
                                                    QStringLiteral("fork-relay-result-list"));
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  AddItem(print, QStringLiteral("mnuPrintEntryList"), "RES_MENU_PRINT_ENTRY_LIST", [this] {
    dlgClient_->ShowPrintExportWindowWithTargetType(QStringLiteral("fork-relay"), QString(),
                                                    QStringLiteral("fork-relay-entry-list"));
  });
  // A top-level item of its own, with no sub-items.
  AddItem(menuBar(), QStringLiteral("mnuExport"), "RES_MENU_EXPORT",
          [this] { dlgClient_->ShowFileExportWindowWithTargetType(QStringLiteral("fork-relay")); });
  QMenu* edit = submenu(QStringLiteral("mnuEdit"), "RES_MENU_EDIT");
  AddItem(edit, QStringLiteral("mnuEditPersonal"), "RES_MENU_EDIT_PERSONAL_DATA",
          [this] { dlgClient_->ShowPersonalEditWindow(); });
  QMenu* tool = submenu(QStringLiteral("mnuTool"), "RES_MENU_TOOL");
  AddItem(tool, QStringLiteral("mnuToolAutoPrint"), "RES_MENU_TOOL_AUTO_PRINT",
          [this] { basForkRelay::ShowStageAutoPrintWindow(system_.get()); });
  AddItem(tool, QStringLiteral("mnuToolModifyLap"), "RES_MENU_TOOL_MODIFY_SPLITS",
          [this] { system_->ForkRelayManagerObject()->ModifySplits(); });
}

// A window already maximized, minimized or full screen is left as it is. While the guard is set, a
// resize event returns before the minimum size check, so a small work area is not overridden.
void frmForkRelayMain::PlaceWindow() {
  if (windowState() != Qt::WindowNoState) return;
  resizeGuard_ = true;
  Common::WindowPlace::FillWorkArea(this);
  resizeGuard_ = false;
}

// A second call returns at once. The signals are connected before the client's own Init because
// that call may already emit them.
void frmForkRelayMain::Init() {
  if (mClientSystem) return;
  mClientSystem = std::make_unique<OrvikClient2::clsClientSystem>();
  OrvikClient2::clsClientSystem* client = mClientSystem.get();
  // The client system may finish loading inside its Init: the answer waits
  // until the root object has registered its channels.
  connect(client, &OrvikClient2::clsClientSystem::Initialized, this, [this] {
    Common::RunEventHandlerLater(this, kRoutine + QStringLiteral(".mClientSystem_Initialized"),
                                 [this] { OnInitialized(); });
  });
  connect(client, &OrvikClient2::clsClientSystem::Connecting, this,
          [this] { MenuItem(QStringLiteral("mnuNetworkConnect"))->setEnabled(false); });
  // Connect stays disabled from Connecting onwards, until a failure or a disconnection enables it
  // again. The workspace is shown here and OnDisconnected leaves it alone, so it stays visible
  // after a connection is lost.
  connect(client, &OrvikClient2::clsClientSystem::Connected, this, [this] {
    MenuItem(QStringLiteral("mnuNetworkDisconnect"))->setEnabled(true);
    viewSmart_->show();
  });
  connect(client, &OrvikClient2::clsClientSystem::Disconnected, this, [this] { OnDisconnected(); });
  connect(client, &OrvikClient2::clsClientSystem::ConnectFailed, this,
          [this] { MenuItem(QStringLiteral("mnuNetworkConnect"))->setEnabled(true); });
  client->Init(this, QStringLiteral("ForkRelay"), true, false, false, false, false, false, false,
               false);
  // Until system_ is set, resizeEvent skips the layout; that is why LayoutMainWindow is called
  // explicitly below, before the workspace is initialized.
  system_ = std::make_unique<clsForkRelaySystem>();
  system_->Init(client, this);
  viewSmart_->setViewID(QStringLiteral("FORK_RELAY"));
  viewSmart_->setForkRelaySystem(system_.get());
  lblNetwork_->setClientSystemObject(client);
  dlgClient_->setClientSystemObject(client);
  LayoutMainWindow();
  viewSmart_->Init();
  OnDisconnected();
}

ctlForkRelayResultView* frmForkRelayMain::ResultView() const {
  return viewSmart_->findChild<ctlForkRelayResultView*>();
}

// Runs its body once, with commandLineReader_ as the marker. An automatic connection takes the
// host from the command line; otherwise the same call as the Connect menu item is made, unless the
// command line rules out the dialog, in which case the window stays unconnected.
void frmForkRelayMain::OnInitialized() {
  if (commandLineReader_ != nullptr) return;
  commandLineReader_ = new OrvikClient2::clsCommandLine(this);
  commandLineReader_->DataSet(mClientSystem->NetworkSystemObject(), arguments_);
  if (commandLineReader_->AutoConnect())
    mClientSystem->Connect(commandLineReader_->AutoConnectHost(), false);
  else if (!commandLineReader_->NoConnectDialog())
    mClientSystem->Connect(QString(), false);
}

void frmForkRelayMain::OnDisconnected() {
  MenuItem(QStringLiteral("mnuNetworkConnect"))->setEnabled(true);
  MenuItem(QStringLiteral("mnuNetworkDisconnect"))->setEnabled(false);
}

void frmForkRelayMain::LayoutMainWindow() {
  QWidget* work = centralWidget();
  // Measures the space above the bottom bar. A size below 1 means the central widget may not be
  // laid out yet, so pending events are processed and it is read again; if that fails, 9000 by
  // 4500 twips stands in.
  const auto measure = [work](int& width, int& height, int bottom) {
    width = work->width();
    height = work->height() - bottom;
    if (width < 1 || height < 1) {
      QCoreApplication::processEvents();
      width = work->width();
      height = work->height() - bottom;
    }
    if (width < 1) width = ToPixels(9000);
    if (height < 1) height = ToPixels(4500);
  };
  int width = 0;
  int height = 0;
  // The frame gets 15 twips more than the views, so its lower edge lies behind the bar. With a
  // work area 600 pixels high, a bar of 30 and 15 twips to the pixel, the frame is 571 high and
  // the views 570.
  measure(width, height, picBottom_->height() - ToPixels(15));
  shpBox_->setGeometry(0, 0, width, height);
  shpBox_->show();
  measure(width, height, picBottom_->height());
  picBottom_->setGeometry(0, height, width, picBottom_->height());
  picBottom_->show();
  // The workspace is hidden while its geometry changes and then put back as it was, so a layout
  // before the first connection does not reveal it.
  const bool shown = viewSmart_->isVisible();
  viewSmart_->hide();
  viewSmart_->setGeometry(0, 0, width, height);
  viewSmart_->setVisible(shown);
  shpBox_->lower();
}

void frmForkRelayMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (isMinimized() || resizeGuard_) return;
  const int minimumWidth = ToPixels(kMinimumWidth);
  const int minimumHeight = ToPixels(kMinimumHeight);
  if (width() < minimumWidth || height() < minimumHeight) {
    // Growing the window raises another resize event, which the guard turns away; the layout below
    // then works with the final size. Only the side that is too small changes: a width of 8000
    // twips becomes 9300, a little above the 9000 limit, while a sufficient height is kept.
    resizeGuard_ = true;
    resize(width() < minimumWidth ? ToPixels(9300) : width(),
           height() < minimumHeight ? ToPixels(6300) : height());
    resizeGuard_ = false;
  }
  if (system_) LayoutMainWindow();
}

// Closing is refused while the client system does not exist or is not yet initialized, and the
// window stays open. Otherwise the root object prepares for termination while it and the client
// system are still alive.
void frmForkRelayMain::closeEvent(QCloseEvent* event) {
  if (!mClientSystem || !mClientSystem->IsInitialized()) {
    event->ignore();
    return;
  }
  system_->PrepareTerminate();
  event->accept();
}

}  // namespace OrvikForkRelay2
