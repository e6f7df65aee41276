// The builders of the records of data class "MAIN": competitors, classes and
// courses. Each writes its fields in the fixed order the main data reads them.
#include "client/base/MainChangesReceiver.h"
#include "client/base/clsFieldParser.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/ChangesNodeIdentity.h"
#include "client/journal/ChangesRecordFields.h"
#include "client/journal/clsChangesData.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2 {

using namespace ChangesRecordFields;

namespace {

// A null class gives an empty string, so the caller still writes a field and the fields after it
// keep their places. Only the id goes into a record; no other data of the class travels with it.
QString ObjectIdOf(const clsClassData* classData) {
  return classData ? classData->ObjectId() : QString();
}

// The same rule for a course: null becomes an empty id, which the course edits of runners and
// classes and the open entry then write as an empty field.
QString ObjectIdOf(const clsCourseData* courseData) {
  return courseData ? courseData->ObjectId() : QString();
}

// Letters for a runner's sex; a value outside the enumeration writes no field.
void AppendSex(QStringList& fields, OrvikRunnerSex sex) {
  switch (sex) {
    case OrvikRunnerSex::None:
      // An unset sex still takes up a field, an empty one, so the record has as many fields as one
      // with "M" or "F".
      fields << QString();
      break;
    case OrvikRunnerSex::Male:
      fields << QStringLiteral("M");
      break;
    case OrvikRunnerSex::Female:
      fields << QStringLiteral("F");
      break;
  }
}

// Fixes the order of a timing inside a record: result, record time, its milliseconds, finish time,
// its milliseconds. An empty result still counts, so there are always five fields and whatever a
// caller appends after them starts at a known place. A change here alters the backup, primary and
// secondary time records, the compulsory result and the runner time edit together.
QStringList TimingFields(const QString& result, double recordTime, int recordMilliSec,
                         double finishTime, int finishMilliSec) {
  return {result, Time(recordTime), Number(recordMilliSec), Time(finishTime),
          Number(finishMilliSec)};
}

// Unpacks the source into the overload above, so both forms keep one field order.
QStringList TimingFields(const RunnerTimingSource& source) {
  return TimingFields(source.Result, source.RecordTime, source.RecordMilliSec, source.FinishTime,
                      source.FinishMilliSec);
}

}  // namespace

// Puts the id in front of the five timing fields, six in all. The backup, primary and secondary
// time records share this list and differ from each other only in their command key.
QStringList clsChangesData::TimingRecordFields(const QString& ObjectId, const QString& Result,
                                               double RecordTime, int RecordMilliSec,
                                               double FinishTime, int FinishMilliSec) {
  return QStringList{ObjectId} +
         TimingFields(Result, RecordTime, RecordMilliSec, FinishTime, FinishMilliSec);
}

// Builds the text of one record without stocking or sending it. StockRecord appends the result to
// stock_, the manual finish builders hand it to SendBody, and AddRelayTeamElementsEdit collects
// several before it stocks them.
QString clsChangesData::RecordBody(const QString& dataClassName, const QString& commandKey,
                                   const QStringList& fields) {
  // Checked before joining: a text holding the field token would become two fields.
  for (const QString& field : fields) CheckField(QString(field).remove(QStringLiteral("\r\n")));
  // Empty fields survive the join as two delimiters in a row, so a list of id, empty text and "x"
  // still makes three fields. The loop above checks copies with the CR LF pairs taken out, while
  // the join takes the fields unchanged.
  return MakeBody(dataClassName, commandKey, fields.join(Common::DelimiterTokens::kItemDelimiter));
}

// The body is built, field check included, before the append runs, so an exception from that step
// leaves stock_ as it was. Records stand in the stock in the order of the calls.
void clsChangesData::StockRecord(const QString& dataClassName, const QString& commandKey,
                                 const QStringList& fields) {
  stock_.append({RecordBody(dataClassName, commandKey, fields), QString()});
}

