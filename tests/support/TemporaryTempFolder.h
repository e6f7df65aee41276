#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// Points the system's temporary folder (TMPDIR) at a fresh folder for the
// life of a test, then puts the environment back.
class TemporaryTempFolder {
 public:
  TemporaryTempFolder() : saved_(qgetenv("TMPDIR")), wasSet_(qEnvironmentVariableIsSet("TMPDIR")) {
    qputenv("TMPDIR", QFile::encodeName(dir_.path()));
  }
  ~TemporaryTempFolder() {
    if (wasSet_)
      qputenv("TMPDIR", saved_);
    else
      qunsetenv("TMPDIR");
  }
  TemporaryTempFolder(const TemporaryTempFolder&) = delete;
  TemporaryTempFolder& operator=(const TemporaryTempFolder&) = delete;

  QString Path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QByteArray saved_;
  bool wasSet_;
};
