#pragma once

namespace OrvikClient2 {
class MainDataLink;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClient2::basRunnerStatus {

// The whole status check of one runner: computes its values, then files it in
// exactly the tables, lists and counts of its status, moving it only where
// its status, start, finish or result changed, so that a check that changes
// nothing touches no list. With remove the runner leaves every table.
// Afterwards the next relay leg is checked when this finish changed, or else
// the relay team.
//
// A runner whose identity is already in the main data's runner table fails
// with DuplicateKey after its new values were set and before any count or
// list changed; it then stands in no table.
void CheckStatus(clsRunnerData& runner, MainDataLink& mainData, bool remove);

}  // namespace OrvikClient2::basRunnerStatus
