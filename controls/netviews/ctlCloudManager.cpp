/*
 * Runs the operator's panel for linking this client to a cloud server and keeping that link up.
 * Opening the control link pnlNetwork_ starts a fixed exchange: the user ID is sent, its ACK leads
 * to a NodeStatus query, and the answer "Disconnect" starts the second connection, pnlPasv_. The
 * server's "Connected" notice then puts the panel online. The shared state_ decides what a closed
 * link means: LinkClosing ends offline, while another state starts a countdown to a new attempt.
 * Code that closes the link on purpose must therefore set LinkClosing first. Init has to supply
 * the network system before a connection can be opened.
 */
#include "controls/netviews/ctlCloudManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "client/data/clsEventData.h"
#include "client/network/CloudEventPassword.h"
#include "client/network/CloudLiveUrl.h"
#include "client/network/clsCloudData.h"
#include "client/network/clsConfigData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsNetworkTreeItem.h"
#include "common/CbasGeneralText.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/frmTwips.h"
#include "controls/netviews/frmCloudConfig.h"
#include "controls/netviews/frmRemoteMessage.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;
using LinkState = ctlCloudManager::LinkState;

// Prefix of the description that a cloud node carries in the network tree; IsCloudNodeInTree
// appends the server name to it.
const QString kCloudServicePrefix = QStringLiteral("CloudService_");
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGrey(64, 64, 64);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kDarkRed(128, 0, 0);
// RefreshRelease compares both release dates with this value exactly. A date equal to it counts as
// released, any other value as not released.
constexpr double kReleased = -2.0;
// The client version goes with this token and the digit of the link's revision.
const QString kVersionToken = QStringLiteral("/sd0hvct/1");

using Common::basCommonFunction::GetResourceText;

// Positions and sizes are in twips, as in the other Placed calls. The key names a resource text,
// so the caption follows the resources and not the code.
QLabel* NewLabel(QWidget* parent, const char* key, int left, int top, int width) {
  return Placed(new QLabel(GetResourceText(key), parent), left, top, width, 240);
}

QPushButton* NewButton(QWidget* parent, const char* key, int left, int top, int width) {
  return Placed(new QPushButton(GetResourceText(key), parent), left, top, width, 345);
}

}  // namespace

// Signals are wired before CreateControls builds the widgets that their handlers use. That order
// works because nothing opens a link or starts a timer during construction.
ctlCloudManager::ctlCloudManager(QWidget* parent) : QWidget(parent) {
  // The timeout handler stops this timer, so one start gives one check. RefreshCloudUrl starts it
  // after a change of the server name, which keeps the tree search out of the typing itself.
  timAlreadyCheck_.setInterval(kAlreadyCheckDelayMs);
  // One tick a second, so retryCountdown_ can be shown to the operator as seconds.
  timRetry_.setInterval(1000);
  connect(&timAlreadyCheck_, &Platform::Timer::timeout, this, [this] {
    timAlreadyCheck_.stop();
    CheckAlreadyConnected();
  });
  connect(&timRetry_, &Platform::Timer::timeout, this, &ctlCloudManager::OnRetryTick);
  connect(&pnlNetwork_, &ctlSimpleNetwork::Connecting, this, &ctlCloudManager::OnLinkConnecting);
  connect(&pnlNetwork_, &ctlSimpleNetwork::Connected, this, &ctlCloudManager::OnLinkConnected);
  connect(&pnlNetwork_, &ctlSimpleNetwork::ConnectFailed, this,
          &ctlCloudManager::OnLinkConnectFailed);
  connect(&pnlNetwork_, &ctlSimpleNetwork::Disconnected, this,
          &ctlCloudManager::OnLinkDisconnected);
  connect(&pnlNetwork_, &ctlSimpleNetwork::DataAnswered, this, &ctlCloudManager::OnAnswered);
  connect(&pnlNetwork_, &ctlSimpleNetwork::DataRequested, this, &ctlCloudManager::OnNotice);
  connect(&pnlPasv_, &ctlNodePasvPort::Disconnected, this, &ctlCloudManager::OnPasvDisconnected);
  connect(&pnlPasv_, &ctlNodePasvPort::ConnectFailed, this, [this] {
    // A failure reported while the link is being closed on request was asked for.
    if (state_ == LinkState::LinkIdle || state_ == LinkState::LinkClosing) return;
    AddLog(GetResourceText("RES_CLOUD_LOG_STATUS_NG"));
    Disconnect();
  });
  // The first attempt is not logged, and later ones are numbered from one: a count of 3 adds "(2)"
  // to the text. ReConnected uses the same limit, so a success at the first attempt leaves no line
  // either.
  connect(&pnlPasv_, &ctlNodePasvPort::ReConnecting, this, [this](int count) {
    if (count > 1)
      AddLog(GetResourceText("RES_CLOUD_RECONNECTING") + QStringLiteral(" (") +
             QString::number(count - 1) + QStringLiteral(")"));
  });
  connect(&pnlPasv_, &ctlNodePasvPort::ReConnected, this, [this](int count) {
    if (count > 1) AddLog(GetResourceText("RES_CLOUD_RECONNECTED"));
  });
  CreateControls();
}

