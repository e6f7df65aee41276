#include "client/network/LanMessageFrame.h"

#include <QStringList>

#include "common/DelimiterTokens.h"

namespace OrvikClient2::LanMessageFrame {

namespace Tokens = Common::DelimiterTokens;

bool FormsToken(const QString& text, std::initializer_list<QStringView> tokens) {
  const QString framed = u'/' + text + u'/';
  for (const QStringView token : tokens)
    if (framed.contains(token)) return true;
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
