/*
 * Builds the wait window from two frames laid over each other and moves the upper one as a
 * progress bar. The constructor fixes all positions in twips converted to pixels; afterwards
 * SetPercent changes nothing but the width of the bar.
 */
#include "lapanalysis/files/frmProgressBar.h"

#include <QFrame>

#include "common/frmTwips.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"

namespace Telvane2 {

namespace {

using Common::frmTwips::ToPixels;

constexpr int kWindowWidthTwips = 4515;
constexpr int kWindowHeightTwips = 390;
constexpr int kTrackLeftTwips = 60;
constexpr int kTrackHeightTwips = 255;

}  // namespace

frmProgressBar::frmProgressBar(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmProgressBar"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::Tool);
  setWindowTitle(basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_PLEASE_WAIT")));
  setFixedSize(ToPixels(kWindowWidthTwips), ToPixels(kWindowHeightTwips) + ToPixels(kTrackLeftTwips));
  shape1_ = new QFrame(this);
  shape1_->setObjectName(QStringLiteral("Shape1"));
  shape1_->setGeometry(ToPixels(kTrackLeftTwips), ToPixels(kTrackLeftTwips), ToPixels(kTrackTwips),
                       ToPixels(kTrackHeightTwips));
  shape1_->setStyleSheet(QStringLiteral("background-color: #ffffff; border: 1px solid #808080;"));
  // Created after the track, so it is stacked above it; it starts with no width and hidden until
  // SetPercent first shows it.
  shape2_ = new QFrame(this);
  shape2_->setObjectName(QStringLiteral("Shape2"));
  shape2_->setGeometry(ToPixels(kTrackLeftTwips), ToPixels(kTrackLeftTwips), 0, ToPixels(kTrackHeightTwips));
  // Red 255, green 128, blue 128.
  shape2_->setStyleSheet(QStringLiteral("background-color: #ff8080;"));
  shape2_->hide();
  basTelvaneCommon::ApplyFontToControls(this);
}

void frmProgressBar::SetPercent(int percent) {
  shape2_->hide();
  // The 64-bit product cannot overflow and the division cuts off: 50 gives 219750 / 100 = 2197.
  // barTwips_ keeps the raw result even below 0 or above the track, while the drawn width is
  // bounded.
  barTwips_ = static_cast<int>(static_cast<qint64>(percent) * kTrackTwips / 100);
  shape2_->resize(ToPixels(qBound(0, barTwips_, kTrackTwips)), shape2_->height());
  shape2_->show();
  shape2_->repaint();
}

}  // namespace Telvane2