// The signals are cut before the links are closed. Otherwise a close during destruction would
// reach OnLinkDisconnected with state_ not at LinkClosing, which would start a retry and open a
// message window from a panel that is going away.
ctlCloudManager::~ctlCloudManager() {
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  pnlNetwork_.disconnect(this);
  pnlPasv_.disconnect(this);
  pnlNetwork_.CloseLink();
  if (pnlPasv_.NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsDisconnect)
    pnlPasv_.Disconnect();
}

void ctlCloudManager::CreateControls() {
  // The layout is fixed and given in twips. At 96 dpi, where 15 twips make a pixel, 11295 by 2955
  // comes to 753 by 197 pixels.
  setFixedSize(ToPixels(11295), ToPixels(2955));
  auto* base = Placed(new QWidget(this), 0, 0, 11295, 2955);
  base->setAutoFillBackground(true);
  SetWidgetColor(base, QPalette::Window, QColor(224, 224, 224));
  lblTitle_ = NewLabel(base, "RES_CLOUD_MANAGER", 120, 60, 5000);
  auto* line = Placed(new QFrame(base), 120, 330, 11055, 15);
  line->setFrameShape(QFrame::HLine);

  // Holds everything below the title line, so OnNetworkDisconnected can leave just the title
  // visible by hiding this one widget.
  picMain_ = Placed(new QWidget(base), 0, 390, 11295, 2565);
  NewLabel(picMain_, "RES_LABEL_CLOUD_SERVER", 120, 60, 1620);
  cboServer_ = Placed(new QComboBox(picMain_), 1800, 0, 2460, 315);
  cboServer_->setEditable(true);
  // Connect, Disconnect and Stop occupy the same spot. The handlers that show one of them must
  // hide the one it replaces, or the buttons would cover each other.
  cmdConnect_ = NewButton(picMain_, "RES_NODE_MONITOR_CONNECT", 4380, 0, 1095);
  cmdDisconnect_ = NewButton(picMain_, "RES_NODE_MONITOR_DISCONNECT", 4380, 0, 1095);
  cmdRetryStop_ = NewButton(picMain_, "RES_BUTTON_STOP", 4380, 0, 1095);
  lblStatus_ = Placed(new QLabel(picMain_), 120, 420, 5355, 240);
  lblCloudUrl_ = NewLabel(picMain_, "RES_LABEL_CLOUD_URL", 120, 780, 1620);
  txtCloudUrl_ = Placed(new QLineEdit(picMain_), 1800, 720, 3675, 315);
  txtCloudUrl_->setReadOnly(true);
  lblPasswordStatic_ = NewLabel(picMain_, "RES_LABEL_CLOUD_PASSWORD", 120, 1140, 1620);
  cmdShowPassword_ = NewButton(picMain_, "RES_BUTTON_SHOW", 1800, 1080, 1095);
  lblReleaseResultStatic_ = NewLabel(picMain_, "RES_CLOUD_RELEASE_RESULT", 120, 1500, 3200);
  lblReleaseResult_ = Placed(new QLabel(picMain_), 3420, 1500, 2055, 240);
  lblReleaseCourseStatic_ = NewLabel(picMain_, "RES_CLOUD_RELEASE_COURSE", 120, 1800, 3200);
  lblReleaseCourse_ = Placed(new QLabel(picMain_), 3420, 1800, 2055, 240);
  cmdLiveSetting_ = NewButton(picMain_, "RES_BUTTON_CLOUD_LIVE", 120, 2130, 2700);
  auto* message =
      Placed(new QLabel(GetResourceText("RES_CLOUD_MESSAGE"), picMain_), 5640, 0, 5535, 480);
  message->setWordWrap(true);
  chkNoticeSound_ =
      Placed(new QCheckBox(GetResourceText("RES_MESSAGE_CLOUD_DISCONNECTION_ALERT"), picMain_),
             5640, 480, 5535, 270);
  lstLog_ = Placed(new QListWidget(picMain_), 5640, 780, 5535, 1680);
  // These start hidden and are brought up by events: the buttons by the link and network handlers,
  // the release labels by RefreshRelease.
  for (QWidget* hidden : std::initializer_list<QWidget*>{
           cmdDisconnect_, cmdRetryStop_, cmdShowPassword_, cmdLiveSetting_,
           lblReleaseResultStatic_, lblReleaseResult_, lblReleaseCourseStatic_, lblReleaseCourse_})
    hidden->hide();
  Common::ContentWidth::FitTexts(this);
  SetStatus(kBlack, GetResourceText("RES_CLOUD_OFFLINE"));
  Common::basCommonFunction::ApplyFontToControls(this);
  lstLog_->clear();

  // Init sets loading_ while it fills the box, so the changes it makes there do not rebuild the
  // URL or start the check timer.
  connect(cboServer_, &QComboBox::editTextChanged, this, [this] {
    if (!loading_) RefreshCloudUrl();
  });
  connect(cmdConnect_, &QPushButton::clicked, this, &ctlCloudManager::OnConnectClicked);
  connect(cmdDisconnect_, &QPushButton::clicked, this, &ctlCloudManager::OnDisconnectClicked);
  connect(cmdRetryStop_, &QPushButton::clicked, this, &ctlCloudManager::OnRetryStop);
  connect(cmdShowPassword_, &QPushButton::clicked, this, &ctlCloudManager::OnShowPassword);
  connect(cmdLiveSetting_, &QPushButton::clicked, this, &ctlCloudManager::OnLiveSetting);
  // A click puts the full entry in the list's tooltip and a double click opens it in the message
  // window, which helps with entries wider than the list.
  connect(lstLog_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { lstLog_->setToolTip(item->text()); });
  connect(lstLog_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ShowCloudMessage(item->text()); });
  SelectTextOnFocus(txtCloudUrl_);
}

