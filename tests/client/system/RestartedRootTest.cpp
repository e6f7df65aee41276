#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "client/system/frmRetry.h"
#include "common/DelimiterTokens.h"
#include "platform/TestClock.h"
#include "support/ChildTestProcess.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/TemporaryHome.h"
#include "support/Utf16Text.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;

constexpr char kChildRoleVariable[] = "ORVIK_RESTARTED_ROOT_CHILD";
const QString kMemoPrefix = QStringLiteral("kept-by-the-desk-");

bool IsConnected(const clsClientSystem& node) {
  return node.NetworkStatus() == OrvikNetworkStatus::onsConnect;
}

// The journal lines `node` holds.
QStringList JournalLines(const clsClientSystem& node) {
  return node.NetworkSystemObject()
      ->NetworkDataObject()
      ->FolderDataObject()
      ->JoinedData(QStringLiteral("CHANGES"))
      .split(Common::DelimiterTokens::kLineDelimiter, Qt::SkipEmptyParts);
}

// The memos of the desk's records among `lines`, in their order.
QStringList Memos(const QStringList& lines) {
  QStringList memos;
  for (const QString& line : lines)
    if (line.contains(kMemoPrefix)) memos << line.section(u',', -1);
  return memos;
}

QStringList FileLines(const QString& folder) {
  QFile file(folder + QStringLiteral("/Changes.dat"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return TestSupport::Utf16LeTextAfterMark(file.readAll()).split(QStringLiteral("\r\n"));
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The root of the event, in a process of its own so that it can be killed.
class RootProcess {
 public:
  RootProcess(const QString& folder, qint32 port, const QString& readyMark)
      : readyMark_(readyMark),
        process_(StartChildTest(kChildRoleVariable,
                                QStringList{folder, QString::number(port), readyMark}.join(u'|'),
                                QStringLiteral("RestartedRootChildProcess.Run"))) {}
  ~RootProcess() { Kill(); }
  bool IsListening() const {
    return WaitFor([&] { return QFile::exists(readyMark_); }, 60000);
  }
  // Ends it as a kill -9 does: nothing of it runs after.
  void Kill() {
    if (process_->state() == QProcess::NotRunning) return;
    process_->kill();
    process_->waitForFinished(10000);
  }

 private:
  QString readyMark_;
  std::unique_ptr<QProcess> process_;
};

// A desk joined to the root on loopback adds records, and each is
// acknowledged. The root is killed, and its journal is left as a tool that
// writes an older copy of it over it in place leaves it, before the root
// could put it back: the disk holds fewer records than were acknowledged,
// and no process but the desk holds the others. A new root opens the
// folder, and the desk's link comes back to it: the desk sends its
// acknowledged records that the journal lacks again by itself, and every one
// of them is in the journal once, served to a node that joins afterwards.
// A record the journal holds is not stored a second time, and records never
// go to the root of another event.
class RestartedRootTest : public ::testing::Test {
 protected:
  clsChangesData& Journal(clsClientSystem& node) {
    return *node.DataSystemObject()->ChangesDataObject();
  }
  void TearDown() override {
    for (frmRetry* window : TestSupport::OpenWindows<frmRetry>()) delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void MakeRecord(clsClientSystem& desk, int number) {
    Journal(desk).AddRunnerMemoEdit(QStringLiteral("RUNNER_101"),
                                    kMemoPrefix + QString::number(number));
    Journal(desk).FlashStock();
  }
  // The desk makes a record and the root acknowledges it.
  bool Acknowledged(clsClientSystem& desk, int number) {
    MakeRecord(desk, number);
    return WaitFor([&] { return Journal(desk).NetworkWaitList().IsEmpty(); });
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  ClientSystemTest::RecordingClientWindows windows;
};

TEST_F(RestartedRootTest, TheDeskSendsAgainTheAcknowledgedRecordsTheJournalLostOnItsRootsDisk) {
  const struct {
    const char* name;
    bool writtenOver;
    bool anotherEvent;
    // A record made while the link was down, which the operator is asked about.
    bool madeOffline;
  } cases[] = {
      {"written over with an older copy", true, false, false},
      {"written over, a record made while the link was down", true, false, true},
      {"left whole", false, false, false},
      {"another event's root on the desk's address", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("event"));
    const QString other = dir.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(other));
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
    ASSERT_FALSE(TestSupport::CopyDemoEvent(other).isEmpty());
    ASSERT_TRUE(TestSupport::EditTableLines(other, "Event.dat", [](const QString& line) {
      return line.startsWith(QLatin1String("EVENT_ID"))
                 ? QStringLiteral("EVENT_ID = 20260419000001")
                 : line;
    }));
    const qint32 port = ClientSystemTest::FreePort();
    RootProcess first(folder, port, dir.filePath(QStringLiteral("ready")));
    ASSERT_TRUE(first.IsListening());
    auto desk = std::make_unique<clsClientSystem>();
    ASSERT_TRUE(ClientSystemTest::JoinClient(*desk, QStringLiteral("Main"), port));

    for (int k = 1; k <= 3; ++k) ASSERT_TRUE(Acknowledged(*desk, k));
    const QByteArray older = FileBytes(folder + QStringLiteral("/Changes.dat"));
    for (int k = 4; k <= 6; ++k) ASSERT_TRUE(Acknowledged(*desk, k));
    const QStringList acknowledged{kMemoPrefix + u'1', kMemoPrefix + u'2', kMemoPrefix + u'3',
                                   kMemoPrefix + u'4', kMemoPrefix + u'5', kMemoPrefix + u'6'};
    ASSERT_EQ(Memos(FileLines(folder)), acknowledged);
    first.Kill();
    if (c.writtenOver) {
      QFile tool(folder + QStringLiteral("/Changes.dat"));
      ASSERT_TRUE(tool.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ASSERT_EQ(tool.write(older), older.size());
      tool.close();
      ASSERT_EQ(Memos(FileLines(folder)).size(), 3);
    }
    ASSERT_TRUE(WaitFor([&] { return !IsConnected(*desk); }));
    if (c.madeOffline) MakeRecord(*desk, 7);

    const QString opened = c.anotherEvent ? other : folder;
    clsClientSystem root;
    ASSERT_TRUE(ClientSystemTest::StartListeningRoot(root, opened, port));
    const QStringList linesBefore = JournalLines(root);
    desk->NetworkSystemObject()->Reconnect();
    ASSERT_TRUE(WaitFor([&] { return IsConnected(*desk); }));
    QStringList expected = c.anotherEvent ? QStringList() : acknowledged;
    if (c.madeOffline) {
      ASSERT_TRUE(WaitFor([] { return !TestSupport::OpenWindows<frmRetry>().isEmpty(); }));
      ASSERT_TRUE(WaitFor([&] { return Memos(JournalLines(root)) == acknowledged; }))
          << "the acknowledged records go without a question, before the answer";
      frmRetry* window = TestSupport::OpenWindows<frmRetry>().first();
      const QString listed =
          window->findChild<QPlainTextEdit*>(QStringLiteral("txtRecords"))->toPlainText();
      EXPECT_EQ(Memos(listed.split(u'\n', Qt::SkipEmptyParts)).join(u' ').toStdString(),
                (kMemoPrefix + u'7').toStdString())
          << "the operator is asked about the record made while the link was down alone";
      window->findChild<QPushButton*>(QStringLiteral("cmdRetry"))->click();
      expected << kMemoPrefix + u'7';
    }
    WaitFor([&] {
      return Memos(JournalLines(root)) == expected && Journal(*desk).NetworkWaitList().IsEmpty();
    });
    // Whatever would still come.
    WaitFor([] { return false; }, 300);
    EXPECT_EQ(Memos(JournalLines(root)).join(u' ').toStdString(),
              expected.join(u' ').toStdString());
    EXPECT_EQ(Memos(FileLines(opened)).join(u' ').toStdString(), expected.join(u' ').toStdString());
    EXPECT_EQ(JournalLines(root).mid(0, linesBefore.size()), linesBefore)
        << "nothing but the lost records added";
    EXPECT_EQ(JournalLines(root).size(),
              linesBefore.size() + expected.size() - Memos(linesBefore).size());

    clsClientSystem late;
    QStringList served;
    clsNetworkData* network = nullptr;
    ASSERT_TRUE(ClientSystemTest::JoinClient(late, QStringLiteral("Late"), port, [&] {
      network = late.NetworkSystemObject()->NetworkDataObject();
      QObject::connect(network, &clsNetworkData::GotInitData, network, [&] {
        served = network->FolderDataObject()->FileData(QStringLiteral("CHANGES"))->InitData();
      });
    }));
    EXPECT_EQ(Memos(served).join(u' ').toStdString(), expected.join(u' ').toStdString());
    if (!c.madeOffline)
      EXPECT_TRUE(TestSupport::OpenWindows<frmRetry>().isEmpty())
          << "the operator is asked nothing";
    desk.reset();
  }
}

// The root of the tests above, run as a child process; skipped otherwise.
TEST(RestartedRootChildProcess, Run) {
  const QStringList role = qEnvironmentVariable(kChildRoleVariable).split(u'|');
  if (role.size() != 3) GTEST_SKIP() << "runs only as a child of the restarted root tests";
  TemporaryHome home;
  InstalledTexts texts;
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem root;
  ASSERT_TRUE(ClientSystemTest::StartListeningRoot(root, role[0], role[1].toInt()));
  QFile ready(role[2]);
  ASSERT_TRUE(ready.open(QIODevice::WriteOnly));
  ready.close();
  // Serves until it is killed; a parent that ended leaves it at most this long.
  WaitFor([] { return false; }, 120000);
}

}  // namespace
}  // namespace OrvikClient2
