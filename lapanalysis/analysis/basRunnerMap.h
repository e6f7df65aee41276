#pragma once

#include <memory>
#include <vector>

namespace Telvane2 {

class clsAnalyzedGeneralData;
class clsAnalyzedRunnerData;

// The runner map: runners who lost time on the same legs lie close together,
// a faultless run at the centre. Classical scaling of city-block distances
// between the runners' miss-time vectors, eigenvalues by threshold Jacobi.
namespace basRunnerMap {

// Runners without a time result read (0, 0); fewer than five timed runners
// leave the timed ones as they were; when nobody lost time they all sit at
// the origin. An eigenvalue below zero among the two largest, a zero scale
// or more than 32,766 timed runners raise Platform::RuntimeError and write
// no timed runner's co-ordinates; no co-ordinate is ever non-finite.
void Place(const std::vector<std::shared_ptr<clsAnalyzedRunnerData>>& fullSet, int controlCount,
           clsAnalyzedGeneralData& general);

}  // namespace basRunnerMap
}  // namespace Telvane2
