// The operation log's entries of edits made at a desk: the event, runners,
// teams, classes, courses and relay teams.
#include "client/base/basObjectId.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/OperationLogPieces.h"
#include "client/journal/clsOperationData.h"
#include "platform/Format.h"

namespace OrvikClient2 {

namespace {

using namespace OperationLogPieces;

// Writes the operation log's record of changes to the event, runners, teams, classes and courses.
// Where an entry shows old and new, the old value is read from the object passed in and the new
// one comes as a parameter, with an arrow between them. Such a method therefore has to be called
// before the change is applied, or both sides show the new value. Most runner edits go through
// StockRunnerEntry, the shared team edits through the two StockTeam methods, and the rest call
// AddStock directly.
const QString kEventObjectId = QStringLiteral("EVENT");
// The doubled backslash is C++ escaping; the pattern itself holds one, which keeps the m a literal
// letter. It asks for grouped thousands, so 4500 is meant to read "4,500m".
const QString kLengthPattern = QStringLiteral("#,0\\m");

// Empty text yields "()", so callers that want nothing shown must test for it themselves, as
// AddChangeDisqFormatLog does.
QString InParentheses(const QString& text) {
  return QLatin1Char('(') + text + QLatin1Char(')');
}

// Null stands for no class, which leaves the side after the arrow empty in a class change.
QString ClassNameOf(const clsClassData* classData) {
  return classData ? classData->ClassName() : QString();
}

QString CourseNameOf(const clsCourseData* courseData) {
  return courseData ? courseData->CourseName() : QString();
}

// Zero counts as not given and yields empty text, so no "0m" appears in the log.
QString LengthText(int32_t metres) {
  return metres == 0 ? QString() : Platform::Format::Value(metres, kLengthPattern);
}

// The limits of a class: time limit, percent limit and their rounding, then
// the finish time limit, each only where it is set.
QString ClassLimitsText(double limitTime, int32_t limitPercent, const QString& roundType,
                        double roundUnit, double finishTimeLimit) {
  // The order of the steps below matters, because each one looks at whether text is still empty to
  // decide what to add.
  QString text;
  // Both tests are needed: the first drops zero and negative values, the second the no-time
  // marker, which a test for a positive number alone might let through.
  if (limitTime > 0.0 && limitTime != kNoTime) text += TimeOverDay(limitTime) + QLatin1Char(' ');
  // A percentage under 100 is taken as not set: 99 is left out, 100 is written as "100% ".
  if (limitPercent >= 100) text += Number(limitPercent) + QStringLiteral("% ");
  // Rounding is shown only together with a time or percent limit, whose trailing blank separates
  // it. This has to come before the finish time limit is added, or that limit alone would bring in
  // the rounding as well. A percentage of 150 with round type "X" gives "150% X (" followed by the
  // unit and ")".
  if (!text.isEmpty())
    text += roundType + QStringLiteral(" (") + TimeOfDay(roundUnit) + QLatin1Char(')');
  // Independent of the other limits, so it can be the only part of the text.
  if (finishTimeLimit != kNoTime) {
    // The blank is added only after earlier text, so a finish time limit on its own starts without
    // one.
    if (!text.isEmpty()) text += QLatin1Char(' ');
    text += Res("RES_FINISH_TIME_LIMIT") + QLatin1Char(' ') + TimeOverDay(finishTimeLimit);
  }
  // Empty when none of the limits is set.
  return text;
}

}  // namespace

// Event edits share the fixed id held in kEventObjectId, since no event object is passed in.
void clsOperationData::AddChangeEventDataLog() {
  AddStock(ooltChangeEvent, kEventObjectId, Res("RES_CLIENT_LOG_CHANGE_EVENT"));
}

// Only the new unit is logged; the previous one is not passed in.
void clsOperationData::AddChangeTimingUnitLog(const QString& NewValue) {
  AddStock(ooltChangeEvent, kEventObjectId,
           Join({Res("RES_CLIENT_LOG_CHANGE_TIMING_UNIT"), InParentheses(NewValue)}));
}

// An empty value means the format was removed. It gets a caption of its own, which also avoids a
// bare "()" at the end.
void clsOperationData::AddChangeDisqFormatLog(const QString& NewValue) {
  AddStock(ooltChangeEvent, kEventObjectId,
           NewValue.isEmpty()
               ? Res("RES_CLIENT_LOG_CHANGE_NO_DISQ_FORMAT")
               : Join({Res("RES_CLIENT_LOG_CHANGE_DISQ_FORMAT"), InParentheses(NewValue)}));
}

// Files the entry under the runner's present object id. Edits that need another id, or none, call
// AddStock themselves, as the two start number entries do.
void clsOperationData::StockRunnerEntry(const clsRunnerData& runner, const QStringList& pieces) {
  AddStock(ooltChangePerson, runner.ObjectId(), Join(pieces));
}

// RunnerData must still carry the old name here, as it is printed to the left of the arrow.
void clsOperationData::AddChangePersonalInfoLog(const clsRunnerData& RunnerData,
                                                const QString& NewRunnerName1) {
  StockRunnerEntry(RunnerData, {Res("RES_CLIENT_LOG_CHANGE_PERSONAL_INFO"), StartNumber(RunnerData),
                                RunnerData.RunnerName(), Arrow(), NewRunnerName1});
}

// Shows the new name only, without the old one or an arrow.
void clsOperationData::AddChangeGroupMemberLog(const clsRunnerData& RunnerData,
                                               const QString& NewRunnerName1) {
  StockRunnerEntry(RunnerData, {Res("RES_CLIENT_LOG_CHANGE_GROUP_MEMBER"), StartNumber(RunnerData),
                                NewRunnerName1});
}

void clsOperationData::AddChangeRunnerPhoneNumberLog(const clsRunnerData& RunnerData,
                                                     const QString& NewPhoneNumber) {
  StockRunnerEntry(RunnerData,
                   {Res("RES_CLIENT_LOG_CHANGE_RUNNER_PHONE_EDIT"), StartNumber(RunnerData),
                    RunnerData.RunnerName(), RunnerData.PhoneNumber(), Arrow(), NewPhoneNumber});
}

void clsOperationData::AddChangeRunnerCompetitorIdLog(const clsRunnerData& RunnerData,
                                                      const QString& NewId) {
  StockRunnerEntry(RunnerData,
                   {Res("RES_CLIENT_LOG_CHANGE_COMPETITOR_ID_EDIT"), StartNumber(RunnerData),
                    RunnerData.RunnerName(), RunnerData.CompetitorId(), Arrow(), NewId});
}

// The flag is the state after the edit: true logs that the runner no longer competes, false that
// this was cancelled. The substitution and open entry methods below read their flags the same way.
void clsOperationData::AddChangeNotCompeteLog(const clsRunnerData& RunnerData,
                                              bool NewNotCompeteFlag) {
  StockRunnerEntry(RunnerData,
                   {NewNotCompeteFlag ? Res("RES_CLIENT_LOG_CHANGE_NOT_COMPETE")
                                      : Res("RES_CLIENT_LOG_CHANGE_NOT_COMPETE_CANCELED"),
                    StartNumber(RunnerData), RunnerData.RunnerName()});
}

void clsOperationData::AddChangeSubstitutionEntryLog(const clsRunnerData& RunnerData,
                                                     bool NewFlag) {
  StockRunnerEntry(RunnerData, {NewFlag ? Res("RES_CLIENT_LOG_CHANGE_SUBSTITUTE")
                                        : Res("RES_CLIENT_LOG_CHANGE_SUBSTITUTE_CANCELED"),
                                StartNumber(RunnerData), RunnerData.RunnerName()});
}

void clsOperationData::AddChangeOpenEntryLog(const clsRunnerData& RunnerData, bool NewFlag) {
  StockRunnerEntry(RunnerData, {NewFlag ? Res("RES_CLIENT_LOG_CHANGE_OPEN_ENTRY_FLAG")
                                        : Res("RES_CLIENT_LOG_CHANGE_OPEN_ENTRY_FLAG_CANCELED"),
                                StartNumber(RunnerData), RunnerData.RunnerName()});
}

// The old result is formatted here from the runner, while the new one arrives as finished text, so
// the caller is responsible for giving it a matching form.
void clsOperationData::AddChangeResultLog(const clsRunnerData& RunnerData,
                                          const QString& NewResult) {
  StockRunnerEntry(RunnerData, {Res("RES_CLIENT_LOG_CHANGE_RESULT"), StartNumber(RunnerData),
                                RunnerData.RunnerName(), RunnerData.ResultToString(-1, false),
                                Arrow(), NewResult});
}

// The entry is filed under the id for the new number, while the text still shows the old one from
// RunnerData. Using StockRunnerEntry here would file it under the old id instead. The new number
// gets its parentheses by hand because the StartNumber helper needs a runner object.
void clsOperationData::AddChangeStartNumberLog(const clsRunnerData& RunnerData, int32_t NewNumber) {
  AddStock(ooltChangePerson, basObjectId::RunnerObjectId(NewNumber),
           Join({Res("RES_CLIENT_LOG_CHANGE_START_NUMBER"), RunnerData.RunnerName(),
                 StartNumber(RunnerData), Arrow(), InParentheses(Number(NewNumber))}));
}

// No object id is given, so the start number and name in the text are what tells which runner was
// meant.
void clsOperationData::AddDeleteStartNumberLog(const clsRunnerData& RunnerData) {
  AddStock(ooltChangePerson, QString(),
           Join({Res("RES_CLIENT_LOG_DELETE_START_NUMBER"), StartNumber(RunnerData),
                 RunnerData.RunnerName()}));
}

// The old time comes from the runner in its own pattern, the new one through TimeOverDay. kNoTime
// means the start time was cleared and leaves nothing after the arrow.
void clsOperationData::AddChangeStartTimeLog(const clsRunnerData& RunnerData, double NewStartTime) {
  StockRunnerEntry(
      RunnerData,
      {Res("RES_CLIENT_LOG_CHANGE_START"), StartNumber(RunnerData), RunnerData.RunnerName(),
       RunnerData.StartTimeToString(QStringLiteral("h\\:nn\\:ss"), -1), Arrow(),
       NewStartTime == kNoTime ? QString() : TimeOverDay(NewStartTime)});
}

// A null NewClass logs the removal of the class: the old name, the arrow and no new name.
void clsOperationData::AddChangeClassLog(const clsRunnerData& RunnerData,
                                         const clsClassData* NewClass) {
  StockRunnerEntry(RunnerData, {Res("RES_CLIENT_LOG_CHANGE_CLASS"), StartNumber(RunnerData),
                                RunnerData.RunnerName(), RunnerData.ClassName(), Arrow(),
                                ClassNameOf(NewClass)});
}

// Handles a null course in the same way as the class change handles a null class.
void clsOperationData::AddChangeCourseLog(const clsRunnerData& RunnerData,
                                          const clsCourseData* NewCourse) {
  StockRunnerEntry(RunnerData, {Res("RES_CLIENT_LOG_CHANGE_COURSE"), StartNumber(RunnerData),
                                RunnerData.RunnerName(), RunnerData.CourseName(), Arrow(),
                                CourseNameOf(NewCourse)});
}

// Records only that the category changed; neither the old nor the new value is in the text.
void clsOperationData::AddChangeCategoryLog(const clsRunnerData& RunnerData) {
  StockRunnerEntry(RunnerData, {Res("RES_CLIENT_LOG_CHANGE_CATEGORY"), StartNumber(RunnerData),
                                RunnerData.RunnerName()});
}

void clsOperationData::AddChangeMultiDayEntryIdLog(const clsRunnerData& aRunnerData,
                                                   const QString& aNewEntryId) {
  StockRunnerEntry(aRunnerData,
                   {Res("RES_CLIENT_LOG_CHANGE_MULTI_DAY_ENTRY_ID"), StartNumber(aRunnerData),
                    aRunnerData.RunnerName(), aRunnerData.MultiDayEntryId(), Arrow(), aNewEntryId});
}

// A multi-day entry has an object id of its own, passed in by the caller, so no runner is needed.
void clsOperationData::AddEditMultiDayEntryLog(const QString& aEntryObjectId,
                                               const QString& aEntryId) {
  AddStock(ooltChangePerson, aEntryObjectId,
           Join({Res("RES_CLIENT_LOG_EDIT_MULTI_DAY_ENTRY"), aEntryId}));
}

// Keeps the id of the deleted entry, unlike the deletion of a start number, so it stays linked
// with earlier edits of the same entry.
void clsOperationData::AddDeleteMultiDayEntryLog(const QString& aEntryObjectId,
                                                 const QString& aEntryId) {
  AddStock(ooltChangePerson, aEntryObjectId,
           Join({Res("RES_CLIENT_LOG_DELETE_MULTI_DAY_ENTRY"), aEntryId}));
}

// Sets the old card number and memo against the new ones. The pieces are gathered in a list first
// because the old memo is optional.
void clsOperationData::AddChangeCardNumberLog(const clsRunnerData& RunnerData, int32_t NewNumber,
                                              const QString& NewMemo) {
  QStringList pieces{Res("RES_CLIENT_LOG_CHANGE_CARD"), StartNumber(RunnerData),
                     RunnerData.RunnerName(), RunnerData.CardNumberToString(QStringLiteral("0"))};
  // An empty old memo is left out so that it adds no piece before the arrow.
  if (!RunnerData.CardMemo().isEmpty()) pieces << RunnerData.CardMemo();
  // 0 means that the runner has no card any more, and is logged as empty text instead of a number.
  pieces << Arrow() << (NewNumber == 0 ? QString() : Number(NewNumber)) << NewMemo;
  StockRunnerEntry(RunnerData, pieces);
}

// Lists the new cards only; the ones they replace are not shown.
void clsOperationData::AddChangeMultiCardNumber(const clsRunnerData& RunnerData, int32_t NewNumber1,
                                                int32_t NewNumber2, int32_t NewNumber3,
                                                int32_t NewNumber4, int32_t NewNumber5) {
  QString text =
      Join({Res("RES_CLIENT_LOG_CHANGE_CARD"), StartNumber(RunnerData), RunnerData.RunnerName()});
  // Zeros mark unused places and are skipped: 12, 0, 34, 0, 0 adds " <12> <34>". The log thus
  // keeps the order of the cards but not which place each one had. If all five are zero, the text
  // ends after the runner's name.
  for (int32_t number : {NewNumber1, NewNumber2, NewNumber3, NewNumber4, NewNumber5})
    if (number != 0) text += QStringLiteral(" <") + Number(number) + QLatin1Char('>');
  AddStock(ooltChangePerson, RunnerData.ObjectId(), text);
}

// Concerns the whole start list, so it names no single runner.
void clsOperationData::AddReplaceStartListLog() {
  AddStock(ooltChangePerson, QString(), Res("RES_CLIENT_LOG_REPLACE_START_LIST"));
}

// The point's index selects which of the runner's intermediate times is shown as the old one.
void clsOperationData::AddChangeIntermediateTimeLog(const clsRunnerData& RunnerData,
                                                    const clsInterPointData& InterPointData,
                                                    double NewTime) {
  // Here a cleared time is 0.0, whereas AddChangeStartTimeLog tests for kNoTime; the two markers
  // are not interchangeable.
  StockRunnerEntry(RunnerData, {Res("RES_CLIENT_LOG_CHANGE_INTERMEDIATE_TIME"),
                                StartNumber(RunnerData), RunnerData.RunnerName(),
                                RunnerData.IntermediateTimeToString(InterPointData.PointIndex()),
                                Arrow(), NewTime == 0.0 ? QString() : TimeOfDay(NewTime)});
}

// Like the lap entry that follows, this says whose data was edited but not what the values were.
void clsOperationData::AddChangeTimeLog(const clsRunnerData& RunnerData) {
  StockRunnerEntry(RunnerData, {Res("RES_CLIENT_LOG_CHANGE_TIME"), StartNumber(RunnerData),
                                RunnerData.RunnerName()});
}

void clsOperationData::AddChangeLapLog(const clsRunnerData& RunnerData) {
  StockRunnerEntry(RunnerData, {Res("RES_CLIENT_LOG_CHANGE_LAP"), StartNumber(RunnerData),
                                RunnerData.RunnerName()});
}

// Names the runner without a start number, unlike most of the runner entries above.
void clsOperationData::AddRemovePenacheckLog(const clsRunnerData& RunnerObject) {
  StockRunnerEntry(RunnerObject,
                   {Res("RES_CLIENT_LOG_EMIT_REMOVE_PENACHECK"), RunnerObject.RunnerName()});
}

// Takes plain text instead of a team object, so different kinds of team can share it. It uses the
// caption of a single runner's result change and is likewise filed under ooltChangePerson, not
// ooltChangeRelayTeam.
void clsOperationData::StockTeamResult(const QString& objectId, const QString& teamNumber,
                                       const QString& teamName, const QString& result,
                                       const QString& newResult) {
  AddStock(ooltChangePerson, objectId,
           Join({Res("RES_CLIENT_LOG_CHANGE_RESULT"), teamNumber, teamName, result, Arrow(),
                 newResult}));
}

// The team counterpart of AddChangeNotCompeteLog, with the same two captions; notCompete is again
// the state after the edit.
void clsOperationData::StockTeamNotCompete(const QString& objectId, const QString& teamNumber,
                                           const QString& teamName, bool notCompete) {
  AddStock(ooltChangePerson, objectId,
           Join({notCompete ? Res("RES_CLIENT_LOG_CHANGE_NOT_COMPETE")
                            : Res("RES_CLIENT_LOG_CHANGE_NOT_COMPETE_CANCELED"),
                 teamNumber, teamName}));
}

// Gives the class and its new file name. The old name is not logged, so it can be found only in an
// earlier entry, if there is one.
void clsOperationData::AddChangeClassFileNameLog(const clsClassData& ClassData,
                                                 const QString& NewFileName) {
  AddStock(ooltChangeClass, ClassData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_CHANGE_CLASS_FILE_NAME"), InParentheses(ClassData.ClassName()),
                 NewFileName}));
}

