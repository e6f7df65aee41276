/*
 * Feeds start lists to the pager: ListCount sizes a class's list, InitPage sets up a page for part
 * of it, and AppendLine adds one runner to that page's StartItems.
 */
#include "screen/clsScreenStartManager.h"

#include "client/entities/clsClassData.h"

namespace OrvikScreen2 {

int clsScreenStartManager::ListCount(const OrvikClient2::clsClassData& classData) const {
  return classData.StartList().Count();
}

void clsScreenStartManager::InitPage(clsScreenContents& page, const QString& classObjectId,
                                     int pageIndex, int pageCount, int lineCount) const {
  page.InitByStartList(classObjectId, pageIndex, pageCount, lineCount);
}

void clsScreenStartManager::AppendLine(clsScreenContents& page,
                                       const OrvikClient2::clsClassData& classData,
                                       int position) const {
  // RunnerData is dereferenced unchecked, so position must name an entry for which it returns an
  // object.
  page.StartItems.emplace_back().setRunnerDataObject(*classData.StartList().RunnerData(position));
}

}  // namespace OrvikScreen2
