/*
 * Tests the counter label on a sample event run by live nodes. The fixture first enters results on
 * root and waits for them to count, then makes the label, which shows zeros until it is bound to
 * root's client system. From then on it must follow results that reach root from another node. The
 * remaining tests need no binding: they check the fixed size and the background colour that the
 * label shares with the search box through BarControl.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "client/entities/clsRunnerData.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/ctlCounterLabel.h"
#include "controls/shell/ctlSearchBox.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;
using ShellTest::Program;

// The order is started, finished, not finished, and the expected lists below rely on it.
QStringList Counts(const ctlCounterLabel& label) {
  return {label.StartCountLabel()->text(), label.FinishCountLabel()->text(),
          label.NotFinishCountLabel()->text()};
}

// A counter label of the root on the sample event in which ten competitors
// started and seven of them finished: the others did not start.
class CounterLabelTest : public ShellTest::SampleEventNodes {
 protected:
  void SetUp() override {
    ShellTest::SampleEventNodes::SetUp();
    const auto& runners = *Main(root).RunnerDataTable();
    // With more than ten runners, positions 1 to 10 exist and at least one runner is left to be
    // marked "DNS".
    ASSERT_GT(runners.Count(), 10);
    // Item counts from 1. Positions 1 to 7 get a result, 8 to 10 get nothing and so stay started
    // but not finished, and the rest get "DNS", which gives 10, 7 and 3.
    for (int position = 1; position <= runners.Count(); ++position) {
      const QString runner = runners.Item(position)->ObjectId();
      if (position > 10)
        Journal(root).AddCompulsoryResultEdit(runner, QStringLiteral("DNS"), -1.0, 0, -1.0, 0, 0,
                                              0);
      else if (position <= 7)
        GiveResult(root, runner);
    }
    SendAndWait(root, [this] { return Main(root).FinishCount() == 7; });
    label = qobject_cast<ctlCounterLabel*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlCounterLabel"), &host));
    ASSERT_NE(label, nullptr);
  }

  static void GiveResult(Program& node, const QString& runner) {
    Journal(node).AddGotPrimaryTime(runner, QStringLiteral("OK"), 40 * 60 * ShellTest::kSecond, 0,
                                    11 * 3600 * ShellTest::kSecond, 0);
  }

  // Owns the label as its parent. Being a member of the derived fixture, it is destroyed before
  // the base fixture that the label's binding depends on.
  QWidget host;
  ctlCounterLabel* label = nullptr;
};

TEST_F(CounterLabelTest, ShowsTheStartedFinishedAndLeftAndFollowsAResultFromAnotherNode) {
  EXPECT_EQ(Counts(*label), (QStringList{"0", "0", "0"})) << "nothing before the binding";
  label->setClientSystemObject(&root.clientSystem);
  EXPECT_EQ(Counts(*label), (QStringList{"10", "7", "3"}));
  label->show();
  SaveWindowScreenshot(*label, QStringLiteral("ctlCounterLabel"));

  JoinDesk();
  // Runner 8 is the first of the three without a result, so finished goes from 7 to 8 and left
  // from 3 to 2, while started stays at 10.
  GiveResult(*desk, Main(root).RunnerDataTable()->Item(8)->ObjectId());
  // Waits on the label's own text, since the result is entered on desk and has to travel to root
  // before the label can change.
  SendAndWait(*desk, [this] { return label->FinishCountLabel()->text() == QStringLiteral("8"); });
  EXPECT_EQ(Counts(*label), (QStringList{"10", "8", "2"}));
}

// 1545 twips wide and 330 high, or higher where its counts' font needs it.
TEST_F(CounterLabelTest, SnapsBackTo1545By330TwipsWhateverTheHostAsks) {
  const QSize own = label->size();
  EXPECT_EQ(own.width(), ToPixels(1545));
  EXPECT_GE(own.height(), ToPixels(330));
  // Smaller, larger and nominal: where the font needs more than 330 twips, even the nominal height
  // must be corrected.
  for (const QSize asked :
       {QSize(ToPixels(600), ToPixels(150)), QSize(ToPixels(4000), ToPixels(900)),
        QSize(ToPixels(1545), ToPixels(330))}) {
    SCOPED_TRACE(asked.width());
    label->resize(asked);
    EXPECT_EQ(label->size(), own);
  }
}

// The search box and the counter label keep their colour with the host's design.
TEST_F(CounterLabelTest, ABarControlReportsANewBackColourOnce) {
  for (const char* name : {"OrvikControl2.ctlCounterLabel", "OrvikControl2.ctlSearchBox"}) {
    SCOPED_TRACE(name);
    auto* bar = qobject_cast<BarControl*>(ControlFactory::Create(QString::fromLatin1(name), &host));
    ASSERT_NE(bar, nullptr);
    QStringList changed;
    QObject::connect(bar, &BarControl::PropertyChanged,
                     [&changed](const QString& property) { changed << property; });
    EXPECT_EQ(bar->BackColor(), QColor(0xC0, 0xC0, 0xC0));
    // Setting the colour it already has must not emit the signal.
    bar->setBackColor(QColor(0xC0, 0xC0, 0xC0));
    EXPECT_TRUE(changed.isEmpty());
    bar->setBackColor(QColor(255, 255, 224));
    bar->setBackColor(QColor(255, 255, 224));
    // Two calls with the new colour leave one entry, so the repeated call was silent.
    EXPECT_EQ(changed, QStringList{QStringLiteral("BackColor")});
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(255, 255, 224));
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
