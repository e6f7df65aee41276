/*
 * Lays out a fixed-size frameless window around a VersionPanel and adds the close button, which as
 * the default button also answers Enter.
 */
#include "client/system/frmVersion.h"

#include <QPushButton>

#include "client/system/VersionPanel.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"

namespace OrvikClient2 {

using Common::frmTwips::ToPixels;

frmVersion::frmVersion(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool) {
  // Closing also schedules the deletion, so the window must be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  // The product it names, wherever the window is listed.
  setWindowTitle(QStringLiteral("Orvik 2"));
  setFixedSize(ToPixels(9495), ToPixels(3000));
  auto* panel = new VersionPanel(this);
  auto* cmdClose = new QPushButton(
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_CLOSE")), panel);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setDefault(true);
  const QRect free = panel->FreeArea();
  // Measured back from the bottom right corner of the panel's free area by the button's own width
  // and height.
  cmdClose->setGeometry(free.right() - ToPixels(1560), free.bottom() - ToPixels(420),
                        ToPixels(1560), ToPixels(420));
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  Common::ContentWidth::FitTexts(panel);
  panel->ApplyFonts();
}

}  // namespace OrvikClient2
