/*
 * Feeds manual finish records to the pairing of finish times with start numbers and checks the
 * rows, the waiting entries and the runners' finish times. A record goes in as a journal line; an
 * entry pairs with the oldest waiting one of the other stream on its line, or waits itself. The
 * fixture then runs the refresh checks and clears the flags, as at the end of a batch. For an
 * initial replay those steps are left to the caller, once after the last record.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MainChangesReplayTestSupport.h"
#include "client/data/clsManualFinishData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSplit.h"
#include "platform/Format.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::Testing {
namespace {

// The replay event's runners 1 to 4, a manual finish data pairing into them,
// and its records applied as the journal hands them over.
class ManualFinishDataTest : public ::testing::Test {
 protected:
  // event_ is declared before manual_ and so outlives it, which matters because manual_ is given
  // pointers into event_. The replay is set as record applier before any record arrives.
  ManualFinishDataTest() {
    event_.harness.main.SetRecordApplier(&event_.replay);
    manual_.SetMainDataObject(&event_.harness.main);
    manual_.SetWarningDataObject(&event_.harness.warnings);
    manual_.Init();
    QObject::connect(&manual_, &clsManualFinishData::Refreshed, [this] { ++refreshes_; });
  }

  // One record "command,fields..." under the next key; a batch of its own
  // unless the initial replay.
  void Apply(const QString& record, bool initFlag = false) {
    Common::CclsSplit line;
    // arg fills in the key before the record is appended, so a percent sign in a record would stay
    // as it is. The first record gets the key M1.
    line.setExpression(
        QStringLiteral(","),
        QStringLiteral("2026/12/17 10:40:00,M%1,MANUAL_FINISH,").arg(++key_) + record);
    manual_.GotChangesData(line, initFlag);
    // In an initial replay the changes pile up and the caller runs one refresh for all of them.
    if (initFlag) return;
    // Both checks run before either flag is cleared, the main data first.
    event_.harness.main.CheckRefreshEvent(false);
    manual_.CheckRefreshEvent(false);
    event_.harness.main.ClearFlag();
    manual_.ClearFlag();
  }
  void ApplyAll(const QStringList& records, bool initFlag = false) {
    for (const QString& record : records) Apply(record, initFlag);
  }

  // Row k of a line's pair table as "time number number-time", times of day
  // as h:nn:ss and the markers 0 and -1 as they stand.
  QStringList Rows(int line) const {
    // The three lists are parallel: index k in each belongs to the same row. A number with its own
    // time reads as "10:30:12 1 10:30:20".
    QStringList rows;
    for (qsizetype k = 0; k < manual_.FinishTimeList(line).size(); ++k)
      rows << QStringList{Text(manual_.FinishTimeList(line)[k]),
                          QString::number(manual_.FinishNumberList(line)[k]),
                          Text(manual_.FinishNumberTimeList(line)[k])}
                  .join(u' ');
    return rows;
  }
  // Times come first, then numbers as "#number@time". The order between the two streams is
  // therefore not visible here, only the order within each.
  QStringList Queues(int line) const {
    QStringList queues;
    for (double time : manual_.UnpairedFinishTimeList(line)) queues << Text(time);
    for (qsizetype k = 0; k < manual_.UnpairedFinishNumberList(line).size(); ++k)
      queues << QStringLiteral("#%1@%2")
                    .arg(manual_.UnpairedFinishNumberList(line)[k])
                    .arg(Text(manual_.UnpairedFinishNumberTimeList(line)[k]));
    return queues;
  }
  static QString Text(double time) {
    // Only positive values are times; 0 and -1 would otherwise be formatted as if they were times
    // of day.
    return time > 0 ? Platform::Format::Value(time, Common::CbasGeneral::kTimePatternH)
                    : QString::number(time);
  }
  QString PrimaryFinish(int startNumber) {
    return Text(event_.Runner(startNumber).PrimaryFinishTime());
  }

  ReplayEvent event_;
  clsManualFinishData manual_;
  // Counted up before use. Setting it back to 0 gives a replayed journal the same keys as the
  // first run.
  int key_ = 0;
  int refreshes_ = 0;
};

TEST_F(ManualFinishDataTest, TimesAndNumbersPairFirstInFirstOutWhicheverStreamComesFirst) {
  const QStringList times{"FINISH_TIME_2,1,10:30:01", "FINISH_TIME_2,1,10:35:05"};
  const QStringList numbers{"FINISH_NUMBER_2,1,2", "FINISH_NUMBER_2,1,1"};
  const QList<QStringList> orders{
      times + numbers, numbers + times, {times[0], numbers[0], numbers[1], times[1]}};
  for (const QStringList& order : orders) {
    SCOPED_TRACE(order.join(u' ').toStdString());
    // Empties the lines, so each order starts without rows or waiting entries from the one before.
    manual_.LoadInitData();
    ApplyAll(order);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Rows(1), (QStringList{"10:30:01 2 -1", "10:35:05 1 -1"}));
    EXPECT_EQ(Queues(1), QStringList());
    EXPECT_EQ(PrimaryFinish(2), QStringLiteral("10:30:01"));
    EXPECT_EQ(PrimaryFinish(1), QStringLiteral("10:35:05"));
  }
}

TEST_F(ManualFinishDataTest, EachLineSetsItsOwnTimingOfTheRunner) {
  const struct {
    int line;
    // std::function takes the member getters directly and calls them on the runner passed in, so
    // one loop can read three different timings.
    std::function<double(const clsRunnerData&)> finish;
    std::function<int(const clsRunnerData&)> milliSec;
  } lines[] = {
      {1, &clsRunnerData::PrimaryFinishTime, &clsRunnerData::PrimaryFinishMilliSec},
      {2, &clsRunnerData::SecondaryFinishTime, &clsRunnerData::SecondaryFinishMilliSec},
      {3, &clsRunnerData::BackupFinishTime, &clsRunnerData::BackupFinishMilliSec},
  };
  for (const auto& l : lines) {
    SCOPED_TRACE(l.line);
    ApplyAll({QStringLiteral("FINISH_NUMBER_2,%1,4").arg(l.line),
              QStringLiteral("FINISH_TIME_2,%1,10:4%1:00,450").arg(l.line)});
    const clsRunnerData& runner = event_.Runner(4);
    EXPECT_EQ(Text(l.finish(runner)), QStringLiteral("10:4%1:00").arg(l.line));
    EXPECT_EQ(l.milliSec(runner), 450);
    EXPECT_EQ(Rows(l.line), (QStringList{QStringLiteral("10:4%1:00 4 -1").arg(l.line)}));
  }
  EXPECT_EQ(Rows(1).size(), 1) << "the lines keep apart";
}

TEST_F(ManualFinishDataTest, ANumberWithItsOwnTimePairsOnlyWithinTenSeconds) {
  // 15 seconds apart, the time came first: it stands alone and the number waits.
  ApplyAll({"FINISH_TIME_2,1,10:30:05", "FINISH_NUMBER_2,1,1,10:30:20"});
  // Of two entries too far apart, the one that came first gets a row of its own and the later one
  // stays in its queue. Here the time goes, with 0 for the missing number.
  EXPECT_EQ(Rows(1), (QStringList{"10:30:05 0 -1"}));
  EXPECT_EQ(Queues(1), (QStringList{"#1@10:30:20"}));
  EXPECT_EQ(PrimaryFinish(1), QStringLiteral("-1"));
  // 8 seconds apart: a pair.
  Apply("FINISH_TIME_2,1,10:30:12");
  EXPECT_EQ(Rows(1), (QStringList{"10:30:05 0 -1", "10:30:12 1 10:30:20"}));
  EXPECT_EQ(PrimaryFinish(1), QStringLiteral("10:30:12"));
  // Exactly 10 seconds still pairs; a number typed well before the time
  // stands alone and the time waits for the next number.
  ApplyAll({"FINISH_NUMBER_2,1,2,10:31:00", "FINISH_TIME_2,1,10:31:10",
            "FINISH_NUMBER_2,1,3,10:32:00", "FINISH_TIME_2,1,10:32:30"});
  // 10:31:00 and 10:31:10 are exactly 10 seconds apart and pair. 10:32:00 and 10:32:30 are not
  // close enough, so number 3 gets a row with time 0.
  EXPECT_EQ(Rows(1).mid(2), (QStringList{"10:31:10 2 10:31:00", "0 3 10:32:00"}));
  EXPECT_EQ(Queues(1), (QStringList{"10:32:30"}));
}

// Synchronising writes each waiting entry as a row with 0 for the missing side, then a row of
// three -1. Entries from before it can no longer pair with later ones.
TEST_F(ManualFinishDataTest, SynchronisingClosesTheQueuesWithASeparatorRow) {
  ApplyAll({"FINISH_TIME_2,2,10:30:01", "FINISH_TIME_2,2,10:30:02", "FINISH_TIME_2,2,10:30:03",
            "FINISH_NUMBER_2,2,3", "SYNC_2,2"});
  EXPECT_EQ(Rows(2), (QStringList{"10:30:01 3 -1", "10:30:02 0 -1", "10:30:03 0 -1", "-1 -1 -1"}));
  EXPECT_EQ(Queues(2), QStringList());
  // Numbers left over sit in rows without a time; the next pairs start afresh.
  ApplyAll({"FINISH_NUMBER_2,2,1", "FINISH_NUMBER_2,2,2", "SYNC_2,2", "FINISH_TIME_2,2,10:40:00"});
  EXPECT_EQ(Rows(2).mid(4), (QStringList{"0 1 -1", "0 2 -1", "-1 -1 -1"}));
  // Numbers 1 and 2 were closed off by the synchronising, so this time finds nobody waiting and
  // runner 1 gets no secondary finish.
  EXPECT_EQ(Queues(2), (QStringList{"10:40:00"}));
  EXPECT_EQ(Text(event_.Runner(1).SecondaryFinishTime()), QStringLiteral("-1"));
}

TEST_F(ManualFinishDataTest, AnUnreadableTimeOrNumberChangesNothing) {
  ApplyAll({"FINISH_TIME_2,1,soon", "FINISH_TIME_2,1,", "FINISH_NUMBER_2,1,x",
            "FINISH_NUMBER_2,1,0", "NO_SUCH_COMMAND,1"});
  EXPECT_EQ(refreshes_, 0) << "no refresh for records that changed nothing";
  EXPECT_EQ(Rows(1), QStringList());
  EXPECT_EQ(Queues(1), QStringList());
  // Full-width digits are typed numbers too.
  Apply(QStringLiteral("FINISH_NUMBER_2,1,１２"));
  EXPECT_EQ(Queues(1), (QStringList{"#12@-1"}));
  // A number that only joins the queue is already a change and raises a refresh, though no row was
  // made.
  EXPECT_EQ(refreshes_, 1);
}

// Lines run from 1 to 3 and milliseconds up to 999; the last number does not fit an int. Unlike
// unreadable text, which is passed over, these throw.
TEST_F(ManualFinishDataTest, ALineOrMillisecondOutOfRangeFailsBeforeAnythingChanges) {
  Apply("FINISH_TIME_2,1,10:30:00");
  for (const char* record : {"FINISH_TIME_2,0,10:30:01", "FINISH_NUMBER_2,4,1", "SYNC_2,-1",
                             "FINISH_TIME_2,1,10:30:01,1000", "FINISH_TIME_2,1,10:30:01,-5",
                             "FINISH_NUMBER_2,1,99999999999"}) {
    SCOPED_TRACE(record);
    EXPECT_THROW(Apply(QString::fromLatin1(record)), Platform::RuntimeError);
    // The waiting time is the witness: a record applied halfway would have paired it or put a
    // second entry beside it.
    EXPECT_EQ(Queues(1), (QStringList{"10:30:00"}));
    EXPECT_EQ(Rows(1), QStringList());
  }
  EXPECT_THROW(manual_.FinishTimeList(4), Platform::RuntimeError);
}

TEST_F(ManualFinishDataTest, ANumberWithoutRunnerKeepsItsRowAndRaisesAWarning) {
  ApplyAll({"FINISH_TIME_2,1,10:30:01", "FINISH_TIME_2,1,10:30:05", "FINISH_NUMBER_2,1,77",
            "FINISH_NUMBER_2,1,2"});
  // The unknown number took the oldest time; the next number gets the next one.
  EXPECT_EQ(Rows(1), (QStringList{"10:30:01 77 -1", "10:30:05 2 -1"}));
  EXPECT_EQ(PrimaryFinish(2), QStringLiteral("10:30:05"));
  ASSERT_EQ(event_.harness.warnings.items.size(), 1);
  const WarningItemValues& warning = event_.harness.warnings.items[0];
  EXPECT_EQ(warning.TargetObjectId, QStringLiteral("RUNNER_77"));
  // The warning names the record that made the pair. Number 77 was the third record, so its key is
  // M3.
  EXPECT_EQ(warning.SourceId, QStringLiteral("M3"));
  EXPECT_EQ(warning.WarningType, 0);
  EXPECT_TRUE(warning.Expression.contains(QStringLiteral("77")));
  EXPECT_TRUE(warning.Expression.contains(QStringLiteral("10:30:01")));
}

TEST_F(ManualFinishDataTest, OlderRecordsQueueOnLineOneAndClearPairsWithoutTimes) {
  ApplyAll({"FINISH_TIME,10:30:01", "FINISH_NUMBER,1", "FINISH_TIME,10:30:09"});
  EXPECT_EQ(Rows(1), QStringList()) << "older records do not pair";
  EXPECT_EQ(Queues(1), (QStringList{"10:30:01", "10:30:09", "#1@-1"}));
  Apply("CLEAR_UNPAIRED_LINE");
  // Clearing joins waiting times and numbers in order while both are there. One pair came out of
  // two times and one number, so 10:30:09 still waits.
  EXPECT_EQ(Rows(1), (QStringList{"10:30:01 1 -1"}));
  EXPECT_EQ(PrimaryFinish(1), QStringLiteral("-1")) << "a cleared pair gives no time";
  const int refreshes = refreshes_;
  // A time alone is left and no number to join it with, so the record changes nothing and raises
  // no refresh.
  Apply("CLEAR_UNPAIRED_LINE");
  EXPECT_EQ(refreshes_, refreshes) << "nothing left to clear";
  Apply("SYNC");
  EXPECT_EQ(Rows(1), (QStringList{"10:30:01 1 -1", "10:30:09 0 -1", "-1 -1 -1"}));
}

TEST_F(ManualFinishDataTest, ReplayingTheJournalFromEmptyGivesTheSameListsAndFinishTimes) {
  const QStringList journal{"FINISH_TIME_2,1,10:30:01,250",
                            "FINISH_NUMBER_2,1,3",
                            "FINISH_TIME_2,3,10:30:02",
                            "FINISH_NUMBER_2,1,99",
                            "FINISH_TIME_2,1,10:31:00",
                            "FINISH_NUMBER_2,3,1,10:30:20",
                            "SYNC_2,3",
                            "FINISH_NUMBER_2,1,2"};
  ApplyAll(journal);
  const QList<QStringList> live{Rows(1), Rows(3), Queues(1), Queues(3)};
  const QString liveFinish = event_.Dump();
  int initialized = 0;
  QObject::connect(&manual_, &clsManualFinishData::Initialized, [&] { ++initialized; });

  // The initial replay: the tables loaded afresh and the lines emptied,
  // every record again, one refresh at the end.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    clsMainData& main = event_.harness.main;
    // The tables are loaded before the records, which need the runners they set finish times on.
    // The pairing's lines are emptied as well, or the old rows would stay in front of the replayed
    // ones.
    main.LoadInitData();
    manual_.LoadInitData();
    key_ = 0;
    ApplyAll(journal, true);
    main.CheckRefreshEvent(true);
    manual_.CheckRefreshEvent(true);
    main.ClearFlag();
    manual_.ClearFlag();
    EXPECT_EQ((QList<QStringList>{Rows(1), Rows(3), Queues(1), Queues(3)}), live);
    EXPECT_EQ(event_.Dump(), liveFinish);
    // Initialized is raised once per replay, not once per record.
    EXPECT_EQ(initialized, round);
  }
  EXPECT_EQ(event_.Runner(3).PrimaryFinishMilliSec(), 250);
}

}  // namespace
}  // namespace OrvikClient2::Testing
