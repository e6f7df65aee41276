/*
 * Turns chat messages into channel lines and back, and keeps the messages that arrive. SendMessage
 * only announces a message and writes its line; the list is filled by ReadLines, which the
 * channel's two signals call for the initial set and for later additions. LineOf and ItemOf share
 * one field order (date, sender, receiver, author, message, colour), so a change to one needs the
 * same change in the other.
 */
#include "client/entities/clsChatData.h"

#include "client/entities/ThisNodeLink.h"
#include "client/network/SignalConnections.h"
#include "client/network/SyncChannels.h"
#include "client/network/clsSyncData.h"
#include "common/DelimiterTokens.h"
#include "common/InputRefusal.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClient2 {

namespace {

const QString kChatDataName = QStringLiteral("CHAT-LOG");

namespace Tokens = Common::DelimiterTokens;
namespace Text = Common::basCommonFunction;

const QString kSendDatePattern = QStringLiteral("yyyy/mm/dd hh:nn:ss");

// Text that is no number gives 0, as does a number the rounding returns no value for, so a bad
// colour field does not cost the message.
qint32 ReadColor(const QString& text) {
  const std::optional<double> number = Platform::NumberText::ToNumber(text);
  return number ? Platform::Rounding::ToLongHalfEven(*number).value_or(0) : 0;
}

}  // namespace

clsChatData::clsChatData(QObject* parent) : QObject(parent) {}

clsChatData::~clsChatData() = default;

// The answer comes back through the reference: a directly connected view sets it before the emit
// returns, and with no view connected it stays false.
bool clsChatData::GetWatching() {
  bool watching = false;
  emit CheckWatching(watching);
  return watching;
}

void clsChatData::RaiseChecked() {
  isNotChecked_ = false;
  emit Checked();
}

void clsChatData::SendMessage(const QString& toNodeAddress, const QString& authorName,
                              const QString& message, qint32 fontColor) {
  // Addresses are written as they are, names and messages with their commas
  // escaped; nothing may end the line or the field early.
  if (toNodeAddress.contains(u',') || Tokens::ContainsDelimiterToken(toNodeAddress) ||
      Tokens::CouldSplitCommaEscapedField(authorName) ||
      Tokens::CouldSplitCommaEscapedField(message))
    throw Common::InputRefusal(QStringLiteral("A chat message holds a delimiter or a line break."));
  // The item is built only after the check above, so a refused message raises no signal and writes
  // no line.
  clsChatItem item;
  item.AuthorName = authorName;
  item.FontColor = fontColor;
  item.Message = message;
  item.FromNodeAddress = node_ ? node_->ThisNodeAddress() : QString();
  item.SendDate = Platform::Clock::Current().Now();
  item.ToNodeAddress = toNodeAddress;
  emit Sennding(item);
  if (channel_) channel_->AddData(LineOf(item) + Tokens::kLineDelimiter);
}

void clsChatData::SetSyncDataObject(clsSyncData* channel) {
  // The old connections go first. Otherwise a replaced channel would still feed this list, and
  // setting the same channel twice would read each line twice.
  DisconnectAll(channelConnections_);
  channel_ = channel;
  if (channel == nullptr) return;
  channelConnections_ = {
      connect(channel, &clsSyncData::GotInitData, this,
              [this](const QStringList& lines) {
                // The initial set replaces the list; appending it would double the messages
                // already held when a channel delivers its set again.
                messageList_.clear();
                ReadLines(lines, true);
              }),
      connect(channel, &clsSyncData::GotAdditionalData, this,
              [this](const QStringList& lines) { ReadLines(lines, false); })};
}

QString clsChatData::LineOf(const clsChatItem& item) {
  return QStringList{Platform::Format::Value(item.SendDate, kSendDatePattern),
                     item.FromNodeAddress,
                     item.ToNodeAddress,
                     Text::EscapeComma(item.AuthorName),
                     Text::EscapeComma(item.Message),
                     QString::number(item.FontColor)}
      .join(u',');
}

clsChatItem clsChatData::ItemOf(const QString& line) {
  const QStringList fields = SyncChannels::Fields(SyncChannels::Of(kChatDataName), line);
  // Past the end of a short line value() gives an empty text, where plain indexing would be out of
  // range.
  const auto field = [&fields](qsizetype index) { return fields.value(index); };
  clsChatItem item;
  item.SendDate = Text::ParseDateTimeText(field(0), 0.0);
  item.FromNodeAddress = field(1);
  item.ToNodeAddress = field(2);
  item.AuthorName = field(3);
  item.Message = field(4);
  item.FontColor = ReadColor(field(5));
  return item;
}

void clsChatData::ReadLines(const QStringList& lines, bool isInitData) {
  const QString thisNode = node_ ? node_->ThisNodeAddress() : QString();
  for (const QString& line : lines) {
    if (line.trimmed().isEmpty()) continue;
    const clsChatItem item = ItemOf(line.trimmed());
    // The history that comes with a connection was seen before, or never will be.
    if (!isInitData && !item.FromNodeAddress.endsWith(thisNode)) isNotChecked_ = true;
    // The message is in the list and the unread mark is set before the signal goes out, so a
    // receiver can read both.
    messageList_.append(item);
    emit GotNewMessage(item);
  }
  // Raised once for the whole batch, even when it held only blank lines.
  emit Refreshed();
}

}  // namespace OrvikClient2
