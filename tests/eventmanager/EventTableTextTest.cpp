/*
 * Checks the texts that basEventManager writes for the class, course and score tables, cell by
 * cell, and how a score class reads and writes its finish codes. Each table test builds records in
 * memory, adds them to keyed tables and compares the whole text. A score record belongs to the
 * class that was added under the same key. Columns depend on the data, so a change to one class
 * can alter the heading and every row. The table tests create InstalledTexts first, before any
 * text is written.
 */
#include <gtest/gtest.h>

#include <functional>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionTextForms.h"
#include "eventmanager/document/basEventManagerTables.h"
#include "eventmanager/document/clsManagerScClass.h"
#include "support/InstalledTexts.h"

namespace OrvikEventManager2 {
namespace {

using OrvikClient2::clsManagerClass;
using OrvikClient2::clsManagerCourse;

// Empty parts are kept, so a line end after the last row would show up as an extra empty entry.
// The class and course tables are expected to have none.
QStringList Lines(const QString& text) {
  return text.split(Common::DelimiterTokens::kLineDelimiter);
}

// The file name is derived from the class name, as "M21 A" gives "m21_a". That matters because the
// File Name column appears only once a class has a different one.
std::shared_ptr<clsManagerClass> Class(const QString& name, const QString& course = QString()) {
  auto record = std::make_shared<clsManagerClass>();
  record->setClassName(name);
  record->setCourseName(course);
  record->setFileName(Common::basCommonFunction::NameToFileName(name));
  return record;
}

// Times are fractions of a day: 60 minutes are 60 / 1440, written as 1:00:00, and 45 minutes come
// out as 0:45:00. Rate and point are fixed here and appear in the rows as 60 and 1.5.
std::shared_ptr<clsManagerScClass> ScoreClass(double standardMinutes) {
  auto record = std::make_shared<clsManagerScClass>();
  record->setStandardTime(standardMinutes / 1440.0);
  record->setStandardDeductionRate(60);
  record->setStandardDeductionPoint(1.5f);
  return record;
}

// A class table of the classes, some with score records.
struct ClassCase {
  // Shown with a failure, to tell the cases apart.
  const char* name;
  // Fills two empty tables, the classes and their score records.
  std::function<void(ClassTableType&, ScoreClassTableType&)> build;
  // The heading, then one row per class in the order of adding.
  QStringList expected;
};

TEST(EventTableTextTest, TheClassTableWritesTheColumnsItsClassesNeed) {
  InstalledTexts texts;
  const ClassCase cases[] = {
      {"no score classes",
       [](ClassTableType& classes, ScoreClassTableType&) {
         auto m21 = Class(QStringLiteral("M21"), QStringLiteral("A"));
         // Two hours as a fraction of a day, written as 2:00:00.
         m21->setLimitTime(2.0 / 24);
         classes.Add(m21, QStringLiteral("M21"));
       },
       {QStringLiteral("Class,Course,Maximum Running Time"), QStringLiteral("M21,A,2:00:00")}},
      {"every class a score class",
       [](ClassTableType& classes, ScoreClassTableType& scores) {
         // The class has course "A", but with score classes alone the Course and Maximum Running
         // Time columns are dropped.
         classes.Add(Class(QStringLiteral("S1"), QStringLiteral("A")), QStringLiteral("S1"));
         scores.Add(ScoreClass(60), QStringLiteral("S1"));
       },
       {QStringLiteral("Class,Competition Time,Deduction Rate,Deduction Point"),
        QStringLiteral("S1,1:00:00,60,1.5")}},
      {"mixed: each class leaves the other kind's cells empty",
       [](ClassTableType& classes, ScoreClassTableType& scores) {
         classes.Add(Class(QStringLiteral("M21"), QStringLiteral("A")), QStringLiteral("M21"));
         // Course "B" is not written: the row of a score class leaves the course cell empty.
         classes.Add(Class(QStringLiteral("S1"), QStringLiteral("B")), QStringLiteral("S1"));
         scores.Add(ScoreClass(45), QStringLiteral("S1"));
       },
       {QStringLiteral("Class,Course,Maximum Running Time,Competition Time,Deduction Rate,Deduction Point"),
        QStringLiteral("M21,A,,,,"), QStringLiteral("S1,,,0:45:00,60,1.5")}},
      {"limit percent brings the round columns, midnight for a class without",
       [](ClassTableType& classes, ScoreClassTableType&) {
         auto m21 = Class(QStringLiteral("M21"), QStringLiteral("A"));
         // The round unit isn't set, so the row shows the record's own default of one minute,
         // 00:01:00.
         m21->setLimitPercent(150);
         classes.Add(m21, QStringLiteral("M21"));
         auto w21 = Class(QStringLiteral("W21"), QStringLiteral("B"));
         // A unit of 0 is written as 00:00:00 and not left blank; the percentage that was never
         // set is written as 0.
         w21->setLimitRoundUnit(0);
         classes.Add(w21, QStringLiteral("W21"));
       },
       {QStringLiteral("Class,Course,Maximum Running Time,Limit Percent,Round Unit,Round Type"),
        QStringLiteral("M21,A,,150,00:01:00,UP"), QStringLiteral("W21,B,,0,00:00:00,UP")}},
      {"prize of 0 once the column exists; file names once one differs",
       [](ClassTableType& classes, ScoreClassTableType&) {
         auto m21 = Class(QStringLiteral("M21 A"), QStringLiteral("A"));
         // One class with prizes brings the column for all, and W21 gets 0 in it.
         m21->setPrizeCount(3);
         classes.Add(m21, QStringLiteral("M21 A"));
         auto w21 = Class(QStringLiteral("W21"), QStringLiteral("B"));
         // Differs from the derived "w21", so the column appears and M21 A shows its derived name
         // there too.
         w21->setFileName(QStringLiteral("women"));
         classes.Add(w21, QStringLiteral("W21"));
       },
       {QStringLiteral("Class,Course,Maximum Running Time,Prize,File Name"),
        QStringLiteral("M21 A,A,,3,m21_a"), QStringLiteral("W21,B,,0,women")}},
      {"a comma in a name makes the table tab-separated",
       [](ClassTableType& classes, ScoreClassTableType&) {
         // The comma in the course name would split the cell, so tabs separate the whole table,
         // heading included.
         classes.Add(Class(QStringLiteral("M21"), QStringLiteral("Long, hilly")), QStringLiteral("M21"));
       },
       {QStringLiteral("Class\tCourse\tMaximum Running Time"),
        QStringLiteral("M21\tLong, hilly\t")}},
  };
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.name);
    // New tables for each case, so no class carries over from the one before.
    ClassTableType classes;
    ScoreClassTableType scores;
    c.build(classes, scores);
    EXPECT_EQ(Lines(basEventManager::ClassTableText(classes, NameTableType(), scores)), c.expected);
  }
}

