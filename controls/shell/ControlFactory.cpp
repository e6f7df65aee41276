/*
 * Keeps one map for the whole process from program name to maker function, filled by the controls'
 * static initialisers and read by the look-ups. Register takes the bare class name and adds the
 * prefix itself, while Create and IsRegistered expect the full program name.
 */
#include "controls/shell/ControlFactory.h"

#include <QMap>
#include <QWidget>

namespace OrvikClientCtrl2 {

namespace {

// Filled while the library loads, before anything can ask for a control.
QMap<QString, ControlFactory::Make>& Registry() {
  // A local static is built on the first call, so a registration made from another source's static
  // initialiser finds the map ready, whatever order the sources are initialised in.
  static QMap<QString, ControlFactory::Make> registry;
  return registry;
}

}  // namespace

QString ControlFactory::ProgramName(const QString& className) {
  return QStringLiteral("OrvikControl2.") + className;
}

bool ControlFactory::Register(const QString& className, Make make) {
  const QString name = ProgramName(className);
  if (!make || Registry().contains(name)) return false;
  Registry().insert(name, std::move(make));
  return true;
}

QWidget* ControlFactory::Create(const QString& programName, QWidget* parent, QString* error) {
  const auto found = Registry().constFind(programName);
  if (found == Registry().constEnd()) {
    if (error) *error = QStringLiteral("No control of the library is named \"%1\"").arg(programName);
    return nullptr;
  }
  return (*found)(parent);
}

bool ControlFactory::IsRegistered(const QString& programName) {
  return Registry().contains(programName);
}

QStringList ControlFactory::ProgramNames() { return Registry().keys(); }

}  // namespace OrvikClientCtrl2
