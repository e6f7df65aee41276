#pragma once

#include <QMetaType>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/multiday/MultiDayTables.h"
#include "client/multiday/clsMultiDayEntryData.h"

namespace OrvikClient2 {
class clsRunnerData;
}

namespace OrvikClientCtrl2 {

// One competitor's multi-day entry while it is edited: the personal data of
// the entry, its state in every event of the series, and which of the two
// parts the operator edited; it writes the two payloads of the change records
// "PERSONAL_EDIT" and "EVENT_ENTRY_EDIT". It never talks to the network.
//
// The per-event tables start empty. InitEventEntry makes the record share the
// six tables of an entry (the record keeps that entry alive): what is written
// into them afterwards also shows in that entry, which is why a dialog edits
// a parsed copy of its own.
class clsRunnerMultiDayEdit {
 public:
  using EntryFlagTable = OrvikClient2::clsMultiDayEntryData::EntryFlagTable;
  using TextTable = OrvikClient2::clsMultiDayEntryData::TextTable;
  using NumberTable = OrvikClient2::clsMultiDayEntryData::NumberTable;
  using CategoryTable = OrvikClient2::clsMultiDayEntryData::CategoryTable;

  clsRunnerMultiDayEdit();

  // The competitor of today's event whose entry this is; empty for none.
  QString RunnerObjectId() const { return runnerObjectId_; }
  void setRunnerObjectId(const QString& value) { runnerObjectId_ = value; }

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
  // 0 none, 1 male, 2 female.
  int32_t Sex() const { return sex_; }
  void setSex(int32_t value) { sex_ = value; }
  // 0 for none.
  int32_t Age() const { return age_; }
  void setAge(int32_t value) { age_ = value; }
  // Empty for no age.
  QString AgeToString(const QString& FormatExpression) const;
  QString Memo() const { return memo_; }
  void setMemo(const QString& value) { memo_ = value; }
  // 0 for none.
  int32_t CardNumber() const { return cardNumber_; }
  void setCardNumber(int32_t value) { cardNumber_ = value; }
  // Empty for no card.
  QString CardNumberToString(const QString& FormatExpression) const;
  QString CardMemo() const { return cardMemo_; }
  void setCardMemo(const QString& value) { cardMemo_ = value; }
  QString PhoneNumber() const { return phoneNumber_; }
  void setPhoneNumber(const QString& value) { phoneNumber_ = value; }
  QString CompetitorId() const { return competitorId_; }
  void setCompetitorId(const QString& value) { competitorId_ = value; }
  // The multi-day class of the entry.
  QString ClassName() const { return className_; }
  void setClassName(const QString& value) { className_ = value; }
  // The entry's object id is "MULTI_ENTRY_" and this id.
  QString MultiDayEntryId() const { return multiDayEntryId_; }
  void setMultiDayEntryId(const QString& value) { multiDayEntryId_ = value; }
  bool NotCompeteFlag() const { return notCompeteFlag_; }
  void setNotCompeteFlag(bool value) { notCompeteFlag_ = value; }
  // The personal part is to be sent.
  bool EditPersonalData() const { return editPersonalData_; }
  void setEditPersonalData(bool value) { editPersonalData_ = value; }

  // Copies the entry's personal data (all but its id) into the record and
  // remembers which of its fields held a value, so that a field the
  // operator empties afterwards goes out as emptied.
  void InitPersonalData(const OrvikClient2::clsMultiDayEntryData& aEntryData);
  // The payload of "PERSONAL_EDIT": the object id, then the tagged fields
  // that hold a value, each cleared one of the entry as its tag alone
  // ("NCM:" as "false").
  QString PersonalDataForChanges() const;

  // The per-event part is to be sent.
  bool EditEventEntry() const { return editEventEntry_; }
  void setEditEventEntry(bool value) { editEventEntry_ = value; }
  // The events for which the per-event payload is written, in this order.
  void setSingleEventList(const OrvikClient2::MultiDayEventTable& value) { singleEvents_ = value; }
  const OrvikClient2::MultiDayEventTable& SingleEventList() const { return singleEvents_; }

