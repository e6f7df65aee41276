/*
 * Configures the shared CardReaderWindow with the kSIReader kind and its own text keys, adding
 * nothing further but the registration as a control.
 */
#include "controls/cardreader/frmSICardReader.h"

#include "controls/cardreader/ctlCardReader.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

frmSICardReader::frmSICardReader(QWidget* parent)
    : CardReaderWindow(parent, {"frmSICardReader", "RES_WINDOW_SI_READER", ctlCardReader::kSIReader,
                                "SI_READER_INFO", false}) {}

ORVIK_REGISTER_CONTROL(frmSICardReader)

}  // namespace OrvikClientCtrl2
