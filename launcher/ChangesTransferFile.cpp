/*
 * Names, writes and reads the files that carry journal lines between networks. Write and Read work
 * on whole lists of lines, and LastNumberOf gets the end of the range back from a name built by
 * FileName.
 */
#include "launcher/ChangesTransferFile.h"

#include "client/network/ChangesRecordKey.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/DamagedLinesNotice.h"
#include "common/TextFileWriter.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikMenu2::ChangesTransferFile {

QString FileName(qint32 firstNumber, qint32 lastNumber) {
  return QStringLiteral("Changes_%1-%2.dat").arg(firstNumber).arg(lastNumber);
}

// The numbers count from 1, so number 41 is lines[40], and the range must lie within `lines`.
// Nothing replaces the old file until Commit.
void Write(const QString& path, const QStringList& lines, qint32 firstNumber, qint32 lastNumber) {
  Common::TextFileWriter file(path);
  for (qint32 number = firstNumber; number <= lastNumber; ++number)
    file.WriteUnicodeLine(lines[number - 1]);
  file.Commit();
}

qint32 LastNumberOf(const QString& path) {
  const QString name = Common::CbasGeneral::RemoveExtension(Common::CbasGeneral::GetFileName(path));
  const QString piece = Common::CbasGeneral::GetSplitItem(name, 2, QStringLiteral("-"));
  // A piece that yields no usable number falls back to 0.
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(piece)).value_or(0);
}

std::optional<ImportLines> Read(const QString& path) {
  std::optional<QStringList> lines = Common::CbasGeneral::ReadTextLinesTellingDamage(path);
  if (!lines) return std::nullopt;
  ImportLines file{std::move(*lines)};
  for (qsizetype index = 0; index < file.lines.size(); ++index) {
    if (OrvikClient2::IsChangesRecordLine(file.lines[index])) continue;
    file.firstRefusedLine = static_cast<qint32>(index + 1);
    break;
  }
  return file;
}

}  // namespace OrvikMenu2::ChangesTransferFile
