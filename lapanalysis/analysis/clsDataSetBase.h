#pragma once

#include <QString>
#include <QVariant>
#include <memory>

namespace Telvane2 {

class clsClassData;
class clsLapData;

// What the analyzer and the results holder share: the facts of a data set
// (name, file-name form, mix flag, control count, length, climb, cut-off
// rank) and filling it class by class or course by course from the current
// root.
class clsDataSetBase {
 public:
  virtual ~clsDataSetBase() = default;

  QString DataSetFileName;
  bool DataSetIsMix = false;
  int ControlCount = 0;
  int Length = 0;
  int Climb = 0;
  int CutOffRank = 0;

  const QString& DataSetName() const { return dataSetName_; }
  // A caller's name: also sets its file-name form (one file name, so that
  // outputs named by it stay in their folder) and marks the set as mixed.
  void SetDataSetName(const QString& name);

  // The key results are filed under: the time, else the status code as days
  // (every status after every time).
  static double ResultKey(const QString& result);

  virtual void AddLap(const std::shared_ptr<clsLapData>& lapObject) = 0;
  // By class name, or by 1-based position of the current root; an unknown
  // class adds nothing.
  void AddClass(const QVariant& classId);
  // Every class of the current root that runs that course.
  void AddCourse(int courseNum);

 protected:
  clsDataSetBase() = default;
  clsDataSetBase(const clsDataSetBase&) = default;
  clsDataSetBase& operator=(const clsDataSetBase&) = default;

  void ClearFacts();
  QString dataSetName_;

 private:
  void JoinClass(const clsClassData& classData);
};

}  // namespace Telvane2
