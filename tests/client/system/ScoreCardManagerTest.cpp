/*
 * Runs a root node on a small score event and follows card reads from the card reading operation
 * to the journal and back. Cards are added to a manager, CheckData finds the runner and works out
 * visits, times and points, and SendCommand turns the outcome into journal records and a log
 * entry. The root echoes those records, the fixture collects them, and the tests compare them as
 * text, in order. Several tests then look at the registry, runner and score objects, which change
 * when the records are replayed. Expected results rest on the class, score and start lists below.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/OrvikOperationLogType.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/score/clsScoreCardManager.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/ScoreCardManagerComponent.h"
#include "client/system/clsClientSystem.h"
#include "common/TextFileWriter.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace CourseCheckTest;
using ClientSystemTest::WaitFor;

// A small score event: Ann (card 501) and Bea (502) run S60, one hour with a
// point off per started minute late; Cid runs the pair class Duo with the
// cards 601 and 602, whose members must punch each control within a minute.
// Control 33 scores at every visit.
const QStringList kClassLines = {
    "Class,Competition Time,Deduction Rate,Deduction Point,Member Visit Time Limit",
    "S60,60,60,1,", "Duo,60,60,1,60"};
const QStringList kScoreLines = {"Code,Unit,S60,Duo", "31,31,10,10", "32,32,20,20",
                                 "33,33,5+,5+", ",9999,F,F"};
// The tests address Ann and Bea as RUNNER_1 and RUNNER_2; log entries show the start number padded
// to three digits, as (001).
const QStringList kStartListLines = {"Start Number,Class,Name,Club,Start Time,Card Number,Card2",
                                     "1,S60,Ann,Nord OK,10:00:00,501,",
                                     "2,S60,Bea,Alpha,10:00:00,502,",
                                     "3,Duo,Cid,Alpha,10:00:00,601,602"};

// Lines as one text, so that a failure shows them.
std::string Lines(const QStringList& lines) {
  return lines.join(u'\n').toStdString();
}

// Two calls with one outline give two separate card objects, so a test can read the same card
// twice without sharing a pointer. The test keeps the pointer to ask for the card's id and text
// after the manager has worked with it.
std::shared_ptr<clsPhysicalCardData> ReadSI(const SICardOutline& outline) {
  auto card = std::make_shared<clsPhysicalCardData>();
  card->SetSICardData(SICard(outline));
  return card;
}

SICardOutline SIPunches(int number, const std::vector<Punch>& punches, double finish) {
  SICardOutline card;
  card.number = number;
  card.punches = punches;
  card.finish = finish;
  return card;
}

// Ann's run: 31, 32 and 31 again, finished 65 minutes 30 seconds after her start.
SICardOutline AnnsCard() {
  return SIPunches(501,
                   {{31, Hms(10, 10, 0)}, {32, Hms(10, 20, 0)}, {31, Hms(10, 25, 0)}},
                   Hms(11, 5, 30));
}

// The root node of the small score event; every journal record and log line
// that comes back is written down.
class ScoreCardManagerTest : public ::testing::Test {
 protected:
  // The four files must be in the folder before StartRoot loads the event from it. The echo is
  // connected after the start, so the collected records are those that come back from then on.
  void SetUp() override {
    Write("Options.dat", {"SCORE = Score.dat"});
    Write("Class.dat", kClassLines);
    Write("Score.dat", kScoreLines);
    Write("Startlist.dat", kStartListLines);
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
    clsNetworkSystem* network = clientSystem.NetworkSystemObject();
    QObject::connect(network->SyncDataObject(QStringLiteral("CHANGES")),
                     &clsSyncData::GotAdditionalData, [this](const QStringList& lines) {
                       // The first two comma-separated fields of a journal line are cut off, so
                       // that an echoed record begins with its category, such as CARD or SCORE.
                       // Blank lines are skipped because they would count as records in
                       // TakeEchoed.
                       for (const QString& line : lines)
                         if (!line.trimmed().isEmpty()) echoed << line.section(u',', 2);
                     });
    component = clientSystem.Component<ScoreCardManagerComponent>();
    ASSERT_NE(component, nullptr);
  }
  void Write(const char* name, const QStringList& lines) {
    Common::TextFileWriter writer(folder.filePath(QString::fromLatin1(name)));
    for (const QString& line : lines) writer.WriteUnicodeLine(line);
    writer.Commit();
  }
  // Waits until the root echoed `count` records since the last take.
  QStringList TakeEchoed(int count) {
    // Waits for at least that many but hands over everything that has arrived, so a surplus record
    // that is already there makes the caller's comparison fail. After a timeout the test goes on
    // with what came, and the comparison then shows which records are missing.
    EXPECT_TRUE(WaitFor([&] { return echoed.size() >= count; })) << echoed.join(u'\n').toStdString();
    const QStringList taken = echoed;
    echoed.clear();
    return taken;
  }
  // The log entries that came back since the last take, as "type object description".
  QStringList TakeLog(int count) {
    clsOperationData* log = clientSystem.OperationDataObject();
    // The log list is not emptied between takes; logSeen is the index of the first entry not yet
    // taken. With 1 seen and a count of 2, this waits for 3 entries and returns those at 1 and 2.
    EXPECT_TRUE(WaitFor([&] { return log->LogList().size() >= logSeen + count; }));
    QStringList lines;
    for (qsizetype i = logSeen; i < log->LogList().size(); ++i) {
      const clsOperationItem& entry = log->LogList().at(i);
      lines << OperationLogTypeName(entry.LogType) + u' ' + entry.ObjectIdList.join(u'/') + u' ' +
                   entry.Description;
    }
    logSeen = log->LogList().size();
    return lines;
  }
  // The station's name is part of several records and is asked for at run time, so the expected
  // texts hold on whatever computer runs the test.
  QString Desk() const {
    return clientSystem.NetworkSystemObject()->NetworkDataObject()->ThisComputerName();
  }
  clsChangesData& Journal() const { return *clientSystem.DataSystemObject()->ChangesDataObject(); }
  // The cast is to a reference, so a data object of another type under this role throws
  // std::bad_cast instead of giving a null pointer.
  clsScoreData& Score() const {
    return dynamic_cast<clsScoreData&>(
        *clientSystem.DataSystemObject()->DataObject(DataObjectRole::Score));
  }
  clsCardData& Registry() const {
    return dynamic_cast<clsCardData&>(
        *clientSystem.DataSystemObject()->DataObject(DataObjectRole::Card));
  }
  clsRunnerData& Runner(const char* runnerId) const {
    return *clientSystem.DataSystemObject()->MainDataObject()->RunnerData(
        QString::fromLatin1(runnerId));
  }
  // Reads and sends one card for its owner; waits for the records to return.
  void ReadAndSend(const std::shared_ptr<clsPhysicalCardData>& card, int records) {
    // The order matters: the check needs the card, and the command sends what the check worked
    // out. Taking the echo and the log entry at the end lets the calling test start with both used
    // up, so that its own takes hold just its own records. A failed assertion here leaves this
    // helper only, not the calling test.
    auto manager = component->StartCardReading(false, false);
    manager->AddReadCard(card);
    manager->CheckData();
    ASSERT_TRUE(manager->IsComplete());
    manager->SendCommand(true);
    TakeEchoed(records);
    TakeLog(1);
  }

  // The home folder and the texts are declared before the client system, so they are in place when
  // it is constructed and go after it.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
  ScoreCardManagerComponent* component = nullptr;
  QStringList echoed;
  qsizetype logSeen = 0;
};

TEST_F(ScoreCardManagerTest, ACardReadFindsItsRunnerAndSendsTheCardTimesAndPoints) {
  const auto card = ReadSI(AnnsCard());
  auto manager = component->StartCardReading(false, false);
  manager->AddReadCard(card);
  manager->AddReadCard(ReadSI(AnnsCard()));  // the same read twice is kept once
  manager->CheckData();
  ASSERT_TRUE(manager->IsComplete());
  ASSERT_NE(manager->ScoreRunnerData(), nullptr);
  EXPECT_EQ(manager->ScoreRunnerData()->ObjectId(), QStringLiteral("RUNNER_1"));
  ASSERT_EQ(manager->CardList().size(), 1u);
  QStringList visits;
  for (const clsScoreCheckData& check : manager->ControlCheckList())
    visits << check.ControlName + u'=' + QString::number(check.ScorePoint);
  // The second visit to 31 is listed but scores 0, since its value is 10 without the plus sign
  // that control 33 has. The finish is listed last and also scores 0.
  EXPECT_EQ(visits, (QStringList{"31=10", "32=20", "31=0", "F=0"}));
  // 65:30 is six started minutes over the hour.
  EXPECT_EQ(manager->StandardAdjust(), -6.0f);
  // 10 for 31 and 20 for 32 make 30 raw points, less 6 for lateness.
  EXPECT_EQ(manager->ScorePoint(), 24.0f);
  EXPECT_EQ(manager->Result(), QStringLiteral("24pt"));

  manager->SendCommand(true);
  EXPECT_TRUE(manager->IsSendDone());
  const QString id = card->ObjectId();
  // The point record carries the raw 30, not the 24 of the result, together with pairs of control
  // and punch time. The deduction is not part of it: a node that replays the records gets 24 from
  // the raw points and the finish 11:05:30. The card is registered first, so the later records can
  // refer to its id.
  EXPECT_EQ(Lines(TakeEchoed(5)), Lines
            (QStringList{"CARD,ATTENDED_CARD," + id + ",501,SI," + card->OrvikFormat() +
                             ",RUNNER_1",
                         "SCORE,RUNNER_CARD,RUNNER_1," + id,
                         "MAIN,GOT_SECONDARY_TIME,RUNNER_1,OK,-1,0,11:05:30,0",
                         "SCORE,GOT_STANDARD_POINT,RUNNER_1,30,31,10:10:00,32,10:20:00,31,10:25:00",
                         "CARD,CARD_READ," + Desk() + "," + id + ",RUNNER_1,24pt"}));
  EXPECT_EQ(Lines(TakeLog(1)), Lines(QStringList{"LOG_TYPE_SI_READER RUNNER_1 Score card read (001) Ann "
                                    "<0501> 24pt"}));

  // Every node replays the records: the registry, the runner's cards and points.
  ASSERT_NE(Registry().CardItem(id), nullptr);
  EXPECT_EQ(Registry().CardItem(id)->UserObjectId(), QStringLiteral("RUNNER_1"));
  EXPECT_EQ(Runner("RUNNER_1").CardObjectIdList(), QStringList{id});
  const clsScoreRunnerData* scoreRunner = Score().ScoreRunnerData(QStringLiteral("RUNNER_1"), false);
  ASSERT_NE(scoreRunner, nullptr);
  EXPECT_EQ(scoreRunner->ScorePoint(), 24.0f);
  EXPECT_EQ(scoreRunner->Result(), QStringLiteral("24pt"));

  // Sent once only.
  manager->SendCommand(true);
  // FlashStock returns false when there is nothing to send, which shows that the second command
  // added no record.
  EXPECT_FALSE(Journal().FlashStock());
}

TEST_F(ScoreCardManagerTest, SendingAnotherRunnersCardReleasesThatRunnerOnce) {
  const auto card = ReadSI(AnnsCard());
  ReadAndSend(card, 5);
  const QString id = card->ObjectId();

  // The operator gives Bea for Ann's card.
  auto manager = component->StartCardReading(true, false);
  manager->AddReadCard(card);
  manager->CheckData();
  // In this way of reading, the check does not fall back on the owner the registry already has for
  // the card. It stays incomplete until a runner is specified and the check runs again.
  EXPECT_FALSE(manager->IsComplete());
  manager->SetSpecifiedUser(QStringLiteral("RUNNER_2"));
  manager->CheckData();
  ASSERT_TRUE(manager->IsComplete());
  manager->SendCommand(true);
  // The card is known already, so its owner is edited instead of the card being registered anew.
  // Ann is released before Bea gets the card: her card list is sent empty, her times as -1 and her
  // points as -1000000, the written form of NoPointValue. Bea's records then look like those of a
  // normal read.
  EXPECT_EQ(Lines(TakeEchoed(9)), Lines
            (QStringList{"CARD,CARD_USER_EDIT," + id + ",RUNNER_2",
                         "SCORE,RUNNER_CARD,RUNNER_1",
                         "MAIN,RUNNER_CARD_DATA,RUNNER_1,," + Desk(),
                         "MAIN,GOT_SECONDARY_TIME,RUNNER_1,,-1,0,-1,0",
                         "SCORE,GOT_STANDARD_POINT,RUNNER_1,-1000000",
                         "SCORE,RUNNER_CARD,RUNNER_2," + id,
                         "MAIN,GOT_SECONDARY_TIME,RUNNER_2,OK,-1,0,11:05:30,0",
                         "SCORE,GOT_STANDARD_POINT,RUNNER_2,30,31,10:10:00,32,10:20:00,31,10:25:00",
                         "CARD,CARD_READ," + Desk() + "," + id + ",RUNNER_2,24pt"}));
  // Ann's entry shows her result going from 24pt to nothing; Bea gets the entry of an ordinary
  // card read.
  EXPECT_EQ(Lines(TakeLog(2)), Lines
            (QStringList{"LOG_TYPE_CHANGE_PERSON_DATA RUNNER_1 Score result edit (001) Ann 24pt ->",
                         "LOG_TYPE_SI_READER RUNNER_2 Score card read (002) Bea <0501> 24pt"}));
  EXPECT_EQ(Registry().CardItem(id)->UserObjectId(), QStringLiteral("RUNNER_2"));
  EXPECT_TRUE(Runner("RUNNER_1").CardObjectIdList().isEmpty());
  // Ann's score object stays after the release; just its points are unset, which is different from
  // 0 points.
  EXPECT_EQ(Score().ScoreRunnerData(QStringLiteral("RUNNER_1"), false)->ScorePoint(), NoPointValue);
}

TEST_F(ScoreCardManagerTest, CancelRegistersEveryUnownedReadCardEvenOneReadAfterTheLastCheck) {
  const auto annsCard = ReadSI(AnnsCard());
  ReadAndSend(annsCard, 5);

  auto manager = component->StartCardReading(true, false);
  // This card has an owner from the first read, so cancelling must leave it alone. That is why two
  // records are expected below, both for the other card.
  manager->AddReadCard(annsCard);
  manager->CheckData();
  const auto late = ReadSI(SIPunches(777, {{31, Hms(10, 3, 0)}}, Hms(10, 9, 0)));
  manager->AddReadCard(late);  // cancelled before the check runs again
  manager->CancelOperation();
  EXPECT_EQ(manager->OperationMode(), clsScoreCardManager::NoOperation);
  const QString id = late->ObjectId();
  // Commas within the card's text are replaced by /ov2ec/ in this record, which keeps the text in
  // one field. The read notice has an empty runner field, since the card belongs to nobody.
  EXPECT_EQ(Lines(TakeEchoed(2)), Lines
            (QStringList{"CARD,UNATTENDED_CARD," + id + ",777,SI," +
                             late->OrvikFormat().replace(u',', QStringLiteral("/ov2ec/")),
                         "CARD,CARD_READ," + Desk() + "," + id + ",,unattended"}));
  EXPECT_EQ(Lines(TakeLog(1)), Lines(QStringList{"LOG_TYPE_SI_READER " + id +
                                    " Score card read Unattended card <0777>"}));
  ASSERT_NE(Registry().CardItem(id), nullptr);
  EXPECT_EQ(Registry().CardItem(id)->Status(), ocsUnattended);
}

TEST_F(ScoreCardManagerTest, RemovingAnUnregisteredReadCardRegistersItAtOnce) {
  auto manager = component->StartCardReading(false, true);
  const auto stray = ReadSI(SIPunches(777, {{31, Hms(10, 3, 0)}}, Hms(10, 9, 0)));
  manager->AddReadCard(ReadSI(AnnsCard()));
  manager->AddReadCard(stray);
  manager->CheckData();
  ASSERT_EQ(manager->CardList().size(), 2u);
  // Cards are counted from 1 here, so 2 is the stray card, added after Ann's.
  manager->RemoveCard(2);
  // No command has been sent at this point: the removal itself sends the record. The comparison
  // covers the first three fields, up to the card's id; value(0) gives an empty text if nothing
  // came, so the test fails without an index error.
  EXPECT_EQ(TakeEchoed(1).value(0).section(u',', 0, 2),
            "CARD,UNATTENDED_CARD," + stray->ObjectId());
  manager->CheckData();
  EXPECT_EQ(manager->CardList().size(), 1u);
  EXPECT_EQ(manager->ScorePoint(), 24.0f);
}

TEST_F(ScoreCardManagerTest, PairMembersScoreAControlOnlyWhenBothPunchItWithinTheLimit) {
  auto manager = component->StartCardReading(false, false);
  manager->AddReadCard(ReadSI(SIPunches(
      601, {{31, Hms(10, 10, 0)}, {32, Hms(10, 20, 0)}}, Hms(10, 59, 0))));
  manager->CheckData();
  // Card 601 leads to the pair runner, whose second card 602 is still to come. Until then there
  // are no visits and no points, not even for the controls that the first member punched.
  EXPECT_TRUE(manager->IsMemberCardReadingWay());
  EXPECT_TRUE(manager->ControlCheckList().isEmpty());
  EXPECT_EQ(manager->StandardRawPoint(), NoPointValue);
  EXPECT_EQ(manager->CardTimes().CardFinishTime, kNone) << "one member's finish is no finish";

  // The second member punched 31 fifty seconds later, 32 ninety seconds later.
  manager->AddReadCard(ReadSI(SIPunches(
      602, {{31, Hms(10, 10, 50)}, {32, Hms(10, 21, 30)}}, Hms(10, 59, 30))));
  manager->CheckData();
  EXPECT_FALSE(manager->IsMemberCardReadingWay());
  // For 31 the punches are 50 seconds apart, within the limit of 60, so it counts. For 32 they are
  // 90 seconds apart, and the control is left out of the list altogether instead of being listed
  // with 0. What remains is 31 and the finish.
  ASSERT_EQ(manager->ControlCheckList().size(), 2);
  EXPECT_EQ(manager->ControlCheckList().at(0).ControlName, QStringLiteral("31"));
  // The visit is entered with card 602, whose member reached the control later, at 10:10:50.
  EXPECT_EQ(manager->ControlCheckList().at(0).CardNumber, 602);
  EXPECT_EQ(manager->ControlCheckList().at(1).ControlName, QStringLiteral("F"));
  EXPECT_EQ(manager->CardTimes().CardFinishTime, Hms(10, 59, 30)) << "the last member's finish";
  // The pair started at 10:00:00 and its finish at 10:59:30 lies within the hour, so the 10 points
  // of control 31 stay whole.
  EXPECT_EQ(manager->Result(), QStringLiteral("10pt"));
}

TEST_F(ScoreCardManagerTest, ARecheckWithoutPointsOrFinishSendsAnEmptyCardTime) {
  auto manager = component->StartExtraOperation(QStringLiteral("RUNNER_2"));
  ASSERT_NE(manager, nullptr);
  // Bea has no card yet. A re-check is complete even so, while a card reading needs a card to find
  // its runner.
  manager->CheckData();
  ASSERT_TRUE(manager->IsComplete());
  EXPECT_EQ(manager->ScorePointToString(), QStringLiteral("0"));
  // With false the records are left in stock and the command does not count as sent. The caller
  // has to flush the journal and the operation log, which are two separate stocks.
  manager->SendCommand(false);
  EXPECT_FALSE(manager->IsSendDone());
  ASSERT_TRUE(Journal().FlashStock());
  clientSystem.OperationDataObject()->FlashStock();
  // The points shown as 0 above are sent as -1000000, so the other nodes keep "no points" apart
  // from a real 0. The status field is empty and the times are -1.
  EXPECT_EQ(Lines(TakeEchoed(3)), Lines (QStringList{"SCORE,RUNNER_CARD,RUNNER_2",
                                        "MAIN,GOT_SECONDARY_TIME,RUNNER_2,,-1,0,-1,0",
                                        "SCORE,GOT_STANDARD_POINT,RUNNER_2,-1000000"}));
  EXPECT_EQ(Lines(TakeLog(1)), Lines(QStringList{"LOG_TYPE_CHANGE_PERSON_DATA RUNNER_2 Score re-check (002) "
                                    "Bea  ->"}));
  // For a runner id that is not in the event no operation is started, and the result is null.
  EXPECT_EQ(component->StartExtraOperation(QStringLiteral("RUNNER_99")), nullptr);
}

TEST_F(ScoreCardManagerTest, ARecheckMergesTheStoredCardsAndATypedFinishIsSentAsAnEdit) {
  const auto card = ReadSI(AnnsCard());
  ReadAndSend(card, 5);
  auto manager = component->StartExtraOperation(QStringLiteral("RUNNER_1"));
  manager->CheckData();
  // No card was added by hand: the re-check brought in the one stored for the runner.
  ASSERT_EQ(manager->CardList().size(), 1u);
  EXPECT_EQ(manager->ScorePoint(), 24.0f);
  // A finish typed at 10:50 leaves the runner inside the hour.
  manager->SetSpecifiedFinishTime(Hms(10, 50, 0));
  manager->CheckData();
  EXPECT_EQ(manager->ScorePoint(), 30.0f);
  EXPECT_EQ(manager->FinishTime(), Hms(10, 50, 0));
  manager->SendCommand(true);
  const QString id = card->ObjectId();
  // The finish from the card, 11:05:30, is still sent as read; the typed 10:50:00 goes into a
  // record of its own. The raw points are 30 as before, and the result rises from 24 to 30 because
  // the typed finish takes away the six minutes of lateness.
  EXPECT_EQ(Lines(TakeEchoed(5)), Lines
            (QStringList{"MAIN,RUNNER_CARD_DATA,RUNNER_1,," + Desk(),
                         "SCORE,RUNNER_CARD,RUNNER_1," + id,
                         "MAIN,GOT_SECONDARY_TIME,RUNNER_1,OK,-1,0,11:05:30,0",
                         "MAIN,COMPULSORY_RESULT_EDIT,RUNNER_1,,-1,0,10:50:00,0,0,0",
                         "SCORE,GOT_STANDARD_POINT,RUNNER_1,30,31,10:10:00,32,10:20:00,31,10:25:00"}));
  EXPECT_EQ(Lines(TakeLog(1)), Lines(QStringList{"LOG_TYPE_CHANGE_PERSON_DATA RUNNER_1 Score re-check (001) Ann "
                                    "<0501> 24pt -> <0501> 30pt"}));
  ASSERT_TRUE(WaitFor([&] {
    return Score().ScoreRunnerData(QStringLiteral("RUNNER_1"), false)->ScorePoint() == 30.0f;
  }));

  // Removing the card in the runner's card window leaves it unattended.
  auto window = component->StartExtraOperation(QStringLiteral("RUNNER_1"));
  window->CheckData();
  window->RemoveCard(1);
  window->CheckData();
  EXPECT_TRUE(window->CardList().empty());
  window->SendCommand(true);
  const QStringList records = TakeEchoed(5);
  // The card is registered already, so its status is edited; an unregistered card would be
  // registered as unattended instead. The runner's card list is then sent without a card. Of the
  // five records awaited, the first three are compared.
  EXPECT_EQ(Lines(records.mid(0, 2)),
            Lines({"CARD,STATUS_EDIT," + id + ",UNATTENDED", "MAIN,RUNNER_CARD_DATA,RUNNER_1,," + Desk()}));
  EXPECT_EQ(records.value(2), QStringLiteral("SCORE,RUNNER_CARD,RUNNER_1"));
  EXPECT_TRUE(TakeLog(1).value(0).contains(QStringLiteral("Score card data edit")));
}

TEST_F(ScoreCardManagerTest, TwoCardsListUntrustedTimesFirstThenTheRestByTimeThenTimeless) {
  // An Emit card whose reading unit lies behind its last punch: no time of
  // it is trusted, and its times count from its first punch.
  EmitCardOutline emitOutline;
  // Counted from the first punch, 31 lies at 0:00 and 33 at 0:05. The race end of 0:06 comes
  // before the last punch at 0:10, which is what makes the times of this card untrusted.
  emitOutline.punches = {{31, Hms(0, 5, 0)}, {33, Hms(0, 10, 0)}};
  emitOutline.raceEnd = Hms(0, 6, 0);
  auto emitCard = std::make_shared<clsPhysicalCardData>();
  emitCard->SetEmitCardData(EmitCard(emitOutline));
  auto manager = component->StartCardReading(false, true);
  manager->AddReadCard(emitCard);
  manager->AddReadCard(ReadSI(SIPunches(501, {{32, Hms(10, 20, 0)}, {33, kNone}}, Hms(11, 0, 0))));
  manager->CheckData();
  ASSERT_NE(manager->ScoreRunnerData(), nullptr) << "Ann's card names her";
  QStringList visits;
  for (const clsScoreCheckData& check : manager->ControlCheckList())
    visits << check.ControlName + u'=' + QString::number(check.ScorePoint);
  // The untrusted punches lie before the start and score nothing; the
  // timeless punch of the every-visit control scores.
  EXPECT_EQ(Lines(visits), Lines({"31=0", "33=0", "32=20", "F=0", "33=5"}));
  EXPECT_NEAR(manager->ControlCheckList().at(1).CheckTime, Hms(0, 5, 0), kTolerance);
  EXPECT_EQ(manager->CardTimes().CardFinishTime, Hms(11, 0, 0));
  EXPECT_EQ(manager->Result(), QStringLiteral("25pt"));
}

TEST_F(ScoreCardManagerTest, TheScoreSystemWritesPointsTimesAndRunnerListsAsEveryNodeReadsThem) {
  clsScoreSystem& scoreSystem = *component->ScoreSystemObject();
  EXPECT_EQ(scoreSystem.ScoreDataObject(), &Score());
  scoreSystem.AddChangesCompulsoryResult(QStringLiteral("RUNNER_1"), 50, NoPointValue);
  clsScoreCheckData timed;
  timed.ControlName = QStringLiteral("31");
  timed.CheckTime = Hms(10, 12, 5);
  clsScoreCheckData timeless;
  timeless.ControlName = QStringLiteral("45");
  // The second check gets no time, and its control is written with -1 in place of one.
  const ScoreCheckList checks{timed, timeless};
  scoreSystem.AddChangesStandardResult(QStringLiteral("RUNNER_1"), 70.5f, &checks);
  // Without a check list the record ends after the points.
  scoreSystem.AddChangesStandardResult(QStringLiteral("RUNNER_2"), 70, nullptr);
  // A notice becomes one record per card, and both runners stand in one field, joined by /ov2ec/.
  // The second notice names no card and so adds no record: one compulsory result, two standard
  // results and two notices make the five taken below.
  scoreSystem.AddCardReaderNotice({QStringLiteral("CARD_S1"), QStringLiteral("CARD_S2")},
                                  {QStringLiteral("RUNNER_1"), QStringLiteral("RUNNER_2")},
                                  QStringLiteral("OK"));
  scoreSystem.AddCardReaderNotice({}, {QStringLiteral("RUNNER_1")}, QStringLiteral("OK"));
  ASSERT_TRUE(Journal().FlashStock());
  EXPECT_EQ(Lines(TakeEchoed(5)),
            Lines({"SCORE,GOT_COMPULSORY_POINT,RUNNER_1,50,-1000000",
                   "SCORE,GOT_STANDARD_POINT,RUNNER_1,70.5,31,10:12:05,45,-1",
                   "SCORE,GOT_STANDARD_POINT,RUNNER_2,70",
                   "CARD,CARD_READ," + Desk() + ",CARD_S1,RUNNER_1/ov2ec/RUNNER_2,OK",
                   "CARD,CARD_READ," + Desk() + ",CARD_S2,RUNNER_1/ov2ec/RUNNER_2,OK"}));
  // The compulsory points come back through the replay, read here from the root's own score data.
  EXPECT_EQ(Score().ScoreRunnerData(QStringLiteral("RUNNER_1"), false)->CompulsoryRawPoint(), 50.0f);
}

}  // namespace
}  // namespace OrvikClient2
