/*
 * Makes a new score card manager for each card operation, all working on the one score system held
 * here. Init() gives that system its client system and has to come before the first operation. The
 * caller owns the manager it receives.
 */
#include "client/system/ScoreCardManagerComponent.h"

#include "client/score/clsScoreCardManager.h"
#include "client/score/clsScoreData.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClient2 {

void ScoreCardManagerComponent::Init(clsClientSystem& clientSystem) {
  scoreSystem_.DataSet(&clientSystem);
}

std::unique_ptr<clsScoreCardManager> ScoreCardManagerComponent::StartCardReading(
    bool inputStartNumber, bool allowMultiCardUse) {
  auto manager = std::make_unique<clsScoreCardManager>();
  manager->InitByReader(&scoreSystem_, inputStartNumber, allowMultiCardUse);
  return manager;
}

std::unique_ptr<clsScoreCardManager> ScoreCardManagerComponent::StartExtraOperation(
    const QString& runnerObjectId) {
  clsScoreData* scoreData = scoreSystem_.ScoreDataObject();
  // Missing score data and an unknown runner both leave this pointer null, so no manager is made
  // for either and the caller has to check the result.
  const clsScoreRunnerData* runner =
      scoreData ? scoreData->ScoreRunnerData(runnerObjectId, true) : nullptr;
  if (!runner) return nullptr;
  auto manager = std::make_unique<clsScoreCardManager>();
  manager->InitByExtraOperation(&scoreSystem_, runner);
  return manager;
}

}  // namespace OrvikClient2