// Ties the data class to "MAIN", so the builders below choose only a command key and the fields.
void clsChangesData::StockMainRecord(const QString& commandKey, const QStringList& fields) {
  StockRecord(QStringLiteral("MAIN"), commandKey, fields);
}

// Writes every name, club and country with the age and sex, and compares nothing with the present
// data. A caller that changes one of them must pass the current values of the others too.
void clsChangesData::AddRunnerNameEdit(const QString& ObjectId, const QString& RunnerName1,
                                       const QString& RunnerName2, const QString& ClubName1,
                                       const QString& ClubName2, const QString& CountryName1,
                                       const QString& CountryName2, int Age, OrvikRunnerSex Sex) {
  QStringList fields{ObjectId,  RunnerName1,  RunnerName2,  ClubName1,
                     ClubName2, CountryName1, CountryName2, Number(Age)};
  // The sex comes last, as the ninth field, so a value that writes no field shortens the record
  // but shifts nothing else.
  AppendSex(fields, Sex);
  StockMainRecord(QStringLiteral("RUNNER_NAME_EDIT"), fields);
}

// The members form an open tail after the id, one field each: three members make four fields. An
// empty list leaves a record with the id alone.
void clsChangesData::AddRunnerGroupMemberEdit(const QString& ObjectId,
                                              const QStringList& MemberList) {
  StockMainRecord(QStringLiteral("RUNNER_GROUP_MEMBER_EDIT"), QStringList{ObjectId} + MemberList);
}

void clsChangesData::AddRunnerPhoneNumberEdit(const QString& ObjectId, const QString& PhoneNumber) {
  StockMainRecord(QStringLiteral("RUNNER_PHONE_NUMBER_EDIT"), {ObjectId, PhoneNumber});
}

// The three ids are told apart only by position, so an unused one must be passed as empty text,
// not left out.
void clsChangesData::AddRunnerCompetitorIdEdit(const QString& ObjectId, const QString& CompetitorId,
                                               const QString& CompetitorId2,
                                               const QString& CompetitorId3) {
  StockMainRecord(QStringLiteral("RUNNER_COMPETITOR_ID_EDIT"),
                  {ObjectId, CompetitorId, CompetitorId2, CompetitorId3});
}

void clsChangesData::AddRunnerMemoEdit(const QString& ObjectId, const QString& Memo) {
  StockMainRecord(QStringLiteral("RUNNER_MEMO_EDIT"), {ObjectId, Memo});
}

void clsChangesData::AddRunnerMultiDayEntryIdEdit(const QString& ObjectId,
                                                  const QString& aMultiDayEntryId) {
  StockMainRecord(QStringLiteral("RUNNER_MULTI_DAY_ENTRY_ID_EDIT"), {ObjectId, aMultiDayEntryId});
}

// A shorter relative of the name edit, without clubs and countries. The age is the fourth field
// here and the eighth there, so the two field lists cannot stand in for each other.
void clsChangesData::AddRelayOrderEdit(const QString& ObjectId, const QString& RunnerName1,
                                       const QString& RunnerName2, int Age, OrvikRunnerSex Sex) {
  QStringList fields{ObjectId, RunnerName1, RunnerName2, Number(Age)};
  AppendSex(fields, Sex);
  StockMainRecord(QStringLiteral("RELAY_ORDER_EDIT"), fields);
}

void clsChangesData::AddRunnerNotCompeteEdit(const QString& ObjectId, bool NotCompeteFlag) {
  StockMainRecord(QStringLiteral("RUNNER_NOT_COMPETE_EDIT"), {ObjectId, Flag(NotCompeteFlag)});
}

void clsChangesData::AddRunnerSubstitutionEntryFlagEdit(const QString& ObjectId, bool NewFlag) {
  StockMainRecord(QStringLiteral("RUNNER_SUBSTITUTE_FLAG_EDIT"), {ObjectId, Flag(NewFlag)});
}

