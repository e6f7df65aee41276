#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "client/data/clsDataEventItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/services/FakeLedBoard.h"
#include "client/services/LedBoardPicture.h"
#include "client/services/clsLedBoardService.h"
#include "client/services/clsServiceSystem.h"
#include "client/services/ctlLedBoardController.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "platform/RuntimeError.h"
#include "platform/SerialPortDevices.h"
#include "platform/TestClock.h"
#include "support/DemoEventCopy.h"
#include "support/PseudoTerminalPair.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;
using ServicesTest::FakeLedBoard;

constexpr int kPort = 7;

const QStringList kGreeting{"sync", "set cmodule 4", "lm_bright 10", "sc_clear", "sc_show", "lm_on"};

// The commands of a picture of texts drawn at their columns.
QStringList Picture(const QList<std::pair<QString, int>>& texts) {
  LedBoardPicture picture;
  for (const auto& [text, column] : texts) picture.DrawText(text, column);
  return LedBoardPicture::PictureCommands(picture.ColumnValues());
}

QStringList ResultPicture(const QString& rank, const QString& name, const QString& result) {
  const QString rankText = LedBoardPicture::RankText(rank);
  const QString resultText = LedBoardPicture::ResultText(result);
  return Picture({{rankText, 0}, {rankText, 1}, {LedBoardPicture::NameText(name), 20},
                  {resultText, 72}, {resultText, 73}});
}

// A root on a copy of the demo event with board 1 of its LED service on the
// device end of a pseudo-terminal pair, whose far end is a fake board.
class LedBoardServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlugIn();
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
    service = clientSystem.ServiceSystemObject()->LedBoardService();
    QObject::connect(service, &clsLedBoardService::Connecting,
                     [this](qint32 index) { events << QStringLiteral("Connecting %1").arg(index); });
    QObject::connect(service, &clsLedBoardService::Connected,
                     [this](qint32 index) { events << QStringLiteral("Connected %1").arg(index); });
    QObject::connect(service, &clsLedBoardService::Disconnected, [this](qint32 index) {
      events << QStringLiteral("Disconnected %1").arg(index);
    });
    QObject::connect(service, &clsLedBoardService::ConnectFailed, [this](qint32 index) {
      events << QStringLiteral("ConnectFailed %1").arg(index);
    });
    service->setComPort(1, kPort);
  }
  void TearDown() override { Platform::SerialPortDevices::SetDevicePath(kPort, QString()); }

  // A board on a fresh cable; the cable pulled, its line hangs up.
  void PlugIn() {
    terminals.emplace();
    ASSERT_TRUE(terminals->IsReady());
    Platform::SerialPortDevices::SetDevicePath(kPort, terminals->DevicePath());
    board = std::make_unique<FakeLedBoard>(terminals->PeerPath());
    ASSERT_TRUE(board->IsOpen());
  }
  void Unplug() {
    board.reset();
    terminals.reset();
  }

  // Connects board 1 and waits until its greeting has been shown.
  void ConnectBoard() {
    service->Connect(1);
    const qsizetype greeting =
        kGreeting.size() + Picture({{QStringLiteral("LED Board No.1"), 0}}).size();
    ASSERT_TRUE(WaitFor([&] { return board->commands.size() == greeting; }))
        << board->commands.join('\n').toStdString();
    board->commands.clear();
  }

  // Card data applied for the runners in one refresh.
  void CardRead(const QStringList& runnerIds) {
    clsMainData& main = *clientSystem.DataSystemObject()->MainDataObject();
    for (const QString& id : runnerIds) {
      auto event = std::make_shared<clsDataEventItem>();
      event->EventType = odetGotRunnerCardData;
      event->ObjectId = id;
      main.AddDataEvent(event);
    }
    emit main.Refreshed();
    main.ClearFlag();
  }

  // With a silent board: waits for each of `count` more commands to arrive,
  // checks that the next one waits its 100 ms, and lets them pass.
  void TakeSilently(qsizetype count) {
    const qsizetype start = board->commands.size();
    for (qsizetype sent = start + 1; sent <= start + count; ++sent) {
      ASSERT_TRUE(WaitFor([&] { return board->commands.size() == sent; }));
      WaitFor([] { return false; }, 20);
      ASSERT_EQ(board->commands.size(), sent) << "the next command waits 100 ms";
      clock.Advance(ctlLedBoardController::kReplyWaitMs);
    }
  }

  clsRunnerData& Runner(int position) {
    return *clientSystem.DataSystemObject()->MainDataObject()->RunnerData(position);
  }

  TemporaryHome home;
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  std::optional<TestSupport::PseudoTerminalPair> terminals;
  std::unique_ptr<FakeLedBoard> board;
  QTemporaryDir folder;
  QStringList events;  // outlives the service, which still reports as it goes
  clsClientSystem clientSystem;
  clsLedBoardService* service = nullptr;
};

