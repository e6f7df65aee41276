#pragma once

#include <QString>

namespace Telvane2 {

class clsFileControl;
class clsTelvane2;

// The split-time results list of SPORTident (also as the event software
// OE2003 writes it): fixed columns, one block per class with its course
// lines on a grid of eight characters and two lines per course line and
// runner. Classes, their courses (shared by classes of the same controls)
// and runners go into the root.
class SportIdentResultsFile {
 public:
  // Lines longer than this are no line of a results list; such a text is refused.
  static constexpr int kMaxLineLength = 4096;

  // False with the open-error text ("clsFileControl.LoadSportIdent") on any
  // failure; what was read before it stays in the root.
  static bool Load(clsTelvane2& root, clsFileControl& control, const QString& path, int loadMode,
                   const QString& fileText);
};

}  // namespace Telvane2
