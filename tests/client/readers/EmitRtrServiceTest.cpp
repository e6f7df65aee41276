#include <gtest/gtest.h>

#include <QRegularExpression>

#include "client/data/clsManualFinishData.h"
#include "client/entities/clsRunnerData.h"
#include "client/readers/clsEmitRtrService.h"
#include "common/basCommonFunctionResources.h"
#include "tests/client/base/EmitCardTestSupport.h"
#include "tests/client/readers/EmitRadioTestSupport.h"
#include "tests/client/readers/RtrRecorderOnPty.h"
#include "tests/client/services/ServicesTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace EmitRadioTest;

using Testing::Hms;

class EmitRtrServiceTest : public RadioFixture {
 protected:
  void SetUp() override {
    StartEvent();
    service = clientSystem.ServiceSystemObject()->EmitRtrServiceObject();
    service->setIntervalMilliSec(500);
    auto note = [this](const char* name) {
      return [this, name](const QString& message) {
        events << QString::fromLatin1(name) + QLatin1Char(' ') + message;
      };
    };
    QObject::connect(service, &clsEmitRtrService::Connected, [this] { events << "Connected"; });
    QObject::connect(service, &clsEmitRtrService::Disconnected, [this] { events << "Disconnected"; });
    QObject::connect(service, &clsEmitRtrService::ConnectFailed, [this] { events << "ConnectFailed"; });
    QObject::connect(service, &clsEmitRtrService::CommError, note("CommError"));
    QObject::connect(service, &clsEmitRtrService::GotStartPackage, note("Start"));
    QObject::connect(service, &clsEmitRtrService::GotFinishPackage, note("Finish"));
    QObject::connect(service, &clsEmitRtrService::GotUnattendedPackage, note("Unattended"));
    QObject::connect(service, &clsEmitRtrService::GotSyncPackage, note("Sync"));
  }
  // Connects to the session, reads for `milliseconds` and disconnects.
  void Read(const QString& sessionId, qint64 milliseconds = 2000) {
    service->setSessionObjectId(sessionId);
    service->Connect();
    clock.Advance(milliseconds);
    service->Disconnect();
  }
  // The texts with each "{101}" made the name of runner 101.
  QStringList Named(const QStringList& texts) const {
    QStringList named;
    static const QRegularExpression number(QStringLiteral("\\{(\\d+)\\}"));
    for (QString text : texts) {
      const auto match = number.match(text);
      if (match.hasMatch())
        text.replace(match.captured(0),
                     Main().RunnerData(QStringLiteral("RUNNER_") + match.captured(1))->RunnerName1());
      named << text;
    }
    return named;
  }
  // "start 101 10:00:02.530 ATTENDED" for each item of the session's lists.
  QStringList Items(const QString& sessionId) const {
    QStringList items;
    const auto session = RtrData().SessionData(sessionId);
    for (int i = 1; i <= session->StartListTable().Count(); ++i) {
      const auto& item = *session->StartListTable().Item(i);
      items << QStringLiteral("start %1 %2 %3").arg(item.StartNumberToString(), item.TimeToString(), item.DoneFlagToCommandString());
    }
    for (int i = 1; i <= session->FinishListTable().Count(); ++i) {
      const auto& item = *session->FinishListTable().Item(i);
      items << QStringLiteral("finish %1 %2 %3").arg(item.StartNumberToString(), item.TimeToString(), item.DoneFlagToCommandString());
    }
    return items;
  }

