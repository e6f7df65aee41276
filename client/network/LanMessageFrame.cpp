#include "client/network/LanMessageFrame.h"

#include <QStringList>

#include "common/DelimiterTokens.h"

namespace OrvikClient2::LanMessageFrame {

namespace Tokens = Common::DelimiterTokens;

bool FormsToken(const QString& text, std::initializer_list<QStringView> tokens) {
  // Looked for in place rather than in a framed copy: every relayed change
  // passes here at every node.
  const QStringView view(text);
  for (const QStringView token : tokens) {
    const QStringView afterSlash = token.mid(1);
    if (view.contains(token) || view.startsWith(afterSlash) || view.endsWith(token.chopped(1)) ||
        view == afterSlash.chopped(1))
      return true;
  }
  return false;
}

bool CanCarryInFrame(const QString& text) {
  return !FormsToken(
      text, {Tokens::kOptionDelimiter, Tokens::kCommandEnd, Tokens::kDurableHeaderDelimiter});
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
