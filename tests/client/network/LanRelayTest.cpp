#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "DataFolderTestSupport.h"
#include "LanTestSupport.h"
#include "support/InstalledTexts.h"
#include "support/TestSeeds.h"

namespace OrvikClient2 {
namespace {

using LanTest::Node;
using LanTest::RawClient;

const QString kJournal = QStringLiteral("CHANGES");

// pcroot with pcA (which listens) and pcB, and pcC below pcA.
class LanRelayTest : public ::testing::Test {
 protected:
  LanRelayTest() { BuildNetwork(); }

  // The nodes anew, joined as above: each seed of a draw starts on a network
  // of its own.
  void BuildNetwork() {
    nodes_.clear();
    c_.reset();
    b_.reset();
    a_.reset();
    root_.reset();
    root_ = std::make_unique<Node>(QStringLiteral("pcroot"), true);
    a_ = std::make_unique<Node>(QStringLiteral("pcA"), false);
    b_ = std::make_unique<Node>(QStringLiteral("pcB"), false);
    c_ = std::make_unique<Node>(QStringLiteral("pcC"), false);
    nodes_ = {root_.get(), a_.get(), b_.get(), c_.get()};
    root_->Listen();
    EXPECT_TRUE(a_->Join(*root_));
    EXPECT_TRUE(b_->Join(*root_));
    a_->Listen();
    EXPECT_TRUE(c_->Join(*a_));
  }

  // The root writes its journal to "Changes.dat" in `folder`.
  void OpenJournalOnDisk(const QString& folder) {
    clsFileData* journal = root_->folder.FileData(kJournal);
    journal->setFileName(QStringLiteral("Changes.dat"));
    journal->setIsLoad(true);
    journal->OpenFile(folder, false);
  }

  bool AllHold(const QString& dataName, const QString& joined) {
    return NetworkTest::WaitFor([&] {
      for (Node* node : nodes_)
        if (node->Joined(dataName) != joined) return false;
      return true;
    });
  }