void clsChangesData::AddRunnerOpenEntryFlagEdit(const QString& ObjectId, bool NewFlag) {
  StockMainRecord(QStringLiteral("RUNNER_OPEN_ENTRY_FLAG_EDIT"), {ObjectId, Flag(NewFlag)});
}

void clsChangesData::AddGotBackupTime(const QString& ObjectId, const QString& Result,
                                      double RecordTime, int RecordMilliSec, double FinishTime,
                                      int FinishMilliSec) {
  StockMainRecord(
      QStringLiteral("GOT_BACKUP_TIME"),
      TimingRecordFields(ObjectId, Result, RecordTime, RecordMilliSec, FinishTime, FinishMilliSec));
}

void clsChangesData::AddGotPrimaryTime(const QString& ObjectId, const QString& Result,
                                       double RecordTime, int RecordMilliSec, double FinishTime,
                                       int FinishMilliSec) {
  StockMainRecord(
      QStringLiteral("GOT_PRIMARY_TIME"),
      TimingRecordFields(ObjectId, Result, RecordTime, RecordMilliSec, FinishTime, FinishMilliSec));
}

void clsChangesData::AddGotSecondaryTime(const QString& ObjectId, const QString& Result,
                                         double RecordTime, int RecordMilliSec, double FinishTime,
                                         int FinishMilliSec) {
  StockMainRecord(
      QStringLiteral("GOT_SECONDARY_TIME"),
      TimingRecordFields(ObjectId, Result, RecordTime, RecordMilliSec, FinishTime, FinishMilliSec));
}

// Exclusion times have no milliseconds field, unlike the primary and secondary times above.
void clsChangesData::AddGotPrimaryExclusionTime(const QString& ObjectId, double aExclusionTime) {
  StockMainRecord(QStringLiteral("GOT_PRIMARY_EXCLUSION_TIME"), {ObjectId, Time(aExclusionTime)});
}

void clsChangesData::AddGotSecondaryExclusionTime(const QString& ObjectId, double aExclusionTime) {
  StockMainRecord(QStringLiteral("GOT_SECONDARY_EXCLUSION_TIME"), {ObjectId, Time(aExclusionTime)});
}

void clsChangesData::AddGotStartGateTime(const QString& ObjectId, double StartTime,
                                         int StartMilliSec) {
  StockMainRecord(QStringLiteral("GOT_START_GATE_TIME"),
                  {ObjectId, Time(StartTime), Number(StartMilliSec)});
}

// Shares the command key of AddGotStartGateTime. The first three fields are the same in both, and
// only the fourth, "PUNCH", marks the time as a punched start, so it must stay last and must not
// be dropped.
void clsChangesData::AddGotStartPunchTime(const QString& ObjectId, double StartTime,
                                          int StartMilliSec) {
  StockMainRecord(QStringLiteral("GOT_START_GATE_TIME"),
                  {ObjectId, Time(StartTime), Number(StartMilliSec), QStringLiteral("PUNCH")});
}

void clsChangesData::AddGotCardCheckTime(const QString& ObjectId, double CardCheckTime) {
  StockMainRecord(QStringLiteral("GOT_CARD_CHECK_TIME"), {ObjectId, Time(CardCheckTime)});
}

void clsChangesData::AddCompulsoryResultEdit(const QString& ObjectId, const QString& Result,
                                             double RecordTime, int RecordMilliSec,
                                             double FinishTime, int FinishMilliSec,
                                             double PenaltyTime, int PenaltyMilliSec) {
  // Eight fields: the id, the five timing fields, then the penalty and its milliseconds in seventh
  // and eighth place. The penalty follows the shared block, so the block itself keeps the order
  // used by the other timing records.
  StockMainRecord(QStringLiteral("COMPULSORY_RESULT_EDIT"),
                  QStringList{ObjectId} +
                      TimingFields(Result, RecordTime, RecordMilliSec, FinishTime, FinishMilliSec) +
                      QStringList{Time(PenaltyTime), Number(PenaltyMilliSec)});
}

