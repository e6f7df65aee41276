/*
 * Takes a file lock named after the program and parks it in a static table, so it outlives the
 * call.
 */
#include "platform/SingleInstanceLock.h"

#include <QDir>
#include <QHash>
#include <memory>

#include "platform/FileLock.h"
#include "platform/SpecialFolders.h"

namespace Platform::SingleInstanceLock {

bool Take(const QString& programName) {
  static QHash<QString, std::shared_ptr<FileLock>> held;
  if (held.contains(programName)) return true;
  QString folder = SpecialFolders::Runtime();
  if (folder.isEmpty()) folder = SpecialFolders::UserTemp();
  QDir().mkpath(folder);
  auto lock = std::make_shared<FileLock>(folder + QLatin1Char('/') + programName,
                                         FileLock::Mode::Exclusive, 0);
  // A lock that was not obtained is dropped here and not recorded, so a later call tries afresh.
  if (!lock->CanProceed()) return false;
  held.insert(programName, std::move(lock));
  return true;
}

}  // namespace Platform::SingleInstanceLock
