#pragma once

#include "controls/print/AutoPrintReportWindow.h"

namespace OrvikClientCtrl2 {

// The automatic printing of penalty-check reports for competitors the card
// check disqualified; only card reads count, so it has no trigger.
class frmPenaCheckReport : public AutoPrintReportWindow {
  Q_OBJECT

 public:
  explicit frmPenaCheckReport(QWidget* parent = nullptr);
};

}  // namespace OrvikClientCtrl2
