/*
 * Joins the stored result texts and the stage count into one display text.
 */
#include "client/multiday/clsMultiDayRsltSum.h"

namespace OrvikClient2 {

QString clsMultiDayRsltSum::ResultToString() const {
  // Without stages Result2 is left out too, even when it is set.
  if (totals_.ResultEventCount == 0) return totals_.Result1;
  const QString count = QString::number(totals_.ResultEventCount);
  if (totals_.Result2.isEmpty()) return totals_.Result1 + QStringLiteral(" (") + count + QStringLiteral("R)");
  return totals_.Result1 + QStringLiteral(" (") + count + QStringLiteral("R ") + totals_.Result2 +
         QLatin1Char(')');
}

}  // namespace OrvikClient2
