/*
 * Checks how the table behind GetResourceText is put together and read, and then the text files
 * shipped with the program. The first fixture builds a French installation in temporary folders,
 * where a key and text file is the base and XML files of the installation and of the user are laid
 * over it. The table is held between lookups, so a test puts its files in place before the first
 * lookup or calls ResetResourceTexts again. The later tests compare the shipped English and
 * Japanese files key by key and look up their texts through the same functions.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <utility>

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/TextFileWriter.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/CodePage.h"
#include "platform/SpecialFolders.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace bcf = Common::basCommonFunction;

namespace {

// One string with its own language, so that a single XML file can mix languages; WriteXml gives
// each its own resource element.
struct XmlString {
  QString languageCode;
  QString key;
  QString value;
};

void WriteFile(const QString& path, const QByteArray& bytes) {
  // The Resource folders don't exist in a fresh temporary folder, so the path is made first.
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A resource file with one "resource" element per string, under the root `root`.
void WriteXml(const QString& path, const QString& versionAttribute, const QList<XmlString>& strings,
              const QString& root = QStringLiteral("orvik")) {
  // The attribute text and the strings go in without XML escaping, so callers must not pass values
  // with quotes, ampersands or angle brackets unless they mean them as markup.
  QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<%1 %2>\n")
                    .arg(root, versionAttribute);
  for (const XmlString& s : strings) {
    // The empty "other" element makes the reader pass over an element it doesn't know before it
    // reaches the string.
    xml += QStringLiteral(
               "<resource languageCode=\"%1\"><other/><string key=\"%2\" value=\"%3\"/>"
               "</resource>\n")
               .arg(s.languageCode, s.key, s.value);
  }
  xml += QStringLiteral("</%1>\n").arg(root);
  WriteFile(path, xml.toUtf8());
}

// An installation whose program file names the language "fr", in a temporary home.
class ResourceTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(Base() + QStringLiteral("Orvik2.ini"), "LANGUAGE=fr\r\n");
    bcf::SetProgramFolder(install_.path());
    // The command line is process-wide state; left over from another test, "/d" would replace the
    // table.
    bcf::SetResourceCommandLine(QString());
    bcf::ResetResourceTexts();
  }
  // The folder and command line are put back here because they outlive the fixture, while install_
  // is deleted with it.
  void TearDown() override {
    bcf::ResetResourceTexts();
    bcf::SetProgramFolder(QString());
    bcf::SetResourceCommandLine(QString());
  }

  QString Base() const { return install_.path() + QLatin1Char('/'); }
  QString InstalledResources() const { return Base() + QStringLiteral("Resource/"); }
  QString UserResources() const {
    return Platform::SpecialFolders::ApplicationData() + QStringLiteral("/Orvik2/Resource/");
  }
  void WriteKeyTextFile(const QString& path, const QStringList& lines) const {
    QDir().mkpath(QFileInfo(path).path());
    Common::TextFileWriter writer(path);
    for (const QString& line : lines) writer.WriteUnicodeLine(line);
    writer.Commit();
  }
  void WriteLanguageFile(const QStringList& lines) const {
    WriteKeyTextFile(Base() + QStringLiteral("resource-fr.txt"), lines);
  }

  TemporaryHome home_;
  QTemporaryDir install_;
};

TEST_F(ResourceTextsTest, KeyAndTextLines) {
  WriteLanguageFile(
      {QStringLiteral("RES_FIRST\tfirst text"), QStringLiteral("res_first\tsecond text"),
       QStringLiteral("RES_SPACED \t  spaced text  "), QStringLiteral("RES_TABS\ta\tb"),
       QStringLiteral("RES_KEY_ONLY"), QStringLiteral("RES_KEY_ONLY\tlater text"),
       QStringLiteral("\tRES_NO_KEY\ttext"), QString()});
  // The first of two lines with the same key wins, and keys are compared without regard to case.
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("Res_First")), QStringLiteral("first text"));
  // The key is trimmed; the text keeps its blanks.
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_SPACED")), QStringLiteral("  spaced text  "));
  // Only the first TAB separates key from text; later ones belong to the text.
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_TABS")), QStringLiteral("a\tb"));
  // A line without a TAB still claims its key with an empty text, so the later line for the same
  // key is not taken.
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_KEY_ONLY")), QString());
  // A leading TAB means an empty key, so RES_NO_KEY is part of that line's text and not a key.
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_NO_KEY")), QString());
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_MISSING")), QString());
}

TEST_F(ResourceTextsTest, LineBreaksOnlyWhenAskedFor) {
  WriteLanguageFile({QStringLiteral("RES_TWO_LINES\tfirst\\nsecond")});
  // The file holds a backslash and an "n", two characters; with true as second argument they
  // become CR LF, otherwise they stay as they are.
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_TWO_LINES"), true),
            QStringLiteral("first\r\nsecond"));
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_TWO_LINES")),
            QStringLiteral("first\\nsecond"));
}

TEST_F(ResourceTextsTest, OverlaysFromWeakestToStrongest) {
  // Each key meets a different set of layers, so its result shows which one had the last word.
  // RES_A, for example, goes from "file" to "installed en a" to "installed en b".
  WriteLanguageFile({QStringLiteral("RES_A\tfile"), QStringLiteral("RES_B\tfile"),
                     QStringLiteral("RES_C\tfile"), QStringLiteral("RES_D\tfile"),
                     QStringLiteral("RES_E\tfile")});
  // Within one pass a later file in name order wins; the language pass comes
  // after every English file, and the user's files after the installation's.
  WriteXml(InstalledResources() + QStringLiteral("b.xml"), QStringLiteral("version=\"2.29\""),
           {{"fr", "RES_B", "installed fr b"},
            {"en", "RES_A", "installed en b"},
            {"en", "RES_E", "installed en b"}});
  // Written after b.xml on purpose: if the order of creation counted instead of the name, RES_A
  // would end as "installed en a".
  WriteXml(InstalledResources() + QStringLiteral("a.xml"), QString(),
           {{"en", "RES_A", "installed en a"},
            {"en", "RES_B", "installed en a"},
            {"en", "RES_C", "installed en a"},
            {"fr", "RES_D", "installed fr a"},
            {"de", "RES_E", "installed de a"}});
  WriteXml(UserResources() + QStringLiteral("user.xml"), QStringLiteral("version=\"1\""),
           {{"fr", "RES_D", "user fr"}, {"en", "RES_C", "user en"}});

  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_A")), QStringLiteral("installed en b"));
  // b.xml holds the French text and a.xml the English one; French wins because its pass comes
  // later, not because of the file name.
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_B")), QStringLiteral("installed fr b"));
  // The user's file has an English RES_C too, but with French as the language it does not replace
  // the installation's text.
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_C")), QStringLiteral("installed en a"));
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_D")), QStringLiteral("user fr"));
  // The German string in a.xml is passed over, as it is neither English nor the language in use.
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_E")), QStringLiteral("installed en b"));
}

TEST_F(ResourceTextsTest, ResourceFilesThatAreNotOursAreSkipped) {
  WriteLanguageFile({QStringLiteral("RES_A\tfile")});
  // The program is at 2.29, and 2.3 counts as newer because versions compare as decimal numbers.
  // Compared part by part, 3 would be below 29 and the file would be read.
  WriteXml(InstalledResources() + QStringLiteral("newer.xml"), QStringLiteral("version=\"2.3\""),
           {{"fr", "RES_A", "newer"}});
  WriteXml(InstalledResources() + QStringLiteral("foreign.xml"), QString(),
           {{"fr", "RES_A", "foreign"}}, QStringLiteral("other"));
  // The extension must end the name; ".XML" in the middle is not enough.
  WriteXml(InstalledResources() + QStringLiteral("text.XML.txt"), QString(),
           {{"fr", "RES_A", "not xml"}});
  // The string is complete but the root is never closed. A file that fails to parse must leave
  // nothing behind, not even the strings read before the error.
  WriteFile(InstalledResources() + QStringLiteral("broken.xml"),
            "<orvik><resource languageCode=\"fr\"><string key=\"RES_A\" value=\"broken\"/>");
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_A")), QStringLiteral("file"));
}

TEST_F(ResourceTextsTest, PrefixedRootAndUpperCaseExtensionAreRead) {
  WriteLanguageFile({QStringLiteral("RES_A\tfile")});
  // Element names are matched by their local part, so the prefix "o:" makes no difference, and the
  // extension is matched without regard to case.
  WriteFile(InstalledResources() + QStringLiteral("prefixed.XML"),
            "<o:orvik xmlns:o=\"urn:x\" version=\"2\"><o:resource languageCode=\"fr\">"
            "<o:string key=\"RES_A\" value=\"prefixed\"/></o:resource></o:orvik>");
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_A")), QStringLiteral("prefixed"));
}

TEST_F(ResourceTextsTest, WithoutTheLanguageFileEveryTextIsEmpty) {
  WriteXml(InstalledResources() + QStringLiteral("a.xml"), QString(), {{"fr", "RES_A", "xml"}});
  // XML files only overlay the key and text file; without that base no table is built. The failed
  // attempt is not remembered, so the lookup below succeeds without a reset.
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_A")), QString());
  // The table is built as soon as the file appears.
  WriteLanguageFile({QStringLiteral("RES_B\tfile")});
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_A")), QStringLiteral("xml"));
}

TEST_F(ResourceTextsTest, DeveloperSwitchReplacesTheTableByTheUsersFile) {
  WriteLanguageFile({QStringLiteral("RES_A\tfile"), QStringLiteral("RES_B\tfile")});
  WriteXml(InstalledResources() + QStringLiteral("a.xml"), QString(), {{"fr", "RES_C", "xml"}});
  // This file lies directly in the application data folder, not in the Orvik2 folder where the
  // user's XML files are.
  WriteKeyTextFile(Platform::SpecialFolders::ApplicationData() + QStringLiteral("/resource-fr.txt"),
                   {QStringLiteral("RES_A\tuser")});
  struct Case {
    QString commandLine;
    QString a, b, c;
  };
  // The switch must be the whole command line and in lower case. When it applies, the user's file
  // replaces the table instead of adding to it, so RES_B and the XML text RES_C become empty.
  const Case cases[] = {
      {QStringLiteral("/d"), QStringLiteral("user"), QString(), QString()},
      {QStringLiteral("/D"), QStringLiteral("file"), QStringLiteral("file"), QStringLiteral("xml")},
      {QStringLiteral("/d /x"), QStringLiteral("file"), QStringLiteral("file"),
       QStringLiteral("xml")},
  };
  for (const Case& c : cases) {
    bcf::SetResourceCommandLine(c.commandLine);
    // The table of the previous case is still held and would answer for this one.
    bcf::ResetResourceTexts();
    EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_A")), c.a) << c.commandLine.toStdString();
    EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_B")), c.b) << c.commandLine.toStdString();
    EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_C")), c.c) << c.commandLine.toStdString();
  }
}

TEST_F(ResourceTextsTest, DeveloperSwitchWithoutUserFileKeepsTheTable) {
  WriteLanguageFile({QStringLiteral("RES_A\tfile")});
  bcf::SetResourceCommandLine(QStringLiteral("/d"));
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_A")), QStringLiteral("file"));
}

TEST_F(ResourceTextsTest, PlaceholdersAreReplacedInOnePass) {
  WriteLanguageFile({QStringLiteral("RES_FORM\t$1 and $2, $3$3 then $4 but not $5 or $0$"),
                     QStringLiteral("RES_PLAIN\tno placeholders")});
  // $1 brings in the text "$2", which is not expanded again. $3 is filled both times, the empty $4
  // leaves two blanks in a row, and $5, $0 and the lone "$" are not placeholders.
  EXPECT_EQ(bcf::FormatResourceText(QStringLiteral("RES_FORM"), QStringLiteral("$2"),
                                    QStringLiteral("two"), QStringLiteral("3"), QString()),
            QStringLiteral("$2 and two, 33 then  but not $5 or $0$"));
  EXPECT_EQ(bcf::FormatResourceText(QStringLiteral("RES_PLAIN"), QStringLiteral("x")),
            QStringLiteral("no placeholders"));
  EXPECT_EQ(bcf::FormatResourceText(QStringLiteral("RES_MISSING"), QStringLiteral("x")), QString());
}

TEST(SortStringCollectionTest, AscendingBinaryOrderKeepsEqualTexts) {
  Platform::KeyedCollection<QString> texts;
  for (const char* text : {"b.xml", "B.xml", "a.xml", "b.xml", "10.xml", "9.xml"})
    texts.Add(QString::fromLatin1(text));
  const auto sorted = bcf::SortStringCollection(texts);
  QStringList order;
  for (const QString& text : sorted) order.append(text);
  // Character codes decide: digits come before capitals and capitals before small letters, and
  // "10.xml" precedes "9.xml" because "1" is below "9". The repeated "b.xml" stays twice.
  EXPECT_EQ(order, (QStringList{"10.xml", "9.xml", "B.xml", "a.xml", "b.xml", "b.xml"}));
  EXPECT_EQ(bcf::SortStringCollection({}).Count(), 0);
}

// Every helper appends its texts to the shipped English file: each line must
// be an ASCII "RES_" key, a TAB and a text, each key once.
TEST(ShippedResourcesTest, EnglishKeyAndTextFileIsWellFormed) {
  // The tests need ORVIK_SOURCE_DIR in the environment; without it the path starts at "/resources"
  // and the open below is expected to fail.
  QFile file(qEnvironmentVariable("ORVIK_SOURCE_DIR") +
             QStringLiteral("/resources/resource-en.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QSet<QString> keys;
  int lineNumber = 0;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine();
    ++lineNumber;
    // Where char is signed, a byte from 0x80 up is negative and would pass the comparison without
    // the cast.
    for (char c : line) ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80) << "line " << lineNumber;
    const QString text =
        QString::fromLatin1(line).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    // indexOf gives -1 without a TAB and 0 without a key, so both are refused here, and an empty
    // line too.
    ASSERT_GT(tab, 0) << "line " << lineNumber << ": " << text.toStdString();
    const QString key = text.left(tab);
    EXPECT_TRUE(key.startsWith(QStringLiteral("RES_"))) << key.toStdString();
    EXPECT_EQ(key, key.trimmed()) << key.toStdString();
    // Lookup ignores case, so two keys that differ only in case would hide one another.
    EXPECT_FALSE(keys.contains(key.toUpper())) << "twice: " << key.toStdString();
    keys.insert(key.toUpper());
  }
}

// The shipped texts installed beside the program, the language set to "ja".
class ShippedJapaneseTextsTest : public ::testing::Test {
 protected:
  using KeyText = std::pair<QString, QString>;

  void SetUp() override {
    WriteFile(texts_.Folder() + QStringLiteral("Orvik2.ini"), "LANGUAGE=ja\r\n");
    ASSERT_TRUE(QFile::copy(Shipped(QStringLiteral("ja")),
                            texts_.Folder() + QStringLiteral("resource-ja.txt")));
  }
  void TearDown() override { Platform::CodePage::SetSystemCodePage("CP1252"); }

  static QString Shipped(const QString& language) {
    return qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/resource-") +
           language + QStringLiteral(".txt");
  }
  // Every line of a shipped file as key and text, read in the code page the
  // settings of "ja" put in force.
  static QList<KeyText> Lines(const QString& language) {
    // This must run before the file is read, since it sets the code page that ReadTextLines
    // decodes with.
    bcf::LoadCommonSettings();
    QList<KeyText> lines;
    for (const QString& line :
         Common::CbasGeneral::ReadTextLines(Shipped(language)).value_or(QStringList())) {
      if (line.isEmpty()) continue;
      KeyText keyText;
      Common::CbasGeneral::SplitAtFirst(line, QStringLiteral("\t"), keyText.first, keyText.second,
                                        false);
      lines.append(keyText);
    }
    return lines;
  }
  // The placeholders, line breaks and menu mnemonics a text holds, sorted.
  static QStringList Tokens(const QString& text) {
    // Matches "$" with a digit, a written-out backslash and "n", and "&" followed by a non-blank.
    // An "&" before a blank is plain text.
    static const QRegularExpression token(QStringLiteral(R"(\$\d|\\n|&\S)"));
    QStringList tokens;
    for (const auto& match : token.globalMatch(text)) tokens.append(match.captured());
    // Word order differs between languages, so only the set of tokens counts, with repeats kept:
    // "$2 of $1" and "$1 / $2" give the same list.
    tokens.sort();
    return tokens;
  }

  TemporaryHome home_;
  InstalledTexts texts_;
};

TEST_F(ShippedJapaneseTextsTest, EveryEnglishKeyHasOneJapaneseText) {
  const QList<KeyText> english = Lines(QStringLiteral("en"));
  const QList<KeyText> japanese = Lines(QStringLiteral("ja"));
  // An unreadable file comes back from Lines as an empty list, which would let the loops below
  // pass without checking anything.
  ASSERT_FALSE(english.isEmpty());
  QSet<QString> japaneseKeys;
  for (const auto& [key, text] : japanese) {
    EXPECT_FALSE(japaneseKeys.contains(key.toUpper())) << "twice: " << key.toStdString();
    japaneseKeys.insert(key.toUpper());
  }
  QSet<QString> englishKeys;
  for (const auto& [key, text] : english) {
    englishKeys.insert(key.toUpper());
    EXPECT_TRUE(japaneseKeys.contains(key.toUpper())) << "missing: " << key.toStdString();
    // Taken through the real lookup, not from the lines read above, so the loading of the table is
    // checked too.
    const QString japaneseText = bcf::GetResourceText(key);
    EXPECT_EQ(japaneseText.isEmpty(), text.isEmpty()) << key.toStdString();
    // This character marks bytes that could not be decoded in the code page.
    EXPECT_FALSE(japaneseText.contains(QChar::ReplacementCharacter)) << key.toStdString();
  }
  // The other direction: a Japanese key that no English line has.
  for (const QString& key : japaneseKeys)
    EXPECT_TRUE(englishKeys.contains(key)) << "not in the English file: " << key.toStdString();
}

TEST_F(ShippedJapaneseTextsTest, PlaceholdersLineBreaksAndMnemonicsMatchTheEnglish) {
  // The course-check footnotes count the control in digits ("$4"); the
  // English ordinal ("$1") has no place in a Japanese sentence.
  const QSet<QString> ordinalLeftOut{QStringLiteral("RES_META_FOOT_NO_PUNCH_MESSAGE"),
                                     QStringLiteral("RES_META_FOOT_MISS_PUNCH_MESSAGE")};
  QHash<QString, QString> japanese;
  for (const auto& [key, text] : Lines(QStringLiteral("ja"))) japanese.insert(key, text);
  for (const auto& [key, text] : Lines(QStringLiteral("en"))) {
    QStringList expected = Tokens(text);
    if (ordinalLeftOut.contains(key)) expected.removeAll(QStringLiteral("$1"));
    // This lookup is by exact spelling, so a key written in another case, or missing, gives an
    // empty text and fails as soon as the English one has a token.
    EXPECT_EQ(Tokens(japanese.value(key)), expected) << key.toStdString();
  }
}

// A shipped text's own blanks are part of it: the separator ", " between the
// parts of a list, and the texts written before and after a number.
TEST(ShippedEnglishTextsTest, KeepTheBlanksAtTheirEnds) {
  TemporaryHome home;
  InstalledTexts texts;
  texts.InstallLanguage(QStringLiteral("en"));
  bcf::ResetResourceTexts();
  EXPECT_EQ(bcf::GetResourceText("RES_CLIENT_TOTEN"), QStringLiteral(", "));
  EXPECT_EQ(bcf::GetResourceText("RES_LEG_NUMBER_PREFIX"), QStringLiteral("(Leg "));
  EXPECT_EQ(bcf::GetResourceText("RES_PRINT_RESULT_BOARD_RANK_RANGE_POST"), QStringLiteral(" only"));
}

TEST_F(ShippedJapaneseTextsTest, TextsComeOutInJapanese) {
  struct Case {
    const char* key;
    QString text;
  };
  const Case cases[] = {
      {"RES_CANCEL", QStringLiteral("キャンセル")},
      {"RES_CLIENT_STATUS_DISQUALIFY", QStringLiteral("失格")},
      // The second byte of 表 in CP932 is the one of a backslash.
      {"RES_MENU_SHOW_WINDOW", QStringLiteral("ウィンドウを表示(&S)")},
      // The separator of group members and notes.
      {"RES_CLIENT_TOTEN", QStringLiteral("、")},
      // The runner-list reader takes these back as male and female.
      {"RES_META_SEX_MALE", QStringLiteral("男")},
      {"RES_META_SEX_FEMALE", QStringLiteral("女")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bcf::GetResourceText(QString::fromLatin1(c.key)), c.text) << c.key;

  // The rank marks of runners outside the ranking grow into their Japanese words.
  EXPECT_EQ(bcf::FormatRankText(bcf::GetResourceText(QStringLiteral("RES_CLIENT_RANK_SUBSTITUTE"))),
            QStringLiteral("代走"));
  EXPECT_EQ(
      bcf::FormatRankText(bcf::GetResourceText(QStringLiteral("RES_CLIENT_RANK_NOT_COMPETE"))),
      QStringLiteral("参考"));
  // The "3" in the sentence is the plain number from $4, and 31 is the control text from $2.
  EXPECT_EQ(bcf::GetNoPunchMessage(3, QStringLiteral("31")),
            QStringLiteral("3番目のコントロール（31）のパンチがありません"));
  EXPECT_EQ(bcf::GetResourceText(QStringLiteral("RES_MESSAGE_DATA_IS_MANAGED_BY_CLOUD_2"), true),
            QStringLiteral("クラウドサービスに接続して\r\nクライアントとして作業する"));
}

}  // namespace
