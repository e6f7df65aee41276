/*
 * Builds the one-line event title; a terrain ends in its own blank, so two blanks stand between
 * "[Forest]" and a following date.
 */
#include "lapanalysis/model/clsEventData.h"

#include "lapanalysis/common/basTelvaneCommonSettings.h"

namespace Telvane2 {

QString clsEventData::ToString() const {
  QString text = EventName;
  if (!Terrain.isEmpty()) text += QStringLiteral(" [") + Terrain + QStringLiteral("] ");
  if (EventDate.Value() > 0)
    text += QLatin1Char(' ') +
            EventDate.ToString(basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_DATE_FORMAT")));
  return text;
}

}  // namespace Telvane2
