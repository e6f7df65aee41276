/*
 * Sizes the picture at 301 x 602 pixels and sets its font before any drawing.
 */
#include "lapanalysis/charts/frmOutputPicture.h"

#include "lapanalysis/common/basTelvaneCommonSettings.h"

namespace Telvane2 {

frmOutputPicture::frmOutputPicture() : pictureBox_(4515 / 15, 9030 / 15) {
  basTelvaneCommon::ApplyCommonFont(pictureBox_.Font());
}

}  // namespace Telvane2
