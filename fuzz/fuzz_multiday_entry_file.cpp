// The multi-day entry file through its reader, in either form (UTF-16 with
// byte-order mark and tabs, or code-page text with commas), and what it
// read back through the writer and the reader again.
#include <QByteArray>
#include <QStringList>

#include "FuzzSupport.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "eventmanager/multiday/basMultiDayEntryFile.h"
#include "platform/RuntimeError.h"

using namespace OrvikEventManager2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const QString path =
      OrvikFuzz::WriteScratchFile(QStringLiteral("MultiDayEntry.dat"), OrvikFuzz::Bytes(data, size));
  OrvikClient2::MultiDayEntryTable entries;
  QStringList errors;
  try {
    basEventManager::ReadMultiDayEntryFile(path, entries, errors);
  } catch (const Platform::RuntimeError&) {
    // A file the reader refuses with its reason; what it read stays.
  }
  // The stages the entries name, as the series would list them.
  QStringList days;
  for (const auto& entry : entries)
    for (int i = 1; i <= entry->EventEntryTable().Count() && days.size() < 5; ++i)
      if (!days.contains(entry->EventEntryTable().KeyAt(i))) days << entry->EventEntryTable().KeyAt(i);
  for (const bool unicode : {true, false}) {
    const QString copy = path + (unicode ? QStringLiteral(".tab") : QStringLiteral(".csv"));
    try {
      basEventManager::WriteMultiDayEntryFile(entries, days, copy, unicode, unicode);
      OrvikClient2::MultiDayEntryTable again;
      QStringList againErrors;
      basEventManager::ReadMultiDayEntryFile(copy, again, againErrors);
    } catch (const Platform::RuntimeError&) {
    }
  }
  return 0;
}
