/*
 * Checks which messages a runner raises for an operator, and the result text that a planned edit
 * would give. Each test starts from a runner who is still out after a ten o'clock start, changes
 * its computed values or raw times, and reads back counts, lists or texts. Event settings such as
 * ignoreLatePossibility sit in the shared FakeMainData and take effect when the runner is next
 * asked, so each table resets the one it varies. The message counts and the message list are
 * separate queries that have to agree.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FakeMainData.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClient2::Testing {
namespace {

class RunnerNoticesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    classData = data.AddClass(QStringLiteral("M21"), data.AddCourse(QStringLiteral("A")));
    runner = data.AddRunner(7, classData, StillOut(kTenOClock));
  }

  // Builds the values from scratch, so flags from an earlier Refile do not survive. Negative
  // seconds stand for an early start. The confirmation is kept on the runner and not in the
  // computed values, which is why it is set separately.
  void LateBy(double seconds, bool confirmed) {
    RunnerComputedValues values = StillOut(kTenOClock);
    values.LatePossibilityFlag = true;
    values.LatePossibilityTime = Seconds(seconds);
    data.Refile(*runner, values);
    runner->setLateConfirmedFlag(confirmed);
  }

  // Declared first and so destroyed last, after the pointers below have let go of the class and
  // the runner.
  FakeMainData data;
  std::shared_ptr<clsClassData> classData;
  std::shared_ptr<clsRunnerData> runner;
};

TEST_F(RunnerNoticesTest, NoticesAreConfirmedOneByOne) {
  EXPECT_EQ(runner->NoticeLogList(), QStringList());
  EXPECT_FALSE(runner->NoticeLogConfirmed(1));
  runner->AddNoticeLog(QStringLiteral("DNS cleared"));
  runner->AddNoticeLog(QStringLiteral("Second card"));
  runner->setNoticeLogConfirmed(2, true);
  runner->setNoticeLogConfirmed(2, true);  // already confirmed: counted once
  // Notice indices start at 1, so 0 and 3 lie outside the two notices and must change nothing.
  runner->setNoticeLogConfirmed(0, true);
  runner->setNoticeLogConfirmed(3, true);
  EXPECT_EQ(runner->NoticeLogCount(), 2);
  EXPECT_FALSE(runner->NoticeLogConfirmed(1));
  EXPECT_TRUE(runner->NoticeLogConfirmed(2));
  EXPECT_EQ(runner->SuspiciousMessageCount(), 2);
  EXPECT_EQ(runner->SuspiciousMessageUnconfirmedCount(), 1);

  // An unconfirmed late start adds one message, unconfirmed.
  LateBy(120, false);
  EXPECT_EQ(runner->SuspiciousMessageCount(), 3);
  // Notice 1 and the late start are open and notice 2 is confirmed, which leaves 2 of 3.
  EXPECT_EQ(runner->SuspiciousMessageUnconfirmedCount(), 2);
  runner->setNoticeLogConfirmed(2, false);
  EXPECT_EQ(runner->SuspiciousMessageUnconfirmedCount(), 3);
}

using Common::basCommonFunction::GetResourceText;

// One line per message: reason, index, confirmed flag and text.
QStringList Messages(const clsRunnerData& runner) {
  QStringList lines;
  for (const clsSuspiciousMessage& message : runner.SuspiciousMessageList()) {
    EXPECT_EQ(message.ObjectId, runner.ObjectId());
    // The free text goes in last: a further arg call would replace a %1 that happens to stand in a
    // notice.
    lines << QStringLiteral("%1 %2 %3 %4")
                 .arg(message.ReasonType)
                 .arg(message.Index)
                 .arg(message.ConfirmedFlag ? "confirmed" : "open")
                 .arg(message.Message);
  }
  return lines;
}

// The order is fixed: notices by index, then the message about the result, then the card. Notices
// carry reason 1 and their own index, the others index 0.
TEST_F(RunnerNoticesTest, MessagesListNoticesThenResultThenCard) {
  runner->AddNoticeLog(QStringLiteral("A"));
  runner->AddNoticeLog(QStringLiteral("B"));
  runner->setNoticeLogConfirmed(2, true);
  LateBy(120, false);
  EXPECT_EQ(
      Messages(*runner),
      QStringList({"1 1 open A", "1 2 confirmed B",
                   "2 0 open " + GetResourceText("RES_SUSPICIOUS_MESSAGE_DELAY") + " (0:02:00)"}));

  LateBy(-90, true);
  EXPECT_EQ(
      Messages(*runner).last(),
      "2 0 confirmed " + GetResourceText("RES_SUSPICIOUS_MESSAGE_EARLY_START") + " (0:01:30)");

  // A credit is shown without its sign; the penalty message is confirmed.
  runner->SetPenaltyTime(-At(0, 0, 30), 0);
  // The late start is filed as open, yet the message is confirmed and about the penalty: a penalty
  // takes the place of a late start.
  LateBy(120, false);
  EXPECT_EQ(Messages(*runner).last(),
            "2 0 confirmed " + GetResourceText("RES_SUSPICIOUS_MESSAGE_HANDY_TIME") + " (0:00:30)");
  runner->SetPenaltyTime(At(0, 2), 0);
  data.ignoreLatePossibility = true;
  EXPECT_EQ(
      Messages(*runner).last(),
      "2 0 confirmed " + GetResourceText("RES_SUSPICIOUS_MESSAGE_PENALTY_TIME") + " (0:02:00)");

  // The two-minute penalty still stands, but the indefinite result takes its place, so only
  // reasons 4 and 3 follow the two notices.
  RunnerComputedValues values = Finished(kTenOClock, 0);
  values.IndefiniteResultFlag = true;
  values.NoActivateFlag = true;
  data.Refile(*runner, values);
  EXPECT_EQ(Messages(*runner).mid(2),
            QStringList({"4 0 open " + GetResourceText("RES_SUSPICIOUS_MESSAGE_INDEFINITE"),
                         "3 0 open " + GetResourceText("RES_SUSPICIOUS_MESSAGE_NO_ACTIVATE")}));
  EXPECT_EQ(runner->SuspiciousMessageCount(), runner->SuspiciousMessageList().size());
}

TEST_F(RunnerNoticesTest, LateStartPenaltyIndefiniteAndCardMessagesAreCounted) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int count;
    int unconfirmed;
  };
  // The lambdas reach the runner through the fixture, so they act on the one the loop has just
  // created.
  const std::vector<Case> cases = {
      {"nothing", [] {}, 0, 0},
      {"late start", [&] { LateBy(120, false); }, 1, 1},
      {"confirmed late start", [&] { LateBy(120, true); }, 1, 0},
      {"late start the event ignores",
       [&] {
         LateBy(120, false);
         data.ignoreLatePossibility = true;
       },
       0, 0},
      {"penalty while the event ignores late starts",
       [&] {
         data.ignoreLatePossibility = true;
         runner->SetPenaltyTime(At(0, 2), 0);
       },
       1, 0},
      {"indefinite result replaces the late start",
       [&] {
         // All three reasons hold at once and give one open message. A penalty message would count
         // as confirmed, so the unconfirmed count of 1 shows that the penalty did not win.
         RunnerComputedValues values = Finished(kTenOClock, 0);
         values.IndefiniteResultFlag = true;
         values.LatePossibilityFlag = true;
         data.Refile(*runner, values);
         runner->SetPenaltyTime(At(0, 2), 0);
       },
       1, 1},
      {"card not activated and a penalty",
       [&] {
         RunnerComputedValues values = Finished(kTenOClock, 0);
         values.NoActivateFlag = true;
         data.Refile(*runner, values);
         runner->SetPenaltyTime(At(0, 2), 0);
       },
       2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data.ignoreLatePossibility = false;
    // The position in the table gives each case its own number, 100 to 106, and a runner with no
    // penalty or confirmation left over.
    runner =
        data.AddRunner(100 + static_cast<int>(&c - cases.data()), classData, StillOut(kTenOClock));
    c.arrange();
    EXPECT_EQ(runner->SuspiciousMessageCount(), c.count);
    EXPECT_EQ(runner->SuspiciousMessageUnconfirmedCount(), c.unconfirmed);
  }
}

TEST_F(RunnerNoticesTest, LatePossibilityTextCarriesItsSign) {
  LateBy(75, false);
  EXPECT_EQ(runner->LatePossibilityTimeToString(), QStringLiteral("+0:01:15"));
  LateBy(-75, false);
  EXPECT_EQ(runner->LatePossibilityTimeToString(), QStringLiteral("-0:01:15"));
}

TEST_F(RunnerNoticesTest, OptionValuesAndManualLaps) {
  // Add takes the value first and the name second. The lookup ignores case, and an unknown name
  // gives an empty text.
  runner->OptionValueTable().Add(QStringLiteral("12.50"), QStringLiteral("Fee"));
  EXPECT_EQ(runner->OptionValue(QStringLiteral("FEE")), QStringLiteral("12.50"));
  EXPECT_EQ(runner->OptionValue(QStringLiteral("Shirt")), QString());
  EXPECT_FALSE(runner->ManualLapData().has_value());
  runner->setManualLapData(QList<double>{At(0, 5), At(0, 7)});
  EXPECT_EQ(runner->ManualLapData()->size(), 2);
}

// Times are fractions of a day with the milliseconds held apart; these may be negative or above
// 999, as the borrow and carry cases need.
struct PreviewCase {
  const char* name;
  std::function<void(clsRunnerData&, FakeMainData&)> arrange;
  const char* newResult;
  double newRecord;
  int newRecordMilliSec;
  double newFinish;
  int newFinishMilliSec;
  double newPenalty;
  int newPenaltyMilliSec;
  const char* expected;
};

// The preview of a desk edit; the runner itself keeps its values.
TEST_F(RunnerNoticesTest, ResultPreviewOfAnEdit) {
  using R = clsRunnerData;
  using M = FakeMainData;
  auto asIs = [](R&, M&) {};
  constexpr double none = kNoRecordTime;
  // With the start at 10:00, a finish of 10:45:30.250 gives 0:45:30.25, cut to 0:45:30.2 at order
  // 1. For the carry, 1999 + 998 = 2997 ms is 2 s and 997 ms, shown as 0:45:02.99. For the borrow,
  // 100 - 300 = -200 ms turns 0:45:00 into 0:44:59.8. A penalty of 13:05 against a start-list
  // start of 13:00 counts as 5 minutes.
  const std::vector<PreviewCase> cases = {
      {"failure text whatever the times", asIs, "DNF", At(0, 40), 0, none, 0, 0, 0, "DNF"},
      {"nothing at all", asIs, "", none, 0, none, 0, 0, 0, ""},
      {"OK without times", asIs, "OK", none, 0, none, 0, 0, 0, "?"},
      {"new record", asIs, "", At(0, 45, 30), 250, none, 0, 0, 0, "0:45:30"},
      {"new record in hundredths", [](R&, M& m) { m.milliSecOrder = 2; }, "OK", At(0, 45, 30), 987,
       none, 0, 0, 0, "0:45:30.98"},
      {"new finish against the start", [](R&, M& m) { m.milliSecOrder = 1; }, "", none, 0,
       At(10, 45, 30), 250, 0, 0, "0:45:30.2"},
      {"primary record less its exclusion",
       [](R& r, M&) {
         // No new time is typed, so the preview falls back on the stored primary record: 0:50 less
         // 0:05 is 0:45.
         r.SetPrimaryTime(QStringLiteral("OK"), At(0, 50), 0, none, 0);
         r.SetPrimaryExclusionTime(At(0, 5));
       },
       "", none, 0, none, 0, 0, 0, "0:45:00"},
      {"secondary failure text", [](R& r, M&) { r.SetSecondaryTime("DISQ", none, 0, none, 0); }, "",
       At(0, 45), 0, none, 0, 0, 0, "DISQ"},
      {"penalty typed as a clock time", [](R& r, M&) { r.SetStartListStartTime(At(13, 0), 0); }, "",
       At(0, 45), 0, none, 0, At(13, 5), 0, "0:50:00"},
      {"credit", asIs, "", At(0, 45), 0, none, 0, -At(0, 1), 0, "0:44:00"},
      {"milliseconds summing to 2,997 carry whole seconds", [](R&, M& m) { m.milliSecOrder = 2; },
       "", At(0, 45), 1999, none, 0, 0, 998, "0:45:02.99"},
      {"milliseconds below zero borrow a second", [](R&, M& m) { m.milliSecOrder = 1; }, "", none,
       0, At(10, 45), 100, 0, -300, "0:44:59.8"},
      {"a record that is not positive", asIs, "", none, 0, At(9, 0), 0, 0, 0, "?"},
      {"unknown order shows the result text", [](R&, M& m) { m.milliSecOrder = 5; }, "OK",
       At(0, 45), 0, none, 0, 0, 0, "OK"},
  };
  for (const PreviewCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Several cases change the order, so each one starts again from whole seconds.
    data.milliSecOrder = 0;
    runner =
        data.AddRunner(100 + static_cast<int>(&c - cases.data()), classData, StillOut(kTenOClock));
    c.arrange(*runner, data);
    EXPECT_EQ(runner->NewResultExpression(QString::fromLatin1(c.newResult), c.newRecord,
                                          c.newRecordMilliSec, c.newFinish, c.newFinishMilliSec,
                                          c.newPenalty, c.newPenaltyMilliSec),
              QString::fromLatin1(c.expected));
    // A runner who is still out has an empty result, and the preview must not store its text
    // there.
    EXPECT_EQ(runner->BasicResult(), QString());
  }

  // Without a start a new finish cannot give a running time.
  data.Refile(*runner, RunnerComputedValues{});
  EXPECT_EQ(runner->NewResultExpression(QString(), none, 0, At(10, 45), 0, 0, 0),
            QStringLiteral("?"));
}

}  // namespace
}  // namespace OrvikClient2::Testing
