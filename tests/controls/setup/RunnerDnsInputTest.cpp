#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "client/journal/clsOperationData.h"
#include "client/network/clsLockRequest.h"
#include "controls/edit/DeskWindowTestSupport.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/edit/ctlDnsControl.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/setup/OfflineSetupWindow.h"
#include "controls/setup/frmRunnerDnsInput.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using DeskWindowTest::Press;
using DeskWindowTest::Type;
using NetViewsTest::WaitFor;
using OrvikClient2::OrvikRunnerStatus;
using Platform::Prompt;

QString DnsRunnerId(int startNumber) {
  return QStringLiteral("RUNNER_%1").arg(startNumber);
}

// The desk "desk2" enters non-starters in the window its dialog launcher
// opened; the root "hq" writes what the tests prepare and holds the locks.
class RunnerDnsInputTest : public RunnerEditNetworkTest {
 protected:
  void TearDown() override { DeskWindowTest::CloseAll<frmRunnerDnsInput>(); }
  // The window once its panel shows, with the focus where a user would type.
  frmRunnerDnsInput* Open() {
    frmRunnerDnsInput* window = DeskWindowTest::OpenActive<frmRunnerDnsInput>(
        [this] { hostB.Dialog().ShowRunnerDnsInputWindow(); });
    if (!window || !WaitFor([window] { return !window->MainPanel()->isHidden(); })) return nullptr;
    return window;
  }
  OrvikRunnerStatus Status(NetViewsTest::Program& node, int startNumber) {
    return Runner(node, DnsRunnerId(startNumber)).Status();
  }
  bool MarkedOnBothNodes(int startNumber) {
    return WaitFor([&] {
      return Status(root, startNumber) == OrvikRunnerStatus::orsNotStart &&
             Status(desk, startNumber) == OrvikRunnerStatus::orsNotStart;
    });
  }
  // Types the number and Enter into the window's number box.
  static void Enter(frmRunnerDnsInput& window, int startNumber) {
    Type(&window, QString::number(startNumber));
    Press(&window, Qt::Key_Return);
  }
  static bool ReadyForANumber(frmRunnerDnsInput& window, const QString& text) {
    return window.RunnerBox()->isEnabled() && window.RunnerBox()->Text() == text &&
           window.focusWidget() == window.RunnerBox()->NumberText();
  }
};

// Numbers typed one after another mark each competitor "DNS" on both nodes,
// and after each the number box is empty and has the focus again.
TEST_F(RunnerDnsInputTest, TypedNumbersMarkCompetitorsOneAfterAnother) {
  frmRunnerDnsInput* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerDnsInput-ready")));
  window->RunnerBox()->NumberText()->setFocus();
  for (const int number : {110, 111, 112}) {
    SCOPED_TRACE(number);
    const int shown = static_cast<int>(prompt.Records().size());
    Enter(*window, number);
    ASSERT_TRUE(MarkedOnBothNodes(number));
    EXPECT_EQ(Runner(desk, DnsRunnerId(number)).CompulsoryResult(), QStringLiteral("DNS"));
    EXPECT_TRUE(WaitFor([&] { return ReadyForANumber(*window, QString()); }));
    EXPECT_EQ(static_cast<int>(prompt.Records().size()), shown) << "no question asked";
  }
}

