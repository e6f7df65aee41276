/*
 * Covers the card manager's work beside the plain competitor read: check cards, test cards,
 * cancelled reads, removal of a runner's card and the choice between runners who share a card
 * number. Most tests share a fixture with a started event, put records into the journal, and wait
 * for the echo before they look at the registry or the runner. The last test uses no fixture: it
 * starts a whole client system and shows that its own card manager, registry, operation log and
 * search work together.
 */
#include <gtest/gtest.h>

#include "client/journal/clsOperationData.h"
#include "client/services/clsServiceSystem.h"
#include "common/basCommonFunctionResources.h"
#include "tests/client/system/CardManagerTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace CardManagerTest;

using Common::basCommonFunction::GetResourceText;

class CardManagerOtherCardsTest : public CardManagerFixture {
 protected:
  void SetUp() override { StartEvent(); }
};

TEST_F(CardManagerOtherCardsTest, ACheckCardTellsWhoseItIsAndIsRecordedEveryTime) {
  // RUNNER_104 has this number already, so the check must list two runners.
  Journal().AddRunnerCardNumberEdit(QStringLiteral("RUNNER_105"), 8001092, QString());
  FlushAndWait();
  TakeEchoed();
  const auto card = PhysicalSI(Runner104Card());
  // The same card is read twice on purpose: each read must send a record of its own, which gives
  // the count of two below.
  for (int read = 1; read <= 2; ++read) {
    const auto result = manager.ManageCheckCard(card, true, true, true);
    EXPECT_TRUE(result.ManagedResult.isEmpty());
    ASSERT_TRUE(result.RunnerList.has_value());
    ASSERT_EQ(result.RunnerList->size(), 2);
    // Two possible runners do not make a check card unattended, as they would a competitor card.
    EXPECT_FALSE(result.Unattended);
    EXPECT_EQ(sounds.TakePlayed(), QStringList{QStringLiteral("beep 0")});
    ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return !echoed.isEmpty(); }));
    const QStringList records = TakeEchoed();
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(records[0].startsWith(QStringLiteral("CARD,CHESK_CARD,,8001092,SI,"))) << records[0].toStdString();
  }
  // Checks are kept by card number in a list of their own, and the card table stays empty, so a
  // checked card does not count as read.
  const auto checks = Registry().CheckCardList(8001092);
  ASSERT_NE(checks, nullptr);
  EXPECT_EQ(checks->Count(), 2);
  EXPECT_TRUE(Registry().CardTable()->IsEmpty());
  ASSERT_FALSE(host->log.lines.isEmpty());
  EXPECT_TRUE(host->log.lines[0].startsWith(QStringLiteral("check 8001092 2 (104) ")))
      << host->log.lines[0].toStdString();

  const auto unknown = manager.ManageCheckCard(PhysicalSI(WithNumber(Runner104Card(), 7777777)), false, false, true);
  EXPECT_EQ(unknown.ManagedResult, GetResourceText("RES_CARD_MANAGER_UNKNOWN_CARD"));
  // The list is there but empty: an unknown card is told by its text and by beep 16 instead of
  // beep 0.
  EXPECT_TRUE(unknown.RunnerList->isEmpty());
  EXPECT_EQ(sounds.TakePlayed(), QStringList{QStringLiteral("beep 16")});
}

TEST_F(CardManagerOtherCardsTest, ATestCardIsRecordedOnceAndShowsItsRun) {
  const auto card = PhysicalSI(Runner104Card());
  const auto first = manager.ManageTestCard(card, true, true, true);
  EXPECT_FALSE(first.ManagedResult.isEmpty());
  // The status can be read only after the record has come back, so the wait is for the registry
  // item itself.
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return Registry().CardItem(card->ObjectId()) != nullptr; }));
  EXPECT_EQ(Registry().CardItem(card->ObjectId())->Status(), ocsTest);
  // Also empties the echoes, so that the check after the second read sees only what that read
  // sent.
  EXPECT_EQ(TakeEchoed().size(), 1);

  const auto second = manager.ManageTestCard(card, true, true, true);
  // The second read repeats the first text and adds the "already" text in brackets.
  EXPECT_EQ(second.ManagedResult, first.ManagedResult + QStringLiteral(" (") +
                                      GetResourceText("RES_CARD_MANAGER_ALREADY") +
                                      QLatin1Char(')'));
  // Both reads reach the log, though only the first is sent as a record.
  EXPECT_EQ(host->log.lines.filter(QStringLiteral("test ")).size(), 2);
  EXPECT_TRUE(echoed.isEmpty());

  // Read at another desk mode first, a card is not tested again.
  const auto attended = PhysicalSI(WithNumber(Runner104Card(), 8001888));
  // Puts the card into the registry as unattended, a state that did not come from a test read.
  Journal().AddGotUnattendedCard(attended->ObjectId(), 8001888, ocdSI, attended->OrvikFormat());
  FlushAndWait();
  const auto another = manager.ManageTestCard(attended, true, true, false);
  EXPECT_EQ(another.ManagedResult, GetResourceText("RES_CARD_MANAGER_ANOTHER_MODE"));
  EXPECT_TRUE(another.TestRunDetail.isEmpty());
}

