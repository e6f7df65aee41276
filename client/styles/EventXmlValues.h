#pragma once

#include <QLocale>
#include <QString>

#include "platform/NumberText.h"
#include "platform/XmlElement.h"

namespace OrvikClient2 {
class clsRunnerData;
}

namespace OrvikClient2::EventXmlValues {

// The forms the event document writes its values in.
inline const QString kTimePattern = QStringLiteral("h\\:nn\\:ss");

inline QString FlagText(bool flag) {
  return flag ? QStringLiteral("true") : QStringLiteral("false");
}

// A decimal number in its shortest form with the computer's decimal separator.
inline QString DecimalText(double value) {
  return Platform::NumberText::ToText(value).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// A list element with its "count", appended before its entries.
inline Platform::XmlElement AppendList(const Platform::XmlElement& parent, const QString& name,
                                       int count) {
  const Platform::XmlElement list = parent.AppendElement(name);
  list.SetAttribute(QStringLiteral("count"), QString::number(count));
  return list;
}

// "rank-fix-record-time" of a class or category: its type ("all", "none",
// "normal") and, for a normal one, the time.
void AppendRankFixRecordTime(const Platform::XmlElement& parent, const QString& type,
                             double recordTime);

// The mark the result lists on screen show beside a runner's result (over
// the time limit, over the percentage limit, disqualified, irregular, rank
// fixed), in the program's language; empty for a plain finish.
QString StatusMark(const clsRunnerData& runner);

// A difference of two running times as the lists show how far one is behind
// another: h:nn:ss from an hour, nn:ss from ten minutes, n:ss below, a "-"
// before a negative one; empty from a day on.
QString TimeBehindText(double difference);

}  // namespace OrvikClient2::EventXmlValues
