#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

#include "client/data/clsRelayData.h"

namespace OrvikClient2 {
class clsRunnerData;
}

namespace OrvikClientCtrl2 {

// One relay class and leg that carries both a change-over limit and a
// restart time: the members of the leg whose previous member is not in by
// the limit start together at the restart time.
struct RelayRestartEntry {
  int classPosition = 0;  // 1-based in the relay class table
  int leg = 0;
  double limit = 0;
  double restart = 0;
  bool done = false;
  QString text;
};

// The restart list of the restart window and the search for its targets.
namespace RelayRestartList {

// The texts the list is written with, read once per rebuild.
struct Texts {
  QString limit;
  QString restart;
  QString done;
};
Texts ResourceTexts();

// Every class and leg from 2 with both times, by limit time, then class
// position, then leg.
QList<RelayRestartEntry> Build(const OrvikClient2::clsRelayData::RelayClassTable& classes,
                               const Texts& texts);
// The positions (0-based) of the entries whose limit is the earliest among
// the entries not done yet; done entries with that limit are among them.
// None when every entry is done.
QList<int> PreSelection(const QList<RelayRestartEntry>& entries);
// The members to restart for the entries, in entry order and, within an
// entry, in the order of its class's teams: a member whose previous member
// finished at or after the limit, or whose previous member is not finished
// while the member is not marked not started.
QList<OrvikClient2::clsRunnerData*> SearchTargets(
    const OrvikClient2::clsRelayData::RelayClassTable& classes,
    const QList<RelayRestartEntry>& entries);

// The lock of one class and leg while it restarts.
QString LockId(int relayClassIndex, int leg);
// The class index and leg of a lock id; empty for any other text.
std::optional<std::pair<int, int>> ParseLockId(const QString& lockId);

}  // namespace RelayRestartList

}  // namespace OrvikClientCtrl2
