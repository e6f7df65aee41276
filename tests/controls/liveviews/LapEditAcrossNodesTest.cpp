#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "client/base/clsStyleItem.h"
#include "client/entities/clsLapData.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "client/system/XmlDataComponent.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardviews/ReadCardNetwork.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/liveviews/frmRunnerInfo.h"
#include "controls/setup/frmRunnerLapEdit.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ViewGrid.h"
#include "platform/XmlDocument.h"
#include "support/OpenWindows.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;
using namespace CardViewsTest;

// Runner 113 of M21E (course A, start 10:48) has read a card at the root
// with a punch every three minutes from 10:51 and without control 52, and
// finished at 11:28: disqualified, with laps 3:00, 3:00, 3:00, X, 6:00, seven
// laps of 3:00 and 4:00 to the finish. An operator of the desk then edits
// its laps.
class LapEditAcrossNodesTest : public ReadCardNetworkTest {
 protected:
  void SetUp() override {
    ReadCardNetworkTest::SetUp();
    if (HasFatalFailure()) return;
    Journal(root).AddRunnerCardNumberEdit(kRunner, kCard, QString());
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(WaitFor([&] { return Runner(desk, "RUNNER_113").CardNumber() == kCard; }));
    SICardOutline card;
    card.number = kCard;
    card.start = Hms(10, 48, 0);
    int minute = 51;
    for (int code : kCourseACodes) {
      if (code != 52) card.punches.push_back(Punch{code, Hms(10, minute, 0)});
      minute += 3;
    }
    card.finish = Hms(11, 28, 0);
    ReadAtRoot(PhysicalSI(card), "RUNNER_113", 1);
  }
  static QStringList LapTexts(NetViewsTest::Program& node) { return LapBoxTexts(node, kRunner); }
  static QString DisqDetail(NetViewsTest::Program& node) {
    return node.clientSystem.DataSystemObject()->LapData(kRunner, false)->DisqDetail();
  }
  static QString ResultText(NetViewsTest::Program& node) {
    return Runner(node, "RUNNER_113").ResultToString(-1, false);
  }
  // Column `column` of the information window's lap table, a row a leg.
  static QStringList LapColumn(const frmRunnerInfo& window, int column) {
    const ViewGrid& grid = *window.findChild<ViewGrid*>(QStringLiteral("grdLap"));
    QStringList texts;
    for (int row = 1; row < grid.rowCount(); ++row) texts << grid.Text(row, column).trimmed();
    return texts;
  }
  frmRunnerInfo* OpenInfo(DialogHostWindow& host) {
    return TestSupport::NewOpenWindow<frmRunnerInfo>(
        [&] { host.Dialog().ShowObjectWindow(kRunner); });
  }
  // The node's competitor document of the runner: each lap's text, type and
  // elapsed time, and the fault text.
  struct CompetitorLaps {
    QStringList texts, types, elapses;
    QString disqInfo;
  };
  static CompetitorLaps DocumentLaps(NetViewsTest::Program& node) {
    OrvikClient2::clsStyleItem style;
    OrvikClient2::clsXmlGeneratedData holder;
    const auto document =
        node.clientSystem.Component<OrvikClient2::XmlDataComponent>()
            ->XmlData()
            ->CreateEventDocument(
                QStringLiteral("competitor-splits"), style,
                node.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(kRunner),
                holder);
    CompetitorLaps laps;
    if (!document) return laps;
    const Platform::XmlNode list = document->Root().FirstDescendant(QStringLiteral("laps"));
    for (const Platform::XmlNode& lap : list.ChildElements()) {
      laps.texts << lap.Text();
      laps.types << lap.Attribute(QStringLiteral("type"), QString());
      laps.elapses << lap.Attribute(QStringLiteral("elapse"), QString());
    }
    laps.disqInfo = document->Root().FirstDescendant(QStringLiteral("disq-info")).Text();
    return laps;
  }

  static inline const QString kRunner = QStringLiteral("RUNNER_113");
  static constexpr int kCard = 8001095;
  QWidget place;
};