TEST(EventTableTextTest, TheCourseTableWritesLegsStartAndFinish) {
  InstalledTexts texts;
  CourseTableType courses;
  auto a = std::make_shared<clsManagerCourse>();
  a->setCourseName(QStringLiteral("A"));
  a->setCourseShortName(QStringLiteral("A"));
  a->setFileName(QStringLiteral("a"));
  a->setCourseLength(6200);
  a->setControlCount(2);
  // Two unit codes for one control stay together in one cell.
  a->setUnitCodeToString(1, QStringLiteral("31 131"));
  a->setUnitCodeToString(2, QStringLiteral("45"));
  a->setFinishUnitCodeToString(QStringLiteral("F"));
  // One entry per leg: two controls make three legs, the last one leading to the finish. The flag
  // of the first leg puts "*" before its cell.
  a->SetNoTimingLeg({true, false, false});
  // A leg's name follows the codes after "#", which makes the first cell "*31 131#Road".
  a->SetLegName({QStringLiteral("Road"), QString(), QString()});
  // Written as 0 in the S column; course B, without it, has an empty cell there.
  a->setIsLiftUpStart(true);
  courses.Add(a, QStringLiteral("A"));
  auto b = std::make_shared<clsManagerCourse>();
  b->setCourseName(QStringLiteral("B"));
  b->setCourseShortName(QStringLiteral("B"));
  b->setFileName(QStringLiteral("b"));
  // One control less than A. The heading has as many control columns as the longest course, so B's
  // row leaves column 2 empty, and the finish as well.
  b->setControlCount(1);
  b->setUnitCodeToString(1, QStringLiteral("33"));
  courses.Add(b, QStringLiteral("B"));

  EXPECT_EQ(Lines(basEventManager::CourseTableText(courses, NameTableType())),
            (QStringList{QStringLiteral("Course,Short Name,Length,Climb,Controls,S,1,2,F"),
                         QStringLiteral("A,A,6200,0,2,0,*31 131#Road,45,F"),
                         QStringLiteral("B,B,0,0,1,,33,,")}));
}

