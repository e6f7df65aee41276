#include "lapanalysis/files/LapFileText.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "common/CbasGeneralFiles.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace Telvane2 {

std::optional<QStringList> LapFileText::ReadLines(const QString& path, const QString& fileText) {
  if (!fileText.isEmpty()) return fileText.split(QStringLiteral("\r\n"));
  const QString nativePath = Common::CbasGeneral::ToPlatformSeparators(path);
  const QFileInfo info(nativePath);
  if (path.isEmpty() || !info.isFile()) return std::nullopt;
  if (info.size() > kMaxFileBytes)
    throw Platform::RuntimeError(Platform::ErrorCode::Overflow, QStringLiteral("The file is too large"));
  return Common::CbasGeneral::ReadTextLines(nativePath);
}

int LapFileText::WholeNumber(const QString& text) {
  const std::optional<int32_t> value =
      Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(text));
  if (!value) throw Platform::RuntimeError(Platform::ErrorCode::Overflow, QStringLiteral("Overflow"));
  return *value;
}

QString LapFileText::DayFirstDate(const QString& text) {
  static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})"));
  const QRegularExpressionMatch match = dotted.match(text);
  if (!match.hasMatch()) return text;
  return match.captured(3) + QLatin1Char('/') + match.captured(2) + QLatin1Char('/') + match.captured(1) +
         text.mid(match.capturedLength());
}

QString LapFileText::OpenErrorText(const QString& routine, const QString& description) {
  return basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_OPEN_ERROR")) +
         QStringLiteral("\r\n") + routine + QStringLiteral("\r\n") + description;
}

}  // namespace Telvane2
