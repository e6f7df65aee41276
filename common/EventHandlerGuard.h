#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace Common {

// Runs one handler of a window's events (a slot or an event override). Qt's
// event loop cannot take an error: one that reaches here ends the handler and
// is written to the debug log as "[Error] ", the routine, a space and its
// description; a refused input (InputRefusal) is shown to the operator as
// well, who can change what was refused. False when the handler ended so, for
// a window whose failure handling shows a message as well.
bool RunEventHandler(const QString& routine, const std::function<void()>& handler);

// Runs `handler` as above once the event being handled has returned to the
// event loop; nothing when `context` is gone by then. For a step that opens a
// modal window (whose event loop may delete the object whose signal is being
// handled) or that would otherwise nest one call per item.
void RunEventHandlerLater(QObject* context, const QString& routine,
                          std::function<void()> handler);

}  // namespace Common
