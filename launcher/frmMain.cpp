/*
 * Lays out the smart view between two panels that can be hidden, above a bottom bar with search
 * box, network state, messages and clock. The constructor builds widgets and menus; Init then
 * creates the client system and the options and binds the controls to them, after which the client
 * system's signals drive the menus and the view. ArrangeControls does the layout for Init, the
 * toggles and the event filter, while arranging_ and placing_ keep resizes made by the code from
 * setting off further ones. Closing takes two passes: the first starts a frmTerminating window,
 * and its report closes the window for good.
 */
#include "launcher/frmMain.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "client/entities/clsOptionsData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/network/KeptWindowPlaceSettings.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "client/system/clsCommandLine.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/KeptWindowPlace.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlNetworkLabel.h"
#include "controls/resultviews/ctlSidePanel.h"
#include "controls/setup/ctlScheduleBar.h"
#include "controls/shell/ClockText.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/ctlDialog.h"
#include "controls/shell/ctlMessageLabel.h"
#include "controls/shell/ctlSearchBox.h"
#include "controls/shell/ctlSmartView.h"
#include "launcher/frmTerminating.h"
#include "platform/Prompt.h"
#include "platform/Timer.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikMenu2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::kTwipsPerPixel;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

namespace {

const QString kMainRoutine = QStringLiteral("frmMain");
const QColor kPanelColor(0xE0, 0xE0, 0xE0);
const QColor kClockColor(0x00, 0x00, 0xC0);

// The toggle's arrow: towards the panel's edge to hide it, back to show it.
QPixmap PanelArrow(bool pointsRight, const QColor& color) {
  QPixmap image(11, 11);
  // A new QPixmap has undefined content, so it is cleared before the triangle is drawn.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawPolygon(pointsRight ? QPolygonF({QPointF(2, 1), QPointF(10, 5.5), QPointF(2, 10)})
                                  : QPolygonF({QPointF(9, 1), QPointF(1, 5.5), QPointF(9, 10)}));
  return image;
}

}  // namespace

frmMain::frmMain(const QStringList& launcherArguments, QWidget* parent)
    : QMainWindow(parent), launcherArguments_(launcherArguments) {
  setObjectName(QStringLiteral("frmMain"));
  // The menus take dlgClient_, and ConnectMenus takes the menus, so these three steps must keep
  // their order.
  CreateControls();
  menus_ = std::make_unique<MainWindowMenus>(*this, *dlgClient_);
  ConnectMenus();
  Common::basCommonFunction::ApplyFontToControls(this);
  // Comes after the font for all controls, so that the clock's own font is the one that stays.
  Common::basCommonFunction::ApplyControlFont(lblClock_, 3, true, false);
  SetCaptions();
  menus_->HideForLanguage();
  place_ = new Common::KeptWindowPlace(this, QSize(kMinimumWidth, kMinimumHeight));
  PlaceWindow();
}

frmMain::~frmMain() {
  // Covers a window destroyed without having been closed; after a normal close there is nothing
  // left for it to do.
  Unload();
}

