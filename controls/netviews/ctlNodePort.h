#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

#include "controls/netviews/ctlSimpleNetwork.h"

namespace OrvikClient2 {
class clsNetworkData;
class clsNetworkSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// Makes this node watchable and steerable from a remote node monitor: it
// answers status requests, calls back to the monitor's node or leaves its
// parent on request, and passes every change of this node's network state on
// to the monitors that gave this node's password. Without a node password it
// listens on the loopback address only, since a password-less node would
// otherwise let anyone on the network make it call back to their computer.
class ctlNodePort : public QObject {
  Q_OBJECT

 public:
  static constexpr qint32 kDefaultPort = 2036;
  // The port monitors call back to when they name none or this one.
  static constexpr qint32 kDefaultListenerPort = 2035;
  // A monitor's request for the status with the node password, and the
  // answer while it gave none.
  static inline const QString kStatusWithPassword = QStringLiteral("StatusWithPassword");
  static inline const QString kPasswordRequired = QStringLiteral("PasswordRequired");
  // The links one computer may hold, and the links kept for computers that
  // hold none, so that one monitor that knows the password cannot keep out
  // the others.
  static constexpr int kLinksPerComputer = 4;
  static constexpr int kLinksForNewComputers = 2;

  explicit ctlNodePort(QObject* parent = nullptr);
  ~ctlNodePort() override;

  // The port to listen on; set before the network system.
  void setPortNumber(qint32 port) { portNumber_ = port; }
  // Binds the port to the system's network data and starts listening.
  void setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem);

  ctlSimpleNetwork& Link() { return link_; }

  // The status word of a network status: "Disconnect", "Connecting" or "Connect".
  static QString StatusWord(int networkStatus);

 private:
  struct MonitorSlot {
    qint32 callBackPort = 0;
    QString callBackPassword;
    bool authorised = false;
  };
  struct ClientRecord {
    QString computerName;
    QString description;
  };

  void OnDataRequested(const QString& target, const QString& option, int fromIndex,
                       QString& answer);
  QString Answer(const QString& target, const QString& option, int slot);
  QString AnswerConnect(const QString& password, int slot);
  QString AnswerDisconnect(int slot);
  QString AnswerRemoteHost(int slot) const;
  enum class PasswordCheck { kPassed, kFailed, kHeld };
  // kPassed when the password is this node's: the slot is then authorised.
  // A wrong one is counted and logged in the network error list; after too
  // many the slot is closed. kHeld while it waits for its turn: the request
  // gets no answer now and is asked again at the turn.
  PasswordCheck CheckPassword(const QString& password, int slot);
  int Status() const;
  void ResetSlot(int slot);
  void Notify(const QString& target, const QString& option);
  void ConnectNetworkEvents();
  void ListenOnWantedAddress();

  qint32 portNumber_ = kDefaultPort;
  QPointer<OrvikClient2::clsNetworkSystem> networkSystem_;
  QPointer<OrvikClient2::clsNetworkData> networkData_;
  ctlSimpleNetwork link_;
  std::array<MonitorSlot, ctlSimpleNetwork::kMaxClients + 1> monitors_;
  std::array<ClientRecord, ctlSimpleNetwork::kMaxClients + 1> clients_;
};

}  // namespace OrvikClientCtrl2
