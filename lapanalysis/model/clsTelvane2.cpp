/*
 * Holds one event in memory: its classes and courses in ordered, keyed collections, and the
 * stretches that courses share. A class refers to its course only by number. Create makes the new
 * object the current root, through which clsSegmentData later finds the classes. Class and course
 * lookups return null for something absent. MakeSegmentSet works from the courses and classes as
 * they are when it is called, so it must run again after either has changed.
 */
#include "lapanalysis/model/clsTelvane2.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "common/CbasGeneralText.h"
#include "common/ComponentFactory.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/charts/clsGraphicControl.h"
#include "lapanalysis/common/TelvaneThreadState.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/common/clsConfigControl.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/html/clsHtmlControl.h"
#include "lapanalysis/html/clsTextControl.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsCourseData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsSegmentData.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

using Telvane2::clsTelvane2;
ORVIK_REGISTER_COMPONENT(Telvane2, clsTelvane2, clsTelvane2::Create)

namespace Telvane2 {

namespace {

constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 1;

// Empty or non-numeric text gives 0, as does a number that does not fit; halves round to the even
// neighbour, so 2.5 gives 2.
int FieldNumber(const QString& text) {
  const std::optional<double> value = Platform::NumberText::ToNumber(text);
  if (!value) return 0;
  return Platform::Rounding::ToLongHalfEven(*value).value_or(0);
}

// The pruning pass of the segment search: a stretch that exactly the courses
// of a longer one share, as part of it, goes.
void PruneEnclosedSegments(QList<std::shared_ptr<clsSegmentData>>& segments) {
  // Only entries after the outer one can be removed, so a longer stretch standing behind a shorter
  // one needs a second call on the reversed list.
  for (int a = 0; a < segments.size(); ++a) {
    const clsSegmentData& outer = *segments.at(a);
    // Running backwards keeps the positions still to be visited valid after removeAt.
    for (int b = segments.size() - 1; b > a; --b) {
      const clsSegmentData& inner = *segments.at(b);
      if (outer.TargetCourseTable.Count() != inner.TargetCourseTable.Count()) continue;
      const int found = outer.SegmentBinaryName().indexOf(inner.SegmentBinaryName());
      if (found < 0) continue;
      // Binary names use four digits per control. "003200330034" is found at 4 in
      // "0031003200330034", so the inner stretch starts one control later.
      const int offset = Platform::Rounding::ToLongHalfEven(found / 4.0).value_or(0);
      bool enclosed = true;
      for (int i = 1; i <= inner.TargetCourseTable.Count() && enclosed; ++i) {
        const QString entry = inner.TargetCourseTable.Item(i);
        const int tab = entry.indexOf(QLatin1Char('\t'));
        // Moves the inner entry back to where the outer stretch would start: with offset 1,
        // position 3 on a course becomes 2. The outer table must hold that very course and
        // position, for every inner entry.
        const QString lowered =
            entry.left(tab) + QLatin1Char('\t') + QString::number(FieldNumber(entry.mid(tab + 1)) - offset);
        enclosed = outer.TargetCourseTable.HasKey(lowered);
      }
      if (enclosed) segments.removeAt(b);
    }
  }
}

// The first entry of a key wins. If a course runs a stretch twice, its classes keep the position
// that was entered first.
void AddIfNew(Platform::KeyedCollection<QString>& table, const QString& entry, const QString& key) {
  if (!table.HasKey(key)) table.Add(entry, key);
}

}  // namespace

clsTelvane2::clsTelvane2()
    : eventData_(std::make_unique<clsEventData>()), metaData_(std::make_unique<clsMetaData>()) {}

// Defined here, where the held classes are complete types, as unique_ptr needs that to delete
// them.
clsTelvane2::~clsTelvane2() = default;

std::shared_ptr<clsTelvane2> clsTelvane2::Create() {
  basTelvaneCommon::LoadCommonSettings();
  std::shared_ptr<clsTelvane2> root(new clsTelvane2());
  // The thread state shares ownership, so the root stays alive as current root until it is
  // replaced there. It is set before the controls are built, so Current already returns this
  // object while their constructors run.
  TelvaneThreadState::Current().currentRoot = root;
  root->fileControl_ = std::make_unique<clsFileControl>(*root);
  root->graphicControl_ = std::make_unique<clsGraphicControl>();
  root->htmlControl_ = std::make_unique<clsHtmlControl>();
  root->textControl_ = std::make_unique<clsTextControl>();
  root->configControl_ = std::make_unique<clsConfigControl>();
  root->Clear();
  return root;
}

std::unique_ptr<clsAnalyzer> clsTelvane2::NewAnalyzer() const {
  return std::make_unique<clsAnalyzer>();
}

std::unique_ptr<clsResultsHolder> clsTelvane2::NewResultsHolder() const {
  return std::make_unique<clsResultsHolder>();
}

std::shared_ptr<clsTelvane2> clsTelvane2::Current() {
  return TelvaneThreadState::Current().currentRoot;
}

// The text lives in the thread state and not in this object, so Clear leaves it alone.
QString clsTelvane2::ErrorComment() {
  return TelvaneThreadState::Current().errorComment;
}

void clsTelvane2::SetErrorComment(const QString& text) {
  TelvaneThreadState::Current().errorComment = text;
}

// Returns the held class if the name is taken, so repeated calls with one name give the same
// object.
std::shared_ptr<clsClassData> clsTelvane2::AddClass(const QString& className) {
  if (auto* held = classes_.Find(className)) return *held;
  auto added = std::make_shared<clsClassData>();
  added->SetClassName(className);
  classes_.Add(added, className);
  return added;
}

void clsTelvane2::RemoveClass(const QString& className) {
  if (classes_.HasKey(className)) classes_.Remove(className);
}

// Keeps the class at its position in the order. An unknown old name changes nothing.
void clsTelvane2::RenameClass(const QString& oldName, const QString& newName) {
  int position = 0;
  for (int i = 1; i <= classes_.Count(); ++i) {
    if (classes_.Item(i)->ClassName() == oldName) {
      position = i;
      break;
    }
  }
  if (position == 0) return;
  // This copy of the pointer keeps the class alive while it is out of the collection.
  const std::shared_ptr<clsClassData> renamed = classes_.Item(position);
  const auto* holder = classes_.Find(newName);
  // The check comes before the removal, so a clash leaves the collection complete. Finding the
  // class itself under the new name is no clash.
  if (holder && *holder != renamed)
    throw Platform::RuntimeError(Platform::ErrorCode::DuplicateKey,
                                 QStringLiteral("Key is already associated with an element"));
  classes_.Remove(position);
  renamed->SetClassName(newName);
  classes_.Insert(position, renamed, newName);
  // Each runner carries its own copy of the class name, which would otherwise keep the old one.
  for (int i = 1; i <= renamed->LapCount(); ++i) renamed->LapData(i)->SetClassName(newName);
}

std::shared_ptr<clsClassData> clsTelvane2::ClassData(const QString& className) const {
  const auto* found = classes_.Find(className);
  return found ? *found : nullptr;
}

std::shared_ptr<clsClassData> clsTelvane2::ClassData(int position) const {
  if (position < 1 || position > classes_.Count()) return nullptr;
  return classes_.Item(position);
}

bool clsTelvane2::IsClassExists(const QString& className) const {
  return classes_.HasKey(className);
}

// False means null or a name already held; the existing class is not replaced.
bool clsTelvane2::AddClassObject(const std::shared_ptr<clsClassData>& classObject) {
  if (!classObject || classes_.HasKey(classObject->ClassName())) return false;
  classes_.Add(classObject, classObject->ClassName());
  return true;
}

// The key is the course number as decimal text. AddCourse, RemoveCourse and IsCourseExists take
// that number.
std::shared_ptr<clsCourseData> clsTelvane2::AddCourse(int courseIndex) {
  const QString key = QString::number(courseIndex);
  if (auto* held = courses_.Find(key)) return *held;
  auto added = std::make_shared<clsCourseData>();
  added->SetCourseIndex(courseIndex);
  courses_.Add(added, key);
  return added;
}

void clsTelvane2::RemoveCourse(int courseIndex) {
  const QString key = QString::number(courseIndex);
  if (courses_.HasKey(key)) courses_.Remove(key);
}

std::shared_ptr<clsCourseData> clsTelvane2::CourseData(const QString& courseKey) const {
  const auto* found = courses_.Find(courseKey);
  return found ? *found : nullptr;
}

// The integer here is a place in the collection, not a course number: if course 12 was added
// first, it is CourseData(1) or CourseData("12").
std::shared_ptr<clsCourseData> clsTelvane2::CourseData(int position) const {
  if (position < 1 || position > courses_.Count()) return nullptr;
  return courses_.Item(position);
}

// Segments refer to courses by number and control position, so they go together with the courses.
void clsTelvane2::ClearCourse() {
  courses_.Clear();
  segments_.Clear();
}

bool clsTelvane2::IsCourseExists(int courseIndex) const {
  return courses_.HasKey(QString::number(courseIndex));
}

bool clsTelvane2::AddCourseObject(const std::shared_ptr<clsCourseData>& courseObject) {
  if (!courseObject) return false;
  const QString key = QString::number(courseObject->CourseIndex());
  if (courses_.HasKey(key)) return false;
  courses_.Add(courseObject, key);
  return true;
}

// Writes lines of class index, course number, name, file name and runner count, one per class and
// then one per course that several classes run. SeparateClassAndCourseValue reads them back.
// Classes H21 with 12 runners and H20 with 8 on course 5 add ",5,H21/H20," followed by both file
// names joined by "_" and 20.
QStringList clsTelvane2::ClassAndCourseList() const {
  QStringList lines;
  Platform::KeyedCollection<QString> courseLines;
  for (int i = 1; i <= classes_.Count(); ++i) {
    const clsClassData& cls = *classes_.Item(i);
    lines << QString::number(i) + QStringLiteral(",,") + cls.ClassName() + QLatin1Char(',') +
                 cls.FileName() + QLatin1Char(',') + QString::number(cls.LapCount());
    // Course number 0 stands for no course, so such a class gets only its own line.
    if (cls.CourseNum == 0) continue;
    const QString key = QString::number(cls.CourseNum);
    if (const QString* held = courseLines.Find(key)) {
      QStringList fields = held->split(QLatin1Char(','));
      for (QString& field : fields) field = field.trimmed();
      while (fields.size() < 5) fields << QString();
      // The long separator tells joined names from a single class name that has a "/" of its own;
      // it is shortened only on output.
      fields[2] += QStringLiteral("/***/") + cls.ClassName();
      fields[3] += QLatin1Char('_') + cls.FileName();
      fields[4] = QString::number(FieldNumber(fields[4]) + cls.LapCount());
      // Removing and adding again moves the course to the end, so course lines follow the order in
      // which their last class was met.
      courseLines.Remove(key);
      courseLines.Add(fields.join(QLatin1Char(',')), key);
    } else {
      courseLines.Add(QLatin1Char(',') + key + QLatin1Char(',') + cls.ClassName() + QLatin1Char(',') +
                          cls.FileName() + QLatin1Char(',') + QString::number(cls.LapCount()),
                      key);
    }
  }
  for (int i = 1; i <= courseLines.Count(); ++i) {
    QString line = courseLines.Item(i);
    const QStringList fields = line.split(QLatin1Char(','));
    // A course with only one class is dropped here, since its class line already says the same.
    if (fields.size() < 4 || !fields.at(2).contains(QStringLiteral("/***/")) ||
        !fields.at(3).contains(QLatin1Char('_')))
      continue;
    lines << line.replace(QStringLiteral("/***/"), QStringLiteral("/"));
  }
  return lines;
}

// Absent trailing fields read as empty or 0. A class line gives course number 0 and a course line
// gives class index 0, which tells the two kinds apart.
clsTelvane2::DataSetValue clsTelvane2::SeparateClassAndCourseValue(const QString& expression) {
  const QStringList fields = expression.split(QLatin1Char(','));
  const auto field = [&fields](int index) {
    return index < fields.size() ? fields.at(index).trimmed() : QString();
  };
  DataSetValue value;
  value.ClassIndex = FieldNumber(field(0));
  value.CourseNum = FieldNumber(field(1));
  value.ValueName = field(2);
  value.FileName = field(3);
  value.RunnerCount = FieldNumber(field(4));
  return value;
}

void clsTelvane2::SortLap() {
  for (int i = 1; i <= classes_.Count(); ++i) classes_.Item(i)->SortLap();
}

// Takes a comma-separated list of 1-based positions; classes not named follow in their present
// order. With four classes, "3,1" gives 3, 1, 2, 4. Zero, negative and repeated positions are
// passed over.
void clsTelvane2::SortClass(const QString& orderExpression) {
  QList<int> order;
  QList<bool> taken(classes_.Count() + 1, false);
  for (const QString& field : orderExpression.split(QLatin1Char(','))) {
    const int position =
        Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(field)).value_or(0);
    if (position <= 0) continue;
    // Thrown before anything is moved, so the old order survives a position that is too high.
    if (position > classes_.Count())
      throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                   QStringLiteral("Subscript out of range"));
    if (taken[position]) continue;
    taken[position] = true;
    order << position;
  }
  for (int i = 1; i <= classes_.Count(); ++i) {
    if (!taken[i]) order << i;
  }
  // The new order is built aside and replaces the old collection only when complete.
  Platform::KeyedCollection<std::shared_ptr<clsClassData>> sorted;
  for (const int position : order) {
    const auto& cls = classes_.Item(position);
    sorted.Add(cls, cls->ClassName());
  }
  classes_ = std::move(sorted);
}

