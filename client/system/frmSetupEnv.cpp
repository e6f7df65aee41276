/*
 * Drives the set-up in two steps of a single-shot timer: the first tick runs it on the window's
 * own thread and starts the timer again, the second reports and closes. RunAtOnce goes through the
 * same steps in one call without the timer. Both entry points store the target and clear
 * mSetupFinished, the flag that tells OnTimer which step is due and closeEvent whether the work is
 * over.
 */
#include "client/system/frmSetupEnv.h"

#include <QCloseEvent>
#include <QLabel>

#include "client/network/MessagePanel.h"
#include "client/network/clsConfigData.h"
#include "client/system/SetupEnvironment.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "platform/Prompt.h"
#include "platform/Timer.h"

namespace OrvikClient2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

frmSetupEnv::frmSetupEnv(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      tmrStep_(new Platform::Timer(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(5400), ToPixels(1500));
  auto* panel = new MessagePanel(this, GetResourceText(QStringLiteral("RES_WAIT_MESSAGE")));
  panel->MessageLabel()->setAlignment(Qt::AlignCenter);
  panel->MessageLabel()->setGeometry(panel->rect().adjusted(ToPixels(240), 0, -ToPixels(240), 0));
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText(QStringLiteral("RES_WINDOW_TITLE_SETUP_ENV")));
  tmrStep_->setSingleShot(true);
  connect(tmrStep_, &Platform::Timer::timeout, this, &frmSetupEnv::OnTimer);
}

void frmSetupEnv::setClientSystemObject(SetupEnvironmentTarget* clientSystem,
                                        const QString& programFolder) {
  clientSystem_ = clientSystem;
  programFolder_ = programFolder;
  mSetupFinished = false;
  tmrStep_->start(kStepMs);
}

void frmSetupEnv::RunAtOnce(SetupEnvironmentTarget* clientSystem, const QString& programFolder) {
  clientSystem_ = clientSystem;
  programFolder_ = programFolder;
  mSetupFinished = false;
  // No event loop runs between here and the blocking set-up, so the window is painted directly; a
  // queued update would come too late.
  repaint();
  RunSetup();
  Finish();
}

// With kStepMs at 300, the set-up starts about 300 ms after the hand-over, and Finish runs about
// 300 ms after the set-up ends.
void frmSetupEnv::OnTimer() {
  repaint();
  if (mSetupFinished) {
    Finish();
  } else {
    RunSetup();
    tmrStep_->start(kStepMs);
  }
}

void frmSetupEnv::RunSetup() {
  if (!clientSystem_) return;
  SetupEnvironment setup(*clientSystem_, programFolder_);
  setup.Run();
  mDataFolderMoved = setup.DataFolderMoved();
  mSetupFinished = true;
}

// Users who started the program before learn where their data went; a
// first installation has nothing to tell.
void frmSetupEnv::Finish() {
  if (clientSystem_ && mDataFolderMoved &&
      !clientSystem_->ClientSettings()
           .Value(QStringLiteral("MENU"), QStringLiteral("LAST_LAUNCH_DATE"))
           .isEmpty()) {
    Platform::Prompt::Message message;
    message.text = Common::basCommonFunction::FormatResourceText(
        QStringLiteral("RES_MESSAGE_CHANGE_DATA_FOLDER"), clientSystem_->Folder(SetupFolder::Data));
    message.title = QStringLiteral("Orvik 2");
    message.icon = Platform::Prompt::Icon::Information;
    Platform::Prompt::Current().ShowMessage(message);
  }
  clientSystem_ = nullptr;
  close();
}

void frmSetupEnv::closeEvent(QCloseEvent* event) {
  // The close is refused only while a target is set and its set-up unfinished; before the
  // hand-over, and once Finish has cleared the target, it goes through.
  if (clientSystem_ && !mSetupFinished) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace OrvikClient2
