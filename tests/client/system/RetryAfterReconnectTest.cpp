#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmWinsock.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "client/system/frmRetry.h"
#include "platform/TestClock.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;
using TestSupport::OpenWindows;

// A desk joined to the root on loopback loses its link with records on its
// wait list and connects again: the retry window offers them. Whatever the
// operator answers there, the root stores the desk's records in the order
// the desk made them, those made while the window counted down included.
class RetryAfterReconnectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(ClientSystemTest::StartRootWithClient(root, desk, folder.path()));
  }
  void TearDown() override {
    for (frmRetry* window : OpenWindows<frmRetry>()) delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  clsChangesData& Journal() { return *desk.DataSystemObject()->ChangesDataObject(); }
  void MakeRecord(const QString& memo) {
    Journal().AddRunnerMemoEdit(QStringLiteral("RUNNER_101"), memo);
    Journal().FlashStock();
  }
  // The memos of the desk's records in the root's journal, in its order.
  QStringList StoredMemos() const {
    QStringList memos;
    const QString joined =
        root.NetworkSystemObject()->NetworkDataObject()->FolderDataObject()->JoinedData(
            QStringLiteral("CHANGES"));
    for (const QString& line : joined.split(QStringLiteral("/ov2ld/")))
      if (line.contains(QStringLiteral(",RUNNER_MEMO_EDIT,RUNNER_101,")))
        memos << line.section(u',', -1);
    return memos;
  }
  bool IsConnected(const clsClientSystem& node) const {
    return node.NetworkStatus() == OrvikNetworkStatus::onsConnect;
  }
  // The link ends as in a cut cable; the records made then wait for the root.
  void CutAndMakeRecords(const QStringList& memos) {
    desk.NetworkSystemObject()->NetworkDataObject()->findChild<frmWinsock*>()->Link().Drop(
        QStringLiteral("cut"));
    ASSERT_TRUE(WaitFor([&] { return !IsConnected(desk); }));
    for (const QString& memo : memos) MakeRecord(memo);
  }
  // Connects again; the retry window the journal asks for comes up.
  frmRetry* ReconnectToRetryWindow() {
    desk.NetworkSystemObject()->Reconnect();
    if (!WaitFor([&] { return IsConnected(desk) && !OpenWindows<frmRetry>().isEmpty(); }))
      return nullptr;
    return OpenWindows<frmRetry>().first();
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem root;
  clsClientSystem desk;
};

// The records made while the window counts down wait for the answer: the
// countdown sends them after the offered ones, Away gives up only the
// offered ones.
TEST_F(RetryAfterReconnectTest, RecordsMadeDuringTheCountdownGoAfterTheOfferedOnes) {
  const struct {
    const char* answer;
    const char* stored;
  } cases[] = {{"countdown", "before cut-1 cut-2 countdown-3"}, {"cmdAway", "before countdown-3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    MakeRecord(QStringLiteral("before"));
    ASSERT_TRUE(WaitFor([&] { return StoredMemos().endsWith(QStringLiteral("before")); }));
    const qsizetype storedBefore = StoredMemos().size() - 1;
    CutAndMakeRecords({QStringLiteral("cut-1"), QStringLiteral("cut-2")});
    frmRetry* window = ReconnectToRetryWindow();
    ASSERT_NE(window, nullptr);

    MakeRecord(QStringLiteral("countdown-3"));
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(StoredMemos().mid(storedBefore).join(u' ').toStdString(), "before")
        << "nothing goes before the operator answers";
    EXPECT_EQ(Journal().NetworkWaitList().Count(), 3);

    if (QString::fromLatin1(c.answer) == u"countdown")
      clock.Advance(11000);
    else
      window->findChild<QPushButton*>(QString::fromLatin1(c.answer))->click();
    ASSERT_TRUE(WaitFor([&] { return Journal().NetworkWaitList().IsEmpty(); }));
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(StoredMemos().mid(storedBefore).join(u' ').toStdString(), c.stored);
  }
}

// Closed without an answer (its close box, Escape, or with its owner), the
// window leaves the desk offline with every record kept, and the next
// connection offers them all again, in order.
TEST_F(RetryAfterReconnectTest, ClosingTheWindowKeepsTheRecordsForTheNextConnection) {
  const struct {
    const char* name;
    std::function<void(frmRetry&)> end;
  } cases[] = {
      {"close box", [](frmRetry& window) { window.close(); }},
      {"Escape",
       [](frmRetry& window) {
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&window, &escape);
       }},
      {"owner gone", [](frmRetry& window) { delete &window; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const qsizetype storedBefore = StoredMemos().size();
    const qsizetype noticesBefore = windows.shown.count(QStringLiteral("disconnect notice"));
    CutAndMakeRecords({QStringLiteral("cut-1"), QStringLiteral("cut-2")});
    frmRetry* window = ReconnectToRetryWindow();
    ASSERT_NE(window, nullptr);
    MakeRecord(QStringLiteral("countdown-3"));

    c.end(*window);
    ASSERT_TRUE(WaitFor([&] { return !IsConnected(desk); }));
    EXPECT_EQ(windows.shown.count(QStringLiteral("disconnect notice")), noticesBefore + 1)
        << "only the cut was a lost link";
    MakeRecord(QStringLiteral("offline-4"));
    clock.Advance(60000);
    EXPECT_EQ(Journal().NetworkWaitList().Count(), 4);
    EXPECT_EQ(StoredMemos().size(), storedBefore);

    window = ReconnectToRetryWindow();
    ASSERT_NE(window, nullptr);
    window->findChild<QPushButton*>(QStringLiteral("cmdRetry"))->click();
    ASSERT_TRUE(WaitFor([&] { return Journal().NetworkWaitList().IsEmpty(); }));
    EXPECT_EQ(StoredMemos().mid(storedBefore).join(u' ').toStdString(),
              "cut-1 cut-2 countdown-3 offline-4");
  }
}

}  // namespace
}  // namespace OrvikClient2
