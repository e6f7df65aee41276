/*
 * Checks which reports the automatic printing service puts out, in what order and when, as results
 * and card reads come in. The tests stock journal records, send them in one go and wait for the
 * main data to refresh; the service reacts inside that refresh, and further copies follow on timer
 * ticks of the test clock. Except in the first test, which prints to a PDF, a recorder stands in
 * for the document source, and the tests compare its lines. The fixtures write their styles and
 * start the client before each test. A last test covers the computer name filter without any
 * client.
 */
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include "client/data/clsEventData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsNetworkTreeItem.h"
#include "client/services/AutoPrintSettings.h"
#include "client/services/AutoPrintTestSupport.h"
#include "client/services/FakePrinterDevices.h"
#include "client/services/PrintTestBooks.h"
#include "client/services/clsAutoPrintService.h"
#include "client/services/clsPrintBook.h"
#include "client/services/clsPrintManager.h"
#include "client/services/clsServiceSystem.h"
#include "client/services/frmAutoPrintService.h"
#include "client/styles/StyleEventFixture.h"
#include "common/DelimiterTokens.h"
#include "platform/DateSerial.h"
#include "platform/RecordingProcessLauncher.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;

using Platform::DateSerial::kSecond;

// TimeOfDay(10, 40) is 36000 + 2400 = 38400 seconds, scaled by kSecond.
double TimeOfDay(int hours, int minutes) {
  return (hours * 3600 + minutes * 60) * kSecond;
}

// A root node on the demo event with three competitor styles and the
// automatic printing service of its service host, on the test clock. The
// demo's M21E runners 101 to 104 start 10:00, 10:04, 10:08 and 10:12.
class AutoPrintServiceTest : public AutoPrintTest::OnTestClock, public StyleTest::StyleEventTest {
 protected:
  // The styles are written before Start(), so the client finds them when it loads the event. The
  // pointers to the journal and the service are fetched after it, from the running client.
  void SetUp() override {
    StyleEventTest::SetUp();
    for (const char* name : {"Personal", "Penacheck", "Board"})
      WriteStyle(QString::fromLatin1(name),
                 "<command><store var=\"1\" value=\"applied\"/></command>", "competitor");
    // A sheet that would ask for a file and run a program of the user's own.
    WriteStyle(QStringLiteral("Sheet"), R"(<command>
      <dialog><mode>save</mode><file-name>sheet.txt</file-name></dialog>
      <create-print-data><data-type>competitor</data-type><print-style>
        <text top="10" left="10" width="190" height="10" font-size="10">Sheet of %%name%%</text>
      </print-style></create-print-data>
      <action><print method="print-data"/><execute>./bin/notify.sh</execute></action>
      </command>)",
               "competitor");
    Start();
    // From here on an applied job leaves a line such as "Personal RUNNER_101" in applied.lines.
    xmlData->SetDocumentSource(&applied);
    journal = clientSystem.DataSystemObject()->ChangesDataObject();
    // Flush() compares this count to learn that a refresh has taken place.
    QObject::connect(main, &clsMainData::Refreshed, [this] { ++refreshes; });
    service = clientSystem.ServiceSystemObject()->AutoPrintServiceObject();
  }

  clsStyleItem* Competitor(const char* name) {
    return Style(QString::fromLatin1(name), QStringLiteral("competitor"));
  }
  // A card read recorded by `computer`.
  void CardRead(const QString& runner, const QString& computer = QStringLiteral("DESK1")) {
    // The record is only stocked here and reaches the service with the next Flush(), so a test can
    // put several results and card reads into one batch. The computer is the last item, and it is
    // what the computer name filters are compared with.
    journal->AddStock(QStringLiteral("MAIN"), QStringLiteral("RUNNER_CARD_DATA"),
                      QStringList{runner, QStringLiteral("CARD_") + runner, computer}.join(
                          Common::DelimiterTokens::kItemDelimiter));
  }
  // Takes a running time and not a time of day: 45 minutes are passed on as 2700 seconds. Like a
  // card read, the result waits for Flush().
  void Finish(const QString& runner, const QString& result, int minutes) {
    journal->AddGotPrimaryTime(runner, result, minutes * 60 * kSecond, 0, -1.0, 0);
  }
  // Sends the stocked records and waits until the main data was refreshed.
  void Flush() {
    // The count is taken before sending, so a refresh that is raised during FlashStock() itself is
    // counted too. A failed ASSERT leaves only this helper, and the calling test goes on.
    const int before = refreshes;
    journal->FlashStock();
    ASSERT_TRUE(WaitFor([&] { return refreshes > before; })) << "no refresh";
  }
  bool FunctionWorks(const QString& function) const {
    const clsNetworkTreeData* tree = clientSystem.NetworkSystemObject()->NetworkTreeDataObject();
    const auto* item = tree->NetworkTreeItemSet().Find(tree->ThisNodeAddress());
    // A node that isn't in the tree yet counts as not working. The tree changes some time after a
    // job is started or stopped, so the tests poll this through WaitFor().
    return item && (*item)->IsFunctionWork(function);
  }

  AutoPrintTest::AppliedStyles applied;
  clsChangesData* journal = nullptr;
  clsAutoPrintService* service = nullptr;
  // Refreshes of the main data since SetUp(); it only grows.
  int refreshes = 0;
};

