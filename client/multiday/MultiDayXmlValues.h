#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/NumberText.h"

// The forms the multi-day document writes its values in.
namespace OrvikClient2::MultiDayXmlValues {

inline const QString kDocumentVersion = QStringLiteral("2.29");
inline const QString kMediaType = QStringLiteral("application/orvik+xml");

// Empty for 0 (no card).
inline QString NonZeroNumberText(int32_t value) {
  return value == 0 ? QString() : QString::number(value);
}
// Empty below 1 (a length or climb not given).
inline QString PositiveNumberText(int32_t value) {
  return value < 1 ? QString() : QString::number(value);
}
// Points: the shortest form, "." as the decimal point ("100", "12.5").
inline QString RealText(double value) {
  return Platform::NumberText::ToText(value);
}

// The document's UTF-8 text as a string whose declaration names UTF-16, as
// the preceding results are handed on.
inline QString TextDeclaredUtf16(const QByteArray& utf8Document) {
  QString text = QString::fromUtf8(utf8Document);
  const qsizetype declarationEnd =
      text.startsWith(QStringLiteral("<?xml")) ? text.indexOf(QStringLiteral("?>")) : -1;
  const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>");
  if (declarationEnd < 0) return declaration + QLatin1Char('\n') + text;
  return declaration + text.mid(declarationEnd + 2);
}

}  // namespace OrvikClient2::MultiDayXmlValues
