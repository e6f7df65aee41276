/*
 * Builds the display texts for a punch from resource texts, the event's intermediate points and
 * the card number. Both functions keep no state.
 */
#include "controls/shell/OnlinePunchTexts.h"

#include "client/data/clsMainData.h"
#include "client/entities/clsInterPointData.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClientCtrl2::OnlinePunchTexts {

using Common::basCommonFunction::GetResourceText;

// The two finish timings are matched first and need no main data; with a null `mainData` any other
// id gives an empty text.
QString PointName(const OrvikClient2::clsMainData* mainData, const QString& pointObjectId) {
  if (pointObjectId == QLatin1String("PRIMARY_TIMING"))
    return GetResourceText(QStringLiteral("RES_MESSAGE_ONLINE_CONTROL_PRIMARY_TIMING"));
  if (pointObjectId == QLatin1String("SECONDARY_TIMING"))
    return GetResourceText(QStringLiteral("RES_MESSAGE_ONLINE_CONTROL_SECONDARY_TIMING"));
  if (const OrvikClient2::clsInterPointData* point =
          mainData ? mainData->IntermediatePointData(pointObjectId) : nullptr)
    return point->PointName();
  return {};
}

// Card 12345 gives the text of the key followed by " <12345>".
QString CardErrorText(const char* errorKey, int32_t cardNumber) {
  return GetResourceText(QLatin1String(errorKey)) + QStringLiteral(" <") +
         QString::number(cardNumber) + u'>';
}

}  // namespace OrvikClientCtrl2::OnlinePunchTexts
