#include "platform/PhysicalMemory.h"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <algorithm>

namespace Platform {

namespace {

// A file of the system's own, whole; nothing when it cannot be read.
std::optional<QByteArray> ReadSystemFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

std::optional<qint64> NonNegative(const QByteArray& text) {
  bool ok = false;
  const qint64 value = text.trimmed().toLongLong(&ok);
  if (!ok || value < 0) return std::nullopt;
  return value;
}

// The value of the line "NAME VALUE" (or "NAME: VALUE UNIT") of a list of
// named values.
std::optional<qint64> NamedValue(const QByteArray& text, const QByteArray& name) {
  for (const QByteArray& line : text.split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() >= 2 && (fields[0] == name || fields[0] == name + ':')) return NonNegative(fields[1]);
  }
  return std::nullopt;
}

// "MemAvailable:   12345678 kB"
std::optional<qint64> SystemAvailableBytes(const QString& root) {
  const std::optional<QByteArray> meminfo = ReadSystemFile(root + QStringLiteral("/proc/meminfo"));
  const std::optional<qint64> kilobytes = meminfo ? NamedValue(*meminfo, "MemAvailable") : std::nullopt;
  if (!kilobytes || *kilobytes == 0) return std::nullopt;
  return *kilobytes * 1024;
}

// The names of a memory controller's files: the unified hierarchy's, or
// those of a hierarchy of the memory controller alone.
struct MemoryControlFiles {
  QString limit;
  QString usage;
  // In its statistics, the file cache not used lately, which the group drops
  // before it runs short.
  QByteArray droppableCache;
};

const MemoryControlFiles kUnified{QStringLiteral("memory.max"), QStringLiteral("memory.current"), "inactive_file"};
const MemoryControlFiles kMemoryAlone{QStringLiteral("memory.limit_in_bytes"), QStringLiteral("memory.usage_in_bytes"),
                                      "total_inactive_file"};

// What one group leaves below its limit; nothing when it sets none. A limit
// of "max", or one written larger than any memory, leaves the system's.
std::optional<qint64> GroupRoom(const QString& folder, const MemoryControlFiles& files) {
  const std::optional<QByteArray> limitText = ReadSystemFile(folder + u'/' + files.limit);
  const std::optional<qint64> limit = limitText ? NonNegative(*limitText) : std::nullopt;
  const std::optional<QByteArray> usageText = ReadSystemFile(folder + u'/' + files.usage);
  const std::optional<qint64> usage = usageText ? NonNegative(*usageText) : std::nullopt;
  if (!limit || !usage) return std::nullopt;
  const std::optional<QByteArray> statistics = ReadSystemFile(folder + QStringLiteral("/memory.stat"));
  const qint64 droppable =
      std::clamp<qint64>(statistics ? NamedValue(*statistics, files.droppableCache).value_or(0) : 0, 0, *usage);
  return std::clamp<qint64>(*limit - (*usage - droppable), 0, *limit);
}

// The lowest room of the groups from the process's own up to the top of the
// hierarchy mounted at `mount`: a limit set on any of them bounds it. A
// container sees its own group at the top, under whatever name the
// process's group has outside it.
std::optional<qint64> HierarchyRoom(const QString& mount, const QString& groupPath, const MemoryControlFiles& files) {
  if (!QDir(mount).exists()) return std::nullopt;
  std::optional<qint64> lowest;
  QString path = QDir::cleanPath(QStringLiteral("/") + groupPath);
  for (;;) {
    if (const std::optional<qint64> room = GroupRoom(mount + path, files)) lowest = std::min(lowest.value_or(*room), *room);
    if (path == u'/') return lowest;
    path = QDir::cleanPath(path + QStringLiteral("/.."));
  }
}

// The groups of "ID:CONTROLLERS:PATH" lines: "0::PATH" in the unified
// hierarchy, "ID:memory:PATH" in a hierarchy of the memory controller.
std::optional<qint64> GroupsRoom(const QString& root) {
  const std::optional<QByteArray> groups = ReadSystemFile(root + QStringLiteral("/proc/self/cgroup"));
  if (!groups) return std::nullopt;
  const QString mounts = root + QStringLiteral("/sys/fs/cgroup");
  std::optional<qint64> lowest;
  for (const QByteArray& line : groups->split('\n')) {
    const QList<QByteArray> fields = line.trimmed().split(':');
    if (fields.size() < 3) continue;
    // The path may itself hold colons.
    const QString path = QString::fromUtf8(line.trimmed().mid(fields[0].size() + fields[1].size() + 2));
    std::optional<qint64> room;
    if (fields[0] == "0" && fields[1].isEmpty())
      room = HierarchyRoom(mounts, path, kUnified);
    else if (fields[1].split(',').contains("memory"))
      room = HierarchyRoom(mounts + QStringLiteral("/memory"), path, kMemoryAlone);
    if (room) lowest = std::min(lowest.value_or(*room), *room);
  }
  return lowest;
}

}  // namespace

qint64 PhysicalMemoryBytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<qint64>(pages) * pageSize;
}

std::optional<qint64> AvailableMemoryBytes() { return AvailableMemoryBytes(QString()); }

std::optional<qint64> AvailableMemoryBytes(const QString& root) {
  const std::optional<qint64> system = SystemAvailableBytes(root);
  const std::optional<qint64> groups = GroupsRoom(root);
  if (system && groups) return std::min(*system, *groups);
  return system ? system : groups;
}

}  // namespace Platform
