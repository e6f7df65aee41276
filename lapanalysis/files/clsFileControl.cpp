/*
 * Loads lap data of several file types into the shared root model and saves the model again,
 * packing or unpacking an lzh archive on the way. A load runs in a fixed order: the root is
 * cleared for a normal load, an archive is unpacked into a temporary work folder, the type is
 * detected from the name or the first lines, one reader fills the root, and the runner count
 * before and after tells whether anything came in. Failures reach the caller as false plus the
 * error comment of clsTelvane2, or as an exception passed on. The readers get this object as well,
 * for progress reports and the progress window. A save goes the other way, through one writer and
 * then, for an archive, the packer.
 */
#include "lapanalysis/files/clsFileControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <optional>

#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionSettings.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/files/CbasUnLha.h"
#include "lapanalysis/files/CsvLapTable.h"
#include "lapanalysis/files/IofXmlResultList.h"
#include "lapanalysis/files/LapFileText.h"
#include "lapanalysis/files/LapFileWindows.h"
#include "lapanalysis/files/OeSplitTimesFile.h"
#include "lapanalysis/files/OwnXmlLapFile.h"
#include "lapanalysis/files/SportIdentResultsFile.h"
#include "lapanalysis/files/TextLapFile.h"
#include "lapanalysis/html/clsHtmlSiteExport.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/CodePage.h"

