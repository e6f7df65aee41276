// The builders of the records of data class "RELAY": relay teams and relay
// classes. Each writes its fields in the fixed order the relay data reads them.
#include "client/journal/ChangesRecordFields.h"
#include "client/journal/clsChangesData.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

using namespace ChangesRecordFields;

namespace {

const QString kRelayClass = QStringLiteral("RELAY");

}  // namespace

// Ties the data class to "RELAY" for the builders that stock one record at a time.
void clsChangesData::StockRelayRecord(const QString& commandKey, const QStringList& fields) {
  StockRecord(kRelayClass, commandKey, fields);
}

void clsChangesData::AddRelayTeamNameEdit(const QString& ObjectId, const QString& TeamName1,
                                          const QString& TeamName2, const QString& ClubName1,
                                          const QString& ClubName2, const QString& CountryName1,
                                          const QString& CountryName2) {
  StockRelayRecord(
      QStringLiteral("RELAY_TEAM_NAME_EDIT"),
      {ObjectId, TeamName1, TeamName2, ClubName1, ClubName2, CountryName1, CountryName2});
}

// No object id leads this record: it is the attribute list alone, so the first attribute is the
// first field. The memo setting below has the same form.
void clsChangesData::AddRelayTeamNotCompeteAttributeSettingEdit(const QStringList& AttributeList) {
  StockRelayRecord(QStringLiteral("RELAY_TEAM_NOT_COMPETE_ATTRIBUTE_SETTING_EDIT"), AttributeList);
}

void clsChangesData::AddRelayTeamMemoAttributeSettingEdit(const QStringList& AttributeList) {
  StockRelayRecord(QStringLiteral("RELAY_TEAM_MEMO_ATTRIBUTE_SETTING_EDIT"), AttributeList);
}

// Replaces the elements of a team by a series of records: one clear, then one for each not-compete
// field, then one for each memo field. Two not-compete fields and one memo field give four
// records; two empty lists give the clear alone.
void clsChangesData::AddRelayTeamElementsEdit(const QString& ObjectId,
                                              const QStringList& NotCompeteFields,
                                              const QList<bool>& NotCompeteValues,
                                              const QStringList& MemoFields,
                                              const QList<bool>& MemoValues) {
  // Names and values are paired by index, so each name needs a value. Three names with two values
  // throw before anything is built, while surplus values are accepted and ignored because the
  // loops below run over the names.
  if (NotCompeteValues.size() < NotCompeteFields.size() || MemoValues.size() < MemoFields.size())
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("An attribute has no value"));
  // Every record is checked before any is stocked, so the edit goes whole or not at all.
  QStringList bodies{
      RecordBody(kRelayClass, QStringLiteral("RELAY_TEAM_ELEMENT_CLEAR"), {ObjectId})};
  // The clear is already first in the list and must stay ahead of these, since it names only the
  // team and not the elements it is for.
  for (qsizetype k = 0; k < NotCompeteFields.size(); ++k)
    bodies << RecordBody(kRelayClass, QStringLiteral("RELAY_TEAM_NOT_COMPETE_ELEMENT"),
                         {ObjectId, NotCompeteFields[k], Flag(NotCompeteValues[k])});
  for (qsizetype k = 0; k < MemoFields.size(); ++k)
    bodies << RecordBody(kRelayClass, QStringLiteral("RELAY_TEAM_MEMO_ELEMENT"),
                         {ObjectId, MemoFields[k], Flag(MemoValues[k])});
  // Appends directly and not through StockRecord, because the bodies are finished and checked. The
  // entries have the same form as there, a body with an empty second text, and stand together in
  // the order they were built.
  for (const QString& body : bodies) stock_.append({body, QString()});
}

void clsChangesData::AddRelayTeamSimpleMemoEdit(const QString& ObjectId,
                                                const QString& SimpleMemo) {
  StockRelayRecord(QStringLiteral("RELAY_TEAM_SIMPLE_MEMO"), {ObjectId, SimpleMemo});
}

void clsChangesData::AddRelayTeamSimpleNotCompeteFlagEdit(const QString& ObjectId,
                                                          bool SimpleNotCompeteFlag) {
  StockRelayRecord(QStringLiteral("RELAY_TEAM_SIMPLE_NOT_COMPETE"),
                   {ObjectId, Flag(SimpleNotCompeteFlag)});
}

void clsChangesData::AddRelayStartTimeEdit(const QString& ObjectId, double StartTime) {
  StockRelayRecord(QStringLiteral("RELAY_START_TIME_EDIT"), {ObjectId, Time(StartTime)});
}

// The leg index is written just as given, with no shift, so the caller has to count legs the way
// the reader of the record does. The restart time and the restart operation below treat it alike.
void clsChangesData::AddRelayChangeOverLimitTimeEdit(const QString& ObjectId, int LegIndex,
                                                     double ChangeOverLimitTime) {
  StockRelayRecord(QStringLiteral("RELAY_CHANGE_OVER_LIMIT_TIME_EDIT"),
                   {ObjectId, Number(LegIndex), Time(ChangeOverLimitTime)});
}

void clsChangesData::AddRelayRestartTimeEdit(const QString& ObjectId, int LegIndex,
                                             double RestartTime) {
  StockRelayRecord(QStringLiteral("RELAY_RESTART_TIME_EDIT"),
                   {ObjectId, Number(LegIndex), Time(RestartTime)});
}

// Carries the flag for one leg, and passing false writes a record as well, so a mark can be taken
// back with the same command.
void clsChangesData::AddRelayRestartOperationDone(const QString& ObjectId, int LegIndex,
                                                  bool DoneFlag) {
  StockRelayRecord(QStringLiteral("RELAY_RESTART_OPERATION_DONE"),
                   {ObjectId, Number(LegIndex), Flag(DoneFlag)});
}

}  // namespace OrvikClient2
