/*
 * Keeps the day's records in memory and in a day file, and passes them to clients over TCP. A
 * connection gets a slot from 1 to 10; its bytes are cut into messages, "Connect" logs it in and
 * brings it the stored records, and later records follow as broadcasts. Seated sockets are given
 * up through DropSocket, be it for an error, silence, slow reading or a late login. socketCount_
 * is the highest slot used since StartServer, not the number of connections, so a loop over the
 * slots has to expect empty ones. The handlers share these fields without locks and must stay on
 * one thread.
 */
#include "liveservers/clsLiveServerCore.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

#include "common/CbasGeneralText.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"
#include "platform/Battery.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"

namespace LiveServers {

namespace {

const QString kBaseKey = QStringLiteral("SOFTWARE\\K.Velder");

// File names, log stamps and the idle check all take their time here, so they follow the one
// platform clock.
QDateTime Now() { return Platform::Clock::Current().CurrentDateTime(); }

// A log line is one line whatever a client sent: no control character.
QString OneLogLine(QString text) {
  for (QChar& c : text) {
    const QChar::Category category = c.category();
    if (category == QChar::Other_Control || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph)
      c = QLatin1Char('?');
  }
  return text;
}

// What a log line keeps of a client's long text.
QString ClientText(const QString& text) {
  // 200 characters stay whole; 201 become the first 200 and "...".
  if (text.size() <= clsLiveServerCore::kMaxLoggedChars) return text;
  return text.left(clsLiveServerCore::kMaxLoggedChars) + QStringLiteral("...");
}

}  // namespace

// Only wires the events and sets the limits; the port is opened later, by StartServer.
clsLiveServerCore::clsLiveServerCore(const QString& dataFolder, const QString& settingsFile,
                                     quint16 port, QObject* parent)
    : QObject(parent),
      dataFolder_(dataFolder),
      settingsFile_(settingsFile),
      port_(port),
      server_(new QTcpServer(this)) {
  connect(server_, &QTcpServer::newConnection, this, [this] {
    Common::RunEventHandler(QStringLiteral("sckServer_ConnectionRequest"), [this] { OnNewConnection(); });
  });
  networkTimer_.setInterval(kNetworkTickMs);
  connect(&networkTimer_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("timNetwork_Timer"), [this] { CheckIdleClients(); });
  });
  // Ticks before the server listens do nothing, as socketCount_ is still 0.
  networkTimer_.start();
  // The link has no login: what keeps one computer from holding every
  // socket is its share and the sockets kept for computers that hold none.
  guard_.setLimits(OrvikClient2::ListenerGuard::Limits::SharedSlots(
      kMaxClients, kConnectionsPerAddress, kSocketsForNewComputers));
  connect(&guard_, &OrvikClient2::ListenerGuard::HandshakeExpired, this, [this](const QTcpSocket* socket) {
    Common::RunEventHandler(QStringLiteral("sckServer_Timeout"), [this, socket] { OnHandshakeExpired(socket); });
  });
}

// Logged-in clients are closed one by one so that each leaves its log line. Other sockets are
// children of server_ and go when Qt deletes it with this object.
clsLiveServerCore::~clsLiveServerCore() {
  for (int i = socketCount_; i >= 1; --i) {
    if (clients_[i].loggedIn) CloseClient(i);
  }
}

void clsLiveServerCore::Start() {
  dataList_.clear();
  allData_.clear();
  AddLog(QString(50, QLatin1Char('-')));
  AddLog(QStringLiteral("Start"));
  StartServer();
  // Has to follow StartServer, which empties the store. The server listens already, but
  // newConnection comes through the event loop, so no client is answered before the day is loaded.
  LoadTodaysData();
  emit RecordCountChanged(dataList_.size());
  emit SocketCountChanged(socketCount_);
}

