#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "client/data/RelayTables.h"
#include "client/entities/clsRunnerData.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {
class RelayDataLink;
class WarningDataLink;
}  // namespace OrvikClient2

// Loading of the relay team table ("RelayTeam.dat"), one relay team a line,
// after the relay classes. Each team entered links the runners of its legs
// to itself and to their neighbouring legs and rechecks them.
namespace OrvikClient2::basRelayTeamTable {

inline const QString kRelayTeamFileName = QStringLiteral("RelayTeam.dat");

using RunnerTable = Platform::KeyedCollection<std::shared_ptr<clsRunnerData>>;

// What the loader needs besides the lines: the event's runners, the relay
// data the teams belong to, and where start-time warnings go (none: dropped).
struct TeamLoadContext {
  const RunnerTable& runners;
  RelayDataLink* relayData = nullptr;
  WarningDataLink* warnings = nullptr;
};

void LoadRelayTeamTable(const QStringList& lines, const TeamLoadContext& context,
                        RelayTables& tables);

}  // namespace OrvikClient2::basRelayTeamTable
