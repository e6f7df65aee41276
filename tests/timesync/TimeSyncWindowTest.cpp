/*
 * Drives the network time window through its measuring, setting, failing and offline states, with
 * real programs joined over the loopback. SetUp leaves the window with one answer in; from there a
 * test moves the clock, which runs the window's timers, and waits in real time for the replies.
 * The root's replies are bent through skewMs and answerOverride, while the setter and the prompt
 * record what the window does with them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTime.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "platform/RecordingClockSetter.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "timesync/frmNetworkTimeAdmin.h"

namespace OrvikTimeSync2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsNetworkTime;
using OrvikClientCtrl2::NetViewsTest::Program;
using TestSupport::WaitFor;

// The root "hq", whose clock answers `skewMs` ahead, two nodes on a second
// base computer "desk2", and a node on this program's own computer "sync9".
// The program joins the root as the network time window starts it; its
// window's timers run on the test clock, which the answers follow once the
// first of them is in.
class TimeSyncWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    ASSERT_TRUE(desk.Join(port));
    ASSERT_TRUE(deskAgain.Join(port));
    ASSERT_TRUE(sameComputer.Join(port));
    // The answer comes by reference, already filled with a number of milliseconds, so changing it
    // here changes what the root sends.
    QObject::connect(
        &root.Link(), &OrvikClient2::clsNetworkData::DataRequested,
        [this](const QString& target, const QString&, const QString&, QString& answer) {
          if (target != clsNetworkTime::kComputerTime) return;
          answer = answerOverride ? *answerOverride : QString::number(answer.toLongLong() + skewMs);
        });
    qputenv("ORVIK_COMPUTER_NAME", "sync9");
    {
      Platform::ScopedClock onTestClock(clock);
      window.emplace(QStringLiteral("127.0.0.1:%1").arg(port));
    }
    window->show();
    window->Init();
    ASSERT_TRUE(WaitFor([&] { return window->AnswerCount() == 1; }));
    // From here on time moves only by Advance, so a round trip measures zero unless a test
    // advances while an answer is under way.
    clockScope.emplace(clock);
  }
  void TearDown() override {
    // A failed ASSERT in SetUp still leads here, perhaps before the window exists.
    if (window) window->close();
    window.reset();
    clockScope.reset();
    qunsetenv("ORVIK_COMPUTER_NAME");
  }

  // The next cycle's request, and its answer over the loopback.
  bool NextAnswer(int answerCount) {
    // Advance runs the due timer at once, but the reply needs the event loop, hence the wait. The
    // count must match exactly: pass the present count plus one, or 1 after a reset.
    clock.Advance(frmNetworkTimeAdmin::kNextCycleMs);
    return WaitFor([&] { return window->AnswerCount() == answerCount; });
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  Platform::RecordingClockSetter setter;
  Platform::TestClock clock{QDateTime(QDate(2026, 5, 17), QTime(10, 0, 0))};
  QTemporaryDir folder;
  qint32 port = TestSupport::FreeLoopbackPort();
  Program root{QStringLiteral("hq"), true};
  Program desk{QStringLiteral("desk2"), false};
  Program deskAgain{QStringLiteral("desk2"), false};
  Program sameComputer{QStringLiteral("sync9"), false};
  qint64 skewMs = 1020;
  // Unset means the true time plus skewMs; a set but empty string is itself an answer, which the
  // bad-answer test relies on.
  std::optional<QString> answerOverride;
  std::optional<Platform::ScopedClock> clockScope;
  std::optional<frmNetworkTimeAdmin> window;
};

TEST_F(TimeSyncWindowTest, TwoAnswersOfferSyncWhichSetsTheBaseClocksNextWholeSecond) {
  // Four other programs are up, yet "desk2" stands once for its two nodes, and "sync9", the name
  // this window also runs under, is left out.
  ASSERT_EQ(window->RemoteCombo()->count(), 2) << "one entry per other computer";
  EXPECT_EQ(window->RemoteCombo()->itemText(0), QStringLiteral("hq"));
  EXPECT_EQ(window->RemoteCombo()->itemText(1), QStringLiteral("desk2"));
  EXPECT_FALSE(window->SyncButton()->isEnabled());
  EXPECT_EQ(window->MessageLabel()->text(), GetResourceText("RES_CLIENT_WAIT") + QStringLiteral(" .."));
  EXPECT_FALSE(window->ConnectAction()->isEnabled());
  EXPECT_TRUE(window->DisconnectAction()->isEnabled());
  SaveWindowScreenshot(*window, QStringLiteral("frmNetworkTimeAdmin-waiting"));

  ASSERT_TRUE(NextAnswer(2));
  EXPECT_EQ(window->TimeOffset(), 1020) << "no round trip on the test clock";
  EXPECT_TRUE(window->SyncButton()->isEnabled());
  EXPECT_EQ(window->MessageLabel()->text(), GetResourceText("RES_MESSAGE_SYNC_TO_BASE"));
  clock.Advance(frmNetworkTimeAdmin::kDisplayMs);
  // 3050 ms have passed since 10:00:00; with the offset of 1020 ms the base stands at
  // 10:00:04.070, shown without its fraction.
  EXPECT_EQ(window->RemoteLabel()->text(), QStringLiteral("10:00:04"));
  // The sign is seen from this computer: a base 1020 ms ahead makes it -1020.
  EXPECT_TRUE(window->LocalLabel()->text().endsWith(QStringLiteral("(-1020ms)")))
      << window->LocalLabel()->text().toStdString();
  SaveWindowScreenshot(*window, QStringLiteral("frmNetworkTimeAdmin-ready"));

  // 10:00:03.050 here is 10:00:04.070 there: the clock is set 930 ms later.
  window->SyncButton()->click();
  EXPECT_FALSE(window->SyncButton()->isEnabled());
  // 10:00:04.070 plus 929 ms is still 10:00:04.999 at the base; one more millisecond reaches the
  // full second and sets the clock.
  clock.Advance(929);
  EXPECT_TRUE(setter.Settings().isEmpty());
  clock.Advance(1);
  ASSERT_EQ(setter.Settings().size(), 1);
  EXPECT_EQ(setter.Settings().first(), QDateTime(QDate(2026, 5, 17), QTime(10, 0, 5)));
  EXPECT_EQ(window->AnswerCount(), 0) << "measuring starts again";
  EXPECT_EQ(window->MessageLabel()->text(), GetResourceText("RES_CLIENT_WAIT"));
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());
}

TEST_F(TimeSyncWindowTest, ATimeOutKeepsSyncWithoutEffectAndABadAnswerGoesBackToWaiting) {
  ASSERT_TRUE(NextAnswer(2));
  const qint32 requestID = window->CurrentRequestID();
  // The number after the tab names the request; were this one heard, its 0 would move the offset.
  window->Notice(QStringLiteral("NetworkData"),
                 QStringLiteral("DataAnswered\t%1\t0").arg(requestID + 1));
  EXPECT_EQ(window->TimeOffset(), 1020) << "an answer to another request is not heard";

  // The next request goes out, and its time-out comes before its answer is read.
  clock.Advance(frmNetworkTimeAdmin::kNextCycleMs + frmNetworkTimeAdmin::kTimeOutMs);
  EXPECT_EQ(window->TimeOffset(), frmNetworkTimeAdmin::kNoValue);
  // The button stays enabled after a time-out, but without an offset there is no second to count
  // down to, so the click sets nothing.
  EXPECT_TRUE(window->SyncButton()->isEnabled());
  window->SyncButton()->click();
  clock.Advance(1000);
  EXPECT_TRUE(setter.Settings().isEmpty());
  // The late answer still carries the current number and is taken, with half
  // of its 4 s round trip on the test clock.
  ASSERT_TRUE(WaitFor([&] { return window->TimeOffset() != frmNetworkTimeAdmin::kNoValue; }));
  // The root reads its clock after the whole advance, so it is 1020 ahead when the answer arrives;
  // half of 4000 is added, which gives 3020.
  EXPECT_EQ(window->TimeOffset(), 2000 + 1020);

  // A garbled answer would read as midnight: it counts as none.
  for (const QString& bad : {QStringLiteral("garbled"), QString()}) {
    answerOverride = bad;
    clock.Advance(frmNetworkTimeAdmin::kNextCycleMs);
    // A bad answer clears the count instead of merely not adding to it, so two good ones are
    // needed before sync is offered again.
    ASSERT_TRUE(WaitFor([&] { return window->AnswerCount() == 0; })) << bad.toStdString();
    EXPECT_EQ(window->TimeOffset(), frmNetworkTimeAdmin::kNoValue);
    EXPECT_FALSE(window->SyncButton()->isEnabled());
    EXPECT_TRUE(window->LocalLabel()->isHidden());
    EXPECT_EQ(window->MessageLabel()->text(), GetResourceText("RES_CLIENT_WAIT"));
    answerOverride.reset();
    ASSERT_TRUE(NextAnswer(1));
    ASSERT_TRUE(NextAnswer(2));
  }
}

TEST_F(TimeSyncWindowTest, AFailedSettingIsShownAndEnterAndEscapeClose) {
  ASSERT_TRUE(NextAnswer(2));
  setter.SetResult(false);
  // Queued ahead because the message comes up inside Advance, before control returns to the test.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  window->SyncButton()->click();
  clock.Advance(1000);
  EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("Not permitted")});

  EXPECT_TRUE(window->CloseButton()->isDefault());
  PressKeyOn(&*window, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  window->show();
  PressKeyOn(&*window, Qt::Key_Return);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(TimeSyncWindowTest, ADisconnectShowsTheOfflineText) {
  window->ClientSystem()->Disconnect();
  // Once the panel is hidden, the two actions have changed places from the connected state.
  ASSERT_TRUE(WaitFor([&] { return window->MainPanel()->isHidden(); }));
  EXPECT_TRUE(window->ConnectAction()->isEnabled());
  EXPECT_FALSE(window->DisconnectAction()->isEnabled());
  SaveWindowScreenshot(*window, QStringLiteral("frmNetworkTimeAdmin-offline"));
}

}  // namespace
}  // namespace OrvikTimeSync2
