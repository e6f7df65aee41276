#include "client/network/LanClientChecks.h"

#include <QStringList>
#include <array>

#include "client/network/LanMessageFrame.h"
#include "client/network/SyncChannels.h"
#include "client/network/SyncDataBounds.h"
#include "client/network/SyncLineRules.h"
#include "common/DelimiterTokens.h"
#include "common/ShowableText.h"
#include "common/ShownText.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClient2::LanClientChecks {

namespace {

namespace Tokens = Common::DelimiterTokens;

const QString kRenewSyncData = QStringLiteral("RenewSyncData");
const QString kChanges = QStringLiteral("CHANGES");
const QString kLock = QStringLiteral("LOCK");
const QString kNetworkLog = QStringLiteral("NETWORK-LOG");

struct RefusalName {
  Refusal refusal;
  const char* word;
  const char* resourceKey;
};

constexpr std::array<RefusalName, 10> kRefusalNames{{
    {Refusal::kDelimiter, "Delimiter", "RES_NETWORK_REFUSED_DELIMITER"},
    {Refusal::kTooLong, "TooLong", "RES_NETWORK_REFUSED_TOO_LONG"},
    {Refusal::kUnshowable, "Unshowable", "RES_NETWORK_REFUSED_UNSHOWABLE"},
    {Refusal::kRootOnly, "RootOnly", "RES_NETWORK_REFUSED_ROOT_ONLY"},
    {Refusal::kOtherNode, "OtherNode", "RES_NETWORK_REFUSED_OTHER_NODE"},
    {Refusal::kOtherSender, "OtherSender", "RES_NETWORK_REFUSED_OTHER_SENDER"},
    {Refusal::kReadOnly, "ReadOnly", "RES_NETWORK_REFUSED_READ_ONLY"},
    {Refusal::kStoreFailed, "StoreFailed", "RES_NETWORK_REFUSED_STORE_FAILED"},
    {Refusal::kOverBound, "OverBound", "RES_NETWORK_REFUSED_OVER_BOUND"},
    {Refusal::kNoReader, "NoReader", "RES_NETWORK_REFUSED_NO_READER"},
}};

// Node texts stand in the addresses and lines of every channel, which refuse
// what no line shows.
bool IsAcceptableNodeText(const QString& text) {
  return Common::ShownText::Length(text) <= kMaxNodeTextLength && !Tokens::ContainsDelimiterToken(text) &&
         Common::ShowableText::FirstUnshowable(text) < 0;
}

// Data names are found without regard to letter case, as the folder finds them.
bool IsData(const QString& dataName, const QString& name) {
  return dataName.compare(name, Qt::CaseInsensitive) == 0;
}

// True when every node-log line is about a node whose address begins with
// the prefix. Blank lines say nothing and pass.
bool AllLinesAbout(const QString& lines, const QString& branchPrefix) {
  for (const QString& line : lines.split(Tokens::kLineDelimiter)) {
    if (line.trimmed().isEmpty()) continue;
    const QStringList fields = SyncChannels::Fields(SyncChannels::Of(kNetworkLog), line);
    if (!fields.value(1).startsWith(branchPrefix)) return false;
  }
  return true;
}

}  // namespace

bool IsAcceptableComputerName(const QString& computerName) {
  return IsAcceptableNodeText(computerName) && !computerName.contains(u',');
}

bool IsAcceptableDescription(const QString& description) {
  return IsAcceptableNodeText(description);
}

Refusal CheckChange(const QString& command, const QString& dataName, const QString& lines,
                    const ChangeSource& source) {
  // A line break would write lines of its own into the data file, read back
  // as records at the next load.
  if (!LanMessageFrame::CanCarry(command, dataName, lines) || lines.contains(u'\r') ||
      lines.contains(u'\n'))
    return Refusal::kDelimiter;
  const bool renewal = command == kRenewSyncData;
  const bool isNetworkLog = IsData(dataName, kNetworkLog);
  if (IsData(dataName, kLock) || (renewal && (IsData(dataName, kChanges) || isNetworkLog)))
    return Refusal::kRootOnly;
  const Refusal lineRefusal = LineRefusal(dataName, lines);
  if (lineRefusal != Refusal::kNone) return lineRefusal;
  if (isNetworkLog && !AllLinesAbout(lines, source.branchPrefix)) return Refusal::kOtherNode;
  // The node log records the network, not the event: a read-only root still
  // takes it, and with it the drops that free the locks of nodes below a client.
  if (source.isRoot && source.isReadOnly && !isNetworkLog) return Refusal::kReadOnly;
  return Refusal::kNone;
}

Refusal LineRefusal(const QString& dataName, const QString& lines) {
  switch (SyncLineRules::FirstFault(dataName, lines).fault) {
    case SyncLineRules::Fault::kTooLong:
      return Refusal::kTooLong;
    case SyncLineRules::Fault::kUnshowable:
      return Refusal::kUnshowable;
    case SyncLineRules::Fault::kNoReader:
      return Refusal::kNoReader;
    default:
      return Refusal::kNone;
  }
}

QString RefusalWord(Refusal refusal) {
  for (const RefusalName& name : kRefusalNames)
    if (name.refusal == refusal) return QString::fromLatin1(name.word);
  return QString();
}

Refusal RefusalOfWord(const QString& word) {
  for (const RefusalName& name : kRefusalNames)
    if (word == QLatin1String(name.word)) return name.refusal;
  return Refusal::kNone;
}

QString RefusalText(Refusal refusal) {
  // Texts that name a bound name it.
  for (const RefusalName& name : kRefusalNames)
    if (name.refusal == refusal)
      return Common::basCommonFunction::FormatResourceText(
          QString::fromLatin1(name.resourceKey),
          QString::number(SyncDataBounds::kMaxPersonalItems),
          QString::number(SyncDataBounds::kMaxDataLength));
  return Common::basCommonFunction::GetResourceText(QStringLiteral("RES_NETWORK_REFUSED_UNKNOWN"));
}

}  // namespace OrvikClient2::LanClientChecks
