#include "client/services/PrintPlaceholders.h"

#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/RuntimeError.h"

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

QString FillPrintPlaceholders(const QString& text, const PrintPlaceholderLookup& lookup,
                              int maxPlaceholders) {
  static const QString kMark = QStringLiteral("%%");
  QString filled;
  qsizetype from = 0;
  for (int count = 0; count < maxPlaceholders; ++count) {
    const qsizetype open = text.indexOf(kMark, from);
    if (open < 0) break;
    const qsizetype close = text.indexOf(kMark, open + 2);
    if (close < 0) break;
    QString placeholder = text.mid(open, close + 2 - open);
    QString format;
    const qsizetype bracket = placeholder.indexOf(QLatin1Char('['));
    if (bracket >= 0) {
      const qsizetype end = placeholder.indexOf(QLatin1Char(']'), bracket);
      if (end < 0)
        throw Platform::RuntimeError(
            Platform::ErrorCode::InvalidArgument,
            QStringLiteral("The placeholder %1 has a \"[\" without its \"]\"").arg(placeholder));
      format = placeholder.mid(bracket + 1, end - bracket - 1);
      placeholder.remove(bracket, end + 1 - bracket);
    }
    const std::optional<QString> value = lookup(placeholder, format);
    filled += QStringView(text).mid(from, open - from);
    filled += value ? *value : text.mid(open, close + 2 - open);
    from = close + 2;
  }
  filled += QStringView(text).mid(from);
  return filled;
}

}  // namespace OrvikClient2
