/*
 * Checks the window that clears online times of one source, chosen from a list of intermediate
 * points and timings. The set-up records times for one runner on the root and waits until they
 * have spread; each test then opens the window on the desk, with scripted answers standing in for
 * the user. Whether times are gone or kept is read from the runner's data on the nodes, not from
 * the window. Clearing goes over the network, so results are waited for after the click.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsInterPointData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/setup/frmClearOnlineData.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::Program;
using NetViewsTest::WaitFor;
using Platform::Prompt;

// The ids are those of the main data. The list in the window shows the points by their names,
// "Radio 1" and "Radio 2".
const QString kClearedRunner = QStringLiteral("RUNNER_110");
const QString kClearRadio1 = QStringLiteral("POINT_Radio 1");
const QString kClearRadio2 = QStringLiteral("POINT_Radio 2");

// The recorded and the expected times both go through this function, so equal texts give equal
// doubles and can be compared exactly.
double ClockTime(const char* text) {
  return Common::CbasGeneral::TextToTime(QLatin1String(text), false, true, 0.0);
}

// A competitor of the sample event with online times at both intermediate
// points ("Radio 1", "Radio 2") and an online primary finish, on both nodes.
class ClearOnlineDataTest : public RunnerEditNetworkTest {
 protected:
  void SetUp() override {
    RunnerEditNetworkTest::SetUp();
    // The primary time is written last and is the one waited for. The assertion passes a fatal
    // failure of the helper on, so that no test starts without the times.
    ASSERT_NO_FATAL_FAILURE(RootWrites(
        [](OrvikClient2::clsChangesData& journal) {
          journal.AddGotIntermediateTime(kClearedRunner, kClearRadio1, ClockTime("10:20:30"));
          journal.AddGotIntermediateTime(kClearedRunner, kClearRadio2, ClockTime("10:40:00"));
          journal.AddGotPrimaryTime(kClearedRunner, QStringLiteral("OK"), ClockTime("0:55:00"), 0,
                                    ClockTime("10:55:00"), 0);
        },
        [](const OrvikClient2::clsRunnerData& runner) {
          return runner.PrimaryFinishTime() != OrvikClient2::kNoRecordTime;
        },
        kClearedRunner));
  }
  frmClearOnlineData* OpenOnDesk() {
    auto* window = qobject_cast<frmClearOnlineData*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.frmClearOnlineData"), &deskWindow));
    window->DataSet(&desk.clientSystem);
    window->show();
    return window;
  }
  // A runner's intermediate times are stored by point index, so the id is first turned into the
  // index on the same node.
  double PointTime(Program& node, const QString& point) {
    return Runner(node, kClearedRunner)
        .IntermediateTime(Main(node).IntermediatePointData(point)->PointIndex());
  }
  // The runner's times on a node: Radio 1, Radio 2 and the primary finish, 0 for none.
  QList<double> Times(Program& node) {
    // A missing primary time has its own marker value. It is mapped to 0 here so that all three
    // entries use the same value for "none".
    const double finish = Runner(node, kClearedRunner).PrimaryFinishTime();
    return {PointTime(node, kClearRadio1), PointTime(node, kClearRadio2),
            finish == OrvikClient2::kNoRecordTime ? 0.0 : finish};
  }
};

TEST_F(ClearOnlineDataTest, TheListHoldsThePointsInTableOrderThenTheFourTimings) {
  frmClearOnlineData* window = OpenOnDesk();
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_WINDOW_TITLE_CLEAR_ONLINE_DATA"));
  QStringList entries;
  // The entries are collected in list order, so the comparison covers their order and number as
  // well as their texts.
  for (int index = 0; index < window->PointList()->count(); ++index)
    entries << window->PointList()->itemText(index);
  EXPECT_EQ(entries, (QStringList{"Radio 1", "Radio 2",
                                  GetResourceText("RES_LABEL_ONLINE_CONTROL_PRIMARY_TIMING"),
                                  GetResourceText("RES_LABEL_ONLINE_CONTROL_SECONDARY_TIMING"),
                                  GetResourceText("RES_CAPTION_BACKUP_TIME"),
                                  GetResourceText("RES_LABEL_START_TIMING")}));
  EXPECT_EQ(window->PointList()->currentIndex(), 0);
  EXPECT_FALSE(window->PointList()->isEditable());
  SaveWindowScreenshot(*window, QStringLiteral("frmClearOnlineData"));
  window->close();
}

// One node chooses the source and confirms; both nodes lose exactly its
// times, and the log line names what was chosen.
TEST_F(ClearOnlineDataTest, AChosenSourceLosesItsTimesOnBothNodes) {
  const double radio1 = ClockTime("10:20:30");
  const double finish = ClockTime("10:55:00");
  // The rows build on each other because the times stay cleared: Radio 2 goes first, then the
  // primary finish, then Radio 1, until nothing is left. Another order of rows needs other
  // expected times.
  const struct {
    int entry;
    QString shown;
    QList<double> left;
  } cases[] = {
      {1, "Radio 2", {radio1, 0.0, finish}},
      {2, GetResourceText("RES_LABEL_ONLINE_CONTROL_PRIMARY_TIMING"), {radio1, 0.0, 0.0}},
      {0, "Radio 1", {0.0, 0.0, 0.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    // A fresh prompt for each row, so that its messages and counts do not include those of the row
    // before. Yes answers the question and Ok the message that follows the clearing.
    prompt = Platform::ScriptedPrompt();
    prompt.QueueAnswer(Prompt::Answer::Yes);
    prompt.QueueAnswer(Prompt::Answer::Ok);
    frmClearOnlineData* window = OpenOnDesk();
    window->PointList()->setCurrentIndex(c.entry);
    window->OkButton()->click();
    ASSERT_TRUE(WaitFor([&] { return Times(root) == c.left && Times(desk) == c.left; }));
    EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmClearOnlineData>().isEmpty(); }));
    EXPECT_EQ(prompt.MessageTexts(), (QStringList{GetResourceText("RES_MESSAGE_CLEAR_ONLINE_DATA"),
                                                  GetResourceText("RES_MESSAGE_HAS_CLEARED")}));
    for (const auto& record : prompt.Records())
      EXPECT_EQ(record.message.title, GetResourceText("RES_WINDOW_TITLE_CLEAR_ONLINE_DATA"));
    // Both messages were answered from the queue; a third one would have been counted here.
    EXPECT_EQ(prompt.UnscriptedCount(), 0);
    // The log may arrive later than the cleared times. For the first row the line ends in " (Radio
    // 2)", and the count is tested first because an empty log has no last line.
    ASSERT_TRUE(WaitFor([&] {
      return LogLines(root) > 0 &&
             LastLogLine(root) == GetResourceText("RES_LOG_CLEAR_ONLINE_DATA") +
                                      QStringLiteral(" (") + c.shown + u')';
    }));
  }
}

// No, or a question closed without an answer, keeps everything, the window
// with its button included.
TEST_F(ClearOnlineDataTest, NoAnswerButYesChangesNothing) {
  const QList<double> before = Times(desk);
  // The first round answers No. The second queues nothing, so the question ends without an answer.
  for (bool answered : {true, false}) {
    SCOPED_TRACE(answered);
    prompt = Platform::ScriptedPrompt();
    if (answered) prompt.QueueAnswer(Prompt::Answer::No);
    frmClearOnlineData* window = OpenOnDesk();
    window->PointList()->setCurrentIndex(1);
    window->OkButton()->click();
    // The condition never holds, so this simply lets events run until the limit is reached. A
    // record sent by mistake gets the time to take effect before the checks.
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(prompt.MessageTexts(), QStringList{GetResourceText("RES_MESSAGE_CLEAR_ONLINE_DATA")});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->OkButton()->isEnabled());
    // An empty wait list shows that the desk has nothing on its way to the root.
    EXPECT_TRUE(Journal(desk).NetworkWaitList().Entries().isEmpty());
    window->close();
  }
  EXPECT_EQ(Times(root), before);
  EXPECT_EQ(Times(desk), before);
}

// The button is disabled and drawn so before anything is sent: the events
// that wait run after the click has returned, never inside it.
TEST_F(ClearOnlineDataTest, TheButtonIsDisabledWithoutAnEventLoopInsideTheClick) {
  prompt.QueueAnswer(Prompt::Answer::Yes);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  frmClearOnlineData* window = OpenOnDesk();
  window->PointList()->setCurrentIndex(1);
  bool waitingEventRan = false;
  // Queued before the click. Any event loop run inside the click handler would deliver this timer
  // and set the flag.
  QTimer::singleShot(0, window, [&] { waitingEventRan = true; });
  window->OkButton()->click();
  EXPECT_FALSE(waitingEventRan);
  EXPECT_FALSE(window->OkButton()->isEnabled());
  // Only the question has been shown so far; the message about the finished clearing must not come
  // before the root's data has changed.
  EXPECT_EQ(prompt.MessageTexts().size(), 1);
  ASSERT_TRUE(WaitFor([&] { return PointTime(desk, kClearRadio2) == 0.0; }));
  // The wait above ran the event loop, so the timer has fired by now, which proves that it was
  // really pending during the click.
  EXPECT_TRUE(waitingEventRan);
}

TEST_F(ClearOnlineDataTest, ADisconnectionClosesTheWindowWithoutSendingAnything) {
  frmClearOnlineData* window = OpenOnDesk();
  window->PointList()->setCurrentIndex(1);
  desk.clientSystem.Disconnect();
  EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmClearOnlineData>().isEmpty(); }));
  // The desk joins again and events run for a while, so a clearing left over from before the break
  // could still reach the root. The time kept there shows that there was none.
  ASSERT_TRUE(desk.Join(port));
  WaitFor([] { return false; }, 100);
  EXPECT_NE(PointTime(root, kClearRadio2), 0.0);
}

}  // namespace
}  // namespace OrvikClientCtrl2
