#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "client/data/RelayTables.h"
#include "client/entities/clsInterPointData.h"
#include "platform/KeyedCollection.h"

// Loading of the relay class table ("RelayClass.dat"), one relay class a
// line, after the main tables whose intermediate points it names.
namespace OrvikClient2::basRelayClassTable {

inline const QString kRelayClassFileName = QStringLiteral("RelayClass.dat");

using PointTable = Platform::KeyedCollection<std::shared_ptr<clsInterPointData>>;

// Each class's result list starts with the event's ranking options.
void LoadRelayClassTable(const QStringList& lines, const PointTable& points,
                         const RelayRankingOptions& ranking, RelayTables& tables);

}  // namespace OrvikClient2::basRelayClassTable
