#pragma once

#include <QSaveFile>
#include <QString>
#include <QStringList>

namespace Common {

// Writes a text file line by line, in place of the design's file numbers.
// The lines go to a temporary file that replaces the old file only on
// Commit, so a failed write never loses the old data. Destroying the writer
// without Commit leaves the old file as it was. Every failure to open, write
// or commit throws Platform::RuntimeError(FileError).
class TextFileWriter {
 public:
  enum class Start { UnicodeMark, Nothing };

  // UnicodeMark: the data and settings files of the system, starting with the
  // UTF-16LE byte-order mark FF FE. Nothing: a file of ANSI lines.
  explicit TextFileWriter(const QString& path, Start start = Start::UnicodeMark);
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  // Text and CR LF as UTF-16LE.
  void WriteUnicodeLine(const QString& text);
  // Text and CR LF in the code page of the locale id `lcid`.
  void WriteAnsiLine(const QString& text, int lcid);
  // A whole file of lines, each with CR LF, for a writer started with
  // Nothing: in the code page of `lcid` when the page holds every character,
  // otherwise in UTF-8 behind its byte-order mark, never with "?" for a name.
  void WriteAnsiLines(const QStringList& lines, int lcid);
  // The bytes WriteAnsiLine writes.
  static QByteArray AnsiLineBytes(const QString& text, int lcid);
  // Bytes as they are (a document already encoded).
  void WriteBytes(const QByteArray& bytes);
  void Commit();

 private:
  void Write(const QByteArray& bytes);
  void WritePending();

  QSaveFile file_;
  QByteArray pending_;  // written in large unbuffered blocks, so every short write is seen
};

}  // namespace Common
