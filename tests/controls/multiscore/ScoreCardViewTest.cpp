/*
 * Checks the score card view and its info window at the desk, a client that learns of cards from
 * the root over the network. A test reads a card at the root, builds a view or window on the
 * desk's data and may then give the card away at the root, to see that the open view follows
 * without being set again. Such changes arrive with a delay, so they are awaited with WaitFor. The
 * layout is judged by the gap below the grid, stated in twips.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "client/base/clsEmitCardData.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlEmitLabelView.h"
#include "controls/multiscore/ctlScoreCardView.h"
#include "controls/multiscore/frmScoreCardInfo.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/multiscore/ScoreDeskNetwork.h"

namespace OrvikClientCtrl2::ScoreDeskTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using NetViewsTest::WaitFor;

// An Emit card of nobody whose units 31 and 45 report a low battery.
std::shared_ptr<OrvikClient2::clsPhysicalCardData> EmitWithLowBatteries(int number) {
  EmitCardOutline outline;
  outline.number = number;
  int minute = 3;
  // Gives 31 at 3:00, 99 at 3:03, 45 at 6:00, 99 at 6:03 and 32 at 9:00, with the race ending at
  // 12:00. A 99 right after a unit reports that unit's battery; 32 has none after it and must not
  // be listed.
  for (int code : {31, 45, 32}) {
    outline.punches.push_back(Punch{code, Hms(0, minute, 0)});
    if (code != 32) outline.punches.push_back(Punch{99, Hms(0, minute, 3)});
    minute += 3;
  }
  outline.raceEnd = Hms(0, minute, 0);
  outline.readTime = Hms(10, 30, 0);
  auto emitCard = std::make_shared<OrvikClient2::clsEmitCardData>();
  // The card is filled from its text form, so the parsing of that format takes part in these
  // tests.
  emitCard->setOrvikFormat(EmitCardText(outline));
  auto card = std::make_shared<OrvikClient2::clsPhysicalCardData>();
  card->SetEmitCardData(emitCard);
  return card;
}

class ScoreCardViewTest : public ScoreDeskNetworkTest {
 protected:
  // A cell without an item and a cell with empty text both come back as an empty string.
  static QString Cell(ctlScoreCardView* view, int row, int col) {
    const QTableWidgetItem* item = view->findChild<QTableWidget*>("grdCard")->item(row, col);
    return item ? item->text() : QString();
  }
  template <typename Widget>
  static Widget* Field(QWidget* view, const char* name) {
    // The name has to match the object name set in the view, and the type its class or a base of
    // it; otherwise the result is null.
    return view->findChild<Widget*>(QLatin1String(name));
  }
  // Pixels from the lower edge of the grid to the height of Shape1. The gap tells how much room
  // the view keeps below the grid in its present state.
  static int GridGapAtBottom(ctlScoreCardView* view) {
    const QWidget* grid = Field<QWidget>(view, "grdCard");
    return Field<QWidget>(view, "Shape1")->height() - (grid->y() + grid->height());
  }
  // The root gives the card to Cid through the score card manager.
  void GiveToCidAtRoot(int number) {
    auto* component = root.clientSystem.Component<OrvikClient2::ScoreCardManagerComponent>();
    auto manager = component->StartExtraOperation(QStringLiteral("RUNNER_3"));
    ASSERT_NE(manager, nullptr);
    manager->CheckData();
    // The id is looked up in the root's own registry, because the manager works on the root's
    // data.
    manager->AddStockCard(Cards(root).CardItem(CardIdOf(root, number)));
    manager->CheckData();
    manager->SendCommand(true);
    // Cid starts without a card, so one card in the desk's data proves that the change has
    // arrived. An open view may still lag behind, which is why the tests wait once more for it.
    ASSERT_TRUE(WaitFor([&] { return Runner(desk, "RUNNER_3").CardObjectIdList().size() == 1; }));
  }
};

TEST_F(ScoreCardViewTest, TimesOfDayShowOnlyInOrderDownTheGrid) {
  // Unit 33 at 10:12 follows 32 at 10:20, which breaks the order, and 45 has no time. The first
  // two hours stay blank, the third is shown and the missing one becomes dashes.
  ASSERT_NO_FATAL_FAILURE(ReadAtRoot(SIPunches(
      777, {{31, Hms(10, 5, 0)}, {32, Hms(10, 20, 0)}, {33, Hms(10, 12, 0)}, {45, kNone}},
      kNone)));
  ctlScoreCardView view;
  view.DataSet2(&desk.clientSystem, CardIdOf(desk, 777));
  EXPECT_EQ(Cell(&view, 0, 0), QStringLiteral("31"));
  const QStringList hours = {Cell(&view, 0, 3), Cell(&view, 1, 3), Cell(&view, 2, 3),
                             Cell(&view, 3, 3)};
  EXPECT_EQ(hours, QStringList({QString(), QString(), QStringLiteral("10:12:00"),
                                QStringLiteral("--:--:--")}));
  EXPECT_EQ(Field<QLabel>(&view, "lblCardNumber")->text(),
            QStringLiteral("<0777> ") + GetResourceText("RES_CONTROL_UNATTENDED_LIST"));
  // Without a competitor, no unit counts as a finish.
  EXPECT_TRUE(Field<QWidget>(&view, "picEmitLabel")->isHidden());

  // A card nobody uses offers its status button, until it is given away.
  EXPECT_FALSE(Field<QPushButton>(&view, "cmdModeChange")->isHidden());
  EXPECT_EQ(GridGapAtBottom(&view), ToPixels(480));
  ASSERT_NO_FATAL_FAILURE(GiveToCidAtRoot(777));
  EXPECT_TRUE(WaitFor([&] { return Field<QPushButton>(&view, "cmdModeChange")->isHidden(); }));
  EXPECT_EQ(Field<QLabel>(&view, "lblCardNumber")->text(),
            QStringLiteral("<0777> ") + GetResourceText("RES_CONTROL_ATTENDED_LIST"));
  // With the button gone the gap falls from 480 to 30 twips, so the grid gains 450.
  EXPECT_EQ(GridGapAtBottom(&view), ToPixels(30));
}

TEST_F(ScoreCardViewTest, AnEmitCardShowsItsLabelAndTheUnitsLowOnBattery) {
  ASSERT_NO_FATAL_FAILURE(ReadCardAtRoot(EmitWithLowBatteries(4321), 4321));
  basClientControl::ShowScoreCardInfoWindow(&desk.clientSystem, CardIdOf(desk, 4321));
  // The call above returns no window, so it is picked up from the list of open windows by its
  // class name.
  const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmScoreCardInfo"));
  ASSERT_EQ(windows.size(), 1);
  auto* window = qobject_cast<frmScoreCardInfo*>(windows.first());
  ctlScoreCardView* view = window->CardView();
  EXPECT_FALSE(Field<QWidget>(view, "picEmitLabel")->isHidden());
  EXPECT_FALSE(Field<QWidget>(view, "lblClick")->isHidden());
  // The units stand in punching order, with a blank before each.
  EXPECT_EQ(Field<QLabel>(view, "lblBattery")->text(),
            GetResourceText("RES_MESSAGE_EMIT_PUNCH_BATTERY_SHORT") + QStringLiteral(" 31 45"));
  EXPECT_EQ(GridGapAtBottom(view), ToPixels(900));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("score-card-info-emit")));
  ASSERT_NO_FATAL_FAILURE(GiveToCidAtRoot(4321));
  // An Emit card keeps more room than the card in the test above: its gap shrinks from 900 to 600
  // twips and not to 30.
  EXPECT_TRUE(WaitFor([&] { return GridGapAtBottom(view) == ToPixels(600); }));
  EXPECT_EQ(Field<QWidget>(view, "lblBattery")->y(), ToPixels(3960));

  // A runner of the score class names the finish unit.
  ctlScoreCardView annsView;
  // Ann's id is passed along, which tells the view her class. Her card comes from the set-up and
  // starts with control 31.
  annsView.DataSet2(&desk.clientSystem, CardIdOf(desk, 501), QStringLiteral("RUNNER_1"));
  EXPECT_EQ(Cell(&annsView, 0, 1), QStringLiteral("31"));
  // The window works on the desk's client system, so it has to go before the fixture destroys
  // that.
  delete window;
}

TEST_F(ScoreCardViewTest, ANewWindowOfTheSameCardReplacesTheOldAndOthersCascade) {
  const QString ann = CardIdOf(desk, 501);
  const QString bea = CardIdOf(desk, 502);
  basClientControl::ShowScoreCardInfoWindow(&desk.clientSystem, ann);
  // A QPointer turns null when its window is deleted, which is how the replacement is noticed
  // below.
  QPointer<QWidget> first = OpenWindowList::Windows(QStringLiteral("frmScoreCardInfo")).value(0);
  ASSERT_TRUE(first);
  // Moved by hand, so that the offset checked below is measured from where the window stands now.
  first->move(first->x(), 40);
  basClientControl::ShowScoreCardInfoWindow(&desk.clientSystem, bea);
  QWidget* second = OpenWindowList::Windows(QStringLiteral("frmScoreCardInfo")).value(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->pos(), first->pos() + QPoint(ToPixels(300), ToPixels(300)));
  basClientControl::ShowScoreCardInfoWindow(&desk.clientSystem, ann);
  // The old window may outlive the call for a moment, so its end is awaited.
  EXPECT_TRUE(WaitFor([&] { return first.isNull(); }));
  // Bea's window and Ann's new one.
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmScoreCardInfo")).size(), 2);
  // A window left open would upset the window counts of other tests in the same process.
  for (QWidget* window : OpenWindowList::Windows(QStringLiteral("frmScoreCardInfo"))) delete window;
}

}  // namespace
}  // namespace OrvikClientCtrl2::ScoreDeskTest