void clsChangesData::AddRunnerStartListStartTimeEdit(const QString& ObjectId,
                                                     double StartListStartTime,
                                                     int StartListStartMilliSec) {
  StockMainRecord(QStringLiteral("RUNNER_START_LIST_START_TIME_EDIT"),
                  {ObjectId, Time(StartListStartTime), Number(StartListStartMilliSec)});
}

// Passing null is allowed and writes an empty class id next to the runner's id.
void clsChangesData::AddRunnerClassEdit(const QString& ObjectId, const clsClassData* ClassData) {
  StockMainRecord(QStringLiteral("RUNNER_CLASS_EDIT"), {ObjectId, ObjectIdOf(ClassData)});
}

void clsChangesData::AddRunnerCourseEdit(const QString& ObjectId, const clsCourseData* CourseData) {
  StockMainRecord(QStringLiteral("RUNNER_COURSE_EDIT"), {ObjectId, ObjectIdOf(CourseData)});
}

// Each category name takes one field after the id, in list order. The record holds the list as
// given, not a difference from the categories the runner has now.
void clsChangesData::AddRunnerCategoryEdit(const QString& ObjectId,
                                           const QStringList& CategoryNameList) {
  StockMainRecord(QStringLiteral("RUNNER_CATEGORY_EDIT"), QStringList{ObjectId} + CategoryNameList);
}

void clsChangesData::AddRunnerCardNumberEdit(const QString& ObjectId, int CardNumber,
                                             const QString& CardMemo) {
  StockMainRecord(QStringLiteral("RUNNER_CARD_NUMBER_EDIT"),
                  {ObjectId, Number(CardNumber), CardMemo});
}

// Covers the second to fifth card numbers; the first goes through AddRunnerCardNumberEdit. All
// four are written on each call, so the ones that stay the same must be passed again.
void clsChangesData::AddRunnerMultiCardNumberEdit(const QString& ObjectId, int CardNumber2,
                                                  int CardNumber3, int CardNumber4,
                                                  int CardNumber5) {
  StockMainRecord(QStringLiteral("RUNNER_MULTI_CARD_NUMBER_EDIT"),
                  {ObjectId, Number(CardNumber2), Number(CardNumber3), Number(CardNumber4),
                   Number(CardNumber5)});
}

void clsChangesData::AddDeleteStartNumber(const QString& ObjectId) {
  StockMainRecord(QStringLiteral("DELETE_START_NUMBER"), {ObjectId});
}

// The key has no "RUNNER_" prefix, and neither has the one for deleting a start number, so neither
// key can be derived from its method name.
void clsChangesData::AddRunnerChangeStartNumber(const QString& ObjectId, int NewNumber) {
  StockMainRecord(QStringLiteral("CHANGE_START_NUMBER"), {ObjectId, Number(NewNumber)});
}

// Two ids lead the record, first the runner and then the point. Both are plain texts, so swapping
// them at a call would compile without notice.
void clsChangesData::AddGotIntermediateTime(const QString& RunnerObjectId,
                                            const QString& PointObjectId, double CheckTime) {
  StockMainRecord(QStringLiteral("RUNNER_INTERMEDIATE"),
                  {RunnerObjectId, PointObjectId, Time(CheckTime)});
}

// Rewrites all the times of a runner in one record. Nothing is optional: the three timing sources
// go out in full, even those the caller did not change.
void clsChangesData::AddRunnerTimeEdit(const QString& ObjectId, double StartListStartTime,
                                       int StartListStartMilliSec, double StartGateStartTime,
                                       int StartGateStartMilliSec,
                                       const RunnerTimingSource& Primary,
                                       const RunnerTimingSource& Secondary,
                                       const RunnerTimingSource& Compulsory, double PenaltyTime,
                                       int PenaltyMilliSec) {
  // There are 22 fields. The id, the two start times and the start gate milliseconds fill 1 to 4,
  // primary fills 5 to 9, secondary 10 to 14, compulsory 15 to 19, and the penalty with its
  // milliseconds 20 and 21. The start list milliseconds come last, as 22, far from the time they
  // belong to; moving them up beside it would shift every later field.
  StockMainRecord(
      QStringLiteral("RUNNER_TIME_EDIT"),
      QStringList{ObjectId, Time(StartListStartTime), Time(StartGateStartTime),
                  Number(StartGateStartMilliSec)} +
          TimingFields(Primary) + TimingFields(Secondary) + TimingFields(Compulsory) +
          QStringList{Time(PenaltyTime), Number(PenaltyMilliSec), Number(StartListStartMilliSec)});
}

