#pragma once

#include <QString>

namespace Telvane2 {

class clsFileControl;
class clsTelvane2;

// The text lap file (".lap"): comma-separated lines in the system code page
// (UTF-16 with its byte-order mark when that page lacks a character),
// key lines with the event and each class's course data, then a block of
// runner lines with their lap times per class. The reader also takes plain
// tables separated by commas, tabs or spaces, with their titles in the first
// row or the first column, whose times it reads as split times when they
// grow along the rows of the table (a split earlier than the one before it,
// a station's clock error, becomes a missing punch).
class TextLapFile {
 public:
  // The mark on the first line of a text lap file.
  static inline const QString kMark = QStringLiteral("$LAPFILE Ver=2");

  // Writes the root's model through a save file; false on any failure, with
  // an earlier file left whole. A comma inside a value is written as the
  // full-width comma, so that every line keeps its fields.
  static bool Save(clsTelvane2& root, const QString& path);
  // Reads the file (or `fileText` when it is not empty) into the root by the
  // load mode. False without a message for a missing file, fewer than two
  // lines or a plain table that is an output of this library; false after
  // telling the user when a plain table has no titles. True after telling the
  // user, naming each runner, when split times fell. A leg title outside 1
  // to 50 and the other faults of the text raise Platform::RuntimeError.
  static bool Load(clsTelvane2& root, clsFileControl& control, const QString& path, int loadMode,
                   const QString& fileText);
};

}  // namespace Telvane2
