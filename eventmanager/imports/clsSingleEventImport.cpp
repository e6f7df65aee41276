/*
 * Sorts each incoming file by its lower-cased name, and course exports also by their first line,
 * then hands it to one importer that writes into the document's folder or its tables. The two
 * course importers and the table copy work in the same order: find the target in the folder, ask
 * before replacing it, write it, then reset the matching table in memory and send a notice. The
 * reset tables wait for LoadData, which ImportFiles calls once after the last file, so a caller of
 * ImportFile alone has to reload by itself. A refused or failed file ends its own import and the
 * next one still runs.
 */
#include "eventmanager/imports/clsSingleEventImport.h"

#include <algorithm>
#include <optional>

#include "client/network/DataFolderFiles.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionResources.h"
#include "eventmanager/document/WorkCopyFiles.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/imports/basEventManagerCourseFile.h"
#include "eventmanager/imports/basIOFDataXml.h"
#include "eventmanager/imports/basScorePointFile.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Platform::Prompt;

const QString kCourseTableName = QStringLiteral("Course.dat");
// The first line must hold more semicolons than this: "a;b;c;d;e" has four and counts as an
// export, "a;b;c;d" has three and does not.
constexpr int kCourseExportSemicolons = 3;

// A box of the event manager's title with the critical icon.
void ShowImportFailure(const QString& description) {
  Prompt::Message message;
  message.text = description;
  message.title = GetResourceText("RES_EVENT_MANAGER_EVENT_EDIT");
  message.icon = Prompt::Icon::Critical;
  Prompt::Current().ShowMessage(message);
}

void ShowPlainMessage(const QString& text) {
  Prompt::Message message;
  message.text = text;
  Prompt::Current().ShowMessage(message);
}

// The part after the last "\", "/" or ":".
QString DroppedFileName(const QString& path) {
  // lastIndexOf gives -1 for a separator that is absent, so a bare name has a cut of -1 and comes
  // back whole. For "C:\data\Class.csv" the cut is 7 and the rest from 8 is "Class.csv".
  const qsizetype cut =
      std::max({path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')),
                path.lastIndexOf(QLatin1Char(':'))});
  return path.mid(cut + 1);
}

// Compares endings only, so "spring_courses.txt" qualifies too. The endings are lower case, so the
// caller has to lower the name first.
bool IsCourseExportName(const QString& lowerName) {
  for (const char* ending : {"courses.txt", "coursesv8.txt", "classes.txt", "classesv8.txt"})
    if (lowerName.endsWith(QLatin1String(ending))) return true;
  return false;
}

}  // namespace

void clsSingleEventImport::ImportFiles(const QStringList& paths) {
  for (const QString& path : paths) ImportFile(path);
  // Runs even if every file was refused, since an importer may have emptied a table before its
  // failure was shown.
  document_->LoadData();
}

// The file of that name in the document's folder, found without regard to
// case as the event's readers find it; empty for a name that is no plain file name.
QString clsSingleEventImport::DocumentFile(const QString& name) const {
  return OrvikClient2::DataFolderFiles::ResolvePath(document_->FolderPath(), name);
}

void clsSingleEventImport::ImportFile(const QString& path) {
  const QString name = Common::CbasGeneral::LowerCaseAscii(DroppedFileName(path));
  if (IsCourseExportName(name)) {
    std::optional<QStringList> lines;
    try {
      lines = Common::CbasGeneral::ReadTextLines(path);
    } catch (const Platform::RuntimeError& error) {
      // Held by another program, say: nothing is imported, and the file is
      // not taken for a table file either.
      ShowImportFailure(error.description() + QStringLiteral(" ( ") + path + QStringLiteral(" )"));
      return;
    }
    // A reader that gives no lines without throwing ends here as well; the code below dereferences
    // the optional.
    if (!lines) {
      ShowImportFailure(GetResourceText("RES_CLIENT_START_LIST_NOT_READ") + QStringLiteral(" ( ") +
                        path + QStringLiteral(" )"));
      return;
    }
    // A text file with an export's name but only one line, or too few semicolons, falls through to
    // ImportTableFile and is copied as an ordinary table.
    if (lines->size() >= 2 && lines->first().count(QLatin1Char(';')) > kCourseExportSemicolons) {
      ImportCourseSettingText(path);
      return;
    }
  } else if (name.endsWith(QLatin1String(".xml"))) {
    ImportIofCourseFile(path);
    return;
  } else if (name == u"scorepoint.csv") {
    // The whole name has to match: "my_scorepoint.csv" is taken for a table file instead and lands
    // as "my_scorepoint.dat".
    ParseScorePointFile(path);
    return;
  }
  ImportTableFile(path);
}