void frmMain::CreateControls() {
  using namespace OrvikClientCtrl2;
  area_ = new QWidget(this);
  area_->setObjectName(QStringLiteral("area"));
  setCentralWidget(area_);
  // The controls follow the area the window's layout gives them, which takes
  // its size after the window's own resize has been handled.
  area_->installEventFilter(this);
  // Small enough for the drag rule below to be the only limit.
  setMinimumSize(ToPixels(kMinimumWidth) / 2, ToPixels(kMinimumHeight) / 2);

  dlgClient_ = new ctlDialog(area_);
  dlgClient_->setObjectName(QStringLiteral("dlgClient"));
  dlgClient_->hide();

  shpBox_ = new QFrame(area_);
  shpBox_->setObjectName(QStringLiteral("shpBox"));
  shpBox_->setFrameShape(QFrame::Box);
  shpBox_->hide();

  viewSmart_ = new ctlSmartView(area_);
  viewSmart_->setObjectName(QStringLiteral("viewSmart"));
  viewSmart_->hide();

  picBottom_ = new QWidget(area_);
  picBottom_->setObjectName(QStringLiteral("picBottom"));
  picBottom_->setAutoFillBackground(true);
  SetWidgetColor(picBottom_, QPalette::Window, kPanelColor);
  // Just the height matters here, as the start value for the bar's growth; ArrangeControls sets
  // the width.
  picBottom_->resize(picBottom_->width(), ToPixels(kBottomBarHeight));
  picBottom_->hide();
  // The bar grows for its controls without growing the window: the window
  // makes room for it above its bottom.
  Common::FlowDown::PlaceApart(picBottom_);
  // When its controls make the bar taller, the resize has to reach ArrangeControls, which moves
  // the bar up and shortens the view.
  picBottom_->installEventFilter(this);
  cmdSearch_ = Placed(new ctlSearchBox(picBottom_), 1200, 45, 2055, 330);
  cmdSearch_->setObjectName(QStringLiteral("cmdSearch"));
  lblNetwork_ = Placed(new ctlNetworkLabel(picBottom_), 3420, 60, 1500, 330);
  lblNetwork_->setObjectName(QStringLiteral("lblNetwork"));
  lblMessage_ = Placed(new ctlMessageLabel(picBottom_), 5040, 0, 5055, 390);
  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  lblClock_ = new QLabel(QStringLiteral("88:88:88"), picBottom_);
  lblClock_->setObjectName(QStringLiteral("lblClock"));
  lblClock_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetWidgetColor(lblClock_, QPalette::WindowText, kClockColor);
  lblClock_->hide();
  cmdLeftShow_ = Placed(new ctlFloatButton(picBottom_), 60, 105, 915, 195);
  cmdLeftShow_->setObjectName(QStringLiteral("cmdLeftShow"));
  cmdLeftShow_->setStyle(ctlFloatButton::fbsIconBoxLeftAlign);
  cmdLeftShow_->setBackColor(kPanelColor);
  cmdRightShow_ = Placed(new ctlFloatButton(picBottom_), 8040, 105, 915, 195);
  cmdRightShow_->setObjectName(QStringLiteral("cmdRightShow"));
  cmdRightShow_->setStyle(ctlFloatButton::fbsIconBoxRightAlign);
  cmdRightShow_->setBackColor(kPanelColor);

  timClock_ = new Platform::Timer(this);
  timClock_->setInterval(kClockTickMs);

  picLeftPanel_ = new QWidget(area_);
  picLeftPanel_->setObjectName(QStringLiteral("picLeftPanel"));
  picLeftPanel_->setAutoFillBackground(true);
  SetWidgetColor(picLeftPanel_, QPalette::Window, kPanelColor);
  picLeftPanel_->hide();
  pnlSchedule_ = new ctlScheduleBar(picLeftPanel_);
  pnlSchedule_->setObjectName(QStringLiteral("pnlSchedule"));

  picRightPanel_ = new QWidget(area_);
  picRightPanel_->setObjectName(QStringLiteral("picRightPanel"));
  picRightPanel_->setAutoFillBackground(true);
  SetWidgetColor(picRightPanel_, QPalette::Window, kPanelColor);
  picRightPanel_->hide();
  pnlSide_ = new ctlSidePanel(picRightPanel_);
  pnlSide_->setObjectName(QStringLiteral("pnlSide"));

  connect(cmdLeftShow_, &ctlFloatButton::Click, this,
          [this] { Common::RunEventHandler(kMainRoutine, [this] { ToggleLeftPanel(); }); });
  connect(cmdRightShow_, &ctlFloatButton::Click, this,
          [this] { Common::RunEventHandler(kMainRoutine, [this] { ToggleRightPanel(); }); });
  connect(timClock_, &Platform::Timer::timeout, this,
          [this] { OrvikClientCtrl2::ClockText::Show(lblClock_); });
  connect(viewSmart_, &ctlSmartView::ObjectClicked, this, [this](const QString& objectId) {
    Common::RunEventHandler(kMainRoutine, [this, &objectId] { pnlSide_->SetNewObject(objectId); });
  });
}

