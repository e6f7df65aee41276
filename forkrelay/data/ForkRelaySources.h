#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace OrvikClient2 {
class clsRunnerData;
}

namespace OrvikForkRelay2 {

struct ForkRelayFirstLaps {
  int LapCount = 0;
  double LapTime1 = 0.0;
  double LapTime2 = 0.0;
};

// What the forked-relay data set reads of the event: the client system
// binding fills it from its data objects and channels; tests fill it directly.
struct ForkRelaySources {
  std::function<OrvikClient2::clsRunnerData*(const QString& runnerId)> runner;
  // The first two laps of a competitor's card, as the hand-over order reads them.
  std::function<ForkRelayFirstLaps(const QString& runnerId, bool ignoreManualLap)> lapData;
  std::function<QStringList()> classLines;
  std::function<QStringList()> teamLines;
  // The main data's events of the refresh: type and object identity.
  std::function<QList<std::pair<int, QString>>()> dataEvents;
  std::function<int()> milliSecOrder;
  // The event ranks in tenths of a second even where it shows none.
  std::function<bool()> useMsecForRank;
  // The event's disqualification text when it sets one, else empty.
  std::function<QString()> disqualifyExpression;
  std::function<QString(const QString& itemName, const QString& defaultValue)> personalItem;
  // Shows the errors of a load; none leaves them in the error list only.
  std::function<void(const QStringList& errors)> showErrors;
};

}  // namespace OrvikForkRelay2
