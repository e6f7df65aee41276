#pragma once

#include <QDir>
#include <QHostAddress>
#include <QStringList>
#include <QTcpSocket>
#include <memory>

#include "NetworkTestSupport.h"
#include "client/network/LanMessageFrame.h"
#include "client/network/Utf16FrameBuffer.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/frmWinsock.h"
#include "common/DelimiterTokens.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2::LanTest {

inline const QString kProtocol = QStringLiteral("Orvik 2.0");
inline const QStringList kDataNames = {QStringLiteral("EVENT"), QStringLiteral("CLASS"),
                                       QStringLiteral("CHANGES"), QStringLiteral("NETWORK-LOG"),
                                       QStringLiteral("LOCK")};

// What every protocol test runs in: the debug log in a temporary home, the
// test clock (timers fire only when a test advances it) and scripted prompts
// that record the failure reports.
struct Environment {
  TemporaryHome home;
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt{prompt};
};

// One node of an event network in this process: its data table and its
// socket form under a computer name of its own.
struct Node {
  // `ownFolder`: a data table of the test's own making instead of the plain one.
  Node(const QString& computerName, bool isRoot,
       std::unique_ptr<clsFolderData> ownFolder = std::make_unique<clsFolderData>())
      : ownedFolder(std::move(ownFolder)) {
    for (const QString& name : kDataNames)
      folder.AddFile(name, QString(), false, OrvikEncodeType::oecUnicode, false);
    form.setThisComputerName(computerName);
    form.setProtocolName(kProtocol);
    form.setFolderDataObject(&folder);
    form.setIsRootNode(isRoot);
    form.setIsAllowListen(true);
    QObject::connect(&form, &frmWinsock::Connected, &form, [this] { ++connectedCount; });
    QObject::connect(&form, &frmWinsock::ConnectFailed, &form,
                     [this](const QString&) { ++failedCount; });
    QObject::connect(&form, &frmWinsock::GotInitDataSize, &form,
                     [this](qint64 bytes) { announcedSizes.append(bytes); });
  }

  QString Joined(const QString& dataName) const { return folder.JoinedData(dataName); }

  // Gives the node a journal file in `folderPath` that no append can reach:
  // a folder stands in the file's place. False when that could not be set up.
  bool BlockJournalFile(const QString& folderPath) {
    clsFileData* changes = folder.FileData(QStringLiteral("CHANGES"));
    changes->setFileName(QStringLiteral("Changes.dat"));
    changes->setIsLoad(true);
    changes->OpenFile(folderPath, false);
    return QDir(folderPath).mkdir(QStringLiteral("Changes.dat"));
  }

  void Listen() { form.StartListen(0); }

  // Joins `parent` and waits until the handshake and the load are complete.
  bool Join(Node& parent, const QString& password = QString()) {
    const int before = connectedCount;
    form.Connect(QStringLiteral("127.0.0.1"), parent.form.ListeningPort(), password, QString());
    return NetworkTest::WaitFor([&] { return connectedCount > before || failedCount > 0; }) &&
           connectedCount > before;
  }

  std::unique_ptr<clsFolderData> ownedFolder;
  clsFolderData& folder = *ownedFolder;
  frmWinsock form;  // after the folder, which it uses until it ends
  int connectedCount = 0;
  int failedCount = 0;
  QList<qint64> announcedSizes;
};

// A client that speaks the protocol by hand and keeps every message and the
// bytes each one took.
class RawClient {
 public:
  // `from`: the loopback address the client comes from (127.0.0.1 unless given).
  explicit RawClient(quint16 port, const QHostAddress& from = QHostAddress()) {
    if (!from.isNull()) socket_.bind(from);
    socket_.connectToHost(QHostAddress::LocalHost, port);
    QObject::connect(&socket_, &QTcpSocket::readyRead, [this] {
      qint64 added = 0;
      buffer_.ReadFrom(socket_, added);
      for (const QString& frame : buffer_.TakeFrames())
        if (const auto message = LanMessageFrame::Parse(frame)) {
          messages.append(*message);
          bytes.append(
              2 * (message->command.size() + message->option.size() + message->data.size()) +
              LanMessageFrame::kOverheadBytes);
        }
    });
    // A listener that refuses the client may close it before it is seen connected.
    NetworkTest::WaitFor([this] {
      return socket_.state() == QAbstractSocket::ConnectedState ||
             socket_.state() == QAbstractSocket::UnconnectedState;
    });
  }

  void Send(const QString& command, const QString& option = QString(),
            const QString& data = QString()) {
    socket_.write(NetworkTest::WireFrame(command, option, data));
    socket_.flush();
  }

  // Waits for a message with the command; its index, or -1.
  int WaitForCommand(const QString& command, int from = 0) {
    int found = -1;
    NetworkTest::WaitFor([&] {
      for (int index = from; index < messages.size() && found < 0; ++index)
        if (messages[index].command == command) found = index;
      return found >= 0;
    });
    return found;
  }

  bool IsOpen() const { return socket_.state() == QAbstractSocket::ConnectedState; }
  QTcpSocket& Socket() { return socket_; }

  QList<LanMessageFrame::Message> messages;
  QList<qint64> bytes;

 private:
  QTcpSocket socket_;
  Utf16FrameBuffer buffer_{Utf16FrameBuffer::kDefaultLimitBytes};
};

}  // namespace OrvikClient2::LanTest