TEST_F(CardManagerOtherCardsTest, ACancelledCardWaitsUnattendedAndRemovalClearsTheRunner) {
  const auto card = PhysicalSI(Runner104Card());
  // The card is not in the registry yet, so cancelling has to store it, or the read would be lost.
  manager.CancelManageCompetitorCard(card);
  FlushAndWait();
  EXPECT_EQ(Registry().CardItem(card->ObjectId())->Status(), ocsUnattended);
  EXPECT_EQ(host->log.lines.last(), QStringLiteral("read - ") + card->ObjectId() +
                                        QLatin1Char(' ') +
                                        GetResourceText("RES_CARD_MANAGER_CANCEL_MANAGE"));

  // A cancelled card can still be managed later: the same registry item goes from unattended to
  // attended.
  manager.ManageCompetitorCard(card, true, true, false, false, true, true, -1, 0);
  ASSERT_TRUE(ClientSystemTest::WaitFor(
      [&] { return Registry().CardItem(card->ObjectId())->Status() == ocsAttended; }));
  // The card's status and the runner's link to it are waited for one after the other, because one
  // may be updated before the other.
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return Runner("RUNNER_104")->CardObjectIdCount() == 1; }));
  EXPECT_EQ(Runner("RUNNER_104")->BasicResult(), QStringLiteral("0:40:00"));
  // Cancelling an attended card only writes the log line.
  host->log.lines.clear();
  manager.CancelManageCompetitorCard(card);
  // False here means that the journal had nothing waiting to be sent, so the cancel left the
  // attended card alone.
  EXPECT_FALSE(Journal().FlashStock());
  EXPECT_EQ(host->log.lines.size(), 1);

  // Takes the echoes of the earlier read away; otherwise the wait after the removal could end on
  // them.
  TakeEchoed();
  host->log.lines.clear();
  // A refused removal returns false and leaves no line in the log.
  EXPECT_FALSE(manager.RemoveCompetitorCardData(QStringLiteral("RUNNER_999")));
  EXPECT_FALSE(manager.RemoveCompetitorCardData(QStringLiteral("RUNNER_101")));
  EXPECT_TRUE(host->log.lines.isEmpty());
  EXPECT_TRUE(manager.RemoveCompetitorCardData(QStringLiteral("RUNNER_104")));
  // The order is fixed: the runner's data is removed, the card is released from the runner, and
  // then the journal is flushed.
  EXPECT_EQ(host->log.lines, (QStringList{QStringLiteral("remove RUNNER_104"),
                                          QStringLiteral("release ") + card->ObjectId() +
                                              QStringLiteral(" RUNNER_104"),
                                          QStringLiteral("flush")}));
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return !echoed.isEmpty(); }));
  // Removal does not delete the card. It goes back to unattended, while the runner loses both the
  // link and the result.
  EXPECT_EQ(Registry().CardItem(card->ObjectId())->Status(), ocsUnattended);
  EXPECT_EQ(Runner("RUNNER_104")->CardObjectIdCount(), 0);
  EXPECT_TRUE(Runner("RUNNER_104")->BasicResult().isEmpty());
}