// Range handling is left to the collection, unlike ClassData and CourseData, which return null
// themselves.
std::shared_ptr<clsSegmentData> clsTelvane2::SegmentData(int index) const {
  return segments_.Item(index);
}

// Compares each course with every later one from every pair of positions and records each common
// run of three or more controls. Tails of a run are found as well: two courses S-31-32-33-F also
// yield 31-32-33-F and 32-33-F, which pruning then removes because the same courses share them.
void clsTelvane2::MakeSegmentSet() {
  QList<std::shared_ptr<clsSegmentData>> found;
  QHash<QString, int> indexByName;
  QHash<QList<int>, int> indexByControls;
  for (int k = 1; k <= courses_.Count(); ++k) {
    const clsCourseData& course = *courses_.Item(k);
    // Positions 0 and ControlCount + 1 take part, so a stretch can begin at the start or end at
    // the finish.
    const int lastK = course.ControlCount() + 1;
    for (int l = 0; l <= lastK; ++l) {
      const int w = course.ControlNum(l);
      for (int m = k + 1; m <= courses_.Count(); ++m) {
        const clsCourseData& other = *courses_.Item(m);
        const int lastM = other.ControlCount() + 1;
        for (int x = 0; x <= lastM; ++x) {
          if (other.ControlNum(x) != w) continue;
          int r = 1;
          // The bounds are needed because ControlNum gives the finish number for every position
          // past the end; without them two finished courses would go on matching.
          while (l + r <= lastK && x + r <= lastM && course.ControlNum(l + r) == other.ControlNum(x + r))
            ++r;
          // Three controls make two legs, the shortest stretch kept.
          if (r < 3) continue;
          QList<int> controls;
          controls.reserve(r);
          for (int p = l; p < l + r; ++p) controls << course.ControlNum(p);
          // The same stretch turns up for many pairs of courses: its name is made once.
          int index = indexByControls.value(controls, -1);
          if (index < 0) {
            QString name = QStringLiteral("-");
            QString binary;
            for (const int control : controls) {
              name += QString::number(control) + QLatin1Char('-');
              // The fixed width lets the pruning turn a text offset into a number of controls.
              binary += QStringLiteral("%1").arg(control, 4, 10, QLatin1Char('0'));
            }
            // The dashes on both sides limit the replacement to whole numbers: "-0-31-10-" becomes
            // "-S-31-10-", with the 10 untouched. The outer dashes are then cut off.
            name.replace(QStringLiteral("-0-"), QStringLiteral("-S-"));
            name.replace(QStringLiteral("-9999-"), QStringLiteral("-F-"));
            name = name.mid(1, name.size() - 2);
            const QString key = name.toLower();
            index = indexByName.value(key, -1);
            if (index < 0) {
              auto segment = std::make_shared<clsSegmentData>();
              segment->SetSegmentName(name);
              segment->SetSegmentBinaryName(binary);
              // Counts only the controls between the two ends: a run of five has three, and
              // MakeSegmentLap reads one leg more, which is four.
              segment->SetControlCount(r - 2);
              index = static_cast<int>(found.size());
              found << segment;
              indexByName.insert(key, index);
            }
            indexByControls.insert(controls, index);
          }
          clsSegmentData& segment = *found[index];
          // The entry is also its key, so a place on a course that turns up in several pairs is
          // entered once. The position equals the number of legs run before the stretch begins.
          const QString first = QString::number(course.CourseIndex()) + QLatin1Char('\t') + QString::number(l);
          const QString second = QString::number(other.CourseIndex()) + QLatin1Char('\t') + QString::number(x);
          AddIfNew(segment.TargetCourseTable, first, first);
          AddIfNew(segment.TargetCourseTable, second, second);
        }
      }
    }
  }
  PruneEnclosedSegments(found);
  // The second pass catches shorter stretches that stood before the longer one. The list is not
  // turned back, so the segments end up in reverse order of discovery.
  std::reverse(found.begin(), found.end());
  PruneEnclosedSegments(found);
  Platform::KeyedCollection<std::shared_ptr<clsSegmentData>> table;
  for (const auto& segment : found) {
    for (int e = 1; e <= segment->TargetCourseTable.Count(); ++e) {
      const QString entry = segment->TargetCourseTable.Item(e);
      const int tab = entry.indexOf(QLatin1Char('\t'));
      const int courseNumber = FieldNumber(entry.left(tab));
      for (int c = 1; c <= classes_.Count(); ++c) {
        const clsClassData& cls = *classes_.Item(c);
        // Classes are tied to the segment through the course number; a class enters once, with the
        // position from its first matching entry.
        if (cls.CourseNum != courseNumber) continue;
        AddIfNew(segment->TargetClassList, cls.ClassName() + QLatin1Char(';') + entry.mid(tab + 1),
                 cls.ClassName());
      }
    }
    if (!table.HasKey(segment->SegmentName())) table.Add(segment, segment->SegmentName());
  }
  segments_ = std::move(table);
}

// Empties the event but keeps the control objects, so the root can be filled again. The serial
// counter belongs to the thread state and restarts at 0 here.
void clsTelvane2::Clear() {
  TelvaneThreadState::Current().serialCounter = 0;
  classes_.Clear();
  courses_.Clear();
  segments_.Clear();
  eventData_ = std::make_unique<clsEventData>();
  metaData_ = std::make_unique<clsMetaData>();
  FileName.clear();
  FileDate = 0.0;
}

// The minor number is padded to two digits: 2, 0 and 1 give "2.00", or "2.00 ( Build 1 )" with the
// build.
QString clsTelvane2::VersionText(int major, int minor, int revision, bool withTestBuild) {
  QString text = QString::number(major) + QLatin1Char('.') + QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0'));
  if (withTestBuild) text += QStringLiteral(" ( Build ") + QString::number(revision) + QStringLiteral(" )");
  return text;
}

QString clsTelvane2::Version(bool withTestBuild) const {
  return VersionText(kVersionMajor, kVersionMinor, kVersionRevision, withTestBuild);
}

}  // namespace Telvane2
