#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace OrvikClient2 {
class clsMainData;
}

namespace OrvikClientCtrl2 {

// The texts of the course view: one row per course, in the order of the main
// data's course table: name, type, length, climb, number of controls and the
// control sequence.
class CourseViewRows {
 public:
  static constexpr int kColumns = 6;

  // Every course's cells; none for an event without courses.
  static QList<QStringList> Rows(const OrvikClient2::clsMainData& mainData);
  // The identity of the course shown in data row `row` (from 1); empty for a
  // row that shows no course.
  static QString ObjectId(const OrvikClient2::clsMainData& mainData, int row);
};

}  // namespace OrvikClientCtrl2
