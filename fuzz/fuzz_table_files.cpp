// Table files through the real loaders: the first byte picks the table, the
// rest is the file; the other tables are those of a small event.
#include <exception>

#include "FuzzSupport.h"
#include "MainDataTestSupport.h"
#include "client/data/basTableFile.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  if (size < 1) return 0;
  static const char* const kTables[][2] = {{"INTERMEDIATE", "Intermediate.dat"},
                                           {"COURSE", "Course.dat"},
                                           {"CLASS", "Class.dat"},
                                           {"STARTLIST", "Startlist.dat"},
                                           {"OPENLIST", "Openlist.dat"}};
  // A first byte of 7 gives 7 % 5 = 2 and so picks CLASS, and the input is stored under the name
  // Class.dat.
  const auto& [channel, fileName] = kTables[data[0] % 5];
  const QString path = OrvikFuzz::WriteScratchFile(QString::fromLatin1(fileName),
                                                   OrvikFuzz::Bytes(data + 1, size - 1));
  Testing::MainDataHarness harness;
  const QString fixture = Testing::FixtureFolder(QStringLiteral("small")) + QLatin1Char('/');
  // Every channel gets its fixture lines here, the picked one too; the input's lines for that
  // channel are set after this loop and have to come last. A file that yields no table counts as
  // an empty one, not as a failure.
  for (const auto& [otherChannel, otherFile] : kTables)
    harness.SetLines(QString::fromLatin1(otherChannel),
                     basTableFile::ReadTableFile(fixture + QString::fromLatin1(otherFile))
                         .value_or(QStringList()));
  harness.SetLines(QString::fromLatin1(channel),
                   basTableFile::ReadTableFile(path).value_or(QStringList()));
  // Loading waits until the last SetLines, so the input is read together with the four fixture
  // tables.
  harness.main.LoadInitData();
  harness.main.CheckRefreshEvent(true);
  return 0;
}
