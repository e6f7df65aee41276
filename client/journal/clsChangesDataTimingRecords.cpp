// The builders of the records of the radio recorder sessions ("EMIT_RTR")
// and of the manual finish lines ("MANUAL_FINISH"). Manual finish records
// are sent one by one as they are made; all others are stocked.
#include "client/base/clsEmitRtrTimingItem.h"
#include "client/journal/ChangesRecordFields.h"
#include "client/journal/clsChangesData.h"

namespace OrvikClient2 {

using namespace ChangesRecordFields;

namespace {

// Names the data class for the session, package and list item records, which are all stocked.
const QString kEmitRtrClass = QStringLiteral("EMIT_RTR");
const QString kManualFinishClass = QStringLiteral("MANUAL_FINISH");

// Finish and start list items share this layout of five fields and are told apart only by their
// command key. The item itself supplies the text for its done flag; number, time and milliseconds
// come from its members.
QStringList TimingItemFields(const QString& objectId, const clsEmitRtrTimingItem& item) {
  return {objectId, item.DoneFlagToCommandString(), Number(item.StartNumber), Time(item.TimeValue),
          Number(item.MilliSecValue)};
}

// A finish time of day in two-digit hours, or total hours for one to four days.
QString FinishTimeText(double finishTime) {
  // Manual finish times use this text in place of the Time() used by the other builders, so the
  // two forms must not be exchanged.
  return Common::CbasGeneral::FormatTimeOverDay(finishTime, Common::CbasGeneral::kTimePatternHH);
}

}  // namespace

void clsChangesData::AddCreateEmitRtrSession(const QString& SessionName, const QString& SessionType,
                                             double ZeroTime) {
  StockRecord(kEmitRtrClass, QStringLiteral("CREATE_SESSION"),
              {SessionName, SessionType, Time(ZeroTime)});
}

// The package text is one field whatever it contains, so it must not hold the field token;
// RecordBody checks it like any other field.
void clsChangesData::AddGotEmitRtrPackage(const QString& ObjectId, int SerialNumber,
                                          const QString& RtrString) {
  StockRecord(kEmitRtrClass, QStringLiteral("PACKAGE"),
              {ObjectId, Number(SerialNumber), RtrString});
}

void clsChangesData::AddGotEmitRtrFinishListItem(const QString& ObjectId,
                                                 const clsEmitRtrTimingItem& TimingItem) {
  StockRecord(kEmitRtrClass, QStringLiteral("FINISH_LIST_ITEM"),
              TimingItemFields(ObjectId, TimingItem));
}

void clsChangesData::AddGotEmitRtrStartListItem(const QString& ObjectId,
                                                const clsEmitRtrTimingItem& TimingItem) {
  StockRecord(kEmitRtrClass, QStringLiteral("START_LIST_ITEM"),
              TimingItemFields(ObjectId, TimingItem));
}

// Uses the same command key as SendManualFinishTime2 but stops after two fields. The missing third
// field is the only sign that no milliseconds were given, which is not the same as sending 0.
void clsChangesData::SendManualFinishTime(int TargetIndex, double FinishTime) {
  // RecordBody finishes, with its field check, before SendBody is called, so an exception there
  // means nothing is sent.
  SendBody(RecordBody(kManualFinishClass, QStringLiteral("FINISH_TIME_2"),
                      {Number(TargetIndex), FinishTimeText(FinishTime)}));
}

// Adds the milliseconds as a third field. The index and the time keep the places they have in the
// shorter form.
void clsChangesData::SendManualFinishTime2(int TargetIndex, double FinishTime,
                                           int aFinishMilliSec) {
  SendBody(RecordBody(kManualFinishClass, QStringLiteral("FINISH_TIME_2"),
                      {Number(TargetIndex), FinishTimeText(FinishTime), Number(aFinishMilliSec)}));
}

void clsChangesData::SendManualFinishNumber(int TargetIndex, int FinishNumber) {
  SendBody(RecordBody(kManualFinishClass, QStringLiteral("FINISH_NUMBER_2"),
                      {Number(TargetIndex), Number(FinishNumber)}));
}

// Carries only the index of the target, with no time or number.
void clsChangesData::SendManualFinishSync(int TargetIndex) {
  SendBody(RecordBody(kManualFinishClass, QStringLiteral("SYNC_2"), {Number(TargetIndex)}));
}

}  // namespace OrvikClient2
