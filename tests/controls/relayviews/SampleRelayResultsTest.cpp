#include <gtest/gtest.h>

#include <QComboBox>
#include <QWidget>

#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/ctlRelayClassCombo.h"
#include "controls/relayviews/ctlRelayResultView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNetwork.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

// The desk's relay result view on the sample event, whose journal holds the
// finish desk's reads of the first and second legs of some relay teams.
class SampleRelayResultsTest : public SampleEventNetworkTest {
 protected:
  SampleRelayResultsTest() { raceDayJournal = true; }
  ctlRelayResultView* PlaceResultView() {
    auto* view = qobject_cast<ctlRelayResultView*>(ControlFactory::Create(
        ControlFactory::ProgramName(QStringLiteral("ctlRelayResultView")), &window));
    if (view == nullptr) return nullptr;
    view->setGeometry(0, 0, 1400, 800);
    window.resize(1400, 800);
    window.show();
    view->setClientSystemObject(&desk.clientSystem);
    return view;
  }
  QWidget window;
};

// Each team takes four rows: its members, then per leg the leg's time
// with its rank on the course and the team's time so far with its rank.
// MR's three runners run course B, WR's two course C; team 3's second runner
// missed a control, and teams 4 and 9 are out on their second leg.
TEST_F(SampleRelayResultsTest, TheResultViewShowsTheLegsReadAtTheFinish) {
  ctlRelayResultView* view = PlaceResultView();
  ASSERT_NE(view, nullptr);
  const struct {
    int position;
    QList<QStringList> rows;
  } classes[] = {
      {0,
       {{"Rank", "Team No.", "Team", "1st", "", "2nd", "", "3rd", ""},
        {"1", "[01]", "みちの会", "佐々木 大輔", "", "松本 健太", "", "井上 翼", ""},
        {"", "", "1:17:40", "0:38:12", "3", "0:39:28", "4", "", ""},
        {"", "", "", "0:38:12", "1", "1:17:40", "1", "", ""},
        {"", "", "", "", "", "", "", "", ""},
        {"2", "[02]", "東北大学OLC", "林 学", "", "斎藤 誠", "", "森 隆", ""},
        {"", "", "1:19:03", "0:41:05", "5", "0:37:58", "2", "", ""},
        {"", "", "", "0:41:05", "2", "1:19:03", "2", "", ""},
        {"", "", "", "", "", "", "", "", ""},
        {"3", "[04]", "大阪OLC", "藤田 聡", "", "岡田 慎也", "", "後藤 陽介", ""},
        {"", "", "0:45:27", "0:45:27", "6", "", "", "", ""},
        {"", "", "", "0:45:27", "3", "", "", "", ""}}},
      {1,
       {{"Rank", "Team No.", "Team", "1st", "", "2nd", ""},
        {"1", "[07]", "みちの会", "藤井 美咲", "", "西村 香織", ""},
        {"", "", "0:58:10", "0:29:44", "3", "0:28:26", "2"},
        {"", "", "", "0:29:44", "2", "0:58:10", "1"},
        {"", "", "", "", "", "", ""},
        {"2", "[08]", "東北大学OLC", "福田 真由", "", "太田 彩香", ""},
        {"", "", "1:02:55", "0:32:30", "5", "0:30:25", "4"},
        {"", "", "", "0:32:30", "3", "1:02:55", "2"},
        {"", "", "", "", "", "", ""},
        {"3", "[09]", "東京OLクラブ", "三浦 恵", "", "岡本 千尋", ""},
        {"", "", "0:27:02", "0:27:02", "1", "", ""},
        {"", "", "", "0:27:02", "1", "", ""}}},
  };
  for (const auto& relayClass : classes) {
    SCOPED_TRACE(relayClass.position);
    view->ClassCombo()->ComboBox()->setCurrentIndex(relayClass.position);
    QCoreApplication::processEvents();
    const MergeGridTable& table = view->Table();
    ASSERT_EQ(table.rowCount(), 4 * 6 + 1);
    for (int row = 0; row < relayClass.rows.size(); ++row)
      EXPECT_EQ(table.RowTexts(row), relayClass.rows[row]) << row;
  }
  // The team whose second runner missed a control ranks after those still out.
  view->ClassCombo()->ComboBox()->setCurrentIndex(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(view->Table().RowTexts(21).mid(1, 3), (QStringList{"[03]", "東京OLクラブ", "池田 直樹"}));
  EXPECT_EQ(view->Table().RowTexts(22).mid(2, 3), (QStringList{"DISQ", "0:36:50", "1"}));
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("SampleRelayResults")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
