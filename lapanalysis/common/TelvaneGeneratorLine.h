#pragma once

#include <QString>

// The line that marks a text as an output of this library: fixed words and
// the library's version. The mail text ends with it, and the text lap reader
// refuses a plain table whose last line begins with the same words, since
// such a text is an analysis, not lap data.
namespace Telvane2::basTelvaneCommon {

inline const QString kGeneratorLineWords = QStringLiteral("Analysed with Telvane Ver.");

// The whole line for the library version `version`, with its CR LF.
inline QString GeneratorLine(const QString& version) {
  return kGeneratorLineWords + version + QStringLiteral("\r\n");
}

}  // namespace Telvane2::basTelvaneCommon
