#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "client/base/OrvikEntityTypes.h"
#include "client/multiday/MultiDayNameList.h"
#include "client/multiday/MultiDayTables.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsMultiDayEntryEvCtegry;
class clsMultiDayEventResult;
class clsMultiDayRsltClcMethd;

// One person entered in a multi-day series: the person's own data, the same
// on every stage, and per stage (keyed by stage id) whether the person is
// entered, class, start number, start time, course, categories and result.
// The per-stage tables are independent of each other; their getters hand out
// the live table, and their setters make the entry share the table given.
// No lookup by stage id raises: a missing stage gives the empty text, -1, the
// no-time value 10.0, false or none.
class clsMultiDayEntryData {
 public:
  using EntryFlagTable = Platform::KeyedCollection<bool>;
  using TextTable = Platform::KeyedCollection<QString>;
  // Start numbers and start times (days).
  using NumberTable = Platform::KeyedCollection<double>;
  using CategoryTable = Platform::KeyedCollection<std::shared_ptr<clsMultiDayEntryEvCtegry>>;
  using ResultTable = Platform::KeyedCollection<std::shared_ptr<clsMultiDayEventResult>>;

  clsMultiDayEntryData();

  // A copy holding per-stage tables, categories and results of its own, so
  // that changing one leaves the other as it was.
  std::shared_ptr<clsMultiDayEntryData> Copy() const;

  // "MULTI_ENTRY_" and the entry id; stored as given, without normalising.
  QString ObjectId() const { return objectId_; }
  void setObjectId(const QString& value) { objectId_ = value; }
  // Trimmed, ASCII letters upper case, a number in its shortest decimal form
  // ("0012" is 12); also sets ObjectId.
  QString EntryId() const { return entryId_; }
  void setEntryId(const QString& value);
  int32_t CardNumber() const { return cardNumber_; }
  void setCardNumber(int32_t value) { cardNumber_ = value; }
  // Empty for no card.
  QString CardNumberToString(const QString& FormatExpression = QStringLiteral("\\<0000\\>")) const;
  // The multi-day class the entry is ranked in.
  QString ClassName() const { return className_; }
  void setClassName(const QString& value) { className_ = value; }
  QString RunnerName1() const { return runnerName1_; }
  void setRunnerName1(const QString& value) { runnerName1_ = value; }
  QString RunnerName2() const { return runnerName2_; }
  void setRunnerName2(const QString& value) { runnerName2_ = value; }
  QString ClubName1() const { return clubName1_; }
  void setClubName1(const QString& value) { clubName1_ = value; }
  QString ClubName2() const { return clubName2_; }
  void setClubName2(const QString& value) { clubName2_ = value; }
  QString CountryName1() const { return countryName1_; }
  void setCountryName1(const QString& value) { countryName1_ = value; }
  QString CountryName2() const { return countryName2_; }
  void setCountryName2(const QString& value) { countryName2_ = value; }
  OrvikRunnerSex Sex() const { return sex_; }
  void setSex(OrvikRunnerSex value) { sex_ = value; }
  int32_t Age() const { return age_; }
  void setAge(int32_t value) { age_ = value; }
  // Empty when no age is given.
  QString AgeToString(const QString& FormatExpression = QStringLiteral("0")) const;
  QString Memo() const { return memo_; }
  void setMemo(const QString& value) { memo_ = value; }
  QString CardMemo() const { return cardMemo_; }
  void setCardMemo(const QString& value) { cardMemo_ = value; }
  QString PhoneNumber() const { return phoneNumber_; }
  void setPhoneNumber(const QString& value) { phoneNumber_ = value; }
  QString CompetitorId() const { return competitorId_; }
  void setCompetitorId(const QString& value) { competitorId_ = value; }
  QString SexToString(const QString& MaleString, const QString& FemaleString,
                      const QString& NoneString = QString()) const;
  // Runs without competing: rank -1 in the result lists.
  bool NotCompeteFlag() const { return notCompeteFlag_; }
  void setNotCompeteFlag(bool value) { notCompeteFlag_ = value; }

