#pragma once

#include <QString>
#include <cstdint>

#include "common/CbasGeneralTime.h"

namespace OrvikClient2 {

// The settings of the event as a whole, with their defaults. The live
// settings and the detached record the event manager edits hold the same
// values; keeping them in one place keeps their defaults in step, which is
// what decides whether a setting is written to "Event.dat" at all.
struct EventSettings {
  // The start alerts' default tolerance, built the way a read value is, so
  // that a tolerance read back from the file compares equal to it.
  static double AlertSeconds(int32_t seconds) { return seconds * Common::CbasGeneral::kOneSecond; }
  static inline const QString kDefaultDisqExpression = QStringLiteral("DISQ");
  static inline const QString kDefaultScoreLateExpression = QStringLiteral("LATE");
  static constexpr int32_t kDefaultAlertSeconds = 10;

  QString EventId;
  QString EventName1;
  QString EventName2;
  double EventDate = 0.0;
  QString TerrainName;
  QString FileName;
  QString OfficialHomepage;
  int32_t MilliSecOrder = 0;
  bool FormatDisqFlag = true;
  QString FormatDisqExpression = kDefaultDisqExpression;
  bool FormatMissPunchFlag = true;
  QString FormatMissPunchExpression = kDefaultDisqExpression;
  bool FormatScoreLateFlag = true;
  QString FormatScoreLateExpression = kDefaultScoreLateExpression;
  bool IgnoreLatePossibilityFlag = false;
  bool IgnoreRankFixAlertIncorrectFlag = false;
  bool OvernightFlag = false;
  bool RoundedUpFlag = false;
  bool CheckGrossTimeOverFlag = false;
  bool UseMsecForRank = false;
  bool RankTimeOverLower = false;
  bool RankRestartTeamLower = false;
  bool UseDnfResult = false;
  bool IgnoreMissPunch = false;
  double LateStartAlert = AlertSeconds(kDefaultAlertSeconds);
  double EarlyStartAlert = AlertSeconds(kDefaultAlertSeconds);
};

}  // namespace OrvikClient2
