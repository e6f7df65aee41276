/*
 * Creates the strip, its line and the class label as children of the view, which therefore deletes
 * them; this object only keeps pointers. Place sets the strip and the line, not the label.
 */
#include "controls/shell/PaneToolStrip.h"

#include <QLabel>

#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/WidgetColors.h"

namespace OrvikClientCtrl2 {

// The strip is created first, so the line and the label, as later siblings, lie above it.
PaneToolStrip::PaneToolStrip(QWidget* view, const QString& bandName)
    : band_(new QWidget(view)), line2_(new QWidget(view)), lblClass_(new QLabel(view)) {
  band_->setObjectName(bandName);
  // A plain child widget does not paint its palette's window colour without this.
  band_->setAutoFillBackground(true);
  SetWidgetColor(band_, QPalette::Window, QColor(176, 176, 176));
  line2_->setObjectName(QStringLiteral("Line2"));
  line2_->setAutoFillBackground(true);
  SetWidgetColor(line2_, QPalette::Window, QColor(128, 128, 128));
  lblClass_->setObjectName(QStringLiteral("lblClass"));
  lblClass_->setTextFormat(Qt::PlainText);
  Common::basCommonFunction::ApplyControlFont(lblClass_, 1, false, false);
  lblClass_->setText(Common::basCommonFunction::GetResourceText("RES_CLIENT_CONTROL_CLASS"));
  lblClass_->adjustSize();
}

// Place(20, 50, 300) puts the strip at y 20, 30 high and 301 wide, and the line at y 50.
void PaneToolStrip::Place(int top, int bottom, int width) {
  band_->setGeometry(0, top, width + 1, bottom - top);
  line2_->setGeometry(0, bottom, width + 1, 1);
}

}  // namespace OrvikClientCtrl2
