#include "client/network/LanListenerCommands.h"

#include <QCryptographicHash>

#include "client/network/ClientChangeCheck.h"
#include "client/network/LanInitialData.h"
#include "client/network/LanRequestFields.h"
#include "client/network/clsFolderData.h"
#include "client/network/frmWinsock.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

const QString kKeepConnect = QStringLiteral("KeepConnect");
const QString kAddSyncData = QStringLiteral("AddSyncData");
const QString kRenewSyncData = QStringLiteral("RenewSyncData");
const QString kRequestNodeAddressWithPassword = QStringLiteral("RequestNodeAddressWithPassword");
const QString kRequestNodeAddress = QStringLiteral("RequestNodeAddress");
const QString kProtocolVersion = QStringLiteral("1.00");

// Data that only the root itself may replace: the change journal, the lock
// table and the network log. A client that renewed one could rewrite history
// or locks for every node.
const QStringList kRootOnlyRenewals = {QStringLiteral("CHANGES"), QStringLiteral("LOCK"),
                                       QStringLiteral("NETWORK-LOG")};

// Compares digests, so neither the length nor the first differing character
// of the password shows in the time the comparison takes.
bool PasswordsMatch(const QString& given, const QString& expected) {
  const QByteArray a = QCryptographicHash::hash(given.toUtf8(), QCryptographicHash::Sha256);
  const QByteArray b = QCryptographicHash::hash(expected.toUtf8(), QCryptographicHash::Sha256);
  char difference = 0;
  for (qsizetype index = 0; index < a.size(); ++index) difference |= a[index] ^ b[index];
  return difference == 0;
}

}  // namespace

void LanListenerCommands::CommandArrivalFromClient(qint16 socketIndex, const QString& command,
                                                   const QString& option, const QString& data) {
  const bool trace = command != kKeepConnect;
  const QString traceTail = QStringLiteral(" SocketIndex = ") + QString::number(socketIndex) +
                            QStringLiteral(" Command = ") + command;
  if (trace)
    form_.WriteTrace(QStringLiteral("frmWinsock.CommandArrivalFromClient 開始") + traceTail);
  try {
    Dispatch(socketIndex, command, option, data);
  } catch (const std::exception& error) {
    form_.ReportError(QStringLiteral("CommandArrivalFromClient"), form_.FailureText(error));
  }
  if (trace)
    form_.WriteTrace(QStringLiteral("frmWinsock.CommandArrivalFromClient 終了") + traceTail);
}

void LanListenerCommands::Dispatch(qint16 socketIndex, const QString& command,
                                   const QString& option, const QString& data) {
  if (HandleHandshake(socketIndex, command, option, data)) return;
  if (!form_.mSlots[socketIndex].authorized) return;
  if (command == QLatin1String("RequestProtocol")) {
    Send(socketIndex, QStringLiteral("AnswerProtocol"), QString(), form_.mProtocolName);
  } else if (command == QLatin1String("RequestConnectFolderName")) {
    Send(socketIndex, QStringLiteral("AnswerConnectFolderName"), QString(),
         form_.ConnectFolderName());
  } else if (command == QLatin1String("RequestOptionalData")) {
    Send(socketIndex, QStringLiteral("AnswerOptionalData"), QString(),
         LanInitialData::OptionalDataList(form_.Folder()));
  } else if (command == QLatin1String("RequestInitDataSize")) {
    Send(socketIndex, QStringLiteral("AnswerInitDataSize"), QString(),
         QString::number(LanInitialData::ByteCount(LanInitialData::FullLoad(form_.Folder()))));
  } else if (command == QLatin1String("RequestIncrementalInitDataSize")) {
    Send(socketIndex, QStringLiteral("AnswerIncrementalInitDataSize"), QString(),
         QString::number(
             LanInitialData::ByteCount(LanInitialData::IncrementalLoad(form_.Folder(), data))));
  } else if (command == QLatin1String("RequestInitData")) {
    SendInitialData(socketIndex, false, QString());
  } else if (command == QLatin1String("RequestIncrementalInitData")) {
    SendInitialData(socketIndex, true, data);
  } else if (command == QLatin1String("SetConnect")) {
    form_.ClientSetConnect(socketIndex);
  } else if (command == kAddSyncData || command == kRenewSyncData) {
    ChangeSyncData(socketIndex, command, option, data);
  } else if (command == QLatin1String("RequestData")) {
    RouteRequest(socketIndex, option, data);
  } else if (command == QLatin1String("AnswerData")) {
    form_.RouteRequestMessage(command, option, data, false);
  } else if (command == kKeepConnect && option == QLatin1String("CallBack")) {
    Send(socketIndex, QStringLiteral("AnswerKeepConnect"), QString(), QString());
  }
}

