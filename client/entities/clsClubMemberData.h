#pragma once

#include <QList>
#include <QString>

#include "client/entities/OrvikEntityTypes.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsRunnerData;

// One runner as a club's member list shows it: a copy taken when the runner
// was added, which later changes of the runner do not reach.
struct clsClubMemberItem {
  QString RunnerName1;
  QString RunnerName2;
  OrvikRunnerSex Sex = OrvikRunnerSex::None;
  qint32 Age = 0;
};

// The runners of each club, for the relay views that pick team members from
// a team's club. Each club's list runs in ascending order of RunnerName1
// (character codes, so case matters); club names are compared without
// regard to letter case. Lists only grow; the relay data makes a new object
// for each load.
class clsClubMemberData {
 public:
  using MemberList = QList<clsClubMemberItem>;
  using ClubMemberTable = Platform::KeyedCollection<MemberList>;

  // Every club's list, keyed by club name; readable and replaceable whole.
  ClubMemberTable mClubMemberTable;

  // Adds a copy of the runner to the club's list, before the first member
  // whose name is not below it (so among equal names the one added last
  // stands first). The same runner added twice stands twice. An empty club
  // name adds nothing.
  void Add(const QString& ClubName1, const clsRunnerData& RunnerData);
  // The club's list; nullptr when the club has none.
  const MemberList* ClubMemberList(const QString& ClubName1) const {
    return mClubMemberTable.Find(ClubName1);
  }
};

}  // namespace OrvikClient2
