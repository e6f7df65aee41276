/*
 * Checks the lap data and lap ranks a client system works out from an event folder, for laps
 * entered by hand, laps on a read card and cards looked up without a runner. The fixture writes
 * journal records beside the sample event, puts one card in a lookup that the data system queries,
 * and connects to the folder, so the tests start from a loaded event. The expected ranks and
 * averages follow from the lap times in those records; changing one record shifts the numbers in
 * the tests.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QTemporaryDir>

#include "client/base/clsCardItem.h"
#include "client/data/clsDataSystem.h"
#include "client/entities/RunnerSearch.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsLapRankData.h"
#include "client/entities/clsRunnerData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/TextFileWriter.h"
#include "support/DemoEventCopy.h"
#include "support/TemporaryHome.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace CourseCheckTest;

using ClientSystemTest::WaitFor;

// The read cards as a registry would hold them.
class ReadCards : public CardItemSource {
 public:
  // An unknown identity gives null, since QHash::value then returns an empty shared_ptr. The
  // reference held in items keeps the raw pointer valid, so an entry must stay there while its
  // card may still be used.
  const clsCardItem* CardItem(const QString& objectId) const override {
    return items.value(objectId).get();
  }
  QHash<QString, std::shared_ptr<clsCardItem>> items;
};

// Course A of the sample event, punched every three minutes from 10:15 by
// runner 104, who started at 10:12.
SICardOutline Runner104Card() {
  // The punches run from 10:15 to 10:48 (15 + 11 * 3), which leaves 4 minutes to the finish. The
  // minute counter has no carry into the hour, so it must stay below 60.
  SICardOutline card;
  card.number = 8001092;
  card.start = Hms(10, 12, 0);
  int minute = 15;
  for (int code : {31, 45, 150, 52, 38, 61, 47, 160, 55, 42, 66, 100}) {
    card.punches.push_back(Punch{code, Hms(10, minute, 0)});
    minute += 3;
  }
  card.finish = Hms(10, 52, 0);
  return card;
}

// The root of the sample event with four finished M21E runners: three with
// laps entered by hand, one with a read card.
class ClientSystemLapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    Common::TextFileWriter journal(folder.filePath(QStringLiteral("Changes.dat")));
    int key = 0;
    auto record = [&](const QString& fields) {
      journal.WriteUnicodeLine(QStringLiteral("2026/04/19 11:00:00,K1-%1,MAIN,").arg(++key) +
                               fields);
    };
    record(QStringLiteral("GOT_PRIMARY_TIME,RUNNER_101,OK,0:45:00,0,10:45:00,0"));
    record(QStringLiteral("GOT_PRIMARY_TIME,RUNNER_102,OK,0:50:00,0,10:54:00,0"));
    record(QStringLiteral("GOT_PRIMARY_TIME,RUNNER_103,OK,0:55:00,0,11:03:00,0"));
    record(QStringLiteral("GOT_PRIMARY_TIME,RUNNER_104,OK,0:40:00,0,10:52:00,0"));
    // Leg 1 takes 3:00, 2:30 and 3:30 here and 3:00 on the card of runner 104; the rank test
    // depends on that tie.
    record(QStringLiteral("RUNNER_LAP_EDIT,RUNNER_101,0:03:00,0:04:00,0:05:00"));
    record(QStringLiteral("RUNNER_LAP_EDIT,RUNNER_102,0:02:30,0:04:00,0:06:00"));
    record(QStringLiteral("RUNNER_LAP_EDIT,RUNNER_103,0:03:30,0:03:00,0:05:00"));
    record(QStringLiteral("RUNNER_CARD_DATA,RUNNER_104,CARD_S8001092,DESK1"));
    journal.Commit();

    auto item = std::make_shared<clsCardItem>();
    item->setObjectId(QStringLiteral("CARD_S8001092"));
    item->setCardNumber(8001092);
    item->setCardType(ocdSI);
    item->setCardValue(SICardText(Runner104Card()));
    item->setUserObjectId(QStringLiteral("RUNNER_104"));
    cards.items.insert(item->ObjectId(), item);

    clientSystem.Init(nullptr, QStringLiteral("Root"), true, true, false, false, false, false,
                      false, false);
    // The data system gets a raw pointer; cards is declared before clientSystem and so outlives
    // it.
    clientSystem.DataSystemObject()->SetCardItemSource(&cards);
    clientSystem.Connect(folder.path());
    ASSERT_TRUE(WaitFor(
        [this] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsConnect; }));
  }
  const clsDataSystem& Data() const { return *clientSystem.DataSystemObject(); }

  TemporaryHome home;
  QTemporaryDir folder;
  ReadCards cards;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
};

TEST_F(ClientSystemLapsTest, LapsOfRunnersAndReadCardsByIdentity) {
  // LapCount is 13, twelve controls and the finish, though three laps were entered; a leg without
  // one reads 0.0. Passing true leaves the hand-entered laps out and gives an object without laps,
  // not null.
  const auto handEntered = Data().LapData(QStringLiteral("RUNNER_101"));
  ASSERT_NE(handEntered, nullptr);
  EXPECT_EQ(handEntered->LapCount(), 13);
  EXPECT_NEAR(handEntered->LapTime(2), Hms(0, 4, 0), kTolerance);
  EXPECT_EQ(handEntered->LapTime(4), 0.0);
  EXPECT_EQ(Data().LapData(QStringLiteral("RUNNER_101"), true)->LapCount(), 0);

  const auto read = Data().LapData(QStringLiteral("RUNNER_104"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->CheckResult(), QStringLiteral("OK"));
  EXPECT_EQ(read->CourseName(), QStringLiteral("A"));
  EXPECT_NEAR(read->LapTime(1), Hms(0, 3, 0), kTolerance);
  EXPECT_NEAR(read->LapTime(13), Hms(0, 4, 0), kTolerance);  // 10:48 to the finish at 10:52

  // Looked up by its own identity, the card's laps carry no runner although the item names a user;
  // LapDataByCardItem with true resolves that user.
  const auto byCard = Data().LapData(QStringLiteral("CARD_S8001092"));
  ASSERT_NE(byCard, nullptr);
  EXPECT_EQ(byCard->RunnerData(), nullptr);
  EXPECT_EQ(byCard->CourseName(), QStringLiteral("A"));
  const auto byUser = Data().LapDataByCardItem(cards.items.value(QStringLiteral("CARD_S8001092")),
                                               true);
  EXPECT_EQ(byUser->RunnerData()->ObjectId(), QStringLiteral("RUNNER_104"));
  EXPECT_EQ(Data().LapDataByCardItem(nullptr, true), nullptr);

  for (const char* id : {"runner_101", "RUNNER_999", "CLASS_M21E", "CARD_S1", ""})
    EXPECT_EQ(Data().LapData(QString::fromLatin1(id)), nullptr) << id;
}

TEST_F(ClientSystemLapsTest, ABareCardFindsTheCourseThatFitsItBest) {
  SICardOutline card;
  card.start = Hms(11, 0, 0);
  int minute = 2;
  for (int code : {33, 45, 150, 58, 39, 160, 62, 44, 100}) {
    card.punches.push_back(Punch{code, Hms(11, minute, 0)});
    minute += 2;
  }
  card.finish = Hms(11, 20, 0);
  const auto si = Data().LapDataBySICard(SICard(card));
  EXPECT_EQ(si->CourseName(), QStringLiteral("B"));
  EXPECT_EQ(si->CheckResult(), QStringLiteral("OK"));

  // The sample courses end at the SPORTident finish unit, which no Emit card punches.
  const auto emitLaps = Data().LapDataByEmitCard(EmitCard(EmitRun({{36, 3}, {40, 6}, {53, 9}})));
  EXPECT_EQ(emitLaps->CourseName(), QStringLiteral("E"));
  EXPECT_EQ(emitLaps->CheckResult(), QStringLiteral("DNF"));
  // Three punches leave leg 4 without a time. It reads exactly -2.0 here, not the 0.0 of a lap
  // missing from hand-entered data.
  EXPECT_EQ(emitLaps->LapTime(4), -2.0);
}

TEST_F(ClientSystemLapsTest, LapRanksOfAClassAndACourse) {
  const auto ranks = Data().LapRankData(QStringLiteral("CLASS_M21E"));
  ASSERT_NE(ranks, nullptr);
  EXPECT_EQ(ranks->LegCount(), 13);
  // The item is dereferenced unchecked, so this suits ranked runners; LapRankItem returns null for
  // one who has not finished.
  auto lapRank = [&](const char* runner, int leg) {
    return ranks->LapRankItem(QString::fromLatin1(runner))->LapRank(leg);
  };
  EXPECT_EQ(lapRank("RUNNER_102", 1), 1);
  EXPECT_EQ(lapRank("RUNNER_101", 1), 2);
  EXPECT_EQ(lapRank("RUNNER_104", 1), 2);
  // Two runners share rank 2, so rank 3 is left out.
  EXPECT_EQ(lapRank("RUNNER_103", 1), 4);
  // Equal laps: the runner later in the result list (101 after 104) first.
  EXPECT_EQ(ranks->UpperRankItem(1, 2)->LapData()->RunnerData()->ObjectId(),
            QStringLiteral("RUNNER_101"));
  // The mean of the three fastest laps: (150 + 180 + 180) / 3 = 170 s, or 2:50. Counting the
  // fourth lap of 210 s would give 3:00.
  EXPECT_NEAR(ranks->UpperTimeAverage(1), Hms(0, 2, 50), kTolerance);
  // Only the card's laps go on past the laps entered by hand.
  EXPECT_EQ(lapRank("RUNNER_104", 4), 1);
  EXPECT_EQ(lapRank("RUNNER_101", 4), 0);
  EXPECT_EQ(ranks->LapRankItem(QStringLiteral("RUNNER_105")), nullptr);  // not finished

  // A course identity works in the same call, but the result has no class, so ClassData must be
  // checked for null.
  const auto course = Data().LapRankData(QStringLiteral("COURSE_A"));
  ASSERT_NE(course, nullptr);
  EXPECT_EQ(course->ClassData(), nullptr);
  EXPECT_NE(course->LapRankItem(QStringLiteral("RUNNER_104")), nullptr);
  for (const char* id : {"CLASS_NONE", "COURSE_Z", "RUNNER_101", "class_M21E"})
    EXPECT_EQ(Data().LapRankData(QString::fromLatin1(id)), nullptr) << id;
}

}  // namespace
}  // namespace OrvikClient2
