#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "client/score/clsScoreLegData.h"

namespace OrvikClient2 {

class clsScoreData;

// The legs the score runners ran, as the score document lists them.
namespace ScoreLegList {

// Every leg id of every runner with checks, in the order they first appear
// in the score runner table (identity order); times play no part. A runner
// with an empty check list adds S-F.
QStringList LegIds(const clsScoreData& scoreData);

// One leg of the list, ranked: its runners by ascending time, equal times
// sharing the rank of the first of them.
struct RankedLeg {
  clsScoreLegData Leg;
  int Rank = 0;
};

// The runners' timed runs of the leg `legId` (its first two "-" pieces),
// fastest first; among equal times the runner later in the table (of the
// higher identity) comes first. Legs of negative time are left out.
QList<RankedLeg> RankedLegs(const clsScoreData& scoreData, const QString& legId);

}  // namespace ScoreLegList

}  // namespace OrvikClient2
