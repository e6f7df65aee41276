#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <utility>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/readers/EmitLiveWireBuffer.h"
#include "client/readers/EmitRtrReplyScanner.h"
#include "client/readers/clsEmitRtrData.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "platform/MemorySerialPort.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "tests/client/system/ClientSystemTestSupport.h"

// The radio recorder and the live punch client on a real client system: the
// root of a copy of the demo event, every timer on the test clock.
namespace OrvikClient2::EmitRadioTest {

// A radio recorder record: type, data type, start number (0: blanks), the
// recorder's minutes and seconds, milliseconds and package number.
inline QByteArray Record(char type, char dataType, int startNumber, int minutes, int seconds,
                         int msec, int package) {
  QByteArray record;
  record += type;
  record += dataType;
  record += '0';
  record += startNumber ? QByteArray::number(startNumber).rightJustified(6, '0') : QByteArray(6, ' ');
  if (minutes >= 0)
    record += QByteArray::number(minutes).rightJustified(3, '0') + ':' +
              QByteArray::number(seconds).rightJustified(2, '0') + '.' +
              QByteArray::number(msec).rightJustified(3, '0');
  else
    record += QByteArray(10, ' ');
  record += char('0' + package);
  record += "00";
  return record;
}

inline QByteArray Framed(const QByteArray& record) {
  return record + EmitRtrReplyScanner::Checksum(record) + '\r';
}

// A radio recorder as the service sees it: it answers the greeting, hands
// out the oldest package not yet acknowledged on each poll and lets it go on
// "+" after it, on the same line: a package handed out before the line was
// opened anew is held. `next` is the first package it still holds.
struct FakeRtrRecorder {
  QByteArray Answer(const QByteArray& written) {
    QByteArray reply;
    for (const QByteArray& command : written.split('\r')) {
      if (command.isEmpty()) continue;
      heard << QString::fromLatin1(command);
      if (command == "!-9999") {
        served = false;
        if (answerGreeting) reply += "+\r";
      } else if (command == "?") {
        served = next < packages.size();
        reply += served ? Framed(packages[next]) : QByteArray("-\r");
      } else if (command == "+" && served) {
        ++next;
        served = false;
      }
    }
    return reply;
  }

  QList<QByteArray> packages;
  qsizetype next = 0;
  bool served = false;
  bool answerGreeting = true;
  QStringList heard;
};

// An online punch server on a loopback port: it writes down what it hears
// and answers "Connect:" with its name and the day's records, or with what
// a test puts in `connectAnswer`.
class FakePunchServer : public QObject {
 public:
  FakePunchServer() {
    server.listen(QHostAddress::LocalHost, 0);
    connect(&server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server.nextPendingConnection()) {
        client = socket;
        buffer.Clear();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
          QList<EmitLiveWireBuffer::Message> messages;
          buffer.Append(socket->readAll(), messages);
          for (const auto& message : messages) {
            heard << message.Command + QLatin1Char(':') + message.Argument;
            if (message.Command == QLatin1String("Connect")) Send(connectAnswer);
          }
        });
      }
    });
  }
  quint16 Port() const { return server.serverPort(); }
  void Send(const QString& messages) {
    if (client) client->write(EmitLiveWireBuffer::Encode(messages));
  }
  // The messages heard since the last call.
  QStringList TakeHeard() { return std::exchange(heard, {}); }

  QTcpServer server;
  QPointer<QTcpSocket> client;
  EmitLiveWireBuffer buffer;
  QString connectAnswer = QStringLiteral("ServerName:emit1|InitData:");
  QStringList heard;
};

class RadioFixture : public ::testing::Test {
 protected:
  RadioFixture() {
    Platform::SerialPort::SetFactory([this] {
      recorder.served = false;
      return std::make_unique<Platform::MemorySerialPort>(
          [this](const QByteArray& written) { return recorder.Answer(written); });
    });
  }
  ~RadioFixture() override { Platform::SerialPort::SetFactory(nullptr); }

  void StartEvent() {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
  }
  clsMainData& Main() const { return *clientSystem.DataSystemObject()->MainDataObject(); }
  clsChangesData& Changes() const { return *clientSystem.DataSystemObject()->ChangesDataObject(); }
  clsEmitRtrData& RtrData() const {
    return dynamic_cast<clsEmitRtrData&>(
        *clientSystem.DataSystemObject()->DataObject(DataObjectRole::EmitRtr));
  }
  clsRunnerData* Runner(const char* objectId) const {
    return Main().RunnerData(QString::fromLatin1(objectId));
  }
  // A new session of the program; its object id.
  QString CreateSession(const QString& name, const QString& program, double zeroTime = 0.0) {
    Changes().AddCreateEmitRtrSession(name, program, zeroTime);
    Changes().FlashStock();
    EXPECT_TRUE(ClientSystemTest::WaitFor([&] { return RtrData().SessionData(QStringLiteral("EMIT_RTR_SESSION_") + name) != nullptr; }));
    return QStringLiteral("EMIT_RTR_SESSION_") + name;
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt{prompt};
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  FakeRtrRecorder recorder;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
};

}  // namespace OrvikClient2::EmitRadioTest
