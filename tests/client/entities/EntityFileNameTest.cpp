/*
 * Checks how class, course and category records turn their names into file names. One test fixes
 * the results for ordinary names. The other puts path-like names and control characters through
 * the same setters and hands each resulting file name to a shared helper, which rejects
 * separators, dot folders and control characters.
 */
#include <gtest/gtest.h>

#include <QString>

#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"

namespace OrvikClient2 {
namespace {

// Class and course file names and category names become parts of export paths,
// whatever node's record set them: each must stay one component inside its folder.
void ExpectSingleComponent(const QString& fileName) {
  // The helper runs several times for each name, so the trace puts the file name in question into
  // the failure message.
  SCOPED_TRACE(fileName.toStdString());
  EXPECT_FALSE(fileName.contains(QLatin1Char('/')));
  EXPECT_FALSE(fileName.contains(QLatin1Char('\\')));
  EXPECT_NE(fileName, QStringLiteral(".."));
  EXPECT_NE(fileName, QStringLiteral("."));
  for (QChar c : fileName) EXPECT_NE(c.category(), QChar::Other_Control);
}

TEST(EntityFileNameTest, DefaultsComeFromTheNameAndGivenNamesWin) {
  clsClassData classData;
  classData.setClassName(QStringLiteral("M 21/A"));
  // The letters are lowered, and the space and the slash each become an underscore.
  EXPECT_EQ(classData.FileName(), QStringLiteral("m_21_a"));
  classData.setGivenFileName(QStringLiteral("Elite"));
  // The class name changes after the file name was given: the file name keeps to the given one,
  // while the object id follows the class name.
  classData.setClassName(QStringLiteral("M21E"));
  EXPECT_EQ(classData.FileName(), QStringLiteral("elite"));
  EXPECT_EQ(classData.ObjectId(), QStringLiteral("CLASS_M21E"));

  clsCourseData course;
  course.setCourseName(QStringLiteral("Long"));
  EXPECT_EQ(course.FileName(), QStringLiteral("long"));

  clsCategoryData category;
  category.setCategoryName(QStringLiteral("Over 40"));
  EXPECT_EQ(category.FileName(), QStringLiteral("Over 40"));  // a plain name stays as it is
  EXPECT_EQ(category.ObjectId(), QStringLiteral("CATEGORY_Over 40"));
}

TEST(EntityFileNameTest, NamesFromRecordsNeverLeaveTheExportFolder) {
  const QString hostile[] = {
      QStringLiteral(".."),         QStringLiteral("."),         QStringLiteral("../../etc/passwd"),
      QStringLiteral("..\\..\\x"),  QStringLiteral("a/b\\c"),    QStringLiteral("/abs"),
      QStringLiteral("C:\\tmp\\x"), QStringLiteral("x\001y\ny"), QStringLiteral("M21/.."),
  };
  for (const QString& name : hostile) {
    clsClassData classData;
    classData.setClassName(name);
    // No file name has been given yet, so this checks the default taken from the class name; the
    // check after setGivenFileName covers the given one.
    ExpectSingleComponent(classData.FileName());
    classData.setGivenFileName(name);
    ExpectSingleComponent(classData.FileName());

    clsCourseData course;
    course.setCourseName(name);
    ExpectSingleComponent(course.FileName());
    course.setGivenFileName(name);
    ExpectSingleComponent(course.FileName());

    clsCategoryData category;
    category.setCategoryName(name);
    ExpectSingleComponent(category.FileName());
  }
}

}  // namespace
}  // namespace OrvikClient2
