#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Reading of text files that are not UTF-16: a heuristic guess of the code set
// from the first bytes, so that files prepared by hand or by other programs in
// UTF-8 or the ANSI code page still load.
namespace OrvikClient2::basDetectCharset {

// The lines of the file, or nullopt when it does not exist. A file with a
// byte-order mark, or one that is UTF-8 throughout, is read as every reader
// of outside text files reads it (Common::CbasGeneral::DecodeTextFile); any
// other as UTF-8 when DetectCharset says "UTF8" and in the system code page
// otherwise. CR LF, CR CR LF, LF and CR each end a line. A failure to read an
// existing file throws Platform::RuntimeError(FileError).
std::optional<QStringList> ReadTextFileLines(const QString& path, bool removeQuotes);

// "JIS", "UNICODE", "UTF8", "UTF7", "SJIS" or "EUC".
QString DetectCharset(const QByteArray& bytes);

// The score of one code set over the first 1000 bytes: 9999 when certain,
// otherwise 100 for text that fits the code set perfectly.
int ScoreJis(const QByteArray& bytes);
int ScoreUnicode(const QByteArray& bytes);
int ScoreUtf8(const QByteArray& bytes);
int ScoreUtf7(const QByteArray& bytes);
int ScoreShiftJis(const QByteArray& bytes);
int ScoreEuc(const QByteArray& bytes);

}  // namespace OrvikClient2::basDetectCharset
