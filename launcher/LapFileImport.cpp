/*
 * Brings lap data from an external file into the event in three steps. LoadCopy loads a temporary
 * copy into the lap-analysis library, Compare turns what the library holds into a list of updates
 * without changing the event, and Stock or Send hands that list to the change journal and the
 * operation log. Inside Compare a record has to pass SafeLaps and IsSafeResult before
 * CompareRecord looks at it. Send is Stock followed by two flushes, so a caller uses one or the
 * other for a comparison.
 */
#include "launcher/LapFileImport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

#include "client/data/clsMainData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/ChangesRecordFields.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "common/CbasGeneralText.h"
#include "common/ComponentFactory.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionResources.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/DateText.h"
#include "platform/RuntimeError.h"

namespace OrvikMenu2::LapFileImport {

namespace {

using OrvikClient2::clsRunnerData;

// The range of times the journal's replay accepts.
constexpr double kTimeRangeDays = 10.0;
// A double holds these three whole numbers exactly, so IsSafeLap can test for them with ==.
constexpr double kNoData = 0.0;
constexpr double kSkippedLeg = -1.0;
constexpr double kDisqualifiedLeg = -2.0;

// Two values are the same when they travel as the same text: a difference
// the journal cannot carry would be sent again at every import.
bool SameTime(double a, double b) {
  return OrvikClient2::ChangesRecordFields::Time(a) == OrvikClient2::ChangesRecordFields::Time(b);
}

// The three special values pass by exact match, anything else must be a time above zero: -1.0 and
// 10.0 are accepted, -1.5 and 10.5 are refused.
bool IsSafeLap(double lap) {
  if (!std::isfinite(lap)) return false;
  if (lap == kNoData || lap == kSkippedLeg || lap == kDisqualifiedLeg) return true;
  return lap > 0.0 && lap <= kTimeRangeDays;
}

bool IsSafeResult(const QString& result) {
  return !Common::DelimiterTokens::ContainsDelimiterToken(result) && !result.contains(QLatin1Char('\r')) &&
         !result.contains(QLatin1Char('\n'));
}

// The record's laps, legs 1 to LegCount; empty when a value is unsafe.
std::optional<QList<double>> SafeLaps(Telvane2::clsLapData& record) {
  // The count is checked before it sizes the list or drives the loop. A count of 0 is valid and
  // gives an empty list, which is not the same as the nullopt of a refusal.
  const int legCount = record.LegCount();
  if (legCount < 0 || legCount > OrvikClient2::clsCourseData::kMaxLegs) return std::nullopt;
  QList<double> laps;
  laps.reserve(legCount);
  try {
    for (int leg = 1; leg <= legCount; ++leg) {
      const double lap = record.Lap(leg);
      // One bad leg refuses the whole record. Leaving it out would move the later legs forward,
      // because the position in the list is the leg number less one.
      if (!IsSafeLap(lap)) return std::nullopt;
      laps.append(lap);
    }
  } catch (const Platform::RuntimeError&) {
    // A leg count past the library's slots.
    return std::nullopt;
  }
  return laps;
}

bool LapsDiffer(const clsRunnerData& runner, const QList<double>& laps) {
  const std::optional<QList<double>>& manual = runner.ManualLapData();
  // A runner without manual laps matches a record without legs, so such a pair sends no lap edit.
  if (!manual) return !laps.isEmpty();
  // Unequal sizes end here, which keeps at(leg) below in range.
  if (manual->size() != laps.size()) return true;
  for (qsizetype leg = 0; leg < laps.size(); ++leg)
    if (!SameTime(manual->at(leg), laps[leg])) return true;
  return false;
}

std::optional<LapFileUpdate> CompareRecord(const clsRunnerData& runner, const QString& result,
                                           const QList<double>& laps) {
  // A result that parses as a time is compared as "OK" plus that time; any other text is compared
  // as it stands, without looking at the runner's stored time.
  const std::optional<double> resultTime = Platform::DateText::Parse(result);
  const bool resultDiffers =
      resultTime ? (runner.SecondaryResult() != QLatin1String("OK") ||
                    !SameTime(runner.SecondaryRecordTime(), *resultTime))
                 : runner.SecondaryResult() != result;
  const bool lapsDiffer = LapsDiffer(runner, laps);
  if (!resultDiffers && !lapsDiffer) return std::nullopt;

  LapFileUpdate update{runner.ObjectId(), std::nullopt, std::nullopt, -1.0};
  if (lapsDiffer) update.laps = laps;
  if (resultDiffers) {
    // Stands in as the time when the result is not one. Only positive laps count: 0.01, -1.0 and
    // 0.02 add up to 0.03, and a record with no positive lap sends -1.0.
    double lapSum = 0.0;
    for (double lap : laps)
      if (lap > 0.0) lapSum += lap;
    if (resultTime) {
      update.secondaryResult = QStringLiteral("OK");
      update.secondaryRecordTime = *resultTime;
    } else {
      update.secondaryResult = result;
      update.secondaryRecordTime = lapSum > 0.0 ? lapSum : -1.0;
    }
  }
  return update;
}

}  // namespace

std::shared_ptr<Telvane2::clsTelvane2> LoadCopy(const QString& path, const QDateTime& now,
                                                QString* error) {
  const auto fail = [error](const QString& why) -> std::shared_ptr<Telvane2::clsTelvane2> {
    if (error != nullptr) *error = why;
    return nullptr;
  };
  // A folder of our own: a planted file or link in a shared folder is never
  // written through nor loaded.
  QTemporaryDir folder;
  // The folder and the copy are deleted when this function returns, so copyPath must not be used
  // after that.
  if (!folder.isValid()) return fail(folder.errorString());
  QString copyName = now.toString(QStringLiteral("yyyyMMddhhmmss"));
  // The suffix is what follows the last dot: "day.1.LAP" gives a copy ending in ".lap".
  const QString extension = Common::CbasGeneral::LowerCaseAscii(QFileInfo(path).suffix());
  if (!extension.isEmpty()) copyName += QLatin1Char('.') + extension;
  const QString copyPath = folder.filePath(copyName);
  if (!QFile::copy(path, copyPath)) return fail(QStringLiteral("cannot copy %1").arg(path));

  QString createError;
  auto library =
      Common::ComponentFactory::Create<Telvane2::clsTelvane2>(QStringLiteral("Telvane2.clsTelvane2"),
                                                              &createError);
  if (!library) return fail(createError);
  try {
    // The library can fail by returning false or by raising; both end as nullptr with a text in
    // `error`.
    if (!library->FileControl().LoadLapFile(copyPath))
      return fail(Telvane2::clsTelvane2::ErrorComment());
  } catch (const Platform::RuntimeError& failure) {
    return fail(failure.description());
  }
  return library;
}

LapFileComparison Compare(Telvane2::clsTelvane2& library, const OrvikClient2::clsMainData& main) {
  LapFileComparison comparison;
  // Classes and records are numbered from 1, so both loops include the count itself.
  for (int classIndex = 1; classIndex <= library.ClassCount(); ++classIndex) {
    const std::shared_ptr<Telvane2::clsClassData> classData = library.ClassData(classIndex);
    if (!classData) continue;
    for (int recordIndex = 1; recordIndex <= classData->LapCount(); ++recordIndex) {
      const std::shared_ptr<Telvane2::clsLapData> record = classData->LapData(recordIndex);
      if (!record) continue;
      const QString objectId = QStringLiteral("RUNNER_%1").arg(record->ID);
      const clsRunnerData* runner = main.RunnerData(objectId);
      // A record without a matching runner is passed over before the checks, so it never appears
      // in refusedIds.
      if (runner == nullptr) continue;
      const std::optional<QList<double>> laps = SafeLaps(*record);
      if (!laps || !IsSafeResult(record->Result())) {
        comparison.refusedIds << objectId;
        continue;
      }
      if (std::optional<LapFileUpdate> update = CompareRecord(*runner, record->Result(), *laps))
        comparison.updates.append(std::move(*update));
    }
  }
  return comparison;
}

void Stock(const LapFileComparison& comparison, OrvikClient2::clsChangesData& changes,
           OrvikClient2::clsOperationData& operationLog) {
  if (comparison.updates.isEmpty()) return;
  QStringList objectIds;
  objectIds.reserve(comparison.updates.size());
  try {
    for (const LapFileUpdate& update : comparison.updates) {
      if (update.laps) changes.AddRunnerLapEdit(update.objectId, *update.laps);
      if (update.secondaryResult)
        changes.AddGotSecondaryTime(update.objectId, *update.secondaryResult,
                                    update.secondaryRecordTime, 0, -1.0, 0);
      objectIds << update.objectId;
    }
    operationLog.AddStock2(
        OrvikClient2::ooltOther, objectIds,
        Common::basCommonFunction::GetResourceText("RES_OPERATION_LOG_READ_LAP_FILE"));
  } catch (...) {
    // Catches every exception type, so records stocked before the failure are dropped from both
    // objects; the bare throw then passes the original exception on.
    changes.KillStock();
    operationLog.KillStock();
    throw;
  }
}

void Send(const LapFileComparison& comparison, OrvikClient2::clsChangesData& changes,
          OrvikClient2::clsOperationData& operationLog) {
  if (comparison.updates.isEmpty()) return;
  // If this raises, neither flush below runs.
  Stock(comparison, changes, operationLog);
  changes.FlashStock();
  operationLog.FlashStock();
}

}  // namespace OrvikMenu2::LapFileImport
