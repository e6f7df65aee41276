#include "controls/shell/CbasGeneralControls.h"

#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "platform/NumberText.h"

namespace OrvikClientCtrl2::CbasGeneral {

namespace gen = Common::CbasGeneral;

double TextToTimeWithFraction(const QString& text, double defaultValue) {
  QString head;
  QString fraction;
  gen::SplitAtFirst(text, QStringLiteral("."), head, fraction, true);
  const QString normalised = gen::FormatTimeText(head, true, gen::kTimePatternHH);
  if (fraction.isEmpty()) {
    if (!gen::IsTimeText(normalised)) return defaultValue;
    return gen::TextToTime(normalised, false, true, 0.0);
  }
  if (!Platform::NumberText::IsNumeric(fraction)) return defaultValue;
  const double head24 = gen::TextToTime(normalised, false, true, -1.0);
  if (head24 < 0.0 || head24 >= 1.0) return defaultValue;
  const QString digits = fraction.left(3);
  const double thousandths = digits.toInt() * (digits.size() == 1   ? 100
                                               : digits.size() == 2 ? 10
                                                                    : 1);
  return head24 + thousandths / 1000.0 * gen::kOneSecond;
}

QString LongToHexColor(qint32 color) {
  const QString bgr =
      QStringLiteral("%1").arg(static_cast<quint32>(color) & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
  return gen::LowerCaseAscii(bgr.mid(4, 2) + bgr.mid(2, 2) + bgr.left(2));
}

}  // namespace OrvikClientCtrl2::CbasGeneral
