/*
 * Sets up the shared export window for the style method "file" and registers it by class.
 */
#include "controls/print/frmFileExport.h"

#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

frmFileExport::frmFileExport(QWidget* parent)
    : ExportWindow(QStringLiteral("file"), "RES_WINDOW_FILE_EXPORT", parent) {}

ORVIK_REGISTER_CONTROL(frmFileExport)

}  // namespace OrvikClientCtrl2