  // Shares the six per-event tables of the entry from now on.
  void InitEventEntry(const std::shared_ptr<OrvikClient2::clsMultiDayEntryData>& aEntryData);

  // The tables and their lookups by event id, as an entry has them; a
  // missing id gives false, -1, the no-time value 10.0, the empty text or none.
  EntryFlagTable& EventEntryTable() const { return eventTables_->EventEntryTable(); }
  bool EventEntry(const QString& aEventId) const { return eventTables_->EventEntry(aEventId); }
  TextTable& EventClassNameTable() const { return eventTables_->EventClassNameTable(); }
  QString EventClassName(const QString& aEventId) const {
    return eventTables_->EventClassName(aEventId);
  }
  NumberTable& EventStartNumberTable() const { return eventTables_->EventStartNumberTable(); }
  int32_t EventStartNumber(const QString& aEventId) const {
    return eventTables_->EventStartNumber(aEventId);
  }
  NumberTable& EventStartTimeTable() const { return eventTables_->EventStartTimeTable(); }
  double EventStartTime(const QString& aEventId) const {
    return eventTables_->EventStartTime(aEventId);
  }
  TextTable& EventCourseNameTable() const { return eventTables_->EventCourseNameTable(); }
  QString EventCourseName(const QString& aEventId) const {
    return eventTables_->EventCourseName(aEventId);
  }
  CategoryTable& EventCategoryTable() const { return eventTables_->EventCategoryTable(); }
  std::shared_ptr<OrvikClient2::clsMultiDayEntryEvCtegry> EventCategory(
      const QString& aEventId) const {
    return eventTables_->EventCategory(aEventId);
  }

  // Stores the event as entered with these values, replacing what it held.
  void SetEventEntered(const QString& aEventId, int32_t aStartNumber, double aStartTime,
                       const QString& aClassName, const QString& aCourseName,
                       const std::shared_ptr<OrvikClient2::clsMultiDayEntryEvCtegry>& aCategory);
  // Takes the event out of all six tables: not entered.
  void RemoveEvent(const QString& aEventId);

  // The payload of "EVENT_ENTRY_EDIT": the object id ("MULTI_ENTRY_" and
  // the entry id, else the competitor's id), then every event of the list.
  QString EventEntryDataForChanges() const;

  // Fills the record from a competitor of today's event before an edit
  // opens: the competitor's personal data, its entry id and its object id.
  // Nothing for none.
  void FillFromRunner(const OrvikClient2::clsRunnerData* aRunner);

  // The first value of the record that, once in a change record, could add
  // or replace fields of it (it holds a delimiter token); empty when none.
  QString UnsafeValue() const;

 private:
  // The personal fields whose value InitPersonalData found set.
  struct HeldFields {
    bool className = false, notCompete = false, runnerName1 = false, runnerName2 = false,
         clubName1 = false, clubName2 = false, countryName1 = false, countryName2 = false,
         cardNumber = false, cardMemo = false, age = false, sex = false, memo = false,
         phoneNumber = false, competitorId = false;
  };

  QString runnerObjectId_;
  QString runnerName1_;
  QString runnerName2_;
  QString clubName1_;
  QString clubName2_;
  QString countryName1_;
  QString countryName2_;
  int32_t sex_ = 0;
  int32_t age_ = 0;
  QString memo_;
  int32_t cardNumber_ = 0;
  QString cardMemo_;
  QString phoneNumber_;
  QString competitorId_;
  QString className_;
  QString multiDayEntryId_;
  bool notCompeteFlag_ = false;
  bool editPersonalData_ = false;
  bool editEventEntry_ = false;
  HeldFields held_;
  OrvikClient2::MultiDayEventTable singleEvents_;
  // Holds the six per-event tables (its own, or shared with an entry).
  std::shared_ptr<OrvikClient2::clsMultiDayEntryData> eventTables_;
};

}  // namespace OrvikClientCtrl2

// The record travels to the windows' members by shared pointer: the opener
// keeps seeing what the dialog writes into it.
Q_DECLARE_METATYPE(std::shared_ptr<OrvikClientCtrl2::clsRunnerMultiDayEdit>)
