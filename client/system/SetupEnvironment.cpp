/*
 * Runs the set-up steps that bring a user's folders, styles and settings into place, reading and
 * changing the client system only through the target. Run() fixes the order: the folders move
 * first, so that the later steps work with their new places, and the version and language are
 * stored last. Failures that arrive as standard exceptions end only the step they occur in.
 */
#include "client/system/SetupEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>

#include "client/multiday/FolderContentCopy.h"
#include "client/network/clsConfigData.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasWinAPI.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"

namespace OrvikClient2 {

namespace {

namespace gen = Common::CbasGeneral;

// Version and language are stored under this category, the same category and items that
// FirstRunSetup::IsNeeded() compares.
const QString kMenu = QStringLiteral("MENU");
const QString kProductFolder = QStringLiteral("Orvik2");
const QString kSettingsFile = QStringLiteral("Orvik2.ini");

QString Join(const QString& folder, const QString& name) {
  return gen::AddPathSeparator(folder) + name;
}

// Catches only what derives from std::exception; anything else thrown leaves Run().
template <class Step>
void IgnoringFailures(Step step) {
  try {
    step();
  } catch (const std::exception&) {
    // The set-up goes on with its next step whatever failed here.
  }
}

// Pairs a folder setting with the name its folder gets below UserBaseFolder(). DefaultStyle is not
// in the table because UnpackDefaultStyles() handles it.
struct MovedFolder {
  SetupFolder folder;
  const char* subFolder;
};

// In the order the folders are moved.
constexpr MovedFolder kMovedFolders[] = {
    {SetupFolder::Data, "Data"},          {SetupFolder::Backup, "AutoBackup"},
    {SetupFolder::LocalLog, "Local"},     {SetupFolder::Style, "Style"},
    {SetupFolder::Database, "Orienteer"},
};

}  // namespace

// Brings the path to platform separators without a trailing one, the form IsInsideProgramFolder()
// also gives the folders it compares.
SetupEnvironment::SetupEnvironment(SetupEnvironmentTarget& target, const QString& programFolder)
    : target_(target),
      programFolder_(gen::RemovePathSeparator(gen::ToPlatformSeparators(programFolder))) {}

QString SetupEnvironment::UserBaseFolder() {
  return Join(Common::CbasWinAPI::GetSpecialFolder(0, Common::CbasWinAPI::kDocumentsFolder),
              kProductFolder);
}

void SetupEnvironment::Run() {
  IgnoringFailures([this] { CreateUserBaseOnFirstStart(); });
  IgnoringFailures([this] { MoveWorkingFolders(); });
  IgnoringFailures([this] { EnsureSampleEvent(); });
  IgnoringFailures([this] { UnpackDefaultStyles(); });
  IgnoringFailures([this] { CopyProgramSettingsFile(); });
  // Runs even when earlier steps failed, so the stored version alone does not show that all of
  // them succeeded. It stands outside IgnoringFailures(), so its own exceptions reach the caller.
  StoreVersionAndLanguage();
}

void SetupEnvironment::CreateUserBaseOnFirstStart() {
  // An empty version marks the first start, which is why this step has to run before
  // StoreVersionAndLanguage().
  if (target_.ClientSettings().Value(kMenu, QStringLiteral("VERSION")).isEmpty())
    gen::CreateFolders(UserBaseFolder());
}

// A folder counts as inside the program folder wherever the program folder's
// path occurs in it.
bool SetupEnvironment::IsInsideProgramFolder(const QString& folder) const {
  // The check for an empty program folder is needed because every string contains the empty one,
  // and each working folder would then count as inside.
  return !programFolder_.isEmpty() &&
         gen::RemovePathSeparator(gen::ToPlatformSeparators(folder)).contains(programFolder_);
}

void SetupEnvironment::MoveWorkingFolders() {
  for (const MovedFolder& moved : kMovedFolders) {
    // Each folder has its own guard, so one that fails does not keep the rest from moving. The
    // return inside ends only this folder's turn.
    IgnoringFailures([&] {
      const QString oldFolder = gen::RemovePathSeparator(target_.Folder(moved.folder));
      if (!IsInsideProgramFolder(oldFolder)) return;
      const QString newFolder = Join(UserBaseFolder(), QString::fromLatin1(moved.subFolder));
      gen::CreateFolders(newFolder);
      // When the old folder does not exist there is nothing to copy, but the setting still changes
      // to the new, freshly created folder.
      if (QFileInfo(oldFolder).isDir()) {
        CopyFolderContent(oldFolder, newFolder);
        // Set only after the copy has returned, so an exception while copying leaves
        // DataFolderMoved() false.
        if (moved.folder == SetupFolder::Data) dataFolderMoved_ = true;
        // Only the user's own styles move; the defaults are unpacked anew.
        if (moved.folder == SetupFolder::Style)
          QDir(Join(newFolder, QStringLiteral("Default"))).removeRecursively();
      }
      // Comes last on purpose: if creating or copying throws, the setting still names the old
      // folder, whose content is left in place.
      target_.setFolder(moved.folder, newFolder);
    });
  }
}

void SetupEnvironment::EnsureSampleEvent() {
  const QString sample = Join(target_.Folder(SetupFolder::Data), QStringLiteral("Sample"));
  // An existing sample folder is left as it is, including one that has just been copied along with
  // the data folder.
  if (QFileInfo(sample).isDir()) return;
  CopyFolderContent(Join(Join(programFolder_, QStringLiteral("Data")), QStringLiteral("Sample")),
                    sample);
}

void SetupEnvironment::UnpackDefaultStyles() {
  // Only the setting moves here. Nothing is copied, since the unpacking below fills the folder
  // anew, and it does so whether or not the setting changed.
  if (IsInsideProgramFolder(target_.Folder(SetupFolder::DefaultStyle))) {
    const QString appData =
        Common::CbasWinAPI::GetSpecialFolder(0, Common::CbasWinAPI::kApplicationDataFolder);
    target_.setFolder(SetupFolder::DefaultStyle,
                      Join(Join(appData, kProductFolder), QStringLiteral("DefaultStyle")));
  }
  target_.UnpackDefaultStyle();
}

void SetupEnvironment::CopyProgramSettingsFile() {
  const QString userFolder =
      Join(Common::CbasWinAPI::GetSpecialFolder(0, Common::CbasWinAPI::kApplicationDataFolder),
           kProductFolder);
  const QString userFile = Join(userFolder, kSettingsFile);
  // A settings file the user already has is never overwritten, so an update keeps the user's
  // values.
  if (gen::FileExists(userFile)) return;
  QString source = Join(programFolder_, kSettingsFile);
  // The file is looked for in the program folder first and then one level above it; if neither has
  // it, the step ends without creating the user's folder.
  if (!gen::FileExists(source))
    source = gen::CombinePath(QStringLiteral(".."), programFolder_) + kSettingsFile;
  if (!gen::FileExists(source)) return;
  gen::CreateFolders(userFolder);
  QFile::copy(source, userFile);
}

void SetupEnvironment::StoreVersionAndLanguage() {
  clsConfigData& settings = target_.ClientSettings();
  settings.setValue(kMenu, QStringLiteral("VERSION"), Common::basCommonFunction::GetVersionText());
  settings.setValue(kMenu, QStringLiteral("LANGUAGE"), Common::basCommonFunction::GetLanguage());
}

}  // namespace OrvikClient2
