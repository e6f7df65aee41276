/*
 * Drives the score data through a harness that supplies tables, score lines and records, then
 * reads back runners, events and refresh counts. A test loads first; records given to Load set the
 * starting state without events. Later batches apply main data edits and then records, and return
 * one "runner:old result" string per event. GoogleTest builds a new fixture for each test, so
 * nothing carries over between them.
 */
#include <gtest/gtest.h>

#include "ScoreDataTestSupport.h"
#include "client/entities/clsRunnerData.h"
#include "common/CclsSplit.h"

namespace OrvikClient2::Testing {
namespace {

// Runner 1 and 2 in the score class, 3 in a class without score rules; 2
// and 3 share a card.
class ScoreDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Class S allows 60 minutes and takes 1 point per started 60 s; the empty cells of Open are
    // what make it a class without score rules. Dan has no category, so category lists leave him
    // out.
    harness.SetTables({"Class,Standard Time,Deduction Rate,Deduction Point", "S,60,60,1", "Open,,,"},
                      {"Start Number,Class,Name,Start Time,Card Number,Category1",
                       "1,S,Ann,10:00:00,501,Vet", "2,S,Bea,10:00:00,502,Vet",
                       "3,Open,Cid,10:00:00,502,Vet", "4,S,Dan,10:00:00,504,"});
    harness.SetScoreLines({"Code,Unit,S", "31,31,10", "32,32,20+"});
  }
  static ScoreDataHarness::RunnerEdit Finish(const char* runner, double seconds) {
    // `seconds` is captured by value because the edit runs later, inside Batch, when this function
    // has already returned.
    return {QString::fromLatin1(runner),
            [seconds](clsRunnerData& r) { SetPrimaryRecord(r, seconds); }};
  }
  // `create` defaults to false so that looking a runner up does not add a score runner, which
  // would hide the nullptr the tests look for.
  clsScoreRunnerData* Score(const char* runner, bool create = false) {
    return harness.score.ScoreRunnerData(QString::fromLatin1(runner), create);
  }

  // Declared before the harness, so it is constructed first and destroyed last.
  ScopedEnglishTexts texts;
  ScoreDataHarness harness;
};

TEST_F(ScoreDataTest, ScoreRunnersOfScoreClassesAndOnRequest) {
  harness.Load();
  EXPECT_EQ(Score(""), nullptr);
  // Creation on request still needs a runner in the main data.
  EXPECT_EQ(Score("RUNNER_99", true), nullptr);
  EXPECT_NE(Score("RUNNER_1"), nullptr);
  EXPECT_EQ(Score("RUNNER_3"), nullptr);
  clsScoreRunnerData* created = Score("RUNNER_3", true);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(Score("RUNNER_3"), created) << "created once and kept";
  // Identities compare without regard to case.
  EXPECT_EQ(Score("runner_1"), Score("RUNNER_1"));
  // Card 501 has a single holder. Runner 3 already has a score runner from the call above, so both
  // holders of card 502 have one.
  EXPECT_EQ(harness.score.CardUser(501), Score("RUNNER_1"));
  EXPECT_EQ(harness.score.CardUser(502), nullptr) << "two runners hold the card";
  EXPECT_EQ(harness.score.CardUser(999), nullptr);
}

TEST_F(ScoreDataTest, InitialRecordsMakeNoEventsLaterOnesDo) {
  int initialized = 0;
  // Connected before Load, because the signal to count is raised during it.
  QObject::connect(&harness.score, &clsScoreData::Initialized, [&] { ++initialized; });
  harness.Load({StandardPointRecord("RUNNER_1", "30", {"31", "0.43"})});
  EXPECT_EQ(initialized, 1);
  EXPECT_TRUE(harness.score.DataEventHistory().isEmpty());
  EXPECT_EQ(Score("RUNNER_1")->ScorePoint(), 30.0f);

  // The runner had 30 points but no finish, so the result before this batch was empty and nothing
  // follows the colon.
  EXPECT_EQ(harness.Batch({}, {Finish("RUNNER_1", 3000)}), QStringList{"RUNNER_1:"});
  EXPECT_EQ(harness.Batch({StandardPointRecord("RUNNER_1", "40")}),
            QStringList{"RUNNER_1:30pt"});
  // The list is empty again once the batch has ended, while the history keeps both events in
  // order: index 0 is the finish, index 1 the change of points.
  EXPECT_TRUE(harness.score.DataEventList().isEmpty());
  ASSERT_EQ(harness.score.DataEventHistory().size(), 2);
  EXPECT_EQ(harness.score.DataEventHistory()[1]->BeforeValue, QStringLiteral("30pt"));

  // The next initial data start the history afresh.
  harness.Load();
  EXPECT_EQ(initialized, 2);
  EXPECT_TRUE(harness.score.DataEventHistory().isEmpty());
}

