/*
 * Checks what the card reader panel displays once its Emit or SPORTident service reports a card, a
 * refreshed result or an ECU frame. Some tests emit the service signals by hand, so the values
 * shown are exactly those passed in; others let fake devices answer over a pseudo-terminal or an
 * in-memory port, so the whole connect sequence runs. The panels act on the desk's own services,
 * runner and card manager, which keep their settings from one step to the next. A panel has to be
 * connected in competition mode before the competition area is checked. The relay test needs no
 * panel and composes the display text directly.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "client/cards/clsCardManager.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardreader/CompetitorCardDisplay.h"
#include "controls/shell/RelayEventRoot.h"
#include "platform/DateSerial.h"
#include "platform/MemorySerialPort.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardreader/CardReaderDeskSupport.h"

namespace OrvikClientCtrl2::CardReaderTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsRunnerData;

// The runner as the reading services hand it over; the main data keeps it.
std::shared_ptr<clsRunnerData> Handed(clsRunnerData* runner) {
  // Aliasing an empty shared_ptr gives a pointer without a control block: it yields the runner but
  // never deletes it. The main data must therefore outlive every copy the signal hands out.
  return std::shared_ptr<clsRunnerData>(std::shared_ptr<clsRunnerData>(), runner);
}

// Adds short ways to open windows, reach the test runner and bring a panel online to the desk
// fixture. The runner belongs to the desk's main data, so a change made through its pointer stays
// until it is set again.
class CardReaderResultsTest : public CardReaderDeskTest {
 protected:
  // The name of the one window that `open` shows.
  static QString OpenedWindow(const std::function<void()>& open) {
    // A null window becomes an empty name, so a click that opens nothing fails the comparison
    // instead of crashing the test.
    QWidget* window = TestSupport::NewOpenWindow<QWidget>(open);
    return window ? window->objectName() : QString();
  }
  clsRunnerData* Runner104() {
    // The lookup goes through the desk's data on each call and returns a borrowed pointer.
    return desk.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(
        QStringLiteral("RUNNER_104"));
  }
  // A competition panel of the card system, its service online on the desk.
  std::unique_ptr<ctlCardReader> CompetitionPanel(int type, OrvikClient2::Testing::DeviceOnPty& device) {
    auto panel = MakePanel(type);
    // The port has to match the card system, because each fake device listens on its own.
    ChooseAndConnect(*panel, OrvikClient2::ocrmCompetition,
                     type == ctlCardReader::kEmitReader ? kEmitPort : kSIPort);
    // The SPORTident station gets a far longer run than the Emit unit before it counts as online.
    // An ASSERT cannot stand in a function that returns a value, so the caller checks the
    // connection status.
    Run(type == ctlCardReader::kEmitReader ? 100 : 4500, &device);
    return panel;
  }
};

// What the competition area shows after the card and after the refresh of
// the runner's result, by the runner and the service's verdict.
TEST_F(CardReaderResultsTest, TheCompetitorFollowsTheServiceVerdict) {
  // This unit answers nothing to whatever it hears, and the Emit service is still expected to
  // reach the connected state.
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  OrvikClient2::SITest::SIStationOnPty station(kSIPort);
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  ASSERT_TRUE(station.Start()) << "no pseudo-terminal for the fake device";
  // One row is a runner setup plus a verdict, followed by what the panel must show. The word
  // "direct" in shownMemo stands for the direct entry text, which is only known at run time.
  struct Case {
    const char* name;
    int type;
    bool openEntry;
    bool openEntrySound;
    const char* memo;
    const char* message;
    bool disqualified;
    // Expected:
    const char* shownMemo;
    bool framed;
    bool detail;
    bool backupLabel;
  };
  const QString directEntry = GetResourceText("RES_MARK_DIRECT_ENTRY");
  // A memo wins over the direct entry mark: "paid" is shown although the open entry flag and its
  // sound are both set. Without the sound the mark stays away. A message alone brings the Detail
  // button, and the backup label button also needs a disqualification on an Emit panel.
  const Case cases[] = {
      {"plain", ctlCardReader::kEmitReader, false, false, "", "", false, "", false, false, false},
      {"memo", ctlCardReader::kEmitReader, false, false, "rental card", "", false, "rental card", true,
       false, false},
      {"open entry sounded", ctlCardReader::kEmitReader, true, true, "", "", false, "direct", true,
       false, false},
      {"open entry silent", ctlCardReader::kEmitReader, true, false, "", "", false, "", false, false,
       false},
      {"open entry with memo", ctlCardReader::kEmitReader, true, true, "paid", "", false, "paid", true,
       false, false},
      {"suspicious", ctlCardReader::kEmitReader, false, false, "", "check 45", false, "", false, true,
       false},
      {"disqualified Emit", ctlCardReader::kEmitReader, false, false, "", "missing 52", true, "", false,
       true, true},
      {"disqualified SPORTident", ctlCardReader::kSIReader, false, false, "", "missing 52", true, "",
       false, true, false},
  };
  // Both panels stay online for the whole table on separate ports, so a row can pick either one
  // without reconnecting.
  auto emitPanel = CompetitionPanel(ctlCardReader::kEmitReader, unit);
  auto siPanel = CompetitionPanel(ctlCardReader::kSIReader, station);
  ASSERT_EQ(EmitService(desk).ConnectionStatus(), OrvikClient2::ocrsConnect);
  ASSERT_EQ(SIService(desk).ConnectionStatus(), OrvikClient2::ocrsConnect);
  clsRunnerData* runner = Runner104();
  OrvikClient2::clsCardManager& cardManager = *desk.clientSystem.CardManagerObject();
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Runner and card manager are shared by all rows, so each row sets every input. Otherwise the
    // "paid" of one row would still be shown in the "suspicious" row after it.
    runner->setOpenEntryFlag(row.openEntry);
    runner->setCardMemo(QString::fromLatin1(row.memo));
    // The open entry sound is entry 4 of the card manager; oestNoChange there makes the row a
    // silent one.
    cardManager.SetSound(4, row.openEntrySound ? OrvikClient2::oestExclametion : OrvikClient2::oestNoChange,
                         QString(), false);
    const bool isEmit = row.type == ctlCardReader::kEmitReader;
    ctlCardReader& panel = isEmit ? *emitPanel : *siPanel;
    // The two services have different types, so one is cast to the common base and the conditional
    // can yield a single reference.
    OrvikClient2::CardReadingService& service =
        isEmit ? static_cast<OrvikClient2::CardReadingService&>(EmitService(desk)) : SIService(desk);

    // The signals are raised directly on the service, in the order of a real reading: first the
    // bare number, then the runner with the result. No card bytes pass through the port.
    emit service.GettingCardData(123456);
    emit service.GotCompetitorCard(123456, Handed(runner), QStringLiteral("1:02:03"));
    // For this runner the first line reads "<123456> (104)", and the second holds the name and the
    // club.
    EXPECT_EQ(panel.lblCompetitionInfo()->text(),
              QStringLiteral("<123456> (104)\r\n") + runner->RunnerName() + u' ' + runner->ClubName());
    EXPECT_EQ(panel.lblCompetitionResult()->text(), QStringLiteral("1:02:03"));
    const QString memo = QString::fromLatin1(row.shownMemo) == "direct" ? directEntry
                                                                         : QString::fromLatin1(row.shownMemo);
    EXPECT_EQ(panel.lblCompetitionMemo()->text(), memo);
    // isVisibleTo asks whether the control would show if the panel did, so the check does not
    // depend on the panel itself being on screen.
    EXPECT_EQ(panel.shpCardMemo()->isVisibleTo(&panel), row.framed);
    // A new card has to take the button away again: the "suspicious" row leaves it showing on the
    // Emit panel, and "disqualified Emit" then starts on that same panel.
    EXPECT_FALSE(panel.cmdShowDetail()->isVisibleTo(&panel));

    // The refresh carries a result one second later, 1:02:04 after 1:02:03, so a label that was
    // not updated is noticed.
    emit service.LatestRunnerDataRefreshed(QStringLiteral("1:02:04"), QString::fromLatin1(row.message),
                                           row.disqualified);
    EXPECT_EQ(panel.lblCompetitionResult()->text(), QStringLiteral("1:02:04"));
    EXPECT_EQ(panel.lblCompetitionDisqInfo()->text(), QString::fromLatin1(row.message));
    EXPECT_EQ(panel.cmdShowDetail()->isVisibleTo(&panel), row.detail);
    EXPECT_EQ(panel.cmdBackupLabel()->isVisibleTo(&panel), row.backupLabel);
    if (row.backupLabel) {
      SaveWindowScreenshot(panel, QStringLiteral("CardReader_emit_disqualified"));
      // The buttons open the runner's windows; the panel stays as it is.
      EXPECT_EQ(OpenedWindow([&] { panel.cmdShowDetail()->click(); }), QStringLiteral("frmRunnerInfo"));
      EXPECT_EQ(OpenedWindow([&] { panel.cmdBackupLabel()->click(); }),
                QStringLiteral("frmRunnerCardInfo"));
    }
  }

  // A card without user shows its number and the result only, and leaves
  // no runner for the Detail button.
  emit EmitService(desk).GettingCardData(999);
  emit EmitService(desk).GotCompetitorCard(999, nullptr, QStringLiteral("No runner"));
  // With no runner, the result moves to the second line of the info label, where name and club
  // would stand, and the space before the missing start number stays.
  EXPECT_EQ(emitPanel->lblCompetitionInfo()->text(), QStringLiteral("<999> \r\nNo runner"));
  EXPECT_TRUE(emitPanel->CurrentRunnerObjectId().isEmpty());
  // A refresh for a runner no longer in the data leaves the display.
  emit EmitService(desk).LatestRunnerFound(QStringLiteral("CARD_X"), QStringLiteral("RUNNER_GONE"));
  // A message with a disqualification would bring up the Detail button for a known runner, so the
  // button staying hidden shows that the refresh was dropped.
  emit EmitService(desk).LatestRunnerDataRefreshed(QStringLiteral("x"), QStringLiteral("y"), true);
  EXPECT_EQ(emitPanel->lblCompetitionInfo()->text(), QStringLiteral("<999> \r\nNo runner"));
  EXPECT_FALSE(emitPanel->cmdShowDetail()->isVisibleTo(emitPanel.get()));
}

// An ECU frame shows the device's lines and moves the control code list to
// the code the ECU reports; an unknown code leaves the list.
TEST_F(CardReaderResultsTest, AnEcuFrameShowsTheDeviceAndMovesTheControlCode) {
  auto panel = MakePanel(ctlCardReader::kEmitReader);
  // The list must start away from 240, or the move to it would prove nothing.
  ASSERT_EQ(panel->cboControlCode()->currentText(), QStringLiteral("250"));
  const double time = Platform::DateSerial::FromTime(10, 52, 7);
  // The device text is split at " - " into two lines, "ECU1" and "3.2". The third line joins code
  // 240, message 17 and the time as "C240 M17 10:52:07".
  emit EmitService(desk).GotEcuFrameMessage(QStringLiteral("ECU1 - 3.2"), time, 0, 240, 1,
                                            QStringLiteral("17"));
  EXPECT_EQ(panel->lblEcuInfo()->text(), QStringLiteral("ECU1\r\n3.2\r\nC240 M17 10:52:07"));
  EXPECT_EQ(panel->cboControlCode()->currentText(), QStringLiteral("240"));
  // Without a separator the second line stays empty, hence two line breaks in a row. Code 111
  // appears in the label although the list does not have it.
  emit EmitService(desk).GotEcuFrameMessage(QStringLiteral("ECU1"), time, 0, 111, 1,
                                            QStringLiteral("18"));
  EXPECT_EQ(panel->cboControlCode()->currentText(), QStringLiteral("240"));
  EXPECT_EQ(panel->lblEcuInfo()->text(), QStringLiteral("ECU1\r\n\r\nC111 M18 10:52:07"));
  // A frame without device text hides the label, even though its code 250 is one the list knows.
  emit EmitService(desk).GotEcuFrameMessage(QString(), time, 0, 250, 1, QStringLiteral("19"));
  EXPECT_FALSE(panel->lblEcuInfo()->isVisibleTo(panel.get()));
}

// The hardware choice reaches the service: the ECU gets the chosen control
// code, and only an MTR shows the MTR Manager button once online. The ECU
// answers while the reader waits for it, so it sits behind an in-memory port.
TEST_F(CardReaderResultsTest, HardwareChoicesReachTheServiceOnConnect) {
  OrvikClient2::EmitTest::FakeEcu ecu;
  // Every port opened from here on is an in-memory one whose written bytes go straight to the fake
  // ECU. The factory borrows ecu, which is declared first for that reason.
  Platform::SerialPort::SetFactory([&ecu] {
    return std::make_unique<Platform::MemorySerialPort>(
        [&ecu](const QByteArray& heard) { return ecu.Answer(heard); });
  });
  auto panel = MakePanel(ctlCardReader::kEmitReader);
  // Button 2 is the ECU and button 1 the MTR. The click sets the service's hardware type before
  // any connection exists.
  panel->optHardware(2)->click();
  EXPECT_EQ(EmitService(desk).HardwareType(), OrvikClient2::oehtEcu);
  // Entry 1 of the list is code 240, which the ECU must then hear as "/CD240" when connecting.
  panel->cboControlCode()->setCurrentIndex(1);
  ChooseAndConnect(*panel, OrvikClient2::ocrmCompetition, kEmitPort);
  Run(500);
  ASSERT_EQ(EmitService(desk).ConnectionStatus(), OrvikClient2::ocrsConnect);
  // value(0) gives an empty string if nothing was heard, so the check fails without reading past
  // the end of the list.
  EXPECT_EQ(ecu.heard.value(0), QStringLiteral("/CD240"));
  EXPECT_FALSE(panel->cmdMtrManager()->isVisibleTo(panel.get()));
  // While online the hardware choice is locked but still shows what was chosen.
  EXPECT_FALSE(panel->optHardware(2)->isEnabled());
  EXPECT_TRUE(panel->optHardware(2)->isChecked());
  SaveWindowScreenshot(*panel, QStringLiteral("CardReader_emit_ecu_online"));
  // Leaving the online state asks the operator first, so the answer has to be queued before the
  // click.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  panel->cmdMode()->click();
  // The factory holds a reference to the local ecu, so it is taken out before the test body ends.
  Platform::SerialPort::SetFactory(nullptr);
}

// The counterpart of the ECU test: the same connect steps with the MTR chosen must show the button
// that stays hidden for the ECU.
TEST_F(CardReaderResultsTest, OnlyAnMtrShowsTheMtrManagerButton) {
  OrvikClient2::EmitTest::FakeMtr mtr;
  OrvikClient2::Testing::DeviceOnPty mtrPort(kEmitPort, [&mtr](const QByteArray& heard) {
    return mtr.Answer(heard);
  });
  ASSERT_TRUE(mtrPort.Start()) << "no pseudo-terminal for the fake device";
  auto panel = MakePanel(ctlCardReader::kEmitReader);
  panel->optHardware(1)->click();
  ChooseAndConnect(*panel, OrvikClient2::ocrmCompetition, kEmitPort);
  // The fake device is passed to the run so that it can answer while the reader connects.
  Run(2000, &mtrPort);
  ASSERT_EQ(EmitService(desk).ConnectionStatus(), OrvikClient2::ocrsConnect);
  EXPECT_TRUE(panel->cmdMtrManager()->isVisibleTo(panel.get()));
  EXPECT_EQ(panel->cmdMtrManager()->text(), GetResourceText("RES_MTR_MANAGER"));
  SaveWindowScreenshot(*panel, QStringLiteral("CardReader_emit_mtr_online"));
}

// A relay member is named by team and leg, then by name.
TEST(CardReaderRelayTest, ARelayMemberIsNamedByTeamAndLeg) {
  // This test has no desk fixture, so it installs the resource texts itself, ahead of the relay
  // event and the lookups that use them.
  InstalledTexts texts;
  ShellTest::RelayEventRoot relay;
  ASSERT_TRUE(relay.Ready());
  const clsRunnerData* anders = relay.DataSystem()->MainDataObject()->RunnerData(QStringLiteral("RUNNER_101"));
  // The team is dereferenced below, so a runner without one has to stop the test here.
  ASSERT_TRUE(anders && anders->RelayTeamData());
  const CompetitorCardDisplay display =
      CompetitorCardDisplay::Compose(5001, anders, QStringLiteral("0:45:00"), nullptr);
  // The line reads team, leg number between its prefix and suffix, then name. Prefix and suffix
  // are trimmed, so blanks around the resource texts do not reach the display.
  EXPECT_EQ(display.Info(), QStringLiteral("<5001> (101)\r\n") + anders->RelayTeamData()->TeamName() +
                                u' ' + GetResourceText("RES_LEG_NUMBER_PREFIX").trimmed() +
                                QString::number(anders->RelayOrder()) +
                                GetResourceText("RES_LEG_NUMBER_SUFFIX").trimmed() + u' ' +
                                anders->RunnerName());
  EXPECT_EQ(display.Result(), QStringLiteral("0:45:00"));
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardReaderTest
