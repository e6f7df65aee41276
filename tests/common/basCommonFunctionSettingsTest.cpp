/*
 * Checks the common settings from file to use: where the program's Orvik2.ini is looked for, how
 * the user's file replaces part of it, and how code page, control text and fonts follow from both.
 * It also covers writing the user's file back and the private temporary folder. The getters load
 * the settings on first use and keep them, so a test writes its files first and calls
 * SetProgramFolder to have them read again. The code page is shared by the whole process, and the
 * fixture sets it back after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include "common/TextFileWriter.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/CodePage.h"
#include "platform/SpecialFolders.h"
#include "support/FileSizeLimit.h"
#include "support/RuntimeErrorCode.h"
#include "support/TemporaryHome.h"
#include "support/TemporaryTempFolder.h"

namespace bcf = Common::basCommonFunction;

namespace {

// Writes one byte per character, so the lines must stay within Latin-1; other characters would be
// lost.
void WriteAnsiFile(const QString& path, const QStringList& lines) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  for (const QString& line : lines) file.write(line.toLatin1() + "\r\n");
}

void WriteUnicodeFile(const QString& path, const QStringList& lines) {
  QDir().mkpath(QFileInfo(path).path());
  Common::TextFileWriter writer(path);
  for (const QString& line : lines) writer.WriteUnicodeLine(line);
  writer.Commit();
}

// An installation three folders deep (root/bin/program) in a temporary home,
// with the program folder pointed at its innermost folder.
class CommonSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programFolder_ = install_.path() + QStringLiteral("/bin/program");
    // The folder must exist, as FolderAbove climbs from it with cdUp, which fails on a missing
    // parent.
    QDir().mkpath(programFolder_);
    bcf::SetProgramFolder(programFolder_);
  }
  void TearDown() override {
    bcf::SetProgramFolder(QString());
    Platform::CodePage::SetSystemCodePage("CP1252");
  }

  // The folder `levelsUp` above the program folder, with a trailing separator.
  QString FolderAbove(int levelsUp) const {
    // With the program in root/bin/program, 0 gives that folder itself, 1 gives bin and 2 the root
    // of the installation.
    QDir folder(programFolder_);
    for (int i = 0; i < levelsUp; ++i) folder.cdUp();
    return folder.absolutePath() + QLatin1Char('/');
  }
  void WriteProgramFile(const QStringList& lines) const {
    WriteAnsiFile(programFolder_ + QStringLiteral("/Orvik2.ini"), lines);
  }
  void WriteUserFile(const QStringList& lines) const {
    WriteUnicodeFile(Platform::SpecialFolders::SettingsFolder() + QStringLiteral("/Orvik2.ini"),
                     lines);
  }

  TemporaryHome home_;
  QTemporaryDir install_;
  QString programFolder_;
};

TEST_F(CommonSettingsTest, ProgramFileIsLookedForBesideTheProgramThenUpToTwoFoldersUp) {
  // A file nearer the program hides those above it.
  for (int level = 2; level >= 0; --level) {
    WriteAnsiFile(FolderAbove(level) + QStringLiteral("Orvik2.ini"),
                  {QStringLiteral("LANGUAGE=level%1").arg(level)});
    // Makes the getters read the files again; otherwise the language of the previous round would
    // be returned.
    bcf::SetProgramFolder(programFolder_);
    EXPECT_EQ(bcf::GetLanguage(), QStringLiteral("level%1").arg(level));
    EXPECT_EQ(bcf::GetAppBaseFolder(), FolderAbove(level));
  }
}

TEST_F(CommonSettingsTest, WithoutProgramFileTheBaseIsTheGrandparentAndNothingIsSet) {
  bcf::LoadCommonSettings();
  // With no file in any of the three folders the base is the topmost one searched.
  EXPECT_EQ(bcf::GetAppBaseFolder(), FolderAbove(2));
  EXPECT_EQ(bcf::GetLanguage(), QString());
  EXPECT_EQ(bcf::GetCharset(), 0);
  EXPECT_FALSE(bcf::IsRightToLeft());
  EXPECT_EQ(bcf::GetSpecifiedLcid(), 0);
  EXPECT_EQ(bcf::GetFontName(), QStringLiteral("Noto Sans CJK JP"));
  // Without any settings file the size classes have no value; the default sizes come in only with
  // a user's file.
  for (int sizeClass = 1; sizeClass <= 5; ++sizeClass) EXPECT_EQ(bcf::GetFontSize(sizeClass), 0);
  EXPECT_EQ(bcf::ResolvePrintFontName(QStringLiteral("sans-serif")), QStringLiteral("Tahoma"));
  EXPECT_EQ(bcf::ResolvePrintFontName(QStringLiteral("serif")), QStringLiteral("Times New Roman"));
  // The generic names are matched by exact case, so "Serif" is taken as the name of a font and
  // returned as it is.
  EXPECT_EQ(bcf::ResolvePrintFontName(QStringLiteral("Serif")), QStringLiteral("Serif"));
}

TEST_F(CommonSettingsTest, JapaneseProgramFileBesideTheProgram) {
  WriteProgramFile({QStringLiteral("LANGUAGE = ja")});
  EXPECT_TRUE(bcf::IsJapanese());
  EXPECT_EQ(bcf::GetAppBaseFolder(), FolderAbove(0));
  EXPECT_EQ(Platform::CodePage::SystemCodePage(), QByteArray("CP932"));
}

TEST_F(CommonSettingsTest, CharacterSetAndDirectionLines) {
  struct Case {
    QStringList lines;
    int charset;
    bool rightToLeft;
  };
  // Lines take effect in order. A LOCAL_CHARSET line also sets the direction: 177 turns
  // right-to-left on, 128 turns it off. So "RTL = 0" before 177 is overridden and after it holds.
  // RTL is compared as a number, so "1.0" counts as 1 but 2 does not, and a line without "=" has
  // no effect.
  const Case cases[] = {
      {{QStringLiteral("local_charset=177"), QStringLiteral("RTL = 0")}, 177, false},
      {{QStringLiteral("RTL = 0"), QStringLiteral("local_charset=177")}, 177, true},
      {{QStringLiteral("RTL = 1"), QStringLiteral("LOCAL_CHARSET = 128")}, 128, false},
      {{QStringLiteral("RTL = 2")}, 0, false},
      {{QStringLiteral("RTL = 1.0")}, 0, true},
      {{QStringLiteral("LOCAL_CHARSET = -1")}, -1, false},
      {{QStringLiteral("LOCAL_CHARSET = many"), QStringLiteral("RTL")}, 0, false},
  };
  for (const Case& c : cases) {
    WriteProgramFile(c.lines);
    bcf::SetProgramFolder(programFolder_);
    EXPECT_EQ(bcf::GetCharset(), c.charset) << c.lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(bcf::IsRightToLeft(), c.rightToLeft) << c.lines.join(QLatin1Char('|')).toStdString();
  }
}

TEST_F(CommonSettingsTest, FontAndLocaleLines) {
  // Exercises loose input: blanks around the values, a sixth size that belongs to no class, a
  // number with a letter behind it, and a line that is no setting.
  WriteProgramFile({QStringLiteral("FONT_NAME = IPAGothic"),
                    QStringLiteral("FONT_SIZE = 10, 11.5, 12.5,13,14,99"),
                    QStringLiteral("SPECIFIED_LCID = 1041x"), QStringLiteral("not a setting"),
                    QStringLiteral("PRINT_FONT_NAME_SERIF = IPAMincho")});
  EXPECT_EQ(bcf::GetFontName(), QStringLiteral("IPAGothic"));
  // Sizes are whole numbers, halves going to the even one.
  const int expected[] = {10, 12, 12, 13, 14};
  // 11.5 and 12.5 both give 12, as a half goes to the even neighbour.
  for (int sizeClass = 1; sizeClass <= 5; ++sizeClass)
    EXPECT_EQ(bcf::GetFontSize(sizeClass), expected[sizeClass - 1]);
  EXPECT_EQ(bcf::GetFontSize(6), 0);
  // The leading digits count; the "x" after them is dropped.
  EXPECT_EQ(bcf::GetSpecifiedLcid(), 1041);
  EXPECT_EQ(bcf::ResolvePrintFontName(QStringLiteral("serif")), QStringLiteral("IPAMincho"));
}

TEST_F(CommonSettingsTest, UserFileOfTheSameLanguageReplacesTheScreenSettings) {
  WriteProgramFile({QStringLiteral("LANGUAGE=en"), QStringLiteral("FONT_NAME=Arial"),
                    QStringLiteral("LOCAL_CHARSET=177"), QStringLiteral("SPECIFIED_LCID=1041"),
                    QStringLiteral("FONT_SIZE=1,2,3,4,5"),
                    QStringLiteral("PRINT_FONT_NAME_SANS_SERIF=Verdana")});
  // This file names only language and direction. The other screen settings still fall back to
  // defaults instead of keeping the program file's values.
  WriteUserFile({QStringLiteral("LANGUAGE = en"), QStringLiteral("RTL = 1")});
  EXPECT_EQ(bcf::GetLanguage(), QStringLiteral("en"));
  EXPECT_EQ(bcf::GetFontName(), QStringLiteral("Noto Sans CJK JP"))
      << "the program's own screen font, not the replaced one";
  EXPECT_EQ(bcf::GetCharset(), 0);
  EXPECT_TRUE(bcf::IsRightToLeft());
  EXPECT_EQ(bcf::GetSpecifiedLcid(), 0);
  // The sizes 1 to 5 of the program file are gone; a user's file without FONT_SIZE brings these.
  const int defaults[] = {9, 12, 15, 18, 36};
  for (int sizeClass = 1; sizeClass <= 5; ++sizeClass)
    EXPECT_EQ(bcf::GetFontSize(sizeClass), defaults[sizeClass - 1]);
  // Print fonts are kept from the program file when the user's file doesn't name them.
  EXPECT_EQ(bcf::ResolvePrintFontName(QStringLiteral("sans-serif")), QStringLiteral("Verdana"));
}

TEST_F(CommonSettingsTest, UserFileOfAnotherLanguageIsIgnored) {
  WriteProgramFile({QStringLiteral("LANGUAGE=ja"), QStringLiteral("FONT_NAME=IPAGothic")});
  WriteUserFile({QStringLiteral("LANGUAGE = en"), QStringLiteral("FONT_NAME = Arial"),
                 QStringLiteral("FONT_SIZE = 20,21,22,23,24")});
  EXPECT_EQ(bcf::GetLanguage(), QStringLiteral("ja"));
  EXPECT_EQ(bcf::GetFontName(), QStringLiteral("IPAGothic"));
  // Not even the default sizes of a user's file apply, so the class stays at 0.
  EXPECT_EQ(bcf::GetFontSize(1), 0);
}

TEST_F(CommonSettingsTest, UserFileWithoutLanguageAppliesWhenNoProgramFileNamesOne) {
  // Neither file names a language here, and two empty languages count as the same.
  WriteUserFile({QStringLiteral("FONT_NAME = Arial")});
  EXPECT_EQ(bcf::GetFontName(), QStringLiteral("Arial"));
  EXPECT_EQ(bcf::GetFontSize(1), 9);
}

// A face left empty would be whatever the computer's font matching makes of
// it; the program's own screen font stands in, and a named one wins.
TEST_F(CommonSettingsTest, TheScreenFontIsNamedWhereTheSettingsLeaveItEmpty) {
  struct Case {
    QStringList programLines;
    QStringList userLines;
    QString font;
  };
  const QString own = QStringLiteral("Noto Sans CJK JP");
  const Case cases[] = {
      {{QStringLiteral("LANGUAGE=en")}, {}, own},
      {{QStringLiteral("LANGUAGE=en"), QStringLiteral("FONT_NAME=")}, {}, own},
      {{QStringLiteral("LANGUAGE=en"), QStringLiteral("FONT_NAME=IPAGothic")},
       {QStringLiteral("LANGUAGE = en"), QStringLiteral("FONT_NAME = ")},
       own},
      {{QStringLiteral("LANGUAGE=en"), QStringLiteral("FONT_NAME=IPAGothic")},
       {QStringLiteral("LANGUAGE = en"), QStringLiteral("FONT_NAME = DejaVu Sans")},
       QStringLiteral("DejaVu Sans")},
  };
  for (const Case& c : cases) {
    WriteProgramFile(c.programLines);
    // The user's file of the previous case would otherwise still be read in a case that has none.
    QFile::remove(Platform::SpecialFolders::SettingsFolder() + QStringLiteral("/Orvik2.ini"));
    if (!c.userLines.isEmpty()) WriteUserFile(c.userLines);
    bcf::SetProgramFolder(programFolder_);
    EXPECT_EQ(bcf::GetFontName(), c.font) << c.programLines.join(' ').toStdString() << " / "
                                          << c.userLines.join(' ').toStdString();
  }
}

TEST_F(CommonSettingsTest, SettingsAreReadOncePerProcess) {
  WriteProgramFile({QStringLiteral("LANGUAGE=en")});
  EXPECT_EQ(bcf::GetLanguage(), QStringLiteral("en"));
  WriteProgramFile({QStringLiteral("LANGUAGE=ja")});
  // The second write goes unnoticed because nothing asked for a new reading; SetProgramFolder
  // would.
  EXPECT_EQ(bcf::GetLanguage(), QStringLiteral("en"));
}

// Files without a mark are read, and single-byte controls drawn, in the code
// page of the specified locale where one is set, else of the language; the
// language of those files is the locale's, as far as it has a page of its own.
TEST_F(CommonSettingsTest, TheCodePageFollowsTheSpecifiedLocaleElseTheLanguage) {
  struct Case {
    const char* language;
    int lcid;
    const char* codePage;
    const char* locale;
  };
  // For example, English with 1041 takes both page and locale from 1041, while with 1067 it falls
  // back to CP1252 and an empty locale.
  const Case cases[] = {
      {"en", 0, "CP1252", ""},        {"en", 1041, "CP932", "ja_JP"}, {"en", 1029, "CP1250", "cs_CZ"},
      {"ja", 1033, "CP1252", "en_US"}, {"ja", 0, "CP932", "ja_JP"},     {"cn", 0, "CP936", "zh_CN"},
      {"ja", 99999, "CP932", "ja_JP"},  // a locale the list lacks: the language's page
      {"en", 1067, "CP1252", ""},       // a locale written in Unicode alone: the language's page
      {"ja", 1067, "CP932", "ja_JP"},   // and the language's locale
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.lcid));
    QStringList lines{QStringLiteral("LANGUAGE=") + QLatin1String(c.language)};
    if (c.lcid != 0) lines << QStringLiteral("SPECIFIED_LCID=%1").arg(c.lcid);
    WriteProgramFile(lines);
    // Values that no case expects, so a page or locale that loading failed to set can't pass as
    // the right one.
    Platform::CodePage::SetSystemCodePage("UTF-8");
    Platform::CodePage::SetSystemLocale("xx");
    bcf::SetProgramFolder(programFolder_);
    bcf::LoadCommonSettings();
    EXPECT_EQ(Platform::CodePage::SystemCodePage(), QByteArray(c.codePage));
    EXPECT_EQ(Platform::CodePage::SystemLocale(), QByteArray(c.locale));
  }
}

TEST_F(CommonSettingsTest, ControlTextCarriesTheSpecifiedLocaleThroughTheSystemCodePage) {
  const QString japanese = QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC");  // "Japan" in kanji
  WriteProgramFile({QStringLiteral("SPECIFIED_LCID=1041")});
  // The system code page follows the locale: a control shows the text as it is.
  EXPECT_EQ(bcf::ToControlText(japanese), japanese);
  EXPECT_EQ(bcf::FromControlText(japanese), japanese);
  // A system code page set otherwise afterwards: the text passes through it.
  Platform::CodePage::SetSystemCodePage("CP1252");
  // The CP932 bytes of the two kanji, 93 FA 96 7B, are read as CP1252, so the control text has
  // four characters, one for each byte.
  const QString controlText = bcf::ToControlText(japanese);
  EXPECT_EQ(controlText,
            Platform::CodePage::Decode(Platform::CodePage::Encode(japanese, "CP932"), "CP1252"));
  // The way back encodes in the system page and decodes in the locale's, which restores the kanji
  // as long as no byte was lost on the way.
  EXPECT_EQ(bcf::FromControlText(controlText), japanese);
  EXPECT_EQ(bcf::ToControlText(QString()), QString());
  EXPECT_EQ(bcf::FromControlText(QString()), QString());
  EXPECT_EQ(bcf::ToControlText(12), QStringLiteral("12"));
}

TEST_F(CommonSettingsTest, ControlTextIsUnchangedWithoutSpecifiedLocale) {
  const QString japanese = QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC");
  EXPECT_EQ(bcf::ToControlText(japanese), japanese);
  EXPECT_EQ(bcf::FromControlText(japanese), japanese);
}

mode_t ModeOf(const QString& path) {
  // lstat looks at the name itself and not at what a link points to. The mask keeps the permission
  // bits and drops the file type; a failed call gives 0.
  struct stat info {};
  return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  // A missing file and an empty one both give empty bytes, so a comparison means something only
  // where the file is known to have content.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString UserSettingsPath() {
  return Platform::SpecialFolders::SettingsFolder() + QStringLiteral("/Orvik2.ini");
}

bcf::UserDisplaySettings SampleDisplaySettings() {
  bcf::UserDisplaySettings settings;
  settings.charset = 177;
  settings.fontName = QStringLiteral("IPAGothic");
  // Sizes are texts, so "12.5" is written as entered and rounded only when it is read.
  settings.fontSizes = QStringList{"9", "12.5", "15", "18", "36"};
  settings.printFontSansSerif = QStringLiteral("Arial");
  settings.printFontSerif = QStringLiteral("Georgia");
  return settings;
}

// What the configuration writes, the next start of a program reads.
TEST_F(CommonSettingsTest, UserDisplaySettingsAreWrittenForTheNextStart) {
  WriteProgramFile({QStringLiteral("LANGUAGE=en")});
  bcf::SetProgramFolder(programFolder_);
  // With 0 no SPECIFIED_LCID line is written at all; any leftover line from the user's file would
  // show in the byte comparison.
  for (const int lcid : {0, 1050}) {
    bcf::UserDisplaySettings settings = SampleDisplaySettings();
    settings.specifiedLcid = lcid;
    bcf::WriteUserDisplaySettings(settings);
    const QString lcidLine = lcid == 0 ? QString() : QStringLiteral("SPECIFIED_LCID = 1050\r\n");
    const QString text =
        QStringLiteral("LANGUAGE = en\r\nLOCAL_CHARSET = 177\r\n") + lcidLine +
        QStringLiteral(
            "RTL = 0\r\nFONT_NAME = IPAGothic\r\nFONT_SIZE = 9,12.5,15,18,36\r\n"
            "PRINT_FONT_NAME_SANS_SERIF = Arial\r\nPRINT_FONT_NAME_SERIF = Georgia\r\n");
    // The file starts with the mark FF FE and holds UTF-16 in little-endian order. The string's
    // memory is compared as it stands, two bytes per unit, which fits a little-endian machine.
    EXPECT_EQ(FileBytes(UserSettingsPath()),
              QByteArray("\xFF\xFE", 2) +
                  QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));

    // Drops the settings held so far, so the getters below read the file just written.
    bcf::SetProgramFolder(programFolder_);
    EXPECT_EQ(bcf::GetCharset(), 177);
    // The file has LOCAL_CHARSET = 177 first, which turns right-to-left on, and RTL = 0 after it,
    // which turns it off again.
    EXPECT_FALSE(bcf::IsRightToLeft()) << "the RTL line has the last word";
    EXPECT_EQ(bcf::GetSpecifiedLcid(), lcid);
    EXPECT_EQ(bcf::GetFontName(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(bcf::GetFontSize(2), 12);
    EXPECT_EQ(bcf::GetFontSize(5), 36);
    EXPECT_EQ(bcf::ResolvePrintFontName(QStringLiteral("sans-serif")), QStringLiteral("Arial"));
    EXPECT_EQ(bcf::ResolvePrintFontName(QStringLiteral("serif")), QStringLiteral("Georgia"));
  }
}

// A write cut short (a full disk, here a file-size limit in a child process)
// or refused leaves the computer with the display settings it had.
TEST_F(CommonSettingsTest, AFailedWriteOfTheUserSettingsKeepsTheOldFile) {
  WriteProgramFile({QStringLiteral("LANGUAGE=en")});
  WriteUserFile({QStringLiteral("LANGUAGE = en"), QStringLiteral("FONT_NAME = Old")});
  bcf::SetProgramFolder(programFolder_);
  // Confirms that the old file is in force before its replacement is made to fail.
  ASSERT_EQ(bcf::GetFontName(), QStringLiteral("Old"));
  const QByteArray before = FileBytes(UserSettingsPath());
  // Sixteen bytes are too few: the mark and the LANGUAGE line alone take 2 + 15*2 = 32.
  EXPECT_TRUE(TestSupport::FailsAsFileErrorUnderSizeLimit(
      16, [] { bcf::WriteUserDisplaySettings(SampleDisplaySettings()); }));
  EXPECT_EQ(FileBytes(UserSettingsPath()), before);

  bcf::UserDisplaySettings smuggling = SampleDisplaySettings();
  // The line break would end the FONT_NAME line and turn "RTL = 1" into a setting of its own. Such
  // a value is refused as an invalid argument and the file stays as it was.
  smuggling.fontName = QStringLiteral("A\r\nRTL = 1");
  EXPECT_EQ(TestSupport::RuntimeErrorCode([&] { bcf::WriteUserDisplaySettings(smuggling); }),
            Platform::ErrorCode::InvalidArgument);
  EXPECT_EQ(FileBytes(UserSettingsPath()), before);
}

TEST(CommonTemporaryFolderTest, EachUserGetsAFolderOnlyTheyCanEnter) {
  TemporaryTempFolder temp;
  // The effective user id is part of the name, so users who share one temporary folder don't meet
  // in the same place.
  const QString expected = temp.Path() + QStringLiteral("/Orvik2-") + QString::number(geteuid());
  EXPECT_EQ(bcf::GetAppTempFolder(), expected);
  EXPECT_TRUE(QFileInfo(expected).isDir());
  EXPECT_EQ(ModeOf(expected), 0700u);
  // A folder of this user left open to others is closed again.
  ASSERT_EQ(chmod(QFile::encodeName(expected).constData(), 0777), 0);
  EXPECT_EQ(bcf::GetAppTempFolder(), expected);
  EXPECT_EQ(ModeOf(expected), 0700u);
}

// Whoever owns the name could read or redirect what the program puts there.
TEST(CommonTemporaryFolderTest, ANamePlantedByOthersIsRefusedAndLeftAlone) {
  enum class Planted { LinkToFolder, File, OthersFolder };
  for (const Planted planted : {Planted::LinkToFolder, Planted::File, Planted::OthersFolder}) {
    SCOPED_TRACE(static_cast<int>(planted));
    // A fresh folder for each round, so that nothing planted before is in the way.
    TemporaryTempFolder temp;
    const QString name = temp.Path() + QStringLiteral("/Orvik2-") + QString::number(geteuid());
    const QString elsewhere = temp.Path() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // A known mode on the link's target: tightening it to 0700 through the link would show in the
    // check below.
    ASSERT_EQ(chmod(QFile::encodeName(elsewhere).constData(), 0755), 0);
    switch (planted) {
      case Planted::LinkToFolder:
        ASSERT_TRUE(QFile::link(elsewhere, name));
        break;
      // The braces limit the life of the file object, which closes the file when the block is
      // left.
      case Planted::File: {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        break;
      }
      case Planted::OthersFolder:
        ASSERT_TRUE(QDir().mkpath(name));
        // Giving a folder away needs superuser rights. The skip leaves the whole test, which is
        // why this case stands last in the list, after the other two have been checked.
        if (chown(QFile::encodeName(name).constData(), 65534, 65534) != 0)
          GTEST_SKIP() << "only the superuser can give a folder to another user";
        break;
    }
    // An empty path is the sign of refusal; callers must test for it before they build a file name
    // on it.
    EXPECT_EQ(bcf::GetAppTempFolder(), QString());
    EXPECT_EQ(ModeOf(elsewhere), 0755u);
    EXPECT_EQ(QFileInfo(name).isSymLink(), planted == Planted::LinkToFolder);
  }
}

TEST(CommonSettingsLocaleTest, WindowsLocaleIdsOfPlatformLocales) {
  struct Case {
    const char* locale;
    int lcid;
  };
  // The last entry shows the fallback: a locale that isn't known by its own id gives 1033, the
  // same as en_US.
  const Case cases[] = {{"ja_JP", 1041}, {"zh_CN", 2052}, {"zh_SG", 4100}, {"zh_TW", 1028},
                        {"en_US", 1033}, {"en_GB", 2057}, {"he_IL", 1037}, {"sw_KE", 1033}};
  for (const Case& c : cases)
    EXPECT_EQ(bcf::LcidOfLocale(QLocale(QString::fromLatin1(c.locale))), c.lcid) << c.locale;
}

TEST_F(CommonSettingsTest, CommonFontSetsNameAndClassSizeAndNeverClearsStyles) {
  WriteProgramFile(
      {QStringLiteral("FONT_NAME=IPAGothic"), QStringLiteral("FONT_SIZE=9,12,15,18,36")});
  QFont font(QStringLiteral("Other"), 7);
  font.setBold(true);
  // A false style argument leaves the font's style alone, so the bold set above survives, while
  // true adds italic.
  bcf::ApplyCommonFont(font, 2, false, true);
  EXPECT_EQ(font.family(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(font.pointSize(), 12);
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  // Classes outside 1 to 5 have no size: the family changes and the font keeps its 7 points.
  for (int sizeClass : {0, 6}) {
    QFont other(QStringLiteral("Other"), 7);
    bcf::ApplyCommonFont(other, sizeClass, false, false);
    EXPECT_EQ(other.family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(other.pointSize(), 7);
  }
}

}  // namespace

// The float button keeps two fonts of its own.
class ctlFloatButton : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QFont Font1 MEMBER font1)
  Q_PROPERTY(QFont FontOnMouse1 MEMBER fontOnMouse1)

 public:
  using QWidget::QWidget;
  // As MEMBER properties, Font1 and FontOnMouse1 can be read and set by name through Qt's
  // meta-object, without knowing this class. They start with a family and size that differ from
  // the expected ones, so an untouched font is noticed.
  QFont font1{QStringLiteral("Other"), 7};
  QFont fontOnMouse1{QStringLiteral("Other"), 7};
};

namespace {

TEST_F(CommonSettingsTest, FontsOfAWindowsControlsBecomeTheCommonFont) {
  WriteProgramFile(
      {QStringLiteral("FONT_NAME=IPAGothic"), QStringLiteral("FONT_SIZE=9,12,15,18,36")});
  QWidget window;
  auto* label = new QLabel(&window);
  // Bold with an odd size: the style has to survive while family and size are replaced.
  QFont bold(QStringLiteral("Other"), 20);
  bold.setBold(true);
  label->setFont(bold);
  auto* button = new ctlFloatButton(&window);

  bcf::ApplyFontToControls(&window);

  EXPECT_EQ(label->font().family(), QStringLiteral("IPAGothic"));
  // Controls get size class 1, the first number of FONT_SIZE.
  EXPECT_EQ(label->font().pointSize(), 9);
  EXPECT_TRUE(label->font().bold());
  for (const QFont& font : {button->font1, button->fontOnMouse1}) {
    EXPECT_EQ(font.family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(font.pointSize(), 9);
  }
  // For this control only the two properties are changed; the widget's own font stays as it was.
  EXPECT_NE(button->font().family(), QStringLiteral("IPAGothic"));
}

TEST_F(CommonSettingsTest, FontsOfABareListOfControls) {
  WriteProgramFile(
      {QStringLiteral("FONT_NAME=IPAGothic"), QStringLiteral("FONT_SIZE=9,12,15,18,36")});
  QLabel first;
  QLabel second;
  // A null entry in the list is skipped, and the control after it still gets its font.
  bcf::ApplyFontToControls(QList<QWidget*>{&first, nullptr, &second});
  EXPECT_EQ(first.font().family(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(second.font().pointSize(), 9);
}

}  // namespace

#include "basCommonFunctionSettingsTest.moc"
