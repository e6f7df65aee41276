/*
 * Keeps one stage's members in finish order and writes each one's place back to their team. Add
 * and Remove find the competitor through the team's stage and entry number, so a team that
 * reorders its members must be taken out first and added again afterwards. The sort key is fixed
 * when a line is added; a changed finish time needs a new line.
 */
#include "forkrelay/data/clsForkRelayMemberElps.h"

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsRunnerData.h"
#include "forkrelay/data/clsForkRelayTeamData.h"

namespace OrvikForkRelay2 {

namespace {

// After every time of day.
constexpr double kNoFinishKey = 10.0;

}  // namespace

void clsForkRelayMemberElps::Add(clsForkRelayTeamData* team, int memberIndex) {
  const QString id = team->MemberId(stageIndex_, memberIndex);
  if (id.isEmpty()) return;
  const OrvikClient2::clsRunnerData* runner = team->Member(stageIndex_, memberIndex);
  auto line = std::make_unique<Line>();
  line->Item = team;
  line->ItemLabel = memberIndex;
  line->SortKey = runner != nullptr && runner->FinishTime() > 0 ? runner->FinishTime() : kNoFinishKey;
  line->Key = id;
  list_.Insert(
      std::move(line), id, [](const std::unique_ptr<Line>& listed) { return listed->SortKey; },
      [](const std::unique_ptr<Line>& listed) { return listed->Key; });
}

void clsForkRelayMemberElps::Remove(clsForkRelayTeamData* team, int memberIndex) {
  const QString id = team->MemberId(stageIndex_, memberIndex);
  if (id.isEmpty()) return;
  // The competitor's line may stem from another team or entry, so the id alone must not decide
  // what goes.
  list_.Erase(id, [team, memberIndex](const std::unique_ptr<Line>& listed) {
    return listed->Item == team && listed->ItemLabel == memberIndex;
  });
}

const clsForkRelayMemberElps::Line& clsForkRelayMemberElps::LineOf(const QString& runnerId) const {
  for (const auto& line : list_.Entries())
    if (line->Key == runnerId) return *line;
  throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument, runnerId);
}

void clsForkRelayMemberElps::RefreshRank() {
  int position = 0;
  double previousKey = 0.0;
  int rank = 0;
  for (const auto& entry : list_.Entries()) {
    const Line& line = *entry;
    const OrvikClient2::clsRunnerData* member = line.Item->Member(stageIndex_, line.ItemLabel);
    int memberRank = 0;
    if (member != nullptr && member->FinishTime() > 0) {
      // Only members with a ranking place move the count on: finishes 0.45, 0.45 and 0.46 give 1,
      // 1 and 3, and a disqualified member between them leaves no gap.
      if (member->RankingPlaceFlag()) {
        ++position;
        if (line.SortKey != previousKey) rank = position;
        memberRank = rank;
        previousKey = line.SortKey;
      } else {
        memberRank = member->DisqualifyFlag() ? -2 : member->NotCompeteFlag() ? -1 : -2;
      }
    }
    line.Item->setMemberFinishRank(stageIndex_, line.ItemLabel, memberRank);
  }
}

}  // namespace OrvikForkRelay2
