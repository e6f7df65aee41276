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
  if (!file_.open(QIODevice::WriteOnly)) ThrowFileError(file_);
  if (start == Start::UnicodeMark) Write(QByteArray("\xFF\xFE", 2));
}

void TextFileWriter::WriteUnicodeLine(const QString& text) {
  QStringEncoder encoder(QStringEncoder::Utf16LE);
  Write(encoder(text + QStringLiteral("\r\n")));
}

void TextFileWriter::WriteAnsiLine(const QString& text, int lcid) {
  Write(Platform::CodePage::Encode(text + QStringLiteral("\r\n"),
                                   Platform::CodePage::CodePageForLcid(lcid)));
}

void TextFileWriter::Commit() {
  if (!file_.commit()) ThrowFileError(file_);
}

void TextFileWriter::Write(const QByteArray& bytes) {
  if (file_.write(bytes) != bytes.size()) ThrowFileError(file_);
}

}  // namespace Common