// Runs in the constructor, before Init has made a client system. The handlers therefore test the
// pointer at the time of the click, and the same test covers the time after Unload has cleared it.
void frmMain::ConnectMenus() {
  NetworkMenu& network = menus_->Network();
  connect(network.ConnectAction(), &QAction::triggered, this, [this] {
    Common::RunEventHandler(kMainRoutine, [this] {
      if (clientSystem_ != nullptr) clientSystem_->Connect(QString(), false);
    });
  });
  connect(network.DisconnectAction(), &QAction::triggered, this, [this] {
    Common::RunEventHandler(kMainRoutine, [this] {
      if (clientSystem_ != nullptr) clientSystem_->Disconnect();
    });
  });
  // Leaves through close(), so the menu takes the same shutdown path as the window's close button.
  connect(menus_->ExitAction(), &QAction::triggered, this, &QWidget::close);
  connect(menus_->Action(QStringLiteral("mnuHelpIndex")), &QAction::triggered, this, [this] {
    Common::RunEventHandler(kMainRoutine, [this] {
      if (clientSystem_ != nullptr) clientSystem_->ShowManual();
    });
  });
  connect(menus_->Action(QStringLiteral("mnuHelpVersion")), &QAction::triggered, this, [this] {
    Common::RunEventHandler(kMainRoutine, [this] {
      if (clientSystem_ != nullptr) clientSystem_->ShowVersionDialog();
    });
  });
  connect(menus_->ReloadResourceAction(), &QAction::triggered, this, [this] {
    Common::RunEventHandler(kMainRoutine, [this] {
      // The texts must be loaded before SetCaptions reads them. SetCaptions renews the title, the
      // menus and the two toggles.
      Common::basCommonFunction::LoadUserResourceTexts();
      SetCaptions();
    });
  });
}

void frmMain::SetCaptions() {
  setWindowTitle(GetResourceText("RES_MAIN_WINDOW_TITLE") + QStringLiteral(" - Orvik 2"));
  menus_->SetCaptions();
  // Until Init has made the options, the left panel is taken as hidden and the right one as shown;
  // ArrangeControls later sets both captions from the stored options.
  cmdLeftShow_->setCaption1(GetResourceText(
      optionControl_ && optionControl_->LeftPanelVisible() ? "RES_MAIN_HIDE" : "RES_MAIN_SHOW"));
  cmdRightShow_->setCaption1(GetResourceText(
      optionControl_ && !optionControl_->RightPanelVisible() ? "RES_MAIN_SHOW" : "RES_MAIN_HIDE"));
}

// At the place kept from the last start (the rules are the kept place's).
void frmMain::PlaceWindow() {
  // A window that is already minimized or maximized keeps that state and is not moved.
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
  // Keeps resizeEvent from applying the drag rule to the stored size. The rollback restores the
  // flag on return, also when an exception passes through.
  const QScopedValueRollback guard(placing_, true);
  // The window's own client system comes with Init; one is made here only
  // to reach the settings store.
  OrvikClient2::clsClientSystem settings;
  place_->Open(OrvikClient2::KeptWindowPlaceSettings::Read(
      *settings.ConfigDataObject(), QLatin1String(clsOptionControl::kCategory)));
}