TEST_F(ScoreDataTest, OneSnapshotPerRunnerAndBatch) {
  harness.Load();
  harness.Batch({StandardPointRecord("RUNNER_1", "10")}, {Finish("RUNNER_1", 3000)});
  // Two records give one event, and it carries the value from before the first of them, 10pt, not
  // the 20pt in between.
  EXPECT_EQ(harness.Batch({StandardPointRecord("RUNNER_1", "20"),
                           StandardPointRecord("RUNNER_1", "30")}),
            QStringList{"RUNNER_1:10pt"});
  // Back where the batch began: no event, but the refresh still runs.
  EXPECT_EQ(harness.Batch({StandardPointRecord("RUNNER_1", "20"),
                           StandardPointRecord("RUNNER_1", "30")}),
            QStringList());
  // `refreshes` tells about the latest batch and is not a running total: in
  // AClassLimitEditAsksForARefresh it goes from 1 back to 0.
  EXPECT_EQ(harness.refreshes, 1);
}

TEST_F(ScoreDataTest, MainDataResultsRecomputeTheirScoreRunners) {
  harness.Load({StandardPointRecord("RUNNER_1", "30")});
  EXPECT_EQ(Score("RUNNER_1")->Result(), QString());
  // Finishing 90 s late costs two points.
  EXPECT_EQ(harness.Batch({}, {Finish("RUNNER_1", 3690)}), QStringList{"RUNNER_1:"});
  // 3690 s is 90 s over the 3600 s allowed: one full 60 s step and a second one started, so 30 - 2
  // = 28.
  EXPECT_EQ(Score("RUNNER_1")->Result(), QStringLiteral("28pt"));
  EXPECT_EQ(Score("RUNNER_1")->Rank(), 1);
  // A runner without a score class is passed over.
  EXPECT_EQ(harness.Batch({}, {Finish("RUNNER_3", 3000)}), QStringList());
  EXPECT_EQ(harness.refreshes, 0);
}

TEST_F(ScoreDataTest, RecordsForUnknownRunnersOrOtherCommandsChangeNothing) {
  harness.Load();
  // The first record has a known command but an unknown runner, the second a known runner but an
  // unknown command, so each is passed over for its own reason.
  EXPECT_EQ(harness.Batch({StandardPointRecord("RUNNER_99", "10"),
                           QStringLiteral("SCORE,GOT_SOMETHING_ELSE,RUNNER_1,10")}),
            QStringList());
  EXPECT_EQ(harness.refreshes, 0);
  // NoPointValue, not 0, marks a runner for whom no points have arrived.
  EXPECT_EQ(Score("RUNNER_1")->StandardRawPoint(), NoPointValue);
}

