/*
 * Checks the reading and writing of the start list and the open list against small point, course
 * and class tables. Loading sends every accepted line through EnterRunner of the owner, which
 * decides whether a start number is free, while problems gather in the error table. Both lists go
 * into the same runner table, so the order of the loads matters. The writer works from the loaded
 * runners and the header kept by the start list load, which is why the writing tests load first
 * and then read their output into fresh tables.
 */
#include <gtest/gtest.h>

#include "TableTestOwner.h"
#include "client/data/basClassTable.h"
#include "client/data/basCourseTable.h"
#include "client/data/basRunnerListTable.h"
#include "platform/DateSerial.h"
#include "platform/RuntimeError.h"

namespace {

using namespace OrvikClient2;
using basRunnerListTable::RunnerList;
using OrvikClient2::Testing::FixtureLines;
using OrvikClient2::Testing::TableTestOwner;

using Platform::DateSerial::kSecond;

class basRunnerListTableTest : public ::testing::Test {
 protected:
  void SetUp() override { Prepare(owner); }
  // Static and with the owner as argument, so that tests with a second owner, or one derived from
  // TableTestOwner, start from the same tables. Courses go in before the classes that name them.
  static void Prepare(TableTestOwner& target) {
    basCourseTable::LoadIntermediatePointTable({"Point", "Radio 1"}, target.tables);
    basCourseTable::LoadCourseTable({"Course,1,F", "A,31,F", "B,32,F"}, target.tables);
    basClassTable::LoadClassTable({"Class,Course", "M21,A", "W21,B", "M16,B"}, target.tables);
  }
  // Loads add up in the same owner: a second call keeps the runners and messages of the first.
  void Load(const QStringList& lines, RunnerList list = RunnerList::StartList) {
    basRunnerListTable::LoadRunnerList(lines, list, owner.tables, owner);
  }
  // Only for start numbers already loaded, as the runner is used without a null check.
  int Card(int startNumber, int card = 1) {
    return owner.Runner(startNumber)->CardNumberAt(card);
  }

  TableTestOwner owner;
};

TEST_F(basRunnerListTableTest, FieldsOfALine) {
  // Headings may come in any order, and a quoted cell such as "Club, B" keeps its comma.
  Load({"Start Number,Class,Name,Club,Sex,Start,Course,Age,Card,Name2,Memo,Phone",
        "12,M21,Runner One,Club A,W,10:02:00,B,34,8001001,ランナー,seed,090",
        "13,M21,Runner Two,\"Club, B\",男,0:00:00,,,8001001,,,", "14,W21,Runner Three,,x,,,,,,,"});
  EXPECT_TRUE(owner.tables.Errors.isEmpty()) << owner.ErrorKeys().join(' ').toStdString();
  clsRunnerData* one = owner.Runner(12);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->ClassName(), QStringLiteral("M21"));
  // W gives female and 男 male; the "x" of runner 14 gives none, without a message.
  EXPECT_EQ(one->Sex(), OrvikRunnerSex::Female);
  // 10:02:00 is 36120 seconds after midnight.
  EXPECT_NEAR(one->StartListStartTime(), (10 * 3600 + 120) * kSecond, 1e-9);
  EXPECT_EQ(one->RunnerName2(), QStringLiteral("ランナー"));
  EXPECT_EQ(one->Age(), 34);
  EXPECT_EQ(one->Memo(), QStringLiteral("seed"));
  EXPECT_EQ(one->PhoneNumber(), QStringLiteral("090"));
  EXPECT_EQ(owner.runners.Count(), 3);
  // Card numbers are not unique: both runners hold 8001001.
  EXPECT_EQ(Card(12), 8001001);
  EXPECT_EQ(Card(13), 8001001);
  EXPECT_EQ(owner.Runner(13)->ClubName1(), QStringLiteral("Club, B"));
  EXPECT_EQ(owner.Runner(13)->Sex(), OrvikRunnerSex::Male);
  // Midnight is a real start time of 0.0 and must stay distinct from the empty cell of runner 14,
  // which gives kNoTime.
  EXPECT_EQ(owner.Runner(13)->StartListStartTime(), 0.0);
  EXPECT_EQ(owner.Runner(14)->Sex(), OrvikRunnerSex::None);
  EXPECT_EQ(owner.Runner(14)->StartListStartTime(), kNoTime);
  EXPECT_EQ(one->IntermediateTime(1), 0.0);
  // The header is kept joined by tabs even when the file used commas; WriteRunnerList takes its
  // columns from it.
  EXPECT_EQ(owner.tables.StartListFieldString,
            QStringLiteral("Start Number\tClass\tName\tClub\tSex\tStart\tCourse\tAge\tCard\tName2\t"
                           "Memo\tPhone"));
  // One card column alone does not raise the flag, even with the same card given to two runners.
  EXPECT_FALSE(owner.tables.UseMultiCardFlag);
}

