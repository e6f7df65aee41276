// The controls of the widget library are made by name like the library's own.
#include "controls/shell/ControlFactory.h"
#include "widgets/ctlFloatButton.h"
#include "widgets/ctlScrollPicture.h"

namespace OrvikClientCtrl2 {

ORVIK_REGISTER_CONTROL(ctlFloatButton)
ORVIK_REGISTER_CONTROL(ctlScrollPicture)

}  // namespace OrvikClientCtrl2
