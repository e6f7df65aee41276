/*
 * Passes resolution changes on to the platform layer and counts cursor hides, so that each show
 * undoes exactly one hide.
 */
#include "screen/CbasWinAPI.h"

#include <QCursor>
#include <QGuiApplication>

#include "platform/DisplayMode.h"

namespace OrvikScreen2::CbasWinAPI {

namespace {
int hiddenSteps = 0;
}

bool SetDisplaySize(int width, int height) {
  return Platform::DisplayMode::SetDisplaySize(width, height) ==
         Platform::DisplayMode::Result::Changed;
}

void RestoreDisplaySize() { Platform::DisplayMode::RestoreDisplaySize(); }

void ShowMouseCursor(bool show) {
  if (show) {
    // A show with no hide outstanding is dropped; otherwise the count would go negative and Qt's
    // override stack could lose a cursor set elsewhere.
    if (hiddenSteps == 0) return;
    --hiddenSteps;
    QGuiApplication::restoreOverrideCursor();
  } else {
    ++hiddenSteps;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
  }
}

int HiddenCursorCount() { return hiddenSteps; }

}  // namespace OrvikScreen2::CbasWinAPI
