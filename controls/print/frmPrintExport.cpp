/*
 * Sets up the shared export window for the method "print" and adds a second way in for a list of
 * competitors.
 */
#include "controls/print/frmPrintExport.h"

#include "controls/print/ctlExport.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

frmPrintExport::frmPrintExport(QWidget* parent)
    : ExportWindow(QStringLiteral("print"), "RES_WINDOW_PRINT_EXPORT", parent) {}

void frmPrintExport::DataSetWithCompetitors(OrvikClient2::clsClientSystem* clientSystem,
                                            const QStringList& TargetObjectIdList,
                                            const QString& StyleType, int PanelSize) {
  // This path fills the panel directly, so the window has to be given the client system here as
  // well.
  KeepClientSystem(clientSystem);
  Panel()->DataSetWithCompetitors(clientSystem, QStringLiteral("print"), TargetObjectIdList,
                                  StyleType, PanelSize);
  // Sized last, once the panel has its content.
  SizeToPanel(false);
}

ORVIK_REGISTER_CONTROL(frmPrintExport)

}  // namespace OrvikClientCtrl2
