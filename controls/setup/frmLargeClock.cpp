#include "controls/setup/frmLargeClock.h"

#include <QLabel>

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
  ClockText::Show(label1_);
  resize(ToPixels(5400), ToPixels(1800));
  timer1_->setInterval(kTickMs);
  connect(timer1_, &Platform::Timer::timeout, this, [this] { ClockText::Show(label1_); });
  timer1_->start();
}

void frmLargeClock::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  label1_->setGeometry(rect());
}

ORVIK_REGISTER_CONTROL(frmLargeClock)

}  // namespace OrvikClientCtrl2