// Wrong classes, courses and start times cost the runner only that value. A start number of 0 or
// one already taken costs the whole line.
TEST_F(basRunnerListTableTest, ErrorsKeepOrDropTheRunner) {
  Load({"Start Number,Class,Course,Start,Category", "1,m21,,,W35", "2,X21,,,", "3,,b,,", "4,,Z,,",
        "5,,,abc,", "0,M21,,,H21", ",,,,", "6,,,,W35", "1,,,,"});
  EXPECT_EQ(owner.ErrorKeys(),
            QStringList({"RES_CLIENT_WRONG_CLASS_2@1", "RES_CLIENT_WRONG_CLASS@2",
                         "RES_CLIENT_WRONG_COURSE_2@3", "RES_CLIENT_WRONG_COURSE@4",
                         "RES_CLIENT_WRONG_START_TIME@5", "RES_CLIENT_WRONG_START_NUMBER@6",
                         "RES_CLIENT_DUPLICATE_START_NUMBER@9"}));
  EXPECT_EQ(owner.tables.Errors[0].Value, QStringLiteral("m21"));
  // Start numbers in messages are padded to three digits.
  EXPECT_EQ(owner.tables.Errors[6].Value, QStringLiteral("(001)"));
  // Runners 1 to 6 are entered; the line with 0 and the second 1 are not.
  EXPECT_EQ(owner.runners.Count(), 6);
  // A match by case alone is not accepted as the class: the runner stays without one.
  EXPECT_EQ(owner.Runner(1)->ClassData(), nullptr);
  EXPECT_EQ(owner.Runner(3)->SpecificCourseData(), nullptr);
  EXPECT_EQ(owner.Runner(5)->StartListStartTime(), kNoTime);
  // A category named once by a dropped line is still created; W35 is shared.
  ASSERT_EQ(owner.tables.CategoryDataTable.Count(), 2);
  EXPECT_EQ(owner.Runner(1)->CategoryData(1), owner.Runner(6)->CategoryData(1));
}

// An entry that fails for another cause than a taken start number is
// reported with that cause, and the lines after it still load.
TEST_F(basRunnerListTableTest, FailedEntryReportsItsOwnCause) {
  // Throws for start number 2 and passes the others on. A thrown error and a false return have to
  // be told apart, since false alone means the number is taken.
  struct FailingOwner : TableTestOwner {
    bool EnterRunner(const std::shared_ptr<clsRunnerData>& runner) override {
      if (runner->StartNumber() == 2)
        throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                     QStringLiteral("broken index"));
      return TableTestOwner::EnterRunner(runner);
    }
  } failing;
  Prepare(failing);
  basRunnerListTable::LoadRunnerList({"Start Number,Class", "1,M21", "2,M21", "3,M21"},
                                     RunnerList::StartList, failing.tables, failing);
  EXPECT_EQ(failing.ErrorKeys(), QStringList({"RES_CLIENT_RUNNER_NOT_ENTERED@2"}));
  // The value joins the padded start number with the text of the error.
  EXPECT_EQ(failing.tables.Errors[0].Value, QStringLiteral("(002): broken index"));
  // Runners 1 and 3; the failure in between does not end the load.
  EXPECT_EQ(failing.runners.Count(), 2);
}

