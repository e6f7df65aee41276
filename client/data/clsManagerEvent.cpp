/*
 * Fills a detached editing record from the live event settings and turns that record's date into
 * text. The copy goes one way and field by field, so a setting added to the record later also
 * needs its own line in setEventData, or the record keeps the old value of that field.
 */
#include "client/data/clsManagerEvent.h"

#include "client/data/clsEventData.h"
#include "platform/Format.h"

namespace OrvikClient2 {

void clsManagerEvent::setEventData(const clsEventData& eventData) {
  settings_.EventName1 = eventData.EventName1();
  // False asks for the second name as stored, so an empty one stays empty here and is not written
  // back later as a copy of the first name.
  settings_.EventName2 = eventData.EventName2(false);
  settings_.EventDate = eventData.EventDate();
  settings_.TerrainName = eventData.TerrainName();
  settings_.OfficialHomepage = eventData.OfficialHomepage();
  // This one is read from the source's stored record, while its neighbours go through accessors.
  settings_.FileName = eventData.settings_.FileName;
  settings_.MilliSecOrder = eventData.MilliSecOrder();
  settings_.FormatDisqFlag = eventData.FormatDisqFlag();
  settings_.FormatDisqExpression = eventData.FormatDisqExpression();
  settings_.FormatMissPunchFlag = eventData.FormatMissPunchFlag();
  settings_.FormatMissPunchExpression = eventData.FormatMissPunchExpression();
  settings_.FormatScoreLateFlag = eventData.FormatScoreLateFlag();
  settings_.FormatScoreLateExpression = eventData.FormatScoreLateExpression();
  settings_.IgnoreLatePossibilityFlag = eventData.IgnoreLatePossibilityFlag();
  settings_.IgnoreRankFixAlertIncorrectFlag = eventData.IgnoreRankFixAlertIncorrectFlag();
  settings_.OvernightFlag = eventData.OvernightFlag();
  settings_.RoundedUpFlag = eventData.RoundedUpFlag();
  settings_.CheckGrossTimeOverFlag = eventData.CheckGrossTimeOverFlag();
  settings_.UseMsecForRank = eventData.UseMsecForRank();
  settings_.RankTimeOverLower = eventData.RankTimeOverLower();
  settings_.RankRestartTeamLower = eventData.RankRestartTeamLower();
  settings_.UseDnfResult = eventData.UseDnfResult();
  settings_.IgnoreMissPunch = eventData.IgnoreMissPunch();
  settings_.LateStartAlert = eventData.LateStartAlert();
  settings_.EarlyStartAlert = eventData.EarlyStartAlert();
  settings_.EventId = eventData.EventId();
}

QString clsManagerEvent::EventDateToString(const QString& formatExpression) const {
  // A date of 0.0 means none is set; formatting it would show a zero date as if it were real.
  if (settings_.EventDate == 0.0) return QString();
  return Platform::Format::Value(settings_.EventDate, formatExpression);
}

}  // namespace OrvikClient2