TEST_F(LedBoardServiceTest, ConnectingGreetsTheBoardWithItsNumber) {
  EXPECT_EQ(service->ConnectionStatus(1), olbsDisconnect);
  service->Connect(1);
  EXPECT_EQ(events, QStringList({"Connecting 1", "Connected 1"}));
  EXPECT_EQ(service->ConnectionStatus(1), olbsConnect);
  const QStringList expected = kGreeting + Picture({{QStringLiteral("LED Board No.1"), 0}});
  ASSERT_TRUE(WaitFor([&] { return board->commands.size() == expected.size(); }));
  EXPECT_EQ(board->commands, expected);
  // The greeting is no empty picture.
  EXPECT_NE(expected[kGreeting.size() + 2], QStringLiteral("sc_data") + QString(" 0").repeated(32));

  service->Connect(1);  // already connected: nothing happens
  EXPECT_EQ(events.size(), 2);
  service->Disconnect(1);
  EXPECT_EQ(service->ConnectionStatus(1), olbsDisconnect);
  ASSERT_TRUE(WaitFor([&] { return board->commands.size() == expected.size() + 1; }));
  EXPECT_EQ(board->commands.last(), QStringLiteral("sc_clear"));
  EXPECT_EQ(events.last(), QStringLiteral("Disconnected 1"));
}

TEST_F(LedBoardServiceTest, EveryCardReadOfARefreshShowsItsResultAndTheLastStays) {
  ConnectBoard();
  clsRunnerData& first = Runner(1);
  clsRunnerData& second = Runner(2);
  CardRead({first.ObjectId(), QStringLiteral("RUNNER_999999"), second.ObjectId()});
  const QStringList expected =
      ResultPicture(first.RankToString(), first.RunnerName(), first.ResultToString(-1, false)) +
      ResultPicture(second.RankToString(), second.RunnerName(), second.ResultToString(-1, false));
  ASSERT_TRUE(WaitFor([&] { return board->commands.size() == expected.size(); }));
  EXPECT_EQ(board->commands, expected);
}

TEST_F(LedBoardServiceTest, ABoardThatNeverAnswersGetsEveryCommandAfterTheWait) {
  board->answers = false;
  service->Connect(1);
  const QStringList expected = kGreeting + Picture({{QStringLiteral("LED Board No.1"), 0}});
  TakeSilently(expected.size());
  EXPECT_EQ(board->commands, expected);
}

// A board that stops answering takes each command's whole wait: of the
// pictures piling up meanwhile only the newest wait, so the board catches up
// with the latest results.
TEST_F(LedBoardServiceTest, ASilentBoardIsSentOnlyTheNewestWaitingPictures) {
  ConnectBoard();
  board->answers = false;
  clsRunnerData& first = Runner(1);
  clsRunnerData& last = Runner(2);
  const int reads = ctlLedBoardController::kMaxWaitingPictures + 5;
  CardRead(QStringList(reads - 1, first.ObjectId()) << last.ObjectId());
  // Each command waits its whole time for the silent board, until no more come.
  for (qsizetype taken = 0; WaitFor([&] { return board->commands.size() > taken; }, 2000);) {
    taken = board->commands.size();
    clock.Advance(ctlLedBoardController::kReplyWaitMs);
  }
  // Only the newest pictures waited, the last read's among them; the first
  // picture's first command may have gone out at once.
  const QStringList firstPicture =
      ResultPicture(first.RankToString(), first.RunnerName(), first.ResultToString(-1, false));
  QStringList newest;
  for (int i = 1; i < ctlLedBoardController::kMaxWaitingPictures; ++i) newest += firstPicture;
  newest += ResultPicture(last.RankToString(), last.RunnerName(), last.ResultToString(-1, false));
  ASSERT_GE(board->commands.size(), newest.size());
  EXPECT_LE(board->commands.size(), newest.size() + 1);
  EXPECT_TRUE(board->commands.mid(board->commands.size() - newest.size()) == newest);
}