void clsOperationData::AddChangeCourseFileNameLog(const clsCourseData& CourseData,
                                                  const QString& NewFileName) {
  AddStock(ooltChangeCourse, CourseData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_CHANGE_COURSE_FILE_NAME"),
                 InParentheses(CourseData.CourseName()), NewFileName}));
}

// As with the course's file name and method type, the parentheses hold the course name and the
// value after them is the new one.
void clsOperationData::AddChangeCourseShortNameLog(const clsCourseData& CourseData,
                                                   const QString& NewShortName) {
  AddStock(ooltChangeCourse, CourseData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_CHANGE_COURSE_SHORT_NAME"),
                 InParentheses(CourseData.CourseName()), NewShortName}));
}

void clsOperationData::AddChangeCourseMethodTypeLog(const clsCourseData& CourseData,
                                                    const QString& NewMethod) {
  AddStock(ooltChangeCourse, CourseData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_CHANGE_COURSE_METHOD_TYPE"),
                 InParentheses(CourseData.CourseName()), NewMethod}));
}

// Length and climb are logged as a pair on each side of the arrow, even if only one of them was
// edited. A new climb of 0 leaves its place empty through LengthText.
void clsOperationData::AddChangeCourseLengthLog(const clsCourseData& CourseData, int32_t NewLength,
                                                int32_t NewClimb) {
  AddStock(ooltChangeCourse, CourseData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_CHANGE_COURSE_LENGTH"), InParentheses(CourseData.CourseName()),
                 CourseData.CourseLengthToString(kLengthPattern, QString()),
                 CourseData.CourseClimbToString(kLengthPattern, QString()), Arrow(),
                 LengthText(NewLength), LengthText(NewClimb)}));
}

