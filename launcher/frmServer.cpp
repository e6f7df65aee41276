#include "launcher/frmServer.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>

#include "client/data/clsEventData.h"
#include "client/entities/clsOptionsData.h"
#include "client/journal/ClientChangeSenderCheck.h"
#include "client/network/NetworkSystemWindows.h"
#include "client/network/QtNetworkSystemWindows.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/EventIdentity.h"
#include "client/system/clsCommandLine.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlCloudManager.h"
#include "controls/netviews/ctlErrorView.h"
#include "controls/netviews/ctlLockView.h"
#include "controls/netviews/ctlNodePort.h"
#include "controls/netviews/ctlNodeView.h"
#include "controls/netviews/ctlTreeView.h"
#include "launcher/ProgramCommandLines.h"
#include "platform/Prompt.h"
#include "platform/SecretStore.h"
#include "platform/Timer.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikMenu2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::OrvikNetworkStatus;
using OrvikClientCtrl2::ctlFloatButton;

QRect Twips(int left, int top, int width, int height) {
  return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
}

QPixmap LaunchImage() {
  QPixmap image(12, 12);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(64, 96, 160));
  painter.drawPolygon(QPolygonF({QPointF(2, 1), QPointF(11, 6), QPointF(2, 11)}));
  return image;
}

constexpr int kTreeHeightWithLocks = 3015;
constexpr int kTreeHeightAlone = 4755;

}  // namespace

frmServer::frmServer(const QStringList& launcherArguments, const QString& programFolder,
                     QWidget* parent)
    : QMainWindow(parent), launcherArguments_(launcherArguments), programFolder_(programFolder) {
  setAttribute(Qt::WA_DeleteOnClose);
  CreateMenus();
  CreateControls();
  // The common font goes to the version label first, then to every control.
  Common::basCommonFunction::ApplyControlFont(lblApplication_, 1, false, false);
  Common::basCommonFunction::ApplyFontToControls(centralWidget());
  for (ctlFloatButton* button : cmdLaunch_) {
    QFont font = button->Font1();
    Common::basCommonFunction::ApplyCommonFont(font, 1, false, false);
    button->setFont1(font);
    button->setFontOnMouse1(font);
  }
  SetTexts();
  lblApplication_->setText(Common::basCommonFunction::GetVersionText());
  Common::ContentWidth::Refit(lblApplication_);
  PlaceLaunchControls();
  setFixedSize(ToPixels(11430), ToPixels(8175) + menuBar()->sizeHint().height());
}

frmServer::~frmServer() {
  if (networkWindows_ && &OrvikClient2::NetworkSystemWindows::Current() == networkWindows_.get())
    OrvikClient2::NetworkSystemWindows::SetCurrent(nullptr);
}

void frmServer::CreateMenus() {
  networkMenu_ = std::make_unique<NetworkMenu>(menuBar(), true);
  QMenu* tool = menuBar()->addMenu(QString());
  mnuTool_ = tool->menuAction();
  mnuToolObjectLock_ = tool->addAction(QString());
  mnuToolObjectLock_->setCheckable(true);
  mnuReloadResource_ = menuBar()->addAction(QStringLiteral("Reload Resource"));
  mnuReloadResource_->setVisible(false);
  connect(networkMenu_->ConnectAction(), &QAction::triggered, this, [this] {
    if (networkSystem_ != nullptr) networkSystem_->Connect(QString(), QString(), false, QString());
  });
  connect(networkMenu_->DisconnectAction(), &QAction::triggered, this, &frmServer::DisconnectAsked);
  connect(mnuToolObjectLock_, &QAction::toggled, this, &frmServer::ShowLockView);
  connect(mnuReloadResource_, &QAction::triggered, this, [this] {
    Common::basCommonFunction::LoadUserResourceTexts();
    SetTexts();
  });
}

void frmServer::CreateControls() {
  auto* area = new QWidget(this);
  setCentralWidget(area);
  viewNode_ = new OrvikClientCtrl2::ctlNodeView(area);
  viewNode_->setGeometry(Twips(60, 360, 6315, 3015));
  viewError_ = new OrvikClientCtrl2::ctlErrorView(area);
  viewError_->setGeometry(Twips(60, 3420, 6315, 1695));
  viewTree_ = new OrvikClientCtrl2::ctlTreeView(area);
  viewTree_->setGeometry(Twips(6420, 360, 4935, kTreeHeightAlone));
  viewLock_ = new OrvikClientCtrl2::ctlLockView(area);
  viewLock_->setGeometry(Twips(6420, 3420, 4935, 1695));
  viewLock_->hide();
  // The link to the cloud service, under the node views.
  cloudManager_ = new OrvikClientCtrl2::ctlCloudManager(area);
  cloudManager_->move(ToPixels(60), ToPixels(5160));
  lblLaunch_ = new QLabel(area);
  lblLaunch_->setObjectName(QStringLiteral("lblLaunch"));
  lblLaunch_->move(ToPixels(120), ToPixels(60));
  imgLaunch_ = new QLabel(area);
  imgLaunch_->setObjectName(QStringLiteral("imgLaunch"));
  imgLaunch_->setPixmap(LaunchImage());
  imgLaunch_->setGeometry(Twips(900, 60, 180, 180));
  const struct {
    int index;
    QRect place;
  } buttons[] = {{0, Twips(1260, -15, 1755, 315)}, {2, Twips(3180, -15, 1935, 315)}};
  for (int i = 0; i < 2; ++i) {
    auto* button = new ctlFloatButton(area);
    button->setObjectName(QStringLiteral("cmdLaunch%1").arg(buttons[i].index));
    button->setGeometry(buttons[i].place);
    button->setStyle(ctlFloatButton::fbsRoundButton);
    const int index = buttons[i].index;
    connect(button, &ctlFloatButton::Click, this, [this, index] { Launch(index); });
    cmdLaunch_[i] = button;
  }
  lblApplication_ = new QLabel(area);
  lblApplication_->setObjectName(QStringLiteral("lblApplication"));
  lblApplication_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  lblApplication_->setGeometry(Twips(9000, 60, 2355, 210));
  Common::ContentWidth::FitText(lblApplication_);
}

void frmServer::SetTexts() {
  setWindowTitle(GetResourceText("RES_SERVER_WINDOW_TITLE") + QStringLiteral(" - Orvik 2"));
  networkMenu_->SetTexts();
  mnuTool_->setText(GetResourceText("RES_MENU_VIEW"));
  mnuToolObjectLock_->setText(GetResourceText("RES_MENU_TOOL_OBJECT_LOCK"));
  lblLaunch_->setText(GetResourceText("RES_LAUNCH"));
  lblLaunch_->adjustSize();
  cmdLaunch_[0]->setCaption1(GetResourceText("RES_LAUNCH_MAIN_WINDOW"));
  cmdLaunch_[1]->setCaption1(GetResourceText("RES_LAUNCH_OTHER"));
}

// The launch controls follow the width of the "Launch" label.
void frmServer::PlaceLaunchControls() {
  const int shift = ToPixels(570) - lblLaunch_->width();
  for (QWidget* control : {static_cast<QWidget*>(imgLaunch_), static_cast<QWidget*>(cmdLaunch_[0]),
                           static_cast<QWidget*>(cmdLaunch_[1])})
    control->move(control->x() - shift, control->y());
}

ctlFloatButton* frmServer::LaunchButton(int index) const {
  return index == 0 ? cmdLaunch_[0] : index == 2 ? cmdLaunch_[1] : nullptr;
}

void frmServer::Init() {
  using OrvikClient2::clsNetworkData;
  using OrvikClient2::clsNetworkSystem;
  networkSystem_ = new clsNetworkSystem(this);
  // As the root, the console opens and serves the event's optional blocks
  // (score, forked relay and the like) as any root does.
  OrvikClient2::clsOptionsData::ServeOn(*networkSystem_);
  // As the root, the console keeps each client to its own chat and log lines and settings.
  OrvikClient2::ClientChangeSenderCheck::InstallOn(*networkSystem_);
  if (!OrvikClient2::NetworkSystemWindows::IsInstalled()) {
    networkWindows_ = std::make_unique<OrvikClient2::QtNetworkSystemWindows>();
    OrvikClient2::NetworkSystemWindows::SetCurrent(networkWindows_.get());
  }
  networkSystem_->Init(this, QStringLiteral("Manager"), true, true, true, true, true, true, true);
  networkData_ = networkSystem_->NetworkDataObject();
  connect(networkData_, &clsNetworkData::Connecting, this,
          [this] { networkMenu_->ShowConnecting(); });
  connect(networkData_, &clsNetworkData::Connected, this, [this] {
    connectFailure_.clear();
    networkMenu_->ShowConnected();
    if (minimiseOnConnect_) showMinimized();
  });
  connect(networkData_, &clsNetworkData::ConnectFailed, this, [this](const QString& description) {
    connectFailure_ = description.isEmpty() ? GetResourceText("RES_CLIENT_CONNECT_FAILED")
                                            : description;
    networkMenu_->ShowDisconnected();
  });
  connect(networkData_, &clsNetworkData::Disconnected, this,
          [this] { networkMenu_->ShowDisconnected(); });
  connect(networkSystem_, &clsNetworkSystem::Connected, this, &frmServer::OnNetworkSystemConnected);

  viewNode_->setNetworkSystemObject(networkSystem_);
  viewTree_->setNetworkSystemObject(networkSystem_);
  viewLock_->setNetworkSystemObject(networkSystem_);
  viewError_->setNetworkSystemObject(networkSystem_);
  cloudManager_->Init(networkSystem_);
  networkMenu_->ShowDisconnected();

  eventData_ = new OrvikClient2::clsEventData(this);
  eventData_->setEventSyncDataObject(networkSystem_->SyncDataObject(QStringLiteral("EVENT")));
  eventData_->Init();

  commandLine_ = std::make_unique<OrvikClient2::clsCommandLine>();
  commandLine_->DataSet(networkSystem_, launcherArguments_);
  minimiseOnConnect_ = commandLine_->IsExists(QStringLiteral("h"));
  bool isPort = false;
  const qint32 port = qEnvironmentVariable(kListenerPortVariable).toInt(&isPort);
  if (isPort && port > 0 && port < 65536) networkSystem_->setListenerPort(port);

  if (commandLine_->AutoConnect())
    networkSystem_->Connect(commandLine_->AutoConnectHost(), QString(), false, QString());
  else if (!commandLine_->NoConnectDialog())
    networkSystem_->Connect(QString(), QString(), false, QString());
  SetNodePassword();
  // Remote node monitors watch and steer this node through its node port.
  nodePort_ = new OrvikClientCtrl2::ctlNodePort(this);
  const qint32 nodePort = qEnvironmentVariable(kNodePortVariable).toInt(&isPort);
  if (isPort && nodePort > 0 && nodePort < 65536) nodePort_->setPortNumber(nodePort);
  nodePort_->setNetworkSystemObject(networkSystem_);
  mnuReloadResource_->setVisible(commandLine_->DebugMode());
}

