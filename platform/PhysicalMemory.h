#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace Platform {

// The computer's physical memory in bytes; zero when the system does not tell.
qint64 PhysicalMemoryBytes();

// The memory this process can be given now without swapping or being ended,
// in bytes: the lower of what the system counts as available (free memory
// and the caches it can drop) and what each control group holding this
// process leaves below its memory limit (its limit less what it uses, the
// file cache it can drop counted as room), where one is set. A container
// limited below the computer's memory is bound by its own limit. Nothing when
// the system tells neither.
std::optional<qint64> AvailableMemoryBytes();

// The same, read from the files below `root` as they stand below "/"
// ("proc/meminfo", "proc/self/cgroup" and the groups in "sys/fs/cgroup").
std::optional<qint64> AvailableMemoryBytes(const QString& root);

}  // namespace Platform
