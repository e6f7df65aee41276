#pragma once

#include <QString>

namespace OrvikClient2 {
class clsRelayTeamData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikScreen2 {

// One runner or relay team of the approaching page.
class clsScreenApproachItem {
 public:
  QString ClassName, RunnerTeamName, RunnerTeamNumber;

  void setRunnerDataObject(const OrvikClient2::clsRunnerData& runner);
  // The number is that of the member now on the course.
  void setRelayTeamDataObject(const OrvikClient2::clsRelayTeamData& team);
  QString SerializedExpression() const;
  bool setSerializedExpression(const QString& text);
};

}  // namespace OrvikScreen2