void clsSingleEventImport::ParseScorePointFile(const QString& fileName) {
  basScorePointFile::ParseScorePointFile(*document_, fileName);
}

// Refusal is told by an empty string, so callers test the result with isEmpty() and must not write
// when it is empty.
QString clsSingleEventImport::ConfirmOverwrite(const QString& target) {
  if (!Common::CbasGeneral::FileExists(target)) return target;
  Prompt::Message question;
  question.text = Common::basCommonFunction::FormatResourceText(
      QStringLiteral("RES_OVERWRITE_CONFIRM"), Common::CbasGeneral::GetFileName(target));
  question.title = GetResourceText("RES_EVENT_MANAGER_EVENT_EDIT");
  question.buttons = Prompt::Buttons::YesNo;
  question.icon = Prompt::Icon::Information;
  return Prompt::Current().ShowMessage(question) == Prompt::Answer::Yes ? target : QString();
}

// Asks everything before it writes: Yes goes on without a conversion file, No asks for a csv file,
// and any other answer ends the import. Giving up the file dialog or refusing the overwrite also
// leaves Course.dat and the course table untouched.
void clsSingleEventImport::ImportCourseSettingText(const QString& path) {
  Prompt::Message question;
  question.text = GetResourceText(QStringLiteral("RES_MESSAGE_CONVERT_OCAD_CODE"), true);
  question.title = GetResourceText("RES_CAPTION_OCAD_IMPORT");
  question.buttons = Prompt::Buttons::YesNoCancel;
  question.icon = Prompt::Icon::Information;
  const Prompt::Answer answer = Prompt::Current().ShowMessage(question);
  if (answer != Prompt::Answer::Yes && answer != Prompt::Answer::No) return;
  QString conversion;
  if (answer == Prompt::Answer::No) {
    Prompt::FileRequest request;
    request.kind = Prompt::FileDialog::Open;
    request.title = GetResourceText("RES_CAPTION_CONVERT_FILE");
    request.filter = QStringLiteral("*.csv (*.csv)");
    const QStringList chosen = Prompt::Current().AskFiles(request);
    if (chosen.isEmpty() || chosen.first().isEmpty()) return;
    conversion = chosen.first();
  }
  const QString target = ConfirmOverwrite(DocumentFile(kCourseTableName));
  if (target.isEmpty()) return;
  bool imported = false;
  try {
    // An empty conversion path stands for the Yes answer. The class table goes along because this
    // import also concerns the classes' courses, which is why both class and course notices
    // follow.
    basEventManager::ImportOcadCourseFile(path, conversion, target, document_->ClassTable());
    imported = true;
  } catch (const Platform::RuntimeError& error) {
    ShowImportFailure(error.description());
  }
  // The reload builds every course record from the file.
  document_->setCourseTable(CourseTableType());
  // After a failure the course table has already been emptied, so the reload takes it from the
  // file again, but no notice marks the data as changed.
  if (!imported) return;
  // The new courses and the classes' courses reach the event folder at the next save.
  document_->NoticeClassDataChanged();
  document_->NoticeCourseDataChanged();
}