// A lap is known only by its place in the list, so the whole list is written: laps a, b and c give
// the id and three times. An empty list leaves the id alone.
void clsChangesData::AddRunnerLapEdit(const QString& ObjectId, const QList<double>& NewLapTime) {
  QStringList fields{ObjectId};
  for (double lapTime : NewLapTime) fields << Time(lapTime);
  StockMainRecord(QStringLiteral("RUNNER_LAP_EDIT"), fields);
}

void clsChangesData::AddRunnerNoticeConfirm(const QString& RunnerObjectId, int LogIndex,
                                            bool ConfirmedFlag) {
  StockMainRecord(QStringLiteral("RUNNER_NOTICE_CONFIRM"),
                  {RunnerObjectId, Number(LogIndex), Flag(ConfirmedFlag)});
}

// The key says "NOTICE_LATE" where the method name does not. Unlike AddRunnerNoticeConfirm, the
// record has no log index, only the runner and the flag.
void clsChangesData::AddRunnerLateConfirm(const QString& RunnerObjectId, bool ConfirmedFlag) {
  StockMainRecord(QStringLiteral("RUNNER_NOTICE_LATE_CONFIRM"),
                  {RunnerObjectId, Flag(ConfirmedFlag)});
}

// A single card is a list of one, which gives the three fields runner, card and computer name.
void clsChangesData::AddGotCardData(const QString& RunnerObjectId, const QString& CardObjectId) {
  AddGotCardData2(RunnerObjectId, {CardObjectId});
}

// The first card stands before the computer name and any further ones after it. Cards A, B and C
// give runner, A, computer name, B, C, so the first three places are the same for one card as for
// many. With an empty list, value(0) yields an empty card field and mid(1) adds nothing.
void clsChangesData::AddGotCardData2(const QString& aRunnerObjectId,
                                     const QStringList& aCardObjectIdList) {
  // Without network data the name is empty but still written, which keeps the further cards from
  // moving into its place.
  const QString computerName = networkData_ ? networkData_->ThisComputerName() : QString();
  StockMainRecord(QStringLiteral("RUNNER_CARD_DATA"),
                  QStringList{aRunnerObjectId, aCardObjectIdList.value(0), computerName} +
                      aCardObjectIdList.mid(1));
}

