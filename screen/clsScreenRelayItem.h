/*
 * Declares the relay counterpart of clsScreenResultItem, a plain value with no tie to its team
 * once filled.
 */
#pragma once

#include <QString>

#include "screen/clsScreenResultItem.h"

namespace OrvikClient2 {
class clsRelayTeamData;
}

namespace OrvikScreen2 {

// One relay team's line of a relay page.
class clsScreenRelayItem {
 public:
  QString RelayTeamObjectId, TeamName, TeamName1, TeamName2;
  QString ClubName, ClubName1, ClubName2, CountryName, CountryName1, CountryName2;
  QString RankToString, ResultToString, Memo;
  // Shares the colour numbers of the runner lines.
  qint32 ForeColor = clsScreenResultItem::kWhite;
  bool StrongFlag = false;

  void setRelayTeamDataObject(const OrvikClient2::clsRelayTeamData& team);
  QString SerializedExpression() const;
  // False when the reader cannot take all fifteen fields.
  bool setSerializedExpression(const QString& text);
};

}  // namespace OrvikScreen2