  // A record read into a new session of the program ("S1", "S2" ...): the
  // event the panel shows and the items the session gets.
  struct OutcomeCase {
    const char* program;
    QByteArray record;
    QString event;
    QStringList items;
  };
  // The package is kept, and the recorder lets it go, unless its reading
  // ends in a CommError.
  void ExpectOutcomes(const QList<OutcomeCase>& cases, double zeroTime = 0.0) {
    for (const OutcomeCase& c : cases) {
      SCOPED_TRACE(c.record.constData());
      const QString sessionId = CreateSession(QStringLiteral("S%1").arg(++sessionCount),
                                              QString::fromLatin1(c.program), zeroTime);
      recorder.packages = {c.record};
      recorder.next = 0;
      events.clear();
      Read(sessionId);
      QStringList expected{"Connected"};
      if (!c.event.isEmpty()) expected << c.event;
      expected << "Disconnected";
      EXPECT_EQ(events, Named(expected));
      const int kept = c.event.startsWith(QStringLiteral("CommError")) ? 0 : 1;
      EXPECT_EQ(recorder.next, kept);
      EXPECT_EQ(RtrData().SessionData(sessionId)->PackageTable().Count(), kept);
      EXPECT_EQ(Items(sessionId), c.items);
    }
  }

  clsEmitRtrService* service = nullptr;
  QStringList events;
  int sessionCount = 0;
};

// Each program with each kind of record: the event the panel shows and the
// items the session gets. 999 is no runner's start number; runners 101 and
// 149 are planned at 10:00:00, runner 109 alone at 10:32:00.
TEST_F(EmitRtrServiceTest, EachProgramGivesItsOutcomeForEachRecord) {
  ExpectOutcomes({
      {"PROGRAM_1_START", Record('A', '0', 101, 600, 2, 530, 1),
       "Start (101) {101} 10:00:02.530", {"start 101 10:00:02.530 ATTENDED"}},
      {"PROGRAM_2_PRIMARY", Record('A', '0', 102, 650, 0, 120, 1),
       "Finish (102) {102} 10:50:00.120", {"finish 102 10:50:00.120 ATTENDED"}},
      {"PROGRAM_6_SECONDARY", Record('A', '0', 103, 651, 0, 0, 1),
       "Finish (103) {103} 10:51:00.000", {"finish 103 10:51:00.000 ATTENDED"}},
      {"PROGRAM_1_MANUAL_FINISH_PRIMARY", Record('A', '0', 999, 652, 0, 0, 1),
       "Finish 10:52:00.000", {"finish  10:52:00.000 ATTENDED"}},
      {"PROGRAM_2_START", Record('A', '0', 999, 601, 0, 0, 1),
       "Unattended S5 999 10:01:00.000", {"start 999 10:01:00.000 UNATTENDED"}},
      {"PROGRAM_2_PRIMARY", Record('A', '0', 999, 653, 0, 0, 1),
       "Unattended S6 999 10:53:00.000", {"finish 999 10:53:00.000 UNATTENDED"}},
      {"PROGRAM_9", Record('A', '0', 999, 654, 0, 0, 1), "Unattended S7 999 10:54:00.000", {}},
      {"PROGRAM_9", Record('A', '0', 101, 654, 0, 0, 1), "", {}},
      {"PROGRAM_1_START", Record('B', '0', 1003, -1, 0, 0, 1), "Unattended S9 1003 ",
       {"start 1003  UNATTENDED"}},
      {"PROGRAM_1_START", Record('C', '0', 0, 632, 3, 250, 1),
       "Start (109) {109} 10:32:03.250", {"start 109 10:32:03.250 ATTENDED"}},
      {"PROGRAM_1_START", Record('C', '0', 0, 600, 3, 250, 1), "Unattended S11  10:00:03.250",
       {"start  10:00:03.250 UNATTENDED"}},
      {"PROGRAM_2_SECONDARY", Record('F', '0', 0, 655, 0, 0, 1), "Unattended S12  10:55:00.000",
       {"finish  10:55:00.000 UNATTENDED"}},
      {"PROGRAM_2_PRIMARY", Record('A', '9', 999, 603, 0, 0, 1), "Unattended S13 999 10:03:00.000",
       {"start 999 10:03:00.000 UNATTENDED"}},
      {"PROGRAM_2_PRIMARY", Record('A', '9', 101, 603, 0, 0, 1), "", {}},
      {"PROGRAM_6_PRIMARY", Record('A', '9', 104, 612, 1, 0, 1),
       "Start (104) {104} 10:12:01.000", {"start 104 10:12:01.000 ATTENDED"}},
      {"PROGRAM_6_PRIMARY", "D00 0002 0002      100", "Sync Bunch 2 Pairs 2", {}},
  });
  // The runner times came back through the journal.
  EXPECT_NEAR(Runner("RUNNER_101")->StartGateStartTime(), Hms(10, 0, 2), 1e-9);
  EXPECT_EQ(Runner("RUNNER_101")->StartGateStartMilliSec(), 530);
  EXPECT_NEAR(Runner("RUNNER_102")->PrimaryFinishTime(), Hms(10, 50, 0), 1e-9);
  EXPECT_NEAR(Runner("RUNNER_103")->SecondaryFinishTime(), Hms(10, 51, 0), 1e-9);
  EXPECT_NEAR(Runner("RUNNER_109")->StartGateStartTime(), Hms(10, 32, 3), 1e-9);
}

