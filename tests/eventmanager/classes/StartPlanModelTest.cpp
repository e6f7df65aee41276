// The start plan view's model: the row order, the plan texts, the per-minute
// counts of the time line and the warning of equal start times.
#include <gtest/gtest.h>

#include "client/data/clsManagerCourse.h"
#include "eventmanager/classes/StartDrawTestSupport.h"
#include "eventmanager/classes/StartPlanModel.h"

namespace OrvikEventManager2::StartDrawTest {
namespace {

// Builds small events in memory and checks what StartPlanModel reports about them. MakeEvent fills
// a course table and a class table from PlannedClass entries, passes both to the model and
// refreshes it; the tests then read row texts, minute counts and warnings back. Tables and model
// are fixture members, so one test can call MakeEvent again for its next case. A planned runner
// with a time goes in as settled, one without as remaining.
struct PlannedClass {
  QString name;
  QString course;
  SlotPlan plan;
  std::vector<PlannedRunner> runners;
};

class StartPlanModelTest : public ::testing::Test {
 protected:
  void MakeEvent(const QStringList& courseNames, const std::vector<PlannedClass>& plannedClasses) {
    // Starts from empty tables, because several tests call this more than once and the classes of
    // the previous case would otherwise still be there.
    courses = CourseTableType();
    classes = ClassTableType();
    for (const QString& name : courseNames) {
      auto course = std::make_shared<OrvikClient2::clsManagerCourse>();
      course->setCourseName(name);
      courses.Add(course, name);
    }
    int firstNumber = 1;
    for (const PlannedClass& planned : plannedClasses) {
      auto record = MakeClass(planned.name, planned.plan, planned.runners, firstNumber);
      record->setCourseName(planned.course);
      classes.Add(record, planned.name);
      // Each class gets its own block of start numbers: 1 for the first, 101 for the second, 201
      // for the third. Numbers stay unique across the event as long as no class plans more than
      // 100 runners.
      firstNumber += 100;
    }
    model.BuildClassOrder(classes, courses);
    model.Refresh();
  }
  QStringList RowNames() const {
    QStringList names;
    for (int row = 1; row <= model.ClassCount(); ++row) names << model.RowTexts(row)[StartPlanModel::kClass];
    return names;
  }
  // Rows count from 1, so the index is shifted by one; a name that is not listed gives 0, which is
  // no row.
  int RowOf(const QString& name) const { return static_cast<int>(RowNames().indexOf(name)) + 1; }
  // The minutes after `from` (as "h:mm") where a count is set, as offsets.
  static QList<int> MinutesSet(const StartPlanModel::MinuteCounts& counts, const QString& from) {
    const int first = StartPlanModel::MinuteOf(TimeOf(from + QStringLiteral(":00")));
    // A minute is added once per count, so comparing the list checks the amounts as well as the
    // places: two starts at 10:02 read from 10:00 give 2, 2. A count before `from` shows up as a
    // negative offset.
    QList<int> set;
    for (int minute = 0; minute <= StartPlanModel::kLastMinute; ++minute)
      for (int count = 0; count < counts[minute]; ++count) set << minute - first;
    return set;
  }

