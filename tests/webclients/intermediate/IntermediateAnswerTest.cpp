/*
 * Checks how the text of the web service is split into items, service lines, a wrong-code flag and
 * an error. A table runs one text per row through Read and compares each part of the result; a
 * second test feeds one line more than the cap allows.
 */
#include <gtest/gtest.h>

#include "common/basCommonFunctionTextForms.h"
#include "webclients/intermediate/IntermediateAnswer.h"

namespace OrvikIntermediateClient2 {
namespace {

// A time of day as a fraction of a day, the form CheckTime has: 12:00:00 gives 0.5.
double At(int hours, int minutes, int seconds) {
  return (hours * 3600 + minutes * 60 + seconds) / 86400.0;
}

// Lines as the service sends them, read without event data.
TEST(IntermediateAnswerTest, ServiceAnswers) {
  // Start numbers and times pair up by position. An unreadable field leaves its item in place with
  // 0 and is no failure; a repeated start number sets the error but keeps the items read before
  // it.
  const struct {
    const char* what;
    QString text;
    QList<qint32> startNumbers;
    QList<double> checkTimes;
    bool wrongCode;
    QStringList serviceLines;
    bool failed;
  } cases[] = {
      {"two lines in their order", QStringLiteral("12,10:15:30\r\n7,10:16:02\r\n"), {12, 7},
       {At(10, 15, 30), At(10, 16, 2)}, false, {}, false},
      {"blanks, empty lines and fields after the second",
       QStringLiteral("  5 , 9:05:03 ,x\r\n\r\n6,10:05:03"), {5, 6}, {At(9, 5, 3), At(10, 5, 3)},
       false, {}, false},
      {"<SELECT> alone is a data line", QStringLiteral("<SELECT>"), {0}, {0}, false, {}, false},
      {"<SELECT> among two lines is a wrong code", QStringLiteral(" <SELECT> \r\nNo such point\r\n"),
       {}, {}, true, {QStringLiteral("No such point")}, false},
      {"an unreadable time", QStringLiteral("8,soon"), {8}, {0}, false, {}, false},
      {"a time with a date is no time of day", QStringLiteral("8,2026/05/17 10:00:00"), {8}, {0},
       false, {}, false},
      {"a start number twice stops the read", QStringLiteral("3,10:00:00\r\n4,10:00:01\r\n3,10:00:02"),
       {3, 4}, {At(10, 0, 0), At(10, 0, 1)}, false, {}, true},
  };
  for (const auto& c : cases) {
    const IntermediateAnswer answer = IntermediateAnswer::Read(c.text, nullptr);
    QList<qint32> numbers;
    QList<double> times;
    for (const clsInterItem& item : answer.items) {
      numbers << item.StartNumber;
      times << item.CheckTime;
    }
    EXPECT_EQ(numbers, c.startNumbers) << c.what;
    // Fatal, because the loop below indexes both lists by the length of the first.
    ASSERT_EQ(times.size(), c.checkTimes.size()) << c.what;
    // 1e-9 of a day is under 0.1 ms, so a time one second off still fails.
    for (qsizetype i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.checkTimes[i], 1e-9) << c.what;
    EXPECT_EQ(answer.wrongCode, c.wrongCode) << c.what;
    EXPECT_EQ(answer.serviceLines, c.serviceLines) << c.what;
    EXPECT_EQ(!answer.error.isEmpty(), c.failed) << c.what;
  }
}

TEST(IntermediateAnswerTest, AnAnswerOfTooManyLinesStopsAtTheCap) {
  QStringList lines;
  // Each number is different, so only the cap can stop the read, not a repeated start number.
  for (int i = 1; i <= IntermediateAnswer::kMaxLines + 1; ++i) lines << QStringLiteral("%1,10:00:00").arg(i);
  const IntermediateAnswer answer = IntermediateAnswer::Read(lines.join(QStringLiteral("\r\n")), nullptr);
  EXPECT_EQ(answer.items.Count(), IntermediateAnswer::kMaxLines);
  EXPECT_FALSE(answer.error.isEmpty());
}

}  // namespace
}  // namespace OrvikIntermediateClient2
