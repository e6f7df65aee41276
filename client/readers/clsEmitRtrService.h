#pragma once

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/readers/EmitRtrReplyScanner.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"

namespace OrvikClient2 {

class ClientSystemHost;
class clsEmitRtrData;

enum OrvikEmitRtrStatus { oersDisconnect = 0, oersConnecting = 1, oersConnect = 2 };

// Reads one Emit radio time recorder (RTR2) on a serial port into one radio
// session: greets it, polls it for the next package, and turns each new
// package into the session's change records and, by the session's program,
// a start or finish time of a runner or an unattended item.
//
// A package is acknowledged to the recorder only once it is kept: after its
// number in the sequence and its session were checked and its records
// stocked. A package that fails a check is not acknowledged, so the recorder
// keeps it and hands it over again after a reconnect.
//
// Each exchange sends one command and watches the port for the reply on a
// short timer; every timer runs on the program's clock.
class clsEmitRtrService : public QObject {
  Q_OBJECT

 public:
  static inline const QString kSerialSettings = QStringLiteral("1200,N,8,1");
  static constexpr int kReplyTimeout = 500;
  static constexpr int kReplyPollInterval = 10;
  static constexpr int kGreetingAttempts = 2;

  explicit clsEmitRtrService(QObject* parent = nullptr);
  ~clsEmitRtrService() override;

  // Once, by the service host.
  void SetClientSystemObject(ClientSystemHost* clientSystem);

  // The polling interval; 0 leaves the polling still. Takes effect at once.
  int IntervalMilliSec() const { return intervalMilliSec_; }
  void setIntervalMilliSec(int value);
  int ComPortNumber() const { return comPortNumber_; }
  void setComPortNumber(int value) { comPortNumber_ = value; }
  // The session that receives the packages; read again for every package.
  QString SessionObjectId() const { return sessionObjectId_; }
  void setSessionObjectId(const QString& value) { sessionObjectId_ = value; }
  OrvikEmitRtrStatus ConnectionStatus() const { return status_; }

  // Does nothing unless disconnected.
  void Connect();
  void Disconnect();

  // The last package taken: its number 0 to 9 (-1 right after connecting)
  // and its record; and the packages taken since the last Connect.
  int LastPackageNumber() const { return lastPackageNumber_; }
  const QString& LastRtrString() const { return lastRtrString_; }
  int PackageCounter() const { return packageCounter_; }

 signals:
  void Connected();
  void Connecting();
  void Disconnected();
  void ConnectFailed();
  void CommError(const QString& Message);
  void GotFinishPackage(const QString& Message);
  void GotStartPackage(const QString& Message);
  void GotUnattendedPackage(const QString& Message);
  void GotSyncPackage(const QString& Message);
  void IntervalChanged(int NewValue);

 private:
  enum class Awaiting { Nothing, Greeting, Poll };

  void SendGreeting();
  void Begin(Awaiting awaiting, const QByteArray& command);
  bool Write(const QByteArray& command);
  void OnReplyTimer();
  void EndExchange(EmitRtrReplyScanner::Kind kind);
  void CommFailure(const QString& resourceKey);
  void OnPollTimer();
  void HandleGreetingReply(EmitRtrReplyScanner::Kind kind);
  void HandlePollReply(EmitRtrReplyScanner::Kind kind, const QString& record);
  clsEmitRtrData* RtrData() const;

  QPointer<ClientSystemHost> clientSystem_;
  QList<QMetaObject::Connection> connections_;
  std::unique_ptr<Platform::SerialPort> port_;
  Platform::Timer pollTimer_;
  Platform::Timer replyTimer_;
  EmitRtrReplyScanner scanner_;
  Awaiting awaiting_ = Awaiting::Nothing;
  qint64 exchangeStart_ = 0;
  int greetingAttempt_ = 0;

  OrvikEmitRtrStatus status_ = oersDisconnect;
  int comPortNumber_ = 1;
  int intervalMilliSec_ = 0;
  QString sessionObjectId_;
  int lastPackageNumber_ = -1;
  QString lastRtrString_;
  int packageCounter_ = 0;
  // The packages of the session this node stocked whose records have not come
  // back through the journal yet, by serial number: they count as kept, so a
  // recorder read again meanwhile is not stocked twice.
  QString stockedSessionId_;
  QMap<int, QString> stockedPackages_;
};

}  // namespace OrvikClient2
