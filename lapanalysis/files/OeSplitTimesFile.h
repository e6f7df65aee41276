#pragma once

#include <QString>

namespace Telvane2 {

class clsFileControl;
class clsTelvane2;

// The comma-separated split-times list of the event software OEvent ("Split
// times of" on its second line): class lines, and per runner a line with
// rank, name and result and time lines of cumulative split times, ten a line.
// Runners go into their classes with the laps between the splits.
class OeSplitTimesFile {
 public:
  // False with the open-error text ("clsFileControl.LoadOEvent") on any
  // failure; what was read before it stays in the root.
  static bool Load(clsTelvane2& root, clsFileControl& control, const QString& path, int loadMode,
                   const QString& fileText);
};

}  // namespace Telvane2
