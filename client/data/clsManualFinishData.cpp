/*
 * Pairs hand-taken finish times with typed start numbers, separately for each line, and turns the
 * pairs into runners' finish times. A record enters through GotChangesData, ApplyCommand picks the
 * handler by the command in field 3, and the newer time and number commands queue their value and
 * let PairLine move what it can into the line's table. A pair with a known runner goes on to the
 * main data, and one without becomes a warning. The parallel lists of a line must grow and shrink
 * together, because an entry is identified by its index alone. Changes only raise a flag, which
 * CheckRefreshEvent later turns into signals.
 */
#include "client/data/clsManualFinishData.h"

#include <cmath>

#include "client/base/OrvikEntityTypes.h"
#include "client/base/basObjectId.h"
#include "client/data/WarningDataLink.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSplit.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

// A time and a number typed with its own time belong together when they lie
// at most this many milliseconds apart.
constexpr long long kPairWindowMilliSec = 10000;
// Times are fractions of a day, so a difference of 0.0001 becomes 8640 milliseconds.
constexpr double kMilliSecPerDay = 86400000.0;

// Being noreturn, it lets the callers go on to use the value they have just checked without a
// further branch.
[[noreturn]] void RangeError(const QString& what) {
  throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                               QStringLiteral("Manual finish: ") + what);
}

// The whole number a field begins with, full-width digits read too; 0 when
// it begins with none.
int32_t WholeNumber(const QString& text) {
  const auto number =
      Platform::Rounding::ToLongHalfEven(Common::CbasGeneral::VariantToNumber(QVariant(text)));
  // A number that does not fit is raised instead of read as 0, because the callers take 0 for a
  // field without a number.
  if (!number) RangeError(QStringLiteral("number out of range ") + text);
  return *number;
}

// A typed time of day; none (-1) when the text is no time.
double TimeOf(const QString& text) {
  return Common::CbasGeneral::TextToTime(text, false, false, kNoRecordTime);
}

// A number that came without its own time (0 or below) pairs with any time. Otherwise the gap is
// rounded to whole milliseconds before the test, so tiny errors in the day fractions do not decide
// it: a gap of 10.0004 seconds counts as 10000 and still pairs, one of 10.001 seconds does not.
// The milliseconds stored beside a time take no part.
bool PairedInTime(double time, double numberTime) {
  return numberTime <= 0 ||
         std::llround(std::fabs(time - numberTime) * kMilliSecPerDay) <= kPairWindowMilliSec;
}

}  // namespace

clsManualFinishData::clsManualFinishData(QObject* parent) : QObject(parent) {}

clsManualFinishData::~clsManualFinishData() = default;

// Appends to all four table lists at once, with 0 or -1 standing in for a missing half, so that
// row k means the same row in each list.
void clsManualFinishData::Line::AddRow(double time, int32_t milliSec, int32_t number,
                                       double numberTime) {
  FinishTime.append(time);
  FinishMilliSec.append(milliSec);
  FinishNumber.append(number);
  FinishNumberTime.append(numberTime);
}

// The two lists are taken from and cleared in step, so a time without milliseconds still queues a
// 0.
void clsManualFinishData::Line::QueueTime(double time, int32_t milliSec) {
  UnpairedTime.append(time);
  UnpairedMilliSec.append(milliSec);
}

void clsManualFinishData::Line::QueueNumber(int32_t number, double numberTime) {
  UnpairedNumber.append(number);
  UnpairedNumberTime.append(numberTime);
}

// Lines are numbered from 1 outside and stored from 0: index 3 gives lines_[2], while 0 and 4
// raise before any element is touched.
clsManualFinishData::Line& clsManualFinishData::LineAt(int index) {
  if (index < 1 || index > kLineCount) RangeError(QStringLiteral("no line %1").arg(index));
  return lines_[static_cast<size_t>(index - 1)];
}

const clsManualFinishData::Line& clsManualFinishData::LineAt(int index) const {
  // The cast only reuses the range check; the result is const again for the caller.
  return const_cast<clsManualFinishData*>(this)->LineAt(index);
}

// Hands out the live list and not a copy, so a held reference shows later rows and is emptied by
// Init or LoadInitData.
const QList<double>& clsManualFinishData::FinishTimeList(int Index) const {
  return LineAt(Index).FinishTime;
}

const QList<int32_t>& clsManualFinishData::FinishNumberList(int Index) const {
  return LineAt(Index).FinishNumber;
}

const QList<double>& clsManualFinishData::FinishNumberTimeList(int Index) const {
  return LineAt(Index).FinishNumberTime;
}

const QList<double>& clsManualFinishData::UnpairedFinishTimeList(int Index) const {
  return LineAt(Index).UnpairedTime;
}

const QList<int32_t>& clsManualFinishData::UnpairedFinishNumberList(int Index) const {
  return LineAt(Index).UnpairedNumber;
}

const QList<double>& clsManualFinishData::UnpairedFinishNumberTimeList(int Index) const {
  return LineAt(Index).UnpairedNumberTime;
}

