#pragma once

#include <QString>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsRelayTeamData;

// What a relay team asks of the relay data that owns it: the event's display
// settings for relay results, the attribute names its memo and not-compete
// flag are built from, and the refresh bookkeeping of its status check. The
// relay data implements it; a team keeps only this link to its owner.
class RelayDataLink {
 public:
  virtual ~RelayDataLink() = default;

  // Fraction of a second shown in texts: 0 none, 1 tenths, 2 hundredths.
  virtual int MilliSecOrder() const = 0;
  // The result text of a disqualified team.
  virtual QString DisqualifyExpression() const = 0;
  // 2 selects the second name form of teams, clubs and countries.
  virtual int TeamNameDefault() const = 0;
  virtual int ClubNameDefault() const = 0;
  virtual int CountryNameDefault() const = 0;
  // Attribute names in their order, each keyed by itself.
  virtual const Platform::KeyedCollection<QString>& RelayTeamDataNotCompeteFieldTable() const = 0;
  virtual const Platform::KeyedCollection<QString>& RelayTeamDataMemoFieldTable() const = 0;

  // Keeps the team's state before the first change of a batch.
  virtual void AddRelayTeamToCheckTable(const clsRelayTeamData& team) = 0;
  // A team's lists changed: the next refresh ranks them and reports.
  virtual void SetRefreshFlag(bool flag) = 0;
};

}  // namespace OrvikClient2
