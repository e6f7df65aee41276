#pragma once

#include <QString>

namespace OrvikClient2 {
class clsClassData;
class clsCourseData;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// Finds the class or course an operator typed at the open-entry desk: by
// its identity first, else the first in table order whose name equals the
// text once both are turned half-width and upper-case ("ａ１" and "a1"
// find A1). Nothing for an empty text.
class OpenEntryLookup {
 public:
  static OrvikClient2::clsClassData* FindClass(const OrvikClient2::clsMainData& mainData,
                                               const QString& text);
  static OrvikClient2::clsCourseData* FindCourse(const OrvikClient2::clsMainData& mainData,
                                                 const QString& text);
};

}  // namespace OrvikClientCtrl2
