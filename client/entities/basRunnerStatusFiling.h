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
// Afterwards the next leg of the change-over links is checked when this
// finish changed, and so on along the links (each runner once, so links that
// form a loop end the walk); the relay team of the last runner checked
// follows.
//
// A step that fails (a runner whose identity is already in the main data's
// runner table fails with DuplicateKey) takes back the steps before it and
// restores the runner's values, so the runner is filed exactly as before the
// check; the error then goes to the caller.
void CheckStatus(clsRunnerData& runner, MainDataLink& mainData, bool remove);

}  // namespace OrvikClient2::basRunnerStatus
