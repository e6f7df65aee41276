#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace OrvikClient2 {

// One control check of a score runner: the control a punch stands for and
// the points it earns by the class rules.
class clsScoreCheckData {
 public:
  // The control's name in the control point table (empty when the unit code
  // is not in it), or "F" for a punch of one of the class's finish codes.
  QString ControlName;
  int32_t UnitNumber = 0;
  // -1 when the punch has no valid time.
  double CheckTime = -1.0;
  int32_t CardNumber = 0;
  // Written by clsScoreClassData::RefreshScorePoint.
  float ScorePoint = 0.0f;
};

// The checks of one runner in punch order.
using ScoreCheckList = QList<clsScoreCheckData>;

}  // namespace OrvikClient2
