#include "screen/clsScreenResultManager.h"

#include "client/entities/clsClassData.h"

namespace OrvikScreen2 {

int clsScreenResultManager::ListCount(const OrvikClient2::clsClassData& classData) const {
  return classData.ResultList().Count();
}

void clsScreenResultManager::InitPage(clsScreenContents& page, const QString& classObjectId,
                                      int pageIndex, int pageCount, int lineCount) const {
  page.InitByResultList(classObjectId, pageIndex, pageCount, lineCount);
}

void clsScreenResultManager::AppendLine(clsScreenContents& page,
                                        const OrvikClient2::clsClassData& classData,
                                        int position) const {
  page.ResultItems.emplace_back().setRunnerDataObject(*classData.ResultList().RunnerData(position));
}

}  // namespace OrvikScreen2
