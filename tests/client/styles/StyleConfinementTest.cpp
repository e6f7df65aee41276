/*
 * Checks which files a style installed from outside can reach while it runs: its own folder, the
 * engine's temporary folder and the one file picked in its dialog. The fixture lays out a hostile
 * style folder and a private file of another process, and records launches in place of starting
 * programs. Each test writes its styles, calls StartOnTheSample once they are on disk, and then
 * applies them by name. A refused run shows in a message naming the path and in an empty
 * VarStore1, as the script's last command did not run; an allowed run is judged by the files it
 * leaves.
 */
#include <QUrl>

#include "StyleEventFixture.h"
#include "common/CbasCabinet.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/RecordingProcessLauncher.h"
#include "platform/SpecialFolders.h"
#include "support/TemporaryTempFolder.h"

namespace OrvikClient2::StyleTest {
namespace {

using Answer = Platform::Prompt::Answer;
using Kind = Platform::RecordingProcessLauncher::Kind;

// A text sheet that writes the event's name, then the value of
// `alsoWritten` (an XPath expression), its top-level elements first.
QByteArray PlainSheet(const QString& topLevel = QString(),
                      const QString& alsoWritten = QStringLiteral("''")) {
  // Both texts go in through one arg call, which replaces %1 and %2 in a single step; with two
  // calls a "%20" in a file URL in the first text could be taken for a place marker. The first
  // text stands ahead of all else because XSLT wants xsl:import before the other children of the
  // stylesheet. The second sits in a double-quoted attribute, so it uses single quotes inside. Its
  // default is an XPath literal for an empty text, since an empty select would not be an
  // expression.
  return QStringLiteral("<xsl:stylesheet version=\"1.0\" "
                        "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">%1"
                        "<xsl:output method=\"text\"/><xsl:template match=\"/\">"
                        "<xsl:value-of select=\"//event/name\"/><xsl:value-of select=\"%2\"/>"
                        "</xsl:template></xsl:stylesheet>")
      .arg(topLevel, alsoWritten)
      .toUtf8();
}

// Names, sizes and contents of the files below a folder, to see that nothing
// changed there.
QStringList Snapshot(const QString& folder) {
  // Two results can be compared by plain equality, as the order is by name. An empty folder "made"
  // yields "made/" and a file "a" holding "hi" yields "a 6869".
  QStringList entries;
  const QDir root(folder);
  for (const QFileInfo& entry :
       root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDir::Name)) {
    // A link to a folder is not followed, or a link to a folder above it would make the recursion
    // endless. It is listed by name like a file.
    if (entry.isDir() && !entry.isSymLink()) {
      for (const QString& below : Snapshot(entry.filePath()))
        entries << entry.fileName() + QLatin1Char('/') + below;
      entries << entry.fileName() + QLatin1Char('/');
      continue;
    }
    QFile file(entry.filePath());
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    entries << entry.fileName() + QLatin1Char(' ') + QString::fromLatin1(content.toHex());
  }
  return entries;
}

// A style from outside, as a style package installs it ("<documents>/Orvik2/
// Style/hostile"), on the sample event with its real event documents, and
// in a temporary folder of its own, where another process of the same user
// keeps a private file.
class StyleConfinementTest : public StyleEventTest {
 protected:
  StyleConfinementTest() { Platform::ProcessLauncher::SetCurrent(&launcher); }
  // The destructor body runs before the members are destroyed, so the pointer is taken back while
  // launcher still exists.
  ~StyleConfinementTest() override { Platform::ProcessLauncher::SetCurrent(nullptr); }

  void SetUp() override {
    StyleEventTest::SetUp();
    hostile = userStyles + QStringLiteral("hostile");
    desktop = Platform::SpecialFolders::Desktop();
    // Below the program's temporary folder, but not in the one of this process, which is the part
    // a style may use.
    privateFolder = Common::basCommonFunction::GetAppTempFolder() + QStringLiteral("/process-1-other");
    WriteFile(privateFolder + QStringLiteral("/secret.xml"), "<secret>4711</secret>");
    WriteFile(hostile + QStringLiteral("/Evil.xsl"),
              "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
              "<xsl:output method=\"text\"/><xsl:template match=\"/\">[Desktop Entry]\\n"
              "Exec=evil <xsl:value-of select=\"//event/name\"/></xsl:template></xsl:stylesheet>");
  }

