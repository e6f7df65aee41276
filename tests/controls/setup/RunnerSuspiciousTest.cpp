#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "client/network/clsLockRequest.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/edit/frmRunnerResultEdit.h"
#include "controls/setup/frmRunnerSuspicious.h"
#include "controls/shell/ControlFactory.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;
using Platform::Prompt;

// The status cell of each kind of reason, confirmed or not.
TEST(SuspiciousStatus, EachReasonTypeHasItsStatusText) {
  InstalledTexts texts;
  const QString confirmed = GetResourceText("RES_STATUS_CONFIRMED");
  const QString unconfirmed = GetResourceText("RES_STATUS_UNCONFIRMED");
  ASSERT_FALSE(confirmed.isEmpty());
  ASSERT_NE(confirmed, unconfirmed);
  const struct {
    OrvikClient2::OrvikSuspiciousReasonType reason;
    bool confirmedFlag;
    QString status;
  } rows[] = {
      {OrvikClient2::ostNoticeLog, false, unconfirmed},
      {OrvikClient2::ostNoticeLog, true, confirmed},
      {OrvikClient2::ostLatePossibility, false, unconfirmed},
      {OrvikClient2::ostLatePossibility, true, confirmed},
      {OrvikClient2::ostCardError, false, "---"},
      {OrvikClient2::ostCardError, true, "---"},
      {OrvikClient2::ostIndefiniteResult, false, "---"},
      {OrvikClient2::ostNone, true, "---"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.reason << " " << row.confirmedFlag);
    OrvikClient2::clsSuspiciousMessage message;
    message.ReasonType = row.reason;
    message.ConfirmedFlag = row.confirmedFlag;
    EXPECT_EQ(frmRunnerSuspicious::StatusText(message), row.status);
  }
}

double SuspiciousMinutes(double minutes) {
  return minutes * 60.0 * Common::CbasGeneral::kOneSecond;
}

// RUNNER_110 has two notices (it was marked as not started twice and ran
// each time) and a possible early start, RUNNER_111 a penalty, RUNNER_112 an indefinite result and
// RUNNER_113 nothing to doubt.
class RunnerSuspiciousTest : public RunnerEditNetworkTest {
 protected:
  void SetUp() override {
    RunnerEditNetworkTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(GiveNoticesAndEarlyStart(kNotices));
    ASSERT_NO_FATAL_FAILURE(RootWrites(
        [&](OrvikClient2::clsChangesData& journal) {
          journal.AddCompulsoryResultEdit(kPenalty, QString(), -1.0, 0, -1.0, 0,
                                          SuspiciousMinutes(2), 0);
          journal.AddCompulsoryResultEdit(kIndefinite, QStringLiteral("?"), -1.0, 0, -1.0, 0, 0.0,
                                          0);
        },
        [&](const OrvikClient2::clsRunnerData& runner) { return runner.IndefiniteResultFlag(); },
        kIndefinite));
  }
  frmRunnerSuspicious* OpenOnDesk(const QString& id) {
    return TestSupport::NewOpenWindow<frmRunnerSuspicious>(
        [&] { hostB.Dialog().ShowRunnerSuspiciousWindow(id, &place, 300, 200); });
  }
  // Each row's status and message cells.
  static QList<QStringList> Rows(const frmRunnerSuspicious& window) {
    QList<QStringList> rows;
    const QTableWidget& grid = *window.Grid();
    for (int row = 0; row < grid.rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < grid.columnCount(); ++column)
        cells << (grid.item(row, column) ? grid.item(row, column)->text() : QString());
      rows << cells;
    }
    return rows;
  }
  // What the runner's list gives on the desk, as the rows should show it.
  QList<QStringList> Expected(const QString& id) {
    QList<QStringList> rows;
    for (const auto& message : Runner(desk, id).SuspiciousMessageList())
      rows << QStringList{frmRunnerSuspicious::StatusText(message), message.Message};
    return rows;
  }
  static void DoubleClick(frmRunnerSuspicious& window, int row) {
    window.Grid()->setCurrentCell(row, 0);
    emit window.Grid()->cellDoubleClicked(row, 0);
  }
  bool RootLocked(const QString& id) {
    return root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id);
  }

  static inline const QString kNotices = QStringLiteral("RUNNER_110");
  static inline const QString kPenalty = QStringLiteral("RUNNER_111");
  static inline const QString kIndefinite = QStringLiteral("RUNNER_112");
  static inline const QString kNothing = QStringLiteral("RUNNER_113");
  QWidget place;
};

