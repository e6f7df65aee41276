/*
 * Runner lists are written as text here and compared cell by cell, first as exact expected lines
 * and then by loading them back through the table loaders. Runners are built in memory, turned
 * into a header and rows by basRunnerList, and in the reload test parsed into a fresh
 * TableTestOwner. Six standard columns appear whenever no header is given, and further columns
 * depend on what the runners hold and on the option names passed in. Column order matters
 * throughout, because the expected strings spell out whole lines, including trailing empty cells.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TableTestOwner.h"
#include "client/data/basClassTable.h"
#include "client/data/basCourseTable.h"
#include "client/data/basRunnerList.h"
#include "client/data/basRunnerListTable.h"
#include "client/entities/clsManagerRunner.h"
#include "common/DelimiterTokens.h"
#include "platform/RuntimeError.h"
#include "support/InstalledTexts.h"
#include "support/RuntimeErrorCode.h"

namespace OrvikClient2 {
namespace {

using basRunnerList::RunnerCollection;
using Testing::TableTestOwner;

const QString kCrLf = QStringLiteral("\r\n");
const QString kLine = Common::DelimiterTokens::kLineDelimiter;
constexpr QChar kTab = QLatin1Char('\t');
constexpr QChar kComma = QLatin1Char(',');
// Times are fractions of a day, so 10.0 / 24.0 is ten in the morning and is written as 10:00:00.
constexpr double kTenOClock = 10.0 / 24.0;

std::shared_ptr<clsManagerRunner> Runner(int startNumber, const QString& className,
                                         const QString& name, const QString& club) {
  auto runner = std::make_shared<clsManagerRunner>();
  runner->setStartNumber(startNumber);
  runner->setClassName(className);
  runner->setRunnerName1(name);
  runner->setClubName1(club);
  return runner;
}

// The defaults let both regular and open entries through, so a test passes the two flags only when
// it wants to filter. Rows are joined with CR LF, which is why later tests cut the header off with
// section(kCrLf, 1).
QString Text(const RunnerCollection& runners, QChar separator, const QString& header = QString(),
             const QStringList& optionFields = {}, bool regular = true, bool open = true) {
  return basRunnerList::CreateRunnerListText(runners, optionFields, regular, open, header, kCrLf,
                                             separator);
}

class basRunnerListTest : public ::testing::Test {
 protected:
  InstalledTexts texts;
};

// The runner has neither start time nor card number, and both cells must stay empty instead of
// showing a zero. The row therefore ends in two separators, and no line break follows the last
// row.
TEST_F(basRunnerListTest, TheStandardHeaderAndOneRunnerInEitherSeparator) {
  const RunnerCollection runners{Runner(12, "M21", "Anna Berg", "OK Linne")};
  EXPECT_EQ(Text(runners, kTab),
            "Start Number\tClass\tName\tClub\tStart Time\tCard Number\r\n"
            "12\tM21\tAnna Berg\tOK Linne\t\t");
  EXPECT_EQ(Text(runners, kComma),
            "Start Number,Class,Name,Club,Start Time,Card Number\r\n12,M21,Anna Berg,OK Linne,,");
}

TEST_F(basRunnerListTest, FieldsThatSomeRunnerHoldsGetAColumnForEveryRunner) {
  auto anna = Runner(1, "W21", "Anna", "A");
  anna->setCardNumber(1234);
  anna->setCardNumber2(5678);
  anna->setCompetitorId("X1");
  anna->setCompetitorId2("X2");
  anna->setStartListStartTime(kTenOClock);
  anna->setSex(OrvikRunnerSex::Female);
  // Setting only the second member still produces a Member:1 column, since numbered columns run
  // from 1 up to the highest one in use. Anna's row has an empty cell there, followed by Cy.
  anna->setGroupMemberName(2, "Cy");
  auto bo = Runner(2, "M21", "Bo", "B");
  bo->setCardNumber(42);
  bo->setAge(40);
  bo->setNotCompeteFlag(true);
  bo->setCategoryName(1, "Vets");
  EXPECT_EQ(Text({anna, bo}, kComma),
            "Start Number,Class,Name,Club,Start Time,Card Number,Age,Sex,NotCompete,Card Number2,"
            "Competitor ID,Competitor ID2,Member:1,Member:2,Category:1\r\n"
            "1,W21,Anna,A,10:00:00,1234,,F,,5678,X1,X2,,Cy,\r\n"
            "2,M21,Bo,B,,42,40,,1,,,,,,Vets");
}

// Columns are settled from the whole collection before the regular and open flags filter the rows.
// Oli's memo creates the Memo column even when Oli is left out, so Ann's row ends in three empty
// cells: start time, card number and memo.
TEST_F(basRunnerListTest, OpenEntriesLeftOutStillDecideTheColumns) {
  auto regular = Runner(1, "M21", "Ann", "A");
  auto open = Runner(900, "M21", "Oli", "B");
  open->setOpenEntryFlag(true);
  open->setMemo("paid");
  EXPECT_EQ(Text({regular, open}, kComma, QString(), {}, true, false),
            "Start Number,Class,Name,Club,Start Time,Card Number,Memo\r\n1,M21,Ann,A,,,");
  EXPECT_EQ(Text({regular, open}, kComma, QString(), {}, false, true),
            "Start Number,Class,Name,Club,Start Time,Card Number,Memo\r\n900,M21,Oli,B,,,paid");
}

// The given header fixes the order of its four columns. The standard ones it lacks, Club, Start
// Time and Card Number, are appended next, and then Meal. Shirt is both in the header and in the
// option list, yet it appears once.
TEST_F(basRunnerListTest, AGivenHeaderKeepsItsColumnsAndGainsOnlyTheMissingOnes) {
  auto runner = Runner(3, "M21", "Ann", "A");
  runner->OptionValueTable().Add("L", "Shirt");
  runner->OptionValueTable().Add("yes", "Meal");
  EXPECT_EQ(Text({runner}, kTab, "Name\tStart Number\tShirt\tClass", {"Shirt", "Meal"}),
            "Name\tStart Number\tShirt\tClass\tClub\tStart Time\tCard Number\tMeal\r\n"
            "Ann\t3\tL\tM21\tA\t\t\tyes");
}

TEST_F(basRunnerListTest, MoreThanAHundredColumnsAreRefused) {
  QStringList options;
  // With the six standard columns, 95 options make 101, one more than the hundred named in the
  // test.
  for (int k = 0; k < 95; ++k) options << QStringLiteral("Option%1").arg(k);
  EXPECT_EQ(TestSupport::RuntimeErrorCode(
                [&] { Text({Runner(1, "M21", "Ann", "A")}, kComma, QString(), options); }),
            Platform::ErrorCode::SubscriptOutOfRange);
}

TEST_F(basRunnerListTest, CommaExportsQuoteCellsAsSpreadsheetsDo) {
  auto runner = Runner(4, "M21", "Ann \"Ace\" Berg", "Club, B");
  runner->setMemo("a\tb");
  const QString text = Text({runner}, kComma);
  // Quoting depends on the separator in use. A cell holding a double quote or a tab is quoted in
  // both forms, but "Club, B" needs quotes only between commas. Quotes inside a quoted cell are
  // doubled.
  EXPECT_EQ(text.section(kCrLf, 1), "4,M21,\"Ann \"\"Ace\"\" Berg\",\"Club, B\",,,\"a\tb\"");
  EXPECT_EQ(Text({runner}, kTab).section(kCrLf, 1),
            "4\tM21\t\"Ann \"\"Ace\"\" Berg\"\tClub, B\t\t\t\"a\tb\"");
  EXPECT_EQ(basRunnerList::CsvLineToTabLine("12,\"Club, B\",x"), "12\tClub, B\tx");
  // Converting the comma row must give exactly the row written with tabs, so cells are unquoted
  // and then quoted again by the tab rules. The quotes around "Club, B" disappear on the way,
  // while those around the memo remain.
  EXPECT_EQ(basRunnerList::CsvLineToTabLine(text.section(kCrLf, 1)),
            Text({runner}, kTab).section(kCrLf, 1));
  EXPECT_EQ(basRunnerList::CsvLineToTabLine(QString()), QString());
  EXPECT_EQ(basRunnerList::QuoteCsvField("Club, B"), "\"Club, B\"");
  EXPECT_EQ(basRunnerList::QuoteCsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(basRunnerList::QuoteCsvField("plain"), "plain");
}

TEST_F(basRunnerListTest, TheStoredTableTurnsToTabsWhenAnyCellNeedsThem) {
  auto plain = Runner(5, "M21", "Ann", "A");
  // No cell here contains a comma, quote or tab, so the table uses commas even though the header
  // was handed over with tabs.
  EXPECT_EQ(basRunnerList::CreateRunnerListTable({plain}, {}, true, false, QString(),
                                                 "Start Number\tName"),
            "Start Number,Name,Class,Club,Start Time,Card Number" + kLine + "5,Ann,M21,A,,");
  // One such memo switches the whole table to tabs, the header and the plain runner's row
  // included, because a table has a single separator.
  for (const char* memo : {"a, b", "a\"b", "a\tb"}) {
    SCOPED_TRACE(memo);
    auto runner = Runner(6, "M21", "Bo", "B");
    runner->setMemo(QString::fromUtf8(memo));
    const QString table = basRunnerList::CreateRunnerListTable({plain, runner}, {}, true, false,
                                                               QString(), QString());
    EXPECT_TRUE(table.startsWith("Start Number\tClass\t")) << table.toStdString();
    // Two delimiters separate three lines, the header and two rows, so none may trail at the end.
    EXPECT_EQ(table.count(kLine), 2);
  }
}

// Writes the runners, loads the text with the runner-list loader of the
// data folder, and gives the loaded owner.
void Reload(const RunnerCollection& runners, QChar separator, const QString& lineSeparator,
            TableTestOwner& owner) {
  // Order matters: classes refer to course A and runners refer to classes M21 and W21, so each
  // table is loaded before the one that names its entries.
  basCourseTable::LoadCourseTable({"Course,1,F", "A,31,F"}, owner.tables);
  basClassTable::LoadClassTable({"Class,Course", "M21,A", "W21,A"}, owner.tables);
  // Open entries are filtered out here, so runners passed to this helper must be regular ones to
  // be reloaded.
  const QString text = basRunnerList::CreateRunnerListText(runners, {"Shirt"}, true, false,
                                                           QString(), lineSeparator, separator);
  basRunnerListTable::LoadRunnerList(
      text.split(lineSeparator), basRunnerListTable::RunnerList::StartList, owner.tables, owner);
}

TEST_F(basRunnerListTest, StartListsReloadWithoutLossInEitherSeparator) {
  auto anna = Runner(1, "W21", "Anna \"Ace\" Berg", "Club, B");
  anna->setRunnerName2("Berg, Anna");
  // The values mix quotes, commas and a tab so that each separator meets cells it has to quote.
  anna->setClubName2("B\tClub");
  anna->setCountryName1("SWE");
  anna->setAge(34);
  anna->setSex(OrvikRunnerSex::Female);
  anna->setStartListStartTime(kTenOClock);
  anna->setCardNumber(1234);
  anna->setCardNumber2(5678);
  anna->setCardMemo("rental, red");
  anna->setPhoneNumber("555");
  anna->setMemo("said \"late\"");
  anna->setCompetitorId("X1");
  anna->setCompetitorId3("X3");
  anna->setMultiDayEntryId("E1");
  anna->setGroupMemberName(1, "Cy, Jr");
  anna->setCategoryName(1, "Vets");
  anna->setMassStartFlag(true);
  anna->OptionValueTable().Add("L, tall", "Shirt");
  auto bo = Runner(2, "M21", "Bo", "");
  bo->setSex(OrvikRunnerSex::Male);
  bo->setNotCompeteFlag(true);
  const RunnerCollection runners{anna, bo};

  // The last pair uses the line delimiter of stored tables instead of CR LF, so reloading is
  // checked for both line endings with commas.
  for (const auto& [separator, lineSeparator] :
       {std::pair{kComma, kCrLf}, std::pair{kTab, kCrLf}, std::pair{kComma, kLine}}) {
    SCOPED_TRACE(QStringLiteral("separator %1").arg(separator).toStdString());
    TableTestOwner owner;
    Reload(runners, separator, lineSeparator, owner);
    EXPECT_TRUE(owner.tables.Errors.isEmpty()) << owner.ErrorKeys().join(' ').toStdString();
    const clsRunnerData* a = owner.Runner(1);
    // A fatal assertion is needed here, because the lines below dereference the pointer.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ClassName(), "W21");
    EXPECT_EQ(a->RunnerName1(), anna->RunnerName1());
    EXPECT_EQ(a->RunnerName2(), anna->RunnerName2());
    EXPECT_EQ(a->ClubName1(), anna->ClubName1());
    EXPECT_EQ(a->ClubName2(), anna->ClubName2());
    EXPECT_EQ(a->CountryName1(), "SWE");
    EXPECT_EQ(a->Age(), 34);
    EXPECT_EQ(a->Sex(), OrvikRunnerSex::Female);
    // The start time passes through text as hours, minutes and seconds, so the day fraction is
    // compared with a tolerance.
    EXPECT_NEAR(a->StartListStartTime(), kTenOClock, 1e-9);
    EXPECT_EQ(a->CardNumberAt(1), 1234);
    EXPECT_EQ(a->CardNumberAt(2), 5678);
    EXPECT_EQ(a->CardMemo(), anna->CardMemo());
    EXPECT_EQ(a->PhoneNumber(), "555");
    EXPECT_EQ(a->Memo(), anna->Memo());
    EXPECT_EQ(a->CompetitorId(), "X1");
    // The second ID was left unset between the first and third, and the gap must not shift X3 into
    // its place.
    EXPECT_EQ(a->CompetitorId2(), "");
    EXPECT_EQ(a->CompetitorId3(), "X3");
    EXPECT_EQ(a->MultiDayEntryId(), "E1");
    EXPECT_EQ(a->GroupMemberName(1), "Cy, Jr");
    EXPECT_EQ(a->CategoryName(1), "Vets");
    EXPECT_TRUE(a->MassStartFlag());
    EXPECT_EQ(a->OptionValue("Shirt"), "L, tall");
    const clsRunnerData* b = owner.Runner(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Sex(), OrvikRunnerSex::Male);
    EXPECT_TRUE(b->NotCompeteFlag());
    // Empty cells come back as the unset values: kNoTime for the start time and 0 for the card
    // number.
    EXPECT_EQ(b->StartListStartTime(), kNoTime);
    EXPECT_EQ(b->CardNumberAt(1), 0);
  }
}

}  // namespace
}  // namespace OrvikClient2
