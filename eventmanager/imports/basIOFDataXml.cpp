/*
 * Reads courses from IOF XML course data of two versions and writes them to the event's course
 * table file. Each public import passes its own reader to the shared ImportCourseData, which loads
 * the document, runs the reader, writes the table and then shows the reminder. The readers fill
 * clsManagerCourse objects and collect them through AddCourse. They touch neither disk nor screen,
 * so a document that cannot be read fails before the old table is replaced.
 */
#include "eventmanager/imports/basIOFDataXml.h"

#include <QList>
#include <optional>

#include "client/data/clsManagerCourse.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionResources.h"
#include "eventmanager/imports/basEventManagerCourseFile.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

namespace OrvikEventManager2::basIOFDataXml {

namespace {

using OrvikClient2::clsManagerCourse;
using Platform::ErrorCode;
using Platform::RuntimeError;
using Platform::XmlNode;

// "Text value ( line: n )": the reason a course data file cannot be read.
RuntimeError ReadingError(ErrorCode code, const char* key, const QString& value,
                          const XmlNode& node) {
  QString text = Common::basCommonFunction::GetResourceText(key);
  if (!value.isEmpty()) text += QLatin1Char(' ') + value;
  // A node without a known line, reported as 0 or less, leaves the line part out.
  if (node.Line() > 0) text += QStringLiteral(" ( Line: %1 )").arg(node.Line());
  return RuntimeError(code, text);
}

QString ElementText(const XmlNode& node) {
  return node.Text().trimmed();
}

// Takes the number at the start of the element text and rounds halves to the even neighbour, so
// 4250.5 gives 4250. A result outside 32 bits throws with the text and the line of the node.
int32_t NumberOf(const XmlNode& node) {
  const QString text = ElementText(node);
  const std::optional<int32_t> value =
      Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(text));
  if (!value) throw ReadingError(ErrorCode::Overflow, "RES_CLIENT_WRONG_NUMBER", text, node);
  return *value;
}

XmlNode CourseDataRoot(const Platform::XmlDocument& document) {
  const XmlNode root = document.Root();
  // The null test has to come first, since the name is asked of the root itself. The local name is
  // compared, so a namespace prefix does not matter.
  if (root.IsNull() || root.LocalName() != u"CourseData")
    throw RuntimeError(ErrorCode::InvalidArgument,
                       Common::basCommonFunction::GetResourceText("RES_MESSAGE_IOF_NOT_SUPPORTED"));
  return root;
}

void AddCourse(CourseTableType& courses, const std::shared_ptr<clsManagerCourse>& course) {
  const QString name = course->CourseName();
  // A course without a name or with a name already present is dropped without a message.
  if (!name.isEmpty() && !courses.HasKey(name)) courses.Add(course, name);
}

// Fills one course from a CourseVariation element, child by child in document order; child
// elements with other names are ignored.
void ReadIOF2Variation(const XmlNode& variation, clsManagerCourse& course) {
  for (const XmlNode& child : variation.ChildElements()) {
    const QString name = child.LocalName();
    if (name == u"CourseVariationId") {
      course.setCourseShortName(ElementText(child));
    } else if (name == u"Name") {
      // A name that is not empty replaces the variation id read before it; an empty one leaves the
      // id as the short name.
      if (const QString text = ElementText(child); !text.isEmpty()) course.setCourseShortName(text);
    } else if (name == u"CourseLength") {
      course.setCourseLength(NumberOf(child));
    } else if (name == u"CourseClimb") {
      course.setCourseClimb(NumberOf(child));
    } else if (name == u"CourseControl") {
      // Sequence and ControlCode may come in either order, so both are gathered before use. A
      // missing Sequence leaves 0, which the range check rejects.
      int32_t position = 0;
      int32_t code = 0;
      for (const XmlNode& part : child.ChildElements()) {
        if (part.LocalName() == u"Sequence") position = NumberOf(part);
        if (part.LocalName() == u"ControlCode") code = NumberOf(part);
      }
      // Has to precede the setters, because the position from the file is used directly as the
      // place in the course.
      if (position < 1 || position > clsManagerCourse::kMaxControls)
        throw ReadingError(ErrorCode::SubscriptOutOfRange, "RES_MESSAGE_IMPORT_WRONG_POSITION",
                           QString::number(position), child);
      course.setUnitCode(position, 1, code);
      course.setUnitCodeKind(position, 1);
      // The count is the highest position seen, not the number of elements: sequences 1, 2 and 4
      // give 4.
      if (position > course.ControlCount()) course.setControlCount(position);
    }
  }
}

}  // namespace

