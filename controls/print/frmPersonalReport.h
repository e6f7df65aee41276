#pragma once

#include "controls/print/AutoPrintReportWindow.h"

namespace OrvikClientCtrl2 {

// The automatic printing of personal results, on a card read or a finish.
class frmPersonalReport : public AutoPrintReportWindow {
  Q_OBJECT

 public:
  explicit frmPersonalReport(QWidget* parent = nullptr);
};

}  // namespace OrvikClientCtrl2
