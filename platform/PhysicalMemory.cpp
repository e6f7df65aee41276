#include "platform/PhysicalMemory.h"

#include <unistd.h>

#include <QByteArray>
#include <QFile>

namespace Platform {

qint64 PhysicalMemoryBytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<qint64>(pages) * pageSize;
}

qint64 AvailableMemoryBytes() {
  QFile meminfo(QStringLiteral("/proc/meminfo"));
  if (!meminfo.open(QIODevice::ReadOnly)) return 0;
  // "MemAvailable:   12345678 kB"
  for (QByteArray line = meminfo.readLine(); !line.isEmpty(); line = meminfo.readLine()) {
    if (!line.startsWith("MemAvailable:")) continue;
    const QList<QByteArray> fields = line.simplified().split(' ');
    bool ok = false;
    const qint64 kilobytes = fields.value(1).toLongLong(&ok);
    return ok && kilobytes > 0 ? kilobytes * 1024 : 0;
  }
  return 0;
}

}  // namespace Platform
