#pragma once

#include <QString>
#include <memory>

#include "client/score/clsScoreSystem.h"
#include "client/system/ClientComponent.h"

namespace OrvikClient2 {

class clsScoreCardManager;

// The score-orienteering desk's side of the client system, built after the
// data system: the score system that records the desk's decisions, and a new
// score card manager for every card operation.
class ScoreCardManagerComponent : public ClientComponent {
 public:
  void Init(clsClientSystem& clientSystem) override;

  clsScoreSystem* ScoreSystemObject() { return &scoreSystem_; }
  // A card-reading operation, waiting for its first card.
  std::unique_ptr<clsScoreCardManager> StartCardReading(bool inputStartNumber,
                                                        bool allowMultiCardUse);
  // An operation on a known runner: a recalculation, the runner's card
  // window or a result edit preview. nullptr when the event has no score
  // data or no such runner.
  std::unique_ptr<clsScoreCardManager> StartExtraOperation(const QString& runnerObjectId);

 private:
  clsScoreSystem scoreSystem_;
};

}  // namespace OrvikClient2
