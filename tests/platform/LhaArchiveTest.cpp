/*
 * Builds archives with LhaArchiveWriter and reads them back with LhaArchiveReader, comparing
 * names, contents and the reported error. Damaged archives are made by changing bytes of a good
 * one, so those tests depend on where the writer puts its header fields. Files live in a temporary
 * folder belonging to the test, and reads go through ReadArchive, which gathers what the reader
 * hands over. The system code page and the allocation hooks are state shared by the whole process.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <optional>

#include "platform/CodePage.h"
#include "platform/LhaArchiveReader.h"
#include "platform/LhaArchiveWriter.h"

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand, so the signature must match that of the sanitizer runtime. Only builds with
// the sanitizer link that runtime, hence the guard.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace {

using Platform::LhaArchiveReader;

// The largest single allocation made while `work` runs, seen through the
// address sanitizer's allocation hook; none without the sanitizer.
#if defined(__SANITIZE_ADDRESS__)
std::atomic<bool> measuring{false};
std::atomic<size_t> largest{0};
// Runs inside an allocation, on whichever thread makes it, so it must not allocate itself and
// touches only atomics.
void NoteAllocation(const volatile void*, size_t size) {
  if (!measuring) return;
  size_t seen = largest;
  // A failed exchange reloads seen, so the loop ends once size is stored or a larger one is there.
  // With size 500, a rival 300 leads to another try, a rival 800 ends it.
  while (size > seen && !largest.compare_exchange_weak(seen, size)) {
  }
}
void NoteFree(const volatile void*) {}
#endif
template <class Work>
std::optional<size_t> LargestAllocation(const Work& work) {
#if defined(__SANITIZE_ADDRESS__)
  // A static, so the hooks are installed once and stay for the life of the process. Between
  // measurements the flag keeps them idle.
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(NoteAllocation, NoteFree) != 0;
  if (!installed) return std::nullopt;
  // The maximum is cleared before the flag goes up and read after it goes down, so allocations
  // outside the work do not count.
  largest = 0;
  measuring = true;
  work();
  measuring = false;
  return largest.load();
#else
  // The work runs without a measurement too, because the caller also checks what it did.
  work();
  return std::nullopt;
#endif
}
using Platform::LhaArchiveWriter;

// names and data grow together, so the same index means the same entry. After a failed read they
// still hold the entries handed over before it.
struct ReadBack {
  bool ok = false;
  QStringList names;
  QList<QByteArray> data;
  QString error;
};

ReadBack ReadArchive(const QString& path, const LhaArchiveReader::Limits& limits = {}) {
  ReadBack back;
  back.ok = LhaArchiveReader::Read(
      path, limits, [](const LhaArchiveReader::Entry&) { return true; },
      [&back](const LhaArchiveReader::Entry& entry, const QByteArray& bytes) {
        back.names << entry.path;
        back.data << bytes;
      },
      &back.error);
  return back;
}

class LhaArchiveTest : public ::testing::Test {
 protected:
  // gtest makes a new fixture for each test, so tests may use the same file names without meeting
  // each other's files.
  QTemporaryDir dir_;
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // Opening with WriteOnly truncates, so a shorter archive written under a used name keeps no old
  // tail. The file closes on return, before anyone reads it. A failed ASSERT leaves only this
  // helper, not the test.
  void WriteBytes(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
};

TEST_F(LhaArchiveTest, LibLhasaReadsWhatTheWriterPacks) {
  QByteArray big(300000, '\0');
  for (int i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  // Header sizes around a multiple of 256 need the padding byte.
  const QString paddedName = QString(256 - 27 - 3, QLatin1Char('n'));
  // Covers a file with no bytes, one well over 64 KiB that runs through all byte values, and a
  // name of 226 letters for the padding.
  const QList<LhaArchiveWriter::File> files = {
      {QStringLiteral("a.lxm"), QByteArray("<telvane/>"), 1700000000},
      {QStringLiteral("empty.lap"), QByteArray(), 0},
      {QStringLiteral("big.bin"), big, 0},
      {paddedName, QByteArray("p"), 0},
  };
  ASSERT_TRUE(LhaArchiveWriter::Write(Path(QStringLiteral("x.lzh")), files));
  const ReadBack back = ReadArchive(Path(QStringLiteral("x.lzh")));
  ASSERT_TRUE(back.ok) << back.error.toStdString();
  // Has to be an ASSERT: the loop below indexes the data by the number of files and would run past
  // the end if entries were missing.
  ASSERT_EQ(back.names, QStringList({"a.lxm", "empty.lap", "big.bin", paddedName}));
  for (int i = 0; i < files.size(); ++i) EXPECT_EQ(back.data.at(i), files.at(i).data) << i;
  // 0xBB3D is the published check value of CRC-16/ARC for these nine digits.
  EXPECT_EQ(LhaArchiveWriter::Crc16(QByteArray("123456789")), 0xBB3D);
}

// Member names read whole in every system code page: under CP1258 and
// CP1255, whose converters hold a letter back to compose it with a mark, the
// last letter of a name stays.
TEST_F(LhaArchiveTest, MemberNamesKeepTheirLastLetterInEveryPage) {
  const struct {
    const char* page;
    QString name;
  } cases[] = {
      {"CP1258", QStringLiteral("DemoEvent.lxm")},
      {"CP1258", QStringLiteral(u"Tr\u1EA7n Nam.lxm")},
      {"CP1255", QStringLiteral("DemoEvent.lxm")},
      {"CP1255", QStringLiteral(u"\u05E9\u05DC\u05D5\u05DD")},
  };
  for (const auto& c : cases) {
    // Neither Write nor Read is given a page, so it must be set before both.
    ASSERT_TRUE(Platform::CodePage::SetSystemCodePage(c.page));
    ASSERT_TRUE(LhaArchiveWriter::Write(Path(QStringLiteral("names.lzh")), {{c.name, QByteArray("x"), 0}}));
    const ReadBack back = ReadArchive(Path(QStringLiteral("names.lzh")));
    EXPECT_TRUE(back.ok) << back.error.toStdString();
    // CP1258 has no single code for U+1EA7 and holds it as a letter and a combining mark. The name
    // read back may therefore differ from the original in form, so it is compared with a round
    // trip through the page, and only the composed form with the original.
    const QString written = Platform::CodePage::Decode(Platform::CodePage::Encode(c.name, c.page), c.page);
    EXPECT_EQ(back.names, QStringList{written}) << c.page;
    EXPECT_EQ(written.normalized(QString::NormalizationForm_C), c.name) << c.page;
  }
  // Later tests in the process start from this page and not from that of the last case.
  Platform::CodePage::SetSystemCodePage("CP1252");
}

TEST_F(LhaArchiveTest, DamagedArchivesAndLimitsFail) {
  QByteArray archive = LhaArchiveWriter::Build({{QStringLiteral("a.lxm"), QByteArray(1000, 'a'), 0},
                                                {QStringLiteral("b.lxm"), QByteArray(1000, 'b'), 0}});
  QByteArray flipped = archive;
  // One byte near the end changes while all lengths stay, so the file's size gives no hint of the
  // damage.
  flipped[flipped.size() - 10] = 'z';
  WriteBytes(QStringLiteral("crc.lzh"), flipped);
  EXPECT_FALSE(ReadArchive(Path(QStringLiteral("crc.lzh"))).ok);
  WriteBytes(QStringLiteral("cut.lzh"), archive.left(archive.size() - 500));
  EXPECT_FALSE(ReadArchive(Path(QStringLiteral("cut.lzh"))).ok);
  // Cut inside the second entry's header, just behind the first entry, or
  // before the end mark alone: the reader stops as at the archive's end, but
  // the archive did not end there.
  const qsizetype second = archive.indexOf("-lh", archive.indexOf("-lh") + 1) - 2;
  // The method mark stands two bytes into a header, so stepping back by two gives the start of the
  // second entry. A search that finds nothing gives -1 and would end up below zero.
  ASSERT_GT(second, 0);
  for (const qsizetype cut : {second + 1, second + 12, second + 24, second, archive.size() - 1}) {
    SCOPED_TRACE(cut);
    WriteBytes(QStringLiteral("cut.lzh"), archive.left(cut));
    const ReadBack back = ReadArchive(Path(QStringLiteral("cut.lzh")));
    EXPECT_FALSE(back.ok);
    EXPECT_TRUE(back.error.startsWith(QStringLiteral("The archive is cut short or damaged")))
        << back.error.toStdString();
  }
  WriteBytes(QStringLiteral("whole.lzh"), archive);
  EXPECT_EQ(ReadArchive(Path(QStringLiteral("whole.lzh"))).names, QStringList({"a.lxm", "b.lxm"}));
  WriteBytes(QStringLiteral("ok.lzh"), archive);
  LhaArchiveReader::Limits oneEntry;
  oneEntry.maxEntries = 1;
  EXPECT_FALSE(ReadArchive(Path(QStringLiteral("ok.lzh")), oneEntry).ok);
  LhaArchiveReader::Limits fewBytes;
  // The first 1000 bytes fit under 1500, the second entry would bring the total to 2000. The first
  // has been handed over by then, so a caller cannot rely on entries before Read has returned
  // true.
  fewBytes.maxTotalBytes = 1500;
  const ReadBack capped = ReadArchive(Path(QStringLiteral("ok.lzh")), fewBytes);
  EXPECT_FALSE(capped.ok);
  EXPECT_EQ(capped.names, QStringList({"a.lxm"}));
  EXPECT_FALSE(ReadArchive(Path(QStringLiteral("none.lzh"))).ok);
}

// What the reader would read as only a part of the archive is damage: a
// first header that does not stand at the start, a name that is empty or
// holds a NUL, bytes behind the end mark.
TEST_F(LhaArchiveTest, APartOfTheArchiveIsNeverReadAsTheWhole) {
  const QByteArray archive = LhaArchiveWriter::Build({{QStringLiteral("Demo.lxm"), QByteArray(100, 'a'), 0},
                                                      {QStringLiteral("Two.lxm"), QByteArray(100, 'b'), 0}});
  const qsizetype name = archive.indexOf("Demo.lxm");
  ASSERT_GT(name, 0);
  QByteArray nulInName = archive;
  nulInName[name + 1] = '\0';
  QByteArray methodBroken = archive;
  // Byte 3 is the l of the method mark. A reader that searches onward for the next mark would come
  // to Two.lxm and miss the first file.
  methodBroken[3] = 'x';
  QByteArray emptyFirstName = archive;
  // Taking out the eight letters means both sizes must shrink by eight as well, or the header
  // would contradict itself and the case would not test the empty name.
  emptyFirstName.remove(name, 8);
  // The header's size and the extended header's size, 8 bytes shorter.
  emptyFirstName[0] = static_cast<char>(emptyFirstName[0] - 8);
  emptyFirstName[name - 3] = static_cast<char>(emptyFirstName[name - 3] - 8);
  // Other bytes in front are accepted only where they begin like a program, with MZ. The last case
  // puts a zero in place of the first byte, where it reads as the end of an archive without
  // entries.
  const struct {
    const char* what;
    QByteArray bytes;
    bool whole;
  } cases[] = {
      {"whole", archive, true},
      {"behind a program that unpacks it", QByteArray("MZ") + QByteArray(300, '\x90') + archive, true},
      {"behind other bytes", QByteArray(300, 'x') + archive, false},
      {"the first header's method damaged", methodBroken, false},
      {"a NUL in a name", nulInName, false},
      {"an empty name", emptyFirstName, false},
      {"bytes behind the end mark", archive + QByteArray(10, 'x'), false},
      {"an end mark before the data", QByteArray(1, '\0') + archive.mid(1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(QStringLiteral("a.lzh"), c.bytes);
    const ReadBack back = ReadArchive(Path(QStringLiteral("a.lzh")));
    EXPECT_EQ(back.ok, c.whole) << back.error.toStdString() << " " << back.names.join(u' ').toStdString();
    if (c.whole) EXPECT_EQ(back.names, QStringList({"Demo.lxm", "Two.lxm"}));
    else EXPECT_FALSE(back.error.isEmpty());
  }
}

// An archive of a few bytes whose header claims 200 MiB: the reader refuses
// the entry without setting aside what the header claims.
TEST_F(LhaArchiveTest, AClaimedLengthReservesNothing) {
  QByteArray archive = LhaArchiveWriter::Build({{QStringLiteral("a"), QByteArray("x"), 0}});
  constexpr quint32 kClaimed = 200u * 1024 * 1024;
  // Two bytes, five characters of method and four bytes of packed size come first, which puts this
  // field at 11. The packed size keeps its true value.
  qToLittleEndian(kClaimed, archive.data() + 11);  // the original size
  ASSERT_LT(archive.size(), 40);
  WriteBytes(QStringLiteral("claim.lzh"), archive);
  ReadBack back;
  const std::optional<size_t> largestBlock =
      LargestAllocation([&] { back = ReadArchive(Path(QStringLiteral("claim.lzh"))); });
  EXPECT_FALSE(back.ok);
  EXPECT_TRUE(back.names.isEmpty());
  // The checks of the result stand above, so they count in every build and only the measurement is
  // skipped.
  if (!largestBlock) GTEST_SKIP() << "no allocation hook in this build";
  EXPECT_LT(*largestBlock, 1024u * 1024u);
}

TEST_F(LhaArchiveTest, AFailedWriteLeavesTheEarlierArchive) {
  WriteBytes(QStringLiteral("x.lzh"), "earlier");
  // The folder is writable, so the refusal comes from the missing name. Write must not have
  // truncated the target by then, or "earlier" would be lost.
  EXPECT_FALSE(LhaArchiveWriter::Write(Path(QStringLiteral("x.lzh")), {{QString(), QByteArray("a"), 0}}));
  EXPECT_FALSE(LhaArchiveWriter::Write(Path(QStringLiteral("no/folder/x.lzh")), {{QStringLiteral("a"), "a", 0}}));
  QFile file(Path(QStringLiteral("x.lzh")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("earlier"));
}

}  // namespace
