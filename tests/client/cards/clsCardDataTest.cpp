#include <gtest/gtest.h>

#include <QStringList>

#include "client/cards/clsCardData.h"
#include "client/data/WarningDataLink.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsLocalEmitItem.h"
#include "common/CclsSplit.h"
#include "platform/RuntimeError.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace CourseCheckTest;

class RecordedWarnings : public WarningDataLink {
 public:
  bool HasWarningItem(const QString&) const override { return false; }
  void AddWarningItem(const WarningItemValues& item) override { items.append(item); }
  QList<WarningItemValues> items;
};

// The registry fed CARD record lines as the change journal replays them,
// with every event it raises written down in order.
class CardDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registry.SetWarningDataObject(&warnings);
    registry.Init();
    auto log = [this](const char* name) { return [this, name] { events << QString::fromLatin1(name); }; };
    QObject::connect(&registry, &clsCardData::RefreshedCardTable, log("card"));
    QObject::connect(&registry, &clsCardData::RefreshedAttendedCardTable, log("attended"));
    QObject::connect(&registry, &clsCardData::RefreshedUnattendedCardTable, log("unattended"));
    QObject::connect(&registry, &clsCardData::RefreshedTestCardTable, log("test"));
    QObject::connect(&registry, &clsCardData::RefreshedCheckCardList, log("check"));
    QObject::connect(&registry, &clsCardData::RefreshedStartCardList, log("start"));
    QObject::connect(&registry, &clsCardData::RefreshedBatteryShortUnit, log("battery"));
    QObject::connect(&registry, &clsCardData::Refreshed, log("refreshed"));
    QObject::connect(&registry, &clsCardData::Initialized, log("initialized"));
    QObject::connect(&registry, &clsCardData::GotCard,
                     [this](std::shared_ptr<clsCardItem>) { events << QStringLiteral("got card"); });
    QObject::connect(&registry, &clsCardData::GotReaderNotice,
                     [this](std::shared_ptr<clsCardReaderNotice> notice) {
                       events << QStringLiteral("notice");
                       notices << notice;
                     });
  }

  // One record: the command and its fields, comma-separated as on the line.
  void Apply(const QString& commandAndFields, bool isInitData = false) {
    Common::CclsSplit line;
    line.setExpression(QStringLiteral(","), QStringLiteral("2026/04/19 11:00:00,K%1,CARD,")
                                                   .arg(++key) +
                                                commandAndFields);
    registry.GotChangesData(line, isInitData);
  }
  // A batch already applied: its refresh round, then the flags cleared.
  QStringList EndBatch(bool isInitData = false) {
    registry.CheckRefreshEvent(isInitData);
    registry.ClearFlag();
    const QStringList raised = events;
    events.clear();
    return raised;
  }
  static QStringList Ids(const clsCardData::CardItemTable& table) {
    QStringList ids;
    for (const auto& item : table) ids << item->ObjectId();
    return ids;
  }
  static QString SIText(int number) {
    SICardOutline card = SIRun({31, 45});
    card.number = number;
    return SICardText(card);
  }

  RecordedWarnings warnings;
  clsCardData registry;
  QStringList events;
  QList<std::shared_ptr<clsCardReaderNotice>> notices;
  int key = 0;
};

