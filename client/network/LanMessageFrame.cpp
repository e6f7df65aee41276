#include "client/network/LanMessageFrame.h"

#include <QStringBuilder>
#include <QStringList>
#include <algorithm>

#include "common/DelimiterTokens.h"

namespace OrvikClient2::LanMessageFrame {

namespace Tokens = Common::DelimiterTokens;

namespace {

// The tokens that would cut, forge or end a frame, and the longest of them.
const std::initializer_list<QStringView>& FrameTokens() {
  static const std::initializer_list<QStringView> tokens = {
      Tokens::kOptionDelimiter, Tokens::kCommandEnd, Tokens::kDurableHeaderDelimiter};
  return tokens;
}
constexpr qsizetype kLongestFrameToken = 8;

bool StartsWithTokenEnd(QStringView text, std::initializer_list<QStringView> tokens) {
  for (const QStringView token : tokens)
    if (text.startsWith(token.mid(1))) return true;
  return false;
}

bool EndsWithTokenStart(QStringView text, std::initializer_list<QStringView> tokens) {
  for (const QStringView token : tokens)
    if (text.endsWith(token.chopped(1))) return true;
  return false;
}

bool IsTokenMiddle(QStringView text, std::initializer_list<QStringView> tokens) {
  for (const QStringView token : tokens)
    if (text == token.mid(1).chopped(1)) return true;
  return false;
}

bool ContainsToken(QStringView text, std::initializer_list<QStringView> tokens) {
  for (const QStringView token : tokens)
    if (text.contains(token)) return true;
  return false;
}

}  // namespace

bool FormsToken(QStringView text, std::initializer_list<QStringView> tokens) {
  // Looked for in place rather than in a framed copy: every relayed change
  // passes here at every node. At an edge a delimiter beside the text lends
  // the missing slash.
  return ContainsToken(text, tokens) || StartsWithTokenEnd(text, tokens) ||
         EndsWithTokenStart(text, tokens) || IsTokenMiddle(text, tokens);
}

bool CanCarryInFrame(QStringView text) {
  CarryCheck check;
  check.Add(text);
  return check.Finish();
}

bool CarryCheck::Add(QStringView piece) {
  if (failed_ || piece.isEmpty()) return !failed_;
  const std::initializer_list<QStringView>& tokens = FrameTokens();
  // A token that begins in the pieces before and ends in this one.
  const QString seam = tail_ % piece.left(kLongestFrameToken - 1);
  failed_ = ContainsToken(seam, tokens) || ContainsToken(piece, tokens);
  if (head_.size() < kLongestFrameToken) head_ += piece.left(kLongestFrameToken - head_.size());
  tail_ = QString(tail_ % piece.right(kLongestFrameToken - 1)).right(kLongestFrameToken - 1);
  size_ += piece.size();
  return !failed_;
}

bool CarryCheck::Finish() {
  const std::initializer_list<QStringView>& tokens = FrameTokens();
  // The head holds the whole of a text short enough to be a token's middle.
  return !failed_ && !StartsWithTokenEnd(head_, tokens) && !EndsWithTokenStart(tail_, tokens) &&
         !(size_ <= kLongestFrameToken && IsTokenMiddle(head_, tokens));
}

bool CanCarry(const QString& command, const QString& option, const QString& data) {
  return !Tokens::ContainsDelimiterToken(command) && !Tokens::ContainsDelimiterToken(option) &&
         CanCarryInFrame(data);
}

QString Build(const QString& command, const QString& option, const QString& data) {
  return command + Tokens::kOptionDelimiter + option + Tokens::kOptionDelimiter + data +
         Tokens::kCommandEnd;
}

std::optional<Message> Parse(const QString& body) {
  const QStringList fields = body.split(Tokens::kOptionDelimiter);
  if (fields.size() < 3) return std::nullopt;
  return Message{fields[0], fields[1], fields[2]};
}

QByteArray ToWireBytes(const QString& text) {
  QByteArray bytes;
  bytes.resize(text.size() * 2);
  char* out = bytes.data();
  for (const QChar unit : text) {
    *out++ = static_cast<char>(unit.unicode() & 0xFF);
    *out++ = static_cast<char>(unit.unicode() >> 8);
  }
  return bytes;
}

}  // namespace OrvikClient2::LanMessageFrame