TEST_F(ScoreDataTest, ControlChecksOfAStandardPointRecord) {
  harness.Load();
  struct Case {
    QStringList fields;
    QStringList checks;
  };
  // After the points, fields come as name and time pairs. A comma inside a name has to travel
  // escaped or the record would split there. Three fields are 1.5 pairs, rounded to 2, so 32 gets
  // time 0; five are 2.5 pairs, also rounded to 2, so 33 falls away.
  const Case cases[] = {
      {{"31", "0.42", "3/ov2ec/2", "0.5"}, {"31@0.42", "3,2@0.5"}},
      // A name without its time counts when the pair count rounds up to even...
      {{"31", "0.42", "32"}, {"31@0.42", "32@0"}},
      // ...and is dropped when it rounds down.
      {{"31", "0.42", "32", "0.5", "33"}, {"31@0.42", "32@0.5"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    harness.Batch({StandardPointRecord("RUNNER_2", "5", c.fields)});
    const ScoreCheckList* checks = Score("RUNNER_2")->ControlCheckList();
    // A record with points but no controls leaves an empty list, not a null one, and nothing stays
    // from the record of the case before.
    ASSERT_NE(checks, nullptr);
    QStringList seen;
    for (const auto& check : *checks)
      seen << check.ControlName + u'@' + QString::number(check.CheckTime);
    EXPECT_EQ(seen, c.checks) << c.fields.join(',').toStdString();
  }
}

TEST_F(ScoreDataTest, ARecordWithPointsBeyondRangeFailsWholeBeforeAnyChange) {
  harness.Load({StandardPointRecord("RUNNER_1", "30")});
  const QString huge(40, u'9');
  // The second record has a valid 5 ahead of the number that fails. Storing fields while still
  // parsing would leave that 5 behind, which the last check of this test would catch.
  for (const QString& body : {StandardPointRecord("RUNNER_1", huge),
                              CompulsoryPointRecord("RUNNER_1", "5", u'-' + huge)}) {
    // The line goes straight to GotChangesData, so the exception is caught at this very call. Two
    // fields, a time and K1, stand before the record body.
    Common::CclsSplit line;
    line.setExpression(QStringLiteral(","), QStringLiteral("2026/05/18 09:05:03,K1,") + body);
    EXPECT_THROW(harness.score.GotChangesData(line, false), std::exception);
  }
  EXPECT_EQ(Score("RUNNER_1")->StandardRawPoint(), 30.0f);
  EXPECT_EQ(Score("RUNNER_1")->CompulsoryRawPoint(), NoPointValue);
}

TEST_F(ScoreDataTest, RenewedEventTextsRefreshWithoutEvents) {
  harness.Load({StandardPointRecord("RUNNER_1", "30")});
  harness.Batch({}, {Finish("RUNNER_1", 3000)});
  int refreshed = 0;
  // Connected after the finish, so the count covers the renewal and the empty batch, which
  // together raise one refresh.
  QObject::connect(&harness.score, &clsScoreData::Refreshed, [&] { ++refreshed; });
  harness.main.RenewEventSettings({"DISQ_EXPRESSION = Out"});
  EXPECT_EQ(harness.score.FormatDisqExpression(), QStringLiteral("Out"));
  EXPECT_EQ(harness.Batch({}), QStringList());
  EXPECT_EQ(refreshed, 1);
}

TEST_F(ScoreDataTest, AClassLimitEditAsksForARefresh) {
  harness.Load({StandardPointRecord("RUNNER_1", "30")});
  EXPECT_EQ(harness.Batch({QStringLiteral("MAIN,CLASS_LIMIT_EDIT,CLASS_S,,0,,,")}), QStringList());
  EXPECT_EQ(harness.refreshes, 1);
  // A class without score rules asks for nothing.
  harness.Batch({QStringLiteral("MAIN,CLASS_LIMIT_EDIT,CLASS_Open,,0,,,")});
  EXPECT_EQ(harness.refreshes, 0);
}

TEST_F(ScoreDataTest, CategoryListRanksItsLines) {
  harness.Load({StandardPointRecord("RUNNER_1", "30"), StandardPointRecord("RUNNER_2", "40")});
  harness.Batch({}, {Finish("RUNNER_1", 3000), Finish("RUNNER_2", 3100), Finish("RUNNER_3", 2000)});
  const auto list = harness.score.ScoreCategoryResultList(QStringLiteral("CATEGORY_Vet"));
  // Runner 3 is listed as well, although its class has no score rules: the category decides who is
  // in the list.
  ASSERT_EQ(list->Count(), 3);
  // Positions start at 1. Runner 2 leads with 40 points against 30, though 100 s slower.
  EXPECT_EQ(list->ScoreRunnerData(1)->ObjectId(), QStringLiteral("RUNNER_2"));
  EXPECT_EQ(list->ScoreResultLine(1).Rank, 1);
  EXPECT_EQ(list->ScoreResultLine(2).Rank, 2);
  // The class rank stays the runner's own.
  EXPECT_EQ(Score("RUNNER_1")->Rank(), 2);
  // An unknown category gives an empty list, not null, so callers can ask for its count directly.
  EXPECT_EQ(harness.score.ScoreCategoryResultList(QStringLiteral("CATEGORY_None"))->Count(), 0);
}

}  // namespace
}  // namespace OrvikClient2::Testing
