/*
 * Tests building, listing and extracting cabinet archives in a temporary folder. Archives go both
 * ways between this code and the system tools gcab and cabextract, so each side reads what the
 * other wrote. Further tests alter the bytes or the directory of a finished archive to check which
 * members are refused, which bounds stop an extraction, and what is left on disk afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/CbasCabinet.h"
#include "support/CabinetDirectory.h"

namespace Common::CbasCabinet {
namespace {

// Each test gets a new fixture and so a temporary folder of its own; paths given to MakeFile are
// relative to it.
class CabinetTest : public ::testing::Test {
 protected:
  // Creates the parent folders first, because opening a file for writing does not. The file is
  // closed when the function returns, so its bytes are on disk before an archive is built from the
  // path returned.
  QString MakeFile(const QString& relative, const QByteArray& content) {
    const QString path = dir_.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }
  // The marker text keeps a missing file apart from an empty one when contents are compared.
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  // Runs a tool of the system; its standard output, or nullopt when it failed.
  static std::optional<QString> Run(const QString& program, const QStringList& arguments,
                                    const QString& folder = QString()) {
    // A tool that is not installed gives the same nullopt as one that fails. The callers assert on
    // the result, so they fail rather than skip without the tool.
    if (QStandardPaths::findExecutable(program).isEmpty()) return std::nullopt;
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // Waits at most 30 seconds; a tool still running then counts as failed.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
  }

  QTemporaryDir dir_;
  // 200 copies of an 18-byte line make 3600 bytes of repeating text, longer and easier to compress
  // than the other short contents.
  const QByteArray style_ = QByteArray("<xsl:stylesheet/>\n").repeated(200);
};

TEST_F(CabinetTest, BuiltArchiveReadsBackHereAndWithTheSystemTools) {
  MakeFile("src/Result.xsl", style_);
  MakeFile("src/Start List.xsl", "start");
  MakeFile("src/readme.txt", "text");
  const QString cabinet = dir_.filePath("Style.cab");
  // Sources are one string separated by spaces, so the pattern is quoted to hold together. Members
  // are stored without the src folder, as the extraction below finds Result.xsl directly in out.
  ASSERT_EQ(CreateCabinet(
                0, "\"" + cabinet + "\"",
                "\"" + dir_.filePath("src") + "/*.xsl\" " + dir_.filePath("src/readme.txt"), "-j"),
            kSuccess);

  // Only members matching the pattern are written; leaving readme.txt out is still a success.
  ASSERT_EQ(ExtractCabinet(0, cabinet, dir_.filePath("out"), "*.xsl", "-i"), kSuccess);
  EXPECT_EQ(Read(dir_.filePath("out/Result.xsl")), style_);
  EXPECT_EQ(Read(dir_.filePath("out/Start List.xsl")), "start");
  EXPECT_FALSE(QFile::exists(dir_.filePath("out/readme.txt")));
  // A second target folder keeps the count of three free of files from the first extraction.
  ASSERT_EQ(ExtractCabinet(0, cabinet, dir_.filePath("all"), "*.*", ""), kSuccess);
  EXPECT_EQ(QDir(dir_.filePath("all")).entryList(QDir::Files).size(), 3);

  const std::optional<QString> listed = Run("gcab", {"-l", cabinet});
  ASSERT_TRUE(listed.has_value()) << "gcab could not list the archive";
  EXPECT_TRUE(listed->contains("Result.xsl") && listed->contains("readme.txt"));
  // The target folder is made before cabextract is asked to fill it.
  QDir().mkpath(dir_.filePath("tool"));
  ASSERT_TRUE(Run("cabextract", {"-q", "-d", dir_.filePath("tool"), cabinet}).has_value());
  EXPECT_EQ(Read(dir_.filePath("tool/Result.xsl")), style_);
}

TEST_F(CabinetTest, ExtractsAnArchiveOfTheSystemTool) {
  MakeFile("tool/a.txt", "alpha");
  MakeFile("tool/b.dat", style_);
  const QString cabinet = dir_.filePath("tool.cab");
  // gcab runs inside the tool folder so that the members are stored under their bare names.
  ASSERT_TRUE(Run("gcab", {"-c", "-z", cabinet, "a.txt", "b.dat"}, dir_.filePath("tool")));
  // Several patterns are separated by spaces and match without regard to case: A.TXT picks a.txt,
  // which is written under its stored name.
  ASSERT_EQ(ExtractCabinet(0, cabinet, dir_.filePath("out"), "b.dat A.TXT", ""), kSuccess);
  EXPECT_EQ(Read(dir_.filePath("out/a.txt")), "alpha");
  EXPECT_EQ(Read(dir_.filePath("out/b.dat")), style_);
}

TEST_F(CabinetTest, MembersWithFoldersLandInsideTheTargetAndHostileNamesAreRefused) {
  // gcab stores "ab/evil.txt" as "ab\\evil.txt"; renaming a stored name to
  // one of the same length (names are not covered by the checksums) makes a
  // hostile member.
  const struct {
    // Path below work, used both to create the file and to name it to gcab.
    const char* file;
    const char* stored;
    // Must be as long as the stored name, or the later parts of the archive would shift. Both
    // "ab\evil.txt" and "..\evil.txt" have 11 characters.
    const char* hostile;
  } hostile[] = {
      {"ab/evil.txt", "ab\\evil.txt", "..\\evil.txt"},
      {"deep/ef/up.txt", "deep\\ef\\up.txt", "deep\\..\\up.txt"},
      {"xyz/root.txt", "xyz\\root.txt", "\\yz\\root.txt"},
      {"cd/drive.txt", "cd\\drive.txt", "C:\\drive.txt"},
  };
  // The harmless members come first; the names to be altered are appended to them.
  QStringList members = {"Print/List.xsl", "Print/Sub/Deep.xsl", "./ok.txt"};
  MakeFile("work/Print/List.xsl", style_);
  MakeFile("work/Print/Sub/Deep.xsl", "deep");
  MakeFile("work/ok.txt", "ok");
  for (const auto& member : hostile) {
    MakeFile(QStringLiteral("work/") + member.file, "evil");
    members << member.file;
  }
  const QString cabinet = dir_.filePath("Style.cab");
  ASSERT_TRUE(Run("gcab", QStringList({"-c", cabinet}) + members, dir_.filePath("work")));
  QByteArray bytes = Read(cabinet);
  for (const auto& member : hostile) {
    // The replacement changes each occurrence of the name, so a second one in the archive would be
    // altered too. One match proves that just the directory entry is hit.
    ASSERT_EQ(bytes.count(member.stored), 1) << member.stored;
    bytes.replace(member.stored, member.hostile);
  }
  // Opening for writing empties the old archive, and closing puts the new bytes on disk before the
  // archive is read again by path.
  QFile file(cabinet);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();

  // The names are listed as they are stored, hostile ones included.
  EXPECT_EQ(ListCabinet("\"" + cabinet + "\""),
            QStringList({"Print\\List.xsl", "Print\\Sub\\Deep.xsl", ".\\ok.txt", "..\\evil.txt",
                         "deep\\..\\up.txt", "\\yz\\root.txt", "C:\\drive.txt"}));
  const QString target = dir_.filePath("target/deep");
  // One refused member does not stop the rest: the result reports the refusal, yet the three
  // harmless files are extracted in full.
  EXPECT_EQ(ExtractCabinet(0, cabinet, target, "*.*", ""), kMemberRefused);
  EXPECT_EQ(Read(target + "/ok.txt"), "ok");
  EXPECT_EQ(Read(target + "/Print/List.xsl"), style_);
  EXPECT_EQ(Read(target + "/Print/Sub/Deep.xsl"), "deep");
  EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
            QStringList({"Print", "ok.txt"}));
  // A followed "..\evil.txt" would land here, one level above the target.
  EXPECT_EQ(QDir(dir_.filePath("target")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({"deep"}));

  // A pattern picks members by their file name, wherever they are stored.
  ASSERT_EQ(ExtractCabinet(0, cabinet, dir_.filePath("lists"), "List.xsl", ""), kSuccess);
  // The picked member keeps its stored folder. The call succeeds although the archive holds names
  // that would be refused, because none of them is picked.
  EXPECT_EQ(QDir(dir_.filePath("lists")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({"Print"}));
}

// A small archive whose directory promises more than the reader takes is
// refused before anything is written: by its members, by one member's size,
// or by the bytes of its members together, which may all unpack one run of
// its data.
TEST_F(CabinetTest, ArchivesPastTheBoundsAreRefusedBeforeAnythingIsWritten) {
  // Names are padded to four digits, such as m0001.bin. Just the first file gets the given
  // content; the others hold one byte, which keeps archives of many members small.
  const auto members = [this](const QString& folder, int count, const QByteArray& content) {
    QStringList paths;
    for (int index = 0; index < count; ++index)
      paths << MakeFile(QStringLiteral("%1/m%2.bin").arg(folder).arg(index, 4, 10, QLatin1Char('0')),
                        index == 0 ? content : QByteArray("x"));
    return paths;
  };
  // Dividing the total bound by this size and adding one gives the smallest number of one-megabyte
  // members that goes past the total.
  const QByteArray megabyte(1024 * 1024, '\0');
  const struct {
    const char* what;
    QStringList files;
    // Alters the finished archive; null leaves it as it was built.
    std::function<bool(const QString&)> rewrite;
    const char* names;
    int result;
    // Number of files expected in the target folder afterwards.
    int extracted;
  } cases[] = {
      {"members at the bound", members("at", kMaxArchiveMembers, "x"), nullptr, "*.*", kSuccess,
       kMaxArchiveMembers},
      {"one member more", members("over", kMaxArchiveMembers + 1, "x"), nullptr, "*.*",
       kArchiveTooLarge, 0},
      {"a member claiming more than its bound", members("big", 1, "small"),
       [](const QString& path) {
         // Only the size stated in the directory grows; the data stays the five bytes of "small".
         // The refusal must therefore come from the claim, not from unpacking.
         return TestSupport::RewriteCabinetMembers(path, [](int, quint32& size, quint32&) {
           size = kMaxMemberBytes + 1;
         });
       },
       "*.*", kArchiveTooLarge, 0},
      {"members unpacking one megabyte each past the total",
       members("bomb", kMaxExtractedBytes / megabyte.size() + 1, megabyte),
       [](const QString& path) { return TestSupport::ShareMemberData(path, 0); }, "*.*",
       kArchiveTooLarge, 0},
      {"two of those members chosen", members("two", kMaxExtractedBytes / megabyte.size() + 1, megabyte),
       [](const QString& path) { return TestSupport::ShareMemberData(path, 0); },
       "m0000.bin m0001.bin", kSuccess, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString cabinet = dir_.filePath(QStringLiteral("bounds.cab"));
    ASSERT_EQ(CreateCabinetOf(cabinet, c.files), kSuccess);
    if (c.rewrite) {
      ASSERT_TRUE(c.rewrite(cabinet));
    }
    const QString target = dir_.filePath(QStringLiteral("target"));
    // The total counts the members picked, not the whole archive: the same kind of archive is
    // refused for "*.*" but gives two files when two names are chosen.
    EXPECT_EQ(ExtractCabinet(0, cabinet, target, QString::fromLatin1(c.names), ""), c.result);
    const QStringList written = QDir(target).entryList(QDir::Files);
    EXPECT_EQ(written.size(), c.extracted);
    // Even the target folder must be absent, so the bounds are checked before it is created.
    if (c.result == kArchiveTooLarge) {
      EXPECT_FALSE(QFileInfo::exists(target)) << "nothing is left";
    }
    // This member went in as the single byte "x". Reading back a megabyte proves that the rewrite
    // made it share the first member's data, so the total bound was tested with real sizes.
    if (c.rewrite && written.contains(QStringLiteral("m0001.bin"))) {
      EXPECT_EQ(Read(target + QStringLiteral("/m0001.bin")), megabyte) << "the members share the run";
    }
    // The next case uses the same target, and files left over would spoil its count.
    QDir(target).removeRecursively();
  }
}

TEST_F(CabinetTest, MissingOrBrokenArchivesAndFilesFail) {
  EXPECT_EQ(ExtractCabinet(0, dir_.filePath("none.cab"), dir_.path(), "*.*", ""), kArchiveError);
  // The text begins with the cabinet signature MSCF, so a check of those four letters alone would
  // accept it.
  const QString broken = MakeFile("broken.cab", "MSCF but not really");
  EXPECT_EQ(ExtractCabinet(0, broken, dir_.filePath("out"), "*.*", ""), kArchiveError);
  // An unreadable archive gives nullopt, which a caller can tell from an empty list.
  EXPECT_EQ(ListCabinet(dir_.filePath("none.cab")), std::nullopt);
  EXPECT_EQ(ListCabinet(broken), std::nullopt);
  EXPECT_EQ(CreateCabinet(0, dir_.filePath("x.cab"), dir_.filePath("missing.txt"), ""),
            kArchiveError);
}

}  // namespace
}  // namespace Common::CbasCabinet
