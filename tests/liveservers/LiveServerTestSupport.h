#pragma once

#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>

#include "liveservers/ServerOptions.h"
#include "liveservers/clsLiveServerCore.h"
#include "platform/Battery.h"
#include "platform/CodePage.h"
#include "platform/TestClock.h"
#include "support/EventLoopWait.h"
#include "support/Utf16Text.h"

namespace LiveServers::Testing {

inline QByteArray Utf16(const QString& text) {
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// A client of the punch link speaking raw bytes on loopback.
class WireClient {
 public:
  // `from`: the loopback address the client comes from (127.0.0.1 unless given).
  bool Open(quint16 port, const QHostAddress& from = QHostAddress()) {
    if (!from.isNull()) socket.bind(from);
    socket.connectToHost(QHostAddress::LocalHost, port);
    return TestSupport::WaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; });
  }
  void Send(const QString& text) { SendBytes(Utf16(text)); }
  void SendBytes(const QByteArray& bytes) {
    socket.write(bytes);
    socket.flush();
  }
  // Every byte received so far, as text.
  QString Received() {
    bytes_ += socket.readAll();
    return TestSupport::Utf16LeText(bytes_);
  }
  QByteArray ReceivedBytes() {
    Received();
    return bytes_;
  }
  bool WaitForText(const QString& text, int timeoutMs = 5000) {
    return TestSupport::WaitFor([&] { return Received().contains(text); }, timeoutMs);
  }
  bool WaitForClose(int timeoutMs = 5000) {
    return TestSupport::WaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, timeoutMs);
  }
  QTcpSocket socket;

 private:
  QByteArray bytes_;
};

// A temporary data folder and settings file, the test clock installed.
struct ServerFolders {
  QTemporaryDir dir;
  Platform::TestClock clock{QDateTime(QDate(2026, 6, 13), QTime(9, 0))};
  Platform::ScopedClock scopedClock{clock};

  ServerOptions Options(const QString& program = QStringLiteral("SILive")) const {
    return {dir.filePath(program), dir.filePath(QStringLiteral("LiveServers.ini")), 0};
  }
  QString DataFolder(const QString& program = QStringLiteral("SILive")) const { return dir.filePath(program); }
  QString DayFile(const QDate& date, const char* ending, const QString& program = QStringLiteral("SILive")) const {
    return QDir(DataFolder(program)).filePath(date.toString(QStringLiteral("yyyyMMdd")) + QLatin1String(ending));
  }
  QByteArray ReadFile(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The texts of the day's log lines, without their date and time.
  QStringList LogTexts(const QString& program = QStringLiteral("SILive")) const {
    const QString text = Platform::CodePage::Decode(ReadFile(DayFile(clock.CurrentDateTime().date(), ".log", program)),
                                                    Platform::CodePage::SystemCodePage());
    QStringList lines;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) lines << line.mid(20);
    return lines;
  }
};

// Installs a battery for the lifetime of a scope.
struct ScopedBattery {
  explicit ScopedBattery(Platform::Battery::Status status) {
    Platform::Battery::SetReader([status] { return status; });
  }
  ~ScopedBattery() { Platform::Battery::SetReader(nullptr); }
};

}  // namespace LiveServers::Testing
