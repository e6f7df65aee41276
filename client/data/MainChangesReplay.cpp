/*
 * Replays change records onto the main data. The constructor fills a table from command text to
 * handler; Apply looks up field 3 of the split line and calls the handler found with a
 * ReplayRecord. That record gives handlers checked access to the fields, lookups by id and the
 * follow-up work a change needs. A value out of range throws, whereas an unknown id leaves a
 * warning and a null pointer. While initFlag is set, data events and the check table are skipped,
 * and status checks wait for the batch end where they can.
 */
#include "client/data/MainChangesReplay.h"

#include <cmath>

#include "client/data/MainChangesReplayRecord.h"
#include "client/data/WarningDataLink.h"
#include "client/data/basTableFile.h"
#include "client/data/clsDataEventItem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSplit.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

using namespace MainChangesReplayParts;

MainChangesReplay::MainChangesReplay() {
  AddRunnerHandlers(handlers_);
  AddRunnerFieldHandlers(handlers_);
  AddAssignmentHandlers(handlers_);
  AddTimingHandlers(handlers_);
  AddClassCourseHandlers(handlers_);
  AddOpenEntryHandlers(handlers_);
}

void MainChangesReplay::Apply(clsMainData& mainData, const Common::CclsSplit& lineData,
                              bool initFlag) {
  // Commands compare exactly; one that matches none (also a command the
  // journal writes for others, such as the card check time) changes nothing.
  const auto handler = handlers_.constFind(lineData.Value(3));
  if (handler == handlers_.cend()) return;
  handler.value()(ReplayRecord{mainData, warnings_, lineData, initFlag});
}

