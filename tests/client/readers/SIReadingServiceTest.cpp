/*
 * Drives the reading service of a started client system with cards put into a scripted station,
 * and checks what comes out on each side. The service's signals are compared as text lines, the
 * station keeps the commands it heard, and the card registry, the operation lines and the scripted
 * prompt show the lasting effects. Reader time passes only through rig.Run, whereas records that
 * travel to the root and back are awaited with WaitFor. A typical test sets mode and options,
 * calls ConnectIn, which clears the connection's traces, and then Read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "client/readers/StartNumberInput.h"
#include "client/readers/frmEmitInputNumber.h"
#include "common/basCommonFunctionResources.h"
#include "support/CutTexts.h"
#include "tests/client/readers/SIReadingTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace SIReadingTest;
using CardManagerTest::Runner104Card;
using CardManagerTest::WithNumber;

using Common::basCommonFunction::GetResourceText;

class SIReadingServiceTest : public ReadingServiceFixture {
 protected:
  // A failed assertion in StartEvent is fatal, so gtest skips the test body and `service` is not
  // used while still null.
  void SetUp() override { StartEvent(); }
  // Waits until the root's echo gave the read card a user in the registry.
  bool WaitForCardUser(const QString& cardId, const QString& userId) {
    // The item is looked up afresh on each poll, because it can be missing until the echo arrives
    // and its user can be filled in later.
    return ClientSystemTest::WaitFor([&] {
      const auto item = Registry().CardItem(cardId);
      return item && item->UserObjectId() == userId;
    });
  }
  // Works out the id a read of this outline will get, without catching the card itself. It decodes
  // the same memory image from eight blocks, while the service fetches just blocks 0, 3 and 4, so
  // the id must not depend on the blocks left unread.
  QString CardIdOf(const CourseCheckTest::SICardOutline& outline) {
    clsSICardData card;
    card.SetCardBinarySIAC(SITest::BlockReplies(SiacMemory(outline), 0xEF, {0, 1, 2, 3, 4, 5, 6, 7}), 0);
    return card.ObjectId();
  }
};

TEST_F(SIReadingServiceTest, ACompetitorCardGoesToItsRunnerWithTheReadersLogLines) {
  // The port has to be set before connecting, as the log lines checked below name COM3.
  service->setComPort(3);
  ConnectIn(ocrmCompetition);
  Read(Runner104Card());
  // Just the first three events are compared, since news of the latest runner may follow at a
  // moment that depends on the echo.
  EXPECT_EQ(events.mid(0, 3), (QStringList{"GettingCardData 8001092", "GotCardData 8001092",
                                           "GotCompetitorCard 8001092 RUNNER_104 OK"}));
  // Punches start at byte 512 of the image, which is block 4 of 128 bytes (512 / 128), so blocks
  // 1, 2 and 5 to 7 are not asked for.
  EXPECT_EQ(rig.station.heard, (QStringList{"EF 0", "EF 3", "EF 4", "ACK"}));
  EXPECT_EQ(sounds.TakePlayed(), QStringList{QStringLiteral("beep 0")});
  // Records and log lines were flushed by the service: they come back.
  ASSERT_TRUE(WaitForCardUser(CardIdOf(Runner104Card()), QStringLiteral("RUNNER_104")));
  ASSERT_TRUE(ClientSystemTest::WaitFor(
      [&] { return Runner("RUNNER_104")->SecondaryResult() == QLatin1String("OK"); }));
  // The runner is finished now: its result follows at once.
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] {
    return events.contains(QStringLiteral("LatestRunnerDataRefreshed 0:40:00 [] ok"));
  })) << events.join(QLatin1Char('\n')).toStdString();

  service->Disconnect();
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] {
    // The disconnect line is awaited first; the lines are then copied once, so the checks below
    // look at one fixed list.
    return OperationLines().filter(QStringLiteral("COM3 Disconnected")).size() == 1;
  })) << OperationLines().join(QLatin1Char('\n')).toStdString();
  const QStringList lines = OperationLines();
  const QStringList connected = lines.filter(QStringLiteral("COM3 Connected SI MODE3"));
  ASSERT_EQ(connected.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(connected.first().contains(QStringLiteral("frmSIReadingService")));
}

// One row of the mode table: `events` is the complete list expected after a read, in order, so an
// extra signal fails the row too.
struct ModeCase {
  const char* name;
  OrvikCardReadingMode mode;
  QStringList events;
  bool recorded;  // a card record reaches the registry
};

TEST_F(SIReadingServiceTest, EachModeHandlesTheCardItsWay) {
  // A test card shows its finish time.
  const QString testResult = QStringLiteral("10:52:00");
  // The check row ends in a space because its result text is empty: "GotCheckCard %1 [%2] %3"
  // leaves the blank before %3 standing.
  const std::vector<ModeCase> cases = {
      {"check", ocrmCheck,
       {"GettingCardData 8001092", "GotCardData 8001092", "GotCheckCard 8001092 [RUNNER_104] "},
       false},
      {"test", ocrmTest,
       {"GettingCardData 8001092", "GotCardData 8001092",
        "GotTestCard 8001092 " + testResult + " []"},
       true},
      {"other", ocrmOther, {"GettingCardData 8001092", "GotCardData 8001092"}, false},
      {"number only", ocrmNumberOnly, {"GettingCardData 8001092"}, false},
  };
  // The rows share one service and one registry. Each row therefore disconnects at its end, and
  // ConnectIn of the next row clears the events that left behind.
  for (const ModeCase& row : cases) {
    SCOPED_TRACE(row.name);
    ConnectIn(row.mode);
    Read(Runner104Card());
    EXPECT_EQ(events, row.events);
    // The number arrives with the insertion message itself, so no "EF" block request is sent and
    // no "ACK" either.
    if (row.mode == ocrmNumberOnly) {
      EXPECT_EQ(rig.station.heard, QStringList{"F9"});
    }
    if (row.recorded) {
      EXPECT_TRUE(ClientSystemTest::WaitFor(
          [&] { return Registry().CardItem(CardIdOf(Runner104Card())) != nullptr; }));
    }
    service->Disconnect();
  }
  // Nothing was handed over in modes 4 and 5: the registry holds the test read only.
  EXPECT_EQ(Registry().CardTable()->Count(), 1);
}

TEST_F(SIReadingServiceTest, WhatConnectsWhereAndWhenTheLinkDrops) {
  // With no mode chosen, Connect returns without even a "Connecting".
  service->setMode(ocrmNone);
  service->Connect();
  EXPECT_TRUE(events.isEmpty());
  // The other mode keeps its reader when the node's link drops; competition does not.
  ConnectIn(ocrmOther);
  clientSystem.Disconnect();
  ASSERT_TRUE(ClientSystemTest::WaitFor(
      [&] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  EXPECT_EQ(service->ConnectionStatus(), ocrsConnect);
  service->Disconnect();
  // Checks and tests need the network.
  for (OrvikCardReadingMode mode : {ocrmCheck, ocrmTest}) {
    // The node is still offline here, so an empty list shows that Connect gave up before trying
    // the port.
    events.clear();
    service->setMode(mode);
    service->Connect();
    rig.Run(300);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(service->ConnectionStatus(), ocrsDisconnect);
  }
  // Competition mode may connect while the node is offline. What closes its reader is the loss of
  // a link that was up, so the node is joined to the folder and dropped again below.
  service->setMode(ocrmCompetition);
  service->Connect();
  rig.Run(300);
  EXPECT_EQ(service->ConnectionStatus(), ocrsConnect);
  ASSERT_TRUE(ClientSystemTest::ConnectToFolder(clientSystem, folder.path()));
  clientSystem.Disconnect();
  ASSERT_TRUE(ClientSystemTest::WaitFor(
      [&] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  EXPECT_EQ(service->ConnectionStatus(), ocrsDisconnect);
}

TEST_F(SIReadingServiceTest, ThePortIsKeptInTheServiceSettings) {
  clsConfigData& settings = *clientSystem.ServiceSystemObject()->ConfigDataObject();
  // Port 0 is stored as 1, the lowest port number the service keeps.
  service->setComPort(0);
  EXPECT_EQ(settings.Value(QStringLiteral("SI_READER"), QStringLiteral("COM_PORT")), QStringLiteral("1"));
  service->setComPort(4);
  EXPECT_EQ(settings.Value(QStringLiteral("SI_READER"), QStringLiteral("COM_PORT")), QStringLiteral("4"));
  // A second service on the same client system takes its port from the stored setting, which shows
  // that the number is not merely held in the first object.
  clsSIReadingService another;
  another.SetClientSystemObject(&clientSystem);
  EXPECT_EQ(another.ComPort(), 4);
}

TEST_F(SIReadingServiceTest, AStationSilentOrWronglySetIsReportedToTheOperator) {
  // One silent wake-up would still let the reader find the station at its second speed; two use up
  // both attempts. The long run gives both of them time to expire.
  rig.station.silentWakeUps = 2;
  service->setMode(ocrmCompetition);
  service->Connect();
  rig.Run(7000);
  // The silences are spent by now, so the station answers at once and is turned down for its
  // protocol setting, with a different message.
  rig.station.protocol = 0x03;
  service->Connect();
  rig.Run(300);
  EXPECT_EQ(events, (QStringList{"Connecting", "ConnectFailed", "Connecting", "ConnectFailed"}));
  EXPECT_EQ(prompt.MessageTexts(), (QStringList{GetResourceText("RES_MESSAGE_SI_USE_BSM7"),
                                                GetResourceText("RES_MESSAGE_SI_WRONG_PROTOCOL")}));
  ASSERT_EQ(prompt.Records().size(), 2);
  EXPECT_EQ(prompt.Records()[0].message.title, GetResourceText("RES_TITLE_CARD_READING"));
  EXPECT_EQ(prompt.Records()[0].message.icon, Platform::Prompt::Icon::Critical);
}

TEST_F(SIReadingServiceTest, AnUnfinishedRadioReadoutGivesTheRunnerAQuestionMark) {
  service->setRadioReadout(true);
  // The same setting that is refused in the test above is accepted once radio readout is on, so
  // the option must be set before connecting.
  rig.station.protocol = 0x03;
  ConnectIn(ocrmCompetition);
  rig.Send(SITest::RadioRecordFrame(8001092, 0, 3));
  rig.Send(SITest::RadioRecordFrame(7777777, 0, 3));
  // Neither card gets further frames, and the run is long enough for the reader to give up on
  // both. Runner 104's card ends as a "?" result without a prompt; the other card produces the one
  // message.
  rig.Run(12000);
  ASSERT_TRUE(ClientSystemTest::WaitFor(
      [&] { return Runner("RUNNER_104")->SecondaryResult() == QLatin1String("?"); }));
  EXPECT_EQ(prompt.MessageTexts(), QStringList{"Try again ! (Card number 7777777)"});
}

// A desk's own start-number input takes the card instead of the dialog.
class RecordingInput : public StartNumberInput {
 public:
  // Keeps the number and passes nothing back to the service, so handling stops at this point.
  void RequireInputNumber(std::shared_ptr<clsSICardData> card) override {
    cards << card->CardNumber();
  }
  QList<int32_t> cards;
};

TEST_F(SIReadingServiceTest, AStartNumberIsAskedBeforeTheCardIsHandled) {
  service->setInputStartNumberFlag(true);
  ConnectIn(ocrmCompetition);
  RecordingInput input;
  bool useHostInput = true;
  // The service passes its window pointer by reference and reads it after the signal, so the slot
  // has to run directly within the emit. Leaving the pointer untouched makes the service open its
  // own dialog.
  QObject::connect(service, &clsSIReadingService::RequestInputNumberWindow,
                   [&](StartNumberInput*& window) {
                     if (useHostInput) window = &input;
                   });
  Read(Runner104Card());
  EXPECT_EQ(input.cards, QList<int32_t>{8001092});
  // No GotCompetitorCard follows: the card waits for its start number.
  EXPECT_EQ(events, (QStringList{"GettingCardData 8001092", "GotCardData 8001092"}));

  useHostInput = false;
  Read(Runner104Card());
  // Reading the card again must find the open dialog through its card id, not open a second one.
  Read(Runner104Card());
  const QString cardId = CardIdOf(Runner104Card());
  frmEmitInputNumber* dialog = frmEmitInputNumber::OpenDialogOfCard(cardId);
  ASSERT_NE(dialog, nullptr);
  int open = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<frmEmitInputNumber*>(widget) && widget->isVisible()) ++open;
  EXPECT_EQ(open, 1) << "the same card brings its dialog forward";
  EXPECT_TRUE(dialog->windowTitle().startsWith(GetResourceText("RES_EMIT_INPUT_USER_NUMBER") +
                                               QStringLiteral(" <8001092> ")));
  EXPECT_TRUE(Registry().CardItem(cardId) == nullptr) << "nothing handled yet";

  // An unknown number, then a confirmation turned down, keep the dialog.
  dialog->StartNumberBox()->setText(QStringLiteral("9999"));
  // With no runner for 9999, Confirm does nothing at all: no question is asked and the dialog
  // stays.
  EXPECT_TRUE(dialog->RunnerInfo().isEmpty());
  dialog->Confirm();
  EXPECT_TRUE(prompt.Records().isEmpty());
  // Full-width digits, as a Japanese input method types them, must find the same runner as plain
  // 104.
  dialog->StartNumberBox()->setText(QStringLiteral("１０４"));
  EXPECT_EQ(dialog->RunnerInfo(), Runner("RUNNER_104")->RunnerName1());
  EXPECT_THAT(TestSupport::CutTexts(*dialog), ::testing::IsEmpty());
  // Answers are queued before Confirm, because the question is put and answered inside that call.
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  dialog->Confirm();
  EXPECT_TRUE(dialog->isVisible());
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  dialog->Confirm();
  // Two records, one for each Confirm with a known runner; the try with 9999 added none.
  ASSERT_EQ(prompt.Records().size(), 2);
  EXPECT_EQ(prompt.Records()[1].message.text,
            GetResourceText("RES_EMIT_SELECT_NUMBER_CONFIRM")
                .replace("$1", Runner("RUNNER_104")->RunnerName()));
  EXPECT_TRUE(events.contains(QStringLiteral("GotCompetitorCard 8001092 RUNNER_104 OK")));
  ASSERT_TRUE(WaitForCardUser(cardId, QStringLiteral("RUNNER_104")));
  EXPECT_EQ(frmEmitInputNumber::OpenDialogOfCard(cardId), nullptr);
}

TEST_F(SIReadingServiceTest, ClosingTheStartNumberDialogLeavesTheCardUnattended) {
  service->setInputStartNumberFlag(true);
  ConnectIn(ocrmCompetition);
  // A different number gives the card an id of its own and no runner is named for it before the
  // dialog closes.
  const auto outline = WithNumber(Runner104Card(), 8001555);
  Read(outline);
  const QString cardId = CardIdOf(outline);
  frmEmitInputNumber* dialog = frmEmitInputNumber::OpenDialogOfCard(cardId);
  ASSERT_NE(dialog, nullptr);
  // Closing counts as declining to name a runner, yet the card is still recorded: it reaches the
  // registry as unattended and the cancellation is logged.
  dialog->close();
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] {
    const auto item = Registry().CardItem(cardId);
    return item && item->Status() == ocsUnattended;
  }));
  EXPECT_TRUE(ClientSystemTest::WaitFor([&] {
    return !OperationLines().filter(GetResourceText("RES_CARD_MANAGER_CANCEL_MANAGE")).isEmpty();
  }));
}

}  // namespace
}  // namespace OrvikClient2
