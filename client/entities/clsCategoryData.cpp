#include "client/entities/clsCategoryData.h"

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralFiles.h"

namespace OrvikClient2 {

void clsCategoryData::setCategoryName(const QString& name) {
  categoryName_ = name;
  objectId_ = QStringLiteral("CATEGORY_") + name;
}

QString clsCategoryData::RankFixRecordTimeTypeToString() const {
  if (rankFixRecordTime_ == kNoTime) return QStringLiteral("all");
  if (rankFixRecordTime_ == kNoRecordTime) return QStringLiteral("none");
  return QStringLiteral("normal");
}

QString clsCategoryData::FileName() const {
  return Common::CbasGeneral::ToSinglePathComponent(categoryName_);
}

void clsCategoryData::RefreshResultList() {
  if (resultListRefreshed_) resultList_.RefreshCategoryRank();
}

// Unlike a class, a category does not look at no-timing legs: its runners run
// different courses.
void clsCategoryData::CalculateRankFixRecordTime(double baseTime) {
  const clsRunnerData* lastOut = notFinishList_.LastCompetingRunner();
  if (lastOut == nullptr) {
    rankFixRecordTime_ = kNoTime;  // nobody out, or only runners outside the competition
    return;
  }
  const double elapsed = baseTime - lastOut->StartTime();
  rankFixRecordTime_ = elapsed > 0 ? elapsed : kNoRecordTime;
}

}  // namespace OrvikClient2