// Unlike the fixed layouts of the other builders, this record is the id followed by pairs of item
// name and value. Items can therefore be left out without shifting the meaning of the rest, but
// each name must stay directly before its value.
void clsChangesData::AddOpenEntryInput(const QString& ObjectId, const clsClassData* ClassData,
                                       const clsCourseData* CourseData, double StartListStartTime,
                                       int CardNumber, const QString& RunnerName1,
                                       const QString& RunnerName2, const QString& ClubName1,
                                       const QString& ClubName2, int Age, OrvikRunnerSex Sex) {
  // Without main data, or when no runner is found under the id, the entry is treated as new.
  const clsRunnerData* runner = mainData_ ? mainData_->RunnerData(ObjectId) : nullptr;
  // For a new runner: the placing always, the names and numbers given.
  // For a known runner: only what differs from it.
  const auto differs = [runner](auto given, auto present, bool writtenWhenNew) {
    // For a known runner the third argument has no effect and only the comparison counts; for a
    // new one the comparison is skipped. A known runner whose card goes from 100 to 200 gets a
    // CARD pair, and one who keeps 100 gets none.
    return runner ? given != present : writtenWhenNew;
  };
  QStringList fields{ObjectId};
  const auto item = [&fields](const char* name, const QString& value) {
    // Name and value are added together, so the number of fields after the id is always even.
    fields << QString::fromLatin1(name) << value;
  };
  // Classes are compared by pointer, not by id or content, and so are courses below. For a known
  // runner, null against a set class counts as a difference and writes CLASS with an empty id.
  if (differs(ClassData, runner ? runner->ClassData() : nullptr, true))
    item("CLASS", ObjectIdOf(ClassData));
  if (differs(CourseData, runner ? runner->SpecificCourseData() : nullptr, true))
    item("COURSE", ObjectIdOf(CourseData));
  // The times are compared exactly as doubles, with no tolerance, so even a tiny rounding
  // difference writes the item.
  if (differs(StartListStartTime, runner ? runner->StartListStartTime() : 0.0, true))
    item("STARTTIME", Time(StartListStartTime));
  if (differs(CardNumber, runner ? runner->CardNumber() : 0, true))
    item("CARD", Number(CardNumber));
  // Empty text means two things here. For a new runner the item is left out; for a known runner
  // with a name it differs from the present one and is written with an empty value. The second
  // name and both clubs follow the same rule.
  if (differs(RunnerName1, runner ? runner->RunnerName1() : QString(), !RunnerName1.isEmpty()))
    item("RUNNER1", RunnerName1);
  if (differs(RunnerName2, runner ? runner->RunnerName2() : QString(), !RunnerName2.isEmpty()))
    item("RUNNER2", RunnerName2);
  if (differs(ClubName1, runner ? runner->ClubName1() : QString(), !ClubName1.isEmpty()))
    item("CLUB1", ClubName1);
  if (differs(ClubName2, runner ? runner->ClubName2() : QString(), !ClubName2.isEmpty()))
    item("CLUB2", ClubName2);
  // For a new runner an age of 0 counts as not given. For a known runner 0 is written if the
  // present age is something else.
  if (differs(Age, runner ? runner->Age() : 0, Age != 0)) item("AGE", Number(Age));
  // The sex goes out as the number of its enumeration value, not as the letter AppendSex writes,
  // so renumbering the enumeration would change this record.
  if (differs(Sex, runner ? runner->Sex() : OrvikRunnerSex::None, Sex != OrvikRunnerSex::None))
    item("SEX", Number(static_cast<int>(Sex)));
  // Stocked even when nothing differs. A known runner without changes gives a record with the id
  // alone, and a new runner gives at least nine fields: the id and the four placing pairs.
  StockMainRecord(QStringLiteral("OPEN_ENTRY"), fields);
}

// The order carries the meaning: the runner before the change first, the one after it second.
void clsChangesData::AddRunnerChangeOverEdit(const QString& BeforeRunnerObjectId,
                                             const QString& AfterRunnerObjectId) {
  StockMainRecord(QStringLiteral("RUNNER_CHANGE_OVER_EDIT"),
                  {BeforeRunnerObjectId, AfterRunnerObjectId});
}

// The one field is the id of a point, not of a runner, class or course as in the other builders
// here.
void clsChangesData::AddClearOnlineData(const QString& aPointObjectId) {
  StockMainRecord(QStringLiteral("CLEAR_ONLINE_RESULT"), {aPointObjectId});
}

// A null course writes an empty course id for the class.
void clsChangesData::AddClassCourseEdit(const QString& ObjectId, const clsCourseData* CourseData) {
  StockMainRecord(QStringLiteral("CLASS_COURSE_EDIT"), {ObjectId, ObjectIdOf(CourseData)});
}

void clsChangesData::AddClassCountEdit(const QString& ObjectId, int PrizeCount, int QualifyCount) {
  StockMainRecord(QStringLiteral("CLASS_COUNT_EDIT"),
                  {ObjectId, Number(PrizeCount), Number(QualifyCount)});
}

