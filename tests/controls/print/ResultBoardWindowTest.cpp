/*
 * Drives the result board window by its widgets and checks that the print service's jobs follow,
 * and the reverse: that a change made in the service shows in the window. Each of the five panels
 * is bound to the job of the same index; an edit in a panel is written to the service, whose
 * signals update the panel and the button that selects it. The state of a job lives in the
 * service, so it outlasts a window that is closed. The window works on the root's service, while
 * the desk is the node that sends in results.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "client/styles/clsXmlData.h"
#include "client/system/clsClientSystem.h"
#include "controls/print/ctlResultBoard.h"
#include "controls/print/ctlStyleCombo.h"
#include "controls/print/frmResultBoard.h"
#include "controls/shell/SelectionCheckList.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/client/services/AutoPrintTestSupport.h"
#include "tests/controls/print/AutoPrintTestNodes.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2::AutoPrintWindowsTest {
namespace {

using OrvikClient2::orbmIndividual;
using OrvikClient2::orbmRelay;

// Printers whose list the windows ask for, counted.
class CountedPrinters : public ::FakePrinterDevices {
 public:
  using FakePrinterDevices::FakePrinterDevices;
  QStringList DeviceNames() const override {
    ++listed;
    return FakePrinterDevices::DeviceNames();
  }
  mutable int listed = 0;
};

class ResultBoardWindowTest : public AutoPrintNodes {
 protected:
  // Tests read bound panels straight after this call, so it has to return only once the binding
  // has run. The opener test uses NewOpenWindow instead, to see the window before that.
  frmResultBoard* OpenBoards() {
    return Open<frmResultBoard>(
        [this] { basClientControl::ShowResultBoardWindow(&root.clientSystem); });
  }
  static QListWidget* Rows(SelectionCheckList* list) { return list->findChild<QListWidget*>(); }
  static void Check(SelectionCheckList* list, const QString& text) {
    for (QListWidgetItem* item : Rows(list)->findItems(text, Qt::MatchExactly))
      item->setCheckState(Qt::Checked);
  }
  // The text colour, fill and boldness of a panel button.
  struct Look {
    QColor text;
    QColor fill;
    bool bold;
    bool operator==(const Look&) const = default;
  };
  static Look LookOf(const ctlFloatButton& button) {
    return {button.ForeColor1(), button.FillColor(), button.Font1().bold()};
  }
  // The relay board is a style of relay events only.
  bool RelayBoardOffered() const {
    // Where the event offers no relay board this table is empty. The tests then expect a null
    // relay style instead of failing, so they work with either kind of event.
    return root.clientSystem
               .StyleTable(QStringLiteral("print"), QStringLiteral("competitor"),
                           QStringLiteral("result-board-relay"), false)
               .Count() > 0;
  }
};

TEST_F(ResultBoardWindowTest, TheWindowBindsFivePanelsAndStylesTheButtonsByTheirJobs) {
  CountedPrinters counted{{{QStringLiteral("PDF"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}},
                          pdf};
  // Must be in place before the window opens, or its request for the list would go uncounted.
  Platform::ScopedPrinterDevices countedScope{counted};
  frmResultBoard* window = OpenBoards();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(counted.listed, 1) << "the printers are listed once for all ten style panels";
  OrvikClient2::clsAutoPrintService& service = Service();
  for (int i = 0; i < frmResultBoard::kPanelCount; ++i) {
    EXPECT_EQ(window->Panel(i)->SocketIndex(), i);
    EXPECT_EQ(window->Panel(i)->isVisible(), i == 0);
    // A job with no style takes the first style of each kind.
    ASSERT_NE(service.ResultBoardIndividualStyleItem(i), nullptr);
    EXPECT_EQ(service.ResultBoardIndividualStyleItem(i)->StyleType,
              QStringLiteral("result-board-individual"));
    if (!RelayBoardOffered()) {
      EXPECT_EQ(service.ResultBoardRelayStyleItem(i), nullptr);
      continue;
    }
    ASSERT_NE(service.ResultBoardRelayStyleItem(i), nullptr);
    EXPECT_EQ(service.ResultBoardRelayStyleItem(i)->StyleType, QStringLiteral("result-board-relay"));
  }
  // Fill and boldness carry separate facts: a dark fill with white text marks the selected panel,
  // and bold marks a running job. Among the unselected buttons, a stopped job has grey text and a
  // running one black.
  const Look selected{Qt::white, QColor(96, 96, 96), false};
  const Look off{QColor(96, 96, 96), QColor(192, 192, 192), false};
  const Look on{Qt::black, QColor(192, 192, 192), true};
  EXPECT_EQ(LookOf(*window->PanelButton(0)), selected);
  EXPECT_EQ(LookOf(*window->PanelButton(2)), off);

  // Job 2 switched on in its panel: the service says so to panel 2 and the
  // window, and the buttons restyle.
  QList<int> starts;
  QObject::connect(&service, &OrvikClient2::clsAutoPrintService::ResultBoardServiceStart,
                   window, [&](int index) { starts << index; });
  window->PanelButton(2)->Click();
  window->Panel(2)->MasterSwitch()->click();
  EXPECT_TRUE(service.ResultBoardStartFlag(2));
  EXPECT_EQ(starts, QList<int>{2});
  EXPECT_EQ(LookOf(*window->PanelButton(2)), (Look{Qt::white, QColor(96, 96, 96), true}));
  window->SelectPanel(4);
  EXPECT_EQ(LookOf(*window->PanelButton(2)), on);
  EXPECT_EQ(LookOf(*window->PanelButton(4)), selected);
  EXPECT_FALSE(window->Panel(0)->MasterSwitch()->isChecked()) << "other panels ignore job 2";
  window->Panel(4)->ModeOption(orbmRelay)->click();
  EXPECT_EQ(service.ResultBoardMode(4), orbmRelay);
  EXPECT_TRUE(window->Panel(4)->Box(orbmRelay).pic->isVisible());
  EXPECT_FALSE(window->Panel(4)->Box(orbmIndividual).pic->isVisible());
  SaveWindowScreenshot(*window, QStringLiteral("frmResultBoard-job2-running-panel4-relay"));

  // Closing stops nothing; a new window shows the jobs as they are.
  window->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(service.ResultBoardStartFlag(2));
  frmResultBoard* again = OpenBoards();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->Panel(2)->MasterSwitch()->isChecked());
  EXPECT_TRUE(again->Panel(4)->ModeOption(orbmRelay)->isChecked());
  EXPECT_EQ(LookOf(*again->PanelButton(2)), on);

  // The service stops the job by itself (as on a connection to another
  // event): panel and buttons follow.
  service.setResultBoardStartFlag(2, false);
  EXPECT_FALSE(again->Panel(2)->MasterSwitch()->isChecked());
  EXPECT_EQ(LookOf(*again->PanelButton(2)), off);

  // A disconnect hides the panels' content and leaves the jobs alone.
  root.clientSystem.Disconnect();
  // Waited for, since the window need not have heard of the disconnect when the call returns.
  EXPECT_TRUE(WaitFor([&] { return !again->Panel(0)->MainPicture()->isVisible(); }));
  EXPECT_EQ(service.ResultBoardMode(4), orbmRelay);
}

TEST_F(ResultBoardWindowTest, TheOpenerShowsOneWindowAndBindsItOnceTheEventsWaitingHaveRun) {
  // NewOpenWindow returns before the binding has run, which the check of the index below needs: -1
  // is a panel without a job.
  frmResultBoard* window = TestSupport::NewOpenWindow<frmResultBoard>(
      [this] { basClientControl::ShowResultBoardWindow(&root.clientSystem); });
  ASSERT_NE(window, nullptr);
  windows.emplace_back(window);
  EXPECT_EQ(window->parentWidget(), &mainWindow);
  EXPECT_EQ(window->Panel(0)->SocketIndex(), -1) << "the window paints before it binds";
  // Minimised first, so the second call has to find this window and restore it; opening another
  // would make the list two long.
  window->showMinimized();
  basClientControl::ShowResultBoardWindow(&root.clientSystem);
  EXPECT_EQ(TestSupport::OpenWindows<frmResultBoard>(), QList<frmResultBoard*>{window});
  EXPECT_FALSE(window->isMinimized());
  ASSERT_TRUE(WaitFor([&] { return window->Panel(4)->SocketIndex() == 4; }));
  EXPECT_EQ(window->Panel(0)->SocketIndex(), 0);
}

TEST_F(ResultBoardWindowTest, APanelWritesEveryEditOfItsJobToTheService) {
  frmResultBoard* window = OpenBoards();
  ASSERT_NE(window, nullptr);
  OrvikClient2::clsAutoPrintService& service = Service();
  ctlResultBoard* panel = window->Panel(1);
  window->SelectPanel(1);
  const ctlResultBoard::ModeBox& box = panel->Box(orbmIndividual);
  using Table = std::optional<QStringList>;

  // The filters: none (every class or point) until checked; a checked box
  // hands over the list's checks, which may be none.
  EXPECT_FALSE(box.chkSelectClass->isChecked());
  EXPECT_FALSE(box.lstClass->Enabled());
  // Table is optional so that two cases stay apart: no value is no filter, while an empty list is
  // a filter with nothing checked.
  EXPECT_EQ(service.ResultBoardIndividualTargetClassTable(1), Table());
  box.chkSelectClass->click();
  EXPECT_EQ(service.ResultBoardIndividualTargetClassTable(1), Table(QStringList()));
  Check(box.lstClass, QStringLiteral("W21E"));
  // The list shows the name, W21E, but the service receives the id, CLASS_W21E.
  EXPECT_EQ(service.ResultBoardIndividualTargetClassTable(1), Table(QStringList{"CLASS_W21E"}));
  box.chkSelectClass->click();
  EXPECT_EQ(service.ResultBoardIndividualTargetClassTable(1), Table());
  box.chkIntermediate->click();
  Check(box.lstInterPoint, Common::basCommonFunction::GetResourceText("RES_CONTROL_FINISH"));
  EXPECT_EQ(service.ResultBoardIndividualTargetInterPointTable(1), Table(QStringList{"FINISH_POINT"}));

  // The rank: an empty box at a refresh shows "40", disabled; narrowing
  // stores the box's number.
  EXPECT_EQ(box.txtRank->text(), QStringLiteral("40"));
  EXPECT_FALSE(box.txtRank->isEnabled());
  box.chkNarrowRank->click();
  EXPECT_EQ(service.ResultBoardIndividualTargetRank(1), 40);
  struct Typed {
    const char* text;
    int stored;
  };
  // The rows depend on their order, since a text without a usable number leaves the value before
  // it: "" keeps 1, "ab" keeps 12, and 99999999999, too large for a 32-bit int, keeps -3. Leading
  // digits count, so "12ab" gives 12. Halves go to the even number, so 2.5 gives 2 and 3.5 gives
  // 4. Negative numbers are stored as they are.
  const Typed readings[] = {{"1", 1},
                            {"15", 15},
                            {"1", 1},
                            {"", 1},
                            {"\xef\xbc\x91\xef\xbc\x95", 15},
                            {"12ab", 12},
                            {"ab", 12},
                            {"2.5", 2},
                            {"3.5", 4},
                            {"0.4", 0},
                            {"-3", -3},
                            {"99999999999", -3}};
  for (const Typed& typed : readings) {
    // setText emits textChanged and the stored value is read at once, so the panel must store on
    // each change and not wait for the focus to leave.
    box.txtRank->setText(QString::fromUtf8(typed.text));
    EXPECT_EQ(service.ResultBoardIndividualTargetRank(1), typed.stored) << "rank " << typed.text;
  }
  box.txtRank->setText(QString());
  box.chkNarrowRank->click();
  // Switching the narrowing off stores 0, not the -3 that the last reading left.
  EXPECT_EQ(service.ResultBoardIndividualTargetRank(1), 0);
  EXPECT_FALSE(box.txtRank->isEnabled());
  box.chkNarrowRank->click();
  EXPECT_EQ(box.txtRank->text(), QStringLiteral("40")) << "an empty box reads as 0";
  EXPECT_EQ(service.ResultBoardIndividualTargetRank(1), 40);
  for (const Typed& typed : readings) {
    box.txtNumber->setText(QString::fromUtf8(typed.text));
    EXPECT_EQ(service.ResultBoardIndividualPaperNumber(1), typed.stored) << "sheets " << typed.text;
  }
  EXPECT_TRUE(SelectsAllOnFocus(box.txtNumber));
  EXPECT_TRUE(SelectsAllOnFocus(box.txtRank));
  const ctlResultBoard::ModeBox& relay = panel->Box(orbmRelay);
  relay.txtNumber->setText(QStringLiteral("3"));
  EXPECT_EQ(service.ResultBoardRelayPaperNumber(1), 3);
  EXPECT_EQ(service.ResultBoardIndividualPaperNumber(1), -3) << "the twins stay apart";

  // The mode changes while the job runs; the switch is not touched.
  panel->MasterSwitch()->click();
  panel->ModeOption(orbmRelay)->click();
  EXPECT_EQ(service.ResultBoardMode(1), orbmRelay);
  EXPECT_TRUE(service.ResultBoardStartFlag(1));

  // The master switch hands both styles over, also when switching off.
  service.setResultBoardIndividualStyleItem(1, nullptr);
  service.setResultBoardRelayStyleItem(1, nullptr);
  panel->MasterSwitch()->click();
  EXPECT_FALSE(service.ResultBoardStartFlag(1));
  ASSERT_NE(service.ResultBoardIndividualStyleItem(1), nullptr);
  EXPECT_EQ(service.ResultBoardIndividualStyleItem(1)->ObjectId, box.cboStyle->StyleItem()->ObjectId);
  EXPECT_EQ(service.ResultBoardRelayStyleItem(1) != nullptr, RelayBoardOffered());

  // A panel bound to no job shows nothing and writes nothing.
  ctlResultBoard unbound;
  unbound.DataSet(&root.clientSystem, nullptr);
  unbound.show();
  EXPECT_FALSE(unbound.MainPicture()->isVisible());
  unbound.MasterSwitch()->click();
  // 9 is a number that was typed for no job, so finding it below would show that the unbound panel
  // had written somewhere.
  unbound.Box(orbmIndividual).txtNumber->setText(QStringLiteral("9"));
  for (int i = 0; i < OrvikClient2::clsAutoPrintService::kBoardCount; ++i) {
    EXPECT_FALSE(service.ResultBoardStartFlag(i));
    EXPECT_NE(service.ResultBoardIndividualPaperNumber(i), 9);
  }
  // Given a job, it binds.
  unbound.setSocketIndex(1);
  EXPECT_TRUE(unbound.MainPicture()->isVisible());
  EXPECT_EQ(unbound.Box(orbmRelay).txtNumber->text(), QStringLiteral("3"));
}

// The root that connects to another event: its service stops every job by
// itself, and the window follows.
TEST_F(ResultBoardWindowTest, AConnectionToAnotherEventStopsEveryJobAndTheButtonsRestyle) {
  frmResultBoard* window = Open<frmResultBoard>(
      [this] { basClientControl::ShowResultBoardWindow(&root.clientSystem); });
  ASSERT_NE(window, nullptr);
  // The reference is used again after the reconnect, so the service has to be the same object
  // throughout.
  OrvikClient2::clsAutoPrintService& service =
      *root.clientSystem.ServiceSystemObject()->AutoPrintServiceObject();
  window->Panel(0)->MasterSwitch()->click();
  window->SelectPanel(3);
  window->Panel(3)->MasterSwitch()->click();
  // Panel 1 is left selected so that neither button 0 nor button 3 has the selected look; both can
  // then be compared with the plain look of a stopped job.
  window->SelectPanel(1);
  ASSERT_TRUE(service.ResultBoardStartFlag(0) && service.ResultBoardStartFlag(3));
  EXPECT_TRUE(LookOf(*window->PanelButton(0)).bold);

  // Another event, whose identity is out of shape: the root renews it while
  // opening it.
  QTemporaryDir otherEvent;
  ASSERT_TRUE(OrvikClient2::AutoPrintTest::CopyDemoEventAsAnother(otherEvent.path()));
  root.clientSystem.Disconnect();
  // The disconnect may finish later than the call, and the root is opened anew only once the state
  // has arrived.
  ASSERT_TRUE(WaitFor([this] {
    return root.clientSystem.NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsDisconnect;
  }));
  ASSERT_TRUE(root.OpenRoot(otherEvent.path(), TestSupport::FreeLoopbackPort()));
  EXPECT_FALSE(service.ResultBoardStartFlag(0));
  EXPECT_FALSE(service.ResultBoardStartFlag(3));
  EXPECT_FALSE(window->Panel(0)->MasterSwitch()->isChecked());
  EXPECT_FALSE(window->Panel(3)->MasterSwitch()->isChecked());
  const Look off{QColor(96, 96, 96), QColor(192, 192, 192), false};
  EXPECT_EQ(LookOf(*window->PanelButton(0)), off);
  EXPECT_EQ(LookOf(*window->PanelButton(3)), off);
  EXPECT_TRUE(window->Panel(1)->MainPicture()->isVisible()) << "connected again";
}

// Results entered on the desk print on the root's running job only when
// its class, point and rank filters pass.
TEST_F(ResultBoardWindowTest, AResultOnTheDeskPrintsOnTheRootsRunningJobThroughItsFilters) {
  OrvikClient2::AutoPrintTest::AppliedStyles applied;
  // The log is a local while the root lives on in the fixture, so the pointer is taken back at the
  // end of the test. Each style applied is logged as a line with its runner and point.
  root.clientSystem.XmlDataObject()->SetDocumentSource(&applied);
  frmResultBoard* window = OpenBoards();
  ASSERT_NE(window, nullptr);
  ctlResultBoard* panel = window->Panel(0);
  const ctlResultBoard::ModeBox& box = panel->Box(orbmIndividual);
  box.chkSelectClass->click();
  Check(box.lstClass, QStringLiteral("M21E"));
  box.chkNarrowRank->click();
  box.txtRank->setText(QStringLiteral("1"));
  panel->MasterSwitch()->click();
  const QString style = box.cboStyle->StyleItem()->StyleName;

  // Each entry goes from the desk to the root, and the wait for an empty queue lets its printing
  // end before the next entry starts. Minutes become journal time: 45 gives 45 * 60 * kSecond.
  const auto enter = [this](const char* runner, int minutes) {
    Journal(*desk).AddGotPrimaryTime(QString::fromLatin1(runner), QStringLiteral("OK"),
                                     minutes * 60 * ShellTest::kSecond, 0, -1.0, 0);
    SendAndWaitForBatch(*desk);
    WaitFor([this] { return Service().WaitingJobCount() == 0; });
  };
  enter("RUNNER_101", 45);  // M21E, first
  enter("RUNNER_102", 50);  // M21E, second: beyond the rank
  enter("RUNNER_115", 40);  // W21E: another class
  // RUNNER_102 comes second where the limit is 1, and RUNNER_115 has the fastest time of the three
  // but a class that is not checked, so one line is left.
  EXPECT_EQ(applied.lines, QStringList{style + " RUNNER_101 @FINISH_POINT"});

  // An intermediate time at a point of the class prints that point.
  applied.lines.clear();
  const QString radio = QStringLiteral("POINT_Radio 1");
  // The point filter was never switched on for this job, so a radio point passes as the finish
  // did. The time is 10 hours 40 minutes, 38400 seconds.
  Journal(*desk).AddGotIntermediateTime(QStringLiteral("RUNNER_105"), radio,
                                        (10 * 3600 + 40 * 60) * ShellTest::kSecond);
  SendAndWaitForBatch(*desk);
  WaitFor([&] { return !applied.lines.isEmpty(); }, 3000);
  EXPECT_EQ(applied.lines, QStringList{style + " RUNNER_105 @" + radio});
  root.clientSystem.XmlDataObject()->SetDocumentSource(nullptr);
}

}  // namespace
}  // namespace OrvikClientCtrl2::AutoPrintWindowsTest
