/*
 * Keeps one process-wide table of makers under lower-cased program names and builds objects from
 * it. Register fills the table, often from static initialisers while a library loads;
 * CreateUntyped looks a name up, loads the library on a miss, looks again, compares types and then
 * calls the maker. The mutex is not recursive and is held just for each table access: holding it
 * across a load would deadlock when the library registers its classes.
 */
#include "common/ComponentFactory.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

#include <cstring>

namespace Common {

namespace {

struct Registration {
  const std::type_info* type = nullptr;
  ComponentFactory::Make make;
};

struct Registry {
  QMutex mutex;
  QHash<QString, Registration> byName;  // keys in lower case: names ignore case
};

// Built at the first call, so a static initialiser in another source can register before this
// file's own globals would be ready.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

bool FindRegistration(const QString& programName, Registration& found) {
  Registry& registry = TheRegistry();
  QMutexLocker lock(&registry.mutex);
  const auto it = registry.byName.constFind(programName.toLower());
  if (it == registry.byName.constEnd()) return false;
  // Copied under the lock, as a later insert may move the table's entries.
  found = *it;
  return true;
}

bool SameType(const std::type_info& a, const std::type_info& b) {
  // Across shared libraries the objects may differ while the names agree.
  return a == b || std::strcmp(a.name(), b.name()) == 0;
}

// Loads the library the name starts with; the library registers its classes
// while it loads. Libraries stay loaded for the life of the program.
bool LoadComponentLibrary(const QString& libraryName, QString& reason) {
  QStringList candidates;
  if (QCoreApplication::instance())
    candidates << QCoreApplication::applicationDirPath() + QLatin1Char('/') + libraryName;
  candidates << libraryName;
  for (const QString& candidate : candidates) {
    QLibrary library(candidate);
    library.setLoadHints(QLibrary::ExportExternalSymbolsHint);
    if (library.load()) return true;
    // Each failure overwrites the last, so the caller sees the error for the bare name.
    reason = library.errorString();
  }
  return false;
}

}  // namespace

bool ComponentFactory::Register(const QString& programName, const std::type_info& type, Make make) {
  Registry& registry = TheRegistry();
  QMutexLocker lock(&registry.mutex);
  const QString key = programName.toLower();
  // Checked first because QHash::insert would replace the earlier maker.
  if (registry.byName.contains(key)) return false;
  registry.byName.insert(key, Registration{&type, std::move(make)});
  return true;
}

bool ComponentFactory::IsRegistered(const QString& programName) {
  Registration found;
  return FindRegistration(programName, found);
}

QStringList ComponentFactory::ProgramNames() {
  Registry& registry = TheRegistry();
  QMutexLocker lock(&registry.mutex);
  QStringList names;
  for (auto it = registry.byName.constBegin(); it != registry.byName.constEnd(); ++it)
    names << it.key();
  names.sort();
  return names;
}

std::shared_ptr<void> ComponentFactory::CreateUntyped(const QString& programName,
                                                      const std::type_info& type, QString* error) {
  const auto fail = [error](const QString& reason) -> std::shared_ptr<void> {
    if (error) *error = reason;
    return nullptr;
  };
  Registration found;
  if (!FindRegistration(programName, found)) {
    // "Telvane2.clsTelvane2" has its dot at 8 and gives "Telvane2"; no dot (-1) or a leading one
    // (0) gives no library.
    const int dot = programName.indexOf(QLatin1Char('.'));
    const QString libraryName = dot > 0 ? programName.left(dot) : QString();
    if (libraryName.isEmpty())
      return fail(QStringLiteral("\"%1\" is no component name (library.class)").arg(programName));
    QString reason;
    if (!LoadComponentLibrary(libraryName, reason))
      return fail(QStringLiteral("The component \"%1\" cannot be created: the library %2 is not "
                                 "installed (%3)")
                      .arg(programName, libraryName, reason));
    if (!FindRegistration(programName, found))
      return fail(QStringLiteral("The component \"%1\" cannot be created: the library %2 has no "
                                 "such class")
                      .arg(programName, libraryName));
  }
  // Create's static_pointer_cast from void checks nothing, so a wrong type must stop here; even a
  // base class of the registered type is refused.
  if (!SameType(*found.type, type))
    return fail(QStringLiteral("The component \"%1\" is of another type than asked for").arg(programName));
  return found.make();
}

}  // namespace Common
