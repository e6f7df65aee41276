#include "client/network/LanMessageFrame.h"

#include <QStringList>
#include <algorithm>

#include "common/DelimiterTokens.h"

namespace OrvikClient2::LanMessageFrame {

namespace Tokens = Common::DelimiterTokens;

namespace {

// A token at an edge of the text, where a delimiter beside it lends the slash.
bool FormsTokenAtEdges(QStringView text, std::initializer_list<QStringView> tokens) {
  for (const QStringView token : tokens) {
    const QStringView afterSlash = token.mid(1);
    if (text.startsWith(afterSlash) || text.endsWith(token.chopped(1)) ||
        text == afterSlash.chopped(1))
      return true;
  }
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
  // passes here at every node.
  return ContainsToken(text, tokens) || FormsTokenAtEdges(text, tokens);
}

bool CanCarryInFrame(QStringView text) {
  CarryCheck check(text);
  return check.Advance(text.size());
}

bool CarryCheck::Advance(qsizetype chars) {
  if (failed_ || checked_ >= text_.size()) return !failed_;
  // The frame's own tokens.
  const std::initializer_list<QStringView> tokens = {
      Tokens::kOptionDelimiter, Tokens::kCommandEnd, Tokens::kDurableHeaderDelimiter};
  if (checked_ == 0 && FormsTokenAtEdges(text_, tokens)) {
    failed_ = true;
    return false;
  }
  // The window reaches into the next piece by a token's length less one, so
  // that a token across the pieces' boundary is found.
  qsizetype longest = 0;
  for (const QStringView token : tokens) longest = std::max(longest, token.size());
  const qsizetype length = std::min(chars + longest - 1, text_.size() - checked_);
  failed_ = ContainsToken(text_.mid(checked_, length), tokens);
  checked_ += chars;
  return !failed_;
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