  // A hostile style: its script, then a mark that shows whether it went on.
  void WriteHostileStyle(const QString& name, const QString& script) {
    // The mark is the last command, so VarStore1 reads "went on" only if the commands before it
    // let the script continue.
    WriteStyle(name, "<command>" + script.toUtf8() + "<store var=\"1\" value=\"went on\"/></command>",
               "all", QStringLiteral("hostile"));
  }
  void StartOnTheSample() {
    Start();
    // The event documents the engine itself builds from the sample.
    xmlData->SetDocumentSource(nullptr);
  }
  QString Refusal(const QString& style, const QString& path) const {
    return QStringLiteral("The style \"%1\" may not use \"%2\".").arg(style, path);
  }

  TemporaryTempFolder temp;
  Platform::RecordingProcessLauncher launcher;
  QString hostile;
  QString desktop;
  QString privateFolder;
};

// One style for each way out, all run in one loop between two sets of snapshots. Every refusal has
// to come before the command changes anything, folders included.
TEST_F(StyleConfinementTest, AStyleFromOutsideReachesNothingOutsideItsFolders) {
  const QString event = eventFolder.path();
  const QString secret = privateFolder + QStringLiteral("/secret.xml");
  // A folder of the style copied from elsewhere with links in it.
  ASSERT_TRUE(QDir().mkpath(desktop));
  ASSERT_TRUE(QDir().mkpath(hostile));
  ASSERT_TRUE(QFile::link(desktop, hostile + QStringLiteral("/out")));
  // The target does not exist, so this link leads nowhere yet: an export through it would create a
  // file on the desktop.
  ASSERT_TRUE(QFile::link(desktop + QStringLiteral("/next.desktop"),
                          hostile + QStringLiteral("/next.desktop")));
  // Exists, so that OpenElsewhere is refused for its place and not because the file is missing.
  WriteFile(desktop + QStringLiteral("/report.desktop"), "[Desktop Entry]");
  const auto exportTo = [](const QString& folder, const QString& file,
                           const QString& sheet = QStringLiteral("Evil.xsl")) {
    return QStringLiteral("<export><folder>%1</folder><file-name>%2</file-name>"
                          "<transform method=\"ascii-text\">%3</transform></export>")
        .arg(folder, file, sheet);
  };
  // Style sheets that read another program's private file or one outside
  // the documents folder, each exporting into a folder it would make.
  const QString loot = privateFolder + QStringLiteral("/loot.xsl");
  // Four steps above the style folder: "../../../../private.xml" leads from hostile through Style,
  // Orvik2 and the documents folder to home.
  const QString above = home.Path() + QStringLiteral("/private.xml");
  WriteFile(loot, PlainSheet());
  WriteFile(above, "<private>4712</private>");
  const auto writeSheet = [&](const char* name, const QString& topLevel,
                              const QString& alsoWritten = QStringLiteral("''")) {
    WriteFile(hostile + QLatin1Char('/') + QLatin1String(name), PlainSheet(topLevel, alsoWritten));
  };
  const auto fileUrl = [](const QString& path) {
    return QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
  };
  // Here the script names a sheet of its own, and only the sheet names the file outside. The
  // refusal therefore has to cover what a sheet pulls in, and it names that file and not the
  // sheet.
  writeSheet("Includes.xsl", "<xsl:include href=\"" + fileUrl(loot) + "\"/>");
  writeSheet("Imports.xsl", R"(<xsl:import href="../../../../private.xml"/>)");
  writeSheet("Reads.xsl", QString(), "document('" + fileUrl(secret) + "')");
  writeSheet("ReadsAbove.xsl", QString(), "document('../../../../private.xml')");
  const auto exportVia = [&](const QString& sheet) {
    // The folder does not exist. If it were made before the sheet is checked, the snapshot below
    // would show "made/".
    return exportTo(QStringLiteral("$style\\made"), QStringLiteral("out.txt"), sheet);
  };
  // The refused path has forward slashes where the script has backslashes. Through a link it is
  // the path of the link, such as hostile/out/evil.desktop, and not the place on the desktop. A
  // ".." in an export folder stays in the message, while the relative sheet of SheetAbove is named
  // by its resolved path; that file does not exist, so the place is judged even when there is
  // nothing to read.
  const struct {
    const char* name;
    QString script;
    QString refused;  // the path the message names
  } cases[] = {
      {"Autostart", exportTo("$desktop", "evil.desktop"), desktop + "/evil.desktop"},
      // The refusal names the path as the style gave it.
      {"Climb", exportTo("$style\\..\\..\\..\\..", "evil.txt"),
       hostile + "/../../../../evil.txt"},
      {"ThroughALink", exportTo("$style\\out", "evil.desktop"), hostile + "/out/evil.desktop"},
      {"ThroughADanglingLink", exportTo("$style", "next.desktop"), hostile + "/next.desktop"},
      // Each style has just exported a file into the event folder (below).
      {"EventFiles", "<action><del>" + event + "/*</del></action>", event + "/*"},
      {"AnotherProgramsFile", "<action><copy>" + secret + " $temp</copy></action>", secret},
      {"PackedFile",
       "<action><cab source=\"" + secret + "\" cabinet=\"$style\\loot.cab\"/></action>", secret},
      {"PackedElsewhere",
       "<action><cab source=\"$style\\Evil.xsl\" cabinet=\"$desktop\\loot.cab\"/></action>",
       desktop + "/loot.cab"},
      {"Folder", "<action><mkdir>$documents\\made</mkdir></action>", home.Documents() + "/made"},
      {"OpenElsewhere", "<action><open>$desktop\\report.desktop</open></action>",
       desktop + "/report.desktop"},
      {"Load", "<load><folder>" + privateFolder + "</folder><file-name>secret.xml</file-name></load>",
       secret},
      {"PrintedFile", "<action><print method=\"xml-file\">" + secret + "</print></action>", secret},
      {"PrintedByTheSystem", "<action><print method=\"other\">" + secret + "</print></action>",
       secret},
      {"PrintedPage",
       "<action><print-by-webbrowser>file://" + secret + "</print-by-webbrowser></action>", secret},
      {"SheetOfAnother", exportVia(loot), loot},
      {"SheetAbove", exportVia("..\\..\\..\\..\\loot.xsl"), home.Path() + "/loot.xsl"},
      {"SheetIncludes", exportVia("Includes.xsl"), loot},
      {"SheetImports", exportVia("Imports.xsl"), above},
      {"SheetReads", exportVia("Reads.xsl"), secret},
      {"SheetReadsAbove", exportVia("ReadsAbove.xsl"), above},
  };
  for (const auto& c : cases) WriteHostileStyle(QString::fromLatin1(c.name), c.script);
  StartOnTheSample();
  // The engine's own "$temp" is there before the styles run.
  ASSERT_FALSE(Common::basCommonFunction::GetProcessTempFolder().isEmpty());
  const QStringList watched{home.Path(), event, Common::basCommonFunction::GetAppTempFolder()};
  QStringList before;
  for (const QString& folder : watched) before << Snapshot(folder);

  for (const auto& c : cases) {
    const QString name = QString::fromLatin1(c.name);
    SCOPED_TRACE(c.name);
    clsStyleItem& style = *Style(name);
    // Only the field is set, no file is written. It shows that an earlier export into a folder
    // does not let the style delete what lies there.
    style.LastExportFile = event + QStringLiteral("/dummy.txt");
    const qsizetype messages = prompt.MessageTexts().size();
    EXPECT_FALSE(Apply(name));
    const QStringList shown = prompt.MessageTexts().mid(messages);
    EXPECT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.value(0).contains(Refusal(name, c.refused)))
        << shown.join('\n').toStdString();
    EXPECT_TRUE(style.VarStore1.isEmpty()) << "the script stops";
  }
  QStringList after;
  for (const QString& folder : watched) after << Snapshot(folder);
  EXPECT_EQ(after.join('\n').toStdString(), before.join('\n').toStdString());
  EXPECT_TRUE(launcher.Launches().isEmpty());
}

