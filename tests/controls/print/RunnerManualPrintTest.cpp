/*
 * Drives the manual print window as an operator would and checks what reaches the printer, the
 * history labels and the sounds. In the larger fixture a result is entered in the root's journal,
 * the test waits until the desk holds it, and only then does it act on the desk's window. A
 * counter fed by the desk's Printed signal tells whether something came out; one test adds a
 * second counter for the root, to show which side printed. The smaller fixture runs a single root
 * on a score event and opens the same window in score mode.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "client/journal/clsLocalSystem.h"
#include "client/services/FakePrinterDevices.h"
#include "client/services/PrintTestBooks.h"
#include "client/services/clsPrintManager.h"
#include "client/styles/StyleSelectionDefaults.h"
#include "client/styles/clsStyleData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/score/clsScoreRunnerData.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionRankTexts.h"
#include "controls/cardreader/ctlSimpleCardReader.h"
#include "controls/edit/DeskWindowTestSupport.h"
#include "controls/print/ctlStyleCombo.h"
#include "controls/print/AutoPrintReportWindow.h"
#include "controls/print/frmPenaCheckReport.h"
#include "controls/print/frmPersonalReport.h"
#include "controls/print/frmRunnerManualPrint.h"
#include "controls/shell/basClientControlWindows.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "controls/shell/ctlSmartView.h"
#include "platform/ModalDialogs.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardreader/CardReaderDeskSupport.h"
#include "tests/controls/print/PrintTestStyles.h"
#include "tests/controls/shell/SampleEventNodes.h"

namespace OrvikClientCtrl2 {
namespace {

using CardReaderTest::CardReaderDeskTest;

// A SPORTident card of that number, with no punches, put into the station.
void InsertSICard(OrvikClient2::SITest::SIStationOnPty& station, int32_t card) {
  QByteArray image(1024, '\0');
  image[18] = 40;
  // Bytes 10 to 13 take the card number with the high byte first: 821003 is 0x000C870B, so they
  // become 00, 0C, 87 and 0B. The shift binds tighter than the mask, so each byte is moved down
  // before it is cut out.
  for (int i = 0; i < 4; ++i) image[10 + i] = static_cast<char>(card >> (24 - 8 * i) & 0xFF);
  // The number is handed over twice, as an argument and inside the image, and both must come from
  // the same card.
  station.Send(station.station.InsertBlockCard(0xE6, card, image));
}

// The desk "desk2" opens the window through its dialog control and prints
// to a PDF printer; finishes are entered on the root "hq".
class RunnerManualPrintTest : public CardReaderDeskTest {
 protected:
  void SetUp() override {
    CardReaderDeskTest::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so without this check the lines
    // below would go on with a desk that never started.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PrintTest::LoadTestStyles(desk.clientSystem));
    OrvikClient2::ApplySelectionDefaults(*desk.clientSystem.LocalSystemObject()->StyleDataObject(),
                                         *desk.clientSystem.DataSystemObject());
    // Has to be the name of the one device listed in printers below.
    printers.defaultName = QStringLiteral("PDF");
    // Counts printouts of the desk's print manager alone; a printout on the root leaves the
    // counter as it is. The guard object is declared after the counter and so destroyed first,
    // which ends the connection while the counter still exists.
    QObject::connect(desk.clientSystem.LocalSystemObject()->PrintManagerObject(),
                     &OrvikClient2::clsPrintManager::Printed, &guard,
                     [this](const auto&, const QString&) { ++printed; });
    // The false asks for the ordinary window; the score test further down passes true. The styles
    // are already loaded at this point, so the combo has something to offer.
    window = DeskWindowTest::OpenActive<frmRunnerManualPrint>(
        [this] { hostB.Dialog().ShowRunnerManualPrintWindow(false); });
    ASSERT_NE(window, nullptr);
    QComboBox* styles = window->StyleCombo()->StyleCombo();
    styles->setCurrentIndex(styles->findText(QStringLiteral("Personal result")));
    ASSERT_EQ(window->StyleCombo()->StyleItem()->StyleName, QStringLiteral("Personal result"));
  }
  // Runs before the members are destroyed, so the window closes while the fake printers and the
  // scripted dialogs are still installed.
  void TearDown() override { DeskWindowTest::CloseAll<frmRunnerManualPrint>(); }

  // A finish entered at the root, once the desk has it.
  void Finish(int number, int minutes, const char* result = "OK") {
    const QString id = QStringLiteral("RUNNER_%1").arg(number);
    OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
    // Minutes become seconds and then the journal's unit through kSecond: 45 is entered as 2700 *
    // kSecond.
    journal.AddGotPrimaryTime(id, QString::fromLatin1(result), minutes * 60 * ShellTest::kSecond,
                              0, -1.0, 0);
    // An ASSERT in a helper returns from the helper only, which is why the tests call this method
    // inside ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(journal.FlashStock());
    // The entry reaches the desk some time after the root has sent it. Acting earlier would find
    // the competitor unfinished there, and the window would refuse him under its no-data check.
    ASSERT_TRUE(WaitUntil([&] {
      return DeskRunner(id.toLatin1().constData()).Status() ==
             OrvikClient2::OrvikRunnerStatus::orsFinish;
    }));
  }
  // The start number typed and Enter pressed in the number box.
  void TypeAndEnter(int number) {
    // Setting the text and pressing Return together give one printout, as the first test checks.
    QLineEdit* box = window->RunnerBox()->NumberText();
    box->setFocus();
    box->setText(QString::number(number));
    PressKeyOn(box, Qt::Key_Return);
  }
  // Index 0 is the newest printout. Places not used yet give empty strings, so the list has
  // kHistoryCount entries from the start.
  QStringList History() const {
    QStringList lines;
    for (int i = 0; i < frmRunnerManualPrint::kHistoryCount; ++i) lines << window->HistoryLabel(i)->text();
    return lines;
  }
  // The start number is padded with zeros to three digits, so 7 would read "(007)". The class is
  // written in as M21E, which limits the helper to competitors whose line shows that class.
  static QString HistoryLine(const OrvikClient2::clsRunnerData& runner) {
    return QStringLiteral("(%1)  M21E  ").arg(runner.StartNumber(), 3, 10, QLatin1Char('0')) +
           runner.RunnerName();
  }
  // Taking the sounds also empties the record, so a call counts the beeps since the one before.
  // The table of refusals relies on this to get a count for each case.
  int Beeps() { return static_cast<int>(sounds.TakePlayed().count(QStringLiteral("beep 0"))); }

  Platform::ScriptedModalDialogs modal;
  Platform::ScopedModalDialogs modalScope{modal};
  QTemporaryDir output;
  // The order of declaration matters from here on: the path needs the directory, the printers need
  // the path, and the scope needs the printers. Destruction runs the other way round.
  QString pdf = output.filePath(QStringLiteral("printed.pdf"));
  ::FakePrinterDevices printers{
      {{QStringLiteral("PDF"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}}, pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
  int printed = 0;
  QObject guard;
  // Set by SetUp and closed in TearDown through CloseAll; the fixture does not delete it.
  frmRunnerManualPrint* window = nullptr;
};

// The first four checks fix the state the window opens in: no-double-print and no-data on, no-fix
// and preview off. The table of refusals starts from the same state and returns to it after each
// case that flips a check.
TEST_F(RunnerManualPrintTest, AFinishFromTheRootPrintsAtTheDeskAndTheHistoryKeepsFour) {
  EXPECT_TRUE(window->NoAgainCheck()->isChecked());
  EXPECT_TRUE(window->NoDataCheck()->isChecked());
  EXPECT_FALSE(window->NoFixCheck()->isChecked());
  EXPECT_FALSE(window->PreviewCheck()->isChecked());
  ASSERT_NO_FATAL_FAILURE(Finish(101, 45));
  const OrvikClient2::clsRunnerData& runner = DeskRunner("RUNNER_101");

  // Typing shows the competitor; Enter prints the personal result.
  window->RunnerBox()->setText(QStringLiteral("101"));
  // Only the start of the label is compared, the result and the opening parenthesis; what follows
  // inside the parentheses is left open.
  EXPECT_TRUE(window->RunnerResultLabel()->text().startsWith(runner.ResultToString(-1, false) +
                                                             QStringLiteral(" (")))
      << window->RunnerResultLabel()->text().toStdString();
  TypeAndEnter(101);
  // An ASSERT, because the next line reads the PDF that this printout has to have written.
  ASSERT_EQ(printed, 1);
  const QString text = PrintTestBooks::PdfPageTexts(pdf).join(u'\n');
  EXPECT_TRUE(text.contains(runner.RunnerName())) << text.toStdString();
  EXPECT_TRUE(text.contains(runner.ResultToString(-1, false))) << text.toStdString();
  // A finished printout empties the number box for the next competitor. A cancelled preview keeps
  // the number, as the table of refusals shows.
  EXPECT_TRUE(window->RunnerBox()->Text().isEmpty());
  EXPECT_EQ(History(), (QStringList{HistoryLine(runner), "", "", ""}));
  EXPECT_EQ(Beeps(), 0);

  // The fifth printout pushes the first out, newest first.
  for (int number = 102; number <= 105; ++number) {
    // The times run from 42 to 45 minutes, and 105 gets the same 45 as 101 had. The history goes
    // by the order of printing, so the times play no part in it.
    ASSERT_NO_FATAL_FAILURE(Finish(number, 40 + number - 100));
    TypeAndEnter(number);
  }
  EXPECT_EQ(printed, 5);
  QStringList expected;
  for (const char* id : {"RUNNER_105", "RUNNER_104", "RUNNER_103", "RUNNER_102"})
    expected << HistoryLine(DeskRunner(id));
  EXPECT_EQ(History(), expected);

  // A click in the report pane fills the number box and prints nothing.
  emit window->ReportPane()->ObjectClicked(QStringLiteral("RUNNER_103"));
  // The signal carries the object id RUNNER_103, while the box receives the start number 103.
  EXPECT_EQ(window->RunnerBox()->Text(), QStringLiteral("103"));
  EXPECT_EQ(printed, 5);
  SaveWindowScreenshot(*window, QStringLiteral("frmRunnerManualPrint-history"));
}

// A relay style prints nothing of an individual competitor: the window takes
// the first style that fits the competitor chosen, and keeps the relay style
// for a member of a relay team.
TEST_F(RunnerManualPrintTest, TheChosenCompetitorGetsTheFirstStyleThatFitsHim) {
  QComboBox* styles = window->StyleCombo()->StyleCombo();
  const int relayBoard = styles->findText(QStringLiteral("Relay result board"));
  ASSERT_GE(relayBoard, 0);
  QString firstIndividual;
  // DependOnRelay can only be read from the style that is current, so the search really selects
  // row after row. It runs while the number box is empty, so no competitor has a say in the
  // selection yet.
  for (int row = 0; row < styles->count() && firstIndividual.isEmpty(); ++row) {
    styles->setCurrentIndex(row);
    if (!window->StyleCombo()->StyleItem()->DependOnRelay) firstIndividual = styles->currentText();
  }
  ASSERT_FALSE(firstIndividual.isEmpty());
  const OrvikClient2::clsRunnerData* relayMember = nullptr;
  const auto runners = desk.clientSystem.DataSystemObject()->MainDataObject()->RunnerDataTable();
  // The table counts from 1, so the loop starts at 1 and includes Count().
  for (int position = 1; position <= runners->Count() && !relayMember; ++position)
    if (runners->Item(position)->RelayTeamData() != nullptr) relayMember = runners->Item(position).get();
  ASSERT_NE(relayMember, nullptr);

  styles->setCurrentIndex(relayBoard);
  window->RunnerBox()->setText(QStringLiteral("101"));
  EXPECT_EQ(styles->currentText(), firstIndividual);
  // The window has just moved to the individual style, so the relay style is chosen again;
  // otherwise the last check could not tell keeping a style from changing to it.
  styles->setCurrentIndex(relayBoard);
  window->RunnerBox()->setText(QString::number(relayMember->StartNumber()));
  EXPECT_EQ(styles->currentIndex(), relayBoard);
}

// The cases share one window and build on each other, because what was printed or cancelled before
// decides how a repeat is treated. Reordering them changes the expected numbers.
TEST_F(RunnerManualPrintTest, EachRefusalBeepsAndPrintsNothing) {
  ASSERT_NO_FATAL_FAILURE(Finish(101, 45));
  ASSERT_NO_FATAL_FAILURE(Finish(102, 47));
  // Both numbers are what the single case adds, not running totals.
  struct Case {
    const char* what;
    std::function<void()> act;
    int printed;
    int beeps;
  };
  // Goes straight to the window's selection and leaves the number box alone, so a case that needs
  // a number there has to type it itself.
  const auto select = [this](const char* id) { window->SelectRunner(QString::fromLatin1(id)); };
  const Case cases[] = {
      {"no such competitor", [&] { select("RUNNER_999"); }, 0, 1},
      {"not finished under no-data", [&] { select("RUNNER_110"); }, 0, 1},
      {"not finished, no-data off",
       [&] {
         // With the check off even an unfinished competitor prints. It is switched on again so
         // that the next case meets the opening state.
         window->NoDataCheck()->setChecked(false);
         select("RUNNER_110");
         window->NoDataCheck()->setChecked(true);
       },
       1, 0},
      {"rank not fixed under no-fix (runners are still out)",
       [&] {
         // The same competitor prints in the next case with the check off, so the refusal here
         // comes from the check alone. It also does not count as a printout, or the next case
         // would be refused as a repeat.
         window->NoFixCheck()->setChecked(true);
         select("RUNNER_101");
         window->NoFixCheck()->setChecked(false);
       },
       0, 1},
      {"first print", [&] { select("RUNNER_101"); }, 1, 0},
      {"the same competitor again", [&] { select("RUNNER_101"); }, 0, 1},
      {"and the third time", [&] { select("RUNNER_101"); }, 1, 0},
      {"no-double-print off",
       [&] {
         // Follows directly on a printout of the same competitor, the situation that was refused
         // two cases earlier; with the check off it prints at once.
         window->NoAgainCheck()->setChecked(false);
         select("RUNNER_101");
         window->NoAgainCheck()->setChecked(true);
       },
       1, 0},
      {"a preview cancelled",
       [&] {
         window->PreviewCheck()->setChecked(true);
         // The answer is queued before the competitor is selected, because the modal preview is
         // opened and answered inside that call.
         modal.QueueAction([](QDialog& preview) { preview.reject(); });
         // Typed so that the loop below can see whether the number survives the cancelled preview.
         window->RunnerBox()->setText(QStringLiteral("102"));
         select("RUNNER_102");
         window->PreviewCheck()->setChecked(false);
       },
       0, 0},
      {"after the cancelled preview, once refused", [&] { select("RUNNER_102"); }, 0, 1},
  };
  for (const Case& c : cases) {
    const int before = printed;
    const QStringList history = History();
    c.act();
    EXPECT_EQ(printed - before, c.printed) << c.what;
    EXPECT_EQ(Beeps(), c.beeps) << c.what;
    // Only a case without a printout has to leave the history alone; a printed competitor may
    // change it.
    if (c.printed == 0) {
      EXPECT_EQ(History(), history) << c.what;
    }
    // The case is recognised by its text, so rewording it in the table means changing it here too,
    // or this check is skipped without notice.
    if (QString::fromLatin1(c.what) == QLatin1String("a preview cancelled")) {
      EXPECT_EQ(window->RunnerBox()->Text(), QStringLiteral("102")) << "the number stays";
    }
  }
}

TEST_F(RunnerManualPrintTest, ACardReadOnTheDeskReaderPrintsItsOneCompetitor) {
  OrvikClient2::SITest::SIStationOnPty station(kSIPort);
  ASSERT_TRUE(station.Start()) << "no pseudo-terminal for the fake device";
  ASSERT_NO_FATAL_FAILURE(Finish(101, 45));
  ASSERT_NO_FATAL_FAILURE(Finish(102, 47));
  ASSERT_NO_FATAL_FAILURE(Finish(103, 49));
  OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
  journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_101"), 821003, QString());
  journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_102"), 821004, QString());
  // The same card number as RUNNER_102, which makes 821004 the ambiguous card of this test.
  journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_103"), 821004, QString());
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(WaitUntil([this] { return DeskRunner("RUNNER_103").CardNumber() == 821004; }));

  auto* reader = qobject_cast<ctlSimpleCardReader*>(window->CardReader());
  ASSERT_NE(reader, nullptr);
  // The reader's own sound per card is not the window's refusal.
  reader->setNoBeep(true);
  reader->setReaderType(osrtSportIdent);
  reader->SetComPort(kSIPort, true);
  reader->Connect();
  // Gives the reader and the fake station time to finish connecting before the status is checked.
  Run(4500, &station);
  ASSERT_EQ(reader->ConnectionStatus(), OrvikClient2::ocrsConnect);
  const auto read = [&](int32_t card) {
    InsertSICard(station, card);
    Run(1500, &station);
  };
  // Drops the sounds made so far, so that the beep count below covers the two cards only.
  sounds.TakePlayed();
  read(821003);
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(History().first(), HistoryLine(DeskRunner("RUNNER_101")));
  read(821004);
  EXPECT_EQ(printed, 1) << "a card of two competitors prints nothing";
  // An ambiguous card is passed over in silence, unlike the refusals of a selected competitor,
  // which beep.
  EXPECT_EQ(Beeps(), 0);
  window->close();
  EXPECT_EQ(reader->ConnectionStatus(), OrvikClient2::ocrsDisconnect) << "closing disconnects";
}

// A card read on the desk's own reader (a SPORTident station on a
// pseudo-terminal) prints on the root, whose automatic service the windows
// started: personal results by the sheet count and, for the disqualified
// card, the penalty check.
TEST_F(RunnerManualPrintTest, ACardReadOnTheDeskPrintsOnTheRootsAutomaticService) {
  OrvikClient2::SITest::SIStationOnPty station(kSIPort);
  ASSERT_TRUE(station.Start()) << "no pseudo-terminal for the fake device";
  OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
  journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_101"), 821003, QString());
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(WaitUntil([this] { return DeskRunner("RUNNER_101").CardNumber() == 821003; }));
  // SetUp loaded styles on the desk only, but here the root does the printing.
  root.clientSystem.LocalSystemObject()->StyleDataObject()->SearchStyles();
  // Kept apart from the fixture's counter, which hears the desk alone; the two together show which
  // side printed.
  int rootPrinted = 0;
  QObject::connect(root.clientSystem.LocalSystemObject()->PrintManagerObject(),
                   &OrvikClient2::clsPrintManager::Printed, &guard,
                   [&](const auto&, const QString&) { ++rootPrinted; });
  hostA.Dialog().ShowPersonalReportWindow();
  hostA.Dialog().ShowPenaCheckReportWindow();
  Run(200);
  const QList<frmPersonalReport*> personal = TestSupport::OpenWindows<frmPersonalReport>();
  const QList<frmPenaCheckReport*> penacheck = TestSupport::OpenWindows<frmPenaCheckReport>();
  ASSERT_EQ(personal.size(), 1);
  ASSERT_EQ(penacheck.size(), 1);
  // Two sheets of the personal result plus one penalty check make the three printouts expected
  // below.
  personal.first()->NumberBox()->setText(QStringLiteral("2"));
  personal.first()->ComputerCheck()->click();
  // Typed in capitals although the desk is "desk2"; the printouts expected below need the two
  // names to match.
  personal.first()->ComputerCombo()->setEditText(QStringLiteral("DESK2"));
  personal.first()->ModeButton()->click();
  penacheck.first()->ModeButton()->click();

  auto panel = MakePanel(ctlCardReader::kSIReader);
  ChooseAndConnect(*panel, OrvikClient2::ocrmCompetition, kSIPort);
  Run(4500, &station);
  ASSERT_EQ(SIService(desk).ConnectionStatus(), OrvikClient2::ocrsConnect);
  InsertSICard(station, 821003);
  Run(1500, &station);
  ASSERT_TRUE(WaitUntil([&] { return rootPrinted >= 3; }))
      << rootPrinted << " " << RootRunner("RUNNER_101")->ResultToString().toStdString() << " "
      << prompt.MessageTexts().join(u'\n').toStdString();
  // The wait ends with the third printout. Running on for a while gives an unwanted fourth one
  // time to appear, so the exact count below can catch it.
  Run(3000);
  EXPECT_EQ(rootPrinted, 3) << "two personal results and one penalty check";
  EXPECT_EQ(printed, 0) << "the desk prints nothing itself";
  // The loop variable hides the fixture's member of the same name: these are the two windows of
  // the root, and the desk's own is left to TearDown.
  for (QWidget* window : {static_cast<QWidget*>(personal.first()), static_cast<QWidget*>(penacheck.first())})
    window->close();
}

// The score event on a root of its own: the window in score mode.
class RunnerManualPrintScoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::CopyFixtureEvent(QStringLiteral("score/event"),
                                                                 folder.path()));
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::StartRoot(clientSystem, folder.path()));
    // The print window takes this widget as its parent, which the test checks.
    clientSystem.ChangeMainForm(&mainWindow);
    ASSERT_TRUE(PrintTest::LoadTestStyles(clientSystem));
  }
  // Declared first, so the temporary home is in place before the client system is built and goes
  // only after it is destroyed.
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  QTemporaryDir folder;
  OrvikClient2::clsClientSystem clientSystem;
  QWidget mainWindow;
};

TEST_F(RunnerManualPrintScoreTest, ScoreModeOffersScoreStylesAndShowsTheScoreLine) {
  auto* window = TestSupport::NewOpenWindow<frmRunnerManualPrint>(
      [this] { basClientControl::ShowRunnerManualPrintWindow(&clientSystem, true); });
  ASSERT_NE(window, nullptr);
  // Asks whether the check would show inside its window, so the answer does not depend on the
  // window being on the screen.
  EXPECT_FALSE(window->NoFixCheck()->isVisibleTo(window));
  EXPECT_FALSE(window->NoFixCheck()->isChecked());
  EXPECT_EQ(window->parentWidget(), &mainWindow);
  // A second request brings the one window forward and sets nothing up again.
  window->showMinimized();
  // Asks for the ordinary mode on purpose: the style still being a score style below shows that
  // the first opening fixed the mode.
  basClientControl::ShowRunnerManualPrintWindow(&clientSystem, false);
  EXPECT_EQ(TestSupport::OpenWindows<frmRunnerManualPrint>(), QList<frmRunnerManualPrint*>{window});
  EXPECT_FALSE(window->isMinimized());
  EXPECT_EQ(window->StyleCombo()->StyleItem()->TargetType, QStringLiteral("score-competitor"));
  QComboBox* styles = window->StyleCombo()->StyleCombo();
  // With an empty combo the loop below would pass without checking a single style.
  ASSERT_GT(styles->count(), 0);
  for (int row = 0; row < styles->count(); ++row) {
    styles->setCurrentIndex(row);
    EXPECT_EQ(window->StyleCombo()->StyleItem()->TargetType, QStringLiteral("score-competitor"));
  }

  EXPECT_NE(styles->findText(QStringLiteral("Score personal result")), -1);

  // A competitor of the score class: the score record's result, the
  // running time and the score rank.
  OrvikClient2::clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
  // The time is a fraction of a day: 3690 seconds, or 1:01:30, over 86400.
  journal.AddGotPrimaryTime(QStringLiteral("RUNNER_1"), QStringLiteral("OK"), 3690.0 / 86400.0, 0,
                            -1.0, 0);
  journal.AddStock(QStringLiteral("SCORE"), QStringLiteral("GOT_STANDARD_POINT"),
                   QStringList{"RUNNER_1", "30", "31", "0.43", "32", "0.44"}.join(
                       Common::DelimiterTokens::kItemDelimiter));
  ASSERT_TRUE(journal.FlashStock());
  const OrvikClient2::clsRunnerData* ann =
      clientSystem.DataSystemObject()->MainDataObject()->RunnerData(QStringLiteral("RUNNER_1"));
  // Setting a text that is already there changes nothing, so each try empties the box first to
  // have the competitor looked up afresh.
  ASSERT_TRUE(TestSupport::WaitFor([&] {
    window->RunnerBox()->setText(QString());
    window->RunnerBox()->setText(QStringLiteral("1"));
    return !window->RunnerResultLabel()->text().isEmpty();
  }));
  const OrvikClient2::clsScoreRunnerData* record =
      clientSystem.GetScoreRunnerData(clientSystem.GetScoreClassData(ann->ClassData()), ann);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(window->RunnerResultLabel()->text(),
            record->Result() + " (" + ann->RecordTimeToString() + " " +
                Common::basCommonFunction::FormatRankText(record->RankToString()) + ")");
  // Also proves that the comparison above can tell the score line from the ordinary one.
  EXPECT_NE(record->Result(), ann->ResultToString()) << "points, not the running time";
  // An ordinary class shows the ordinary line, whatever the mode.
  window->RunnerBox()->setText(QStringLiteral("3"));
  EXPECT_FALSE(window->RunnerResultLabel()->text().isEmpty());
  window->close();
}

}  // namespace
}  // namespace OrvikClientCtrl2