// ---- Binding ----

void ctlCloudManager::Init(OrvikClient2::clsNetworkSystem* networkSystem) {
  using OrvikClient2::clsNetworkSystem;
  // Init may be called again with another network system. The old connections go first, or the
  // handlers would run for both systems. A null system ends the call here with nothing new
  // attached.
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  networkSystem_ = networkSystem;
  if (!networkSystem_) return;
  treeData_ = networkSystem_->NetworkTreeDataObject();
  cloudData_ = networkSystem_->CloudDataObject();
  connections_ = {
      connect(networkSystem_, &clsNetworkSystem::Connected, this,
              &ctlCloudManager::OnNetworkConnected),
      connect(networkSystem_, &clsNetworkSystem::Disconnected, this,
              &ctlCloudManager::OnNetworkDisconnected),
      connect(treeData_, &OrvikClient2::clsNetworkTreeData::Refresh, this,
              &ctlCloudManager::CheckAlreadyConnected),
      connect(cloudData_, &OrvikClient2::clsCloudData::Refreshed, this,
              &ctlCloudManager::RefreshRelease),
  };
  state_ = LinkState::LinkIdle;
  // Deleting null is harmless on the first call. The new object is a child of this widget and
  // supplies the event ID from which EventPassword is derived.
  delete eventData_;
  eventData_ = new OrvikClient2::clsEventData(this);
  eventData_->setEventSyncDataObject(networkSystem_->SyncDataObject(QStringLiteral("EVENT")));
  eventData_->Init();

  loading_ = true;
  cboServer_->clear();
  cboServer_->addItems({kProductionHost, kTestHost});
  // The saved name is set after addItems, because a combo box that was empty selects its first
  // item and would replace the text. Without a saved name the production host is used.
  cboServer_->setEditText(
      networkSystem_->ConfigDataObject()->Value(kSettingCategory, kServerItem, kProductionHost));
  // The signals report changes only, so the present status is applied by hand to give the panel
  // the right visibility from the start.
  if (networkSystem_->NetworkDataObject()->NetworkStatus() ==
      OrvikClient2::OrvikNetworkStatus::onsConnect)
    OnNetworkConnected();
  else
    OnNetworkDisconnected();
  awaitingNodeStatus_ = false;
  RefreshRelease();
  loading_ = false;
  // Called once now that loading_ is off; it fills in the URL and starts the delayed check for the
  // name just loaded.
  RefreshCloudUrl();
}