TEST_F(basRunnerListTableTest, OpenListEntersNotStarted) {
  Load({"Start Number,Class,Name,Fee", "12,M21,A,1000"});
  Load({"Start Number,Class,Name,Fee,Shirt", "12,M21,Again,500,L", "13,W21,Day entry,500,M"},
       RunnerList::OpenList);
  // Start number 12 is already held by the start list, so the open list line is refused and the
  // runner keeps the name A.
  EXPECT_EQ(owner.ErrorKeys(), QStringList{"RES_CLIENT_DUPLICATE_START_NUMBER@1"});
  EXPECT_EQ(owner.tables.Errors[0].Value, QStringLiteral("(012)"));
  EXPECT_EQ(owner.tables.Errors[0].FileName, QStringLiteral("Openlist.dat"));
  EXPECT_EQ(owner.Runner(12)->RunnerName1(), QStringLiteral("A"));
  clsRunnerData* open = owner.Runner(13);
  EXPECT_TRUE(open->OpenEntryFlag());
  // An open list runner begins as not started, with the result DNS and a finish time of -1, until
  // something else is recorded.
  EXPECT_EQ(open->CompulsoryResult(), QStringLiteral("DNS"));
  EXPECT_EQ(open->CompulsoryFinishTime(), -1.0);
  EXPECT_FALSE(owner.Runner(12)->OpenEntryFlag());
  // Fee occurs in both lists but is registered once; Shirt is the second field.
  EXPECT_EQ(owner.tables.RunnerDataOptionFieldTable.Count(), 2);
  EXPECT_EQ(open->OptionValue(QStringLiteral("Shirt")), QStringLiteral("M"));
}

TEST_F(basRunnerListTableTest, FlagsCardsMembersAndCategories) {
  Load(
      {"Start Number,Card,Card2,SI-Card 5,Open,MassStart,Member1,Group 3,Category,Category2,"
       "Competitor ID,Competitor ID3,Entry ID",
       "1,100,,500,0,1,Ann,Bob,W35,Club champs,J1,J3,007", "2,200,,,x,,,,W35,,,,"});
  // Raised here because the header has columns for further cards.
  EXPECT_TRUE(owner.tables.UseMultiCardFlag);
  clsRunnerData* one = owner.Runner(1);
  EXPECT_EQ(Card(1), 100);
  // The number at the end of a heading picks the card, so 500 becomes the fifth card although the
  // cells for the second are empty and others are absent.
  EXPECT_EQ(Card(1, 5), 500);
  // A 0 in the Open column means no, any other text such as the "x" of runner 2 means yes.
  EXPECT_FALSE(one->NotCompeteFlag());
  EXPECT_TRUE(one->MassStartFlag());
  EXPECT_TRUE(owner.Runner(2)->NotCompeteFlag());
  // The count is the highest member number used, not the number of names: Ann is 1, Bob is 3 and
  // the missing second member is counted.
  EXPECT_EQ(one->GroupMemberCount(), 3);
  EXPECT_EQ(one->GroupMemberName(3), QStringLiteral("Bob"));
  EXPECT_EQ(one->CategoryName(2), QStringLiteral("Club champs"));
  EXPECT_EQ(one->CompetitorId3(), QStringLiteral("J3"));
  // The entry id is read as a number, so "007" loses its zeros.
  EXPECT_EQ(one->MultiDayEntryId(), QStringLiteral("7"));
  // W35, shared by both runners, and "Club champs".
  EXPECT_EQ(owner.tables.CategoryDataTable.Count(), 2);
}

TEST_F(basRunnerListTableTest, HeaderAloneAndRepeatedOptions) {
  Load({"", "Start Number,Fee"});
  // The header is the last line here, so nothing is kept from it. The second load has an empty
  // line below the header and keeps both the header and the option field.
  EXPECT_EQ(owner.tables.StartListFieldString, QString());
  EXPECT_EQ(owner.tables.RunnerDataOptionFieldTable.Count(), 0);
  Load({"Start Number,Fee", ""});
  EXPECT_EQ(owner.tables.StartListFieldString, QStringLiteral("Start Number\tFee"));
  EXPECT_EQ(owner.tables.RunnerDataOptionFieldTable.Count(), 1);
  EXPECT_EQ(owner.runners.Count(), 0);

  TableTestOwner repeated;
  Prepare(repeated);
  basRunnerListTable::LoadRunnerList({"Start Number,Fee,FEE", "1,2,3"}, RunnerList::StartList,
                                     repeated.tables, repeated);
  // Fee and FEE are one field without case. The list is refused at its header, so runner 1 is not
  // entered.
  EXPECT_EQ(repeated.ErrorKeys(), QStringList{"RES_CLIENT_DUPLICATE_FIELD@-1"});
  EXPECT_EQ(repeated.runners.Count(), 0);
}

