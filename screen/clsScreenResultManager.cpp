/*
 * Supplies ScreenListPager with the result list of a class. Count and lines both come from
 * ScreenFinishOrder, so they follow the same order.
 */
#include "screen/clsScreenResultManager.h"

#include "client/entities/clsClassData.h"
#include "screen/ScreenFinishOrder.h"

namespace OrvikScreen2 {

int clsScreenResultManager::ListCount(const OrvikClient2::clsClassData& classData) const {
  return ScreenFinishOrder(classData).Count();
}

void clsScreenResultManager::InitPage(clsScreenContents& page, const QString& classObjectId,
                                      int pageIndex, int pageCount, int lineCount) const {
  page.InitByResultList(classObjectId, pageIndex, pageCount, lineCount);
}

// The order is built anew for each line, so position refers to the class data as it stands at this
// call.
void clsScreenResultManager::AppendLine(clsScreenContents& page,
                                        const OrvikClient2::clsClassData& classData,
                                        int position) const {
  ScreenFinishOrder(classData).FillLine(page.ResultItems.emplace_back(), position);
}

}  // namespace OrvikScreen2