bool clsLiveServerCore::StartServer() {
  socketCount_ = 0;
  // A server that already listens is kept and counts as a success; listen() is not called again on
  // it.
  const bool listening = server_->isListening() || server_->listen(QHostAddress::Any, port_);
  listenFailure_ = listening ? QString()
                             : QStringLiteral("Port %1: %2").arg(port_).arg(server_->errorString());
  dataList_.clear();
  allData_.clear();
  // The window shows the failure too: without a server no client gets a punch.
  AddLog(listening ? QStringLiteral("Start server") : QStringLiteral("Start server failed,") + listenFailure_);
  return listening;
}

// Asks the server rather than port_, since with port 0 the system picks the number.
quint16 clsLiveServerCore::ListeningPort() const {
  return server_->isListening() ? server_->serverPort() : 0;
}

void clsLiveServerCore::LoadTodaysData() {
  QFile file(QDir(dataFolder_).filePath(Now().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".dat")));
  // No file is the normal case before the day's first record, so it is not reported. A file that
  // cannot be opened is, and the store then starts empty.
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] LoadTodaysData ") + file.errorString());
    return;
  }
  const QString text = Platform::CodePage::Decode(file.readAll(), Platform::CodePage::SystemCodePage());
  // AppendLine ends lines with CR LF: the split takes the LF, trimmed() the CR. The empty piece
  // after the last line end is skipped below.
  for (const QString& raw : text.split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) continue;
    // A record holding a link token would break every client's InitData.
    if (line.contains(QLatin1Char('|')) || line.contains(QLatin1Char(';'))) {
      AddLog(QStringLiteral("Skipped backup line,") + line.left(64));
      continue;
    }
    // The two stores must grow together: dataList_ gives the count, allData_ is the text sent at
    // login. Records "A" and "B" make it "A;B;".
    dataList_.append(line);
    allData_ += line + QLatin1Char(';');
  }
  AddLog(QStringLiteral("Load backup data"));
}

// The record must hold neither "|" nor ";": the first ends a message, the second ends a record in
// allData_, and LoadTodaysData skips lines with either.
void clsLiveServerCore::AddData(const QString& newValue) {
  AppendLine(Now().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".dat"), newValue);
  dataList_.append(newValue);
  allData_ += newValue + QLatin1Char(';');
  // The record is in allData_ by now. A client logged in at this moment gets it here, one that
  // logs in later finds it in its "InitData", so none misses it or gets it twice.
  SendToClient(QStringLiteral("NewData:") + newValue, 0);
  emit RecordCountChanged(dataList_.size());
  emit RecordAdded(newValue);
}

void clsLiveServerCore::AddLog(const QString& newValue) {
  // One reading of the clock serves both the file name and the stamp, so a line written at
  // midnight cannot land in the file of another day.
  const QDateTime now = Now();
  AppendLine(now.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"),
             now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss,")) + OneLogLine(newValue));
}

void clsLiveServerCore::AppendLine(const QString& fileName, const QString& line) {
  // The punch stays in memory and is served even when its line is lost.
  QFile file(QDir(dataFolder_).filePath(fileName));
  // The file is opened without text mode, so the line end is written out here, and in the code
  // page LoadTodaysData decodes with.
  const QByteArray bytes =
      Platform::CodePage::Encode(line + QStringLiteral("\r\n"), Platform::CodePage::SystemCodePage());
  // flush() brings a write error out here instead of at closing. The error goes to the debug log,
  // because AddLog would come straight back to this method and fail again.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() ||
      !file.flush()) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] AppendLine ") + file.fileName() +
                                             QLatin1Char(' ') + file.errorString());
  }
}

// Counts logins, unlike WinSockCount: with slots 1 to 3 used and slot 2 not logged in, this gives
// 2 and WinSockCount 3.
int clsLiveServerCore::ClientCount() const {
  int count = 0;
  for (int i = 1; i <= socketCount_; ++i) count += clients_[i].loggedIn ? 1 : 0;
  return count;
}

// 0 means the socket has no slot, which event handlers take as "already dropped". The pointer must
// not be null, or it would match the first empty slot.
int clsLiveServerCore::IndexOf(const QTcpSocket* socket) const {
  for (int i = 1; i <= socketCount_; ++i) {
    if (clients_[i].socket == socket) return i;
  }
  return 0;
}

