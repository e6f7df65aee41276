#pragma once

#include <QtGlobal>

namespace Platform {

// The computer's physical memory in bytes; zero when the system does not tell.
qint64 PhysicalMemoryBytes();

// The memory the computer can give a program now without swapping, in bytes
// (what the system counts as available: free memory and the caches it can
// drop); zero when the system does not tell.
qint64 AvailableMemoryBytes();

}  // namespace Platform
