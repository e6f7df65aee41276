#include <gtest/gtest.h>

#include "LapFileTestSupport.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/common/TelvaneGeneratorLine.h"
#include "platform/RuntimeError.h"

namespace {

using namespace Telvane2;
using TelvaneTest::Hms;
using TelvaneTest::LapFileTest;

class TextLapFileTest : public LapFileTest {
 protected:
  // Loads the lines as a plain table given as text; true when read.
  bool LoadTable(const QStringList& lines, int loadMode = TV_LOADMODE_NORMAL) {
    return files_.LoadLapFile(QStringLiteral("table.txt"), TV_FILETYPE_TELVANE1, loadMode,
                              lines.join(QStringLiteral("\r\n")));
  }
  QString NoClass() const { return Text("RES_META_NO_EVENT_NAME"); }
};

// What a text lap file keeps of a model and what it changes, as the format
// says: no-data laps and filler legs come back disqualified, sentinel start
// times as 0, and a comma inside a value as the full-width comma, so that
// the later fields of its line stay where they were.
TEST_F(TextLapFileTest, ARoundTripKeepsTheRunnersWithTheFormatsDifferences) {
  root_->EventData().EventName = QStringLiteral("Cup, North");
  root_->EventData().EventDate.SetValue(46131);  // 2026/04/19
  root_->EventData().Terrain = QStringLiteral("Kitayama");
  root_->EventData().FileName = QStringLiteral("kitayama");
  auto m21 = root_->AddClass(QStringLiteral("M21E"));
  m21->ControlCount = 3;
  m21->CourseNum = 1;
  m21->Length = 2500;
  m21->Climb = 120;
  auto ann = m21->AddLap();
  ann->RunnerName = QStringLiteral("Watanabe Takuya");
  ann->ClubName = QStringLiteral("Nord, Ost");
  ann->ID = 101;
  ann->Seed = QStringLiteral("1");
  ann->Sex = QStringLiteral("M");
  ann->Rank = QStringLiteral("1");
  ann->StartTime.SetValue(Hms(10, 0, 0));
  ann->SetResult(QStringLiteral("0:12:00"));
  for (const auto& [leg, lap] : {std::pair{1, Hms(0, 3, 0)}, {2, double(TV_TIME_SKIP)}, {3, Hms(0, 6, 0)}, {4, Hms(0, 3, 0)}})
    ann->SetLap(leg, lap);
  auto bob = m21->AddLap();
  bob->RunnerName = QStringLiteral("Kato Ken");
  bob->StartTime.SetValue(TV_TIME_SKIP);
  bob->SetResult(QStringLiteral("DNF"));
  bob->SetLap(1, Hms(0, 4, 0));
  bob->SetLap(2, TV_TIME_NODATA);
  m21->AddLap()->RunnerName = QStringLiteral("No Legs");
  root_->AddClass(QStringLiteral("Empty"))->AddLap()->SetLap(1, Hms(0, 1, 0));

  const QString path = out_.filePath(QStringLiteral("event.lap"));
  ASSERT_TRUE(files_.SaveLapFile(path));
  ASSERT_TRUE(files_.LoadLapFile(path));

  EXPECT_EQ(root_->EventData().EventName, QStringLiteral("Cup\uFF0C North"));
  EXPECT_EQ(root_->EventData().EventDate.ToString(), QStringLiteral("2026/04/19"));
  EXPECT_EQ(root_->EventData().FileName, QStringLiteral("kitayama"));
  ASSERT_EQ(root_->ClassCount(), 1);  // a class without controls is not written
  const clsClassData& cls = *root_->ClassData(1);
  EXPECT_EQ(std::tuple(cls.ControlCount, cls.CourseNum, cls.Length, cls.Climb), std::tuple(3, 1, 2500, 120));
  ASSERT_EQ(cls.LapCount(), 2);  // a runner without legs is left out
  clsLapData& first = Runner(QStringLiteral("M21E"), QStringLiteral("Watanabe Takuya"));
  EXPECT_EQ(first.ClubName, QStringLiteral("Nord\uFF0C Ost"));
  EXPECT_EQ(std::tuple(first.ID, first.Seed, first.Sex, first.Rank, first.Result()),
            std::tuple(101, QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("1"), QStringLiteral("0:12:00")));
  EXPECT_NEAR(first.StartTime.Value(), Hms(10, 0, 0), 1e-9);
  EXPECT_EQ(Laps(first), QList<int>({180, TV_TIME_SKIP, 360, 180}));
  clsLapData& second = Runner(QStringLiteral("M21E"), QStringLiteral("Kato Ken"));
  EXPECT_EQ(second.StartTime.Value(), 0.0);
  EXPECT_EQ(Laps(second), QList<int>({240, TV_TIME_DISQ, TV_TIME_DISQ, TV_TIME_DISQ}));
}

TEST_F(TextLapFileTest, ANameOutsideTheCodePageIsWrittenAsUnicode) {
  auto cls = root_->AddClass(QStringLiteral("M21E"));
  cls->ControlCount = 1;
  auto runner = cls->AddLap();
  runner->RunnerName = QStringLiteral("\u6E21\u8FBA \u62D3\u4E5F");
  runner->SetLap(1, Hms(0, 1, 0));
  const QString path = out_.filePath(QStringLiteral("unicode.lap"));
  ASSERT_TRUE(files_.SaveLapFile(path));
  EXPECT_TRUE(Read(path).startsWith("\xFF\xFE"));
  ASSERT_TRUE(files_.LoadLapFile(path));
  EXPECT_EQ(Runner(QStringLiteral("M21E"), 1).RunnerName, QStringLiteral("\u6E21\u8FBA \u62D3\u4E5F"));
}

// Plain tables: titles in the first row or down the first column, columns
// separated by commas, tabs or runs of spaces; growing times are splits.
TEST_F(TextLapFileTest, PlainTablesOfEveryLayoutGiveTheSameLaps) {
  const struct {
    const char* name;
    QStringList lines;
  } cases[] = {
      {"commas", {"Name,Club,S-1,1-2,2-F", "Ann,OK North,03.00,07.00,09.34"}},
      {"titles down the first column", {"Name,Ann", "Club,OK North", "1,3:00", "2,7:00", "F,9:34"}},
      {"tabs", {"Name\tClub\tS-1\t1-2\t2-F", "Ann\tOK North\t3:00\t7:00\t9:34"}},
      {"runs of spaces", {"Name   Club  S-1  1-2 2-F", "Ann   OKNorth  3:00 7:00   9:34"}},
      {"Japanese in Latin", {"NAMAE,SYOZOKU,S-1,1-2,2-F", "Ann,OK North,03.00,07.00,09.34"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(LoadTable(c.lines));
    ASSERT_EQ(root_->ClassCount(), 1);
    EXPECT_EQ(root_->ClassData(1)->ClassName(), NoClass());
    EXPECT_EQ(root_->ClassData(1)->ControlCount, 2);
    clsLapData& runner = Runner(NoClass(), 1);
    EXPECT_EQ(runner.RunnerName, QStringLiteral("Ann"));
    EXPECT_EQ(Laps(runner), QList<int>({180, 240, 154}));
  }
  EXPECT_TRUE(prompt_.Records().isEmpty());
}

// The whole table says whether its times are split times: laps go up and
// down, splits only grow, so a row that happens to grow in a table of laps
// stays laps.
TEST_F(TextLapFileTest, TheWholeTableSaysWhetherItsTimesAreSplitsOrLaps) {
  ASSERT_TRUE(LoadTable({"Class,Name,S-1,1-2,2-F", "A,Ann,3:00,4:00,5:00", "A,Bob,4:00,3:00,2:00",
                         "A,Cat,5:00,2:00,3:00"}));
  EXPECT_EQ(Laps(Runner(QStringLiteral("A"), QStringLiteral("Ann"))), QList<int>({180, 240, 300}));
  EXPECT_EQ(Laps(Runner(QStringLiteral("A"), QStringLiteral("Bob"))), QList<int>({240, 180, 120}));
  EXPECT_EQ(Laps(Runner(QStringLiteral("A"), QStringLiteral("Cat"))), QList<int>({300, 120, 180}));
  EXPECT_TRUE(prompt_.Records().isEmpty());
}

// A split earlier than the one before it (a station's clock error) or far
// later than the ones after it is that runner's missing punch, and the user
// is told whose; every other runner, before and after, keeps his laps.
TEST_F(TextLapFileTest, ASplitThatFallsIsAMissingPunchOfItsRunnerAlone) {
  ASSERT_TRUE(LoadTable({"Class,Name,S-1,1-2,2-3,3-F", "A,Ann,3:00,7:00,9:34,12:34", "A,Bob,3:10,7:20,7:10,13:05",
                         "A,Cat,3:20,30:00,10:20,13:30", "A,Dan,3:30,7:40,10:40,14:00"}));
  EXPECT_EQ(Laps(Runner(QStringLiteral("A"), QStringLiteral("Ann"))), QList<int>({180, 240, 154, 180}));
  EXPECT_EQ(Laps(Runner(QStringLiteral("A"), QStringLiteral("Bob"))), QList<int>({190, 250, TV_TIME_DISQ, 345}));
  EXPECT_EQ(Laps(Runner(QStringLiteral("A"), QStringLiteral("Cat"))), QList<int>({200, TV_TIME_DISQ, 420, 190}));
  EXPECT_EQ(Laps(Runner(QStringLiteral("A"), QStringLiteral("Dan"))), QList<int>({210, 250, 180, 200}));
  EXPECT_EQ(prompt_.MessageTexts(),
            QStringList({Text("RES_MESSAGE_SPLIT_TIME_FALLS") + QStringLiteral("\r\nBob (A)\r\nCat (A)")}));
}

// A blank cell is a control the runner missed, as "--:--" is: the lap after
// it covers two legs and is no lap of its own leg, so it takes no lap rank.
TEST_F(TextLapFileTest, ALapAfterABlankCellTakesNoLapRank) {
  for (const char* missed : {"", "--:--"}) {
    SCOPED_TRACE(missed);
    ASSERT_TRUE(LoadTable({"Class,Name,S-1,1-2,2-3,3-F", "A,Ann,3:00,7:00,9:34,12:34", "A,Bob,3:10,7:20,10:05,13:05",
                           QStringLiteral("A,Cat,3:20,%1,10:20,13:30").arg(QLatin1String(missed))}));
    auto analyzer = root_->NewAnalyzer();
    analyzer->AddClass(QVariant(QStringLiteral("A")));
    analyzer->Execute();
    for (int i = 1; i <= analyzer->Count(); ++i) {
      const auto runner = analyzer->Item(i);
      if (runner->RunnerName() != QLatin1String("Cat")) continue;
      EXPECT_FALSE(runner->IsValidLapTime(3));
      EXPECT_EQ(runner->LapRank(3), 0);
      EXPECT_EQ(runner->LapRelative(3).Value(), 0.0f);
      EXPECT_TRUE(runner->IsValidLapTime(4));
      EXPECT_EQ(runner->LapRank(4), 3);
    }
  }
}

// A club column is found whatever the case of its title, as every other title is.
TEST_F(TextLapFileTest, TheClubColumnIsReadWhateverTheCaseOfItsTitle) {
  for (const char* header : {"Class,Name,Club,S-1,1-F", "CLASS,NAME,CLUB,S-1,1-F", "class,name,club,S-1,1-F"}) {
    SCOPED_TRACE(header);
    ASSERT_TRUE(LoadTable({QLatin1String(header), "A,Ann,OK Linne,3:00,7:00"}));
    EXPECT_EQ(Runner(QStringLiteral("A"), QStringLiteral("Ann")).ClubName, QStringLiteral("OK Linne"));
  }
}

// A plain table of split times gives its laps to the millisecond: equal laps
// are equal however far into the race they lie (1520 - 599 and 1498 - 577
// seconds as day fractions differ in their last bit).
TEST_F(TextLapFileTest, LapsTakenFromSplitTimesAreExactToTheMillisecond) {
  ASSERT_TRUE(LoadTable({"Class,Name,S-1,1-F", "A,Ann,9:59,25:20", "A,Bob,9:37,24:58"}));
  const double ann = Runner(QStringLiteral("A"), QStringLiteral("Ann")).Lap(2);
  const double bob = Runner(QStringLiteral("A"), QStringLiteral("Bob")).Lap(2);
  EXPECT_EQ(ann, bob);
  EXPECT_EQ(ann, 921.0 / 86400.0);
}

TEST_F(TextLapFileTest, ATextEndingInTheGeneratorLineIsRefused) {
  const QStringList table{"Name,S-1,1-F", "Ann,3:00,7:00"};
  const QString generator = basTelvaneCommon::GeneratorLine(root_->Version(false)).chopped(2);
  EXPECT_FALSE(LoadTable(table + QStringList{generator}));
  EXPECT_EQ(clsTelvane2::ErrorComment(), QString());
  EXPECT_EQ(root_->ClassCount(), 0);
  // The library writes a line break after it, and empty lines after that change nothing.
  EXPECT_FALSE(LoadTable(table + QStringList{generator, QString()}));
  EXPECT_FALSE(LoadTable(table + QStringList{generator, QString(), QStringLiteral("  ")}));
  EXPECT_TRUE(prompt_.Records().isEmpty());
  // The words elsewhere than last leave the table a table.
  EXPECT_TRUE(LoadTable(QStringList{table.first(), generator, table.last()}));
}

TEST_F(TextLapFileTest, ATableWithoutTitlesIsRefusedAfterTellingTheUser) {
  EXPECT_FALSE(LoadTable({"Ann,Bob,Cat", "Dan,Eve,Fay"}));
  EXPECT_EQ(prompt_.MessageTexts(), QStringList({Text("RES_MESSAGE_CSV_HEADER_ERROR")}));
  EXPECT_EQ(root_->ClassCount(), 0);
}

TEST_F(TextLapFileTest, LegTitlesRunUpToTheFinishMarkAndAnyOtherEndsTheRead) {
  const QString arrow = Text("RES_META_RIGHT_ARROW");
  QString header = QStringLiteral("$LAPFILE Ver=2\r\n\r\nClass,Name");
  QString runner = QStringLiteral("A,Ann");
  for (int leg = 1; leg <= 9; ++leg) {
    header += QStringLiteral(",%1%2%3").arg(leg - 1).arg(arrow).arg(leg);
    runner += QStringLiteral(",0:01:00");
  }
  ASSERT_TRUE(files_.LoadLapFile(QStringLiteral("x.lap"), 0, 0,
                                 header + QStringLiteral(",9") + arrow + QStringLiteral("\u25CE\r\n") + runner +
                                     QStringLiteral(",0:02:00")));
  clsLapData& ann = Runner(QStringLiteral("A"), 1);
  EXPECT_EQ(ann.LegCount(), 10);
  EXPECT_EQ(Laps(ann).last(), 120);
  EXPECT_EQ(root_->ClassData(1)->ControlCount, 9);

  for (const QString& title : {QStringLiteral("9") + arrow + QStringLiteral("X"),
                               QStringLiteral("9") + arrow + QStringLiteral("51"),
                               QStringLiteral("9") + arrow + QStringLiteral("1000000000")}) {
    SCOPED_TRACE(title.toStdString());
    EXPECT_THROW(files_.LoadLapFile(QStringLiteral("x.lap"), 0, 0, header + QLatin1Char(',') + title +
                                                                      QStringLiteral("\r\n") + runner),
                 Platform::RuntimeError);
    EXPECT_EQ(root_->ClassCount(), 0);  // a failed normal load leaves nothing
  }
}

TEST_F(TextLapFileTest, EachHeaderLineNamesItsOwnColumns) {
  ASSERT_TRUE(files_.LoadLapFile(QStringLiteral("x.lap"), 0, 0,
                                 QStringLiteral("$LAPFILE Ver=2\r\n"
                                                "Class,Name,Club,Seed\r\n"
                                                "A,Ann,Classic OK,1\r\n"
                                                ",Ned,OK,2\r\n"
                                                "Class,Name,Club\r\n"
                                                "A,Bob,OK,3\r\n")));
  EXPECT_EQ(Runner(QStringLiteral("A"), QStringLiteral("Ann")).Seed, QStringLiteral("1"));
  // A club that only holds the class title's word is a runner's field.
  EXPECT_EQ(Runner(QStringLiteral("A"), QStringLiteral("Ann")).ClubName, QStringLiteral("Classic OK"));
  EXPECT_EQ(Runner(QStringLiteral("A"), QStringLiteral("Bob")).Seed, QString());
  EXPECT_EQ(Runner(NoClass(), 1).RunnerName, QStringLiteral("Ned"));
}

TEST_F(TextLapFileTest, AnAppendLoadKeepsTheEventAndOverwritesTheCourseDataOfHeldClasses) {
  root_->EventData().EventName = QStringLiteral("Held");
  auto held = root_->AddClass(QStringLiteral("M21E"));
  held->Length = 1000;
  held->ControlCount = 5;
  held->AddLap()->RunnerName = QStringLiteral("Held Runner");
  ASSERT_TRUE(files_.LoadLapFile(QStringLiteral("x.lap"), 0, TV_LOADMODE_APPEND,
                                 QStringLiteral("$LAPFILE Ver=2\r\n$Event=Other\r\n$Length:M21E=2500\r\n"
                                                "$Controls:M21E=60\r\n$Length:W21E=3000\r\n\r\n"
                                                "Class,Name,S\u21921\r\nM21E,Ann,0:03:00\r\n")));
  EXPECT_EQ(root_->EventData().EventName, QStringLiteral("Held"));
  EXPECT_EQ(held->Length, 2500);
  EXPECT_EQ(held->ControlCount, kMaxControlCount);  // a count beyond the legs of a runner is cut
  EXPECT_EQ(held->LapCount(), 2);
  EXPECT_FALSE(root_->IsClassExists(QStringLiteral("W21E")));
}

// The library's own files read back only when each language's header text
// is its column titles joined, and its finish mark the one the reader knows.
TEST(TextLapFileLanguageTest, EachLanguageWritesTheTitlesItReads) {
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    TelvaneTest::LibraryFolder folder(QByteArray("LANGUAGE=") + language + "\r\n");
    basTelvaneCommon::LoadCommonSettings();
    const auto text = [](const char* key) { return basTelvaneCommon::GetResourceText(QLatin1String(key)); };
    QStringList titles;
    for (const char* key : {"RES_META_CSV_CLASS", "RES_META_CSV_STNO", "RES_META_CSV_NAME", "RES_META_CSV_CLUB",
                            "RES_META_CSV_SEED", "RES_META_CSV_GENDER", "RES_META_CSV_START_TIME",
                            "RES_META_CSV_TOTAL_TIME", "RES_META_CSV_RANK"})
      titles << text(key);
    EXPECT_FALSE(titles.first().isEmpty());
    EXPECT_EQ(text("RES_META_LAPFILE_HEADER"), titles.join(QLatin1Char(',')));
    EXPECT_EQ(text("RES_META_FINISH_SYMBOL"), QStringLiteral("\u25CE"));
  }
}

}  // namespace
