#pragma once

#include <QString>
#include <QStringList>

namespace Platform {

// Starts programs and opens or prints documents with their associated
// programs. Arguments always travel as a list, never through a shell, so a
// name from outside cannot change what runs. Tests install a recording
// launcher instead of starting anything.
class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;

  // Starts `program` detached; false when it could not be started.
  virtual bool StartProgram(const QString& program, const QStringList& arguments,
                            const QString& workingFolder) = 0;
  // Opens the document with the desktop's associated program.
  virtual bool OpenDocument(const QString& path) = 0;
  // Sends the document to the default printer (CUPS).
  virtual bool PrintDocument(const QString& path) = 0;

  // The launcher of the program: the system's unless a test installed another.
  static ProcessLauncher& Current();
  // Installs `launcher` (nullptr: back to the system's). The caller keeps ownership.
  static void SetCurrent(ProcessLauncher* launcher);
};

}  // namespace Platform
