#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace OrvikMenu2 {

// The start of the launcher: reads the mode switch from the launcher's
// arguments and opens that mode's window, shown; the server console is
// drawn once before its Init connects, and the installer window of a
// package path before it installs, from the event loop, and closes. The
// window, or nullptr when the mode has no window in this build (a line on
// standard error says so, and the start menu opens instead).
QWidget* OpenModeWindow(const QStringList& launcherArguments, const QString& programFolder);

}  // namespace OrvikMenu2
