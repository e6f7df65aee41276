/*
 * Drives the individual report through two nodes: results are recorded on the desk, travel to the
 * viewer, and the view's lines are compared there as text. The data arrive later, so each
 * recording comes with a condition to wait for: the lines themselves or, where the list must stay
 * as it is, the viewer's main data. Filter changes and rebuilds are compared right away, so they
 * have to be complete when the click or the emit returns. The last test needs no second node: it
 * binds the view to a root with a relay event, where a line stands for a team member.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <tuple>
#include <vector>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "controls/resultviews/ctlIndividualReportView.h"
#include "controls/resultviews/frmClassFilterSetting.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/RelayEventRoot.h"
#include "controls/shell/ReportPassings.h"
#include "controls/shell/ViewerNodes.h"
#include "controls/shell/ctlClassCheckList.h"
#include "controls/shell/ctlRelayClassCheckList.h"
#include "support/EventLoopWait.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using ShellTest::Finish;
using ShellTest::kSecond;
using ShellTest::RunnerOf;
using FinishChanges = OrvikClient2::clsChangesData;

// B shows the report in a host made for its view type; A records finishes
// and corrections: 101 (M21E, start 10:00) and 139 (W40, start 10:03).
class IndividualReportViewTest : public ShellTest::ViewerNodes {
 protected:
  void SetUp() override {
    ViewerNodes::SetUp();
    view = HostView<ctlIndividualReportView>(host, ovtIndividualReportView, QRect(0, 0, 820, 300));
    // A fatal failure in SetUp keeps the test body from running, so the tests may use view
    // unchecked.
    ASSERT_NE(view, nullptr);
  }
  QStringList Lines() const { return ShellTest::ListLines(*view->List()); }
  // Start number, class, name, club and country as B holds them.
  QString Head(int startNumber, const char* className) {
    // The runner must already be in the viewer's data, as the pointer is dereferenced unchecked.
    // The text ends in three spaces, so a test appends the result part directly.
    const OrvikClient2::clsRunnerData& runner = *Main(viewer).RunnerData(RunnerOf(startNumber));
    return QStringLiteral("(%1)   %2   ").arg(startNumber).arg(QLatin1String(className)) +
           runner.RunnerName() + QStringLiteral("   ") + runner.ClubName() + QStringLiteral("   ") +
           runner.CountryName() + QStringLiteral("   ");
  }
  // Waits for exactly two lines, so it belongs at the start of a test, with an empty list and no
  // filter. 139 is recorded last and stands on top although its clock time, 10:33, is before the
  // 10:40 of 101: the order is that of recording.
  void FinishBoth() {
    RecordOnDesk(
        [](FinishChanges& journal) {
          Finish(journal, 101, 40, 10 * 3600 + 2400);
          Finish(journal, 139, 30, 10 * 3600 + 180 + 1800);
        },
        [this] { return Lines().size() == 2; });
  }
  // Asked anew for each use, because every opening gives the view another dialog.
  frmClassFilterSetting* OpenedDialog() const { return view->FilterSetting(); }
  // The button is looked up by object name, not by caption, and must exist in the window.
  static void Press(QWidget& window, const char* button) {
    window.findChild<QPushButton*>(QLatin1String(button))->click();
  }

  ctlView host{&window};
  ctlIndividualReportView* view = nullptr;
};

TEST_F(IndividualReportViewTest, FinishesAndCorrectionsGoOnTopAndARebuildDropsTheCorrections) {
  struct Batch {
    const char* what;
    std::function<void(FinishChanges&)> record;
    // The lines added, top first: (start number, class, the rest).
    std::vector<std::tuple<int, const char*, const char*>> added;
  };
  const std::vector<Batch> batches{
      {"two finishes, the later one on top",
       [](FinishChanges& journal) {
         Finish(journal, 101, 40, 10 * 3600 + 2400);
         Finish(journal, 139, 30, 10 * 3600 + 180 + 1800);
       },
       {{139, "W40", "0:30:00    1st"}, {101, "M21E", "0:40:00    1st"}}},
      {"a corrected result shows the earlier one and the arrow",
       [](FinishChanges& journal) {
         journal.AddCompulsoryResultEdit(RunnerOf(101), QStringLiteral("OK"), 38 * 60 * kSecond, 0,
                                         -1.0, 0, 0, 0);
       },
       {{101, "M21E", "0:40:00 -> 0:38:00    1st"}}},
      {"a passing adds nothing",
       [](FinishChanges& journal) {
         ShellTest::PassPoint(journal, 102, "Radio 1", 10 * 3600 + 1500);
       },
       {}},
  };
  // Grows with the batches, since lines already shown stay below the new ones. Added lines go in
  // front: after the correction, 101 stands above 139 and the first line of 101.
  QStringList expected;
  for (const Batch& batch : batches) {
    SCOPED_TRACE(batch.what);
    QStringList added;
    for (const auto& [number, className, rest] : batch.added)
      added << Head(number, className) + QLatin1String(rest);
    expected = added + expected;
    // A batch that adds nothing would meet the comparison of the lines before it had even arrived.
    // It waits for the passing time of 102 in the viewer's data instead, so the check below really
    // comes after the passing.
    RecordOnDesk(batch.record, [this, &expected, &batch] {
      return batch.added.empty() ? !Main(viewer)
                                        .RunnerData(RunnerOf(102))
                                        ->IntermediateRecordTimeToString(1)
                                        .isEmpty()
                                 : Lines() == expected;
    });
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(view->List()->currentRow(), 0);
  }
  // The correction has a line of its own, so 101 is listed twice.
  EXPECT_EQ(view->LineRunnerIds(), (QStringList{"RUNNER_101", "RUNNER_139", "RUNNER_101"}));

  // Makes the view rebuild its list at once. The correction line goes, and the remaining line of
  // 101 shows 0:38:00 instead of 0:40:00.
  emit Main(viewer).ExpressionDefaultChanged();
  EXPECT_EQ(Lines(), (QStringList{Head(139, "W40") + "0:30:00    1st",
                                  Head(101, "M21E") + "0:38:00    1st"}))
      << "the rebuild lists the finishes with the present results, no correction";
}

TEST_F(IndividualReportViewTest, TheClassFilterKeepsTheChosenClassesWhileItsBoxIsTicked) {
  FinishBoth();
  const QStringList all = Lines();

  view->FilterBox()->click();
  ASSERT_NE(OpenedDialog(), nullptr) << "ticking the box opens the dialog";
  EXPECT_TRUE(view->FilterBox()->isChecked());
  Press(*OpenedDialog(), "cmdCancel");
  EXPECT_TRUE(view->FilterBox()->isChecked()) << "Cancel leaves the box ticked";
  EXPECT_EQ(Lines(), all) << "and the lines as they were";

  // This opens another dialog while the box stays ticked, so OK below puts the choice into effect
  // without a further click on the box.
  view->SettingButton()->click();
  ASSERT_NE(OpenedDialog(), nullptr);
  OpenedDialog()->ClassList()->setSelectionTable(
      std::make_shared<QStringList>(QStringList{"CLASS_W40"}));
  OpenedDialog()->show();
  EXPECT_TRUE(SaveWindowScreenshot(*OpenedDialog(), QStringLiteral("frmClassFilterSetting")));
  Press(*OpenedDialog(), "cmdOK");
  EXPECT_EQ(view->LineRunnerIds(), QStringList{"RUNNER_139"});
  EXPECT_EQ(view->ClassLabel()->text(), QStringLiteral("W40 "));
  EXPECT_TRUE(SaveWindowScreenshot(host, QStringLiteral("ctlIndividualReportView")));

  // A later finish of a class not chosen is not reported.
  RecordOnDesk([](FinishChanges& journal) { Finish(journal, 102, 41, 10 * 3600 + 240 + 2460); },
               [this] { return Main(viewer).RunnerData(RunnerOf(102))->FinishTime() > 0; });
  // The wait was for the finish in the main data, so 102 is missing because of its class and not
  // because it is still on the way.
  EXPECT_EQ(view->LineRunnerIds(), QStringList{"RUNNER_139"});

  view->SettingButton()->click();
  OpenedDialog()->ClassList()->ClearAll();
  OpenedDialog()->RelayClassList()->SelectAll();
  Press(*OpenedDialog(), "cmdOK");
  EXPECT_TRUE(Lines().isEmpty()) << "with relay classes only, every individual is filtered out";

  view->FilterBox()->click();
  EXPECT_FALSE(view->FilterBox()->isChecked());
  // 102 finished while the filter was on and appears now: the rebuild reads the main data, so what
  // the filter held back is not lost.
  EXPECT_EQ(view->LineRunnerIds(), (QStringList{"RUNNER_102", "RUNNER_139", "RUNNER_101"}))
      << "unticking rebuilds without the filter";
}

TEST_F(IndividualReportViewTest, OnlyTheDialogOpenedLastReportsToTheView) {
  FinishBoth();
  view->SettingButton()->click();
  // The first dialog has to outlive the opening of the second, as it is still operated below. The
  // QPointer would turn null if it were deleted.
  QPointer<frmClassFilterSetting> first = OpenedDialog();
  view->SettingButton()->click();
  ASSERT_NE(OpenedDialog(), first);
  // With no class chosen, an OK that was heard would empty the list, so two remaining lines prove
  // it was not.
  first->ClassList()->ClearAll();
  Press(*first, "cmdOK");
  EXPECT_EQ(Lines().size(), 2) << "the earlier dialog is no longer heard";
  OpenedDialog()->ClassList()->setSelectionTable(
      std::make_shared<QStringList>(QStringList{"CLASS_M21E"}));
  Press(*OpenedDialog(), "cmdOK");
  // The box was never clicked in this test: OK in the dialog is enough to make the filter work.
  EXPECT_EQ(view->LineRunnerIds(), QStringList{"RUNNER_101"});
}

TEST_F(IndividualReportViewTest, AClickOnALineReportsItsRunner) {
  FinishBoth();
  QStringList clicked;
  QObject::connect(&host, &ctlView::ObjectClicked,
                   [&clicked](const QString& objectId) { clicked << objectId; });
  QListWidget& list = *view->List();
  // Item 1 is 101, below the later recorded 139. Item rectangles are in viewport coordinates, so
  // the click has to go to the viewport.
  ClickWidgetAt(list.viewport(), list.visualItemRect(list.item(1)).center());
  EXPECT_EQ(clicked, QStringList{"RUNNER_101"});
}

// The root on the relay fixture event shows the report itself.
TEST(IndividualReportViewRelayTest, AMemberLineShowsItsTeamAndTheRankBeforeOnlyWhenLive) {
  ShellTest::RelayEventRoot root;
  ASSERT_TRUE(root.Ready());
  auto view = root.MakeBound<ctlIndividualReportView>("ctlIndividualReportView");
  ASSERT_NE(view, nullptr);
  FinishChanges& journal = root.Journal();
  const auto lines = [&view] { return ShellTest::ListLines(*view->List()); };

  // The legs are sent one by one, so that the first line is written while the team has only
  // 0:30:00. The second leg adds 32 minutes, giving 1:02:00, and finds a rank to show before the
  // arrow.
  Finish(journal, 101, 30, 10 * 3600 + 1800);
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(TestSupport::WaitFor([&] { return lines().size() == 1; }));
  Finish(journal, 102, 32, 11 * 3600 + 120);
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(TestSupport::WaitFor([&] { return lines().size() == 2; }));
  EXPECT_EQ(
      lines(),
      (QStringList{"H21   Forest A      (Leg2)  Bertil  0:32:00    (Team) 1:02:00    1st -> 1st",
                   "H21   Forest A      (Leg1)  Anders  0:30:00    (Team) 0:30:00    1st"}));
  EXPECT_EQ(view->LineRunnerIds(), (QStringList{"RUNNER_102", "RUNNER_101"}))
      << "a relay line stands for the member";

  // After the rebuild the line of leg 1 also carries the team's present 1:02:00, no longer the
  // 0:30:00 of the moment it was written.
  emit root.DataSystem()->MainDataObject()->ExpressionDefaultChanged();
  EXPECT_EQ(lines(),
            (QStringList{"H21   Forest A      (Leg2)  Bertil  0:32:00    (Team) 1:02:00    1st",
                         "H21   Forest A      (Leg1)  Anders  0:30:00    (Team) 1:02:00    1st"}))
      << "rebuilt with the present results and without the rank before";

  // A member passes by its team's relay class alone, never by its own class.
  const auto filter = [&view](const QStringList& classes, const QStringList& relayClasses) {
    view->SettingButton()->click();
    view->FilterSetting()->ClassList()->setSelectionTable(std::make_shared<QStringList>(classes));
    view->FilterSetting()->RelayClassList()->setSelectionTable(
        std::make_shared<QStringList>(relayClasses));
    view->FilterSetting()->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  };
  filter({}, {"RELAY_CLASS_H21"});
  EXPECT_EQ(view->LineRunnerIds(), (QStringList{"RUNNER_102", "RUNNER_101"}));
  // The members' own class is chosen here but another relay class, and that empties the list.
  filter({"CLASS_H21"}, {"RELAY_CLASS_D21"});
  EXPECT_TRUE(lines().isEmpty());
}

}  // namespace
}  // namespace OrvikClientCtrl2
