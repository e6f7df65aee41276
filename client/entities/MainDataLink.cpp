#include "client/entities/MainDataLink.h"

#include "client/entities/basRunnerStatusFiling.h"

namespace OrvikClient2 {

void MainDataLink::CheckRunnerStatus(clsRunnerData& runner, bool remove) {
  basRunnerStatus::CheckStatus(runner, *this, remove);
}

}  // namespace OrvikClient2
