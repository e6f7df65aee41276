#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "client/network/Utf16FrameBuffer.h"
#include "platform/Timer.h"

class QTcpSocket;

namespace OrvikClient2 {

// The TCP link of a client node to its parent. As a plain link it passes the
// host's text to the socket and cuts the arriving stream into messages at the
// command end token. As a durable link (granted by the cloud service) it
// numbers every message, keeps it until the far side acknowledges it and, when
// the TCP connection drops, connects again by itself and resumes, so that no
// message is lost or delivered twice. A LAN listener refuses the durable
// request and the link then stays plain, so the host never sees the durable
// frames. It has no window: it is a socket and three timers.
class ctlDurableSocket : public QObject {
  Q_OBJECT

 public:
  // Reconnection attempts before a durable link gives up. They count across
  // resumptions until the link has held for the silence limit, so a server
  // that drops or refuses every resumption at once cannot keep it going.
  static constexpr int kMaxReConnectAttempts = 20;

  explicit ctlDurableSocket(QObject* parent = nullptr);
  ~ctlDurableSocket() override;

  bool UseDurableMode() const { return mUseDurableMode; }
  void setUseDurableMode(bool useDurableMode) { mUseDurableMode = useDurableMode; }
  QString LocalHostName() const;
  QString LocalIP() const;
  QString RemoteHostIP() const;
  // True from the first Connected until Disconnected, also while reconnecting.
  bool IsConnected() const { return mIsConnected; }

  void Connect(const QString& aRemoteHostName, qint32 aPortNum);
  void Disconnect();
  // Sends one message. False, with nothing sent or held, when the message
  // would carry a token that cuts a durable frame.
  bool SendData(const QString& aData);

  // Milliseconds since bytes last came in, or since the link connected.
  qint64 SilentMs() const;
  // True when the peer has said nothing for more than `limitMs` although
  // what this node sent meanwhile left at least half that long ago. A node
  // that was itself held up is not taken for a silent peer: its bytes did not
  // leave, or what came for it meanwhile waits unread.
  bool IsPeerSilent(qint64 limitMs) const;
  // A durable session watches its own silence and resumes.
  bool HasDurableSession() const { return !mDurableConnectionId.isEmpty(); }
  // Ends the link at once, as a cut does, dropping what is unsent:
  // Disconnected with the reason.
  void Drop(const QString& reason) { EndLinkForGood(reason); }

  // Bytes an unfinished incoming message may take before the link is ended.
  qint64 ReceiveLimitBytes() const { return mReceived.LimitBytes(); }
  void setReceiveLimitBytes(qint64 limitBytes) { mReceived.setLimitBytes(limitBytes); }

 signals:
  void Connecting();
  void ConnectFailed(const QString& aErrorDescription);
  void Connected();
  void Disconnected(const QString& aErrorDescription);
  void ConnectionInterrupted(const QString& aErrorDescription);
  void ReConnecting(int aReConnectingCount);
  void ReConnected(int aReConnectingCount);
  void DataArriving(qint64 aArrivalByte, qint64 aTotalByte);
  void DataArrived();
  void DataBodyArrived(const QString& aCommand);
  void SendProgress(qint64 aBytesSent, qint64 aBytesRemaining);
  void SendComplete();
  // The server could not resume the durable connection and granted a new one
  // in its place: messages of the old one may be lost both ways, and the
  // host must start its exchange afresh.
  void SessionRestarted();

 private:
  void OpenSocket();
  void OnSocketConnected();
  void OnSocketReadyRead();
  void OnSocketError();
  void OnBytesWritten(qint64 bytes);
  void OnProtocolCheck();
  void OnReConnectTimer();
  void OnReplaceCheck();

  void ClearDurableState();
  void SendDurableCommand(const QString& header, const QString& payload = QString());
  void SendRawText(const QString& text);
  // Closes the socket; unless aborted, bytes already written still go out.
  void CloseClientSocket(bool abortTransfer = false);
  void CloseSocketByError(const QString& reason);
  void EndLinkForGood(const QString& reason);
  void ProcessClientCommandList();
  void ProcessClientCommand(const QString& piece);
  void HandleData(qint64 number, const QString& argument, const QString& body);
  void HandleAccepted(qint64 number);
  void SendHeldMessage(qint64 number);
  void ReConnect(const QString& reason);

  QPointer<QTcpSocket> mSocket;  // null while the socket is closed
  Platform::Timer mProtocolCheck;
  Platform::Timer mReConnectTimer;
  Platform::Timer mReplaceTimer;

  bool mUseDurableMode = false;
  bool mIsConnected = false;
  QString mRemoteHostName;
  qint32 mPortNum = 0;
  Utf16FrameBuffer mReceived;
  std::optional<QStringList> mCommandList;  // absent while the socket is closed
  bool mIsProcessing = false;
  QString mDurableConnectionId;
  QMap<qint64, QString> mSendList;  // unacknowledged bodies by message number
  qint64 mLastNumber = 0;
  qint64 mAcceptedNumber = 0;
  qint64 mSentNumber = 0;
  qint64 mReceivedNumber = 0;
  bool mIsWaitingAccept = false;
  int mReConnectingCounter = 0;
  qint64 mLastArrivalTick = 0;
  // When bytes first left after the last arrival; none since, when empty.
  std::optional<qint64> mUnansweredSinceTick;
  // When the durable connection last started or resumed.
  qint64 mSessionStartTick = 0;
  // The held messages no longer match what the server asks for: the next
  // connection asks for a new durable connection instead of resuming.
  bool mNeedsNewSession = false;
};

}  // namespace OrvikClient2