void frmMain::Init() {
  // Once the shutdown has finished, clientSystem_ is null again; without the second test a late
  // call would start a new client system in a closing window.
  if (clientSystem_ != nullptr || shutdownFinished_) return;
  commandLine_ = std::make_unique<OrvikClient2::clsCommandLine>();
  commandLine_->setArguments(launcherArguments_);
  if (commandLine_->DebugMode()) {
    Common::basCommonFunction::WriteDebugLog(QString(57, QLatin1Char('-')));
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("OrvikMenu2 Started"));
  }
  clientSystem_ = new OrvikClient2::clsClientSystem(this);
  // Bound before Init is called, so that no signal sent during Init is missed.
  BindClientSystem();
  clientSystem_->setDebugMode(commandLine_->DebugMode());
  clientSystem_->Init(this, QStringLiteral("Main"), true, true, true, false, true, true, true,
                      true);
  // The layout depends on these options: ArrangeControls returns at once until they exist, which
  // makes resizes before this point harmless.
  optionControl_ = std::make_unique<clsOptionControl>();
  optionControl_->SetClientSystemObject(clientSystem_);
  // From here on the place is saved through the window's own client system. The test covers a
  // change of place after Unload.
  place_->WriteThrough([this](const Common::KeptWindowPlace::Texts& kept) {
    if (clientSystem_ != nullptr)
      OrvikClient2::KeptWindowPlaceSettings::Write(*clientSystem_->ConfigDataObject(),
                                                   QLatin1String(clsOptionControl::kCategory), kept);
  });

  // The view gets its id before the client system and before its own Init. The same category name
  // also keys the stored window place.
  viewSmart_->setViewID(QLatin1String(clsOptionControl::kCategory));
  viewSmart_->setClientSystemObject(clientSystem_);
  lblMessage_->setClientSystemObject(clientSystem_);
  cmdSearch_->setClientSystemObject(clientSystem_);
  lblNetwork_->setClientSystemObject(clientSystem_);
  dlgClient_->setClientSystemObject(clientSystem_);
  pnlSide_->setClientSystemObject(clientSystem_);
  pnlSide_->setSmartViewObject(viewSmart_);
  pnlSchedule_->setClientSystemObject(clientSystem_);
  // The first layout that takes effect. It also shows the frame and the bottom bar, which were
  // created hidden.
  ArrangeControls();
  viewSmart_->Init();
  menus_->Network().ShowDisconnected();
}

void frmMain::BindClientSystem() {
  using OrvikClient2::clsClientSystem;
  NetworkMenu* network = &menus_->Network();
  connect(clientSystem_, &clsClientSystem::Initialized, this,
          [this] { Common::RunEventHandler(kMainRoutine, [this] { OnInitialized(); }); });
  connect(clientSystem_, &clsClientSystem::Connecting, this,
          [network] { network->ShowConnecting(); });
  connect(clientSystem_, &clsClientSystem::Connected, this,
          [this] { Common::RunEventHandler(kMainRoutine, [this] { OnConnected(); }); });
  connect(clientSystem_, &clsClientSystem::Disconnected, this,
          [network] { network->ShowDisconnected(); });
  // The Connecting signal has already changed the menu, so a failed attempt must put it back just
  // as a disconnect does.
  connect(clientSystem_, &clsClientSystem::ConnectFailed, this,
          [network] { network->ShowDisconnected(); });
}

void frmMain::OnInitialized() {
  if (clientSystem_ == nullptr) return;
  // Handed over before the connect options of the command line are read below.
  commandLine_->setNetworkSystemObject(clientSystem_->NetworkSystemObject());
  if (commandLine_->DebugMode()) menus_->ReloadResourceAction()->setVisible(true);
  // The entry appears only when at least one style of this kind exists.
  menus_->ExtraViewAction()->setVisible(
      clientSystem_->StyleTable(QStringLiteral("extra-view"), QString(), QString(), true).Count() >
      0);
  // There are three outcomes. A host from the command line is joined directly; otherwise the same
  // call is made as for the menu's connect command; and with NoConnectDialog set nothing starts
  // until the user connects from the menu.
  if (commandLine_->AutoConnect()) {
    const QString host = commandLine_->AutoConnectHost();
    // On the root's own computer the root backs the folder up and serves
    // the clients; this window does neither.
    if (host == QLatin1String("localhost")) {
      OrvikClient2::clsNetworkSystem* network = clientSystem_->NetworkSystemObject();
      // Both switches are set before Connect, so they hold from the start of the connection.
      network->setIsStartBackup(false);
      network->setIsLoadListener(false);
    }
    clientSystem_->Connect(host, false);
  } else if (!commandLine_->NoConnectDialog()) {
    clientSystem_->Connect(QString(), false);
  }
}