TEST_F(LedBoardServiceTest, TheBoardIsBlankedOnceTwentySecondsAfterTheLastPicture) {
  // A silent board: every command ends on the clock, so the times are exact.
  board->answers = false;
  service->Connect(1);
  TakeSilently(kGreeting.size() + Picture({{QStringLiteral("LED Board No.1"), 0}}).size());
  clock.Advance(15000);
  CardRead({Runner(1).ObjectId()});
  const clsRunnerData& runner = Runner(1);
  const QStringList result =
      ResultPicture(runner.RankToString(), runner.RunnerName(), runner.ResultToString(-1, false));
  board->commands.clear();
  TakeSilently(result.size());
  ASSERT_EQ(board->commands, result) << "the greeting's blanking is put off by the new picture";

  board->commands.clear();
  clock.Advance(ctlLedBoardController::kClearDelayMs - 1);
  WaitFor([] { return false; }, 50);
  EXPECT_TRUE(board->commands.isEmpty());
  clock.Advance(1);
  ASSERT_TRUE(WaitFor([&] { return board->commands.size() == 1; }));
  clock.Advance(ctlLedBoardController::kReplyWaitMs);
  ASSERT_TRUE(WaitFor([&] { return board->commands.size() == 2; }));
  clock.Advance(60000);
  WaitFor([] { return false; }, 50);
  EXPECT_EQ(board->commands, QStringList({"sc_clear", "sc_show"}));
}

TEST_F(LedBoardServiceTest, ConnectNeedsANetworkAndAPortAndAValidIndex) {
  service->setComPort(2, 16);  // no such device here
  Platform::SerialPortDevices::SetDevicePath(16, folder.filePath(QStringLiteral("missing")));
  service->Connect(2);
  EXPECT_EQ(events, QStringList({"Connecting 2", "ConnectFailed 2"}));
  EXPECT_EQ(service->ConnectionStatus(2), olbsDisconnect);
  Platform::SerialPortDevices::SetDevicePath(16, QString());

  EXPECT_THROW(service->ConnectionStatus(0), Platform::RuntimeError);
  EXPECT_THROW(service->Connect(6), Platform::RuntimeError);

  events.clear();
  clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  service->Connect(1);
  EXPECT_TRUE(events.isEmpty());
  EXPECT_EQ(service->ConnectionStatus(1), olbsDisconnect);
}

// A board whose cable is pulled is disconnected at once, and connects again
// once it is back.
TEST_F(LedBoardServiceTest, ABoardPulledOutIsDisconnectedAndConnectsAgainOnceBack) {
  ConnectBoard();
  events.clear();
  Unplug();
  EXPECT_TRUE(WaitFor([&] { return service->ConnectionStatus(1) == olbsDisconnect; }));
  EXPECT_EQ(events, QStringList({"Disconnected 1"}));

  PlugIn();
  events.clear();
  ConnectBoard();
  EXPECT_EQ(events, QStringList({"Connecting 1", "Connected 1"}));
  EXPECT_EQ(service->ConnectionStatus(1), olbsConnect);
}

TEST_F(LedBoardServiceTest, TheEndOfTheClientSystemBlanksAConnectedBoard) {
  ConnectBoard();
  clientSystem.PrepareTerminate();
  EXPECT_EQ(service->ConnectionStatus(1), olbsDisconnect);
  EXPECT_EQ(events.last(), QStringLiteral("Disconnected 1"));
  ASSERT_TRUE(WaitFor([&] { return !board->commands.isEmpty(); }));
  EXPECT_EQ(board->commands, QStringList({"sc_clear"}));
}

}  // namespace
}  // namespace OrvikClient2
