/*
 * Checks how lap tables in CSV form are read, from single header cells up to whole files. The
 * first tests call the static helpers of CsvLapTable, which rewrite headings, score cells and turn
 * tables, on plain strings. The others load a table through files_ and look at the runners it
 * leaves under root_. Titles depend on the language of the library's texts, so expected headings
 * are built from those texts and not written out.
 */
#include <gtest/gtest.h>

#include "LapFileTestSupport.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "lapanalysis/files/CsvLapTable.h"
#include "platform/RuntimeError.h"

namespace {

using namespace Telvane2;
using TelvaneTest::FixturePath;
using TelvaneTest::LapFileTest;

class CsvLapTableTest : public LapFileTest {
 protected:
  // The leg to the finish is numbered one past the controls: with 3 controls, 3-F is leg 4.
  static QString Leg(int controls, int leg) { return basTelvaneCommon::FormatLegName(controls, true, leg); }
  // NormalizeCsvHeader changes its argument in place; working on a copy keeps the case's own line
  // for the failure message.
  static QString Normalized(const QString& line) {
    QString rewritten = line;
    CsvLapTable::NormalizeCsvHeader(rewritten);
    return rewritten;
  }
};

TEST_F(CsvLapTableTest, HeaderTitlesBecomeTheLibrarysTitles) {
  const QString name = Text("RES_META_CSV_NAME");
  const QString club = Text("RES_META_CSV_CLUB");
  const QString cls = Text("RES_META_CSV_CLASS");
  // The class title is added at the end when a recognised header has none. The number of controls
  // comes from the leg titles themselves: 1-2, 2-3 and 3-F make 3 controls and legs 2 to 4, while
  // a lone F makes 0 controls and leg 1. X-1 is no leg and stays as it is. The last line holds
  // data without any known title, so it comes back unchanged, with no class title added.
  const struct {
    QString line;
    QString expected;
  } cases[] = {
      {"NAMAE,SYOZOKU", name + "," + club + "," + cls},
      {"NAME,1-2,2-3,3-F", name + "," + Leg(3, 2) + "," + Leg(3, 3) + "," + Leg(3, 4) + "," + cls},
      {"Name,5,S-1,X-1", name + "," + Leg(5, 5) + "," + Leg(5, 1) + ",X-1," + cls},
      {"class,Name,time,Start,Rank,Seed,F", cls + "," + name + "," + Text("RES_META_CSV_TOTAL_TIME") + "," +
                                                Text("RES_META_CSV_START_TIME") + "," + Text("RES_META_CSV_RANK") +
                                                "," + Text("RES_META_CSV_SEED") + "," + Leg(0, 1)},
      // A cell matching no alias keeps its letter case, so a title written
      // as the library writes it is still found.
      {"Name,Gender,Start no", name + ",Gender,Start no," + cls},
      // The library's own titles count in any letter case, as the aliases do.
      {"NAME,CLUB", name + "," + club + "," + cls},
      {"runner,club,total time,start time", name + "," + club + "," + Text("RES_META_CSV_TOTAL_TIME") + "," +
                                                Text("RES_META_CSV_START_TIME") + "," + cls},
      {"Ann,OK North,3:00", "Ann,OK North,3:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Normalized(c.line), c.expected) << c.line.toStdString();
}

// A table headed in either language of the library reads under either:
// the club and the name of a Japanese table under the English texts, an
// English table under the Japanese ones, full-width leg titles under both.
TEST_F(CsvLapTableTest, HeadingsOfEitherLanguageReadUnderEitherLanguage) {
  const struct {
    const char* language;
    const char* header;
  } cases[] = {
      {"en", "クラス,氏名,所属,S-1,1-2,2-F"},      {"en", "クラス名,名前,所属,S-1,1-2,2-F"},
      {"en", "クラス,氏名,所属,Ｓ→１,１→２,２→◎"}, {"en", "Class,Name,所属,S-1,1-2,2-F"},
      {"ja", "Class,Name,Club,S-1,1-2,2-F"},         {"ja", "CLASS,Runner,CLUB,S-1,1-2,2-F"},
      {"ja", "クラス,氏名,所属,Ｓ→１,１→２,２→◎"}, {"en", "Class,Name,Club,S-1,1-2,2-F"},
  };
  const QStringList rows{QStringLiteral("M21A,髙橋 一郎,東京OLC,3:20,7:10,10:10"),
                         QStringLiteral("M21A,佐藤 健,Tohoku OLC,3:30,7:35,10:40"),
                         QStringLiteral("W21A,山田 美咲,北海道大学OLC,4:00,7:50,11:30")};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.header);
    // The language has to be in place before LoadCommonSettings runs, since the header is then
    // matched under those settings.
    TelvaneTest::LibraryFolder texts(QByteArray("LANGUAGE=") + c.language + "\r\n");
    basTelvaneCommon::LoadCommonSettings();
    const QString path = Write(QStringLiteral("table.csv"), (QString::fromUtf8(c.header) + QStringLiteral("\r\n") +
                                                             rows.join(QStringLiteral("\r\n")))
                                                                .toUtf8());
    ASSERT_TRUE(files_.LoadLapFile(path)) << clsTelvane2::ErrorComment().toStdString();
    EXPECT_EQ(Runner(QStringLiteral("M21A"), QStringLiteral("髙橋 一郎")).ClubName, QStringLiteral("東京OLC"));
    // The table holds running times and the runner holds leg times in seconds: 3:20, 7:10 and
    // 10:10 are 200, 430 and 610, which gives 200, 230 and 180.
    EXPECT_EQ(Laps(Runner(QStringLiteral("M21A"), QStringLiteral("髙橋 一郎"))), QList<int>({200, 230, 180}));
    EXPECT_EQ(Runner(QStringLiteral("M21A"), QStringLiteral("佐藤 健")).ClubName, QStringLiteral("Tohoku OLC"));
    EXPECT_EQ(Runner(QStringLiteral("W21A"), QStringLiteral("山田 美咲")).ClubName, QStringLiteral("北海道大学OLC"));
  }
  // Checked once after the loop, so it covers the loads of all the cases.
  EXPECT_TRUE(prompt_.Records().isEmpty());
}

TEST_F(CsvLapTableTest, HeaderScoresAndTurnedTables) {
  // Known titles and leg names score 10 in any of the letter cases listed, and unknown text or an
  // empty cell scores -1. Bare numbers lie in between and differ by value: 12 scores 1 and 35
  // scores 0.
  const struct {
    const char* cell;
    int score;
  } scores[] = {{"NAME", 10},  {"12", 1},         {"35", 0},       {"XYZ", -1},    {"1-2", 10},
                {"S", 10},     {"rank", 10},      {"", -1},        {"club", 10},   {"CLUB", 10},
                {"Club", 10},  {"finish 1", 10},  {"START 1", 10}, {"runner", 10}};
  for (const auto& c : scores) EXPECT_EQ(CsvLapTable::GetHeaderScore(QLatin1String(c.cell)), c.score) << c.cell;

  // Two lines of up to three cells become three lines of two. The second line has no third cell,
  // so the last turned line is filled up with an empty one: "B,".
  QStringList lines{"NAME,A,B", "TIME,1:00"};
  CsvLapTable::TransposeCsvLines(lines);
  EXPECT_EQ(lines, QStringList({"NAME,TIME", "A,1:00", "B,"}));
  // A table whose turned form would not fit is refused, not built.
  QStringList wide{QString(200'000, QLatin1Char(','))};
  // A line of 200,000 commas has 200,001 cells, and each of them would become a line of its own.
  EXPECT_THROW(CsvLapTable::TransposeCsvLines(wide), Platform::RuntimeError);
}

// The import-only file completes held runners by name (spaces not counted)
// and adds nobody; a club already held wins unless the new data has priority.
TEST_F(CsvLapTableTest, AnImportOnlyFileCompletesClubAndSexOfHeldRunners) {
  // Each call rebuilds the same starting point, one runner without a club and one with a club, so
  // the result of one mode does not leak into the next.
  const auto load = [this](int mode) {
    root_->Clear();
    auto m21 = root_->AddClass(QStringLiteral("M21E"));
    auto ann = m21->AddLap();
    ann->RunnerName = QStringLiteral("Watanabe Takuya");
    auto yui = root_->AddClass(QStringLiteral("W21E"))->AddLap();
    yui->RunnerName = QStringLiteral("Sato Yui");
    yui->ClubName = QStringLiteral("Held Club");
    return files_.LoadLapFile(FixturePath(QStringLiteral("clubs-import-only.csv")), 0, mode);
  };
  ASSERT_TRUE(load(TV_LOADMODE_APPEND));
  EXPECT_EQ(Runner(QStringLiteral("M21E"), 1).ClubName, QStringLiteral("Osaka OLC"));
  EXPECT_EQ(Runner(QStringLiteral("M21E"), 1).Sex, QStringLiteral("M"));
  EXPECT_EQ(Runner(QStringLiteral("W21E"), 1).ClubName, QStringLiteral("Held Club"));
  // Fields are completed one by one: this runner keeps the held club and still receives the
  // missing sex.
  EXPECT_EQ(Runner(QStringLiteral("W21E"), 1).Sex, QStringLiteral("F"));
  EXPECT_EQ(root_->ClassCount(), 2);
  // ClassData counts from 1. One runner in each of the two classes means that the other names in
  // the file added nobody.
  EXPECT_EQ(root_->ClassData(1)->LapCount() + root_->ClassData(2)->LapCount(), 2);

  // With priority for the new data, the club from the file replaces the held one, which the plain
  // append left alone.
  ASSERT_TRUE(load(TV_LOADMODE_MERGE_NAME | TV_LOADMODE_PRIORITY_NEWDATA));
  EXPECT_EQ(Runner(QStringLiteral("W21E"), 1).ClubName, QStringLiteral("Kyoto OLC"));

  // Modes that neither append nor merge by name are refused, with a text that says why.
  for (const int mode : {TV_LOADMODE_NORMAL, TV_LOADMODE_MERGE_ID}) {
    EXPECT_FALSE(load(mode));
    EXPECT_EQ(clsTelvane2::ErrorComment(), Text("RES_MESSAGE_FILE_APPEND_ONLY"));
  }
}

TEST_F(CsvLapTableTest, TheSecondOfTwoLinesOfOneNameFillsOnlyWhatIsLeft) {
  for (const bool priority : {false, true}) {
    root_->Clear();
    // Both lines of the table, "AB" and "A  B", match this runner because spaces are not counted.
    root_->AddClass(QStringLiteral("A"))->AddLap()->RunnerName = QStringLiteral("A B");
    const int mode = TV_LOADMODE_APPEND | (priority ? TV_LOADMODE_PRIORITY_NEWDATA : 0);
    // The table is passed as text, so x.csv does not have to exist. The first line of the text
    // marks it as import-only.
    ASSERT_TRUE(files_.LoadLapFile(QStringLiteral("x.csv"), TV_FILETYPE_IMPORT_ONLY, mode,
                                   QStringLiteral("$IMPORT_ONLY\r\nName,Club,Gender\r\nAB,First,M\r\nA  B,,F")));
    // The second line has an empty club. Without priority, First from the first line stays; with
    // priority, the club ends up empty.
    EXPECT_EQ(Runner(QStringLiteral("A"), 1).ClubName, priority ? QString() : QStringLiteral("First"));
    // The M of the first line holds in both modes: the F of the second line does not replace it,
    // even with priority for the new data.
    EXPECT_EQ(Runner(QStringLiteral("A"), 1).Sex, QStringLiteral("M"));
  }
  // No line at all: false without a text.
  EXPECT_FALSE(files_.LoadLapFile(out_.filePath(QStringLiteral("missing.csv")), TV_FILETYPE_IMPORT_ONLY,
                                  TV_LOADMODE_APPEND));
  EXPECT_EQ(clsTelvane2::ErrorComment(), QString());
}

}  // namespace