// Follows one card read through the real print path, down to the text on the page, with a style
// that also holds a save dialog and a program to execute. Neither a prompt nor a launch may
// happen.
TEST_F(AutoPrintServiceTest, AReplayedCardReadReachesThePrinterWithoutAsking) {
  QTemporaryDir pdfFolder;
  const QString pdf = pdfFolder.filePath(QStringLiteral("out.pdf"));
  FakePrinterDevices printers{{{QStringLiteral("Desk"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}}, pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
  Platform::RecordingProcessLauncher launcher;
  // The current launcher is shared by the process and points at a local object. The guard is
  // declared after the launcher, so it runs first on every way out of the test and no pointer to a
  // destroyed object stays behind.
  Platform::ProcessLauncher::SetCurrent(&launcher);
  const auto restore = qScopeGuard([] { Platform::ProcessLauncher::SetCurrent(nullptr); });
  // Takes off the recorder that SetUp() installed, so that the commands of the sheet are really
  // carried out.
  xmlData->SetDocumentSource(nullptr);
  int printed = 0;
  QObject::connect(clientSystem.LocalSystemObject()->PrintManagerObject(),
                   &clsPrintManager::Printed, [&](const auto&, const QString&) { ++printed; });
  // The printer is named before the style is handed over, since the service holds a copy and a
  // later change to this item would not be seen there.
  Competitor("Sheet")->PrinterDeviceName = QStringLiteral("Desk");
  service->setPersonalResultStyleItem(Competitor("Sheet"));
  service->setPersonalResultStartFlag(true);

  Finish(QStringLiteral("RUNNER_101"), QStringLiteral("OK"), 45);
  CardRead(QStringLiteral("RUNNER_101"));
  Flush();
  // Flush() waits for the refresh only, so the end of the printing has to be waited for
  // separately.
  ASSERT_TRUE(WaitFor([&] { return printed == 1; }))
      << prompt.MessageTexts().join(u'\n').toStdString();
  const QStringList pages = PrintTestBooks::PdfPageTexts(pdf);
  // An ASSERT, because pages.at(0) below needs a page to exist.
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages.at(0).contains(QStringLiteral("Sheet of ") +
                                   main->RunnerData(QStringLiteral("RUNNER_101"))->RunnerName()))
      << pages.at(0).toStdString();
  EXPECT_TRUE(prompt.Records().isEmpty()) << prompt.MessageTexts().join('\n').toStdString();
  EXPECT_TRUE(launcher.Launches().isEmpty()) << "nobody was asked, so the program stays off";
}

// Follows the personal report from start to stop, with a list of computer names that differs in
// case from the names in the records.
TEST_F(AutoPrintServiceTest, ACardReadPrintsThePersonalResultAtTheNamedComputersOnly) {
  service->setPersonalResultStyleItem(Competitor("Personal"));
  service->setPersonalResultComputerName(QStringLiteral("desk2,Desk1"));
  QStringList started;
  QObject::connect(service, &clsAutoPrintService::PersonalResultServiceStart,
                   [&] { started << QStringLiteral("start"); });
  // The second call finds the job already started and must not raise the start signal again, hence
  // the single entry expected.
  service->setPersonalResultStartFlag(true);
  service->setPersonalResultStartFlag(true);
  EXPECT_EQ(started, QStringList{"start"});
  ASSERT_TRUE(WaitFor([&] { return FunctionWorks(QStringLiteral("PERSONAL_REPORT")); }));

  // A finisher read at DESK1 prints; one read at DESK3 does not; a
  // non-starter and a runner without a result print nothing.
  Finish(QStringLiteral("RUNNER_101"), QStringLiteral("OK"), 45);
  Finish(QStringLiteral("RUNNER_102"), QStringLiteral("OK"), 50);
  Finish(QStringLiteral("RUNNER_103"), QStringLiteral("DNS"), 0);
  CardRead(QStringLiteral("RUNNER_101"));
  CardRead(QStringLiteral("RUNNER_102"), QStringLiteral("DESK3"));
  CardRead(QStringLiteral("RUNNER_103"));
  CardRead(QStringLiteral("RUNNER_104"));
  Flush();
  // RUNNER_101 passes because "Desk1" in the list matches DESK1 without regard to case. RUNNER_104
  // has a card read but was never given a result.
  EXPECT_EQ(applied.lines, QStringList{"Personal RUNNER_101"});

  // A blank after the comma stays part of the name.
  service->setPersonalResultComputerName(QStringLiteral("DESK1, DESK3"));
  // The list is now split into "DESK1" and " DESK3" with its leading blank, so the read at DESK3
  // matches neither.
  CardRead(QStringLiteral("RUNNER_102"), QStringLiteral("DESK3"));
  Flush();
  EXPECT_EQ(applied.lines, QStringList{"Personal RUNNER_101"});

  // Caught on another event, the names are not looked at.
  service->setPersonalResultCatchEvent(odetResultChanged);
  // The time of RUNNER_102 goes from 50 to 48 minutes, which is a changed result and prints. The
  // card read of RUNNER_101 at DESK1 would have printed under the former setting, but card reads
  // no longer trigger this job.
  Finish(QStringLiteral("RUNNER_102"), QStringLiteral("OK"), 48);
  CardRead(QStringLiteral("RUNNER_101"));
  Flush();
  EXPECT_EQ(applied.lines, (QStringList{"Personal RUNNER_101", "Personal RUNNER_102"}));

  service->setPersonalResultStartFlag(false);
  EXPECT_TRUE(WaitFor([&] { return !FunctionWorks(QStringLiteral("PERSONAL_REPORT")); }));
}

// Each of the three runners tests one condition of the penalty report: 101 meets both, 102 isn't
// disqualified, and 103 was read at a computer the report doesn't name. The personal report names
// no computer here, so it prints for all three.
TEST_F(AutoPrintServiceTest, OnlyACardCheckDisqualificationPrintsThePenaltyReportFirst) {
  service->setPersonalResultStyleItem(Competitor("Personal"));
  service->setPenacheckReportStyleItem(Competitor("Penacheck"));
  service->setPersonalResultStartFlag(true);
  service->setPenacheckReportStartFlag(true);
  service->setPenacheckReportComputerName(QStringLiteral("DESK1"));
  Finish(QStringLiteral("RUNNER_101"), QStringLiteral("DISQ"), 45);
  Finish(QStringLiteral("RUNNER_102"), QStringLiteral("OK"), 50);
  Finish(QStringLiteral("RUNNER_103"), QStringLiteral("DISQ"), 55);
  CardRead(QStringLiteral("RUNNER_101"));
  CardRead(QStringLiteral("RUNNER_102"));
  CardRead(QStringLiteral("RUNNER_103"), QStringLiteral("DESK2"));
  Flush();
  // Each check that queues applies its job at once, inside the refresh.
  EXPECT_EQ(applied.lines, (QStringList{"Penacheck RUNNER_101", "Personal RUNNER_101",
                                        "Personal RUNNER_102", "Personal RUNNER_103"}));
  // With one copy per job nothing is left over for the timer.
  EXPECT_EQ(service->WaitingJobCount(), 0);
}

// With three copies, the first leaves inside the refresh, the second after one interval and the
// third after two. The tick after the third interval finds the queue empty and switches the timer
// off.
TEST_F(AutoPrintServiceTest, CopiesLeaveOnePerTickAndTheTimerStopsWhenTheQueueIsDry) {
  // Debug mode is switched on before any job runs, because the trace read further down has to
  // contain the start of the check as well.
  clientSystem.setDebugMode(true);
  service->setPersonalResultStyleItem(Competitor("Personal"));
  service->setPersonalResultPaperNumber(3);
  service->setPersonalResultStartFlag(true);
  Finish(QStringLiteral("RUNNER_101"), QStringLiteral("OK"), 45);
  CardRead(QStringLiteral("RUNNER_101"));
  Flush();
  EXPECT_EQ(applied.lines.size(), 1);
  EXPECT_TRUE(service->TimerEnabled());
  // One millisecond short of the interval nothing may leave; the single millisecond that follows
  // completes it.
  clock.Advance(frmAutoPrintService::kIntervalMs - 1);
  EXPECT_EQ(applied.lines.size(), 1);
  clock.Advance(1);
  EXPECT_EQ(applied.lines.size(), 2);
  clock.Advance(frmAutoPrintService::kIntervalMs);
  EXPECT_EQ(applied.lines.size(), 3);
  clock.Advance(frmAutoPrintService::kIntervalMs);
  // The timer is still on after the last copy has left and stops only on the following tick, which
  // prints nothing.
  EXPECT_FALSE(service->TimerEnabled());
  EXPECT_EQ(applied.lines.size(), 3);
  const QString trace = ClientSystemTest::DebugLogText();
  for (const char* line : {"AutoPrintCheck Individual Start,", "AutoPrintPersonalReport,RUNNER_101",
                           "AutoPrint,RUNNER_101", "AutoPrint,mTimer_Timer()",
                           "AutoPrint,mPrintQueStyle.Count = 0.", "AutoPrintCheck Individual Exit"})
    EXPECT_TRUE(trace.contains(QString::fromLatin1(line))) << line;

  // A paper number of 0 queues nothing.
  service->setPersonalResultPaperNumber(0);
  CardRead(QStringLiteral("RUNNER_101"));
  Flush();
  // A wrongly queued copy could also leave on a tick, so one interval is let pass before counting.
  clock.Advance(frmAutoPrintService::kIntervalMs);
  EXPECT_EQ(applied.lines.size(), 3);
}

// Sends one batch of finishes and one radio time past five boards with different filters. All
// boards hold the same style, so the runner and the point in each line tell which board printed
// it.
TEST_F(AutoPrintServiceTest, BoardsPrintChangedResultsByClassRankAndPoint) {
  // Board 0: every class, ranks 1 to 2, finish only. Board 1: W21E only.
  // Board 2: the radio point only. Board 3: relay mode, which the
  // individual check leaves alone. Board 4: not started.
  const QString radio = QStringLiteral("POINT_Radio 1");
  for (int index = 0; index < clsAutoPrintService::kBoardCount; ++index) {
    service->setResultBoardIndividualStyleItem(index, Competitor("Board"));
    // Boards 0 to 3 are started. Board 4 gets a style but no start, so a line from it would show
    // that the start flag was ignored.
    if (index < 4) service->setResultBoardStartFlag(index, true);
  }
  service->setResultBoardIndividualTargetRank(0, 2);
  service->setResultBoardIndividualTargetInterPointTable(0, QStringList{"FINISH_POINT"});
  service->setResultBoardIndividualTargetClassTable(1, QStringList{"CLASS_W21E"});
  service->setResultBoardIndividualTargetInterPointTable(2, QStringList{radio});
  // Two copies make the lines of board 2 recognizable: one leaves at once and the other on the
  // next tick.
  service->setResultBoardIndividualPaperNumber(2, 2);
  service->setResultBoardMode(3, orbmRelay);

  Finish(QStringLiteral("RUNNER_101"), QStringLiteral("OK"), 45);
  Finish(QStringLiteral("RUNNER_102"), QStringLiteral("OK"), 50);
  Finish(QStringLiteral("RUNNER_103"), QStringLiteral("OK"), 55);
  Finish(QStringLiteral("RUNNER_104"), QStringLiteral("DNS"), 0);
  Flush();
  // Both lines come from board 0. With 45, 50 and 55 minutes, runners 101 to 103 rank 1 to 3 and
  // the limit of 2 cuts off 103, while the non-starter 104 isn't printed. Board 1 follows another
  // class, and board 2 doesn't follow the finish.
  EXPECT_EQ(applied.lines,
            (QStringList{"Board RUNNER_101 @FINISH_POINT", "Board RUNNER_102 @FINISH_POINT"}));

  // Cleared so that the next comparison sees only what the radio time brings.
  applied.lines.clear();
  // An intermediate time is passed as a time of day, here 10:40, unlike the running time in
  // Finish(). Board 0 is limited to the finish and stays silent.
  journal->AddGotIntermediateTime(QStringLiteral("RUNNER_105"), radio, TimeOfDay(10, 40));
  Flush();
  clock.Advance(frmAutoPrintService::kIntervalMs);
  EXPECT_EQ(applied.lines,
            (QStringList{"Board RUNNER_105 @" + radio, "Board RUNNER_105 @" + radio}));
  EXPECT_EQ(service->WaitingJobCount(), 0);
}

// Covers what is stored when a style is set, what the next service makes of the stored values, and
// how board indexes outside the range are refused.
TEST_F(AutoPrintServiceTest, StylesLiveInTheClientSettingsAndABadBoardIndexChangesNothing) {
  clsConfigData& settings = *clientSystem.ConfigDataObject();
  const QString category = QString::fromLatin1(AutoPrintSettings::kCategory);
  service->setPersonalResultStyleItem(Competitor("Personal"));
  service->setResultBoardRelayStyleItem(4, Competitor("Board"));
  // The setting holds the object id of the style, and the key of a board ends in its index.
  EXPECT_EQ(settings.Value(category, QStringLiteral("AUTO_PRINT_PERSONAL_RESULT")),
            Competitor("Personal")->ObjectId);
  EXPECT_EQ(settings.Value(category, QStringLiteral("AUTO_PRINT_RESULT_BOARD_RELAY_4")),
            Competitor("Board")->ObjectId);
  EXPECT_NE(service->PersonalResultStyleItem(), Competitor("Personal")) << "a copy is held";
  // Written straight into the settings, past the service, to get an id for which the style table
  // has no entry.
  settings.setValue(category, QStringLiteral("AUTO_PRINT_PENACHECK_REPORT"),
                    QStringLiteral("STYLE_gone"));

  // The valid indexes run from 0 to 4, so 5 and -1 are the nearest values on either side. Setter
  // and getter both throw.
  EXPECT_THROW(service->setResultBoardStartFlag(5, true), Platform::RuntimeError);
  EXPECT_THROW(service->ResultBoardMode(-1), Platform::RuntimeError);

  // The next service of the process reads them back; a style the table lacks
  // leaves its job without one.
  clientSystem.ServiceSystemObject()->PrepareTerminate();
  // The service has to be fetched again, as the pointer held so far belongs to the one that was
  // shut down.
  service = clientSystem.ServiceSystemObject()->AutoPrintServiceObject();
  // An ASSERT, because the next line reads through the pointer; the same style is recognized by
  // its id.
  ASSERT_NE(service->PersonalResultStyleItem(), nullptr);
  EXPECT_EQ(service->PersonalResultStyleItem()->ObjectId, Competitor("Personal")->ObjectId);
  ASSERT_NE(service->ResultBoardRelayStyleItem(4), nullptr);
  EXPECT_EQ(service->PenacheckReportStyleItem(), nullptr);
  // Board 0 was never given an individual style, so it has none after reading back either.
  EXPECT_EQ(service->ResultBoardIndividualStyleItem(0), nullptr);

  // Setting no style empties the stored value, so a later service would not bring the old one
  // back. Qt treats a null and an empty string as equal in this comparison.
  service->setPersonalResultStyleItem(nullptr);
  EXPECT_EQ(settings.Value(category, QStringLiteral("AUTO_PRINT_PERSONAL_RESULT")), QString());
}

// Reconnects twice, first to the same event and then to another one. The started jobs must survive
// the first and be stopped by the second, with their signals raised and their flags cleared.
TEST_F(AutoPrintServiceTest, AnotherEventStopsEveryJobThroughItsStopPath) {
  service->setPersonalResultStyleItem(Competitor("Personal"));
  service->setPersonalResultStartFlag(true);
  service->setResultBoardStartFlag(2, true);
  QStringList stops;
  QObject::connect(service, &clsAutoPrintService::PersonalResultServiceStop,
                   [&] { stops << QStringLiteral("personal"); });
  QObject::connect(service, &clsAutoPrintService::ResultBoardServiceStop,
                   [&](int index) { stops << QStringLiteral("board %1").arg(index); });
  // Waits until the started board shows in the network tree, so that the connection isn't closed
  // before the start has been passed on.
  ASSERT_TRUE(WaitFor([&] { return FunctionWorks(QStringLiteral("RESULT_BOARD")); }));

  // The same event again keeps the jobs.
  clientSystem.Disconnect();
  // The status changes some time after Disconnect(), and the next connection is only made once it
  // has.
  ASSERT_TRUE(
      WaitFor([&] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  ASSERT_TRUE(ClientSystemTest::ConnectToFolder(clientSystem, eventFolder.path()));
  EXPECT_TRUE(service->PersonalResultStartFlag());
  EXPECT_TRUE(stops.isEmpty());

  // Another event, whose identity is out of shape: the root renews it while
  // opening the event, before it says it is connected.
  QTemporaryDir otherEvent;
  ASSERT_TRUE(AutoPrintTest::CopyDemoEventAsAnother(otherEvent.path()));
  clientSystem.Disconnect();
  ASSERT_TRUE(
      WaitFor([&] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  ASSERT_TRUE(ClientSystemTest::ConnectToFolder(clientSystem, otherEvent.path()));
  // The personal report stops before the board, and each signal comes once. Boards that were not
  // started raise none, which is why only index 2 appears.
  EXPECT_EQ(stops, (QStringList{"personal", "board 2"}));
  EXPECT_FALSE(service->PersonalResultStartFlag());
  EXPECT_FALSE(service->ResultBoardStartFlag(2));
  // The node log says so too, so that the network tree stops showing them.
  const QString log = otherEvent.filePath(QStringLiteral("Network.log"));
  // The log is read afresh on each poll. A file that can't be read yet counts as empty text, so
  // the wait simply goes on. The last number of the board entry is its index.
  EXPECT_TRUE(WaitFor([&] {
    const QString text =
        Common::CbasGeneral::ReadTextLines(log).value_or(QStringList()).join(u'\n');
    return text.contains(QStringLiteral("FunctionStopped,PERSONAL_REPORT,0")) &&
           text.contains(QStringLiteral("FunctionStopped,RESULT_BOARD,2"));
  }));
}

// A root node on the relay event, whose team 1 (H21) runs RUNNER_101 to 103.
class AutoPrintRelayBoardTest : public AutoPrintTest::OnTestClock,
                                public StyleTest::StyleEventTest {
 protected:
  // The relay event is put into the event folder after the base SetUp() and before Start(), so the
  // node opens it and not the demo event. The style is written afterwards, into the event that is
  // then in use.
  void SetUp() override {
    StyleEventTest::SetUp();
    ASSERT_TRUE(AutoPrintTest::UseFixtureEvent(eventFolder.path(), QStringLiteral("relay/event")));
    WriteStyle(QStringLiteral("Relay"), "<command><store var=\"1\" value=\"applied\"/></command>",
               "competitor");
    Start();
    xmlData->SetDocumentSource(&applied);
    service = clientSystem.ServiceSystemObject()->AutoPrintServiceObject();
  }

  AutoPrintTest::AppliedStyles applied;
  clsAutoPrintService* service = nullptr;
};

// Two runners of one team finish while three boards are started, and only board 0 may print.
TEST_F(AutoPrintRelayBoardTest, RelayBoardsPrintTheLegRunnerByTheTeamsPlaceAfterTheLeg) {
  // Board 0 prints the leading team's legs; board 1 follows a class of no
  // team; board 2 is an individual board, which the relay check leaves alone.
  for (int index = 0; index < 3; ++index) {
    service->setResultBoardRelayStyleItem(
        index, Style(QStringLiteral("Relay"), QStringLiteral("competitor")));
    // Board 2 has a relay style but no individual one. If the relay check ignored the mode, the
    // board would add lines of its own to the result.
    service->setResultBoardIndividualStyleItem(index, nullptr);
    service->setResultBoardMode(index, index < 2 ? orbmRelay : orbmIndividual);
    service->setResultBoardStartFlag(index, true);
  }
  // The limit of 1 applies to the place of the team and not to the number of runners, so both legs
  // of the leading team are printed.
  service->setResultBoardRelayTargetRank(0, 1);
  service->setResultBoardRelayTargetClassTable(1, QStringList{"RELAY_CLASS_NONE"});
  clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
  for (const char* runner : {"RUNNER_101", "RUNNER_102"})
    journal.AddGotPrimaryTime(QString::fromLatin1(runner), QStringLiteral("OK"), 1800 * kSecond, 0,
                              -1.0, 0);
  journal.FlashStock();
  // No refresh is counted in this fixture, so the wait is for the lines themselves.
  ASSERT_TRUE(WaitFor([&] { return applied.lines.size() == 2; }))
      << applied.lines.join(u'\n').toStdString();
  EXPECT_EQ(applied.lines,
            (QStringList{"Relay RUNNER_101 @FINISH_POINT", "Relay RUNNER_102 @FINISH_POINT"}));
}

// Checks the name filter on its own. An empty list lets every computer pass, while an unnamed
// computer fails as soon as the list holds a name. Names are compared whole, so "DESK1" doesn't
// admit "DESK10", and a blank after a comma belongs to the name: "DESK1, DESK2" holds " DESK2",
// which isn't "DESK2".
TEST(AutoPrintComputerFilter, NamesAreSplitAtCommasAndComparedWithoutAsciiCase) {
  struct Case {
    const char* names;
    const char* computer;
    bool passes;
  };
  const Case cases[] = {
      {"", "DESK1", true},
      {"desk1", "DESK1", true},
      {"DESK1,desk2", "Desk2", true},
      {"DESK1, DESK2", "DESK2", false},
      {"DESK1", "DESK10", false},
      {"DESK1", "", false},
  };
  // EXPECT lets the loop go on after a failure, and the names and computer printed with it
  // identify the case.
  for (const Case& c : cases)
    EXPECT_EQ(AutoPrintSettings::ComputerPasses(QString::fromLatin1(c.names),
                                                QString::fromLatin1(c.computer)),
              c.passes)
        << c.names << " / " << c.computer;
}

}  // namespace
}  // namespace OrvikClient2
