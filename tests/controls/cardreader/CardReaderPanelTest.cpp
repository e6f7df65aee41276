/*
 * Drives card reader panels the way an operator does, by choosing a mode and port and pressing the
 * button, and checks the texts, visibility and service state that follow. Each test binds its
 * panels to the desk's own reading services, so panels of one kind share a service and its state
 * outlives them. Cards go in as frames on a pseudo-terminal; running the event loop and the test
 * clock carries them through the service to the panel, and waiting on the network covers what must
 * reach the root or come back. Answers to questions are queued before the click that raises them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "client/cards/clsCardManager.h"
#include "client/entities/clsPersonalData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardreader/ctlCardUserInput.h"
#include "common/basCommonFunctionSettings.h"
#include "support/InstalledLanguage.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardreader/CardReaderDeskSupport.h"

namespace OrvikClientCtrl2::CardReaderTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::ocrmCheck;
using OrvikClient2::ocrmCompetition;
using OrvikClient2::ocrmNone;
using OrvikClient2::ocrmTest;
using OrvikClient2::ocrsConnect;
using OrvikClient2::ocrsDisconnect;

// Expected texts are looked up by resource key rather than written out here, so rewording a
// resource does not mean editing the tests.
QString Text(const char* key) {
  return GetResourceText(key);
}

// Whether the operator sees the widget within the panel.
bool Shown(const QWidget* widget, const ctlCardReader& panel) {
  // isVisibleTo() tells whether the widget would show if the panel did: a hidden parent between
  // the two counts, the state of the panel's own window does not.
  return widget->isVisibleTo(&panel);
}

// The confirmation asked before connecting follows the mode and the day;
// a declined one changes nothing, an accepted one connects.
TEST_F(CardReaderDeskTest, ConnectingAsksByModeAndEventDay) {
  // The callback hands back no bytes whatever it is given, so all that this unit ever says is what
  // a test sends explicitly.
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  struct Case {
    int mode;
    int day;
    const char* question;
  };
  // The day is an offset from the event day. Check mode asks only on the day itself, competition
  // mode only ahead of it, and test mode in both of its rows. A null question means that the click
  // must connect without asking.
  const Case cases[] = {
      {ocrmCheck, -1, nullptr},
      {ocrmCheck, 0, "RES_MESSAGE_EMIT_READER_CONFIRM_CHECK_MODE"},
      {ocrmCheck, 1, nullptr},
      {ocrmTest, -1, "RES_MESSAGE_EMIT_READER_CONFIRM_TEST_MODE"},
      {ocrmTest, 0, "RES_MESSAGE_EMIT_READER_CONFIRM_TEST_MODE"},
      {ocrmCompetition, -1, "RES_MESSAGE_EMIT_READER_CONFIRM_COMPETITOR_MODE"},
      {ocrmCompetition, 0, nullptr},
      {ocrmCompetition, 1, nullptr},
  };
  // One panel and one service go through all the rows, so each row has to end disconnected for the
  // next one to start clean.
  auto panel = MakePanel(ctlCardReader::kEmitReader);
  OrvikClient2::clsEmitReadingService& service = EmitService(desk);
  for (const Case& row : cases) {
    SCOPED_TRACE(QStringLiteral("mode %1, day %2").arg(row.mode).arg(row.day).toStdString());
    SetDay(row.day);
    // The records pile up from row to row, so the expectations count from here. A row with a
    // question adds two by the time it is connected, one declined and one accepted; a row without
    // adds none.
    const qsizetype asked = prompt.Records().size();
    if (row.question) {
      // The question is raised and answered inside the click, so the answer has to be waiting
      // beforehand.
      prompt.QueueAnswer(Platform::Prompt::Answer::No);
      ChooseAndConnect(*panel, row.mode, kEmitPort);
      // This has to stop the test on failure, because the next line reads the last record and
      // needs one to exist.
      ASSERT_EQ(prompt.Records().size(), asked + 1);
      const auto& message = prompt.Records().last().message;
      EXPECT_EQ(message.text, GetResourceText(QString::fromLatin1(row.question), true));
      EXPECT_EQ(message.title, Text("RES_WINDOW_250"));
      EXPECT_EQ(message.buttons, Platform::Prompt::Buttons::YesNo);
      EXPECT_EQ(service.ConnectionStatus(), ocrsDisconnect);
      prompt.QueueAnswer(Platform::Prompt::Answer::Yes);
    }
    ChooseAndConnect(*panel, row.mode, kEmitPort);
    // The loop in Run includes its upper bound: 100 gives passes at 0 and 100, so the clock moves
    // 200 ms in all.
    Run(100, &unit);
    EXPECT_EQ(prompt.Records().size(), asked + (row.question ? 2 : 0));
    // The same button connects when offline and disconnects when online. Going on without a
    // connection would turn the clicks below into attempts to connect.
    ASSERT_EQ(service.ConnectionStatus(), ocrsConnect);
    EXPECT_EQ(service.Mode(), row.mode);
    EXPECT_EQ(service.ComPort(), kEmitPort);
    EXPECT_EQ(panel->lblInfo()->text(), Text("RES_250_ONLINE"));
    EXPECT_EQ(panel->cmdMode()->text(), Text("RES_250_DISCONNECT"));
    EXPECT_FALSE(panel->cboMode()->isEnabled());
    EXPECT_EQ(Shown(panel->picCheckInfo(), *panel), row.mode == ocrmCheck);
    EXPECT_EQ(Shown(panel->picTestInfo(), *panel), row.mode == ocrmTest);
    EXPECT_EQ(Shown(panel->picCompetiotionInfo(), *panel), row.mode == ocrmCompetition);

    // Disconnecting is confirmed with OK; Cancel keeps the reader.
    prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
    panel->cmdMode()->click();
    EXPECT_EQ(service.ConnectionStatus(), ocrsConnect);
    EXPECT_EQ(prompt.Records().last().message.text, Text("RES_CONFIRM_DISCONNECT"));
    prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
    panel->cmdMode()->click();
    ASSERT_EQ(service.ConnectionStatus(), ocrsDisconnect);
    EXPECT_EQ(panel->lblInfo()->text(), Text("RES_250_OFFLINE"));
    EXPECT_FALSE(Shown(panel->picCompetiotionInfo(), *panel));
  }
  // Covers the whole table: a question in a row that expects none would have had no answer queued
  // for it.
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

// Without a chosen mode, or without the network in check or test mode, the
// panel only beeps; competition mode reads on without the network.
TEST_F(CardReaderDeskTest, ConnectWithoutModeOrNetworkBeepsUnlessCompeting) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  auto panel = MakePanel(ctlCardReader::kEmitReader);
  OrvikClient2::clsEmitReadingService& service = EmitService(desk);
  // Taking the sounds also empties the list, so what came before cannot mix with the beep expected
  // from the click. The single beep in each pass of the loop below relies on this too.
  sounds.TakePlayed();
  // If the chooser has no item for this mode, findData() gives -1 and setCurrentIndex(-1) leaves
  // nothing selected.
  ChooseAndConnect(*panel, ocrmNone, kEmitPort);
  EXPECT_EQ(sounds.TakePlayed(), QStringList{"beep 0"});
  EXPECT_EQ(service.ConnectionStatus(), ocrsDisconnect);

  // The desk read competitor cards last, so its panel stays when the network drops.
  service.setMode(ocrmCompetition);
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitUntil([this] { return !desk.IsConnected(); }));
  EXPECT_TRUE(panel->picMain()->isVisible());
  EXPECT_EQ(panel->picMain()->palette().color(QPalette::Window), QColor(255, 160, 160));
  for (int mode : {ocrmCheck, ocrmTest}) {
    SCOPED_TRACE(mode);
    // The clock still stands on the event day, when both modes ask before connecting. With Yes
    // waiting, a refusal cannot be put down to a declined question.
    prompt.QueueAnswer(Platform::Prompt::Answer::Yes);
    // Port 5 differs from the port used before, so finding it in the service below proves that
    // this choice was handed over.
    ChooseAndConnect(*panel, mode, 5);
    EXPECT_EQ(sounds.TakePlayed(), QStringList{"beep 0"});
    EXPECT_EQ(service.ConnectionStatus(), ocrsDisconnect);
    // The choices already reached the service.
    EXPECT_EQ(service.Mode(), mode);
    EXPECT_EQ(service.ComPort(), 5);
  }
  // A competition desk goes on reading without the network, on light red.
  ChooseAndConnect(*panel, ocrmCompetition, kEmitPort);
  Run(100, &unit);
  EXPECT_EQ(service.ConnectionStatus(), ocrsConnect);
  SaveWindowScreenshot(*panel, QStringLiteral("CardReader_emit_competition_offline_network"));
}

// A check-only panel holds the check mode alone and sets a service that had
// no mode to it; choosing the item shows the port and Connect.
TEST_F(CardReaderDeskTest, CheckOnlyPanelOffersTheCheckModeAlone) {
  for (int type : {ctlCardReader::kEmitReader, ctlCardReader::kSIReader}) {
    SCOPED_TRACE(type);
    auto panel = MakePanel(type, true);
    // Two different service classes give the conditional no common type. Casting one branch to the
    // base lets the other convert to it, and the reference binds to the service itself, not to a
    // copy.
    OrvikClient2::CardReadingService& service =
        type == ctlCardReader::kEmitReader
            ? static_cast<OrvikClient2::CardReadingService&>(EmitService(desk))
            : SIService(desk);
    // Nothing has been clicked yet: binding the panel alone has set the mode.
    EXPECT_EQ(service.Mode(), ocrmCheck);
    ASSERT_EQ(panel->cboMode()->count(), 1);
    EXPECT_EQ(panel->cboMode()->itemData(0).toInt(), ocrmCheck);
    EXPECT_TRUE(Shown(panel->cboComPort(), *panel));
    EXPECT_TRUE(Shown(panel->cmdMode(), *panel));
    EXPECT_EQ(Shown(panel->optHardware(0), *panel), type == ctlCardReader::kEmitReader);
    // Hidden here for both kinds of reader; the SPORTident competition test below finds it shown
    // once connected.
    EXPECT_FALSE(Shown(panel->chkSIACRadioReadout(), *panel));
    EXPECT_EQ(panel->cmdMode()->text(), Text("RES_250_CONNECT"));
    EXPECT_EQ(panel->lblInfo()->text(), Text("RES_250_OFFLINE"));
  }
}

// A port the chooser cannot list (none stored yet, or one above COM16
// stored by another program) leaves the chooser on its first entry instead
// of failing the binding.
TEST_F(CardReaderDeskTest, AStoredPortOutsideTheListLeavesTheChooser) {
  for (int stored : {-1, 0, 17}) {
    SCOPED_TRACE(stored);
    // Stored before the panel is made, because the port is taken over while the panel is bound.
    EmitService(desk).setComPort(stored);
    // Declared outside the macro, which runs its statement in a block of its own; a panel declared
    // in there would be gone before the checks.
    std::unique_ptr<ctlCardReader> panel;
    ASSERT_NO_THROW(panel = MakePanel(ctlCardReader::kEmitReader));
    EXPECT_EQ(panel->cboComPort()->ComPort(), 1);
    EXPECT_TRUE(panel->picMain()->isVisible());
  }
}

// The panel shows the service's state: a second panel bound to a service
// already online in competition mode is online at once, and a dropped
// network hides every panel but an Emit competition desk.
TEST_F(CardReaderDeskTest, ASecondPanelShowsTheSharedServiceAsItIs) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  auto first = MakePanel(ctlCardReader::kEmitReader);
  ChooseAndConnect(*first, ocrmCompetition, kEmitPort);
  Run(100, &unit);
  ASSERT_EQ(EmitService(desk).ConnectionStatus(), ocrsConnect);

  // The event loop does not run between making this panel and checking it, so its state has to
  // come from the service during binding, not from a later signal.
  auto second = MakePanel(ctlCardReader::kEmitReader);
  EXPECT_EQ(second->lblInfo()->text(), Text("RES_250_ONLINE"));
  EXPECT_EQ(second->cboMode()->currentData().toInt(), ocrmCompetition);
  EXPECT_TRUE(Shown(second->picCompetiotionInfo(), *second));
  EXPECT_FALSE(second->cboComPort()->isEnabled());
  EXPECT_FALSE(second->cboMode()->isEnabled());
  SaveWindowScreenshot(*second, QStringLiteral("CardReader_emit_competition_online"));

  auto siPanel = MakePanel(ctlCardReader::kSIReader);
  // With the Emit service competing and this one in check mode, the dropped network has to treat
  // the two panels differently.
  SIService(desk).setMode(ocrmCheck);
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitUntil([this] { return !desk.IsConnected(); }));
  EXPECT_EQ(EmitService(desk).ConnectionStatus(), ocrsConnect);
  EXPECT_TRUE(second->picMain()->isVisible());
  EXPECT_FALSE(siPanel->picMain()->isVisible());

  // The service's own disconnection is what the panels show.
  EmitService(desk).Disconnect();
  // The service was disconnected directly, without a button or a question, and both panels must
  // already show it with no further run of the event loop.
  for (ctlCardReader* panel : {first.get(), second.get()}) {
    EXPECT_EQ(panel->lblInfo()->text(), Text("RES_250_OFFLINE"));
    EXPECT_FALSE(Shown(panel->picCompetiotionInfo(), *panel));
  }
}

// An Emit competitor card read at the desk goes the real road: the reading
// indicator, the competitor as the panel shows it, the runner's result on
// the root, and the panel following the runner after a later edit.
TEST_F(CardReaderDeskTest, AnEmitCompetitorCardReadAtTheDeskReachesTheRoot) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  auto panel = MakePanel(ctlCardReader::kEmitReader);
  ChooseAndConnect(*panel, ocrmCompetition, kEmitPort);
  Run(100, &unit);
  ASSERT_EQ(EmitService(desk).ConnectionStatus(), ocrsConnect);
  QStringList reading;
  // The label is hidden again by the time Run returns, so its text is sampled while the signal is
  // delivered. Qt calls slots in the order of connection; this one comes after the panel was
  // bound, so text the panel sets on the same signal is already there.
  QObject::connect(&EmitService(desk), &OrvikClient2::CardReadingService::GettingCardData, panel.get(),
                   [&] { reading << panel->lblReading()->text(); });

  unit.Send(OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::Runner104EmitFrame()));
  Run(300, &unit);
  ASSERT_EQ(reading.size(), 1);
  EXPECT_EQ(reading.first(), Text("RES_250_READING") + QStringLiteral(" 123456"));
  EXPECT_FALSE(Shown(panel->lblReading(), *panel));
  const OrvikClient2::clsRunnerData& runner = DeskRunner("RUNNER_104");
  EXPECT_EQ(panel->lblCompetitionInfo()->text(),
            QStringLiteral("<123456> (104)\r\n") + runner.RunnerName() + u' ' + runner.ClubName());
  EXPECT_EQ(panel->CurrentRunnerObjectId(), QStringLiteral("RUNNER_104"));
  EXPECT_EQ(panel->CurrentCardNumber(), 123456);
  // The result crosses the network, so the time it takes is not fixed. The runner is looked up
  // afresh on each pass, and a null one counts as not there yet.
  ASSERT_TRUE(WaitUntil([this] {
    const OrvikClient2::clsRunnerData* atRoot = RootRunner("RUNNER_104");
    return atRoot && !atRoot->SecondaryResult().isEmpty();
  }));
  ASSERT_TRUE(WaitUntil([&] { return !panel->lblCompetitionResult()->text().isEmpty(); }));

  // A later edit at the root, replayed on the desk: the panel follows the runner.
  OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
  // The card number stays 123456 and only the memo is new, so the panel has to follow an edit that
  // leaves the card with the same runner.
  journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_104"), 123456, QStringLiteral("rental card"));
  ASSERT_TRUE(journal.FlashStock());
  EXPECT_TRUE(WaitUntil([&] { return panel->lblCompetitionMemo()->text() == "rental card"; }));
  EXPECT_TRUE(panel->shpCardMemo()->isVisibleTo(panel.get()));
  SaveWindowScreenshot(*panel, QStringLiteral("CardReader_emit_competitor_read"));
}

// In the font sizes of a user's set-up (the competitor in 18 points) the
// competitor's two lines stand whole and the result stands below them, in
// English and in Japanese.
class CardReaderSetUpSizesTest : public CardReaderDeskTest,
                                 public ::testing::WithParamInterface<const char*> {};

// Language and font sizes are put in place before the panel is made, then a card is read and a
// memo added, so that all the labels hold text when their positions are compared.
TEST_P(CardReaderSetUpSizesTest, TheCompetitorsLinesStandWhole) {
  const QString language = QString::fromLatin1(GetParam());
  // A named object lives until the test ends; an unnamed one would be destroyed on this very line.
  const TestSupport::InstalledLanguage installed(texts, language);
  Common::basCommonFunction::UserDisplaySettings display;
  // Sizes are numbered from one: size 4 is the fourth entry, 18. The assertion below confirms that
  // the list is in force, so a setting that was not picked up fails there and not as a puzzling
  // position.
  display.fontSizes = QStringList{"9", "12", "15", "18", "36"};
  Common::basCommonFunction::WriteUserDisplaySettings(display);
  Common::basCommonFunction::SetProgramFolder(texts.Folder());
  ASSERT_EQ(Common::basCommonFunction::GetFontSize(4), 18);
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  auto panel = MakePanel(ctlCardReader::kEmitReader);
  ChooseAndConnect(*panel, ocrmCompetition, kEmitPort);
  Run(100, &unit);
  ASSERT_EQ(EmitService(desk).ConnectionStatus(), ocrsConnect);
  unit.Send(OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::Runner104EmitFrame()));
  Run(300, &unit);
  ASSERT_TRUE(WaitUntil([&] { return !panel->lblCompetitionResult()->text().isEmpty(); }));
  OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
  journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_104"), 123456, QStringLiteral("rental card"));
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(WaitUntil([&] { return panel->lblCompetitionMemo()->text() == "rental card"; }));
  EXPECT_TRUE(SaveWindowScreenshot(*panel, QStringLiteral("CardReader_competitor_set_up_sizes_") + language));
  const QLabel& info = *panel->lblCompetitionInfo();
  EXPECT_EQ(info.font().pointSize(), 18);
  // QRect::bottom() is the last pixel row inside: a label at y 100 with height 60 ends at 159, and
  // the next may start at 159 or lower. Positions are relative to the parent, so the comparison
  // needs labels that share one.
  EXPECT_LE(info.geometry().bottom(), panel->lblCompetitionResult()->y());
  EXPECT_LE(panel->lblCompetitionResult()->geometry().bottom(), panel->shpCardMemo()->y());
  EXPECT_TRUE(panel->shpCardMemo()->geometry().contains(panel->lblCompetitionMemo()->geometry()));
}

// The test runs once for each language, and the language in the screenshot's name keeps the two
// pictures apart.
INSTANTIATE_TEST_SUITE_P(Languages, CardReaderSetUpSizesTest, ::testing::Values("en", "ja"));

// A SPORTident card shows the blocks as they are read, then the card of
// nobody with the service's result.
TEST_F(CardReaderDeskTest, ASIStationCardShowsItsBlocksThenTheCardOfNobody) {
  OrvikClient2::SITest::SIStationOnPty station(kSIPort);
  ASSERT_TRUE(station.Start()) << "no pseudo-terminal for the fake device";
  auto panel = MakePanel(ctlCardReader::kSIReader);
  ChooseAndConnect(*panel, ocrmCompetition, kSIPort);
  // Checked before Run, while the test clock stands still, so the connection cannot have completed
  // yet.
  EXPECT_EQ(panel->lblInfo()->text(), Text("RES_250_CONNECTING"));
  EXPECT_FALSE(panel->cmdMode()->isEnabled());
  SaveWindowScreenshot(*panel, QStringLiteral("CardReader_si_connecting"));
  // Connecting here takes far more reader time than with the Emit unit: 46 passes of 100 ms, 4.6
  // seconds on the test clock but much less in real time.
  Run(4500, &station);
  ASSERT_EQ(SIService(desk).ConnectionStatus(), ocrsConnect);
  EXPECT_TRUE(Shown(panel->chkSIACRadioReadout(), *panel));
  EXPECT_FALSE(panel->chkSIACRadioReadout()->isEnabled());
  EXPECT_FALSE(Shown(panel->cmdMtrManager(), *panel));

  QStringList blocks;
  QObject::connect(&SIService(desk), &OrvikClient2::clsSIReadingService::GettingBlock, panel.get(),
                   [&] { blocks << panel->lblBlockNumber()->text(); });
  QByteArray image(1024, '\0');
  image[18] = 40;
  // Writes the card number into bytes 10 to 13, highest byte first. 821003 is 0x0C870B, so the
  // shifts by 24, 16, 8 and 0 give 00, 0C, 87 and 0B. The number is passed again on the next line
  // and expected in the text below, so change all of them together.
  for (int i = 0; i < 4; ++i) image[10 + i] = static_cast<char>(821003 >> (24 - 8 * i) & 0xFF);
  station.Send(station.station.InsertBlockCard(0xE6, 821003, image));
  Run(1000, &station);
  // The order matters as well as the numbers: blocks 2 to 5 must not turn up between 1 and 6.
  EXPECT_EQ(blocks, (QStringList{"0", "1", "6", "7"}));
  EXPECT_TRUE(panel->lblCompetitionInfo()->text().startsWith(QStringLiteral("<821003> \r\n")));
  EXPECT_TRUE(panel->CurrentRunnerObjectId().isEmpty());
  // The number read is in the text, yet this stays 0: with no runner found, the panel has no
  // current card either.
  EXPECT_EQ(panel->CurrentCardNumber(), 0);
  SaveWindowScreenshot(*panel, QStringLiteral("CardReader_si_competition_card_of_nobody"));
}

// Check and test cards read on the reading unit show as the panel builds them.
TEST_F(CardReaderDeskTest, CheckAndTestCardsShowTheirTexts) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
  // Runner 104 already holds this card from SetUp, so the one number now belongs to two runners.
  journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_105"), 123456, QString());
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(WaitUntil([this] { return DeskRunner("RUNNER_105").CardNumber() == 123456; }));
  auto panel = MakePanel(ctlCardReader::kEmitReader);
  // On the day after the event check mode connects without a question, which is why no answer is
  // queued here.
  SetDay(1);
  ChooseAndConnect(*panel, ocrmCheck, kEmitPort);
  Run(100, &unit);
  ASSERT_EQ(EmitService(desk).ConnectionStatus(), ocrsConnect);

  unit.Send(OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::Runner104EmitFrame()));
  Run(300, &unit);
  // The number, an empty line, then one line for each holder, 104 ahead of 105.
  EXPECT_EQ(panel->lblCheckInfo()->text(),
            QStringLiteral("123456\r\n\r\n(104) ") + DeskRunner("RUNNER_104").RunnerName1() +
                QStringLiteral("\r\n(105) ") + DeskRunner("RUNNER_105").RunnerName1());
  SaveWindowScreenshot(*panel, QStringLiteral("CardReader_emit_check_two_runners"));
  unit.Send(OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::CardFrame(555555)));
  Run(300, &unit);
  EXPECT_TRUE(panel->lblCheckInfo()->text().startsWith(QStringLiteral("555555\r\n")));
  // The prefix is 8 characters long, so at least one more must follow; the wording itself is left
  // open.
  EXPECT_GT(panel->lblCheckInfo()->text().size(), QStringLiteral("555555\r\n").size());

  // The reader has to be disconnected before the mode can change. OK answers that confirmation,
  // and the Yes queued afterwards is meant for test mode's own question.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  panel->cmdMode()->click();
  prompt.QueueAnswer(Platform::Prompt::Answer::Yes);
  ChooseAndConnect(*panel, ocrmTest, kEmitPort);
  Run(100, &unit);
  ASSERT_EQ(EmitService(desk).Mode(), ocrmTest);
  unit.Send(OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::CardFrame(666666)));
  Run(300, &unit);
  EXPECT_TRUE(panel->lblTestInfo()->text().startsWith(QStringLiteral("<666666> \r\n")))
      << panel->lblTestInfo()->text().toStdString();
  // One of the two line breaks belongs to the prefix above, so the text has exactly three lines.
  EXPECT_EQ(panel->lblTestInfo()->text().count(QStringLiteral("\r\n")), 2);
  SaveWindowScreenshot(*panel, QStringLiteral("CardReader_emit_test_card"));
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardReaderTest
