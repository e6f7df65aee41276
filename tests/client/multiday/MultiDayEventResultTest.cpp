/*
 * Checks the text form of a stage result in both directions: Expression writes tags and values
 * joined by TABs, and setExpression reads such a line piece by piece. Finisher supplies a filled
 * result that the tests compare as text, read back, overwrite with bad values or spoil in one
 * field. Writing is strict and throws on a value that would cut the line; reading is lenient,
 * passing over unknown pieces and leaving a field alone when the number does not fit it.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>

#include "client/multiday/clsMultiDayEventResult.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::Testing {
namespace {

// Also sets the second runner name, sex and age, which the text does not carry, so that reading
// back can show their loss. The result is no score result, so its text has no "SPT:" or "RET:".
// Each caller gets its own copy and may change it.
clsMultiDayEventResult Finisher() {
  clsMultiDayEventResult result;
  result.setMultiDayEventId(QStringLiteral("D2"));
  result.setMultiDayEntryId(QStringLiteral("17"));
  result.setStartNumber(205);
  result.setRunnerName1(QStringLiteral("Berg, Anna"));
  result.setRunnerName2(QStringLiteral("Anna Berg"));
  result.setClubName1(QStringLiteral("OK Fjell"));
  result.setCountryName1(QStringLiteral("NOR"));
  result.setSex(OrvikRunnerSex::Female);
  result.setAge(34);
  result.setCardNumber(2001234);
  result.setCardMemo(QStringLiteral("rented"));
  result.setClassName(QStringLiteral("W21"));
  result.setCourseName(QStringLiteral("A"));
  result.setResult(QStringLiteral("1:02:03.4"));
  result.setRank(3);
  result.setRacePoint(87.5);
  result.setStatus(OrvikRunnerStatus::orsFinish);
  result.setAlphabetStatus(QStringLiteral("finished"));
  return result;
}

TEST(MultiDayEventResultText, WritesTheTaggedFieldsInOrder) {
  // "STT:" holds the status as a number here, 2 for orsFinish, whereas in a stage entry record the
  // same tag holds the start time.
  EXPECT_EQ(Finisher().Expression(),
            QStringList({"VID:D2", "EID:17", "STN:205", "RN1:Berg, Anna", "CN1:OK Fjell", "NN1:NOR",
                         "CDN:2001234", "CDM:rented", "CLN:W21", "CSN:A", "SCR:False",
                         "RES:1:02:03.4", "RNK:3", "RPT:87.5", "STT:2", "AST:finished"})
                .join(QLatin1Char('\t')));

  clsMultiDayEventResult score;
  score.setIsScore(true);
  score.setScorePoint(clsMultiDayEventResult::kNoScorePoint);
  score.setRecordTime(QStringLiteral("0:59:10"));
  // Small numbers are written with an exponent: 0.00001 becomes 1E-05.
  score.setRacePoint(0.00001);
  score.setRank(-2);
  score.setStartNumber(-5);
  const QString text = score.Expression();
  // A score result adds "SPT:" and "RET:" between the result and the rank. The empty result keeps
  // its tag, and the negative rank is written as it is.
  EXPECT_TRUE(text.contains(QStringLiteral("\tSCR:True\tRES:\tSPT:-1000000\tRET:0:59:10\tRNK:-2\t")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\tRPT:1E-05\t"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\tSTN:-5\t"))) << text.toStdString();
}

TEST(MultiDayEventResultText, ReadingBackKeepsAllButTheSecondNamesSexAndAge) {
  clsMultiDayEventResult read;
  read.setExpression(Finisher().Expression());
  // Comparing the two texts covers every written field at once; the checks below deal with those
  // the text leaves out.
  EXPECT_EQ(read.Expression(), Finisher().Expression());
  EXPECT_EQ(read.RunnerName2(), "");
  EXPECT_EQ(read.Sex(), OrvikRunnerSex::None);
  EXPECT_EQ(read.Age(), 0);
  EXPECT_FALSE(read.IsScore());
  EXPECT_EQ(read.ScorePoint(), 0.0);
  EXPECT_EQ(read.RecordTime(), "");

  clsMultiDayEventResult score;
  score.setIsScore(true);
  score.setScorePoint(-1000000);
  score.setRecordTime(QStringLiteral("1:00:00"));
  score.setRacePoint(1.5e-7);
  clsMultiDayEventResult scoreRead;
  scoreRead.setExpression(score.Expression());
  EXPECT_TRUE(scoreRead.IsScore());
  EXPECT_EQ(scoreRead.ScorePoint(), -1000000);
  EXPECT_EQ(scoreRead.RecordTime(), "1:00:00");
  EXPECT_EQ(scoreRead.RacePoint(), 1.5e-7);
}

TEST(MultiDayEventResultText, ReadsEachPieceOnItsOwn) {
  struct Case {
    const char* text;
    std::function<void(const clsMultiDayEventResult&)> check;
  };
  // Numbers are read from the start of the value as far as they go, so "12b" gives 12. A half is
  // rounded to the even neighbour for whole-number fields: 2.5 gives 2 and 3.5 gives 4. The score
  // flag is set by "True" in exactly this spelling.
  const Case cases[] = {
      {"SCR:true", [](auto& r) { EXPECT_FALSE(r.IsScore()); }},
      {"SCR:True", [](auto& r) { EXPECT_TRUE(r.IsScore()); }},
      {"RNK:", [](auto& r) { EXPECT_EQ(r.Rank(), 0); }},
      {"STN:12b", [](auto& r) { EXPECT_EQ(r.StartNumber(), 12); }},
      {"RNK:2.5", [](auto& r) { EXPECT_EQ(r.Rank(), 2); }},
      {"RNK:3.5", [](auto& r) { EXPECT_EQ(r.Rank(), 4); }},
      {"RNK: -3", [](auto& r) { EXPECT_EQ(r.Rank(), -3); }},
      {"SPT:1E+15x", [](auto& r) { EXPECT_EQ(r.ScorePoint(), 1e15); }},
      // A name holding a TAB is cut there; the rest is an unknown piece.
      {"RN1:Anna\tBerg\tCLN:W21",
       [](auto& r) {
         EXPECT_EQ(r.RunnerName1(), "Anna");
         EXPECT_EQ(r.ClassName(), "W21");
       }},
      {"XYZ:1\tRN\t\tRES:DNS", [](auto& r) { EXPECT_EQ(r.Result(), "DNS"); }},
      // Tags compare exactly; the later of two pieces wins; order does not matter.
      {"cln:x\tCLN:M21\tCLN:M35\tVID:D1", [](auto& r) {
         EXPECT_EQ(r.ClassName(), "M35");
         EXPECT_EQ(r.MultiDayEventId(), "D1");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    clsMultiDayEventResult result;
    result.setExpression(QString::fromUtf8(c.text));
    c.check(result);
  }
}

TEST(MultiDayEventResultText, AValueAFieldCannotHoldLeavesTheFieldAlone) {
  clsMultiDayEventResult result = Finisher();
  // Reading does not reset the result first, so each refused piece shows the value from Finisher:
  // -3000000000 is below the 32-bit range, 1e12 above it, and 7 and -1 are not taken as a status.
  // The valid "RES:" at the end proves that reading goes on after them.
  result.setExpression(QStringLiteral("STN:99999999999\tCDN:-3000000000\tRNK:1e12\tSTT:7\tSTT:-1\tRES:DNF"));
  EXPECT_EQ(result.StartNumber(), 205);
  EXPECT_EQ(result.CardNumber(), 2001234);
  EXPECT_EQ(result.Rank(), 3);
  EXPECT_EQ(result.Status(), OrvikRunnerStatus::orsFinish);
  EXPECT_EQ(result.Result(), "DNF");
}

// A TAB, a line break or a delimiter token inside a value would cut the line
// into pieces of their own: "VID:" behind a TAB would move the result to
// another stage.
TEST(MultiDayEventResultText, AValueThatWouldCutTheLineIsRefusedWhenWritten) {
  struct Case {
    const char* name;
    std::function<void(clsMultiDayEventResult&)> spoil;
  };
  const Case cases[] = {
      {"result with a TAB and a stage tag",
       [](auto& r) { r.setResult(QStringLiteral("1:00:00\tVID:D9")); }},
      {"entry id with a TAB", [](auto& r) { r.setMultiDayEntryId(QStringLiteral("17\tEID:18")); }},
      {"name with a line feed", [](auto& r) { r.setRunnerName1(QStringLiteral("Anna\nBerg")); }},
      {"card memo with a carriage return", [](auto& r) { r.setCardMemo(QStringLiteral("a\rb")); }},
      {"class with a delimiter token", [](auto& r) { r.setClassName(QStringLiteral("W21/ov2ld/")); }},
      {"record time of a score result with a TAB",
       [](auto& r) {
         // The record time is written only for a score result; without this flag the bad value
         // would not reach the text and nothing would be thrown.
         r.setIsScore(true);
         r.setRecordTime(QStringLiteral("0:40:00\tRNK:1"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Finisher writes without an error, so a throw can come only from the one field
    // spoiled in this row.
    clsMultiDayEventResult result = Finisher();
    c.spoil(result);
    EXPECT_THROW(result.Expression(), Platform::RuntimeError);
  }
}

TEST(MultiDayEventResultText, StartNumberAndRankTexts) {
  clsMultiDayEventResult result;
  // A result without a start number shows the default format filled with zeros.
  EXPECT_EQ(result.StartNumberToString(), "(000)");
  result.setStartNumber(7);
  // The format given sets the padding: "0" leaves 7 as a single digit.
  EXPECT_EQ(result.StartNumberToString(QStringLiteral("0")), "7");
  // Zero and negative ranks are shown as nothing, although Expression writes them as numbers.
  for (const int rank : {0, -2}) {
    result.setRank(rank);
    EXPECT_EQ(result.RankToString(), "");
  }
  result.setRank(3);
  EXPECT_EQ(result.RankToString(), "3");
}

}  // namespace
}  // namespace OrvikClient2::Testing
