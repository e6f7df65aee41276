#pragma once

#include <QString>
#include <cstdint>

#include "client/data/EventSettings.h"

namespace OrvikClient2 {

class clsEventData;

// The event settings detached for editing: plain values that start at the
// settings' defaults or as a copy of the live settings, and that the live
// settings write to the event's channel on Refresh. The record itself raises
// nothing, reads and writes no file and never touches the channel.
class clsManagerEvent {
 public:
  // Overwrites every field with the live settings (the second name as
  // stored, not filled in from the first).
  void setEventData(const clsEventData& eventData);

  QString EventName1() const { return settings_.EventName1; }
  void setEventName1(const QString& value) { settings_.EventName1 = value; }
  QString EventName2() const { return settings_.EventName2; }
  void setEventName2(const QString& value) { settings_.EventName2 = value; }
  double EventDate() const { return settings_.EventDate; }
  void setEventDate(double value) { settings_.EventDate = value; }
  // Empty without a date.
  QString EventDateToString(
      const QString& formatExpression = QStringLiteral("yyyy\\/mm\\/dd")) const;
  QString OfficialHomepage() const { return settings_.OfficialHomepage; }
  void setOfficialHomepage(const QString& value) { settings_.OfficialHomepage = value; }
  QString FileName() const { return settings_.FileName; }
  void setFileName(const QString& value) { settings_.FileName = value; }
  QString TerrainName() const { return settings_.TerrainName; }
  void setTerrainName(const QString& value) { settings_.TerrainName = value; }
  int32_t MilliSecOrder() const { return settings_.MilliSecOrder; }
  void setMilliSecOrder(int32_t value) { settings_.MilliSecOrder = value; }
  bool FormatDisqFlag() const { return settings_.FormatDisqFlag; }
  void setFormatDisqFlag(bool value) { settings_.FormatDisqFlag = value; }
  bool FormatMissPunchFlag() const { return settings_.FormatMissPunchFlag; }
  void setFormatMissPunchFlag(bool value) { settings_.FormatMissPunchFlag = value; }
  bool FormatScoreLateFlag() const { return settings_.FormatScoreLateFlag; }
  void setFormatScoreLateFlag(bool value) { settings_.FormatScoreLateFlag = value; }
  bool IgnoreLatePossibilityFlag() const { return settings_.IgnoreLatePossibilityFlag; }
  void setIgnoreLatePossibilityFlag(bool value) { settings_.IgnoreLatePossibilityFlag = value; }
  bool IgnoreRankFixAlertIncorrectFlag() const { return settings_.IgnoreRankFixAlertIncorrectFlag; }
  void setIgnoreRankFixAlertIncorrectFlag(bool value) {
    settings_.IgnoreRankFixAlertIncorrectFlag = value;
  }
  // The texts are kept whether or not their flags are on.
  QString FormatDisqExpression() const { return settings_.FormatDisqExpression; }
  void setFormatDisqExpression(const QString& value) { settings_.FormatDisqExpression = value; }
  QString FormatMissPunchExpression() const { return settings_.FormatMissPunchExpression; }
  void setFormatMissPunchExpression(const QString& value) {
    settings_.FormatMissPunchExpression = value;
  }
  QString FormatScoreLateExpression() const { return settings_.FormatScoreLateExpression; }
  void setFormatScoreLateExpression(const QString& value) {
    settings_.FormatScoreLateExpression = value;
  }
  QString EventId() const { return settings_.EventId; }
  void setEventId(const QString& value) { settings_.EventId = value; }
  bool OvernightFlag() const { return settings_.OvernightFlag; }
  void setOvernightFlag(bool value) { settings_.OvernightFlag = value; }
  bool RoundedUpFlag() const { return settings_.RoundedUpFlag; }
  void setRoundedUpFlag(bool value) { settings_.RoundedUpFlag = value; }
  bool CheckGrossTimeOverFlag() const { return settings_.CheckGrossTimeOverFlag; }
  void setCheckGrossTimeOverFlag(bool value) { settings_.CheckGrossTimeOverFlag = value; }
  bool UseMsecForRank() const { return settings_.UseMsecForRank; }
  void setUseMsecForRank(bool value) { settings_.UseMsecForRank = value; }
  bool RankTimeOverLower() const { return settings_.RankTimeOverLower; }
  void setRankTimeOverLower(bool value) { settings_.RankTimeOverLower = value; }
  bool RankRestartTeamLower() const { return settings_.RankRestartTeamLower; }
  void setRankRestartTeamLower(bool value) { settings_.RankRestartTeamLower = value; }
  bool UseDnfResult() const { return settings_.UseDnfResult; }
  void setUseDnfResult(bool value) { settings_.UseDnfResult = value; }
  bool IgnoreMissPunch() const { return settings_.IgnoreMissPunch; }
  void setIgnoreMissPunch(bool value) { settings_.IgnoreMissPunch = value; }
  double LateStartAlert() const { return settings_.LateStartAlert; }
  void setLateStartAlert(double value) { settings_.LateStartAlert = value; }
  double EarlyStartAlert() const { return settings_.EarlyStartAlert; }
  void setEarlyStartAlert(double value) { settings_.EarlyStartAlert = value; }

  // All values at once, for the live settings' writer.
  const EventSettings& Settings() const { return settings_; }

 private:
  EventSettings settings_;
};

}  // namespace OrvikClient2
