// The course-setting text export and its code conversion file through the
// course file reader and the course table writer: the input is the export,
// then after a line "----" the conversion file.
#include <QByteArray>

#include "FuzzSupport.h"
#include "client/data/clsManagerClass.h"
#include "eventmanager/imports/basEventManagerCourseFile.h"
#include "platform/RuntimeError.h"

using namespace OrvikEventManager2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const QByteArray input = OrvikFuzz::Bytes(data, size);
  const qsizetype cut = input.indexOf("\n----\n");
  const QString courses = OrvikFuzz::WriteScratchFile(QStringLiteral("courses.txt"),
                                                      cut < 0 ? input : input.left(cut + 1));
  QString conversion;
  if (cut >= 0)
    conversion = OrvikFuzz::WriteScratchFile(QStringLiteral("convert.csv"), input.mid(cut + 6));
  ClassTableType classes;
  for (const char* name : {"M21", "W21", "Men Elite"}) {
    auto record = std::make_shared<OrvikClient2::clsManagerClass>();
    record->setClassName(QString::fromLatin1(name));
    classes.Add(record, record->ClassName());
  }
  try {
    const auto read = basEventManager::ReadOcadCourseFile(courses, conversion, classes);
    basEventManager::CourseTableFileLines(read.courses);
  } catch (const Platform::RuntimeError&) {
    // A file the import refuses with its reason.
  }
  return 0;
}
