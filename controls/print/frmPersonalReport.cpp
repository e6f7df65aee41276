/*
 * Configures the shared automatic-printing window for the personal-result members of the print
 * service and registers it.
 */
#include "controls/print/frmPersonalReport.h"

#include "client/services/clsAutoPrintService.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

// Entries go by position, each getter directly before its setter, with the start and stop calls
// after the four pairs. The catch-event pair stands last, because a window without a trigger
// simply ends its list before it.
frmPersonalReport::frmPersonalReport(QWidget* parent)
    : AutoPrintReportWindow({"RES_WINDOW_PERSONAL_REPORT_AUTO_PRINT", "personal-report",
                             &Service::PersonalResultStartFlag,
                             &Service::setPersonalResultStartFlag,
                             &Service::PersonalResultStyleItem,
                             &Service::setPersonalResultStyleItem,
                             &Service::PersonalResultPaperNumber,
                             &Service::setPersonalResultPaperNumber,
                             &Service::PersonalResultComputerName,
                             &Service::setPersonalResultComputerName,
                             &Service::PersonalResultServiceStart,
                             &Service::PersonalResultServiceStop,
                             &Service::PersonalResultCatchEvent,
                             &Service::setPersonalResultCatchEvent},
                            parent) {}

ORVIK_REGISTER_CONTROL(frmPersonalReport)

}  // namespace OrvikClientCtrl2
