#pragma once

#include "controls/print/ExportWindow.h"

namespace OrvikClientCtrl2 {

// Exports one target to a file by a style of the method "file".
class frmFileExport : public ExportWindow {
  Q_OBJECT

 public:
  explicit frmFileExport(QWidget* parent = nullptr);
};

}  // namespace OrvikClientCtrl2
