#pragma once

#include <QString>

#include "lapanalysis/files/LapFileText.h"

namespace Telvane2 {

class clsFileControl;
class clsTelvane2;

// The library's own lap file: an XML document (".lxm") holding the metadata,
// the event, every class with its runners and laps, and every course.
class OwnXmlLapFile {
 public:
  // Limits of a lap file read from outside: the file's size, the length of
  // one attribute's text, the attributes of one element and the runners of
  // one class. A file beyond them fails to load. The text bound is the one
  // every reader keeps to and the writer too, so a file the library writes
  // always loads again.
  static constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;
  static constexpr qsizetype kMaxTextLength = LapFileText::kMaxLineLength;
  static constexpr int kMaxAttributes = 64;
  static constexpr int kMaxRunnersPerClass = 100000;

  // Writes the root's model through a save file; false on any failure, with
  // an earlier file left whole.
  static bool Save(clsTelvane2& root, const QString& path, int saveMode);
  // Reads a lap file (or `fileText` when it is not empty) into the root by
  // the load mode, raising the control's Progress. False with the open-error
  // text on any failure.
  static bool Load(clsTelvane2& root, clsFileControl& control, const QString& path, int loadMode,
                   const QString& fileText);
};

}  // namespace Telvane2