  // Members are destroyed in reverse order, so the model goes before the tables it was built from.
  CourseTableType courses;
  ClassTableType classes;
  StartPlanModel model;
};

// Neither club nor time is set, so MakeClass puts all of these runners into the list without start
// times.
const std::vector<PlannedRunner> Entries(int count) { return std::vector<PlannedRunner>(count, PlannedRunner{"", ""}); }

TEST_F(StartPlanModelTest, OrdersRowsByCourseAndFirstSlot) {
  MakeEvent({"Long", "Short"}, {{"S1", "Short", {"9:00:00", 1}, {}},
                                {"NoCourse1", "Gone", {"8:00:00", 1}, {}},
                                {"L-late", "Long", {"11:00:00", 1}, {}},
                                {"L-early", "Long", {"10:00:00", 1}, {}},
                                {"L-noplan", "Long", {"", -1}, {}},
                                {"NoCourse2", "", {}, {}},
                                {"S-same1", "Short", {"9:00:00", 1}, {}},
                                {"S-same2", "Short", {"9:00:00", 1}, {}}});
  // Courses follow the course table, and inside a course the earlier first slot comes first, with
  // no slot ahead of them all. The three Short classes at 9:00 appear in reverse of the order they
  // were added. Classes whose course is not in the table come last, here in the order added:
  // NoCourse1 at 8:00 stays ahead of NoCourse2, which has no slot.
  EXPECT_EQ(RowNames(), (QStringList{"L-noplan", "L-early", "L-late", "S-same2", "S-same1", "S1", "NoCourse1",
                                     "NoCourse2"}));
  EXPECT_EQ(model.RowTexts(RowOf("NoCourse1"))[StartPlanModel::kCourse], QStringLiteral("Gone"));
  // Position 0 marks a course that is not in the table, although its name is still shown in the
  // row; Short is the second course, hence 2 below.
  EXPECT_EQ(model.CoursePosition(RowOf("NoCourse1")), 0);
  EXPECT_EQ(model.CoursePosition(RowOf("S1")), 2);
}

TEST_F(StartPlanModelTest, WritesPlanTextsAndCounts) {
  struct Case {
    SlotPlan plan;
    int entries;
    const char* text;
  };
  // The end time is the last slot, vacancies included. In the first case one vacancy in five slots
  // means one after every 4 entries, and none is counted after the final entry: 1 leading + 20
  // entries + 4 inner + 2 trailing = 27 slots, so the last is 26 * 2 = 52 minutes after 10:00.
  // Seconds appear with the interval of 1.5, and an end past midnight wraps to 00:19.
  const std::vector<Case> cases = {
      {{"10:00:00", 2, 5, 1, 2}, 20, "10:00 <2> 10:52 / V:5"},
      {{"9:30:00", 0}, 4, "09:30 <MASS>"},
      {{"10:00:00", 1.5}, 10, "10:00:00 <1.5> 10:13:30"},
      {{"10:00:00", 1, 3, 2, 1}, 5, "10:00 <1> 10:09 / V:3"},
      {{"10:00:00", 1, 3}, 6, "10:00 <1> 10:07 / V:3"},
      {{"10:00:00", 1}, 0, ""},
      {{"", 1}, 3, ""},
      {{"23:50:00", 1}, 30, "23:50 <1> 00:19"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    MakeEvent({"C"}, {{"M21", "C", test.plan, Entries(test.entries)}});
    const QStringList row = model.RowTexts(1);
    EXPECT_EQ(row[StartPlanModel::kPlan], QString::fromUtf8(test.text));
    EXPECT_EQ(row[StartPlanModel::kEntries], QString::number(test.entries));
    EXPECT_EQ(row[StartPlanModel::kRemaining], QString::number(test.entries));
    EXPECT_EQ(row[StartPlanModel::kSettled], QStringLiteral("0"));
  }
}

TEST_F(StartPlanModelTest, LaysSlotsAndVacanciesAsTheDrawDoes) {
  MakeEvent({"C"}, {{"M21", "C", {"10:00:00", 1, 3, 2, 1}, Entries(5)}});
  // Two leading vacancies take minutes 0 and 1, and every third slot after them stays free:
  // entries at 2 and 3, vacancy at 4, entries at 5 and 6, vacancy at 7, entry at 8, trailing
  // vacancy at 9.
  EXPECT_EQ(MinutesSet(model.PlanCountByClass(1), "10:00"), (QList<int>{2, 3, 5, 6, 8}));
  EXPECT_EQ(MinutesSet(model.VacantCountByClass(1), "10:00"), (QList<int>{0, 1, 4, 7, 9}));
  EXPECT_EQ(MinutesSet(model.PlanCountByCourse(1), "10:00"), (QList<int>{2, 3, 5, 6, 8}));
  // Minutes count from midnight, so 10:00 is 600; the window covers the vacancies too and ends
  // with the trailing one at 609.
  EXPECT_EQ(model.FirstMinute(), 600);
  EXPECT_EQ(model.LastMinute(), 609);

  // n = 6, V = 3: vacancies after entries 2, 4 and 6, the last beyond the counted slots.
  MakeEvent({"C"}, {{"M21", "C", {"10:00:00", 1, 3}, Entries(6)}});
  EXPECT_EQ(MinutesSet(model.VacantCountByClass(1), "10:00"), (QList<int>{2, 5, 8}));

  // Past midnight: the slots after 24:00 have no minute and are left out.
  MakeEvent({"C"}, {{"M21", "C", {"23:50:00", 1}, Entries(30)}});
  // 23:50 up to and including 24:00 makes 11 minutes, so 11 of the 30 entries are counted. The
  // slot at midnight falls on minute 1440, not on minute 0.
  EXPECT_EQ(MinutesSet(model.PlanCountAll(), "23:50").size(), 11);
  EXPECT_EQ(model.LastMinute(), 1440);

  // Settled starts: counted per minute, and the settled window in the row.
  MakeEvent({"C"}, {{"M21", "C", {"", -1}, {{"", "10:05:10"}, {"", "9:58:00"}, {"", ""}}}});
  // 10:05:10 counts for minute 10:05, seven after 9:58. The runner without a time is in neither
  // the counts nor the settled number, and the window runs from earliest to latest whatever the
  // list order.
  EXPECT_EQ(MinutesSet(model.CurrentCountByClass(1), "9:58"), (QList<int>{0, 7}));
  EXPECT_EQ(model.RowTexts(1)[StartPlanModel::kCurrent], QStringLiteral("09:58 - 10:05"));
  EXPECT_EQ(model.RowTexts(1)[StartPlanModel::kSettled], QStringLiteral("2"));
}

TEST_F(StartPlanModelTest, WarnsOfEqualStartTimesOnOneCourse) {
  struct Case {
    const char* name;
    std::vector<PlannedClass> classes;
    const char* warning;
    bool clash;
  };
  // The warning compares start times to the second, while the clash flag works per minute, so the
  // flag can be set with an empty warning. In the case of planned slots M21 takes 10:00 to 10:02
  // and W21 starts at 10:02, which gives the one shared time. In the case with all entries settled
  // the starts differ, but both plans still begin at 10:00.
  const std::vector<Case> cases = {
      {"two settled entries of one class on one second",
       {{"M21", "C", {"10:00:00", 1}, {{"", "10:00:00"}, {"", "10:00:00"}}}}, "[10:00:00] M21 M21", true},
      {"one minute, two seconds: a clash without a warning",
       {{"M21", "C", {"10:00:00", 1}, {{"", "10:00:00"}}}, {"W21", "C", {"10:00:00", 1}, {{"", "10:00:30"}}}}, "",
       true},
      {"a mass start never takes part",
       {{"M21", "C", {"10:00:00", 0}, {{"", "10:00:00"}, {"", "10:00:00"}}},
        {"W21", "C", {"10:00:00", 0}, Entries(2)}},
       "", true},
      {"planned slots of two classes of one course",
       {{"M21", "C", {"10:00:00", 1}, Entries(3)}, {"W21", "C", {"10:02:00", 1}, Entries(2)}},
       "[10:02:00] M21 W21", true},
      {"a course all settled is compared on settled times only",
       {{"M21", "C", {"10:00:00", 1}, {{"", "10:00:00"}}}, {"W21", "C", {"10:00:00", 1}, {{"", "10:01:00"}}}}, "",
       true},
      {"classes of two courses never clash",
       {{"M21", "C", {"10:00:00", 1}, Entries(2)}, {"W21", "D", {"10:00:00", 1}, Entries(2)}}, "", false},
      {"a class naming no course is never part of a warning",
       {{"M21", "Gone", {"10:00:00", 1}, {{"", "10:00:00"}, {"", "10:00:00"}}}}, "", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    MakeEvent({"C", "D"}, test.classes);
    EXPECT_EQ(model.DrawWarningText(), QString::fromUtf8(test.warning));
    // Course 1 is C, the first name given to MakeEvent; classes on D or on an unknown course do
    // not count towards it.
    EXPECT_EQ(model.CourseClash(1), test.clash);
  }
}

TEST_F(StartPlanModelTest, NoClassesGiveNoRowsAndNoWarning) {
  MakeEvent({"C"}, {});
  EXPECT_EQ(model.ClassCount(), 0);
  EXPECT_TRUE(model.DrawWarningText().isEmpty());
}

TEST_F(StartPlanModelTest, DrawSlotsOfTheLastDrawPerMinute) {
  auto record = MakeClass(QStringLiteral("M21"), {"23:58:00", 1}, Entries(4));
  // The counts come from the draw slot values stored on the record, set by hand here, so neither a
  // draw nor a filled model is needed.
  record->setStartDrawSlotBegin(TimeOf(QStringLiteral("23:58:00")));
  record->setStartDrawSlotInterval(1);
  record->setStartDrawSlotSize(4);
  const StartPlanModel::MinuteCounts counts = StartPlanModel::DrawSlotCounts(*record);
  // Four slots run from 23:58 to 00:01; 23:58, 23:59 and 24:00 are counted, and the one after
  // midnight is dropped.
  EXPECT_EQ(MinutesSet(counts, "23:58"), (QList<int>{0, 1, 2}));
}

}  // namespace
}  // namespace OrvikEventManager2::StartDrawTest
