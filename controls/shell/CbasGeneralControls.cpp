/*
 * Writes a colour value as hexadecimal digits and swaps its outer byte pairs, so that the lowest
 * byte comes first.
 */
#include "controls/shell/CbasGeneralControls.h"

#include "common/CbasGeneralText.h"

namespace OrvikClientCtrl2::CbasGeneral {

namespace gen = Common::CbasGeneral;

QString LongToHexColor(qint32 color) {
  const QString bgr =
      QStringLiteral("%1").arg(static_cast<quint32>(color) & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
  // For 0x123456 `bgr` is "123456", and its pairs are joined as "56", "34", "12" to give "563412".
  return gen::LowerCaseAscii(bgr.mid(4, 2) + bgr.mid(2, 2) + bgr.left(2));
}

}  // namespace OrvikClientCtrl2::CbasGeneral