// States that the controls were edited without listing them.
void clsOperationData::AddChangeCourseControlLog(const clsCourseData& CourseData) {
  AddStock(
      ooltChangeCourse, CourseData.ObjectId(),
      Join({Res("RES_CLIENT_LOG_CHANGE_COURSE_CONTROL"), InParentheses(CourseData.CourseName())}));
}

// The old course name is read from the class, so the class must not have been given its new course
// yet. A null NewCourse means that it now has none.
void clsOperationData::AddChangeClassCourseLog(const clsClassData& ClassData,
                                               const clsCourseData* NewCourse) {
  AddStock(ooltChangeClass, ClassData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_CHANGE_CLASS_COURSE"), InParentheses(ClassData.ClassName()),
                 ClassData.CourseName(), Arrow(), CourseNameOf(NewCourse)}));
}

// Both counts are written with their own captions on every call, zeros included, as the text does
// not show which of them was edited.
void clsOperationData::AddChangeClassCountLog(const clsClassData& ClassData, int32_t PrizeCount,
                                              int32_t QualifyCount) {
  AddStock(ooltChangeClass, ClassData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_CHANGE_CLASS_COUNT"), InParentheses(ClassData.ClassName()),
                 Res("RES_CLIENT_LOG_CHANGE_CLASS_PRIZE_COUNT"), Number(PrizeCount),
                 Res("RES_CLIENT_LOG_CHANGE_CLASS_QUALIFY_COUNT"), Number(QualifyCount)}));
}

