/*
 * Sets a relay category's name and derives its object id, so both change together.
 */
#include "client/entities/clsRelayCategoryData.h"

#include "client/base/basObjectId.h"

namespace OrvikClient2 {

void clsRelayCategoryData::setRelayCategoryName(const QString& name) {
  name_ = name;
  objectId_ = basObjectId::MakeObjectId(basObjectId::kRelayCategoryPrefix, name);
}

}  // namespace OrvikClient2
