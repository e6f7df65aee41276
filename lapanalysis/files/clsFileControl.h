#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "lapanalysis/model/TelvaneConstants.h"

class QTemporaryDir;

namespace Telvane2 {

class clsTelvane2;

// The gateway of the lap-analysis library to lap files: loads a lap file of
// a given or detected type into its root (plain or inside an LHA archive),
// saves the root as a lap file, detects a file's type, and gives the filter
// texts of open and save dialogs. Failures are false results with the
// library's error text (clsTelvane2::ErrorComment).
class clsFileControl : public QObject {
  Q_OBJECT

 public:
  explicit clsFileControl(clsTelvane2& root);
  ~clsFileControl() override;

  bool ProgressVisible() const { return progressVisible_; }
  void SetProgressVisible(bool visible) { progressVisible_ = visible; }

  // `fileData`, when not empty, is read in place of the file; the path then
  // still names the type by its extension and becomes the root's FileName.
  // A failed normal load leaves the library empty. The text lap reader's
  // faults (a leg title outside 1 to 50, a table too large) raise
  // Platform::RuntimeError to the caller.
  bool LoadLapFile(const QString& fileName, int lapFileType = TV_FILETYPE_AUTODETECT,
                   int loadMode = TV_LOADMODE_NORMAL, const QString& fileData = QString());
  // ".lzh": the lap file is written in the private work folder and packed
  // into the archive; true only when the archive was written. An IOF XML
  // result list that cannot be written raises Platform::RuntimeError.
  bool SaveLapFile(const QString& fileName, int lapFileType = TV_FILETYPE_AUTODETECT,
                   int saveMode = TV_SAVEMODE_NORMAL);
  // The file type of a save dialog's filter index (1 to 5; 0 otherwise).
  static int FileSaveMode(const QVariant& filterIndex);
  static QString FileSaveFilter();
  static QString FileLoadFilter();

  // The type of a lap file from its extension and first lines, read as its
  // reader reads them (every kind of line end, any length). A text given in
  // `fileData` whose lines end with CR alone is rewritten with CR LF; the
  // reader then reads that text.
  int DetectFileType(const QString& fileName, QString& fileData);

  // The private folder where archives are unpacked and packed (created on
  // first use, inside the program's per-user temporary folder); empty when it
  // cannot be made.
  QString WorkFolder();
  // The work file an archive save writes: the archive's name with ".lap" for
  // the text type, ".xml" for IOF XML, ".lxm" otherwise.
  static QString ArchiveWorkFileName(const QString& archivePath, int lapFileType);

  // Publishes the loaded event as a web site in `outputFolder` (see
  // clsHtmlSiteExport); false when it stopped early, with the error text.
  bool OutputHtml(const QString& outputFolder, const QString& indexFile, const QString& analysisFile,
                  const QString& resultFile, const QString& lap2File, const QString& lap1File, bool officialSite,
                  bool indexFileAddMode, const QString& activeXFile, const QString& activeXAddress,
                  bool analysisIncludeCourse, bool resultIncludeCourse, const QString& legDataFile,
                  bool legDataIncludeCourse, const QString& chartFile, bool chartIncludeCourse,
                  const QString& chartOption, const QString& linkStyleFile);
  // The colour components (0 to 207) of the runners' chart lines in the
  // site export; empty: the library's unseeded generator.
  std::function<int()> ChartColorSource;

  // Raises Progress and moves the progress window when it is shown.
  void ReportProgress(int percent);
  void OpenProgressWindow();
  void CloseProgressWindow();

 signals:
  void Progress(int percent);

 private:
  QString ExtractFromArchive(const QString& archivePath);
  bool AddToArchive(const QString& lapFilePath, const QString& archivePath);
  // The reader of the type; false for a type that has none.
  bool ReadByType(const QString& path, int lapFileType, int loadMode, const QString& data);

  clsTelvane2& root_;
  bool progressVisible_ = false;
  bool progressShown_ = false;
  std::unique_ptr<QTemporaryDir> workFolder_;
  // Why the last archive could not be unpacked; empty when it could.
  QString archiveError_;
};

}  // namespace Telvane2
