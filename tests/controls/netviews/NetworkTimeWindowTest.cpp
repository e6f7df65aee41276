#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkTime.h"
#include "client/network/clsNetworkTreeData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/netviews/frmNetworkTime.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/basClientControlWindows.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/RecordingClockSetter.h"
#include "platform/RecordingProcessLauncher.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::WaitFor;
using OrvikClient2::clsNetworkTime;

using Common::basCommonFunction::GetResourceText;

// The root "hq" and two nodes on the computer "desk2". The desk's clock is
// made to run ahead by `skewMs`, and its answer may be held up on the test
// clock, by changing its answers to "ComputerTime" after its own service wrote them.
class NetworkTimeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    ASSERT_TRUE(desk.Join(port));
    ASSERT_TRUE(deskAgain.Join(port));
    ASSERT_TRUE(RootKnowsNodes(3));
    QObject::connect(
        &desk.Link(), &OrvikClient2::clsNetworkData::DataRequested,
        [this](const QString& target, const QString&, const QString&, QString& answer) {
          if (target != clsNetworkTime::kComputerTime) return;
          answer = QString::number(answer.toLongLong() + skewMs);
          if (answering) answering();
        });
    // Measuring runs on the test clock from here on; the links keep theirs.
    clockScope.emplace(clock);
  }
  void TearDown() override {
    if (window) window->close();
    for (int round = 0; round < 2; ++round)
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clockScope.reset();
  }

  // Waits until the root's tree lists `count` nodes that answer about their clock.
  bool RootKnowsNodes(qsizetype count) {
    return WaitFor([&] {
      return root.clientSystem.NetworkSystemObject()
                 ->NetworkTreeDataObject()
                 ->RepliableTreeItemSet(clsNetworkTime::kReplyFunction)
                 .size() == count;
    });
  }
  frmNetworkTime* Open() {
    basClientControl::ShowNetworkTimeWindow(&root.clientSystem);
    const QList<frmNetworkTime*> open = TestSupport::OpenWindows<frmNetworkTime>();
    window = open.size() == 1 ? open.first() : nullptr;
    return window;
  }
  // Waits for the pass under way, then starts the next one.
  void CompletePass(int passCount) {
    ASSERT_TRUE(WaitFor([&] { return window->PassCount() >= passCount; }));
    clock.Advance(frmNetworkTime::kNextPassMs);
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  Platform::RecordingClockSetter setter;
  // Made before the nodes so that it outlives every timer started on it.
  Platform::TestClock clock;
  QTemporaryDir folder;
  qint32 port = TestSupport::FreeLoopbackPort();
  NetViewsTest::Program root{QStringLiteral("hq"), true};
  NetViewsTest::Program desk{QStringLiteral("desk2"), false};
  NetViewsTest::Program deskAgain{QStringLiteral("desk2"), false};
  qint64 skewMs = 0;
  std::function<void()> answering;
  std::optional<Platform::ScopedClock> clockScope;
  QPointer<frmNetworkTime> window;
};

