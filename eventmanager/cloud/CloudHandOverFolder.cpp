#include "eventmanager/cloud/CloudHandOverFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"

namespace OrvikEventManager2 {

CloudHandOverFolder::CloudHandOverFolder(const QString& eventFolder,
                                         Platform::SecretStore secretStore)
    : eventFolder_(eventFolder), secretStore_(std::move(secretStore)) {}

QString CloudHandOverFolder::BackupStamp(const QDateTime& now) {
  return now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

CloudHandOverFolder::Result CloudHandOverFolder::HandOver(const OrvikClient2::CloudSavedInfo& info,
                                                          const QDateTime& now) {
  Result result;
  OrvikClient2::CloudSavedInfoFile handOverFile(eventFolder_, secretStore_);
  if (!handOverFile.Write(info)) return result;
  result.written = true;

  const QString handOverName = QFileInfo(handOverFile.FilePath()).fileName();
  const QString stamp = BackupStamp(now);
  const QString oldFolder =
      Common::CbasGeneral::AddPathSeparator(eventFolder_) + QStringLiteral("Old");
  Common::CbasGeneral::CreateFolders(oldFolder);
  const auto files = Common::CbasGeneral::GetFileList(eventFolder_, false, false);
  for (int index = 1; index <= files.Count(); ++index) {
    const QString name = files.Item(index);
    if (name == handOverName) continue;
    const QString path = QDir(eventFolder_).filePath(name);
    const QString backup =
        QDir(oldFolder).filePath(name + QLatin1Char('-') + stamp + QStringLiteral(".bak"));
    if (QFileInfo::exists(backup)) QFile::remove(backup);
    // A file is removed only once its backup is safe; the event file stays.
    if (!QFile::copy(path, backup)) {
      result.keptFiles << name;
      continue;
    }
    if (Common::CbasGeneral::UpperCaseAscii(name) == u"EVENT.DAT") continue;
    if (!QFile::remove(path)) result.keptFiles << name;
  }
  return result;
}

}  // namespace OrvikEventManager2
