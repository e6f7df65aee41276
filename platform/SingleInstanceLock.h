#pragma once

#include <QString>

namespace Platform::SingleInstanceLock {

// Holds the user's lock of the program for the life of the process; false
// while another process of this user holds it. The lock is a file lock in
// the user's runtime folder, which the system releases with the process
// however it ends. Taking it again in the same process succeeds.
bool Take(const QString& programName);

}  // namespace Platform::SingleInstanceLock
