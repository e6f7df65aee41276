#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "client/journal/clsLocalSystem.h"
#include "client/network/clsConfigData.h"

namespace BenchSupport {

// A private home for a benchmark run: the user's settings, this computer's
// local system and its name database folder, read without a wait before
// each file.
struct NameDatabaseHome {
  NameDatabaseHome() {
    QDir(home.path()).mkpath(QStringLiteral("Documents"));
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    local = std::make_unique<OrvikClient2::clsLocalSystem>();
    local->ConfigDataObject()->setValue(QStringLiteral("ORIENTEER_DATABASE"),
                                        QStringLiteral("FILE_WAIT_MSEC"), QStringLiteral("0"));
    folder = local->SettingFolder(QStringLiteral("ORIENTEER_DATABASE"), QStringLiteral("FOLDER"),
                                  QStringLiteral("Orienteer"));
  }

  QTemporaryDir home;
  std::unique_ptr<OrvikClient2::clsLocalSystem> local;
  QString folder;
};

// Person p of a generated register: given names and family names from
// pools, so that many share a beginning.
inline QString PooledGivenName(int p) {
  static const char* const kGiven[] = {"Anna",  "Anders", "Bo",    "Cecilia", "David",
                                       "Emma",  "Filip",  "Greta", "Hugo",    "Ida",
                                       "Johan", "Karin",  "Lars",  "Maja",    "Nils",
                                       "Olga",  "Per",    "Rut",   "Sven",    "Tove"};
  return QString::fromLatin1(kGiven[p % 20]);
}
inline QString PooledFamilyName(int p) {
  static const char* const kFamily[] = {"Berg", "Alm",  "Ek",  "Lund", "Strand", "Holm",
                                        "Dahl", "Falk", "Gran", "Hed", "Kvist",  "Lind"};
  return QString::fromLatin1(kFamily[(p / 20) % 12]) + QString::number(p % 397);
}

}  // namespace BenchSupport
