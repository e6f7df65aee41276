#pragma once

#include <QString>
#include <QStringList>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikMenu2 {

struct OptionPackageDescription;

// Installs option packages (".oom" cabinets holding "Meta.xml" and payload
// files) into this computer's folders: orienteer packages into the name
// database folder, style sets into a folder of their id in the style folder,
// events into a folder of their id in the default data folder. Each package
// is unpacked into a new private folder of its own, removed afterwards, so
// nothing another user placed in the temporary folder takes part. The
// installer window runs it; its messages carry the window's caption.
class OptionPackageInstaller {
 public:
  // The marker that stands for every package of its folder.
  static constexpr const char* kFolderMarker = "CheckThisFolder.oom";

  // `clientSystem` (initialised) gives the target folders.
  OptionPackageInstaller(OrvikClient2::clsClientSystem& clientSystem, const QString& title);

  // Installs the package of the path (quotes and blanks around it are
  // dropped; a bare name is looked up in the current folder), or, for a path
  // naming the folder marker, every package of that folder in name order.
  // After a folder it says that the installation has finished and names the
  // packages that were not installed; after one package, only when it was
  // installed.
  void CheckFile(const QString& moduleFileName);
  // One package; true when installed. A package that cannot be read, has no
  // description or a type this system does not know is passed over without a
  // word; one whose files are not all plain file names, that holds more
  // files or bytes than the cabinet reader unpacks, or that names no id or
  // name for a style or event, is refused with a message.
  bool InstallModule(const QString& packagePath);

 private:
  // Unpacks the package into `folder`. False when it cannot be read or
  // unpacked whole, and (with a message) when a member's name is no plain
  // file name or the package is larger than the cabinet reader's bounds:
  // nothing is unpacked then.
  bool ExtractModule(const QString& packagePath, const QString& folder);
  bool InstallStyle(const OptionPackageDescription& option, const QStringList& files);
  bool InstallEvent(const OptionPackageDescription& option, const QStringList& files);
  // Copies the files into `folder`, replacing files of the same name; false
  // (with a message) at the first that cannot be written.
  bool CopyFiles(const QStringList& files, const QString& folder, const QString& optionName);
  void ShowFileFailure(const QString& optionName, const QString& path);

  OrvikClient2::clsClientSystem& clientSystem_;
  QString title_;
};

}  // namespace OrvikMenu2
