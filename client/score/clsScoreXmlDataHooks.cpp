// The score loops, path variables and print placeholders of clsScoreXmlData.
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/ScoreLegList.h"
#include "client/score/basScorePoint.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/score/clsScoreXmlData.h"
#include "common/ObjectRef.h"
#include "common/basCommonFunctionRankTexts.h"
#include "platform/Format.h"

namespace OrvikClient2 {

namespace {

// Loop names compared exactly, so a name in another case or with extra text counts as an unknown
// loop of size 0.
const QString kEachScoreClass = QStringLiteral("each-score-class");
const QString kEachScoreLeg = QStringLiteral("each-score-leg");

// A text formatted by the placeholder's format; the text itself without one
// or when the format does not apply.
QString Formatted(const QString& text, const QString& format) {
  return format.isEmpty() ? text : Platform::Format::Text(text, format).value_or(text);
}

}  // namespace

// The leg ids are built on the first size query for the leg loop and kept, so later queries and
// GetEnumElement work on one fixed list.
int clsScoreXmlData::GetEnumElementSize(const QString& EnumCommand, const QVariant&) {
  if (!scoreData_) return 0;
  if (EnumCommand == kEachScoreClass) return scoreData_->ScoreClassTable().Count();
  if (EnumCommand != kEachScoreLeg) return 0;
  if (!legIds_) legIds_ = ScoreLegList::LegIds(*scoreData_);
  return static_cast<int>(legIds_->size());
}

// Indexes run from 1 to the size reported by GetEnumElementSize; outside that range the result is
// an invalid QVariant.
QVariant clsScoreXmlData::GetEnumElement(const QString& EnumCommand, const QVariant&,
                                         int EnumElementIndex) {
  if (!scoreData_) return QVariant();
  if (EnumCommand == kEachScoreClass) {
    const auto& scoreClasses = scoreData_->ScoreClassTable();
    if (EnumElementIndex < 1 || EnumElementIndex > scoreClasses.Count()) return QVariant();
    return Common::ObjectRef::Of(scoreClasses.Item(EnumElementIndex).get());
  }
  // The leg list is not built here, so the leg loop yields nothing until its size has been asked
  // for.
  if (EnumCommand != kEachScoreLeg || !legIds_ || EnumElementIndex < 1 ||
      EnumElementIndex > legIds_->size())
    return QVariant();
  // The returned reference points into enumLegs_. Appending to a deque leaves references to its
  // existing elements valid, which a growing vector would not. Each successful call adds an entry,
  // even for an index asked for before.
  clsScoreLegData& leg = enumLegs_.emplace_back();
  leg.LegInfo = legIds_->at(EnumElementIndex - 1);
  return Common::ObjectRef::Of(&leg);
}

// The type of the current object decides which variable is replaced; the other variable stays in
// the text as it is. With a class whose file name is M21, "list-$score-class" becomes "list-M21".
QString clsScoreXmlData::ReplaceMetaExpression(const QVariant& CurrentObject,
                                               const QString& aExpression) {
  QString result = aExpression;
  if (const auto* scoreClass = Common::ObjectRef::As<clsScoreClassData>(CurrentObject)) {
    const clsClassData* classData = scoreClass->ClassDataObject();
    return result.replace(QStringLiteral("$score-class"),
                          classData ? classData->FileName() : QString());
  }
  if (const auto* leg = Common::ObjectRef::As<clsScoreLegData>(CurrentObject))
    return result.replace(QStringLiteral("$score-leg"), leg->LegInfo);
  return result;
}

QString clsScoreXmlData::ReplaceCompetitorPrintItemParam(const clsRunnerData* aRunner,
                                                         const QString& aFormat,
                                                         const QString& aFieldName) const {
  // A null runner is ruled out before its id is read, and the checks further down rely on aRunner
  // being set once a score runner was found.
  const clsScoreRunnerData* scoreRunner =
      aRunner && scoreData_ ? scoreData_->ScoreRunnerData(aRunner->ObjectId(), false) : nullptr;
  if (!scoreRunner) return QString();
  if (aFieldName == QLatin1String("%%score-rank%%")) return scoreRunner->RankToString();
  if (aFieldName == QLatin1String("%%long-score-rank%%"))
    return Common::basCommonFunction::FormatRankText(scoreRunner->RankToString());
  if (aFieldName == QLatin1String("%%score-result%%"))
    return Formatted(scoreRunner->Result(), aFormat);
  if (aFieldName == QLatin1String("%%score-point%%"))
    return Formatted(scoreRunner->ScorePointToString(), aFormat);
  if (aFieldName == QLatin1String("%%score-raw-point%%"))
    return Formatted(scoreRunner->ScoreRawPointToString(), aFormat);
  if (aFieldName == QLatin1String("%%score-adjust-point%%")) {
    // The adjustment arrives as a number despite the method's name, so a format is applied to the
    // value itself and not to a finished text.
    const float adjust = scoreRunner->ScoreAdjustToString(false);
    return aFormat.isEmpty() ? basScorePoint::PointText(adjust)
                             : Platform::Format::Value(adjust, aFormat);
  }
  // QString::arg replaces only the %1 and leaves the doubled percent signs alone, so slot 2
  // matches "%%score-category-rank-2%%".
  for (int slot = 1; slot <= 3; ++slot) {
    if (aFieldName != QStringLiteral("%%score-category-rank-%1%%").arg(slot)) continue;
    // A slot beyond the runner's categories gives an empty text, not an error.
    const clsCategoryData* category =
        slot <= aRunner->CategoryDataCount() ? aRunner->CategoryData(slot) : nullptr;
    return category ? GetCategoryRank(category->ObjectId(), scoreRunner->ObjectId()) : QString();
  }
  return QString();
}

}  // namespace OrvikClient2
