#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <memory>

#include "EventNetworkTestSupport.h"
#include "client/network/clsNetworkTime.h"
#include "client/network/clsRequest.h"
#include "common/basCommonFunctionDebugLog.h"
#include "platform/RecordingClockSetter.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"

namespace NetworkDataTest {
namespace {

using OrvikClient2::clsNetworkTime;
using OrvikClient2::clsRequest;

const QDate kDay(2026, 5, 17);
constexpr qint64 kPause = clsNetworkTime::kPauseAfterRefusalMs;

// A node of the test network with its node tree and network time service.
struct TimeNode : EventNetworkTest::EventNode {
  explicit TimeNode(const QString& computerName)
      : EventNode(computerName, QStringLiteral("Entry")) {
    service.SetNetworkDataObject(&data);
    service.SetNetworkTreeDataObject(&tree);
  }
  clsNetworkTime service;
};

// The root and two clients, pca and pcb, on the test clock; the clock is set
// through a recording setter and the operator answers from a script.
class NetworkTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.OpenAsRoot();
    pca.ConnectTo(root);
    pcb.ConnectTo(root);
  }

  // Sends one request from `from` to `to` and waits for its answer.
  QString Ask(TimeNode& from, TimeNode& to, const QString& target, const QString& option) {
    const std::unique_ptr<clsRequest> request = from.data.RequestObject();
    QString answer = QStringLiteral("(none)");
    QObject::connect(request.get(), &clsRequest::Answered,
                     [&](const QString& value) { answer = value; });
    request->SendRequest(target, option, to.data.ThisNodeAddress());
    EXPECT_TRUE(WaitFor([&] { return answer != QLatin1String("(none)"); }));
    return answer;
  }
  // Takes `node` off the network and waits until `watcher` saw it leave.
  void Leave(TimeNode& node, TimeNode& watcher) {
    const QString address = node.Address();
    node.data.DisconnectHost();
    ASSERT_TRUE(WaitFor([&] { return !watcher.tree.NetworkTreeItemSet().HasKey(address); }));
  }
  QString DebugLog() const {
    QFile file(Common::basCommonFunction::DebugLogFolder() + QStringLiteral("/20260517.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::TestClock clock{QDateTime(kDay, QTime(10, 15, 30, 250))};
  Platform::ScopedClock scopedClock{clock};
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt{prompt};
  Platform::RecordingClockSetter setter;
  TimeNode root{QStringLiteral("pcroot")};
  TimeNode pca{QStringLiteral("pca")};
  TimeNode pcb{QStringLiteral("pcb")};
};

TEST_F(NetworkTimeTest, EveryNodeAnnouncesItAndAnswersItsTimeOfDay) {
  EXPECT_TRUE(pca.data.ReplyFunctionList()
                  .split(QStringLiteral("/ov2wd/"))
                  .contains(QStringLiteral("REPLY_FUNCTION_NETWORK_TIME")));
  EXPECT_EQ(Ask(root, pca, QStringLiteral("ComputerTime"), QString()), QStringLiteral("36930250"));
  EXPECT_EQ(Ask(pca, root, QStringLiteral("ComputerTime"), QString()), QStringLiteral("36930250"));
}

// The root's SyncTime sets the clock, as a full date and time, when the
// root's own clock reaches its next whole second.
TEST_F(NetworkTimeTest, TheRootSetsTheClockAtItsNextWholeSecond) {
  const struct {
    const char* offset;
    QTime local;
    qint64 waitMs;
    QDateTime set;
  } cases[] = {
      {"2000", QTime(10, 15, 30, 250), 750, QDateTime(kDay, QTime(10, 15, 29))},
      {"-1500", QTime(10, 15, 30), 500, QDateTime(kDay, QTime(10, 15, 32))},
      {"0", QTime(10, 15, 30), 1000, QDateTime(kDay, QTime(10, 15, 31))},
      // Across midnight the date moves too, also for an offset measured the long way round.
      {"-1000", QTime(23, 59, 59, 800), 200, QDateTime(kDay.addDays(1), QTime(0, 0, 1))},
      {"86399000", QTime(23, 59, 59, 800), 200, QDateTime(kDay.addDays(1), QTime(0, 0, 1))},
      {"1500", QTime(0, 0, 0, 200), 300, QDateTime(kDay.addDays(-1), QTime(23, 59, 59))},
      {"-86398500", QTime(0, 0, 0, 200), 300, QDateTime(kDay.addDays(-1), QTime(23, 59, 59))},
  };
  for (const auto& c : cases) {
    clock.SetDateTime(QDateTime(kDay, c.local));
    const qsizetype before = setter.Settings().size();
    EXPECT_EQ(Ask(root, pca, QStringLiteral("SyncTime"), QString::fromLatin1(c.offset)), QString());
    clock.Advance(c.waitMs - 1);
    EXPECT_EQ(setter.Settings().size(), before) << c.offset;
    clock.Advance(1);
    ASSERT_EQ(setter.Settings().size(), before + 1) << c.offset;
    EXPECT_EQ(setter.Settings().last(), c.set) << c.offset;
  }
  EXPECT_TRUE(prompt.Records().isEmpty());
  EXPECT_TRUE(DebugLog().contains(QStringLiteral(
      "clsNetworkTime clock set to 2026/05/17 10:15:29 for pcroot (offset 2000 ms)")));
}

TEST_F(NetworkTimeTest, AnOffsetThatIsNoTimeOfDayDifferenceIsRefused) {
  for (const char* offset : {"abc", "", "12.5", "86400000", "-86400000", "99999999999999999999"}) {
    EXPECT_EQ(Ask(root, pca, QStringLiteral("SyncTime"), QString::fromLatin1(offset)), QString());
    clock.Advance(2000);
  }
  EXPECT_TRUE(setter.Settings().isEmpty());
  EXPECT_TRUE(DebugLog().contains(QStringLiteral("SyncTime from pcroot refused")));
}

TEST_F(NetworkTimeTest, AnotherNodeSetsTheClockOnlyOnceTheOperatorConfirmedIt) {
  // pca asks pcb twice: the operator of pcb refuses once, and is not asked again.
  prompt.QueueAnswer(Platform::Prompt::Answer::No);
  Ask(pca, pcb, QStringLiteral("SyncTime"), QStringLiteral("2000"));
  ASSERT_TRUE(WaitFor([&] { return prompt.Records().size() == 1; }));
  EXPECT_EQ(prompt.Records()[0].message.text,
            QStringLiteral("pca (%1) asks to move this computer's clock by -2.0 seconds. Allow it "
                           "to set this computer's clock?")
                .arg(pca.data.ThisNodeAddress()));
  Ask(pca, pcb, QStringLiteral("SyncTime"), QStringLiteral("2000"));
  WaitFor([] { return false; }, 100);
  clock.Advance(2000);
  EXPECT_EQ(prompt.Records().size(), 1);
  EXPECT_TRUE(setter.Settings().isEmpty());

  // pcb asks pca: confirmed, it sets the clock then and from then on without asking.
  prompt.QueueAnswer(Platform::Prompt::Answer::Yes);
  Ask(pcb, pca, QStringLiteral("SyncTime"), QStringLiteral("-1500"));
  ASSERT_TRUE(WaitFor([&] { return prompt.Records().size() == 2; }));
  clock.Advance(1000);
  Ask(pcb, pca, QStringLiteral("SyncTime"), QStringLiteral("-1500"));
  clock.Advance(1000);
  EXPECT_EQ(prompt.Records().size(), 2);
  EXPECT_EQ(setter.Settings().size(), 2);
  EXPECT_EQ(prompt.UnscriptedCount(), 0);

  // A node's own operator needs no question.
  Ask(pcb, pcb, QStringLiteral("SyncTime"), QStringLiteral("0"));
  clock.Advance(1000);
  EXPECT_EQ(prompt.Records().size(), 2);
  EXPECT_EQ(setter.Settings().size(), 3);
}

// The operator allowed a connection, not a name: the same node joining again
// gets the same address and is asked again, as is a request for an offset
// far from the one allowed.
TEST_F(NetworkTimeTest, ThePermissionEndsWithItsConnectionAndCoversOnlyTheOffsetAllowed) {
  prompt.QueueAnswer(Platform::Prompt::Answer::Yes);
  Ask(pcb, pca, QStringLiteral("SyncTime"), QStringLiteral("-1500"));
  ASSERT_TRUE(WaitFor([&] { return prompt.Records().size() == 1; }));
  clock.Advance(1000);
  // Near the offset allowed: no question.
  Ask(pcb, pca, QStringLiteral("SyncTime"), QStringLiteral("2000"));
  clock.Advance(1000);
  EXPECT_EQ(setter.Settings().size(), 2);
  // An hour: asked again, and refused.
  prompt.QueueAnswer(Platform::Prompt::Answer::No);
  Ask(pcb, pca, QStringLiteral("SyncTime"), QStringLiteral("3600000"));
  ASSERT_TRUE(WaitFor([&] { return prompt.Records().size() == 2; }));
  EXPECT_TRUE(prompt.Records()[1].message.text.contains(QStringLiteral("-3600.0 seconds")));

  // The node joins again under the same name and address, is allowed, and
  // leaves and joins once more.
  const QString address = pcb.Address();
  ASSERT_NO_FATAL_FAILURE(Leave(pcb, pca));
  clock.Advance(kPause);
  pcb.ConnectTo(root);
  ASSERT_EQ(pcb.Address(), address);
  prompt.QueueAnswer(Platform::Prompt::Answer::Yes);
  Ask(pcb, pca, QStringLiteral("SyncTime"), QStringLiteral("-1500"));
  ASSERT_TRUE(WaitFor([&] { return prompt.Records().size() == 3; }));
  clock.Advance(1000);
  EXPECT_EQ(setter.Settings().size(), 3);
  ASSERT_NO_FATAL_FAILURE(Leave(pcb, pca));
  pcb.ConnectTo(root);
  ASSERT_EQ(pcb.Address(), address);
  prompt.QueueAnswer(Platform::Prompt::Answer::No);
  Ask(pcb, pca, QStringLiteral("SyncTime"), QStringLiteral("-1500"));
  ASSERT_TRUE(WaitFor([&] { return prompt.Records().size() == 4; }));
  clock.Advance(1000);
  EXPECT_EQ(setter.Settings().size(), 3);
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

// A refused node that comes back under other names finds no question for a
// while after the refusal.
TEST_F(NetworkTimeTest, AfterARefusalNoNodeIsAskedForAWhile) {
  prompt.QueueAnswer(Platform::Prompt::Answer::No);
  Ask(pcb, pca, QStringLiteral("SyncTime"), QStringLiteral("3600000"));
  ASSERT_TRUE(WaitFor([&] { return prompt.Records().size() == 1; }));
  ASSERT_NO_FATAL_FAILURE(Leave(pcb, pca));
  for (const char* name : {"pcc", "pcd"}) {
    TimeNode again{QString::fromLatin1(name)};
    again.ConnectTo(root);
    Ask(again, pca, QStringLiteral("SyncTime"), QStringLiteral("3600000"));
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(prompt.Records().size(), 1) << name;
    clock.Advance(kPause / 4);
  }
  EXPECT_TRUE(DebugLog().contains(QStringLiteral("after a refusal")));

  clock.Advance(kPause / 2);
  TimeNode later{QStringLiteral("pce")};
  later.ConnectTo(root);
  prompt.QueueAnswer(Platform::Prompt::Answer::No);
  Ask(later, pca, QStringLiteral("SyncTime"), QStringLiteral("3600000"));
  ASSERT_TRUE(WaitFor([&] { return prompt.Records().size() == 2; }));
  EXPECT_TRUE(setter.Settings().isEmpty());
}

// The pause runs on the monotonic counter, not on the wall clock that these
// very requests set: with the wall clock moved back or on, it still lasts its
// time.
TEST_F(NetworkTimeTest, ThePauseAfterARefusalLastsItsTimeWhateverTheWallClockDoes) {
  const struct {
    const char* name;
    qint64 wallClockMoveMs;
  } cases[] = {{"set back an hour", -3600000}, {"set on 100 s", 100000}, {"left", 0}};
  int questions = 0;
  int nodes = 0;
  const auto askFromNewNode = [&] {
    TimeNode node{QStringLiteral("pcn%1").arg(++nodes)};
    node.ConnectTo(root);
    Ask(node, pca, QStringLiteral("SyncTime"), QStringLiteral("3600000"));
    WaitFor([] { return false; }, 100);
    node.data.DisconnectHost();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prompt.QueueAnswer(Platform::Prompt::Answer::No);
    askFromNewNode();
    ASSERT_EQ(prompt.Records().size(), ++questions);
    clock.SetDateTime(clock.CurrentDateTime().addMSecs(c.wallClockMoveMs));
    clock.Advance(kPause - 1000);
    askFromNewNode();
    EXPECT_EQ(prompt.Records().size(), questions) << "still within the pause";
    clock.Advance(1000);
  }
  prompt.QueueAnswer(Platform::Prompt::Answer::No);
  askFromNewNode();
  EXPECT_EQ(prompt.Records().size(), questions + 1);
  EXPECT_TRUE(setter.Settings().isEmpty());
}

// The node leaves while its question is open: the operator's yes sets
// nothing and does not pass to the next connection under that address.
TEST_F(NetworkTimeTest, AYesForANodeThatLeftWhileItWasAskedSetsNothing) {
  struct LeavingPrompt : Platform::Prompt {
    std::function<void()> whileOpen;
    int shown = 0;
    Answer ShowMessage(const Message&) override {
      if (++shown == 1) whileOpen();
      return Answer::Yes;
    }
    std::optional<QString> AskText(const Input&) override { return std::nullopt; }
    QStringList AskFiles(const FileRequest&) override { return {}; }
  } leaving;
  leaving.whileOpen = [&] { Leave(pcb, pca); };
  Platform::ScopedPrompt scoped{leaving};
  // Its answer may never come back: the node is gone by then.
  const std::unique_ptr<clsRequest> request = pcb.data.RequestObject();
  request->SendRequest(QStringLiteral("SyncTime"), QStringLiteral("-1500"), pca.Address());
  ASSERT_TRUE(WaitFor([&] { return leaving.shown == 1; }));
  clock.Advance(2000);
  EXPECT_TRUE(setter.Settings().isEmpty());
  EXPECT_TRUE(DebugLog().contains(QStringLiteral("the node left while the operator was asked")));

  pcb.ConnectTo(root);
  Ask(pcb, pca, QStringLiteral("SyncTime"), QStringLiteral("-1500"));
  ASSERT_TRUE(WaitFor([&] { return leaving.shown == 2; }));
  clock.Advance(1000);
  EXPECT_EQ(setter.Settings().size(), 1);
}

TEST_F(NetworkTimeTest, AFailedSettingIsLoggedAndTheNodeGoesOn) {
  setter.SetResult(false);
  Ask(root, pca, QStringLiteral("SyncTime"), QStringLiteral("0"));
  clock.Advance(1000);
  EXPECT_EQ(setter.Settings().size(), 1);
  EXPECT_TRUE(DebugLog().contains(QStringLiteral("failed: Not permitted")));
  EXPECT_EQ(Ask(root, pca, QStringLiteral("ComputerTime"), QString()), QStringLiteral("36931250"));
}

}  // namespace
}  // namespace NetworkDataTest
