/*
 * Turns lines of text into encoded bytes and gathers them in one buffer in front of a QSaveFile.
 * The public write methods all end in Write, which hands the buffer on once it reaches 1 MiB;
 * Commit hands on the rest, then replaces the target file. A write error may therefore surface in
 * a later call than the one that supplied the bytes.
 */
#include "common/TextFileWriter.h"

#include <QStringEncoder>

#include "common/CbasGeneralFiles.h"
#include "platform/CodePage.h"
#include "platform/RuntimeError.h"

namespace Common {

namespace {

[[noreturn]] void ThrowFileError(const QSaveFile& file) {
  throw Platform::RuntimeError(Platform::ErrorCode::FileError,
                               file.fileName() + QStringLiteral(": ") + file.errorString());
}

}  // namespace

TextFileWriter::TextFileWriter(const QString& path, Start start)
    : file_(CbasGeneral::ToPlatformSeparators(path)) {
  // Unbuffered: a buffered device flushes inside commit(), where a short write
  // (full disk, size limit) would go unnoticed and a cut file replace the old one.
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) ThrowFileError(file_);
  if (start == Start::UnicodeMark) Write(QByteArray("\xFF\xFE", 2));
}

void TextFileWriter::WriteUnicodeLine(const QString& text) {
  QStringEncoder encoder(QStringEncoder::Utf16LE);
  Write(encoder(text + QStringLiteral("\r\n")));
}

QByteArray TextFileWriter::AnsiLineBytes(const QString& text, int lcid) {
  return Platform::CodePage::Encode(text + QStringLiteral("\r\n"),
                                    Platform::CodePage::CodePageForLcid(lcid));
}

void TextFileWriter::WriteAnsiLine(const QString& text, int lcid) {
  Write(AnsiLineBytes(text, lcid));
}

void TextFileWriter::WriteAnsiLines(const QStringList& lines, int lcid) {
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  // Encoded as one text, so that a single character outside the code page switches the whole file
  // to UTF-8, not just its own line.
  Write(Platform::CodePage::EncodeWhole(text, Platform::CodePage::CodePageForLcid(lcid)));
}

void TextFileWriter::WriteBytes(const QByteArray& bytes) {
  Write(bytes);
}

void TextFileWriter::Commit() {
  // The tail below 1 MiB is still only in memory and would be missing from the committed file.
  WritePending();
  if (!file_.commit()) ThrowFileError(file_);
}

void TextFileWriter::Write(const QByteArray& bytes) {
  constexpr qsizetype kBlockSize = 1 << 20;
  pending_ += bytes;
  if (pending_.size() >= kBlockSize) WritePending();
}

void TextFileWriter::WritePending() {
  if (pending_.isEmpty()) return;
  if (file_.write(pending_) != pending_.size()) {
    // A later commit now fails, leaving the old file in place.
    file_.cancelWriting();
    ThrowFileError(file_);
  }
  pending_.clear();
}

}  // namespace Common
