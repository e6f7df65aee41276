/*
 * Covers how the lap library finds its settings and text files, reads them, and makes fonts from
 * them. A test writes files into a temporary folder, points the library there, loads, and looks at
 * the values kept for the current thread. Since these values outlive a single test, tests that
 * change the library or program folder by hand mostly put it back at the end. Several cases feed
 * broken or missing input, to fix what is kept, what stays empty and what raises an error.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <thread>

#include "common/basCommonFunctionSettings.h"
#include "lapanalysis/LapAnalysisTestSupport.h"
#include "lapanalysis/common/TelvaneThreadState.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/RuntimeError.h"

namespace {

namespace tc = Telvane2::basTelvaneCommon;
using TelvaneTest::LibraryFolder;

TEST(TelvaneSettingsTest, ReadsKeysLeniently) {
  // Spaces around names and values are dropped and the case of names is ignored. The section
  // heading and the line without an equals sign are passed over.
  LibraryFolder folder(QByteArray("[section]\r\n language = JA \r\nLANGUAGE=en\r\nlocal_charset = 128x\r\n"
                                  "FONT_NAME = IPAGothic\r\nFONT_SIZE=9.5,12\r\n"
                                  "PRINT_FONT_RESULT_CLASS=IPAGothic,14,True,false\r\n"
                                  "PRINT_FONT_RESULT_CLASS=Other,20,false,true\r\nnot a setting\r\n"));
  tc::LoadCommonSettings();
  const auto& state = Telvane2::TelvaneThreadState::Current();
  // The last LANGUAGE wins; numbers are read leniently, halves to even.
  EXPECT_EQ(state.language, QStringLiteral("en"));
  // Reading a number stops at the first character that does not fit, so "128x" gives 128.
  EXPECT_EQ(tc::GetCharset(), 128);
  EXPECT_EQ(state.normalSize, 10);
  EXPECT_EQ(state.largeSize, 12);
  EXPECT_EQ(tc::GetResourceText(QStringLiteral("RES_META_START_SYMBOL")), QStringLiteral("S"));
  // The first print font of a name wins.
  QFont font;
  // The lookup ignores case too. The value holds four parts: face, size, bold and italic.
  tc::CreatePrintFont(font, QStringLiteral("result_class"));
  EXPECT_EQ(font.families().value(0), QStringLiteral("IPAGothic"));
  EXPECT_EQ(font.pointSize(), 14);
  EXPECT_TRUE(font.bold());
  EXPECT_FALSE(font.italic());
}

// The build puts the shipped settings and texts beside the library, where
// the library finds them by itself.
TEST(TelvaneSettingsTest, TheShippedFilesAreFoundBesideTheLibrary) {
  // An empty folder sends the library back to its own search, so a folder left by an earlier test
  // cannot answer here.
  tc::SetLibraryFolder(QString());
  EXPECT_TRUE(QFileInfo::exists(QDir(tc::LibraryFolder()).filePath(QStringLiteral("Telvane2.ini"))));
  tc::LoadCommonSettings();
  EXPECT_EQ(Telvane2::TelvaneThreadState::Current().language, QStringLiteral("en"));
  EXPECT_EQ(Telvane2::TelvaneThreadState::Current().fontName, QStringLiteral("IPAGothic"));
  EXPECT_EQ(tc::GetResourceText(QStringLiteral("RES_META_RIGHT_ARROW")), QStringLiteral("\u2192"));
  QFont font;
  EXPECT_NO_THROW(tc::CreatePrintFont(font, QStringLiteral("RESULT_CLASS")));
  EXPECT_EQ(font.families().value(0), QStringLiteral("IPAGothic"));
  tc::SetLibraryFolder(QString());
}

// An installation switched to Japanese in the programs' "Orvik2.ini" shows
// the lap programs in Japanese too: the library reads its settings and
// texts where the programs read theirs, in the programs' language.
TEST(TelvaneSettingsTest, TheProgramsLanguageAndFolderChooseTheLibrarysTexts) {
  LibraryFolder program(QByteArray("LANGUAGE=en\r\nFONT_NAME=ProgramFont\r\nFONT_SIZE=9,12\r\n"));
  // The two files disagree about the language on purpose: ja from the programs' file has to win
  // over the en beside it.
  program.Write(QStringLiteral("Orvik2.ini"), QByteArray("LANGUAGE=ja\r\n"));
  Common::basCommonFunction::SetProgramFolder(program.Folder());
  // Constructing the temporary folder pointed the library at it. That is undone here, so the files
  // can be found through the program folder alone.
  tc::SetLibraryFolder(QString());
  tc::LoadCommonSettings();
  const auto& state = Telvane2::TelvaneThreadState::Current();
  EXPECT_EQ(state.language, QStringLiteral("ja"));
  EXPECT_EQ(state.fontName, QStringLiteral("ProgramFont")) << "the settings beside the program";
  EXPECT_EQ(tc::GetResourceText(QStringLiteral("RES_META_START_SYMBOL")), QStringLiteral("\uFF33"));
  // Both folders are cleared, or later tests would go on reading this test's files.
  Common::basCommonFunction::SetProgramFolder(QString());
  tc::SetLibraryFolder(QString());
}

TEST(TelvaneSettingsTest, ValueCaseIsKeptSoJAIsNotJapanese) {
  LibraryFolder folder(QByteArray("language=JA\r\n"));
  tc::LoadCommonSettings();
  EXPECT_EQ(Telvane2::TelvaneThreadState::Current().language, QStringLiteral("JA"));
  EXPECT_FALSE(tc::IsJapanese());
}

TEST(TelvaneSettingsTest, MissingSettingsLookForTheBareTextFileTwoFoldersUp) {
  LibraryFolder top(QByteArray(), false);
  top.Write(QStringLiteral("Telvane2Res-.txt"), QByteArray("RES_META_CLUB\tClub\r\n"));
  QDir(top.Folder()).mkpath(QStringLiteral("a/b"));
  // The search starts in a/b, and the text file lies two levels above. No language was read, so
  // nothing follows the dash in its name.
  tc::SetLibraryFolder(top.Path(QStringLiteral("a/b")));
  tc::LoadCommonSettings();
  EXPECT_EQ(tc::GetResourceText(QStringLiteral("RES_META_CLUB")), QStringLiteral("Club"));
  EXPECT_EQ(tc::GetCharset(), 0);
  QFont font;
  // With no print font of that name the font passed in is left as it was and no error is raised.
  tc::CreatePrintFont(font, QStringLiteral("RESULT_CLASS"));
  EXPECT_EQ(font, QFont());
}

TEST(TelvaneSettingsTest, SettingsFoundOneFolderUpLoadTheTextsFromThere) {
  LibraryFolder top(QByteArray("LANGUAGE=en\r\n"));
  QDir(top.Folder()).mkpath(QStringLiteral("bin"));
  // The bin folder is empty, so both the settings and the finish symbol must come from its parent.
  tc::SetLibraryFolder(top.Path(QStringLiteral("bin")));
  tc::LoadCommonSettings();
  EXPECT_EQ(tc::GetResourceText(QStringLiteral("RES_META_FINISH_SYMBOL")), QStringLiteral("\u25CE"));
}

TEST(TelvaneSettingsTest, MissingTextFileGivesEmptyTexts) {
  LibraryFolder folder(QByteArray("LANGUAGE=xx\r\n"));
  // No text file exists for the language xx. The load goes through all the same, and callers get
  // empty texts.
  tc::LoadCommonSettings();
  EXPECT_EQ(tc::GetResourceText(QStringLiteral("RES_META_START_SYMBOL")), QString());
  EXPECT_EQ(tc::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_OPEN_ERROR")), QString());
}

TEST(TelvaneSettingsTest, TextLinesFollowTheirRules) {
  LibraryFolder folder(QByteArray("LANGUAGE=t\r\n"), false);
  // The first line has no tab and so no text; the second has no name before its tab and is
  // skipped. Of two entries whose names differ in case alone, the first is kept, the reverse of
  // the rule for LANGUAGE in the settings.
  folder.Write(QStringLiteral("Telvane2Res-t.txt"),
               QByteArray("RES_META_CLUB\r\n\tRES_SKIPPED\r\nRES_A\t A\\nB \r\nres_a\tsecond\r\n"));
  tc::LoadCommonSettings();
  EXPECT_EQ(tc::GetResourceText(QStringLiteral("RES_META_CLUB")), QString());
  // The file holds a backslash and an n as two characters. They stay so unless the second argument
  // asks for a real line break.
  EXPECT_EQ(tc::GetResourceText(QStringLiteral("RES_A")), QStringLiteral("A\\nB"));
  EXPECT_EQ(tc::GetResourceText(QStringLiteral("RES_A"), true), QStringLiteral("A\r\nB"));
  EXPECT_EQ(tc::GetResourceText(QStringLiteral("res_a")), QStringLiteral("A\\nB"));
  EXPECT_EQ(tc::GetResourceText(QStringLiteral("RES_SKIPPED")), QString());
}

TEST(TelvaneSettingsTest, OnePartFontSizeStopsTheLoadOnceWithoutRetry) {
  // The order of the lines matters: the face comes before the bad size and is kept, the character
  // set comes after it and is not reached.
  LibraryFolder folder(QByteArray("LANGUAGE=en\r\nFONT_NAME=IPAGothic\r\nFONT_SIZE=9\r\nLOCAL_CHARSET=5\r\n"));
  try {
    tc::LoadCommonSettings();
    // Reached if the load did not throw. It records the failure without itself throwing, so the
    // handler below is not entered.
    ADD_FAILURE() << "no error";
  } catch (const Platform::RuntimeError& error) {
    EXPECT_EQ(error.code(), Platform::ErrorCode::SubscriptOutOfRange);
  }
  // The failed attempt counts as done. A second call returns quietly and reads nothing more, so
  // the character set stays 0 and the texts, which come after the settings, stay empty.
  EXPECT_NO_THROW(tc::LoadCommonSettings());
  EXPECT_EQ(Telvane2::TelvaneThreadState::Current().fontName, QStringLiteral("IPAGothic"));
  EXPECT_EQ(tc::GetCharset(), 0);
  EXPECT_EQ(tc::GetResourceText(QStringLiteral("RES_META_START_SYMBOL")), QString());
}

TEST(TelvaneSettingsTest, ShortPrintFontValuesFailAtTheFirstMissingPart) {
  LibraryFolder folder(QByteArray("PRINT_FONT_ONE=IPAGothic\r\nPRINT_FONT_TWO=IPAGothic,15\r\n"
                                  "PRINT_FONT_THREE=IPAGothic,16,true\r\n"));
  tc::LoadCommonSettings();
  // The parts are applied one by one until one is missing, so the font is already partly changed
  // when the error arrives. With a face alone not even the face is set; with a size, face and size
  // are; with three parts bold is set too, and the missing italic part raises the error.
  const struct {
    const char* name;
    int size;
    bool bold;
    bool named;
  } cases[] = {{"ONE", QFont().pointSize(), false, false},
               {"TWO", 15, false, true},
               {"THREE", 16, true, true}};
  for (const auto& c : cases) {
    QFont font;
    EXPECT_THROW(tc::CreatePrintFont(font, QLatin1String(c.name)), Platform::RuntimeError) << c.name;
    EXPECT_EQ(font.pointSize(), c.size) << c.name;
    EXPECT_EQ(font.bold(), c.bold) << c.name;
    EXPECT_EQ(font.families().value(0) == QLatin1String("IPAGothic"), c.named) << c.name;
  }
}

TEST(TelvaneSettingsTest, ScreenFontComesFromTheSettingsAndFallsBack) {
  LibraryFolder folder(QByteArray("FONT_NAME=IPAGothic\r\nFONT_SIZE=11,15\r\n"));
  // The check below needs this font on the machine; without it the test stops here with a clear
  // cause.
  ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("IPAGothic")));
  QFont font;
  // There is no explicit load: the first use reads the settings. The first flag picks the second
  // number of FONT_SIZE, 15, and the other two are bold and italic.
  tc::ApplyCommonFont(font, true, true, false);
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(font.pointSize(), 15);
  EXPECT_TRUE(font.bold());
  EXPECT_FALSE(font.italic());

  // Pointing the library at another folder makes it read again, as the size 9 below shows.
  LibraryFolder missing(QByteArray("FONT_NAME=No Such Face 12345\r\nFONT_SIZE=9,12\r\n"));
  QFont fallback;
  tc::ApplyCommonFont(fallback);
  // Which face stands in depends on the machine, so the test asks for no more than that there is
  // one.
  EXPECT_FALSE(QFontInfo(fallback).family().isEmpty());
  EXPECT_EQ(fallback.pointSize(), 9);
}

// The library-wide values exist once per thread: a second thread has its own
// settings, current root, serial counter and error text.
TEST(TelvaneSettingsTest, EachThreadHasItsOwnLibraryValues) {
  LibraryFolder folder(QByteArray("LANGUAGE=en\r\n"));
  auto root = Telvane2::clsTelvane2::Create();
  // Takes serial number 1 on this thread; the last check of the test relies on it.
  root->AddClass(QStringLiteral("M21"))->AddLap();
  Telvane2::clsTelvane2::SetErrorComment(QStringLiteral("main"));
  const QString folderPath = folder.Folder();

  bool otherSawEmpty = false;
  int otherSerial = 0;
  QString otherStart;
  std::thread other([&] {
    // Has to be looked at before the thread sets its own folder and root, while it still has
    // nothing but fresh values.
    otherSawEmpty = !Telvane2::clsTelvane2::Current() && Telvane2::clsTelvane2::ErrorComment().isEmpty() &&
                    tc::GetResourceText(QStringLiteral("RES_META_START_SYMBOL")).isEmpty();
    tc::SetLibraryFolder(folderPath);
    auto own = Telvane2::clsTelvane2::Create();
    own->AddClass(QStringLiteral("W21"))->AddLap();
    // The second lap of this thread. A counter shared with the main thread would already have
    // moved on and give 3.
    otherSerial = own->ClassData(1)->AddLap()->SerialNum();
    otherStart = tc::GetResourceText(QStringLiteral("RES_META_START_SYMBOL"));
    Telvane2::clsTelvane2::SetErrorComment(QStringLiteral("other"));
  });
  // The results are plain variables written by the other thread, so they may be read after the
  // join and not before.
  other.join();
  EXPECT_TRUE(otherSawEmpty);
  EXPECT_EQ(otherSerial, 2);
  EXPECT_EQ(otherStart, QStringLiteral("S"));
  EXPECT_EQ(Telvane2::clsTelvane2::Current(), root);
  EXPECT_EQ(Telvane2::clsTelvane2::ErrorComment(), QStringLiteral("main"));
  // Still 2 after the other thread made two laps of its own, so neither thread moved the other's
  // counter.
  EXPECT_EQ(root->ClassData(1)->AddLap()->SerialNum(), 2);
}

}  // namespace
