/*
 * Settles on one of two result lists at construction and answers every later question from it. A
 * class with score data uses its score list, any other class its ordinary one, so a position
 * counts in the same list as Count. The lists are referred to, not copied, so the class data must
 * outlive the object.
 */
#include "screen/ScreenFinishOrder.h"

#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreRunnerData.h"
#include "screen/clsScreenResultItem.h"

namespace OrvikScreen2 {

ScreenFinishOrder::ScreenFinishOrder(const OrvikClient2::clsClassData& classData)
    : results_(classData.ResultList()) {
  if (const OrvikClient2::clsScoreClassData* scoreClass = classData.ScoreClassData())
    scoreResults_ = &scoreClass->ResultList();
}

int ScreenFinishOrder::Count() const {
  return scoreResults_ != nullptr ? scoreResults_->Count() : results_.Count();
}

const OrvikClient2::clsRunnerData* ScreenFinishOrder::RunnerData(int position) const {
  return scoreResults_ != nullptr ? scoreResults_->ScoreRunnerData(position)->RunnerDataObject()
                                  : results_.RunnerData(position);
}

int ScreenFinishOrder::Rank(const OrvikClient2::clsRunnerData& runner) const {
  // The runner's own stored rank is used here, without checking that the runner stands in the
  // list.
  if (scoreResults_ == nullptr) return runner.Rank();
  // Compares object addresses, so another object for the same competitor is not found and gives 0.
  for (int position = 1; position <= scoreResults_->Count(); ++position)
    if (scoreResults_->ScoreRunnerData(position)->RunnerDataObject() == &runner)
      return scoreResults_->ScoreRunnerData(position)->Rank();
  return 0;
}

void ScreenFinishOrder::FillLine(clsScreenResultItem& line, int position) const {
  if (scoreResults_ != nullptr)
    line.setScoreRunnerDataObject(*scoreResults_->ScoreRunnerData(position));
  else
    line.setRunnerDataObject(*results_.RunnerData(position));
}

}  // namespace OrvikScreen2
