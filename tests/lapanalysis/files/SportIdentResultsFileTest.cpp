/*
 * Checks the reader of SPORTident result lists against one fixture list and altered copies of it.
 * A test takes the fixture as lines, changes some of them by index, and loads the joined text with
 * the file type given, so type detection plays no part in those loads. What was read is then
 * looked up in the library object root_: classes, the courses they point to by number, and runners
 * with one lap per leg. Changed title lines keep their width, so the columns beside the change
 * stay in place.
 */
#include <gtest/gtest.h>

#include "LapFileTestSupport.h"
#include "lapanalysis/model/clsSegmentData.h"

namespace {

using namespace Telvane2;
using TelvaneTest::FixturePath;
using TelvaneTest::LapFileTest;

class SportIdentResultsFileTest : public LapFileTest {
 protected:
  // The fixture's lines, for variants of it.
  static QStringList FixtureLines() {
    // Tests address these lines by zero-based index: 5 is the line of column titles, 6 the first
    // class line and 7 its only course line. A line added to the head of the fixture shifts them
    // all.
    QStringList lines = QString::fromLatin1(Read(FixturePath(QStringLiteral("results-si.txt")))).split(QStringLiteral("\r\n"));
    return lines;
  }
  bool LoadText(const QStringList& lines, int mode = TV_LOADMODE_NORMAL) {
    // The content comes from the last argument, so no file called list.txt has to exist.
    return files_.LoadLapFile(QStringLiteral("list.txt"), TV_FILETYPE_SPORTIDENT, mode, lines.join(QStringLiteral("\r\n")));
  }
  // Control positions count from 1. An unknown course number gives an empty list, since the loop
  // condition tests the pointer first.
  QList<int> Controls(int courseNumber) const {
    QList<int> codes;
    const auto course = root_->CourseData(QString::number(courseNumber));
    for (int p = 1; course && p <= course->ControlCount(); ++p) codes << course->ControlNum(p);
    return codes;
  }
};

TEST_F(SportIdentResultsFileTest, TheListGivesClassesCoursesAndRunners) {
  ASSERT_TRUE(files_.LoadLapFile(FixturePath(QStringLiteral("results-si.txt"))));
  EXPECT_EQ(root_->EventData().EventName, QStringLiteral("Kitayama Spring Middle"));
  EXPECT_EQ(root_->MetaData().CreateApplication, QStringLiteral("SPORTidentConfig"));
  // Dates are day counts with the time of day as a fraction; 1e-6 of a day is a tolerance of about
  // 0.09 seconds.
  EXPECT_NEAR(root_->MetaData().CreateDate, 46131 + TelvaneTest::Hms(14, 22, 0), 1e-6);
  const struct {
    const char* name;
    int length, climb, controls, course;
  } classes[] = {{"M21E", 2500, 120, 3, 1}, {"W21E", 2500, 120, 3, 1}, {"M40", 3100, 90, 3, 2}};
  ASSERT_EQ(root_->ClassCount(), 3);
  for (const auto& c : classes) {
    const clsClassData& cls = *root_->ClassData(QLatin1String(c.name));
    EXPECT_EQ(std::tuple(cls.Length, cls.Climb, cls.ControlCount, cls.CourseNum),
              std::tuple(c.length, c.climb, c.controls, c.course))
        << c.name;
  }
  // Two classes of the same controls share one course.
  EXPECT_EQ(root_->CourseCount(), 2);
  // M21E and W21E both point to course 1. M40 differs only in its third control, 35 for 33, and
  // that is enough for a course of its own.
  EXPECT_EQ(Controls(1), QList<int>({31, 32, 33}));
  EXPECT_EQ(Controls(2), QList<int>({31, 32, 35}));
  EXPECT_GT(root_->SegmentCount(), 0);

  const struct {
    const char* cls;
    const char* name;
    int id;
    const char* rank;
    const char* club;
    const char* result;
    // Seconds per leg, the finish leg included, so three controls give four entries. Watanabe's
    // 180 + 240 + 154 + 180 make 754, his 0:12:34. A missed control leaves TV_TIME_DISQ on its leg
    // and the next lap covers both legs, as Kato's 420 does.
    QList<int> laps;
  } runners[] = {
      {"M21E", "Watanabe Takuya", 101, "1", "Osaka OLC", "0:12:34", {180, 240, 154, 180}},
      {"M21E", "Kato Ken", 103, "", "Osaka OLC", "P1", {200, TV_TIME_DISQ, 420, 190}},
      {"W21E", "Ito Mai", 202, "", "Kyoto OLC", "DNF", {220, 270, 190, TV_TIME_DISQ}},
      {"W21E", "Mori Aya", 203, "", "Nara OK", "DISQ", {230, TV_TIME_DISQ, TV_TIME_DISQ, TV_TIME_DISQ}},
      {"M40", "Suzuki Jiro", 301, "1", "Nara OK", "0:15:00", {240, 240, 240, 180}},
  };
  for (const auto& r : runners) {
    clsLapData& runner = Runner(QLatin1String(r.cls), QLatin1String(r.name));
    EXPECT_EQ(std::tuple(runner.ID, runner.Rank, runner.ClubName, runner.Result()),
              std::tuple(r.id, QLatin1String(r.rank), QLatin1String(r.club), QLatin1String(r.result)))
        << r.name;
    EXPECT_EQ(Laps(runner), r.laps) << r.name;
  }
}

TEST_F(SportIdentResultsFileTest, ClassLinesAndClubLinesOfEitherForm) {
  QStringList lines = FixtureLines();
  // No "Cl." column: the club stands on the next line, its underscores dropped.
  lines[5].replace(QStringLiteral("Cl."), QStringLiteral("   "));
  // Nine characters replace nine, so whatever follows on the line keeps its column.
  lines[9].replace(11, 9, QStringLiteral("Osaka_OLC"));
  // The class name may hold single spaces. The length is turned from kilometres into metres, 5.2km
  // to 5200, and the climb is taken from between "up" and "m".
  lines[6] = QStringLiteral("M21E Pattern A2  5.2km  up210m");
  ASSERT_TRUE(LoadText(lines));
  const auto cls = root_->ClassData(QStringLiteral("M21E Pattern A2"));
  ASSERT_TRUE(cls);
  EXPECT_EQ(std::tuple(cls->Length, cls->Climb), std::tuple(5200, 210));
  EXPECT_EQ(Runner(QStringLiteral("M21E Pattern A2"), QStringLiteral("Watanabe Takuya")).ClubName,
            QStringLiteral("OsakaOLC"));
}

// A class line with no course line after it: no legs, and its runners are
// passed over; the classes after it read as ever.
TEST_F(SportIdentResultsFileTest, AClassWithoutCourseLinesSkipsItsRunners) {
  QStringList lines = FixtureLines();
  lines.removeAt(7);
  ASSERT_TRUE(LoadText(lines));
  // -1 marks a class whose controls are unknown, as distinct from a course of 0 controls.
  EXPECT_EQ(root_->ClassData(QStringLiteral("M21E"))->ControlCount, -1);
  EXPECT_EQ(root_->ClassData(QStringLiteral("M21E"))->LapCount(), 0);
  EXPECT_EQ(root_->ClassData(QStringLiteral("W21E"))->LapCount(), 3);
}

TEST_F(SportIdentResultsFileTest, NewCoursesOfAnAppendLoadComeAfterTheHeldOnes) {
  auto held = root_->AddCourse(7);
  held->SetControlCount(2);
  held->SetControlNum(1, 90);
  held->SetControlNum(2, 91);
  ASSERT_TRUE(files_.LoadLapFile(FixturePath(QStringLiteral("results-si.txt")), 0, TV_LOADMODE_APPEND));
  EXPECT_EQ(Controls(7), QList<int>({90, 91}));
  // New numbers go on from the held number 7, not from the number of held courses, which would
  // give 2. The classes must carry the shifted numbers, or M21E would point to a course that is
  // not its own.
  EXPECT_EQ(root_->ClassData(QStringLiteral("M21E"))->CourseNum, 8);
  EXPECT_EQ(Controls(8), QList<int>({31, 32, 33}));
  EXPECT_EQ(root_->ClassData(QStringLiteral("M40"))->CourseNum, 9);
}

// Every fault of the list ends the load with the open-error text and, in a
// normal load, an empty library.
TEST_F(SportIdentResultsFileTest, EveryFaultGivesTheOpenErrorText) {
  const QStringList fixture = FixtureLines();
  // Each case gets its own copy of the list with one line exchanged, so no fault leaks into the
  // next case.
  const auto with = [&fixture](int index, const QString& line) {
    QStringList lines = fixture;
    lines[index] = line;
    return lines;
  };
  QStringList fiveCourseLines = fixture;
  // Four copies put in before the original make five course lines in a row.
  for (int k = 0; k < 4; ++k) fiveCourseLines.insert(7, fixture.at(7));
  const QString courseLine = fixture.at(7);
  const struct {
    const char* name;
    QStringList lines;
    // True when the reader adds its own description after the common error text. The first two
    // cases end with the common text alone.
    bool describesTheFault;
  } cases[] = {
      {"three lines", {"a", "b", "SPORTident results"}, false},
      {"no recognition text", {"a", "b", "c", "d", "e"}, false},
      {"no line of column titles", {"a", "b", "SPORTident results", "d", "e"}, true},
      {"F too close to the field before it", with(7, courseLine.left(62) + QStringLiteral("F")), true},
      {"leg above 50", with(7, QString(52, QLatin1Char(' ')) + QStringLiteral("51(31)")), true},
      {"F first on the first course line", with(7, QString(58, QLatin1Char(' ')) + QStringLiteral("F")), true},
      {"five course lines", fiveCourseLines, true},
      {"no Pl title", with(5, QString(fixture.at(5)).replace(QStringLiteral("Pl"), QStringLiteral("  "))), true},
      {"a line of a megabyte", with(10, QString(1 << 20, QLatin1Char('9'))), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(LoadText(c.lines));
    const QString error = clsTelvane2::ErrorComment();
    EXPECT_TRUE(error.startsWith(OpenError("clsFileControl.LoadSportIdent"))) << error.toStdString();
    // A longer message than the common text means a description follows; its wording is left open.
    EXPECT_EQ(error.size() > OpenError("clsFileControl.LoadSportIdent").size(), c.describesTheFault);
    EXPECT_EQ(root_->ClassCount(), 0);
  }
}

}  // namespace
