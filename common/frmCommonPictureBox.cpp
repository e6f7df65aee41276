/*
 * Builds a parentless-style window holding two equal picture boxes side by side: each is 205 by
 * 157 pixels (3075 by 2355 twips at fifteen to a pixel), and the second starts at 213, which
 * leaves 8 pixels between them and makes the window 418 wide.
 */
#include "common/frmCommonPictureBox.h"

#include "common/basCommonFunctionFonts.h"
#include "common/ctlPictureBox.h"
#include "common/frmTwips.h"

namespace Common {

namespace {

using frmTwips::ToPixels;

ctlPictureBox* NewPictureBox(QWidget* parent, const QString& name, int left) {
  auto* box = new ctlPictureBox(parent);
  box->setObjectName(name);
  box->setGeometry(left, 0, ToPixels(3075), ToPixels(2355));
  return box;
}

}  // namespace

frmCommonPictureBox::frmCommonPictureBox(QWidget* parent)
    : QWidget(parent, Qt::Window),
      pictureBoxObject_(NewPictureBox(this, QStringLiteral("PictureBoxObject"), 0)),
      pictureBoxObject2_(
          NewPictureBox(this, QStringLiteral("PictureBoxObject2"), ToPixels(3075 + 120))) {
  resize(ToPixels(3075 * 2 + 120), ToPixels(2355));
  basCommonFunction::ApplyFontToControls(this);
}

}  // namespace Common
