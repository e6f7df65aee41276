#pragma once

#include <QHash>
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

  // Whether a place of the lap file is one: a whole number from 1 on ("3",
  // "3."); "0", a status word or nothing is none.
  static bool IsPlace(const QString& place);
  // Whether a runner is ranked: a result time above zero and, where the lap
  // file gives places for his class (`placesGiven`, PlacesByClass), a place
  // of his own. A mispunched runner whose list writes place 0 and his time,
  // or no place, is not.
  static bool IsRanked(double resultTime, const QString& place, bool placesGiven);
  // The places of a data set's runners counted class by class: the lap file
  // gives places for a class when two or more of its runners have one.
  class PlacesByClass {
   public:
    void Add(const QString& className, const QString& place) {
      if (IsPlace(place)) ++counts_[className];
    }
    bool Given(const QString& className) const { return counts_.value(className) >= 2; }

   private:
    QHash<QString, int> counts_;
  };
  // The key of a data set's result order: a ranked runner's time; every
  // other runner after every ranked one, by the status code of his result
  // (a time, or a text that reads as none, counting 0) and, within a code, by time.
  static double StandingKey(const QString& result, double resultTime, bool ranked);
  static constexpr double kUnrankedKey = 100.0;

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
