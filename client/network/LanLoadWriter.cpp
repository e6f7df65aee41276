#include "client/network/LanLoadWriter.h"

#include <QtEndian>
#include <algorithm>
#include <utility>

#include "common/DelimiterTokens.h"

namespace OrvikClient2 {

namespace Tokens = Common::DelimiterTokens;

LanLoadWriter::LanLoadWriter(LanInitialData::Messages messages) : messages_(std::move(messages)) {
  for (const LanInitialData::LoadMessage& message : messages_) {
    parts_.push_back(message.command + Tokens::kOptionDelimiter + message.option +
                     Tokens::kOptionDelimiter);
    for (const QString& piece : message.data) parts_.push_back(piece);
    parts_.push_back(Tokens::kCommandEnd);
  }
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
  // The texts go once they are out.
  parts_.clear();
  messages_.clear();
  return Step::kDone;
}

LanLoadWriter::Step LanLoadWriter::Check() {
  qsizetype room = kPieceChars;
  while (room > 0 && checkMessage_ < size_t(messages_.size())) {
    const LanInitialData::LoadMessage& message = messages_[checkMessage_];
    if (checkPiece_ < size_t(message.data.size())) {
      const QString& piece = message.data[checkPiece_];
      const qsizetype take = std::min(room, piece.size() - checkOffset_);
      if (!dataCheck_.Add(QStringView(piece).mid(checkOffset_, take))) return Step::kCannotCarry;
      checkOffset_ += take;
      room -= take;
      if (checkOffset_ >= piece.size()) {
        ++checkPiece_;
        checkOffset_ = 0;
      }
      continue;
    }
    // Command and option are short: checked whole once the data passed.
    if (!dataCheck_.Finish() ||
        !LanMessageFrame::CanCarry(message.command, message.option, QString()))
      return Step::kCannotCarry;
    ++checkMessage_;
    checkPiece_ = 0;
    dataCheck_ = LanMessageFrame::CarryCheck();
  }
  if (checkMessage_ >= size_t(messages_.size())) checking_ = false;
  return Step::kMore;
}

QList<QByteArray> LanLoadWriter::TakeHeld() {
  return std::exchange(held_, QList<QByteArray>());
}

}  // namespace OrvikClient2