namespace MainChangesReplayParts {

int ReplayRecord::Bound() const { return line.Bound(); }

// Bound() is the last valid index, so a record with fewer fields than a handler asks for reads as
// empty text instead of failing.
QString ReplayRecord::Text(int item) const {
  return item <= line.Bound() ? line.Value(item) : QString();
}

QString ReplayRecord::FreeText(int item) const {
  return Common::basCommonFunction::UnescapeComma(Text(item));
}

namespace {
// Every time field, its no-time value of 10 days included, lies within this
// many days of zero.
constexpr double kTimeRangeDays = 10.0;
constexpr int32_t kLastMilliSec = 999;
}  // namespace

// The range check covers the default as well, so a caller's defaultValue must itself lie within 10
// days of zero.
double ReplayRecord::Time(int item, double defaultValue) const {
  return InTimeRange(Common::CbasGeneral::TextToTime(Text(item), true, true, defaultValue), item);
}

// Both ends are allowed: 10.0 and -10.0 pass, 10.5 is refused.
double ReplayRecord::InTimeRange(double time, int item) const {
  // Written so that a value that is no number fails too.
  if (!(std::fabs(time) <= kTimeRangeDays))
    Refuse(QStringLiteral("RES_REPLAY_VALUE_OUT_OF_RANGE"), item);
  return time;
}

int32_t ReplayRecord::MilliSec(int item) const {
  const int32_t milliSec = Number(item);
  if (milliSec < 0 || milliSec > kLastMilliSec)
    Refuse(QStringLiteral("RES_REPLAY_VALUE_OUT_OF_RANGE"), item);
  return milliSec;
}

// Does not return: the exception ends the handler, so callers can use the value after their check
// without a further test.
void ReplayRecord::Refuse(const QString& resourceKey, int item) const {
  throw Platform::RuntimeError(
      Platform::ErrorCode::Overflow,
      Common::basCommonFunction::GetResourceText(resourceKey) + QLatin1Char(' ') + Text(item));
}

int32_t ReplayRecord::WholeNumber(const QString& text) {
  const auto whole = basTableFile::WholeNumber(text);
  if (!whole)
    throw Platform::RuntimeError(
        Platform::ErrorCode::Overflow,
        Common::basCommonFunction::GetResourceText(QStringLiteral("RES_REPLAY_NUMBER_TOO_LARGE")) +
            QLatin1Char(' ') + text);
  return *whole;
}

// Gathers a tail of variable length; the list is empty when the record ends before first.
QStringList ReplayRecord::FreeTextsFrom(int first) const {
  QStringList texts;
  for (int item = first; item <= Bound(); ++item) texts << FreeText(item);
  return texts;
}

// May return nullptr after leaving the warning, so handlers have to test the result before they
// use it.
clsRunnerData* ReplayRecord::Runner(int item) const {
  clsRunnerData* runner = main.RunnerData(Text(item));
  if (!runner) WarnUnknown(Text(item));
  return runner;
}

clsClassData* ReplayRecord::Class(int item) const {
  clsClassData* classData = main.ClassData(Text(item));
  if (!classData) WarnUnknown(Text(item));
  return classData;
}

clsCourseData* ReplayRecord::Course(int item) const {
  clsCourseData* course = main.CourseData(Text(item));
  if (!course) WarnUnknown(Text(item));
  return course;
}

namespace {
template <class T>
std::shared_ptr<T> Shared(const Platform::KeyedCollection<std::shared_ptr<T>>& table,
                          const QString& id) {
  // An empty id means that no object is referred to. Unlike Runner, Class and Course, the shared
  // lookups leave no warning when nothing is found.
  if (id.isEmpty()) return nullptr;
  const auto* found = table.Find(id);
  return found ? *found : nullptr;
}
}  // namespace

std::shared_ptr<clsClassData> ReplayRecord::SharedClass(const QString& classId) const {
  return Shared(main.Tables().ClassDataTable, classId);
}

std::shared_ptr<clsCourseData> ReplayRecord::SharedCourse(const QString& courseId) const {
  return Shared(main.Tables().CourseDataTable, courseId);
}

std::shared_ptr<clsRunnerData> ReplayRecord::SharedRunner(const QString& runnerId) const {
  return Shared(*main.RunnerDataTable(), runnerId);
}

void ReplayRecord::WarnUnknown(const QString& objectId) const {
  Warn(QStringLiteral("RES_CLIENT_WARNING_UNKNOWN_OBJECT_ID"), objectId);
}

void ReplayRecord::Warn(const QString& resourceKey, const QString& subject) const {
  // The warning's identity comes from the record's date and key, so the
  // same record replayed twice leaves one warning.
  WarningItemValues warning;
  warning.ConfirmedFlag = false;
  warning.Expression =
      Common::basCommonFunction::GetResourceText(resourceKey) + QLatin1Char(' ') + subject;
  warning.SourceDate = Common::CbasGeneral::TextToDate(Text(0), 0.0);
  warning.SourceId = Text(1);
  warning.WarningType = 0;
  // Without a receiver for warnings the item is dropped and the replay goes on.
  if (warnings) warnings->AddWarningItem(warning);
}

void ReplayRecord::Event(OrvikDataEventType type, const QString& objectId,
                         const QString& interPointObjectId,
                         const QString& operationComputerName) const {
  // The initial load raises no events; handlers can call this without testing initFlag themselves.
  if (initFlag) return;
  auto item = std::make_shared<clsDataEventItem>();
  item->EventType = type;
  item->ObjectId = objectId;
  item->InterPointObjectId = interPointObjectId;
  item->OperationComputerName = operationComputerName;
  main.AddDataEvent(item);
}

void ReplayRecord::Check(const clsRunnerData& runner) const {
  if (!initFlag) main.AddRunnerToCheckTable(runner);
}

void ReplayRecord::PersonalEvent(const clsRunnerData& runner) const {
  if (initFlag) return;
  Event(odetPersonalInfoChanged, runner.ObjectId());
  Check(runner);
}

// Outside the initial load the status is worked out at once. During it the check is put off, so a
// runner touched by many records need not be checked after each one.
void ReplayRecord::CheckStatus(clsRunnerData& runner) const {
  // A runner held already is checked at the batch end anyway.
  if (initFlag && runner.StatusCheckHeld()) return;
  // Putting the check off needs shared ownership, which the runner table supplies. If the table
  // has no such id or holds another object under it, the pointers differ and this runner is
  // checked at once.
  const std::shared_ptr<clsRunnerData> shared = initFlag ? SharedRunner(runner.ObjectId()) : nullptr;
  if (shared.get() == &runner)
    main.CheckRunnerStatusAtBatchEnd(shared);
  else
    runner.CheckStatus(false);
}

void ReplayRecord::Done() const { main.MarkRefreshPending(); }

// Compares exactly, so "m" or an empty field gives None.
OrvikRunnerSex SexOf(const QString& letter) {
  if (letter == QLatin1String("M")) return OrvikRunnerSex::Male;
  if (letter == QLatin1String("F")) return OrvikRunnerSex::Female;
  return OrvikRunnerSex::None;
}

RefileOnFailure::RefileOnFailure(clsRunnerData& runner, std::function<void()> restore)
    : runner_(runner),
      restore_(std::move(restore)),
      exceptionsAtStart_(std::uncaught_exceptions()) {}

RefileOnFailure::~RefileOnFailure() {
  if (std::uncaught_exceptions() <= exceptionsAtStart_) return;
  try {
    // The old values go back first, so that CheckStatus works from them and not from the
    // half-applied change. An exception leaving this destructor during unwinding would end the
    // program, hence the catch-all.
    if (restore_) restore_();
    runner_.CheckStatus(false);
  } catch (...) {
    // The first failure is the one the journal reports.
  }
}

}  // namespace MainChangesReplayParts
}  // namespace OrvikClient2