// Empties the slot for reuse and leaves socketCount_ alone. Calling it on an empty slot just
// resets the fields again. It writes no log line; that is up to the caller.
void clsLiveServerCore::DropSocket(int index) {
  Client& client = clients_[index];
  if (client.socket) {
    guard_.Forget(*client.socket);
    // The signals are cut before abort(), which would otherwise raise "disconnected" and run the
    // close handler in the middle of this one. deleteLater() is needed because the call may come
    // from one of the socket's own signals.
    client.socket->disconnect(this);
    client.socket->abort();
    client.socket->deleteLater();
    client.socket = nullptr;
  }
  client.loggedIn = false;
  client.initDataBytes = 0;
  client.buffer.Clear();
  // An invalid time keeps the idle check off the slot's next client until its first complete
  // message.
  client.lastReceive = QDateTime();
}

// Does not look at loggedIn, so the caller must pass a socket that has not logged in. The freed
// index goes back to guard_.Seat.
int clsLiveServerCore::DropUnloggedSocket(const QTcpSocket& socket) {
  const int index = IndexOf(&socket);
  if (index == 0) return 0;
  DropSocket(index);
  AddLog(QStringLiteral("Client did not log in,disconnected"));
  return index;
}

void clsLiveServerCore::OnHandshakeExpired(const QTcpSocket* socket) {
  if (const int index = IndexOf(socket)) {
    DropSocket(index);
    AddLog(QStringLiteral("Client did not log in,disconnected"));
  } else {
    // The socket has no slot, so there is nothing to empty and just the guard's entry goes.
    guard_.Forget(*socket);
  }
}

bool clsLiveServerCore::CutSlowClient(int index) {
  const Client& client = clients_[index];
  // An "InitData" of 1,000 characters allows 2,002 bytes on top of the limit: with the default of
  // 4,194,304 the client is cut at 4,196,307 unsent bytes. The allowance lasts as long as the
  // connection.
  if (!client.socket || client.socket->bytesToWrite() <= unsentLimitBytes_ + client.initDataBytes) return false;
  AddLog(QStringLiteral("Client does not read,disconnected"));
  DropSocket(index);
  return true;
}

void clsLiveServerCore::OnNewConnection() {
  // One signal may stand for several waiting connections, so the queue is emptied each time.
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    // A peer is held to its share first. A client that has not logged in yet
    // keeps its socket until its time to do so runs out, unless every socket
    // is taken: then the oldest of them makes room for the newcomer.
    const auto freeSocket = [this] {
      // Gaps are filled before a new slot is opened: with 1 to 3 used and 2 empty the answer is 2,
      // with all three taken it is 4, and with ten taken 0.
      for (int i = 1; i <= socketCount_; ++i) {
        if (!clients_[i].socket) return i;
      }
      return socketCount_ < kMaxClients ? socketCount_ + 1 : 0;
    };
    const int index = guard_.Seat(
        *socket, freeSocket, [this](const QTcpSocket& shed) { return DropUnloggedSocket(shed); });
    if (index == 0) {
      // The peer holds its share, or every socket has logged in: closed at once.
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // A reused slot lies at or below the count, which therefore grows only for a new one.
    socketCount_ = std::max(socketCount_, index);
    Client& client = clients_[index];
    client.socket = socket;
    client.loggedIn = false;
    // The handlers capture the socket, not the index, because the slot may belong to another
    // client by the time an event arrives.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
      Common::RunEventHandler(QStringLiteral("sckServer_DataArrival"), [this, socket] { OnDataArrival(socket); });
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      Common::RunEventHandler(QStringLiteral("sckServer_Close"), [this, socket] {
        const int i = IndexOf(socket);
        if (i == 0) return;
        // A socket whose client never logged in is freed for the next one.
        if (clients_[i].loggedIn)
          CloseClient(i);
        else
          DropSocket(i);
      });
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
      if (error == QAbstractSocket::RemoteHostClosedError) return;  // the close event follows
      Common::RunEventHandler(QStringLiteral("sckServer_Error"), [this, socket] { OnSocketError(socket); });
    });
    AddLog(QStringLiteral("Connection requested from client"));
    emit SocketCountChanged(socketCount_);
  }
}

