#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "client/base/OrvikEntityTypes.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsRunnerData;

// One runner listed under a club: copies of the runner's values when it was added.
struct clsClubMemberItem {
  QString RunnerName1;
  QString RunnerName2;
  OrvikRunnerSex Sex = OrvikRunnerSex::None;
  int32_t Age = 0;
};

// The runners of the relay teams grouped by the teams' first club name, each
// club's list in ascending order of the first name (by character code, so
// upper case comes first). The relay views offer them when a team's members
// are chosen. Club names are keys: two that differ only in case share a list.
class clsClubMemberData {
 public:
  using MemberList = QList<clsClubMemberItem>;
  using ClubTable = Platform::KeyedCollection<MemberList>;

  const ClubTable& mClubMemberTable() const { return clubs_; }
  void setClubMemberTable(const ClubTable& table) { clubs_ = table; }

  // Adds a copy of the runner's names, sex and age to the club's list, before
  // the first member whose first name is not below the runner's, so among
  // equal names the member added last stands first. The same runner added
  // twice stands there twice; without a club name nothing is added.
  void Add(const QString& clubName1, const clsRunnerData& runner);
  // nullptr when the club has no list.
  const MemberList* ClubMemberList(const QString& clubName1) const {
    return clubs_.Find(clubName1);
  }

 private:
  ClubTable clubs_;
};

}  // namespace OrvikClient2