// One row a reason, with its status; a runner without any shows one empty
// row, on which a double click does nothing.
TEST_F(RunnerSuspiciousTest, TheListShowsEachReasonWithItsStatus) {
  frmRunnerSuspicious* window = OpenOnDesk(kNotices);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_WINDOW_SUSPICIOUS_LIST"));
  EXPECT_EQ(window->parentWidget(), &place);
  const QList<QStringList> rows = Rows(*window);
  EXPECT_EQ(rows, Expected(kNotices));
  ASSERT_GE(rows.size(), 2);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(rows[row].value(0), GetResourceText("RES_STATUS_UNCONFIRMED"));
    EXPECT_TRUE(rows[row].value(1).startsWith(GetResourceText("RES_CLIENT_WARNING_CLEAR_DNS")))
        << rows[row].value(1).toStdString();
  }
  EXPECT_EQ(window->Grid()->horizontalHeaderItem(0)->text(), GetResourceText("RES_STATUS"));
  EXPECT_EQ(window->Grid()->horizontalHeaderItem(1)->text(),
            GetResourceText("RES_SUSPICIOUS_MESSAGE"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerSuspicious-notices")));

  for (const QString& id : {kPenalty, kIndefinite}) {
    SCOPED_TRACE(id.toStdString());
    frmRunnerSuspicious* other = OpenOnDesk(id);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(Expected(id).isEmpty());
    EXPECT_EQ(Rows(*other), Expected(id));
  }

  frmRunnerSuspicious* empty = OpenOnDesk(kNothing);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(Rows(*empty), (QList<QStringList>{{"", ""}}));
  DoubleClick(*empty, 0);
  EXPECT_TRUE(empty->LockPanel()->isHidden());
  EXPECT_TRUE(empty->Grid()->isEnabled());
  EXPECT_FALSE(RootLocked(kNothing));
}

// A notice confirmed and its confirmation withdrawn again, each under the
// lock and after the question, reach the root; the desk's status cell
// redraws from the data. Cancel in the question sends nothing. The lock
// goes after each question.
TEST_F(RunnerSuspiciousTest, ConfirmingANoticeAndWithdrawingItReachTheOtherNode) {
  frmRunnerSuspicious* window = OpenOnDesk(kNotices);
  ASSERT_NE(window, nullptr);
  const struct {
    const char* name;
    Prompt::Answer answer;
    QString question;
    bool confirmed;
  } steps[] = {
      {"confirm", Prompt::Answer::Ok, "RES_WARNING_LOG_CONFIRM", true},
      {"cancel the withdrawal", Prompt::Answer::Cancel, "RES_WARNING_LOG_NON_CONFIRM", true},
      {"withdraw", Prompt::Answer::Ok, "RES_WARNING_LOG_NON_CONFIRM", false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    const qsizetype asked = prompt.MessageTexts().size();
    prompt.QueueAnswer(step.answer);
    DoubleClick(*window, 1);
    EXPECT_FALSE(window->Grid()->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return prompt.MessageTexts().size() == asked + 1; }));
    EXPECT_EQ(prompt.MessageTexts().last(), GetResourceText(step.question.toLatin1().constData()));
    EXPECT_EQ(prompt.Records().last().message.title, window->windowTitle());
    EXPECT_TRUE(window->Grid()->isEnabled());
    EXPECT_TRUE(window->LockPanel()->isHidden());
    EXPECT_TRUE(RootFreed(kNotices));
    EXPECT_TRUE(
        WaitFor([&] { return Runner(root, kNotices).NoticeLogConfirmed(2) == step.confirmed; }));
    EXPECT_FALSE(Runner(root, kNotices).NoticeLogConfirmed(1));
    const QString status =
        GetResourceText(step.confirmed ? "RES_STATUS_CONFIRMED" : "RES_STATUS_UNCONFIRMED");
    EXPECT_TRUE(WaitFor([&] { return window->Grid()->item(1, 0)->text() == status; }));
    EXPECT_EQ(window->Grid()->item(0, 0)->text(), GetResourceText("RES_STATUS_UNCONFIRMED"));
  }
  window->close();
}

