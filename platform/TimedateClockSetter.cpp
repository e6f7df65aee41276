/*
 * Sends the new time to the time service as an asynchronous D-Bus call and reports the outcome
 * through `done`. An unreachable bus is reported before the method returns; otherwise `done` runs
 * from the event loop once a reply or an error arrives.
 */
#include "platform/TimedateClockSetter.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace Platform {

void TimedateClockSetter::SetSystemDateTime(const QDateTime& dateTime, Done done) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) {
    done(false, QStringLiteral("The system bus is not reachable"));
    return;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
      QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("SetTime"));
  // Microseconds since the epoch in UTC, absolute, and polkit may ask the user.
  call << static_cast<qlonglong>(dateTime.toMSecsSinceEpoch() * 1000) << false << true;
  // Without this flag on the message, a call that needs the user to authenticate is refused
  // instead of prompting.
  call.setInteractiveAuthorizationAllowed(true);
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                   [done = std::move(done)](QDBusPendingCallWatcher* finished) {
                     const QDBusPendingReply<> reply = *finished;
                     if (reply.isError())
                       done(false, reply.error().message());
                     else
                       done(true, QString());
                     // The watcher has no parent and is still emitting this signal, so it is freed
                     // later by the event loop.
                     finished->deleteLater();
                   });
}

}  // namespace Platform
