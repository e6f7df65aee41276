/*
 * Turns typed text into a class or course in two steps: a direct lookup by identity, then a walk
 * through the table comparing folded names. Both searches follow the same pattern and change
 * nothing in the data. The pointers they return still belong to the tables, so a caller must not
 * delete them.
 */
#include "controls/setup/OpenEntryLookup.h"

#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "common/CbasGeneralText.h"

namespace OrvikClientCtrl2 {

namespace {

QString OpenEntryFolded(const QString& text) {
  return Common::CbasGeneral::ToHalfWidth(text, true, true, true, true, true);
}

}  // namespace

OrvikClient2::clsClassData* OpenEntryLookup::FindClass(const OrvikClient2::clsMainData& mainData,
                                                       const QString& text) {
  if (text.isEmpty()) return nullptr;
  // The identity is tried with the text exactly as typed, without folding. It wins over names:
  // "12" finds CLASS_12 even when another class is named "12".
  if (OrvikClient2::clsClassData* found = mainData.ClassData(QStringLiteral("CLASS_") + text))
    return found;
  // The typed text is folded once, ahead of the loop; each name is folded the same way, or the two
  // could not be compared.
  const QString folded = OpenEntryFolded(text);
  for (const auto& classData : *mainData.ClassDataTable())
    if (classData && OpenEntryFolded(classData->ClassName()) == folded) return classData.get();
  return nullptr;
}

OrvikClient2::clsCourseData* OpenEntryLookup::FindCourse(const OrvikClient2::clsMainData& mainData,
                                                         const QString& text) {
  if (text.isEmpty()) return nullptr;
  if (OrvikClient2::clsCourseData* found = mainData.CourseData(QStringLiteral("COURSE_") + text))
    return found;
  const QString folded = OpenEntryFolded(text);
  for (const auto& courseData : *mainData.CourseDataTable())
    if (courseData && OpenEntryFolded(courseData->CourseName()) == folded) return courseData.get();
  return nullptr;
}

}  // namespace OrvikClientCtrl2