// Dropping the socket also cuts its signals, so a "disconnected" after the error does not run the
// close handler as well.
void clsLiveServerCore::OnSocketError(QTcpSocket* socket) {
  const int index = IndexOf(socket);
  if (index == 0) return;
  AddLog(QStringLiteral("Communication error"));
  if (clients_[index].loggedIn)
    CloseClient(index);
  else
    DropSocket(index);
}

void clsLiveServerCore::OnDataArrival(QTcpSocket* socket) {
  const int index = IndexOf(socket);
  if (index == 0) return;
  QList<OrvikClient2::EmitLiveWireBuffer::Message> messages;
  // Messages completed before the bound was passed are still handled; the client is dropped after
  // them.
  const bool withinBound = clients_[index].buffer.Append(socket->readAll(), messages);
  for (const auto& message : messages) {
    HandleClientRequest(index, message.Command, message.Argument);
    if (clients_[index].socket != socket) return;  // the handler dropped this client
  }
  // Only a complete message counts as a sign of life; a fragment does not put off the idle limit.
  if (!messages.isEmpty()) clients_[index].lastReceive = Now();
  if (!withinBound) {
    Common::basCommonFunction::WriteDebugLog(
        QStringLiteral("[Error] sckServer_DataArrival receive buffer of client %1 over %2 characters")
            .arg(index)
            .arg(kMaxReceiveChars));
    AddLog(QStringLiteral("Communication error"));
    if (clients_[index].loggedIn)
      CloseClient(index);
    else
      DropSocket(index);
  }
}

// An unknown command is logged and otherwise ignored. "RequestBatteryInfo" is answered before
// login too, and does not log the client in.
void clsLiveServerCore::HandleClientRequest(int index, const QString& command, const QString& argument) {
  AddLog(QStringLiteral("Requested form client,") + ClientText(command + QLatin1Char(':') + argument));
  if (command == QLatin1String("Connect")) {
    // Answered once per connection: each answer holds the whole day.
    if (clients_[index].loggedIn) return;
    AddLog(QStringLiteral("Send to client"));
    SendToClient(QStringLiteral("ServerName:") + Common::CbasGeneral::LowerCaseAscii(QHostInfo::localHostName()),
                 index);
    // SendToClient may have cut the client off and emptied the slot, and the next lines need its
    // socket.
    if (!clients_[index].socket) return;
    clients_[index].loggedIn = true;
    guard_.HandshakeDone(*clients_[index].socket);
    const QString initData = QStringLiteral("InitData:") + allData_;
    // A client that has just logged in may hold the whole day unread.
    clients_[index].initDataBytes = 2 * (initData.size() + 1);
    SendToClient(initData, index);
  } else if (command == QLatin1String("RequestBatteryInfo")) {
    SendToClient(QStringLiteral("BatteryInfo:") + GetBatteryInfo(), index);
  }
}

void clsLiveServerCore::SendToClient(const QString& data, int index) {
  // Writes are buffered by the sockets and leave with the event loop, so no
  // other handler runs in the middle of a broadcast.
  const QByteArray bytes = OrvikClient2::EmitLiveWireBuffer::Encode(data);
  // Index 0 means every logged-in client. A single send does not ask for the login, because
  // "ServerName" goes out before the flag is set.
  if (index != 0) {
    if (QTcpSocket* socket = clients_[index].socket) socket->write(bytes);
    CutSlowClient(index);
  } else {
    for (int i = 1; i <= socketCount_; ++i) {
      if (!clients_[i].loggedIn || !clients_[i].socket) continue;
      clients_[i].socket->write(bytes);
      // Cutting a client here empties its slot without moving the others, so the loop can go on.
      CutSlowClient(i);
    }
  }
  QString text = data;
  if (text.endsWith(QLatin1Char('|'))) text.chop(1);
  // The day's records are in the day file; the log tells how many were sent.
  static const QString kInitData = QStringLiteral("InitData:");
  // With two records stored, "InitData:A;B;" is logged as "InitData:2 records|".
  if (text.startsWith(kInitData)) text = kInitData + QString::number(dataList_.size()) + QStringLiteral(" records");
  AddLog(QStringLiteral("Send to client,") + text + QLatin1Char('|'));
}

