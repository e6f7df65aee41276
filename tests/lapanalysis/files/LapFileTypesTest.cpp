#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "LapFileTestSupport.h"
#include "common/ComponentFactory.h"
#include "platform/RuntimeError.h"
#include "support/Utf16Text.h"

namespace {

using namespace Telvane2;
using TelvaneTest::FixturePath;
using TelvaneTest::LapFileTest;

// The text of a fixture as a host hands it in: UTF-16 after a byte-order
// mark, else the system code page.
QString FileText(const QByteArray& bytes) {
  if (bytes.startsWith("\xFF\xFE")) return TestSupport::Utf16LeTextAfterMark(bytes);
  return Platform::CodePage::Decode(bytes, Platform::CodePage::SystemCodePage());
}

struct TypeCase {
  const char* fixture;
  int type;
  int mode;
  bool loads;
  int classes;  // what the reader put into the library
  int runners;
};

const TypeCase kTypeCases[] = {
    {"event-text.lap", TV_FILETYPE_TELVANE1, TV_LOADMODE_NORMAL, true, 1, 3},
    {"table-plain.csv", TV_FILETYPE_TELVANE1, TV_LOADMODE_NORMAL, true, 2, 3},
    {"results-si.txt", TV_FILETYPE_SPORTIDENT, TV_LOADMODE_NORMAL, true, 3, 7},
    {"results-oe2003.txt", TV_FILETYPE_SPORTIDENT, TV_LOADMODE_NORMAL, true, 3, 7},
    {"splits-oe.txt", TV_FILETYPE_OEVENT, TV_LOADMODE_NORMAL, true, 2, 4},
    {"clubs-import-only.csv", TV_FILETYPE_IMPORT_ONLY, TV_LOADMODE_NORMAL, false, 0, 0},
    {"clubs-import-only.csv", TV_FILETYPE_IMPORT_ONLY, TV_LOADMODE_APPEND, true, 0, 0},
};

int RunnerCount(clsTelvane2& root) {
  int runners = 0;
  for (int c = 1; c <= root.ClassCount(); ++c) runners += root.ClassData(c)->LapCount();
  return runners;
}

class LapFileTypesTest : public LapFileTest {
 protected:
  void SetUp() override {
    // The SPORTident list as OE2003 writes it: its mark on the fourth line.
    QStringList lines = FileText(Read(FixturePath(QStringLiteral("results-si.txt")))).split(QStringLiteral("\r\n"));
    lines[2] = QStringLiteral("Results");
    lines[3] = QStringLiteral("OE2003 V10.3");
    oe2003_ = WriteLines(QStringLiteral("results-oe2003.txt"), lines);
  }
  QString PathOf(const char* fixture) const {
    return QLatin1String(fixture) == QLatin1String("results-oe2003.txt") ? oe2003_
                                                                          : FixturePath(QLatin1String(fixture));
  }
  QString oe2003_;
};

// Detection and dispatch over every fixture, read from the file and from
// the text a host hands in.
TEST_F(LapFileTypesTest, EachFixtureIsDetectedAndReadByItsReader) {
  for (const bool asText : {false, true}) {
    for (const TypeCase& c : kTypeCases) {
      SCOPED_TRACE(std::string(c.fixture) + (asText ? " as text" : " as file"));
      const QString path = PathOf(c.fixture);
      QString text = asText ? FileText(Read(path)) : QString();
      const QString detectedName = asText ? QStringLiteral("given.txt") : path;
      EXPECT_EQ(files_.DetectFileType(detectedName, text), c.type);
      root_->Clear();
      EXPECT_EQ(files_.LoadLapFile(detectedName, TV_FILETYPE_AUTODETECT, c.mode, asText ? FileText(Read(path)) : QString()),
                c.loads);
      EXPECT_EQ(root_->ClassCount(), c.classes);
      EXPECT_EQ(RunnerCount(*root_), c.runners);
      if (c.loads) {
        EXPECT_EQ(root_->FileName, detectedName);
      }
    }
  }
  EXPECT_TRUE(prompt_.Records().isEmpty());
}

// A host creates the library by name and loads each type by its path alone.
TEST_F(LapFileTypesTest, AHostLoadsEachTypeThroughTheRootItCreatedByName) {
  QString error;
  const auto host = Common::ComponentFactory::Create<clsTelvane2>(QStringLiteral("Telvane2.clsTelvane2"), &error);
  ASSERT_TRUE(host) << error.toStdString();
  for (const TypeCase& c : kTypeCases) {
    if (c.mode != TV_LOADMODE_NORMAL || !c.loads) continue;
    SCOPED_TRACE(c.fixture);
    ASSERT_TRUE(host->FileControl().LoadLapFile(PathOf(c.fixture)));
    EXPECT_EQ(host->ClassCount(), c.classes);
    EXPECT_EQ(RunnerCount(*host), c.runners);
    EXPECT_GT(host->ClassData(1)->LapData(1)->LegCount(), 0);
  }
}

// A file that gives no runner read nothing: the load fails, names the file
// and leaves a normal load's library empty and an appending load's as it was.
TEST_F(LapFileTypesTest, AFileThatGivesNoRunnerSaysNothingWasRead) {
  const QByteArray siHeading = "Results\r\nSpring Cup  Sun, 19.04.2026 14:22\r\nSPORTident results\r\n"
                               "SPORTident-Config 1.0\r\n\r\n  Pl  Stno Name                Cl.             Time\r\n";
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty-table.csv", "Class,Name,Club,S-1,1-2,2-F\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n"},
      {"third-language.csv", "Kategorie,L\xC3\xA4ufer,Verein,S-1,1-2,2-F\r\nH21,Anna Berg,OK Nord,3:00,7:00,9:00\r\n"
                            "H21,Eva Lind,OK S\xC3\xBC" "d,3:10,7:20,9:30\r\nD21,Ida Holm,OK Ost,3:20,7:40,9:50\r\n"},
      {"empty-oe.txt", "Spring Cup\r\nSplit times of all classes\r\n------\r\n"},
      {"oe-class-alone.txt", "Spring Cup\r\nSplit times of all classes\r\n------\r\nM21\r\n\r\n"},
      {"empty-si.txt", siHeading + "\r\n"},
      {"si-class-alone.txt", siHeading + "M21E  (3)  2.5  km  120  m\r\n" + QByteArray(51, ' ') +
                                 "   1(31)   2(32)   3(33)       F\r\n\r\n\r\n"},
      {"lap-file-of-keys.lap", "$LAPFILE Ver=2\r\n$Event name=Spring Cup\r\n\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Write(QLatin1String(c.name), c.bytes);
    EXPECT_FALSE(files_.LoadLapFile(path));
    EXPECT_EQ(clsTelvane2::ErrorComment(), Text("RES_MESSAGE_FILE_NO_RUNNER") + QStringLiteral("\r\n") + path);
    EXPECT_EQ(root_->ClassCount(), 0);
    // Appended to what is held: the held runner stays, the load still fails.
    root_->AddClass(QStringLiteral("Held"))->AddLap()->RunnerName = QStringLiteral("Held Runner");
    EXPECT_FALSE(files_.LoadLapFile(path, TV_FILETYPE_AUTODETECT, TV_LOADMODE_APPEND));
    EXPECT_EQ(RunnerCount(*root_), 1);
    root_->Clear();
  }
  EXPECT_TRUE(prompt_.Records().isEmpty());
}

// Hostile files: cut short, a million columns, leg numbers of a billion, a
// line of 100 MB, mixed encodings. Each reader answers false or raises its
// error, in bounded time, and a failed normal load leaves the library empty.
TEST_F(LapFileTypesTest, HostileFilesGiveAFalseResultOrTheReadersError) {
  const QByteArray million = QByteArray("Name") + QByteArray(1'000'000, ',') + "\r\nAnn,1:00\r\n";
  const QByteArray billion = "$LAPFILE Ver=2\r\n\r\nClass,Name,S\xE2\x86\x92" "1000000000\r\nA,Ann,1:00\r\n";
  QByteArray hundredMegabytes(100 * 1024 * 1024, 'x');
  const QString hugeLine = Write(QStringLiteral("huge.txt"), "a\r\nb\r\nc\r\n" + hundredMegabytes + "\r\n");
  hundredMegabytes.clear();
  QList<std::pair<QString, QString>> files;  // name, path
  for (const TypeCase& c : kTypeCases) {
    const QByteArray bytes = Read(PathOf(c.fixture));
    files << std::pair{QStringLiteral("cut ") + QLatin1String(c.fixture),
                       Write(QStringLiteral("cut-") + QLatin1String(c.fixture), bytes.left(bytes.size() / 2 + 1))};
  }
  files << std::pair{QStringLiteral("a million columns"), Write(QStringLiteral("million.txt"), million)};
  files << std::pair{QStringLiteral("leg of a billion"), Write(QStringLiteral("billion.txt"), billion)};
  files << std::pair{QStringLiteral("a line of 100 MB"), hugeLine};
  files << std::pair{QStringLiteral("mixed encodings"),
                     Write(QStringLiteral("mixed.txt"), "Name,S-1\r\n\xE6\xB8\xA1\xE8\xBE\xBA,1:00\r\n\xFF\xFE\x41\x00,\x93\r\n")};
  for (const auto& [name, path] : files) {
    for (const int type : {TV_FILETYPE_TELVANE1, TV_FILETYPE_SPORTIDENT, TV_FILETYPE_OEVENT, TV_FILETYPE_IMPORT_ONLY}) {
      SCOPED_TRACE(name.toStdString() + " read as type " + std::to_string(type));
      QElapsedTimer timer;
      timer.start();
      bool loaded = false;
      try {
        loaded = files_.LoadLapFile(path, type, TV_LOADMODE_NORMAL);
      } catch (const Platform::RuntimeError&) {
      }
      EXPECT_LT(timer.elapsed(), 30000);
      if (!loaded) {
        EXPECT_EQ(root_->ClassCount(), 0);
      }
      try {
        files_.LoadLapFile(path, type, TV_LOADMODE_APPEND);
      } catch (const Platform::RuntimeError&) {
      }
    }
  }
}

}  // namespace
