#pragma once

#include <QString>

namespace Telvane2 {

class clsTelvane2;

// The export of the whole root as an IOF XML 2.0.3 result list: the event,
// one class result per class with every runner that has a result, his
// course variation and his split times, and the date of the last change.
class IofXmlResultList {
 public:
  // Writes the list through a save file, so a failed save leaves an earlier
  // file whole. False only when no document can be made; a file that cannot
  // be written raises Platform::RuntimeError(FileError).
  static bool Save(clsTelvane2& root, const QString& path);
};

}  // namespace Telvane2
