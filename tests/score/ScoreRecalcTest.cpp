#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/score/clsScoreClassData.h"
#include "common/CbasGeneralFiles.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionResources.h"
#include "common/ctlListBox.h"
#include "controls/shell/ctlClassCheckList.h"
#include "score/frmScoreRecalc.h"
#include "support/WindowScreenshot.h"
#include "tests/score/ScoreDeskTestSupport.h"

namespace OrvikScore2::ScoreDeskTest {
namespace {

using Common::basCommonFunction::GetResourceText;

// Runners 181 and 182 of S60 have read their cards at the desk; 183 and 184
// have not finished. The recalculation window is opened by the program's
// opener on the desk's score system.
class ScoreRecalcTest : public ScoreDeskTest {
 protected:
  void SetUp() override {
    ScoreDeskTest::SetUp();
    if (HasFatalFailure()) return;
    OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
    ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
    frmScoreCardReader* reader = OpenReader();
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(ConnectEmit(*reader, unit));
    const int rootLogLines = LogTexts(root).size();
    Read(unit, Runner181Frame());
    Read(unit, EmitFrame(kCard182, {{31, 300}, {33, 600}, {100, 2400}}));
    // The root's log lines of the two reads too: a test counts the lines a
    // run adds.
    ASSERT_TRUE(WaitUntil([&] {
      const auto* first = ScoreRunner(listener, "RUNNER_181");
      const auto* second = ScoreRunner(listener, "RUNNER_182");
      return first && second && !first->Result().isEmpty() && !second->Result().isEmpty() &&
             LogTexts(root).size() == rootLogLines + 2;
    }));
    reader->close();
    window_ = qobject_cast<frmScoreRecalc*>(basScore::ShowScoreRecalcWindow(&scoreSystem));
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    if (window_) delete window_.data();
    ScoreDeskTest::TearDown();
  }

  QStringList Lines() const {
    QStringList lines;
    // The list box shows what its items hold; read them through the grid.
    const auto* grid = window_->ResultList()->findChild<QTableWidget*>();
    for (int row = 0; grid && row < grid->rowCount(); ++row)
      lines << (grid->item(row, 0) ? grid->item(row, 0)->text() : QString());
    return lines;
  }
  QString Line(const char* runnerId, const char* oldResult, const char* newResult) {
    const OrvikClient2::clsRunnerData& runner = DeskRunner(runnerId);
    return QStringLiteral("(%1) %2    %3 %4 %5")
        .arg(runner.StartNumber(), 3, 10, QLatin1Char('0'))
        .arg(runner.RunnerName(), QString::fromLatin1(oldResult), GetResourceText("RES_CLIENT_RIGHT_ARROW"),
             QString::fromLatin1(newResult));
  }
  QString ListenerResult(const char* runnerId) {
    const auto* scored = ScoreRunner(listener, runnerId);
    return scored ? scored->Result() : QString();
  }
  // The points of control 31 in the event's score table, renewed on the
  // root as the event manager writes it; the desk takes the table again.
  void ChangePointsOf31(const char* points) {
    QStringList lines =
        Common::CbasGeneral::ReadTextLines(folder.filePath(QStringLiteral("Score.dat"))).value_or(QStringList());
    lines.removeAll(QString());
    lines.replaceInStrings(QStringLiteral("31,31,10"), QStringLiteral("31,31,") + QLatin1String(points));
    root.clientSystem.NetworkSystemObject()->SyncDataObject(QStringLiteral("SCORE"))->RenewData(
        lines.join(Common::DelimiterTokens::kLineDelimiter));
    desk.clientSystem.Disconnect();
    ASSERT_TRUE(WaitUntil([this] { return !desk.IsConnected(); }));
    ASSERT_TRUE(desk.Join(port));
    ASSERT_TRUE(WaitUntil([&] {
      const auto* s60 = Score(desk).ScoreClassData(QStringLiteral("CLASS_S60"));
      return s60 && s60->ControlPoint(QStringLiteral("31")) == QString::fromLatin1(points).toFloat();
    }));
  }
  int RootLogLines() { return LogTexts(root).size(); }
  void SelectAllAndExecute() {
    window_->SelectAllButton()->click();
    window_->ExecuteButton()->click();
  }