// A package out of sequence is not acknowledged: the recorder keeps it for
// the next reading instead of letting it go unrecorded.
TEST_F(EmitRtrServiceTest, APackageOutOfSequenceStaysWithTheRecorderForTheNextReading) {
  const QString sessionId = CreateSession(QStringLiteral("Finish"), QStringLiteral("PROGRAM_2_PRIMARY"));
  recorder.packages = {Record('A', '0', 101, 650, 0, 0, 1), Record('A', '0', 102, 651, 0, 0, 3),
                       Record('A', '0', 103, 652, 0, 0, 4)};
  Read(sessionId);
  EXPECT_EQ(events, Named({"Connected", "Finish (101) {101} 10:50:00.000",
                                 "CommError The radio recorder sent a package out of sequence. It was not taken; connect again to read it.",
                                 "Disconnected"}));
  EXPECT_EQ(recorder.next, 1);
  EXPECT_EQ(RtrData().SessionData(sessionId)->PackageTable().Count(), 1);

  // Read into a new session, the held package opens the sequence.
  const QString nextId = CreateSession(QStringLiteral("Finish2"), QStringLiteral("PROGRAM_2_PRIMARY"));
  events.clear();
  Read(nextId);
  EXPECT_EQ(events, Named({"Connected", "Finish (102) {102} 10:51:00.000",
                           "Finish (103) {103} 10:52:00.000", "Disconnected"}));
  EXPECT_EQ(recorder.next, 3);
  EXPECT_EQ(RtrData().SessionData(nextId)->PackageTable().Count(), 2);
  EXPECT_NEAR(Runner("RUNNER_103")->PrimaryFinishTime(), Hms(10, 52, 0), 1e-9);
}

// A record the journal cannot carry is neither stored in part nor
// acknowledged: it stays with the recorder, and the link ends with a notice.
TEST_F(EmitRtrServiceTest, ARecordThatCannotBeStoredStaysWithTheRecorder) {
  const QString sessionId = CreateSession(QStringLiteral("Finish"), QStringLiteral("PROGRAM_2_PRIMARY"));
  QByteArray broken = Record('A', '0', 103, 652, 0, 0, 2);
  broken[5] = '\n';
  recorder.packages = {Record('A', '0', 102, 651, 0, 0, 1), broken};
  Read(sessionId);
  EXPECT_EQ(events,
            Named({"Connected", "Finish (102) {102} 10:51:00.000",
                   "CommError " + Common::basCommonFunction::GetResourceText(
                                      QStringLiteral("RES_RTR2_PACKAGE_NOT_STORED")),
                   "Disconnected"}));
  EXPECT_EQ(recorder.next, 1);
  const auto session = RtrData().SessionData(sessionId);
  EXPECT_EQ(session->PackageTable().Count(), 1);
  EXPECT_EQ(Items(sessionId).size(), 1) << "nothing of the broken record was kept";
  EXPECT_EQ(Changes().NetworkWaitList().Count(), 0);
}

