/*
 * Checks how a runner's status check turns times, results and event settings into a status, flags
 * and shown texts, and files the runner to match. Each test arranges the runner's inputs, calls
 * CheckStatus, and then looks at the tables, lists and counts of the event, class, course and
 * category. Setting an input moves nothing by itself: the next check does the filing, and a check
 * with true takes the runner out again. Refresh flags are cleared between checks where a test
 * needs to see which lists the next check touches. Later tests cover filing that fails half way,
 * links between relay legs and the table of suspicious runners.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FakeMainData.h"
#include "client/entities/clsInterTimeList.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::Testing {
namespace {

using S = OrvikRunnerStatus;

// Compares addresses, so another runner with the same start number does not count as a match.
template <class List>
bool Lists(const List& list, const clsRunnerData& runner) {
  for (int i = 1; i <= list.Count(); ++i)
    if (list.RunnerData(i) == &runner) return true;
  return false;
}

class RunnerCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { NewEvent(); }

  // An event of one course, class and category, and runner 7 of the class
  // and category, holding one card, before its first check.
  void NewEvent() {
    // The handle to the old runner is let go before the event it was filed in is replaced.
    runner.reset();
    event = std::make_unique<FakeMainData>();
    course = event->AddCourse(QStringLiteral("A"));
    classData = event->AddClass(QStringLiteral("M21"), course);
    category = event->AddCategory(QStringLiteral("W35"));
    runner = event->NewRunner(7, classData, {category});
    // Where looks for this same number in the card table, so the two must change together.
    runner->setCardNumberAt(1, 8001001);
  }

  // A word for every table, list and count that holds the runner.
  QStringList Where(const clsRunnerData& r) const {
    QStringList where;
    auto add = [&](bool holds, const char* word) {
      if (holds) where << QString::fromLatin1(word);
    };
    add(event->runnerTable.HasKey(r.ObjectId()), "main");
    add(event->cardNumberTable.contains(8001001), "card");
    add(classData->RunnerTable().HasKey(r.ObjectId()), "class");
    add(Lists(classData->StartList(), r), "start");
    add(Lists(classData->NotFinishList(), r), "notFinish");
    add(Lists(classData->FinishList(), r), "finish");
    add(Lists(classData->ResultList(), r), "result");
    add(Lists(course->ResultList(), r), "courseResult");
    add(Lists(category->NotFinishList(), r), "categoryNotFinish");
    add(Lists(category->ResultList(), r), "categoryResult");
    add(event->suspiciousTable.HasKey(r.ObjectId()), "suspicious");
    return where;
  }

  // Entry, open-entry, start and finish counts, then the category's entries.
  QList<int> Counts() const {
    return {event->entryCount, event->openEntryCount, event->startCount, event->finishCount,
            category->EntryCount()};
  }

  // The letters come out in the order D, P, I, R, L, S, so an expected text has to be written as
  // "PRLS" and not in another order.
  static QString Flags(const clsRunnerData& r) {
    QString flags;
    if (r.DisqualifyFlag()) flags += QLatin1Char('D');
    if (r.RankingPlaceFlag()) flags += QLatin1Char('P');
    if (r.IndefiniteResultFlag()) flags += QLatin1Char('I');
    if (r.IrregularResultFlag()) flags += QLatin1Char('R');
    if (r.LatePossibilityFlag()) flags += QLatin1Char('L');
    if (r.SuspiciousFlag()) flags += QLatin1Char('S');
    return flags;
  }

  static QString Results(const clsRunnerData& r) {
    return QStringList{r.ResultToString(0), r.ResultToString(1), r.ResultToString(2)}.join('|');
  }

  // Has to reset all the flags that AnyRefreshFlag reads. One left out here would still be set
  // from an earlier check and look like a change made by the next.
  void ClearRefreshFlags() {
    classData->ClearRefreshedFlags();
    course->setResultListRefreshedFlag(false);
    category->setResultListRefreshedFlag(false);
    category->setNotFinishListRefreshedFlag(false);
    event->suspiciousRefreshed = false;
  }

  bool AnyRefreshFlag() const {
    return classData->RunnerTableRefreshedFlag() || classData->StartListRefreshedFlag() ||
           classData->NotFinishListRefreshedFlag() || classData->FinishListRefreshedFlag() ||
           classData->ResultListRefreshedFlag() || classData->IntermediateTimeListRefreshedFlag() ||
           course->ResultListRefreshedFlag() || category->ResultListRefreshedFlag() ||
           category->NotFinishListRefreshedFlag() || event->suspiciousRefreshed;
  }

  // Declared first and therefore destroyed last, after the handles to the runner, category, class
  // and course below.
  std::unique_ptr<FakeMainData> event;
  std::shared_ptr<clsCourseData> course;
  std::shared_ptr<clsClassData> classData;
  std::shared_ptr<clsCategoryData> category;
  std::shared_ptr<clsRunnerData> runner;
};

void ListStart(clsRunnerData& r) {
  r.SetStartListStartTime(At(10, 0), 0);
}
// Gives a running time but no finish time, so the finish has to follow from the 10:00 start: a
// record of 0:45 means 10:45.
void PrimaryRecord(clsRunnerData& r, double record, int milliSec,
                   const QString& result = QStringLiteral("OK")) {
  ListStart(r);
  r.SetPrimaryTime(result, record, milliSec, kNoRecordTime, 0);
}

struct CheckCase {
  const char* name;
  // Sets up inputs before the first check and may also change limits of the class or settings of
  // the event.
  std::function<void(clsRunnerData&, clsClassData&, FakeMainData&)> arrange;
  S status;
  // The stored result, which can differ from the shown one: a stored DNF may be shown as the
  // event's own text.
  const char* basicResult;
  // D disqualified, P ranking place, I indefinite, R irregular, L late possibility, S suspicious.
  const char* flags;
  // ResultToString at millisecond orders 0|1|2, then the same with rounding up.
  const char* results;
  const char* roundedUp;
};

const QString kDns = QStringLiteral("DNS");

// Each case: the first check gives status, flags, tables, counts and texts; a
// second check changes nothing; rounding up changes only the shown times; a
// check with removal takes the runner out of every table and count.
TEST_F(RunnerCheckTest, StatusTablesCountsAndTextsFollowTheInputs) {
  using R = clsRunnerData;
  using C = clsClassData;
  using M = FakeMainData;
  // The time texts cut or round up the milliseconds at each order: 250 gives 30, 30.2 and 30.25
  // when cut, and 31, 30.3 and 30.25 when rounded up.
  const std::vector<CheckCase> cases = {
      {"running time to the second", [](R& r, C&, M&) { PrimaryRecord(r, At(0, 45, 30), 250); },
       S::orsFinish, "0:45:30", "P", "0:45:30|0:45:30.2|0:45:30.25",
       "0:45:31|0:45:30.3|0:45:30.25"},
      {"record from finish and start",
       [](R& r, C&, M&) {
         // The record is the finish less the start, 10:45:30.987 - 10:00:00 = 0:45:30.987. Cut it
         // shows .9 and .98, rounded up 31.0 and .99.
         ListStart(r);
         r.SetPrimaryTime(QStringLiteral("OK"), kNoRecordTime, 0, At(10, 45, 30), 987);
       },
       S::orsFinish, "0:45:30", "P", "0:45:30|0:45:30.9|0:45:30.98",
       "0:45:31|0:45:31.0|0:45:30.99"},
      {"999 ms never reach the next second",
       [](R& r, C&, M&) { PrimaryRecord(r, At(0, 40, 10), 999); }, S::orsFinish, "0:40:10", "P",
       "0:40:10|0:40:10.9|0:40:10.99", "0:40:11|0:40:11.0|0:40:11.00"},
      {"one millisecond rounds up", [](R& r, C&, M&) { PrimaryRecord(r, At(0, 40, 10), 1); },
       S::orsFinish, "0:40:10", "P", "0:40:10|0:40:10.0|0:40:10.00",
       "0:40:11|0:40:10.1|0:40:10.01"},
      {"950 ms round up to the second in tenths",
       [](R& r, C&, M&) { PrimaryRecord(r, At(0, 40, 10), 950); }, S::orsFinish, "0:40:10", "P",
       "0:40:10|0:40:10.9|0:40:10.95", "0:40:11|0:40:11.0|0:40:10.95"},
      {"whole seconds", [](R& r, C&, M&) { PrimaryRecord(r, At(1, 2, 3), 0); }, S::orsFinish,
       "1:02:03", "P", "1:02:03|1:02:03.0|1:02:03.00", "1:02:03|1:02:03.0|1:02:03.00"},
      {"hours run on past a day", [](R& r, C&, M&) { PrimaryRecord(r, 1.0 + At(2, 3, 4), 0); },
       S::orsFinish, "26:03:04", "P", "26:03:04|26:03:04.0|26:03:04.00",
       "26:03:04|26:03:04.0|26:03:04.00"},
      {"secondary source when the primary has nothing",
       [](R& r, C&, M&) {
         // The primary source is left unset here, so both the OK and the time come from the
         // secondary one.
         ListStart(r);
         r.SetSecondaryTime(QStringLiteral("OK"), At(0, 33, 20), 500, kNoRecordTime, 0);
       },
       S::orsFinish, "0:33:20", "P", "0:33:20|0:33:20.5|0:33:20.50",
       "0:33:21|0:33:20.5|0:33:20.50"},
      {"compulsory running time",
       [](R& r, C&, M&) {
         // The result text is empty, yet the running time alone is enough to make the runner a
         // finisher.
         ListStart(r);
         r.SetCompulsoryTime(QString(), At(0, 50), 0, kNoRecordTime, 0);
       },
       S::orsFinish, "0:50:00", "P", "0:50:00|0:50:00.0|0:50:00.00",
       "0:50:00|0:50:00.0|0:50:00.00"},
      {"exclusion shortens the record",
       [](R& r, C&, M&) {
         // The excluded time is taken off the record: 50 minutes less 5 leave 45.
         PrimaryRecord(r, At(0, 50), 0);
         r.SetPrimaryExclusionTime(At(0, 5));
       },
       S::orsFinish, "0:45:00", "P", "0:45:00|0:45:00.0|0:45:00.00",
       "0:45:00|0:45:00.0|0:45:00.00"},
      {"penalty milliseconds carry into the record",
       [](R& r, C&, M&) {
         // The milliseconds add up to 250 + 900 = 1150, so one second carries over: 45:00 + 0:30 +
         // 1.150 gives 45:31.150. The penalty also puts the runner among the suspicious ones.
         PrimaryRecord(r, At(0, 45), 250);
         r.SetPenaltyTime(At(0, 0, 30), 900);
       },
       S::orsFinish, "0:45:31", "PS", "0:45:31|0:45:31.1|0:45:31.15",
       "0:45:32|0:45:31.2|0:45:31.15"},
      {"penalty on a record from finish moves a punched start",
       [](R& r, C&, M&) {
         // From the punched start to the finish it is 45 minutes, and the penalty of 2 makes 47.
         // This time the record has to be worked out, as only a finish time is given.
         ListStart(r);
         r.SetStartGateStartTime(At(10, 0), 0);
         r.SetPrimaryTime(QStringLiteral("OK"), kNoRecordTime, 0, At(10, 45), 0);
         r.SetPenaltyTime(At(0, 2), 0);
       },
       S::orsFinish, "0:47:00", "PS", "0:47:00|0:47:00.0|0:47:00.00",
       "0:47:00|0:47:00.0|0:47:00.00"},
      {"record equal to the time limit keeps the place",
       [](R& r, C& c, M&) {
         // The limit is inclusive: exactly 1:30:00 still earns a place.
         PrimaryRecord(r, At(1, 30), 0);
         c.setLimitTime(At(1, 30));
       },
       S::orsFinish, "1:30:00", "P", "1:30:00|1:30:00.0|1:30:00.00",
       "1:30:00|1:30:00.0|1:30:00.00"},
      {"one millisecond over the time limit",
       [](R& r, C& c, M&) {
         // Milliseconds count against the limit, although the text cut to seconds still reads
         // 1:30:00. The runner loses the place but stays a finisher in the result lists.
         PrimaryRecord(r, At(1, 30), 1);
         c.setLimitTime(At(1, 30));
       },
       S::orsFinish, "1:30:00", "", "1:30:00|1:30:00.0|1:30:00.00", "1:30:01|1:30:00.1|1:30:00.01"},
      {"one millisecond past the finish limit",
       [](R& r, C& c, M&) {
         // The derived finish of 10:00 + 1:30:00.001 lies one millisecond past 11:30, so the place
         // goes here as well.
         PrimaryRecord(r, At(1, 30), 1);
         c.setFinishTimeLimit(At(11, 30));
       },
       S::orsFinish, "1:30:00", "", "1:30:00|1:30:00.0|1:30:00.00", "1:30:01|1:30:00.1|1:30:00.01"},
      {"not competing has no place",
       [](R& r, C&, M&) {
         PrimaryRecord(r, At(0, 45), 0);
         r.setNotCompeteFlag(true);
       },
       S::orsFinish, "0:45:00", "", "0:45:00|0:45:00.0|0:45:00.00", "0:45:00|0:45:00.0|0:45:00.00"},
      {"finish without any start is indefinite",
       [](R& r, C&, M&) {
         // There is no start to subtract, so no record exists. The runner still counts as finished
         // and is filed in the result lists with a question mark.
         r.SetPrimaryTime(QStringLiteral("OK"), kNoRecordTime, 0, At(10, 45), 0);
       },
       S::orsFinish, "?", "IRS", "?|?|?", "?|?|?"},
      {"a record of exactly zero is indefinite", [](R& r, C&, M&) { PrimaryRecord(r, 0.0, 0); },
       S::orsFinish, "?", "IRS", "?|?|?", "?|?|?"},
      {"the source's own question mark",
       [](R& r, C&, M&) { PrimaryRecord(r, At(0, 45), 0, QStringLiteral("?")); }, S::orsFinish, "?",
       "IRS", "?|?|?", "?|?|?"},
      {"OK without times is indefinite",
       [](R& r, C&, M&) {
         // The OK alone makes the runner a finisher; the missing times only make the result
         // indefinite.
         ListStart(r);
         r.SetPrimaryTime(QStringLiteral("OK"), kNoRecordTime, 0, kNoRecordTime, 0);
       },
       S::orsFinish, "?", "IRS", "?|?|?", "?|?|?"},
      {"still out", [](R& r, C&, M&) { ListStart(r); }, S::orsNotFinish, "", "", "||", "||"},
      {"open entry still out",
       [](R& r, C&, M&) {
         ListStart(r);
         r.setOpenEntryFlag(true);
       },
       S::orsNotFinish, "", "", "||", "||"},
      {"did not start",
       [](R& r, C&, M&) {
         // The runner stays in the start list but leaves the list of those still out, and the
         // start count stays at 0.
         ListStart(r);
         r.SetCompulsoryTime(kDns, kNoRecordTime, 0, kNoRecordTime, 0);
       },
       S::orsNotStart, "DNS", "", "DNS|DNS|DNS", "DNS|DNS|DNS"},
      {"open entry that did not start",
       [](R& r, C&, M&) {
         // Unlike a regular entry, an open entry that did not start is not counted as an entry
         // either. Only the category still counts it.
         r.setOpenEntryFlag(true);
         r.SetCompulsoryTime(kDns, kNoRecordTime, 0, kNoRecordTime, 0);
       },
       S::orsNotStart, "DNS", "", "DNS|DNS|DNS", "DNS|DNS|DNS"},
      {"compulsory failure beats a primary OK",
       [](R& r, C&, M&) {
         // The compulsory result wins even though it carries no times, so the primary time of 45
         // minutes is not shown.
         PrimaryRecord(r, At(0, 45), 0);
         r.SetCompulsoryTime(QStringLiteral("DISQ"), kNoRecordTime, 0, kNoRecordTime, 0);
       },
       S::orsFinish, "DISQ", "D", "DISQ|DISQ|DISQ", "DISQ|DISQ|DISQ"},
      {"the event's disqualification text",
       [](R& r, C&, M& m) {
         // Only the shown text is replaced; the stored result keeps DNF.
         PrimaryRecord(r, At(0, 45), 0, QStringLiteral("DNF"));
         m.formatDisqExpression = QStringLiteral("Disq.");
       },
       S::orsFinish, "DNF", "D", "Disq.|Disq.|Disq.", "Disq.|Disq.|Disq."},
      {"card not activated",
       [](R& r, C&, M&) { PrimaryRecord(r, At(0, 45), 0, QStringLiteral("NO ACTIVATE")); },
       S::orsFinish, "NO ACTIVATE", "DRS", "NO ACTIVATE|NO ACTIVATE|NO ACTIVATE",
       "NO ACTIVATE|NO ACTIVATE|NO ACTIVATE"},
      {"late start beyond the alert",
       [](R& r, C&, M& m) {
         // The gate reads 10:02 against a listed 10:00, and two minutes exceed the alert of one.
         // The runner keeps the place but is flagged late, irregular and suspicious.
         PrimaryRecord(r, At(0, 45), 0);
         r.SetStartGateStartTime(At(10, 2), 0);
         m.lateStartAlert = At(0, 1);
       },
       S::orsFinish, "0:45:00", "PRLS", "0:45:00|0:45:00.0|0:45:00.00",
       "0:45:00|0:45:00.0|0:45:00.00"},
      {"late start the event ignores",
       [](R& r, C&, M& m) {
         // The late flag itself stays; only the irregular and suspicious flags that would follow
         // from it are left off.
         PrimaryRecord(r, At(0, 45), 0);
         r.SetStartGateStartTime(At(10, 2), 0);
         m.lateStartAlert = At(0, 1);
         m.ignoreLatePossibility = true;
       },
       S::orsFinish, "0:45:00", "PL", "0:45:00|0:45:00.0|0:45:00.00",
       "0:45:00|0:45:00.0|0:45:00.00"},
      {"late start an operator confirmed",
       [](R& r, C&, M& m) {
         // Confirming removes the irregular flag only, so the runner remains late and in the
         // suspicious table.
         PrimaryRecord(r, At(0, 45), 0);
         r.SetStartGateStartTime(At(10, 2), 0);
         r.setLateConfirmedFlag(true);
         m.lateStartAlert = At(0, 1);
       },
       S::orsFinish, "0:45:00", "PLS", "0:45:00|0:45:00.0|0:45:00.00",
       "0:45:00|0:45:00.0|0:45:00.00"},
      {"late start equal to the alert",
       [](R& r, C&, M& m) {
         // The delay must exceed the alert: two minutes against an alert of two raise nothing.
         PrimaryRecord(r, At(0, 45), 0);
         r.SetStartGateStartTime(At(10, 2), 0);
         m.lateStartAlert = At(0, 2);
       },
       S::orsFinish, "0:45:00", "P", "0:45:00|0:45:00.0|0:45:00.00",
       "0:45:00|0:45:00.0|0:45:00.00"},
      {"early start beyond the alert",
       [](R& r, C&, M& m) {
         // The gate time is two minutes before the listed start, against an early alert of one.
         // The late alert of one hour is far off, so the flags come from the early side.
         PrimaryRecord(r, At(0, 45), 0);
         r.SetStartGateStartTime(At(9, 58), 0);
         m.lateStartAlert = At(1, 0);
         m.earlyStartAlert = At(0, 1);
       },
       S::orsFinish, "0:45:00", "PRLS", "0:45:00|0:45:00.0|0:45:00.00",
       "0:45:00|0:45:00.0|0:45:00.00"},
      {"a penalty is never a late start",
       [](R& r, C&, M& m) {
         // Two minutes late would exceed the alert, but the penalty suppresses the late flag. The
         // suspicious flag comes from the penalty, and the record is 45 + 2 minutes.
         PrimaryRecord(r, At(0, 45), 0);
         r.SetStartGateStartTime(At(10, 2), 0);
         r.SetPenaltyTime(At(0, 2), 0);
         m.lateStartAlert = At(0, 1);
       },
       S::orsFinish, "0:47:00", "PS", "0:47:00|0:47:00.0|0:47:00.00",
       "0:47:00|0:47:00.0|0:47:00.00"},
  };

  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new event for each case, because some cases change limits or settings that would otherwise
    // carry over to the next.
    NewEvent();
    c.arrange(*runner, *classData, *event);
    runner->CheckStatus();

    EXPECT_EQ(runner->Status(), c.status);
    EXPECT_EQ(runner->BasicResult(), QString::fromUtf8(c.basicResult));
    EXPECT_EQ(Flags(*runner), QString::fromLatin1(c.flags));
    EXPECT_EQ(Results(*runner), QString::fromUtf8(c.results));
    // These four hold the runner whatever the status, even one who did not start.
    QStringList where{"main", "card", "class", "start"};
    if (c.status == S::orsNotFinish)
      where << "notFinish"
            << "categoryNotFinish";
    if (c.status == S::orsFinish)
      where << "finish"
            << "result"
            << "courseResult"
            << "categoryResult";
    if (runner->SuspiciousFlag()) where << "suspicious";
    where.sort();
    QStringList actual = Where(*runner);
    // Both sides are sorted, so the comparison is about which places hold the runner and not about
    // the order of the words.
    actual.sort();
    EXPECT_EQ(actual, where);
    const bool open = runner->OpenEntryFlag();
    // Only an open entry that did not start is left out of the entry counts.
    const bool entered = c.status != S::orsNotStart || !open;
    EXPECT_EQ(Counts(), QList<int>({entered ? 1 : 0, entered && open ? 1 : 0,
                                    c.status == S::orsNotStart ? 0 : 1,
                                    c.status == S::orsFinish ? 1 : 0, 1}));

    // A second check finds nothing to move.
    const RunnerComputedValues first = runner->ComputedValues();
    ClearRefreshFlags();
    runner->CheckStatus();
    EXPECT_FALSE(AnyRefreshFlag());
    EXPECT_EQ(runner->BasicResult(), first.BasicResult);
    EXPECT_EQ(runner->FinishTime(), first.FinishTime);
    EXPECT_EQ(runner->RecordMilliSec(), first.RecordMilliSec);
    EXPECT_EQ(Flags(*runner), QString::fromLatin1(c.flags));
    actual = Where(*runner);
    actual.sort();
    EXPECT_EQ(actual, where);

    // Rounding up is an event setting that the next check picks up. It changes the texts, while
    // the stored record time has to stay the same.
    event->roundedUp = true;
    runner->CheckStatus();
    EXPECT_EQ(Results(*runner), QString::fromUtf8(c.roundedUp));
    EXPECT_EQ(runner->RecordTime(), first.RecordTime);

    // The counts must return to zero exactly, which shows that removal takes back what the filing
    // added and nothing more.
    runner->CheckStatus(true);
    EXPECT_EQ(runner->Status(), S::orsNone);
    EXPECT_FALSE(runner->SuspiciousFlag());
    EXPECT_EQ(Where(*runner), QStringList());
    EXPECT_EQ(Counts(), QList<int>({0, 0, 0, 0, 0}));
    EXPECT_TRUE(event->cardNumberTable.isEmpty());
  }
}

TEST_F(RunnerCheckTest, RunnerMovesBetweenListsAsItsResultChanges) {
  ListStart(*runner);
  runner->CheckStatus();
  EXPECT_EQ(Where(*runner),
            QStringList({"main", "card", "class", "start", "notFinish", "categoryNotFinish"}));

  PrimaryRecord(*runner, At(0, 45), 0);
  runner->CheckStatus();
  EXPECT_EQ(Where(*runner), QStringList({"main", "card", "class", "start", "finish", "result",
                                         "courseResult", "categoryResult"}));
  EXPECT_EQ(Counts(), QList<int>({1, 0, 1, 1, 1}));

  // A new failure text re-files the finisher in every result list; ranks stay
  // as long as the status does.
  runner->setRank(1);
  ClearRefreshFlags();
  // The time stays at 45 minutes and only the result text changes, so the finish list has no
  // reason to move the runner.
  runner->SetPrimaryTime(QStringLiteral("DNF"), At(0, 45), 0, kNoRecordTime, 0);
  runner->CheckStatus();
  EXPECT_TRUE(classData->ResultListRefreshedFlag());
  EXPECT_TRUE(course->ResultListRefreshedFlag());
  EXPECT_TRUE(category->ResultListRefreshedFlag());
  EXPECT_FALSE(classData->FinishListRefreshedFlag());
  EXPECT_EQ(runner->Rank(), 1);

  // Times taken away: still out again, ranks cleared.
  runner->SetPrimaryTime(QString(), kNoRecordTime, 0, kNoRecordTime, 0);
  runner->CheckStatus();
  EXPECT_EQ(runner->Status(), S::orsNotFinish);
  EXPECT_EQ(runner->Rank(), 0);
  EXPECT_EQ(Counts(), QList<int>({1, 0, 1, 0, 1}));

  runner->SetCompulsoryTime(kDns, kNoRecordTime, 0, kNoRecordTime, 0);
  runner->CheckStatus();
  // The runner leaves both lists of those still out. In the counts the start goes from 1 to 0,
  // while the entry remains.
  EXPECT_EQ(Where(*runner), QStringList({"main", "card", "class", "start"}));
  EXPECT_EQ(Counts(), QList<int>({1, 0, 0, 0, 1}));
}

TEST_F(RunnerCheckTest, RankingPlaceAloneOnlyFlagsTheResultLists) {
  PrimaryRecord(*runner, At(1, 30), 0);
  runner->CheckStatus();
  ClearRefreshFlags();
  // Changes neither the time nor the status, only whether the runner may hold a place. The class
  // and course lists are flagged for it, the category's list is not.
  runner->setNotCompeteFlag(true);
  runner->CheckStatus();
  EXPECT_FALSE(runner->RankingPlaceFlag());
  EXPECT_TRUE(classData->ResultListRefreshedFlag());
  EXPECT_TRUE(course->ResultListRefreshedFlag());
  EXPECT_FALSE(category->ResultListRefreshedFlag());
}

TEST_F(RunnerCheckTest, TakenStartNumberLeavesTheSecondRunnerInNoTable) {
  ListStart(*runner);
  runner->CheckStatus();
  // The same start number gives the twin the same key in the runner table, and entering it has to
  // fail there.
  auto twin = event->NewRunner(7, classData, {category});
  ListStart(*twin);
  try {
    twin->CheckStatus();
    // Reached only if no error was thrown. The error is caught by hand because its code is checked
    // too.
    ADD_FAILURE() << "a taken start number was entered";
  } catch (const Platform::RuntimeError& error) {
    EXPECT_EQ(error.code(), Platform::ErrorCode::DuplicateKey);
  }
  // The figures belong to the first runner alone, so the failed entry must not leave even one
  // count raised.
  EXPECT_EQ(Counts(), QList<int>({1, 0, 1, 0, 1}));
  EXPECT_EQ(classData->StartList().Count(), 1);
  EXPECT_EQ(event->runnerTable.Item(1), runner.get());
}

// A step that fails half way through the filing takes back the steps before
// it: the runner stands in the tables, lists and counts it stood in before.
TEST_F(RunnerCheckTest, FailedFilingStepLeavesTheRunnerAsItWas) {
  ListStart(*runner);
  runner->CheckStatus();
  // A stray entry of the runner in the category's results makes the last
  // step of its finish fail.
  category->ResultList().AddRunner(*runner, 1);
  // Taken after the stray entry was added, so that entry is part of the state that has to survive
  // the failure.
  const QStringList where = Where(*runner);
  const QList<int> counts = Counts();
  PrimaryRecord(*runner, At(0, 40), 0);
  EXPECT_THROW(runner->CheckStatus(), Platform::RuntimeError);
  EXPECT_EQ(Where(*runner), where);
  EXPECT_EQ(Counts(), counts);
  // The status goes back as well. Were it left at finished, the next check would start from a
  // state that the lists do not show.
  EXPECT_EQ(runner->Status(), S::orsNotFinish);

  // With the obstacle gone, the same inputs file the runner normally, so the failed attempt has
  // not used up the change.
  category->ResultList().RemoveRunner(*runner);
  runner->CheckStatus();
  EXPECT_EQ(runner->Status(), S::orsFinish);
  EXPECT_TRUE(Where(*runner).contains(QStringLiteral("categoryResult")));
}

// Names compare without regard to case, so two slots may hold one category:
// the runner is filed in it once.
TEST_F(RunnerCheckTest, CategoryHeldTwiceIsFiledOnce) {
  auto twice = event->NewRunner(9, classData, {category, category});
  PrimaryRecord(*twice, At(0, 40), 0);
  twice->CheckStatus();
  EXPECT_EQ(category->EntryCount(), 1);
  EXPECT_EQ(category->ResultList().Count(), 1);
  // Removal must also count the category once; taking it out for each slot would bring the entry
  // count to -1 or fail on the list.
  twice->CheckStatus(true);
  EXPECT_EQ(category->EntryCount(), 0);
  EXPECT_EQ(category->ResultList().Count(), 0);
}

// Change-over links that form a loop (never written by the replay, which
// refuses them) still cannot make the walk along the legs endless.
TEST_F(RunnerCheckTest, ChangeOverLoopEndsTheWalk) {
  auto second = event->NewRunner(8, classData);
  // Links the two runners in both directions, so each is the leg before and the leg after the
  // other.
  for (const auto& [from, to] : {std::pair{runner, second}, std::pair{second, runner}}) {
    from->setAfterRunnerData(to);
    to->setBeforeRunnerData(from);
  }
  PrimaryRecord(*runner, At(0, 40), 0);
  second->SetPrimaryTime(QStringLiteral("OK"), At(0, 30), 0, kNoRecordTime, 0);
  runner->CheckStatus();
  // The hand-over still works in the loop: the second runner starts when the first finishes,
  // although only the first was checked.
  EXPECT_EQ(second->StartTime(), runner->FinishTime());
  EXPECT_EQ(second->Status(), S::orsFinish);

  auto alone = event->NewRunner(9, classData);
  // The shortest loop, a runner who is its own next and previous leg. It is checked twice because
  // the second check begins with a finish already stored. A walk without an end would show as a
  // test that never returns.
  alone->setAfterRunnerData(alone);
  alone->setBeforeRunnerData(alone);
  alone->SetPrimaryTime(QStringLiteral("OK"), At(0, 30), 0, At(11, 0), 0);
  alone->CheckStatus();
  alone->CheckStatus();
  EXPECT_EQ(alone->Status(), S::orsFinish);
}

TEST_F(RunnerCheckTest, NewStartReordersTheStartAndIntermediateLists) {
  NewEvent();
  // The point is added before the class, so that the class has an intermediate list for it.
  event->AddPoint(QStringLiteral("Radio"), 101);
  classData = event->AddClass(QStringLiteral("W21"), course);
  clsInterTimeList* radio = classData->IntermediateTimeList(event->points.Item(1)->ObjectId());
  ASSERT_NE(radio, nullptr);
  auto early = event->NewRunner(1, classData);
  auto late = event->NewRunner(2, classData);
  early->SetStartListStartTime(At(10, 0), 0);
  late->SetStartListStartTime(At(10, 5), 0);
  for (const auto& r : {early, late}) {
    r->CheckStatus();
    // Both pass at 10:20. From starts at 10:00 and 10:05 that makes 20 and 15 minutes, so the
    // later starter leads at the point.
    r->setIntermediateTime(1, At(10, 20));
  }
  EXPECT_EQ(classData->StartList().RunnerData(1), early.get());
  EXPECT_EQ(radio->RunnerData(1), late.get());

  // The new start of 10:10 turns both orders round: the runner now starts after 10:05, and the
  // passing at 10:20 is worth 10 minutes against 15.
  early->SetStartListStartTime(At(10, 10), 0);
  // Cleared before the check, so that the flags seen afterwards can only come from the new start.
  radio->setNeedRefreshRankFlag(false);
  classData->setIntermediateTimeListRefreshedFlag(false);
  early->CheckStatus();
  EXPECT_EQ(classData->StartList().RunnerData(1), late.get());
  EXPECT_EQ(classData->NotFinishList().RunnerData(1), late.get());
  EXPECT_EQ(radio->RunnerData(1), early.get());
  EXPECT_TRUE(radio->NeedRefreshRankFlag());
  EXPECT_TRUE(classData->IntermediateTimeListRefreshedFlag());
}

TEST_F(RunnerCheckTest, NextLegIsCheckedWhenTheFinishChanges) {
  auto second = event->NewRunner(8, classData);
  // The link is set in both directions: the first leg finds whom to check next, and the second
  // finds whose finish is its start.
  runner->setAfterRunnerData(second);
  second->setBeforeRunnerData(runner);
  ListStart(*runner);
  runner->CheckStatus();
  second->SetPrimaryTime(QStringLiteral("OK"), At(0, 30), 0, kNoRecordTime, 0);
  second->CheckStatus();
  EXPECT_EQ(second->FinishTime(), kNoRecordTime);  // no start while leg 1 is out

  runner->SetPrimaryTime(QStringLiteral("OK"), At(0, 40), 600, kNoRecordTime, 0);
  // Only the first leg is checked here; the values read from the second below come from the
  // hand-over.
  runner->CheckStatus();
  // 10:00:00 plus 40:00.600 gives the second start, and a further 30 minutes give the finish at
  // 11:10:00.600. The milliseconds pass along the legs too.
  EXPECT_EQ(second->StartTimeToString(QStringLiteral("h\\:nn\\:ss"), 1),
            QStringLiteral("10:40:00.6"));
  EXPECT_EQ(second->FinishTimeToString(QStringLiteral("h\\:nn\\:ss"), 2),
            QStringLiteral("11:10:00.60"));
  EXPECT_TRUE(Lists(classData->ResultList(), *second));

  // Nothing moved: neither leg touches a list.
  ClearRefreshFlags();
  runner->CheckStatus();
  EXPECT_FALSE(AnyRefreshFlag());
}

TEST_F(RunnerCheckTest, SuspiciousTableFollowsTheMessages) {
  ListStart(*runner);
  runner->CheckStatus();
  EXPECT_EQ(event->suspiciousTable.Count(), 0);
  runner->AddNoticeLog(QStringLiteral("Card handed in late"));
  // Cleared after the message is added, so the flag tested below has to be raised by the check
  // itself.
  event->suspiciousRefreshed = false;
  runner->CheckStatus();
  EXPECT_TRUE(runner->SuspiciousFlag());
  EXPECT_EQ(event->suspiciousTable.Item(1), runner.get());
  EXPECT_TRUE(event->suspiciousRefreshed);
  // Removal empties the table but leaves the message with the runner, which is why the next plain
  // check finds it suspicious again.
  runner->CheckStatus(true);
  EXPECT_EQ(event->suspiciousTable.Count(), 0);
  // Filed again by the next plain check.
  runner->CheckStatus();
  EXPECT_EQ(event->suspiciousTable.Count(), 1);
  // The runner is back in the main table as well, once and not twice.
  EXPECT_EQ(event->runnerTable.Count(), 1);
}

}  // namespace
}  // namespace OrvikClient2::Testing
