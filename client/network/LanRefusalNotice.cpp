/*
 * Names a refused change by the SHA-256 digest of its wire bytes, and carries that digest and the
 * refusal's word as one text joined by the request delimiter.
 */
#include "client/network/LanRefusalNotice.h"

#include <QCryptographicHash>
#include <QStringList>

#include "client/network/LanMessageFrame.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2::LanRefusalNotice {

namespace Tokens = Common::DelimiterTokens;

QString Fingerprint(const QString& command, const QString& dataName, const QString& lines) {
  // The bytes as they travel, so that nodes of any byte order agree.
  const QByteArray message = LanMessageFrame::ToWireBytes(
      command + Tokens::kOptionDelimiter + dataName + Tokens::kOptionDelimiter + lines);
  // The 32 digest bytes become 64 hex digits, which hold no slash and so cannot form a delimiter.
  return QString::fromLatin1(QCryptographicHash::hash(message, QCryptographicHash::Sha256).toHex());
}

QString Build(const Notice& notice) {
  return notice.fingerprint + Tokens::kRequestDelimiter +
         LanClientChecks::RefusalWord(notice.refusal);
}

Notice Parse(const QString& data) {
  const QStringList fields = data.split(Tokens::kRequestDelimiter);
  // A missing field reads as an empty text instead of failing.
  return Notice{fields.value(0), LanClientChecks::RefusalOfWord(fields.value(1))};
}

}  // namespace OrvikClient2::LanRefusalNotice
