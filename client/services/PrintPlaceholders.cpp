#include "client/services/PrintPlaceholders.h"

#include "platform/Clock.h"
#include "platform/Format.h"

namespace OrvikClient2 {

namespace {
const QString kEscapedDollar = QStringLiteral("/=orv2-dbl-doller-escaped=/");
}  // namespace

QString ExpandPrintText(const QString& value, const QString& textFormat, int32_t pageCount,
                        int32_t pageNumber) {
  QString text = value;
  text.replace(QStringLiteral("$$"), kEscapedDollar);
  text.replace(QStringLiteral("$P"), QString::number(pageCount));
  text.replace(QStringLiteral("$p"), QString::number(pageNumber));
  text.replace(QStringLiteral("$t"), Platform::Clock::Current().CurrentDateTime().time().toString(
                                         QStringLiteral("HH:mm:ss")));
  text.replace(kEscapedDollar, QStringLiteral("$"));
  if (textFormat.isEmpty()) return text;
  return Platform::Format::Text(text, textFormat).value_or(text);
}

}  // namespace OrvikClient2
