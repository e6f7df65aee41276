#pragma once

#include <QString>

namespace Platform {

// Holds the user's lock of the program `programName` for the life of the
// process; false while another process holds it. The lock is a file lock in
// the user's runtime folder (the user's temporary folder without one), which
// the system releases with the process however it ends. A program that runs
// once per user calls it first and ends silently on false.
bool TakeSingleInstanceLock(const QString& programName);

}  // namespace Platform
