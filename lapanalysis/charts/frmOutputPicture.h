#pragma once

#include "lapanalysis/charts/clsPictureBox.h"

namespace Telvane2 {

// The hidden drawing surface of the site export: one picture, 4515 x 9030
// twips at 15 twips a pixel, with the library's common font. It is never
// shown, so it needs no window.
class frmOutputPicture {
 public:
  frmOutputPicture();
  clsPictureBox& PictureBoxObject() { return pictureBox_; }

 private:
  clsPictureBox pictureBox_;
};

}  // namespace Telvane2
