/*
 * Derives a class's identity from its name whenever the name is set, so the two stay in step.
 */
#include "client/multiday/clsMultiDayClassData.h"

#include "client/base/basObjectId.h"

namespace OrvikClient2 {

void clsMultiDayClassData::setClassName(const QString& value) {
  className_ = value;
  objectId_ = basObjectId::MakeObjectId(basObjectId::kMultiClassPrefix, value);
}

}  // namespace OrvikClient2
