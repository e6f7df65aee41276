#pragma once

#include "controls/print/AutoPrintReportWindow.h"

namespace OrvikScore2 {

// Sets up, starts and stops the printing of personal score results by the
// client system's score automatic print service: the style, the copies, the
// trigger (card read or finish) and the computers whose card reads count.
// The service keeps printing with the window closed; reopening shows its state.
class frmScoreAutoPrint : public OrvikClientCtrl2::AutoPrintReportWindow {
  Q_OBJECT

 public:
  explicit frmScoreAutoPrint(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace OrvikScore2
