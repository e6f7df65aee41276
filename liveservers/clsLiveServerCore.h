#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

#include "client/network/ListenerGuard.h"
#include "client/readers/EmitLiveWireBuffer.h"
#include "platform/Timer.h"

class QTcpServer;
class QTcpSocket;

namespace LiveServers {

// The server core both punch servers carry: a TCP server on the live punch
// link with up to ten clients, the store of punch records since start-up,
// the day files ("yyyymmdd.dat" records, "yyyymmdd.log" log lines), the
// battery report and the settings store. The window hands it each punch as a
// finished record text and shows its counters through the signals.
class clsLiveServerCore : public QObject {
  Q_OBJECT

 public:
  static constexpr quint16 kDefaultPort = OrvikClient2::EmitLiveWireBuffer::kDefaultPort;
  static constexpr int kMaxClients = 10;
  // A client's commands are short: more text without "|" than this is abuse.
  static constexpr qsizetype kMaxReceiveChars = 32 * 1024;  // 64 KB of UTF-16
  static constexpr int kIdleSeconds = 300;
  // What may wait unsent for a client beyond its "InitData": a client that
  // reads no more than this is cut off.
  static constexpr qint64 kMaxUnsentBytes = 4 * 1024 * 1024;
  // The connections one peer address may hold: a punch client keeps one,
  // and a computer may run two programs that show punches.
  static constexpr int kConnectionsPerAddress = 2;
  // The last sockets, which only a computer that holds none may take.
  static constexpr int kSocketsForNewComputers = 2;
  // What a log line keeps of a client's text.
  static constexpr qsizetype kMaxLoggedChars = 200;
  static constexpr int kNetworkTickMs = 10000;

  // `dataFolder`: the day files' folder; `settingsFile`: the settings shared
  // by both servers; `port`: the link's port (0: any free one).
  clsLiveServerCore(const QString& dataFolder, const QString& settingsFile, quint16 port,
                    QObject* parent = nullptr);
  ~clsLiveServerCore() override;

  // The start-up of both windows: empty store, first log lines, listening,
  // today's day file read back.
  void Start();
  bool StartServer();
  void AddData(const QString& newValue);
  void AddLog(const QString& newValue);

  int ClientCount() const;
  int WinSockCount() const { return socketCount_; }
  int RecordCount() const { return dataList_.size(); }
  const QString& AllData() const { return allData_; }
  // The port actually listened on (0 when not listening).
  quint16 ListeningPort() const;
  // Why the server does not listen; empty while it does.
  QString ListenFailure() const { return listenFailure_; }
  // The handshake time and what one peer address may hold.
  OrvikClient2::ListenerGuard& Guard() { return guard_; }
  void setUnsentLimitBytes(qint64 limitBytes) { unsentLimitBytes_ = limitBytes; }
  QString DataFolder() const { return dataFolder_; }

  void setRegistoryKeyName(const QString& name);
  QString RegistoryKey() const { return registoryKey_; }
  QString RegistoryValue(const QString& category, const QString& item,
                         const QString& defaultValue = QString()) const;
  void setRegistoryValue(const QString& category, const QString& item, const QString& defaultValue,
                         const QString& value);

  // "85% (2.5h)", "85% " when the time is unknown, empty without a battery.
  static QString GetBatteryInfo();

 signals:
  void RecordCountChanged(int count);
  void SocketCountChanged(int count);
  void RecordAdded(const QString& record);

 private:
  struct Client {
    QTcpSocket* socket = nullptr;
    bool loggedIn = false;
    qint64 initDataBytes = 0;  // what its "InitData" took: it may wait unsent besides the limit
    QDateTime lastReceive;
    OrvikClient2::EmitLiveWireBuffer buffer{kMaxReceiveChars};
  };

  void OnNewConnection();
  void OnDataArrival(QTcpSocket* socket);
  void OnSocketError(QTcpSocket* socket);
  void HandleClientRequest(int index, const QString& command, const QString& argument);
  void SendToClient(const QString& data, int index);
  void CloseClient(int index);
  void CheckIdleClients();
  int IndexOf(const QTcpSocket* socket) const;
  void DropSocket(int index);
  // Drops a socket that has not logged in, with its log line; its index, or 0.
  int DropUnloggedSocket(const QTcpSocket& socket);
  void OnHandshakeExpired(const QTcpSocket* socket);
  // Cuts the client off when more than it may hold waits unsent; true then.
  bool CutSlowClient(int index);
  void AppendLine(const QString& fileName, const QString& line);
  void LoadTodaysData();

  QString dataFolder_;
  QString settingsFile_;
  quint16 port_;
  QString registoryKey_;
  QTcpServer* server_;
  std::array<Client, kMaxClients + 1> clients_;  // element 0 unused: clients are 1 to 10
  int socketCount_ = 0;
  QStringList dataList_;
  QString allData_;
  QString listenFailure_;
  qint64 unsentLimitBytes_ = kMaxUnsentBytes;
  Platform::Timer networkTimer_;
  OrvikClient2::ListenerGuard guard_;
};

}  // namespace LiveServers