// Unlike LoadInitData, this leaves the refresh flag alone, so no signal follows from it.
void clsManualFinishData::Init() {
  lines_ = {};
}

void clsManualFinishData::LoadInitData() {
  lines_ = {};
  // Set even though nothing has been read yet, so that views are told of the emptied lines when
  // the journal holds no finish records.
  refreshPending_ = true;
}

// The flag is only raised here, so a record without effect does not cancel the refresh owed to an
// earlier one.
void clsManualFinishData::GotChangesData(const Common::CclsSplit& lineData, bool isInitData) {
  if (ApplyCommand(lineData, isInitData)) refreshPending_ = true;
}

bool clsManualFinishData::ApplyCommand(const Common::CclsSplit& lineData, bool isInitData) {
  const QString command = lineData.Value(3);
  if (command == QLatin1String("FINISH_TIME_2")) return AddFinishTime(lineData, isInitData);
  if (command == QLatin1String("FINISH_NUMBER_2")) return AddFinishNumber(lineData, isInitData);
  if (command == QLatin1String("SYNC_2")) {
    Synchronise(LineAt(WholeNumber(lineData.Value(4))), true);
    return true;
  }
  // Records of older versions: line 1, queued without pairing.
  if (command == QLatin1String("FINISH_TIME")) {
    // 0.0 is the fallback for text that cannot be read, and such a record is dropped.
    const double time = Common::basCommonFunction::ParseDateTimeText(lineData.Value(4), 0.0);
    if (time == 0.0) return false;
    lines_[0].QueueTime(time, 0);
    return true;
  }
  if (command == QLatin1String("FINISH_NUMBER")) {
    const int32_t number = WholeNumber(lineData.Value(4));
    if (number == 0) return false;
    lines_[0].QueueNumber(number, kNoRecordTime);
    return true;
  }
  if (command == QLatin1String("SYNC")) {
    // Here the rows get 0 milliseconds, even for times that were queued with some.
    Synchronise(lines_[0], false);
    return true;
  }
  if (command == QLatin1String("CLEAR_UNPAIRED_LINE")) return ClearUnpairedLine();
  return false;
}

// Returns true even when the time finds no partner, because the queue itself has changed.
bool clsManualFinishData::AddFinishTime(const Common::CclsSplit& lineData, bool isInitData) {
  const int index = WholeNumber(lineData.Value(4));
  // Resolving the line first makes a bad line number raise even when the time text is unreadable.
  Line& line = LineAt(index);
  const double time = TimeOf(lineData.Value(5));
  if (time == kNoRecordTime) return false;
  // Field 6 is optional, and a record that ends before it counts as 0 milliseconds.
  const int32_t milliSec = lineData.Bound() >= 6 ? WholeNumber(lineData.Value(6)) : 0;
  // Checked before queueing, so a refused record leaves the line as it was.
  if (milliSec < 0 || milliSec > 999) RangeError(QStringLiteral("milliseconds %1").arg(milliSec));
  line.QueueTime(time, milliSec);
  PairLine(index, lineData, isInitData);
  return true;
}

bool clsManualFinishData::AddFinishNumber(const Common::CclsSplit& lineData, bool isInitData) {
  const int index = WholeNumber(lineData.Value(4));
  Line& line = LineAt(index);
  const int32_t number = WholeNumber(lineData.Value(5));
  if (number == 0) return false;
  // A number may come without a time of its own, and it then pairs with whichever time is first in
  // the queue.
  line.QueueNumber(number, lineData.Bound() >= 6 ? TimeOf(lineData.Value(6)) : kNoRecordTime);
  PairLine(index, lineData, isInitData);
  return true;
}

// Takes the front time and front number together until either queue is empty. Suppose the time is
// 10:00:00 and number 7 was typed at 10:00:30: the gap of 30000 milliseconds is too wide, so the
// earlier time gets a row with number 0 and number 7 is queued again. With 10:00:04 instead, both
// share one row and runner 7 gets the time. Without main data, a complete pair takes the warning
// path.
void clsManualFinishData::PairLine(int index, const Common::CclsSplit& lineData, bool isInitData) {
  // Every pass takes at least one entry out of the queues for good.
  Line& line = LineAt(index);
  while (!line.UnpairedTime.isEmpty() && !line.UnpairedNumber.isEmpty()) {
    const double time = line.UnpairedTime.takeFirst();
    const int32_t milliSec = line.UnpairedMilliSec.takeFirst();
    const int32_t number = line.UnpairedNumber.takeFirst();
    const double numberTime = line.UnpairedNumberTime.takeFirst();
    // An entry with no positive time or number is discarded together with its partner and leaves
    // no row.
    if (!(time > 0) || number <= 0) continue;
    if (!PairedInTime(time, numberTime)) {
      // The earlier of the two stands alone; the other waits for a new partner.
      if (time < numberTime) {
        line.AddRow(time, milliSec, 0, kNoRecordTime);
        line.QueueNumber(number, numberTime);
      } else {
        line.AddRow(0.0, 0, number, numberTime);
        line.QueueTime(time, milliSec);
      }
      continue;
    }
    line.AddRow(time, milliSec, number, numberTime);
    // A number that names no runner keeps its row, so the hand-timed finish
    // stays in sight, and is reported instead of given to anyone.
    if (mainData_ && mainData_->RunnerData(basObjectId::RunnerObjectId(number)))
      PassOn(index, lineData, number, time, milliSec, isInitData);
    else
      WarnNoRunner(lineData, number, time);
  }
}

