#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "client/network/clsNetworkTreeData.h"
#include "client/services/OrvikSystemCheckTypes.h"

// How the system check rates each function from what it reads of the
// network tree and the condition data. Every rating takes the present time
// as an argument, so the same inputs always give the same level and text.
namespace OrvikClient2::SystemCheckRating {

struct FunctionRating {
  OrvikSystemConditionLevel level = OrvikSystemConditionLevel::osclUnknown;
  QString text;
  bool operator==(const FunctionRating&) const = default;
};

// The function keys that nodes announce in the network tree.
inline const QString kCardReader = QStringLiteral("CARD_READER");
inline const QString kPenacheckReport = QStringLiteral("PENACHECK_REPORT");
inline const QString kPersonalReport = QStringLiteral("PERSONAL_REPORT");
inline const QString kResultBoard = QStringLiteral("RESULT_BOARD");
inline const QString kEmitLive = QStringLiteral("EMIT_LIVE");
inline const QString kIntermediateClient = QStringLiteral("INTERMEDIATE_CLINET");

// Green with the computers of every node that runs the function, in tree
// order and joined by ", "; red without a text when none does.
FunctionRating RateRunningFunction(const clsNetworkTreeData::TreeItemSet& nodes,
                                   const QString& functionKey);

// The Emit live links and web intermediate-time clients of every node, one
// line each, joined by "/ov2icd/"; red when none runs, a link failed or was
// silent for five minutes, yellow for a low battery or two silent minutes.
FunctionRating RateIntermediate(const clsNetworkTreeData::TreeItemSet& nodes, const QDateTime& now);

// Whether a result list was printed lately, on an event day with finishers.
// `printHistory` holds "computer,stamp" texts; the settings are the minutes
// to red and to yellow (30 and 20 when empty, not a number or not above 0).
FunctionRating RatePrintResultList(int finishCount, double eventDate,
                                   const QStringList& printHistory, const QString& redMinutes,
                                   const QString& yellowMinutes, const QDateTime& now);

// Whether today's clocks were synchronised since the last clock gap, when at
// least two computers answer network time requests on the event day.
// `syncHistory` holds "SYNC,computer,stamp" and "DIFF,computer,stamp" texts.
FunctionRating RateNetTime(int netTimeComputerCount, double eventDate,
                           const QStringList& syncHistory, const QDateTime& now);

// The more severe of the two levels.
OrvikSystemConditionLevel Worse(OrvikSystemConditionLevel a, OrvikSystemConditionLevel b);

}  // namespace OrvikClient2::SystemCheckRating
