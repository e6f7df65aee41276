/*
 * Ends a client system in two timed steps on one single-shot timer. Handing over the system starts
 * the first wait; its timeout drops the system and signals the host, and a second timeout closes
 * the dialog.
 */
#include "launcher/frmTerminating.h"

#include <QCloseEvent>
#include <QLabel>

#include "client/network/MessagePanel.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "platform/Timer.h"

namespace OrvikMenu2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

frmTerminating::frmTerminating(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      timer1_(new Platform::Timer(this)) {
  // The dialog deletes itself once closed, so it must be made with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(3675), ToPixels(720));
  auto* panel =
      new OrvikClient2::MessagePanel(this, GetResourceText(QStringLiteral("RES_WAIT_MESSAGE")));
  panel->MessageLabel()->setObjectName(QStringLiteral("Label1"));
  panel->MessageLabel()->setAlignment(Qt::AlignCenter);
  panel->MessageLabel()->setGeometry(panel->rect());
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText(QStringLiteral("RES_TITLE_TERMINATING")));
  timer1_->setSingleShot(true);
  connect(timer1_, &Platform::Timer::timeout, this, &frmTerminating::OnTimer);
}

void frmTerminating::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  // Kept apart from the QPointer, which turns null by itself if the system is destroyed early; the
  // host still gets its signal then.
  holdsClientSystem_ = clientSystem != nullptr;
  if (clientSystem != nullptr) clientSystem->PrepareTerminate();
  released_ = false;
  timer1_->start(kReleaseMs);
}

void frmTerminating::OnTimer() {
  // Also taken at the first timeout after a null system: the window closes without a signal.
  if (!holdsClientSystem_ || released_) {
    close();
    return;
  }
  // Cleared before the signal, so that closeEvent accepts a close made by the host's handler.
  clientSystem_ = nullptr;
  holdsClientSystem_ = false;
  emit PrepareTerminateFinished();
  released_ = true;
  timer1_->start(kCloseMs);
}

void frmTerminating::closeEvent(QCloseEvent* event) {
  if (holdsClientSystem_ && !released_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace OrvikMenu2
