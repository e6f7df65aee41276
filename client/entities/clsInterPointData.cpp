/*
 * Derives a point's object id from its name, so the name "5" gives "POINT_5".
 */
#include "client/entities/clsInterPointData.h"

namespace OrvikClient2 {

void clsInterPointData::setPointName(const QString& name) {
  pointName_ = name;
  objectId_ = QStringLiteral("POINT_") + name;
}

}  // namespace OrvikClient2
