/*
 * Turns reviewed station text, the lines of a punch file or one typed entry into card numbers. The
 * two list forms share Convert and differ in field count, field position and whether numbers of 0
 * and below are dropped. StationText writes the layout that FromStationText reads back.
 */
#include "controls/cardreader/StartCardSources.h"

#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClientCtrl2::StartCardSources {

namespace {

const QString kStationHeader = QStringLiteral("Day   ,   Time   ,   Card number");

// The leading number of a field as a whole number; a value a card number
// cannot hold fails the text at line `lineNumber`.
std::optional<int32_t> FieldNumber(const QString& field, int lineNumber, QString& failure) {
  const auto number = Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(field.trimmed()));
  if (!number)
    failure = QStringLiteral("Line %1: the card number %2 is out of range").arg(lineNumber).arg(field.trimmed());
  return number;
}

// One number out of range discards those gathered before it, so the caller gets a full conversion
// or an empty list with the failure text.
Numbers Convert(const QStringList& lines, int fieldCount, int fieldIndex, bool positiveOnly) {
  Numbers result;
  for (int i = 1; i < lines.size(); ++i) {
    const QStringList fields = lines.at(i).split(QLatin1Char(','));
    // The text behind the last line break is a single empty field, so it drops out here.
    if (fields.size() != fieldCount) continue;
    const auto number = FieldNumber(fields.at(fieldIndex), i + 1, result.failure);
    if (!number) {
      result.numbers.clear();
      return result;
    }
    if (positiveOnly && *number <= 0) continue;
    result.numbers << *number;
  }
  return result;
}

}  // namespace

QString StationText(const QStringList& records) {
  QString text = kStationHeader + QStringLiteral("\r\n");
  for (const QString& record : records) text += record + QStringLiteral("\r\n");
  return text;
}

Numbers FromStationText(const QString& text) {
  return Convert(text.split(QStringLiteral("\r\n")), 3, 2, true);
}

Numbers FromFileLines(const QStringList& lines) { return Convert(lines, 5, 1, false); }

Typed FromTypedText(const QString& text) {
  Typed typed;
  if (text.isEmpty()) {
    typed.empty = true;
    return typed;
  }
  const auto value = Platform::NumberText::ToNumber(text);
  if (value) typed.number = Platform::Rounding::ToLongHalfEven(*value);
  return typed;
}

}  // namespace OrvikClientCtrl2::StartCardSources
