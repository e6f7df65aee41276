#pragma once

#include <QString>

// Names that become output file names (of a class, of an event).
namespace Telvane2::basTelvaneFileNames {

// The name as one file name: everything up to its last "\" or "/" dropped,
// the characters not allowed in file names removed, made one path component
// (so ".." and the like cannot climb out of an output folder); a name that
// comes out empty gives "lapdata".
QString ToSingleFileName(const QString& name);
// The file-name form of a class name or a given file name: as above, with
// ASCII letters lower-cased, full-width characters made ASCII and characters
// beyond 255 written as "u" and four hex digits. "M21 Elite" gives "m21 elite".
QString FileNameForm(const QString& name);

}  // namespace Telvane2::basTelvaneFileNames
