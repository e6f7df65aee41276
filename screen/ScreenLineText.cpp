/*
 * Turns delimited text into typed fields. FieldReader splits the text once, and each chained Text,
 * Number or Flag call takes the next field through Next. The first failure clears ok_ and makes
 * the later calls do nothing, so a caller can chain all reads and ask Ok once at the end.
 */
#include "screen/ScreenLineText.h"

#include "common/DelimiterTokens.h"
#include "common/ShownText.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikScreen2::ScreenLineText {

bool ReadNumber(const QString& text, qint32& value) {
  const auto number = Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(text));
  if (!number) return false;
  value = *number;
  return true;
}

bool ReadFlag(const QString& text, bool& value) {
  const QString word = text.trimmed();
  if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
    value = true;
    return true;
  }
  if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
    value = false;
    return true;
  }
  // Any other word fails and leaves value as it was.
  if (!Platform::NumberText::IsNumeric(word)) return false;
  value = Platform::NumberText::ToNumber(word).value_or(0) != 0;
  return true;
}

FieldReader::FieldReader(const QString& text)
    : fields_(text.split(Common::DelimiterTokens::kResultScreenFieldDelimiter)) {}

const QString* FieldReader::Next() {
  if (!ok_ || next_ >= fields_.size()) {
    ok_ = false;
    return nullptr;
  }
  return &fields_[next_++];
}

FieldReader& FieldReader::Text(QString& field) {
  if (const QString* text = Next()) field = Common::ShownText::Bounded(*text);
  return *this;
}

FieldReader& FieldReader::Number(qint32& field) {
  // Assigning ok_ cannot hide an earlier failure, because Next returns a field only while ok_ is
  // still true.
  if (const QString* text = Next()) ok_ = ReadNumber(*text, field);
  return *this;
}

FieldReader& FieldReader::Flag(bool& field) {
  if (const QString* text = Next()) ok_ = ReadFlag(*text, field);
  return *this;
}

}  // namespace OrvikScreen2::ScreenLineText
