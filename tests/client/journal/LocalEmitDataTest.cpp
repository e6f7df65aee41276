/*
 * Writes card events through the local log and compares the lines of the file and the items held
 * in memory. A temporary home and a clock set to 10:20:05 on 17 May 2026 fix the folder, the file
 * name and the times written. Building a new clsLocalSystem plays a restart: its log begins empty,
 * and the third argument of Init decides whether the files of the current day are read back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "client/base/clsEmitCardData.h"
#include "client/journal/clsLocalEmitData.h"
#include "client/journal/clsLocalSystem.h"
#include "common/CbasGeneralFiles.h"
#include "platform/TestClock.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

// Card 123456 with two punches and the race end, in its text form.
const QString kCardText = QStringLiteral(
    "20130512100000000_CLUB 12_00123456_200907_2.00_EPT_EMIT EPT SYS VER 2/ov2emd/"
    "031000510_032001200000_250002030000");

clsEmitCardData Card(const QString& text = kCardText) {
  clsEmitCardData card;
  card.setOrvikFormat(text);
  return card;
}

// The bytes FF FE mark little-endian UTF-16. The text is written as it lies in memory, two bytes
// per unit, so it matches the mark on a little-endian machine. A failed ASSERT leaves this helper,
// not the calling test.
void WriteUtf16File(const QString& path, const QString& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArrayLiteral("\xFF\xFE"));
  file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

class LocalEmitDataTest : public ::testing::Test {
 protected:
  QStringList LogLines() const {
    return Common::CbasGeneral::ReadTextLines(log().CurrentLogFile()).value_or(QStringList());
  }
  // Looked up through local on each call, so after a test replaces local it gives the new log.
  clsLocalEmitData& log() const { return *local->LocalEmitDataObject(); }

  // The home and the clock come before local, whose log takes its folder and file name from them
  // as it is built.
  TemporaryHome home;
  Platform::TestClock clock{QDateTime(QDate(2026, 5, 17), QTime(10, 20, 5))};
  Platform::ScopedClock scopedClock{clock};
  std::unique_ptr<clsLocalSystem> local = std::make_unique<clsLocalSystem>();
};

TEST_F(LocalEmitDataTest, EachRunWritesItsOwnFileInTheEmitFolderOfTheLogFolder) {
  const QString folder = home.Documents() + QStringLiteral("/Orvik2/Local/Emit");
  EXPECT_EQ(log().LogFolder(), folder);
  EXPECT_TRUE(QDir(folder).exists());
  EXPECT_EQ(log().CurrentLogFile(), folder + QStringLiteral("/20260517-102005.dat"));
  EXPECT_FALSE(QFile::exists(log().CurrentLogFile())) << "the first line makes the file";

  const clsEmitCardData card = Card();
  ASSERT_TRUE(card.IsValid()) << card.FillError().toStdString();
  log().AddCheckCard(QStringLiteral("E1"), card);
  log().AddTestCard(QStringLiteral("E1"), card);
  log().AddCompetitionCard(QStringLiteral("E1"), card);
  log().AddCompetitionCardUser(QStringLiteral("E1"), card.ObjectId(), 123);
  log().AddReadingLog(QStringLiteral("E1"), clock.Now(), 123456);
  log().AddReadFinishLog(QStringLiteral("E1"), clock.Now(), 123456);
  log().AddReadRawDataLog(QStringLiteral("E1"), card);
  log().AddEcuRawDataLog(QStringLiteral("E1"), clock.Now(), QStringLiteral("I123456\tT10:20"));

  QFile file(log().CurrentLogFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The literal is cut in two because the hex escape would take the C as one more digit. The given
  // length of 4 keeps the zero byte: the mark, then 43 00 for the C of CHECK.
  EXPECT_TRUE(file.readAll().startsWith(QByteArray("\xFF\xFE" "C\0", 4)));
  const QString text = card.OrvikFormat();
  // The empty last entry comes from the line break that ends the last line.
  EXPECT_EQ(LogLines(),
            (QStringList{"CHECK,E1," + text, "TEST,E1," + text, "COMPETITION,E1," + text,
                         "CARD_USER,E1," + card.ObjectId() + ",123", "READING,E1,123456,10:20:05",
                         "READ_FINISH,E1,123456,10:20:05", "READ_RAW_DATA,E1,123456," + text,
                         "ECU_RAW_DATA,E1,10:20:05,I123456\tT10:20", ""}));
  // Eight calls but three items: the check, test and competition cards.
  ASSERT_EQ(log().ItemList().size(), 3);
  EXPECT_EQ(log().ItemList()[1].ItemType, OrvikLocalEmitItemType::oleTest);
  EXPECT_EQ(log().ItemList()[1].EmitCardData()->OrvikFormat(), text);
  EXPECT_EQ(log().CardUserObjectId(QStringLiteral("E1"), card.ObjectId()),
            QStringLiteral("RUNNER_123"));
  EXPECT_EQ(log().CardUserObjectId(QStringLiteral("E2"), card.ObjectId()), QString());
}

TEST_F(LocalEmitDataTest, TodaysFilesAreReadBackInTheOrderTheyWereBegun) {
  const QString folder = log().LogFolder() + u'/';
  WriteUtf16File(folder + QStringLiteral("20260516-235959.dat"),
                 QStringLiteral("CHECK,E1,yesterday\r\nCARD_USER,E1,CARD_X,1\r\n"));
  // One item comes out of these six lines: the blanks around "first" are cut off, the competition
  // text with a comma in it is dropped, and OTHER and READING make none. "seven" is no number, so
  // CARD_Y gets no runner.
  WriteUtf16File(folder + QStringLiteral("20260517-080000.dat"),
                 QStringLiteral("TEST , E1 , first\r\nCARD_USER,E1,CARD_X,7\r\n"
                                "COMPETITION,E1,with,comma\r\nOTHER,E1,x\r\n"
                                "READING,E1,123456,08:00:00\r\nCARD_USER,E1,CARD_Y,seven\r\n"));
  WriteUtf16File(folder + QStringLiteral("20260517-090000.dat"),
                 QStringLiteral("COMPETITION,E1,second\r\nCARD_USER,E1,CARD_X,8\r\n"));
  // Begins with today's date but does not end in .dat, so its line must not show up.
  WriteUtf16File(folder + QStringLiteral("20260517-notes.txt"), QStringLiteral("CHECK,E1,no\r\n"));

  local = std::make_unique<clsLocalSystem>();
  local->Init(nullptr, false, true, false);
  ASSERT_EQ(log().ItemList().size(), 2);
  EXPECT_EQ(log().ItemList()[0].ItemType, OrvikLocalEmitItemType::oleTest);
  EXPECT_EQ(log().ItemList()[0].Value, QStringLiteral("first"));
  EXPECT_EQ(log().ItemList()[1].Value, QStringLiteral("second"));
  EXPECT_EQ(log().CardUserObjectId(QStringLiteral("e1"), QStringLiteral("CARD_X")),
            QStringLiteral("RUNNER_8"))
      << "the later file's line wins";
  EXPECT_EQ(log().CardUserObjectId(QStringLiteral("E1"), QStringLiteral("CARD_Y")), QString());

  // Without the option nothing is read back.
  local = std::make_unique<clsLocalSystem>();
  local->Init(nullptr, false, false, false);
  EXPECT_TRUE(log().ItemList().isEmpty());
}

TEST_F(LocalEmitDataTest, JustAfterMidnightYesterdaysFilesStayUnread) {
  WriteUtf16File(log().LogFolder() + QStringLiteral("/20260517-235900.dat"),
                 QStringLiteral("CHECK,E1,late\r\n"));
  // Only 90 seconds after the time in that file's name, but the date has changed, and the date
  // decides.
  clock.SetDateTime(QDateTime(QDate(2026, 5, 18), QTime(0, 0, 30)));
  local = std::make_unique<clsLocalSystem>();
  local->Init(nullptr, false, true, false);
  EXPECT_TRUE(log().ItemList().isEmpty());
  EXPECT_TRUE(log().CurrentLogFile().endsWith(QStringLiteral("20260518-000030.dat")));
}

TEST_F(LocalEmitDataTest, ALogThatCannotBeWrittenIsAnErrorToTheCaller) {
  // A plain file in place of the folder stops the log from being created even for an
  // administrator, whom missing permissions might not stop.
  ASSERT_TRUE(QDir(log().LogFolder()).removeRecursively());
  QFile blocker(log().LogFolder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  try {
    log().AddReadingLog(QStringLiteral("E1"), clock.Now(), 1);
    FAIL() << "no error";
  } catch (const Platform::RuntimeError& error) {
    EXPECT_EQ(error.code(), Platform::ErrorCode::FileError);
  }
}

}  // namespace
}  // namespace OrvikClient2
