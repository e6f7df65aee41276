/*
 * Answers questions about one runner from two sources: figures kept per leg in this object, and
 * the shared lap record in other_. Lap times, names, start time and serial number are forwarded to
 * the record, so a change there shows at the next call. Splits, modified times and ranks come from
 * the legs_ array and are turned into text by the common format functions. Result joins both
 * sources.
 */
#include "lapanalysis/analysis/clsAnalyzedRunnerData.h"

#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "lapanalysis/model/clsLapData.h"

namespace Telvane2 {

namespace fmt = basTelvaneCommon;

// Starts with an empty record of its own, so the forwarding methods have an object to read before
// SetOtherData replaces it.
clsAnalyzedRunnerData::clsAnalyzedRunnerData() : other_(std::make_shared<clsLapData>()) {}

QString clsAnalyzedRunnerData::SplitRankToString(int index, bool useHyphen, bool useParentheses) const {
  return fmt::FormatRankNumber(SplitRank(index), useHyphen, useParentheses);
}
QString clsAnalyzedRunnerData::LapRankToString(int index, bool useHyphen, bool useParentheses) const {
  return fmt::FormatRankNumber(LapRank(index), useHyphen, useParentheses);
}
QString clsAnalyzedRunnerData::ModifiedSplitRankToString(int index, bool useHyphen,
                                                         bool useParentheses) const {
  return fmt::FormatRankNumber(ModifiedSplitRank(index), useHyphen, useParentheses);
}
QString clsAnalyzedRunnerData::ModifiedLapRankToString(int index, bool useHyphen,
                                                       bool useParentheses) const {
  return fmt::FormatRankNumber(ModifiedLapRank(index), useHyphen, useParentheses);
}

// The index goes to the record unchecked by At, so the record's own limits apply here and not the
// 0 to 51 of legs_.
double clsAnalyzedRunnerData::LapTime(int index) const {
  return other_->Lap(index);
}

QString clsAnalyzedRunnerData::LapTimeToString(int index, const QString& formatExpression, bool compact,
                                               const QString& noDataValue, const QString& skipValue,
                                               const QString& disqValue) const {
  return other_->LapToString(index, formatExpression, compact, noDataValue, skipValue, disqValue);
}

int clsAnalyzedRunnerData::SerialNum() const {
  return other_->SerialNum();
}

QString clsAnalyzedRunnerData::SplitTimeToString(int index, const QString& formatExpression, bool compact,
                                                 const QString& noDataValue, const QString& skipValue,
                                                 const QString& disqValue) const {
  // The stored split may be a marker in place of a time, which is why the texts for no data, a
  // skip and a disqualification go along.
  return fmt::FormatTimeValue(SplitTime(index), formatExpression, compact, noDataValue, skipValue,
                              disqValue);
}

QString clsAnalyzedRunnerData::ModifiedLapTimeToString(int index, const QString& formatExpression,
                                                       bool compact, const QString& noDataValue,
                                                       const QString& skipValue,
                                                       const QString& disqValue) const {
  return fmt::FormatTimeValue(ModifiedLapTime(index), formatExpression, compact, noDataValue,
                              skipValue, disqValue);
}

QString clsAnalyzedRunnerData::ModifiedSplitTimeToString(int index, const QString& formatExpression,
                                                         bool compact, const QString& noDataValue,
                                                         const QString& skipValue,
                                                         const QString& disqValue) const {
  return fmt::FormatTimeValue(ModifiedSplitTime(index), formatExpression, compact, noDataValue,
                              skipValue, disqValue);
}

QString clsAnalyzedRunnerData::RunnerName() const {
  return other_->RunnerName;
}
QString clsAnalyzedRunnerData::ClubName() const {
  return other_->ClubName;
}
QString clsAnalyzedRunnerData::ResultRank() const {
  return other_->Rank;
}
double clsAnalyzedRunnerData::StartTime() const {
  return other_->StartTime.Value();
}

// The analyzer ranks runners by this text, so a runner whose record has no result text still gets
// a standing from a complete chain of splits.
QString clsAnalyzedRunnerData::Result() const {
  if (!other_->Result().isEmpty()) return other_->Result();
  const int last = other_->LegCount();
  // The range is tested first because IsValidSplitTime throws for an index above 51; the order of
  // the conditions matters. A broken chain gives an empty text, not a partial time.
  if (last < 1 || last > kAnalysisMaxLeg || !IsValidSplitTime(last)) return QString();
  return SplitTimeToString(last, QStringLiteral("h:nn:ss"));
}

}  // namespace Telvane2
