/*
 * Opens the score auto-print window on a node, works its boxes and compares the outcome with that
 * node's print service and with the printouts of a fake printer. The fixture adds print styles,
 * the printer and a list of print times to the desk fixture. Each Printed signal of the root adds
 * one tick count to that list, so a test can check how many copies came and how far apart. Card
 * reads come from a fake Emit unit at the desk or from notices that a further node posts. A filter
 * or copy count has to be in force before the card read that it should act on.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "client/base/clsStyleItem.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/network/clsConfigData.h"
#include "client/services/AutoPrintSettings.h"
#include "client/services/FakePrinterDevices.h"
#include "client/services/clsPrintManager.h"
#include "client/services/clsScoreAutoPrint.h"
#include "client/services/clsServiceSystem.h"
#include "client/styles/StyleSelectionDefaults.h"
#include "client/styles/clsStyleData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/print/ctlStyleCombo.h"
#include "platform/ModalDialogs.h"
#include "score/frmScoreAutoPrint.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/print/PrintTestStyles.h"
#include "tests/score/ScoreDeskTestSupport.h"

namespace OrvikScore2::ScoreDeskTest {
namespace {

using Common::basCommonFunction::GetResourceText;

// The root "hq" prints personal score results to a PDF printer with the
// delivered styles; the desk "desk2" reads the cards.
class ScoreAutoPrintWindowTest : public ScoreDeskTest {
 protected:
  void SetUp() override {
    ScoreDeskTest::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // lines below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(OrvikClientCtrl2::PrintTest::LoadTestStyles(root.clientSystem));
    OrvikClient2::ApplySelectionDefaults(*root.clientSystem.LocalSystemObject()->StyleDataObject(),
                                         *root.clientSystem.DataSystemObject());
    // Must match the name of the one device in printers, or the root would have no default printer
    // to print to.
    printers.defaultName = QStringLiteral("PDF");
    // printWatch is the context object, so the connection ends with it. As a member of this class
    // it is destroyed before the base fixture's root.
    QObject::connect(root.clientSystem.LocalSystemObject()->PrintManagerObject(),
                     &OrvikClient2::clsPrintManager::Printed, &printWatch,
                     [this](const auto&, const QString&) { printTimes << clock.TickCount(); });
  }
  void TearDown() override {
    // The windows go before the base takes down the nodes they work on. A window that Qt has
    // already destroyed left a null QPointer, and deleting null does nothing.
    for (const auto& window : windows_) delete window.data();
    ScoreDeskTest::TearDown();
  }

  // The cast gives null for a widget of another type, so callers assert on the result before using
  // it. The window is noted for TearDown.
  frmScoreAutoPrint* Open(Program& node) {
    auto* window = qobject_cast<frmScoreAutoPrint*>(basScore::ShowScoreAutoPrintWindow(&node.clientSystem));
    windows_.emplace_back(window);
    return window;
  }
  static OrvikClient2::clsScoreAutoPrint& Service(Program& node) {
    return *node.clientSystem.ServiceSystemObject()->ScoreAutoPrintServiceObject();
  }
  // Reads the configuration itself, so a style that the service holds only in memory does not pass
  // for a stored one.
  QString StoredStyle() {
    return root.clientSystem.ConfigDataObject()->Value(QString::fromLatin1(OrvikClient2::AutoPrintSettings::kCategory),
                                                       OrvikClient2::clsScoreAutoPrint::kReportItem);
  }
  // Upper case and sorting make the comparison independent of spelling and order, while a double
  // entry still shows up twice.
  static QStringList ListedComputers(const frmScoreAutoPrint& window) {
    QStringList listed;
    for (int row = 0; row < window.ComputerCombo()->count(); ++row)
      listed << window.ComputerCombo()->itemText(row).toUpper();
    listed.sort();
    return listed;
  }
  // The printouts of the root once its queue is empty and nothing more comes.
  qsizetype PrintedSettled() {
    // The result is not checked here: a queue that never empties shows as a wrong count in the
    // caller. The further 3000 is twice the gap between copies, so a surplus copy would still be
    // counted.
    WaitUntil([this] { return Service(root).WaitingJobCount() == 0; });
    Run(3000);
    // This is the total since SetUp; a caller that wants the copies of one case subtracts an
    // earlier count.
    return printTimes.size();
  }

  // The order of these members matters, as they are built downwards and destroyed upwards: each
  // scope follows the object it refers to, and output precedes the printers that take a path in
  // it.
  Platform::ScriptedModalDialogs modal;
  Platform::ScopedModalDialogs modalScope{modal};
  QTemporaryDir output;
  ::FakePrinterDevices printers{{{QStringLiteral("PDF"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}},
                                output.filePath(QStringLiteral("printed.pdf"))};
  Platform::ScopedPrinterDevices printerScope{printers};
  QObject printWatch;
  QList<qint64> printTimes;

 private:
  std::vector<QPointer<QWidget>> windows_;
};

// The label tells the state and the button offers the opposite: a started service shows the
// working message beside the stop text.
void ExpectMode(const frmScoreAutoPrint& window, bool started) {
  EXPECT_EQ(window.ModeLabel()->text(), GetResourceText(started ? "RES_MESSAGE_WORKING" : "RES_MESSAGE_NOT_WORKING"));
  EXPECT_EQ(window.ModeButton()->text(), GetResourceText(started ? "RES_BUTTON_STOP" : "RES_BUTTON_START"));
}

TEST_F(ScoreAutoPrintWindowTest, TheWindowSetsUpTheServiceAndShowsItsStateWhenReopened) {
  OrvikClient2::clsScoreAutoPrint& service = Service(root);
  // Null before the window opens, which proves that the style found below was set by opening it
  // and not by SetUp.
  ASSERT_EQ(service.ReportStyleItem(), nullptr);
  frmScoreAutoPrint* window = Open(root);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_WINDOW_TITLE_SCORE_AUTO_PRINT_CONFIG"));

  // No style stored: the first score-competitor print style, stored at once.
  ASSERT_NE(window->StyleCombo()->StyleItem(), nullptr);
  ASSERT_NE(service.ReportStyleItem(), nullptr);
  EXPECT_EQ(service.ReportStyleItem()->TargetType, QStringLiteral("score-competitor"));
  EXPECT_EQ(service.ReportStyleItem()->ObjectId, window->StyleCombo()->StyleItem()->ObjectId);
  EXPECT_EQ(StoredStyle(), service.ReportStyleItem()->ObjectId);
  ExpectMode(*window, false);
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("score-auto-print-stopped")));

  struct Typed {
    const char* text;
    int copies;
  };
  // The cases share one box and run in order. Halves go to the even number, so 2.5 gives 2 and 3.5
  // gives 4; the empty text changes nothing and leaves that 4 in force.
  for (const Typed& typed : {Typed{"3", 3}, Typed{"2.5", 2}, Typed{"3.5", 4}, Typed{"", 4}}) {
    window->NumberBox()->setText(QString::fromLatin1(typed.text));
    EXPECT_EQ(service.ReportPaperNumber(), typed.copies) << typed.text;
  }

  // On the finish trigger the computer box still stores the name, used once
  // card reads trigger again.
  window->TimingOption(1)->click();
  EXPECT_FALSE(service.ReportTriggerByCardRead());
  EXPECT_EQ(window->ComputerCombo()->currentText(), QStringLiteral("hq"));
  window->ComputerCheck()->click();
  EXPECT_EQ(service.ReportTriggerComputerName(), QStringLiteral("hq"));
  EXPECT_FALSE(service.ReportTriggerByCardRead());
  window->TimingOption(0)->click();
  EXPECT_TRUE(service.ReportTriggerByCardRead());
  EXPECT_EQ(service.ReportTriggerComputerName(), QStringLiteral("hq"));

  // A second node on the desk's computer gives no second entry.
  Program sameComputer{QStringLiteral("DESK2"), false};
  ASSERT_TRUE(sameComputer.Join(port));
  window->TimingOption(0)->click();
  // DESK2 stands here once although two programs run under that name.
  EXPECT_EQ(ListedComputers(*window), (QStringList{"DESK2", "DESK3", "HQ"}));
  window->ComputerCombo()->setEditText(QStringLiteral("desk2,desk3"));
  EXPECT_EQ(service.ReportTriggerComputerName(), QStringLiteral("desk2,desk3"));

  window->ModeButton()->click();
  EXPECT_TRUE(service.ReportStartFlag());
  ExpectMode(*window, true);
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("score-auto-print-running-filtered")));

  // Esc closes; printing goes on, and a new window shows what is in force.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // sendEvent delivers at once and leaves the event with the caller, so the hidden state can be
  // checked on the next line.
  QCoreApplication::sendEvent(window, &escape);
  EXPECT_TRUE(window->isHidden());
  QCoreApplication::processEvents();
  EXPECT_TRUE(service.ReportStartFlag());
  frmScoreAutoPrint* again = Open(root);
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again, window);
  ExpectMode(*again, true);
  // The new window got no input: the 4 left by the last typed case and the two desk names come
  // from the service.
  EXPECT_EQ(again->NumberBox()->text(), QStringLiteral("4"));
  EXPECT_TRUE(again->ComputerCheck()->isChecked());
  EXPECT_EQ(again->ComputerCombo()->currentText(), QStringLiteral("desk2,desk3"));
  again->ComputerCheck()->click();
  EXPECT_TRUE(SaveWindowScreenshot(*again, QStringLiteral("score-auto-print-running")));
}

TEST_F(ScoreAutoPrintWindowTest, ThePanelHidesWhileDisconnectedAndComesBackWithTheSettings) {
  // Opened on the desk, since this node joins the root over the network and can lose that link.
  frmScoreAutoPrint* window = Open(desk);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->MainPanel()->isHidden());
  window->NumberBox()->setText(QStringLiteral("3"));
  window->TimingOption(1)->click();
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitUntil([this] { return !desk.IsConnected(); }));
  EXPECT_TRUE(window->MainPanel()->isHidden());
  // The close button stays, so the window can still be closed without a connection.
  EXPECT_FALSE(window->CloseButton()->isHidden());
  ASSERT_TRUE(desk.Join(port));
  EXPECT_TRUE(WaitUntil([&] { return !window->MainPanel()->isHidden(); }));
  EXPECT_EQ(window->NumberBox()->text(), QStringLiteral("3"));
  EXPECT_TRUE(window->TimingOption(1)->isChecked());
  EXPECT_EQ(Service(desk).ReportPaperNumber(), 3);
}

// Cards read at a desk print on the root only when the root's filter names
// that desk; copies leave one at a time, 1.5 s apart.
TEST_F(ScoreAutoPrintWindowTest, CardReadsAtTheDeskPrintOnTheRootWhenItsFilterNamesTheDesk) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  frmScoreAutoPrint* window = Open(root);
  ASSERT_NE(window, nullptr);
  window->NumberBox()->setText(QStringLiteral("2"));
  window->ComputerCheck()->click();
  // desk2 stands second, so the filter has to compare more than its first name.
  window->ComputerCombo()->setEditText(QStringLiteral("desk9,desk2"));
  window->ModeButton()->click();

  frmScoreCardReader* reader = OpenReader();
  ASSERT_NE(reader, nullptr);
  ASSERT_TRUE(ConnectEmit(*reader, unit));
  Read(unit, Runner181Frame());
  // The desk's notice of the card read travels to the root first.
  ASSERT_TRUE(WaitUntil([this] { return NoticeCount(root) > 0; }));
  // Fatal on purpose: the next line reads both entries.
  ASSERT_EQ(PrintedSettled(), 2);
  EXPECT_GE(printTimes.at(1) - printTimes.at(0), 1500);

  // A second desk named by ORVIK_COMPUTER_NAME posts its card-read notices
  // for the runner read above, as its reading window does.
  const QByteArray savedName = qgetenv("ORVIK_COMPUTER_NAME");
  // Runs on an early return by a failed assertion too. qgetenv gives a null array for an unset
  // variable, which keeps unset apart from set but empty.
  const auto restoreName = qScopeGuard([&] {
    savedName.isNull() ? qunsetenv("ORVIK_COMPUTER_NAME") : qputenv("ORVIK_COMPUTER_NAME", savedName);
  });
  qputenv("ORVIK_COMPUTER_NAME", "DeskA");
  // The name is left empty so that the variable set above supplies it; the variable therefore has
  // to be set first.
  Program deskA{QString(), false};
  ASSERT_TRUE(deskA.Join(port));
  ASSERT_EQ(deskA.Link().ThisComputerName(), QStringLiteral("deska"));
  OrvikClient2::clsScoreSystem deskAScore;
  deskAScore.DataSet(&deskA.clientSystem);
  struct Case {
    const char* filter;
    int copies;
  };
  // The box still asks for 2 copies. Case does not count, so DESKA matches deska, but the blank
  // after a comma belongs to the name and " deska" matches nothing. An empty filter lets each desk
  // through.
  const Case cases[] = {
      {"desk2,deska", 2},
      {"DESKA,desk9", 2},
      {"desk2, deska", 0},
      {"desk2", 0},
      {"", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    const QString filter = QString::fromLatin1(c.filter);
    // Clicks only when the box is in the wrong state: checked with no filter, or unchecked with
    // one. For the last case it is still checked, so the click turns the filter off.
    if (window->ComputerCheck()->isChecked() == filter.isEmpty()) window->ComputerCheck()->click();
    if (!filter.isEmpty()) window->ComputerCombo()->setEditText(filter);
    ASSERT_EQ(Service(root).ReportTriggerComputerName(), filter);
    const qsizetype before = printTimes.size();
    deskAScore.AddCardReaderNotice({CardOf(desk, kCard181)->ObjectId()}, {QStringLiteral("RUNNER_181")},
                                   QStringLiteral("OK"));
    OrvikClient2::clsChangesData& journal = *deskA.clientSystem.DataSystemObject()->ChangesDataObject();
    ASSERT_TRUE(journal.FlashStock());
    // The root takes the notice in once it is on its disk; its echo tells.
    ASSERT_TRUE(WaitUntil([&] { return journal.NetworkWaitList().Entries().isEmpty(); }));
    EXPECT_EQ(PrintedSettled() - before, c.copies);
  }
}

}  // namespace
}  // namespace OrvikScore2::ScoreDeskTest
