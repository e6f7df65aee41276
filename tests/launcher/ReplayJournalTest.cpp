#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "launcher/ReplayJournal.h"
#include "platform/DateText.h"

namespace OrvikMenu2 {
namespace {

constexpr int kNext = 5;
constexpr int kOneMinute = 60;

// A journal line sent at 10:mm:ss of the race day.
QString At(const char* time, int key) {
  return QStringLiteral("2026/04/19 %1,K1-%2,MAIN,GOT_PRIMARY_TIME,RUNNER_1%2,OK")
      .arg(QString::fromLatin1(time))
      .arg(key, 2, 10, QLatin1Char('0'));
}

// Lines a minute apart from 10:01:00 on, keys from 50.
QStringList MinuteLines(int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i)
    lines << At(qPrintable(QStringLiteral("10:%1:00").arg(i + 1, 2, 10, QLatin1Char('0'))), 50 + i);
  return lines;
}

class ReplayJournalTest : public ::testing::Test {
 protected:
  // The journal file as the root writes it, UTF-16 with its byte-order mark;
  // `text` holds its line ends.
  void WriteJournal(const QString& text) {
    QFile file(folder.filePath(QStringLiteral("Changes.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArrayLiteral("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(text));
  }
  void Load(const QStringList& lines) {
    WriteJournal(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    journal.Load(folder.path());
  }
  ReplayJournal::Listing List(int windowSeconds) {
    const std::optional<ReplayJournal::Listing> listing = journal.List(windowSeconds);
    EXPECT_TRUE(listing.has_value());
    return listing.value_or(ReplayJournal::Listing{});
  }

  QTemporaryDir folder;
  ReplayJournal journal;
};

// Which row a listing selects and how far it goes; the final line end of a
// file leaves an empty line, listed as an untimed row.
TEST_F(ReplayJournalTest, TheSelectionEndsTheStepAndTheListingGoesOnToItsRows) {
  const QStringList edge{At("10:00:00", 1), At("10:00:02", 2), At("10:00:04", 3),
                         At("10:00:09", 4)};
  struct Case {
    const char* name;
    QStringList lines;
    int windowSeconds;
    int rows;
    int selectedRow;
  };
  const Case cases[] = {
      {"next: 10:00:09 is listed, not selected; the file ends", edge, kNext, 5, 2},
      {"next: beyond the step, the listing stops at 32 rows", edge + MinuteLines(40), kNext,
       ReplayJournal::kMinimumRows, 2},
      {"a minute: 10:00:09 is within", edge + MinuteLines(40), kOneMinute,
       ReplayJournal::kMinimumRows, 4},
      {"no step at all: the first timed line alone", edge, 0, 5, 0},
      {"exactly at the end of the step",
       {At("23:59:55", 1), QStringLiteral("2026/04/20 00:00:00,K1-02,MAIN,X")},
       kNext, 3, 1},
      {"untimed lines never select",
       {QStringLiteral("note"), At("10:00:00", 1), QStringLiteral("VER1,1,MAIN"), At("10:00:30", 2)},
       kNext, 5, 1},
      {"a time written in full width",
       {At("10:00:00", 1),
        QStringLiteral("２０２６/０４/１９　１０:００:０３,K1-02,MAIN,X")},
       kNext, 3, 1},
      {"no timed line: all listed, nothing selected",
       {QStringLiteral("a"), QStringLiteral("b,c"), QStringLiteral("")}, kNext, 4, -1},
  };
  for (const Case& c : cases) {
    Load(c.lines);
    const ReplayJournal::Listing listing = List(c.windowSeconds);
    EXPECT_EQ(listing.rows.size(), c.rows) << c.name;
    EXPECT_EQ(listing.selectedRow, c.selectedRow) << c.name;
  }
}

TEST_F(ReplayJournalTest, RowsNumberTheLinesAndShowTheTimeAndTheRecord) {
  Load({At("10:00:00", 1), QStringLiteral("just a note, unstamped"),
        QStringLiteral(" 2026/04/19 10:00:01 ,K1-02")});
  EXPECT_EQ(List(kNext).rows,
            QStringList({QStringLiteral("00001   2026/04/19 10:00:00   "
                                        "MAIN,GOT_PRIMARY_TIME,RUNNER_101,OK"),
                         QStringLiteral("00002  just a note, unstamped"),
                         QStringLiteral("00003   2026/04/19 10:00:01   "),
                         QStringLiteral("00004  ")}));
}

// Before anything was loaded there is nothing to list; a journal of one line
// without a line end is loaded like any other and replayed.
TEST_F(ReplayJournalTest, AJournalOfOneLineWithoutALineEndIsListedAndReplayed) {
  EXPECT_FALSE(journal.IsLoaded());
  EXPECT_FALSE(journal.List(kNext).has_value()) << "nothing loaded";
  WriteJournal(At("10:00:00", 1));
  journal.Load(folder.path());
  ASSERT_TRUE(journal.IsLoaded());
  EXPECT_EQ(journal.LineCount(), 1);
  const ReplayJournal::Listing listing = List(kNext);
  ASSERT_EQ(listing.rows.size(), 1);
  EXPECT_EQ(listing.selectedRow, 0);
  const ReplayJournal::Step step = journal.TakeStep(listing.selectedRow);
  EXPECT_EQ(step.JoinedLines(), At("10:00:00", 1));
  EXPECT_TRUE(List(kNext).rows.isEmpty());
}

TEST_F(ReplayJournalTest, AnEmptyFileOrNoFileIsLoadedWithoutLines) {
  WriteJournal(QString());
  journal.Load(folder.path());
  EXPECT_TRUE(journal.IsLoaded());
  EXPECT_EQ(journal.LineCount(), 0);
  EXPECT_TRUE(List(kNext).rows.isEmpty());
  QFile::remove(folder.filePath(QStringLiteral("Changes.dat")));
  journal.Load(folder.path());
  EXPECT_TRUE(journal.IsLoaded());
  EXPECT_EQ(journal.LineCount(), 0);
  EXPECT_EQ(journal.TakeStep(0).lines, QStringList());
}

TEST_F(ReplayJournalTest, AStepTakesTheLinesUpToTheSelectedRowAndTheNextListingGoesOn) {
  const QStringList lines{At("10:00:00", 1), QStringLiteral("unstamped"), At("10:00:04", 3),
                          At("10:00:09", 4)};
  Load(lines);
  EXPECT_TRUE(journal.TakeStep(-1).lines.isEmpty());
  EXPECT_EQ(journal.NextLine(), 0);
  EXPECT_EQ(journal.LastReplayedTime(), 0);

  ReplayJournal::Step step = journal.TakeStep(List(kNext).selectedRow);
  EXPECT_EQ(step.lines, lines.mid(0, 3));
  EXPECT_EQ(step.JoinedLines(), lines.mid(0, 3).join(QStringLiteral("/ov2ld/")));
  EXPECT_TRUE(step.refusedLineNumbers.isEmpty());
  EXPECT_EQ(journal.NextLine(), 3);
  EXPECT_EQ(journal.LastReplayedTime(),
            Platform::DateText::Parse(QStringLiteral("2026/04/19 10:00:04")).value());
  // A step size changed lists from the same next line.
  EXPECT_EQ(List(kNext).rows.first().left(5), QStringLiteral("00004"));
  EXPECT_EQ(List(kOneMinute).rows.first().left(5), QStringLiteral("00004"));

  // A row past the end takes what is left: the last line and the empty one after it.
  step = journal.TakeStep(10);
  EXPECT_EQ(step.lines, QStringList({lines[3], QString()}));
  EXPECT_EQ(journal.NextLine(), journal.LineCount());
  EXPECT_TRUE(List(kNext).rows.isEmpty()) << "all replayed";
  EXPECT_TRUE(journal.TakeStep(0).lines.isEmpty());

  // A new load starts again at line 1; the last replayed time stays.
  const double lastTime = journal.LastReplayedTime();
  journal.Load(folder.path());
  EXPECT_EQ(journal.NextLine(), 0);
  EXPECT_EQ(List(kNext).rows.first().left(5), QStringLiteral("00001"));
  EXPECT_EQ(journal.LastReplayedTime(), lastTime);
}

// A line that would become two lines, or cut the frame it travels in, stays
// out of the step; the others go, and the replay goes on after it.
TEST_F(ReplayJournalTest, ALineThatWouldNotArriveAsOneLineIsLeftOut) {
  const QStringList lines{
      At("10:00:00", 1),
      QStringLiteral("2026/04/19 10:00:01,K1-02,MAIN,X/ov2ld/2026/04/19 10:00:01,K9-9,MAIN,Y"),
      QStringLiteral("2026/04/19 10:00:02,K1-03,MAIN,X/ov2od/Z"),
      QStringLiteral("2026/04/19 10:00:03,K1-04,MAIN,X/ov2ld"),
      QStringLiteral("ov2ld/2026/04/19 10:00:03,K1-05,MAIN,X"),
      QStringLiteral("2026/04/19 10:00:04,K1-06,MAIN,X/ov2cd/"),
      // Tokens a record may hold: an escaped comma, an Emit card's delimiter.
      QStringLiteral("2026/04/19 10:00:04,K1-07,MAIN,A/ov2ec/B/ov2emd/C")};
  Load(lines);
  const ReplayJournal::Step step = journal.TakeStep(List(kNext).selectedRow);
  EXPECT_EQ(step.lines, QStringList({lines[0], lines[6]}));
  EXPECT_EQ(step.refusedLineNumbers, QList<int>({2, 3, 4, 5, 6}));
  EXPECT_EQ(journal.NextLine(), 7);
}

}  // namespace
}  // namespace OrvikMenu2