  LanTest::Environment env_;
  std::unique_ptr<Node> root_;
  std::unique_ptr<Node> a_;
  std::unique_ptr<Node> b_;
  std::unique_ptr<Node> c_;
  QList<Node*> nodes_;
};

TEST_F(LanRelayTest, ChangesFromAnyNodeEndInTheRootsOrderEverywhere) {
  TestSupport::ForEachSeed({2035}, [&](std::uint32_t seed) {
    BuildNetwork();
    QRandomGenerator random(seed);
    QStringList sentFromC;
    for (int index = 0; index < 1000; ++index) {
      Node* node = nodes_[random.bounded(nodes_.size())];
      const QString line = node->form.ThisComputerName() + u'-' + QString::number(index);
      const QString before = node->Joined(kJournal);
      node->form.AddSyncData(kJournal, line, false);
      // Only the root applies at once; the others wait for the relay.
      if (node != root_.get()) {
        EXPECT_EQ(node->Joined(kJournal), before);
      }
      if (index % 50 == 0) NetworkTest::Settle(1);
    }
    ASSERT_TRUE(NetworkTest::WaitFor([&] {
      return root_->Joined(kJournal).count(Common::DelimiterTokens::kLineDelimiter) == 1000 &&
             c_->Joined(kJournal) == root_->Joined(kJournal);
    }));
    EXPECT_TRUE(AllHold(kJournal, root_->Joined(kJournal)));
    // Each node's own lines keep the order it sent them in.
    for (Node* node : nodes_) {
      int last = -1;
      for (const QString& line : root_->Joined(kJournal).split(Common::DelimiterTokens::kLineDelimiter,
                                                              Qt::SkipEmptyParts)) {
        if (!line.startsWith(node->form.ThisComputerName() + u'-')) continue;
        const int number = line.section(u'-', 1).toInt();
        EXPECT_GT(number, last);
        last = number;
      }
    }
  });
}

// The root writes its journal while the changes of several nodes arrive
// together: the file holds every change once, in the order every node took
// them in.
TEST_F(LanRelayTest, JournalOnDiskHoldsEveryChangeOnceInTheOrderEveryNodeHasIt) {
  TestSupport::ForEachSeed({2036}, [&](std::uint32_t seed) {
    BuildNetwork();
    QTemporaryDir folder;
    OpenJournalOnDisk(folder.path());
    QRandomGenerator random(seed);
    constexpr int kCount = 400;
    for (int index = 0; index < kCount; ++index) {
      Node* node = nodes_[random.bounded(nodes_.size())];
      node->form.AddSyncData(kJournal, node->form.ThisComputerName() + u'-' + QString::number(index),
                             false);
      if (index % 40 == 0) NetworkTest::Settle(1);
    }
    ASSERT_TRUE(NetworkTest::WaitFor([&] {
      return root_->Joined(kJournal).count(Common::DelimiterTokens::kLineDelimiter) == kCount;
    }));
    EXPECT_TRUE(AllHold(kJournal, root_->Joined(kJournal)));

    clsFileData reread;
    reread.setDataName(kJournal);
  reread.setFileName(QStringLiteral("Changes.dat"));
    reread.setIsLoad(true);
    reread.OpenFile(folder.path(), true);
    QStringList onDisk = reread.InitData();
    onDisk.removeAll(QString());  // the line break that ends the file
    EXPECT_EQ(onDisk, root_->Joined(kJournal).split(Common::DelimiterTokens::kLineDelimiter,
                                                   Qt::SkipEmptyParts));
  });
}

// A keep-alive that arrives while a change waits for its sync is answered at
// once: the root's thread does not wait for the disk. The change itself is
// still relayed only once it is synced.
TEST_F(LanRelayTest, AKeepAliveIsAnsweredWhileAChangeWaitsForItsSync) {
  QTemporaryDir folder;
  OpenJournalOnDisk(folder.path());
  // The real sync, held until the test lets it go; should the root's thread
  // wait for it, the hold ends by itself after a while so the test can fail.
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  std::atomic<int> syncsStarted = 0;
  std::atomic<bool> endedByItself = false;
  root_->form.setDataSyncs([&](std::vector<Platform::FileSyncJob>& jobs) {
    ++syncsStarted;
    if (released.wait_for(std::chrono::seconds(3)) == std::future_status::timeout)
      endedByItself = true;
    bool synced = true;
    for (Platform::FileSyncJob& job : jobs) synced = job.Run() && synced;
    return synced;
  });
  int arrivedAtB = 0;
  QObject::connect(&b_->form, &frmWinsock::DataArrivedFromRemote, &b_->form, [&] { ++arrivedAtB; });

  b_->form.AddSyncData(kJournal, QStringLiteral("held"), false);
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return syncsStarted.load() == 1; }));
  ASSERT_TRUE(b_->form.SendCommandToRemote(QStringLiteral("KeepConnect"), QStringLiteral("CallBack"),
                                          QString()));
  // The answer is the first message to come back.
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return arrivedAtB > 0; }));
  EXPECT_FALSE(endedByItself.load());
  for (Node* node : nodes_) EXPECT_FALSE(node->Joined(kJournal).contains("held"));

  release.set_value();
  EXPECT_TRUE(AllHold(kJournal, QStringLiteral("/ov2ld/held")));
}

// A journal record with its key, as a desk's flush sends it.
QString JournalRecord(const QString& key, const QString& dataClass = QStringLiteral("MAIN")) {
  return "2026/05/17 14:05:09," + key + u',' + dataClass + ",RUNNER_MEMO_EDIT,RUNNER_1,x";
}

