#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "launcher/PackageFilePlacement.h"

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

  // What became of one package.
  enum class Outcome {
    kInstalled,
    // The user kept what was installed (the same version, or a No).
    kDeclined,
    // It could not be installed; a message said what failed and why.
    kFailed,
  };

  // Installs the package of the path (quotes and blanks around it are
  // dropped; a bare name is looked up in the current folder), or, for a path
  // naming the folder marker, every package of that folder in name order.
  // After a folder it says that the installation has finished and names the
  // packages that were not installed; after one package, when it was
  // installed. False when a package could not be installed.
  bool CheckFile(const QString& moduleFileName);
  // One package. Every failure says what failed and why: a package that does
  // not exist, cannot be read whole (damaged, cut short), holds no
  // description, a type this system does not install, a file that is no
  // plain file name, more files or bytes than the cabinet reader unpacks, no
  // id or name for a style or event, or a file that cannot be put in place.
  // A package is installed all or nothing: the files of an older version go
  // aside first and come back when the new ones cannot all be put in.
  Outcome InstallModule(const QString& packagePath);

 private:
  // Unpacks the package into `folder`. False, with the message, when it
  // cannot be read or unpacked whole, when a member's name is no plain file
  // name or the package is larger than the cabinet reader's bounds: nothing
  // is unpacked then.
  bool ExtractModule(const QString& packagePath, const QString& folder);
  Outcome InstallStyle(const OptionPackageDescription& option, const QStringList& files);
  Outcome InstallEvent(const OptionPackageDescription& option, const QStringList& files);
  // kInstalled, or the message of the file that could not be put in place.
  Outcome Placed(const std::optional<PackageFilePlacement::Failure>& failure,
                 const QString& optionName);
  // Shows the failure's message; kFailed.
  Outcome Fail(const QString& text);

  OrvikClient2::clsClientSystem& clientSystem_;
  QString title_;
};

}  // namespace OrvikMenu2
