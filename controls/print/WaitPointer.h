#pragma once

#include <QApplication>

namespace OrvikClientCtrl2 {

// The hourglass pointer while a window works (draws a page, runs a style);
// the normal pointer again when the scope ends, however it ends.
class WaitPointer {
 public:
  WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitPointer() { QApplication::restoreOverrideCursor(); }
  WaitPointer(const WaitPointer&) = delete;
  WaitPointer& operator=(const WaitPointer&) = delete;
};

}  // namespace OrvikClientCtrl2
