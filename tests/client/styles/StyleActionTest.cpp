/*
 * Checks the action commands of a style script: running programs, changing files, and opening or
 * printing documents. A recording launcher takes the place of the real one, so a test can look at
 * what would have been started, and the fixture's prompt supplies the operator's answers and keeps
 * the messages. File commands do work on the test's own folders. Whether the script went on after
 * its actions is read from the store command that follows them.
 */
#include "StyleEventFixture.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "platform/RecordingProcessLauncher.h"

namespace OrvikClient2::StyleTest {
namespace {

using Launch = Platform::RecordingProcessLauncher::Launch;
using Kind = Platform::RecordingProcessLauncher::Kind;
using Answer = Platform::Prompt::Answer;

class StyleActionTest : public StyleEventTest {
 protected:
  // The launcher in use is global, so the destructor takes this one out again before the member it
  // points to is gone.
  StyleActionTest() { Platform::ProcessLauncher::SetCurrent(&launcher); }
  ~StyleActionTest() override { Platform::ProcessLauncher::SetCurrent(nullptr); }

  // The store after the action is the marker: VarStore1 holds "went on" if the script got past its
  // actions and stays empty if they stopped it.
  void WriteActionStyle(const QString& name, const QByteArray& actions) {
    WriteStyle(name, "<command><action>" + actions + "</action>"
                     "<store var=\"1\" value=\"went on\"/></command>");
  }
  bool Exists(const QString& path) const { return QFileInfo::exists(path); }

  Platform::RecordingProcessLauncher launcher;
};

TEST_F(StyleActionTest, ProgramsGetEventValuesAsSingleArgumentsWithoutAShell) {
  // The event's name holds a separator and spaces; a runner's name could hold
  // quotes or a semicolon: none of it may add an argument or a command.
  WriteActionStyle(QStringLiteral("Run"),
                   R"(<execute>./bin/report.sh "$event-fullname" --event=$event-fullname;x</execute>)");
  Start();
  // Answers are queued before the run that will ask for them.
  prompt.QueueAnswer(Answer::No);
  ASSERT_TRUE(Apply(QStringLiteral("Run")));
  EXPECT_TRUE(launcher.Launches().isEmpty()) << "the operator said no";
  // A refusal skips the program but is no error: the style still succeeds and the rest of the
  // script runs.
  EXPECT_EQ(Style(QStringLiteral("Run"))->VarStore1, QStringLiteral("went on"));
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().at(0).contains(QStringLiteral("report.sh")));

  prompt.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(Apply(QStringLiteral("Run")));
  ASSERT_EQ(launcher.Launches().size(), 1);
  const Launch& launch = launcher.Launches().at(0);
  EXPECT_EQ(launch.kind, Kind::Program);
  // A program given with "./" is looked up from the folder of the user's styles, which is also its
  // working folder.
  EXPECT_EQ(launch.target, QDir::cleanPath(userStyles + QStringLiteral("bin/report.sh")));
  // The quotes are gone and hold the name together as one argument. The second value has no
  // quotes, yet the blank that comes from the event's name does not split it, and ";x" remains
  // part of its text.
  EXPECT_EQ(launch.arguments, (QStringList{QStringLiteral("Spring_Autumn Cup"),
                                           QStringLiteral("--event=Spring_Autumn Cup;x")}))
      << launch.arguments.join('|').toStdString();
  EXPECT_EQ(QDir::cleanPath(launch.workingFolder), QDir::cleanPath(userStyles));