// Does nothing for a client that is not logged in; such sockets are given up with DropSocket.
void clsLiveServerCore::CloseClient(int index) {
  if (!clients_[index].loggedIn) return;
  DropSocket(index);
  AddLog(QStringLiteral("Client disconnected"));
}

void clsLiveServerCore::CheckIdleClients() {
  const QDateTime now = Now();
  for (int i = 1; i <= socketCount_; ++i) {
    const Client& client = clients_[i];
    // Only what the client sends counts, not what it is sent. With a tick every 10 seconds, a
    // silent client goes roughly 300 to 310 seconds after its last message.
    if (client.loggedIn && client.lastReceive.isValid() && client.lastReceive.addSecs(kIdleSeconds) < now)
      CloseClient(i);
  }
}

void clsLiveServerCore::setRegistoryKeyName(const QString& name) {
  if (name.isEmpty()) {
    registoryKey_ = kBaseKey;
  } else if (name.contains(kBaseKey)) {
    registoryKey_ = name;
  } else {
    // "Live" and "\Live" both end up as the base key, one backslash and "Live".
    registoryKey_ = kBaseKey + QLatin1Char('\\') + (name.startsWith(QLatin1Char('\\')) ? name.mid(1) : name);
  }
}

namespace {

// QSettings separates groups with "/", so key "A\B", category "Port_1" and item "Com" give
// "A/B/PORT_1_COM". The key keeps its case.
QString ValueName(const QString& key, const QString& category, const QString& item) {
  QString group = key;
  group.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return group + QLatin1Char('/') + (category + QLatin1Char('_') + item).toUpper();
}

}  // namespace

QString clsLiveServerCore::RegistoryValue(const QString& category, const QString& item,
                                          const QString& defaultValue) const {
  // Until a key name is set the result is empty, even when a default was passed.
  if (registoryKey_.isEmpty()) return QString();
  const QSettings settings(settingsFile_, QSettings::IniFormat);
  const QString value = settings.value(ValueName(registoryKey_, category, item)).toString();
  // A value stored as empty counts as not stored.
  return value.isEmpty() ? defaultValue : value;
}

void clsLiveServerCore::setRegistoryValue(const QString& category, const QString& item,
                                          const QString& defaultValue, const QString& value) {
  if (registoryKey_.isEmpty()) return;
  QSettings settings(settingsFile_, QSettings::IniFormat);
  settings.setValue(ValueName(registoryKey_, category, item), value.isEmpty() ? defaultValue : value);
  // Writes at once, so that status() tells whether this value reached the file.
  settings.sync();
  if (settings.status() != QSettings::NoError)
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] RegistoryValue ") + settingsFile_);
}

QString clsLiveServerCore::GetBatteryInfo() {
  const Platform::Battery::Status battery = Platform::Battery::Read();
  if (!battery.present) return QString();
  QString text = QString::number(battery.percent) + QStringLiteral("% ");
  if (battery.secondsLeft != -1) {
    // 9000 seconds give "(2.5h)"; 1800 give "0.5", shown without its zero as "(.5h)". -1 stands
    // for an unknown time.
    const QString hours = QString::number(battery.secondsLeft / 3600.0, 'f', 1);
    text += QLatin1Char('(') + (hours.startsWith(QStringLiteral("0.")) ? hours.mid(1) : hours) + QStringLiteral("h)");
  }
  return text;
}

}  // namespace LiveServers
