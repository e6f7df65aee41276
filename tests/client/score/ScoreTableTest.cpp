/*
 * Loads small control point tables into the score rules of an event and checks the outcome: which
 * unit leads to which control, what a control is worth in a class, which units finish a class, and
 * the exact English error texts. A test sets the class, runner and score lines first, then loads,
 * then reads the score data. Loops over cases build a harness per case, so nothing carries over. A
 * row number in an error text counts the header as 0.
 */
#include <gtest/gtest.h>

#include "ScoreDataTestSupport.h"
#include "client/entities/clsClassData.h"

namespace OrvikClient2::Testing {
namespace {

// A minute as a part of a day, the unit the rule times are held in: 90 * kMinute is 0.0625, or
// 1:30:00.
constexpr double kMinute = 1.0 / 1440.0;

const QStringList kClasses{QStringLiteral("Class"), QStringLiteral("M21"),
                           QStringLiteral("W21")};
const QStringList kRunners{QStringLiteral("Start Number,Class,Name,Start Time,Card Number"),
                           QStringLiteral("1,M21,Ann,10:00:00,501"),
                           QStringLiteral("2,W21,Bea,10:00:00,502")};

class ScoreTableTest : public ::testing::Test {
 protected:
  // Loads the event with the control point table given.
  void LoadScore(const QStringList& scoreLines, const QStringList& classLines = kClasses) {
    harness.SetTables(classLines, kRunners);
    harness.SetScoreLines(scoreLines);
    harness.Load();
  }
  clsScoreClassData* Class(const char* name) const {
    return harness.score.ScoreClassData(QStringLiteral("CLASS_") + QString::fromLatin1(name));
  }
  QStringList Errors() const { return harness.score.ErrorList(); }