QString ctlCloudManager::CloudUserId() const {
  return networkSystem_ ? networkSystem_->ConfigDataObject()->Value(kSettingCategory, kUserIdItem)
                        : QString();
}

void ctlCloudManager::setCloudUserId(const QString& userId) {
  if (!networkSystem_) return;
  // The organiser URL contains the user ID, so it is rebuilt as soon as the new ID is stored.
  networkSystem_->ConfigDataObject()->setValue(kSettingCategory, kUserIdItem, userId);
  RefreshCloudUrl();
}

QString ctlCloudManager::ServerName() const {
  return cboServer_->currentText();
}

// The password is not stored here: it is worked out from the event ID at each call, and is empty
// until Init has created the event data.
QString ctlCloudManager::EventPassword() const {
  return eventData_ ? OrvikClient2::CloudEventPassword::FromEventId(eventData_->EventId())
                    : QString();
}

void ctlCloudManager::OnNetworkConnected() {
  cmdShowPassword_->show();
  cmdLiveSetting_->show();
  picMain_->show();
}

void ctlCloudManager::OnNetworkDisconnected() {
  picMain_->hide();
  cmdShowPassword_->hide();
  cmdLiveSetting_->hide();
}

// ---- URLs and the already-connected check ----

void ctlCloudManager::RefreshCloudUrl() {
  // An empty name clears the URL and returns before the timer is started, as there is no server to
  // look for in the tree.
  const QString server = ServerName();
  if (server.isEmpty()) {
    txtCloudUrl_->clear();
    return;
  }
  for (QWidget* shown :
       std::initializer_list<QWidget*>{cmdConnect_, lblCloudUrl_, txtCloudUrl_, cmdShowPassword_})
    shown->show();
  txtCloudUrl_->setText(OrvikClient2::CloudLiveUrl::OrganizerUrl(server, CloudUserId()));
  timAlreadyCheck_.start();
}

QString ctlCloudManager::GetLiveUrl() const {
  return OrvikClient2::CloudLiveUrl::LiveUrl(ServerName(), Common::basCommonFunction::IsJapanese());
}

// Looks for a node whose description is the prefix plus the server name, compared exactly and with
// case: for server "abc" that is "CloudService_abc". The item set counts from 1, hence the loop
// bounds. Without tree data the answer is false.
bool ctlCloudManager::IsCloudNodeInTree() const {
  if (!treeData_) return false;
  const QString description = kCloudServicePrefix + ServerName();
  const auto& items = treeData_->NetworkTreeItemSet();
  for (int i = 1; i <= items.Count(); ++i)
    if (items.Item(i)->Description == description) return true;
  return false;
}

// Runs after the delay and at every refresh of the network tree. Outside LinkIdle the status line
// belongs to the link's own progress, so the check leaves it alone.
void ctlCloudManager::CheckAlreadyConnected() {
  if (state_ != LinkState::LinkIdle) return;
  if (IsCloudNodeInTree())
    SetStatus(kBlue, GetResourceText("RES_CLOUD_ALREADY_CONNECTED_LABEL"));
  else
    SetStatus(kBlack, GetResourceText("RES_CLOUD_OFFLINE"));
}

// ---- Connecting ----

