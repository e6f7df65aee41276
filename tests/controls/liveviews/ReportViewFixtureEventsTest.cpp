/*
 * Runs the report view on a relay event and on a score event and compares its lines word for word.
 * A test records results in the root's own journal, sends them with FlashStock and waits until the
 * list has the expected number of lines. New lines go on top, so the expected lists run from the
 * latest to the earliest. Confirming the filter window rebuilds the list from the recorded
 * history, which drops the lines about changed results and applies the conditions.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "client/journal/clsChangesData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "controls/liveviews/ctlReportView.h"
#include "controls/resultviews/ReportConditionTestSupport.h"
#include "controls/resultviews/frmReportFilter.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNodes.h"

namespace OrvikClientCtrl2 {
namespace {

using RelayReportChanges = OrvikClient2::clsChangesData;
using ShellTest::kSecond;

// A relay member finishes after `minutes`.
void RelayLegFinish(RelayReportChanges& journal, int startNumber, int minutes) {
  // The clock time is counted from 10:00 for whichever leg is given: 95 minutes give a running
  // time of 1:35:00 and a finish at 11:35:00.
  journal.AddGotPrimaryTime(QStringLiteral("RUNNER_%1").arg(startNumber), QStringLiteral("OK"),
                            minutes * 60 * kSecond, 0, (10 * 3600 + minutes * 60) * kSecond, 0);
}

// The list of individual classes stays empty, so a match can come only from the relay class.
std::shared_ptr<clsReportFilterItem> RelayCondition(const QString& relayClass, int32_t color) {
  auto condition = ReportFilterTest::ClassCondition({}, {"FINISH_POINT"}, color);
  condition->RelayClassObjectIdList = QStringList{relayClass};
  return condition;
}

// A root on the relay fixture event (relay class H21 of three legs: teams
// 1 "Forest A" with 101 to 103, 2 "Forest B" with 201 to 203) that shows
// the report view itself.
class ReportViewRelayTest : public ::testing::Test {
 protected:
  // The order matters: the event is copied into the temporary folder, the root opens that copy,
  // and the view gets the client system only once the root is open.
  void SetUp() override {
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::CopyFixtureEvent(QStringLiteral("relay/event"),
                                                                 folder.path()));
    ASSERT_TRUE(root.OpenRoot(folder.path(), TestSupport::FreeLoopbackPort()));
    root.clientSystem.ChangeMainForm(&mainWindow);
    view.reset(qobject_cast<ctlReportView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlReportView"), nullptr)));
    ASSERT_NE(view, nullptr);
    view->resize(900, 300);
    view->setClientSystemObject(&root.clientSystem);
  }
  QStringList Lines() const {
    QStringList lines;
    for (int row = 0; row < view->List()->count(); ++row) lines << view->List()->item(row)->text();
    return lines;
  }
  // The parameter lines is the total expected in the list, with those of earlier batches, and not
  // the number added. The batch shows up some time after FlashStock, hence the wait.
  void Record(const std::function<void(RelayReportChanges&)>& record, int lines) {
    auto& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
    record(journal);
    ASSERT_TRUE(journal.FlashStock());
    ASSERT_TRUE(NetViewsTest::WaitFor([&] { return Lines().size() == lines; }));
  }

  // Members are destroyed in reverse order: the view goes first, while the client system it was
  // given still exists, and the folder is removed only after the root that has its event open.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  ShellTest::Program root{QStringLiteral("hq"), true};
  QWidget mainWindow;
  std::unique_ptr<ctlReportView> view;
};

TEST_F(ReportViewRelayTest, MembersAreReportedWithTheirTeamAndMatchedByRelayClass) {
  // The three legs add up to 30 + 62 + 95 = 187 minutes, or 3:07:00. All three lines show this
  // total, even that of the first leg, since they come from one batch.
  Record(
      [](auto& journal) {
        RelayLegFinish(journal, 101, 30);
        RelayLegFinish(journal, 102, 62);
        RelayLegFinish(journal, 103, 95);
      },
      3);
  // The team had no rank before this batch: the rank stands alone.
  EXPECT_EQ(
      Lines(),
      (QStringList{
          "Finish   [01]   H21   Forest A   OK Skog   (Leg3)  Carl  1:35:00    (Team) 3:07:00    1st",
          "Finish   [01]   H21   Forest A   OK Skog   (Leg2)  Bertil  1:02:00    (Team) 3:07:00    "
          "1st",
          "Finish   [01]   H21   Forest A   OK Skog   (Leg1)  Anders  0:30:00    (Team) 3:07:00    "
          "1st"}));

  // Ranked before, the change shows the rank before and after; the team's
  // name and country stand whatever the flags.
  Record(
      [](auto& journal) {
        // One minute more for the last leg, which moves the team from 3:07:00 to 3:08:00.
        journal.AddCompulsoryResultEdit(QStringLiteral("RUNNER_103"), QStringLiteral("OK"),
                                        96 * 60 * kSecond, 0, (10 * 3600 + 96 * 60) * kSecond, 0, 0,
                                        0);
      },
      4);
  EXPECT_EQ(Lines().first(),
            "Result changed   [01]   H21   Forest A      (Leg3)  Carl  1:35:00 -> 1:36:00    (Team) "
            "3:08:00    1st -> 1st");
  // The line just added is the current one.
  EXPECT_EQ(view->List()->currentRow(), 0);
  QStringList clicked;
  QObject::connect(view.get(), &ctlPaneView::ObjectClicked,
                   [&](const QString& objectId) { clicked << objectId; });
  // Emits the list's signal directly, which needs no mouse event and no visible window.
  emit view->List()->itemClicked(view->List()->item(0));
  EXPECT_EQ(clicked, QStringList{"RUNNER_103"}) << "the member, not the team";

  struct Case {
    const char* what;
    ReportViewSettings::Conditions conditions;
    QList<QColor> colors;
  };
  // The colour is a number with red in the lowest byte and green in the next, so 128 * 256 is the
  // green (0, 128, 0) expected from the list.
  const Case cases[] = {
      {"the individual class of the members matches nothing",
       {ReportFilterTest::ClassCondition({"CLASS_H21"}, {"FINISH_POINT"}, 192)},
       {}},
      {"the relay class matches",
       {ReportFilterTest::ClassCondition({"CLASS_H21"}, {"FINISH_POINT"}, 192),
        RelayCondition("RELAY_CLASS_H21", 128 * 256)},
       QList<QColor>(3, QColor(0, 128, 0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportViewSettings settings;
    // With show-all off, a line that no condition matches is not listed at all, so the first case
    // expects no colours rather than black ones.
    settings.AllShowMode = false;
    settings.FilterList = c.conditions;
    // The click opens the filter window, DataSet fills it and OK hands the settings to the view;
    // the list is read only after that.
    view->SettingButton()->click();
    view->FilterSetting()->DataSet(&root.clientSystem, settings);
    view->FilterSetting()->OkButton()->click();
    QList<QColor> colors;
    for (int row = 0; row < view->List()->count(); ++row)
      colors << view->List()->item(row)->foreground().color();
    // Three colours for what were four lines, because the rebuild drops the changed result.
    EXPECT_EQ(colors, c.colors);
  }
  // Rebuilt: no result change, and the rank alone.
  EXPECT_EQ(
      Lines().first(),
      "Finish   [01]   H21   Forest A   OK Skog   (Leg3)  Carl  1:36:00    (Team) 3:08:00    1st");
}

// On the score fixture (S60 a score class, Open not) a score runner shows
// the score with the record time in brackets, and the score rank.
TEST(ReportViewScoreTest, AScoreRunnerShowsTheScoreWithItsTimeInBrackets) {
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  ASSERT_TRUE(OrvikClient2::ClientSystemTest::CopyFixtureEvent(QStringLiteral("score/event"),
                                                               folder.path()));
  ShellTest::Program root{QStringLiteral("hq"), true};
  ASSERT_TRUE(root.OpenRoot(folder.path(), TestSupport::FreeLoopbackPort()));
  QWidget mainWindow;
  root.clientSystem.ChangeMainForm(&mainWindow);
  // Declared after the root, so it is destroyed before the client system it is given.
  ctlReportView view;
  view.setClientSystemObject(&root.clientSystem);
  auto& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
  // Clock time that many minutes after 10:00, so at(50) is 10:50:00.
  const auto at = [](int minutes) { return (10 * 3600 + minutes * 60) * kSecond; };
  // Both runners get the same 50 minutes, so the two lines differ in form only through their
  // classes.
  journal.AddGotPrimaryTime(QStringLiteral("RUNNER_1"), QStringLiteral("OK"), 50 * 60 * kSecond, 0,
                            at(50), 0);
  journal.AddGotPrimaryTime(QStringLiteral("RUNNER_3"), QStringLiteral("OK"), 50 * 60 * kSecond, 0,
                            at(50), 0);
  ASSERT_TRUE(journal.FlashStock());
  // Both finishes must be listed before the correction is recorded, so that it comes as a batch of
  // its own and adds a third line.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return view.List()->count() == 2; }));
  journal.AddCompulsoryResultEdit(QStringLiteral("RUNNER_1"), QStringLiteral("OK"),
                                  45 * 60 * kSecond, 0, at(45), 0, 0, 0);
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return view.List()->count() == 3; }));
  QStringList lines;
  for (int row = 0; row < view.List()->count(); ++row) lines << view.List()->item(row)->text();
  EXPECT_EQ(lines,
            (QStringList{"Result changed   (001)   S60   Ann   Nord OK   -> 0pt  (0:45:00)    1st",
                         "Finish   (003)   Open   Cid   Alpha   0:50:00    1st",
                         "Finish   (001)   S60   Ann   Nord OK   0pt  (0:50:00)    1st"}));
}

}  // namespace
}  // namespace OrvikClientCtrl2
