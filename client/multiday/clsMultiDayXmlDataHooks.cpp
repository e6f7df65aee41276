// What a running style asks of the series: the stage loop, the path
// variables and the print placeholders of a competitor.
#include "client/entities/clsRunnerData.h"
#include "client/multiday/MultiDayXmlValues.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "client/multiday/clsMultiDayXmlData.h"
#include "common/CbasGeneralTime.h"
#include "common/ObjectRef.h"
#include "common/basCommonFunctionRankTexts.h"
#include "platform/Format.h"

namespace OrvikClient2 {

namespace {

const QString kEachEvent = QStringLiteral("each-event");

// "%%multi-day-category-2%%" and the like: the position, or 0.
int NumberedPlaceholder(const QString& fieldName, const QString& stem) {
  // The whole name is compared, so the stem "%%multi-day-category-" does not take
  // "%%multi-day-category-rank-1%%" for its own. Only positions 1 to 3 are known; a 4 gives 0,
  // which the callers' conditions read as no match.
  for (int position = 1; position <= 3; ++position)
    if (fieldName == stem + QString::number(position) + QStringLiteral("%%")) return position;
  return 0;
}

}  // namespace

// An unknown command counts 0 elements, which matches the empty value GetEnumElement gives for it.
int clsMultiDayXmlData::GetEnumElementSize(const QString& EnumCommand, const QVariant&) {
  return EnumCommand == kEachEvent ? series_.stages->Count() : 0;
}

QVariant clsMultiDayXmlData::GetEnumElement(const QString& EnumCommand, const QVariant&,
                                            int EnumElementIndex) {
  if (EnumCommand != kEachEvent) return QVariant();
  // The stage is wrapped by ObjectRef, the same way ReplaceMetaExpression unwraps its current
  // object; both have to name the same type. The index goes to the stage list as it comes, without
  // a range check here.
  return Common::ObjectRef::Of(series_.stages->Item(EnumElementIndex).get());
}

QString clsMultiDayXmlData::ReplaceMetaExpression(const QVariant& CurrentObject,
                                                  const QString& aExpression) {
  QString result = aExpression;
  // The id first: its name begins with the series variable's.
  if (const auto* stage = Common::ObjectRef::As<clsMultiDayEventData>(CurrentObject))
    result.replace(QStringLiteral("$multi-day-event-id"), stage->MultiDayEventId());
  return result.replace(QStringLiteral("$multi-day-event"), series_.name);
}

QString clsMultiDayXmlData::ReplaceCompetitorPrintItemParam(const clsRunnerData* aRunner,
                                                            const QString& aFormat,
                                                            const QString& aFieldName) const {
  // Answered before the entry is looked up, as the series name needs none: a runner without a
  // multi-day entry, or no runner at all, still gets it. The fields below all give an empty text
  // then.
  if (aFieldName == QLatin1String("%%multi-day-event-name%%")) return series_.name;
  // The runner holds the bare entry id, while the tables are keyed by object id, hence the prefix:
  // "12" is looked up as "MULTI_ENTRY_12".
  const auto entry = aRunner && !aRunner->MultiDayEntryId().isEmpty()
                         ? GetEntry(QStringLiteral("MULTI_ENTRY_") + aRunner->MultiDayEntryId())
                         : nullptr;
  if (!entry) return QString();
  const auto summary = series_.result->ResultSummary(entry->ObjectId());

  // The format applies only to the total time and the total point; ranks, class and categories
  // ignore it. An entry without a summary prints nothing rather than a zero.
  if (aFieldName == QLatin1String("%%multi-day-total-time%%")) {
    if (!summary) return QString();
    return aFormat.isEmpty() ? Common::CbasGeneral::FormatTimeSpan(summary->ResultTime())
                             : Platform::Format::Value(summary->ResultTime(), aFormat);
  }
  if (aFieldName == QLatin1String("%%multi-day-total-point%%")) {
    if (!summary) return QString();
    return aFormat.isEmpty() ? MultiDayXmlValues::RealText(summary->ResultPoint())
                             : Platform::Format::Value(summary->ResultPoint(), aFormat);
  }
  const QString rankText = clsMultiDayResultData::RankToString(
      clsMultiDayResultData::Rank(series_.rankTable, entry->ObjectId()));
  if (aFieldName == QLatin1String("%%multi-day-total-rank%%")) return rankText;
  if (aFieldName == QLatin1String("%%long-multi-day-total-rank%%"))
    return Common::basCommonFunction::FormatRankText(rankText);
  if (aFieldName == QLatin1String("%%multi-day-class%%")) return entry->ClassName();
  // A position past the entry's own categories prints empty: with two categories, position 3 is
  // recognised but gives no text.
  if (const int position = NumberedPlaceholder(aFieldName, QStringLiteral("%%multi-day-category-")))
    return position <= entry->CategoryNameCount() ? entry->CategoryName(position) : QString();
  if (const int position =
          NumberedPlaceholder(aFieldName, QStringLiteral("%%multi-day-category-rank-"))) {
    if (position > entry->CategoryNameCount()) return QString();
    return CategoryRankText(entry->CategoryName(position), entry->ObjectId());
  }
  // An unknown field name ends here and prints as empty text.
  return QString();
}

}  // namespace OrvikClient2
