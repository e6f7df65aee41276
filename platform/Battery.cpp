/*
 * Answers a battery query from the installed reader if there is one, otherwise from the first
 * battery, in name order, whose charge can be read.
 */
#include "platform/Battery.h"

#include <QDir>
#include <QFile>

namespace Platform::Battery {

namespace {

// A function static is built on first use, so SetReader also works during static initialization.
std::function<Status()>& InstalledReader() {
  static std::function<Status()> reader;
  return reader;
}

QByteArray ReadValue(const QString& folder, const char* name) {
  QFile file(folder + QLatin1Char('/') + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll().trimmed();
}

Status ReadPowerSupplies() {
  const QString root = QStringLiteral("/sys/class/power_supply");
  const QStringList supplies = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& name : supplies) {
    const QString folder = root + QLatin1Char('/') + name;
    if (ReadValue(folder, "type") != "Battery") continue;
    bool ok = false;
    const int percent = ReadValue(folder, "capacity").toInt(&ok);
    // An unreadable capacity file gives empty text, which fails to parse, and the search moves on
    // to the next supply.
    if (!ok) continue;
    Status status;
    status.present = true;
    status.percent = percent;
    const long long seconds = ReadValue(folder, "time_to_empty_now").toLongLong(&ok);
    // A missing or negative time leaves secondsLeft at -1.
    if (ok && seconds >= 0) status.secondsLeft = seconds;
    return status;
  }
  return Status();
}

}  // namespace

Status Read() {
  const auto& reader = InstalledReader();
  return reader ? reader() : ReadPowerSupplies();
}

void SetReader(std::function<Status()> reader) { InstalledReader() = std::move(reader); }

}  // namespace Platform::Battery
