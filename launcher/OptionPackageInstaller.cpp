/*
 * Installs option packages: CheckFile turns the given path into one package or a folder of them,
 * and InstallModule takes each through unpacking, reading its description and placing its files.
 * The description's type selects the target folder and whether the user is asked first. Failures
 * pass through Fail, which shows the message at once, so callers only hand the outcome on. The
 * unpacked files live in a temporary folder that lasts as long as the InstallModule call, and
 * PackageFilePlacement copies them from there.
 */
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
#include "launcher/PackageFilePlacement.h"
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
  // For "A.OOM" the text after the dot is "OOM" and the name counts. The marker has the same
  // extension, so it is excluded by name; otherwise a file of that name would be installed as a
  // package.
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  return dot >= 0 && Files::UpperCaseAscii(name.mid(dot + 1)) == QLatin1String("OOM") &&
         Files::UpperCaseAscii(name) !=
             Files::UpperCaseAscii(QLatin1String(OptionPackageInstaller::kFolderMarker));
}

// The files lying directly in the folder, as paths, in name order.
QStringList FilesOf(const QString& folder) {
  // Only direct files are listed, hidden and system ones included, so subfolders never become
  // payload.
  QStringList paths;
  const QDir dir(folder);
  for (const QString& name :
       dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase))
    paths << dir.filePath(name);
  return paths;
}

// The first folder "Backup" and a number whose name is free in the folder.
QString FreeBackupName(const QString& folder) {
  // With Backup1 and Backup3 present the result is Backup2: the first gap is taken, so the numbers
  // do not tell the age of the backups.
  const QDir dir(folder);
  int number = 1;
  while (QFileInfo::exists(dir.filePath(QStringLiteral("Backup%1").arg(number)))) ++number;
  return QStringLiteral("Backup%1").arg(number);
}

}  // namespace

OptionPackageInstaller::OptionPackageInstaller(OrvikClient2::clsClientSystem& clientSystem,
                                               const QString& title)
    : clientSystem_(clientSystem), title_(title) {}

bool OptionPackageInstaller::CheckFile(const QString& moduleFileName) {
  // Trimmed twice: first so that the quotes are outermost, then for blanks that stood inside them.
  QString path = Files::RemoveQuotes(moduleFileName.trimmed()).trimmed();
  // A name without any separator, such as "a.oom", is taken from the current folder. Both kinds of
  // slash count on every platform.
  if (!path.contains(QLatin1Char('\\')) && !path.contains(QLatin1Char('/')))
    path = Files::AddPathSeparator(QDir::currentPath()) + path;
  // The comparison ignores ASCII case, so "checkthisfolder.OOM" is the marker too. The marker file
  // itself need not exist, as only the folder part of its path is used.
  if (Files::UpperCaseAscii(Files::GetFileName(path)) !=
      Files::UpperCaseAscii(QLatin1String(kFolderMarker))) {
    const Outcome outcome = InstallModule(path);
    if (outcome == Outcome::kInstalled)
      ShowInstallMessage(GetResourceText("RES_MESSAGE_INSTALL_FINISHED"), title_,
                         Prompt::Icon::None);
    // A declined package also returns true and shows no closing message, since the user's own
    // choice is not a failure.
    return outcome != Outcome::kFailed;
  }
  const QDir folder(Files::ToPlatformSeparators(Files::GetFolderPart(path)));
  QStringList notInstalled;
  bool anyFailed = false;
  for (const QString& name :
       folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase)) {
    if (!IsPackageOfFolder(name)) continue;
    // A failure does not stop the loop; the remaining packages still get their turn. Each one
    // shows its own messages before the summary.
    const Outcome outcome = InstallModule(folder.filePath(name));
    // Declined packages are listed as not installed, but only failed ones make the result false.
    // With one package installed and one declined, the summary names the declined one and
    // CheckFile returns true.
    if (outcome != Outcome::kInstalled) notInstalled << name;
    anyFailed = anyFailed || outcome == Outcome::kFailed;
  }
  QString text = GetResourceText("RES_MESSAGE_INSTALL_FINISHED");
  if (!notInstalled.isEmpty())
    text += QStringLiteral("\r\n\r\n") + GetResourceText("RES_MESSAGE_INSTALL_NOT_INSTALLED") +
            QStringLiteral("\r\n") + notInstalled.join(QStringLiteral("\r\n"));
  ShowInstallMessage(text, title_,
                     notInstalled.isEmpty() ? Prompt::Icon::None : Prompt::Icon::Exclamation);
  return !anyFailed;
}