TEST_F(CardDataTest, ARegisteredReadIsKeptOnceAndMovesBetweenTheStatusTables) {
  EndBatch();
  Apply(QStringLiteral("ATTENDED_CARD,CARD_S1,1,SI,") + SIText(1) + QStringLiteral(",RUNNER_101"));
  Apply(QStringLiteral("ATTENDED_CARD,CARD_S1,1,SI,") + SIText(1) + QStringLiteral(",RUNNER_102"));
  EXPECT_EQ(EndBatch(), (QStringList{"got card", "attended", "card", "refreshed"}));
  ASSERT_EQ(registry.CardTable()->Count(), 1);
  EXPECT_EQ(registry.CardItem(QStringLiteral("card_s1"))->UserObjectId(), QStringLiteral("RUNNER_101"));
  EXPECT_EQ(registry.CardItem(1), registry.CardItem(QStringLiteral("CARD_S1")));
  EXPECT_EQ(registry.CardItem(2), nullptr);

  // A test read made attended: it leaves the test table and joins the
  // attended one at its end; the card table keeps its place.
  Apply(QStringLiteral("TEST_CARD,CARD_S2,2,SI,") + SIText(2));
  EndBatch();
  Apply(QStringLiteral("STATUS_EDIT,CARD_S2,ATTENDED,RUNNER_103"));
  EXPECT_EQ(EndBatch(), (QStringList{"test", "attended", "card", "refreshed"}));
  EXPECT_TRUE(registry.TestCardTable()->IsEmpty());
  EXPECT_EQ(Ids(*registry.AttendedCardTable()), (QStringList{"CARD_S1", "CARD_S2"}));
  EXPECT_EQ(Ids(*registry.CardTable()), (QStringList{"CARD_S1", "CARD_S2"}));
  EXPECT_EQ(registry.CardItem(QStringLiteral("CARD_S2"))->UserObjectId(), QStringLiteral("RUNNER_103"));

  // Leaving the attended table clears the user, whichever status follows.
  Apply(QStringLiteral("STATUS_EDIT,CARD_S1,UNATTENDED"));
  Apply(QStringLiteral("STATUS_EDIT,CARD_S2,TEST"));
  EndBatch();
  EXPECT_EQ(registry.CardItem(QStringLiteral("CARD_S1"))->Status(), ocsUnattended);
  EXPECT_TRUE(registry.CardItem(QStringLiteral("CARD_S1"))->UserObjectId().isEmpty());
  EXPECT_EQ(registry.CardItem(QStringLiteral("CARD_S2"))->Status(), ocsTest);
  EXPECT_TRUE(registry.CardItem(QStringLiteral("CARD_S2"))->UserObjectId().isEmpty());
  EXPECT_TRUE(registry.AttendedCardTable()->IsEmpty());

  // An unknown status takes the read out of every status table.
  Apply(QStringLiteral("STATUS_EDIT,CARD_S2,LOST"));
  EndBatch();
  EXPECT_TRUE(registry.TestCardTable()->IsEmpty());
  EXPECT_EQ(registry.CardItem(QStringLiteral("CARD_S2"))->Status(), ocsTest);
}

TEST_F(CardDataTest, EachBatchRaisesTheEventsOfWhatItChanged) {
  Apply(QStringLiteral("UNATTENDED_CARD,CARD_S1,1,SI,") + SIText(1));
  EndBatch();
  struct Case {
    const char* records;
    QStringList events;
  };
  const Case cases[] = {
      {"STATUS_EDIT,CARD_S9,ATTENDED,RUNNER_101", {"card", "refreshed"}},
      {"CARD_USER_EDIT,CARD_S1,RUNNER_101", {"refreshed"}},
      {"CARD_READ,DESK1,CARD_S1,RUNNER_101,OK|CARD_READ,DESK1,CARD_S9,,OK", {"notice"}},
      {"START_CARD,,77|START_CARD,,77|DELETE_START_CARD,,5", {"start", "refreshed"}},
      {"CHESK_CARD,,1234,SI,2026/04/19 11:00:00 |CHESK_CARD,,1234,EMIT,x", {"got card", "got card", "check", "refreshed"}},
      {"UNKNOWN_COMMAND,CARD_S1", {}},
  };
  for (const Case& c : cases) {
    for (const QString& record : QString::fromLatin1(c.records).split(QLatin1Char('|')))
      Apply(record);
    EXPECT_EQ(EndBatch(), c.events) << c.records;
  }
  EXPECT_EQ(registry.CardItem(QStringLiteral("CARD_S1"))->UserObjectId(), QStringLiteral("RUNNER_101"));
  EXPECT_EQ(registry.StartCardNumberList()->Count(), 1);
  const auto checks = registry.CheckCardList(1234);
  ASSERT_NE(checks, nullptr);
  ASSERT_EQ(checks->Count(), 2);
  EXPECT_EQ(checks->Item(1)->CardType(), ocdSI);
  EXPECT_EQ(checks->Item(2)->CardType(), ocdEmit);
  EXPECT_EQ(checks->Item(2)->CardValue(), QStringLiteral("x"));
  EXPECT_EQ(registry.CheckCardList(4321), nullptr);
  EXPECT_EQ(registry.CardTable()->Count(), 1);
  EXPECT_EQ(registry.ReaderNoticeList()->Count(), 1);
}

