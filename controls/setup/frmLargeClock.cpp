/*
 * Keeps a label showing the time and filling the window: a timer rewrites its text at each tick,
 * and each resize works out the font size anew.
 */
#include "controls/setup/frmLargeClock.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ClockText.h"
#include "controls/shell/ControlFactory.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

frmLargeClock::frmLargeClock(QWidget* parent)
    : QWidget(parent), label1_(new QLabel(this)), timer1_(new Platform::Timer(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setAlignment(Qt::AlignCenter);
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::basCommonFunction::ApplyControlFont(label1_, 5, true, false);
  setWindowTitle(Common::basCommonFunction::GetResourceText("RES_CAPTION_LAGRE_CLOCK"));
  // Shown once here, as the first tick comes only after a full interval.
  ClockText::Show(label1_);
  resize(ToPixels(5400), ToPixels(1800));
  timer1_->setInterval(kTickMs);
  connect(timer1_, &Platform::Timer::timeout, this, [this] { ClockText::Show(label1_); });
  timer1_->start();
}

// The common font of the largest class is only the smallest the figures
// take: they grow with the window, to be read from across a finish area.
void frmLargeClock::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  label1_->setGeometry(rect());
  QFont font = label1_->font();
  // Starts again from the common font, not from the size already grown; otherwise each resize
  // would multiply the last scale.
  Common::basCommonFunction::ApplyCommonFont(font, 5, true, false);
  const int least = font.pointSize();
  const QSize text = QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("88:88:88"));
  // Guards the divisions below; pointSize() is also -1 for a font sized in pixels.
  if (text.isEmpty() || least <= 0) return;
  // The tighter direction wins: a text of 100 x 20 at 15 points in a window of 600 x 100 gives
  // min(5.4, 4.0), so 60 points.
  const double scale = std::min(width() * 0.9 / text.width(), height() * 0.8 / text.height());
  font.setPointSize(std::max(least, static_cast<int>(least * scale)));
  label1_->setFont(font);
}

ORVIK_REGISTER_CONTROL(frmLargeClock)

}  // namespace OrvikClientCtrl2
