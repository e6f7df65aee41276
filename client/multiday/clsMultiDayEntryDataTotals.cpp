// The entry's totals: which stage results count, their sums, the best stages
// when only some count, the display texts and the key of the result lists.
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <optional>

#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSort.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/NumberText.h"

namespace OrvikClient2 {

namespace {

constexpr int64_t kMilliSecPerSecond = 1000;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kMilliSecPerDay = 86400000.0;

// Whole seconds as a time value and the milliseconds 0 to 999 of a sum.
double WholeSecondsOf(int64_t milliSec) {
  const int64_t seconds = milliSec >= 0 ? milliSec / kMilliSecPerSecond
                                        : -((-milliSec + kMilliSecPerSecond - 1) / kMilliSecPerSecond);
  return static_cast<double>(seconds) / kSecondsPerDay;
}
int32_t MilliSecPartOf(int64_t milliSec) {
  const int64_t part = milliSec % kMilliSecPerSecond;
  return static_cast<int32_t>(part < 0 ? part + kMilliSecPerSecond : part);
}

// One counted stage result as the sums see it.
struct CountedResult {
  const clsMultiDayEventResult* result = nullptr;
  bool sameClass = false;
  bool hasTime = false;
  int64_t milliSec = 0;
  double points = 0.0;
};

struct Tally {
  int32_t rankedCount = 0;
  int64_t rankedMilliSec = 0;
  double rankedPoint = 0.0;
  int32_t finishedCount = 0;

