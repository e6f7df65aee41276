#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/entities/clsClassData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SampleEventNetwork.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/basClientControlWindows.h"
#include "score/frmScoreClassInfo.h"
#include "score/frmScoreMain.h"
#include "support/WindowScreenshot.h"

namespace OrvikScore2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::NetViewsTest::WaitFor;

QStringList GridRow(const OrvikClientCtrl2::ViewGrid& grid, int row) {
  QStringList texts;
  for (int column = 0; column < grid.columnCount(); ++column) texts << grid.Text(row, column);
  return texts;
}

// The desk's main window joined to the sample event's root; the class
// rules views it opens are closed after each test.
class ScoreClassInfoTest : public OrvikClientCtrl2::SampleEventNetworkTest {
 protected:
  void SetUp() override {
    SampleEventNetworkTest::SetUp();
    if (HasFatalFailure()) return;
    main_ = new frmScoreMain(QStringList{QStringLiteral("/a:127.0.0.1:%1").arg(port)});
    main_->show();
    main_->Init();
    ASSERT_TRUE(WaitFor([this] {
      return main_->ClientSystem()->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect &&
             Score().ScoreClassData(QStringLiteral("CLASS_S60")) != nullptr;
    }));
  }
  void TearDown() override {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<frmScoreClassInfo*>(widget) != nullptr) delete widget;
    if (main_) delete main_.data();
  }
  OrvikClient2::clsScoreData& Score() const { return *main_->ScoreSystem()->ScoreDataObject(); }
  // The window the desk shows for an object, as any view or the search box asks for it.
  QObject* Request(const QString& objectId) const {
    return OrvikClientCtrl2::basClientControl::ShowObjectWindow(main_->ClientSystem(), objectId);
  }
  // The desk takes the event's tables again, as it does on every connection.
  void Rejoin() {
    OrvikClient2::clsClientSystem& system = *main_->ClientSystem();
    system.Disconnect();
    ASSERT_TRUE(WaitFor([&] { return system.NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsDisconnect; }));
    system.Connect(QStringLiteral("127.0.0.1:%1").arg(port));
    ASSERT_TRUE(WaitFor([&] { return system.NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect; }));
  }
  frmScoreClassInfo* Rules(const char* classId) const {
    return qobject_cast<frmScoreClassInfo*>(Request(QString::fromLatin1(classId)));
  }

  QPointer<frmScoreMain> main_;
};

TEST_F(ScoreClassInfoTest, ClassRequestsOpenRulesViewsThatCascadeAndOtherInfoOpensTheClassWindow) {
  frmScoreClassInfo* s60 = Rules("CLASS_S60");
  ASSERT_NE(s60, nullptr);
  EXPECT_EQ(s60->ObjectId(), QStringLiteral("CLASS_S60"));
  EXPECT_TRUE(s60->isVisible());
  EXPECT_EQ(s60->windowTitle(), QStringLiteral("S60 - ") + GetResourceText("RES_WINDOW_CLASS_INFO"));
  EXPECT_EQ(s60->ClassNameLabel()->text(), QStringLiteral("S60"));
  EXPECT_EQ(s60->CompetitionTimeLabel()->text(), QStringLiteral("1:00:00"));
  EXPECT_EQ(s60->DeductionLabel()->text(), GetResourceText("RES_CAPTION_SCORE_DEDUCTION_BODY")
                                               .replace(QStringLiteral("$1"), QStringLiteral("60"))
                                               .replace(QStringLiteral("$2"), QStringLiteral("1")));
  EXPECT_EQ(s60->StartLabel()->text(), GetResourceText("RES_NO"));
  EXPECT_EQ(s60->FinishLabel()->text(), QStringLiteral("100"));
  const OrvikClientCtrl2::ViewGrid& grid = *s60->ControlGrid();
  EXPECT_EQ(GridRow(grid, 0), (QStringList{GetResourceText("RES_LABEL_POINT_NUMBER_ON_MAP"),
                                           GetResourceText("RES_LABEL_UNIT_CODE"),
                                           GetResourceText("RES_CAPTION_CONTROL_POINT")}));
  EXPECT_EQ(GridRow(grid, 1), (QStringList{"31", "31", "10"}));
  EXPECT_EQ(grid.rowCount(), 8);
  EXPECT_EQ(grid.currentRow(), 1);
  EXPECT_TRUE(SaveWindowScreenshot(*s60, QStringLiteral("score-class-rules")));

  // Any other object opens the ordinary window.
  QObject* runner = Request(QStringLiteral("RUNNER_181"));
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(qobject_cast<frmScoreClassInfo*>(runner), nullptr);
  delete runner;

  // A class without score rules: the panel stays hidden under the plain caption.
  frmScoreClassInfo* m21e = Rules("CLASS_M21E");
  ASSERT_NE(m21e, nullptr);
  EXPECT_TRUE(m21e->Panel()->isHidden());
  EXPECT_EQ(m21e->windowTitle(), GetResourceText("RES_WINDOW_CLASS_INFO"));
  EXPECT_TRUE(SaveWindowScreenshot(*m21e, QStringLiteral("score-class-rules-none")));
  EXPECT_EQ(m21e->pos(), s60->pos() + QPoint(ToPixels(300), ToPixels(300)));
  frmScoreClassInfo* w21e = Rules("CLASS_W21E");
  ASSERT_NE(w21e, nullptr);
  EXPECT_EQ(w21e->pos(), m21e->pos() + QPoint(ToPixels(300), ToPixels(300)));

  // The class's second window replaces its first and goes by the others.
  const QPointer<frmScoreClassInfo> first = s60;
  frmScoreClassInfo* again = Rules("CLASS_S60");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(first.isNull() || first->isHidden());
  EXPECT_EQ(again->pos(), w21e->pos() + QPoint(ToPixels(300), ToPixels(300)));

  // Other Info: the library's class window, and the rules view goes.
  const QPointer<frmScoreClassInfo> rules = again;
  again->OtherInfoButton()->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(rules.isNull() || rules->isHidden());
  QWidget* classWindow = OrvikClientCtrl2::OpenWindowList::First(QStringLiteral("frmClassInfo"));
  ASSERT_NE(classWindow, nullptr);
  delete classWindow;
}

