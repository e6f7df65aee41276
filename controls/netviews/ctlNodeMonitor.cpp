#include "controls/netviews/ctlNodeMonitor.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "client/network/SavedNodePassword.h"
#include "client/network/clsConfigData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlNodePort.h"
#include "controls/netviews/frmRemoteMessage.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/TrimSpaces.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;

const QString kSection = QStringLiteral("REMOTE_NODE");
const QString kHostName = QStringLiteral("HOST_NAME");
const QString kPassword = QStringLiteral("PASSWORD");
const QString kAnswerRoutine = QStringLiteral("ctlNodeMonitor.Answer");

using Common::basCommonFunction::GetResourceText;

QPushButton* NewButton(QWidget* parent, const char* key, int left, int top) {
  auto* button = new QPushButton(GetResourceText(key), parent);
  PlaceFitted(button, left, top, 1095, 375);
  return button;
}

}  // namespace

ctlNodeMonitor::ctlNodeMonitor(QWidget* parent) : QWidget(parent) {
  CreateControls();
  connect(&link_, &ctlSimpleNetwork::Connecting, this, &ctlNodeMonitor::OnLinkConnecting);
  connect(&link_, &ctlSimpleNetwork::ConnectFailed, this, &ctlNodeMonitor::OnLinkConnectFailed);
  connect(&link_, &ctlSimpleNetwork::Connected, this, &ctlNodeMonitor::OnLinkConnected);
  connect(&link_, &ctlSimpleNetwork::Disconnected, this, &ctlNodeMonitor::OnLinkDisconnected);
  connect(&link_, &ctlSimpleNetwork::DataAnswered, this, &ctlNodeMonitor::OnAnswered);
  connect(&link_, &ctlSimpleNetwork::DataRequested, this, &ctlNodeMonitor::OnNotification);
  connect(&pasv_, &ctlNodePasvPort::Connected, this, [this] { cmdRelease_->show(); });
  connect(&pasv_, &ctlNodePasvPort::ConnectFailed, this, [this] {
    cmdCallBack_->setEnabled(true);
    cmdRelease_->hide();
    if (link_.IsLink()) Ask(ctlNodePort::kStatusWithPassword, remotePassword_);
  });
}

ctlNodeMonitor::~ctlNodeMonitor() {
  link_.disconnect(this);
  pasv_.disconnect(this);
  if (link_.IsLink()) link_.CloseLink();
  if (IsPassiveInUse()) pasv_.Disconnect();
}

void ctlNodeMonitor::CreateControls() {
  setFixedSize(ToPixels(3255), ToPixels(3855));
  auto* band = new QFrame(this);
  PlaceFitted(band, 0, 0, 3255, 255);
  band->setAutoFillBackground(true);
  SetWidgetColor(band, QPalette::Window, QColor(64, 64, 128));
  lblTitle_ = new QLabel(GetResourceText("RES_REMOTE_NODE_MONITOR"), band);
  PlaceFitted(lblTitle_, 60, 30, 3135, 195);
  SetWidgetColor(lblTitle_, QPalette::WindowText, Qt::white);

  txtHost_ = new QLineEdit(this);
  PlaceFitted(txtHost_, 180, 420, 1695, 255);
  cmdConnect_ = NewButton(this, "RES_NODE_MONITOR_CONNECT", 2010, 360);
  cmdDisconnect_ = NewButton(this, "RES_NODE_MONITOR_DISCONNECT", 2010, 360);
  cmdDisconnect_->hide();
  lblWait_ = new QLabel(GetResourceText("RES_NODE_MONITOR_WAIT"), this);
  PlaceFitted(lblWait_, 180, 1020, 1035, 180);
  lblWait_->hide();

  picRemote_ = new QWidget(this);
  PlaceFitted(picRemote_, 0, 765, 3195, 3015);
  picRemote_->hide();
  lstMain_ = new QListWidget(picRemote_);
  PlaceFitted(lstMain_, 165, 120, 2895, 2370);
  shpLed_ = new QFrame(picRemote_);
  PlaceFitted(shpLed_, 180, 2640, 135, 300);
  shpLed_->setAutoFillBackground(true);
  lblStatus_ = new QLabel(picRemote_);
  PlaceFitted(lblStatus_, 420, 2700, 1335, 195);
  cmdCallBack_ = NewButton(picRemote_, "RES_REMOTE_CALL_BACK", 1980, 2580);
  cmdRelease_ = NewButton(picRemote_, "RES_NODE_MONITOR_RELEASE", 1980, 2580);
  cmdRelease_->hide();
  ShowStatus(RemoteStatus::Offline);
  Common::basCommonFunction::ApplyFontToControls(this);

  connect(cmdConnect_, &QPushButton::clicked, this, &ctlNodeMonitor::OnConnectClicked);
  connect(cmdDisconnect_, &QPushButton::clicked, this, &ctlNodeMonitor::OnDisconnectClicked);
  connect(cmdCallBack_, &QPushButton::clicked, this, &ctlNodeMonitor::OnCallBackClicked);
  connect(cmdRelease_, &QPushButton::clicked, this, &ctlNodeMonitor::OnReleaseClicked);
  connect(lstMain_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { lstMain_->setToolTip(item->text()); });
  connect(lstMain_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ShowMessage(item->text()); });
  // The host name box selects its text when it gets the focus.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == txtHost_) QTimer::singleShot(0, txtHost_, &QLineEdit::selectAll);
  });
}

