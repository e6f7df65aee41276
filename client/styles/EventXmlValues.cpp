/*
 * Puts record times, result marks and time differences into the text forms used in the event
 * document, leaving the formatting itself to the shared helpers. The functions keep no state and
 * can be called in any order.
 */
#include "client/styles/EventXmlValues.h"

#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"

namespace OrvikClient2::EventXmlValues {

void AppendRankFixRecordTime(const Platform::XmlElement& parent, const QString& type,
                             double recordTime) {
  // Only a "normal" time is a time; "all" and "none" hold markers.
  const QString text = type == QLatin1String("normal")
                           ? Platform::Format::Value(recordTime, kTimePattern)
                           : QStringLiteral("0:00:00");
  // The element is written for every type, so type "none" still yields "0:00:00" and readers must
  // check "type" before using the text.
  parent.AppendElement(QStringLiteral("rank-fix-record-time"), text)
      .SetAttribute(QStringLiteral("type"), type);
}

QString StatusMark(const clsRunnerData& runner) {
  using Common::basCommonFunction::GetResourceText;
  // The arguments are positional, with the empty first one standing for a plain finish, so
  // reordering them would swap the marks.
  return runner.FlagToString(QString(), GetResourceText("RES_CONTROL_RANK_FIX_SYMBOL"),
                             GetResourceText("RES_CONTROL_IRREGULAR_SYMBOL"),
                             GetResourceText("RES_CONTROL_TIME_OVER_SYMBOL"),
                             GetResourceText("RES_CONTROL_PERCENT_OVER_SYMBOL"),
                             GetResourceText("RES_CONTROL_DISQUALIFY_SYMBOL"));
}

// Trimming removes any whitespace at either end, so the text can be placed without padding.
QString TimeBehindText(double difference) {
  return Common::basCommonFunction::FormatLapTime(difference, false).trimmed();
}

}  // namespace OrvikClient2::EventXmlValues
