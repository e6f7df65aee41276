/*
 * Keeps one runner's ranks and running totals in tables indexed by leg number, while the lap times
 * themselves are read from the shared lap data on request. The tables start at zero, meaning not
 * ranked or no total, and clsLapRankData fills them through the setters while it computes. Each
 * access by leg passes CheckLeg first.
 */
#include "client/entities/clsLapRankItem.h"

#include "client/entities/clsLapData.h"
#include "platform/Format.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

QString RankText(int32_t rank) { return rank < 1 ? QString() : QString::number(rank); }

}  // namespace

clsLapRankItem::clsLapRankItem(std::shared_ptr<const clsLapData> lapData, int legCount)
    : lapData_(std::move(lapData)),
      lapRanks_(legCount + 1, 0),
      elapseRanks_(legCount + 1, 0),
      elapseTimes_(legCount + 1, 0.0) {}

// The three tables have the same size, so testing one covers all. For 5 legs the size is 6 and
// legs 0 to 5 pass; leg 0 exists but is not filled by the ranking.
void clsLapRankItem::CheckLeg(int legIndex) const {
  if (legIndex < 0 || legIndex >= static_cast<int>(lapRanks_.size()))
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
}

int32_t clsLapRankItem::LapRank(int legIndex) const {
  CheckLeg(legIndex);
  return lapRanks_[legIndex];
}

QString clsLapRankItem::LapRankToString(int legIndex) const { return RankText(LapRank(legIndex)); }

int32_t clsLapRankItem::ElapseRank(int legIndex) const {
  CheckLeg(legIndex);
  return elapseRanks_[legIndex];
}

QString clsLapRankItem::ElapseRankToString(int legIndex) const {
  return RankText(ElapseRank(legIndex));
}

double clsLapRankItem::LapTime(int legIndex) const {
  CheckLeg(legIndex);
  return lapData_->LapTime(legIndex);
}

double clsLapRankItem::ElapseTime(int legIndex) const {
  CheckLeg(legIndex);
  return elapseTimes_[legIndex];
}

QString clsLapRankItem::LapTimeToString(int legIndex, const QString& formatExpression,
                                        const QString& noLap, const QString& skipLap,
                                        const QString& disqLap) const {
  CheckLeg(legIndex);
  return lapData_->LapTimeToString(legIndex, formatExpression, noLap, skipLap, disqLap);
}

QString clsLapRankItem::ElapseTimeToString(int legIndex, const QString& formatExpression,
                                           const QString& noElapse) const {
  // Read first so that a leg out of range raises instead of coming back as noElapse.
  const double total = ElapseTime(legIndex);
  // An exact comparison with 0 works because the table starts at 0 and the ranking stores only
  // sums of positive laps.
  if (lapData_->FreePointFlag() || legIndex > lapData_->LapCount() || total == 0) return noElapse;
  return Platform::Format::Value(total, formatExpression);
}

void clsLapRankItem::SetLapRank(int legIndex, int32_t rank) {
  CheckLeg(legIndex);
  lapRanks_[legIndex] = rank;
}

void clsLapRankItem::SetElapseRank(int legIndex, int32_t rank) {
  CheckLeg(legIndex);
  elapseRanks_[legIndex] = rank;
}

// Also called for totals that get no rank, so a leg can have a running total while its ElapseRank
// is 0.
void clsLapRankItem::SetElapseTime(int legIndex, double time) {
  CheckLeg(legIndex);
  elapseTimes_[legIndex] = time;
}

}  // namespace OrvikClient2
