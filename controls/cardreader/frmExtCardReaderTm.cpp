/*
 * Keeps a waiting text on screen while the client system is wound down in two timed phases that
 * share one timer. setClientSystemObject begins the first phase, and OnTimer reads holding_ to
 * tell which phase has just run out. closeEvent reads the same flag, so a close is refused until
 * the first phase has ended.
 */
#include "controls/cardreader/frmExtCardReaderTm.h"

#include <QCloseEvent>
#include <QLabel>

#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;

frmExtCardReaderTm::frmExtCardReaderTm(QWidget* parent)
    : QWidget(parent, Qt::Window), label1_(new QLabel(this)), timer1_(new Platform::Timer(this)) {
  setObjectName(QStringLiteral("frmExtCardReaderTm"));
  setAttribute(Qt::WA_DeleteOnClose);
  label1_->setTextFormat(Qt::PlainText);
  label1_->setAlignment(Qt::AlignCenter);
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_TITLE_TERMINATING"));
  label1_->setText(GetResourceText("RES_WAIT_MESSAGE"));
  PlaceFitted(label1_, 240, 360, 3600, 255);
  // The label's width is in pixels, so its 32 extra pixels are added before the conversion to
  // twips: a label of 200 pixels counts as 232.
  const int width = std::max(4320, (label1_->width() + 32) * Common::frmTwips::kTwipsPerPixel);
  label1_->setGeometry(Common::frmTwips::ToPixels(240), label1_->y(),
                       Common::frmTwips::ToPixels(width - 480), label1_->height());
  resize(Common::frmTwips::ToPixels(width), Common::frmTwips::ToPixels(1000));
  connect(timer1_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmExtCardReaderTm.Timer1_Timer"), [this] { OnTimer(); });
  });
}

void frmExtCardReaderTm::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  // Kept apart from clientSystem_, which turns null by itself if the system is destroyed. With a
  // null argument the first tick closes the window after 400 ms, without the signal.
  holding_ = clientSystem_ != nullptr;
  released_ = false;
  // A failing preparation still lets the windows close.
  if (clientSystem_)
    Common::RunEventHandler(QStringLiteral("frmExtCardReaderTm.PrepareTerminate"),
                            [this] { clientSystem_->PrepareTerminate(); });
  timer1_->start(kReleaseMs);
}

void frmExtCardReaderTm::OnTimer() {
  timer1_->stop();
  if (holding_) {
    // Cleared before the signal, so that a slot closing this window is not refused by closeEvent.
    holding_ = false;
    clientSystem_ = nullptr;
    emit PrepareTerminateFinished();
    released_ = true;
    timer1_->start(kCloseMs);
    return;
  }
  close();
}

void frmExtCardReaderTm::closeEvent(QCloseEvent* event) {
  if (holding_ && !released_) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmExtCardReaderTm)

}  // namespace OrvikClientCtrl2
