/*
 * Shows the library's progress and archive windows, keeps at most one progress window between the
 * calls, and lets a caller put another set of windows in their place.
 */
#include "lapanalysis/files/LapFileWindows.h"

#include <QPointer>

#include "lapanalysis/files/frmProgressBar.h"
#include "lapanalysis/files/frmUseLha.h"
#include "platform/ModalDialogs.h"

namespace Telvane2 {

namespace {

LapFileWindows* installedWindows = nullptr;

// The pointer turns null by itself once the window is deleted, also after the user closes it, so
// later percent calls do nothing.
QPointer<frmProgressBar>& OpenProgressBar() {
  static QPointer<frmProgressBar> bar;
  return bar;
}

}  // namespace

void LapFileWindows::OpenProgress() {
  QPointer<frmProgressBar>& bar = OpenProgressBar();
  delete bar.data();
  bar = new frmProgressBar();
  bar->setAttribute(Qt::WA_DeleteOnClose);
  bar->show();
  // Paints now, since the event loop may not run while a file is read.
  bar->repaint();
}

void LapFileWindows::SetProgressPercent(int percent) {
  if (frmProgressBar* bar = OpenProgressBar().data()) bar->SetPercent(percent);
}

void LapFileWindows::CloseProgress() {
  if (frmProgressBar* bar = OpenProgressBar().data()) bar->close();
  OpenProgressBar() = nullptr;
}

QString LapFileWindows::ChooseArchiveFile(const QString& folder) {
  frmUseLha window;
  window.ShowFolder(folder);
  Platform::ModalDialogs::Show(window);
  return window.ChosenName();
}

LapFileWindows& LapFileWindows::Current() {
  static LapFileWindows libraryWindows;
  return installedWindows ? *installedWindows : libraryWindows;
}

void LapFileWindows::SetCurrent(LapFileWindows* windows) {
  installedWindows = windows;
}

}  // namespace Telvane2
