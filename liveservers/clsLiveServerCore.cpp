#include "liveservers/clsLiveServerCore.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

#include "common/CbasGeneralText.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"
#include "platform/Battery.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"

namespace LiveServers {

namespace {

const QString kBaseKey = QStringLiteral("SOFTWARE\\K.Velder");

QDateTime Now() { return Platform::Clock::Current().CurrentDateTime(); }

}  // namespace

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
  networkTimer_.start();
}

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
  LoadTodaysData();
  emit RecordCountChanged(dataList_.size());
  emit SocketCountChanged(socketCount_);
}

bool clsLiveServerCore::StartServer() {
  socketCount_ = 0;
  const bool listening = server_->isListening() || server_->listen(QHostAddress::Any, port_);
  dataList_.clear();
  allData_.clear();
  if (listening) AddLog(QStringLiteral("Start server"));
  return listening;
}

quint16 clsLiveServerCore::ListeningPort() const {
  return server_->isListening() ? server_->serverPort() : 0;
}

void clsLiveServerCore::LoadTodaysData() {
  QFile file(QDir(dataFolder_).filePath(Now().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".dat")));
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] LoadTodaysData ") + file.errorString());
    return;
  }
  const QString text = Platform::CodePage::Decode(file.readAll(), Platform::CodePage::SystemCodePage());
  for (const QString& raw : text.split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) continue;
    // A record holding a link token would break every client's InitData.
    if (line.contains(QLatin1Char('|')) || line.contains(QLatin1Char(';'))) {
      AddLog(QStringLiteral("Skipped backup line,") + line.left(64));
      continue;
    }
    dataList_.append(line);
    allData_ += line + QLatin1Char(';');
  }
  AddLog(QStringLiteral("Load backup data"));
}

void clsLiveServerCore::AddData(const QString& newValue) {
  AppendLine(Now().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".dat"), newValue);
  dataList_.append(newValue);
  allData_ += newValue + QLatin1Char(';');
  SendToClient(QStringLiteral("NewData:") + newValue, 0);
  emit RecordCountChanged(dataList_.size());
  emit RecordAdded(newValue);
}

void clsLiveServerCore::AddLog(const QString& newValue) {
  const QDateTime now = Now();
  AppendLine(now.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"),
             now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss,")) + newValue);
}

void clsLiveServerCore::AppendLine(const QString& fileName, const QString& line) {
  // The punch stays in memory and is served even when its line is lost.
  QFile file(QDir(dataFolder_).filePath(fileName));
  const QByteArray bytes =
      Platform::CodePage::Encode(line + QStringLiteral("\r\n"), Platform::CodePage::SystemCodePage());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() ||
      !file.flush()) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] AppendLine ") + file.fileName() +
                                             QLatin1Char(' ') + file.errorString());
  }
}

int clsLiveServerCore::ClientCount() const {
  int count = 0;
  for (int i = 1; i <= socketCount_; ++i) count += clients_[i].loggedIn ? 1 : 0;
  return count;
}

int clsLiveServerCore::IndexOf(const QTcpSocket* socket) const {
  for (int i = 1; i <= socketCount_; ++i) {
    if (clients_[i].socket == socket) return i;
  }
  return 0;
}

void clsLiveServerCore::DropSocket(int index) {
  Client& client = clients_[index];
  if (client.socket) {
    client.socket->disconnect(this);
    client.socket->abort();
    client.socket->deleteLater();
    client.socket = nullptr;
  }
  client.buffer.Clear();
  client.lastReceive = QDateTime();
}

