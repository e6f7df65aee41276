#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "lapanalysis/model/clsEventData.h"
#include "lapanalysis/model/clsMetaData.h"
#include "platform/KeyedCollection.h"

namespace Telvane2 {

class clsAnalyzer;
class clsClassData;
class clsConfigControl;
class clsCourseData;
class clsFileControl;
class clsGraphicControl;
class clsHtmlControl;
class clsResultsHolder;
class clsSegmentData;
class clsTextControl;

// The root object of the lap-analysis library, created by hosts by the name
// "Telvane2.clsTelvane2": the in-memory model of one lap file (event header,
// metadata, classes with their runners, courses, and the segments derived
// from the courses) and the library's service objects. Each new root becomes
// its thread's current root.
class clsTelvane2 {
 public:
  // The five fields of one line of ClassAndCourseList.
  struct DataSetValue {
    QString ValueName;
    int ClassIndex = 0;
    int CourseNum = 0;
    QString FileName;
    int RunnerCount = 0;
  };

  // Loads the settings of this thread when needed, makes the new root the
  // current one and creates its service objects.
  static std::shared_ptr<clsTelvane2> Create();
  ~clsTelvane2();
  clsTelvane2(const clsTelvane2&) = delete;
  clsTelvane2& operator=(const clsTelvane2&) = delete;

  // The current root of this thread; null before the first one.
  static std::shared_ptr<clsTelvane2> Current();

  QString FileName;
  double FileDate = 0.0;
  // The text of this thread's last failed file operation.
  static QString ErrorComment();
  static void SetErrorComment(const QString& text);

  // A new, empty analysis or results holder on every call; the caller owns it.
  std::unique_ptr<clsAnalyzer> NewAnalyzer() const;
  std::unique_ptr<clsResultsHolder> NewResultsHolder() const;

  clsEventData& EventData() { return *eventData_; }
  clsMetaData& MetaData() { return *metaData_; }
  clsFileControl& FileControl() { return *fileControl_; }
  clsGraphicControl& GraphicControl() { return *graphicControl_; }
  clsHtmlControl& HtmlControl() { return *htmlControl_; }
  clsTextControl& TextControl() { return *textControl_; }
  // The per-user settings store, read again on every call.
  clsConfigControl& ConfigControl() { return *configControl_; }

  // The class of that name (names compare without regard to case), created
  // and appended when there is none.
  std::shared_ptr<clsClassData> AddClass(const QString& className);
  void RemoveClass(const QString& className);
  // The first class named exactly `oldName` gets `newName` at the same
  // position, with its file name and runners. A name already held by another
  // class raises Platform::RuntimeError(DuplicateKey) and changes nothing.
  void RenameClass(const QString& oldName, const QString& newName);
  std::shared_ptr<clsClassData> ClassData(const QString& className) const;
  // By 1-based position; null when absent.
  std::shared_ptr<clsClassData> ClassData(int position) const;
  int ClassCount() const { return classes_.Count(); }
  bool IsClassExists(const QString& className) const;
  // Appends a ready class under its name; false when the name is held.
  bool AddClassObject(const std::shared_ptr<clsClassData>& classObject);

  std::shared_ptr<clsCourseData> AddCourse(int courseIndex);
  void RemoveCourse(int courseIndex);
  // By the decimal course number as text.
  std::shared_ptr<clsCourseData> CourseData(const QString& courseKey) const;
  // By 1-based position; null when absent.
  std::shared_ptr<clsCourseData> CourseData(int position) const;
  int CourseCount() const { return courses_.Count(); }
  // Empties the course table and the segment table.
  void ClearCourse();
  bool IsCourseExists(int courseIndex) const;
  // Appends a ready course under its number; false when the number is held.
  bool AddCourseObject(const std::shared_ptr<clsCourseData>& courseObject);

  // One line per data set: every class ("2,,W21,w21,17"), then every course
  // that two or more classes run (",5,M21/W21,m21_w21,34").
  QStringList ClassAndCourseList() const;
  static DataSetValue SeparateClassAndCourseValue(const QString& expression);

  // Every class orders its runners by result.
  void SortLap();
  // The classes at the listed 1-based positions first, the others after them
  // in their order. A position past ClassCount raises
  // Platform::RuntimeError(SubscriptOutOfRange) and changes nothing.
  void SortClass(const QString& orderExpression);

  // By 1-based position; outside the table raises Platform::RuntimeError(InvalidArgument).
  std::shared_ptr<clsSegmentData> SegmentData(int index) const;
  int SegmentCount() const { return segments_.Count(); }
  // Rebuilds the segments from the courses and the classes' course numbers.
  void MakeSegmentSet();

  // Empties the model; the service objects stay.
  void Clear();
  // "2.08", with the build part "2.08 ( Build 15 )".
  QString Version(bool withTestBuild = true) const;
  static QString VersionText(int major, int minor, int revision, bool withTestBuild);

 private:
  clsTelvane2();

  Platform::KeyedCollection<std::shared_ptr<clsClassData>> classes_;
  Platform::KeyedCollection<std::shared_ptr<clsCourseData>> courses_;
  Platform::KeyedCollection<std::shared_ptr<clsSegmentData>> segments_;
  std::unique_ptr<clsEventData> eventData_;
  std::unique_ptr<clsMetaData> metaData_;
  std::unique_ptr<clsFileControl> fileControl_;
  std::unique_ptr<clsGraphicControl> graphicControl_;
  std::unique_ptr<clsHtmlControl> htmlControl_;
  std::unique_ptr<clsTextControl> textControl_;
  std::unique_ptr<clsConfigControl> configControl_;
};

}  // namespace Telvane2
