#pragma once

#include <QString>
#include <functional>

namespace Common {

// Runs one handler of a window's events (a slot or an event override). Qt's
// event loop cannot take an error: one that reaches here ends the handler and
// is written to the debug log as "[Error] ", the routine, a space and its
// description. False when the handler ended so, for a window whose failure
// handling shows a message as well.
bool RunEventHandler(const QString& routine, const std::function<void()>& handler);

}  // namespace Common
