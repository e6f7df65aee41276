/*
 * Copies the values of a raised warning into an item and supplies its identity on request.
 */
#include "client/services/clsWarningItem.h"

#include "client/base/basObjectId.h"

namespace OrvikClient2 {

clsWarningItem::clsWarningItem(const WarningItemValues& values)
    : Expression(values.Expression),
      TargetObjectId(values.TargetObjectId),
      ConfirmedFlag(values.ConfirmedFlag),
      SourceId(values.SourceId),
      SourceDate(values.SourceDate),
      WarningType(values.WarningType),
      objectId_(values.ObjectId) {}

QString clsWarningItem::ObjectId() const {
  if (!objectId_.isEmpty()) return objectId_;
  // Worked out at each call, so changing SourceDate or SourceId afterwards changes the identity.
  return basObjectId::WarningObjectId(SourceDate, SourceId);
}

}  // namespace OrvikClient2
