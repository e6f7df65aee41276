#pragma once

#include <QString>
#include <QStringList>

namespace Telvane2 {

// The windows the file control opens: the progress window while a file is
// read, and the archive window that asks which of several lap files to load.
// The file control reaches them only through this interface (no widget
// header in the logic); tests may install another.
class LapFileWindows {
 public:
  virtual ~LapFileWindows() = default;

  virtual void OpenProgress();
  virtual void SetProgressPercent(int percent);
  virtual void CloseProgress();
  // The lap file the user picks among the files of `folder` (the names given);
  // empty when the user cancels or picks none.
  virtual QString ChooseArchiveFile(const QString& folder);

  // The windows of the library: these unless a test installed others.
  static LapFileWindows& Current();
  // Installs `windows` (nullptr: back to the library's). The caller keeps ownership.
  static void SetCurrent(LapFileWindows* windows);
};

}  // namespace Telvane2