CourseTableType ReadIOF2CourseData(const Platform::XmlDocument& document) {
  CourseTableType courses;
  QString courseName;
  for (const XmlNode& element : CourseDataRoot(document).ChildElements()) {
    if (element.LocalName() != u"Course") continue;
    // Variations are held back until the whole Course element is read, because their final names
    // depend on how many there are.
    QList<std::shared_ptr<clsManagerCourse>> variations;
    for (const XmlNode& child : element.ChildElements()) {
      if (child.LocalName() == u"CourseName") {
        courseName = ElementText(child);
      } else if (child.LocalName() == u"CourseVariation") {
        auto variation = std::make_shared<clsManagerCourse>();
        variation->setCourseName(courseName);
        ReadIOF2Variation(child, *variation);
        variations << variation;
      }
    }
    // A single variation keeps the plain course name. With several, the short name is appended, so
    // "Long" with variations A and B becomes "Long_A" and "Long_B" and neither is dropped as a
    // duplicate.
    if (variations.size() == 1) {
      variations.first()->setCourseShortName(QString());
    } else {
      for (const auto& variation : variations)
        variation->setCourseName(variation->CourseName() + QLatin1Char('_') +
                                 variation->CourseShortName());
    }
    for (const auto& variation : variations) AddCourse(courses, variation);
  }
  return courses;
}

// Unlike version 2.0, courses sit one level deeper, under RaceCourseData, and a control's position
// follows from its order in the document.
CourseTableType ReadIOF3CourseData(const Platform::XmlDocument& document) {
  CourseTableType courses;
  for (const XmlNode& race : CourseDataRoot(document).ChildElements()) {
    if (race.LocalName() != u"RaceCourseData") continue;
    for (const XmlNode& element : race.ChildElements()) {
      if (element.LocalName() != u"Course") continue;
      auto course = std::make_shared<clsManagerCourse>();
      QStringList positions;
      for (const XmlNode& child : element.ChildElements()) {
        const QString name = child.LocalName();
        if (name == u"Name") {
          course->setCourseName(ElementText(child));
        } else if (name == u"Length") {
          course->setCourseLength(NumberOf(child));
        } else if (name == u"Climb") {
          course->setCourseClimb(NumberOf(child));
        } else if (name == u"CourseControl") {
          const QString type = child.Attribute(QStringLiteral("type"), QString());
          // A missing type counts as a control. Start and finish entries are skipped here and so
          // take up no position.
          if (!type.isEmpty() && type != u"Control") continue;
          // Checked before the next control is added, so the error names the position that no
          // longer fits: 200 with a limit of 199.
          if (positions.size() == clsManagerCourse::kMaxControls)
            throw ReadingError(ErrorCode::SubscriptOutOfRange, "RES_MESSAGE_IMPORT_WRONG_POSITION",
                               QString::number(positions.size() + 1), child);
          QStringList codes;
          for (const XmlNode& control : child.ChildElements())
            if (control.LocalName() == u"Control") codes << ElementText(control);
          // Several Control elements at one position become one text, such as "31/32", the form in
          // which the setter takes more than one code.
          const QString text = codes.join(QLatin1Char('/'));
          try {
            // The list holds the controls already stored, so its size plus one is the next
            // position, counted from 1. The text is appended only after the setter has succeeded.
            course->setUnitCodeToString(static_cast<int32_t>(positions.size()) + 1, text);
          } catch (const RuntimeError& error) {
            throw ReadingError(error.code(),
                               error.code() == ErrorCode::Overflow
                                   ? "RES_CLIENT_WRONG_NUMBER"
                                   : "RES_MESSAGE_IMPORT_TOO_MANY_CONTROLS",
                               text, child);
          }
          positions << text;
        }
      }
      course->setControlCount(static_cast<int32_t>(positions.size()));
      AddCourse(courses, course);
    }
  }
  return courses;
}

namespace {

void ImportCourseData(const QString& filePath, const QString& courseTablePath,
                      CourseTableType (*read)(const Platform::XmlDocument&)) {
  // A file that does not load ends the import here, before the table or the reminder is reached.
  const auto document = Platform::XmlDocument::LoadForeignFile(filePath, kMaxCourseDataBytes);
  if (!document) return;
  CourseTableType courses;
  // The readers know the document but not its file name, so the name is added here while the error
  // code is kept.
  try {
    courses = read(*document);
  } catch (const RuntimeError& error) {
    // The course table stays as it was; the user learns why.
    throw RuntimeError(error.code(), error.description() + QStringLiteral(" ( ") +
                                         Common::CbasGeneral::GetFileName(filePath) +
                                         QStringLiteral(" )"));
  }
  // Stands outside the try block, so an error from writing passes on unchanged, without the import
  // file's name.
  basEventManager::WriteCourseTableFile(courses, courseTablePath);
  Platform::Prompt::Message reminder;
  reminder.text =
      Common::basCommonFunction::GetResourceText("RES_MESSAGE_DONT_FORGET_START_FINISH_CONFIG");
  reminder.title = reminder.text;
  reminder.icon = Platform::Prompt::Icon::Information;
  Platform::Prompt::Current().ShowMessage(reminder);
}

}  // namespace

void ImportIOF2CourseData(const QString& filePath, const QString& courseTablePath) {
  // The caller picks the version; the check of the root element is the same for both readers.
  ImportCourseData(filePath, courseTablePath, &ReadIOF2CourseData);
}

void ImportIOF3CourseData(const QString& filePath, const QString& courseTablePath) {
  ImportCourseData(filePath, courseTablePath, &ReadIOF3CourseData);
}

}  // namespace OrvikEventManager2::basIOFDataXml
