#include "support/TemporaryHome.h"

#include <QDir>

namespace {

const char* const kVariables[] = {"HOME",           "XDG_CONFIG_HOME",         "XDG_DATA_HOME",
                                  "XDG_CACHE_HOME", "XDG_STATE_HOME",          "XDG_CONFIG_DIRS",
                                  "XDG_DATA_DIRS",  "DBUS_SESSION_BUS_ADDRESS", "TMPDIR"};

}  // namespace

TemporaryHome::TemporaryHome() {
  for (const char* name : kVariables)
    saved_.insert(name,
                  qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
  const QString home = Path();
  QDir(home).mkpath(QStringLiteral("Documents"));
  qputenv("HOME", QFile::encodeName(home));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config()));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
  qputenv("XDG_STATE_HOME", QFile::encodeName(home + QStringLiteral("/.local/state")));
  qputenv("XDG_CONFIG_DIRS", QFile::encodeName(home + QStringLiteral("/etc/xdg")));
  qputenv("XDG_DATA_DIRS", QFile::encodeName(home + QStringLiteral("/usr/share")));
  // The program's temporary folder holds files of fixed names (a style's
  // print file, say): test processes running side by side must not share it.
  QDir(home).mkpath(QStringLiteral("tmp"));
  qputenv("TMPDIR", QFile::encodeName(home + QStringLiteral("/tmp")));
  // Without a session bus the secret store keeps to its file in this home and
  // never reaches the user's own desktop keyring.
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TemporaryHome::~TemporaryHome() {
  for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) {
    if (it.value())
      qputenv(it.key().constData(), *it.value());
    else
      qunsetenv(it.key().constData());
  }
}
