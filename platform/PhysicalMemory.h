#pragma once

#include <QtGlobal>

namespace Platform {

// The computer's physical memory in bytes; zero when the system does not tell.
qint64 PhysicalMemoryBytes();

}  // namespace Platform
