#include "client/network/LanLoadWriter.h"

#include <QtEndian>
#include <utility>

#include "common/DelimiterTokens.h"

namespace OrvikClient2 {

namespace Tokens = Common::DelimiterTokens;

LanLoadWriter::LanLoadWriter(LanInitialData::Messages messages) : messages_(std::move(messages)) {
  for (const LanMessageFrame::Message& message : messages_) {
    parts_.push_back(message.command + Tokens::kOptionDelimiter + message.option +
                     Tokens::kOptionDelimiter);
    parts_.push_back(message.data);
    parts_.push_back(Tokens::kCommandEnd);
  }
  if (!messages_.isEmpty()) dataCheck_ = LanMessageFrame::CarryCheck(messages_.front().data);
}

LanLoadWriter::Step LanLoadWriter::Next(QByteArray& bytes) {
  if (checking_) return Check();
  qsizetype room = kPieceChars;
  while (room > 0 && part_ < parts_.size()) {
    const QString& part = parts_[part_];
    const qsizetype take = std::min(room, part.size() - offset_);
    const qsizetype held = bytes.size();
    bytes.resize(held + take * 2);
    qToLittleEndian<char16_t>(part.constData() + offset_, take, bytes.data() + held);
    offset_ += take;
    room -= take;
    if (offset_ >= part.size()) {
      ++part_;
      offset_ = 0;
    }
  }
  if (part_ < parts_.size()) return Step::kMore;
  // The texts go once they are out; the data they share may change now.
  parts_.clear();
  messages_.clear();
  return Step::kDone;
}

LanLoadWriter::Step LanLoadWriter::Check() {
  if (checkMessage_ < size_t(messages_.size())) {
    const LanMessageFrame::Message& message = messages_[checkMessage_];
    if (!dataCheck_.Advance(kPieceChars)) return Step::kCannotCarry;
    if (!dataCheck_.IsDone()) return Step::kMore;
    // Command and option are short: checked whole once the data passed.
    if (!LanMessageFrame::CanCarry(message.command, message.option, QString()))
      return Step::kCannotCarry;
    if (++checkMessage_ < size_t(messages_.size())) {
      dataCheck_ = LanMessageFrame::CarryCheck(messages_[checkMessage_].data);
      return Step::kMore;
    }
  }
  checking_ = false;
  return Step::kMore;
}

QList<QByteArray> LanLoadWriter::TakeHeld() {
  return std::exchange(held_, QList<QByteArray>());
}

}  // namespace OrvikClient2