  void Add(const CountedResult& counted) {
    const clsMultiDayEventResult& result = *counted.result;
    if (result.Rank() >= 1) {
      if (counted.hasTime) {
        ++rankedCount;
        rankedMilliSec += counted.milliSec;
      }
      rankedPoint += counted.points;
    }
    if (!result.Result().isEmpty() && result.Result() != u"DNS") ++finishedCount;
  }
};

// The key of a ranked stage among the best-stage candidates, lower first; 0: no candidate.
double StageKey(const CountedResult& counted, const clsMultiDayRsltClcMethd& method) {
  const clsMultiDayEventResult& result = *counted.result;
  if (method.IsRacePoint()) return -result.RacePoint();
  if (method.IsSimpleScore()) {
    if (!result.IsScore() || !counted.hasTime) return 0.0;
    return 100000000.0 - 10.0 * result.ScorePoint() +
           static_cast<double>(counted.milliSec) / kMilliSecPerDay;
  }
  // The whole running time, days included: a stage over 24 hours is no
  // faster than one of an hour.
  const std::optional<int64_t> milliSec = result.ResultMilliSec();
  return milliSec ? static_cast<double>(*milliSec) : 0.0;
}

QString PointText(double points, const QString& caption) {
  return Platform::NumberText::ToText(points) + caption;
}

}  // namespace

QString clsMultiDayEntryData::PointCaption() {
  return Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CAPTION_POINT"));
}

std::shared_ptr<clsMultiDayRsltSum> clsMultiDayEntryData::SumUpResults(
    const clsMultiDayRsltClcMethd& aResultCalcMethod,
    const MultiDayEventTable& aEventDataTable) const {
  return SumUpResults(aResultCalcMethod, aEventDataTable, PointCaption());
}

std::shared_ptr<clsMultiDayRsltSum> clsMultiDayEntryData::SumUpResults(
    const clsMultiDayRsltClcMethd& aResultCalcMethod, const MultiDayEventTable& aEventDataTable,
    const QString& aPointCaption) const {
  const clsMultiDayRsltClcMethd& method = aResultCalcMethod;
  const bool scorePoints = !method.IsRacePoint();

  // The results of known stages that count towards the totals, each stage
  // once. Held on the stack: an entry has a handful of stages, and the
  // totals of a series sum up every entry.
  QVarLengthArray<CountedResult, 16> counted;
  for (const auto& result : *eventResults_) {
    if (!result) continue;
    const QString& stageId = result->MultiDayEventId();
    const auto* stage = stageId.isEmpty() ? nullptr : aEventDataTable.Find(stageId);
    if (!stage || !*stage || (*stage)->ExcludeFromTotalResults()) continue;
    if (std::any_of(counted.cbegin(), counted.cend(), [&](const CountedResult& other) {
          return other.result->MultiDayEventId().compare(stageId, Qt::CaseInsensitive) == 0;
        }))
      continue;
    CountedResult item;
    item.result = result.get();
    item.sameClass = result->ClassName() == className_;
    const std::optional<int64_t> milliSec =
        result->IsScore() ? result->RecordMilliSec() : result->ResultMilliSec();
    item.hasTime = milliSec.has_value();
    item.milliSec = milliSec.value_or(0);
    item.points = result->IsScore() && scorePoints ? result->ScorePoint() : result->RacePoint();
    counted.push_back(item);
  }

  Tally all;
  Tally sameClass;
  for (const CountedResult& item : counted) {
    all.Add(item);
    if (item.sameClass) sameClass.Add(item);
  }

  MultiDayTotals totals;
  totals.RankedEventCount = all.rankedCount;
  totals.RankedEventTotalTime = WholeSecondsOf(all.rankedMilliSec);
  totals.RankedEventTotalMilliSec = MilliSecPartOf(all.rankedMilliSec);
  totals.RankedEventTotalPoint = all.rankedPoint;
  totals.FinishedEventCount = all.finishedCount;
  totals.ClassRankedEventCount = sameClass.rankedCount;
  totals.ClassRankedEventTotalTime = WholeSecondsOf(sameClass.rankedMilliSec);
  totals.ClassRankedEventTotalMilliSec = MilliSecPartOf(sameClass.rankedMilliSec);
  totals.ClassRankedEventTotalPoint = sameClass.rankedPoint;
  totals.ClassFinishedEventCount = sameClass.finishedCount;

  const int32_t limit = method.IncludeRaceCount();
  const Tally& ranked = method.IncludeOtherClass() ? all : sameClass;
  int32_t resultCount = 0;
  int64_t resultMilliSec = 0;
  double resultPoint = 0.0;
  if (limit == 0 || limit >= ranked.rankedCount) {
    resultCount = ranked.rankedCount;
    resultMilliSec = ranked.rankedMilliSec;
    resultPoint = ranked.rankedPoint;
  } else {
    // Only the best stages count. Among equal keys the stage added later stands first.
    Common::CclsSort candidates;
    for (const CountedResult& item : counted) {
      if (item.result->Rank() < 1) continue;
      const double key = StageKey(item, method);
      if (key != 0.0 && (item.sameClass || method.IncludeOtherClass()))
        candidates.AddObject(key, &item);
    }
    for (int position = 1; position <= std::min(limit, candidates.Count()); ++position) {
      const CountedResult& best = *candidates.ObjectItem<const CountedResult>(position);
      if (best.hasTime) {
        ++resultCount;
        resultMilliSec += best.milliSec;
      }
      resultPoint += best.points;
    }
  }
  totals.ResultEventCount = resultCount;
  totals.ResultTime = WholeSecondsOf(resultMilliSec);
  totals.ResultMilliSec = MilliSecPartOf(resultMilliSec);
  totals.ResultPoint = resultPoint;

  const auto timeText = [&] { return Common::CbasGeneral::FormatTimeSpan(totals.ResultTime); };
  if (method.IsRacePoint()) {
    totals.Result1 = PointText(resultPoint, aPointCaption);
  } else if (method.IsSimpleScore()) {
    totals.Result1 = PointText(resultPoint, aPointCaption);
    if (resultCount > 0) totals.Result2 = timeText();
  } else if (resultCount > 0) {
    totals.Result1 = timeText();
  }

  // Each counted stage takes 10 days (simple-time) or 10,000,000 (simple-score)
  // off the key, so entries with more stages in their total stand first.
  const double time = totals.ResultTime + totals.ResultMilliSec / kMilliSecPerDay;
  if (method.IsRacePoint())
    totals.ResultListSortKey = -resultPoint;
  else if (method.IsSimpleScore())
    totals.ResultListSortKey = (10.0 - resultCount) * 10000000.0 - 10.0 * resultPoint + time;
  else
    totals.ResultListSortKey = time - 10.0 * resultCount;

  auto summary = std::make_shared<clsMultiDayRsltSum>();
  summary->DataSet(totals);
  return summary;
}

}  // namespace OrvikClient2
