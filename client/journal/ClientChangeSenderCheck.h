#pragma once

#include "client/network/ClientChangeCheck.h"

namespace OrvikClient2 {

class clsNetworkSystem;
class clsNetworkTreeData;

// Who may write the chat, the operation log and the per-computer settings.
// Their lines name their sender (a chat or log line its node's address, a
// settings line its computer), and every node trusts them; so the root
// stores a line that came through a client's socket only when that sender
// is the client itself or a node below it, and refuses a client's renewal of
// any of them, which would rewrite every node's lines. Lines may not hold a
// line break, which would make more lines of them in the files. The node log
// a client writes about the nodes below it may list no more nodes than such
// a branch can hold.
class ClientChangeSenderCheck : public ClientChangeCheck {
 public:
  // The node tree tells which computers are below a client; at the root it
  // is current whenever a change arrives.
  explicit ClientChangeSenderCheck(const clsNetworkTreeData& networkTree)
      : networkTree_(networkTree) {}

  // Gives the network system its rules, over its own node tree: every root,
  // whatever program holds it, asks them before it stores a client's change.
  static void InstallOn(clsNetworkSystem& networkSystem);

  bool IsAccepted(const QString& clientAddress, const QString& clientComputerName, bool isRenewal,
                  const QString& dataName, const QString& lines) const override;

 private:
  // A chat or operation-log line, which names its node by address.
  bool IsNodeLineAccepted(const QString& clientAddress, const QString& line, bool isChat) const;
  bool IsPersonalLineAccepted(const QString& clientAddress, const QString& clientComputerName,
                              const QString& line) const;

  const clsNetworkTreeData& networkTree_;
};

}  // namespace OrvikClient2
