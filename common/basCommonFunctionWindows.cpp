#include "common/basCommonFunctionWindows.h"

#include <QDialog>
#include <QWidget>

#include "common/basCommonFunctionSettings.h"

namespace Common::basCommonFunction {
namespace {

constexpr int kJapaneseLcid = 1041;

void SetOwner(QWidget* owner, QWidget* window) {
  Qt::WindowFlags flags = window->windowFlags();
  if (!window->isWindow()) flags |= Qt::Window;
  window->setParent(owner, flags);
}

}  // namespace

void SetImeMode(QWidget* control, int mode) {
  if (control == nullptr || GetUserLcid() != kJapaneseLcid || !IsJapanese()) return;
  control->setAttribute(Qt::WA_InputMethodEnabled, mode != kImeModeDisable);
}

void ShowFormModeless(QWidget* owner, QWidget* window) {
  if (window == nullptr) return;
  SetOwner(owner, window);
  window->setWindowModality(Qt::NonModal);
  window->show();
}

void ShowFormModal(QWidget* owner, QWidget* window) {
  if (window == nullptr) return;
  SetOwner(owner, window);
  if (auto* dialog = qobject_cast<QDialog*>(window)) {
    dialog->exec();
    return;
  }
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
}

void SafeSetFocus(QWidget* control) {
  if (control != nullptr && control->isVisible() && control->isEnabled()) control->setFocus();
}

void SafeUnload(QWidget* window) {
  if (window == nullptr) return;
  window->close();
  window->deleteLater();
}

}  // namespace Common::basCommonFunction
