/*
 * Decides whether the root may store a change that a client sent. Data names outside the four
 * guarded ones pass at once, and renewals of the guarded ones are refused. Node-log lines go to
 * the node tree as a whole, while chat, operation-log and personal lines are checked one by one
 * against the client's address or computer name. One refused line refuses the whole change.
 */
#include "client/journal/ClientChangeSenderCheck.h"

#include <QStringList>

#include "client/entities/clsChatData.h"
#include "client/entities/clsPersonalData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTreeData.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2 {

namespace {

bool IsNodeOrBelow(const QString& address, const QString& nodeAddress) {
  // The bracket keeps a longer address with the same beginning out: "A1(2" is below "A1", but
  // "A12" is not. An empty node address is ruled out first, since it would equal the empty sender
  // of a line that names none.
  return !nodeAddress.isEmpty() &&
         (address == nodeAddress || address.startsWith(nodeAddress + u'('));
}

bool HoldsLineBreak(const QString& line) {
  return line.contains(u'\r') || line.contains(u'\n');
}

}  // namespace

void ClientChangeSenderCheck::InstallOn(clsNetworkSystem& networkSystem) {
  // The check keeps a reference to the system's own tree, so that tree must live as long as the
  // check.
  networkSystem.SetClientChangeCheck(
      std::make_unique<ClientChangeSenderCheck>(*networkSystem.NetworkTreeDataObject()));
}

bool ClientChangeSenderCheck::IsAccepted(const QString& clientAddress,
                                         const QString& clientComputerName, bool isRenewal,
                                         const QString& dataName, const QString& lines) const {
  // Channels are found by name without regard to letter case.
  const bool isChat = dataName.compare(QLatin1String("CHAT-LOG"), Qt::CaseInsensitive) == 0;
  const bool isPersonal = dataName.compare(QLatin1String("PERSONAL"), Qt::CaseInsensitive) == 0;
  const bool isOperationLog =
      dataName.compare(QLatin1String("OPERATIONS-LOG"), Qt::CaseInsensitive) == 0;
  const bool isNetworkLog =
      dataName.compare(QLatin1String("NETWORK-LOG"), Qt::CaseInsensitive) == 0;
  if (!isChat && !isPersonal && !isOperationLog && !isNetworkLog) return true;
  if (isRenewal) return false;
  // Lines about the nodes below the client may list no more than such nodes can be.
  if (isNetworkLog)
    return networkTree_.CanTake(clientAddress,
                                lines.split(Common::DelimiterTokens::kLineDelimiter));
  for (const QString& line : lines.split(Common::DelimiterTokens::kLineDelimiter)) {
    // Tested on the untrimmed line, because the trimming in IsNodeLineAccepted would hide a break
    // at either end.
    if (HoldsLineBreak(line)) return false;
    const bool accepted = isPersonal
                              ? IsPersonalLineAccepted(clientAddress, clientComputerName, line)
                              : IsNodeLineAccepted(clientAddress, line, isChat);
    if (!accepted) return false;
  }
  return true;
}

bool ClientChangeSenderCheck::IsNodeLineAccepted(const QString& clientAddress, const QString& line,
                                                 bool isChat) const {
  // An empty line is skipped by every reader.
  const QString trimmed = line.trimmed();
  if (trimmed.isEmpty()) return true;
  const QString sender = isChat ? clsChatData::ItemOf(trimmed).FromNodeAddress
                                : clsOperationData::ItemOf(trimmed).NodeAddress;
  return IsNodeOrBelow(sender, clientAddress);
}

bool ClientChangeSenderCheck::IsPersonalLineAccepted(const QString& clientAddress,
                                                     const QString& clientComputerName,
                                                     const QString& line) const {
  using Common::CbasGeneral::UpperCaseAscii;
  const QString computer = clsPersonalData::LineComputerName(line);
  // A line for all computers, or one that sets no computer's item.
  if (computer.isEmpty()) return true;
  // The line's computer name is compared as it comes, while the client's name is first raised to
  // upper case.
  if (computer == UpperCaseAscii(clientComputerName)) return true;
  // The client itself was tested above, so the prefix with its bracket admits just the nodes below
  // it. A name match elsewhere in the tree does not count.
  for (const auto& item : networkTree_.NetworkTreeItemSet())
    if (item->NodeAddress.startsWith(clientAddress + u'(') &&
        UpperCaseAscii(item->ComputerName) == computer)
      return true;
  return false;
}

}  // namespace OrvikClient2