void frmMain::OnConnected() {
  menus_->Network().ShowConnected();
  // The view stays hidden until the first connection. The handler for Disconnected does not hide
  // it again.
  viewSmart_->show();
  const OrvikClient2::clsDataSystem* data = clientSystem_->DataSystemObject();
  const auto* multiDay =
      data == nullptr ? nullptr
                      : dynamic_cast<const OrvikClient2::clsMultiDayData*>(
                            data->DataObject(OrvikClient2::DataObjectRole::MultiDay));
  // Missing data, an object of another type and an empty one all hide the menu, since the cast
  // gives null for the first two.
  menus_->MultiDayMenu()->setVisible(multiDay != nullptr && multiDay->DataExists());
  const OrvikClient2::clsOptionsData* options = clientSystem_->OptionsDataObject();
  // Ends the handler when there is no notice to show; a step meant for each connection belongs
  // above this line.
  if (options == nullptr || !options->IsUseScoreData()) return;
  // Opened once the connection's handling has returned: every view has shown
  // the connected event by then, and nothing waits under the notice.
  Common::RunEventHandlerLater(this, kMainRoutine, [this] {
    Platform::Prompt::Message message;
    message.text = GetResourceText("RES_MESSAGE_USE_SCORE_VIEWER");
    message.title = windowTitle();
    message.icon = Platform::Prompt::Icon::Information;
    Platform::Prompt::Current().ShowMessage(message);
  });
}

void frmMain::ToggleLeftPanel() {
  if (!optionControl_) return;
  // The option holds the state and the widget follows it: the new value is stored first, and
  // ArrangeControls reads it back.
  optionControl_->setLeftPanelVisible(!picLeftPanel_->isVisible());
  ArrangeControls();
}

void frmMain::ToggleRightPanel() {
  if (!optionControl_) return;
  optionControl_->setRightPanelVisible(!picRightPanel_->isVisible());
  ArrangeControls();
}

