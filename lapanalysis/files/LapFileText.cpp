/*
 * Turns a lap file, or a text handed in, into lines under fixed bounds, and holds the small field
 * helpers that the readers share. ReadLines tests the file size first, then the raw bytes of a
 * line, then decodes and tests the characters, so that each step limits the cost of the next. A
 * broken bound is raised as Overflow, while damaged bytes are only told to the user and the lines
 * still returned.
 */
#include "lapanalysis/files/LapFileText.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/CbasGeneralFiles.h"
#include "common/DamagedLinesNotice.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace Telvane2 {

namespace {

// A run of more bytes than `maxBytes` without a line end: refused before the
// file is decoded, so that a line of a hundred megabytes costs one scan.
bool HasLineLongerThan(const QString& path, qsizetype maxBytes) {
  QFile file(path);
  // A file that cannot be opened passes here, which leaves the failure to the read that follows.
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  qsizetype run = 0;
  for (const char c : bytes) {
    // Either line-end byte starts the count again, so a CR LF pair leaves the run at 0.
    run = c == '\n' || c == '\r' ? 0 : run + 1;
    if (run > maxBytes) return true;
  }
  return false;
}

// The lines that held damaged UTF-8 bytes, told the user with the file in
// the lap programs' own language: the rest of the file was read, but a name
// or a time on them may be wrong.
void TellDamagedLines(const QString& path, const QList<int>& lines) {
  LapFileText::ShowMessage(basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_DAMAGED_BYTES")) +
                           QStringLiteral("\r\n") + path + QStringLiteral(": ") +
                           Common::CbasGeneral::DamagedLinesList(lines));
}

}  // namespace

void LapFileText::ShowMessage(const QString& text) {
  Platform::Prompt::Message message;
  message.text = text;
  message.title = QStringLiteral("Telvane2");
  message.buttons = Platform::Prompt::Buttons::Ok;
  Platform::Prompt::Current().ShowMessage(message);
}

std::optional<QStringList> LapFileText::ReadLines(const QString& path, const QString& fileText,
                                                  qsizetype maxLineLength) {
  std::optional<QStringList> lines;
  // A text handed in is split at CR LF alone: a lone LF stays inside its line.
  if (!fileText.isEmpty()) {
    lines = fileText.split(QStringLiteral("\r\n"));
  } else {
    const QString nativePath = Common::CbasGeneral::ToPlatformSeparators(path);
    const QFileInfo info(nativePath);
    if (path.isEmpty() || !info.isFile()) return std::nullopt;
    // Must come before the byte scan, which loads the whole file into memory.
    if (info.size() > kMaxFileBytes)
      throw Platform::RuntimeError(Platform::ErrorCode::Overflow, QStringLiteral("The file is too large"));
    // The raw bound is 6,000,000 bytes for the default of 3,000,000 characters; the loop below
    // holds the decoded lines to the exact one.
    if (HasLineLongerThan(nativePath, maxLineLength * 2))
      throw Platform::RuntimeError(Platform::ErrorCode::Overflow, QStringLiteral("A line of the file is too long"));
    QList<int> damagedLines;
    lines = Common::CbasGeneral::ReadTextLines(nativePath, false, &damagedLines);
    if (!damagedLines.isEmpty()) TellDamagedLines(nativePath, damagedLines);
  }
  for (const QString& line : lines.value_or(QStringList()))
    if (line.size() > maxLineLength)
      throw Platform::RuntimeError(Platform::ErrorCode::Overflow, QStringLiteral("A line of the file is too long"));
  return lines;
}

int LapFileText::WholeNumber(const QString& text) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const std::optional<int32_t> value =
      Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(text));
  if (!value) throw Platform::RuntimeError(Platform::ErrorCode::Overflow, QStringLiteral("Overflow"));
  return *value;
}

QString LapFileText::DayFirstDate(const QString& text) {
  static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})"));
  // Only a date at the very start matches, and its parts are neither padded nor range-checked:
  // "5.4.2026 9:30" becomes "2026/4/5 9:30".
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