  EntryFlagTable& EventEntryTable() const { return *eventEntries_; }
  void setEventEntryTable(std::shared_ptr<EntryFlagTable> value);
  bool EventEntry(const QString& aEventId) const;
  TextTable& EventClassNameTable() const { return *eventClassNames_; }
  void setEventClassNameTable(std::shared_ptr<TextTable> value);
  QString EventClassName(const QString& aEventId) const;
  NumberTable& EventStartNumberTable() const { return *eventStartNumbers_; }
  void setEventStartNumberTable(std::shared_ptr<NumberTable> value);
  // Rounded to the nearest whole number; -1 when the stage has none (or one
  // no start number can be).
  int32_t EventStartNumber(const QString& aEventId) const;
  QString EventStartNumberToString(const QString& aEventId,
                                   const QString& FormatExpression = QStringLiteral("(000)")) const;
  NumberTable& EventStartTimeTable() const { return *eventStartTimes_; }
  void setEventStartTimeTable(std::shared_ptr<NumberTable> value);
  double EventStartTime(const QString& aEventId) const;
  // Empty for the no-time value; hours over a day count on (25:00:00).
  QString EventStartTimeToString(const QString& aEventId,
                                 const QString& FormatExpression = QStringLiteral("h\\:nn\\:ss")) const;
  TextTable& EventCourseNameTable() const { return *eventCourseNames_; }
  void setEventCourseNameTable(std::shared_ptr<TextTable> value);
  QString EventCourseName(const QString& aEventId) const;
  CategoryTable& EventCategoryTable() const { return *eventCategories_; }
  void setEventCategoryTable(std::shared_ptr<CategoryTable> value);
  std::shared_ptr<clsMultiDayEntryEvCtegry> EventCategory(const QString& aEventId) const;
  ResultTable& EventResultTable() const { return *eventResults_; }
  void ClearEventResultTable();
  std::shared_ptr<clsMultiDayEventResult> EventResult(const QString& aEventId) const;
  // Replaces any result of the stage; the stage moves to the end of the table.
  void setEventResult(const QString& aEventId, std::shared_ptr<clsMultiDayEventResult> value);

  // The entry's totals by the series' method over the stages of aEventDataTable.
  std::shared_ptr<clsMultiDayRsltSum> SumUpResults(const clsMultiDayRsltClcMethd& aResultCalcMethod,
                                                   const MultiDayEventTable& aEventDataTable) const;
  // The same with the caption of points (PointCaption()) looked up by the
  // caller, once for every entry of a series.
  std::shared_ptr<clsMultiDayRsltSum> SumUpResults(const clsMultiDayRsltClcMethd& aResultCalcMethod,
                                                   const MultiDayEventTable& aEventDataTable,
                                                   const QString& aPointCaption) const;
  // The caption behind a number of points in the totals' texts.
  static QString PointCaption();

  // Names from position 1; empty above the count. An index below 1, or a
  // count below 1, raises SubscriptOutOfRange and changes nothing.
  QString GroupMemberName(int32_t Index) const { return groupMembers_.Name(Index); }
  void setGroupMemberName(int32_t Index, const QString& value) { groupMembers_.SetName(Index, value); }
  int32_t GroupMemberCount() const { return groupMembers_.Count(); }
  void setGroupMemberCount(int32_t value);
  // The same for the categories over the whole series, but index 0 stands for 1.
  QString CategoryName(int32_t Index) const;
  void setCategoryName(int32_t Index, const QString& value);
  int32_t CategoryNameCount() const { return categories_.Count(); }
  void setCategoryNameCount(int32_t value);

 private:
  QString objectId_;
  QString entryId_;
  QString className_;
  int32_t cardNumber_ = 0;
  QString phoneNumber_;
  QString competitorId_;
  QString runnerName1_;
  QString runnerName2_;
  QString clubName1_;
  QString clubName2_;
  QString countryName1_;
  QString countryName2_;
  OrvikRunnerSex sex_ = OrvikRunnerSex::None;
  int32_t age_ = 0;
  QString memo_;
  QString cardMemo_;
  MultiDayNameList groupMembers_;
  MultiDayNameList categories_;
  bool notCompeteFlag_ = false;
  std::shared_ptr<EntryFlagTable> eventEntries_;
  std::shared_ptr<TextTable> eventClassNames_;
  std::shared_ptr<NumberTable> eventStartNumbers_;
  std::shared_ptr<NumberTable> eventStartTimes_;
  std::shared_ptr<TextTable> eventCourseNames_;
  std::shared_ptr<CategoryTable> eventCategories_;
  std::shared_ptr<ResultTable> eventResults_;
};

}  // namespace OrvikClient2
