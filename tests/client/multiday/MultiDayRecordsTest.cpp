/*
 * Pins down the small rules of the stage, class, category and entry records: which text stands in
 * for a missing one, how identities and file names are derived, and what a lookup gives for a
 * stage that is not there. Most cases set a few fields on a fresh record and read them back
 * through the derived getters. Positions count from 1, and bad ones are caught through
 * RuntimeErrorCode, which yields the error code that the call raised. Tables handed to a record
 * stay shared with the caller.
 */
#include <gtest/gtest.h>

#include <QString>

#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "platform/DateSerial.h"
#include "support/RuntimeErrorCode.h"

namespace OrvikClient2::Testing {
namespace {

using Platform::ErrorCode;
using TestSupport::RuntimeErrorCode;

// Gives the date as the number the records store. The result of FromDate is dereferenced
// unchecked, so day has to exist in May.
double May2024(int day) {
  return *Platform::DateSerial::FromDate(2024, 5, day);
}

// Without a display name the event id stands in. The flag of EventName2a decides whether the first
// name may stand in for a missing second one, and has no effect once a second name is set.
TEST(MultiDayStageRecord, DisplayNameAndSecondNameFallBack) {
  clsMultiDayEventData stage;
  stage.setMultiDayEventId(QStringLiteral("2"));
  EXPECT_EQ(stage.MultiDayDisplayName(), "2");
  stage.setMultiDayDisplayName(QStringLiteral("Sprint"));
  EXPECT_EQ(stage.MultiDayDisplayName(), "Sprint");

  stage.setEventName1(QStringLiteral("Day one"));
  EXPECT_EQ(stage.EventName(), "Day one");
  EXPECT_EQ(stage.EventName2a(true), "Day one");
  EXPECT_EQ(stage.EventName2a(false), "");
  stage.setEventName2(QStringLiteral("Tag eins"));
  EXPECT_EQ(stage.EventName2a(true), "Tag eins");
  EXPECT_EQ(stage.EventName2a(false), "Tag eins");
}

// A record without a date gives empty text even when a format is passed, rather than the date that
// a zero value would stand for.
TEST(MultiDayStageRecord, DateTextIsEmptyWithoutADate) {
  clsMultiDayEventData stage;
  EXPECT_EQ(stage.EventDateToString(), "");
  EXPECT_EQ(stage.EventDateToString(QStringLiteral("dd.mm.yy")), "");
  stage.setEventDate(May2024(7));
  EXPECT_EQ(stage.EventDateToString(), "2024/05/07");
  EXPECT_EQ(stage.EventDateToString(QStringLiteral("dd.mm.yy")), "07.05.24");
}

TEST(MultiDayStageRecord, DefaultFileNameComesFromNameAndYearUntilOneIsStored) {
  clsMultiDayEventData stage;
  stage.setEventName1(QStringLiteral("Day 1"));
  // Letters become lower case and the space becomes an underscore. Without a date there is no year
  // in front.
  EXPECT_EQ(stage.FileName(), "day_1");
  stage.setEventDate(May2024(7));
  EXPECT_EQ(stage.FileName(), "24_day_1");
  // Slashes, full-width letters and characters beyond 255 as a class file name gets them.
  stage.setEventName1(QStringLiteral("Ｃｕｐ A/B \u5927\u4F1A"));
  // The full-width letters become "cup", the spaces and the slash become underscores, and the last
  // two characters are written as their hexadecimal codes in lower case. The 24 comes from the
  // date set earlier.
  EXPECT_EQ(stage.FileName(), "24_cup_a_b_u5927u4f1a");
  // A name that would climb out of the folder stays one file name.
  stage.setEventDate(0.0);
  // The date was reset to 0.0 first, so no year prefix turns the two dots into a harmless name
  // before the check.
  stage.setEventName1(QStringLiteral(".."));
  EXPECT_FALSE(stage.FileName().contains(QLatin1Char('/')));
  EXPECT_NE(stage.FileName(), "..");

  stage.setFileName(QStringLiteral("stored"));
  stage.setEventName1(QStringLiteral("Other"));
  stage.setEventDate(May2024(8));
  // A stored name is no longer derived, so the later name and date do not reach it.
  EXPECT_EQ(stage.FileName(), "stored");
}

TEST(MultiDayStageRecord, TablesAreSharedWithTheCaller) {
  clsMultiDayEventData stage;
  EXPECT_EQ(stage.ClassTable(), nullptr);
  auto fields = std::make_shared<clsMultiDayEventData::FieldNameTable>();
  stage.setRunnerOptionFieldTable(fields);
  // Added after the table was handed over: the record must show it, which it could not do with a
  // copy.
  fields->Add(QStringLiteral("Shirt"));
  ASSERT_EQ(stage.RunnerOptionFieldTable()->Count(), 1);
  EXPECT_EQ(stage.RunnerOptionFieldTable()->Item(1), "Shirt");
}

// The identity is built from the current class name and is empty before one is set. The entry
// table exists from the start, unlike the class table of a stage.
TEST(MultiDayClassRecord, IdentityFollowsTheLastName) {
  clsMultiDayClassData multiDayClass;
  EXPECT_EQ(multiDayClass.ObjectId(), "");
  multiDayClass.setClassName(QStringLiteral("M21"));
  multiDayClass.setClassName(QStringLiteral("W21 Elite"));
  EXPECT_EQ(multiDayClass.ObjectId(), "MULTI_CLASS_W21 Elite");
  EXPECT_EQ(multiDayClass.EntryTable().Count(), 0);
}

// Reading beyond the end gives empty text and does not grow the list, while writing there grows
// it. Position 0 means position 1 for both.
TEST(MultiDayCategories, GrowShrinkAndIndexZero) {
  clsMultiDayEntryEvCtegry categories;
  EXPECT_EQ(categories.CategoryName(3), "");
  // Writing position 3 of an empty list makes three categories, with 1 and 2 empty.
  categories.setCategoryName(3, QStringLiteral("W21"));
  EXPECT_EQ(categories.CategoryCount(), 3);
  EXPECT_EQ(categories.CategoryName(1), "");
  EXPECT_EQ(categories.CategoryName(2), "");
  categories.setCategoryName(0, QStringLiteral("Junior"));
  EXPECT_EQ(categories.CategoryName(1), "Junior");
  // Shrinking drops what lies beyond, so category 3 reads as empty afterwards.
  categories.setCategoryCount(1);
  EXPECT_EQ(categories.CategoryName(0), "Junior");
  EXPECT_EQ(categories.CategoryName(3), "");
  categories.setCategoryCount(0);
  EXPECT_EQ(categories.CategoryCount(), 0);

  // Gives the list a known content, against which the end of the test shows that refused calls
  // changed nothing.
  categories.setCategoryName(1, QStringLiteral("Kept"));
  EXPECT_EQ(RuntimeErrorCode([&] { categories.CategoryName(-1); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(RuntimeErrorCode([&] { categories.setCategoryName(-1, QStringLiteral("x")); }),
            ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(RuntimeErrorCode([&] { categories.setCategoryCount(-1); }),
            ErrorCode::SubscriptOutOfRange);
  // A position read from outside cannot make the list grow without bound.
  EXPECT_EQ(RuntimeErrorCode([&] { categories.setCategoryName(2000000000, QStringLiteral("x")); }),
            ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(categories.CategoryCount(), 1);
  EXPECT_EQ(categories.CategoryName(1), "Kept");
}

// An id that is a number loses surrounding blanks, leading zeros and trailing decimal zeros: "
// 0012 " becomes "12" and "12.50" becomes "12.5". "0012A" is no number and keeps its zeros, and
// small letters become capitals.
TEST(MultiDayEntry, EntryIdIsNormalisedAndSetsTheIdentity) {
  const struct {
    const char* typed;
    const char* id;
  } cases[] = {{" 0012 ", "12"}, {"0012A", "0012A"}, {"b7", "B7"}, {"12.50", "12.5"}};
  for (const auto& c : cases) {
    clsMultiDayEntryData entry;
    entry.setEntryId(QString::fromUtf8(c.typed));
    EXPECT_EQ(entry.EntryId(), c.id) << c.typed;
    EXPECT_EQ(entry.ObjectId(), QStringLiteral("MULTI_ENTRY_") + c.id) << c.typed;
  }
  clsMultiDayEntryData entry;
  entry.setEntryId(QStringLiteral("12"));
  // The identity can be replaced on its own, and the entry id does not follow it.
  entry.setObjectId(QStringLiteral("MULTI_ENTRY_other"));
  EXPECT_EQ(entry.ObjectId(), "MULTI_ENTRY_other");
  EXPECT_EQ(entry.EntryId(), "12");
}

// Unset values give empty texts. A card number is padded to four digits in angle brackets, so 123
// reads "<0123>".
TEST(MultiDayEntry, PersonTexts) {
  clsMultiDayEntryData entry;
  EXPECT_EQ(entry.CardNumberToString(), "");
  EXPECT_EQ(entry.AgeToString(), "");
  entry.setCardNumber(123);
  entry.setAge(42);
  EXPECT_EQ(entry.CardNumberToString(), "<0123>");
  EXPECT_EQ(entry.AgeToString(), "42");
  EXPECT_EQ(entry.SexToString(QStringLiteral("M"), QStringLiteral("F")), "");
  entry.setSex(OrvikRunnerSex::Female);
  EXPECT_EQ(entry.SexToString(QStringLiteral("M"), QStringLiteral("F"), QStringLiteral("-")), "F");
}

TEST(MultiDayEntry, PerStageLookupsGiveTheirDefaultsForMissingStages) {
  clsMultiDayEntryData entry;
  // An empty stage id and an unknown one must behave alike.
  for (const QString& stage : {QString(), QStringLiteral("D9")}) {
    EXPECT_FALSE(entry.EventEntry(stage));
    EXPECT_EQ(entry.EventClassName(stage), "");
    EXPECT_EQ(entry.EventStartNumber(stage), -1);
    EXPECT_EQ(entry.EventStartNumberToString(stage), "");
    // The number for a missing start time is 10.0 while its text is empty, so a caller must not
    // take the number alone as proof of a start time.
    EXPECT_EQ(entry.EventStartTime(stage), 10.0);
    EXPECT_EQ(entry.EventStartTimeToString(stage), "");
    EXPECT_EQ(entry.EventCourseName(stage), "");
    EXPECT_EQ(entry.EventCategory(stage), nullptr);
    EXPECT_EQ(entry.EventResult(stage), nullptr);
  }

  // The tables are filled unevenly on purpose of the checks below: each is looked up by itself, so
  // D2 can have a start number but no class name.
  entry.EventEntryTable().Add(true, QStringLiteral("D1"));
  entry.EventClassNameTable().Add(QStringLiteral("H21"), QStringLiteral("D1"));
  entry.EventStartNumberTable().Add(0.0, QStringLiteral("D1"));
  entry.EventStartNumberTable().Add(41.5, QStringLiteral("D2"));
  entry.EventStartNumberTable().Add(1e12, QStringLiteral("D3"));
  entry.EventStartTimeTable().Add(0.0, QStringLiteral("D1"));
  entry.EventStartTimeTable().Add(1.0 + 1.0 / 24, QStringLiteral("D2"));
  // Stage ids are found whatever their letter case.
  EXPECT_TRUE(entry.EventEntry(QStringLiteral("d1")));
  EXPECT_EQ(entry.EventClassName(QStringLiteral("D1")), "H21");
  // A stored 0 is a real start number, shown as "(000)", and differs from the -1 for none.
  EXPECT_EQ(entry.EventStartNumber(QStringLiteral("D1")), 0);
  EXPECT_EQ(entry.EventStartNumberToString(QStringLiteral("D1")), "(000)");
  // 41.5 is rounded to 42, not cut to 41. Rounding half up and half to even agree here, so this
  // value does not tell them apart.
  EXPECT_EQ(entry.EventStartNumber(QStringLiteral("D2")), 42);
  // A stored number no start number can be reads as none instead of failing.
  EXPECT_EQ(entry.EventStartNumber(QStringLiteral("D3")), -1);
  EXPECT_EQ(entry.EventStartTimeToString(QStringLiteral("D1")), "0:00:00");
  // 1 + 1/24 days are 25 hours. The hours run on past 24 and do not start again at 0.
  EXPECT_EQ(entry.EventStartTimeToString(QStringLiteral("D2")), "25:00:00");
}

TEST(MultiDayEntry, TablesAreLiveAndSetTablesAreShared) {
  clsMultiDayEntryData entry;
  auto classNames = std::make_shared<clsMultiDayEntryData::TextTable>();
  entry.setEventClassNameTable(classNames);
  classNames->Add(QStringLiteral("W35"), QStringLiteral("D2"));
  EXPECT_EQ(entry.EventClassName(QStringLiteral("D2")), "W35");

  auto categories = std::make_shared<clsMultiDayEntryEvCtegry>();
  categories->setCategoryName(1, QStringLiteral("Veteran"));
  entry.EventCategoryTable().Add(categories, QStringLiteral("D2"));
  EXPECT_EQ(entry.EventCategory(QStringLiteral("D2"))->CategoryName(1), "Veteran");
}

// After the third call the table holds second, then again. The order matters to best-stage
// ranking, where the later of two equal results is preferred.
TEST(MultiDayEntry, StoringASecondResultReplacesAndMovesItLast) {
  clsMultiDayEntryData entry;
  auto first = std::make_shared<clsMultiDayEventResult>();
  auto second = std::make_shared<clsMultiDayEventResult>();
  auto again = std::make_shared<clsMultiDayEventResult>();
  entry.setEventResult(QStringLiteral("D1"), first);
  entry.setEventResult(QStringLiteral("D2"), second);
  entry.setEventResult(QStringLiteral("D1"), again);
  ASSERT_EQ(entry.EventResultTable().Count(), 2);
  EXPECT_EQ(entry.EventResultTable().Item(1), second);
  EXPECT_EQ(entry.EventResultTable().Item(2), again);
  EXPECT_EQ(entry.EventResult(QStringLiteral("D1")), again);

  // Clearing gives the entry another table object, so a reference taken before no longer shows its
  // results. The old pointer is only compared, never followed.
  auto heldTable = &entry.EventResultTable();
  entry.ClearEventResultTable();
  EXPECT_EQ(entry.EventResultTable().Count(), 0);
  EXPECT_NE(&entry.EventResultTable(), heldTable);
}

TEST(MultiDayEntry, GroupMembersAndCategoriesGrowAndRefuseBadIndexes) {
  clsMultiDayEntryData entry;
  entry.setGroupMemberName(3, QStringLiteral("Eva"));
  EXPECT_EQ(entry.GroupMemberCount(), 3);
  EXPECT_EQ(entry.GroupMemberName(1), "");
  EXPECT_EQ(entry.GroupMemberName(3), "Eva");
  EXPECT_EQ(entry.GroupMemberName(4), "");
  entry.setGroupMemberCount(1);
  EXPECT_EQ(entry.GroupMemberName(3), "");

  entry.setCategoryName(0, QStringLiteral("Open"));
  EXPECT_EQ(entry.CategoryName(1), "Open");
  EXPECT_EQ(entry.CategoryNameCount(), 1);

  // Group members have no position 0, whereas category 0 means the first category. Setting either
  // count to 0 is refused here, although the category record itself accepts it.
  EXPECT_EQ(RuntimeErrorCode([&] { entry.GroupMemberName(0); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(RuntimeErrorCode([&] { entry.setGroupMemberName(0, QStringLiteral("x")); }),
            ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(RuntimeErrorCode([&] { entry.setGroupMemberCount(0); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(RuntimeErrorCode([&] { entry.CategoryName(-1); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(RuntimeErrorCode([&] { entry.setCategoryNameCount(0); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(entry.GroupMemberCount(), 1);
  EXPECT_EQ(entry.CategoryNameCount(), 1);
  EXPECT_EQ(entry.CategoryName(1), "Open");
}

}  // namespace
}  // namespace OrvikClient2::Testing