  // A style that came with the program runs without asking.
  clsStyleItem& style = *Style(QStringLiteral("Run"));
  style.DefaultFolderStyle = true;
  style.FileNameInStyleFolder = userStyles + QStringLiteral("no-such-override.xml");
  ASSERT_TRUE(Apply(QStringLiteral("Run")));
  // The second launch comes without a third question: the two records are those of the earlier
  // runs.
  EXPECT_EQ(launcher.Launches().size(), 2);
  EXPECT_EQ(prompt.Records().size(), 2);
}

TEST_F(StyleActionTest, FileActionsStayInsideTheFoldersOfTheStyle) {
  const QString outside = home.Documents() + QStringLiteral("/victim.txt");
  WriteFile(outside, "keep");
  for (const char* name : {"old1.txt", "old2.txt", "keep.csv", "data/a.csv", "data/b.csv"})
    WriteFile(userStyles + QString::fromLatin1(name), "x");
  // The target folder is made ahead of the copies that go into it. Both the $style form and paths
  // starting with a dot lead to the style folder, and wildcards pick the files.
  WriteActionStyle(QStringLiteral("Clean"), R"(
      <del>$style\old*.txt</del>
      <mkdir>$style\copies</mkdir>
      <copy>.\data\*.csv .\copies</copy>
      <copy>.\keep.csv  .\copies</copy>)");
  // These five are each refused for another cause: a folder that is not the style's, a way out
  // through "..", a blank path, the root folder, and a copy whose source is allowed but whose
  // target is not.
  WriteActionStyle(QStringLiteral("Outside"), R"(<del>$documents\victim.txt</del>)");
  WriteActionStyle(QStringLiteral("Climb"), R"(<del>$style\..\..\victim.txt</del>)");
  WriteActionStyle(QStringLiteral("Empty"), R"(<del>  </del>)");
  WriteActionStyle(QStringLiteral("Root"), R"(<rmdir>/</rmdir>)");
  WriteActionStyle(QStringLiteral("CopyOut"), R"(<copy>.\keep.csv $documents</copy>)");
  Start();
  ASSERT_TRUE(Apply(QStringLiteral("Clean")));
  EXPECT_FALSE(Exists(userStyles + QStringLiteral("old1.txt")));
  EXPECT_FALSE(Exists(userStyles + QStringLiteral("old2.txt")));
  EXPECT_TRUE(Exists(userStyles + QStringLiteral("copies/a.csv")));
  EXPECT_TRUE(Exists(userStyles + QStringLiteral("copies/b.csv")));
  EXPECT_FALSE(Exists(userStyles + QStringLiteral("copies/keep.csv")))
      << "two spaces make three parts, which copy nothing";
  EXPECT_TRUE(prompt.Records().isEmpty()) << prompt.MessageTexts().join('\n').toStdString();

  for (const char* name : {"Outside", "Climb", "Empty", "Root", "CopyOut"}) {
    SCOPED_TRACE(name);
    // Messages pile up over the loop, so each round counts from where the last one ended.
    const int before = prompt.Records().size();
    EXPECT_FALSE(Apply(QString::fromLatin1(name)));
    ASSERT_EQ(prompt.Records().size(), before + 1);
    EXPECT_TRUE(prompt.MessageTexts().last().startsWith(QStringLiteral("[ExecuteCommand] ")));
    // The refused command ends the script, so the store after it is not reached.
    EXPECT_TRUE(Style(QString::fromLatin1(name))->VarStore1.isEmpty());
  }
  EXPECT_TRUE(Exists(outside));
  EXPECT_FALSE(Exists(home.Documents() + QStringLiteral("/keep.csv")));
  EXPECT_TRUE(Exists(QStringLiteral("/")));
}

// Removing a folder deletes the files directly in it but does not go into subfolders. Here "sub"
// keeps the folder from being empty, so the command fails with file.txt already deleted, and the
// mkdir after it is not carried out.
TEST_F(StyleActionTest, AFolderThatCannotBeRemovedStopsTheScript) {
  WriteFile(userStyles + QStringLiteral("work/file.txt"), "x");
  WriteFile(userStyles + QStringLiteral("work/sub/inner.txt"), "x");
  WriteActionStyle(QStringLiteral("Remove"), R"(<rmdir>$style\work</rmdir><mkdir>$style\never</mkdir>)");
  Start();
  EXPECT_FALSE(Apply(QStringLiteral("Remove")));
  EXPECT_FALSE(Exists(userStyles + QStringLiteral("work/file.txt")));
  EXPECT_TRUE(Exists(userStyles + QStringLiteral("work/sub/inner.txt")));
  EXPECT_FALSE(Exists(userStyles + QStringLiteral("never")));
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().at(0).startsWith(QStringLiteral("[ExecuteCommand] ")));
}

TEST_F(StyleActionTest, DocumentsAreOpenedAndPrintedByTheirPrograms) {
  // An action element with an unknown name is passed over: the style succeeds and just two
  // launches are recorded.
  WriteActionStyle(QStringLiteral("Docs"), R"(
      <open>$style\readme.html</open>
      <print method="other">$style\list.pdf</print>
      <unknown>ignored</unknown>)");
  WriteActionStyle(QStringLiteral("Page"),
                   R"(<print-by-webbrowser>$style\page.html</print-by-webbrowser>)");
  Start();
  // The operator lets the style open its document.
  prompt.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(Apply(QStringLiteral("Docs")));
  ASSERT_EQ(launcher.Launches().size(), 2);
  EXPECT_EQ(launcher.Launches().at(0).kind, Kind::Open);
  EXPECT_EQ(QDir::cleanPath(launcher.Launches().at(0).target),
            QDir::cleanPath(userStyles + QStringLiteral("readme.html")));
  EXPECT_EQ(launcher.Launches().at(1).kind, Kind::Print);
  EXPECT_EQ(QDir::cleanPath(launcher.Launches().at(1).target),
            QDir::cleanPath(userStyles + QStringLiteral("list.pdf")));
  // This program has no browser print window installed.
  EXPECT_FALSE(Apply(QStringLiteral("Page")));
  // One message is the question about opening and the other the error below, so printing the PDF
  // asked nothing.
  ASSERT_EQ(prompt.MessageTexts().size(), 2);
  EXPECT_EQ(prompt.MessageTexts().at(1),
            QStringLiteral("[ExecuteAction] This program has no browser print window"));
}

// The placeholder is worked out at each run and not when the style is loaded: the same style,
// applied again after the folder was changed, names the new one.
TEST_F(StyleActionTest, OrienteerNamesTheFolderOfTheNameDatabase) {
  WriteActionStyle(QStringLiteral("Names"), R"(<execute>viewer $orienteer\clubs.csv</execute>)");
  Start();
  // One answer for each of the two runs, as the style asks anew every time.
  prompt.QueueAnswer(Answer::Yes);
  prompt.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(Apply(QStringLiteral("Names")));
  clsLocalNameData& names = *clientSystem.LocalSystemObject()->LocalNameDataObject();
  const QString folder = home.Documents() + QStringLiteral("/Orvik2/Orienteer");
  // The first launch is compared with this default folder, so the test stops here if the database
  // is set elsewhere.
  ASSERT_EQ(names.DatabaseFolder(), folder);
  // The folder the database is set to now.
  names.setDatabaseFolder(home.Path() + QStringLiteral("/names"));
  ASSERT_TRUE(Apply(QStringLiteral("Names")));
  ASSERT_EQ(launcher.Launches().size(), 2);
  // Taking the argument with value() gives an empty string if there is none, so the comparison
  // fails instead of the access.
  EXPECT_EQ(QDir::cleanPath(launcher.Launches().at(0).arguments.value(0)),
            folder + QStringLiteral("/clubs.csv"));
  EXPECT_EQ(QDir::cleanPath(launcher.Launches().at(1).arguments.value(0)),
            home.Path() + QStringLiteral("/names/clubs.csv"));
  // No question came up beyond the two that were answered in advance.
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

}  // namespace
}  // namespace OrvikClient2::StyleTest
