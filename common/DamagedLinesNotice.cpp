/*
 * Reads a text file and reports its damaged lines: the reader fills a list of line numbers, which
 * is shortened to a text, logged, and then shown in a prompt.
 */
#include "common/DamagedLinesNotice.h"

#include <algorithm>

#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Prompt.h"

namespace Common::CbasGeneral {

namespace {

constexpr qsizetype kDamagedLinesNamed = 10;

}  // namespace

QString DamagedLinesList(const QList<int>& lines) {
  QStringList named;
  for (qsizetype i = 0; i < std::min(lines.size(), kDamagedLinesNamed); ++i) named << QString::number(lines[i]);
  // Twelve lines give ten numbers and "(+2)"; exactly ten give no such entry, and an empty list
  // gives an empty text.
  if (lines.size() > kDamagedLinesNamed) named << QStringLiteral("(+%1)").arg(lines.size() - kDamagedLinesNamed);
  return named.join(QStringLiteral(", "));
}

QString DamagedLinesNotice(const QString& filePath, const QList<int>& lines) {
  const QString text = basCommonFunction::FormatResourceText(QStringLiteral("RES_DATA_LINES_DAMAGED_BYTES"),
                                                             GetFileName(filePath), DamagedLinesList(lines));
  // The log gets the full path, since the text itself carries only what GetFileName returns.
  basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ") + filePath + QStringLiteral(": ") + text);
  return text;
}

std::optional<QStringList> ReadTextLinesTellingDamage(const QString& path, bool removeAllQuotes, int lcid) {
  QList<int> damagedLines;
  std::optional<QStringList> lines = ReadTextLinesLcid(path, removeAllQuotes, lcid, &damagedLines);
  // A result without lines goes back as it is, with no notice here, so the caller must check for
  // it.
  if (lines && !damagedLines.isEmpty()) {
    Platform::Prompt::Message message;
    message.text = DamagedLinesNotice(path, damagedLines);
    message.title = GetFileName(path);
    message.icon = Platform::Prompt::Icon::Exclamation;
    Platform::Prompt::Current().ShowMessage(message);
  }
  return lines;
}

}  // namespace Common::CbasGeneral
