/*
 * Checks how much memory is reported as available by laying out imitation proc and sys files in a
 * temporary folder and passing that folder as the root. Each case gives a map of relative paths to
 * file contents and the figure expected from them. The helpers above the cases write the contents
 * in the layout the reader parses, with sizes in bytes except for the system's own figure, which
 * is in kB. A last test runs against the real computer, where just the bounds can be checked.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <optional>

#include "platform/PhysicalMemory.h"

namespace Platform {
namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kGiB = 1024 * kMiB;
// What a hierarchy of the memory controller alone writes for no limit.
constexpr qint64 kNoLimitWritten = 9223372036854771712;

// The figure is written in whole kB, so a size that isn't a multiple of 1024 would lose its
// remainder and no longer match the expected bytes. 12 GiB is written as 12582912. The total and
// free figures stay fixed, so reading the wrong line shows up as a wrong result.
QByteArray MemInfo(qint64 availableBytes) {
  return "MemTotal:       65536000 kB\nMemFree:         1000000 kB\nMemAvailable:   " +
         QByteArray::number(availableBytes / 1024) + " kB\nBuffers:          20000 kB\n";
}

QByteArray Number(qint64 bytes) { return QByteArray::number(bytes) + '\n'; }

// The key differs between the two kinds of hierarchy: the unified one is given "inactive_file",
// the one of the memory controller alone "total_inactive_file". The lines around it hold other
// figures, so picking a neighbour changes the sum.
QByteArray Statistics(qint64 inactiveFile, const char* name = "inactive_file") {
  return "anon 1000\nfile 5000\nactive_file 100\n" + QByteArray(name) + ' ' + QByteArray::number(inactiveFile) +
         "\nslab 10\n";
}

// A stand-in for the system's files, below a folder of its own.
class SystemFiles {
 public:
  // Parent folders are made first, since opening a file for writing doesn't create them. Each file
  // closes at the end of its turn of the loop, so its bytes are on disk before the object is used.
  // A failed open is reported with EXPECT because ASSERT returns from the function, which a
  // constructor doesn't allow.
  explicit SystemFiles(const std::map<QString, QByteArray>& files) {
    for (const auto& [path, text] : files) {
      const QString full = dir_.filePath(path);
      QDir().mkpath(QFileInfo(full).path());
      QFile file(full);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << full.toStdString();
      file.write(text);
    }
  }
  QString Root() const { return dir_.path(); }

 private:
  // Deletes the folder with this object, so the object has to live until the reader has returned.
  QTemporaryDir dir_;
};

// A desk takes the lower of the computer's available memory and its
// container's room below the limit, wherever in its groups the limit is set.
TEST(AvailableMemoryTest, TakesTheLowerOfTheSystemsAndItsGroupsRoom) {
  // The path after "0::" is looked up below sys/fs/cgroup, so this group's files are in
  // system.slice/desk.scope and its parent's in system.slice.
  const QByteArray unifiedGroup = "0::/system.slice/desk.scope\n";
  const struct Case {
    const char* name;
    // Paths are relative to the imitation root and so have no leading slash. A file left out of
    // the map doesn't exist for the reader, which is how a missing limit, usage or statistic is
    // set up.
    std::map<QString, QByteArray> files;
    // Room is limit less usage plus droppable cache: 2048 - 1536 + 256 gives 768 MiB, and 2048 -
    // 1536 + 128 gives 640 MiB. With several groups the smallest room counts: 2048 - 100 = 1948
    // MiB in the inner group loses to 4 - 3 = 1 GiB in the outer one. Usage 4096 bytes over the
    // limit gives 0, not a negative number. Empty means that no figure was found at all, which is
    // different from 0, no room left.
    std::optional<qint64> expected;
  } cases[] = {
      {"no groups: what the system counts as available", {{"proc/meminfo", MemInfo(12 * kGiB)}}, 12 * kGiB},
      {"a container of 2 GB on a computer of 64 GB: its limit less what it uses",
       {{"proc/meminfo", MemInfo(60 * kGiB)},
        {"proc/self/cgroup", "0::/\n"},
        {"sys/fs/cgroup/memory.max", Number(2 * kGiB)},
        {"sys/fs/cgroup/memory.current", Number(1536 * kMiB)}},
       512 * kMiB},
      {"the file cache it can drop counts as room",
       {{"proc/meminfo", MemInfo(60 * kGiB)},
        {"proc/self/cgroup", "0::/\n"},
        {"sys/fs/cgroup/memory.max", Number(2 * kGiB)},
        {"sys/fs/cgroup/memory.current", Number(1536 * kMiB)},
        {"sys/fs/cgroup/memory.stat", Statistics(256 * kMiB)}},
       768 * kMiB},
      {"a limit above what the system has leaves the system's",
       {{"proc/meminfo", MemInfo(3 * kGiB)},
        {"proc/self/cgroup", "0::/\n"},
        {"sys/fs/cgroup/memory.max", Number(16 * kGiB)},
        {"sys/fs/cgroup/memory.current", Number(1 * kGiB)}},
       3 * kGiB},
      {"no limit set (\"max\")",
       {{"proc/meminfo", MemInfo(12 * kGiB)},
        {"proc/self/cgroup", unifiedGroup},
        {"sys/fs/cgroup/system.slice/desk.scope/memory.max", "max\n"},
        {"sys/fs/cgroup/system.slice/desk.scope/memory.current", Number(1 * kGiB)}},
       12 * kGiB},
      {"a limit on a group above the process's own",
       {{"proc/meminfo", MemInfo(12 * kGiB)},
        {"proc/self/cgroup", unifiedGroup},
        {"sys/fs/cgroup/system.slice/desk.scope/memory.max", "max\n"},
        {"sys/fs/cgroup/system.slice/desk.scope/memory.current", Number(100 * kMiB)},
        {"sys/fs/cgroup/system.slice/memory.max", Number(4 * kGiB)},
        {"sys/fs/cgroup/system.slice/memory.current", Number(3 * kGiB)}},
       1 * kGiB},
      {"the lowest room of the groups",
       {{"proc/meminfo", MemInfo(12 * kGiB)},
        {"proc/self/cgroup", unifiedGroup},
        {"sys/fs/cgroup/system.slice/desk.scope/memory.max", Number(2 * kGiB)},
        {"sys/fs/cgroup/system.slice/desk.scope/memory.current", Number(100 * kMiB)},
        {"sys/fs/cgroup/system.slice/memory.max", Number(4 * kGiB)},
        {"sys/fs/cgroup/system.slice/memory.current", Number(3 * kGiB)}},
       1 * kGiB},
      {"a container that shows its own group at the top under another name",
       {{"proc/meminfo", MemInfo(12 * kGiB)},
        {"proc/self/cgroup", "0::/docker/4f1e\n"},
        {"sys/fs/cgroup/memory.max", Number(2 * kGiB)},
        {"sys/fs/cgroup/memory.current", Number(1 * kGiB)}},
       1 * kGiB},
      {"a group at its limit has no room",
       {{"proc/meminfo", MemInfo(12 * kGiB)},
        {"proc/self/cgroup", "0::/\n"},
        {"sys/fs/cgroup/memory.max", Number(2 * kGiB)},
        {"sys/fs/cgroup/memory.current", Number(2 * kGiB + 4096)}},
       0},
      {"a hierarchy of the memory controller alone",
       {{"proc/meminfo", MemInfo(12 * kGiB)},
        {"proc/self/cgroup", "4:memory:/desk\n3:cpu,cpuacct:/desk\n0::/\n"},
        {"sys/fs/cgroup/memory/desk/memory.limit_in_bytes", Number(2 * kGiB)},
        {"sys/fs/cgroup/memory/desk/memory.usage_in_bytes", Number(1536 * kMiB)},
        {"sys/fs/cgroup/memory/desk/memory.stat", Statistics(128 * kMiB, "total_inactive_file")},
        {"sys/fs/cgroup/memory/memory.limit_in_bytes", Number(kNoLimitWritten)},
        {"sys/fs/cgroup/memory/memory.usage_in_bytes", Number(8 * kGiB)}},
       640 * kMiB},
      {"a hierarchy of the memory controller alone without a limit",
       {{"proc/meminfo", MemInfo(12 * kGiB)},
        {"proc/self/cgroup", "4:memory:/desk\n"},
        {"sys/fs/cgroup/memory/desk/memory.limit_in_bytes", Number(kNoLimitWritten)},
        {"sys/fs/cgroup/memory/desk/memory.usage_in_bytes", Number(1 * kGiB)}},
       12 * kGiB},
      {"a limit unreadable or without its use is no limit",
       {{"proc/meminfo", MemInfo(12 * kGiB)},
        {"proc/self/cgroup", unifiedGroup},
        {"sys/fs/cgroup/system.slice/desk.scope/memory.max", "lots\n"},
        {"sys/fs/cgroup/system.slice/desk.scope/memory.current", Number(1 * kGiB)},
        {"sys/fs/cgroup/system.slice/memory.max", Number(1 * kGiB)}},
       12 * kGiB},
      {"no system figure: the group's room",
       {{"proc/meminfo", "MemTotal: 1000 kB\n"},
        {"proc/self/cgroup", "0::/\n"},
        {"sys/fs/cgroup/memory.max", Number(2 * kGiB)},
        {"sys/fs/cgroup/memory.current", Number(1 * kGiB)}},
       1 * kGiB},
      {"nothing told", {{"proc/version", "Linux\n"}}, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A new folder for each case, so files of an earlier case can't supply a limit to a later one.
    const SystemFiles system(test.files);
    EXPECT_EQ(AvailableMemoryBytes(system.Root()), test.expected);
  }
}

// Called without a root, the function reads the running system, whose figures change from moment
// to moment; hence bounds and no exact value.
TEST(AvailableMemoryTest, ThisComputerTellsNoMoreThanItHas) {
  const std::optional<qint64> available = AvailableMemoryBytes();
  // Stops here if there is no figure, since the lines below dereference it.
  ASSERT_TRUE(available.has_value());
  EXPECT_GT(*available, 0);
  EXPECT_LE(*available, PhysicalMemoryBytes());
}

}  // namespace
}  // namespace Platform
