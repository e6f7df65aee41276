#include "client/cards/clsCardData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/services/AutoPrintTestSupport.h"
#include "client/services/clsScoreAutoPrint.h"
#include "client/services/clsServiceSystem.h"
#include "client/services/frmAutoPrintService.h"
#include "client/styles/StyleEventFixture.h"
#include "common/DelimiterTokens.h"
#include "platform/DateSerial.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;

using Platform::DateSerial::kSecond;

// A root node on the score event, where every competitor may use two cards:
// RUNNER_1 (S60) has two card numbers, RUNNER_2 (S60) one, RUNNER_3 runs
// Open, a class without score rules. The score report style is "Report".
class ScoreAutoPrintTest : public AutoPrintTest::OnTestClock, public StyleTest::StyleEventTest {
 protected:
  void SetUp() override {
    StyleEventTest::SetUp();
    ASSERT_TRUE(AutoPrintTest::UseFixtureEvent(eventFolder.path(), QStringLiteral("score/event")));
    WriteFile(eventFolder.filePath(QStringLiteral("Startlist.dat")),
              "Start Number,Class,Name,Club,Start Time,Card Number,Card Number2\r\n"
              "1,S60,Ann,Nord OK,10:00:00,501,601\r\n"
              "2,S60,Bea,Alpha,10:00:00,502,\r\n"
              "3,Open,Cid,Alpha,10:00:00,503,\r\n");
    WriteStyle(QStringLiteral("Report"), "<command><store var=\"1\" value=\"applied\"/></command>",
               "competitor");
    Start();
    ASSERT_TRUE(main->UseMultiCardFlag());
    xmlData->SetDocumentSource(&applied);
    journal = clientSystem.DataSystemObject()->ChangesDataObject();
    service = clientSystem.ServiceSystemObject()->ScoreAutoPrintServiceObject();
    service->setReportStyleItem(Style(QStringLiteral("Report"), QStringLiteral("competitor")));
    service->setReportStartFlag(true);
  }

  // A card registered for the runners, given to a single runner as its card
  // list (`cardList`, else the card alone), and its reading noticed at
  // `computer`, in the order of the card manager's records.
  void Read(const QString& card, const QString& runners,
            const QString& computer = QStringLiteral("DESK1"), QStringList cardList = {}) {
    journal->AddGotAttendedCard(card, 9000 + ++cards, runners, ocdSI, QString());
    if (!runners.contains(u','))
      journal->AddGotCardData2(runners, cardList.isEmpty() ? QStringList{card} : cardList);
    journal->AddCardReadingNotice(computer, card, runners, QStringLiteral("OK"));
    journal->FlashStock();
  }
  // Waits until the card of the last Read is known, so that its notice was handled.
  void Settle(const QString& card) {
    ASSERT_TRUE(WaitFor([&] {
      const auto* data = dynamic_cast<clsCardData*>(
          clientSystem.DataSystemObject()->DataObject(DataObjectRole::Card));
      return data && data->CardItem(card);
    }));
  }

  AutoPrintTest::AppliedStyles applied;
  clsChangesData* journal = nullptr;
  clsScoreAutoPrint* service = nullptr;
  int cards = 0;
};

