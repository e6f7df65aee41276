/*
 * Feeds small course exports, one line to a course, through the reader, the table writer and the
 * whole import, and compares the courses, the written table and the messages. Read puts the lines
 * into a temporary folder and hands over the fixture's class table, in which the reader sets the
 * course names; a test therefore adds its classes first and looks at them afterwards through
 * CourseOf. The tests of the writer fill a CourseTableType by hand. Refused input is expected as a
 * Platform::RuntimeError that leaves the table written before unchanged.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "eventmanager/imports/ImportTestFiles.h"
#include "eventmanager/imports/basEventManagerCourseFile.h"
#include "platform/RuntimeError.h"
#include "platform/ScriptedPrompt.h"
#include "support/FileSizeLimit.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikEventManager2 {
namespace {

using OrvikClient2::clsManagerClass;
using OrvikClient2::clsManagerCourse;

class CourseFileImportTest : public ::testing::Test {
 protected:
  QString File(const QString& name) const { return folder.filePath(name); }
  // Reads a course file of the lines, with a conversion table of the lines when given.
  basEventManager::OcadCourseFile Read(const QStringList& lines,
                                       const QStringList& conversion = {}) {
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value and compiles only in
    // a function that returns void.
    EXPECT_TRUE(ImportTest::WriteUnicodeFile(File("courses.txt"), lines.join("\r\n") + "\r\n"));
    QString conversionPath;
    // Without conversion lines the path stays empty, which the reader takes as having no
    // conversion table.
    if (!conversion.isEmpty()) {
      conversionPath = File("convert.csv");
      EXPECT_TRUE(ImportTest::WriteUnicodeFile(conversionPath, conversion.join("\r\n") + "\r\n"));
    }
    return basEventManager::ReadOcadCourseFile(File("courses.txt"), conversionPath, classes);
  }
  void AddClass(const QString& name) {
    auto record = std::make_shared<clsManagerClass>();
    record->setClassName(name);
    classes.Add(record, name);
  }
  // The record is dereferenced at once, so the class must have gone through AddClass before.
  QString CourseOf(const QString& className) const {
    return classes.Item(className)->CourseName();
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  // Must stand after prompt, which it refers to: members are built in the order of their
  // declaration and destroyed in reverse, so the scope ends before its prompt does.
  Platform::ScopedPrompt promptScope{prompt};
  QTemporaryDir folder;
  ClassTableType classes;
};

// One line of an export and the course it gives: the setting written as
// "0" for a punching start, the controls' codes and the finish after "-".
struct CourseLineCase {
  const char* title;
  const char* line;
  QStringList conversion;
  // In metres, though the file may give kilometres: 4.5 and 4500 both become 4500, while 100 still
  // counts as kilometres and becomes 100000.
  int length;
  // In whole metres, a half going to the even neighbour: 12.5 is expected as 12 and 13.5 as 14.
  int climb;
  // Without a punching start the text begins with "-", and without a finish it ends with "-", so
  // "-31-32-33-" has neither. A last code of "f" is no finish but counts as a control with the
  // code 0.
  const char* setting;
  // Expected where the finish stays "F" without a code; not where it is converted to a number or
  // the line has no finish.
  bool reminder;
};

TEST_F(CourseFileImportTest, EachLineGivesItsCourseByItsLayout) {
  // The layouts differ in what follows the climb: a start code, a leg length or a control code
  // straight away. In the conversion table of five lines, F1 takes 100 from "f1,100", the first
  // line that matches it, so "F1,200" comes too late and the incomplete lines around them do no
  // harm.
  const CourseLineCase cases[] = {
      {"length in kilometres", "M;A;;4.5;12.5;31;0.2;32;0.3;F", {}, 4500, 12, "-31-32-F", true},
      {"length in metres", "M;A;;4500;13.5;31;0.2;32;0.3;F", {}, 4500, 14, "-31-32-F", true},
      {"length 100 is kilometres", "M;A;;100;0;31;0.2;32;0.3;F", {}, 100000, 0, "-31-32-F", true},
      {"start code, punching start", "M;A;;3;10;S1;0.12;31;0.20;F1", {}, 3000, 10, "0-31-F", true},
      {"finish converted", "M;A;;3;10;S1;0.12;31;0.20;F1", {"F1,100"}, 3000, 10, "0-31-100", false},
      {"control converted to alternatives", "M;A;;3;10;S1;0.12;31;0.20;F1",
       {"31,131/231"}, 3000, 10, "0-131/231-F", true},
      {"conversion codes ignore letter case, first line wins", "M;A;;3;10;S1;0.1;31;0.2;F1",
       {"x", ",5", "f1,100", "F1,200", "a,b,c"}, 3000, 10, "0-31-100", false},
      {"a finish needs a capital F", "M;A;;3;10;31;0.2;32;0.3;f", {}, 3000, 10, "-31-32-0-",
       false},
      {"empty replacement keeps the code", "M;A;;3;10;31;0.2;32;0.3;F", {"31,"}, 3000, 10,
       "-31-32-F", true},
      {"leg length first", "M;A;;3;10;0.15;31;0.2;32;0.3;F", {}, 3000, 10, "-31-32-F", true},
      {"control code first", "M;A;;3;10;31;0.2;32;0.3;33;0.1", {}, 3000, 10, "-31-32-33-", false},
      {"last code not F is a control", "M;A;;3;10;31;0.2;32;0.3;33", {}, 3000, 10, "-31-32-33-",
       false},
      {"start code among the controls", "M;A;;3;10;31;0.2;S2;0.3;32;0.4;F", {}, 3000, 10,
       "-31-32-F", true},
  };
  for (const CourseLineCase& c : cases) {
    SCOPED_TRACE(c.title);
    const auto read = Read({QString::fromUtf8(c.line)}, c.conversion);
    // Has to stop the test when the line gave no course, because the next line dereferences the
    // first one. Positions count from 1.
    ASSERT_EQ(read.courses.Count(), 1);
    const clsManagerCourse& course = *read.courses.Item(1);
    EXPECT_EQ(course.CourseLength(), c.length);
    EXPECT_EQ(course.CourseClimb(), c.climb);
    EXPECT_EQ(course.ControlSettingToString(), QString::fromUtf8(c.setting));
    EXPECT_EQ(read.finishReminder, c.reminder);
  }
}

TEST_F(CourseFileImportTest, ClassesGetTheirCourseAndTheFirstLineOfANameWins) {
  for (const char* name : {"Men Elite", "M/21", "W21", "H1", "H2"}) AddClass(name);
  // The first line has no course name and takes that of its class. Commas in names become slashes,
  // so "M,21" finds the class "M/21" and gives it "Long/A". "w21" matches no class, yet its course
  // C is still listed. The empty line and the one with three fields give nothing, which leaves
  // five courses.
  const auto read = Read({";Men Elite;;5;100;31;0.2;32;0.3;F",
                          "M,21;Long,A;;5;100;31;0.2;32;0.3;F",
                          "W21;A;;6;100;41;0.2;42;0.3;F",
                          "w21;C;;6;100;41;0.2;42;0.3;F",
                          "H1;a;;7;100;51;0.2;52;0.3;F",
                          "", "too;short;line",
                          "H2;B;;8;100;61;0.2;62;0.3;F"});
  QStringList names;
  for (const auto& course : read.courses) names << course->CourseName();
  EXPECT_EQ(names, QStringList({"Men Elite", "Long/A", "A", "C", "B"}));
  // Looking up a course ignores letter case, unlike looking up a class: "a" finds course A with
  // the 6 km of the W21 line, not the 7 km of the H1 line.
  EXPECT_EQ(read.courses.Item("a")->CourseLength(), 6000) << "the first line of A and a wins";
  EXPECT_EQ(CourseOf("Men Elite"), "Men Elite");
  EXPECT_EQ(CourseOf("M/21"), "Long/A");
  EXPECT_EQ(CourseOf("W21"), "A") << "class names compare exactly";
  EXPECT_EQ(CourseOf("H1"), "a") << "the dropped line still assigns its class";
  EXPECT_EQ(CourseOf("H2"), "B");
}

// Course-setting programs write their exports in UTF-8, mostly without a
// mark: the accented and Japanese names of such a file come through whole.
TEST_F(CourseFileImportTest, AnExportInUtf8WithoutItsMarkKeepsItsNames) {
  for (const char* name : {"Žáci", "Dames Élite", "男子A"}) AddClass(QString::fromUtf8(name));
  QFile file(File("courses.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The literals are split before "ci" and "A" because a hex escape takes in every hex digit that
  // follows: "\xA1ci" would read the c as part of the number. Before "lite" or "tape" no split is
  // needed, as l and t are no hex digits.
  file.write("\xC5\xBD\xC3\xA1" "ci;Dlouh\xC3\xA1;;4.5;120;31;0.2;32;0.3;F\r\n"
             "Dames \xC3\x89lite;Longue \xC3\xA9tape;;6;200;41;0.2;42;0.3;F\r\n"
             "\xE7\x94\xB7\xE5\xAD\x90" "A;\xE9\x95\xB7\xE8\xB7\x9D\xE9\x9B\xA2;;7;300;51;0.2;52;0.3;F\r\n");
  file.close();
  // The returned courses are not needed here, since the names arrive in the class table as well.
  basEventManager::ReadOcadCourseFile(File("courses.txt"), QString(), classes);
  EXPECT_EQ(CourseOf(QString::fromUtf8("Žáci")), QString::fromUtf8("Dlouhá"));
  EXPECT_EQ(CourseOf(QString::fromUtf8("Dames Élite")), QString::fromUtf8("Longue étape"));
  EXPECT_EQ(CourseOf(QString::fromUtf8("男子A")), QString::fromUtf8("長距離"));
}

TEST_F(CourseFileImportTest, TheTableIsSortedByNameWithNumbersOfTwoDigitsAndHasEveryPosition) {
  CourseTableType courses;
  const auto add = [&](const QString& name, int controls, bool punchingStart) {
    auto course = std::make_shared<clsManagerCourse>();
    course->setCourseName(name);
    course->setCourseShortName(name + "s");
    course->setFileName(name.toLower());
    // Length and climb are derived from the number of controls, so that each row of the table can
    // be told from the others: 12 controls give 1012 and 12.
    course->setCourseLength(1000 + controls);
    course->setCourseClimb(controls);
    course->setIsLiftUpStart(punchingStart);
    course->setControlCount(controls);
    // Codes run from 31 upwards, so position 15 holds 45.
    for (int position = 1; position <= controls; ++position)
      course->setUnitCodeToString(position, QString::number(30 + position));
    course->setFinishUnitCodeToString("F");
    courses.Add(course, name);
  };
  // Added out of order on purpose of the sorting: as plain text "10" would come before "9", but
  // with two digits "09" comes before "10", and the names with letters follow.
  add("B", 12, false);
  add("10", 15, true);
  add("9", 1, false);
  add("Long", 2, false);
  // Alternatives are joined by "/" in the course but by a blank in the table, where this control
  // is expected as "131 231".
  courses.Item("Long")->setUnitCodeToString(1, "131/231");
  courses.Item("Long")->setFinishUnitCodeToString("100/101");
  basEventManager::WriteCourseTableFile(courses, File("Course.dat"));

  const QByteArray bytes = ImportTest::FileBytes(File("Course.dat"));
  EXPECT_TRUE(bytes.startsWith("\xff\xfe")) << "UTF-16 with its mark";
  // The length of 4 is given because the bytes contain zeros, and a QByteArray made from the bare
  // literal would end at the first one.
  EXPECT_TRUE(bytes.endsWith(QByteArray("\r\0\n\0", 4)));
  const QStringList lines = ImportTest::FileLines(File("Course.dat"));
  ASSERT_EQ(lines.size(), 5);
  // The longest course decides how many position columns there are, here the 15 of course "10".
  // Shorter courses get empty cells up to there, so that F stays in the last column for every row.
  EXPECT_EQ(lines[0],
            "Course,Short Name,File Name,Length,Climb,Method,Controls,S,1,2,3,4,5,6,7,8,9,10,11,12,"
            "13,14,15,F");
  EXPECT_EQ(lines[1], "9,9s,9,1001,1,Point-O,1,,31,,,,,,,,,,,,,,,F");
  EXPECT_EQ(lines[2], "10,10s,10,1015,15,Point-O,15,0,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,F");
  EXPECT_EQ(lines[3], "B,Bs,b,1012,12,Point-O,12,,31,32,33,34,35,36,37,38,39,40,41,42,,,,F");
  EXPECT_EQ(lines[4], "Long,Longs,long,1002,2,Point-O,2,,131 231,32,,,,,,,,,,,,,,100 101");
}

TEST_F(CourseFileImportTest, ANameFromOutsideCannotShiftTheColumnsOrSplitALine) {
  CourseTableType courses;
  auto course = std::make_shared<clsManagerCourse>();
  course->setCourseName("Long, Men");
  course->setControlCount(1);
  course->setUnitCodeToString(1, "31");
  courses.Add(course, course->CourseName());
  basEventManager::WriteCourseTableFile(courses, File("Course.dat"));
  const QStringList lines = ImportTest::FileLines(File("Course.dat"));
  ASSERT_EQ(lines.size(), 2);
  // The comma in the name makes the table use tabs, in the heading too. Equal counts show that the
  // name did not add a column; the next check makes sure that the row has tabs at all.
  EXPECT_EQ(lines[1].split('\t').size(), lines[0].split('\t').size());
  EXPECT_TRUE(lines[1].startsWith("Long, Men\t"));

  // The same record gets a name that the writer refuses. It goes into a new table because the
  // first one still holds it under the old name.
  course->setCourseName("Long/ov2ld/x");
  CourseTableType unstorable;
  unstorable.Add(course, course->CourseName());
  EXPECT_THROW(basEventManager::WriteCourseTableFile(unstorable, File("Course.dat")),
               Platform::RuntimeError);
  EXPECT_EQ(ImportTest::FileLines(File("Course.dat")), lines) << "the table written before stays";
}

TEST_F(CourseFileImportTest, AFailureWritesNothingAndNamesTheFileAndLine) {
  const QString table = File("Course.dat");
  ASSERT_TRUE(ImportTest::WriteUnicodeFile(table, "Course,Controls\r\nOld,0\r\n"));
  const QByteArray old = ImportTest::FileBytes(table);
  // One control and 200 more make 201, above the limit of 199.
  QStringList tooMany{"M;A;;3;10;31"};
  for (int control = 0; control < 200; ++control) tooMany.last() += ";0.1;" + QString::number(31 + control);
  AddClass("M");
  // The expected ending holds the number of the line in the course file, counted from 0: the line
  // with too many controls is the second one and is told as 1. A conversion to six codes is also
  // told with the course line that uses it. 99999999999 does not fit into a 32-bit int.
  const struct {
    const char* title;
    QStringList lines;
    QStringList conversion;
    const char* line;
  } cases[] = {
      {"more than 199 controls", {"x;y;;1;1;31;0.1;32;0.1;F", tooMany.last()}, {}, ": 1 )"},
      {"more than five codes", {"M;A;;3;10;31;0.2;32;0.3;F"}, {"32,1/2/3/4/5/6"}, ": 0 )"},
      {"a number out of range", {"M;A;;99999999999;10;31;0.2;32;0.3;F"}, {}, ": 0 )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    ASSERT_TRUE(ImportTest::WriteUnicodeFile(File("courses.txt"), c.lines.join("\r\n")));
    QString conversion;
    if (!c.conversion.isEmpty()) {
      conversion = File("convert.csv");
      ASSERT_TRUE(ImportTest::WriteUnicodeFile(conversion, c.conversion.join("\r\n")));
    }
    // Caught by hand instead of with EXPECT_THROW, because the description has to be examined. It
    // names the file without its folder.
    try {
      basEventManager::ImportOcadCourseFile(File("courses.txt"), conversion, table, classes);
      ADD_FAILURE() << "imported";
    } catch (const Platform::RuntimeError& error) {
      EXPECT_TRUE(error.description().endsWith(QStringLiteral("( courses.txt") + c.line))
          << error.description().toStdString();
    }
    EXPECT_EQ(ImportTest::FileBytes(table), old);
  }
  // Only the table file is protected from a failed import; what the reader has already set in the
  // class table is not taken back.
  EXPECT_EQ(CourseOf("M"), "A") << "a class assigned before the failure keeps its course";
  EXPECT_THROW(basEventManager::ImportOcadCourseFile(File("missing.txt"), QString(), table, classes),
               Platform::RuntimeError);
  EXPECT_THROW(basEventManager::ImportOcadCourseFile(File("courses.txt"), File("missing.csv"), table,
                                                     classes),
               Platform::RuntimeError);
  EXPECT_EQ(ImportTest::FileBytes(table), old);
  // The import reports a failure by the exception alone and leaves showing it to the caller.
  EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(CourseFileImportTest, AWriteThatFailsLeavesTheOldCourseTable) {
  const QString table = File("Course.dat");
  ASSERT_TRUE(ImportTest::WriteUnicodeFile(table, "Course,Controls\r\nOld,0\r\n"));
  const QByteArray old = ImportTest::FileBytes(table);
  CourseTableType courses;
  // Makes the table far larger than the limit below: 30 codes of three digits, each with a
  // separator, take 240 bytes in UTF-16, so 200 rows need at least 48000 bytes against 4096.
  for (int index = 0; index < 200; ++index) {
    auto course = std::make_shared<clsManagerCourse>();
    course->setCourseName(QStringLiteral("Course %1").arg(index));
    course->setControlCount(30);
    for (int position = 1; position <= 30; ++position) course->setUnitCode(position, 1, 100 + position);
    courses.Add(course, course->CourseName());
  }
  EXPECT_TRUE(TestSupport::FailsAsFileErrorUnderSizeLimit(
      4096, [&] { basEventManager::WriteCourseTableFile(courses, table); }));
  EXPECT_EQ(ImportTest::FileBytes(table), old);
}

TEST_F(CourseFileImportTest, TheImportWritesTheTableAndRemindsOfTheFinishOnce) {
  AddClass("W21");
  // Both lines end in F1 and no conversion table is given, so both finishes lose their code, yet
  // one message is expected for the whole file. M21 is not in the class table, but its course is
  // written all the same.
  ASSERT_TRUE(ImportTest::WriteUnicodeFile(File("courses.txt"),
                               "W21;A;;3;10;S1;0.1;31;0.2;F1\r\nM21;B;;3;10;S1;0.1;41;0.2;F1\r\n"));
  basEventManager::ImportOcadCourseFile(File("courses.txt"), QString(), File("Course.dat"), classes);
  const QStringList lines = ImportTest::FileLines(File("Course.dat"));
  ASSERT_EQ(lines.size(), 3);
  // Short name and file name are empty because the export has none. S1 gives the 0 in the S
  // column, and with one control in each course there is a single position column.
  EXPECT_EQ(lines[1], "A,,,3000,10,Point-O,1,0,31,F");
  EXPECT_EQ(CourseOf("W21"), "A");
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_EQ(prompt.Records()[0].message.icon, Platform::Prompt::Icon::Exclamation);
  EXPECT_EQ(prompt.Records()[0].message.title, "Course data import");
}

}  // namespace
}  // namespace OrvikEventManager2