TEST_F(LanRelayTest, RecordSentAgainIsStoredAndRelayedOnce) {
  const QString& line = Common::DelimiterTokens::kLineDelimiter;
  const QString k1 = JournalRecord(QStringLiteral("10Ab3dE6gH90001"));
  const QString k2 = JournalRecord(QStringLiteral("10Ab3dE6gH90002"));
  const QString keyless = QStringLiteral("2026/05/17 14:05:09");
  const QString oldVersion =
      JournalRecord(QStringLiteral("10Ab3dE6gH90001"), QStringLiteral("VER1"));
  QStringList atC;
  QObject::connect(c_->folder.FileData(kJournal), &clsFileData::GotAdditionalData, &c_->form,
                   [&](const QStringList& lines) { atC << lines; });

  // pcC sends records again before their echo came; lines without a key, and
  // lines of the previous version, whose keys are of their own kind, always go.
  for (const QString& batch :
       {k1, k1, QStringList({k2, k1, k2, keyless, oldVersion}).join(line), keyless, oldVersion})
    c_->form.AddSyncData(kJournal, batch, false);
  const QStringList expected = {k1, k2, keyless, oldVersion, keyless, oldVersion};
  ASSERT_TRUE(AllHold(kJournal, line + expected.join(line)));
  EXPECT_EQ(atC, expected);

  // Renewed as a whole, the journal holds only the keys it now holds.
  root_->form.RenewSyncData(kJournal, k2, false);
  c_->form.AddSyncData(kJournal, k1 + line + k2, false);
  EXPECT_TRUE(AllHold(kJournal, k2 + line + k1));
}

TEST_F(LanRelayTest, RenewalReplacesTheDataOnEveryNode) {
  c_->form.AddSyncData(QStringLiteral("CLASS"), QStringLiteral("x"), false);
  c_->form.RenewSyncData(QStringLiteral("CLASS"), QStringLiteral("y/ov2ld/z"), false);
  EXPECT_TRUE(AllHold(QStringLiteral("CLASS"), QStringLiteral("y/ov2ld/z")));
}