void ctlNodeMonitor::setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem) {
  networkSystem_ = networkSystem;
  if (networkSystem_)
    txtHost_->setText(networkSystem_->ConfigDataObject()->Value(kSection, kHostName));
}

void ctlNodeMonitor::Disconnect() {
  if (!networkSystem_) return;
  suppress_ = true;
  link_.CloseLink();
}

QString ctlNodeMonitor::StatusText() const {
  return lblStatus_->text();
}

QString ctlNodeMonitor::Title() const {
  return lblTitle_->text();
}

// ---- The link ----

void ctlNodeMonitor::OnConnectClicked() {
  const QString host = txtHost_->text();
  if (host.isEmpty() || !networkSystem_) return;
  networkSystem_->ConfigDataObject()->setValue(kSection, kHostName, host);
  link_.OpenLink(host, remotePort_, false);
}

void ctlNodeMonitor::OnDisconnectClicked() {
  suppress_ = true;
  link_.CloseLink();
}

void ctlNodeMonitor::OnLinkConnecting() {
  cmdConnect_->hide();
  txtHost_->setEnabled(false);
  lblWait_->show();
}

void ctlNodeMonitor::ShowLinkIdle() {
  cmdDisconnect_->hide();
  cmdConnect_->show();
  txtHost_->setEnabled(true);
  lblWait_->hide();
}

void ctlNodeMonitor::OnLinkConnectFailed() {
  ShowLinkIdle();
}

void ctlNodeMonitor::OnLinkConnected() {
  cmdDisconnect_->show();
  usePassive_ = false;
  pendingAnswers_.clear();
  Ask(ctlNodePort::kStatusWithPassword, remotePassword_);
  suppress_ = false;
}

void ctlNodeMonitor::OnLinkDisconnected() {
  pendingAnswers_.clear();
  ShowLinkIdle();
  picRemote_->hide();
  if (suppress_) {
    suppress_ = false;
    return;
  }
  ShowMessage(GetResourceText("RES_REMOTE_NODE_MONITOR_DISCONNECTED"));
  QApplication::beep();
}

// ---- Answers and notifications ----

void ctlNodeMonitor::Ask(const QString& target, const QString& option) {
  // Unlinked, the answer (an empty one) comes at once and nothing is awaited.
  const bool linked = link_.IsLink();
  const qint32 requestId = link_.SendRequestToRemote(target, option);
  if (linked) pendingAnswers_.insert(requestId, target);
}

void ctlNodeMonitor::OnAnswered(qint32 requestId, const QString& answer) {
  try {
    const qsizetype colon = answer.indexOf(QLatin1Char(':'));
    const QString head = Platform::TrimSpaces(answer.left(colon < 0 ? answer.size() : colon));
    // Anything else the remote node sends as an answer is not acted on.
    if (pendingAnswers_.take(requestId) != head || head.isEmpty()) return;
    HandleAnswer(head, colon < 0 ? QString() : Platform::TrimSpaces(answer.mid(colon + 1)));
  } catch (const std::exception& error) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ctlNodeMonitor.Answer ") +
                                             QString::fromUtf8(error.what()));
  }
}

