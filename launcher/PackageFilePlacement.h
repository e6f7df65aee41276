#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace OrvikMenu2 {

// Puts the files of an option package into a folder all or nothing. The new
// files are first copied into a work folder of its own inside the folder, so
// that moving them in is a rename on the same disk; then the files they
// replace (with `replaceAll`, every file lying in the folder but those of
// `keptNames`: the old version of a style set or an event) are moved aside
// into the work folder, and the new ones moved in. When a step fails, the
// files moved in are removed and the old ones moved back: the folder holds
// what it held, and the work folder goes.
class PackageFilePlacement {
 public:
  struct Failure {
    // The file that could not be copied, moved aside or moved in.
    QString path;
    QString reason;
  };

  PackageFilePlacement(const QString& folder, bool replaceAll, const QStringList& keptNames = {});
  PackageFilePlacement(const PackageFilePlacement&) = delete;
  PackageFilePlacement& operator=(const PackageFilePlacement&) = delete;
  // Removes the work folder, with the old files when they were not kept.
  ~PackageFilePlacement();

  // Nullopt when every file is in place.
  std::optional<Failure> Place(const QStringList& files);
  // After a placement: moves the old files into a new folder of that name
  // inside the folder, to be kept; false (and the work folder, with them,
  // kept) when it cannot.
  bool KeepOldFilesIn(const QString& name);

 private:
  struct Moved {
    QString from;
    QString to;
  };
  std::optional<Failure> MoveAll(const QStringList& names, const QString& fromFolder,
                                 const QString& toFolder, QList<Moved>& moved);
  void Undo(const QList<Moved>& moved);

  QString folder_;
  bool replaceAll_;
  QStringList keptNames_;
  QString work_;
  bool keepWork_ = false;
};

}  // namespace OrvikMenu2
