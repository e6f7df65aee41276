#pragma once

#include <QWidget>

namespace Common {

class ctlPictureBox;

// A window that is never shown: its two picture boxes are the drawing and
// measuring surfaces of the print manager for one layout run.
class frmCommonPictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit frmCommonPictureBox(QWidget* parent = nullptr);

  ctlPictureBox* PictureBoxObject() const { return pictureBoxObject_; }
  ctlPictureBox* PictureBoxObject2() const { return pictureBoxObject2_; }

 private:
  ctlPictureBox* pictureBoxObject_;
  ctlPictureBox* pictureBoxObject2_;
};

}  // namespace Common