// Prompts open once the socket's signal has returned: the event loop of a
// modal window may delete the socket meanwhile.
void ctlNodeMonitor::HandleAnswer(const QString& head, const QString& rest) {
  if (head == ctlNodePort::kStatusWithPassword) {
    static const QStringList kWords{QStringLiteral("Disconnect"), QStringLiteral("Connecting"),
                                    QStringLiteral("Connect")};
    static const QStringList kStatuses{QStringLiteral("Disconnected"), QStringLiteral("Connecting"),
                                       QStringLiteral("Connected")};
    if (const qsizetype word = kWords.indexOf(rest); word >= 0) {
      picRemote_->show();
      lblWait_->hide();
      HandleNotification(kStatuses[word], QString(), true);
    } else if (rest == ctlNodePort::kPasswordRequired) {
      suppress_ = true;
      link_.CloseLink();
      AskPasswordLater(
          [this](const QString&) { link_.OpenLink(txtHost_->text(), remotePort_, false); });
    }
  } else if (head == QStringLiteral("RemoteHost")) {
    cmdRelease_->setText(rest == QStringLiteral("You")
                             ? GetResourceText("RES_NODE_MONITOR_RELEASE")
                             : GetResourceText("RES_NODE_MONITOR_FORCE_RELEASE"));
    cmdRelease_->show();
  } else if (head == QStringLiteral("Connect")) {
    if (rest == ctlNodePort::kPasswordRequired) {
      AskPasswordLater(
          [this](const QString& password) { Ask(QStringLiteral("Connect"), password); });
    } else if (rest == QStringLiteral("Failure")) {
      Common::RunEventHandlerLater(this, kAnswerRoutine, [this] {
        Platform::Prompt::Current().ShowMessage(
            {GetResourceText("RES_NODE_MONITOR_CALLBACK_FAILURE"), Title(),
             Platform::Prompt::Buttons::Ok, Platform::Prompt::Icon::Critical});
      });
    }
  } else if (head == QStringLiteral("StartPasv")) {
    if (rest == QStringLiteral("ACK") && networkSystem_)
      pasv_.Connect(txtHost_->text(), remotePassword_, networkSystem_->ListenerPort(),
                    networkSystem_->NetworkDataObject()->ThisNodePassword());
    else
      cmdCallBack_->setEnabled(true);
  }
}

void ctlNodeMonitor::OnNotification(const QString& target, const QString& option, int fromIndex,
                                    QString&) {
  if (fromIndex != 0) return;
  try {
    HandleNotification(target, option, false);
  } catch (const std::exception& error) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ctlNodeMonitor.Notice ") +
                                             QString::fromUtf8(error.what()));
  }
}

void ctlNodeMonitor::HandleNotification(const QString& target, const QString& option, bool local) {
  const QString space = QStringLiteral(" ");
  if (target == QStringLiteral("Disconnected") || target == QStringLiteral("ConnectFailed")) {
    cmdCallBack_->setEnabled(true);
    cmdRelease_->hide();
    ShowStatus(RemoteStatus::Offline);
    if (local) return;
    if (target == QStringLiteral("Disconnected")) {
      AddLog(GetResourceText("RES_NODE_MONITOR_DISCONNECT"));
      ShowMessage(GetResourceText("RES_REMOTE_NODE_IS_OFFLINE"));
      QApplication::beep();
    } else {
      AddLog(GetResourceText("RES_NODE_MONITOR_FAILED") + space + option);
    }
  } else if (target == QStringLiteral("Connected")) {
    cmdCallBack_->setEnabled(false);
    ShowReleaseForPassive();
    ShowStatus(RemoteStatus::Online);
    Ask(QStringLiteral("RemoteHost"), QString());
    if (local) return;
    AddLog(GetResourceText("RES_NODE_MONITOR_CONNECT") + space + option);
    ShowMessage(GetResourceText("RES_REMOTE_NODE_IS_ONLINE"));
    QApplication::beep();
  } else if (target == QStringLiteral("Connecting")) {
    ShowStatus(RemoteStatus::Connecting);
    ShowReleaseForPassive();
    cmdCallBack_->setEnabled(false);
  } else if (target == QStringLiteral("Initializing")) {
    AddLog(GetResourceText("RES_NODE_MONITOR_INITIALIZING") + space + option);
  } else if (target == QStringLiteral("ClientConnecting")) {
    AddLog(GetResourceText("RES_NODE_MONITOR_CLIENT_CONNECTING") + space + option);
  } else if (target == QStringLiteral("ClientConnected") ||
             target == QStringLiteral("ClientDisconnected")) {
    const QString line = (target == QStringLiteral("ClientConnected")
                              ? GetResourceText("RES_NODE_MONITOR_CLIENT_CONNECTED")
                              : GetResourceText("RES_NODE_MONITOR_CLIENT_DISCONNECTED")) +
                         space + option;
    AddLog(line);
    ShowMessage(line);
    QApplication::beep();
  } else if (target == QStringLiteral("SocketErrorToRemote")) {
    AddLog(GetResourceText("RES_NODE_MONITOR_ERROR") + QStringLiteral(" (R) ") + option);
  } else if (target == QStringLiteral("SocketErrorToClient")) {
    AddLog(GetResourceText("RES_NODE_MONITOR_ERROR") + space + option);
  } else if (target == QStringLiteral("UsePasv")) {
    usePassive_ = true;
  }
}

