/*
 * Folds an id's digits into a repeatable three-digit number; an id without digits gives 100.
 */
#include "client/network/CloudEventPassword.h"

namespace OrvikClient2::CloudEventPassword {

QString FromEventId(const QString& eventId) {
  constexpr int kGroupDigits = 4;
  qint64 sum = 0;
  qint64 group = 0;
  int digitsInGroup = 0;
  for (const QChar character : eventId) {
    if (!character.isDigit() || character.unicode() > u'9') continue;
    group = group * 10 + (character.unicode() - u'0');
    if (++digitsInGroup == kGroupDigits) {
      sum += group;
      group = 0;
      digitsInGroup = 0;
    }
  }
  // Takes in a last short group: 20260314123456 gives 2026 + 314 + 1234 + 56 = 3630, hence 130.
  sum += group;
  return QString::number(100 + sum % 900);
}

}  // namespace OrvikClient2::CloudEventPassword
