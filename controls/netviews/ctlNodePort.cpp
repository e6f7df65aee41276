#include "controls/netviews/ctlNodePort.h"

#include <QHostAddress>

#include "client/network/HostExpression.h"
#include "client/network/NodePasswordMatch.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/NumberText.h"
#include "platform/TrimSpaces.h"

namespace OrvikClientCtrl2 {

namespace {

using OrvikClient2::clsNetworkData;

const QString kListenerInfo = QStringLiteral("ListenerInfo");
const QString kConnect = QStringLiteral("Connect");
const QString kDisconnect = QStringLiteral("Disconnect");
const QString kStatus = QStringLiteral("Status");
const QString kRemoteHost = QStringLiteral("RemoteHost");
const QString kSuccess = QStringLiteral("Success");
const QString kFailure = QStringLiteral("Failure");

QString Indexed(qint16 index) {
  return QStringLiteral("(") + QString::number(index) + QStringLiteral(")");
}

}  // namespace

ctlNodePort::ctlNodePort(QObject* parent) : QObject(parent) {
  link_.Guard().setLimits(OrvikClient2::ListenerGuard::Limits::SharedSlots(
      ctlSimpleNetwork::kMaxClients, kLinksPerComputer, kLinksForNewComputers));
  connect(&link_, &ctlSimpleNetwork::DataRequested, this, &ctlNodePort::OnDataRequested);
  connect(&link_, &ctlSimpleNetwork::ClientConnecting, this, &ctlNodePort::ResetSlot);
  connect(&link_, &ctlSimpleNetwork::ClientDisconnected, this, &ctlNodePort::ResetSlot);
  // Counted failures of an address whose links may all be gone: the port's own entry.
  connect(&link_.Guard(), &OrvikClient2::ListenerGuard::HeldFailuresLogged, this,
          [this](const QString& text) {
            if (networkData_) networkData_->AddError(QStringLiteral("P0"), text, QString());
          });
}

ctlNodePort::~ctlNodePort() {
  link_.blockSignals(true);
  if (link_.IsListen()) link_.StopListen();
}

QString ctlNodePort::StatusWord(int networkStatus) {
  switch (networkStatus) {
    case 1:
      return QStringLiteral("Connecting");
    case 2:
      return kConnect;
    default:
      return kDisconnect;
  }
}

void ctlNodePort::setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem) {
  if (networkData_) networkData_->disconnect(this);
  networkSystem_ = networkSystem;
  networkData_ = networkSystem ? networkSystem->NetworkDataObject() : nullptr;
  if (!networkData_) return;
  // The node password is one secret, whichever port takes the guess.
  link_.Guard().SharePasswordBudget(networkData_->NodeListenerGuard());
  ConnectNetworkEvents();
  ListenOnWantedAddress();
}

// Only a node with a password may be steered from other computers. The
// password may be given after binding (the connect dialog), so the choice is
// made again whenever this node connects.
void ctlNodePort::ListenOnWantedAddress() {
  if (!networkData_) return;
  const QHostAddress wanted = networkData_->ThisNodePassword().isEmpty()
                                  ? QHostAddress(QHostAddress::LocalHost)
                                  : QHostAddress(QHostAddress::Any);
  if (link_.IsListen() && link_.ListenAddress() == wanted) return;
  if (link_.IsListen()) link_.StopListen();
  link_.StartListen(portNumber_, wanted);
  if (!link_.IsListen())
    Common::basCommonFunction::WriteDebugLog(
        QStringLiteral("[Error] ctlNodePort: the node port cannot listen on ") +
        QString::number(portNumber_));
}

void ctlNodePort::ConnectNetworkEvents() {
  clsNetworkData* data = networkData_;
  connect(data, &clsNetworkData::Connecting, this,
          [this] { Notify(QStringLiteral("Connecting"), QString()); });
  connect(data, &clsNetworkData::Connected, this, [this] {
    Notify(QStringLiteral("Connected"), networkData_->RemoteIP());
    ListenOnWantedAddress();
  });
  connect(data, &clsNetworkData::Disconnected, this,
          [this] { Notify(QStringLiteral("Disconnected"), QString()); });
  connect(data, &clsNetworkData::ConnectFailed, this, [this](const QString& description) {
    const QString host = networkData_->FailedRemoteHost();
    Notify(QStringLiteral("ConnectFailed"),
           host.isEmpty() ? description
                          : description + QStringLiteral(" (") + host + QStringLiteral(")"));
  });
  connect(data, &clsNetworkData::ClientConnecting, this,
          [this](qint16 index) { Notify(QStringLiteral("ClientConnecting"), Indexed(index)); });
  connect(data, &clsNetworkData::ClientConnected, this, [this](qint16 index) {
    if (index < 0 || index > ctlSimpleNetwork::kMaxClients) return;
    clients_[index] = {networkData_->ClientComputerName(index),
                       networkData_->ClientDescription(index)};
    Notify(QStringLiteral("ClientConnected"),
           Indexed(index) + QStringLiteral(" ") + clients_[index].computerName +
               QStringLiteral(" ") + clients_[index].description);
  });
  connect(data, &clsNetworkData::ClientDisconnected, this, [this](qint16 index) {
    if (index < 0 || index > ctlSimpleNetwork::kMaxClients || Status() != 2) return;
    Notify(QStringLiteral("ClientDisconnected"),
           Indexed(index) + QStringLiteral(" ") + clients_[index].computerName +
               QStringLiteral(" ") + clients_[index].description);
  });
  connect(data, &clsNetworkData::SocketErrorToClient, this,
          [this](qint16 index, const QString&, const QString& description) {
            Notify(QStringLiteral("SocketErrorToClient"),
                   Indexed(index) + QStringLiteral(" ") + description);
          });
  connect(data, &clsNetworkData::SocketErrorToRemote, this,
          [this](const QString&, const QString& description) {
            Notify(QStringLiteral("SocketErrorToRemote"), description);
          });
}

