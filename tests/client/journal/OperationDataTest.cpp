#include <gtest/gtest.h>

#include "client/entities/SharedDataTestSupport.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "common/DelimiterTokens.h"
#include "platform/DateSerial.h"
#include "platform/TestClock.h"
#include "support/RuntimeErrorCode.h"

namespace OrvikClient2 {
namespace {

using SharedDataTest::FakeNode;
using SharedDataTest::TestChannel;
using TestSupport::RuntimeErrorCode;

using Common::DelimiterTokens::kLineDelimiter;
// The stamp of every entry stocked while the test clock stands still.
const QString kStamp = QStringLiteral("2024/05/19 09:03:07");

// The log of node "HQ(2)desk2" on its channel, which behaves as the root's:
// a flushed addition comes back before FlashStock returns.
class OperationDataTest : public ::testing::Test {
 protected:
  OperationDataTest() {
    log.SetNetworkDataObject(&node);
    log.SetSyncDataObject(&channel.channel);
    log.SetChangesDataObject(&journal);
    QObject::connect(&log, &clsOperationData::Refreshed, [this] { ++refreshes; });
  }

  QStringList Descriptions() const {
    QStringList texts;
    for (const clsOperationItem& item : log.LogList()) texts << item.Description;
    return texts;
  }

  Platform::TestClock clock{QDateTime(QDate(2024, 5, 19), QTime(9, 3, 7))};
  Platform::ScopedClock scopedClock{clock};
  FakeNode node{QStringLiteral("desk2"), QStringLiteral("HQ(2)desk2")};
  TestChannel channel{QStringLiteral("OPERATIONS-LOG")};
  clsChangesData journal;
  clsOperationData log;
  int refreshes = 0;
};

TEST_F(OperationDataTest, AnEntryTravelsAsItsLineAndJoinsTheListWhenItComesBack) {
  channel.Connect();
  refreshes = 0;
  log.AddStock(ooltChangePerson, QStringLiteral("RUNNER_12"), QStringLiteral("Smith, Ann -> M21"));
  log.AddStock2(ooltEmitReader, {QStringLiteral("RUNNER_1"), QStringLiteral("RUNNER_2")},
                QStringLiteral("Card read"));
  EXPECT_TRUE(log.LogList().isEmpty()) << "nothing is listed before it comes back";
  log.FlashStock();

  EXPECT_EQ(channel.link.sent,
            QStringList{kStamp +
                        ",LOG_TYPE_CHANGE_PERSON_DATA,HQ(2)desk2,desk2,RUNNER_12,Smith/ov2ec/ "
                        "Ann -> M21" +
                        kLineDelimiter + kStamp +
                        ",LOG_TYPE_EMIT_READER,HQ(2)desk2,desk2,RUNNER_1/RUNNER_2,Card read"});
  ASSERT_EQ(log.LogList().size(), 2);
  const clsOperationItem& first = log.LogList()[0];
  EXPECT_EQ(first.LogType, ooltChangePerson);
  EXPECT_DOUBLE_EQ(first.LogDate, clock.Now()) << "the date reads back as that very second";
  EXPECT_EQ(first.NodeAddress, QStringLiteral("HQ(2)desk2"));
  EXPECT_EQ(first.ComputerName, QStringLiteral("desk2"));
  EXPECT_EQ(first.ObjectIdList, QStringList{"RUNNER_12"});
  EXPECT_EQ(first.Description, QStringLiteral("Smith, Ann -> M21"));
  EXPECT_EQ(log.LogList()[1].ObjectIdList, (QStringList{"RUNNER_1", "RUNNER_2"}));
  EXPECT_EQ(refreshes, 1) << "one batch, one Refreshed";

  log.FlashStock();
  EXPECT_EQ(channel.link.sent.size(), 1) << "an empty stock sends nothing";
}

struct ReadCase {
  const char* name;
  const char* line;
  OrvikOperationLogType type;
  const char* node;
  const char* computer;
  QStringList objectIds;
  const char* description;
  bool dated;
};

TEST_F(OperationDataTest, EveryFormOfLineReadsIntoItsFields) {
  const ReadCase cases[] = {
      {"six fields",
       "2024/05/19 09:03:07,LOG_TYPE_SI_READER,HQ,hq,CARD_1,Read <0001>",
       ooltSIReader,
       "HQ",
       "hq",
       {"CARD_1"},
       "Read <0001>",
       true},
      {"the older five fields",
       "2024/05/19 09:03:07,HQ(2)d2,d2,RUNNER_3,Old/ov2ec/ form",
       ooltNone,
       "HQ(2)d2",
       "d2",
       {"RUNNER_3"},
       "Old, form",
       true},
      {"an empty type field reads as the older form",
       "2024/05/19 09:03:07,,HQ,hq,,Text",
       ooltNone,
       "",
       "HQ",
       {"hq"},
       "",
       true},
      {"an unknown type name",
       "2024/05/19 09:03:07,LOG_TYPE_FUTURE,HQ,hq,,Text",
       ooltNone,
       "HQ",
       "hq",
       {},
       "Text",
       true},
      {"type names match with case",
       "2024/05/19 09:03:07,log_type_system,HQ,hq,,Text",
       ooltNone,
       "log_type_system",
       "HQ",
       {"hq"},
       "",
       true},
      {"too few fields",
       "2024/05/19 09:03:07,LOG_TYPE_OTHER_OPERATION,HQ",
       ooltOther,
       "HQ",
       "",
       {},
       "",
       true},
      {"no date",
       "yesterday,LOG_TYPE_OTHER_OPERATION,HQ,hq,,Text",
       ooltOther,
       "HQ",
       "hq",
       {},
       "Text",
       false},
      {"a comma left unescaped ends the description",
       "2024/05/19 09:03:07,LOG_TYPE_OTHER_OPERATION,HQ,hq,,Before,after",
       ooltOther,
       "HQ",
       "hq",
       {},
       "Before",
       true},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const clsOperationItem item = clsOperationData::ItemOf(QString::fromUtf8(c.line));
    EXPECT_EQ(item.LogType, c.type);
    EXPECT_EQ(item.NodeAddress, QString::fromUtf8(c.node));
    EXPECT_EQ(item.ComputerName, QString::fromUtf8(c.computer));
    EXPECT_EQ(item.ObjectIdList, c.objectIds);
    EXPECT_EQ(item.Description, QString::fromUtf8(c.description));
    EXPECT_DOUBLE_EQ(item.LogDate, c.dated ? clock.Now() : 0.0);
  }
}

TEST_F(OperationDataTest, SystemEntriesAndBlankLinesAreNotListedButTheBatchIsReported) {
  channel.Connect({"   ", "2024/05/19 09:00:00,LOG_TYPE_SYSTEM,HQ,hq,,[SI] Port opened",
                   "2024/05/19 09:01:00,LOG_TYPE_OTHER_OPERATION,HQ,hq,,Kept", ""});
  EXPECT_EQ(Descriptions(), QStringList{"Kept"});
  EXPECT_EQ(refreshes, 1);

  log.AddSystemLog(QStringLiteral("SI"), QStringLiteral("Port closed"));
  log.FlashStock();
  EXPECT_EQ(Descriptions(), QStringList{"Kept"});
  EXPECT_EQ(refreshes, 2) << "a batch of system entries is reported all the same";
  ASSERT_EQ(channel.link.sent.size(), 1);
  EXPECT_TRUE(channel.link.sent.last().endsWith(QStringLiteral(",[SI] Port closed")))
      << "the system entry went to the root";
}

TEST_F(OperationDataTest, InitialDataReplaceTheListAndDropTheStock) {
  channel.Connect({"2024/05/19 09:00:00,LOG_TYPE_OTHER_OPERATION,HQ,hq,,One"});
  log.AddStock(ooltOther, QString(), QStringLiteral("Stocked before the reconnect"));
  channel.Connect({"2024/05/19 09:00:00,LOG_TYPE_OTHER_OPERATION,HQ,hq,,One",
                   "2024/05/19 09:02:00,LOG_TYPE_OTHER_OPERATION,HQ,hq,,Two"});
  EXPECT_EQ(Descriptions(), (QStringList{"One", "Two"}));
  log.FlashStock();
  EXPECT_EQ(Descriptions(), (QStringList{"One", "Two"})) << "the stock was dropped";
}

TEST_F(OperationDataTest, EntriesFlushedOfflineWaitBesideTheJournalsRecordsAndGoWithThem) {
  log.AddStock(ooltChangePerson, QStringLiteral("RUNNER_5"), QStringLiteral("Edited offline"));
  log.FlashStock();
  EXPECT_TRUE(log.LogList().isEmpty());
  EXPECT_EQ(log.WaitingCount(), 1);
  log.AddStock(ooltChangePerson, QStringLiteral("RUNNER_6"), QStringLiteral("Dropped"));
  log.KillStock();
  log.FlashStock();
  EXPECT_EQ(log.WaitingCount(), 1) << "a killed stock does not wait";

  channel.Connect();
  EXPECT_TRUE(channel.link.sent.isEmpty()) << "the entries wait for the journal's decision";
  log.AddStock(ooltOther, QString(), QStringLiteral("Online"));
  log.FlashStock();
  EXPECT_EQ(Descriptions(), QStringList{"Online"}) << "a new entry goes at once, as its records do";

  journal.RetryNetworkWaitList();
  EXPECT_EQ(Descriptions(), (QStringList{"Online", "Edited offline"}));
  EXPECT_EQ(log.WaitingCount(), 0);
  EXPECT_EQ(log.LogList().last().NodeAddress, QStringLiteral("HQ(2)desk2"));
  EXPECT_DOUBLE_EQ(log.LogList().last().LogDate, clock.Now());
}

TEST_F(OperationDataTest, AnEntryStockedBeforeTheNodeHasAnAddressReachesTheRootUnderItsAddress) {
  FakeNode unaddressed{QStringLiteral("desk2"), QString()};
  log.SetNetworkDataObject(&unaddressed);
  log.AddStock(ooltOther, QString(), QStringLiteral("Before the address"));
  log.FlashStock();
  log.SetNetworkDataObject(&node);
  channel.Connect();
  journal.RetryNetworkWaitList();
  ASSERT_EQ(log.LogList().size(), 1);
  EXPECT_EQ(log.LogList().first().NodeAddress, QStringLiteral("HQ(2)desk2"));
}

TEST_F(OperationDataTest, EntriesWaitingOfflineAreDroppedWithTheJournalsRecords) {
  log.AddStock(ooltChangePerson, QStringLiteral("RUNNER_5"), QStringLiteral("Declined"));
  log.FlashStock();
  channel.Connect();
  journal.ClearNetworkWaitList();
  EXPECT_EQ(log.WaitingCount(), 0);
  journal.RetryNetworkWaitList();
  EXPECT_TRUE(channel.link.sent.isEmpty());
}

TEST_F(OperationDataTest, WithNothingWaitingInTheJournalTheEntriesGoWhenTheLinkComesBack) {
  TestChannel changes{QStringLiteral("CHANGES")};
  journal.SetSyncDataObject(&changes.channel);
  log.AddStock(ooltSystem, QString(), QStringLiteral("[SI] Port opened offline"));
  log.FlashStock();
  channel.Connect();
  EXPECT_TRUE(channel.link.sent.isEmpty());
  changes.Connect();
  ASSERT_EQ(channel.link.sent.size(), 1);
  EXPECT_TRUE(channel.link.sent.first().endsWith(QStringLiteral("[SI] Port opened offline")));
}

TEST_F(OperationDataTest, WithoutAJournalEntriesFlushedOfflineAreLost) {
  log.SetChangesDataObject(nullptr);
  log.AddStock(ooltOther, QString(), QStringLiteral("Lost"));
  log.FlashStock();
  EXPECT_EQ(log.WaitingCount(), 0);
  channel.Connect();
  EXPECT_TRUE(log.LogList().isEmpty());
}

TEST_F(OperationDataTest, AnEntryStockedWhileTheFlushComesBackGoesWithTheNextFlush) {
  channel.Connect();
  bool stocked = false;
  QObject::connect(&log, &clsOperationData::Refreshed, [&] {
    if (stocked) return;
    stocked = true;
    log.AddStock(ooltOther, QString(), QStringLiteral("Stocked by a handler"));
  });
  log.AddStock(ooltOther, QString(), QStringLiteral("First"));
  log.FlashStock();
  log.FlashStock();
  EXPECT_EQ(Descriptions(), (QStringList{"First", "Stocked by a handler"}));
}

TEST_F(OperationDataTest, TextThatCouldSplitTheLineIsRefusedAndLineBreaksBecomeSpaces) {
  channel.Connect();
  const struct {
    const char* name;
    QString objectId;
    QString description;
  } refused[] = {
      {"a comma in an object id", QStringLiteral("RUNNER_1,2"), QStringLiteral("x")},
      {"a line token in an object id", QStringLiteral("A/ov2ld/B"), QStringLiteral("x")},
      {"a line break in an object id", QStringLiteral("A\nB"), QStringLiteral("x")},
      {"a line token in the description", QString(), QStringLiteral("a/ov2ld/b")},
      {"half a token beside an escaped comma", QString(), QStringLiteral("a/ov2ld,b")},
      {"a message end in the description", QString(), QStringLiteral("x/ov2cd/y")},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RuntimeErrorCode([&] { log.AddStock(ooltOther, c.objectId, c.description); }),
              Platform::ErrorCode::InvalidArgument);
  }
  FakeNode commaNode{QStringLiteral("desk,2"), QStringLiteral("HQ(2)desk,2")};
  log.SetNetworkDataObject(&commaNode);
  EXPECT_EQ(RuntimeErrorCode([&] { log.AddStock(ooltOther, QString(), QStringLiteral("x")); }),
            Platform::ErrorCode::InvalidArgument);
  log.SetNetworkDataObject(&node);

  log.AddStock(ooltOther, QString(), QStringLiteral("Memo\r\nsecond\nthird\rline"));
  log.FlashStock();
  EXPECT_EQ(channel.link.sent.size(), 1) << "nothing refused was stocked";
  EXPECT_EQ(Descriptions(), QStringList{"Memo second third line"});
}

TEST_F(OperationDataTest, EntriesKeepTheOrderTheRootReceivedThemNotTheirDates) {
  channel.Connect();
  log.AddStock(ooltOther, QString(), QStringLiteral("Mine"));
  log.FlashStock();
  channel.Arrive("2024/05/19 08:00:00,LOG_TYPE_OTHER_OPERATION,HQ(3)desk3,desk3,,Slow clock" +
                 kLineDelimiter);
  EXPECT_EQ(Descriptions(), (QStringList{"Mine", "Slow clock"}));
}

}  // namespace
}  // namespace OrvikClient2