// The change is refused and its sender told; the operator is told once, not
// once for every change the file refuses.
TEST_F(LanRelayTest, RootThatCannotStoreAChangeDoesNotPassItOn) {
  InstalledTexts texts;
  QTemporaryDir folder;
  ASSERT_TRUE(root_->BlockJournalFile(folder.path()));
  int refused = 0;
  QObject::connect(&root_->form, &frmWinsock::ClientSyncDataRefused, &root_->form,
                   [&] { ++refused; });

  for (int k = 1; k <= 3; ++k) {
    b_->form.AddSyncData(kJournal, QStringLiteral("lost"), false);
    ASSERT_TRUE(NetworkTest::WaitFor([&] { return refused == k; }));
  }
  b_->form.AddSyncData(QStringLiteral("CLASS"), QStringLiteral("kept"), false);
  ASSERT_TRUE(AllHold(QStringLiteral("CLASS"), QStringLiteral("/ov2ld/kept")));
  for (Node* node : nodes_) EXPECT_FALSE(node->Joined(kJournal).contains("lost"));
  ASSERT_EQ(env_.prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(
      env_.prompt.MessageTexts().first().contains(root_->folder.FileData(kJournal)->FilePath()));
}

TEST_F(LanRelayTest, RootRefusesClientRenewalsOfItsOwnRecords) {
  struct Case {
    const char* dataName;
    bool refused;
  } cases[] = {{"CHANGES", true}, {"LOCK", true}, {"NETWORK-LOG", true}, {"EVENT", false}};
  for (const Case& test : cases) {
    const QString name = QString::fromLatin1(test.dataName);
    SCOPED_TRACE(test.dataName);
    root_->form.AddSyncData(name, QStringLiteral("kept"), false);
    ASSERT_TRUE(AllHold(name, QStringLiteral("/ov2ld/kept")));
    c_->form.RenewSyncData(name, QStringLiteral("forged"), false);
    // A marker change that follows the renewal shows it has been handled.
    c_->form.AddSyncData(QStringLiteral("CLASS"), name, false);
    ASSERT_TRUE(
        NetworkTest::WaitFor([&] { return c_->Joined(QStringLiteral("CLASS")).endsWith(name); }));
    const QString expected =
        test.refused ? QStringLiteral("/ov2ld/kept") : QStringLiteral("forged");
    for (Node* node : nodes_) EXPECT_EQ(node->Joined(name), expected);
  }
  // The root itself still renews them.
  root_->form.RenewSyncData(kJournal, QStringLiteral("renewed"), false);
  EXPECT_TRUE(AllHold(kJournal, QStringLiteral("renewed")));
}

// Lines whose readers keep a field with its comma escapes as they came: the
// root bounds the field as the reader keeps it, each escape seven characters,
// and refuses a line past it instead of storing and relaying it. A desk
// below a node sends them; the other client never gets them.
TEST_F(LanRelayTest, AFieldKeptWithItsCommaEscapesIsRefusedPastItsBound) {
  const auto escapes = [](int count) {
    return Common::DelimiterTokens::kEscapedComma.repeated(count);
  };
  const QString stamp = QStringLiteral("2026/05/17 14:05:09,");
  const struct {
    const char* dataName;
    QString line;
  } cases[] = {
      // A computer of 1,752 characters, 252 as if each escape were one.
      {"OPERATIONS-LOG",
       stamp + "LOG_TYPE_OTHER_OPERATION,pcroot(1)pcA(1)pcC,pc" + escapes(250) + ",RUNNER_1,Edit"},
      // A "to" of 9,100 characters, 1,300 as if each escape were one.
      {"CHAT-LOG", stamp + "pcroot(1)pcA(1)pcC," + escapes(1300) + ",Anna,Hi,0"},
  };
  for (const auto& c : cases) {
    const QString dataName = QLatin1String(c.dataName);
    for (Node* node : nodes_)
      node->folder.AddFile(dataName, QString(), false, OrvikEncodeType::oecUnicode, false);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dataName);
    const QString dataName = QLatin1String(c.dataName);
    c_->form.AddSyncData(dataName, c.line, false);
    // A marker change that follows the line shows it has been handled.
    c_->form.AddSyncData(QStringLiteral("CLASS"), dataName, false);
    ASSERT_TRUE(NetworkTest::WaitFor(
        [&] { return b_->Joined(QStringLiteral("CLASS")).endsWith(dataName); }));
    for (Node* node : nodes_)
      EXPECT_EQ(node->Joined(dataName), QString()) << node->form.ThisComputerName().toStdString();
  }
}

TEST(LanReadOnlyRootTest, RefusesEveryWriteFromItsClients) {
  LanTest::Environment env;
  QTemporaryDir dir;
  const QString folder =
      DataFolderTest::CopyFixture(QStringLiteral("unicode"), dir.path() + "/event");
  Node root(QStringLiteral("pcroot"), true);
  root.folder.Clear();
  DataFolderTest::RegisterEventTable(root.folder);
  root.folder.OpenFolder(folder, true);
  ASSERT_TRUE(root.folder.IsReadOnly());
  root.Listen();
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root));
  const QString before = root.Joined(QStringLiteral("CLASS"));
  a.form.AddSyncData(QStringLiteral("CLASS"), QStringLiteral("x"), false);
  a.form.RenewSyncData(QStringLiteral("COURSE"), QStringLiteral("y"), false);
  root.form.AddSyncData(QStringLiteral("EVENT"), QStringLiteral("marker"), false);
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return a.Joined("EVENT").endsWith("marker"); }));
  EXPECT_EQ(root.Joined(QStringLiteral("CLASS")), before);
  EXPECT_EQ(a.Joined(QStringLiteral("CLASS")), before);
  EXPECT_NE(a.Joined(QStringLiteral("COURSE")), QStringLiteral("y"));
}

}  // namespace
}  // namespace OrvikClient2
