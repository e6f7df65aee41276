/*
 * Files runners under their club, creating a club's list at its first member and keeping it sorted
 * by first name.
 */
#include "client/entities/clsClubMemberData.h"

#include <algorithm>

#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {

void clsClubMemberData::Add(const QString& ClubName1, const clsRunnerData& RunnerData) {
  if (ClubName1.isEmpty()) return;
  MemberList* members = mClubMemberTable.Find(ClubName1);
  if (members == nullptr) {
    mClubMemberTable.Add(MemberList(), ClubName1);
    // Looked up again because the pointer must reach the list held in the table, not the temporary
    // passed to Add.
    members = mClubMemberTable.Find(ClubName1);
  }
  const clsClubMemberItem item{RunnerData.RunnerName1(), RunnerData.RunnerName2(),
                               RunnerData.Sex(), RunnerData.Age()};
  // The first member whose name is not below the new one, by bisection.
  const auto place = std::lower_bound(
      members->begin(), members->end(), item.RunnerName1,
      [](const clsClubMemberItem& member, const QString& name) { return member.RunnerName1 < name; });
  // Inserting here keeps the order the next bisection relies on.
  members->insert(place, item);
}

}  // namespace OrvikClient2
