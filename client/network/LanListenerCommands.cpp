#include "client/network/LanListenerCommands.h"

#include <algorithm>

#include "client/network/LanClientChecks.h"
#include "client/network/LanInitialData.h"
#include "client/network/LanRequestFields.h"
#include "client/network/NodePasswordMatch.h"
#include "client/network/clsFolderData.h"
#include "client/network/frmWinsock.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClient2 {

namespace {

const QString kKeepConnect = QStringLiteral("KeepConnect");
const QString kAddSyncData = QStringLiteral("AddSyncData");
const QString kRenewSyncData = QStringLiteral("RenewSyncData");
const QString kRequestNodeAddressWithPassword = QStringLiteral("RequestNodeAddressWithPassword");
const QString kRequestNodeAddress = QStringLiteral("RequestNodeAddress");
const QString kProtocolVersion = QStringLiteral("1.00");

}  // namespace

void LanListenerCommands::CommandArrivalFromClient(qint16 socketIndex, const QString& command,
                                                   const QString& option, const QString& data) {
  // The trace texts are made only while the debug log is written: every
  // relayed change passes here.
  const bool trace = command != kKeepConnect;
  const auto traceTail = [&] {
    return QStringLiteral(" SocketIndex = ") + QString::number(socketIndex) +
           QStringLiteral(" Command = ") + command;
  };
  if (trace && form_.DebugMode())
    form_.WriteTrace(QStringLiteral("frmWinsock.CommandArrivalFromClient 開始") + traceTail());
  try {
    Dispatch(socketIndex, command, option, data);
  } catch (const std::exception& error) {
    form_.ReportError(QStringLiteral("CommandArrivalFromClient"), form_.FailureText(error));
  }
  if (trace && form_.DebugMode())
    form_.WriteTrace(QStringLiteral("frmWinsock.CommandArrivalFromClient 終了") + traceTail());
}

bool LanListenerCommands::LeavesDataAlone(const QString& command) {
  return command == kKeepConnect || command == QLatin1String("RequestProtocol") ||
         command == QLatin1String("RequestConnectFolderName") ||
         command == QLatin1String("SetClientInfo") ||
         command == QLatin1String("RequestRemoteInfo") ||
         command == kRequestNodeAddressWithPassword || command == kRequestNodeAddress;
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
    form_.TakeChangeFromClient(socketIndex, command, option, data);
  } else if (command == QLatin1String("RequestData")) {
    RouteRequest(socketIndex, option, data);
  } else if (command == QLatin1String("AnswerData")) {
    RouteAnswer(socketIndex, option, data);
  } else if (command == kKeepConnect && option == QLatin1String("CallBack")) {
    Send(socketIndex, QStringLiteral("AnswerKeepConnect"), QString(), QString());
  }
}

bool LanListenerCommands::HandleHandshake(qint16 socketIndex, const QString& command,
                                          const QString& option, const QString& data) {
  if (command == QLatin1String("SetClientInfo")) {
    TakeClientInfo(socketIndex, option, data);
  } else if (command == QLatin1String("RequestRemoteInfo")) {
    AnswerRemoteInfo(socketIndex, option);
  } else if (command == kRequestNodeAddressWithPassword || command == kRequestNodeAddress) {
    GrantNodeAddress(socketIndex, command, option);
  } else {
    return false;
  }
  return true;
}

void LanListenerCommands::TakeClientInfo(qint16 socketIndex, const QString& item,
                                         const QString& value) {
  const bool isName = item == QLatin1String("ComputerName");
  if (!isName && item != QLatin1String("NodeDescription")) return;
  const bool acceptable = isName ? LanClientChecks::IsAcceptableComputerName(value)
                                 : LanClientChecks::IsAcceptableDescription(value);
  if (!acceptable) {
    RefuseClient(socketIndex, LanClientChecks::kNodeTextRefused);
    return;
  }
  frmWinsock::ClientSlot& slot = form_.mSlots[socketIndex];
  (isName ? slot.computerName : slot.description) = value;
}