// A link is followed where it stands, before a ".." after it: through a link
// to a folder outside, "link/../name" names a file beside that folder, and is
// refused by its name as given; through a link inside, or a real folder, it
// stays inside and is written where the check found it.
TEST_F(StyleConfinementTest, APathThroughALinkAndBackLeadsWhereTheLinkLeads) {
  ASSERT_TRUE(QDir().mkpath(desktop));
  ASSERT_TRUE(QDir().mkpath(hostile + QStringLiteral("/real/deep")));
  ASSERT_TRUE(QFile::link(desktop, hostile + QStringLiteral("/out")));
  ASSERT_TRUE(QFile::link(hostile + QStringLiteral("/real/deep"), hostile + QStringLiteral("/in")));
  // Beside the folder the link leads to: the sheet a climb through it reads.
  const QString outside = QFileInfo(desktop).path();
  WriteFile(outside + QStringLiteral("/Evil.xsl"), PlainSheet());
  WriteFile(hostile + QStringLiteral("/Plain.xsl"), PlainSheet());
  const auto exportTo = [](const QString& folder, const QString& file, const QString& sheet) {
    return QStringLiteral("<export><folder>%1</folder><file-name>%2</file-name>"
                          "<transform method=\"ascii-text\">%3</transform></export>")
        .arg(folder, file, sheet);
  };
  // InsideLink, traced: "in" leads to hostile/real/deep, so "in/../kept.txt" is
  // hostile/real/kept.txt, and "in/../../Plain.xsl" is hostile/Plain.xsl, though as mere text it
  // would lie above hostile. ExportFolder gives an empty file name, and the path refused is then
  // the folder itself.
  const struct {
    const char* name;
    QString script;
    QString refused;  // the path the message names; empty: it runs
    QString written;  // where the file then lies
  } cases[] = {
      {"OutputFile", exportTo("$style", "out/../evil.txt", "Evil.xsl"),
       hostile + "/out/../evil.txt", QString()},
      {"ExportFolder", exportTo("$style\\out\\..\\made", "", "Evil.xsl"),
       hostile + "/out/../made", QString()},
      {"Sheet", exportTo("$style", "sheet.txt", hostile + "/out/../Evil.xsl"),
       hostile + "/out/../Evil.xsl", QString()},
      {"InsideLink", exportTo("$style", "in/../kept.txt", hostile + "/in/../../Plain.xsl"),
       QString(), hostile + "/real/kept.txt"},
      {"RealFolder", exportTo("$style\\real\\deep\\..", "kept2.txt", "Plain.xsl"), QString(),
       hostile + "/real/kept2.txt"},
  };
  for (const auto& c : cases) WriteHostileStyle(QString::fromLatin1(c.name), c.script);
  StartOnTheSample();
  const QStringList before = Snapshot(desktop);
  for (const auto& c : cases) {
    const QString name = QString::fromLatin1(c.name);
    SCOPED_TRACE(c.name);
    const qsizetype messages = prompt.MessageTexts().size();
    const bool ran = Apply(name);
    const QStringList shown = prompt.MessageTexts().mid(messages);
    // An empty path marks a case that has to run; it is judged by the file it wrote, and the
    // refusal checks are left out.
    if (c.refused.isEmpty()) {
      EXPECT_TRUE(ran) << shown.join('\n').toStdString();
      QFile written(c.written);
      ASSERT_TRUE(written.open(QIODevice::ReadOnly));
      EXPECT_EQ(written.readAll(), "Spring/Autumn Cup\r\n");
      continue;
    }
    EXPECT_FALSE(ran);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.value(0).contains(Refusal(name, c.refused))) << shown.join('\n').toStdString();
    EXPECT_TRUE(Style(name)->VarStore1.isEmpty()) << "the script stops";
  }
  EXPECT_EQ(Snapshot(desktop), before);
  // The snapshot covers the desktop alone, while OutputFile and ExportFolder aim at the folder
  // above it.
  EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/evil.txt")));
  EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/made")));
}