void ctlCloudManager::OnConnectClicked() {
  // A check still pending from typing is dropped, since the tree is searched again below.
  timAlreadyCheck_.stop();
  if (ServerName().isEmpty()) {
    Common::CbasWinAPI::DefaultBeep();
    cboServer_->setFocus();
    return;
  }
  // The organiser's cloud account is asked for once and kept in the settings.
  if (CloudUserId().isEmpty()) {
    // Cancelling the prompt yields no value and is turned into an empty string, so cancelling and
    // entering only blanks both end the attempt without storing anything.
    const QString userId =
        Platform::Prompt::Current()
            .AskText({GetResourceText("RES_CLOUD_INPUT_USER_ID"), lblTitle_->text(), QString()})
            .value_or(QString())
            .trimmed();
    if (userId.isEmpty()) return;
    setCloudUserId(userId);
  }
  // The cloud service is already in the tree, so a second link needs the operator's consent. Any
  // answer but Ok stops here.
  if (IsCloudNodeInTree()) {
    Platform::Prompt::Message question;
    question.text = GetResourceText("RES_CLOUD_ALREADY_CONNECTED");
    question.title = lblTitle_->text();
    question.buttons = Platform::Prompt::Buttons::OkCancel;
    question.defaultButton = 2;
    if (Platform::Prompt::Current().ShowMessage(question) != Platform::Prompt::Answer::Ok) return;
  }
  ConnectCloudLink();
}

// Shared by the Connect button and the retry countdown. The retry comes here directly and skips
// the questions about user ID and existing node, so it can run unattended.
void ctlCloudManager::ConnectCloudLink() {
  if (ServerName().isEmpty()) {
    Common::CbasWinAPI::DefaultBeep();
    cboServer_->setFocus();
    return;
  }
  if (!networkSystem_) return;
  // Saved before the outcome is known, so Init offers the last server tried even if the attempt
  // fails.
  networkSystem_->ConfigDataObject()->setValue(kSettingCategory, kServerItem, ServerName());
  pnlNetwork_.OpenLink(ServerName(), controlPort_, true);
}

// From here the server name is locked, because later steps read ServerName() again for the second
// connection. Disconnect is offered so that an attempt under way can be broken off.
void ctlCloudManager::OnLinkConnecting() {
  SetStatus(kGrey, GetResourceText("RES_CLIENT_CONNECTING"));
  cmdConnect_->setEnabled(false);
  cmdConnect_->hide();
  cmdDisconnect_->show();
  cmdDisconnect_->setEnabled(true);
  cboServer_->setEnabled(false);
  state_ = LinkState::LinkConnecting;
}

void ctlCloudManager::OnLinkConnected() {
  // A link that came up ends the retry series, so a later failure is judged afresh. The node
  // status flag is cleared as well, in case an earlier link was lost before its answer arrived.
  retrying_ = false;
  awaitingNodeStatus_ = false;
  AddLog(GetResourceText("RES_CLOUD_LOG_REQUEST_STATUS"));
  pnlNetwork_.SendRequestToRemote(QStringLiteral("SetClientVersion"),
                                  Common::basCommonFunction::GetVersionText() + kVersionToken);
  // The answer to this request, handled in HandleAnswer, carries the exchange forward. The version
  // request above has no branch there, so its answer has no effect.
  pnlNetwork_.SendRequestToRemote(QStringLiteral("SetUserId"), CloudUserId());
}

void ctlCloudManager::OnLinkConnectFailed() {
  // A link closed on request before it was up ends like any close on request.
  if (state_ == LinkState::LinkClosing) {
    OnLinkDisconnected();
    return;
  }
  state_ = LinkState::LinkIdle;
  // retrying_ is still set when this attempt came from the countdown, and a new countdown follows
  // without a message window. An attempt started by hand ends with the failure status and the
  // Connect button back.
  if (retrying_) {
    StartRetry();
    return;
  }
  SetStatus(kRed, GetResourceText("RES_CLIENT_CONNECT_FAILED"));
  ShowIdleButtons();
}

// LinkClosing marks a close that was asked for and ends quietly offline. In any other state the
// link was lost, so the countdown starts and the operator is alerted. state_ is read before it is
// reset to idle at the end.
void ctlCloudManager::OnLinkDisconnected() {
  if (state_ == LinkState::LinkClosing) {
    SetStatus(kBlack, GetResourceText("RES_CLOUD_OFFLINE"));
    ShowIdleButtons();
  } else {
    StartRetry();
    AddLog(GetResourceText("RES_CLOUD_DISCONNECTED"));
    ShowCloudMessage(GetResourceText("RES_CLOUD_DISCONNECTED"));
    Common::CbasWinAPI::DefaultBeep();
  }
  state_ = LinkState::LinkIdle;
}

