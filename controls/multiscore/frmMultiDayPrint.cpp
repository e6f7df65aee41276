/*
 * Sets up a multi-day print window on top of ExportWindow, whose panel stays hidden from
 * construction until PrepareData shows it.
 */
#include "controls/multiscore/frmMultiDayPrint.h"

#include "common/frmTwips.h"
#include "controls/print/ctlExport.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

frmMultiDayPrint::frmMultiDayPrint(QWidget* parent)
    : ExportWindow(QStringLiteral("print"), "RES_WINDOW_TITLE_MULTI_DAY_EVENT_PRINT_RESULT", parent) {
  Panel()->hide();
}

void frmMultiDayPrint::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  DataSetWithTargetType(clientSystem, QStringLiteral("multi-day"), QString(), QString(), 0);
  using Common::frmTwips::ToPixels;
  // In twips, the panel ends at 8715 of 8865 across and 6525 of 6960 down.
  resize(ToPixels(8865), ToPixels(6960));
  Placed(Panel(), 60, 60, 8655, 6465);
}

void frmMultiDayPrint::PrepareData() {
  Panel()->show();
}

ORVIK_REGISTER_CONTROL(frmMultiDayPrint)

}  // namespace OrvikClientCtrl2