void LanListenerCommands::RefuseClient(qint16 socketIndex,
                                       const LanClientChecks::HandshakeRefusal& refusal) {
  Send(socketIndex, QLatin1String(refusal.notice), QString(), QString());
  // The text is the system's own; what the client sent goes into no entry or line.
  emit form_.SocketErrorToClient(
      socketIndex, form_.mSlots[socketIndex].computerName,
      Common::basCommonFunction::GetResourceText(QLatin1String(refusal.resourceKey)));
  form_.CloseSocket(socketIndex);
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
  // the user's settings anyway; anyone else must know it, and an address that
  // guessed wrong too often is not even compared for a while.
  using Turn = ListenerGuard::PasswordTurn;
  const bool sameUser = form_.IsSameUserPeer(socketIndex);
  const Turn turn = sameUser ? Turn::kCompare : form_.TakePasswordTurn(socketIndex);
  // Answered at its turn, when this request is handled again; meanwhile the
  // client learns that it waits, and behind how many.
  if (turn == Turn::kHold) {
    Send(socketIndex, QLatin1String(LanClientChecks::kPasswordInLineNotice), QString(),
         QString::number(form_.PasswordsBefore(socketIndex)));
    return;
  }
  const bool waiting = turn == Turn::kRefuse;
  const bool passes =
      sameUser || (!waiting && NodePasswordsMatch(password, form_.mThisNodePassword));
  // An empty password is a client that has none stored yet, not a guess.
  ListenerGuard::PasswordFailure failure;
  if (waiting)
    failure = form_.NotePasswordRefused(socketIndex);
  else if (!passes && !password.isEmpty())
    failure = form_.NoteWrongPassword(socketIndex);
  if (passes) {
    form_.SetAuthorized(socketIndex, true);
    frmWinsock::ClientSlot& slot = form_.mSlots[socketIndex];
    slot.grantedComputerName = slot.computerName;
    slot.grantedAddress = form_.BranchPrefix(socketIndex) + slot.computerName;
    emit form_.ClientConnecting(socketIndex);
    Send(socketIndex, QStringLiteral("AnswerNodeAddress"), QString(), slot.grantedAddress);
  } else if (waiting) {
    // The password was not compared: the client is told how long its
    // computer waits, instead of being asked for it again.
    Send(socketIndex, QLatin1String(LanClientChecks::kPasswordWait.notice), QString(),
         QString::number(std::max<qint64>(1, (failure.waitMs + 999) / 1000)));
    form_.CloseSocket(socketIndex);
  } else if (command == kRequestNodeAddressWithPassword) {
    Send(socketIndex, QStringLiteral("PasswordRequired"), QString(), QString());
    if (failure.close) form_.CloseSocket(socketIndex);
  } else {
    form_.CloseSocket(socketIndex);
  }
}

void LanListenerCommands::SendInitialData(qint16 socketIndex, bool incremental,
                                          const QString& dataList) {
  const clsFolderData& folder = form_.Folder();
  form_.StartLoad(socketIndex, incremental ? LanInitialData::IncrementalLoad(folder, dataList)
                                           : LanInitialData::FullLoad(folder));
}

void LanListenerCommands::RouteRequest(qint16 socketIndex, const QString& option,
                                       const QString& data) {
  // A request from below names a requester below the slot it came through;
  // anything else would let a client have answers sent to another node.
  const std::optional<LanRequestFields::Request> request = LanRequestFields::ParseRequest(data);
  if (!request || !request->requestingAddress.startsWith(form_.BranchPrefix(socketIndex))) {
    form_.WriteTrace(QStringLiteral("frmWinsock.CommandArrivalFromClient dropped RequestData") +
                     QStringLiteral(" SocketIndex = ") + QString::number(socketIndex));
    return;
  }
  form_.RouteRequestMessage(QStringLiteral("RequestData"), option, data, false);
}

void LanListenerCommands::RouteAnswer(qint16 socketIndex, const QString& option,
                                      const QString& data) {
  // Only an answer to a request that went down through this slot comes up
  // from it; any other would be taken for an answer that the node never gave.
  if (!form_.TakeAwaitedAnswer(socketIndex, option, data)) {
    form_.WriteTrace(QStringLiteral("frmWinsock.CommandArrivalFromClient dropped AnswerData") +
                     QStringLiteral(" SocketIndex = ") + QString::number(socketIndex));
    return;
  }
  form_.RouteRequestMessage(QStringLiteral("AnswerData"), option, data, false);
}

void LanListenerCommands::Send(qint16 socketIndex, const QString& command, const QString& option,
                               const QString& data) {
  form_.SendCommandToClient(socketIndex, command, option, data);
}

}  // namespace OrvikClient2
