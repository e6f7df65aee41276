/*
 * Stores event settings as key and value pairs and exchanges them as lines over a sync channel. A
 * set value enters the local hash at once and is sent; a stocked value waits as text until
 * FlashStock hands it over, and reaches the hash only through lines read from the channel. Reading
 * tries this computer's key, then the one for all computers, then the default. Initial and renewed
 * data replace the whole hash, while additional data is merged into it.
 */
#include "client/entities/clsPersonalData.h"

#include <utility>

#include "client/entities/ThisNodeLink.h"
#include "client/network/SignalConnections.h"
#include "client/network/SyncChannels.h"
#include "client/network/clsSyncData.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

namespace General = Common::CbasGeneral;

const QString kPersonalDataName = QStringLiteral("PERSONAL");
const QString kComputerSeparator = QStringLiteral("::");
const QString kAllComputers = QStringLiteral("_");
const QString kValueSeparator = QStringLiteral(" = ");

QString GlobalKey(const QString& itemName) {
  return General::UpperCaseAscii(kAllComputers + kComputerSeparator + itemName);
}

// The key and value of a channel line; false for a line without "=".
bool SplitLine(const QString& line, QString& key, QString& value) {
  const QStringList fields = SyncChannels::Fields(SyncChannels::Of(kPersonalDataName), line);
  if (fields.size() < 2) return false;
  key = General::UpperCaseAscii(fields[0]);
  value = fields[1];
  return true;
}

// The tokens a value may not hold: every one but the report filter's, which
// join the fields of a report view's stored settings inside its value.
const QStringList& TokensSplittingAValue() {
  namespace Tokens = Common::DelimiterTokens;
  static const QStringList tokens = [] {
    QStringList all = Tokens::AllTokens();
    for (const QString& own :
         {Tokens::kReportFilterFieldDelimiter, Tokens::kReportFilterPartDelimiter,
          Tokens::kReportFilterIdDelimiter})
      all.removeAll(own);
    return all;
  }();
  return tokens;
}

// The new value, or the default when it is empty. A stored line is "key =
// value": an item name holding "=" or "::" would move the split, and a token
// or line break would split the line itself.
QString CheckedValue(const QString& itemName, const QString& newValue,
                     const QString& defaultValue) {
  namespace Tokens = Common::DelimiterTokens;
  // The default steps in before the checks, so it is checked too when used. If both are empty, the
  // stored value is empty, which readers treat as missing.
  const QString value = newValue.isEmpty() ? defaultValue : newValue;
  if (itemName.contains(u'=') || itemName.contains(kComputerSeparator) ||
      Tokens::ContainsDelimiterToken(itemName) ||
      Tokens::ContainsDelimiterToken(value, TokensSplittingAValue()))
    throw Platform::RuntimeError(
        Platform::ErrorCode::InvalidArgument,
        QStringLiteral("A personal item holds a delimiter or a line break: ") + itemName);
  return value;
}

// One line for the channel, ended as the channel's lines are joined.
QString ChannelLine(const QString& key, const QString& value) {
  return key + kValueSeparator + value + Common::DelimiterTokens::kLineDelimiter;
}

}  // namespace

clsPersonalData::clsPersonalData(QObject* parent) : PersonalDataLink(parent) {}

clsPersonalData::~clsPersonalData() = default;

QString clsPersonalData::ItemValue(const QString& itemName, const QString& defaultValue) const {
  const QString value = ValueOf(ThisComputerKey(itemName));
  // An empty own value counts as none: with DESK2::FONT empty and _::FONT holding 9, the result on
  // DESK2 is 9.
  return value.isEmpty() ? GlobalItemValue(itemName, defaultValue) : value;
}

QString clsPersonalData::GlobalItemValue(const QString& itemName,
                                         const QString& defaultValue) const {
  const QString value = ValueOf(GlobalKey(itemName));
  return value.isEmpty() ? defaultValue : value;
}

void clsPersonalData::setItemValue(const QString& itemName, const QString& defaultValue,
                                   const QString& newValue) {
  // An empty new value stores the default under this computer's key, so a default that isn't empty
  // then hides the value for all computers. CheckedValue throws before anything is stored or sent.
  const QString value = CheckedValue(itemName, newValue, defaultValue);
  StoreAndSend(ThisComputerKey(itemName), value);
}

void clsPersonalData::setGlobalItemValue(const QString& itemName, const QString& defaultValue,
                                         const QString& newValue) {
  const QString value = CheckedValue(itemName, newValue, defaultValue);
  StoreAndSend(GlobalKey(itemName), value);
}

