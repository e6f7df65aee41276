/*
 * Runs a whole client system on a temporary copy of an event folder and checks that score data is
 * loaded, updated and reloaded through it. The tests write a finish time and punches to the
 * journal, wait until the score runner shows the new points, then disconnect and reconnect to see
 * the same score come back from disk. The fixture's client system owns the data that the tests
 * look up, so lookups are repeated after a reconnect.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/score/clsScoreData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/DelimiterTokens.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;

// A root node on a copy of the score event: its client system creates the
// score data through the client's data object factory.
class ScoreDataWiringTest : public ::testing::Test {
 protected:
  // Works on copies because the test adds journal records to the folder. A failed copy or start is
  // fatal here, so the test body does not run on half an event.
  void SetUp() override {
    const QDir fixture(QString::fromLocal8Bit(qgetenv("ORVIK_FIXTURES")) +
                       QStringLiteral("/score/event"));
    for (const QString& name : fixture.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(fixture.filePath(name), folder.filePath(name)));
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
  }
  // The cast gives null when the object in the score role is of another type, which the test
  // asserts against before it goes on.
  clsScoreData* Score() const {
    return dynamic_cast<clsScoreData*>(
        clientSystem.DataSystemObject()->DataObject(DataObjectRole::Score));
  }

  TemporaryHome home;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  // Declared last, so it is destroyed first, while the folder and windows it was started with
  // still exist.
  clsClientSystem clientSystem;
};

TEST_F(ScoreDataWiringTest, TheClientLoadsTheScoreTablesAndReplaysTheirRecords) {
  clsScoreData* score = Score();
  ASSERT_NE(score, nullptr);
  EXPECT_TRUE(score->ScoreDataExists());
  EXPECT_TRUE(score->ErrorList().isEmpty());
  EXPECT_EQ(score->ControlNameFromUnitCode(32), QStringLiteral("32"));
  const clsScoreClassData* rules = score->ScoreClassData(QStringLiteral("CLASS_S60"));
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->PunchingFinishCodeToString(), QStringLiteral("F"));

  QStringList events;
  QObject::connect(score, &clsScoreData::Refreshed, [&] {
    for (const auto& item : score->DataEventList()) events << item->ObjectId + u':' + item->BeforeValue;
  });
  // Times are fractions of a day: 3690 seconds / 86400 is 1:01:30. Both records are stocked before
  // the one flash, so finish and punches go out together.
  clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
  // 61 minutes 30 seconds: two started minutes late.
  journal.AddGotPrimaryTime(QStringLiteral("RUNNER_1"), QStringLiteral("OK"), 3690.0 / 86400.0, 0,
                            -1.0, 0);
  journal.AddStock(QStringLiteral("SCORE"), QStringLiteral("GOT_STANDARD_POINT"),
                   QStringList{"RUNNER_1", "30", "31", "0.43", "32", "0.44"}.join(
                       Common::DelimiterTokens::kItemDelimiter));
  journal.FlashStock();
  const clsScoreRunnerData* runner = score->ScoreRunnerData(QStringLiteral("RUNNER_1"), false);
  ASSERT_NE(runner, nullptr);
  // The points arrive some time after the flash, hence the wait. 30 points less one for each of
  // the two started minutes gives 28, which a float holds exactly.
  ASSERT_TRUE(WaitFor([&] { return runner->ScorePoint() == 28.0f; }));
  EXPECT_TRUE(runner->LateForStandardTime());
  EXPECT_EQ(runner->Rank(), 1);
  // One entry for both records, with nothing after the colon because the runner had no earlier
  // value.
  EXPECT_EQ(events, QStringList{"RUNNER_1:"});

  // Connected again, the node rebuilds its score runners from the files and the journal.
  clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor(
      [this] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  ASSERT_TRUE(ClientSystemTest::ConnectToFolder(clientSystem, folder.path()));
  // Looked up afresh through the client system, as the earlier pointers belong to the data from
  // before the disconnect.
  const clsScoreRunnerData* again = Score()->ScoreRunnerData(QStringLiteral("RUNNER_1"), false);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->ScorePoint(), 28.0f);
  ASSERT_NE(again->ControlCheckList(), nullptr);
  EXPECT_EQ(again->ControlCheckList()->size(), 2);
}

}  // namespace
}  // namespace OrvikClient2
