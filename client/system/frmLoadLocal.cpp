/*
 * Holds the start logo until two independent events have both happened: the local system reports
 * that it is ready, and the minimum time runs out. Each handler sets its own flag and calls
 * FinishIfReady, so their order does not matter. The window only reports the end through
 * LocalLoadFinished and leaves its own closing to others.
 */
#include "client/system/frmLoadLocal.h"

#include <QKeyEvent>
#include <QLabel>

#include "client/system/VersionPanel.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "platform/Timer.h"

namespace OrvikClient2 {

namespace {

using Common::frmTwips::ToPixels;

}  // namespace

frmLoadLocal::frmLoadLocal(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool),
      tmrMinimum_(new Platform::Timer(this)) {
  setFixedSize(ToPixels(9495), ToPixels(3000));
  auto* panel = new VersionPanel(this);
  lblInformation_ = new QLabel(panel);
  lblInformation_->setObjectName(QStringLiteral("lblInformation"));
  lblInformation_->setTextFormat(Qt::PlainText);
  const QRect free = panel->FreeArea();
  lblInformation_->setGeometry(free.left(), free.bottom() - ToPixels(300), free.width(),
                               ToPixels(300));
  Common::ContentWidth::FitTexts(panel);
  panel->ApplyFonts();
  SetInformation(QStringLiteral("RES_CLIENT_LOAD_WAIT"));

  tmrMinimum_->setSingleShot(true);
  connect(tmrMinimum_, &Platform::Timer::timeout, this, &frmLoadLocal::OnTimer);
  tmrMinimum_->start(kMinimumShownMs);
}

// Does not check the flags again, so the target must be set before the later of the two events;
// otherwise nothing calls LocalLoadFinished.
void frmLoadLocal::SetLocalSystemObject(LocalLoadTarget* localSystem) {
  mLocalSystem = localSystem;
}

void frmLoadLocal::OnStartSearch() {
  SetInformation(QStringLiteral("RES_CLIENT_LOAD_STYLE"));
}

void frmLoadLocal::OnQueryInitialize() {
  SetInformation(QStringLiteral("RES_CLIENT_LOAD_WAIT"));
  mQueryReceived = true;
  FinishIfReady();
}

void frmLoadLocal::OnTimer() {
  mMinimumTimePassed = true;
  FinishIfReady();
}

// Ready after 300 ms, the logo ends when the timer fires at 1000 ms; ready after 1700 ms, it ends
// at once.
void frmLoadLocal::FinishIfReady() {
  if (finished_ || !mQueryReceived || !mMinimumTimePassed || !mLocalSystem) return;
  // Set before the call, so that a repeated or nested event cannot report the end twice.
  finished_ = true;
  mLocalSystem->LocalLoadFinished();
}

// The line is repainted at once: the local system loads without letting the
// message loop run.
void frmLoadLocal::SetInformation(const QString& resourceKey) {
  lblInformation_->setText(Common::basCommonFunction::GetResourceText(resourceKey));
  Common::ContentWidth::Refit(lblInformation_);
  lblInformation_->repaint();
}

void frmLoadLocal::keyPressEvent(QKeyEvent* event) {
  // QDialog answers Escape with reject(), which would hide the logo while loading still runs.
  if (event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace OrvikClient2
