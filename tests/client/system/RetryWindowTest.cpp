/*
 * Drives the retry window against a bare journal with no network behind it. A test puts records on
 * the journal's wait list, hands the journal to the window, then presses a button or advances the
 * clock, and reads the outcome from the wait list and the widgets. The countdown follows the
 * fixture's clock, so eleven seconds pass in one call.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "client/journal/clsChangesData.h"
#include "client/system/frmRetry.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/WindowScreenshot.h"

namespace OrvikClient2 {
namespace {

using Common::basCommonFunction::GetResourceText;

class RetryWindowTest : public ::testing::Test {
 protected:
  // The windows' countdown timers run on this test's clock: none outlives it.
  void TearDown() override {
    // The window may be gone already; the QPointer is null then, and deleting null does nothing.
    delete window.data();
    // Objects given to deleteLater would otherwise wait for an event loop; they are destroyed
    // here, while the clock members still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Records sent without a link stay on the journal's wait list.
  void SendRecords(int count) {
    for (int i = 1; i <= count; ++i)
      journal.AddStock(QStringLiteral("RUNNER"), QStringLiteral("EDIT"),
                       QStringLiteral("R%1").arg(i));
    journal.FlashStock();
  }
  QStringList WaitingKeys() const {
    QStringList keys;
    for (const ChangesWaitList::Entry& entry : journal.NetworkWaitList().Entries())
      keys << entry.Key;
    return keys;
  }
  template <typename T>
  T* Child(const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  void Click(const char* name) { Child<QPushButton>(name)->click(); }

  InstalledTexts texts;
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  clsChangesData journal;
  QPointer<frmRetry> window = new frmRetry;
};

TEST_F(RetryWindowTest, ListsTheWaitingRecordsAndDotsOnlyWhenMoreWait) {
  // The window lists twenty records at most: 20 waiting fill it without dots, 21 show R1 to R20
  // and a line of dots.
  const struct {
    int waiting;
    int listed;
    bool dots;
  } cases[] = {{1, 1, false}, {20, 20, false}, {21, 20, true}, {25, 20, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.waiting);
    journal.ClearNetworkWaitList();
    SendRecords(c.waiting);
    frmRetry notice;
    notice.SetChangesDataObject(&journal);
    const QStringList lines =
        notice.findChild<QPlainTextEdit*>(QStringLiteral("txtRecords"))->toPlainText().split(u'\n');
    // Every line ends with a line break, so the text ends with an empty line.
    ASSERT_EQ(lines.size(), c.listed + (c.dots ? 1 : 0) + 1);
    EXPECT_EQ(lines.first(), QStringLiteral("RUNNER,EDIT,R1"));
    EXPECT_EQ(lines[c.listed - 1], QStringLiteral("RUNNER,EDIT,R%1").arg(c.listed));
    // The index is valid without dots too: one record gives two lines, and lines[1] is the empty
    // one after the last line break.
    EXPECT_EQ(lines[c.listed] == QStringLiteral("..."), c.dots);
    EXPECT_TRUE(lines.last().isEmpty());
  }
}

TEST_F(RetryWindowTest, NothingWaitingOffersOnlyClose) {
  window->SetChangesDataObject(&journal);
  window->show();
  EXPECT_FALSE(Child<QPushButton>("cmdAway")->isVisible());
  // With nothing to send, the retry button stays as the way to close the window.
  EXPECT_EQ(Child<QPushButton>("cmdRetry")->text(), GetResourceText("RES_CLIENT_CLOSE"));
  EXPECT_EQ(Child<QPlainTextEdit>("txtRecords")->toPlainText(),
            GetResourceText("RES_CLIENT_TROUBLE_SETTLED"));
}

TEST_F(RetryWindowTest, CountsDownFromTenThenSendsTheRecordsAgain) {
  SendRecords(3);
  const QStringList keys = WaitingKeys();
  window->SetChangesDataObject(&journal);
  window->show();
  int sends = 0;
  QObject::connect(&journal, &clsChangesData::RefreshNetworkWaitList, [&sends] { ++sends; });
  QLabel* countdown = Child<QLabel>("lblCountdown");
  // The label is empty at 0 s, shows 10 at 1 s and 1 at 10 s; the records go at 11 s.
  EXPECT_TRUE(countdown->text().isEmpty());

  clock.Advance(1000);
  EXPECT_EQ(countdown->text(), QStringLiteral("Sending again in 10 seconds"));
  ASSERT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRetry")));
  clock.Advance(9000);
  EXPECT_EQ(countdown->text(), QStringLiteral("Sending again in 1 seconds"));
  EXPECT_EQ(sends, 0);

  clock.Advance(1000);
  EXPECT_EQ(sends, 1);
  // Sent again under their own keys, they wait for the root once more.
  EXPECT_EQ(WaitingKeys(), keys);
  EXPECT_FALSE(window->isVisible());
  // A further minute shows that the countdown does not start over after the send.
  clock.Advance(60000);
  EXPECT_EQ(sends, 1);
}

TEST_F(RetryWindowTest, RetrySendsAtOnceAndAwayGivesTheRecordsUp) {
  const struct {
    const char* button;
    bool stillWaiting;
  } cases[] = {{"cmdRetry", true}, {"cmdAway", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    journal.ClearNetworkWaitList();
    SendRecords(2);
    auto* notice = new frmRetry;
    notice->SetChangesDataObject(&journal);
    notice->show();
    notice->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
    // Without a link, records sent again land back on the wait list, so 2 remain after cmdRetry
    // and 0 after cmdAway.
    EXPECT_EQ(journal.NetworkWaitList().Count(), c.stillWaiting ? 2 : 0);
    EXPECT_FALSE(notice->isVisible());
  }
}

TEST_F(RetryWindowTest, AJournalGoneFirstLeavesTheCountdownHarmless) {
  auto* shortLived = new clsChangesData;
  window->SetChangesDataObject(shortLived);
  delete shortLived;
  // Eleven seconds run the countdown to the point where it would send; with the journal destroyed
  // the window just closes.
  clock.Advance(11000);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace OrvikClient2
