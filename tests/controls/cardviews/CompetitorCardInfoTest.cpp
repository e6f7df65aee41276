/*
 * Checks the window that shows a single competitor card, using two connected programs: cards are
 * read and runner records edited on the root, while the window stands on the desk. A test first
 * makes the card's state on the root and waits until the desk has it, then opens the window with
 * Open and reads its status line. The recheck tests go on to queue a prompt answer, click the
 * recheck button and follow the lock, the decision and the records between the two programs. What
 * crosses the network is waited for with WaitFor; what the desk does at once is checked directly.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/frmCompetitorCardInfo.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "platform/DesktopWorkArea.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/ReadCardNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// A SPORTident card whose number nobody carries when it is read.
constexpr int kStrayCardNumber = 8001099;

// The competitor card window opened on the desk by the object-window opener.
class CompetitorCardInfoTest : public ReadCardNetworkTest {
 protected:
  // The window is looked up in the list of open windows after the opener has run, and the last
  // entry is taken as the one just opened. The result is null when no such window is listed, so
  // callers assert on it before use.
  frmCompetitorCardInfo* Open(const QString& cardId) {
    hostB.Dialog().ShowObjectWindow(cardId);
    const QList<QWidget*> windows =
        OpenWindowList::Windows(QStringLiteral("frmCompetitorCardInfo"));
    return windows.isEmpty() ? nullptr : qobject_cast<frmCompetitorCardInfo*>(windows.last());
  }
  // Reads a card nobody carries at the root: it stays unattended.
  QString ReadStrayCard(int number) {
    const auto card = PhysicalSI(WithNumber(Runner104Card(), number));
    root.clientSystem.CardManagerObject()->ManageCompetitorCard(card, true, true, false, false,
                                                                true, true, -1, 0);
    // The window looks at the desk's tables, so the id is given out only once the desk knows the
    // card. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(
        NetViewsTest::WaitFor([&] { return Cards(desk).CardItem(card->ObjectId()) != nullptr; }));
    return card->ObjectId();
  }
  // ASSERT leaves only this helper and not the test, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE. It returns once the desk, and not just the root, has the new number.
  void GiveCardNumber(const char* runnerId, int number) {
    Journal(root).AddRunnerCardNumberEdit(QString::fromLatin1(runnerId), number, QString());
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(
        NetViewsTest::WaitFor([&] { return Runner(desk, runnerId).CardNumber() == number; }));
  }
  // Built from the same resource texts as the window's, so the comparison holds in whichever
  // language is loaded.
  static QString Unattended(const QString& user) {
    return GetResourceText("RES_CONTROL_UNATTENDED_LIST") + QStringLiteral("  (") +
           GetResourceText("RES_COMPETITOR_CARD_DETECTED_USER") + QLatin1Char(' ') + user +
           QLatin1Char(')');
  }
  QString UserOf(const char* runnerId) {
    const OrvikClient2::clsRunnerData& runner = Runner(desk, runnerId);
    return runner.StartNumberToString(QStringLiteral("0")) + QLatin1Char(' ') +
           runner.RunnerName() + QLatin1Char(' ') + runner.CourseName();
  }
  OrvikClient2::clsLockData& Locks(NetViewsTest::Program& node) {
    return *node.clientSystem.NetworkSystemObject()->LockDataObject();
  }
};

// The cases share one pair of programs and build on each other. Runner 108 gets the number in the
// third case and still has it in the fourth, where runner 109 gets it too. The stray card's user
// therefore goes from unknown to runner 108 and back to unknown, as two carriers leave no single
// one to name.
TEST_F(CompetitorCardInfoTest, TheStatusLineNamesTheListAndTheUserTheCardManagerWouldFind) {
  const QString stray = ReadStrayCard(kStrayCardNumber);
  struct Case {
    const char* name;
    QString cardId;
    // Runners given the stray card's number before the window opens.
    std::vector<const char*> carriers;
    QString status;
    // Null where no picture is saved.
    const char* screenshot;
  };
  // The expected texts are built before the first case runs. That works because UserOf uses the
  // start number, name and course, and not the card number that the cases change.
  const std::vector<Case> cases{
      {"attended",
       CardOf("RUNNER_105"),
       {},
       GetResourceText("RES_CONTROL_ATTENDED_LIST"),
       "frmCompetitorCardInfo-attended"},
      {"unattended, nobody", stray, {}, Unattended(GetResourceText("RES_UNKNOWN")), nullptr},
      {"unattended, one",
       stray,
       {"RUNNER_108"},
       Unattended(UserOf("RUNNER_108")),
       "frmCompetitorCardInfo-unattended"},
      {"unattended, two",
       stray,
       {"RUNNER_109"},
       Unattended(GetResourceText("RES_UNKNOWN")),
       nullptr},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    for (const char* runnerId : each.carriers)
      ASSERT_NO_FATAL_FAILURE(GiveCardNumber(runnerId, kStrayCardNumber));
    frmCompetitorCardInfo* window = Open(each.cardId);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), GetResourceText("RES_TITLE_COMPETITOR_CARD_INFO"));
    EXPECT_TRUE(window->ObjectPanel()->isVisible());
    EXPECT_TRUE(window->RecheckButton()->isEnabled());
    EXPECT_EQ(window->CheckStatusLabel()->text(), each.status);
    // Names are free text, so as plain text a name with angle brackets is shown as written and not
    // read as markup.
    EXPECT_EQ(window->CheckStatusLabel()->textFormat(), Qt::PlainText);
    if (each.screenshot != nullptr) {
      EXPECT_TRUE(SaveWindowScreenshot(*window, QLatin1String(each.screenshot)));
    }
  }
  // Opening the window must not ask the user anything.
  EXPECT_EQ(prompt.Records().size(), 0);
}

// Follows the status line through a recheck: the detected user, the locking text after the click,
// and at the end the attended list's name with the decision behind it.
TEST_F(CompetitorCardInfoTest, AConfirmedRecheckLocksTheCardAndShowsTheCardManagersDecision) {
  const QString stray = ReadStrayCard(kStrayCardNumber);
  ASSERT_NO_FATAL_FAILURE(GiveCardNumber("RUNNER_108", kStrayCardNumber));
  frmCompetitorCardInfo* window = Open(stray);
  ASSERT_NE(window, nullptr);
  const QString before = window->CheckStatusLabel()->text();
  ASSERT_EQ(before, Unattended(UserOf("RUNNER_108")));

  // Cancelled: no lock is asked.
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  // The answer is queued first because click() runs the window's handler before it returns, and
  // the prompt is asked within it.
  window->RecheckButton()->click();
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_EQ(prompt.Records().first().message.text, GetResourceText("RES_WINDOW_RECHECK_CONFIRM"));
  EXPECT_EQ(prompt.Records().first().message.title, GetResourceText("RES_WINDOW_RECHECK"));
  EXPECT_EQ(window->CheckStatusLabel()->text(), before);

  // The decision reported for the card.
  QString decided;
  // Connected before the second click so that the decision cannot be missed. The signal is not
  // bound to one card, so the id is compared.
  QObject::connect(desk.clientSystem.CardManagerObject(),
                   &OrvikClient2::clsCardManager::CompetitorCardManaged, window,
                   [&](const QString& cardId, const QString& result) {
                     if (cardId == stray) decided = result;
                   });
  // The card is locked on the root while the card manager decides.
  bool lockedWhileDeciding = false;
  // This overwrites the flag at each decision reported on the desk, so the flag has to be checked
  // before the second card is decided further down.
  QObject::connect(desk.clientSystem.CardManagerObject(),
                   &OrvikClient2::clsCardManager::CompetitorCardManaged, window,
                   [&] { lockedWhileDeciding = Locks(root).IsLocked(stray); });
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  window->RecheckButton()->click();
  // The lock's answer needs the event loop, so the waiting text can still be read right after the
  // click.
  EXPECT_EQ(window->CheckStatusLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return !decided.isEmpty(); }));
  EXPECT_TRUE(lockedWhileDeciding);
  // The records come back: the card is attended, and the decision stays.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] {
    return window->CheckStatusLabel()->text() ==
           GetResourceText("RES_CONTROL_ATTENDED_LIST") + QStringLiteral("  -  ") + decided;
  })) << window->CheckStatusLabel()->text().toStdString();
  // Waited for on its own, since the release need not have reached the root when the line is
  // complete.
  EXPECT_TRUE(NetViewsTest::WaitFor([&] { return !Locks(root).IsLocked(stray); }));
  EXPECT_EQ(Cards(desk).CardItem(stray)->UserObjectId(), QStringLiteral("RUNNER_108"));

  // A card the card manager decides at this desk for no window leaves the line alone.
  const QString shown = window->CheckStatusLabel()->text();
  // The number 8001100 makes a second card. ReadStrayCard returns after the desk has received it,
  // which the lookup on the next line needs.
  const QString other = ReadStrayCard(kStrayCardNumber + 1);
  const auto otherCard = Cards(desk).PhyisicalCardData(other);
  ASSERT_NE(otherCard, nullptr);
  bool otherDecided = false;
  QObject::connect(desk.clientSystem.CardManagerObject(),
                   &OrvikClient2::clsCardManager::CompetitorCardManaged, window,
                   [&](const QString& cardId) { otherDecided = otherDecided || cardId == other; });
  desk.clientSystem.CardManagerObject()->ManageCompetitorCard(otherCard, true, true, false, false,
                                                              false, false, -1, 0);
  // No wait is needed, as the decision is reported within the call itself.
  EXPECT_TRUE(otherDecided);
  // A later record of the root has come back once the desk's records did.
  Journal(root).AddRunnerMemoEdit(QStringLiteral("RUNNER_101"), QStringLiteral("after"));
  ASSERT_TRUE(Journal(root).FlashStock());
  ASSERT_TRUE(NetViewsTest::WaitFor(
      [&] { return Runner(desk, "RUNNER_101").Memo() == QLatin1String("after"); }));
  EXPECT_EQ(window->CheckStatusLabel()->text(), shown);
}

// The root holds the lock through a request object that lives to the end of the test, so the
// desk's own request has to fail.
TEST_F(CompetitorCardInfoTest, ACardLockedElsewhereIsNotRechecked) {
  const QString cardId = CardOf("RUNNER_105");
  auto holder = Locks(root).LockRequestObject();
  bool held = false;
  QObject::connect(holder.get(), &OrvikClient2::clsLockRequest::LockSucceeded,
                   [&] { held = true; });
  holder->TryLock(cardId);
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return held; }));
  frmCompetitorCardInfo* window = Open(cardId);
  ASSERT_NE(window, nullptr);
  // Counts decisions for any card on the desk; it must stay 0, because without the lock nothing
  // may be decided.
  int decisions = 0;
  QObject::connect(desk.clientSystem.CardManagerObject(),
                   &OrvikClient2::clsCardManager::CompetitorCardManaged, window,
                   [&] { ++decisions; });
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  window->RecheckButton()->click();
  ASSERT_TRUE(NetViewsTest::WaitFor([&] {
    return window->CheckStatusLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED");
  }));
  EXPECT_EQ(decisions, 0);
  EXPECT_TRUE(window->RecheckButton()->isEnabled());
}

TEST_F(CompetitorCardInfoTest, WindowsOfSeveralCardsCascadeFromAboveTheScreensCentre) {
  auto* first = qobject_cast<frmCompetitorCardInfo*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmCompetitorCardInfo"), nullptr));
  ASSERT_NE(first, nullptr);
  // Not shown yet, the window has no frame.
  const QRect area = Platform::DesktopWorkArea::Pixels();
  // Centred in the work area, then raised by 300 twips, which is 20 pixels at 96 dots per inch.
  // With an area of 1920 x 1040 at the origin and a window of 400 x 300 that gives x = 760 and y =
  // 370 - 20 = 350.
  EXPECT_EQ(first->pos(), QPoint(area.left() + (area.width() - first->width()) / 2,
                                 area.top() + (area.height() - first->height()) / 2 - ToPixels(300)));
  // Made without a parent, so the test has to delete it.
  delete first;

  frmCompetitorCardInfo* opened = Open(CardOf("RUNNER_104"));
  ASSERT_NE(opened, nullptr);
  // A known place shows that the steps count from where the window now stands, not from where it
  // opened. With steps of 20 pixels the next two stand at (60, 50) and (80, 70).
  opened->move(40, 30);
  frmCompetitorCardInfo* second = Open(CardOf("RUNNER_105"));
  frmCompetitorCardInfo* third = Open(CardOf("RUNNER_106"));
  ASSERT_NE(second, opened);
  ASSERT_NE(third, second);
  EXPECT_EQ(second->pos(), QPoint(40 + ToPixels(300), 30 + ToPixels(300)));
  EXPECT_EQ(third->pos(), QPoint(40 + ToPixels(600), 30 + ToPixels(600)));
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
