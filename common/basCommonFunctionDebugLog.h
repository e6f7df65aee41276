#pragma once

#include <QString>

// The daily debug log: the system's trace for support, shared by every
// process of the computer, in the user's documents folder.
namespace Common::basCommonFunction {

// "Orvik2/Debug" below the documents folder; empty when there is no documents folder.
QString DebugLogFolder();
// Appends "hh:nn:ss, 00000.00, text" and CR LF (UTF-8) to the day's
// "yyyymmdd.log", the time read from Platform::Clock. The file is opened and
// closed for each line, so lines of several processes interleave whole.
// Every failure is ignored: the line is lost and the caller carries on.
void WriteDebugLog(const QString& text);
// Writes the environment lines: base folder, version, language, character
// set, direction, font and the locale ids, from the settings as they stand.
void WriteEnvironmentLog();

}  // namespace Common::basCommonFunction
