/*
 * Checks the score class record: how it reads and writes punching finish codes, how it keeps
 * points per control, and how it takes over the client's score class data. The point and the
 * multiple flag of a control sit in two tables that are set together, so the tests look at both.
 * Each test builds its own record and needs no event or network.
 */
#include <gtest/gtest.h>

#include "client/score/clsScoreClassData.h"
#include "eventmanager/document/clsManagerScClass.h"

namespace OrvikEventManager2 {
namespace {

// As a vector: Qt's comparison of an emptied list with an empty one trips the
// undefined-behaviour check.
std::vector<int32_t> Codes(const QList<int32_t>& list) { return {list.begin(), list.end()}; }

// "F" stands for 9999 and "*" for 8888, in both directions. Reading is case-sensitive: "f" is no
// known sign and gives 0, which is written back as "0". Whatever separator was read, the text is
// written with the one passed in, so "31-33" returns as "31/33".
TEST(ScoreClassRecordTest, PunchingFinishTextsGiveTheirCodesAndTheirTextBack) {
  const struct {
    QString text;
    QList<int32_t> codes;
    QString written;
  } cases[] = {
      // Every separator gives two codes; a hyphen is never a range.
      {QStringLiteral("31/32"), {31, 32}, QStringLiteral("31/32")},
      {QStringLiteral("31,32"), {31, 32}, QStringLiteral("31/32")},
      {QStringLiteral("31 32"), {31, 32}, QStringLiteral("31/32")},
      {QStringLiteral("31-32"), {31, 32}, QStringLiteral("31/32")},
      {QStringLiteral("31-33"), {31, 33}, QStringLiteral("31/33")},
      {QStringLiteral("F / 100"), {9999, 100}, QStringLiteral("F/100")},
      {QStringLiteral("*"), {8888}, QStringLiteral("*")},
      {QStringLiteral("31, 32"), {31, 32}, QStringLiteral("31/32")},
      {QStringLiteral("f"), {0}, QStringLiteral("0")},
      {QString(), {}, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    clsManagerScClass record;
    // A code is set beforehand so that a text which only added to the list, or an empty text that
    // left it alone, would show.
    record.setPunchingFinishCodeToString(QStringLiteral("99"));
    record.setPunchingFinishCodeToString(c.text);
    EXPECT_EQ(Codes(record.PunchingFinishCodeList()), Codes(c.codes));
    EXPECT_EQ(record.PunchingFinishCodeToString(QStringLiteral("/")), c.written);
    // Asks for codes inside and outside the list; for "31-33" the code 32 must be answered with
    // false.
    for (int32_t code : {31, 32, 33, 100, 9999, 8888, 0})
      EXPECT_EQ(record.IsFinishCode(code), c.codes.contains(code)) << code;
  }
}

TEST(ScoreClassRecordTest, ANewRecordHasNoLimitsAndSettingAPointTwiceKeepsOneEntry) {
  clsManagerScClass record;
  const QString format = QStringLiteral("h\\:nn\\:ss");
  // A time that was never set is written as empty text, not as 0:00:00.
  EXPECT_EQ(record.StandardTimeToString(format, QString()), QString());
  // Times are fractions of a day, so 1.0 / 24 is one hour.
  record.setStandardTime(1.0 / 24);
  EXPECT_EQ(record.StandardTimeToString(format, QString()), QStringLiteral("1:00:00"));
  // An unknown control reads as 0 points and not multiple, without an error.
  EXPECT_EQ(record.ControlPoint(QStringLiteral("31")), 0);
  EXPECT_FALSE(record.ControlPointMultiple(QStringLiteral("31")));

  record.SetControlPoint(QStringLiteral("31"), 20, true);
  record.SetControlPoint(QStringLiteral("31"), 30, false);
  EXPECT_EQ(record.ControlPointTable().Count(), 1);
  // Setting the flag to false overwrites the entry and does not remove it, so the count stays at
  // 1.
  EXPECT_EQ(record.ControlPointMultipleTable().Count(), 1);
  EXPECT_EQ(record.ControlPoint(QStringLiteral("31")), 30);
  EXPECT_FALSE(record.ControlPointMultiple(QStringLiteral("31")));
  record.RemoveControlPoint(QStringLiteral("31"));
  // Removing a control that is already gone must do nothing.
  record.RemoveControlPoint(QStringLiteral("31"));
  EXPECT_EQ(record.ControlPointTable().Count(), 0);
}

TEST(ScoreClassRecordTest, TheClientsScoreClassDataIsCopiedWholeAndAnEmptyOneEmptiesTheTables) {
  OrvikClient2::clsScoreClassData source;
  // The three times are 1, 1.5 and 2 hours, all different, so a copy that mixed them up would be
  // noticed.
  source.setStandardTime(1.0 / 24);
  source.setExtendedTime(1.5 / 24);
  source.setMaximumTime(2.0 / 24);
  source.SetStandardDeductionRate(60);
  source.SetStandardDeductionPoint(1);
  source.SetExtendedDeductionRate(30);
  // 2.5 has an exact binary form, so the checks below can compare the float for equality.
  source.SetExtendedDeductionPoint(2.5F);
  source.SetMemberVisitTimeLimit(90);
  source.setIsLiftUpStart(true);
  source.SetControlPoint(QStringLiteral("31"), 10, false);
  source.SetControlPoint(QStringLiteral("45"), 2.5F, true);
  source.AddPunchingFinishCode(9999);
  source.AddPunchingFinishCode(100);

  clsManagerScClass record;
  // This control is not in the source and must be gone after the copy.
  record.SetControlPoint(QStringLiteral("99"), 5, false);
  record.setScoreClassData(source);
  EXPECT_DOUBLE_EQ(record.StandardTime(), 1.0 / 24);
  EXPECT_DOUBLE_EQ(record.ExtendedTime(), 1.5 / 24);
  EXPECT_DOUBLE_EQ(record.MaximumTime(), 2.0 / 24);
  EXPECT_EQ(record.StandardDeductionRate(), 60);
  EXPECT_EQ(record.StandardDeductionPoint(), 1);
  EXPECT_EQ(record.ExtendedDeductionRate(), 30);
  EXPECT_EQ(record.ExtendedDeductionPoint(), 2.5F);
  EXPECT_EQ(record.MemberVisitTimeLimit(), 90);
  EXPECT_TRUE(record.IsLiftUpStart());
  EXPECT_EQ(record.ControlPointTable().Count(), 2);
  EXPECT_EQ(record.ControlPoint(QStringLiteral("31")), 10);
  EXPECT_FALSE(record.ControlPointMultiple(QStringLiteral("31")));
  EXPECT_EQ(record.ControlPoint(QStringLiteral("45")), 2.5F);
  EXPECT_TRUE(record.ControlPointMultiple(QStringLiteral("45")));
  EXPECT_EQ(record.ControlPoint(QStringLiteral("99")), 0) << "the old table is replaced";
  // The codes keep the order in which they were added, 9999 before 100.
  EXPECT_EQ(record.PunchingFinishCodeToString(QStringLiteral("/")), QStringLiteral("F/100"));

  const OrvikClient2::clsScoreClassData bare;
  // The record is full at this point, so empty source tables must clear its own and not be
  // skipped.
  record.setScoreClassData(bare);
  EXPECT_EQ(record.ControlPointTable().Count(), 0);
  EXPECT_EQ(record.ControlPointMultipleTable().Count(), 0);
  EXPECT_TRUE(record.PunchingFinishCodeList().isEmpty());
}

}  // namespace
}  // namespace OrvikEventManager2
