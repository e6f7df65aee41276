#include <QCheckBox>
#include <QLineEdit>

#include "client/data/clsDataSystem.h"
#include "client/entities/clsClassData.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/setup/ctlEventEdit.h"
#include "eventmanager/classes/ScoreTestSupport.h"
#include "eventmanager/classes/YesNoOptions.h"
#include "eventmanager/classes/frmManagerScClassEdit.h"
#include "eventmanager/startup/frmNewSingleEvent.h"
#include "launcher/ConsoleProcess.h"

namespace OrvikEventManager2::ScoreTest {
namespace {

using Box = frmManagerScClassEdit::Box;
using EventManagerTest::WaitFor;
using OrvikMenu2::LauncherTest::ConsoleProcess;

// The score rules of the class on a node, one text: standard time, penalty
// seconds and points, maximum time, finish codes (sorted: the node keeps
// them in an order of its own), lift-up start and the points of 31 and 45.
QString NodeRules(const OrvikClient2::clsScoreData& score, const QString& className) {
  for (const auto& scoreClass : score.ScoreClassTable()) {
    if (scoreClass->ClassDataObject() == nullptr || scoreClass->ClassDataObject()->ClassName() != className)
      continue;
    QStringList finishCodes = scoreClass->PunchingFinishCodeToString().split(u'/');
    finishCodes.sort();
    return QStringLiteral("%1 %2s/%3 %4 %5 %6 31=%7 45=%8%9")
        .arg(scoreClass->StandardTimeToString(), QString::number(scoreClass->StandardDeductionRate()))
        .arg(scoreClass->StandardDeductionPoint())
        .arg(scoreClass->MaximumTimeToString(), finishCodes.join(u'/'),
             scoreClass->IsLiftUpStart() ? QStringLiteral("lift-up") : QStringLiteral("list"))
        .arg(scoreClass->ControlPoint(QStringLiteral("31")))
        .arg(scoreClass->ControlPoint(QStringLiteral("45")))
        .arg(scoreClass->ControlPointMultiple(QStringLiteral("45")) ? QStringLiteral("+") : QString());
  }
  return QStringLiteral("<no score class>");
}

class ScoreNetworkTest : public ScoreFixture {
 protected:
  // A console serves the folder as its root and a node joins it; both must
  // come to hold `expected` for M21E and W21E.
  void ExpectConsoleAndNodeHold(const QStringList& expected) {
    QTemporaryDir consoleHome;
    const qint32 port = OrvikMenu2::LauncherTest::FreePort();
    ConsoleProcess console(consoleHome.path(), QStringLiteral("rootpc"), port,
                           QStringList{QStringLiteral("/a:") + folder});
    ASSERT_TRUE(console.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(port)))
        << console.Output().toStdString();
    OrvikClientCtrl2::NetViewsTest::Program node(QStringLiteral("desk2"), false);
    ASSERT_TRUE(node.Join(port)) << console.Output().toStdString();
    const auto* score = dynamic_cast<const OrvikClient2::clsScoreData*>(
        node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Score));
    ASSERT_NE(score, nullptr);
    const auto rules = [&] {
      return QStringList{NodeRules(*score, QStringLiteral("M21E")), NodeRules(*score, QStringLiteral("W21E"))};
    };
    EXPECT_TRUE(WaitFor([&] { return rules() == expected; })) << rules().join(u'\n').toStdString();
  }
  void ApplyAndClose() {
    ASSERT_TRUE(window->ApplyButton()->isEnabled());
    window->ApplyButton()->click();
    EXPECT_FALSE(window->ApplyButton()->isEnabled());
    window->close();
    delete window.data();
  }
};

// The organiser makes the sample a score event in the event data dialog,
// sets the rules in the score pages and applies; a console serving the
// folder and a node joining it score by those rules, and by the new ones
// after a second edit and a restart.
TEST_F(ScoreNetworkTest, TheRulesSetInTheScorePagesReachAConsoleAndAJoinedNode) {
  Open();
  window->EditEventData();
  frmNewSingleEvent* eventData = window->EventDataDialog();
  ASSERT_NE(eventData, nullptr);
  ASSERT_TRUE(WaitFor([&] { return !eventData->EditPanel()->isHidden(); }));
  eventData->Editor()->FileNameBox()->setText(QStringLiteral("results"));  // the sample has none
  eventData->Editor()->ScoreBox()->setChecked(true);
  eventData->Confirm();
  ASSERT_TRUE(WaitFor([&] { return Document().ScoreOption(); })) << prompt.MessageTexts().join(u'|').toStdString();
  window->RefreshScorePanelButton();
  window->ShowPanel(kScorePage);

  prompt.QueueFiles({qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/tests/fixtures/scorepoint/ScorePoint.csv")});
  PointPage().ImportButton()->click();
  OpenRow(ScoreClassPage(), 1);
  frmManagerScClassEdit& m21e = *Owned<frmManagerScClassEdit>().last();
  m21e.DataBox(Box::kCompetitionTime)->setText(QStringLiteral("1:00:00"));
  m21e.SecondBox()->setText(QStringLiteral("60"));
  m21e.PointBox()->setText(QStringLiteral("1"));
  m21e.DataBox(Box::kMaximumTime)->setText(QStringLiteral("1:30:00"));
  m21e.DataBox(Box::kFinishCodes)->setText(QStringLiteral("F"));
  ASSERT_TRUE(m21e.Confirm());
  OpenRow(ScoreClassPage(), 2);
  frmManagerScClassEdit& w21e = *Owned<frmManagerScClassEdit>().last();
  w21e.StartOptions()->Choose(true);
  ASSERT_TRUE(w21e.Confirm());
  ApplyAndClose();
  ExpectConsoleAndNodeHold({"1:00:00 60s/1 1:30:00 F list 31=10 45=30+", "-:--:-- 0s/0 -:--:--  lift-up 31=20 45=30"});

  OpenScorePanel();
  OpenRow(ScoreClassPage(), 1);
  frmManagerScClassEdit& again = *Owned<frmManagerScClassEdit>().last();
  EXPECT_EQ(again.DataBox(Box::kCompetitionTime)->text(), "1:00:00") << "the saved rules load again";
  again.DataBox(Box::kCompetitionTime)->setText(QStringLiteral("45"));
  ASSERT_TRUE(again.CheckBox(again.DataBox(Box::kCompetitionTime)));
  again.DataBox(Box::kFinishCodes)->setText(QStringLiteral("F/100"));
  ASSERT_TRUE(again.Confirm());
  ApplyAndClose();
  ExpectConsoleAndNodeHold({"0:45:00 60s/1 1:30:00 100/F list 31=10 45=30+", "-:--:-- 0s/0 -:--:--  lift-up 31=20 45=30"});
}

}  // namespace
}  // namespace OrvikEventManager2::ScoreTest