// A session whose zero time lies near the bound the replay takes gives a
// time of day past it: no record of such a package is stocked, and it stays
// with the recorder. A package without a time, or whose item goes to no
// list, is still taken.
TEST_F(EmitRtrServiceTest, AnItemTimeTheReplayWouldRefuseKeepsTheWholePackageBack) {
  const auto& manualFinish = dynamic_cast<clsManualFinishData&>(
      *clientSystem.DataSystemObject()->DataObject(DataObjectRole::ManualFinish));
  const double finishBefore = Runner("RUNNER_102")->PrimaryFinishTime();
  const double startBefore = Runner("RUNNER_101")->StartGateStartTime();
  const auto manualBefore = manualFinish.FinishTimeList(1) + manualFinish.UnpairedFinishTimeList(1);
  const QString notStored =
      "CommError " +
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_RTR2_PACKAGE_NOT_STORED"));
  ExpectOutcomes(
      {
          {"PROGRAM_2_PRIMARY", Record('A', '0', 102, 650, 0, 0, 1), notStored, {}},
          {"PROGRAM_1_START", Record('A', '0', 101, 600, 2, 530, 1), notStored, {}},
          {"PROGRAM_1_MANUAL_FINISH_PRIMARY", Record('A', '0', 999, 652, 0, 0, 1), notStored, {}},
          {"PROGRAM_2_SECONDARY", Record('F', '0', 0, 655, 0, 0, 1), notStored, {}},
          {"PROGRAM_1_START", Record('B', '0', 1003, -1, 0, 0, 1), "Unattended S5 1003 ",
           {"start 1003  UNATTENDED"}},
          {"PROGRAM_9", Record('A', '0', 999, 654, 0, 0, 1), "Unattended S6 999 8:30:00.000", {}},
      },
      9.9);
  EXPECT_EQ(Runner("RUNNER_102")->PrimaryFinishTime(), finishBefore);
  EXPECT_EQ(Runner("RUNNER_101")->StartGateStartTime(), startBefore);
  EXPECT_EQ(manualFinish.FinishTimeList(1) + manualFinish.UnpairedFinishTimeList(1), manualBefore);
  EXPECT_EQ(Changes().NetworkWaitList().Count(), 0);
}

// On a desk a package counts as kept from the moment it is stocked: read
// again before its records came back from the root, it is not stocked twice.
TEST_F(EmitRtrServiceTest, ADeskReadingAgainBeforeTheRootAnswersStocksNothingTwice) {
  ServicesTest::RootAndDesk net;
  ASSERT_TRUE(net.Start());
  clsChangesData& deskChanges = *net.desk.DataSystemObject()->ChangesDataObject();
  deskChanges.AddCreateEmitRtrSession(QStringLiteral("Desk"), QStringLiteral("PROGRAM_2_PRIMARY"), 0.0);
  deskChanges.FlashStock();
  const auto& deskRtr =
      dynamic_cast<clsEmitRtrData&>(*net.desk.DataSystemObject()->DataObject(DataObjectRole::EmitRtr));
  const QString sessionId = QStringLiteral("EMIT_RTR_SESSION_Desk");
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return deskRtr.SessionData(sessionId) != nullptr; }));

  clsEmitRtrService* deskService = net.desk.ServiceSystemObject()->EmitRtrServiceObject();
  deskService->setIntervalMilliSec(500);
  deskService->setSessionObjectId(sessionId);
  recorder.packages = {Record('A', '0', 101, 650, 0, 0, 1), Record('A', '0', 102, 651, 0, 0, 2)};
  // Two readings in a row, the recorder handing out both packages each time,
  // while no socket notice runs: the first reading's records are still on
  // their way to the root.
  for (int reading = 0; reading < 2; ++reading) {
    recorder.next = 0;
    deskService->Connect();
    clock.Advance(2000);
    deskService->Disconnect();
  }
  EXPECT_EQ(recorder.next, 2) << "both readings were acknowledged";
  const auto session = deskRtr.SessionData(sessionId);
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return session->PackageTable().Count() == 2; }));
  ClientSystemTest::WaitFor([] { return false; }, 200);
  EXPECT_EQ(session->PackageTable().Count(), 2);
  EXPECT_EQ(session->FinishListTable().Count(), 2);
}