// Works out the whole layout from the two panel options, the size of the area and the height of
// the bottom bar. It can be called at any time and does nothing before the options exist.
void frmMain::ArrangeControls() {
  if (!optionControl_) return;
  // Placing the bar below resizes it, and the event filter would answer that with another layout
  // while this one is still running.
  const QScopedValueRollback arranging(arranging_, true);
  const bool leftShown = optionControl_->LeftPanelVisible();
  picLeftPanel_->setVisible(leftShown);
  cmdLeftShow_->setCaption1(GetResourceText(leftShown ? "RES_MAIN_HIDE" : "RES_MAIN_SHOW"));
  // The left arrow points left while the panel is shown and right while it is hidden. The right
  // toggle passes its flag without the negation, because its panel lies on the other side.
  cmdLeftShow_->setPictureOnMouse(PanelArrow(!leftShown, QColor(0, 0, 255)));
  cmdLeftShow_->setPictureOnMouseDown(PanelArrow(!leftShown, QColor(0, 0, 128)));
  cmdLeftShow_->setPicture(PanelArrow(!leftShown, QColor(64, 96, 160)));
  const bool rightShown = optionControl_->RightPanelVisible();
  picRightPanel_->setVisible(rightShown);
  cmdRightShow_->setCaption1(GetResourceText(rightShown ? "RES_MAIN_HIDE" : "RES_MAIN_SHOW"));
  cmdRightShow_->setPictureOnMouse(PanelArrow(rightShown, QColor(0, 0, 255)));
  cmdRightShow_->setPictureOnMouseDown(PanelArrow(rightShown, QColor(0, 0, 128)));
  cmdRightShow_->setPicture(PanelArrow(rightShown, QColor(64, 96, 160)));
  // The clock is shown only while the side panel is hidden, and its timer runs only then. The
  // first Show sets the time at once instead of leaving the label empty until the first tick.
  if (rightShown) {
    timClock_->stop();
    lblClock_->hide();
  } else {
    lblClock_->clear();
    OrvikClientCtrl2::ClockText::Show(lblClock_);
    lblClock_->show();
    timClock_->start();
  }
  lblMessage_->setHideWarningButton(rightShown);

  // The sums are done in twips, like the design sizes; Placed and ToPixels turn the results back
  // into pixels.
  const int innerWidth = area_->width() * kTwipsPerPixel;
  const int innerHeight = area_->height() * kTwipsPerPixel;
  // A hidden panel takes no room in the sums, although it is still placed at its full width
  // further down.
  const int leftWidth = leftShown ? kLeftPanelWidth : 0;
  const int rightWidth = rightShown ? kRightPanelWidth : 0;
  picLeftPanel_->setGeometry(0, 0, ToPixels(kLeftPanelWidth), area_->height());
  pnlSchedule_->move(0, 0);
  pnlSchedule_->resize(pnlSchedule_->width(), picLeftPanel_->height());
  picRightPanel_->setGeometry(ToPixels(innerWidth - kRightPanelWidth), 0,
                              ToPixels(kRightPanelWidth), area_->height());
  pnlSide_->setGeometry(picRightPanel_->rect());

  // The frame and the bottom bar overlap each shown panel by one pixel.
  const int frameLeft = leftShown ? leftWidth - kTwipsPerPixel : 0;
  // With both panels shown this is the inner width less both panel widths plus two pixels, one for
  // each overlap. With both hidden it is the whole inner width.
  int frameWidth = innerWidth - frameLeft - (rightShown ? rightWidth - kTwipsPerPixel : 0);
  // The bar is as tall as its controls grew it (its design height at
  // least): it stands whole on the window's bottom, the view above it.
  const int barHeight = std::max(kBottomBarHeight, picBottom_->height() * kTwipsPerPixel);
  // The extra pixel lets the lower edge of the frame meet the top of the bar.
  int frameHeight = innerHeight - barHeight + kTwipsPerPixel;
  // Panels wider than the window, or a bar taller than it, would leave a zero or negative size.
  // The fallback keeps the geometry valid until the next resize.
  if (frameWidth < 1) frameWidth = kMinimumWidth;
  if (frameHeight < 1) frameHeight = kMinimumHeight * 3 / 4;
  Placed(shpBox_, frameLeft, 0, frameWidth, frameHeight);
  shpBox_->show();

  int barTop = innerHeight - barHeight;
  if (barTop < 1) barTop = kMinimumHeight * 3 / 4;
  Placed(picBottom_, frameLeft, barTop, frameWidth, barHeight);
  // Counted from the right end of the bar: the toggle is 915 wide by design, so 1035 leaves a
  // margin of 120.
  cmdRightShow_->move(ToPixels(frameWidth - 1035), cmdRightShow_->y());
  // The label reaches from 2505 to 105 before the right end of the bar and so runs beneath the
  // toggle. The toggle was created later and lies on top, and the left-aligned time starts well
  // before it.
  Placed(lblClock_, frameWidth - 2505, 60, 2400, 330);
  // A narrow window leaves the message label as it was. While the side panel
  // hides the clock, the clock's room is the label's, up to the right toggle:
  // its counts need it on a narrow window.
  const int messageWidth =
      frameWidth - lblMessage_->x() * kTwipsPerPixel - (rightShown ? 1080 : 2550);
  // Both deductions leave a gap of 45, before the toggle at 1035 or before the clock at 2505. With
  // the label at 5040 and a frame 10000 wide it gets 10000 - 5040 - 1080 = 3880 beside a shown
  // side panel and 2410 beside the clock.
  if (messageWidth > 0) lblMessage_->resize(ToPixels(messageWidth), lblMessage_->height());
  picBottom_->show();

  int viewWidth = innerWidth - leftWidth - rightWidth;
  int viewHeight = innerHeight - barHeight;
  if (viewWidth < 1) viewWidth = kMinimumWidth;
  if (viewHeight < 1) viewHeight = kMinimumHeight * 3 / 4;
  // Read before the view is hidden for the move and restored afterwards, so a layout before the
  // first connection does not bring the view up.
  const bool viewShown = viewSmart_->isVisible();
  viewSmart_->hide();
  Placed(viewSmart_, leftWidth, 0, viewWidth, viewHeight);
  viewSmart_->setVisible(viewShown);
  // The frame covers the same area as the view and must lie beneath it.
  shpBox_->lower();
}

void frmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Common::RunEventHandler(kMainRoutine, [this] {
    // Skips resizes that come from PlaceWindow or from the correction below, and the size reported
    // for a minimized window.
    if (isMinimized() || placing_) return;
    const int width = this->width() * kTwipsPerPixel;
    const int height = this->height() * kTwipsPerPixel;
    // Only the side that is too small is replaced. A window that is too narrow but tall enough
    // gets kWidthAfterDrag and keeps its height.
    if (width < kMinimumWidth || height < kMinimumHeight) {
      // The resize can call this handler again before it returns; the flag ends that inner call at
      // once.
      placing_ = true;
      resize(ToPixels(width < kMinimumWidth ? kWidthAfterDrag : width),
             ToPixels(height < kMinimumHeight ? kHeightAfterDrag : height));
      placing_ = false;
    }
  });
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  // The area changes with the window, and the bar changes with its own controls; either one needs
  // a new layout.
  if ((watched == area_ || watched == picBottom_) && event->type() == QEvent::Resize &&
      !arranging_) {
    Common::RunEventHandler(kMainRoutine, [this] {
      if (!isMinimized() && clientSystem_ != nullptr && optionControl_) ArrangeControls();
    });
  }
  // The event is passed on and not swallowed, so the watched widget still handles its own resize.
  return QMainWindow::eventFilter(watched, event);
}

// The close goes through only once the terminating window has reported;
// before that it starts (or restarts) the shutdown and is refused.
void frmMain::closeEvent(QCloseEvent* event) {
  if (shutdownFinished_) {
    // The client system is released before the base class lets the close through.
    Unload();
    QMainWindow::closeEvent(event);
    return;
  }
  // The refusal comes first, so that it holds for both ways out below.
  event->ignore();
  if (clientSystem_ == nullptr || !clientSystem_->IsInitialized()) return;
  Common::RunEventHandler(kMainRoutine, [this] { StartShutdown(); });
}

void frmMain::StartShutdown() {
  // Each refused close makes a new window and stores it as the current one, which is how a second
  // attempt restarts the shutdown.
  auto* window = new frmTerminating(this);
  mTerminateing_ = window;
  // Connected before the client system is handed over, so that a report cannot arrive unheard.
  connect(window, &frmTerminating::PrepareTerminateFinished, this,
          [this, window] { OnPrepareTerminateFinished(window); });
  window->setClientSystemObject(clientSystem_);
  window->show();
}

// Only the most recent request's report closes the window.
void frmMain::OnPrepareTerminateFinished(frmTerminating* window) {
  if (window != mTerminateing_) return;
  // Must be set before close(), or closeEvent would refuse again and start another shutdown.
  shutdownFinished_ = true;
  close();
}

void frmMain::Unload() {
  // Unload is reached from closeEvent and again from the destructor; the second call ends here.
  if (clientSystem_ == nullptr) return;
  // The command line was given the network system of this client system, so it goes first.
  commandLine_.reset();
  // Deferred because the close can be running inside a signal handler whose callers are still on
  // the stack. If the event loop does not get to it, the window deletes the client system as its
  // child.
  clientSystem_->deleteLater();
  // With the pointer null, the menu handlers, the layout filter and the writer of the window place
  // do nothing more.
  clientSystem_ = nullptr;
}

}  // namespace OrvikMenu2