void clsLiveServerCore::OnNewConnection() {
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    int index = 0;
    for (int i = 1; i <= socketCount_ && index == 0; ++i) {
      if (!clients_[i].loggedIn) index = i;
    }
    if (index != 0) {
      DropSocket(index);
    } else if (socketCount_ >= kMaxClients) {
      // Every slot holds a logged-in client: closed at once, never left pending.
      socket->abort();
      socket->deleteLater();
      continue;
    } else {
      index = ++socketCount_;
    }
    Client& client = clients_[index];
    client.socket = socket;
    client.loggedIn = false;
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
      Common::RunEventHandler(QStringLiteral("sckServer_DataArrival"), [this, socket] { OnDataArrival(socket); });
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      Common::RunEventHandler(QStringLiteral("sckServer_Close"), [this, socket] {
        if (const int i = IndexOf(socket)) CloseClient(i);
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

void clsLiveServerCore::OnSocketError(QTcpSocket* socket) {
  const int index = IndexOf(socket);
  if (index == 0) return;
  AddLog(QStringLiteral("Communication error"));
  CloseClient(index);
}

void clsLiveServerCore::OnDataArrival(QTcpSocket* socket) {
  const int index = IndexOf(socket);
  if (index == 0) return;
  QList<OrvikClient2::EmitLiveWireBuffer::Message> messages;
  const bool withinBound = clients_[index].buffer.Append(socket->readAll(), messages);
  for (const auto& message : messages) {
    HandleClientRequest(index, message.Command, message.Argument);
    if (clients_[index].socket != socket) return;  // the handler dropped this client
  }
  if (!messages.isEmpty()) clients_[index].lastReceive = Now();
  if (!withinBound) {
    Common::basCommonFunction::WriteDebugLog(
        QStringLiteral("[Error] sckServer_DataArrival receive buffer of client %1 over %2 characters")
            .arg(index)
            .arg(kMaxReceiveChars));
    AddLog(QStringLiteral("Communication error"));
    if (clients_[index].loggedIn) {
      CloseClient(index);
    } else {
      socket->abort();
    }
  }
}

void clsLiveServerCore::HandleClientRequest(int index, const QString& command, const QString& argument) {
  AddLog(QStringLiteral("Requested form client,") + command + QLatin1Char(':') + argument);
  if (command == QLatin1String("Connect")) {
    AddLog(QStringLiteral("Send to client"));
    SendToClient(QStringLiteral("ServerName:") + Common::CbasGeneral::LowerCaseAscii(QHostInfo::localHostName()),
                 index);
    clients_[index].loggedIn = true;
    SendToClient(QStringLiteral("InitData:") + allData_, index);
  } else if (command == QLatin1String("RequestBatteryInfo")) {
    SendToClient(QStringLiteral("BatteryInfo:") + GetBatteryInfo(), index);
  }
}

void clsLiveServerCore::SendToClient(const QString& data, int index) {
  // Writes are buffered by the sockets and leave with the event loop, so no
  // other handler runs in the middle of a broadcast.
  const QByteArray bytes = OrvikClient2::EmitLiveWireBuffer::Encode(data);
  if (index != 0) {
    if (QTcpSocket* socket = clients_[index].socket) socket->write(bytes);
  } else {
    for (int i = 1; i <= socketCount_; ++i) {
      if (clients_[i].loggedIn && clients_[i].socket) clients_[i].socket->write(bytes);
    }
  }
  QString text = data;
  if (text.endsWith(QLatin1Char('|'))) text.chop(1);
  AddLog(QStringLiteral("Send to client,") + text + QLatin1Char('|'));
}

void clsLiveServerCore::CloseClient(int index) {
  Client& client = clients_[index];
  if (!client.loggedIn) return;
  client.loggedIn = false;
  client.lastReceive = QDateTime();
  client.buffer.Clear();
  if (client.socket) {
    client.socket->disconnect(this);
    client.socket->abort();
    client.socket->deleteLater();
    client.socket = nullptr;
  }
  AddLog(QStringLiteral("Client disconnected"));
}

void clsLiveServerCore::CheckIdleClients() {
  const QDateTime now = Now();
  for (int i = 1; i <= socketCount_; ++i) {
    const Client& client = clients_[i];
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
    registoryKey_ = kBaseKey + QLatin1Char('\\') + (name.startsWith(QLatin1Char('\\')) ? name.mid(1) : name);
  }
}

namespace {

QString ValueName(const QString& key, const QString& category, const QString& item) {
  QString group = key;
  group.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return group + QLatin1Char('/') + (category + QLatin1Char('_') + item).toUpper();
}

}  // namespace

QString clsLiveServerCore::RegistoryValue(const QString& category, const QString& item,
                                          const QString& defaultValue) const {
  if (registoryKey_.isEmpty()) return QString();
  const QSettings settings(settingsFile_, QSettings::IniFormat);
  const QString value = settings.value(ValueName(registoryKey_, category, item)).toString();
  return value.isEmpty() ? defaultValue : value;
}

void clsLiveServerCore::setRegistoryValue(const QString& category, const QString& item,
                                          const QString& defaultValue, const QString& value) {
  if (registoryKey_.isEmpty()) return;
  QSettings settings(settingsFile_, QSettings::IniFormat);
  settings.setValue(ValueName(registoryKey_, category, item), value.isEmpty() ? defaultValue : value);
  settings.sync();
  if (settings.status() != QSettings::NoError)
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] RegistoryValue ") + settingsFile_);
}

QString clsLiveServerCore::GetBatteryInfo() {
  const Platform::Battery::Status battery = Platform::Battery::Read();
  if (!battery.present) return QString();
  QString text = QString::number(battery.percent) + QStringLiteral("% ");
  if (battery.secondsLeft != -1) {
    const QString hours = QString::number(battery.secondsLeft / 3600.0, 'f', 1);
    text += QLatin1Char('(') + (hours.startsWith(QStringLiteral("0.")) ? hours.mid(1) : hours) + QStringLiteral("h)");
  }
  return text;
}

}  // namespace LiveServers
