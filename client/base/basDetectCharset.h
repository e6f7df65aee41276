#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Reading of text files that are not UTF-16: a heuristic guess of the code set
// from the first bytes, so that files prepared by hand or by other programs in
// UTF-8 or the ANSI code page still load.
namespace OrvikClient2::basDetectCharset {

// The lines of the file, or nullopt when it does not exist, as every reader
// of outside text files reads them (Common::CbasGeneral::ReadTextLines: a
// byte-order mark, else UTF-8 when the bytes are UTF-8 but for a few damaged
// places, else the system code page). The 1-based numbers of the lines that
// held damaged bytes go to `damagedLines` when given. A failure to read an
// existing file throws Platform::RuntimeError(FileError).
std::optional<QStringList> ReadTextFileLines(const QString& path, bool removeQuotes,
                                             QList<int>* damagedLines = nullptr);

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