void clsPersonalData::AddStock(const QString& itemName, const QString& newValue,
                               const QString& defaultValue) {
  const QString value = CheckedValue(itemName, newValue, defaultValue);
  // Each line ends with its delimiter, so lines can be appended directly. A key stocked twice
  // stays twice, and the later line wins when they are read in this order.
  stock_ += ChannelLine(ThisComputerKey(itemName), value);
}

void clsPersonalData::AddGlobalStock(const QString& itemName, const QString& newValue,
                                     const QString& defaultValue) {
  const QString value = CheckedValue(itemName, newValue, defaultValue);
  stock_ += ChannelLine(GlobalKey(itemName), value);
}

void clsPersonalData::FlashStock() {
  // The stock is emptied before the channel is called, so lines stocked during that call stay for
  // the next flush. Without a channel the collected lines are dropped.
  const QString stock = std::exchange(stock_, QString());
  if (channel_) channel_->AddData(stock);
}

bool clsPersonalData::IsOnline() const {
  return channel_ && channel_->IsOnline();
}

void clsPersonalData::SetSyncDataObject(clsSyncData* channel) {
  // The old connections go first, so the former channel's signals no longer change the values.
  // Values already held are not cleared here.
  DisconnectAll(channelConnections_);
  channel_ = channel;
  if (channel == nullptr) return;
  channelConnections_ = {
      connect(channel, &clsSyncData::GotInitData, this, &clsPersonalData::OnGotInitData),
      connect(channel, &clsSyncData::GotAdditionalData, this,
              &clsPersonalData::OnGotAdditionalData),
      connect(channel, &clsSyncData::Renewed, this, &clsPersonalData::OnRenewed)};
}

void clsPersonalData::Init() {
  values_.clear();
  stock_.clear();
}

void clsPersonalData::LoadInitData() {
  OnGotInitData(channel_ ? channel_->InitData() : QStringList());
}

QString clsPersonalData::LineComputerName(const QString& line) {
  QString key;
  QString value;
  if (!SplitLine(line, key, value)) return QString();
  // The first separator ends the computer name: DESK2::FONT gives DESK2, while _::FONT and a key
  // without a separator give an empty text.
  const qsizetype separator = key.indexOf(kComputerSeparator);
  if (separator < 0) return QString();
  const QString computer = key.left(separator);
  return computer == kAllComputers ? QString() : computer;
}

void clsPersonalData::StoreAndSend(const QString& key, const QString& value) {
  values_.insert(key.toCaseFolded(), value);
  if (channel_) channel_->AddData(ChannelLine(key, value));
}

QString clsPersonalData::ValueOf(const QString& key) const {
  return values_.value(key.toCaseFolded());
}

QString clsPersonalData::ThisComputerKey(const QString& itemName) const {
  // With no node set the computer part is empty and the key begins with the separator; ReadLines
  // builds its prefix the same way, so the two match.
  const QString computer = node_ ? node_->ThisComputerName() : QString();
  return General::UpperCaseAscii(computer + kComputerSeparator + itemName);
}

void clsPersonalData::ReadLines(const QStringList& lines) {
  const QString thisComputer =
      General::UpperCaseAscii(node_ ? node_->ThisComputerName() : QString()) + kComputerSeparator;
  for (const QString& line : lines) {
    QString key;
    QString value;
    if (!SplitLine(line, key, value)) continue;
    // The value is stored before Changed is raised, so a listener reading the item finds it; lines
    // further down aren't in yet. For DESK2::FONT the prefix has 7 characters and the signal
    // carries FONT, upper-cased.
    values_.insert(key.toCaseFolded(), value);
    // Only this computer's own lines tell its listeners of a change.
    if (key.startsWith(thisComputer)) emit Changed(key.mid(thisComputer.size()));
  }
}

void clsPersonalData::OnGotInitData(const QStringList& lines) {
  // Init also clears the stock, so lines not yet flushed are discarded when initial data arrives.
  // Initialized comes after all lines are read and before Refreshed.
  Init();
  ReadLines(lines);
  emit Initialized();
  emit Refreshed();
}

void clsPersonalData::OnGotAdditionalData(const QStringList& lines) {
  ReadLines(lines);
  emit Refreshed();
}

void clsPersonalData::OnRenewed(const QStringList& lines) {
  Init();
  ReadLines(lines);
  emit Refreshed();
}

}  // namespace OrvikClient2