// A competitor with a result is asked about first; one already absent is
// refused. Either way the box is ready for the next number.
TEST_F(RunnerDnsInputTest, AFinishedCompetitorIsAskedAboutAndAnAbsentOneRefused) {
  RootWrites(
      [](auto& j) { j.AddCompulsoryResultEdit(DnsRunnerId(113), "OK", 0.02, 0, -1.0, 0, 0, 0); },
      [](const auto& r) { return r.Status() == OrvikRunnerStatus::orsFinish; }, DnsRunnerId(113));
  RootWrites(
      [](auto& j) { j.AddCompulsoryResultEdit(DnsRunnerId(114), "DNS", -1.0, 0, -1.0, 0, 0, 0); },
      [](const auto& r) { return r.Status() == OrvikRunnerStatus::orsNotStart; }, DnsRunnerId(114));
  frmRunnerDnsInput* window = Open();
  ASSERT_NE(window, nullptr);
  window->RunnerBox()->NumberText()->setFocus();
  const struct {
    const char* what;
    int number;
    const char* message;
    Prompt::Answer answer;
    OrvikRunnerStatus after;
    int logLines;
  } rows[] = {
      {"finished, Cancel", 113, "RES_WINDOW_RESULT_EXISTS", Prompt::Answer::Cancel,
       OrvikRunnerStatus::orsFinish, 0},
      {"already absent", 114, "RES_WINDOW_ALREADY_DNS", Prompt::Answer::Ok,
       OrvikRunnerStatus::orsNotStart, 0},
      {"finished, OK", 113, "RES_WINDOW_RESULT_EXISTS", Prompt::Answer::Ok,
       OrvikRunnerStatus::orsNotStart, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const int shown = static_cast<int>(prompt.Records().size());
    const int rootLog = LogLines(root);
    prompt.QueueAnswer(row.answer);
    Enter(*window, row.number);
    EXPECT_EQ(prompt.MessageTexts().mid(shown), QStringList{GetResourceText(row.message)});
    EXPECT_TRUE(WaitFor([&] { return ReadyForANumber(*window, QString()); }));
    EXPECT_TRUE(WaitFor([&] { return Status(root, row.number) == row.after; }));
    // The desk sees its change once the root has sent it back.
    EXPECT_TRUE(WaitFor([&] { return Status(desk, row.number) == row.after; }));
    EXPECT_TRUE(WaitFor([&] { return LogLines(root) == rootLog + row.logLines; }));
  }
}

// While the root holds the competitor for another edit the box waits and
// the control shows its waiting text; giving up leaves the number in the
// box, ready for another try.
TEST_F(RunnerDnsInputTest, GivingUpALockWaitKeepsTheNumber) {
  std::unique_ptr<OrvikClient2::clsLockRequest> rootLock =
      root.clientSystem.NetworkSystemObject()->LockDataObject()->LockRequestObject();
  rootLock->TryLock(DnsRunnerId(120));
  ASSERT_TRUE(WaitFor([&] {
    return desk.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(DnsRunnerId(120));
  }));
  frmRunnerDnsInput* window = Open();
  ASSERT_NE(window, nullptr);
  const OrvikRunnerStatus before = Status(desk, 120);
  window->RunnerBox()->NumberText()->setFocus();
  Enter(*window, 120);
  EXPECT_FALSE(window->RunnerBox()->isEnabled());
  ASSERT_TRUE(WaitFor([&] { return !window->DnsControl()->WaitPanel()->isHidden(); }));
  ASSERT_TRUE(WaitFor([&] {
    return window->DnsControl()->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED");
  }));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerDnsInput-waiting")));
  window->DnsControl()->CancelButton()->click();
  EXPECT_TRUE(WaitFor([&] { return ReadyForANumber(*window, QStringLiteral("120")); }));
  EXPECT_EQ(Status(desk, 120), before);
  EXPECT_TRUE(WaitingCommands().isEmpty());
  rootLock->TryUnlock(DnsRunnerId(120));
  EXPECT_TRUE(RootFreed(DnsRunnerId(120)));
}

// The log lists this computer's changes of competitors only: not those of
// the root, nor this computer's other lines.
TEST_F(RunnerDnsInputTest, TheLogListsThisComputersCompetitorChangesOnly) {
  frmRunnerDnsInput* window = Open();
  ASSERT_NE(window, nullptr);
  OrvikClient2::clsOperationData& rootLog = *root.clientSystem.OperationDataObject();
  rootLog.AddChangeStartTimeLog(Runner(root, DnsRunnerId(101)), 0.5);
  rootLog.FlashStock();
  OrvikClient2::clsOperationData& deskLog = *desk.clientSystem.OperationDataObject();
  deskLog.AddChangeTimingUnitLog(QStringLiteral("1"));
  deskLog.FlashStock();
  window->RunnerBox()->NumberText()->setFocus();
  Enter(*window, 115);
  ASSERT_TRUE(MarkedOnBothNodes(115));
  ASSERT_TRUE(WaitFor([&] { return !window->OperationView()->ShownRecords().isEmpty(); }));
  ASSERT_TRUE(WaitFor([&] { return LogLines(desk) >= 3; }));
  EXPECT_EQ(window->OperationView()->TypeList()->currentData().toInt(),
            OrvikClient2::ooltChangePerson);
  const QList<OrvikClient2::clsOperationItem> shown = window->OperationView()->ShownRecords();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown.first().ComputerName, QStringLiteral("desk2"));
  EXPECT_EQ(shown.first().LogType, OrvikClient2::ooltChangePerson);
  EXPECT_TRUE(shown.first().ObjectIdList.contains(DnsRunnerId(115)));
}

// Offline the panel is hidden and the window stays open; losing the
// connection hides it too, and connecting again shows it. Made by the control factory, and by the
// opener once per process.
TEST_F(RunnerDnsInputTest, OfflineThePanelIsHidden) {
  {
    NetViewsTest::Program offline{QStringLiteral("desk3"), false};
    const std::unique_ptr<frmRunnerDnsInput> offlineWindow =
        ShowOfflineWindow<frmRunnerDnsInput>(offline, &deskWindow);
    ASSERT_NE(offlineWindow, nullptr);
    EXPECT_TRUE(offlineWindow->MainPanel()->isHidden());
    EXPECT_TRUE(SaveWindowScreenshot(*offlineWindow, QStringLiteral("frmRunnerDnsInput-offline")));
  }

  frmRunnerDnsInput* window = Open();
  ASSERT_NE(window, nullptr);
  window->showMinimized();
  hostB.Dialog().ShowRunnerDnsInputWindow();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmRunnerDnsInput")), QList<QWidget*>{window});
  EXPECT_FALSE(window->isMinimized());
  desk.clientSystem.Disconnect();
  EXPECT_TRUE(WaitFor([&] { return window->MainPanel()->isHidden(); }));
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmRunnerDnsInput")), QList<QWidget*>{window});
  ASSERT_TRUE(desk.Join(port));
  EXPECT_TRUE(WaitFor([&] { return !window->MainPanel()->isHidden(); }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
