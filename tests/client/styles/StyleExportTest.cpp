/*
 * Exercises the export command of styles from the definition to the written file. A test puts
 * style sheets and definitions into the user's style folder, calls Start, applies a style by name
 * and reads the result from "Out" below that folder. The checks cover the parameters a sheet
 * receives, the form of each output method, exports without a sheet, and what the user sees when
 * an export fails. One case starts child processes that apply the same style at once, to show that
 * their temporary files stay apart.
 */
#include <QTextStream>

#include "StyleEventFixture.h"
#include "client/data/clsEventData.h"
#include "client/entities/clsClassData.h"
#include "common/basCommonFunctionSettings.h"
#include "support/ChildTestProcess.h"
#include "support/EventLoopWait.h"
#include "support/TemporaryTempFolder.h"
#include "support/Utf16Text.h"

namespace OrvikClient2::StyleTest {
namespace {

// Styles whose export writes into "Out" of their own folder, with their
// style sheets beside the definition.
class StyleExportTest : public StyleEventTest {
 protected:
  // The base class sets userStyles, so it has to run first. The folder is only named here; the
  // exports have to make it themselves.
  void SetUp() override {
    StyleEventTest::SetUp();
    output = userStyles + QStringLiteral("Out/");
  }
  // outputMethod goes into xsl:output and rules how the sheet's result is serialised. It is
  // separate from the method of the style's transform element, which picks the form of the file;
  // the NotXml case below sets the two against each other.
  void WriteSheet(const QString& name, const QByteArray& body,
                  const QByteArray& outputMethod = "xml") {
    WriteFile(userStyles + name,
              "<xsl:stylesheet version=\"1.0\" "
              "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
              "xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\">"
              "<xsl:output method=\"" + outputMethod + "\" encoding=\"UTF-8\"/>" + body +
                  "</xsl:stylesheet>");
  }
  // A style of one export command.
  void WriteExportStyle(const QString& name, const QByteArray& transform,
                        const QByteArray& extra = QByteArray(),
                        const QByteArray& fileName = "out.txt") {
    // `extra` stands before the command, where options and selections belong, and `transform`
    // inside the export. "$style" becomes the folder of the definition and the backslash serves as
    // a separator, so the file lands in `output`.
    WriteStyle(name, extra + "<command><export><folder>$style\\Out</folder><file-name>" +
                         fileName + "</file-name>" + transform + "</export></command>");
  }
  // The marker lets a table of expected texts include the case of no file, and keeps a missing
  // file apart from an empty one.
  QByteArray Output(const QString& fileName = QStringLiteral("out.txt")) const {
    QFile file(output + fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  QString output;
};

// Copies each parameter into an attribute of its own, so a test can read back the exact value.
// Options and the param elements of an export both arrive under the prefix param-option-, and a
// parameter that is not passed stays empty.
const QByteArray kParameterSheet = R"(
  <xsl:param name="param-option-PAGE"/><xsl:param name="param-option-extra"/>
  <xsl:param name="param-class"/><xsl:param name="param-load-file-name"/>
  <xsl:template match="/">
    <result type="{orvik/export/@type}" page="{$param-option-PAGE}"
            extra="{$param-option-extra}" class="{$param-class}"
            load="{$param-load-file-name}"/>
  </xsl:template>)";

// The role of a child, "first" or "second". Its absence is how the child test recognises an
// ordinary run.
const char kPrintingChildVariable[] = "ORVIK_STYLE_PRINTING_CHILD";
const char kSharedTempVariable[] = "ORVIK_STYLE_SHARED_TMP";

// Two programs of one user print one style at the same moment: its page
// goes to "$temp" under a fixed name, and each must print its own page.
TEST(StyleTempFolderTest, TwoProcessesPrintingOneStyleAtOnceEachKeepTheirOwnPage) {
  TemporaryTempFolder shared;
  // Set before the children start, because a process receives its environment when it is created.
  qputenv(kSharedTempVariable, QFile::encodeName(shared.Path()));
  // Both children are started before either is waited for. Each waits for the other's mark, so
  // finishing the first before starting the second would run into the time limit.
  auto first = StartChildTest(kPrintingChildVariable, "first", "StyleExportTest.PrintingChild");
  auto second = StartChildTest(kPrintingChildVariable, "second", "StyleExportTest.PrintingChild");
  ExpectChildFinishedWell(*first);
  ExpectChildFinishedWell(*second);
  qunsetenv(kSharedTempVariable);
  // Each process's folder went with it.
  const QDir appTemp(Common::basCommonFunction::GetAppTempFolder());
  EXPECT_EQ(appTemp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// Work of a child of the test above, in the temporary folder both share;
// skipped otherwise. It writes its page, waits until the other child wrote
// its own, then reads its page back.
TEST_F(StyleExportTest, PrintingChild) {
  const QString role = qEnvironmentVariable(kPrintingChildVariable);
  if (role.isEmpty()) GTEST_SKIP() << "runs only as a child of the temporary folder test";
  const QString sharedTemp = qEnvironmentVariable(kSharedTempVariable);
  // Qt takes its temporary path from TMPDIR on Unix, so this has to happen before anything in the
  // test asks for a temporary folder.
  qputenv("TMPDIR", QFile::encodeName(sharedTemp));
  WriteSheet(QStringLiteral("Page.xsl"), R"(<xsl:param name="param-option-WHO"/>
    <xsl:template match="/"><page who="{$param-option-WHO}"/></xsl:template>)");
  WriteStyle(QStringLiteral("Page"), R"(
    <option><param name="WHO" title="Who" default="nobody"/></option>
    <command><export><folder>$temp</folder><file-name>page.xml</file-name>
      <transform method="xml">.\Page.xsl</transform></export></command>)");
  // The style item exists only after Start, so the option is set after it. The role replaces the
  // default "nobody" and ends up in the page, which makes the two pages tell apart.
  Start();
  (*Style(QStringLiteral("Page"))->OptionList)[0]->SelectedValue = role;
  ASSERT_TRUE(Apply(QStringLiteral("Page")));
  const QString other = role == QLatin1String("first") ? QStringLiteral("second") : QStringLiteral("first");
  // Written only after the export, so the mark says that this child's page is on disk. Its content
  // does not matter, only that it exists.
  WriteFile(sharedTemp + QStringLiteral("/written-") + role, "");
  // Once the other mark is there, both pages have been written, and one overwriting the other
  // would show in the wrong name. At the end each child removes the other's mark and not its own,
  // since the other child may still be waiting for that one.
  ASSERT_TRUE(TestSupport::WaitFor(
      [&] { return QFile::exists(sharedTemp + QStringLiteral("/written-") + other); }, 60000));

  QFile page(Common::basCommonFunction::GetProcessTempFolder() + QStringLiteral("/page.xml"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  EXPECT_TRUE(page.readAll().contains("who=\"" + role.toUtf8() + "\""));
  EXPECT_FALSE(QFile::exists(Common::basCommonFunction::GetAppTempFolder() + QStringLiteral("/page.xml")));
  // The marks go, so that the test above finds the folder empty.
  QFile::remove(sharedTemp + QStringLiteral("/written-") + other);
}

// One script exports once for all competitors and once for each class. The values hold quotes,
// brackets and an ampersand, which would end or change an expression if they were pasted into one;
// x') or ('1 has to arrive as just these characters.
TEST_F(StyleExportTest, ParametersReachTheStyleSheetAsPlainValues) {
  WriteSheet(QStringLiteral("Params.xsl"), kParameterSheet);
  WriteStyle(QStringLiteral("Params"), R"(
    <option><param name="PAGE" title="Page" default="A4"/></option>
    <select><class/></select>
    <command>
      <export><folder>$style\Out</folder><file-name>all.xml</file-name>
        <transform method="xml">Params.xsl</transform>
        <param name="extra" value="x') or ('1"/></export>
      <each-class><export><folder>$style\Out</folder><file-name>$class.xml</file-name>
        <transform method="xml">.\Params.xsl</transform></export></each-class>
    </command>)");
  // A copy left in the temporary folder by anyone is never read.
  const QString planted = Common::basCommonFunction::GetAppTempFolder() + QStringLiteral("/style.tmp");
  WriteFile(planted, "<xsl:stylesheet version=\"1.0\" "
                     "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                     "<xsl:template match=\"/\"><planted/></xsl:template></xsl:stylesheet>");
  Start();
  clsStyleItem& style = *Style(QStringLiteral("Params"));
  (*style.OptionList)[0]->SelectedValue = QStringLiteral("\"A3\" & 'B4'");
  // Only the name reaches the sheet: /data/in/loaded.xml arrives as loaded.xml.
  style.LastLoadFile = QStringLiteral("/data/in/loaded.xml");
  ASSERT_TRUE(Apply(QStringLiteral("Params")));

  const auto all = Platform::XmlDocument::LoadText(Output(QStringLiteral("all.xml")));
  ASSERT_TRUE(all);
  const Platform::XmlNode result = all->Root();
  EXPECT_EQ(result.LocalName(), QStringLiteral("result"));
  EXPECT_EQ(result.Attribute(QStringLiteral("type"), QString()), QStringLiteral("all"));
  EXPECT_EQ(result.Attribute(QStringLiteral("page"), QString()), QStringLiteral("\"A3\" & 'B4'"));
  EXPECT_EQ(result.Attribute(QStringLiteral("extra"), QString()), QStringLiteral("x') or ('1"));
  EXPECT_EQ(result.Attribute(QStringLiteral("load"), QString()), QStringLiteral("loaded.xml"));
  // Outside each-class there is no current class, so the parameter stays empty even though the
  // style offers a class selection.
  EXPECT_EQ(result.Attribute(QStringLiteral("class"), QString()), QString());

  // The class table counts from 1, so Item(Count()) below is the last class, whose file is the
  // last one exported. "$class" in a file name becomes FileName(), while the sheet's param-class
  // carries the object id.
  const clsClassData& first = *main->ClassDataTable()->Item(1);
  const auto ofClass =
      Platform::XmlDocument::LoadText(Output(first.FileName() + QStringLiteral(".xml")));
  ASSERT_TRUE(ofClass);
  EXPECT_EQ(ofClass->Root().Attribute(QStringLiteral("class"), QString()), first.ObjectId());
  // "$style" ends with its separator.
  EXPECT_EQ(QDir::cleanPath(style.LastExportFile),
            QDir::cleanPath(output + main->ClassDataTable()->Item(main->ClassDataTable()->Count())->FileName() +
                            QStringLiteral(".xml")));
  // Nothing was written beside the planted copy, and it stayed as it was.
  QFile plantedFile(planted);
  ASSERT_TRUE(plantedFile.open(QIODevice::ReadOnly));
  EXPECT_TRUE(plantedFile.readAll().contains("<planted/>"));
  // Applying the style went through without a message or a question.
  EXPECT_TRUE(prompt.Records().isEmpty()) << prompt.MessageTexts().join('\n').toStdString();
}

TEST_F(StyleExportTest, AStyleSheetCannotWriteFilesOrReachTheNetwork) {
  const QString target = home.Documents() + QStringLiteral("/written-by-sheet.txt");
  WriteSheet(QStringLiteral("Writes.xsl"),
             "<xsl:template match=\"/\"><exsl:document href=\"" + target.toUtf8() +
                 "\" method=\"text\">owned</exsl:document><done/></xsl:template>");
  WriteSheet(QStringLiteral("Network.xsl"),
             "<xsl:template match=\"/\"><done><xsl:copy-of "
             "select=\"document('http://127.0.0.1:9/remote.xml')\"/></done></xsl:template>");
  WriteExportStyle(QStringLiteral("Writes"), "<transform method=\"xml\">Writes.xsl</transform>");
  WriteExportStyle(QStringLiteral("Network"), "<transform method=\"xml\">Network.xsl</transform>");
  Start();
  // The refused write fails the whole export: the sheet's own result, with its `done` element, is
  // not saved either, and the user sees a single message.
  EXPECT_FALSE(Apply(QStringLiteral("Writes")));
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_FALSE(QFileInfo::exists(output + QStringLiteral("out.txt")));
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().at(0).startsWith(QStringLiteral("[ExecuteExport] ")));

  // The network read is refused; what the sheet does without it is its own.
  Apply(QStringLiteral("Network"));
  // Whether Apply succeeds is left open, so a file without the remote text and no file at all are
  // both accepted.
  EXPECT_FALSE(Output().contains("remote"));
}

struct MethodCase {
  const char* transform;
  QByteArray expected;  // "<missing>" when nothing is written
};

TEST_F(StyleExportTest, EachOutputMethodWritesItsOwnForm) {
  // The sheet's text holds a backslash with n and one with s as plain characters. The text methods
  // turn them into a line break and a space, so a\nb\sc &amp; d becomes the lines "a" and "b c &
  // d", each ended by CR LF.
  WriteSheet(QStringLiteral("Text.xsl"),
             R"(<xsl:template match="/">a\nb\sc &amp; d</xsl:template>)", "text");
  WriteSheet(QStringLiteral("Lines.xsl"), R"(<xsl:template match="/"><lines>
      <line>A&amp;B<adjust size="5" align="right">x&amp;y</adjust><space size="2"/>|</line>
      <other/><line><adjust size="3.5"> abcdefg</adjust><adjust size="3" align="right">z</adjust></line>
      </lines></xsl:template>)");
  // A byte order mark followed by the text's UTF-16 units as they lie in memory, two bytes each,
  // which agrees with the mark on a little-endian machine.
  const QByteArray utf16 = [] {
    const QString text = QStringLiteral("a\r\nb c & d\r\n");
    return QByteArray("\xFF\xFE", 2) +
           QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  }();
  // A missing method attribute means the same as ascii-text, but an empty or unknown one writes
  // nothing, as do text-format without a sheet and an export without a transform. None of these
  // counts as a failure: Apply still succeeds.
  const MethodCase cases[] = {
      {R"(<transform>Text.xsl</transform>)", "a\r\nb c & d\r\n"},
      {R"(<transform method="ascii-text">Text.xsl</transform>)", "a\r\nb c & d\r\n"},
      {R"(<transform method="unicode-text">Text.xsl</transform>)", utf16},
      {R"(<transform method="text-format">Lines.xsl</transform>)",
       "A&amp;B  x&y  |\r\nabcd  z\r\n"},
      {R"(<transform method="text-format"></transform>)", "<missing>"},
      {R"(<transform method="">Text.xsl</transform>)", "<missing>"},
      {R"(<transform method="other">Text.xsl</transform>)", "<missing>"},
      {R"()", "<missing>"},
  };
  // The styles are called M0, M1 and so on by position. The index starts at 0 again for the second
  // loop, so that each case meets its own style.
  int index = 0;
  for (const MethodCase& method : cases)
    WriteExportStyle(QStringLiteral("M%1").arg(index++), method.transform);
  Start();
  int transforming = 0;
  int transformed = 0;
  // xmlData is null until Start has run, so the signals can only be connected now.
  QObject::connect(xmlData, &clsXmlData::XmlTransforming, [&] { ++transforming; });
  QObject::connect(xmlData, &clsXmlData::XmlTransformed, [&] { ++transformed; });
  index = 0;
  for (const MethodCase& method : cases) {
    SCOPED_TRACE(method.transform);
    QFile::remove(output + QStringLiteral("out.txt"));
    // Removing the folder before each case keeps an earlier file from passing for this one's, and
    // makes the export create the folder anew.
    QDir(output).removeRecursively();
    ASSERT_TRUE(Apply(QStringLiteral("M%1").arg(index++)));
    EXPECT_TRUE(QFileInfo(output).isDir()) << "the folder is made even when nothing is written";
    EXPECT_EQ(Output(), method.expected);
  }
  // After the loop `index` is the number of cases, so both signals came once per export, even for
  // those that wrote nothing.
  EXPECT_EQ(transforming, index);
  EXPECT_EQ(transformed, index);
  EXPECT_TRUE(prompt.Records().isEmpty()) << prompt.MessageTexts().join('\n').toStdString();
}

TEST_F(StyleExportTest, TheWorkingDocumentIsWrittenWithoutAStyleSheet) {
  // The transform element names no sheet. For "xml" the document of the recording source is then
  // saved itself; the two start list methods write lines of competitors.
  WriteExportStyle(QStringLiteral("Xml"), "<transform method=\"xml\"></transform>");
  WriteExportStyle(QStringLiteral("Csv"), "<transform method=\"startlist-csv\"></transform>",
                   QByteArray(), "start.csv");
  WriteExportStyle(QStringLiteral("Tab"), "<transform method=\"startlist-unicode-text\"/>",
                   QByteArray(), "start.txt");
  Start();
  ASSERT_TRUE(Apply(QStringLiteral("Xml")));
  const auto saved = Platform::XmlDocument::LoadText(Output());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Root().FirstDescendant(QStringLiteral("export"))
                .Attribute(QStringLiteral("type"), QString()),
            QStringLiteral("all"));

  ASSERT_TRUE(Apply(QStringLiteral("Csv")));
  ASSERT_TRUE(Apply(QStringLiteral("Tab")));
  // The last line ends in CR LF too, so a plain split would give an empty piece after it. Skipping
  // empty parts keeps the count at one header and one line per competitor.
  const QStringList csv = QString::fromLocal8Bit(Output(QStringLiteral("start.csv")))
                              .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(csv.size(), main->RunnerDataTable()->Count() + 1) << "a header and every competitor";
  EXPECT_TRUE(Output(QStringLiteral("start.csv")).endsWith("\r\n"));
  const QByteArray tab = Output(QStringLiteral("start.txt"));
  ASSERT_TRUE(tab.startsWith("\xFF\xFE"));
  const QString tabText = TestSupport::Utf16LeTextAfterMark(tab);
  // Both methods write the same header and differ in the separator, so exchanging commas for tabs
  // in the first line of one gives that of the other.
  EXPECT_EQ(tabText.split(QStringLiteral("\r\n")).first(),
            QString(csv.first()).replace(QLatin1Char(','), QLatin1Char('\t')));
  // Start numbers ascend down the list.
  int last = -1;
  // The header is left out, and lines whose first field is not a number are passed over. Equal
  // neighbours are accepted, and starting from -1 lets the list begin with 0.
  for (const QString& line : csv.mid(1)) {
    bool number = false;
    const int startNumber = line.section(QLatin1Char(','), 0, 0).toInt(&number);
    if (!number) continue;
    EXPECT_LE(last, startNumber) << line.toStdString();
    last = startNumber;
  }
}

// Without a file name the output path is the folder itself: the export
// makes that folder, one level as ever, and writes no file in its place.
TEST_F(StyleExportTest, AnExportWithoutAFileNameMakesTheFolderItNames) {
  // "Deeper" makes nothing because Out itself is missing and only the last level is created, yet
  // the script goes on. "Written" has a document to save but only a folder as its path, so the
  // folder is made and the write then fails.
  const struct {
    const char* name;
    const char* export_;
    const char* failure;  // the message, when the script stops
    bool made;            // "Out" is there afterwards
  } cases[] = {
      {"Empty", R"(<folder>$style\Out</folder><file-name></file-name>)", nullptr, true},
      {"Deeper", R"(<folder>$style\Out\Deeper</folder>)", nullptr, false},
      {"Written", R"(<folder>$style\Out</folder><file-name/><transform method="xml"/>)",
       "[ExecuteExport] Cannot write ", true},
  };
  for (const auto& c : cases)
    WriteStyle(QString::fromLatin1(c.name),
               "<command><export>" + QByteArray(c.export_) + "</export></command>");
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(output).removeRecursively();
    // Messages pile up over the cases; the count taken before Apply cuts off those of earlier
    // ones.
    const qsizetype messages = prompt.MessageTexts().size();
    EXPECT_EQ(Apply(QString::fromLatin1(c.name)), c.failure == nullptr);
    const QStringList shown = prompt.MessageTexts().mid(messages);
    if (c.failure) {
      ASSERT_EQ(shown.size(), 1);
      EXPECT_TRUE(shown.at(0).startsWith(QString::fromLatin1(c.failure))) << shown.at(0).toStdString();
    } else {
      EXPECT_EQ(shown, QStringList());
    }
    EXPECT_EQ(QFileInfo(output).isDir(), c.made);
    // The listing is empty for a folder that does not exist as well, so the check holds for
    // "Deeper" too.
    EXPECT_EQ(QDir(output).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  }
}

// Each style has one fault of its own. "Twice" gives the parameters size and SIZE, which count as
// the same name; "Broken" uses a sheet that is not well-formed; "NotXml" asks for XML from a sheet
// that yields bare text.
TEST_F(StyleExportTest, FailuresStopTheScriptWithOneMessage) {
  WriteSheet(QStringLiteral("Text.xsl"), R"(<xsl:template match="/">plain text</xsl:template>)",
             "text");
  WriteFile(userStyles + QStringLiteral("Broken.xsl"), "<xsl:stylesheet");
  // Follows the export in each script and would put "ran" into VarStore1. The variable being empty
  // at the end shows that the script stopped at the failed export.
  const QByteArray after = "<store var=\"1\" value=\"ran\"/>";
  // Each exports into its own folder, so that it fails for its own fault.
  WriteStyle(QStringLiteral("Twice"), R"(<command><export><folder>$style\Out</folder>
      <transform>Text.xsl</transform>
      <param name="size" value="1"/><param name="SIZE" value="2"/></export>)" + after +
                                          "</command>");
  WriteStyle(QStringLiteral("Broken"), "<command><export><folder>$style\\Out</folder>"
                                       "<transform>Broken.xsl</transform></export>" + after +
                                           "</command>");
  WriteStyle(QStringLiteral("NotXml"), "<command><export><folder>$style\\Out</folder>"
                                       "<transform method=\"xml\">Text.xsl</transform></export>" +
                                           after + "</command>");
  Start();
  for (const char* name : {"Twice", "Broken", "NotXml"}) {
    SCOPED_TRACE(name);
    const int before = prompt.Records().size();
    EXPECT_FALSE(Apply(QString::fromLatin1(name)));
    // Exactly one more record: the failure is reported once, with no second message from a caller
    // further up.
    ASSERT_EQ(prompt.Records().size(), before + 1);
    const QString shown = prompt.MessageTexts().last();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("[ExecuteExport] "))) << shown.toStdString();
    // Such a message would mean that the export was turned down for where it writes, and the fault
    // under test would not have been reached.
    EXPECT_FALSE(shown.contains(QStringLiteral("may not use"))) << shown.toStdString();
    EXPECT_TRUE(Style(QString::fromLatin1(name))->VarStore1.isEmpty());
  }
}

}  // namespace
}  // namespace OrvikClient2::StyleTest
