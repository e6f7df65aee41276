#include "launcher/OptionPackageInstaller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/network/DataFolderFiles.h"
#include "client/network/FolderLockFile.h"
#include "client/network/clsNetworkSystem.h"
#include "client/styles/clsStyleData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasCabinet.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionResources.h"
#include "launcher/OptionPackageDescription.h"
#include "platform/Prompt.h"
#include "platform/SpecialFolders.h"

namespace OrvikMenu2 {

namespace {

namespace Files = Common::CbasGeneral;
using Common::basCommonFunction::FormatResourceText;
using Common::basCommonFunction::GetResourceText;
using OrvikClient2::DataFolderFiles::IsPlainFileName;
using OrvikClient2::DataFolderFiles::ResolvePath;
using Platform::Prompt;

const QString kDescriptionName = QStringLiteral("Meta.xml");

Prompt::Answer ShowInstallMessage(const QString& text, const QString& title, Prompt::Icon icon,
                                  Prompt::Buttons buttons = Prompt::Buttons::Ok,
                                  int defaultButton = 1) {
  Prompt::Message message;
  message.text = text;
  message.title = title;
  message.icon = icon;
  message.buttons = buttons;
  message.defaultButton = defaultButton;
  return Prompt::Current().ShowMessage(message);
}

// A package of a marked folder: the text after the first dot of its name is
// the bare extension, so "name.old.oom" is none.
bool IsPackageOfFolder(const QString& name) {
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  return dot >= 0 && Files::UpperCaseAscii(name.mid(dot + 1)) == QLatin1String("OOM") &&
         Files::UpperCaseAscii(name) !=
             Files::UpperCaseAscii(QLatin1String(OptionPackageInstaller::kFolderMarker));
}

// The files lying directly in the folder, as paths, in name order.
QStringList FilesOf(const QString& folder) {
  QStringList paths;
  const QDir dir(folder);
  for (const QString& name :
       dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase))
    paths << dir.filePath(name);
  return paths;
}

// The subfolder "Backup" and the first number whose name is free takes every
// file lying directly in the event folder but its lock file, which belongs to
// whoever holds the folder; a file that cannot be copied stays.
void BackUpEventFolder(const QString& folder) {
  const QDir dir(folder);
  int number = 1;
  while (QFileInfo::exists(dir.filePath(QStringLiteral("Backup%1").arg(number)))) ++number;
  const QString backup = dir.filePath(QStringLiteral("Backup%1").arg(number));
  if (!dir.mkdir(QStringLiteral("Backup%1").arg(number))) return;
  for (const QString& path : FilesOf(folder)) {
    const QString name = QFileInfo(path).fileName();
    if (name.compare(OrvikClient2::FolderLockFile::FileName(), Qt::CaseInsensitive) == 0) continue;
    if (QFile::copy(path, QDir(backup).filePath(name))) QFile::remove(path);
  }
}

}  // namespace

OptionPackageInstaller::OptionPackageInstaller(OrvikClient2::clsClientSystem& clientSystem,
                                               const QString& title)
    : clientSystem_(clientSystem), title_(title) {}

void OptionPackageInstaller::CheckFile(const QString& moduleFileName) {
  QString path = Files::RemoveQuotes(moduleFileName.trimmed()).trimmed();
  if (!path.contains(QLatin1Char('\\')) && !path.contains(QLatin1Char('/')))
    path = Files::AddPathSeparator(QDir::currentPath()) + path;
  if (Files::UpperCaseAscii(Files::GetFileName(path)) !=
      Files::UpperCaseAscii(QLatin1String(kFolderMarker))) {
    if (InstallModule(path))
      ShowInstallMessage(GetResourceText("RES_MESSAGE_INSTALL_FINISHED"), title_,
                         Prompt::Icon::None);
    return;
  }
  const QDir folder(Files::ToPlatformSeparators(Files::GetFolderPart(path)));
  QStringList notInstalled;
  for (const QString& name :
       folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase)) {
    if (!IsPackageOfFolder(name)) continue;
    if (!InstallModule(folder.filePath(name))) notInstalled << name;
  }
  QString text = GetResourceText("RES_MESSAGE_INSTALL_FINISHED");
  if (!notInstalled.isEmpty())
    text += QStringLiteral("\r\n\r\n") + GetResourceText("RES_MESSAGE_INSTALL_NOT_INSTALLED") +
            QStringLiteral("\r\n") + notInstalled.join(QStringLiteral("\r\n"));
  ShowInstallMessage(text, title_,
                     notInstalled.isEmpty() ? Prompt::Icon::None : Prompt::Icon::Exclamation);
}

bool OptionPackageInstaller::InstallModule(const QString& packagePath) {
  const QTemporaryDir work(Platform::SpecialFolders::Temp() +
                           QStringLiteral("/Orvik2-Option-XXXXXX"));
  if (!work.isValid() || !ExtractModule(packagePath, work.path())) return false;
  const QString descriptionPath = ResolvePath(work.path(), kDescriptionName);
  if (!QFileInfo(descriptionPath).isFile()) return false;
  const OptionPackageDescription option = OptionPackageDescription::Read(descriptionPath);
  const QStringList files = FilesOf(work.path());
  if (option.Type == QLatin1String("orienteer")) {
    QStringList payload;
    for (const QString& file : files)
      if (QFileInfo(file).fileName().compare(kDescriptionName, Qt::CaseInsensitive) != 0)
        payload << file;
    return CopyFiles(payload,
                     clientSystem_.LocalSystemObject()->LocalNameDataObject()->DatabaseFolder(),
                     option.Name);
  }
  if (option.Type != QLatin1String("style") && option.Type != QLatin1String("event")) return false;
  // The id names exactly one folder.
  if (!IsPlainFileName(option.Id) || option.Name.isEmpty()) {
    ShowInstallMessage(GetResourceText("RES_MESSAGE_ILLEGAL_MODULE"), title_,
                       Prompt::Icon::Critical);
    return false;
  }
  return option.Type == QLatin1String("style") ? InstallStyle(option, files)
                                               : InstallEvent(option, files);
}