void frmServer::SetNodePassword() {
  nodePasswordOnCommandLine_ = commandLine_->IsExists(QStringLiteral("p"));
  if (nodePasswordOnCommandLine_) {
    networkData_->setThisNodePassword(commandLine_->OptionValue(QStringLiteral("p")));
    return;
  }
  QString password = qEnvironmentVariable(kNodePasswordVariable);
  if (password.isEmpty())
    password = Platform::SecretStore().Get(QLatin1String(kNodePasswordSecret)).value_or(QString());
  if (!password.isEmpty()) networkData_->setThisNodePassword(password);
}

bool frmServer::IsConnected() const {
  return networkData_ != nullptr && networkData_->NetworkStatus() == OrvikNetworkStatus::onsConnect;
}

// The root keeps the event's identity in the shape of its date.
void frmServer::OnNetworkSystemConnected() {
  if (networkData_ == nullptr || !networkData_->IsRootNode()) return;
  OrvikClient2::EventIdentity::KeepEventIdInShape(*eventData_);
}

void frmServer::Launch(int index) {
  ctlFloatButton* button = LaunchButton(index);
  if (button == nullptr || networkData_ == nullptr) return;
  button->hide();
  const std::optional<ProgramStart> start =
      ServerLaunchCommandLine(index, programFolder_, commandLine_->DebugMode(), IsConnected(),
                              networkData_->ListenerPort(), networkData_->DefaultPort());
  if (start && !StartProgram(*start)) {
    Platform::Prompt::Message message;
    message.text = GetResourceText("RES_LAUNCH_ERROR");
    message.title = windowTitle();
    message.icon = Platform::Prompt::Icon::Critical;
    Platform::Prompt::Current().ShowMessage(message);
  }
  Platform::Timer::singleShot(kLaunchButtonHiddenMs, button, [button] {
    button->show();
    button->ReDraw();
  });
}

bool frmServer::AskYesNo(const QString& key) {
  Platform::Prompt::Message message;
  message.text = GetResourceText(key);
  message.title = windowTitle();
  message.buttons = Platform::Prompt::Buttons::YesNo;
  message.icon = Platform::Prompt::Icon::Information;
  message.defaultButton = 2;
  return Platform::Prompt::Current().ShowMessage(message) == Platform::Prompt::Answer::Yes;
}

void frmServer::DisconnectAsked() {
  if (networkSystem_ == nullptr) return;
  if (IsConnected() && !AskYesNo(QStringLiteral("RES_DISCONNECT_CONFIRM"))) return;
  networkSystem_->Disconnect();
}

void frmServer::ShowLockView(bool shown) {
  if (mnuToolObjectLock_->isChecked() != shown) mnuToolObjectLock_->setChecked(shown);
  viewLock_->setVisible(shown);
  viewTree_->resize(viewTree_->width(), ToPixels(shown ? kTreeHeightWithLocks : kTreeHeightAlone));
}

void frmServer::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  cloudManager_->Disconnect();
  if (networkSystem_ != nullptr) networkSystem_->PrepareTerminate();
  emit Ended(connectFailure_.isEmpty() ? 0 : 1);
}

void frmServer::Terminate() {
  Unload();
  close();
}

void frmServer::closeEvent(QCloseEvent* event) {
  if (!unloaded_ && IsConnected() && !AskYesNo(QStringLiteral("RES_CLOSE_CONFIRM"))) {
    event->ignore();
    return;
  }
  Unload();
  QMainWindow::closeEvent(event);
}

}  // namespace OrvikMenu2