// Packages that do not belong to the session, or a session this node does
// not have, are not acknowledged either.
TEST_F(EmitRtrServiceTest, PackagesOfAnotherOrAMissingSessionAreNotAcknowledged) {
  const QString sessionId = CreateSession(QStringLiteral("Finish"), QStringLiteral("PROGRAM_2_PRIMARY"));
  recorder.packages = {Record('A', '0', 101, 650, 0, 0, 1)};
  Read(sessionId);
  recorder.packages = {Record('A', '0', 105, 659, 0, 0, 1)};
  recorder.next = 0;
  events.clear();
  Read(sessionId);
  EXPECT_EQ(events, (QStringList{"Connected", "Disconnected",
                                 "CommError The radio recorder holds other packages than this session. Choose the right session."}));
  EXPECT_EQ(recorder.next, 0);

  events.clear();
  Read(QStringLiteral("EMIT_RTR_SESSION_None"));
  EXPECT_EQ(events, (QStringList{"Connected", "Disconnected"}));
  EXPECT_EQ(recorder.next, 0);
  EXPECT_EQ(RtrData().SessionData(sessionId)->PackageTable().Count(), 1);
}

TEST_F(EmitRtrServiceTest, ARecorderThatDoesNotAnswerTheGreetingFailsAfterTwoTimeOuts) {
  CreateSession(QStringLiteral("Start"), QStringLiteral("PROGRAM_1_START"));
  recorder.answerGreeting = false;
  service->setSessionObjectId(QStringLiteral("EMIT_RTR_SESSION_Start"));
  service->Connect();
  clock.Advance(2000);
  EXPECT_EQ(events, (QStringList{"CommError The radio recorder did not answer in time.",
                                 "CommError The radio recorder did not answer in time.",
                                 "ConnectFailed"}));
  EXPECT_EQ(recorder.heard, (QStringList{"+", "!-9999", "+", "!-9999"}));

  // Without a session the port is not even opened.
  events.clear();
  service->setSessionObjectId(QString());
  service->Connect();
  EXPECT_EQ(events, QStringList{"ConnectFailed"});
}

// The recorder on a serial device: the greeting, the polls and the
// acknowledgement cross a real line at 1200 baud.
TEST_F(EmitRtrServiceTest, ARecorderOnASerialDeviceHandsOverAFinish) {
  const QString sessionId = CreateSession(QStringLiteral("Line"), QStringLiteral("PROGRAM_2_PRIMARY"));
  Platform::SerialPort::SetFactory(nullptr);
  RtrRecorderOnPty pty(9);
  ASSERT_TRUE(pty.Start()) << "no pseudo-terminal for the fake device";
  pty.recorder.packages = {Record('A', '0', 101, 650, 4, 250, 7)};
  service->setComPortNumber(9);
  service->setSessionObjectId(sessionId);
  service->Connect();
  for (int elapsed = 0; elapsed < 3000 && events.size() < 2; elapsed += 10) {
    pty.Settle();
    clock.Advance(10);
  }
  EXPECT_EQ(events, Named({"Connected", "Finish (101) {101} 10:50:04.250"}));
  for (int wait = 0; wait < 200 && pty.recorder.heard.size() < 4; ++wait) pty.Settle();
  service->Disconnect();
  EXPECT_EQ(pty.recorder.heard.mid(0, 4), (QStringList{"+", "!-9999", "?", "+"}));
  EXPECT_NEAR(Runner("RUNNER_101")->PrimaryFinishTime(), Hms(10, 50, 4), 1e-9);
}

// The services come from the client system's own service host, once each.
TEST_F(EmitRtrServiceTest, TheClientSystemsServiceHostMakesEachRadioServiceOnce) {
  clsServiceSystem* services = clientSystem.ServiceSystemObject();
  QStringList announced;
  QObject::connect(services, &clsServiceSystem::ServiceInitialized,
                   [&](const QString& name) { announced << name; });
  EXPECT_EQ(services->EmitRtrServiceObject(), service);
  clsEmitLiveService* live = services->EmitLiveServiceObject();
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(services->EmitLiveServiceObject(), live);
  EXPECT_EQ(announced, QStringList{"EmitLiveService"});
}

}  // namespace
}  // namespace OrvikClient2