// The desk's lap edit gives leg 2 a lap of 2:00 and marks leg 7
// disqualifying. Both nodes then give those laps wherever the laps are
// built: the lap data, the information window's lap table (the elapsed time
// runs on past the marked legs) and the competitor document; the result and
// the fault text, which come from the times and the card's check, stay.
TEST_F(LapEditAcrossNodesTest, AnOperatorsLapEditReachesEveryNodesLapsAndLeavesTheResult) {
  const QStringList cardLaps{"3:00", "3:00", "3:00", "X",    "6:00", "3:00", "3:00",
                             "3:00", "3:00", "3:00", "3:00", "3:00", "4:00"};
  ASSERT_TRUE(WaitFor([&] { return LapTexts(desk) == cardLaps; }))
      << LapTexts(desk).join(u' ').toStdString();
  ASSERT_TRUE(Runner(desk, "RUNNER_113").DisqualifyFlag());
  const QString result = ResultText(root);
  const QString disqDetail = DisqDetail(root);
  ASSERT_FALSE(disqDetail.isEmpty());
  ASSERT_EQ(ResultText(desk), result);

  frmRunnerInfo* deskInfo = OpenInfo(hostB);
  frmRunnerInfo* rootInfo = OpenInfo(hostA);
  ASSERT_NE(deskInfo, nullptr);
  ASSERT_NE(rootInfo, nullptr);
  frmRunnerLapEdit* edit = TestSupport::NewOpenWindow<frmRunnerLapEdit>(
      [&] { hostB.Dialog().ShowRunnerLapEditWindow(kRunner, &place, 300, 200); });
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(WaitFor([&] { return !edit->EditArea()->isHidden(); }));
  edit->Box(1)->setText(QStringLiteral("2:00"));
  edit->Box(6)->setText(QStringLiteral("x"));
  edit->OkButton()->click();

  const QStringList edited{"3:00", "2:00", "3:00", "X",    "6:00", "3:00", "X",
                           "3:00", "3:00", "3:00", "3:00", "3:00", "4:00"};
  const QString disq = GetResourceText("RES_WINDOW_DISQ_LAP");
  const QStringList shown{"3:00", "2:00", "3:00", disq,   "6:00", "3:00", disq,
                          "3:00", "3:00", "3:00", "3:00", "3:00", "4:00"};
  const QStringList elapsed{"0:03:00", "0:05:00", "0:08:00", "",        "0:14:00", "0:17:00", "",
                            "0:20:00", "0:23:00", "0:26:00", "0:29:00", "0:32:00", "0:36:00"};
  for (NetViewsTest::Program* node : {&root, &desk}) {
    SCOPED_TRACE(node == &root ? "root" : "desk");
    ASSERT_TRUE(WaitFor([&] { return LapTexts(*node) == edited; }))
        << LapTexts(*node).join(u' ').toStdString();
    frmRunnerInfo& info = node == &root ? *rootInfo : *deskInfo;
    EXPECT_TRUE(WaitFor([&] { return LapColumn(info, 2) == shown; }))
        << LapColumn(info, 2).join(u' ').toStdString();
    EXPECT_EQ(LapColumn(info, 3), elapsed);
    EXPECT_EQ(info.findChild<QLabel*>(QStringLiteral("lblDisqDetail"))->text(), disqDetail);

    const CompetitorLaps document = DocumentLaps(*node);
    ASSERT_EQ(document.texts.size(), 13);
    EXPECT_EQ(document.texts.value(1), QStringLiteral("0:02:00"));
    EXPECT_EQ(document.types.value(6), QStringLiteral("disq"));
    EXPECT_EQ(document.types.value(3), QStringLiteral("disq"));
    EXPECT_EQ(document.elapses.value(7), QStringLiteral("0:20:00")) << "runs on past leg 7";
    EXPECT_EQ(document.elapses.value(12), QStringLiteral("0:36:00"));
    EXPECT_EQ(document.disqInfo, disqDetail);

    EXPECT_EQ(ResultText(*node), result);
    EXPECT_EQ(DisqDetail(*node), disqDetail);
    EXPECT_TRUE(Runner(*node, "RUNNER_113").DisqualifyFlag());
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
