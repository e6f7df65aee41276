/*
 * Decides whether the change lines a client sends for a channel are accepted, by comparing the
 * sender named in each line with the client's place in the network tree. Only the chat and
 * personal channels are checked; other channels pass unread. One refused line refuses the whole
 * batch.
 */
#include "client/system/ClientChangeSenderCheck.h"

#include <QStringList>

#include "client/entities/clsChatData.h"
#include "client/entities/clsPersonalData.h"
#include "client/network/clsNetworkTreeData.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2 {

namespace {

// The opening bracket keeps similar names apart: for node "A" the addresses "A" and "A(B" match,
// while "AB" does not. An empty node address matches nothing.
bool IsNodeOrBelow(const QString& address, const QString& nodeAddress) {
  return !nodeAddress.isEmpty() &&
         (address == nodeAddress || address.startsWith(nodeAddress + u'('));
}

bool HoldsLineBreak(const QString& line) {
  return line.contains(u'\r') || line.contains(u'\n');
}

}  // namespace

bool ClientChangeSenderCheck::IsAccepted(const QString& clientAddress,
                                         const QString& clientComputerName, bool isRenewal,
                                         const QString& dataName, const QString& lines) const {
  // Channels are found by name without regard to letter case.
  const bool isChat = dataName.compare(QLatin1String("CHAT-LOG"), Qt::CaseInsensitive) == 0;
  const bool isPersonal = dataName.compare(QLatin1String("PERSONAL"), Qt::CaseInsensitive) == 0;
  if (!isChat && !isPersonal) return true;
  // For these two channels a renewal is refused whatever its lines hold.
  if (isRenewal) return false;
  for (const QString& line : lines.split(Common::DelimiterTokens::kLineDelimiter)) {
    // The text is already split at kLineDelimiter here, so a break still inside a piece refuses
    // the batch, even in a line the checks below would let through.
    if (HoldsLineBreak(line)) return false;
    const bool accepted = isChat ? IsChatLineAccepted(clientAddress, line)
                                 : IsPersonalLineAccepted(clientAddress, clientComputerName, line);
    if (!accepted) return false;
  }
  return true;
}

bool ClientChangeSenderCheck::IsChatLineAccepted(const QString& clientAddress,
                                                 const QString& line) const {
  // An empty line is skipped by every reader.
  if (line.trimmed().isEmpty()) return true;
  return IsNodeOrBelow(clsChatData::ItemOf(line.trimmed()).FromNodeAddress, clientAddress);
}

bool ClientChangeSenderCheck::IsPersonalLineAccepted(const QString& clientAddress,
                                                     const QString& clientComputerName,
                                                     const QString& line) const {
  using Common::CbasGeneral::UpperCaseAscii;
  // Compared below with upper-cased names without being converted itself, so the match relies on
  // LineComputerName giving upper case.
  const QString computer = clsPersonalData::LineComputerName(line);
  // A line for all computers, or one that sets no computer's item.
  if (computer.isEmpty()) return true;
  if (computer == UpperCaseAscii(clientComputerName)) return true;
  // The client may also send for computers beneath it in the tree. The bracket leaves out the
  // client's own node, whose name was compared above.
  for (const auto& item : networkTree_.NetworkTreeItemSet())
    if (item->NodeAddress.startsWith(clientAddress + u'(') &&
        UpperCaseAscii(item->ComputerName) == computer)
      return true;
  return false;
}

}  // namespace OrvikClient2
