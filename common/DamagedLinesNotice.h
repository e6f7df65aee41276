#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// How the user learns which lines of a file from outside held damaged bytes:
// the decoder read each damaged place as a replacement character, so a name
// or a time on those lines may be wrong while the rest of the file holds.
namespace Common::CbasGeneral {

// The damaged lines as the user reads them: at most ten numbers, then how
// many more ("2, 4, 9", or for fifteen lines the first ten and "(+5)").
QString DamagedLinesList(const QList<int>& lines);

// The notice naming the lines (at most ten, then how many more) with the
// file's name; written to the debug log as well.
QString DamagedLinesNotice(const QString& filePath, const QList<int>& lines);

// The lines of a text file the user gave (ReadTextLinesLcid, the code page
// of `lcid`, 0 for the system's); when some held damaged bytes, the notice
// is shown through the current prompt before the lines are returned.
std::optional<QStringList> ReadTextLinesTellingDamage(const QString& path, bool removeAllQuotes = false,
                                                      int lcid = 0);

}  // namespace Common::CbasGeneral