// Writing both lists and reading them into fresh tables gives every field back.
TEST_F(basRunnerListTableTest, WrittenListsReadBackUnchanged) {
  // Tabs separate this list, which makes the commas in "Smith, John" and "1,000" plain text, and
  // the quotes inside a cell as well.
  Load({"Start Number\tClass\tName\tClub\tMemo\tPhone\tCountry\tCard Memo\tFee\tStart",
        "1\tM21\tSmith, John\tOK \"Fast\" Feet\tsays \"hi\"\t+81,3\tJP, Tokyo\tred, 2\t1,000\t"
        "10:00:00",
        "2\tW21\t山田 花子\t東京OL\tline\tx\t\t\t\t10:01:30"});
  Load({"Start Number,Class,Name,Club", "901,M16,Late Entry,Club \"Q\""}, RunnerList::OpenList);
  ASSERT_TRUE(owner.tables.Errors.isEmpty()) << owner.ErrorKeys().join(' ').toStdString();
  // These edits test the writer beyond what it read: a memo with a tab inside, and a group member
  // and an age for which the loaded header has no column. They come back below only if the writer
  // adds those columns.
  owner.Runner(2)->setMemo(QStringLiteral("tab\there"));
  owner.Runner(2)->setGroupMemberName(2, QStringLiteral("Kid, small"));
  owner.Runner(2)->setAge(9);

  QList<std::shared_ptr<clsRunnerData>> all;
  for (const auto& runner : owner.runners) all << runner;
  // Both calls get all three runners and the writer picks those of its list: header plus two lines
  // here, header plus one for the open list.
  const QStringList start =
      basRunnerListTable::WriteRunnerList(all, RunnerList::StartList, owner.tables);
  const QStringList open =
      basRunnerListTable::WriteRunnerList(all, RunnerList::OpenList, owner.tables);
  EXPECT_EQ(start.size(), 3);
  EXPECT_EQ(open.size(), 2);
  // Tabs are used although this list was read with commas.
  EXPECT_TRUE(open[0].contains(QLatin1Char('\t')));

  TableTestOwner reread;
  Prepare(reread);
  basRunnerListTable::LoadRunnerList(start, RunnerList::StartList, reread.tables, reread);
  basRunnerListTable::LoadRunnerList(open, RunnerList::OpenList, reread.tables, reread);
  ASSERT_TRUE(reread.tables.Errors.isEmpty()) << reread.ErrorKeys().join(' ').toStdString();
  ASSERT_EQ(reread.runners.Count(), 3);
  for (int i = 1; i <= 3; ++i) {
    const clsRunnerData& before = *owner.runners.Item(i);
    // Matched by start number, so the comparison does not depend on the order of the written
    // lines.
    const clsRunnerData& after = *reread.Runner(before.StartNumber());
    EXPECT_EQ(after.ClassName(), before.ClassName());
    EXPECT_EQ(after.RunnerName1(), before.RunnerName1());
    EXPECT_EQ(after.ClubName1(), before.ClubName1());
    EXPECT_EQ(after.CountryName1(), before.CountryName1());
    EXPECT_EQ(after.Memo(), before.Memo());
    EXPECT_EQ(after.PhoneNumber(), before.PhoneNumber());
    EXPECT_EQ(after.CardMemo(), before.CardMemo());
    EXPECT_EQ(after.Age(), before.Age());
    EXPECT_EQ(after.GroupMemberName(2), before.GroupMemberName(2));
    EXPECT_EQ(after.OpenEntryFlag(), before.OpenEntryFlag());
    EXPECT_NEAR(after.StartListStartTime(), before.StartListStartTime(), 1e-9);
    EXPECT_EQ(after.OptionValue(QStringLiteral("Fee")), before.OptionValue(QStringLiteral("Fee")));
  }
  // Fixed texts in addition to the comparison, which could not notice a value misread the same way
  // both times.
  EXPECT_EQ(reread.Runner(1)->ClubName1(), QStringLiteral("OK \"Fast\" Feet"));
  EXPECT_EQ(reread.Runner(1)->Memo(), QStringLiteral("says \"hi\""));
}

