#pragma once

#include <memory>

#include "forkrelay/data/ForkRelaySortedList.h"

namespace OrvikForkRelay2 {

class clsForkRelayTeamData;

// Every member entry of one stage over all teams of a class, by finish time
// (members without finish last), keyed by the competitor, so a competitor
// stands in it once; gives each member its finish rank in the stage.
class clsForkRelayMemberElps {
 public:
  struct Line {
    clsForkRelayTeamData* Item = nullptr;
    int ItemLabel = 0;  // the member's entry in the stage
    double SortKey = 0.0;
    QString Key;
  };

  explicit clsForkRelayMemberElps(int stageIndex) : stageIndex_(stageIndex) {}
  int StageIndex() const { return stageIndex_; }
  int Count() const { return list_.Count(); }
  // The team of the member entry at that 1-based position.
  clsForkRelayTeamData* ForkRelayTeamData(int orderIndex) const { return list_.At(orderIndex)->Item; }
  const Line& LineAt(int orderIndex) const { return *list_.At(orderIndex); }
  bool Contains(const QString& runnerId) const { return list_.Contains(runnerId); }
  // The line of a listed competitor.
  const Line& LineOf(const QString& runnerId) const;
  // Nothing for an entry without competitor.
  void Add(clsForkRelayTeamData* team, int memberIndex);
  void Remove(clsForkRelayTeamData* team, int memberIndex);
  void Clear() { list_.Clear(); }
  void RefreshRank();

 private:
  int stageIndex_;
  // Lines by reference, so an insertion shifts pointers only.
  ForkRelaySortedList<std::unique_ptr<Line>> list_;
};

}  // namespace OrvikForkRelay2