TEST_F(CardManagerOtherCardsTest, TheStartTimeChoosesAmongTheRunnersOfOneCard) {
  // Runners 104 (10:12) and 105 share card 8001092, and Emit card 123456.
  Journal().AddRunnerCardNumberEdit(QStringLiteral("RUNNER_105"), 8001092, QString());
  Journal().AddRunnerMultiCardNumberEdit(QStringLiteral("RUNNER_104"), 123456, 0, 0, 0);
  Journal().AddRunnerMultiCardNumberEdit(QStringLiteral("RUNNER_105"), 123456, 0, 0, 0);
  FlushAndWait();
  // Flushes and waits, so that the next choice is made with the new start time.
  auto startOf105 = [this](double start) {
    Journal().AddRunnerStartListStartTimeEdit(QStringLiteral("RUNNER_105"), start, 0);
    FlushAndWait();
  };
  // Both runners must be in the list each time: the start time affects the choice, not who is
  // listed. An empty string means that nobody was chosen.
  auto userOf = [this](const std::shared_ptr<clsPhysicalCardData>& card) {
    const CardRunnerList list = manager.FindCompetitorCardUserList(card.get());
    EXPECT_EQ(list.size(), 2);
    const auto user = manager.FindCompetitorCardUser(card.get(), list);
    return user ? user->ObjectId() : QString();
  };
  // An Emit card started `minutes` away from 10:12 (read eight minutes after).
  auto emitActivatedAt = [](double activation) {
    EmitCardOutline outline = EmitRun({{31, 3}});
    // The activation is given through the read time: for an activation at 9:57 the card is read at
    // 10:05.
    outline.readTime = activation + Hms(0, 8, 0);
    auto card = std::make_shared<clsPhysicalCardData>();
    card->SetEmitCardData(EmitCard(outline));
    return card;
  };

  // First punch 10:15: 3 minutes after 104's start; 105 started 40 minutes before it.
  startOf105(Hms(9, 35, 0));
  EXPECT_EQ(userOf(PhysicalSI(Runner104Card())), QStringLiteral("RUNNER_104"));
  // An Emit card fits from 20 minutes before the start to 5 after.
  EXPECT_EQ(userOf(emitActivatedAt(Hms(9, 57, 0))), QStringLiteral("RUNNER_104"));
  // Activation at 9:57 was 15 minutes before 104's start and 22 after 105's, so only 104 fitted.
  // At 10:22 it is 10 minutes after the first and 47 after the second, so neither fits.
  EXPECT_EQ(userOf(emitActivatedAt(Hms(10, 22, 0))), QString());
  // Both starts fit: nobody is chosen.
  startOf105(Hms(10, 16, 0));
  // The first punch at 10:15 is 3 minutes after 104's start and 1 minute before 105's.
  EXPECT_EQ(userOf(PhysicalSI(Runner104Card())), QString());
  // A runner that finished before the card's first punch is never chosen.
  Journal().AddGotSecondaryTime(QStringLiteral("RUNNER_105"), QStringLiteral("OK"), -1.0, 0,
                                Hms(10, 14, 0), 0);
  FlushAndWait();
  // With a finish at 10:14, one minute before the first punch, 105 drops out and the tie is gone,
  // although its start still fits.
  EXPECT_EQ(userOf(PhysicalSI(Runner104Card())), QStringLiteral("RUNNER_104"));
}

// Takes the manager and the registry from the client system itself, so it fails if the system does
// not connect them to each other.
TEST(CardManagerWiringTest, TheClientSystemBuildsTheCardManagerAndTheRegistry) {
  TemporaryHome home;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  RecordedSounds sounds;
  clsClientSystem clientSystem;
  // The event has to be in the folder before the root is started on it.
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
  ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
  clsServiceSystem* services = clientSystem.ServiceSystemObject();
  ASSERT_NE(services, nullptr);
  clsCardManager* manager = services->CardManagerObject();
  ASSERT_NE(manager, nullptr);
  auto* registry = dynamic_cast<clsCardData*>(
      clientSystem.DataSystemObject()->DataObject(DataObjectRole::Card));
  ASSERT_NE(registry, nullptr);

  const auto card = PhysicalSI(Runner104Card());
  const auto result = manager->ManageCompetitorCard(card, true, true, true, false, true, true, -1, 0);
  EXPECT_EQ(result.ManagedResult, QStringLiteral("OK"));
  EXPECT_EQ(sounds.TakePlayed(), QStringList{QStringLiteral("beep 0")});
  // The read returns before its records are back, so the registry is asked only once the card has
  // arrived.
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return registry->CardItem(card->ObjectId()) != nullptr; }));
  EXPECT_EQ(registry->CardItem(card->ObjectId())->UserObjectId(), QStringLiteral("RUNNER_104"));
  const clsRunnerData* runner =
      clientSystem.DataSystemObject()->MainDataObject()->RunnerData(QStringLiteral("RUNNER_104"));
  EXPECT_EQ(runner->BasicResult(), QStringLiteral("0:40:00"));
  // The read is in the client system's operation log, under the runner.
  clsOperationData* operationLog = clientSystem.OperationDataObject();
  ASSERT_NE(operationLog, nullptr);
  // The log is filled apart from the read, so the test polls until an entry lists the runner.
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] {
    for (const clsOperationItem& entry : operationLog->LogList())
      if (entry.ObjectIdList.contains(QStringLiteral("RUNNER_104"))) return true;
    return false;
  })) << "the card manager's read reaches the operation log";
  // The runner search finds the runner by its card's identity through the registry.
  EXPECT_TRUE(clientSystem.DataSystemObject()->SearchResult(QStringLiteral("8001092"))
                  .contains(QStringLiteral("RUNNER_104")));
  // Read again: already read, and the same read stays the runner's.
  const auto again = manager->ManageCompetitorCard(card, true, true, false, false, true, true, -1, 0);
  // The repeated read keeps the result OK and adds the "already" text in brackets, as a repeated
  // test card does.
  EXPECT_EQ(
      again.ManagedResult,
      QStringLiteral("OK (") + GetResourceText("RES_CARD_MANAGER_ALREADY") + QLatin1Char(')'));
}

}  // namespace
}  // namespace OrvikClient2