// The rule texts of the class as they stand when the score data refreshes.
TEST_F(ScoreClassInfoTest, TheRuleTextsFollowTheScoreClassOnEveryRefresh) {
  frmScoreClassInfo* window = Rules("CLASS_S60");
  ASSERT_NE(window, nullptr);
  OrvikClient2::clsScoreClassData& rules = *Score().ScoreClassData(QStringLiteral("CLASS_S60"));
  const QString undefined = GetResourceText("RES_WINDOW_UNDEFINED");
  struct Case {
    const char* name;
    double standardTime;
    int step;
    float points;
    double maximumTime;
    const char* competition;
    const char* deduction;
    const char* maximum;
  };
  const Case cases[] = {
      {"no times, no deduction", 10.0, 0, 0.0f, 10.0, nullptr, nullptr, nullptr},
      {"a step without points", 1.0 / 24, 30, 0.0f, 10.0, "1:00:00", nullptr, nullptr},
      {"30 s steps of 1 point", 1.0 / 24, 30, 1.0f, 1.5 / 24, "1:00:00", "30|1", "1:30:00"},
      {"half points", 0.5 / 24, 60, 0.5f, 1.0 / 24, "0:30:00", "60|0.5", "1:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rules.setStandardTime(c.standardTime);
    rules.SetStandardDeductionRate(c.step);
    rules.SetStandardDeductionPoint(c.points);
    rules.setMaximumTime(c.maximumTime);
    emit Score().Refreshed();
    EXPECT_EQ(window->CompetitionTimeLabel()->text(), c.competition ? QString::fromLatin1(c.competition) : undefined);
    EXPECT_EQ(window->MaximumTimeLabel()->text(), c.maximum ? QString::fromLatin1(c.maximum) : undefined);
    const QStringList deduction = c.deduction ? QString::fromLatin1(c.deduction).split(u'|') : QStringList();
    EXPECT_EQ(window->DeductionLabel()->text(),
              c.deduction ? GetResourceText("RES_CAPTION_SCORE_DEDUCTION_BODY")
                                .replace(QStringLiteral("$1"), deduction.at(0))
                                .replace(QStringLiteral("$2"), QLocale().toString(deduction.at(1).toDouble()))
                          : undefined);
  }
  EXPECT_EQ(window->FinishLimitLabel()->text(), undefined) << "the sample's S60 closes no finish";
  // The finish codes as the class writes them: the finish unit and any unit.
  rules.AddPunchingFinishCode(9999);
  rules.AddPunchingFinishCode(8888);
  rules.setIsLiftUpStart(true);
  emit Score().Refreshed();
  EXPECT_EQ(window->FinishLabel()->text(), QStringLiteral("100/F/*"));
  EXPECT_EQ(window->StartLabel()->text(), GetResourceText("RES_YES"));
}

// The organisers change the points in the event's score table on the root,
// as the event manager's score pages write it: once the desk has the table,
// the open view shows them without reopening, and a class left without
// controls shows one empty row.
TEST_F(ScoreClassInfoTest, APointsChangeMadeOnTheRootRefreshesTheOpenView) {
  frmScoreClassInfo* window = Rules("CLASS_S60");
  ASSERT_NE(window, nullptr);
  OrvikClient2::clsSyncData& table = *root.clientSystem.NetworkSystemObject()->SyncDataObject(QStringLiteral("SCORE"));
  // The event's score table as the root read it.
  QStringList before =
      Common::CbasGeneral::ReadTextLines(folder.filePath(QStringLiteral("Score.dat"))).value_or(QStringList());
  before.removeAll(QString());
  ASSERT_TRUE(before.contains(QStringLiteral("31,31,10"))) << before.join(u'|').toStdString();
  QStringList changed = before;
  changed.replaceInStrings(QStringLiteral("31,31,10"), QStringLiteral("31,31,15"));
  table.RenewData(changed.join(Common::DelimiterTokens::kLineDelimiter));
  Rejoin();
  EXPECT_TRUE(WaitFor([&] { return window->ControlGrid()->Text(1, 2) == QStringLiteral("15"); }))
      << GridRow(*window->ControlGrid(), 1).join(u' ').toStdString();
  EXPECT_TRUE(window->isVisible());

  // Only the heading and the finish row left.
  QStringList finishOnly{before.front()};
  for (const QString& line : before)
    if (line.startsWith(u',')) finishOnly << line;
  table.RenewData(finishOnly.join(Common::DelimiterTokens::kLineDelimiter));
  Rejoin();
  EXPECT_TRUE(WaitFor([&] { return window->ControlGrid()->rowCount() == 2; }));
  EXPECT_EQ(GridRow(*window->ControlGrid(), 1), (QStringList{"", "", ""}));
}

}  // namespace
}  // namespace OrvikScore2
