#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "lapanalysis/model/TelvaneConstants.h"

namespace Telvane2 {

class clsLapData;

// One class (one data set as loaded): name, course reference, length, climb
// and its runners in order.
class clsClassData {
 public:
  int ControlCount = 0;
  int CourseNum = 0;
  int Length = 0;
  int Climb = 0;
  int CutOffRank = 0;

  const QString& ClassName() const { return className_; }
  // Sets the name and derives the file name from it.
  void SetClassName(const QString& name);
  // "4.5km" and, with a climb, " ", the climb symbol and "120m"; empty without a length.
  QString ClassInfo() const { return ClassInfoText(Length, Climb, ClimbSymbol()); }
  // The same text for any length and climb, the climb after `climbSymbol`.
  static QString ClassInfoText(int length, int climb, const QString& climbSymbol);
  // The climb symbol of the language texts.
  static QString ClimbSymbol();
  const QString& FileName() const { return fileName_; }
  // "0" or empty: the form of the class name; otherwise the form of `value`.
  void SetFileName(const QString& value);

  // Adds the record or merges it into a held runner by the load mode; true
  // only when it was added.
  bool AddLapObject(const std::shared_ptr<clsLapData>& lapObject,
                    int loadMode = TV_LOADMODE_NORMAL);
  // A new record of this class with the next serial number, appended.
  std::shared_ptr<clsLapData> AddLap();
  void RemoveLap(int index);
  void ClearLap() { runners_.clear(); }
  // 1-based; null when absent.
  std::shared_ptr<clsLapData> LapData(int index) const;
  int LapCount() const { return static_cast<int>(runners_.size()); }
  // Orders the runners by result: times first, then status words by code.
  void SortLap();

 private:
  void Append(const std::shared_ptr<clsLapData>& lapObject);

  QString className_;
  QString fileName_;
  QList<std::shared_ptr<clsLapData>> runners_;
};

}  // namespace Telvane2
