#pragma once

#include <QString>

#include "eventmanager/document/ManagerTables.h"

namespace Platform {
class XmlDocument;
}

// Course data of the IOF XML data standard, versions 2.0 and 3.0, into the
// event's course table file: names, lengths, climbs and the control codes of
// every course. Start and finish are not taken from the file.
namespace OrvikEventManager2::basIOFDataXml {

// The largest course data file read.
constexpr qint64 kMaxCourseDataBytes = 64 * 1024 * 1024;

// The courses of a loaded document, keyed by name (the first of a name
// wins). A position outside 1 to 199, more than five codes at a position, a
// number out of range or a document element other than "CourseData" throws
// Platform::RuntimeError with the reason and the line.
CourseTableType ReadIOF2CourseData(const Platform::XmlDocument& document);
CourseTableType ReadIOF3CourseData(const Platform::XmlDocument& document);

// Loads the file, reads it and writes the course table file in place of the
// old one, then reminds the user to set start and finish. A file that does
// not load writes and shows nothing; a reading failure throws
// Platform::RuntimeError naming the file and the reason, with nothing written.
void ImportIOF2CourseData(const QString& filePath, const QString& courseTablePath);
void ImportIOF3CourseData(const QString& filePath, const QString& courseTablePath);

}  // namespace OrvikEventManager2::basIOFDataXml
