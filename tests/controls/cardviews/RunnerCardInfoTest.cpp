/*
 * Opens the runner card information window on the desk and follows it through changes made at the
 * root. The cards that the fixture has read fill the window's combo box, the selected entry
 * decides which card is shown, and refreshes from the root must leave that choice alone. Further
 * tests cover the label window, the settling of an undecided check, and the placing of new
 * windows. Windows are found through the list of open windows, so their number and order matter.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "common/frmTwips.h"
#include "controls/cardviews/ctlCardView.h"
#include "controls/cardviews/ctlEmitLabelView.h"
#include "controls/cardviews/frmCorrectLabel.h"
#include "controls/cardviews/frmRunnerCardInfo.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ViewGrid.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/ReadCardNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::frmTwips::ToPixels;

// The runner card information window opened on the desk by its opener.
class RunnerCardInfoTest : public ReadCardNetworkTest {
 protected:
  // The place is given in twips, which the window turns into pixels. The newest window is taken
  // from the end of the list, so a test can hold several at once. Null means that none is open or
  // that the last has another type.
  frmRunnerCardInfo* Open(const char* runnerId) {
    hostB.Dialog().ShowRunnerCardInfoWindow(QString::fromLatin1(runnerId), &deskWindow, 1500, 750);
    const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmRunnerCardInfo"));
    return windows.isEmpty() ? nullptr : qobject_cast<frmRunnerCardInfo*>(windows.last());
  }
  static QStringList Entries(const QComboBox& combo) {
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i) entries << combo.itemText(i);
    return entries;
  }
  // A record of the root that refreshes the desk's main data.
  void RefreshDesk(const char* memo) {
    // The edit concerns runner 101, whose window is not open, so the refresh changes nothing about
    // the card shown. Each call needs a memo different from the present one, or the wait would end
    // before the record arrives.
    Journal(root).AddRunnerMemoEdit(QStringLiteral("RUNNER_101"), QString::fromLatin1(memo));
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(NetViewsTest::WaitFor(
        [&] { return Runner(desk, "RUNNER_101").Memo() == QString::fromLatin1(memo); }));
  }
  static int OpenCorrectLabels() {
    return static_cast<int>(OpenWindowList::Windows(QStringLiteral("frmCorrectLabel")).size());
  }
};

TEST_F(RunnerCardInfoTest, TheWindowListsTheRunnersCardsAndKeepsTheShownOneOverRefreshes) {
  frmRunnerCardInfo* window = Open("RUNNER_104");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->pos(), QPoint(ToPixels(1500), ToPixels(750)));
  EXPECT_TRUE(window->isVisible());
  const QComboBox& combo = *window->CardNumberCombo();
  EXPECT_EQ(Entries(combo), (QStringList{"8001092", "8001093"}));
  EXPECT_EQ(combo.currentIndex(), 0);
  ASSERT_TRUE(window->CardView()->isVisible());
  // Only the second card has a check punch.
  EXPECT_EQ(window->CardView()->CardGrid()->Text(1, 0), QStringLiteral("S"));
  EXPECT_TRUE(window->ShowLabelButton()->isVisible());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerCardInfo-sportident")));

  window->CardNumberCombo()->setCurrentIndex(1);
  EXPECT_EQ(window->CardView()->CardGrid()->Text(1, 0), QStringLiteral("CH"));
  RefreshDesk("first");
  // The index alone could be right while the grid had gone back to the first card, so both are
  // checked after the refresh.
  EXPECT_EQ(combo.currentIndex(), 1);
  EXPECT_EQ(window->CardView()->CardGrid()->Text(1, 0), QStringLiteral("CH"));

  // The shown card taken away: the first one left is shown.
  ASSERT_TRUE(root.clientSystem.CardManagerObject()->RemoveCompetitorCardData(
      QStringLiteral("RUNNER_104")));
  // Removal takes both of the runner's cards, so the wait is for an empty first identity on the
  // desk. Only then can the combo box be expected to be empty.
  ASSERT_TRUE(NetViewsTest::WaitFor([this] { return CardOf("RUNNER_104").isEmpty(); }));
  EXPECT_EQ(combo.count(), 0);
  EXPECT_FALSE(window->CardView()->isVisible());
  // The window stays open without a card, and a card read later fills it again without the window
  // being reopened.
  ReadAtRoot(PhysicalSI(Runner104Card()), "RUNNER_104", 1);
  EXPECT_EQ(Entries(combo), QStringList{"8001092"});
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_TRUE(window->CardView()->isVisible());
  EXPECT_EQ(window->CardView()->CardGrid()->Text(1, 0), QStringLiteral("S"));
}

TEST_F(RunnerCardInfoTest, ARunnerWithoutReadCardsStillOffersTheCoursesPattern) {
  frmRunnerCardInfo* window = Open("RUNNER_108");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CardNumberCombo()->count(), 0);
  EXPECT_FALSE(window->CardView()->isVisible());
  EXPECT_TRUE(window->ShowLabelButton()->isVisible());

  // An unknown runner has neither.
  frmRunnerCardInfo* unknown = Open("RUNNER_999");
  ASSERT_NE(unknown, nullptr);
  EXPECT_FALSE(unknown->CardView()->isVisible());
  EXPECT_FALSE(unknown->ShowLabelButton()->isVisible());
}

TEST_F(RunnerCardInfoTest, TheCorrectLabelOpensOnceForTheRunnersCourse) {
  frmRunnerCardInfo* first = Open("RUNNER_104");
  ASSERT_NE(first, nullptr);
  first->ShowLabelButton()->click();
  ASSERT_EQ(OpenCorrectLabels(), 1);
  auto* label =
      qobject_cast<frmCorrectLabel*>(OpenWindowList::First(QStringLiteral("frmCorrectLabel")));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isVisible());
  // The label window is a child of the window whose button opened it, so it cannot outlive that
  // one.
  EXPECT_EQ(label->parentWidget(), first);
  EXPECT_TRUE(SaveWindowScreenshot(*label, QStringLiteral("frmRunnerCardInfo-correct-label")));

  // A runner of another course only brings the open one forward.
  frmRunnerCardInfo* other = Open("RUNNER_108");
  ASSERT_NE(other, nullptr);
  other->ShowLabelButton()->click();
  EXPECT_EQ(OpenCorrectLabels(), 1);
  // The same pointer as before, so the open window was kept and not replaced by a new one.
  EXPECT_EQ(OpenWindowList::First(QStringLiteral("frmCorrectLabel")), label);
}

TEST_F(RunnerCardInfoTest, SettlingTheUndecidedCheckClosesTheWindow) {
  frmRunnerCardInfo* window = Open("RUNNER_107");
  ASSERT_NE(window, nullptr);
  // The second punch on this card has an earlier time than the first, which leaves the check
  // undecided and brings up the buttons to settle it.
  ASSERT_TRUE(window->CardView()->CheckOkButton()->isVisible());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerCardInfo-no-activate")));
  // The window is deleted during the test. The QPointer turns null at that moment, while the plain
  // pointer must not be used after the click.
  const QPointer<frmRunnerCardInfo> guard(window);
  // Queued before the click, because click() runs its handlers at once and the question would
  // otherwise find no answer waiting.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  window->CardView()->CheckDisqButton()->click();
  EXPECT_TRUE(NetViewsTest::WaitFor([&] { return guard.isNull(); }));
  // The decision is made on the desk and checked at the root, so its record has to travel back
  // first.
  EXPECT_TRUE(NetViewsTest::WaitFor(
      [this] { return Runner(root, "RUNNER_107").CompulsoryResult() == QLatin1String("DISQ"); }));
}

TEST_F(RunnerCardInfoTest, AnEptEmitCardShowsItsLabelBesideTheGrid) {
  frmRunnerCardInfo* window = Open("RUNNER_105");
  ASSERT_NE(window, nullptr);
  // Runner 105 was read with the device type "EPT", for which the card view shows the label as
  // well as the grid.
  EXPECT_TRUE(window->CardView()->LabelView()->isVisible());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerCardInfo-emit-ept")));
}

TEST_F(RunnerCardInfoTest, WindowsOpenedWithoutAPlaceStepDownAndRight) {
  QWidget* first = OpenWindowList::Create(QStringLiteral("frmRunnerCardInfo"));
  // Moved to a known place, so that the next position can be worked out from it: 300 twips to the
  // right and 300 down for each further window.
  first->move(40, 30);
  QWidget* second = OpenWindowList::Create(QStringLiteral("frmRunnerCardInfo"));
  EXPECT_EQ(second->pos(), QPoint(40 + ToPixels(300), 30 + ToPixels(300)));
  QWidget* third = OpenWindowList::Create(QStringLiteral("frmRunnerCardInfo"));
  EXPECT_EQ(third->pos(), QPoint(40 + ToPixels(600), 30 + ToPixels(600)));
  // Deleted by hand, so that none of them is left over in the list of open windows.
  delete third;
  delete second;
  delete first;
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
