#include "client/entities/clsClubMemberData.h"

#include <algorithm>

#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {

void clsClubMemberData::Add(const QString& clubName1, const clsRunnerData& runner) {
  // A runner of a team without a club is listed nowhere.
  if (clubName1.isEmpty()) return;
  if (!clubs_.HasKey(clubName1)) clubs_.Add(MemberList(), clubName1);
  MemberList& members = *clubs_.Find(clubName1);
  const clsClubMemberItem item{runner.RunnerName1(), runner.RunnerName2(), runner.Sex(),
                               runner.Age()};
  // QString compares by UTF-16 code unit, as the lists are ordered.
  const auto place = std::lower_bound(members.begin(), members.end(), item.RunnerName1,
                                      [](const clsClubMemberItem& member, const QString& name) {
                                        return member.RunnerName1 < name;
                                      });
  members.insert(place, item);
}

}  // namespace OrvikClient2
