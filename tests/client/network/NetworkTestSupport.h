#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "client/network/LanCommandHandler.h"
#include "client/network/clsNetworkErrorItem.h"

namespace OrvikClient2 {

class frmWinsock;

namespace NetworkTest {

// Lets socket notices run until the condition holds; false after `timeoutMs`
// of real time, which only guards a failing test.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
// Lets pending socket notices run for a short moment.
void Settle(int milliseconds = 20);

// The UTF-16LE bytes of a LAN frame.
QByteArray WireFrame(const QString& command, const QString& option, const QString& data);

// Records every message the socket form hands up, as "slot|command|option|data"
// (slot "R" for the parent), and the opening of the link.
class RecordingHandler : public LanCommandHandler {
 public:
  void LinkOpened() override { ++linkOpenings; }
  void CommandArrivalFromClient(qint16 socketIndex, const QString& command, const QString& option,
                                const QString& data) override;
  void CommandArrivalFromRemote(const QString& command, const QString& option,
                                const QString& data) override;

  QStringList messages;
  int linkOpenings = 0;
  // Thrown (as a runtime error) for a message with this command.
  QString failOnCommand;
};

// Stands in for the network data: turns the form's socket error notices into
// entries of a network error list, as the owner of the form does.
class NetworkErrorListStandIn : public QObject {
 public:
  explicit NetworkErrorListStandIn(frmWinsock& form);
  QList<clsNetworkErrorItem> entries;
};

}  // namespace NetworkTest
}  // namespace OrvikClient2
