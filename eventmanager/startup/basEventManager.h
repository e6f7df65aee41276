#pragma once

#include <QString>
#include <memory>

class QLockFile;
class QWidget;

namespace OrvikEventManager2::basEventManager {

// The lock that lets one copy of the event manager run per user: held by
// the running copy for its whole life; nullptr when another copy holds it.
// A lock left by a copy that died is taken over.
std::unique_ptr<QLockFile> TakeSingleInstanceLock();

// The program's entry: when another copy runs for this user, nothing at all
// (no window, no message, no setting read) and nullptr. Otherwise the common
// settings and the language texts (the user's own with the command line
// exactly "/d"), then the event selection window, shown, which is returned.
QWidget* Main();

}  // namespace OrvikEventManager2::basEventManager
