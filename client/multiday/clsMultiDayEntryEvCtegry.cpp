/*
 * Passes each index through MultiDayNameList::CategoryPosition before touching the name list, so
 * reading and writing agree on the position.
 */
#include "client/multiday/clsMultiDayEntryEvCtegry.h"

namespace OrvikClient2 {

QString clsMultiDayEntryEvCtegry::CategoryName(int32_t aIndex) const {
  return names_.Name(MultiDayNameList::CategoryPosition(aIndex));
}

void clsMultiDayEntryEvCtegry::setCategoryName(int32_t aIndex, const QString& value) {
  names_.SetName(MultiDayNameList::CategoryPosition(aIndex), value);
}

}  // namespace OrvikClient2