TEST_F(CardDataTest, StartListsKeepEachNumberOnce) {
  Apply(QStringLiteral("START_CARD,,77"));
  Apply(QStringLiteral("START_CARD,,78"));
  Apply(QStringLiteral("START_RUNNER,,101"));
  Apply(QStringLiteral("START_RUNNER,,101"));
  Apply(QStringLiteral("DELETE_START_CARD,,77"));
  EXPECT_EQ(registry.StartCardNumberList()->Count(), 1);
  EXPECT_EQ(registry.StartCardNumberList()->Item(1), 78);
  EXPECT_EQ(registry.StartRunnerNumberList()->Count(), 1);
  Apply(QStringLiteral("DELETE_ALL_START_RUNNER"));
  EXPECT_TRUE(registry.StartRunnerNumberList()->IsEmpty());
  EXPECT_EQ(registry.StartCardNumberList()->Count(), 1);
  Apply(QStringLiteral("DELETE_ALL_START_CARD,"));
  EXPECT_TRUE(registry.StartCardNumberList()->IsEmpty());
  // A number beyond 32 bits ends its record and changes nothing.
  EXPECT_THROW(Apply(QStringLiteral("START_CARD,,99999999999")), Platform::RuntimeError);
  EXPECT_TRUE(registry.StartCardNumberList()->IsEmpty());
}

