#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "client/readers/EmitLiveTiming.h"
#include "client/readers/EmitLiveWireBuffer.h"
#include "client/readers/clsEmitLiveItem.h"

class QTcpSocket;

namespace Platform {
class Timer;
}

namespace OrvikClient2 {

class ClientSystemHost;
class clsRunnerData;

enum OrvikEmitLiveStatus { oelsDisconnect = 0, oelsConnecting = 1, oelsConnect = 2 };

using EmitLiveItemList = QList<std::shared_ptr<clsEmitLiveItem>>;

// The client of up to five online punch servers, one per slot (0 to 4). Each
// slot keeps its TCP link, asks the server for its name and battery, takes
// the day's punches on connecting and each new punch afterwards, and hands
// every record to the timing rules (EmitLiveTiming), which turn it into a
// time of a runner through the change journal. A slot that loses its link
// after receiving its punches reconnects by itself, three times, 20 s apart.
//
// A server that wants a password or a point chosen first gets the password
// or point window (frmEmitLivePswd, frmEmitLiveSelect), which connects again.
// The link is plain TCP: nothing on it is encrypted, the password a server
// asks for included. The password never enters a log, a setting file or a
// text the panels show; it is remembered only in the user's secret store.
//
// Every member taking a slot or pass index raises RuntimeError
// (SubscriptOutOfRange) for one outside 0 to 4.
class clsEmitLiveService : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSlotCount = 5;
  static constexpr quint16 kServerPort = EmitLiveWireBuffer::kDefaultPort;
  static constexpr int kRetryInterval = 20000;
  static constexpr int kLinkInterval = 30000;
  static constexpr int kRetryCount = 3;
  // A server that has not sent the day's punches this long after the link
  // was asked for counts as failed, so that the slot tries again.
  static constexpr int kHandshakeTimeout = 30000;
  static inline const QString kFunctionName = QStringLiteral("EMIT_LIVE");
  static inline const QString kPasswordTag = QStringLiteral("<Password>");
  static inline const QString kPointTag = QStringLiteral("<Point>");
  static inline const QString kRequestPassword = QStringLiteral("<RequestPassword>");

  explicit clsEmitLiveService(QObject* parent = nullptr);
  ~clsEmitLiveService() override;

  // Once, by the service host.
  void SetClientSystemObject(ClientSystemHost* clientSystem);

  // Where a punch of the pass (0 first to 4 fifth) at the slot's control goes:
  // a timing name, an intermediate point or "MULTIPLE_INTERMEDIATE_POINT".
  QString PointObjectId(int Index, int SeparateIndex) const;
  void setPointObjectId(int Index, int SeparateIndex, const QString& value);
  // "True" or "False"; set from "True"/"False" in any case or a number (true
  // unless 0); any other text raises RuntimeError (TypeMismatch).
  QString UseMsec(int Index) const;
  void setUseMsec(int Index, const QString& value);
  // The records handled since the last initial data; none before them and
  // after the client system began to connect.
  const EmitLiveItemList* ItemList(int Index) const;

  // As asked by the user: ends the slot's automatic reconnecting first.
  void Connect(int Index, const QString& HostName, const QString& PointName = QString());
  void Disconnect(int Index);
  OrvikEmitLiveStatus ConnectionStatus(int Index) const;
  // Lower-cased in A to Z.
  QString RemoteHostName(int Index) const;
  // The point of the last connect, without a password sent with it.
  QString RemotePointName(int Index) const;
  QString OnlineServerName(int Index) const;
  QString OnlineServerBattery(int Index) const;
  // Sends "Clear:"; RuntimeError when the slot's link is not open.
  void ClearServerData(int Index);

  // The point text a connect after a point choice sends.
  static QString ChoicePointText(const QString& EchoedPassword, const QString& Point);

  // The port the servers listen on; tests point it at a loopback server.
  void setServerPort(quint16 port) { serverPort_ = port; }

 signals:
  void Connecting(int Index);
  void Connected(int Index);
  void Disconnected(int Index);
  void NetworkError(int Index, const QString& ErrorDescription);
  // Empty description: the client gave up by itself.
  void ConnectFailed(int Index, const QString& ErrorDescription);
  void KeepRetryConnect(int Index);
  void UnknownCardError(int Index, int32_t CardNumber, double CheckTime);
  void UndecidedCardError(int Index, int32_t CardNumber, double CheckTime);
  // Whether or not the punch gave a time; the runner is valid during the call.
  void GotNewCard(int Index, int32_t CardNumber, const clsRunnerData* RunnerData,
                  const QString& PointObjectId, double CheckTime);
  void GotBatteryStatus(int Index, const QString& BatteryStatus);
  void FeatureSupported(int Index, const QString& FeatureName);

 private:
  struct Slot;

  Slot& At(int Index);
  const Slot& At(int Index) const;
  void ConnectSlot(int index);
  void DisconnectSlot(int index);
  void CloseSocket(Slot& slot);
  void RetryStep(int index);
  void OnSocketConnected(int index);
  void OnSocketClosed(int index);
  void OnSocketError(int index);
  void OnReadyRead(int index);
  void OnLinkTimer(int index);
  void HandleMessage(int index, const EmitLiveWireBuffer::Message& message);
  void HandlePointList(int index, const QString& argument);
  void ProcessRecords(int index, const QStringList& records, bool initial);
  void SendCommand(int index, const QString& message);
  QString ConditionText(const Slot& slot) const;

  std::array<std::unique_ptr<Slot>, kSlotCount> slots_;
  // Shared by the slots: a runner's time given through one server stands in
  // for the runner's own until its record comes back.
  EmitLiveTiming::AppliedTimes appliedTimes_;
  QPointer<ClientSystemHost> clientSystem_;
  QList<QMetaObject::Connection> connections_;
  quint16 serverPort_ = EmitLiveWireBuffer::ServerPort();
  // True while the client closes one of its own sockets.
  bool closing_ = false;
};

}  // namespace OrvikClient2
