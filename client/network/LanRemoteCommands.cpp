/*
 * Moves the client's side of the link forward message by message: a handler takes an answer from
 * the parent, notes what it brings and sends the request for the next step. Dispatch tries the
 * handshake, initial data and refusal handlers in that order before the commands of a running
 * link. The class holds nothing but a reference to the form, so the marks for connected, sleeping
 * and same listener live there and are shared by the handlers. The listener's id must be known
 * before the folder name arrives, because the choice between a full and an incremental load is
 * made at that point.
 */
#include "client/network/LanRemoteCommands.h"

#include <QStringList>
#include <algorithm>

#include "client/network/LanClientChecks.h"
#include "client/network/LanInitialData.h"
#include "client/network/LanRefusalNotice.h"
#include "client/network/WholeNumberField.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/frmWinsock.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionResources.h"
#include "platform/NumberText.h"

namespace OrvikClient2 {

namespace {

namespace Tokens = Common::DelimiterTokens;

const QString kNodeVersion = QStringLiteral("2.29");

// Splitting an empty text would give one empty line, so it is turned into no lines instead.
QStringList SplitLines(const QString& joined) {
  return joined.isEmpty() ? QStringList() : joined.split(Tokens::kLineDelimiter);
}

// The number is read as a double and its fraction cut off: 1536.7 gives 1536. Negative values, NaN
// and values from 9.0e18 up give 0; that bound lies below the largest qint64 (about 9.22e18), so
// the cast cannot overflow.
qint64 ReadSize(const QString& text) {
  const double value = Platform::NumberText::LeadingNumber(text);
  return value >= 0 && value < 9.0e18 ? static_cast<qint64>(value) : 0;
}

}  // namespace

void LanRemoteCommands::LinkOpened() {
  SendClientInfo();
  // The order of the tests matters: a move request carries the user id as well, so with both set
  // the move must be found first.
  if (!form_.mCloudMoveRequest.isEmpty())
    Send(QStringLiteral("Cloud::RequestMoveData"), form_.mCloudUserId, form_.mCloudMoveRequest);
  else if (!form_.mCloudUserId.isEmpty())
    Send(QStringLiteral("Cloud::RequestNodeService"), form_.mCloudUserId, form_.mConnectPassword);
  else
    Send(QStringLiteral("RequestNodeAddressWithPassword"), form_.mConnectPassword);
}

void LanRemoteCommands::Wake() {
  // Only the sleep mark is cleared here. The link counts as connected again when
  // CompleteInitialData runs at the end of the new handshake.
  form_.mIsLinkSleep = false;
  emit form_.Connecting();
  SendClientInfo();
  Send(QStringLiteral("RequestNodeAddressWithPassword"), form_.mConnectPassword);
}

void LanRemoteCommands::SendClientInfo() {
  const QString setClientInfo = QStringLiteral("SetClientInfo");
  Send(setClientInfo, QStringLiteral("ComputerName"), form_.ThisComputerName());
  Send(setClientInfo, QStringLiteral("NodeDescription"), form_.mNodeDescription);
  Send(setClientInfo, QStringLiteral("NodeVersion"), kNodeVersion);
  // The answers come back as AnswerRemoteInfo. ListenerID has to be asked for this early, since
  // its answer decides mIsSameListener before TakeConnectFolderName reads it.
  for (const char* item : {"ComputerName", "NodeDescription", "ListenerID", "ProtocolVersion"})
    Send(QStringLiteral("RequestRemoteInfo"), QString::fromLatin1(item));
}

void LanRemoteCommands::CommandArrivalFromRemote(const QString& command, const QString& option,
                                                 const QString& data) {
  // The trace texts are made only while the debug log is written: every
  // relayed change passes here.
  if (form_.DebugMode())
    form_.WriteTrace(QStringLiteral("frmWinsock.CommandArrivalFromRemote 開始 Command = ") +
                     command);
  // A standard exception ends the handling of this one message and is reported; what was changed
  // before the throw stays changed, and later messages can still be handled.
  try {
    Dispatch(command, option, data);
  } catch (const std::exception& error) {
    form_.ReportError(QStringLiteral("CommandArrivalFromRemote"), form_.FailureText(error));
  }
  if (form_.DebugMode())
    form_.WriteTrace(QStringLiteral("frmWinsock.CommandArrivalFromRemote 終了 Command = ") +
                     command);
}

void LanRemoteCommands::Dispatch(const QString& command, const QString& option,
                                 const QString& data) {
  // A handler returns true once it knows the command, and the chain stops there, so no message is
  // handled twice. A command that no branch below knows either is ignored.
  if (HandleHandshake(command, option, data) || HandleInitialData(command, option, data) ||
      HandleRefusal(command, data))
    return;
  if (command == QLatin1String("SetSleep")) {
    // Both marks change before the signal, so a directly connected slot already sees the link
    // asleep. The link itself is not closed here; SetWake arrives over it.
    form_.mIsLinkConnected = false;
    form_.mIsLinkSleep = true;
    emit form_.Disconnected();
  } else if (command == QLatin1String("SetWake")) {
    Wake();
  } else if (command == QLatin1String("AddSyncData")) {
    if (form_.DebugMode())
      form_.WriteTrace(
          QStringLiteral("frmWinsock.CommandArrivalFromRemote AddSyncData TargetValue = ") +
          option + u' ' + data);
    form_.AddSyncData(option, data, true);
  } else if (command == QLatin1String("RenewSyncData")) {
    form_.WriteTrace(
        QStringLiteral("frmWinsock.CommandArrivalFromRemote RenewSyncData TargetValue = ") +
        option);
    form_.RenewSyncData(option, data, true);
  } else if (command == QLatin1String("RequestData") || command == QLatin1String("AnswerData")) {
    form_.RouteRequestMessage(command, option, data, true);
  } else if (command == LanRefusalNotice::kCommand) {
    form_.PassRefusalBack(option, data);
  }
}

// An undisturbed full load passes through AnswerNodeAddress, AnswerProtocol,
// AnswerConnectFolderName and AnswerOptionalData, each sending the request for the one after it.
// The result tells whether the command was known, not whether the handshake goes on: it is true
// for the branches that close the link too.
bool LanRemoteCommands::HandleHandshake(const QString& command, const QString& option,
                                        const QString& data) {
  if (command == QLatin1String("PasswordRequired")) {
    // The address and port are read for the signal while the link is still open.
    emit form_.PasswordRequested(form_.RemoteIP(), form_.mRemotePort);
    form_.CloseLink();
  } else if (command == QLatin1String("Cloud::UserIdRequired")) {
    emit form_.CloudPasswordRequested(form_.RemoteIP(), form_.mRemotePort);
    form_.CloseLink();
  } else if (command == QLatin1String("Cloud::Offline")) {
    // Closed before the signal, so that a slot which opens a new link at once does not have it
    // closed by this call.
    form_.CloseLink();
    emit form_.ConnectFailed(
        Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CLOUD_SERVER_OFFLINE")));
  } else if (command == QLatin1String("Cloud::RequestClientInfo")) {
    SendClientInfo();
    Send(QStringLiteral("RequestNodeAddress"));
  } else if (command == QLatin1String("AnswerRemoteInfo")) {
    TakeRemoteInfo(option, data);
  } else if (command == QLatin1String("AnswerNodeAddress")) {
    form_.mNodeAddress = data;
    Send(QStringLiteral("RequestProtocol"));
  } else if (command == QLatin1String("AnswerProtocol")) {
    // The names must match exactly, case included. On a mismatch no further request goes out,
    // which ends the handshake.
    if (data != form_.mProtocolName)
      form_.CloseLink();
    else
      Send(QStringLiteral("RequestConnectFolderName"));
  } else if (command == QLatin1String("AnswerConnectFolderName")) {
    TakeConnectFolderName(data);
  } else if (command == QLatin1String("AnswerOptionalData")) {
    // The names are registered before the load is asked for, so the folder knows them when their
    // data arrives.
    RegisterOptionalData(data);
    Send(QStringLiteral("RequestInitDataSize"));
  } else {
    return false;
  }
  return true;
}

bool LanRemoteCommands::HandleInitialData(const QString& command, const QString& option,
                                          const QString& data) {
  if (command == QLatin1String("AnswerInitDataSize")) {
    const qint64 size = ReadSize(data);
    emit form_.GotInitDataSize(size);
    // Without room no request is sent and the load stops here, although the size has already been
    // announced.
    if (form_.MakeRoomForInitData(size)) Send(QStringLiteral("RequestInitData"));
  } else if (command == QLatin1String("AnswerIncrementalInitDataSize")) {
    const qint64 size = ReadSize(data);
    emit form_.GotInitDataSize(size);
    if (form_.MakeRoomForInitData(size))
      Send(QStringLiteral("RequestIncrementalInitData"), QString(),
           LanInitialData::DataList(form_.Folder()));
  } else if (command == QLatin1String("AnswerSyncDataVersion")) {
    clsFolderData& folder = form_.Folder();
    if (folder.IsKeepSyncData())
      if (clsFileData* entry = folder.FileData(option))
        entry->setVersion(LanInitialData::ReadNumber(data));
  } else if (command == QLatin1String("AnswerInitData")) {
    clsFolderData& folder = form_.Folder();
    // The joined text is stored only by a folder that keeps its data; it is what a later
    // incremental load appends to.
    if (folder.IsKeepSyncData()) folder.SetJoinedData(option, data);
    folder.SetInitData(option, SplitLines(data));
  } else if (command == QLatin1String("AnswerIncrementalInitData")) {
    clsFolderData& folder = form_.Folder();
    // The answer is appended first and the whole text split afterwards, so the initial data holds
    // the kept lines as well as the new ones. Splitting the answer alone would lose the kept
    // lines.
    folder.AppendJoinedData(option, data);
    folder.SetInitData(option, SplitLines(folder.JoinedData(option)));
  } else if (command == QLatin1String("AnswerInitDataComplete")) {
    CompleteInitialData();
  } else {
    return false;
  }
  return true;
}

bool LanRemoteCommands::HandleRefusal(const QString& command, const QString& data) {
  if (command == QLatin1String(LanClientChecks::kPasswordWait.notice)) {
    // The parent's number is shown only within the longest wait it may tell.
    const qint32 seconds = std::clamp(ReadLongField(data).value_or(0), qint32{1},
                                      LanClientChecks::kMaxPasswordWaitSeconds);
    // An unreadable number counts as 0 and is shown as 1 second; one above the limit is shown as
    // the limit.
    form_.CloseLinkFailing(Common::basCommonFunction::FormatResourceText(
        QLatin1String(LanClientChecks::kPasswordWait.resourceKey), QString::number(seconds)));
    return true;
  }
  if (command == QLatin1String(LanClientChecks::kPasswordInLineNotice)) {
    // The link stays: the answer comes at the password's turn.
    const qint32 before = std::clamp(ReadLongField(data).value_or(0), qint32{0},
                                     qint32{LanClientChecks::kMaxPasswordsInLine});
    emit form_.SocketErrorToRemote(
        form_.mRemoteHost, Common::basCommonFunction::FormatResourceText(
                               QStringLiteral("RES_NETWORK_PASSWORD_IN_LINE"),
                               QString::number(before)));
    return true;
  }
  // These notices carry no number, so their data is not read.
  for (const LanClientChecks::HandshakeRefusal& refusal :
       {LanClientChecks::kNodeTextRefused, LanClientChecks::kInitDataRefused}) {
    if (command != QLatin1String(refusal.notice)) continue;
    form_.CloseLinkFailing(
        Common::basCommonFunction::GetResourceText(QLatin1String(refusal.resourceKey)));
    return true;
  }
  return false;
}

void LanRemoteCommands::TakeRemoteInfo(const QString& item, const QString& value) {
  if (item == QLatin1String("ComputerName")) {
    form_.mRemoteHost = value;
  } else if (item == QLatin1String("NodeDescription")) {
    form_.mRemoteDescription = value;
  } else if (item == QLatin1String("ListenerID")) {
    form_.mRemoteListenerID = value;
    // An empty id names no listener, so it never stands for data loaded before.
    form_.mIsSameListener =
        !value.isEmpty() && form_.mFolderData && value == form_.mFolderData->ListenerID();
  }
}

void LanRemoteCommands::TakeConnectFolderName(const QString& name) {
  form_.mConnectFolderName = name;
  clsFolderData& folder = form_.Folder();
  // The incremental load builds on what the folder holds and sends its list to the parent, so
  // InitFiles may run only on the way to a full load.
  if (form_.mIsSameListener) {
    Send(QStringLiteral("RequestIncrementalInitDataSize"), QString(),
         LanInitialData::DataList(folder));
  } else {
    folder.InitFiles();
    Send(QStringLiteral("RequestOptionalData"));
  }
}

void LanRemoteCommands::RegisterOptionalData(const QString& list) {
  clsFolderData& folder = form_.Folder();
  const QStringList fields = list.split(Tokens::kRequestDelimiter);
  // Names and values alternate: the fields a, 1, b, 2, c give the pairs (a, 1) and (b, 2), and the
  // c without a value is dropped. An empty list splits into one empty field and adds nothing.
  for (qsizetype index = 0; index + 1 < fields.size(); index += 2) {
    const QString& name = fields[index];
    // A name the folder already has keeps its entry and value.
    if (name.isEmpty() || folder.HasFile(name)) continue;
    folder.AddFile(name, fields[index + 1], true, OrvikEncodeType::oecUnicode, false);
    if (clsFileData* entry = folder.FileData(name)) entry->setIsOptionalData(true);
  }
}

void LanRemoteCommands::CompleteInitialData() {
  clsFolderData& folder = form_.Folder();
  // Stored only now that the load is complete: TakeRemoteInfo compares this id at the next
  // handshake, and a match leads to an incremental load. A load broken off earlier does not reach
  // this line.
  if (folder.IsKeepSyncData()) folder.setListenerID(form_.mRemoteListenerID);
  emit form_.GotInitData();
  Send(QStringLiteral("SetConnect"));
  form_.mIsLinkConnected = true;
  form_.mIsLinkSleep = false;
  emit form_.Connected();
  // Cleared after both signals, so slots that run directly can still read the initial data.
  for (clsFileData* entry : folder.FileCollection()) entry->ClearInitData();
  if (!form_.mCloudMoveRequest.isEmpty()) Send(QStringLiteral("Cloud::CloseNode"));
}

void LanRemoteCommands::Send(const QString& command, const QString& option, const QString& data) {
  form_.SendCommandToRemote(command, option, data);
}

}  // namespace OrvikClient2