void clsChangesData::AddClassWinningEdit(const QString& ObjectId, double WinningTime) {
  StockMainRecord(QStringLiteral("CLASS_WINNING_EDIT"), {ObjectId, Time(WinningTime)});
}

void clsChangesData::AddClassLimitEdit(const QString& ObjectId, double LimitTime, int LimitPercent,
                                       int RoundType, double RoundUnit, double FinishTimeLimit) {
  // The round type is the one setting turned into text by clsFieldParser; the percent goes as a
  // number and the limits and the unit as times. The six fields are known by position, so a
  // setting that does not change has to be passed again.
  StockMainRecord(
      QStringLiteral("CLASS_LIMIT_EDIT"),
      {ObjectId, Time(LimitTime), Number(LimitPercent),
       clsFieldParser().RoundTypeToString(RoundType), Time(RoundUnit), Time(FinishTimeLimit)});
}

void clsChangesData::AddClassFileNameEdit(const QString& ObjectId, const QString& NewFileName) {
  StockMainRecord(QStringLiteral("CLASS_FILE_NAME_EDIT"), {ObjectId, NewFileName});
}

void clsChangesData::AddCourseFileNameEdit(const QString& ObjectId, const QString& NewFileName) {
  StockMainRecord(QStringLiteral("COURSE_FILE_NAME_EDIT"), {ObjectId, NewFileName});
}

void clsChangesData::AddCourseShortNameEdit(const QString& ObjectId, const QString& NewShortName) {
  StockMainRecord(QStringLiteral("COURSE_SHORT_NAME_EDIT"), {ObjectId, NewShortName});
}

void clsChangesData::AddCourseLengthEdit(const QString& ObjectId, int NewLength, int NewClimb) {
  StockMainRecord(QStringLiteral("COURSE_LENGTH_EDIT"),
                  {ObjectId, Number(NewLength), Number(NewClimb)});
}

void clsChangesData::AddCourseMethodTypeEdit(const QString& ObjectId, bool NewFreePointFlag) {
  StockMainRecord(QStringLiteral("COURSE_METHOD_TYPE_EDIT"), {ObjectId, Flag(NewFreePointFlag)});
}

void clsChangesData::AddCourseControlEdit(const QString& ObjectId, bool NewLiftUpStartFlag,
                                          const QStringList& NewControlList,
                                          bool NewPunchingFinishFlag,
                                          const QString& NewFinishUnit) {
  // The finish unit is blanked unless the finish is punched, but its field stays, so the controls
  // always start at the fifth place. With no punching finish and controls 31 and 32, the fields
  // are id, two flags, empty, 31, 32, whatever unit the caller passed.
  StockMainRecord(QStringLiteral("COURSE_CONTROL_EDIT"),
                  QStringList{ObjectId, Flag(NewLiftUpStartFlag), Flag(NewPunchingFinishFlag),
                              NewPunchingFinishFlag ? NewFinishUnit : QString()} +
                      NewControlList);
}

// One flag per leg in list order. The legs carry no index, so the flags of timed legs must be in
// the list too, or the later ones would move to the wrong leg.
void clsChangesData::AddCourseNoTimingLegEdit(const QString& ObjectId,
                                              const QList<bool>& NewNoTimingLeg) {
  QStringList fields{ObjectId};
  for (bool noTiming : NewNoTimingLeg) fields << Flag(noTiming);
  StockMainRecord(QStringLiteral("COURSE_NO_TIMING_LEG_EDIT"), fields);
}

// Names belong to legs by position, so a leg without a name needs an empty text in the list.
void clsChangesData::AddCourseLegNameEdit(const QString& ObjectId,
                                          const QStringList& NewLegNameList) {
  StockMainRecord(QStringLiteral("COURSE_LEG_NAME_EDIT"), QStringList{ObjectId} + NewLegNameList);
}

}  // namespace OrvikClient2