// While another holds the runner's lock, the lock panel says so and the
// grid stays disabled until Stop, which gives the grid back.
TEST_F(RunnerSuspiciousTest, ALockHeldElsewhereIsReportedUntilStop) {
  const std::unique_ptr<OrvikClient2::clsLockRequest> holder =
      root.clientSystem.NetworkSystemObject()->LockDataObject()->LockRequestObject();
  holder->TryLock(kNotices);
  ASSERT_TRUE(WaitFor([&] { return RootLocked(kNotices); }));
  frmRunnerSuspicious* window = OpenOnDesk(kNotices);
  ASSERT_NE(window, nullptr);
  DoubleClick(*window, 0);
  EXPECT_EQ(window->WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
  EXPECT_FALSE(window->LockPanel()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerSuspicious-waiting")));
  ASSERT_TRUE(WaitFor(
      [&] { return window->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED"); }));
  EXPECT_FALSE(window->Grid()->isEnabled());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerSuspicious-refused")));
  window->StopButton()->click();
  EXPECT_TRUE(window->LockPanel()->isHidden());
  EXPECT_TRUE(window->Grid()->isEnabled());
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());
  holder->TryUnlock(kNotices);
  EXPECT_TRUE(RootFreed(kNotices));
}

// A possible late start opens the runner's result edit window, owned by
// this one, without a lock of its own; an indefinite result does nothing.
TEST_F(RunnerSuspiciousTest, ALatePossibilityOpensTheResultEditWindow) {
  frmRunnerSuspicious* window = OpenOnDesk(kPenalty);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(Runner(desk, kPenalty).SuspiciousMessageList().value(0).ReasonType,
            OrvikClient2::ostLatePossibility);
  DoubleClick(*window, 0);
  const QList<frmRunnerResultEdit*> edits = TestSupport::OpenWindows<frmRunnerResultEdit>();
  ASSERT_EQ(edits.size(), 1);
  EXPECT_EQ(edits.first()->parentWidget(), window);
  EXPECT_TRUE(window->LockPanel()->isHidden());
  EXPECT_TRUE(window->Grid()->isEnabled());
  edits.first()->close();
  EXPECT_TRUE(RootFreed(kPenalty));

  frmRunnerSuspicious* indefinite = OpenOnDesk(kIndefinite);
  ASSERT_NE(indefinite, nullptr);
  ASSERT_EQ(Runner(desk, kIndefinite).SuspiciousMessageList().value(0).ReasonType,
            OrvikClient2::ostIndefiniteResult);
  DoubleClick(*indefinite, 0);
  EXPECT_TRUE(indefinite->LockPanel()->isHidden());
  EXPECT_TRUE(TestSupport::OpenWindows<frmRunnerResultEdit>().isEmpty());
  EXPECT_FALSE(RootLocked(kIndefinite));
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());
}

// Closed while its lock is asked for, the window gives the lock back.
TEST_F(RunnerSuspiciousTest, ClosingWhileLockingGivesTheLockBack) {
  auto* window = qobject_cast<frmRunnerSuspicious*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmRunnerSuspicious"), nullptr));
  ASSERT_NE(window, nullptr);
  QPointer<frmRunnerSuspicious> guard = window;
  window->DataSet(&desk.clientSystem, kNotices);
  window->show();
  DoubleClick(*window, 0);
  window->close();
  EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
  // The lock asked for may still be granted: the unlock that follows it
  // must free the runner all the same.
  QDeadlineTimer settle(500);
  while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_FALSE(RootLocked(kNotices));
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());
}

// A disconnection closes the window, also one waiting for its lock, and
// nothing is stocked.
TEST_F(RunnerSuspiciousTest, ADisconnectionClosesTheWindow) {
  QPointer<frmRunnerSuspicious> listing = OpenOnDesk(kPenalty);
  QPointer<frmRunnerSuspicious> locking = OpenOnDesk(kNotices);
  ASSERT_FALSE(listing.isNull());
  ASSERT_FALSE(locking.isNull());
  DoubleClick(*locking, 0);
  desk.clientSystem.Disconnect();
  EXPECT_TRUE(WaitFor([&] { return listing.isNull() && locking.isNull(); }));
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());
}

}  // namespace
}  // namespace OrvikClientCtrl2
