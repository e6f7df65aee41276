/*
 * Checks the daily debug log by calling WriteDebugLog and WriteEnvironmentLog and comparing the
 * bytes of the file they leave in a temporary home. The time comes from a test clock installed for
 * the life of each test, so both the stamps and the file name, which is the date, are exact. The
 * cases cover the line format, the change of day, the environment lines and a log that can't be
 * opened.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/basCommonFunctionDebugLog.h"
#include "platform/TestClock.h"
#include "support/TemporaryHome.h"

namespace Common::basCommonFunction {
namespace {

class DebugLogTest : public ::testing::Test {
 protected:
  QByteArray LogOf(const char* day) {
    QFile file(home_.Documents() + "/Orvik2/Debug/" + day + ".log");
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
  }

  TemporaryHome home_;
  // Declared before installed_, which refers to it, so that it is destroyed after it.
  Platform::TestClock clock_{QDateTime(QDate(2026, 5, 17), QTime(0, 0, 7, 250))};
  Platform::ScopedClock installed_{clock_};
};

TEST_F(DebugLogTest, LinesCarryTimeAndSecondsSinceMidnight) {
  EXPECT_FALSE(QDir(home_.Documents() + "/Orvik2").exists());
  WriteDebugLog("clsClientSystem.Init Started");
  clock_.SetDateTime(QDateTime(QDate(2026, 5, 17), QTime(14, 3, 27, 816)));
  WriteDebugLog(QStringLiteral("[Error] StartListen \u540d\r\nsecond line"));
  // 14:03:27.816 is 14*3600 + 3*60 + 27.816 = 50607.816 seconds; the hundredths are cut, not
  // rounded. The text is stored as UTF-8, and a line break inside it starts no new stamp.
  EXPECT_EQ(LogOf("20260517"),
            QByteArray("00:00:07, 00007.25, clsClientSystem.Init Started\r\n"
                       "14:03:27, 50607.81, [Error] StartListen \xE5\x90\x8D\r\nsecond line\r\n"));
}

TEST_F(DebugLogTest, ALineAfterMidnightStartsTheNextDaysFile) {
  clock_.SetDateTime(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)));
  WriteDebugLog("last");
  // One millisecond carries 23:59:59.999 into the next day and year.
  clock_.Advance(1);
  WriteDebugLog("first");
  EXPECT_EQ(LogOf("20261231"), QByteArray("23:59:59, 86399.99, last\r\n"));
  EXPECT_EQ(LogOf("20270101"), QByteArray("00:00:00, 00000.00, first\r\n"));
}

TEST_F(DebugLogTest, EnvironmentLinesInTheirOrder) {
  WriteEnvironmentLog();
  const QList<QByteArray> lines = LogOf("20260517").split('\n');
  const char* const keys[] = {
      "AppBaseFolder=", "Version=Ver.2.29", "Language=", "Charset=",      "RTL=",
      "FontName=",      "SystemLCID=",      "UserLCID=", "SpecifiedLcid="};
  // Nine lines each end in a newline, so the split leaves a tenth, empty piece.
  ASSERT_EQ(lines.size(), 10);
  for (int i = 0; i < 9; ++i)
    EXPECT_TRUE(lines[i].startsWith(QByteArray("00:00:07, 00007.25, ") + keys[i]))
        << lines[i].constData();
}

TEST_F(DebugLogTest, AnUnwritableLogIsIgnored) {
  // A folder in the place of the day's file: the line is lost, nothing thrown,
  // and nothing is written anywhere else instead.
  const QString debugFolder = home_.Documents() + "/Orvik2/Debug";
  ASSERT_TRUE(QDir().mkpath(debugFolder + "/20260517.log"));
  EXPECT_NO_THROW(WriteDebugLog("lost"));
  EXPECT_EQ(QDir(debugFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"20260517.log"}));
  EXPECT_TRUE(QFileInfo(debugFolder + "/20260517.log").isDir());
  EXPECT_TRUE(QDir(debugFolder + "/20260517.log")
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .isEmpty());
}

}  // namespace
}  // namespace Common::basCommonFunction