// Needs mainData_, which PairLine tests before calling. The new record borrows date and source
// from the record that completed the pair, and goes straight into the main data's own record
// handling.
void clsManualFinishData::PassOn(int index, const Common::CclsSplit& lineData, int32_t number,
                                 double time, int32_t milliSec, bool isInitData) {
  static const QString kCommands[kLineCount] = {QStringLiteral("GOT_PRIMARY_TIME"),
                                                QStringLiteral("GOT_SECONDARY_TIME"),
                                                QStringLiteral("GOT_BACKUP_TIME")};
  const QStringList fields =
      QStringList{lineData.Value(0), lineData.Value(1), QStringLiteral("MAIN"),
                  kCommands[index - 1]} +
      clsChangesData::TimingRecordFields(basObjectId::RunnerObjectId(number), QString(),
                                         kNoRecordTime, 0, time, milliSec);
  // Joining and splitting use the same delimiter, so the fields keep their positions and the
  // command lands in field 3.
  const QString& delimiter = Common::DelimiterTokens::kItemDelimiter;
  Common::CclsSplit record;
  record.setExpression(delimiter, fields.join(delimiter));
  mainData_->GotChangesData(record, isInitData);
}

void clsManualFinishData::WarnNoRunner(const Common::CclsSplit& lineData, int32_t number,
                                       double time) const {
  // Reporting is optional: without a warning object the pair still keeps its row.
  if (!warningData_) return;
  WarningItemValues warning;
  warning.Expression =
      Common::basCommonFunction::GetResourceText(
          QStringLiteral("RES_CLIENT_WARNING_MANUAL_FINISH_NO_RUNNER"))
          .replace(QStringLiteral("$1"), QString::number(number))
          .replace(QStringLiteral("$2"),
                   Platform::Format::Value(time, Common::CbasGeneral::kTimePatternH));
  // The id is built from the typed number, although no runner was found under it.
  warning.TargetObjectId = basObjectId::RunnerObjectId(number);
  warning.SourceDate = Common::CbasGeneral::TextToDate(lineData.Value(0), 0.0);
  warning.SourceId = lineData.Value(1);
  warningData_->AddWarningItem(warning);
}

// Empties both queues into rows by position, without the time window and without giving any runner
// a time. With times A and B and the number 5 waiting, the rows are A with 5, B with 0, then the
// separator. With nothing waiting, only the separator is added.
void clsManualFinishData::Synchronise(Line& line, bool keepMilliSec) {
  const qsizetype rows = std::max(line.UnpairedTime.size(), line.UnpairedNumber.size());
  for (qsizetype k = 0; k < rows; ++k) {
    const bool hasTime = k < line.UnpairedTime.size();
    const bool hasNumber = k < line.UnpairedNumber.size();
    line.AddRow(hasTime ? line.UnpairedTime[k] : 0.0,
                hasTime && keepMilliSec ? line.UnpairedMilliSec[k] : 0,
                hasNumber ? line.UnpairedNumber[k] : 0,
                hasNumber ? line.UnpairedNumberTime[k] : kNoRecordTime);
  }
  line.AddRow(kSeparatorTime, 0, kSeparatorNumber, kNoRecordTime);
  // All four queues are cleared together, and only after the loop has copied them.
  line.UnpairedTime.clear();
  line.UnpairedMilliSec.clear();
  line.UnpairedNumber.clear();
  line.UnpairedNumberTime.clear();
}

bool clsManualFinishData::ClearUnpairedLine() {
  // The first waiting time and number of line 1 become a row, and no runner gets a time.
  Line& line = lines_[0];
  // Both halves must be there, as takeFirst needs a non-empty list.
  if (line.UnpairedTime.isEmpty() || line.UnpairedNumber.isEmpty()) return false;
  line.AddRow(line.UnpairedTime.takeFirst(), line.UnpairedMilliSec.takeFirst(),
              line.UnpairedNumber.takeFirst(), line.UnpairedNumberTime.takeFirst());
  return true;
}

// Initialized is emitted before Refreshed. The flag stays set here, so a second call emits again
// until ClearRefreshFlag has run.
void clsManualFinishData::CheckRefreshEvent(bool isInitData) {
  if (!refreshPending_) return;
  if (isInitData) emit Initialized();
  emit Refreshed();
}

}  // namespace OrvikClient2
