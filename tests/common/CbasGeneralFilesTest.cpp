/*
 * Tests the helpers for paths, file names, folder lists and text files. The first tests are tables
 * of input and expected result, followed by checks on a real temporary folder. The text tests
 * write exact bytes, set the system code page and compare the decoded lines; that code page is
 * shared state, which the fixture restores. The last tests cover the writer, whose output replaces
 * the old file only on Commit.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/CbasGeneralFiles.h"
#include "common/TextFileWriter.h"
#include "platform/CodePage.h"
#include "support/FileSizeLimit.h"
#include "support/RuntimeErrorCode.h"

namespace Common::CbasGeneral {
namespace {

// One row of a table test: the argument and the result wanted for it.
struct PathCase {
  QString input;
  QString expected;
};

// "\" and "/" are both read as separators; results use the platform's "/".
TEST(CbasGeneralFilesTest, SeparatorsAndNameParts) {
  // A separator of either kind at the end is enough, so "C:/data\" stays as it is. Empty input
  // becomes "/", so a caller with an empty folder name gets the root.
  for (const PathCase& c : std::initializer_list<PathCase>{{"/data", "/data/"},
                                                           {"/data/", "/data/"},
                                                           {"C:\\data", "C:\\data/"},
                                                           {"C:/data\\", "C:/data\\"},
                                                           {"", "/"}})
    EXPECT_EQ(AddPathSeparator(c.input), c.expected) << c.input.toStdString();
  // Takes off one separator at most: "a//" becomes "a/".
  for (const PathCase& c :
       std::initializer_list<PathCase>{{"/a/", "/a"}, {"a\\", "a"}, {"a", "a"}, {"a//", "a/"}})
    EXPECT_EQ(RemovePathSeparator(c.input), c.expected) << c.input.toStdString();
  // A colon ends the folder part too, so "C:x.txt" gives "x.txt". A path that ends in a separator
  // has an empty file name.
  for (const PathCase& c : std::initializer_list<PathCase>{{"/a/b.txt", "b.txt"},
                                                           {"C:\\a\\b.txt", "b.txt"},
                                                           {"a/b/c.txt", "c.txt"},
                                                           {"/a/", ""},
                                                           {"a\\b/c", "c"},
                                                           {"C:x.txt", "x.txt"},
                                                           {"plain", "plain"}})
    EXPECT_EQ(GetFileName(c.input), c.expected) << c.input.toStdString();
  // The last separator or colon stays, exactly as written, so folder part and file name together
  // give the input again: "a\b/" and "c" make "a\b/c".
  for (const PathCase& c : std::initializer_list<PathCase>{{"/a/b.txt", "/a/"},
                                                           {"C:\\a\\b.txt", "C:\\a\\"},
                                                           {"a\\b/c", "a\\b/"},
                                                           {"C:x.txt", "C:"},
                                                           {"plain", ""}})
    EXPECT_EQ(GetFolderPart(c.input), c.expected) << c.input.toStdString();
  EXPECT_EQ(ToPlatformSeparators("a\\b/c"), "a/b/c");
}

TEST(CbasGeneralFilesTest, ExtensionsOfPathsAndFolders) {
  QTemporaryDir dir;
  // The folder must really exist: GetExtension gives an empty result for an existing folder even
  // when its name has a dot, while the file f.LOG inside it gives "log".
  ASSERT_TRUE(QDir(dir.path()).mkdir("x.y"));
  // The result is in lower case and has no dot. Quotes around the path are ignored, and a dot in a
  // folder name does not count, so "/a.b/readme" has no extension.
  for (const PathCase& c : std::initializer_list<PathCase>{{"/a/B.TXT", "txt"},
                                                           {"C:\\a\\B.TXT", "txt"},
                                                           {"/a.b/readme", ""},
                                                           {"C:\\a.b\\readme", ""},
                                                           {"readme", ""},
                                                           {"\"/a/b.Dat\"", "dat"},
                                                           {"a.b.txt", "txt"},
                                                           {"name.", ""},
                                                           {dir.path() + "/x.y", ""},
                                                           {dir.path() + "/x.y/f.LOG", "log"}})
    EXPECT_EQ(GetExtension(c.input), c.expected) << c.input.toStdString();
  // Cuts at the last dot only, so "a.b.txt" becomes "a.b"; a lone dot at the end goes as well.
  for (const PathCase& c : std::initializer_list<PathCase>{{"/a/b.txt", "/a/b"},
                                                           {"/a/readme", "/a/readme"},
                                                           {"a.b.txt", "a.b"},
                                                           {"name.", "name"},
                                                           {"", ""}})
    EXPECT_EQ(RemoveExtension(c.input), c.expected) << c.input.toStdString();
}

TEST(CbasGeneralFilesTest, CombinePathResolvesRelativeFolders) {
  // Results use "/" and end with it, unless nothing is left. "../x" on "/a/b" drops b and adds x,
  // giving "/a/x/". Climbing three levels from "/a/b" gives an empty path, and steps beyond a
  // relative base are dropped. An absolute first argument replaces the base. A server share as
  // base is left out, and "a//b" comes back without its base.
  const struct {
    QString relative, base, expected;
  } cases[] = {
      {"../x", "/a/b", "/a/x/"},        {"..\\x", "/a/b/", "/a/x/"},   {"x/../y", "/a", "/a/y/"},
      {"./x", "/a", "/a/x/"},           {"x/./y", "/a", "/a/x/y/"},    {"../../..", "/a/b", ""},
      {"../../../x", "a/b", "x/"},      {"/z", "/a", "/z/"},           {"D:\\z", "/a", "D:/z/"},
      {"x", "\\\\server\\share", "x/"}, {"x", "//server/share", "x/"}, {"a//b", "/base", "a//b/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CombinePath(c.relative, c.base), c.expected)
        << c.relative.toStdString() << " | " << c.base.toStdString();
}

TEST(CbasGeneralFilesTest, FileNamesFromOutsideStayOneComponent) {
  // Separators survive here, so a whole path may be passed; the characters < > | and both kinds of
  // quote are dropped.
  EXPECT_EQ(RemoveInvalidFileNameChars("/data/a<b>|c'd\"e"), "/data/abcde");
  // The text up to the colon is taken as a folder part and joined to the rest with "/", hence
  // "a:/b".
  EXPECT_EQ(RemoveInvalidFileNameChars("a:b<"), "a:/b");
  EXPECT_EQ(RemoveInvalidFileNameChars("plain<"), "plain");

  // Separators and control characters become "_" one for one. A name made of dots alone is
  // replaced dot by dot, since "." and ".." would mean folders, whereas dots inside a name such as
  // "a..b" stay.
  for (const PathCase& c : std::initializer_list<PathCase>{{"..", "__"},
                                                           {".", "_"},
                                                           {"../../etc/passwd", ".._.._etc_passwd"},
                                                           {"a\\..\\b", "a_.._b"},
                                                           {"a\nb\tc", "a_b_c"},
                                                           {"a..b", "a..b"},
                                                           {"", ""}})
    EXPECT_EQ(ToSinglePathComponent(c.input), c.expected) << c.input.toStdString();

  // Letters become lower case, full-width letters become plain ones, and spaces and the colon
  // disappear. The character U+6771 is written out as "u6771", so the result is plain ASCII.
  EXPECT_EQ(ToSafeFileName(QStringLiteral("My Club: Ｔｅａｍ 1 \u6771")), "myclubteam1u6771");
  // The backslashes turn into "_", while the colon and the angle brackets are dropped.
  EXPECT_EQ(ToSafeFileName(QStringLiteral("C:\\Data\\A<B>.txt")), "c_data_ab.txt");
  // Checks the rule rather than exact names: no separator may remain, and the result may not be
  // the parent folder.
  for (const QString& hostile : {QStringLiteral("../../x"), QStringLiteral(".."),
                                 QStringLiteral("..\\..\\x"), QStringLiteral("a/b\\c")}) {
    const QString safe = ToSafeFileName(hostile);
    EXPECT_FALSE(safe.contains('/') || safe.contains('\\')) << safe.toStdString();
    EXPECT_NE(safe, "..");
  }

  // A name keeps no folder part: a separator in it is removed or made harmless.
  for (const PathCase& c :
       std::initializer_list<PathCase>{{"A/B", "AB"},
                                       {"20240512 - Cup: <Day 1>", "20240512 - Cup Day 1"},
                                       {"a\\..\\b", "a_.._b"},
                                       {"..", "__"},
                                       {"", ""}})
    EXPECT_EQ(RemoveInvalidNameChars(c.input), c.expected) << c.input.toStdString();
}

TEST(CbasGeneralFilesTest, FilesFoldersAndLists) {
  QTemporaryDir dir;
  const QString root = dir.path();
  // Creates the missing levels in one call and accepts both separators in one path.
  CreateFolders(root + "\\made/deep\\er");
  EXPECT_TRUE(QFileInfo(root + "/made/deep/er").isDir());
  // The files are empty, as only their names matter. The name .hidden is there to be left out of
  // the lists below.
  for (const char* name : {"b.txt", "A.dat", ".hidden", "made/c.txt", "made/deep/d.txt"}) {
    QFile file(root + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  EXPECT_TRUE(FileExists(root + "\\b.txt"));
  // A folder is not a file here, although the path exists.
  EXPECT_FALSE(FileExists(root + "/made"));
  EXPECT_FALSE(FileExists(root + "/none.txt"));
  EXPECT_FALSE(FileExists(""));
  EXPECT_TRUE(FolderExists(root + "/made/"));
  // FolderExists also answers true for a plain file and for a pattern that matches some file:
  // "*.dat" finds A.dat, "*.xyz" finds nothing. True therefore does not prove that the path is a
  // folder.
  EXPECT_TRUE(FolderExists(root + "/b.txt"));
  EXPECT_TRUE(FolderExists(root + "/*.dat"));
  EXPECT_TRUE(FolderExists(root + "/made/?.txt"));
  EXPECT_FALSE(FolderExists(root + "/*.xyz"));
  EXPECT_FALSE(FolderExists(""));
  EXPECT_FALSE(FolderExists(root + "/none"));

  // The collection counts from 1, so the loop runs up to and including Count().
  auto items = [](const Platform::KeyedCollection<QString>& list) {
    QStringList result;
    for (int i = 1; i <= list.Count(); ++i) result << list.Item(i);
    return result;
  };
  // The second argument asks for subfolders as well, the third for full paths. Without the third,
  // names are relative to the folder given, such as "made/c.txt".
  EXPECT_EQ(items(GetFileList(root, false, false)), QStringList({"A.dat", "b.txt"}));
  EXPECT_EQ(items(GetFileList(root, true, false)),
            QStringList({"A.dat", "b.txt", "made/c.txt", "made/deep/d.txt"}));
  // The separator at the end of the root must not be doubled in the full paths.
  EXPECT_EQ(items(GetFileList(root + "/", true, true)),
            QStringList({root + "/A.dat", root + "/b.txt", root + "/made/c.txt",
                         root + "/made/deep/d.txt"}));
  // Lists direct subfolders only: "deep" is not listed under the root, nor "er" under made. With
  // true the full path is returned, using "/" even where the argument had a backslash.
  EXPECT_EQ(items(GetSubFolderList(root, false)), QStringList({"made"}));
  EXPECT_EQ(items(GetSubFolderList(root + "\\made", true)), QStringList({root + "/made/deep"}));
  // A missing folder gives an empty list and no error.
  EXPECT_EQ(GetFileList(root + "/none", true, false).Count(), 0);
}

// Fixture for tests that depend on the system code page, which belongs to the whole process. The
// page is saved before each test and put back after it, even when an assertion ends the test
// early; otherwise later tests would decode with the wrong page.
class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override { savedCodePage_ = Platform::CodePage::SystemCodePage(); }
  void TearDown() override { Platform::CodePage::SetSystemCodePage(savedCodePage_); }

  // Writes the bytes unchanged, without any line-end conversion. Each call replaces the same
  // t.txt, so a path from an earlier call then leads to the new content.
  QString Write(const QByteArray& bytes) {
    const QString path = dir_.filePath("t.txt");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
  }
  // Reads the raw file, so marks and line ends can be compared without the decoder under test.
  QByteArray Bytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }

  QTemporaryDir dir_;
  QByteArray savedCodePage_;
};

// The table shows the order of decisions. A mark settles the encoding; text without one is read as
// UTF-8 when its bytes fit, and otherwise by the code page. Some damage is tolerated if enough
// whole characters stand against it: three whole characters and one lost byte remain UTF-8, while
// one whole character and three stray bytes are read as CP1252.
TEST_F(TextFileTest, ReadsEveryEncodingAndLineEnd) {
  // The empty last entry stands for the text after the final line end; a file without that line
  // end has no such entry.
  const QStringList threeLines = {"Nr", QStringLiteral("\u540d\u524d"), "End", ""};
  const QStringList latinLines = {"Nr", QStringLiteral("Bj\u00f6rk \u20ac"), "End", ""};
  const struct {
    const char* name;
    // Set as the system page before the read; it matters only for bytes that have no mark and are
    // not taken as UTF-8.
    QByteArray codePage;
    // Contents with zero bytes need an explicit length, or they would end at the first zero.
    // Literals are split after some escapes because a following letter such as "c" would be read
    // as one more hex digit. The UTF-16LE bytes are taken from u"" literals as they lie in memory,
    // which assumes a little-endian machine.
    QByteArray bytes;
    QStringList expected;
    // Numbers count from 1 in rising order, each line once; the default means no damage.
    QList<int> damagedLines = {};  // the lines that held damaged UTF-8 bytes
  } cases[] = {
      {"UTF-16LE mark, CR LF", "CP1252",
       QByteArray("\xFF\xFE", 2) +
           QByteArray(reinterpret_cast<const char*>(u"Nr\r\n\u540d\u524d\r\nEnd\r\n"), 26),
       threeLines},
      {"UTF-16BE mark", "CP1252",
       QByteArray("\xFE\xFF\0N\0r\0\n\x54\x0d\x52\x4d\0\n\0E\0n\0d\0\n", 22), threeLines},
      {"UTF-8 mark", "CP1252", "\xEF\xBB\xBFNr\r\n\xE5\x90\x8D\xE5\x89\x8D\r\nEnd\r\n", threeLines},
      {"CP932", "CP932", "Nr\r\n\x96\xBC\x91\x4F\r\nEnd\r\n", threeLines},
      {"CP1252", "CP1252", "Nr\r\nBj\xF6rk \x80\r\nEnd\r\n", latinLines},
      {"LF only", "CP1252", "Nr\nBj\xF6rk \x80\nEnd\n", latinLines},
      {"CR only", "CP1252", "Nr\rBj\xF6rk \x80\rEnd\r", latinLines},
      {"CR CR LF", "CP1252", "Nr\r\r\nBj\xF6rk \x80\r\r\nEnd\r\n", latinLines},
      {"no last line end", "CP1252", "a\r\nb", {"a", "b"}},
      {"empty", "CP1252", "", {}},
      {"mark only", "CP1252", "\xFF\xFE", {}},
      // Most programs write UTF-8 without a mark today: a text that is UTF-8
      // throughout is read as UTF-8 on a computer of any code page.
      {"UTF-8 without mark, French", "CP1252", "Nr\r\nCALANDRY C\xC3\xA9" "cile\r\n",
       {"Nr", QStringLiteral("CALANDRY C\u00e9cile"), ""}},
      {"UTF-8 without mark, Czech", "CP1250", "\xC5\x98" "eho\xC5\x99 \xC5\xA0\xC5\xA5" "astn\xC3\xBD",
       {QStringLiteral("\u0158eho\u0159 \u0160\u0165astn\u00fd")}},
      {"UTF-8 without mark, Japanese", "CP1252", "Nr\r\n\xE5\x90\x8D\xE5\x89\x8D\r\nEnd\r\n", threeLines},
      {"UTF-8 without mark on a Japanese computer", "CP932", "Nr\r\n\xE5\x90\x8D\xE5\x89\x8D\r\nEnd\r\n",
       threeLines},
      // Bytes above 127 that are no UTF-8 are the code page's.
      {"CP1250", "CP1250", "\xD8" "eho\xF8 \x8A\x9D" "astn\xFD",
       {QStringLiteral("\u0158eho\u0159 \u0160\u0165astn\u00fd")}},
      // UTF-8 but for a byte an editor wrote in its own page: UTF-8, the
      // damaged byte U+FFFD, its line told.
      {"UTF-8 with one damaged byte", "CP1252",
       "Nr\r\nC\xE9" "cile Lef\xC3\xA8vre, D\xC3\xA9sir\xC3\xA9 H\xC3\xA5" "d\xC3\xA9n\r\n"
       "Zo\xC3\xAB K\xC5\x93nig \xC3\xA0 Besan\xC3\xA7on\r\nEnd\r\n",
       {"Nr", QStringLiteral("C\uFFFDcile Lef\u00E8vre, D\u00E9sir\u00E9 H\u00E5d\u00E9n"),
        QStringLiteral("Zo\u00EB K\u0153nig \u00E0 Besan\u00E7on"), "End", ""},
       {2}},
      // Line ends of every kind count the lines; a sequence cut short is one
      // U+FFFD; a U+FFFD written in the file is no damage.
      {"UTF-8 with damaged lines and mixed line ends", "CP1250",
       "\xE6\x97\xA5\xE6\x9C\xAC \xE6\x97-\xEF\xBF\xBD\rOK\n"
       "\xC5\xA0\xC5\xA5\xC3\xBD\xC3\xA1\xC3\xA9\xC5\xA0\xC5\xA5\xC3\xBD\xC3\xA1\xC3\xA9\xC5\xA0\xC5\xA5\xC3\xBD\xC3\xA1\xC3\xA9\r\n"
       "x\xC3\r\nEnd",
       {QStringLiteral("\u65E5\u672C \uFFFD-\uFFFD"), "OK", QStringLiteral("\u0160\u0165\u00FD\u00E1\u00E9\u0160\u0165\u00FD\u00E1\u00E9\u0160\u0165\u00FD\u00E1\u00E9"),
        QStringLiteral("x\uFFFD"), "End"},
       {1, 4}},
      // A few runners with one byte lost are still UTF-8.
      {"three runners, one byte lost", "CP1252",
       "D\xC3\xA9sir\xC3\xA9 Berg\r\nJan M\xC3ller\r\n\xC3\x85sa Nowak\r\n",
       {QStringLiteral("D\u00E9sir\u00E9 Berg"), QStringLiteral("Jan M\uFFFDller"), QStringLiteral("\u00C5sa Nowak"), ""},
       {2}},
      // Marked UTF-8 is read by the same walk: a character cut short is one
      // U+FFFD and its line is told; the marks of lists joined stay.
      {"UTF-8 mark, a character cut short", "CP1252", "\xEF\xBB\xBFNr\r\n\xE9\xAB\r\nEnd",
       {"Nr", QStringLiteral("\uFFFD"), "End"}, {2}},
      {"UTF-8 mark, an emoji cut short", "CP932", "\xEF\xBB\xBF\xE5\x90\x8D\xF0\x9F\x98 OK\r\n",
       {QStringLiteral("\u540D\uFFFD OK"), ""}, {1}},
      {"UTF-8 mark, lists joined with their marks", "CP1252",
       "\xEF\xBB\xBF" "A\xC3\xBC\r\n\xEF\xBB\xBF" "B\xC3\r\n",
       {QStringLiteral("A\u00FC"), QStringLiteral("\uFEFFB\uFFFD"), ""}, {2}},
      {"no mark, lists joined with their marks", "CP1252",
       "A\xC3\xBC\r\n\xEF\xBB\xBF" "B\xC3\r\n",
       {QStringLiteral("A\u00FC"), QStringLiteral("\uFEFFB\uFFFD"), ""}, {2}},
      {"UTF-16LE mark, an odd last byte", "CP1252",
       QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(u"Nr\r\n"), 8) + QByteArray("x", 1),
       {"Nr", QStringLiteral("\uFFFD")}, {2}},
      // A surrogate without its partner is a damaged place; a pair is one character.
      {"UTF-16LE mark, a lone surrogate", "CP1252",
       QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(u"Nr\r\nA\xD83D" "B\r\n\xD83D\xDE00"), 22),
       {"Nr", QStringLiteral("A\uFFFDB"), QStringLiteral("\U0001F600")}, {2}},
      {"UTF-16LE mark, a lone low surrogate and an odd last byte", "CP1252",
       QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(u"\xDE00\r\nNr\r\n"), 14) + QByteArray("x", 1),
       {QStringLiteral("\uFFFD"), "Nr", QStringLiteral("\uFFFD")}, {1, 3}},
      {"UTF-16BE mark, a surrogate cut off at the end", "CP1252", QByteArray("\xFE\xFF\0N\0\n\xD8\x3D", 8),
       {"N", QStringLiteral("\uFFFD")}, {2}},
      // An odd byte alone is one damaged place, and one with the high
      // surrogate it would have completed.
      {"UTF-16LE mark, a body of one odd byte", "CP1252", QByteArray("\xFF\xFEx", 3), {QStringLiteral("\uFFFD")}, {1}},
      {"UTF-16BE mark, a body of one odd byte", "CP1252", QByteArray("\xFE\xFFx", 3), {QStringLiteral("\uFFFD")}, {1}},
      {"UTF-16LE mark, a high surrogate before an odd last byte", "CP1252", QByteArray("\xFF\xFE" "A\0\x3D\xD8x", 7),
       {QStringLiteral("A\uFFFD")}, {1}},
      {"UTF-16BE mark, a high surrogate before an odd last byte", "CP1252", QByteArray("\xFE\xFF\0A\xD8\x3Dx", 7),
       {QStringLiteral("A\uFFFD")}, {1}},
      {"UTF-16LE mark, a low surrogate before an odd last byte", "CP1252", QByteArray("\xFF\xFE" "A\0\x00\xDEx", 7),
       {QStringLiteral("A\uFFFD\uFFFD")}, {1}},
      // Too few whole characters for the damage: the code page's text.
      {"more damage than UTF-8", "CP1252", "D\xC3\xA9sir\xE9 H\xE5" "d\xE9n\r\n",
       {QStringLiteral("D\u00C3\u00A9sir\u00E9 H\u00E5d\u00E9n"), ""}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Platform::CodePage::SetSystemCodePage(c.codePage));
    // The value -1 is no line number, so cases without damage pass only if the reader clears the
    // list itself.
    QList<int> damagedLines{-1};
    // The second argument is false so that quote characters would be kept.
    const std::optional<QStringList> lines = ReadTextLines(Write(c.bytes), false, &damagedLines);
    // An empty file still gives a value, an empty list; nullopt is kept for files that cannot be
    // found.
    ASSERT_TRUE(lines.has_value()) << c.name;
    EXPECT_EQ(*lines, c.expected) << c.name;
    EXPECT_EQ(damagedLines, c.damagedLines) << c.name;
  }
}

// Every program cuts its files into lines here, so each kind of line end and
// each run of them must keep giving the same lines.
TEST(CbasGeneralFilesTest, SplitTextLinesCutsAtEveryKindOfLineEnd) {
  // Up to three CRs directly before an LF form one line end together with it. With four, the first
  // CR is a line end of its own and the other three join the LF, so "a", "" and "b" result; five
  // give two empty lines. An LF never joins a CR that follows it. Tabs and other control
  // characters stay in the line.
  const struct {
    const char* name;
    QString text;
    QStringList expected;
  } cases[] = {
      {"empty text", "", {}},
      {"no line end", " a, b ", {" a, b "}},
      {"CR LF", "a\r\nb", {"a", "b"}},
      {"lone LF", "a\nb", {"a", "b"}},
      {"lone CR", "a\rb", {"a", "b"}},
      {"CR CR LF", "a\r\r\nb", {"a", "b"}},
      {"three CRs before an LF", "a\r\r\r\nb", {"a", "b"}},
      {"four CRs before an LF", "a\r\r\r\r\nb", {"a", "", "b"}},
      {"five CRs before an LF", "a\r\r\r\r\r\nb", {"a", "", "", "b"}},
      {"two lone CRs", "a\r\rb", {"a", "", "b"}},
      {"LF then CR", "a\n\rb", {"a", "", "b"}},
      {"LF then CR LF", "a\n\r\nb", {"a", "", "b"}},
      {"CR CR LF then LF", "a\r\r\n\nb", {"a", "", "b"}},
      {"CR LF twice", "a\r\n\r\nb", {"a", "", "b"}},
      {"CR at the end", "a\r", {"a", ""}},
      {"CRs at the end", "a\r\r", {"a", "", ""}},
      {"CR LF at the end", "a\r\n", {"a", ""}},
      {"CR CR LF at the end", "a\r\r\n", {"a", ""}},
      {"line end alone", "\r\n", {"", ""}},
      {"lone CR alone", "\r", {"", ""}},
      {"empty lines", "\n\n", {"", "", ""}},
      {"empty lines between", "a\n\nb\r\n\r\nc", {"a", "", "b", "", "c"}},
      {"other controls stay", "a\tb\x0B\x0C" "c\r\nd", {"a\tb\x0B\x0C" "c", "d"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.expected) << c.name;
  // The same line ends at every place of a longer text, where the walk
  // passes over units in blocks: in decoded text and in a UTF-16 file read
  // as it lies.
  for (const auto& c : cases) {
    // The empty text gives no lines, so there is no first or last entry to extend below.
    if (c.expected.isEmpty()) continue;
    // Moving the line end one unit at a time puts it at each position relative to a block,
    // including across the boundary between two blocks.
    for (qsizetype shift = 1; shift <= 40; ++shift) {
      const QString before(shift, u'x');
      // Padding before and after always adds up to 41 units, so just the position changes, and at
      // least one y follows even at shift 40.
      const QString after(41 - shift, u'y');
      // The padding belongs to the outer lines: for "a\r\nb" at shift 3 the first becomes "xxxa"
      // and the last "b" with 38 y. Where there is one line only, it receives both.
      QStringList expected = c.expected;
      expected.first().prepend(before);
      expected.last().append(after);
      const QString text = before + c.text + after;
      EXPECT_EQ(SplitTextLines(text), expected) << c.name << " after " << shift;
      // Puts the UTF-16LE mark before the units as they lie in memory; the length is given in
      // bytes, two for each unit.
      const QByteArray utf16("\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(text.utf16()),
                                                       text.size() * 2));
      // The page passed plays no part in the result, as the mark already settles the encoding.
      EXPECT_EQ(TextFileLines(utf16, "CP1252"), expected) << c.name << " after " << shift;
    }
  }
}

TEST_F(TextFileTest, LocaleCodePageQuotesAndMissingFiles) {
  ASSERT_TRUE(Platform::CodePage::SetSystemCodePage("CP1252"));
  // The bytes 96 BC are valid in both pages but mean different text, so the result tells which
  // page was used.
  const QString path = Write("\"a\",\"\x96\xBC\"\r\n");
  // Locale 1041 reads the two bytes as the CP932 case above does, as one character, although the
  // system page is CP1252. The argument true removes the quotes.
  EXPECT_EQ(ReadTextLinesLcid(path, true, 1041), QStringList({QStringLiteral("a,\u540d"), ""}));
  // The same file through the system page gives two characters, and false keeps the quotes.
  EXPECT_EQ(ReadTextLines(path, false)->first(), QStringLiteral("\"a\",\"\u2013\u00bc\""));
  // A missing file and a folder both give nullopt rather than an error.
  EXPECT_EQ(ReadTextLines(dir_.filePath("none.txt")), std::nullopt);
  EXPECT_EQ(ReadTextLines(dir_.path()), std::nullopt);
  // UTF-8 is UTF-8 whatever the locale's page.
  EXPECT_EQ(ReadTextLinesLcid(Write("\xE5\x90\x8D,C\xC3\xA9" "cile"), false, 1041),
            QStringList({QStringLiteral("\u540d,C\u00e9cile")}));
}

TEST_F(TextFileTest, ReadFailureOfAnExistingFileIsAFileError) {
  // A file that exists but whose bytes cannot be read (reading a process's
  // unmapped address zero fails whatever the user's rights).
  const QString unreadable = QStringLiteral("/proc/self/mem");
  // Without this file the case cannot be produced, so the test is skipped instead of failing.
  if (!QFile::exists(unreadable)) GTEST_SKIP() << "no /proc";
  // An existing file that fails to read must throw. With nullopt a caller would take it for a
  // missing file and carry on without its data.
  EXPECT_EQ(TestSupport::RuntimeErrorCode([&] { ReadTextLines(unreadable); }),
            Platform::ErrorCode::FileError);
}

TEST_F(TextFileTest, WriterWritesMarkedUtf16AndAnsiLinesAndKeepsOldDataUntilCommit) {
  const QString path = dir_.filePath("Data.dat");
  {
    // Started without a second argument, the writer puts the UTF-16LE mark first.
    TextFileWriter writer(path);
    writer.WriteUnicodeLine(QStringLiteral("A\u540d"));
    // Writes code page bytes with one-byte line ends even into a file marked as UTF-16; the writer
    // does not convert them to match.
    writer.WriteAnsiLine(QStringLiteral("\u540d"), 1041);
    writer.Commit();
  }
  // The 14 bytes are the mark (2), two characters (4), a wide line end (4), and then the two code
  // page bytes with a narrow line end (4). The length is explicit because of the zero bytes.
  EXPECT_EQ(Bytes(path), QByteArray("\xFF\xFE"
                                    "A\0\x0d\x54\r\0\n\0\x96\xBC\r\n",
                                    14));
  {
    // Start::Nothing leaves out the mark, so the file holds just E9 and the line end. The commit
    // also replaces the earlier 14 bytes completely instead of adding to them.
    TextFileWriter ansi(path, TextFileWriter::Start::Nothing);
    ansi.WriteAnsiLine(QStringLiteral("\u00e9"), 1033);
    ansi.Commit();
  }
  EXPECT_EQ(Bytes(path), QByteArray("\xE9\r\n"));
  {
    // Goes out of scope without Commit, so its line is dropped and the previous file stays. The
    // block ends the writer's life before the check.
    TextFileWriter abandoned(path);
    abandoned.WriteUnicodeLine("lost");
  }
  EXPECT_EQ(Bytes(path), QByteArray("\xE9\r\n"));

  TextFileWriter roundTrip(path);
  for (const QString& line : {QStringLiteral("x"), QStringLiteral("\u6771\u4eac")})
    roundTrip.WriteUnicodeLine(line);
  roundTrip.Commit();
  // Reading back gives one entry more than was written, the empty text after the last line end.
  EXPECT_EQ(ReadTextLines(path), QStringList({"x", QStringLiteral("\u6771\u4eac"), ""}));

  // The constructor itself throws when the folder is missing, so a caller learns of it before
  // writing a line.
  EXPECT_EQ(TestSupport::RuntimeErrorCode([&] { TextFileWriter(dir_.filePath("no/such/f")); }),
            Platform::ErrorCode::FileError);
}

// A write cut short (a full disk, here a file-size limit in a child process)
// must fail loudly and leave the old file whole, never a cut file in its place.
TEST_F(TextFileTest, WriterCutShortKeepsTheOldFile) {
  const QString path = dir_.filePath("Keep.dat");
  {
    // The old file is written outside the limited call, so it is complete before the failing
    // attempt.
    TextFileWriter writer(path);
    writer.WriteUnicodeLine("old");
    writer.Commit();
  }
  const QByteArray before = Bytes(path);
  // The 2000 lines take at least 16 bytes each in UTF-16, about 32000 in all, far beyond the limit
  // of 4096. The write must therefore break off, and the helper returns true only if that surfaces
  // as a file error.
  EXPECT_TRUE(TestSupport::FailsAsFileErrorUnderSizeLimit(4096, [&] {
    TextFileWriter writer(path);
    for (int i = 0; i < 2000; ++i) writer.WriteUnicodeLine(QStringLiteral("line %1").arg(i));
    writer.Commit();
  })) << "the cut write was reported as success";
  // Compares raw bytes, so a shortened, emptied or partly replaced file would be noticed.
  EXPECT_EQ(Bytes(path), before);
}

}  // namespace
}  // namespace Common::CbasGeneral
