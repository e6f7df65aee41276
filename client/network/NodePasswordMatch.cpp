/*
 * Reduces both passwords to 32-byte SHA-256 digests and ORs together the XOR of every byte pair,
 * so the loop runs to its end whatever differs.
 */
#include "client/network/NodePasswordMatch.h"

#include <QCryptographicHash>

namespace OrvikClient2 {

bool NodePasswordsMatch(const QString& given, const QString& expected) {
  const QByteArray a = QCryptographicHash::hash(given.toUtf8(), QCryptographicHash::Sha256);
  const QByteArray b = QCryptographicHash::hash(expected.toUtf8(), QCryptographicHash::Sha256);
  char difference = 0;
  for (qsizetype index = 0; index < a.size(); ++index) difference |= a[index] ^ b[index];
  return difference == 0;
}

}  // namespace OrvikClient2