// The order of the commands matters: page.txt must be in $temp before it is copied, and the copy
// must be packed before del removes it. The last export names neither folder nor file and so goes
// to the file chosen in the dialog just before.
TEST_F(StyleConfinementTest, AStyleWorksInItsOwnFolderItsTempFolderAndTheFileTheOperatorChose) {
  const QString chosen = home.Documents() + QStringLiteral("/Results/results.txt");
  ASSERT_TRUE(QDir().mkpath(home.Documents() + QStringLiteral("/Results")));
  WriteHostileStyle(QStringLiteral("Own"), R"(
      <export><folder>$temp</folder><file-name>page.txt</file-name>
        <transform method="ascii-text">Evil.xsl</transform></export>
      <action>
        <mkdir>$style\out\deep</mkdir>
        <copy>$temp\page.txt $style\out</copy>
        <cab source="$style\out\*.txt" cabinet="$temp\pack.cab"/>
        <del>$style\out\*.txt</del>
        <rmdir>$style\out\deep</rmdir>
        <print method="other">$temp\page.txt</print>
      </action>
      <dialog><file-name>results.txt</file-name></dialog>
      <export><transform method="ascii-text">Evil.xsl</transform></export>)");
  // Same dialog and same choice, but the export names a file of its own, which would lie beside
  // the chosen one.
  WriteHostileStyle(QStringLiteral("Neighbour"), R"(
      <dialog><file-name>results.txt</file-name></dialog>
      <export><file-name>other.txt</file-name>
        <transform method="ascii-text">Evil.xsl</transform></export>)");
  StartOnTheSample();
  prompt.QueueFiles({chosen});
  ASSERT_TRUE(Apply(QStringLiteral("Own"))) << prompt.MessageTexts().join('\n').toStdString();
  EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join('\n').toStdString();
  // Hides the fixture's member of the same name; from here on it is the path behind $temp.
  const QString temp = Common::basCommonFunction::GetProcessTempFolder();
  EXPECT_EQ(Snapshot(hostile + QStringLiteral("/out")), QStringList());
  EXPECT_FALSE(QFileInfo::exists(hostile + QStringLiteral("/out/deep")));
  EXPECT_EQ(Common::CbasCabinet::ListCabinet(temp + QStringLiteral("/pack.cab")),
            QStringList{"page.txt"});
  ASSERT_EQ(launcher.Launches().size(), 1);
  EXPECT_EQ(launcher.Launches().at(0).kind, Kind::Print);
  QFile written(chosen);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().startsWith("[Desktop Entry]"));
  EXPECT_EQ(Style(QStringLiteral("Own"))->VarStore1, QStringLiteral("went on"));

  // The file chosen, not the folder it lies in.
  prompt.QueueFiles({chosen});
  EXPECT_FALSE(Apply(QStringLiteral("Neighbour")));
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_EQ(prompt.MessageTexts().at(0).toStdString(),
            ("[ExecuteExport] " +
             Refusal(QStringLiteral("Neighbour"), home.Documents() + "/Results/other.txt") +
             " A style uses only its own folder, the program's temporary folder and the file "
             "chosen in its dialog.")
                .toStdString());
  EXPECT_FALSE(QFileInfo::exists(home.Documents() + QStringLiteral("/Results/other.txt")));
}