OptionPackageInstaller::Outcome OptionPackageInstaller::InstallModule(const QString& packagePath) {
  const QString packageName = Files::GetFileName(packagePath);
  if (!QFileInfo(packagePath).isFile())
    return Fail(FormatResourceText(QStringLiteral("RES_MESSAGE_MODULE_NOT_FOUND"), packagePath));
  // The folder is deleted when this object goes out of scope, so the paths in `files` are valid
  // only until InstallModule returns. Placement has to be complete by then, which it is, as each
  // branch below finishes it before returning.
  const QTemporaryDir work(Platform::SpecialFolders::Temp() +
                           QStringLiteral("/Orvik2-Option-XXXXXX"));
  if (!work.isValid())
    return Fail(FormatResourceText(QStringLiteral("RES_MESSAGE_INSTALL_FILE_FAILED"), packageName,
                                   QDir::toNativeSeparators(Platform::SpecialFolders::Temp()),
                                   work.errorString()));
  if (!ExtractModule(packagePath, work.path())) return Outcome::kFailed;
  const QString descriptionPath = ResolvePath(work.path(), kDescriptionName);
  if (!QFileInfo(descriptionPath).isFile())
    return Fail(
        FormatResourceText(QStringLiteral("RES_MESSAGE_MODULE_NO_DESCRIPTION"), packageName));
  // A description that cannot be read comes back with an empty type and ends at the unknown type
  // message below.
  const OptionPackageDescription option = OptionPackageDescription::Read(descriptionPath);
  const QStringList files = FilesOf(work.path());
  // This branch comes before the check of id and name: these packages go into a fixed folder, so
  // an id is not needed.
  if (option.Type == QLatin1String("orienteer")) {
    QStringList payload;
    // The description is left out because the name database folder is shared by all packages of
    // this type; the other two types keep theirs in a folder of their own.
    for (const QString& file : files)
      if (QFileInfo(file).fileName().compare(kDescriptionName, Qt::CaseInsensitive) != 0)
        payload << file;
    // With false, only files of the same names are replaced and everything else in the folder
    // stays. The replaced files are deleted with the placement object's work folder.
    PackageFilePlacement placement(
        clientSystem_.LocalSystemObject()->LocalNameDataObject()->DatabaseFolder(), false);
    return Placed(placement.Place(payload), option.Name);
  }
  if (option.Type != QLatin1String("style") && option.Type != QLatin1String("event"))
    return Fail(FormatResourceText(QStringLiteral("RES_MESSAGE_MODULE_UNKNOWN_TYPE"), packageName));
  // The id names exactly one folder.
  if (!IsPlainFileName(option.Id) || option.Name.isEmpty())
    return Fail(GetResourceText("RES_MESSAGE_ILLEGAL_MODULE"));
  return option.Type == QLatin1String("style") ? InstallStyle(option, files)
                                               : InstallEvent(option, files);
}

bool OptionPackageInstaller::ExtractModule(const QString& packagePath, const QString& folder) {
  const QString packageName = Files::GetFileName(packagePath);
  // Listing comes before unpacking so that the member names can be judged while nothing has been
  // written. An empty optional means that the list could not be read.
  const std::optional<QStringList> members = Common::CbasCabinet::ListCabinet(packagePath);
  if (!members) {
    Fail(FormatResourceText(QStringLiteral("RES_MESSAGE_MODULE_UNREADABLE"), packageName));
    return false;
  }
  // The whole list is checked first, so one unsuitable name, even the last, refuses the package
  // with nothing unpacked.
  for (const QString& member : *members) {
    if (IsPlainFileName(member)) continue;
    Fail(FormatResourceText(QStringLiteral("RES_MESSAGE_ILLEGAL_MODULE_FILE"), packageName,
                            member));
    return false;
  }
  namespace Cabinet = Common::CbasCabinet;
  const int result =
      Cabinet::ExtractCabinet(0, packagePath, folder, QStringLiteral("*.*"), QStringLiteral("-i"));
  // Size gets a message of its own that states the limits: the number of members, then the bytes
  // per member and in total, both in whole megabytes.
  if (result == Cabinet::kArchiveTooLarge) {
    constexpr qint64 kMegabyte = 1024 * 1024;
    Fail(FormatResourceText(QStringLiteral("RES_MESSAGE_MODULE_TOO_LARGE"), packageName,
                            QString::number(Cabinet::kMaxArchiveMembers),
                            QString::number(Cabinet::kMaxMemberBytes / kMegabyte),
                            QString::number(Cabinet::kMaxExtractedBytes / kMegabyte)));
  } else if (result != Cabinet::kSuccess) {
    Fail(FormatResourceText(QStringLiteral("RES_MESSAGE_MODULE_UNREADABLE"), packageName));
  }
  // A package unpacked in part is not installed in part.
  return result == Cabinet::kSuccess;
}

