/*
 * Holds the helpers with which the network tests wait, build frames and record what arrives.
 * WaitFor and Settle run events in the calling thread, so signals and handler calls can happen
 * inside them. The two recorders turn those calls into plain lists to compare.
 */
#include "NetworkTestSupport.h"

#include <QCoreApplication>
#include <QThread>
#include <stdexcept>

#include "client/network/LanMessageFrame.h"
#include "client/network/frmWinsock.h"
#include "platform/Clock.h"
#include "support/EventLoopWait.h"

namespace OrvikClient2::NetworkTest {

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  // Qt leaves deleteLater objects alone while events are merely processed in a local loop, so the
  // condition has to flush them itself. The flag lets the first look see the state as the caller
  // left it.
  bool first = true;
  return TestSupport::RunEventsUntil(
      [&] {
        // What the last round handed over for deletion goes before the next look.
        if (!first) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        first = false;
        return condition();
      },
      timeoutMs, 5);
}

// Has no condition to meet, which suits checks that something does not happen.
void Settle(int milliseconds) {
  TestSupport::RunEventsFor(milliseconds, 5);
}

QByteArray WireFrame(const QString& command, const QString& option, const QString& data) {
  return LanMessageFrame::ToWireBytes(LanMessageFrame::Build(command, option, data));
}

void RecordingHandler::CommandArrivalFromClient(qint16 socketIndex, const QString& command,
                                                const QString& option, const QString& data) {
  // Recorded before the throw, so a failing message is still listed. Slot 3 with command A, no
  // option and data x gives "3|A||x".
  messages << QStringList{QString::number(socketIndex), command, option, data}.join(u'|');
  if (command == failOnCommand) throw std::runtime_error("handler failed");
}

void RecordingHandler::CommandArrivalFromRemote(const QString& command, const QString& option,
                                                const QString& data) {
  messages << QStringList{QStringLiteral("R"), command, option, data}.join(u'|');
  if (command == failOnCommand) throw std::runtime_error("handler failed");
}

NetworkErrorListStandIn::NetworkErrorListStandIn(frmWinsock& form) {
  connect(&form, &frmWinsock::SocketErrorToClient, this,
          [this](qint16 index, const QString& computerName, const QString& description) {
            entries.append({Platform::Clock::Current().Now(), description, computerName,
                            QStringLiteral("C%1").arg(index)});
          });
  connect(&form, &frmWinsock::SocketErrorToRemote, this,
          [this](const QString& computerName, const QString& description) {
            entries.append(
                {Platform::Clock::Current().Now(), description, computerName, QStringLiteral("R")});
          });
}

}  // namespace OrvikClient2::NetworkTest