bool OptionPackageInstaller::ExtractModule(const QString& packagePath, const QString& folder) {
  const std::optional<QStringList> members = Common::CbasCabinet::ListCabinet(packagePath);
  if (!members) return false;
  for (const QString& member : *members) {
    if (IsPlainFileName(member)) continue;
    ShowInstallMessage(FormatResourceText(QStringLiteral("RES_MESSAGE_ILLEGAL_MODULE_FILE"),
                                          Files::GetFileName(packagePath), member),
                       title_, Prompt::Icon::Critical);
    return false;
  }
  namespace Cabinet = Common::CbasCabinet;
  const int result =
      Cabinet::ExtractCabinet(0, packagePath, folder, QStringLiteral("*.*"), QStringLiteral("-i"));
  if (result == Cabinet::kArchiveTooLarge) {
    constexpr qint64 kMegabyte = 1024 * 1024;
    ShowInstallMessage(
        FormatResourceText(QStringLiteral("RES_MESSAGE_MODULE_TOO_LARGE"),
                           Files::GetFileName(packagePath),
                           QString::number(Cabinet::kMaxArchiveMembers),
                           QString::number(Cabinet::kMaxMemberBytes / kMegabyte),
                           QString::number(Cabinet::kMaxExtractedBytes / kMegabyte)),
        title_, Prompt::Icon::Critical);
  }
  // A package unpacked in part is not installed in part.
  return result == Cabinet::kSuccess;
}

bool OptionPackageInstaller::InstallStyle(const OptionPackageDescription& option,
                                          const QStringList& files) {
  const QString target =
      Files::AddPathSeparator(clientSystem_.LocalSystemObject()->StyleDataObject()->StyleFolder()) +
      option.Id;
  Files::CreateFolders(target);
  const QString installed = ResolvePath(target, kDescriptionName);
  if (QFileInfo(installed).isFile()) {
    const QString installedVersion = OptionPackageDescription::Read(installed).Version;
    if (installedVersion == option.Version) {
      ShowInstallMessage(
          FormatResourceText(QStringLiteral("RES_MESSAGE_ALREADY_INSTALLED"), option.Name), title_,
          Prompt::Icon::None);
      return false;
    }
    const Prompt::Answer answer =
        ShowInstallMessage(FormatResourceText(QStringLiteral("RES_CONFIRM_VERSION_UP_MODULE"),
                                              option.Name, installedVersion, option.Version),
                           title_, Prompt::Icon::Information, Prompt::Buttons::YesNo, 2);
    if (answer != Prompt::Answer::Yes) return false;
    for (const QString& old : FilesOf(target)) {
      if (QFile::remove(old)) continue;
      ShowFileFailure(option.Name, old);
      return false;
    }
  }
  return CopyFiles(files, target, option.Name);
}

bool OptionPackageInstaller::InstallEvent(const OptionPackageDescription& option,
                                          const QStringList& files) {
  const QString target =
      Files::AddPathSeparator(clientSystem_.NetworkSystemObject()->DefaultDataFolder()) + option.Id;
  const auto refuse = [&] {
    ShowInstallMessage(GetResourceText("RES_FOLDER_LOCKED_MESSAGE") + QStringLiteral("\r\n") +
                           QDir::toNativeSeparators(target),
                       title_, Prompt::Icon::Critical);
    return false;
  };
  // A folder a root holds open is left as it is.
  const bool exists = QFileInfo(target).isDir();
  if (exists && OrvikClient2::FolderLockFile::IsLocked(target)) return refuse();
  if (exists &&
      ShowInstallMessage(FormatResourceText(QStringLiteral("RES_CONFIRM_REPLACE_EVENT_FOLDER"),
                                            QDir::toNativeSeparators(target), option.Name),
                         title_, Prompt::Icon::Question, Prompt::Buttons::YesNo, 2) !=
          Prompt::Answer::Yes)
    return false;
  Files::CreateFolders(target);
  // Held while the files change, so that no root opens the folder half
  // replaced (nor one that came meanwhile).
  OrvikClient2::FolderLockFile lock;
  if (!lock.Take(target)) return refuse();
  if (exists) BackUpEventFolder(target);
  return CopyFiles(files, target, option.Name);
}

bool OptionPackageInstaller::CopyFiles(const QStringList& files, const QString& folder,
                                       const QString& optionName) {
  for (const QString& file : files) {
    const QString copy = QDir(folder).filePath(QFileInfo(file).fileName());
    QFile::remove(copy);
    if (QFile::copy(file, copy)) continue;
    ShowFileFailure(optionName, copy);
    return false;
  }
  return true;
}

void OptionPackageInstaller::ShowFileFailure(const QString& optionName, const QString& path) {
  ShowInstallMessage(FormatResourceText(QStringLiteral("RES_MESSAGE_INSTALL_FILE_FAILED"),
                                        optionName, QDir::toNativeSeparators(path)),
                     title_, Prompt::Icon::Critical);
}

}  // namespace OrvikMenu2
