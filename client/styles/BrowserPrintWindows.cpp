/*
 * Keeps one opener for the whole program, which SetOpener replaces and Open calls; Open itself
 * knows nothing of the window's outcome.
 */
#include "client/styles/BrowserPrintWindows.h"

namespace OrvikClient2::BrowserPrintWindows {

namespace {
Opener& Installed() {
  static Opener opener;
  return opener;
}
}  // namespace

void SetOpener(Opener opener) { Installed() = std::move(opener); }

bool Open(const QString& address, bool showDialog) {
  if (!Installed()) return false;
  Installed()(address, showDialog);
  return true;
}

}  // namespace OrvikClient2::BrowserPrintWindows