bool LanListenerCommands::HandleHandshake(qint16 socketIndex, const QString& command,
                                          const QString& option, const QString& data) {
  if (command == QLatin1String("SetClientInfo")) {
    if (option == QLatin1String("ComputerName"))
      form_.mSlots[socketIndex].computerName = data;
    else if (option == QLatin1String("NodeDescription"))
      form_.mSlots[socketIndex].description = data;
  } else if (command == QLatin1String("RequestRemoteInfo")) {
    AnswerRemoteInfo(socketIndex, option);
  } else if (command == kRequestNodeAddressWithPassword || command == kRequestNodeAddress) {
    GrantNodeAddress(socketIndex, command, option);
  } else {
    return false;
  }
  return true;
}

void LanListenerCommands::AnswerRemoteInfo(qint16 socketIndex, const QString& item) {
  QString value;
  if (item == QLatin1String("ComputerName"))
    value = form_.ThisComputerName();
  else if (item == QLatin1String("NodeDescription"))
    value = form_.mNodeDescription;
  else if (item == QLatin1String("ListenerID"))
    value = form_.mListenerID;
  else if (item == QLatin1String("ProtocolVersion"))
    value = kProtocolVersion;
  else
    return;
  Send(socketIndex, QStringLiteral("AnswerRemoteInfo"), item, value);
}

void LanListenerCommands::GrantNodeAddress(qint16 socketIndex, const QString& command,
                                           const QString& password) {
  // A process of the same user on this computer could read the password from
  // the user's settings anyway; anyone else must know it.
  const bool passes =
      form_.IsSameUserPeer(socketIndex) || PasswordsMatch(password, form_.mThisNodePassword);
  if (passes) {
    frmWinsock::ClientSlot& slot = form_.mSlots[socketIndex];
    slot.authorized = true;
    slot.grantedComputerName = slot.computerName;
    slot.grantedAddress =
        form_.mNodeAddress + u'(' + QString::number(socketIndex) + u')' + slot.computerName;
    emit form_.ClientConnecting(socketIndex);
    Send(socketIndex, QStringLiteral("AnswerNodeAddress"), QString(), slot.grantedAddress);
  } else if (command == kRequestNodeAddressWithPassword) {
    Send(socketIndex, QStringLiteral("PasswordRequired"), QString(), QString());
  } else {
    form_.CloseSocket(socketIndex);
  }
}

void LanListenerCommands::SendInitialData(qint16 socketIndex, bool incremental,
                                          const QString& dataList) {
  form_.mSlots[socketIndex].initialized = true;
  const clsFolderData& folder = form_.Folder();
  const LanInitialData::Messages messages = incremental
                                                ? LanInitialData::IncrementalLoad(folder, dataList)
                                                : LanInitialData::FullLoad(folder);
  for (const LanMessageFrame::Message& message : messages)
    Send(socketIndex, message.command, message.option, message.data);
}

void LanListenerCommands::ChangeSyncData(qint16 socketIndex, const QString& command,
                                         const QString& dataName, const QString& lines) {
  if (IsRefusedChange(command, dataName) ||
      IsRefusedFromClient(socketIndex, command, dataName, lines)) {
    form_.WriteTrace(QStringLiteral("frmWinsock.CommandArrivalFromClient refused ") + command +
                     QStringLiteral(" TargetValue = ") + dataName +
                     QStringLiteral(" SocketIndex = ") + QString::number(socketIndex));
    return;
  }
  if (command == kAddSyncData)
    form_.AddSyncData(dataName, lines, false);
  else
    form_.RenewSyncData(dataName, lines, false);
}

bool LanListenerCommands::IsRefusedChange(const QString& command, const QString& dataName) const {
  if (!form_.mIsRootNode) return false;  // the root decides
  if (form_.mFolderData && form_.mFolderData->IsReadOnly()) return true;
  return command == kRenewSyncData && kRootOnlyRenewals.contains(dataName);
}

bool LanListenerCommands::IsRefusedFromClient(qint16 socketIndex, const QString& command,
                                              const QString& dataName,
                                              const QString& lines) const {
  const ClientChangeCheck* check = form_.mClientChangeCheck;
  if (check == nullptr || !form_.mIsRootNode) return false;
  const frmWinsock::ClientSlot& slot = form_.mSlots[socketIndex];
  return !check->IsAccepted(slot.grantedAddress, slot.grantedComputerName,
                            command == kRenewSyncData, dataName, lines);
}

void LanListenerCommands::RouteRequest(qint16 socketIndex, const QString& option,
                                       const QString& data) {
  // A request from below names a requester below the slot it came through;
  // anything else would let a client have answers sent to another node.
  const std::optional<LanRequestFields::Request> request = LanRequestFields::ParseRequest(data);
  const QString below = form_.mNodeAddress + u'(' + QString::number(socketIndex) + u')';
  if (!request || !request->requestingAddress.startsWith(below)) {
    form_.WriteTrace(QStringLiteral("frmWinsock.CommandArrivalFromClient dropped RequestData") +
                     QStringLiteral(" SocketIndex = ") + QString::number(socketIndex));
    return;
  }
  form_.RouteRequestMessage(QStringLiteral("RequestData"), option, data, false);
}

void LanListenerCommands::Send(qint16 socketIndex, const QString& command, const QString& option,
                               const QString& data) {
  form_.SendCommandToClient(socketIndex, command, option, data);
}

}  // namespace OrvikClient2
