/*
 * Routes modal dialogs to one process-wide runner pointer, or to QDialog's own loop when it is
 * null; scopes nest because each puts back the pointer it found.
 */
#include "platform/ModalDialogs.h"

#include <QDialog>

namespace Platform {

namespace {
ModalDialogs* installedRunner = nullptr;
}  // namespace

void ModalDialogs::Show(QDialog& dialog) {
  if (installedRunner) {
    installedRunner->Run(dialog);
    return;
  }
  dialog.exec();
}

void ModalDialogs::SetCurrent(ModalDialogs* runner) {
  installedRunner = runner;
}

ScopedModalDialogs::ScopedModalDialogs(ModalDialogs& runner) : previous_(installedRunner) {
  ModalDialogs::SetCurrent(&runner);
}

ScopedModalDialogs::~ScopedModalDialogs() {
  ModalDialogs::SetCurrent(previous_);
}

void ScriptedModalDialogs::Run(QDialog& dialog) {
  shown_.append(dialog.objectName());
  dialog.show();
  if (actions_.empty()) {
    ++unscripted_;
  } else {
    Action action = std::move(actions_.front());
    // Popped before the call, so an action that opens another dialog through Show gets the next
    // queued action.
    actions_.pop_front();
    action(dialog);
  }
  if (dialog.isVisible()) dialog.close();
}

}  // namespace Platform