TEST_F(basRunnerListTableTest, WriterKeepsCommasWhenNothingNeedsTabs) {
  Load(
      {"Start Number,Class,Name,Club,Start Time,Card Number", "5,M21,Ann Lee,OK Linne,9:05:00,77"});
  QList<std::shared_ptr<clsRunnerData>> all{owner.runners.Item(1)};
  // No value here holds a comma, tab or quote, so the output equals the input text, down to
  // 9:05:00 without a leading zero.
  EXPECT_EQ(basRunnerListTable::WriteRunnerList(all, RunnerList::StartList, owner.tables),
            QStringList({"Start Number,Class,Name,Club,Start Time,Card Number",
                         "5,M21,Ann Lee,OK Linne,9:05:00,77"}));
  // Without a kept header the standard one is written.
  owner.tables.StartListFieldString.clear();
  EXPECT_EQ(basRunnerListTable::WriteRunnerList(all, RunnerList::StartList, owner.tables)[0],
            QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number"));
}

TEST_F(basRunnerListTableTest, ListsAsOtherProgramsWriteThem) {
  // Stays alive to the end of the test, since the last fixture is also read in this code page.
  const Testing::ScopedSystemCodePage japaneseWindows("CP932");
  Load(FixtureLines(QStringLiteral("startlist-excel.csv")));
  Load(FixtureLines(QStringLiteral("openlist-utf16-tab.txt")), RunnerList::OpenList);
  ASSERT_TRUE(owner.tables.Errors.isEmpty()) << owner.ErrorKeys().join(' ').toStdString();
  // Three runners from the start list and two from the open list, in one table.
  ASSERT_EQ(owner.runners.Count(), 5);
  EXPECT_EQ(owner.Runner(101)->ClubName1(), QStringLiteral("東京OL, 本部"));
  EXPECT_EQ(owner.Runner(101)->Memo(), QStringLiteral("say \"hi\""));
  EXPECT_EQ(owner.Runner(102)->RunnerName1(), QStringLiteral("Berg, Anna"));
  EXPECT_EQ(owner.Runner(102)->Sex(), OrvikRunnerSex::Female);
  // A tab within a cell must not be taken for a separator in a list separated by commas.
  EXPECT_EQ(owner.Runner(103)->Memo(), QStringLiteral("tab\tinside"));
  EXPECT_EQ(owner.Runner(103)->Sex(), OrvikRunnerSex::Male);
  EXPECT_EQ(owner.Runner(901)->Memo(), QStringLiteral("paid, cash"));
  EXPECT_EQ(owner.Runner(902)->RunnerName1(), QStringLiteral("Marie \"Mimi\" Dubois"));

  TableTestOwner japanese;
  Prepare(japanese);
  // Read into a second owner, so its runners and its card flag do not mix with those of the lists
  // above.
  basRunnerListTable::LoadRunnerList(FixtureLines(QStringLiteral("startlist-cp932-lf.csv")),
                                     RunnerList::StartList, japanese.tables, japanese);
  ASSERT_TRUE(japanese.tables.Errors.isEmpty()) << japanese.ErrorKeys().join(' ').toStdString();
  ASSERT_EQ(japanese.runners.Count(), 2);
  EXPECT_EQ(japanese.Runner(201)->RunnerName2(), QStringLiteral("すずき いちろう"));
  EXPECT_EQ(japanese.Runner(201)->ClubName1(), QStringLiteral("京葉OLクラブ"));
  EXPECT_EQ(japanese.Runner(202)->Sex(), OrvikRunnerSex::Female);
  EXPECT_EQ(japanese.Runner(201)->CardNumber2(), 8002901);
  // Set by the list that brings the second card checked just before.
  EXPECT_TRUE(japanese.tables.UseMultiCardFlag);
  EXPECT_EQ(japanese.Runner(202)->CategoryName(1), QStringLiteral("一般"));
}

}  // namespace
