/*
 * Turns a runner or a relay team into the three texts of an approaching line, and converts that
 * line to and from its delimited form.
 */
#include "screen/clsScreenApproachItem.h"

#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "common/DelimiterTokens.h"
#include "screen/ScreenLineText.h"

namespace OrvikScreen2 {

namespace {
const QString kNumberFormat = QStringLiteral("(000)");
}

void clsScreenApproachItem::setRunnerDataObject(const OrvikClient2::clsRunnerData& runner) {
  ClassName = runner.ClassName();
  RunnerTeamName = runner.RunnerName();
  RunnerTeamNumber = runner.StartNumberToString(kNumberFormat);
}

void clsScreenApproachItem::setRelayTeamDataObject(const OrvikClient2::clsRelayTeamData& team) {
  ClassName = team.RelayClassName();
  RunnerTeamName = team.TeamName();
  // Members count from 1, so with two finished the third is on the course. With no such member the
  // number stays empty.
  const OrvikClient2::clsRunnerData* onCourse = team.Member(team.FinishedMemberCount() + 1);
  RunnerTeamNumber = onCourse != nullptr ? onCourse->StartNumberToString(kNumberFormat) : QString();
}

QString clsScreenApproachItem::SerializedExpression() const {
  // The order must match the reads in setSerializedExpression, which differ from the order of the
  // fields' declaration.
  return QStringList{RunnerTeamName, ClassName, RunnerTeamNumber}.join(
      Common::DelimiterTokens::kResultScreenFieldDelimiter);
}

bool clsScreenApproachItem::setSerializedExpression(const QString& text) {
  ScreenLineText::FieldReader reader(text);
  reader.Text(RunnerTeamName).Text(ClassName).Text(RunnerTeamNumber);
  return reader.Ok();
}

}  // namespace OrvikScreen2
