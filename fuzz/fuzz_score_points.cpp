// The score point file's reader over an event of the classes M21E, W21E
// and M40; the input is the file.
#include "FuzzSupport.h"
#include "client/data/clsManagerClass.h"
#include "eventmanager/imports/basScorePointFile.h"

using namespace OrvikEventManager2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  static const ClassTableType classes = [] {
    ClassTableType table;
    for (const char* name : {"M21E", "W21E", "M40"}) {
      auto record = std::make_shared<OrvikClient2::clsManagerClass>();
      record->setClassName(QString::fromLatin1(name));
      table.Add(record, record->ClassName());
    }
    return table;
  }();
  basScorePointFile::ReadScorePointLines(OrvikFuzz::Lines(data, size), classes);
  return 0;
}