TEST_F(ScoreAutoPrintTest, ACardReadPrintsTheReportOnceEveryCardOfTheCompetitorIsIn) {
  Read(QStringLiteral("CARD_A"), QStringLiteral("RUNNER_2"));
  Settle(QStringLiteral("CARD_A"));
  Read(QStringLiteral("CARD_B"), QStringLiteral("RUNNER_3"));
  Read(QStringLiteral("CARD_C"), QStringLiteral("RUNNER_1,RUNNER_2"));
  // RUNNER_1 has two card numbers and one card so far.
  Read(QStringLiteral("CARD_D"), QStringLiteral("RUNNER_1"));
  Settle(QStringLiteral("CARD_D"));
  EXPECT_EQ(applied.lines, QStringList{"Report RUNNER_2"});

  Read(QStringLiteral("CARD_E"), QStringLiteral("RUNNER_1"), QStringLiteral("DESK1"),
       {QStringLiteral("CARD_D"), QStringLiteral("CARD_E")});
  Settle(QStringLiteral("CARD_E"));
  EXPECT_EQ(applied.lines, (QStringList{"Report RUNNER_2", "Report RUNNER_1"}));

  // Only the named reading desks print; two copies leave one tick apart.
  service->setReportTriggerComputerName(QStringLiteral("desk2"));
  service->setReportPaperNumber(2);
  Read(QStringLiteral("CARD_F"), QStringLiteral("RUNNER_2"));
  Settle(QStringLiteral("CARD_F"));
  Read(QStringLiteral("CARD_G"), QStringLiteral("RUNNER_2"), QStringLiteral("DESK2"));
  Settle(QStringLiteral("CARD_G"));
  EXPECT_EQ(applied.lines.size(), 3);
  EXPECT_TRUE(service->TimerEnabled());
  clock.Advance(frmAutoPrintService::kIntervalMs);
  EXPECT_EQ(applied.lines, (QStringList{"Report RUNNER_2", "Report RUNNER_1", "Report RUNNER_2",
                                        "Report RUNNER_2"}));
  clock.Advance(frmAutoPrintService::kIntervalMs);
  EXPECT_FALSE(service->TimerEnabled());
}

TEST_F(ScoreAutoPrintTest, PrintingOnTheFinishIgnoresTheComputerNames) {
  service->setReportTriggerByCardRead(false);
  service->setReportTriggerComputerName(QStringLiteral("NOWHERE"));
  Read(QStringLiteral("CARD_A"), QStringLiteral("RUNNER_2"));
  Settle(QStringLiteral("CARD_A"));
  EXPECT_TRUE(applied.lines.isEmpty()) << "the card read is not the trigger";

  // RUNNER_3's class has no score rules: no score result, no report.
  for (const char* runner : {"RUNNER_3", "RUNNER_2"})
    journal->AddGotPrimaryTime(QString::fromLatin1(runner), QStringLiteral("OK"), 3000 * kSecond, 0,
                               -1.0, 0);
  journal->AddStock(QStringLiteral("SCORE"), QStringLiteral("GOT_STANDARD_POINT"),
                    QStringList{QStringLiteral("RUNNER_2"), QStringLiteral("30"),
                                QStringLiteral("31"), QStringLiteral("0.43")}
                        .join(Common::DelimiterTokens::kItemDelimiter));
  journal->FlashStock();
  ASSERT_TRUE(WaitFor([&] { return !applied.lines.isEmpty(); }));
  EXPECT_EQ(applied.lines, QStringList{"Report RUNNER_2"});
}

TEST_F(ScoreAutoPrintTest, AnotherEventStopsTheJobThroughItsStopPath) {
  QStringList stops;
  QObject::connect(service, &clsScoreAutoPrint::ReportServiceStop,
                   [&] { stops << QStringLiteral("stop"); });
  clientSystem.Disconnect();
  ASSERT_TRUE(
      WaitFor([&] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  QTemporaryDir demo;
  ASSERT_FALSE(TestSupport::CopyDemoEvent(demo.path()).isEmpty());
  ASSERT_TRUE(ClientSystemTest::ConnectToFolder(clientSystem, demo.path()));
  EXPECT_EQ(stops, QStringList{"stop"});
  EXPECT_FALSE(service->ReportStartFlag());
  EXPECT_TRUE(WaitFor([&] {
    return Common::CbasGeneral::ReadTextLines(demo.filePath(QStringLiteral("Network.log")))
        .value_or(QStringList())
        .join(u'\n')
        .contains(QStringLiteral("FunctionStopped,PERSONAL_REPORT,0"));
  }));
}

}  // namespace
}  // namespace OrvikClient2
