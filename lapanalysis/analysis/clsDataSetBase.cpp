/*
 * Fills a data set from the classes of the current root and computes the keys its results are
 * ordered by. AddCourse goes through AddClass and that through JoinClass, which merges the facts
 * of a class and hands each lap record to the derived class's AddLap. The key functions are static
 * and keep no state between calls.
 */
#include "lapanalysis/analysis/clsDataSetBase.h"

#include <algorithm>

#include "common/CbasGeneralTime.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "lapanalysis/model/basTelvaneFileNames.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsTelvane2.h"

namespace Telvane2 {

void clsDataSetBase::SetDataSetName(const QString& name) {
  dataSetName_ = name;
  DataSetFileName = basTelvaneFileNames::FileNameForm(name);
  DataSetIsMix = true;
}

// A QString is taken as a class name even when it reads "3"; any other type must convert to a
// position from 1 to ClassCount().
void clsDataSetBase::AddClass(const QVariant& classId) {
  const std::shared_ptr<clsTelvane2> root = clsTelvane2::Current();
  if (!root) return;
  std::shared_ptr<clsClassData> classData;
  if (classId.typeId() == QMetaType::QString) {
    if (!root->IsClassExists(classId.toString())) return;
    classData = root->ClassData(classId.toString());
  } else {
    bool numeric = false;
    const int position = classId.toInt(&numeric);
    if (!numeric || position < 1 || position > root->ClassCount()) return;
    classData = root->ClassData(position);
  }
  if (classData) JoinClass(*classData);
}

// An empty name marks the first class. Joining "A" and then "B" gives the name "A/B" and drops the
// cut-off rank to 0; a name set beforehand is extended in the same way.
void clsDataSetBase::JoinClass(const clsClassData& classData) {
  if (!dataSetName_.isEmpty()) {
    dataSetName_ += QLatin1Char('/') + classData.ClassName();
    DataSetFileName += QLatin1Char('_') + classData.FileName();
    DataSetIsMix = true;
    CutOffRank = 0;
  } else {
    dataSetName_ = classData.ClassName();
    DataSetFileName = classData.FileName();
    CutOffRank = classData.CutOffRank;
  }
  for (int i = 1; i <= classData.LapCount(); ++i) AddLap(classData.LapData(i));
  // Zero counts as not given, so it never overwrites a known fact; among several classes the last
  // non-zero value wins.
  if (classData.ControlCount != 0) ControlCount = classData.ControlCount;
  if (classData.Length != 0) Length = classData.Length;
  if (classData.Climb != 0) Climb = classData.Climb;
}

void clsDataSetBase::AddCourse(int courseNum) {
  const std::shared_ptr<clsTelvane2> root = clsTelvane2::Current();
  if (!root || courseNum <= 0) return;
  for (int i = 1; i <= root->ClassCount(); ++i) {
    const std::shared_ptr<clsClassData> classData = root->ClassData(i);
    if (classData && classData->CourseNum == courseNum) AddClass(QVariant(classData->ClassName()));
  }
}

double clsDataSetBase::ResultKey(const QString& result) {
  const double time = Common::CbasGeneral::TextToTimeWithFraction(result, -1.0);
  if (time == -1.0) return static_cast<double>(basTelvaneCommon::StatusTextToCode(result));
  return time;
}

void clsDataSetBase::ClearFacts() {
  ControlCount = 0;
  Length = 0;
  Climb = 0;
  dataSetName_.clear();
  DataSetFileName.clear();
  DataSetIsMix = false;
}

bool clsDataSetBase::IsPlace(const QString& place) {
  QString text = place.trimmed();
  // One trailing dot is removed, so "3." reads as 3 while "3.." fails the conversion.
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  bool whole = false;
  const int number = text.toInt(&whole);
  return whole && number >= 1;
}

bool clsDataSetBase::IsRanked(double resultTime, const QString& place, bool placesGiven) {
  return resultTime > 0 && (!placesGiven || IsPlace(place));
}

double clsDataSetBase::StandingKey(const QString& result, double resultTime, bool ranked) {
  if (ranked) return resultTime;
  const double code = resultTime == -1.0 ? basTelvaneCommon::StatusTextToCode(result) : 0.0;
  // Below one day for any time a list holds: the next code stays behind.
  const double time = std::clamp(resultTime, 0.0, 0.999);
  // A status code of 5 without a time gives 100 + 5 + 0 = 105; an unranked time of 0.03 gives
  // 100.03 and comes before it.
  return kUnrankedKey + code + time;
}

}  // namespace Telvane2