  // Comes before the harness because members are built in order and destroyed in reverse: the
  // English texts are in force while the harness is built and until it is gone.
  ScopedEnglishTexts texts;
  ScoreDataHarness harness;
};

// The unit cell of control 31 mixes three ways to list units, a slash, a space and a range: 31/32
// 33-34 gives 31, 32, 33 and 34.
TEST_F(ScoreTableTest, ControlsUnitsAndPointsOfEachClass) {
  LoadScore({"Code,Unit,M21,W21,Nobody", "31,31/32 33-34,10,10+,7", "40,140,-5,,",
             "41,41,x,25,"});
  ASSERT_TRUE(harness.score.ErrorList().isEmpty()) << Errors().join('\n').toStdString();
  EXPECT_TRUE(harness.score.ScoreDataExists());
  // The column of a class the event does not hold is passed over.
  EXPECT_EQ(harness.score.ScoreClassTable().Count(), 2);
  for (int unit : {31, 32, 33, 34})
    EXPECT_EQ(harness.score.ControlNameFromUnitCode(unit), QStringLiteral("31")) << unit;
  EXPECT_EQ(harness.score.ControlNameFromUnitCode(35), QString());
  EXPECT_EQ(harness.score.UnitNumberListFromControlCode(QStringLiteral("31")),
            QStringLiteral("31/32/33/34"));
  EXPECT_EQ(harness.score.UnitNumberListFromControlCode(QStringLiteral("40")),
            QStringLiteral("140"));

  clsScoreClassData* men = Class("M21");
  clsScoreClassData* women = Class("W21");
  ASSERT_TRUE(men && women);
  EXPECT_EQ(men->ControlPoint(QStringLiteral("31")), 10.0f);
  EXPECT_FALSE(men->ControlPointMultiple(QStringLiteral("31")));
  // The plus of 10+ is not part of the number: it leaves 10 points and sets the multiple flag.
  EXPECT_EQ(women->ControlPoint(QStringLiteral("31")), 10.0f);
  EXPECT_TRUE(women->ControlPointMultiple(QStringLiteral("31")));
  EXPECT_EQ(men->ControlPoint(QStringLiteral("40")), -5.0f);
  // Letters and empty cells give a control no points in that class.
  EXPECT_EQ(men->ControlNameTable().Count(), 2);
  EXPECT_EQ(women->ControlNameTable().Count(), 2);
  // Points below zero are left out of the full score: the men have 10 and -5 and get 10, not 5.
  // The women's 10 is marked multiple but counts once, so 10 and 25 give 35.
  EXPECT_EQ(men->FullPoint(), 10.0f);
  EXPECT_EQ(women->FullPoint(), 35.0f);
  // Every class links to its rules.
  EXPECT_EQ(harness.main.main.ClassData(QStringLiteral("CLASS_M21"))->ScoreClassData(), men);
}

// The separator is chosen line by line. In the row with tabs, 31,32 stays one cell and its comma
// then parts two units; in the last row the commas part the cells, so control 32 has unit 33.
TEST_F(ScoreTableTest, TabSeparatedLinesKeepCommasInsideCells) {
  LoadScore({"Code\tUnit\tM21", "31\t31,32\t10", "32,33,5"});
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
  EXPECT_EQ(harness.score.UnitNumberListFromControlCode(QStringLiteral("31")),
            QStringLiteral("31/32"));
  // A line without a tab is split at its commas.
  EXPECT_EQ(Class("M21")->ControlPoint(QStringLiteral("32")), 5.0f);
}

TEST_F(ScoreTableTest, JapaneseHeaders) {
  LoadScore({"地図上の表記,ユニット番号,M21", "31,131,10"});
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
  EXPECT_EQ(harness.score.ControlNameFromUnitCode(131), QStringLiteral("31"));
  EXPECT_EQ(Class("M21")->ControlPoint(QStringLiteral("31")), 10.0f);
}

// With the header as the last line no control table is made, and its pointer is null. With an
// empty line after the header the table exists and counts 0. Code that reads the table has to
// allow for both.
TEST_F(ScoreTableTest, HeaderAloneReadsNothingButAnEmptyLineAfterItReadsTheHeader) {
  LoadScore({"", "Code,Unit,M21"});
  EXPECT_EQ(harness.score.ControlNameTable(), nullptr);
  EXPECT_EQ(harness.score.ScoreClassTable().Count(), 0);
  EXPECT_FALSE(harness.score.ScoreDataExists());

  ScoreDataHarness other;
  other.SetTables(kClasses, kRunners);
  // This header has no control code column, so Unit, as the first one, is taken for it. That is
  // reported, yet the class column is still read.
  other.SetScoreLines({"Unit,M21", ""});
  other.Load();
  ASSERT_NE(other.score.ControlNameTable(), nullptr);
  EXPECT_EQ(other.score.ControlNameTable()->Count(), 0);
  EXPECT_EQ(other.score.ScoreClassTable().Count(), 1);
  EXPECT_EQ(other.score.ErrorList(),
            QStringList{"The control point table has no control code column; the first column "
                        "is taken ( Score.dat )"});
}

TEST_F(ScoreTableTest, FinishAndLiftUpMarkerRows) {
  struct Case {
    QStringList scoreLines;
    QString menFinish, womenFinish;
    bool menLiftUp;
    int controls;
  };
  // In the first case unit 0 with S gives the men the lift-up start, unit F is their finish, and
  // 45 is one for the women. The row with code F adds 100 and 101 to both classes, although the
  // women's cell is empty. In the second case 9999 reads as F, and * lets any unit finish the
  // women.
  const Case cases[] = {
      {{"Code,Unit,M21,W21", ",0,S,", ",F,F,", ",45,,F", "F,100/ 101,F,", "31,31,10,10"},
       "F/100/101", "45/100/101", true, 1},
      {{"Code,Unit,M21,W21", ",9999,F,F", ",*,,F"}, "F", "F/*", false, 0},
  };
  for (const Case& c : cases) {
    ScoreDataHarness h;
    h.SetTables(kClasses, kRunners);
    h.SetScoreLines(c.scoreLines);
    h.Load();
    SCOPED_TRACE(c.scoreLines.join(" | ").toStdString());
    EXPECT_TRUE(h.score.ErrorList().isEmpty()) << h.score.ErrorList().join('\n').toStdString();
    const clsScoreClassData* men = h.score.ScoreClassData(QStringLiteral("CLASS_M21"));
    const clsScoreClassData* women = h.score.ScoreClassData(QStringLiteral("CLASS_W21"));
    ASSERT_TRUE(men && women);
    EXPECT_EQ(men->PunchingFinishCodeToString(), c.menFinish);
    EXPECT_EQ(women->PunchingFinishCodeToString(), c.womenFinish);
    EXPECT_EQ(men->IsLiftUpStart(), c.menLiftUp);
    EXPECT_FALSE(women->IsLiftUpStart());
    EXPECT_EQ(women->IsAnyUnitFinishCode(), c.womenFinish.contains(u'*'));
    // Marker rows make no controls.
    EXPECT_EQ(h.score.ControlNameTable()->Count(), c.controls);
  }
}

TEST_F(ScoreTableTest, WithoutUnitColumnTheControlCodeIsTheUnit) {
  // The code column serves as the unit column too, so code F stands for unit 9999. The class cell
  // decides what a row is: 5 makes a control worth 5 points, F makes the unit a finish.
  LoadScore({"Code,M21,W21", "F,5,", "200,F,", "31,10,10"});
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
  // "F" with points is an ordinary control on the finish unit.
  EXPECT_EQ(harness.score.ControlNameFromUnitCode(9999), QStringLiteral("F"));
  EXPECT_EQ(Class("M21")->ControlPoint(QStringLiteral("F")), 5.0f);
  // A code with "F" in a class column makes that unit a finish of the class.
  EXPECT_EQ(Class("M21")->PunchingFinishCodeToString(), QStringLiteral("200"));
  EXPECT_EQ(Class("W21")->PunchingFinishCodeToString(), QString());
  EXPECT_EQ(harness.score.ControlNameFromUnitCode(200), QString());
}

TEST_F(ScoreTableTest, ReportsNameTheProblemAndTheLine) {
  // Has to come before the load that produces the reports. They are still collected, but do not
  // stop the later steps.
  harness.score.IgnoreInitDataError();
  LoadScore({"Ctrl,Unit,M21,M21,Code", "x,31,10,20,31", "x,32/31,5,5,31", "x,ab//33,1,1,32"});
  // Header reports come first and carry no row number; row reports follow in row order, the code
  // before the units. In row 3, ab is a unit that cannot be read, and it gets the same text as a
  // wrong control code.
  EXPECT_EQ(Errors(),
            (QStringList{"A class has two columns in the control point table ( Score.dat )",
                         "A column of the control point table is named twice ( Score.dat )",
                         "The control code is listed twice: 31 ( Score.dat: 2 )",
                         "The unit code is used twice: 31 ( Score.dat: 2 )",
                         "Wrong control code in the course ab ( Score.dat: 3 )"}));
  // The later control-code column counts; a repeated code makes a marker row.
  EXPECT_EQ(harness.score.ControlNameFromUnitCode(31), QStringLiteral("31"));
  EXPECT_EQ(harness.score.ControlNameFromUnitCode(32), QString());
  // The unreadable part ab and the empty part between the slashes are passed over, and 33 still
  // counts for control 32.
  EXPECT_EQ(harness.score.ControlNameFromUnitCode(33), QStringLiteral("32"));
  // The table keeps the class's first column.
  ASSERT_EQ(harness.score.ScoreClassTable().Count(), 1);
  EXPECT_EQ(Class("M21")->ControlPoint(QStringLiteral("31")), 10.0f);
}

TEST_F(ScoreTableTest, NegativeCodesAndPointsBeyondRangeAreReportedAndLeaveTheRest) {
  // Points are single-precision numbers: 1e39 is beyond them, 3e38 within.
  const QString tooMany = QStringLiteral("1") + QString(39, u'0');
  const QString tooFewMultiple = QStringLiteral("-4") + QString(38, u'0') + u'+';
  const QString most = QStringLiteral("3") + QString(38, u'0');
  LoadScore({"Code,Unit,M21,W21", "-5,35,10,10", "31,31," + tooMany + ",10",
             "32,32," + tooFewMultiple + ",5", "33,33," + most + ",2+"});
  EXPECT_EQ(
      Errors(),
      (QStringList{
          "Wrong control code in the course -5 ( Score.dat: 1 )",
          "The points of the control are out of range: " + tooMany + " ( Score.dat: 2 )",
          "The points of the control are out of range: " + tooFewMultiple + " ( Score.dat: 3 )"}))
      << Errors().join('\n').toStdString();
  // The wrong code makes a marker row: its unit counts, no control comes of it.
  EXPECT_EQ(harness.score.ControlNameFromUnitCode(35), QString());
  // A refused number costs one cell, not its row: controls 31, 32 and 33 stay in the table. The
  // men keep points for 33 alone, the women for the three of them.
  EXPECT_EQ(harness.score.ControlNameTable()->Count(), 3);
  clsScoreClassData* men = Class("M21");
  clsScoreClassData* women = Class("W21");
  ASSERT_TRUE(men && women);
  EXPECT_EQ(men->ControlNameTable().Count(), 1);
  EXPECT_EQ(men->ControlPoint(QStringLiteral("33")), 3e38f);
  EXPECT_EQ(women->ControlNameTable().Count(), 3);
  EXPECT_EQ(women->ControlPoint(QStringLiteral("32")), 5.0f);
  EXPECT_TRUE(women->ControlPointMultiple(QStringLiteral("33")));

  // Without a unit column the code is the unit: a negative one gives neither.
  ScoreDataHarness other;
  other.SetTables(kClasses, kRunners);
  other.SetScoreLines({"Code,M21", "-5,10", "6,3"});
  other.Load();
  EXPECT_EQ(other.score.ErrorList(),
            QStringList{"Wrong control code in the course -5 ( Score.dat: 1 )"})
      << other.score.ErrorList().join('\n').toStdString();
  // The sign is not dropped to save the row: no unit 5 comes of -5.
  EXPECT_EQ(other.score.ControlNameFromUnitCode(5), QString());
  EXPECT_EQ(other.score.ControlNameTable()->Count(), 1);
}

// A control's code names the files of its legs.
TEST_F(ScoreTableTest, ControlCodesThatCannotBeAFileNamePartAreReported) {
  // The names differ in what makes them unfit: path separators of both kinds, the directory names
  // . and .., and a control character.
  const QString names[] = {"../../x", "/etc/x", "..", ".", "a\\b", "bell\a", "x/../../y"};
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    ScoreDataHarness h;
    h.SetTables(kClasses, kRunners);
    h.SetScoreLines({"Code\tUnit\tM21", name + "\t31\t10", "32\t32\t5"});
    h.Load();
    EXPECT_EQ(h.score.ErrorList(),
              QStringList{"Wrong control code in the course " + name + " ( Score.dat: 1 )"});
    EXPECT_EQ(h.score.ControlNameFromUnitCode(31), QString());
    EXPECT_EQ(h.score.ControlNameFromUnitCode(32), QStringLiteral("32"));
    EXPECT_EQ(h.score.ControlNameTable()->Count(), 1);
  }
}

TEST_F(ScoreTableTest, RepeatedControlCodeStillCountsItsUnits) {
  // The second row makes no new control, but its unit is still checked against the units already
  // taken, hence the second report. The unit list of 31 holds the unit once all the same.
  LoadScore({"Code,Unit,M21", "31,31,10", "31,31,20"});
  EXPECT_EQ(Errors(), (QStringList{"The control code is listed twice: 31 ( Score.dat: 2 )",
                                   "The unit code is used twice: 31 ( Score.dat: 2 )"}));
  EXPECT_EQ(harness.score.UnitNumberListFromControlCode(QStringLiteral("31")),
            QStringLiteral("31"));
  // Reports stop the later steps and reach the data-error window.
  EXPECT_TRUE(harness.score.ErrorExistsFlag());
  // Two reports make one window that holds both; the size is asserted first so that `shown[0]`
  // exists.
  ASSERT_EQ(harness.main.errorWindow.shown.size(), 1);
  EXPECT_EQ(harness.main.errorWindow.shown[0], Errors());
}

TEST_F(ScoreTableTest, IgnoredErrorsLetEveryStepRunWithoutWindow) {
  harness.score.IgnoreInitDataError();
  LoadScore({"Code,Unit,M21", "31,31,10", "32,31,20"},
            {"Class,Competition Time", "M21,50", "W21,40"});
  EXPECT_EQ(Errors().size(), 1);
  EXPECT_FALSE(harness.score.ErrorExistsFlag());
  EXPECT_TRUE(harness.main.errorWindow.shown.isEmpty());
  // The class table was read after the report.
  EXPECT_EQ(harness.score.ScoreClassTable().Count(), 2);
  EXPECT_DOUBLE_EQ(Class("M21")->StandardTime(), 50 * kMinute);
  // Control 32 keeps its 20 points although its unit was already taken by control 31: 10 and 20
  // give 30.
  EXPECT_EQ(Class("M21")->FullPoint(), 30.0f);
}

// Two columns and 99 more make 101, which is refused. The width is judged before the names: M21 is
// repeated, yet no report of a class with two columns appears.
TEST_F(ScoreTableTest, HeaderWiderThanTheColumnTablesIsRefused) {
  QStringList header{QStringLiteral("Code"), QStringLiteral("Unit")};
  for (int i = 0; i < 99; ++i) header << QStringLiteral("M21");
  LoadScore({header.join(u','), "31,31,10"});
  EXPECT_EQ(Errors(),
            QStringList{"The header has more columns than a table can hold ( Score.dat )"});
  EXPECT_EQ(harness.score.ScoreClassTable().Count(), 0);
  EXPECT_EQ(harness.score.ControlNameTable(), nullptr);
}

TEST_F(ScoreTableTest, ClassColumnsSetTheRules) {
  struct Case {
    QStringList classLines;
    double standard, extended, maximum;
    int rate, extendedRate, visitLimit;
    float point, extendedPoint;
  };
  // The values follow the order of the struct, not of the columns. A bare 90 means minutes, and
  // 1:40:00 is a clock time of 100 minutes. In the second case the rate 2.5 comes out as the whole
  // number 2, an extended time of 0 counts as none, and the x gives a visit limit of 0. The third
  // shows that names in capitals match and that empty cells set no rule.
  const Case cases[] = {
      {{"Class,Competition Time,Deduction Rate,Deduction Point,Extended Time,"
        "Extended Deduction Rate,Extended Deduction Point,Maximum Time,Member Visit Time Limit",
        "M21,90,60,1.5,1:40:00,30,5,2:00:00,45"},
       90 * kMinute, 100 * kMinute, 120 * kMinute, 60, 30, 45, 1.5f, 5.0f},
      {{"クラス名\t競技時間\t減点率\t減点値\t延長時間\t延長減点率\t延長減点値\t最大時間\tパンチ時間制限",
        "M21\t1:30:00\t2.5\t2\t0\t\t\t\tx"},
       90 * kMinute, kNoTime, kNoTime, 2, 0, 0, 2.0f, 0.0f},
      {{"CLASS,STANDARD TIME,DEDUCTION RATE", "M21,,"}, kNoTime, kNoTime, kNoTime, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ScoreDataHarness h;
    h.SetTables(c.classLines, {"Start Number,Class,Name", "1,M21,Ann"});
    h.SetScoreLines({"Code,M21", "31,10"});
    h.Load();
    SCOPED_TRACE(c.classLines[0].toStdString());
    const clsScoreClassData* rules = h.score.ScoreClassData(QStringLiteral("CLASS_M21"));
    ASSERT_NE(rules, nullptr);
    EXPECT_DOUBLE_EQ(rules->StandardTime(), c.standard);
    EXPECT_DOUBLE_EQ(rules->ExtendedTime(), c.extended);
    EXPECT_DOUBLE_EQ(rules->MaximumTime(), c.maximum);
    EXPECT_EQ(rules->StandardDeductionRate(), c.rate);
    EXPECT_EQ(rules->StandardDeductionPoint(), c.point);
    EXPECT_EQ(rules->ExtendedDeductionRate(), c.extendedRate);
    EXPECT_EQ(rules->ExtendedDeductionPoint(), c.extendedPoint);
    EXPECT_EQ(rules->MemberVisitTimeLimit(), c.visitLimit);
    // The class keeps no limit time of its own.
    EXPECT_EQ(h.main.main.ClassData(QStringLiteral("CLASS_M21"))->LimitTime(), kNoTime);
  }
}

TEST_F(ScoreTableTest, ClassLimitMovesIntoTheStandardTime) {
  // A standard time wins over the limit: W21 keeps 50 minutes and its limit of 60 is dropped,
  // while M21 has no standard time and takes its limit. X has neither a point column nor a
  // standard time.
  LoadScore({"Code,M21,W21", "31,10,10"},
            {"Class,Limit Time,Standard Time", "M21,60,", "W21,60,50", "X,30,"});
  EXPECT_DOUBLE_EQ(Class("M21")->StandardTime(), 60 * kMinute);
  EXPECT_DOUBLE_EQ(Class("W21")->StandardTime(), 50 * kMinute);
  for (const char* id : {"CLASS_M21", "CLASS_W21"})
    EXPECT_EQ(harness.main.main.ClassData(QString::fromLatin1(id))->LimitTime(), kNoTime) << id;
  // Only a class with score rules gives up its limit.
  EXPECT_DOUBLE_EQ(harness.main.main.ClassData(QStringLiteral("CLASS_X"))->LimitTime(),
                   30 * kMinute);
}

TEST_F(ScoreTableTest, ClassWithRulesButNoPointColumnGetsItsRulesAndRunners) {
  // W21 is a score class by its deduction rate alone: it has rules, but no control worth points.
  LoadScore({"Code,M21", "31,10"}, {"Class,Deduction Rate", "M21,", "W21,60"});
  clsScoreClassData* women = Class("W21");
  ASSERT_NE(women, nullptr);
  EXPECT_EQ(women->ControlNameTable().Count(), 0);
  EXPECT_EQ(women->StandardDeductionRate(), 60);
  // Positions count from 1, and the class with a point column comes before the one added from the
  // class table.
  EXPECT_EQ(harness.score.ScoreClassTable().KeyAt(2), QStringLiteral("CLASS_W21"));
  // Every runner of a score class has its score runner.
  EXPECT_TRUE(harness.score.ScoreRunnerTable().HasKey(QStringLiteral("RUNNER_2")));
  // The score columns count as known columns of the class table.
  EXPECT_TRUE(harness.main.main.ClassDataOptionFieldIsValidForOther(QStringLiteral("DEDUCTIONRATE")));
}

TEST_F(ScoreTableTest, EventWithoutTheScoreBlockReadsNothingButStillRefreshes) {
  ScoreDataHarness h(false);
  h.SetTables(kClasses, kRunners);
  h.SetScoreLines({"Code,M21", "31,10"});
  int initialized = 0, refreshed = 0;
  QObject::connect(&h.score, &clsScoreData::Initialized, [&] { ++initialized; });
  QObject::connect(&h.score, &clsScoreData::Refreshed, [&] { ++refreshed; });
  h.Load();
  EXPECT_FALSE(h.score.ScoreDataExists());
  EXPECT_EQ(h.score.ScoreClassTable().Count(), 0);
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(refreshed, 1);
  // The load refreshes once even without the block, but a later batch with a point record does
  // not.
  h.Batch({StandardPointRecord(QStringLiteral("RUNNER_1"), QStringLiteral("10"))});
  EXPECT_EQ(h.refreshes, 0);
}

}  // namespace
}  // namespace OrvikClient2::Testing