bool ctlNodeMonitor::IsPassiveInUse() const {
  return pasv_.NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsDisconnect;
}

void ctlNodeMonitor::ShowReleaseForPassive() {
  cmdRelease_->setVisible(usePassive_ && IsPassiveInUse());
}

void ctlNodeMonitor::ShowStatus(RemoteStatus status) {
  switch (status) {
    case RemoteStatus::Offline:
      statusColor_ = kOffline;
      lblStatus_->setText(GetResourceText("RES_NETWORK_CONTROL_OFFLINE"));
      break;
    case RemoteStatus::Connecting:
      statusColor_ = kConnecting;
      lblStatus_->setText(GetResourceText("RES_NETWORK_CONTROL_CONNECTING"));
      break;
    case RemoteStatus::Online:
      statusColor_ = kOnline;
      lblStatus_->setText(GetResourceText("RES_NETWORK_CONTROL_ONLINE"));
      break;
  }
  Common::ContentWidth::Refit(lblStatus_);
  SetWidgetColor(shpLed_, QPalette::Window, statusColor_);
}

// ---- Commands ----

void ctlNodeMonitor::OnCallBackClicked() {
  if (!networkSystem_) return;
  cmdCallBack_->setEnabled(false);
  if (usePassive_) {
    if (pasv_.NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect) {
      pasv_.Disconnect();
      Common::CbasWinAPI::WaitSeconds(1);
    }
    Ask(QStringLiteral("StartPasv"), remotePassword_);
    return;
  }
  const QString listenerInfo = QString::number(networkSystem_->ListenerPort()) +
                               QStringLiteral(",") +
                               Common::basCommonFunction::EscapeComma(
                                   networkSystem_->NetworkDataObject()->ThisNodePassword());
  Ask(QStringLiteral("ListenerInfo"), listenerInfo);
  Ask(QStringLiteral("Connect"), remotePassword_);
}

void ctlNodeMonitor::OnReleaseClicked() {
  if (usePassive_ && IsPassiveInUse())
    pasv_.Disconnect();
  else
    Ask(QStringLiteral("Disconnect"), QString());
}

// ---- Log, message window and password ----

void ctlNodeMonitor::AddLog(const QString& text) {
  const QString line =
      Platform::Clock::Current().CurrentDateTime().toString(QStringLiteral("HH:mm")) +
      QStringLiteral(" ") + text.left(kMaxLogLineLength);
  while (lstMain_->count() >= kMaxLogLines) delete lstMain_->takeItem(lstMain_->count() - 1);
  lstMain_->insertItem(0, line);
  lstMain_->setCurrentRow(0);
  lstMain_->setToolTip(line);
}

void ctlNodeMonitor::AskPasswordLater(std::function<void(const QString&)> goOn) {
  Common::RunEventHandlerLater(this, kAnswerRoutine, [this, goOn = std::move(goOn)] {
    const QString password = AskPassword();
    if (password.isEmpty()) return;
    StoreRemotePassword(password);
    goOn(password);
  });
}

void ctlNodeMonitor::ShowMessage(const QString& text) {
  frmRemoteMessage::ShowOnly(networkSystem_ ? networkSystem_->MainFormObject() : nullptr, Title(),
                             text);
}

QString ctlNodeMonitor::AskPassword() {
  QString stored;
  if (networkSystem_)
    stored =
        OrvikClient2::SavedNodePassword(networkSystem_->ConfigDataObject(), kSection, kPassword)
            .Value();
  return Platform::Prompt::Current()
      .AskText({GetResourceText("RES_NODE_MONITOR_INPUT_PASSWORD"), Title(), stored, true})
      .value_or(QString());
}

void ctlNodeMonitor::StoreRemotePassword(const QString& password) {
  remotePassword_ = password;
  if (networkSystem_)
    OrvikClient2::SavedNodePassword(networkSystem_->ConfigDataObject(), kSection, kPassword)
        .setValue(password);
}

ORVIK_REGISTER_CONTROL(ctlNodeMonitor)

}  // namespace OrvikClientCtrl2
