/*
 * The tests write tables of multi-day entries to text files, read such files back, and check
 * bytes, headings, cells and failures. Two forms are covered: tabs in UTF-16 with a byte order
 * mark, and commas in the system code page. Reading fills the fixture's table and error list, so
 * the loops clear the table before each pass. A bad value or a row without an id adds an error
 * line and reading goes on, while a repeated id, too many columns or too high a column number
 * throws. Handwritten files test the reader apart from the writer.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionSettings.h"
#include "eventmanager/multiday/basMultiDayEntryFile.h"
#include "common/basCommonFunctionResources.h"
#include "platform/CodePage.h"
#include "platform/RuntimeError.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikEventManager2::Testing {
namespace {

using OrvikClient2::clsMultiDayEntryData;
using OrvikClient2::MultiDayEntryTable;
using OrvikClient2::OrvikRunnerSex;
namespace em = basEventManager;

// The order here is the order of the day columns in a written file.
const QStringList kDays{QStringLiteral("D1"), QStringLiteral("D2")};

// Fills only the leading text columns of the shortest header and leaves the card number and the
// days unset, so a test adds just what it is about.
std::shared_ptr<clsMultiDayEntryData> Entry(const QString& id, const QString& name = QStringLiteral("Runner")) {
  auto entry = std::make_shared<clsMultiDayEntryData>();
  entry->setEntryId(id);
  entry->setClassName(QStringLiteral("M21"));
  entry->setRunnerName1(name);
  entry->setClubName1(QStringLiteral("OK Pine"));
  return entry;
}

// The key is the object id, such as MULTI_ENTRY_7 for id "7", under which the tests also look up
// what they read.
void Add(MultiDayEntryTable& table, const std::shared_ptr<clsMultiDayEntryData>& entry) {
  table.Add(entry, entry->ObjectId());
}

// Start times are fractions of a day, so 0.5 is noon. The default 10.0 stands for no start time:
// it is written as an empty cell and comes back from one. No real cell collides with it, as the
// reader already refuses 96:00:00, which is 4.0.
void EnterDay(clsMultiDayEntryData& entry, const QString& day, double startTime = 10.0) {
  entry.EventEntryTable().Add(true, day);
  entry.EventStartTimeTable().Add(startTime, day);
}

class MultiDayEntryFileTest : public ::testing::Test {
 protected:
  QString Path(const QString& name = QStringLiteral("MultiDayEntry.dat")) const { return folder.filePath(name); }
  QStringList Lines(const QString& path) const { return em::LoadTextLines(path, false, 1033); }
  // Writes the bytes without the program's writer, so line ends and odd cells reach the reader
  // exactly as typed. The plain form goes through Latin-1 and suits only text within that set.
  void WriteRaw(const QString& path, const QString& text, bool unicode) const {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    if (unicode) {
      file.write("\xFF\xFE");
      // The length is in bytes, two for each UTF-16 unit. The units go out in the machine's byte
      // order, which has to be little-endian to agree with the FF FE mark.
      file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    } else {
      file.write(text.toLatin1());
    }
  }
  void Read(const QString& path) { em::ReadMultiDayEntryFile(path, read, errors); }

  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  MultiDayEntryTable read;
  QStringList errors;
};

TEST_F(MultiDayEntryFileTest, MinimalHeaderAndDayColumns) {
  MultiDayEntryTable entries;
  auto first = Entry(QStringLiteral("100"));
  // 9 hours and 5 minutes as a fraction of a day: 0.375 + 0.00347 = 0.37847.
  EnterDay(*first, QStringLiteral("D1"), 9.0 / 24 + 5.0 / 1440);
  first->setCardNumber(123456);
  Add(entries, first);
  // Added in the order 100, 7, 12, so the order in the file can come only from the writer's
  // sorting.
  Add(entries, Entry(QStringLiteral("7")));
  Add(entries, Entry(QStringLiteral("12")));
  // In this form a column such as Name2 is left out when no entry fills it, while the three
  // columns of each day are there even if nobody entered that day, as D2 shows.
  em::WriteMultiDayEntryFile(entries, kDays, Path(), true, true);

  const QStringList lines = Lines(Path());
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[0], QStringLiteral("Entry ID\tClass\tName\tClub\tCard Number\tEntry:D1\tStno:D1\tStart:D1"
                                     "\tEntry:D2\tStno:D2\tStart:D2"));
  // Sorted by the padded key: 7, 12, 100; day 1 only, 9:05:00, no start time empty.
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("7\t")));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("12\t")));
  // Eleven cells: five leading ones, then 1, empty and 9:05:00 for D1, then three empty ones for
  // D2. The last cell is empty too, so the line ends in a tab.
  EXPECT_EQ(lines[3], QStringLiteral("100\tM21\tRunner\tOK Pine\t123456\t1\t\t9:05:00\t\t\t"));
  QFile raw(Path());
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  const QByteArray bytes = raw.readAll();
  EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
  // The last line is closed as well. The length 4 must be given because the bytes contain zeros,
  // at which a plain C string would end.
  EXPECT_TRUE(bytes.endsWith(QByteArray("\r\0\n\0", 4)));

  Read(Path());
  EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
  ASSERT_EQ(read.Count(), 3);
  const auto& hundred = read.Item(QStringLiteral("MULTI_ENTRY_100"));
  EXPECT_TRUE(hundred->EventEntry(QStringLiteral("D1")));
  EXPECT_FALSE(hundred->EventEntry(QStringLiteral("D2")));
  EXPECT_EQ(hundred->EventStartTimeToString(QStringLiteral("D1")), QStringLiteral("9:05:00"));
  EXPECT_EQ(hundred->EventStartTime(QStringLiteral("D2")), 10.0);
  // The empty start cell still stores a value under D2, namely 10.0, so having a key does not mean
  // having a start time.
  EXPECT_TRUE(hundred->EventStartTimeTable().HasKey(QStringLiteral("D2")));
  EXPECT_EQ(hundred->CardNumber(), 123456);
}

TEST_F(MultiDayEntryFileTest, ValuesNeverBreakTheirLineOrCell) {
  MultiDayEntryTable entries;
  // CR, LF and tab each turn into one blank, hence the two blanks after "Two". The change is
  // one-way: reading does not bring the original characters back.
  Add(entries, Entry(QStringLiteral("1"), QStringLiteral("Two\r\nlines\tand tab")));
  Add(entries, Entry(QStringLiteral("2")));
  for (const bool unicode : {true, false}) {
    SCOPED_TRACE(unicode);
    em::WriteMultiDayEntryFile(entries, kDays, Path(), unicode, unicode);
    // Both passes hold the same ids. Starting from an empty table makes the count and the values
    // those of this pass.
    read.Clear();
    Read(Path());
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.Item(QStringLiteral("MULTI_ENTRY_1"))->RunnerName1(), QStringLiteral("Two  lines and tab"));
    EXPECT_EQ(read.Item(QStringLiteral("MULTI_ENTRY_1"))->ClubName1(), QStringLiteral("OK Pine"));
  }
}

TEST_F(MultiDayEntryFileTest, SortKeyPadsShortIds) {
  EXPECT_EQ(em::EntryIdSortKey(QStringLiteral("7")), QStringLiteral("         7"));
  // An id longer than the padding is neither cut nor padded.
  EXPECT_EQ(em::EntryIdSortKey(QStringLiteral("ABCDEFGHIJK")), QStringLiteral("ABCDEFGHIJK"));
  // Compared as plain text "100" would come before "12", because 0 is less than 2. The blanks in
  // front align the digits so that shorter numbers sort first.
  EXPECT_LT(em::EntryIdSortKey(QStringLiteral("12")), em::EntryIdSortKey(QStringLiteral("100")));
}

// Every value the records hold, with commas where the export must keep them.
MultiDayEntryTable FullEntries() {
  MultiDayEntryTable entries;
  auto entry = Entry(QStringLiteral("A1"), QStringLiteral("Smith, Ann"));
  // This name needs a code page with Japanese characters to survive the comma form, so a full
  // round trip runs under JapaneseSystem.
  entry->setRunnerName2(QStringLiteral("山田 花子"));
  entry->setClubName1(QStringLiteral("Alpha, Beta"));
  entry->setClubName2(QStringLiteral("Club2"));
  entry->setCountryName1(QStringLiteral("Land, North"));
  entry->setCountryName2(QStringLiteral("JPN"));
  entry->setCardNumber(2001234);
  entry->setCardMemo(QStringLiteral("rented, blue"));
  entry->setPhoneNumber(QStringLiteral("555"));
  entry->setCompetitorId(QStringLiteral("C-9"));
  entry->setAge(34);
  entry->setSex(OrvikRunnerSex::Female);
  entry->setNotCompeteFlag(true);
  entry->setMemo(QStringLiteral("late, maybe"));
  entry->setGroupMemberCount(2);
  entry->setGroupMemberName(1, QStringLiteral("Bo"));
  entry->setGroupMemberName(2, QStringLiteral("Cy"));
  entry->setCategoryName(1, QStringLiteral("Elite"));
  // 25.5 / 24 = 1.0625 days, a start at 1:30 after midnight that is still counted from the day
  // before.
  EnterDay(*entry, QStringLiteral("D1"), 25.5 / 24);
  entry->EventClassNameTable().Add(QStringLiteral("W21"), QStringLiteral("D1"));
  entry->EventCourseNameTable().Add(QStringLiteral("Long, A"), QStringLiteral("D1"));
  entry->EventStartNumberTable().Add(17, QStringLiteral("D1"));
  auto categories = std::make_shared<OrvikClient2::clsMultiDayEntryEvCtegry>();
  // Only the second category is set. The header then has Category1:D1 as well, with an empty cell.
  categories->setCategoryName(2, QStringLiteral("Night"));
  entry->EventCategoryTable().Add(categories, QStringLiteral("D1"));
  Add(entries, entry);
  // A sparse second entry: the columns that A1 brings into the header must come back empty for B2,
  // and the day D2 it entered must not spill over to A1.
  auto second = Entry(QStringLiteral("B2"));
  EnterDay(*second, QStringLiteral("D2"));
  second->setSex(OrvikRunnerSex::Male);
  Add(entries, second);
  return entries;
}

// Entries are matched by object id, so their order is not compared. The ASSERTs end this helper
// only, and the calling test goes on.
void ExpectSameEntries(const MultiDayEntryTable& expected, const MultiDayEntryTable& actual) {
  ASSERT_EQ(actual.Count(), expected.Count());
  for (const auto& want : expected) {
    ASSERT_TRUE(actual.HasKey(want->ObjectId())) << want->ObjectId().toStdString();
    const auto& got = actual.Item(want->ObjectId());
    EXPECT_EQ(got->RunnerName1(), want->RunnerName1());
    EXPECT_EQ(got->RunnerName2(), want->RunnerName2());
    EXPECT_EQ(got->ClubName1(), want->ClubName1());
    EXPECT_EQ(got->ClubName2(), want->ClubName2());
    EXPECT_EQ(got->CountryName1(), want->CountryName1());
    EXPECT_EQ(got->CountryName2(), want->CountryName2());
    EXPECT_EQ(got->CardNumber(), want->CardNumber());
    EXPECT_EQ(got->CardMemo(), want->CardMemo());
    EXPECT_EQ(got->PhoneNumber(), want->PhoneNumber());
    EXPECT_EQ(got->CompetitorId(), want->CompetitorId());
    EXPECT_EQ(got->Age(), want->Age());
    EXPECT_EQ(got->Sex(), want->Sex());
    EXPECT_EQ(got->NotCompeteFlag(), want->NotCompeteFlag());
    EXPECT_EQ(got->Memo(), want->Memo());
    EXPECT_EQ(got->GroupMemberCount(), want->GroupMemberCount());
    // The bound is the expected count, so the check of the two counts just above is what reveals
    // surplus members in the other table.
    for (int n = 1; n <= want->GroupMemberCount(); ++n)
      EXPECT_EQ(got->GroupMemberName(n), want->GroupMemberName(n));
    EXPECT_EQ(got->CategoryName(1), want->CategoryName(1));
    for (const QString& day : kDays) {
      EXPECT_EQ(got->EventEntry(day), want->EventEntry(day));
      EXPECT_EQ(got->EventClassName(day), want->EventClassName(day));
      EXPECT_EQ(got->EventCourseName(day), want->EventCourseName(day));
      EXPECT_EQ(got->EventStartNumber(day), want->EventStartNumber(day));
      // Times pass through text as hours, minutes and seconds, so the fraction may come back with
      // a rounding difference. The tolerance of 1e-9 day is under a tenth of a millisecond, while
      // one second is about 1.16e-5 day.
      EXPECT_NEAR(got->EventStartTime(day), want->EventStartTime(day), 1e-9);
      const auto wantCategories = want->EventCategory(day);
      const auto gotCategories = got->EventCategory(day);
      // Either both or neither may have stage categories. Stopping here on a mismatch keeps the
      // next lines from using a null pointer.
      ASSERT_EQ(static_cast<bool>(gotCategories), static_cast<bool>(wantCategories));
      if (wantCategories) {
        EXPECT_EQ(gotCategories->CategoryName(2), wantCategories->CategoryName(2));
      }
    }
  }
}

// The program's language, its texts and the system code page of a Japanese system.
class JapaneseSystem {
 public:
  // Changes settings of the whole process for the lifetime of the object. The old code page is
  // saved before it is replaced, and the Japanese text file is copied before the language is
  // switched, so that it is in place when the texts are loaded again. The folder belongs to the
  // InstalledTexts passed in, which must outlive this object.
  explicit JapaneseSystem(const InstalledTexts& texts)
      : folder_(texts.Folder()), saved_(Platform::CodePage::SystemCodePage()) {
    QFile::copy(qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/resource-ja.txt"),
                folder_ + QStringLiteral("resource-ja.txt"));
    UseLanguage("ja");
    Platform::CodePage::SetSystemCodePage("CP932");
  }
  // The code page returns to the saved value, but the language always goes to "en", the one the
  // other tests in this document rely on for their headings and messages.
  ~JapaneseSystem() {
    UseLanguage("en");
    Platform::CodePage::SetSystemCodePage(saved_);
  }

 private:
  void UseLanguage(const char* language) {
    QFile ini(folder_ + QStringLiteral("Orvik2.ini"));
    // Opening for writing empties the file, so LANGUAGE becomes its only setting.
    if (ini.open(QIODevice::WriteOnly)) ini.write(QByteArray("LANGUAGE=") + language + "\r\n");
    // Closing puts the text on disk before the folder is set and the texts are reset, so a later
    // lookup finds the new language.
    ini.close();
    Common::basCommonFunction::SetProgramFolder(folder_);
    Common::basCommonFunction::ResetResourceTexts();
  }
  QString folder_;
  QByteArray saved_;
};

TEST_F(MultiDayEntryFileTest, WriteThenReadGivesTheSameEntriesInBothForms) {
  // The same entries serve both passes, so the two forms are held to the same result.
  const MultiDayEntryTable entries = FullEntries();
  JapaneseSystem japanese(texts);
  for (const bool unicode : {true, false}) {
    SCOPED_TRACE(unicode ? "tab form" : "comma form");
    const QString path = Path(unicode ? QStringLiteral("MultiDayEntry.dat") : QStringLiteral("export.csv"));
    // The last two arguments are both true for the tab form and both false for the comma form.
    em::WriteMultiDayEntryFile(entries, kDays, path, unicode, unicode);
    read.Clear();
    errors.clear();
    Read(path);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    ExpectSameEntries(entries, read);
    // Proves that the round trip ran with Japanese headings, so the reader has recognised those
    // and not the English ones. value(0) gives an empty text if there is no line.
    const QString header = em::LoadTextLines(path, false, 0).value(0);
    EXPECT_TRUE(header.startsWith(QStringLiteral("エントリーID"))) << header.toStdString();
  }
}

TEST_F(MultiDayEntryFileTest, ExportQuotesCellsWithCommas) {
  const MultiDayEntryTable entries = FullEntries();
  em::WriteMultiDayEntryFile(entries, kDays, Path(QStringLiteral("export.csv")), false, false);
  QFile file(Path(QStringLiteral("export.csv")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The text parts checked below are plain ASCII, so the result does not depend on the code page;
  // the Japanese name in these entries is not looked at here.
  const QString text = QString::fromLocal8Bit(file.readAll());
  EXPECT_FALSE(text.startsWith(QChar(0xFEFF)));
  // The commas outside the quotes belong to the check: they show that the quoted text is one whole
  // cell.
  EXPECT_TRUE(text.contains(QStringLiteral(",\"Alpha, Beta\",")));
  EXPECT_TRUE(text.contains(QStringLiteral("\"Smith, Ann\"")));
  EXPECT_TRUE(text.contains(QStringLiteral("\"Land, North\"")));
  EXPECT_TRUE(text.contains(QStringLiteral("Entry ID,Class,Name,Name2,Club,Club2,Country,Country2,")));
  // The columns run day by day, all of D1 before the first of D2, and within a day the numbered
  // categories come last.
  EXPECT_TRUE(text.contains(QStringLiteral("Member1,Member2,Category1,Entry:D1,Class:D1,Course:D1,"
                                           "Stno:D1,Start:D1,Category1:D1,Category2:D1,Entry:D2,")));
  // A start time past midnight goes out as total hours.
  EXPECT_TRUE(text.contains(QStringLiteral(",25:30:00,")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
}

// One file text and what reading it must give. "entries" counts the entries that end up in the
// table, including one whose start time was refused.
struct ReadCase {
  const char* name;
  const char* text;     // the file, lines joined by CR LF
  int entries;
  QStringList errors;   // error lines, "{file}" standing for the file name
};

TEST_F(MultiDayEntryFileTest, ReaderTable) {
  const QString badTime = QStringLiteral("Wrong start time: ");
  const QString noId = QStringLiteral("No entry ID");
  const std::vector<ReadCase> cases{
      {"header only", "Entry ID\tName\tEntry:D1", 0, {}},
      {"blank lines", "\r\n\r\n\r\n", 0, {}},
      {"empty entry id", "Entry ID\tName\r\n1\tAnn\r\n\tBo\r\n3\tCy", 2, {noId + QStringLiteral(" ( {file}: 2 )")}},
      {"blank data lines skipped", "\r\nEntry ID,Name\r\n \t \r\n5,Ann", 1, {}},
      {"lines ending in LF", "Entry ID\tName\n1\tAnn\n2\tBo\n", 2, {}},
      {"lines ending in CR", "Entry ID\tName\r1\tAnn\r2\tBo", 2, {}},
      {"start time with its date", "Entry ID\tStart:D1\r\n1\t2024/05/01 10:00:00", 1, {}},
      {"start time past a day", "Entry ID\tStart:D1\r\n1\t25:30:00", 1, {}},
      {"start time of four days", "Entry ID\tName\tStart:D1\r\n1\tAnn\t96:00:00", 1,
       {badTime + QStringLiteral("96:00:00 ( {file}: 1 )")}},
      {"start time no time", "Entry ID\tStart:D1\r\n1\tlate", 1, {badTime + QStringLiteral("late ( {file}: 1 )")}},
  };
  // The check after the loop looks at what the last case left in the table, so that case has to
  // remain one with entry 1 and a refused start time.
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Path(QStringLiteral("case.dat"));
    WriteRaw(path, QString::fromUtf8(c.text), true);
    read.Clear();
    errors.clear();
    Read(path);
    EXPECT_EQ(read.Count(), c.entries);
    QStringList expected = c.errors;
    expected.replaceInStrings(QStringLiteral("{file}"), QStringLiteral("case.dat"));
    EXPECT_EQ(errors, expected);
  }
  // The entry whose start time was refused keeps the rest of its line.
  EXPECT_EQ(read.Item(QStringLiteral("MULTI_ENTRY_1"))->EventStartTime(QStringLiteral("D1")), 10.0);
}

// Which field each header cell fills, as one line under it reads.
TEST_F(MultiDayEntryFileTest, HeaderCellsAndTheFieldsTheyFill) {
  // The check gets the one entry read from the text, so each text needs exactly one data row.
  struct HeaderCase {
    const char* name;
    QString text;
    std::function<void(const clsMultiDayEntryData&)> check;
  };
  // Headings have several accepted spellings, in English and Japanese. A numbered member column
  // widens the entry's list: Member2 alone gives two members, the first one empty. Stage ids are
  // found whatever their case, so "day1" is also "DAY1", and the object id is built from the id in
  // capitals.
  const std::vector<HeaderCase> cases{
      {"aliases", QStringLiteral("EntryNumber\tClassName\tCompetitorName\tClub\r\n5\tM21\tAnn\tPine"),
       [](const clsMultiDayEntryData& e) {
         EXPECT_EQ(e.ClassName(), "M21");
         EXPECT_EQ(e.RunnerName1(), "Ann");
         EXPECT_EQ(e.ClubName1(), "Pine");
       }},
      {"Japanese headers", QString::fromUtf8("申込ID\tクラス\t氏名\r\n6\tW21\t花子"),
       [](const clsMultiDayEntryData& e) {
         EXPECT_EQ(e.ClassName(), "W21");
         EXPECT_EQ(e.RunnerName1(), QString::fromUtf8("花子"));
       }},
      {"Member and Member0 ignored", QStringLiteral("Entry ID\tMember\tMember0\tMember2\r\n7\tx\ty\tBo"),
       [](const clsMultiDayEntryData& e) {
         EXPECT_EQ(e.GroupMemberCount(), 2);
         EXPECT_EQ(e.GroupMemberName(1), "");
         EXPECT_EQ(e.GroupMemberName(2), "Bo");
       }},
      {"a stage's second category", QStringLiteral("Entry ID\tCategory2:D1\r\n8\tNight"),
       [](const clsMultiDayEntryData& e) {
         // Returns from this lambda only, before the next line would use a null pointer.
         ASSERT_TRUE(e.EventCategory("D1"));
         EXPECT_EQ(e.EventCategory("D1")->CategoryName(2), "Night");
       }},
      {"a lower-case stage id", QStringLiteral("Entry ID\tEntry:day1\tClass:day1\r\n9\t1\tM35"),
       [](const clsMultiDayEntryData& e) {
         EXPECT_TRUE(e.EventEntry("DAY1"));
         EXPECT_EQ(e.EventClassName("Day1"), "M35");
       }},
      {"of two columns of one field the later wins", QStringLiteral("Entry ID\tName\tName\r\n10\tFirst\tLater"),
       [](const clsMultiDayEntryData& e) { EXPECT_EQ(e.RunnerName1(), "Later"); }},
      {"an id in lower case", QStringLiteral("Entry ID\r\na12"),
       [](const clsMultiDayEntryData& e) { EXPECT_EQ(e.ObjectId(), "MULTI_ENTRY_A12"); }},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRaw(Path(), c.text, true);
    read.Clear();
    errors.clear();
    Read(Path());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    // Stops the test before Item(1) is asked of an empty table.
    ASSERT_EQ(read.Count(), 1);
    c.check(*read.Item(1));
  }
  // "007" and "7" are one entry: the second stops the reading.
  WriteRaw(Path(), QStringLiteral("Entry ID\r\n007\r\n7"), true);
  read.Clear();
  // The leading zeros are dropped, so both rows have the id "7". The exception comes at the second
  // row, and the first entry stays in the table, so a caller that catches it holds a partly filled
  // table.
  EXPECT_THROW(Read(Path()), Platform::RuntimeError);
  ASSERT_EQ(read.Count(), 1);
  EXPECT_EQ(read.Item(1)->EntryId(), "7");
  // LF ends lines as CR LF does, as in every other reader.
  WriteRaw(Path(), QStringLiteral("Entry ID\n1\n2"), true);
  read.Clear();
  Read(Path());
  EXPECT_EQ(read.Count(), 2);
}

TEST_F(MultiDayEntryFileTest, TheHeaderOfAnEmptyListAndOfASeriesWithoutStages) {
  // With no entries the header still has the five leading columns and three for each day, so the
  // file shows its layout.
  em::WriteMultiDayEntryFile(MultiDayEntryTable(), kDays, Path(), true, true);
  EXPECT_EQ(Lines(Path()).first(), QStringLiteral("Entry ID\tClass\tName\tClub\tCard Number\tEntry:D1\tStno:D1"
                                                   "\tStart:D1\tEntry:D2\tStno:D2\tStart:D2"));
  MultiDayEntryTable entries;
  Add(entries, Entry(QStringLiteral("1")));
  em::WriteMultiDayEntryFile(entries, QStringList(), Path(), true, true);
  EXPECT_EQ(Lines(Path()).first(), QStringLiteral("Entry ID\tClass\tName\tClub\tCard Number"));
  // A card number that was never set is written as an empty cell, not as 0; it is the reason for
  // the tab at the end.
  EXPECT_EQ(Lines(Path())[1], QStringLiteral("1\tM21\tRunner\tOK Pine\t"));
}

TEST_F(MultiDayEntryFileTest, StartTimePastADayReadsBackAsWritten) {
  WriteRaw(Path(), QStringLiteral("Entry ID\tStart:D1\r\n1\t25:30:00"), true);
  // The value read is 1.0625 days and must not be folded to 1:30:00, which would put this runner
  // before those who started in the evening.
  Read(Path());
  ASSERT_EQ(read.Count(), 1);
  EXPECT_EQ(read.Item(1)->EventStartTimeToString(QStringLiteral("D1")), QStringLiteral("25:30:00"));
}

// The date of a start cell names the race day; the start is its time of day.
TEST_F(MultiDayEntryFileTest, AStartCellWithADateGivesItsTimeOfDay) {
  // A day number counted into the start would push it far past the four-day limit and have it
  // refused. The second cell has no seconds and reads as 9:05:00.
  WriteRaw(Path(), QStringLiteral("Entry ID\tStart:D1\tStart:D2\n1\t2024/05/01 10:00:00\t2024/05/02 9:05\n"), true);
  Read(Path());
  EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
  ASSERT_EQ(read.Count(), 1);
  EXPECT_EQ(read.Item(1)->EventStartTimeToString(QStringLiteral("D1")), QStringLiteral("10:00:00"));
  EXPECT_EQ(read.Item(1)->EventStartTimeToString(QStringLiteral("D2")), QStringLiteral("9:05:00"));
}

TEST_F(MultiDayEntryFileTest, CellRules) {
  struct Cell {
    QString sex;
    OrvikRunnerSex wantSex;
    QString notCompete;
    bool wantFlag;
  };
  // The letters M and H give male, W, F and D female, and so do the two Japanese characters for
  // man and woman. The match is case-sensitive: a small "m" gives None. The flag is set by "1",
  // "yes" and "x" and left off by "0" and an empty cell.
  const std::vector<Cell> cells{
      {QStringLiteral("M"), OrvikRunnerSex::Male, QStringLiteral("1"), true},
      {QStringLiteral("H"), OrvikRunnerSex::Male, QStringLiteral("yes"), true},
      {QStringLiteral("W"), OrvikRunnerSex::Female, QStringLiteral("x"), true},
      {QStringLiteral("F"), OrvikRunnerSex::Female, QStringLiteral("0"), false},
      {QStringLiteral("D"), OrvikRunnerSex::Female, QString(), false},
      {QString(QChar(0x7537)), OrvikRunnerSex::Male, QString(), false},
      {QString(QChar(0x5973)), OrvikRunnerSex::Female, QString(), false},
      {QStringLiteral("m"), OrvikRunnerSex::None, QString(), false},
  };
  QString text = QStringLiteral("Entry ID\tSex\tNotCompete\tMember3");
  // The id is filled in first, then the three texts in one call, so a text can't be taken for a
  // later place mark. Ids run from 1, and only the first row has a value under Member3.
  for (size_t i = 0; i < cells.size(); ++i)
    text += QStringLiteral("\r\n%1\t%2\t%3\t%4").arg(i + 1).arg(cells[i].sex, cells[i].notCompete,
                                                       i == 0 ? QStringLiteral("Third") : QString());
  WriteRaw(Path(), text, true);
  Read(Path());
  ASSERT_EQ(read.Count(), static_cast<int>(cells.size()));
  for (size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(cells[i].sex.toStdString());
    // Ids, and items of the table, count from 1, while the list of cases counts from 0.
    const auto& entry = read.Item(static_cast<int>(i) + 1);
    EXPECT_EQ(entry->Sex(), cells[i].wantSex);
    EXPECT_EQ(entry->NotCompeteFlag(), cells[i].wantFlag);
  }
  const auto& first = read.Item(1);
  // A value under Member3 makes the list three long, with the first two names empty.
  EXPECT_EQ(first->GroupMemberCount(), 3);
  EXPECT_EQ(first->GroupMemberName(1), QString());
  EXPECT_EQ(first->GroupMemberName(3), QStringLiteral("Third"));
  // The same column with an empty cell adds no members, so the heading alone does not widen an
  // entry.
  EXPECT_EQ(read.Item(2)->GroupMemberCount(), 0);
}

TEST_F(MultiDayEntryFileTest, QuotedCommaNameInCodePageForm) {
  WriteRaw(Path(QStringLiteral("in.csv")),
           QStringLiteral("Entry ID,Name,Club\r\n4,\"Smith, Ann\",Pine"), false);
  Read(Path(QStringLiteral("in.csv")));
  ASSERT_EQ(read.Count(), 1);
  // The quotes are removed and the comma inside them does not split the cell; otherwise " Ann"
  // would land in the club column.
  EXPECT_EQ(read.Item(1)->RunnerName1(), QStringLiteral("Smith, Ann"));
  EXPECT_EQ(read.Item(1)->ClubName1(), QStringLiteral("Pine"));
}

// Numbered columns come from the file's header: a number the writer could
// never write refuses the file instead of growing an entry's list to it.
TEST_F(MultiDayEntryFileTest, NumberedColumnsBeyondTheWriterAreRefused) {
  for (const QString& header : {QStringLiteral("Member 200000000"), QStringLiteral("Category 200000000"),
                               QStringLiteral("Category200000000:D1")}) {
    SCOPED_TRACE(header.toStdString());
    WriteRaw(Path(), QStringLiteral("Entry ID\t") + header + QStringLiteral("\r\n1\tX"), true);
    read.Clear();
    errors.clear();
    // Caught by hand because the text of the error is checked as well, which EXPECT_THROW can't
    // do.
    try {
      Read(Path());
      ADD_FAILURE() << "read";
    } catch (const Platform::RuntimeError& error) {
      EXPECT_TRUE(error.description().contains(QStringLiteral("MultiDayEntry.dat: 0")))
          << error.description().toStdString();
    }
    // The header is refused before a row is read, so no entry gets into the table.
    EXPECT_EQ(read.Count(), 0);
  }
  // The writer's largest number still reads.
  WriteRaw(Path(), QStringLiteral("Entry ID\tMember99\r\n1\tX"), true);
  read.Clear();
  Read(Path());
  ASSERT_EQ(read.Count(), 1);
  // One filled cell under Member99 gives the entry 99 members, which shows how far a single
  // heading can stretch the list.
  EXPECT_EQ(read.Item(1)->GroupMemberCount(), 99);
}

TEST_F(MultiDayEntryFileTest, FailuresReachTheCaller) {
  // "01" loses its zero and repeats the id "1", so the second row throws while the first entry
  // stays.
  WriteRaw(Path(), QStringLiteral("Entry ID\r\n1\r\n01"), true);
  EXPECT_THROW(Read(Path()), Platform::RuntimeError);
  EXPECT_EQ(read.Count(), 1);
  QString wide = QStringLiteral("Entry ID");
  // With the id column this makes 101 columns. The headings are unknown ones, so it is the number
  // of columns that is refused, not a field.
  for (int i = 0; i < 100; ++i) wide += QStringLiteral("\tX%1").arg(i);
  WriteRaw(Path(), wide + QStringLiteral("\r\n1"), true);
  EXPECT_THROW(Read(Path()), Platform::RuntimeError);
  // Missing file: nothing, no error.
  read.Clear();
  // A missing file looks just like an empty list to the caller, with no entries, no error line and
  // no exception.
  Read(Path(QStringLiteral("none.dat")));
  EXPECT_EQ(read.Count(), 0);
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MultiDayEntryFileTest, WriterRefusesTooManyColumnsAndKeepsTheOldFile) {
  WriteRaw(Path(), QStringLiteral("old"), false);
  MultiDayEntryTable entries;
  auto entry = Entry(QStringLiteral("1"));
  // Five leading columns, 95 members and three columns for each of two days come to 106.
  entry->setGroupMemberCount(95);
  Add(entries, entry);
  EXPECT_THROW(em::WriteMultiDayEntryFile(entries, kDays, Path(), true, true), Platform::RuntimeError);
  QStringList many;
  // The "<=" makes one day more than the writer allows. The list of entries is empty, so the days
  // alone cause the refusal.
  for (int i = 0; i <= em::kMaxEntryFileDays; ++i) many << QStringLiteral("E%1").arg(i);
  EXPECT_THROW(em::WriteMultiDayEntryFile(MultiDayEntryTable(), many, Path(), true, true),
               Platform::RuntimeError);
  // Both refusals must come before the file is opened for writing, since opening would already
  // have destroyed the old content.
  EXPECT_EQ(Lines(Path()), QStringList{QStringLiteral("old")});
}

// The delivered fixtures: the stored form and the export of one list.
TEST_F(MultiDayEntryFileTest, FixturesOfBothFormsReadAlike) {
  const QString fixtures = qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/tests/fixtures/multidayentry/");
  Read(fixtures + QStringLiteral("MultiDayEntry.dat"));
  EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
  ASSERT_EQ(read.Count(), 3);
  MultiDayEntryTable exported;
  QStringList exportErrors;
  // The export goes into its own table and error list, because it holds the same ids as the stored
  // form and the two are compared afterwards.
  em::ReadMultiDayEntryFile(fixtures + QStringLiteral("export.csv"), exported, exportErrors);
  EXPECT_TRUE(exportErrors.isEmpty());
  // The stored form serves as the expected side, so a value missing from the export shows up as a
  // difference.
  ExpectSameEntries(read, exported);
  const auto& seven = read.Item(QStringLiteral("MULTI_ENTRY_7"));
  EXPECT_EQ(seven->ClubName1(), QStringLiteral("Alpha, Beta"));
  EXPECT_EQ(seven->EventStartTimeToString(QStringLiteral("D2")), QStringLiteral("25:30:00"));
  EXPECT_EQ(seven->EventCategory(QStringLiteral("D1"))->CategoryName(1), QStringLiteral("Night"));
  EXPECT_EQ(read.Item(QStringLiteral("MULTI_ENTRY_100"))->RunnerName1(), QStringLiteral("Lee, Chris"));
}

TEST(CbasGeneralReplaceText, ReplacesEveryOccurrence) {
  using Common::CbasGeneral::ReplaceText;
  EXPECT_EQ(ReplaceText(QStringLiteral("Open $1 now?"), QStringLiteral("$1"), QStringLiteral("a.dat")),
            QStringLiteral("Open a.dat now?"));
  // A text without the mark comes back unchanged.
  EXPECT_EQ(ReplaceText(QStringLiteral("no mark"), QStringLiteral("$1"), QStringLiteral("x")),
            QStringLiteral("no mark"));
  // The search goes from left to right and resumes after the part it replaced: the first two
  // letters become "b", the single "a" left over no longer matches, and the result is "ba".
  EXPECT_EQ(ReplaceText(QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("b")), QStringLiteral("ba"));
}

}  // namespace
}  // namespace OrvikEventManager2::Testing