TEST_F(NetworkTimeWindowTest, EachComputerIsMeasuredShownAndLoggedAndSyncAllWaitsForTwoPasses) {
  skewMs = 1500;
  Open();
  EXPECT_EQ(window->Grid()->rowCount(), 3) << "one row for the two nodes of desk2";
  EXPECT_EQ(window->Grid()->Text(1, 0), QStringLiteral("hq"));
  EXPECT_EQ(window->Grid()->Text(2, 0), QStringLiteral("desk2"));
  ASSERT_TRUE(WaitFor([&] { return window->PassCount() == 1; }));
  EXPECT_EQ(window->Offset(QStringLiteral("hq")), 0);
  EXPECT_EQ(window->Offset(QStringLiteral("desk2")), 1500);
  EXPECT_TRUE(window->SyncAllButton()->isHidden());
  EXPECT_FALSE(window->WaitLabel()->isHidden());

  clock.Advance(frmNetworkTime::kDisplayMs);
  EXPECT_EQ(window->Grid()->Text(1, 1), QStringLiteral("12:00:00"));
  EXPECT_EQ(window->Grid()->Text(1, 2), QStringLiteral("0 ms"));
  EXPECT_EQ(window->Grid()->Text(2, 1), QStringLiteral("12:00:01"));
  EXPECT_EQ(window->Grid()->Text(2, 2), QStringLiteral("+1500 ms"));

  QFile log(window->LogFolder() + QStringLiteral("/20260101.csv"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromLocal8Bit(log.readAll()),
            QStringLiteral("2026/01/01 12:00:00,hq,0\r\n2026/01/01 12:00:00,desk2,1500\r\n"));

  clock.Advance(frmNetworkTime::kNextPassMs - frmNetworkTime::kDisplayMs);
  ASSERT_TRUE(WaitFor([&] { return window->PassCount() == 2; }));
  EXPECT_FALSE(window->SyncAllButton()->isHidden());
  EXPECT_TRUE(window->WaitLabel()->isHidden());
  SaveWindowScreenshot(*window, QStringLiteral("frmNetworkTime"));
  basClientControl::ShowNetworkTimeWindow(&root.clientSystem);
  EXPECT_EQ(TestSupport::OpenWindows<frmNetworkTime>(), QList<frmNetworkTime*>{window})
      << "one per process";
}

TEST_F(NetworkTimeWindowTest, SyncAllSendsEachOtherComputerItsOffsetAndWarnsWhileOneIsStillOff) {
  skewMs = 2000;
  Open();
  CompletePass(1);
  ASSERT_TRUE(WaitFor([&] { return window->PassCount() == 2; }));
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);  // the question
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);  // the warning
  window->SyncAllButton()->click();
  EXPECT_TRUE(window->SyncAllButton()->isHidden());
  EXPECT_EQ(window->PassCount(), 0) << "rebuilt";
  // Only desk2 is sent its offset; the root trusts itself and desk2 takes it from the root.
  ASSERT_TRUE(WaitFor([&] { return setter.Settings().size() == 1; }));
  // Set back by the offset, at the root's next whole second.
  EXPECT_LE(qAbs(setter.Settings()[0].msecsTo(clock.CurrentDateTime().addMSecs(-2000))), 1000);

  // The desk's clock stays 2000 ms ahead in this test: after two passes the warning comes.
  CompletePass(1);
  ASSERT_TRUE(WaitFor([&] { return window->PassCount() == 2; }));
  const QString warning = GetResourceText("RES_MESSAGE_NET_TIME_NOT_WORK")
                              .replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
  ASSERT_TRUE(WaitFor([&] { return prompt.MessageTexts().size() == 2; }));
  EXPECT_EQ(prompt.MessageTexts(),
            (QStringList{GetResourceText("RES_CLIENT_SYNC_TIME_CONFIRM"), warning}));

  // 1999 ms off is close enough.
  skewMs = 1999;
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  window->SyncAllButton()->click();
  CompletePass(1);
  ASSERT_TRUE(WaitFor([&] { return window->PassCount() == 2; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(prompt.MessageTexts().size(), 3);
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

// Sync this starts the network time program from the app base folder with the
// computer this node is connected to; the root is connected to none.
TEST_F(NetworkTimeWindowTest, SyncThisStartsTheTimeProgramWithTheComputerThisNodeIsConnectedTo) {
  Platform::RecordingProcessLauncher launcher;
  Platform::ProcessLauncher::SetCurrent(&launcher);
  const QString baseFolder = Common::basCommonFunction::GetAppBaseFolder();
  const QString program =
      Common::CbasGeneral::AddPathSeparator(baseFolder) + QStringLiteral("OrvikTimeSync2");
  basClientControl::ShowNetworkTimeWindow(&desk.clientSystem);
  auto* deskWindow = TestSupport::OpenWindows<frmNetworkTime>().value(0);
  ASSERT_NE(deskWindow, nullptr);
  window = deskWindow;
  EXPECT_FALSE(deskWindow->SyncThisButton()->isHidden());
  deskWindow->SyncThisButton()->click();
  const QString remote = desk.Link().RemoteComputerName();
  ASSERT_FALSE(remote.isEmpty());
  ASSERT_EQ(launcher.Launches().size(), 1);
  EXPECT_EQ(launcher.Launches()[0].target, program);
  EXPECT_EQ(launcher.Launches()[0].arguments, QStringList{remote});
  EXPECT_EQ(launcher.Launches()[0].workingFolder, baseFolder);
  deskWindow->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  Open();
  launcher.SetResult(false);
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  window->SyncThisButton()->click();
  ASSERT_EQ(launcher.Launches().size(), 2);
  EXPECT_TRUE(launcher.Launches()[1].arguments.isEmpty());
  EXPECT_EQ(prompt.MessageTexts(), QStringList{GetResourceText("RES_MENU_CANNOT_EXECUTE")});
  Platform::ProcessLauncher::SetCurrent(nullptr);
}

TEST_F(NetworkTimeWindowTest, AnAnswerAfterTheTimeOutCountsAsNoneAndIsNotTakenForAnother) {
  Open();
  ASSERT_TRUE(WaitFor([&] { return window->PassCount() == 1; }));
  EXPECT_EQ(window->Offset(QStringLiteral("desk2")), 0);
  // From now on the desk answers only after the time-out.
  answering = [this] { clock.Advance(frmNetworkTime::kTimeoutMs + 500); };
  QFile log(window->LogFolder() + QStringLiteral("/20260101.csv"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const qint64 loggedBefore = log.readAll().count('\n');
  clock.Advance(frmNetworkTime::kNextPassMs);
  ASSERT_TRUE(WaitFor([&] { return window->PassCount() == 2; }));
  EXPECT_EQ(window->Offset(QStringLiteral("desk2")), frmNetworkTime::kNoAnswer)
      << "the earlier measurement is replaced";
  answering = nullptr;
  // The late answer arrives; it is not taken for the next computer asked. The
  // next pass falls due five seconds after the time-out, 500 ms before the
  // answer was written.
  clock.Advance(frmNetworkTime::kNextPassMs - 500);
  ASSERT_TRUE(WaitFor([&] { return window->Offset(QStringLiteral("desk2")) == 0; }));
  EXPECT_EQ(window->Offset(QStringLiteral("hq")), 0);
  clock.Advance(frmNetworkTime::kDisplayMs);
  log.seek(0);
  EXPECT_EQ(log.readAll().count('\n'), loggedBefore + 3) << "the time-out wrote nothing";

  // Losing the network hides the grid, and measuring rests: a pass now would
  // find every computer silent.
  root.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return window->Grid()->isHidden(); }));
  EXPECT_TRUE(window->SyncAllButton()->isHidden());
  for (int pass = 0; pass < 3; ++pass) {
    clock.Advance(frmNetworkTime::kNextPassMs + frmNetworkTime::kTimeoutMs);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(window->Offset(QStringLiteral("desk2")), 0);
}

TEST_F(NetworkTimeWindowTest, AComputerNameCannotOpenAFieldOfTheLog) {
  NetViewsTest::Program quoted{QStringLiteral("desk \"3"), false};
  ASSERT_TRUE(quoted.Join(port));
  ASSERT_TRUE(RootKnowsNodes(4));
  Open();
  ASSERT_TRUE(WaitFor([&] { return window->PassCount() == 1; }));
  EXPECT_EQ(window->Offset(QStringLiteral("desk \"3")), 0);
  QFile log(window->LogFolder() + QStringLiteral("/20260101.csv"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(log.readAll().contains("\r\n2026/01/01 12:00:00,desk  3,0\r\n"));
}

TEST(NetworkTimeTextTest, ClockAndOffsetTexts) {
  const struct {
    int referenceMs;
    qint32 offsetMs;
    const char* clock;
  } clocks[] = {
      {32707000, 0, "09:05:07"},
      {43200000, 1500, "12:00:01"},
      {86399500, 1000, "24:00:00"},  // past midnight ahead of the reference
      {500, -1000, "23:59:59"},      // still on the day before
  };
  for (const auto& entry : clocks)
    EXPECT_EQ(frmNetworkTime::ClockText(entry.referenceMs, entry.offsetMs),
              QString::fromLatin1(entry.clock));
  EXPECT_EQ(frmNetworkTime::OffsetText(15), QStringLiteral("+15 ms"));
  EXPECT_EQ(frmNetworkTime::OffsetText(0), QStringLiteral("0 ms"));
  EXPECT_EQ(frmNetworkTime::OffsetText(-230), QStringLiteral("-230 ms"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
