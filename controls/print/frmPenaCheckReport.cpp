/*
 * Configures the shared automatic-printing window for the penalty-check members of the print
 * service and registers it.
 */
#include "controls/print/frmPenaCheckReport.h"

#include "client/services/clsAutoPrintService.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

// The braces are filled by position: two texts, then a getter and setter each for start flag,
// style, paper and computer, then start and stop. A swapped pair of the same signature would still
// compile.
frmPenaCheckReport::frmPenaCheckReport(QWidget* parent)
    : AutoPrintReportWindow({"RES_PRINT_PENACHECK_REPORT", "penacheck-report",
                             &Service::PenacheckReportStartFlag,
                             &Service::setPenacheckReportStartFlag,
                             &Service::PenacheckReportStyleItem,
                             &Service::setPenacheckReportStyleItem,
                             &Service::PenacheckReportPaperNumber,
                             &Service::setPenacheckReportPaperNumber,
                             &Service::PenacheckReportComputerName,
                             &Service::setPenacheckReportComputerName,
                             &Service::PenacheckReportServiceStart,
                             &Service::PenacheckReportServiceStop},
                            parent) {}

ORVIK_REGISTER_CONTROL(frmPenaCheckReport)

}  // namespace OrvikClientCtrl2
