#include "common/basCommonFunctionWindows.h"

#include <QDialog>
#include <QWidget>

#include "common/basCommonFunctionSettings.h"

namespace Common::basCommonFunction {
namespace {

constexpr int kJapaneseLcid = 1041;

constexpr Qt::WindowFlags kTitleBarHints = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// An owned window tells the window manager its owner (transient for), as a
// dialog does: the manager keeps it over its owner and opens it on its
// owner's monitor. A window of the plain kind would say nothing of it; it
// becomes one of the dialog kind and keeps the title bar of a window.
void SetOwner(QWidget* owner, QWidget* window) {
  Qt::WindowFlags flags = window->windowFlags();
  const Qt::WindowType type = window->isWindow() ? window->windowType() : Qt::Widget;
  if (owner != nullptr && (type == Qt::Widget || type == Qt::Window)) {
    if (type == Qt::Widget || !(flags & (kTitleBarHints | Qt::CustomizeWindowHint)))
      flags |= kTitleBarHints;
    flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
  } else if (!window->isWindow()) {
    flags |= Qt::Window;
  }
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
