// The builders of the records of warnings ("WARNING"), the system check
// ("CONDITION"), teams of individual runners ("TEAM") and multi-day entries
// ("MULTI_DAY").
#include "client/journal/ChangesNodeIdentity.h"
#include "client/journal/ChangesRecordFields.h"
#include "client/journal/clsChangesData.h"

namespace OrvikClient2 {

using namespace ChangesRecordFields;

namespace {

// Several builders below share these data class names, and a constant keeps the spelling the same
// in all of them.
const QString kConditionClass = QStringLiteral("CONDITION");
const QString kTeamClass = QStringLiteral("TEAM");
const QString kMultiDayClass = QStringLiteral("MULTI_DAY");

}  // namespace

// The state is carried by the command key, not by a flag field as in other records; the only field
// is the id.
void clsChangesData::AddWarningConfirmed(const QString& ObjectId, bool ConfirmedFlag) {
  StockRecord(QStringLiteral("WARNING"),
              ConfirmedFlag ? QStringLiteral("CONFIRMED") : QStringLiteral("NOT_CONFIRMED"),
              {ObjectId});
}

void clsChangesData::AddChangeSystemCheckTarget(int TargetFunctionIndex, bool CheckFlag) {
  StockRecord(kConditionClass, QStringLiteral("CHANGE_TARGET"),
              {Number(TargetFunctionIndex), Flag(CheckFlag)});
}

void clsChangesData::AddChangeSystemCheckSetting(const QString& SettingName,
                                                 const QString& SettingValue) {
  StockRecord(kConditionClass, QStringLiteral("CHANGE_SETTING"), {SettingName, SettingValue});
}

// Common form of the three history records: which computer did it, and the stamp. StampText() is
// read while the record is built, so the stamp belongs to the moment of stocking. Without network
// data the computer name is an empty field and the stamp stays second.
void clsChangesData::StockConditionHistory(const QString& commandKey) {
  const QString computerName = networkData_ ? networkData_->ThisComputerName() : QString();
  StockRecord(kConditionClass, commandKey, {computerName, StampText()});
}

void clsChangesData::AddPrintResultHistory() {
  StockConditionHistory(QStringLiteral("PRINT_RESULT"));
}

void clsChangesData::AddSyncTimeHistory() {
  StockConditionHistory(QStringLiteral("SYNC_TIME"));
}

void clsChangesData::AddNetTimeDiffHistory() {
  StockConditionHistory(QStringLiteral("NET_TIME_DIFF"));
}

// Has six fields like a runner's timing record, but the fifth and sixth hold an additional time,
// not a finish time, so TimingRecordFields would give them the wrong meaning.
void clsChangesData::AddTeamCompulsoryResultEdit(const QString& ObjectId, const QString& Result,
                                                 double RecordTime, int RecordMilliSec,
                                                 double AdditionalTime, int AdditionalMilliSec) {
  StockRecord(kTeamClass, QStringLiteral("GOT_COMPULSORY_RESULT"),
              {ObjectId, Result, Time(RecordTime), Number(RecordMilliSec), Time(AdditionalTime),
               Number(AdditionalMilliSec)});
}

void clsChangesData::AddTeamNotCompeteEdit(const QString& ObjectId, bool NotCompeteFlag) {
  StockRecord(kTeamClass, QStringLiteral("TEAM_NOT_COMPETE_EDIT"),
              {ObjectId, Flag(NotCompeteFlag)});
}

// Takes one text with the fields already put together by the caller and passes it to AddStock as
// it is. The joining and the check of single fields in RecordBody are not done here. The event
// entry edit below works the same way.
void clsChangesData::AddMultiDayEntryPersonalEdit(const QString& aPersonalDataForChanges) {
  AddStock(kMultiDayClass, QStringLiteral("PERSONAL_EDIT"), aPersonalDataForChanges);
}

void clsChangesData::AddMultiDayEventEntryEdit(const QString& aEventEntryForChanges) {
  AddStock(kMultiDayClass, QStringLiteral("EVENT_ENTRY_EDIT"), aEventEntryForChanges);
}

// Has a single plain field, so it takes the usual way through StockRecord.
void clsChangesData::AddMultiDayEntryDeleteEntryId(const QString& aEntryObjectId) {
  StockRecord(kMultiDayClass, QStringLiteral("DELETE_ENTRY"), {aEntryObjectId});
}

}  // namespace OrvikClient2
