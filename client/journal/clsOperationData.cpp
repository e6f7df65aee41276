#include "client/journal/clsOperationData.h"

#include <utility>

#include "client/entities/ThisNodeLink.h"
#include "client/journal/OperationLogPieces.h"
#include "client/journal/clsChangesData.h"
#include "client/network/SignalConnections.h"
#include "client/network/SyncChannels.h"
#include "client/network/clsSyncData.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Clock.h"
#include "platform/RuntimeError.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

namespace {

const QString kOperationsLogDataName = QStringLiteral("OPERATIONS-LOG");

namespace Tokens = Common::DelimiterTokens;

const QString kOperationFieldDelimiter = QStringLiteral(",");
const QString kObjectIdDelimiter = QStringLiteral("/");
const QString kTypeFieldPrefix = QStringLiteral("LOG_TYPE");

[[noreturn]] void Refuse(const QString& what, const QString& text) {
  throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                               QStringLiteral("An operation log ") + what +
                                   QStringLiteral(" holds a comma, a delimiter or a line break: ") +
                                   text);
}

// A field written as it stands: a comma would end it, a token or a line
// break would cut the line in transport or in the file.
void CheckPlainField(const QString& what, const QString& text) {
  if (text.contains(u',') || Tokens::ContainsDelimiterToken(text)) Refuse(what, text);
}

// Descriptions come from names, memos and device texts; a line break in
// one becomes a space rather than losing the entry.
QString DescriptionField(const QString& description) {
  QString text = description;
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
  if (Tokens::CouldSplitCommaEscapedField(text)) Refuse(QStringLiteral("description"), text);
  return Common::basCommonFunction::EscapeComma(text);
}

}  // namespace

clsOperationData::clsOperationData(QObject* parent) : QObject(parent) {}

clsOperationData::~clsOperationData() = default;

void clsOperationData::AddStock(OrvikOperationLogType LogType, const QString& ObjectId,
                                const QString& Description) {
  CheckPlainField(QStringLiteral("object id"), ObjectId);
  NodeFields();
  stock_.append({OperationLogPieces::DateTime(Platform::Clock::Current().Now()), LogType, ObjectId,
                 DescriptionField(Description)});
}

void clsOperationData::AddStock2(OrvikOperationLogType LogType, const QStringList& ObjectIdList,
                                 const QString& Description) {
  AddStock(LogType, ObjectIdList.join(kObjectIdDelimiter), Description);
}

void clsOperationData::KillStock() {
  stock_.clear();
}

void clsOperationData::KillStockFrom(qsizetype mark) {
  if (mark >= 0 && mark < stock_.size()) stock_.resize(mark);
}

std::pair<QString, QString> clsOperationData::NodeFields() const {
  const QString nodeAddress = node_ ? node_->ThisNodeAddress() : QString();
  const QString computerName = node_ ? node_->ThisComputerName() : QString();
  CheckPlainField(QStringLiteral("node address"), nodeAddress);
  CheckPlainField(QStringLiteral("computer name"), computerName);
  return {nodeAddress, computerName};
}

QString clsOperationData::AdditionOf(const QList<StockedEntry>& entries) const {
  const auto [nodeAddress, computerName] = NodeFields();
  QStringList lines;
  lines.reserve(entries.size());
  for (const StockedEntry& entry : entries)
    lines << QStringList{entry.DateTime, OperationLogTypeName(entry.LogType),
                         nodeAddress,    computerName,
                         entry.ObjectId, entry.Description}
                 .join(kOperationFieldDelimiter);
  return lines.join(Tokens::kLineDelimiter);
}

void clsOperationData::FlashStock() {
  if (stock_.isEmpty()) return;
  // The stock is taken before anything is sent: on the root the lines come
  // back inside AddData, and what a Refreshed handler stocks then belongs to
  // the next flush.
  QList<StockedEntry> entries = std::exchange(stock_, {});
  if (channel_ && channel_->IsOnline()) {
    // Entries still waiting keep waiting for the journal's decision on their
    // records, as those records do while these entries' records go now.
    channel_->AddData(AdditionOf(entries));
  } else if (changesData_) {
    waitingEntries_.append(std::move(entries));
  }
}

void clsOperationData::SendWaitingEntries() {
  if (waitingEntries_.isEmpty() || !channel_ || !channel_->IsOnline()) return;
  const QList<StockedEntry> entries = std::exchange(waitingEntries_, {});
  try {
    channel_->AddData(AdditionOf(entries));
  } catch (const std::exception& failure) {
    // Reached from the journal's signal: nothing may escape into the event loop.
    Common::basCommonFunction::WriteDebugLog(
        QStringLiteral("clsOperationData.SendWaitingEntries ") +
        QString::fromLocal8Bit(failure.what()));
  }
}

void clsOperationData::SetSyncDataObject(clsSyncData* channel) {
  DisconnectAll(channelConnections_);
  channel_ = channel;
  if (channel == nullptr) return;
  channelConnections_ = {
      connect(channel, &clsSyncData::GotInitData, this,
              [this](const QStringList& lines) {
                // Entries waiting to be sent are kept: they are not in the file yet.
                logList_.clear();
                stock_.clear();
                ReadLines(lines);
              }),
      connect(channel, &clsSyncData::GotAdditionalData, this, &clsOperationData::ReadLines)};
}

void clsOperationData::SetChangesDataObject(clsChangesData* changesData) {
  DisconnectAll(changesConnections_);
  changesData_ = changesData;
  if (changesData == nullptr) return;
  changesConnections_ = {connect(changesData, &clsChangesData::WaitingRecordsSent, this,
                                 &clsOperationData::SendWaitingEntries),
                         connect(changesData, &clsChangesData::WaitingRecordsDropped, this,
                                 [this] { waitingEntries_.clear(); })};
}

clsOperationItem clsOperationData::ItemOf(const QString& line) {
  const QStringList fields = SyncChannels::Fields(SyncChannels::Of(kOperationsLogDataName), line);
  // Lines of the older form have no type field.
  const int k = fields.value(1).left(kTypeFieldPrefix.size()) == kTypeFieldPrefix ? 1 : 0;
  clsOperationItem item;
  item.LogType = k == 1 ? OperationLogTypeOfName(fields.value(1)) : ooltNone;
  item.LogDate = Common::basCommonFunction::ParseDateTimeText(fields.value(0), 0.0);
  item.NodeAddress = fields.value(1 + k);
  item.ComputerName = fields.value(2 + k);
  const QString objectIds = fields.value(3 + k);
  if (!objectIds.isEmpty()) item.ObjectIdList = objectIds.split(kObjectIdDelimiter);
  item.Description = fields.value(4 + k);
  return item;
}

void clsOperationData::ReadLines(const QStringList& lines) {
  for (const QString& rawLine : lines) {
    const QString line = Platform::TrimSpaces(rawLine);
    if (line.isEmpty()) continue;
    clsOperationItem item = ItemOf(line);
    if (item.LogType != ooltSystem) logList_.append(std::move(item));
  }
  emit Refreshed();
}

}  // namespace OrvikClient2