TEST(EventTableTextTest, TheScoreTableWritesStartControlAndFinishLines) {
  InstalledTexts texts;
  ClassTableType classes;
  classes.Add(Class(QStringLiteral("A")), QStringLiteral("A"));
  // Has no score record, so the table below has no column for it.
  classes.Add(Class(QStringLiteral("Plain")), QStringLiteral("Plain"));
  classes.Add(Class(QStringLiteral("B")), QStringLiteral("B"));
  ScoreClassTableType scores;
  auto a = ScoreClass(60);
  a->setIsLiftUpStart(true);
  // Two finish codes give A an entry in two finish rows, 100 and F. B has only 100, so its cell in
  // the F row stays empty.
  a->setPunchingFinishCodeToString(QStringLiteral("F / 100"));
  a->SetControlPoint(QStringLiteral("10"), 20, false);
  // The flag adds "+" to the points: 1.5+.
  a->SetControlPoint(QStringLiteral("7"), 1.5f, true);
  auto b = ScoreClass(60);
  b->setPunchingFinishCodeToString(QStringLiteral("100"));
  b->SetControlPoint(QStringLiteral("K"), 5, false);
  scores.Add(a, QStringLiteral("A"));
  scores.Add(b, QStringLiteral("B"));
  NameTableType controls;
  NameTableType stations;
  // Added as K, 10, 7 but written as 7, 10, K: numbers by value, then letters. The station table
  // is keyed by station code, so control 7 has station 17.
  for (const QString& name : {QStringLiteral("K"), QStringLiteral("10"), QStringLiteral("7")}) {
    controls.Add(name, name);
    stations.Add(QStringLiteral("1") + name, name);
  }

  // The start row comes first and the finish rows last, each without a code on the map. Unlike the
  // other tables, this text ends with a line break.
  EXPECT_EQ(basEventManager::ScoreTableText(classes, scores, controls, stations),
            QStringLiteral("Code on map,Code of station,A,B\r\n"
                           ",0,S,\r\n"
                           "7,17,1.5+,\r\n"
                           "10,110,20,\r\n"
                           "K,1K,,5\r\n"
                           ",100,F,F\r\n"
                           ",F,F,\r\n"));
  // Without score records there is no text at all, not even a heading, although classes and
  // controls exist.
  EXPECT_TRUE(basEventManager::ScoreTableText(classes, ScoreClassTableType(), controls, stations)
                  .isEmpty());
}

TEST(EventTableTextTest, ScoreClassFinishCodesReadEverySeparator) {
  // "31-32" means two codes, not a range. Empty parts are dropped and repeated codes kept, so "31,
  // 32,,31" gives 31, 32, 31. "F" is held as 9999 and "*" as 8888, and both are written back as
  // their signs.
  const struct {
    QString text;
    QList<int32_t> codes;
    QString written;
  } cases[] = {
      {QStringLiteral("F / 100"), {9999, 100}, QStringLiteral("F/100")},
      {QStringLiteral("31-32"), {31, 32}, QStringLiteral("31/32")},
      {QStringLiteral("31, 32,,31"), {31, 32, 31}, QStringLiteral("31/32/31")},
      {QStringLiteral("*"), {8888}, QStringLiteral("*")},
      {QString(), {}, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    clsManagerScClass record;
    record.setPunchingFinishCodeToString(c.text);
    EXPECT_EQ(record.PunchingFinishCodeList(), c.codes);
    // The separator is the caller's choice, whichever one the text was read with.
    EXPECT_EQ(record.PunchingFinishCodeToString(QStringLiteral("/")), c.written);
  }
}

}  // namespace
}  // namespace OrvikEventManager2