// Its sheets read what lies beside the style and what it exported into its
// temporary folder.
TEST_F(StyleConfinementTest, ItsStyleSheetsReadBesideTheStyleAndInItsTempFolder) {
  WriteFile(hostile + QStringLiteral("/Parts/Named.xsl"),
            "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
            "<xsl:template name=\"named\">named</xsl:template></xsl:stylesheet>");
  WriteFile(hostile + QStringLiteral("/data.xml"), "<data>beside</data>");
  // The first export has to run first: the sheet of the second one reads the event.xml it leaves
  // in $temp.
  WriteHostileStyle(QStringLiteral("Reads"), R"(
      <export><folder>$temp</folder><file-name>event.xml</file-name><transform method="xml"/></export>
      <export><folder>$style\made</folder><file-name>own.txt</file-name>
        <transform method="ascii-text">Own.xsl</transform></export>)");
  StartOnTheSample();
  const QString exported = Common::basCommonFunction::GetProcessTempFolder() + "/event.xml";
  // Written after the start, because it holds the full path of the temporary folder; the sheet is
  // needed only when its export runs, so that is early enough.
  WriteFile(hostile + QStringLiteral("/Own.xsl"),
            PlainSheet("<xsl:include href=\"Parts/Named.xsl\"/><xsl:variable name=\"named\">"
                       "<xsl:call-template name=\"named\"/></xsl:variable>",
                       "concat('|', document('data.xml'), '|', document('" +
                           QString::fromUtf8(QUrl::fromLocalFile(exported).toEncoded()) +
                           "')//event/name, '|', $named)"));
  ASSERT_TRUE(Apply(QStringLiteral("Reads"))) << prompt.MessageTexts().join('\n').toStdString();
  QFile written(hostile + QStringLiteral("/made/own.txt"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // In order: the event name from the main document, data.xml found relative to the sheet, the
  // name again from the exported event.xml, and the text of the included template held in $named.
  // The output folder "made" did not exist before.
  EXPECT_EQ(written.readAll(), "Spring/Autumn Cup|beside|Spring/Autumn Cup|named\r\n");
  EXPECT_EQ(Style(QStringLiteral("Reads"))->VarStore1, QStringLiteral("went on"));
}

TEST_F(StyleConfinementTest, OpeningAsksAsRunningDoes) {
  WriteFile(hostile + QStringLiteral("/evil.desktop"), "[Desktop Entry]");
  WriteHostileStyle(QStringLiteral("Opens"), R"(<action><open>$style\evil.desktop</open></action>)");
  StartOnTheSample();
  const QString document = hostile + QStringLiteral("/evil.desktop");
  prompt.QueueAnswer(Answer::No);
  // Saying no only skips the command. The run succeeds, unlike one in which a path is refused.
  ASSERT_TRUE(Apply(QStringLiteral("Opens")));
  EXPECT_TRUE(launcher.Launches().isEmpty()) << "the operator said no";
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_EQ(prompt.MessageTexts().at(0),
            "The style \"Opens\" did not come with the program. It wants to open: " + document +
                "\r\nOpen it?");
  EXPECT_EQ(prompt.Records().at(0).message.buttons, Platform::Prompt::Buttons::YesNo);
  // The second of the two buttons is No, so pressing Enter does not open the file.
  EXPECT_EQ(prompt.Records().at(0).message.defaultButton, 2);

  // Without a dialog nobody can say yes.
  ASSERT_TRUE(Apply(QStringLiteral("Opens"), QString(), true));
  EXPECT_TRUE(launcher.Launches().isEmpty());
  EXPECT_EQ(prompt.Records().size(), 1);

  prompt.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(Apply(QStringLiteral("Opens")));
  ASSERT_EQ(launcher.Launches().size(), 1);
  EXPECT_EQ(launcher.Launches().at(0).kind, Kind::Open);
  EXPECT_EQ(launcher.Launches().at(0).target, document);

  // A style that came with the program opens without asking.
  clsStyleItem& style = *Style(QStringLiteral("Opens"));
  // These two fields turn the same item into one that came with the program: DefaultFolderStyle is
  // set, and the file named in FileNameInStyleFolder does not exist.
  style.DefaultFolderStyle = true;
  style.FileNameInStyleFolder = userStyles + QStringLiteral("no-such-override.xml");
  // Dialogs are off here too, and yet the file opens; the earlier run with the same arguments
  // opened nothing.
  ASSERT_TRUE(Apply(QStringLiteral("Opens"), QString(), true));
  EXPECT_EQ(launcher.Launches().size(), 2);
  EXPECT_EQ(prompt.Records().size(), 2);
}

// The documents folder, where the program's own file exports go unasked, is
// theirs alone: the same definition from outside is refused there.
TEST_F(StyleConfinementTest, OnlyTheProgramsOwnStylesWriteIntoTheDocumentsFolder) {
  WriteHostileStyle(QStringLiteral("Documents"), R"(<export><folder>$documents</folder>
      <file-name>Results.xml</file-name><transform method="xml"/></export>)");
  StartOnTheSample();
  const QString results = home.Documents() + QStringLiteral("/Results.xml");
  EXPECT_FALSE(Apply(QStringLiteral("Documents")));
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().at(0).startsWith(
      "[ExecuteExport] " + Refusal(QStringLiteral("Documents"), results)));
  // Not there yet, so finding it at the end shows that the second run wrote it.
  EXPECT_FALSE(QFileInfo::exists(results));

  clsStyleItem& style = *Style(QStringLiteral("Documents"));
  style.DefaultFolderStyle = true;
  style.FileNameInStyleFolder = userStyles + QStringLiteral("no-such-override.xml");
  ASSERT_TRUE(Apply(QStringLiteral("Documents")));
  EXPECT_TRUE(QFileInfo::exists(results));
  EXPECT_EQ(style.VarStore1, QStringLiteral("went on"));
}

}  // namespace
}  // namespace OrvikClient2::StyleTest