void ctlCloudManager::ShowIdleButtons() {
  cmdDisconnect_->hide();
  cmdConnect_->show();
  cmdConnect_->setEnabled(true);
  cboServer_->setEnabled(true);
}

// ---- Answers and notices of the cloud server ----

void ctlCloudManager::OnAnswered(qint32, const QString& answer) {
  // Exceptions must not travel from a slot into Qt's signal delivery, so they are caught here and
  // written to the debug log.
  try {
    QString command;
    QString value;
    // Splits at the first colon: "SetUserId:ACK" becomes command "SetUserId" and value "ACK".
    Common::CbasGeneral::SplitAtFirst(answer, QStringLiteral(":"), command, value, true);
    HandleAnswer(command, value);
  } catch (const std::exception& error) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ctlCloudManager.Answer ") +
                                             QString::fromUtf8(error.what()));
  }
}

void ctlCloudManager::HandleAnswer(const QString& command, const QString& value) {
  if (command == QStringLiteral("SetUserId")) {
    if (value == QStringLiteral("ACK")) {
      // While the node status is awaited, HandleNotice ignores "Disconnected" and does not log
      // "ConnectionRequestedFromOther", so such a notice cannot close the link in the middle of
      // the exchange.
      awaitingNodeStatus_ = true;
      const QString thisComputer =
          networkSystem_ ? networkSystem_->NetworkDataObject()->ThisComputerName() : QString();
      pnlNetwork_.SendRequestToRemote(QStringLiteral("NodeStatus"),
                                      CloudUserId() + QStringLiteral(",") + thisComputer);
    } else {
      AddLog(GetResourceText("RES_CLOUD_LOG_STATUS_NG"));
      Disconnect();
    }
  } else if (command == QStringLiteral("NodeStatus")) {
    awaitingNodeStatus_ = false;
    // "Disconnect" is the good answer here: this account and computer have no connection on the
    // server yet, so one can be made. The busy answers below close the link instead, without a
    // retry.
    if (value == QStringLiteral("Disconnect")) {
      AddLog(GetResourceText("RES_CLOUD_LOG_STATUS_OK"));
      if (!networkSystem_) return;
      OrvikClient2::clsNetworkData* network = networkSystem_->NetworkDataObject();
      pnlPasv_.ConnectCloud(ServerName(), CloudUserId(), EventPassword(), network->ListenerPort(),
                            network->ThisNodePassword());
    } else if (value == QStringLiteral("Connect") || value == QStringLiteral("Connecting") ||
               value == QStringLiteral("Error")) {
      AddLog(GetResourceText("RES_CLOUD_LOG_STATUS_BUSY"));
      Disconnect();
    }
  }
}

void ctlCloudManager::OnNotice(const QString& target, const QString& option, int fromIndex,
                               QString&) {
  // Notices from any other index are ignored.
  if (fromIndex != 0) return;
  try {
    HandleNotice(target, option);
  } catch (const std::exception& error) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ctlCloudManager.Notice ") +
                                             QString::fromUtf8(error.what()));
  }
}