  QPointer<frmScoreRecalc> window_;
};

TEST_F(ScoreRecalcTest, ARunRescoresTheFinishedCompetitorsOfTheChosenClassesAndPostsThem) {
  EXPECT_EQ(window_->windowTitle(), GetResourceText("RES_WINDOW_TITLE_SCORE_RECHECK"));
  EXPECT_FALSE(window_->MainPanel()->isHidden());
  const QString before181 = ListenerResult("RUNNER_181");
  const QString before182 = ListenerResult("RUNNER_182");

  // Nothing chosen: nothing is posted, the button comes back.
  const int logLines = RootLogLines();
  ASSERT_TRUE(window_->ClassList()->SelectionTable()->isEmpty());
  window_->ExecuteButton()->click();
  EXPECT_TRUE(Lines().isEmpty());
  EXPECT_TRUE(window_->ExecuteButton()->isEnabled());
  Run(300);
  EXPECT_EQ(RootLogLines(), logLines);

  // Control 31 now gives 5 points less: every finished competitor of S60
  // is listed with the old and the new result; 183 and 184 have no finish.
  ChangePointsOf31("5");
  SelectAllAndExecute();
  ASSERT_TRUE(WaitUntil([&] { return ListenerResult("RUNNER_181") != before181; }));
  ASSERT_TRUE(WaitUntil([&] { return ListenerResult("RUNNER_182") != before182; }));
  const QString after181 = ListenerResult("RUNNER_181");
  const QString after182 = ListenerResult("RUNNER_182");
  EXPECT_EQ(Lines(), (QStringList{Line("RUNNER_182", before182.toUtf8(), after182.toUtf8()),
                                  Line("RUNNER_181", before181.toUtf8(), after181.toUtf8())}));
  EXPECT_TRUE(window_->ExecuteButton()->isEnabled());
  EXPECT_TRUE(window_->ClassList()->SelectionTable()->isEmpty()) << "the selection goes after a run";
  ASSERT_TRUE(WaitUntil([&] { return RootLogLines() == logLines + 2; }));
  EXPECT_TRUE(SaveWindowScreenshot(*window_, QStringLiteral("score-recalc-after-run")));

  // Again without a change: equal results, posted again.
  SelectAllAndExecute();
  EXPECT_EQ(Lines(), (QStringList{Line("RUNNER_182", after182.toUtf8(), after182.toUtf8()),
                                  Line("RUNNER_181", after181.toUtf8(), after181.toUtf8())}));
  EXPECT_TRUE(WaitUntil([&] { return RootLogLines() == logLines + 4; }));
}

// A competitor whose re-scoring fails part-way (here its name cannot go
// into the operation log) sends nothing of it; its line says so, the run
// goes on with the next competitor and the button comes back.
TEST_F(ScoreRecalcTest, ACompetitorWhoseRunFailsIsListedAndLeavesNothingInTheJournals) {
  const QString before181 = ListenerResult("RUNNER_181");
  const QString before182 = ListenerResult("RUNNER_182");
  ChangePointsOf31("5");
  OrvikClient2::clsRunnerData& runner =
      *desk.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(QStringLiteral("RUNNER_182"));
  const QString badName = QStringLiteral("Cut") + Common::DelimiterTokens::kLineDelimiter + QStringLiteral("Name");
  runner.setRunnerName1(badName);
  runner.setRunnerName2(badName);
  const int logLines = RootLogLines();

  SelectAllAndExecute();
  const QStringList lines = Lines();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("(182) ") + badName + QStringLiteral("    ")));
  EXPECT_TRUE(lines.at(0).contains(GetResourceText("RES_MESSAGE_SCORE_RECHECK_FAILED").section(u'$', 0, 0)))
      << lines.at(0).toStdString();
  EXPECT_TRUE(window_->ExecuteButton()->isEnabled());
  EXPECT_EQ(desk.clientSystem.DataSystemObject()->ChangesDataObject()->StockCount(), 0);
  EXPECT_EQ(desk.clientSystem.OperationDataObject()->StockCount(), 0);
  // Only the competitor re-scored whole reaches the other nodes.
  ASSERT_TRUE(WaitUntil([&] { return ListenerResult("RUNNER_181") != before181; }));
  EXPECT_EQ(lines.at(1), Line("RUNNER_181", before181.toUtf8(), ListenerResult("RUNNER_181").toUtf8()));
  ASSERT_TRUE(WaitUntil([&] { return RootLogLines() == logLines + 1; }));
  Run(300);
  EXPECT_EQ(ListenerResult("RUNNER_182"), before182) << "none of its records went out";
  EXPECT_EQ(RootLogLines(), logLines + 1);
}

TEST_F(ScoreRecalcTest, EnterAndEscapeBothClose) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    if (!window_ || window_->isHidden()) window_ = qobject_cast<frmScoreRecalc*>(basScore::ShowScoreRecalcWindow(&scoreSystem));
    ASSERT_NE(window_, nullptr);
    window_->activateWindow();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window_, &press);
    EXPECT_TRUE(window_.isNull() || window_->isHidden());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace OrvikScore2::ScoreDeskTest
