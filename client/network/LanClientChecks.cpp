#include "client/network/LanClientChecks.h"

#include <QStringList>
#include <array>

#include "client/network/ChangesFieldLength.h"
#include "client/network/LanMessageFrame.h"
#include "client/network/RecordLineFields.h"
#include "common/DelimiterTokens.h"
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

constexpr std::array<RefusalName, 7> kRefusalNames{{
    {Refusal::kDelimiter, "Delimiter", "RES_NETWORK_REFUSED_DELIMITER"},
    {Refusal::kTooLong, "TooLong", "RES_NETWORK_REFUSED_TOO_LONG"},
    {Refusal::kRootOnly, "RootOnly", "RES_NETWORK_REFUSED_ROOT_ONLY"},
    {Refusal::kOtherNode, "OtherNode", "RES_NETWORK_REFUSED_OTHER_NODE"},
    {Refusal::kOtherSender, "OtherSender", "RES_NETWORK_REFUSED_OTHER_SENDER"},
    {Refusal::kReadOnly, "ReadOnly", "RES_NETWORK_REFUSED_READ_ONLY"},
    {Refusal::kStoreFailed, "StoreFailed", "RES_NETWORK_REFUSED_STORE_FAILED"},
}};

bool IsAcceptableNodeText(const QString& text) {
  return text.size() <= kMaxNodeTextLength && !Tokens::ContainsDelimiterToken(text);
}

// True when every node-log line is about a node whose address begins with
// the prefix. Blank lines say nothing and pass.
bool AllLinesAbout(const QString& lines, const QString& branchPrefix) {
  for (const QString& line : lines.split(Tokens::kLineDelimiter)) {
    const std::optional<Common::CclsSplit> fields = SplitRecordLine(line);
    if (fields && !fields->Value(1).startsWith(branchPrefix)) return false;
  }
  return true;
}

bool AnyLineWithOverlongField(const QString& lines) {
  for (const QString& line : lines.split(Tokens::kLineDelimiter))
    if (ChangesFieldLength::HoldsOverlongField(line)) return true;
  return false;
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
  if (dataName == kLock || (renewal && (dataName == kChanges || dataName == kNetworkLog)))
    return Refusal::kRootOnly;
  if (dataName == kChanges && AnyLineWithOverlongField(lines)) return Refusal::kTooLong;
  if (dataName == kNetworkLog && !AllLinesAbout(lines, source.branchPrefix))
    return Refusal::kOtherNode;
  // The node log records the network, not the event: a read-only root still
  // takes it, and with it the drops that free the locks of nodes below a client.
  if (source.isRoot && source.isReadOnly && dataName != kNetworkLog) return Refusal::kReadOnly;
  return Refusal::kNone;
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
  for (const RefusalName& name : kRefusalNames)
    if (name.refusal == refusal)
      return Common::basCommonFunction::GetResourceText(QString::fromLatin1(name.resourceKey));
  return Common::basCommonFunction::GetResourceText(QStringLiteral("RES_NETWORK_REFUSED_UNKNOWN"));
}

}  // namespace OrvikClient2::LanClientChecks