TEST_F(CardDataTest, AReadNoticeNamesOneRunnerOrSeveral) {
  Apply(QStringLiteral("UNATTENDED_CARD,CARD_S1,1,SI,") + SIText(1));
  struct Case {
    const char* field;
    const char* runnerId;
    QStringList runnerIdList;
  };
  const Case cases[] = {
      {"RUNNER_101", "RUNNER_101", {}},
      {"RUNNER_101/ov2ec/RUNNER_102", "", {"RUNNER_101", "RUNNER_102"}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    notices.clear();
    Apply(QStringLiteral("CARD_READ,DESK2,CARD_S1,%1,P1").arg(QString::fromLatin1(c.field)));
    ASSERT_EQ(notices.size(), 1) << c.field;
    EXPECT_EQ(notices[0]->ClientComputerName, QStringLiteral("DESK2"));
    EXPECT_EQ(notices[0]->RunnerId, QString::fromLatin1(c.runnerId)) << c.field;
    EXPECT_EQ(notices[0]->RunnerIdList, c.runnerIdList) << c.field;
    EXPECT_EQ(notices[0]->ManagedResult, QStringLiteral("P1"));
    EXPECT_EQ(notices[0]->CardItem, registry.CardItem(QStringLiteral("CARD_S1")));
    ASSERT_NE(notices[0]->PhysicalCardItem, nullptr);
    EXPECT_EQ(notices[0]->PhysicalCardItem->CardNumber(), 1);
  }
}

TEST_F(CardDataTest, EmitReadsReportWeakBatteriesAndTheirMark) {
  // Two units marked within five seconds of their punches, then a mark on its own.
  EmitCardOutline outline = EmitRun({{31, 3}, {45, 6}, {52, 9}});
  outline.punches.insert(outline.punches.begin() + 1, Punch{99, Hms(0, 3, 2)});
  outline.punches.insert(outline.punches.begin() + 3, Punch{99, Hms(0, 6, 3)});
  outline.punches.insert(outline.punches.begin() + 4, Punch{99, Hms(0, 7, 30)});
  const QString text = EmitCardText(outline);
  Apply(QStringLiteral("UNATTENDED_CARD,CARD_E1,123456,EMIT,") + text);
  EXPECT_EQ(events.count(QStringLiteral("battery")), 2);
  ASSERT_EQ(registry.BatteryShortCodeList()->Count(), 2);
  EXPECT_EQ(registry.BatteryShortCodeList()->Item(1), 31);
  EXPECT_EQ(registry.BatteryShortCodeList()->Item(2), 45);
  EXPECT_FALSE(registry.BatteryShortCodeConfirmed());
  ASSERT_EQ(warnings.items.size(), 1);
  EXPECT_EQ(warnings.items[0].WarningType, clsCardData::kEmitCardWarning);
  EXPECT_EQ(warnings.items[0].TargetObjectId, QStringLiteral("CARD_E1"));
  EXPECT_EQ(warnings.items[0].SourceId, QStringLiteral("K1"));

  events.clear();
  Apply(QStringLiteral("TEST_CARD,CARD_E2,123456,EMIT,") + text);
  EXPECT_EQ(events.count(QStringLiteral("battery")), 0);
  EXPECT_EQ(warnings.items.size(), 2);
  EXPECT_EQ(warnings.items[1].SourceId, QStringLiteral("K2"));
  Apply(QStringLiteral("BATTERY_SHORT_UNIT_CONFIRMED,True"));
  EXPECT_TRUE(registry.BatteryShortCodeConfirmed());
}

TEST_F(CardDataTest, TheInitialReplayRaisesOneRoundOfEventsAndNoImmediateOnes) {
  Apply(QStringLiteral("UNATTENDED_CARD,CARD_S1,1,SI,") + SIText(1));
  registry.LoadInitData();
  events.clear();
  EXPECT_TRUE(registry.CardTable()->IsEmpty());
  Apply(QStringLiteral("ATTENDED_CARD,CARD_S1,1,SI,") + SIText(1) + QStringLiteral(",RUNNER_101"), true);
  Apply(QStringLiteral("CARD_READ,DESK1,CARD_S1,RUNNER_101,OK"), true);
  Apply(QStringLiteral("CHESK_CARD,,7,SI,x"), true);
  Apply(QStringLiteral("BATTERY_SHORT_UNIT_CONFIRMED,False"), true);
  EXPECT_EQ(EndBatch(true), (QStringList{"check", "start", "test", "unattended", "attended",
                                          "card", "initialized", "refreshed"}));
  EXPECT_EQ(registry.ReaderNoticeList()->Count(), 1);
  EXPECT_TRUE(registry.UnattendedCardTable()->IsEmpty());
}

TEST_F(CardDataTest, AnyCardLikeObjectGivesItsCardOrNone) {
  Apply(QStringLiteral("ATTENDED_CARD,CARD_S1,1,SI,") + SIText(1) + QStringLiteral(",RUNNER_101"));
  Apply(QStringLiteral("UNATTENDED_CARD,CARD_E9,9,EMIT,not a card"));
  ASSERT_NE(registry.PhyisicalCardData(QStringLiteral("CARD_S1")), nullptr);
  EXPECT_EQ(registry.PhyisicalCardData(QStringLiteral("CARD_S1"))->CardType(), ocdSI);
  for (const char* id : {"XYZ", "CARD_S7", "CARD_E9", "card_s1"})
    EXPECT_EQ(registry.PhyisicalCardData(QString::fromLatin1(id)), nullptr) << id;

  clsRunnerData runner;
  EXPECT_EQ(registry.PhyisicalCardData(runner), nullptr);
  runner.setCardObjectIdList({QStringLiteral("CARD_S1")});
  ASSERT_NE(registry.PhyisicalCardData(runner), nullptr);
  EXPECT_EQ(registry.PhyisicalCardData(runner)->ObjectId(), QStringLiteral("CARD_S1"));

  EXPECT_NE(registry.PhyisicalCardData(EmitCard(EmitRun({{31, 3}}))), nullptr);
  EXPECT_NE(registry.PhyisicalCardData(SICard(SIRun({31}))), nullptr);
  clsLocalEmitItem logged;
  logged.Value = EmitCardText(EmitRun({{31, 3}}));
  EXPECT_NE(registry.PhyisicalCardData(logged), nullptr);
  logged.Value = QStringLiteral("garbled");
  EXPECT_EQ(registry.PhyisicalCardData(logged), nullptr);
  EXPECT_EQ(registry.ItemSource()->CardItem(QStringLiteral("CARD_S1")),
            registry.CardItem(QStringLiteral("CARD_S1")).get());
}

}  // namespace
}  // namespace OrvikClient2