// Checks the root element and the version before the overwrite question, so an unsupported file
// never leads to a prompt about Course.dat.
void clsSingleEventImport::ImportIofCourseFile(const QString& path) {
  const auto xml = Platform::XmlDocument::LoadForeignFile(path, basIOFDataXml::kMaxCourseDataBytes);
  if (!xml) {
    ShowPlainMessage(QStringLiteral("Syntax error exists in ") + path);
    return;
  }
  const Platform::XmlNode root = xml->Root();
  QString version = root.Attribute(QStringLiteral("iofVersion"), QString());
  // The version may stand in the root's iofVersion attribute or in a child element IOFVersion. The
  // child wins when both are there, and a child without a version attribute leaves the text empty,
  // which is refused below.
  for (const Platform::XmlNode& child : root.ChildElements())
    if (child.LocalName() == u"IOFVersion")
      version = child.Attribute(QStringLiteral("version"), QString());
  const bool courseData = root.LocalName() == u"CourseData";
  // The dot is part of the test: "2.0.3" is version 2 and "3.0" version 3, while "30" is neither.
  const bool version2 = version.startsWith(QLatin1String("2."));
  const bool version3 = version.startsWith(QLatin1String("3."));
  if (!courseData || (!version2 && !version3)) {
    ShowPlainMessage(QStringLiteral("Only IOF data standard 2.0/3.0 (course data) is supported."));
    return;
  }
  const QString target = ConfirmOverwrite(DocumentFile(kCourseTableName));
  if (target.isEmpty()) return;
  bool imported = false;
  try {
    if (version2)
      basIOFDataXml::ImportIOF2CourseData(path, target);
    else
      basIOFDataXml::ImportIOF3CourseData(path, target);
    imported = true;
  } catch (const Platform::RuntimeError& error) {
    ShowImportFailure(error.description());
  }
  document_->setCourseTable(CourseTableType());
  // Only the course notice is sent, as this import is not given the class table.
  if (imported) document_->NoticeCourseDataChanged();
}

void clsSingleEventImport::ImportTableFile(const QString& path) {
  QString name = DroppedFileName(path);
  const QString extension = Common::CbasGeneral::GetExtension(name);
  if (extension == u"csv" || extension == u"txt")
    name = name.left(name.size() - extension.size()) + QStringLiteral("dat");
  const QString target = DocumentFile(name);
  if (target.isEmpty()) {
    ShowImportFailure(GetResourceText("RES_MESSAGE_IMPORT_COPY_FAILED") + QLatin1Char(' ') + path);
    return;
  }
  const QString lowerName = Common::CbasGeneral::LowerCaseAscii(name);
  // Tests the name the file would land under, so "StartList.csv" is refused as well as
  // "StartList.dat" while the runner list is marked as modified. It comes before the overwrite
  // question, which would be pointless here.
  if (document_->RunnerListModifiedFlag() &&
      (lowerName == u"startlist.dat" || lowerName == u"openlist.dat")) {
    Prompt::Message refusal;
    refusal.text = GetResourceText("RES_MESSAGE_CANNOT_REPLACE_RUNNER_LIST");
    refusal.title = GetResourceText("RES_EVENT_MANAGER_EVENT_EDIT");
    refusal.icon = Prompt::Icon::Exclamation;
    Prompt::Current().ShowMessage(refusal);
    return;
  }
  if (ConfirmOverwrite(target).isEmpty()) return;
  if (!WorkCopyFiles::CopyFileAtomically(path, target))
    ShowImportFailure(GetResourceText("RES_MESSAGE_IMPORT_COPY_FAILED") + QLatin1Char(' ') + path);
  // Chosen by the target name too, so an imported "Class.csv" resets the tables of Class.dat.
  // Class data empties both the class and the score class table; score data only has its memory
  // marked invalid. Other names change no table here and wait for the reload.
  if (lowerName == u"class.dat") {
    document_->setClassTable(ClassTableType());
    document_->setScoreClassTable(ScoreClassTableType());
    document_->NoticeClassDataChanged();
    document_->NoticeScoreDataChanged();
  } else if (lowerName == u"course.dat") {
    document_->setCourseTable(CourseTableType());
    document_->NoticeCourseDataChanged();
  } else if (lowerName == u"score.dat") {
    document_->setScorePointMemoryIsValid(false);
    document_->NoticeScoreDataChanged();
  }
}

}  // namespace OrvikEventManager2
