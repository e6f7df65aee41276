/*
 * Collects changes in arrival order and hands them out as groups, each with its joined text and
 * the single changes behind it.
 */
#include "client/network/SyncChangeQueue.h"

#include <utility>

#include "common/DelimiterTokens.h"

namespace OrvikClient2 {

using Common::DelimiterTokens::kLineDelimiter;

void SyncChangeQueue::Add(Change change) {
  changes_.push_back(std::move(change));
}

void SyncChangeQueue::ForgetOrigin(qint16 origin) {
  for (Change& change : changes_)
    if (change.origin == origin) change.origin = 0;
}

std::vector<SyncChangeQueue::Group> SyncChangeQueue::TakeGroups() {
  std::vector<Group> groups;
  // The queue is emptied before the loop, so the changes can be moved out of the old list.
  for (Change& change : std::exchange(changes_, {})) {
    Group* last = groups.empty() ? nullptr : &groups.back();
    // Only the last group may grow, which keeps arrival order: names A, A, B, A give three groups.
    // The delimiter counts too: 16000 characters and a change of 400 pass 16384, so a new group
    // starts.
    if (!last || last->dataName != change.dataName ||
        last->lines.size() + kLineDelimiter.size() + change.lines.size() > kMaxJoinedChars) {
      // The text is copied because the change itself, with its own lines, is moved into the group
      // below.
      groups.push_back({change.dataName, change.lines, {}});
      last = &groups.back();
    } else {
      last->lines += kLineDelimiter;
      last->lines += change.lines;
    }
    last->changes.push_back(std::move(change));
  }
  return groups;
}

}  // namespace OrvikClient2
