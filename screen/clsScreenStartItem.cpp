/*
 * Fills a start page's line from a runner and carries it between nodes as delimited text. The
 * copied texts make the line independent of the runner, so a later change of start time shows only
 * once the line is filled again.
 */
#include "screen/clsScreenStartItem.h"

#include "client/entities/clsRunnerData.h"
#include "common/DelimiterTokens.h"
#include "screen/ScreenLineText.h"

namespace OrvikScreen2 {

void clsScreenStartItem::setRunnerDataObject(const OrvikClient2::clsRunnerData& runner) {
  RunnerObjectId = runner.ObjectId();
  RunnerName = runner.RunnerName();
  RunnerName1 = runner.RunnerName1();
  RunnerName2 = runner.RunnerName2();
  ClubName = runner.ClubName();
  ClubName1 = runner.ClubName1();
  ClubName2 = runner.ClubName2();
  CountryName = runner.CountryName();
  CountryName1 = runner.CountryName1();
  CountryName2 = runner.CountryName2();
  // Asks for hours and minutes only.
  StartTimeToString = runner.StartListStartTimeToString(QStringLiteral("h\\:nn"), 0);
}

// Eleven fields, without the colour, emphasis and memo of a result line; the order must match the
// reader below.
QString clsScreenStartItem::SerializedExpression() const {
  return QStringList{RunnerObjectId, RunnerName1, RunnerName2,  RunnerName,
                     ClubName1,      ClubName2,   ClubName,     CountryName1,
                     CountryName2,   CountryName, StartTimeToString}
      .join(Common::DelimiterTokens::kResultScreenFieldDelimiter);
}

// All eleven fields are required, with no shorter form accepted.
bool clsScreenStartItem::setSerializedExpression(const QString& text) {
  ScreenLineText::FieldReader reader(text);
  reader.Text(RunnerObjectId).Text(RunnerName1).Text(RunnerName2).Text(RunnerName);
  reader.Text(ClubName1).Text(ClubName2).Text(ClubName);
  reader.Text(CountryName1).Text(CountryName2).Text(CountryName).Text(StartTimeToString);
  return reader.Ok();
}

}  // namespace OrvikScreen2
