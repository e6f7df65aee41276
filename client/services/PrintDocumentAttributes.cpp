/*
 * Turns attribute texts of a print document's XML nodes into typed values. A missing attribute
 * gives the caller's default, or 0 for a colour. Unusable text is handled by type: whole numbers
 * out of range and flags that cannot be read raise a runtime error, while a malformed colour
 * quietly becomes 0.
 */
#include "client/services/PrintDocumentAttributes.h"

#include <QRegularExpression>

#include "common/CbasGeneralText.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

namespace OrvikClient2::PrintDocumentAttributes {

namespace {

double NumberOf(const QString& text) {
  return Common::CbasGeneral::VariantToNumber(text);
}

}  // namespace

float Number(const Platform::XmlNode& element, const QString& name, float defaultValue) {
  const auto text = element.Attribute(name);
  // The default stands in only for a missing attribute, not for an empty one.
  return text ? static_cast<float>(NumberOf(*text)) : defaultValue;
}

int32_t WholeNumber(const Platform::XmlNode& element, const QString& name, int32_t defaultValue) {
  const auto text = element.Attribute(name);
  if (!text) return defaultValue;
  // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
  const auto rounded = Platform::Rounding::ToLongHalfEven(NumberOf(*text));
  if (!rounded)
    throw Platform::RuntimeError(Platform::ErrorCode::Overflow,
                                 QStringLiteral("The value of %1 is out of range").arg(name));
  return *rounded;
}

bool Flag(const Platform::XmlNode& element, const QString& name, bool defaultValue) {
  const auto text = element.Attribute(name);
  if (!text) return defaultValue;
  if (text->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  if (text->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  // Any number other than zero counts as true, so "-1" is true and "0" is false.
  if (const auto number = Platform::NumberText::ToNumber(*text)) return *number != 0;
  throw Platform::RuntimeError(
      Platform::ErrorCode::TypeMismatch,
      QStringLiteral("The value \"%1\" of %2 is not true or false").arg(*text, name));
}

int32_t Colour(const Platform::XmlNode& element, const QString& name) {
  QString digits = element.Attribute(name, QString());
  digits.remove(QLatin1Char('#'));
  static const QRegularExpression sixHexDigits(QStringLiteral("^[0-9A-Fa-f]{6}$"));
  // Exactly six digits must remain: "#FF8000" is converted, while the short form "#F80" gives 0.
  return sixHexDigits.match(digits).hasMatch() ? Common::CbasGeneral::HexColorToLong(digits) : 0;
}

}  // namespace OrvikClient2::PrintDocumentAttributes