void clsOperationData::AddChangeClassWinningLog(const clsClassData& ClassData, double WinningTime) {
  QStringList pieces{Res("RES_CLIENT_LOG_CHANGE_CLASS_WINNING"),
                     InParentheses(ClassData.ClassName())};
  // 0.0 means that no winning time is set; the entry then ends after the class name.
  if (WinningTime != 0.0) pieces << TimeOverDay(WinningTime);
  AddStock(ooltChangeClass, ClassData.ObjectId(), Join(pieces));
}

// The limits are added outside Join because ClassLimitsText sets its own blanks. With no limit
// set, the text ends with the blank after the class name.
void clsOperationData::AddChangeClassLimitLog(const clsClassData& ClassData, double LimitTime,
                                              int32_t LimitPercent, const QString& RoundType,
                                              double RoundUnit, double FinishTimeLimit) {
  AddStock(ooltChangeClass, ClassData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_CHANGE_CLASS_LIMIT"), InParentheses(ClassData.ClassName())}) +
               QLatin1Char(' ') +
               ClassLimitsText(LimitTime, LimitPercent, RoundType, RoundUnit, FinishTimeLimit));
}

// MemberList comes as finished text in its new order and is set off from the team name by a dash;
// the former order is not shown.
void clsOperationData::AddChangeRelayTeamOrderLog(const clsRelayTeamData& TeamData,
                                                  const QString& MemberList) {
  AddStock(ooltChangeRelayTeam, TeamData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_CHANGE_TEAM_ORDER"),
                 TeamData.TeamNumberToString(kTeamNumberPattern), TeamData.TeamName(),
                 QStringLiteral("-"), MemberList}));
}

// The team is identified by its number and the new name; the name still held by TeamData is not
// logged.
void clsOperationData::AddChangeRelayTeamInfoLog(const clsRelayTeamData& TeamData,
                                                 const QString& NewTeamName) {
  AddStock(ooltChangeRelayTeam, TeamData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_CHANGE_TEAM_INFO"),
                 TeamData.TeamNumberToString(kTeamNumberPattern), NewTeamName}));
}

// The setting belongs to no single team, so its entries share one fixed object id.
void clsOperationData::AddChangeRelayTeamAttributeSetting() {
  AddStock(ooltChangeRelayTeam, QStringLiteral("RELAY_TEAM_ATTRIBUTE"),
           Res("RES_CLIENT_LOG_CHANGE_RELAY_TEAM_ATTRIBUTE_SETTING"));
}

}  // namespace OrvikClient2