void ctlNodePort::Notify(const QString& target, const QString& option) {
  for (int slot = 1; slot <= ctlSimpleNetwork::kMaxClients; ++slot)
    if (monitors_[slot].authorised) link_.SendRequestToClient(target, option, slot);
}

void ctlNodePort::ResetSlot(int slot) {
  if (slot >= 0 && slot <= ctlSimpleNetwork::kMaxClients) monitors_[slot] = MonitorSlot{};
}

int ctlNodePort::Status() const {
  return networkData_ ? static_cast<int>(networkData_->NetworkStatus()) : 0;
}

ctlNodePort::PasswordCheck ctlNodePort::CheckPassword(const QString& password, int slot) {
  using Turn = OrvikClient2::ListenerGuard::PasswordTurn;
  const Turn turn = link_.TakeClientPasswordTurn(slot);
  if (turn == Turn::kHold) return PasswordCheck::kHeld;
  const bool waiting = turn == Turn::kRefuse;
  if (!waiting && networkData_ &&
      OrvikClient2::NodePasswordsMatch(password, networkData_->ThisNodePassword())) {
    monitors_[slot].authorised = true;
    link_.SetClientTrusted(slot);
    return PasswordCheck::kPassed;
  }
  // An empty password is a monitor that has none yet, not a guess.
  if (password.isEmpty() && !waiting) return PasswordCheck::kFailed;
  const OrvikClient2::ListenerGuard::PasswordFailure failure =
      waiting ? link_.ClientPasswordRefused(slot) : link_.ClientPasswordFailed(slot);
  if (networkData_ && !failure.text.isEmpty())
    networkData_->AddError(QStringLiteral("P") + QString::number(slot), failure.text,
                           link_.ClientComputerName(slot));
  // Closed without an answer: the monitor learns no more from this link.
  if (failure.close) link_.CloseSocket(slot);
  return PasswordCheck::kFailed;
}

void ctlNodePort::OnDataRequested(const QString& target, const QString& option, int fromIndex,
                                  QString& answer) {
  try {
    if (fromIndex < 1 || fromIndex > ctlSimpleNetwork::kMaxClients || !networkData_) return;
    answer = target + QStringLiteral(":") + Answer(target, option, fromIndex);
  } catch (const std::exception& error) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ctlNodePort.DataRequested ") +
                                             QString::fromUtf8(error.what()));
  }
}

QString ctlNodePort::Answer(const QString& target, const QString& option, int slot) {
  MonitorSlot& monitor = monitors_[slot];
  if (target == kListenerInfo) {
    const qsizetype comma = option.indexOf(QLatin1Char(','));
    const QString portText = Platform::TrimSpaces(comma < 0 ? option : option.left(comma));
    const double port = Platform::NumberText::LeadingNumber(portText);
    monitor.callBackPort = port >= 1 && port <= 65535 ? static_cast<qint32>(port) : 0;
    monitor.callBackPassword =
        comma < 0
            ? QString()
            : Common::basCommonFunction::UnescapeComma(Platform::TrimSpaces(option.mid(comma + 1)));
    return QString();
  }
  if (target == kConnect) return AnswerConnect(option, slot);
  if (target == kDisconnect) return AnswerDisconnect(slot);
  if (target == kStatus) {
    const PasswordCheck check = CheckPassword(option, slot);
    if (check == PasswordCheck::kFailed) link_.CloseSocket(slot);
    return check == PasswordCheck::kPassed ? StatusWord(Status()) : QString();
  }
  if (target == kStatusWithPassword)
    return CheckPassword(option, slot) == PasswordCheck::kPassed ? StatusWord(Status())
                                                                 : kPasswordRequired;
  if (target == kRemoteHost) return AnswerRemoteHost(slot);
  return QString();
}

QString ctlNodePort::AnswerConnect(const QString& password, int slot) {
  if (Status() != 0) return kFailure;
  if (CheckPassword(password, slot) != PasswordCheck::kPassed)
    return password.isEmpty() ? kPasswordRequired : kFailure;
  MonitorSlot& monitor = monitors_[slot];
  if (!networkSystem_) return kFailure;
  const QString address = link_.ClientComputerIpAddress(slot);
  const bool defaultPort =
      monitor.callBackPort == 0 || monitor.callBackPort == kDefaultListenerPort;
  const QString expression =
      defaultPort ? address : OrvikClient2::HostExpression::WithPort(address, monitor.callBackPort);
  const QString callBackPassword = monitor.callBackPort == 0 ? QString() : monitor.callBackPassword;
  networkSystem_->setIsLoadListener(true);
  networkSystem_->setIsStartBackup(true);
  networkSystem_->Connect(expression, callBackPassword, false, QString());
  return kSuccess;
}

QString ctlNodePort::AnswerDisconnect(int slot) {
  if (!monitors_[slot].authorised || Status() == 0 || !networkSystem_) return kFailure;
  networkSystem_->Disconnect();
  return kSuccess;
}

QString ctlNodePort::AnswerRemoteHost(int slot) const {
  if (!monitors_[slot].authorised || Status() != 2) return QString();
  return link_.ClientComputerIpAddress(slot) == networkData_->RemoteIP() ? QStringLiteral("You")
                                                                         : QStringLiteral("Other");
}

}  // namespace OrvikClientCtrl2