void ctlCloudManager::HandleNotice(const QString& target, const QString& option) {
  const QString space = QStringLiteral(" ");
  // Notices that do nothing but add a log line. The line is the resource text, the separator and
  // the option, so the two socket errors share a text and differ by "(R)" for the remote side.
  const struct {
    const char* target;
    const char* key;
    const char* separator;
  } logged[] = {
      {"Initializing", "RES_CLOUD_INITIALIZING", " "},
      {"ClientConnecting", "RES_NODE_MONITOR_CLIENT_CONNECTING", " "},
      {"ClientConnected", "RES_NODE_MONITOR_CLIENT_CONNECTED", " "},
      {"ClientDisconnected", "RES_NODE_MONITOR_CLIENT_DISCONNECTED", " "},
      {"SocketErrorToRemote", "RES_NODE_MONITOR_ERROR", " (R) "},
      {"SocketErrorToClient", "RES_NODE_MONITOR_ERROR", " "},
  };
  for (const auto& entry : logged) {
    if (target == QLatin1String(entry.target)) {
      AddLog(GetResourceText(entry.key) + QLatin1String(entry.separator) + option);
      return;
    }
  }
  if (target == QStringLiteral("Connected")) {
    SetStatus(kBlue, GetResourceText("RES_CLOUD_ONLINE"));
    cmdConnect_->hide();
    cmdDisconnect_->show();
    cmdDisconnect_->setEnabled(true);
    // The one place that sets LinkOnline. From now on a loss of the second connection also closes
    // the control link, and the Disconnect button takes the path through the server's notice.
    state_ = LinkState::LinkOnline;
    AddLog(GetResourceText("RES_NODE_MONITOR_CONNECT") + space + option);
    ShowCloudMessage(GetResourceText("RES_CLOUD_CONNECTED"));
    Common::CbasWinAPI::DefaultBeep();
  } else if (target == QStringLiteral("ConnectFailed")) {
    AddLog(GetResourceText("RES_NODE_MONITOR_FAILED") + space + option);
    // Disconnect sets LinkClosing, so a connection the server could not make ends offline and is
    // not retried.
    Disconnect();
  } else if (target == QStringLiteral("ConnectionRequestedFromOther")) {
    if (!awaitingNodeStatus_) AddLog(GetResourceText("RES_NODE_MONITOR_REQUESTED_FROM_OTHER"));
  } else if (target == QStringLiteral("Disconnected")) {
    if (awaitingNodeStatus_) return;
    // The state stays: closing ends offline, anything else in a retry.
    AddLog(GetResourceText("RES_NODE_MONITOR_DISCONNECT"));
    cmdDisconnect_->setEnabled(false);
    pnlNetwork_.CloseLink();
  }
}

void ctlCloudManager::OnPasvDisconnected() {
  // When the second connection drops by itself, state_ is still LinkOnline, so closing the control
  // link leads into the retry. After a requested disconnect the state is LinkClosing and the
  // control link stays open to receive the server's notice.
  if (state_ == LinkState::LinkOnline) pnlNetwork_.CloseLink();
}

// ---- Disconnecting and retrying ----

void ctlCloudManager::OnDisconnectClicked() {
  // Any state other than LinkOnline has no such notice to wait for, so Disconnect below closes
  // both sides directly.
  if (state_ == LinkState::LinkOnline) {
    // The cloud answers with its "Disconnected" notice, which closes the control link.
    state_ = LinkState::LinkClosing;
    pnlPasv_.Disconnect();
    return;
  }
  Disconnect();
}

void ctlCloudManager::Disconnect() {
  if (!networkSystem_ || state_ == LinkState::LinkIdle) return;
  // Set before CloseLink, because the handler for the closed link reads it to tell a request from
  // a loss. It also silences the failure handler of pnlPasv_ while that side is closed.
  state_ = LinkState::LinkClosing;
  cmdDisconnect_->setEnabled(false);
  pnlNetwork_.CloseLink();
  if (pnlPasv_.NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsDisconnect)
    pnlPasv_.Disconnect();
}

// Used after a lost link and after a failed retry. retrying_ stays set during the attempt that
// follows, which is how OnLinkConnectFailed knows to count down again.
void ctlCloudManager::StartRetry() {
  retryCountdown_ = kRetrySeconds;
  retrying_ = true;
  SetStatus(kRed, GetResourceText("RES_CLOUD_RETRY_CONNECT")
                      .replace(QStringLiteral("$1"), QString::number(retryCountdown_)));
  cmdDisconnect_->hide();
  cmdRetryStop_->show();
  timRetry_.start();
}

void ctlCloudManager::OnRetryTick() {
  // With a start value of 3 the line shows 3, 2, 1, and the third tick connects. The optional beep
  // sounds on the ticks before that.
  --retryCountdown_;
  if (retryCountdown_ > 0) {
    SetStatus(kRed, GetResourceText("RES_CLOUD_RETRY_CONNECT")
                        .replace(QStringLiteral("$1"), QString::number(retryCountdown_)));
    if (chkNoticeSound_->isChecked()) Common::CbasWinAPI::DefaultBeep();
    return;
  }
  timRetry_.stop();
  cmdRetryStop_->hide();
  SetStatus(kRed, GetResourceText("RES_CLOUD_OFFLINE"));
  // Restores the idle buttons before connecting, so the panel stays usable if ConnectCloudLink
  // returns early. Once the link reports that it is connecting, OnLinkConnecting switches them
  // again.
  ShowIdleButtons();
  ConnectCloudLink();
}

