/*
 * Brings a chosen CSV file into the name database's folder and has the local system read the names
 * again. Run goes from the file dialog through the copy to the reload, and each earlier exit skips
 * the reload. The copy replaces its target only in its last step. The help command stands apart
 * and opens a page.
 */
#include "controls/setup/OrienteerFileImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionResources.h"
#include "platform/ProcessLauncher.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

// Copies through a temporary file beside the target and a rename, so the
// database folder never holds half a file; false leaves the target as it was.
bool CopyReplacing(const QString& source, const QString& target) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return false;
  // The file goes over in blocks of 65536 bytes, so its size does not matter for memory. Each
  // early return drops the temporary file, as QSaveFile discards what was not committed.
  while (!in.atEnd()) {
    const QByteArray block = in.read(1 << 16);
    // An empty block alone is no failure; only together with a read error does it end the copy.
    if (block.isEmpty() && in.error() != QFileDevice::NoError) return false;
    if (out.write(block) != block.size()) return false;
  }
  // The target is replaced here and not before, and a failure of this step is passed on as well.
  return out.commit();
}

bool SameFile(const QString& first, const QString& second) {
  const QString canonical = QFileInfo(first).canonicalFilePath();
  // The canonical path is empty for a file that does not exist, so a target not yet in the folder
  // never counts as the same file. Links and relative parts are resolved before comparing.
  return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

}  // namespace

void OrienteerFileImport::Run(OrvikClient2::clsLocalSystem& localSystem, const QString& dialogTitle,
                              const QString& messageTitle) {
  using Common::basCommonFunction::GetResourceText;
  Platform::Prompt::FileRequest request;
  request.kind = Platform::Prompt::FileDialog::Open;
  request.title = dialogTitle;
  request.filter = GetResourceText("RES_META_CSV_FILE_PATTERN");
  const QStringList chosen = Platform::Prompt::Current().AskFiles(request);
  const QString source = chosen.isEmpty() ? QString() : chosen.first();
  if (source.isEmpty() || !Common::CbasGeneral::FileExists(source)) return;
  const QString folder = localSystem.LocalNameDataObject()->DatabaseFolder();
  const QString target = QDir(folder).filePath(QFileInfo(source).fileName());
  // SameFile must come first: otherwise a file already in the folder would be replaced by itself
  // while still open for reading.
  if (!SameFile(source, target) && !CopyReplacing(source, target)) {
    Platform::Prompt::Message message;
    message.text = GetResourceText("RES_MESSAGE_ORIENTEER_FILE_NOT_COPIED")
                       .replace(QStringLiteral("$1"), QDir::toNativeSeparators(folder));
    message.title = messageTitle;
    message.buttons = Platform::Prompt::Buttons::Ok;
    message.icon = Platform::Prompt::Icon::Exclamation;
    Platform::Prompt::Current().ShowMessage(message);
    return;
  }
  localSystem.ReloadLocalNameData();
}

void OrienteerFileImport::OpenHelp() {
  // The page is found from the program's folder, not the working directory, which depends on how
  // the program was started.
  const QString page = QDir(QCoreApplication::applicationDirPath())
                           .filePath(QStringLiteral("Manual/orienteerdb.htm"));
  Platform::ProcessLauncher::Current().OpenDocument(page);
}

}  // namespace OrvikClientCtrl2
