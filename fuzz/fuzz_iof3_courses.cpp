// IOF XML 3.0 course data through its reader and the course table writer.
#include "FuzzSupport.h"
#include "eventmanager/imports/basEventManagerCourseFile.h"
#include "eventmanager/imports/basIOFDataXml.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

using namespace OrvikEventManager2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const auto document = Platform::XmlDocument::LoadForeignText(OrvikFuzz::Bytes(data, size),
                                                               basIOFDataXml::kMaxCourseDataBytes);
  if (!document) return 0;
  try {
    basEventManager::CourseTableFileLines(basIOFDataXml::ReadIOF3CourseData(*document));
  } catch (const Platform::RuntimeError&) {
    // A file the import refuses with its reason.
  }
  return 0;
}
