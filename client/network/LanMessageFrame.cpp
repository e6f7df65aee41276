#include "client/network/LanMessageFrame.h"

#include <QStringBuilder>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <utility>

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

// True when the part stands at `at` of the text.
bool HasAt(QStringView text, qsizetype at, QStringView part) {
  return at >= 0 && at + part.size() <= text.size() &&
         std::equal(part.begin(), part.end(), text.begin() + at);
}

bool StartsWithTokenEnd(QStringView text, std::initializer_list<QStringView> tokens) {
  for (const QStringView token : tokens)
    if (HasAt(text, 0, token.mid(1))) return true;
  return false;
}

bool EndsWithTokenStart(QStringView text, std::initializer_list<QStringView> tokens) {
  for (const QStringView token : tokens)
    if (HasAt(text, text.size() - (token.size() - 1), token.chopped(1))) return true;
  return false;
}

bool IsTokenMiddle(QStringView text, std::initializer_list<QStringView> tokens) {
  for (const QStringView token : tokens)
    if (text.size() == token.size() - 2 && HasAt(text, 0, token.mid(1).chopped(1))) return true;
  return false;
}

bool ContainsToken(QStringView text, std::initializer_list<QStringView> tokens) {
  // One pass over the text for all tokens, since each starts with a slash: a
  // large load is checked for every client that joins.
  const char16_t* const begin = text.utf16();
  const char16_t* const end = begin + text.size();
  for (const char16_t* at = std::find(begin, end, u'/'); at != end; at = std::find(at + 1, end, u'/'))
    for (const QStringView token : tokens)
      if (end - at >= token.size() && std::equal(token.begin(), token.end(), at)) return true;
  return false;
}

// True when the token stands at `start` of the text framed by the slashes
// that delimiters beside it lend: -1 is the opening one, the text's size the
// closing one.
bool TokenAt(QStringView text, qsizetype start, QStringView token) {
  if (start + token.size() > text.size() + 1) return false;
  for (qsizetype k = 0; k < token.size(); ++k) {
    const qsizetype at = start + k;
    if ((at < 0 || at == text.size() ? QChar(u'/') : text[at]) != token[k]) return false;
  }
  return true;
}

// The place of the first slash from `from` on, or `size`: four units at a
// time while none of them is one (in a word of the four, a slash is a lane
// that the exclusive or with slashes makes zero), then unit by unit.
qsizetype NextSlash(const char16_t* units, qsizetype from, qsizetype size) {
  constexpr quint64 kSlashes = 0x002F'002F'002F'002FULL;
  constexpr quint64 kLaneOnes = 0x0001'0001'0001'0001ULL;
  constexpr quint64 kLaneHighs = 0x8000'8000'8000'8000ULL;
  qsizetype at = from;
  for (; at + 4 <= size; at += 4) {
    quint64 word;
    std::memcpy(&word, units + at, sizeof word);
    const quint64 lanes = word ^ kSlashes;
    if (((lanes - kLaneOnes) & ~lanes & kLaneHighs) != 0) break;
  }
  while (at < size && units[at] != u'/') ++at;
  return at;
}

}  // namespace

bool FormsToken(QStringView text, std::initializer_list<QStringView> tokens) {
  // Looked for in place rather than in a framed copy, in one walk: every
  // relayed change and every line loaded pass here at every node. Each token
  // starts with a slash, so it can only start at the opening slash or at one
  // of the text's own. The unit after the slash (a lent one past the end)
  // tells most slashes apart at once: a date's slashes start no token.
  const auto startsAt = [&](qsizetype start) {
    const QChar next = start + 1 < text.size() ? text[start + 1] : QChar(u'/');
    for (const QStringView token : tokens)
      if ((token.size() < 2 || token[1] == next) && TokenAt(text, start, token)) return true;
    return false;
  };
  if (startsAt(-1)) return true;
  const char16_t* const units = text.utf16();
  const qsizetype size = text.size();
  for (qsizetype at = NextSlash(units, 0, size); at < size; at = NextSlash(units, at + 1, size))
    if (startsAt(at)) return true;
  return false;
}

bool CanCarryInFrame(QStringView text) {
  // In place: every message sent and every line loaded passes here.
  return !FormsToken(text, FrameTokens());
}

bool CanCarryAsLine(QStringView line) {
  // One walk for the frame's tokens and the line token together.
  static const std::initializer_list<QStringView> tokens = {
      Tokens::kOptionDelimiter, Tokens::kCommandEnd, Tokens::kDurableHeaderDelimiter,
      Tokens::kLineDelimiter};
  return !FormsToken(line, tokens);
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

std::optional<Message> Parse(QString body) {
  const QString& delimiter = Tokens::kOptionDelimiter;
  const qsizetype optionAt = body.indexOf(delimiter);
  const qsizetype dataAt =
      optionAt < 0 ? -1 : body.indexOf(delimiter, optionAt + delimiter.size());
  if (dataAt < 0) return std::nullopt;
  Message message{body.left(optionAt),
                  body.mid(optionAt + delimiter.size(), dataAt - optionAt - delimiter.size()),
                  QString()};
  // The data, a whole load at times, keeps the body's text: cutting the
  // front off a text moves its start instead of copying what follows.
  if (const qsizetype dataEnd = body.indexOf(delimiter, dataAt + delimiter.size()); dataEnd >= 0)
    body.truncate(dataEnd);
  body.remove(0, dataAt + delimiter.size());
  message.data = std::move(body);
  return message;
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
