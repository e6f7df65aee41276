#pragma once

#include <QString>

namespace OrvikClient2 {
class clsRunnerData;
}

namespace OrvikScreen2 {

// One runner's line of a start page: copies of its names and start time.
class clsScreenStartItem {
 public:
  QString RunnerObjectId, RunnerName, RunnerName1, RunnerName2;
  QString ClubName, ClubName1, ClubName2, CountryName, CountryName1, CountryName2;
  QString StartTimeToString;

  void setRunnerDataObject(const OrvikClient2::clsRunnerData& runner);
  QString SerializedExpression() const;
  bool setSerializedExpression(const QString& text);
};

}  // namespace OrvikScreen2