OptionPackageInstaller::Outcome OptionPackageInstaller::InstallStyle(
    const OptionPackageDescription& option, const QStringList& files) {
  // The id becomes part of the path here, which relies on InstallModule having accepted it as a
  // plain file name.
  const QString target =
      Files::AddPathSeparator(clientSystem_.LocalSystemObject()->StyleDataObject()->StyleFolder()) +
      option.Id;
  // Must be read before CreateFolders below; afterwards the folder would exist in any case and a
  // failed first installation could not be told from a failed upgrade.
  const bool existed = QFileInfo(target).isDir();
  const QString installed = ResolvePath(target, kDescriptionName);
  // An upgrade is recognised by the description file in the target, not by the folder alone. It is
  // there because `files` includes the description when a style is installed.
  const bool upgrade = QFileInfo(installed).isFile();
  if (upgrade) {
    const QString installedVersion = OptionPackageDescription::Read(installed).Version;
    // Versions are compared for equality only. From "1.2" to "1.10", or back, the user is asked in
    // the same way, with both versions shown.
    if (installedVersion == option.Version) {
      ShowInstallMessage(
          FormatResourceText(QStringLiteral("RES_MESSAGE_ALREADY_INSTALLED"), option.Name), title_,
          Prompt::Icon::None);
      return Outcome::kDeclined;
    }
    const Prompt::Answer answer =
        ShowInstallMessage(FormatResourceText(QStringLiteral("RES_CONFIRM_VERSION_UP_MODULE"),
                                              option.Name, installedVersion, option.Version),
                           title_, Prompt::Icon::Information, Prompt::Buttons::YesNo, 2);
    if (answer != Prompt::Answer::Yes) return Outcome::kDeclined;
  }
  Files::CreateFolders(target);
  // The old version goes aside whole, and comes back when the new one cannot be put in whole.
  const Outcome outcome = [&] {
    // Only an upgrade clears out all old files. In a folder without a description, files whose
    // names the package does not use stay. The placement object is destroyed at the end of the
    // lambda, taking its work folder with it, so that the rmdir below can find the folder empty.
    PackageFilePlacement placement(target, upgrade);
    return Placed(placement.Place(files), option.Name);
  }();
  // Only a folder created by this call is taken away again, and rmdir removes it only if it is
  // empty.
  if (outcome == Outcome::kFailed && !existed) QDir().rmdir(target);
  return outcome;
}

OptionPackageInstaller::Outcome OptionPackageInstaller::InstallEvent(
    const OptionPackageDescription& option, const QStringList& files) {
  const QString target =
      Files::AddPathSeparator(clientSystem_.NetworkSystemObject()->DefaultDataFolder()) + option.Id;
  const auto refuse = [&] {
    return Fail(GetResourceText("RES_FOLDER_LOCKED_MESSAGE") + QStringLiteral("\r\n") +
                QDir::toNativeSeparators(target));
  };
  // A folder a root holds open is left as it is.
  const bool exists = QFileInfo(target).isDir();
  // Tested before the question, so the user is not asked to confirm a replacement that cannot take
  // place.
  if (exists && OrvikClient2::FolderLockFile::IsLocked(target)) return refuse();
  if (exists &&
      ShowInstallMessage(FormatResourceText(QStringLiteral("RES_CONFIRM_REPLACE_EVENT_FOLDER"),
                                            QDir::toNativeSeparators(target), option.Name),
                         title_, Prompt::Icon::Question, Prompt::Buttons::YesNo, 2) !=
          Prompt::Answer::Yes)
    return Outcome::kDeclined;
  Files::CreateFolders(target);
  Outcome outcome = Outcome::kFailed;
  {
    // Held while the files change, so that no root opens the folder half
    // replaced (nor one that came meanwhile).
    OrvikClient2::FolderLockFile lock;
    // The lock may have been taken by someone else while the question was open, so taking it can
    // fail despite the test above. Being declared before the placement, it is released after the
    // placement has removed its work folder.
    if (!lock.Take(target)) return refuse();
    // Every file of the folder but its lock goes aside, and into the first
    // free backup folder once the new ones are all in.
    PackageFilePlacement placement(target, exists, {OrvikClient2::FolderLockFile::FileName()});
    outcome = Placed(placement.Place(files), option.Name);
    // Has to run while the placement object exists, because its destructor deletes the old files.
    // They are kept only after a success; after a failure they have been moved back.
    if (outcome == Outcome::kInstalled && exists) placement.KeepOldFilesIn(FreeBackupName(target));
  }
  if (outcome == Outcome::kFailed && !exists) QDir().rmdir(target);
  return outcome;
}

OptionPackageInstaller::Outcome OptionPackageInstaller::Placed(
    const std::optional<PackageFilePlacement::Failure>& failure, const QString& optionName) {
  // No failure value means success. Otherwise the message combines the option's name, the path
  // concerned and the reason.
  if (!failure) return Outcome::kInstalled;
  return Fail(FormatResourceText(QStringLiteral("RES_MESSAGE_INSTALL_FILE_FAILED"), optionName,
                                 QDir::toNativeSeparators(failure->path), failure->reason));
}

OptionPackageInstaller::Outcome OptionPackageInstaller::Fail(const QString& text) {
  ShowInstallMessage(text, title_, Prompt::Icon::Critical);
  return Outcome::kFailed;
}

}  // namespace OrvikMenu2
