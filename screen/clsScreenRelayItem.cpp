/*
 * Fills a relay page's line from a team and carries it between nodes as delimited text.
 * setRelayTeamDataObject copies the texts, so the line no longer depends on the team object.
 * SerializedExpression and setSerializedExpression must keep the same field order, because fields
 * are known by position alone.
 */
#include "screen/clsScreenRelayItem.h"

#include "client/entities/clsRelayTeamData.h"
#include "common/DelimiterTokens.h"
#include "screen/ScreenLineText.h"

namespace OrvikScreen2 {

void clsScreenRelayItem::setRelayTeamDataObject(const OrvikClient2::clsRelayTeamData& team) {
  RelayTeamObjectId = team.ObjectId();
  TeamName = team.TeamName();
  TeamName1 = team.TeamName1();
  TeamName2 = team.TeamName2();
  ClubName = team.ClubName();
  ClubName1 = team.ClubName1();
  ClubName2 = team.ClubName2();
  CountryName = team.CountryName();
  CountryName1 = team.CountryName1();
  CountryName2 = team.CountryName2();
  // The rank number alone: the words of the other statuses stay empty.
  RankToString = team.RankToString(QString(), QString(), QString(), QString());
  ResultToString = team.ResultToString(0, false);
  Memo = team.Memo();
  // Colour and emphasis go back to plain, so a highlight has to be set after this call.
  ForeColor = clsScreenResultItem::kWhite;
  StrongFlag = false;
}

// Fifteen fields, with the two numbered parts of each name before the whole name, unlike the order
// of declaration.
QString clsScreenRelayItem::SerializedExpression() const {
  return QStringList{RelayTeamObjectId, TeamName1,    TeamName2,      TeamName,
                     ClubName1,         ClubName2,    ClubName,       CountryName1,
                     CountryName2,      CountryName,  RankToString,   ResultToString,
                     Memo,              QString::number(ForeColor), ScreenLineText::FlagText(StrongFlag)}
      .join(Common::DelimiterTokens::kResultScreenFieldDelimiter);
}

// Members are filled while reading, so after a false result the line may hold a mix of old and new
// fields.
bool clsScreenRelayItem::setSerializedExpression(const QString& text) {
  ScreenLineText::FieldReader reader(text);
  reader.Text(RelayTeamObjectId).Text(TeamName1).Text(TeamName2).Text(TeamName);
  reader.Text(ClubName1).Text(ClubName2).Text(ClubName);
  reader.Text(CountryName1).Text(CountryName2).Text(CountryName);
  reader.Text(RankToString).Text(ResultToString).Text(Memo).Number(ForeColor).Flag(StrongFlag);
  return reader.Ok();
}

}  // namespace OrvikScreen2
