#pragma once

#include <QString>

namespace OrvikClient2 {

// What the socket form hands to the LAN protocol above it: every complete
// message from a client slot or from the parent, in arrival order, and the
// moment the link to the parent opens (where the handshake starts). A handler
// may throw; the form reports the failure and goes on with the next message.
class LanCommandHandler {
 public:
  virtual ~LanCommandHandler() = default;

  virtual void LinkOpened() = 0;
  virtual void CommandArrivalFromClient(qint16 socketIndex, const QString& command,
                                        const QString& option, const QString& data) = 0;
  virtual void CommandArrivalFromRemote(const QString& command, const QString& option,
                                        const QString& data) = 0;
};

}  // namespace OrvikClient2
