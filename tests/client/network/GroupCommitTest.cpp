#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <atomic>
#include <future>
#include <memory>

#include "NetworkTestSupport.h"
#include "client/network/GroupCommit.h"
#include "client/network/clsFileData.h"

namespace OrvikClient2 {
namespace {

// The real syncs of the journal file, each held at a gate until the test
// opens it with the outcome it is to have.
class GatedSyncs {
 public:
  GatedSyncs() {
    for (size_t k = 0; k < gates_.size(); ++k) outcomes_[k] = gates_[k].get_future().share();
  }
  // Every gate still shut opens as a success, so no sync is left waiting.
  void OpenAll() {
    for (size_t k = 0; k < gates_.size(); ++k)
      if (!opened_[k]) Open(k, true);
  }
  GroupCommit::RunSyncs Runner() {
    return [this](std::vector<Platform::FileSyncJob>& jobs) {
      const int k = started_.fetch_add(1);
      bool synced = outcomes_[static_cast<size_t>(k)].get();
      for (Platform::FileSyncJob& job : jobs) synced = job.Run() && synced;
      ended_.fetch_add(1);
      return synced;
    };
  }
  void Open(size_t k, bool synced) {
    opened_[k] = true;
    gates_[k].set_value(synced);
  }
  int Started() const { return started_.load(); }
  int Ended() const { return ended_.load(); }

 private:
  std::array<std::promise<bool>, 8> gates_;
  std::array<std::shared_future<bool>, 8> outcomes_;
  std::array<bool, 8> opened_{};
  std::atomic<int> started_ = 0;
  std::atomic<int> ended_ = 0;
};

class GroupCommitTest : public ::testing::Test {
 protected:
  GroupCommitTest() {
    journal_.setDataName(QStringLiteral("CHANGES"));
    journal_.setFileName(QStringLiteral("Changes.dat"));
    journal_.setIsLoad(true);
    journal_.OpenFile(folder_.path(), false);
  }
  // The group commit waits for its syncs when it goes, even in a test that failed.
  ~GroupCommitTest() override { syncs_.OpenAll(); }

  // Writes one line to the journal and hands it to the group commit.
  void Write(const QString& line) {
    const qint64 sizeBefore = journal_.WriteUnsynced(line);
    commit_.Add({&journal_, QStringLiteral("CHANGES"), line, sizeBefore, {}});
  }
  qint64 FileSize() const { return QFileInfo(folder_.filePath(QStringLiteral("Changes.dat"))).size(); }

  QTemporaryDir folder_;
  clsFileData journal_;
  GatedSyncs syncs_;
  QStringList committed_;
  QStringList failed_;
  std::function<void(const QString&)> onCommit_ = [](const QString&) {};
  GroupCommit commit_{
      [this](const GroupCommit::Addition& addition) {
        committed_ << addition.lines;
        onCommit_(addition.lines);
      },
      [this](const std::vector<GroupCommit::Addition>& additions, const QString&) {
        for (const GroupCommit::Addition& addition : additions) failed_ << addition.lines;
      },
      syncs_.Runner()};
};

// A line written while a sync runs does not wait for that sync to end and
// then for a whole second one: its own sync starts at once. Still nothing is
// taken in before every sync up to one that covers it has passed, and lines
// go in in the order written.
TEST_F(GroupCommitTest, ALineWrittenWhileASyncRunsStartsItsOwnSyncAtOnce) {
  Write(QStringLiteral("A"));
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return syncs_.Started() == 1; }));
  Write(QStringLiteral("B"));
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return syncs_.Started() == 2; }));

  // The later sync ends first: it covers A too, but the earlier one may
  // still fail for A.
  syncs_.Open(1, true);
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return syncs_.Ended() == 1; }));
  QCoreApplication::processEvents();
  EXPECT_TRUE(committed_.isEmpty());

  // A line its handler adds goes in after those already waiting.
  onCommit_ = [this](const QString& line) {
    if (line == QLatin1String("A")) Write(QStringLiteral("C"));
  };
  syncs_.Open(0, true);
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return committed_.size() == 2; }));
  EXPECT_EQ(committed_, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return syncs_.Started() == 3; }));
  syncs_.Open(2, true);
  commit_.Settle();
  EXPECT_EQ(committed_, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
  EXPECT_TRUE(failed_.isEmpty());
  EXPECT_TRUE(commit_.IsEmpty());
}

// A failed sync takes back every line not yet taken in, also one that a
// later sync already covered; the file is cut back to before them, and the
// next line is written, synced and taken in as before.
TEST_F(GroupCommitTest, AFailedSyncTakesBackEveryLineNotYetTakenIn) {
  Write(QStringLiteral("A"));
  syncs_.Open(0, true);
  commit_.Settle();
  const qint64 sizeAfterA = FileSize();

  Write(QStringLiteral("B"));
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return syncs_.Started() == 2; }));
  Write(QStringLiteral("C"));
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return syncs_.Started() == 3; }));
  syncs_.Open(2, true);
  syncs_.Open(1, false);
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return failed_.size() == 2; }));
  EXPECT_EQ(failed_, (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
  EXPECT_EQ(committed_, QStringList{QStringLiteral("A")});
  EXPECT_EQ(FileSize(), sizeAfterA);
  EXPECT_TRUE(commit_.IsEmpty());

  Write(QStringLiteral("D"));
  syncs_.Open(3, true);
  commit_.Settle();
  EXPECT_EQ(committed_, (QStringList{QStringLiteral("A"), QStringLiteral("D")}));
  EXPECT_GT(FileSize(), sizeAfterA);
}

// No more than four syncs run at once; lines written beyond wait for the
// first to end, and one sync then covers them all.
TEST_F(GroupCommitTest, AtMostFourSyncsRunAtOnce) {
  for (int k = 0; k < 4; ++k) {
    Write(QString::number(k));
    ASSERT_TRUE(NetworkTest::WaitFor([&] { return syncs_.Started() == k + 1; }));
  }
  Write(QStringLiteral("4"));
  Write(QStringLiteral("5"));
  syncs_.Open(0, true);
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return syncs_.Started() == 5; }));
  EXPECT_EQ(committed_, QStringList{QStringLiteral("0")});
  for (size_t k = 1; k < 5; ++k) syncs_.Open(k, true);
  commit_.Settle();
  EXPECT_EQ(committed_.join(QString()), QStringLiteral("012345"));
  EXPECT_EQ(syncs_.Started(), 5);
}

}  // namespace
}  // namespace OrvikClient2