void ctlCloudManager::OnRetryStop() {
  timRetry_.stop();
  // Without this, the failure of a later attempt made by hand would be taken for a retry and start
  // the countdown again.
  retrying_ = false;
  cmdRetryStop_->hide();
  SetStatus(kRed, GetResourceText("RES_CLOUD_OFFLINE"));
  ShowIdleButtons();
}

// ---- Release settings, password and the release dialog ----

void ctlCloudManager::RefreshRelease() {
  if (!cloudData_) return;
  const bool released = cloudData_->ReleaseResultToPublicDate() == kReleased;
  lblReleaseResultStatic_->show();
  lblReleaseResult_->show();
  // The course release is shown only when the results are released; otherwise its labels are
  // hidden and the method returns before reading the course date.
  lblReleaseCourseStatic_->setVisible(released);
  lblReleaseCourse_->setVisible(released);
  if (!released) {
    lblReleaseResult_->setText(GetResourceText("RES_NO"));
    Common::ContentWidth::Refit(lblReleaseResult_);
    SetWidgetColor(lblReleaseResult_, QPalette::WindowText, kDarkRed);
    return;
  }
  // A limit key that is not empty means the results are released to a restricted audience, shown
  // in black; a general release is shown in green.
  const bool limited = !cloudData_->ReleaseLimitKey().isEmpty();
  lblReleaseResult_->setText(limited ? GetResourceText("RES_LABEL_LIVE_RESULT_LIMITED")
                                     : GetResourceText("RES_LABEL_LIVE_RESULT_GENERAL"));
  Common::ContentWidth::Refit(lblReleaseResult_);
  SetWidgetColor(lblReleaseResult_, QPalette::WindowText, limited ? kBlack : kGreen);
  const bool course = cloudData_->ReleaseCourseToPublicDate() == kReleased;
  lblReleaseCourse_->setText(course ? GetResourceText("RES_YES") : GetResourceText("RES_NO"));
  Common::ContentWidth::Refit(lblReleaseCourse_);
  SetWidgetColor(lblReleaseCourse_, QPalette::WindowText, course ? kGreen : kDarkRed);
}

void ctlCloudManager::OnShowPassword() {
  Platform::Prompt::Current().ShowMessage({EventPassword(), lblPasswordStatic_->text()});
}

void ctlCloudManager::OnLiveSetting() {
  try {
    // If this control is itself the top-level window, the dialog gets no parent; otherwise it
    // belongs to the window that contains the panel.
    auto* dialog = new frmCloudConfig(window() == this ? nullptr : window());
    dialog->DataSet(networkSystem_, GetLiveUrl());
    dialog->show();
    dialog->activateWindow();
  } catch (const std::exception& error) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ctlCloudManager.Live ") +
                                             QString::fromUtf8(error.what()));
  }
}

// ---- Status line, log and message window ----

void ctlCloudManager::SetStatus(const QColor& color, const QString& text) {
  SetWidgetColor(lblStatus_, QPalette::WindowText, color);
  lblStatus_->setText(text);
  Common::ContentWidth::Refit(lblStatus_);
}

// Newest entries go on top, so trimming takes them from the bottom. takeItem hands the item over
// to the caller, which is why it has to be deleted. An entry reads like "09:05 text".
void ctlCloudManager::AddLog(const QString& text) {
  const QString line =
      Platform::Clock::Current().CurrentDateTime().toString(QStringLiteral("HH:mm")) +
      QStringLiteral(" ") + text;
  lstLog_->insertItem(0, line);
  lstLog_->setCurrentRow(0);
  lstLog_->setToolTip(line);
  while (lstLog_->count() > kMaxLogEntries) delete lstLog_->takeItem(lstLog_->count() - 1);
}

// Without a network system there is no main form to pass, and null is given instead.
void ctlCloudManager::ShowCloudMessage(const QString& text) {
  frmRemoteMessage::ShowOnly(networkSystem_ ? networkSystem_->MainFormObject() : nullptr,
                             lblTitle_->text(), text);
}

ORVIK_REGISTER_CONTROL(ctlCloudManager)

}  // namespace OrvikClientCtrl2
