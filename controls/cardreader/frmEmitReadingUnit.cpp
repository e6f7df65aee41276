/*
 * Sets up the shared CardReaderWindow for the Emit reader purely through the values its
 * constructor passes on, and adds no behaviour.
 */
#include "controls/cardreader/frmEmitReadingUnit.h"

#include "controls/cardreader/ctlCardReader.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

frmEmitReadingUnit::frmEmitReadingUnit(QWidget* parent)
    : CardReaderWindow(parent, {"frmEmitReadingUnit", "RES_WINDOW_250", ctlCardReader::kEmitReader,
                                "EMIT_250_INFO", true}) {}

ORVIK_REGISTER_CONTROL(frmEmitReadingUnit)

}  // namespace OrvikClientCtrl2