namespace Telvane2 {

namespace {

namespace gen = Common::CbasGeneral;

// The default description is a null string, which adds no third line; an empty but non-null one
// would still add a line break.
QString DetectionError(const QString& description = QString()) {
  QString text = basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_DETECT_ERROR")) +
                 QStringLiteral("\r\nclsFileControl.DetectFileType");
  if (!description.isNull()) text += QStringLiteral("\r\n") + description;
  return text;
}

// A text handed in is detected as a file of the same lines is: an
// import-only list or a list of OE2003 given as text goes to its own reader,
// not to the table reader.
int DetectFromLines(const QStringList& lines) {
  if (lines.size() < 3) {
    clsTelvane2::SetErrorComment(DetectionError());
    return TV_FILETYPE_UNKNOWN;
  }
  if (lines.at(0).contains(QLatin1String("$LAPFILE Ver=2"))) return TV_FILETYPE_TELVANE1;
  if (lines.at(0).toUpper() == QLatin1String("$IMPORT_ONLY")) return TV_FILETYPE_IMPORT_ONLY;
  if (lines.at(0).contains(QLatin1String("xml"))) return TV_FILETYPE_TELVANE2;
  if (lines.at(1).contains(QLatin1String("Split times of"))) return TV_FILETYPE_OEVENT;
  if (lines.at(2).contains(QLatin1String("SPORTident results"))) return TV_FILETYPE_SPORTIDENT;
  // The fourth line is the one the length test above does not vouch for, hence the size check of
  // its own.
  if (lines.size() > 3 && lines.at(3).contains(QLatin1String("OE2003"))) return TV_FILETYPE_SPORTIDENT;
  // No mark found: the text lap reader also takes plain tables and works out their titles itself.
  return TV_FILETYPE_TELVANE1;
}

// Detection reads the file until its first four lines are whole: a
// megabyte first, which holds them in every list but a table turned on its
// side, then twice as much at each step, up to the size a reader takes.
constexpr qint64 kDetectionBytes = 1024 * 1024;

// The first lines of the open file (at most four, fewer when the file ends
// before them) as its reader decodes and cuts them: a byte-order mark or
// UTF-8 without one, the system code page otherwise; CR LF, LF, CR and
// CR CR LF each end a line, mixed as they come. Nullopt when reading fails.
std::optional<QStringList> FirstLines(QFile& file) {
  constexpr qsizetype kLinesWanted = 4;
  QByteArray bytes;
  // From the second round on the step is what is already held, so the total doubles: 1 MB, then 1
  // more makes 2, then 2 more make 4. A round that is not whole has read at least one byte and
  // stays below the limit, so the loop ends.
  for (qint64 step = kDetectionBytes;; step = bytes.size()) {
    const QByteArray more = file.read(std::min(step, LapFileText::kMaxFileBytes - bytes.size()));
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    bytes += more;
    const bool whole = file.atEnd() || bytes.size() >= LapFileText::kMaxFileBytes;
    // Every round decodes again from the first byte. A character cut at the end of a piece lies in
    // the unfinished last line, which is dropped below, and is complete in the next round.
    QString text = gen::DecodeTextFile(bytes, Platform::CodePage::SystemCodePage(), nullptr,
                                       Platform::CodePage::SystemLocale());
    // A CR at the end of a piece may be the first half of a CR LF.
    if (!whole)
      while (text.endsWith(QLatin1Char('\r'))) text.chop(1);
    QStringList lines = gen::SplitTextLines(std::move(text));
    // A line counts when a line end follows it; the text after the last
    // line end counts only at the end of the file and when it is not empty.
    if (whole && !lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    // In a partial read the last entry has no line end yet: "a CR LF b" gives just "a" here, and
    // "b" counts once a later round has read its end.
    if (!whole) lines.removeLast();
    if (whole || lines.size() >= kLinesWanted) return lines.mid(0, kLinesWanted);
  }
}

// Classes are numbered from 1. The load compares this sum before and after reading.
int RunnersHeld(clsTelvane2& root) {
  int runners = 0;
  for (int c = 1; c <= root.ClassCount(); ++c) runners += root.ClassData(c)->LapCount();
  return runners;
}

}  // namespace

clsFileControl::clsFileControl(clsTelvane2& root) : root_(root) {}

// The work folder goes with this object, since a QTemporaryDir deletes its directory when
// destroyed. A path into it must not be used after that.
clsFileControl::~clsFileControl() = default;

// Long runs of parameters share one type, so a swapped pair still compiles; the named options fix
// which value is which from here on.
bool clsFileControl::OutputHtml(const QString& outputFolder, const QString& indexFile, const QString& analysisFile,
                                const QString& resultFile, const QString& lap2File, const QString& lap1File,
                                bool officialSite, bool indexFileAddMode, const QString& activeXFile,
                                const QString& activeXAddress, bool analysisIncludeCourse, bool resultIncludeCourse,
                                const QString& legDataFile, bool legDataIncludeCourse, const QString& chartFile,
                                bool chartIncludeCourse, const QString& chartOption, const QString& linkStyleFile) {
  HtmlSiteOptions options;
  options.OutputFolder = outputFolder;
  options.IndexFile = indexFile;
  options.AnalysisFile = analysisFile;
  options.ResultFile = resultFile;
  options.Lap2File = lap2File;
  options.Lap1File = lap1File;
  options.OfficialSite = officialSite;
  options.IndexFileAddMode = indexFileAddMode;
  options.ActiveXFile = activeXFile;
  options.ActiveXAddress = activeXAddress;
  options.AnalysisIncludeCourse = analysisIncludeCourse;
  options.ResultIncludeCourse = resultIncludeCourse;
  options.LegDataFile = legDataFile;
  options.LegDataIncludeCourse = legDataIncludeCourse;
  options.ChartFile = chartFile;
  options.ChartIncludeCourse = chartIncludeCourse;
  options.ChartOption = chartOption;
  options.LinkStyleFile = linkStyleFile;
  return clsHtmlSiteExport(root_, *this, ChartColorSource).Run(options);
}

// The signal goes out with or without a window. The text lap reader, for one, reports 100 after
// closing the window, and that report reaches listeners of the signal alone.
void clsFileControl::ReportProgress(int percent) {
  if (progressShown_) LapFileWindows::Current().SetProgressPercent(percent);
  emit Progress(percent);
}

// progressVisible_ says whether a window is wanted, progressShown_ that one has been opened.
// Closing goes by the second, so a change of the wish during a load cannot leave a window open.
void clsFileControl::OpenProgressWindow() {
  if (!progressVisible_) return;
  LapFileWindows::Current().OpenProgress();
  progressShown_ = true;
}

// A second call, or one without an opened window, does nothing, so readers may call it on their
// normal and their failing path alike.
void clsFileControl::CloseProgressWindow() {
  if (!progressShown_) return;
  progressShown_ = false;
  LapFileWindows::Current().CloseProgress();
}

// Made at the first need and then kept for later loads and saves. A folder that could not be made
// is not stored, so the next call tries again. Callers must check for the empty string, which
// means failure.
QString clsFileControl::WorkFolder() {
  if (!workFolder_) {
    const QString base = Common::basCommonFunction::GetAppTempFolder();
    if (base.isEmpty()) return QString();
    auto folder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/Telvane2-XXXXXX"));
    if (!folder->isValid()) return QString();
    workFolder_ = std::move(folder);
  }
  return workFolder_->path();
}

QString clsFileControl::ArchiveWorkFileName(const QString& archivePath, int lapFileType) {
  const QString extension = lapFileType == TV_FILETYPE_TELVANE1            ? QStringLiteral(".lap")
                            : lapFileType == TV_FILETYPE_IOF_XML_20_RESULT ? QStringLiteral(".xml")
                                                                           : QStringLiteral(".lxm");
  // completeBaseName cuts at the last dot: "cup.day2.lzh" saved as TV_FILETYPE_TELVANE1 becomes
  // "cup.day2.lap".
  return QFileInfo(gen::ToPlatformSeparators(archivePath)).completeBaseName() + extension;
}

int clsFileControl::DetectFileType(const QString& fileName, QString& fileData) {
  const QString extension = gen::GetExtension(fileName);
  // The name alone decides here: neither the file nor a handed-in text is looked at, so a missing
  // xml file comes to light in the reader.
  if (extension == QLatin1String("xml") || extension == QLatin1String("lxm")) return TV_FILETYPE_TELVANE2;
  if (!fileData.isEmpty()) {
    QStringList lines = fileData.split(QStringLiteral("\r\n"));
    if (lines.size() == 1) {
      lines = fileData.split(QLatin1Char('\r'));
      // A text with bare CR line ends is rewritten in the caller's variable, "a CR b" becoming "a
      // CR LF b", so that the reader later cuts the same lines as the detection did.
      fileData = lines.join(QStringLiteral("\r\n"));
    }
    return DetectFromLines(lines);
  }
  QFile file(gen::ToPlatformSeparators(fileName));
  // An empty name is never opened, so the file has no error text of its own and a fixed one is
  // given.
  if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
    clsTelvane2::SetErrorComment(DetectionError(fileName.isEmpty() ? QStringLiteral("File not found")
                                                                   : file.errorString()));
    return TV_FILETYPE_UNKNOWN;
  }
  const std::optional<QStringList> read = FirstLines(file);
  if (!read) {
    clsTelvane2::SetErrorComment(DetectionError(file.errorString()));
    return TV_FILETYPE_UNKNOWN;
  }
  const QStringList& lines = *read;
  if (lines.isEmpty()) {
    clsTelvane2::SetErrorComment(DetectionError(QStringLiteral("Input past end of file")));
    return TV_FILETYPE_UNKNOWN;
  }
  // From here each test reads one line further and comes after the check that this line exists.
  // Unlike a handed-in text, a file with a mark on its first line is recognised even if it has no
  // other line.
  if (lines.at(0).contains(QLatin1String("$LAPFILE Ver=2"))) return TV_FILETYPE_TELVANE1;
  if (lines.at(0).toUpper() == QLatin1String("$IMPORT_ONLY")) return TV_FILETYPE_IMPORT_ONLY;
  if (lines.at(0).contains(QLatin1String("xml"))) return TV_FILETYPE_TELVANE2;
  // With one unmarked line this call ends in its length test, which sets the error comment and
  // returns the unknown type.
  if (lines.size() == 1) return DetectFromLines(lines);
  if (lines.at(1).contains(QLatin1String("Split times of"))) return TV_FILETYPE_OEVENT;
  if (lines.size() == 2) {
    clsTelvane2::SetErrorComment(DetectionError());
    return TV_FILETYPE_UNKNOWN;
  }
  if (lines.at(2).contains(QLatin1String("SPORTident results"))) return TV_FILETYPE_SPORTIDENT;
  // Three lines without a mark are refused; an unmarked table in a file needs a fourth line to get
  // to the text lap reader.
  if (lines.size() == 3) {
    clsTelvane2::SetErrorComment(DetectionError(QStringLiteral("Input past end of file")));
    return TV_FILETYPE_UNKNOWN;
  }
  if (lines.at(3).contains(QLatin1String("OE2003"))) return TV_FILETYPE_SPORTIDENT;
  return TV_FILETYPE_TELVANE1;
}

// Gives the path of one lap file in the work folder, or an empty string. Just a failed unpacking
// fills archiveError_, by which LoadLapFile tells it from an archive without lap files or a
// cancelled choice.
QString clsFileControl::ExtractFromArchive(const QString& archivePath) {
  if (!CbasUnLha::IsLhaAvailable()) return QString();
  const QString folder = WorkFolder();
  if (folder.isEmpty()) return QString();
  QDir work(folder);
  // The work folder is shared by all loads and saves of this object. Lap files left from an
  // earlier one would otherwise be offered as content of this archive.
  for (const QString& old :
       work.entryList({QStringLiteral("*.lxm"), QStringLiteral("*.lap")}, QDir::Files | QDir::System))
    work.remove(old);
  QString error;
  const bool extracted = CbasUnLha::ExtractArchive(gen::ToPlatformSeparators(archivePath), folder, &error);
  for (const QString& inner : work.entryList({QStringLiteral("*.lzh")}, QDir::Files | QDir::System))
    work.remove(inner);
  if (!extracted) {
    // A damaged or oversized archive: nothing of it is loaded.
    for (const QString& part :
         work.entryList({QStringLiteral("*.lxm"), QStringLiteral("*.lap")}, QDir::Files | QDir::System))
      work.remove(part);
    archiveError_ = error;
    return QString();
  }
  const QStringList lapFiles =
      work.entryList({QStringLiteral("*.lap"), QStringLiteral("*.lxm")}, QDir::Files, QDir::Name);
  if (lapFiles.isEmpty()) return QString();
  if (lapFiles.size() == 1) return work.filePath(lapFiles.first());
  const QString chosen = LapFileWindows::Current().ChooseArchiveFile(folder);
  // The choice must be one of the listed names, which are plain file names, so the result lies
  // directly in the work folder.
  if (chosen.isEmpty() || !lapFiles.contains(chosen)) return QString();
  return work.filePath(chosen);
}

bool clsFileControl::AddToArchive(const QString& lapFilePath, const QString& archivePath) {
  return CbasUnLha::CreateArchive(gen::ToPlatformSeparators(archivePath), lapFilePath);
}

bool clsFileControl::LoadLapFile(const QString& fileName, int lapFileType, int loadMode,
                                 const QString& fileData) {
  // Cleared first, so that a comment found after the call stems from this load.
  clsTelvane2::SetErrorComment(QString());
  // This happens before the file is even looked at: a normal load that fails at the archive or the
  // detection leaves an empty root, too.
  if (loadMode == TV_LOADMODE_NORMAL) root_.Clear();
  QString path = fileName;
  QString data = fileData;
  if (gen::GetExtension(path) == QLatin1String("lzh")) {
    archiveError_.clear();
    path = ExtractFromArchive(path);
    // An empty path without an archive error goes on; with autodetection and no handed-in text it
    // is then reported as "File not found".
    if (!archiveError_.isEmpty()) {
      clsTelvane2::SetErrorComment(
          basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_OPEN_ERROR")) +
          QStringLiteral("\r\nclsFileControl.ExtractFromArchive\r\n") + archiveError_);
      return false;
    }
  }
  if (lapFileType == TV_FILETYPE_AUTODETECT) lapFileType = DetectFileType(path, data);
  // Counted after the clearing, so a normal load starts from 0. An append to 40 runners that still
  // ends at 40 counts as failed below.
  const int runnersBefore = RunnersHeld(root_);
  bool result = false;
  try {
    result = ReadByType(path, lapFileType, loadMode, data);
  } catch (...) {
    // A failed normal load leaves nothing half read behind.
    if (loadMode == TV_LOADMODE_NORMAL) root_.Clear();
    throw;
  }
  // A file that gave no runner (an empty list, a table whose titles are
  // none the readers know) read nothing, which the caller must learn. Only
  // a load that adds every runner it reads can tell; an import-only file
  // adds none by its nature.
  const bool addsWhatItReads = loadMode == TV_LOADMODE_NORMAL || loadMode == TV_LOADMODE_APPEND;
  if (result && addsWhatItReads && lapFileType != TV_FILETYPE_IMPORT_ONLY && RunnersHeld(root_) == runnersBefore) {
    clsTelvane2::SetErrorComment(basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_NO_RUNNER")) +
                                 QStringLiteral("\r\n") + gen::ToPlatformSeparators(path));
    result = false;
  }
  // Also drops classes that came in without a runner. In the other load modes, what was read
  // before the failure stays.
  if (!result && loadMode == TV_LOADMODE_NORMAL) root_.Clear();
  if (lapFileType == TV_FILETYPE_TELVANE2 && loadMode == TV_LOADMODE_NORMAL) root_.MakeSegmentSet();
  if (result) {
    root_.SortLap();
    // After an archive this is the unpacked file in the work folder, not the archive's own name.
    root_.FileName = path;
  }
  return result;
}

bool clsFileControl::ReadByType(const QString& path, int lapFileType, int loadMode, const QString& data) {
  const QString nativePath = gen::ToPlatformSeparators(path);
  switch (lapFileType) {
    case TV_FILETYPE_TELVANE2:
      return OwnXmlLapFile::Load(root_, *this, nativePath, loadMode, data);
    case TV_FILETYPE_TELVANE1:
      return TextLapFile::Load(root_, *this, nativePath, loadMode, data);
    case TV_FILETYPE_SPORTIDENT:
      return SportIdentResultsFile::Load(root_, *this, nativePath, loadMode, data);
    case TV_FILETYPE_OEVENT:
      return OeSplitTimesFile::Load(root_, *this, nativePath, loadMode, data);
    case TV_FILETYPE_IMPORT_ONLY:
      // A bit test, so a mode that combines the append bit with others is accepted as well.
      if ((loadMode & TV_LOADMODE_APPEND) != 0) return CsvLapTable::LoadImportOnly(root_, *this, nativePath, loadMode, data);
      clsTelvane2::SetErrorComment(basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_APPEND_ONLY")));
      return false;
    default:
      // Reached by the unknown type, whose error comment the detection has already set, and by
      // types that have no reader here, such as the IOF result list, which is written but not
      // read.
      return false;
  }
}

// With autodetection "cup.lzh" falls to TV_FILETYPE_TELVANE2: cup.lxm is written into the work
// folder and then packed into cup.lzh. The extension decides about the archive even when the type
// is given.
bool clsFileControl::SaveLapFile(const QString& fileName, int lapFileType, int saveMode) {
  const QString extension = gen::GetExtension(fileName);
  if (lapFileType == TV_FILETYPE_AUTODETECT) {
    lapFileType = extension == QLatin1String("lap")   ? TV_FILETYPE_TELVANE1
                  : extension == QLatin1String("xml") ? TV_FILETYPE_IOF_XML_20_RESULT
                                                      : TV_FILETYPE_TELVANE2;
  }
  const bool toArchive = extension == QLatin1String("lzh");
  QString path = gen::ToPlatformSeparators(fileName);
  if (toArchive) {
    const QString folder = WorkFolder();
    if (folder.isEmpty()) return false;
    path = QDir(folder).filePath(ArchiveWorkFileName(fileName, lapFileType));
  }
  bool written = false;
  switch (lapFileType) {
    case TV_FILETYPE_TELVANE1:
      written = TextLapFile::Save(root_, path);
      break;
    case TV_FILETYPE_IOF_XML_20_RESULT:
      written = IofXmlResultList::Save(root_, path);
      break;
    default:
      // Every type without a writer above ends up here; saveMode matters to this writer alone.
      written = OwnXmlLapFile::Save(root_, path, saveMode);
      break;
  }
  if (!toArchive) return written;
  // The archive counts: a save whose archive was not written failed.
  return written && AddToArchive(path, fileName);
}

// The index may come as a number or as text that converts to one. 4 and 5 share the type of 1.
// Anything else, such as 0, 2.5 or a value that is no number, leaves the choice to the file
// extension in SaveLapFile.
int clsFileControl::FileSaveMode(const QVariant& filterIndex) {
  bool ok = false;
  const double value = filterIndex.toDouble(&ok);
  if (!ok) return TV_FILETYPE_AUTODETECT;
  if (value == 1) return TV_FILETYPE_TELVANE2;
  if (value == 2) return TV_FILETYPE_TELVANE1;
  if (value == 3) return TV_FILETYPE_IOF_XML_20_RESULT;
  if (value == 4 || value == 5) return TV_FILETYPE_TELVANE2;
  return TV_FILETYPE_AUTODETECT;
}

QString clsFileControl::FileSaveFilter() {
  return basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_SAVE_FILTER"));
}

QString clsFileControl::FileLoadFilter() {
  return basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_LOAD_FILTER"));
}

}  // namespace Telvane2
