/*
 * Runs OptionPackageInstaller on cabinets built on the spot and checks two things: the messages
 * the scripted prompt recorded and the files left on disk. The fixture holds a client system in a
 * temporary home, and that system tells where names, style sets and events are installed. A
 * typical test fills a target folder, queues the answer to a question it expects, calls CheckFile
 * and compares listings and contents. Answers have to be queued before the call, since the
 * installer asks while it runs. The failure tests expect the folders to look afterwards as they
 * did before.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <string_view>

#include "client/network/FolderLockFile.h"
#include "client/system/ClientSystemTestSupport.h"
#include "common/CbasCabinet.h"
#include "launcher/OptionPackageFixtures.h"
#include "launcher/OptionPackageInstaller.h"
#include "support/CabinetDirectory.h"
#include "support/DemoEventCopy.h"

namespace OrvikMenu2 {
namespace {

using namespace OptionPackageFixtures;

const QString kInstallerTitle = QStringLiteral("Installing option packages - Orvik 2");
// Closes a run that went through. For a whole folder of packages the names of those left out may
// follow it, so there it is the beginning of a longer text.
const QString kFinished = QStringLiteral("The installation has finished.");

// Ties the shared home, prompt and temporary folder to one client system and one installer per
// test. The members of the base are built before these and destroyed after them, so the system has
// the temporary home and the scripted prompt around it from its construction to its end.
class OptionPackageInstallerTest : public OptionInstallTestBase {
 protected:
  OptionPackageInstallerTest() {
    system_.Init(nullptr, QStringLiteral("Install"), false, false, false, false, false, false,
                 false, false);
  }

  // Installs the path as the installer window does and gives the texts of the
  // messages shown.
  QStringList CheckFile(const QString& path) {
    // The prompt keeps its records over the whole test, so the count taken before the call marks
    // where the new texts begin: after 3 earlier messages, mid(3) gives those of this call alone.
    // The tables below rely on this to compare one row at a time.
    const qsizetype before = prompt_.Records().size();
    installer_.CheckFile(path);
    return prompt_.MessageTexts().mid(before);
  }
  QString Database() { return DatabaseFolder(system_); }
  QString Styles() { return StyleFolder(system_); }
  QString Events() { return EventFolder(system_); }

  // Declared before the installer, which is constructed from it, and therefore destroyed after it.
  OrvikClient2::clsClientSystem system_;
  OptionPackageInstaller installer_{system_, kInstallerTitle};
};

TEST_F(OptionPackageInstallerTest, EachTypeGoesToItsFolder) {
  const struct {
    const char* type;
    QString folder;
    QStringList installed;
  } cases[] = {
      // The name database takes the payload alone, replacing a file of the same name.
      {"orienteer", Database(), {"Club.txt", "Orienteer.txt"}},
      {"style", Styles() + QStringLiteral("/Forest"), {"Club.txt", "Meta.xml", "Orienteer.txt"}},
      {"event", Events() + QStringLiteral("/Forest"), {"Club.txt", "Meta.xml", "Orienteer.txt"}},
  };
  // Stands in the name database before the first row runs. The orienteer package has to overwrite
  // it without asking, which the exact message list below confirms.
  ASSERT_TRUE(WriteAll(Database() + QStringLiteral("/Club.txt"), "old clubs"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Name and id differ, "Forest set" and "Forest", while the expected folders end in "/Forest":
    // the id picks the folder, not the name.
    const QByteArray meta = MetaXml(QString::fromLatin1(c.type), QStringLiteral("Forest set"),
                                    QStringLiteral("Forest"), QStringLiteral("1.0"));
    const QString package = Package(QStringLiteral("%1.oom").arg(QLatin1String(c.type)),
                                    {{"Meta.xml", meta},
                                     {"Club.txt", "clubs of " + QByteArray(c.type)},
                                     {"Orienteer.txt", "orienteers"}});
    // No answer is queued. The style and event folders do not exist yet, so a question here would
    // appear as an extra message and fail the comparison.
    EXPECT_EQ(CheckFile(package), QStringList{kFinished});
    EXPECT_EQ(prompt_.Records().last().message.title, kInstallerTitle);
    EXPECT_EQ(Tree(c.folder), c.installed);
    EXPECT_EQ(ReadAll(c.folder + QStringLiteral("/Club.txt")), "clubs of " + QByteArray(c.type));
    // Style sets and events keep the description beside the payload, byte for byte. For a style
    // set this copy is what tells the installed version when another package of the same id
    // arrives.
    if (c.installed.contains(QStringLiteral("Meta.xml"))) {
      EXPECT_EQ(ReadAll(c.folder + QStringLiteral("/Meta.xml")), meta);
    }
  }
}

TEST_F(OptionPackageInstallerTest, APackageThatCannotBeInstalledLeavesEveryFolderAsItWas) {
  const QByteArray payload = "clubs";
  // Covers a missing id or name as well as an id that is no single folder name. Unlike the two
  // texts below, it does not quote the package.
  const QString illegal =
      QStringLiteral("This option package cannot be installed: it names no id or no name.");
  const QString noDescription = QStringLiteral(
      "The option package \"package.oom\" was not installed: it holds no description "
      "\"Meta.xml\".");
  const QString unknownType = QStringLiteral(
      "The option package \"package.oom\" was not installed: its description \"Meta.xml\" "
      "cannot be read by this version or names no kind of package it installs (orienteer, style "
      "or event).");
  // A null QByteArray means that the package gets no Meta.xml at all, while a broken description
  // is still packed. Types are matched with their case, so "Orienteer" is unknown where
  // "orienteer" is known. The id becomes one folder name below the style or event folder; "..",
  // ".", "a/b", "a\b" and "C:x" would lead to another place or to more than one level, so they are
  // turned down.
  const struct {
    const char* what;
    QByteArray meta;
    QStringList messages;
  } cases[] = {
      // Each says what failed and why.
      {"no description", QByteArray(), {noDescription}},
      {"not XML", "<orvik version=\"2.29\"><option>", {unknownType}},
      {"another root", "<orviks><option><type>orienteer</type></option></orviks>", {unknownType}},
      {"a newer format", MetaXml("orienteer", "Clubs", "Clubs", "1", "2.3"), {unknownType}},
      {"an unknown type", MetaXml("Orienteer", "Clubs", "Clubs", "1"), {unknownType}},
      {"no type", MetaXml("", "Clubs", "Clubs", "1"), {unknownType}},
      // A style set or event must name one folder of its own, and itself.
      {"a style without id", MetaXml("style", "Forest", "", "1"), {illegal}},
      {"a style without name", MetaXml("style", "", "Forest", "1"), {illegal}},
      {"a style of the id ..", MetaXml("style", "Forest", "..", "1"), {illegal}},
      {"a style of the id .", MetaXml("style", "Forest", ".", "1"), {illegal}},
      {"an event of the id a/b", MetaXml("event", "Forest", "a/b", "1"), {illegal}},
      {"an event of the id a\\b", MetaXml("event", "Forest", "a\\b", "1"), {illegal}},
      {"an event of the id C:x", MetaXml("event", "Forest", "C:x", "1"), {illegal}},
  };
  // The style and event folders may already hold entries once the system is set up, so they are
  // compared with a listing taken here. The name database is expected to be empty.
  const QStringList styles = Tree(Styles());
  const QStringList events = Tree(Events());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QList<Member> members{{"Club.txt", payload}};
    if (!c.meta.isNull()) members.prepend({"Meta.xml", c.meta});
    EXPECT_EQ(CheckFile(Package(QStringLiteral("package.oom"), members)), c.messages);
    if (!c.messages.isEmpty()) {
      EXPECT_EQ(prompt_.Records().last().message.icon, Platform::Prompt::Icon::Critical);
    }
    EXPECT_EQ(Tree(Database()), QStringList());
    EXPECT_EQ(Tree(Styles()), styles);
    EXPECT_EQ(Tree(Events()), events);
  }
  // A file that is no cabinet, a package cut in half, and none at all.
  const auto unreadable = [](const char* name) {
    return QStringLiteral("The option package \"%1\" was not installed: it cannot be read whole. "
                          "It may be damaged or cut short, or be no option package.")
        .arg(QLatin1String(name));
  };
  // A cabinet does begin with the letters MSCF, so looking at the signature is not enough to tell
  // this file from a package: the rest of the header is missing.
  ASSERT_TRUE(WriteAll(packages_.filePath(QStringLiteral("broken.oom")), "MSCF and no more"));
  EXPECT_EQ(CheckFile(packages_.filePath(QStringLiteral("broken.oom"))),
            QStringList{unreadable("broken.oom")});
  // The QFile is not opened, so size and resize work on the file by its name. After the cut the
  // cabinet's header still states the full length, but the data behind it ends early.
  QFile half(Package(QStringLiteral("half.oom"),
                     {{"Meta.xml", MetaXml("orienteer", "Clubs", "Clubs", "1")},
                      {"Club.txt", QByteArray(4000, 'c')}}));
  ASSERT_TRUE(half.resize(half.size() / 2));
  EXPECT_EQ(CheckFile(half.fileName()), QStringList{unreadable("half.oom")});
  // The message for a missing file quotes the path as it was passed in, while the one for an
  // unreadable package quotes the bare file name.
  const QString missing = packages_.filePath(QStringLiteral("missing.oom"));
  EXPECT_EQ(CheckFile(missing),
            QStringList{QStringLiteral("The option package \"%1\" was not installed: the file "
                                       "does not exist.")
                            .arg(missing)});
  EXPECT_EQ(prompt_.Records().last().message.icon, Platform::Prompt::Icon::Critical);
  EXPECT_EQ(Tree(Database()), QStringList());
}

// A file that cannot be put in place (a folder stands under its name) fails
// the whole package: the old version's files come back as they were, and
// nothing of the new one stays.
TEST_F(OptionPackageInstallerTest, AnInstallThatCannotPutEveryFileInPlaceLeavesTheOldVersion) {
  const QString style = Styles() + QStringLiteral("/Forest");
  const QString event = Events() + QStringLiteral("/Forest");
  // "old" is what the target holds before the run, and "blocked" is a name from the package that a
  // folder already occupies. For names and style sets that is a payload file; for the event it is
  // the description itself, and there no backup folder may remain either.
  const struct {
    const char* type;
    QString folder;
    QList<Member> old;
    QString blocked;
  } cases[] = {
      {"orienteer", Database(), {{"Club.txt", "old clubs"}}, "Orienteer.txt"},
      {"style",
       style,
       {{"Meta.xml", MetaXml("style", "Forest set", "Forest", "1.0")}, {"Old.xsl", "old"}},
       "New.xsl"},
      {"event", event, {{"Event.dat", "old event"}, {"Class.dat", "old classes"}}, "Meta.xml"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    for (const Member& member : c.old)
      ASSERT_TRUE(WriteAll(c.folder + u'/' + QString::fromUtf8(member.name), member.content));
    // The subfolder keeps the blocking folder from being empty, so it can neither be overwritten
    // by a file nor cleared away with a plain rmdir.
    ASSERT_TRUE(QDir().mkpath(c.folder + u'/' + c.blocked + QStringLiteral("/inside")));
    // Taken with the blocking folder in place, so the listing afterwards has to show that folder
    // and its "inside" entry as well.
    const QStringList before = Tree(c.folder);
    // Yes to replacing the older version, and to replacing the event folder.
    if (c.type != std::string_view("orienteer")) prompt_.QueueAnswer(Platform::Prompt::Answer::Yes);
    const QString type = QString::fromLatin1(c.type);
    // One set of members serves the three types, since the blocked name of each row is among them.
    // Version 2.0 differs from the installed 1.0 of the style set, which brings up the question
    // answered above.
    const QString package = Package(
        type + QStringLiteral(".oom"),
        {{"Meta.xml", MetaXml(type, QStringLiteral("Forest set"), QStringLiteral("Forest"),
                              QStringLiteral("2.0"))},
         {"Club.txt", "new clubs"}, {"Event.dat", "new event"}, {"New.xsl", "new"},
         {"Orienteer.txt", "new orienteers"}});
    const QStringList messages = CheckFile(package);
    ASSERT_FALSE(messages.isEmpty());
    // A question may come first, so the failure is looked for in the last message. The reason in
    // the brackets is left open; the beginning has to name the file that failed, and the end
    // states the restored condition that the listing and contents below then check.
    EXPECT_TRUE(messages.last().startsWith(
        QStringLiteral("The option package \"Forest set\" was not installed: \"%1\" could not be "
                       "written or moved (")
            .arg(QDir::cleanPath(c.folder + u'/' + c.blocked))))
        << messages.last().toStdString();
    EXPECT_TRUE(messages.last().endsWith(QStringLiteral("). Everything is as it was before.")));
    EXPECT_EQ(prompt_.Records().last().message.icon, Platform::Prompt::Icon::Critical);
    EXPECT_EQ(Tree(c.folder), before);
    for (const Member& member : c.old)
      EXPECT_EQ(ReadAll(c.folder + u'/' + QString::fromUtf8(member.name)), member.content);
  }
}

TEST_F(OptionPackageInstallerTest, AnInstalledStyleSetIsReplacedOnlyByAnotherVersionTheUserTakes) {
  using Answer = Platform::Prompt::Answer;
  // A row without an answer expects no question: the same version ends in a notice, and the
  // installed files stay.
  const struct {
    const char* installedVersion;
    const char* packageVersion;
    std::optional<Answer> answer;
    QStringList messages;
    bool replaced;
  } cases[] = {
      {"1.0", "1.0", std::nullopt, {"\"Forest set\" is already installed in this version."}, false},
      // Versions are texts: one letter in another case is another version.
      {"1.0a",
       "1.0A",
       Answer::No,
       {"Version 1.0a of \"Forest set\" is installed. Replace it with version 1.0A?"},
       false},
      {"1.0",
       "2.0",
       Answer::Yes,
       {"Version 1.0 of \"Forest set\" is installed. Replace it with version 2.0?"},
       true},
  };
  const QString target = Styles() + QStringLiteral("/Forest");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.packageVersion);
    // An accepted replacement leaves New.xsl behind, so the folder is rebuilt from nothing for
    // each row.
    QDir(target).removeRecursively();
    const QByteArray installedMeta =
        MetaXml("style", "Forest set", "Forest", QString::fromLatin1(c.installedVersion));
    ASSERT_TRUE(WriteAll(target + QStringLiteral("/Meta.xml"), installedMeta));
    ASSERT_TRUE(WriteAll(target + QStringLiteral("/Old.xsl"), "old"));
    if (c.answer) prompt_.QueueAnswer(*c.answer);
    const QByteArray meta =
        MetaXml("style", "Forest set", "Forest", QString::fromLatin1(c.packageVersion));
    const QStringList messages =
        CheckFile(Package(QStringLiteral("style.oom"), {{"Meta.xml", meta}, {"New.xsl", "new"}}));
    // A declined replacement ends with the question itself; an accepted one adds the closing
    // message.
    EXPECT_EQ(messages, c.replaced ? c.messages + QStringList{kFinished} : c.messages);
    if (c.answer) {
      // The question is the first message of this call and is found by counting back from the end
      // of the records: after Yes the call showed two messages, so it lies at size - 2; after No
      // it showed one, so it lies at size - 1.
      const Platform::Prompt::Message& question =
          prompt_.Records()[prompt_.Records().size() - messages.size()].message;
      EXPECT_EQ(question.buttons, Platform::Prompt::Buttons::YesNo);
      EXPECT_EQ(question.icon, Platform::Prompt::Icon::Information);
      EXPECT_EQ(question.defaultButton, 2) << "No is the default";
    }
    // Replacing swaps the content of the folder instead of merging it: after Yes Old.xsl is gone,
    // although the package holds no file of that name.
    EXPECT_EQ(Tree(target), c.replaced ? QStringList({"Meta.xml", "New.xsl"})
                                       : QStringList({"Meta.xml", "Old.xsl"}));
    EXPECT_EQ(ReadAll(target + QStringLiteral("/Meta.xml")), c.replaced ? meta : installedMeta);
  }
}

// An existing event folder is replaced only when the user agrees; its files
// move into the first free backup folder, a lock file left behind excepted.
TEST_F(OptionPackageInstallerTest, AnEventFolderMovesIntoTheFirstFreeBackupFolderWhenTheUserAgrees) {
  const QString target = Events() + QStringLiteral("/Forest");
  const QString question =
      QStringLiteral("The event folder \"%1\" exists already. Move its files into a backup folder "
                     "and install \"Forest cup\" in their place?")
          .arg(QDir::cleanPath(target));
  const QByteArray meta = MetaXml("event", "Forest cup", "Forest", "1");
  // Backup1 is taken, so the old files go to Backup2. Class.dat and Event.dat move there from the
  // top level, the subfolders Backup1 and Maps stay where they are, and lock.tmp is found in
  // neither place afterwards. After No the tree is the one set up below.
  const struct {
    Platform::Prompt::Answer answer;
    QStringList tree;
  } cases[] = {
      {Platform::Prompt::Answer::No,
       {"Backup1", "Backup1/Event.dat", "Class.dat", "Event.dat", "Maps", "Maps/map.png",
        "lock.tmp"}},
      {Platform::Prompt::Answer::Yes,
       {"Backup1", "Backup1/Event.dat", "Backup2", "Backup2/Class.dat", "Backup2/Event.dat",
        "Event.dat", "Maps", "Maps/map.png", "Meta.xml"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // Keeps the rows independent, as the number of the backup folder depends on which ones exist
    // at the start.
    QDir(target).removeRecursively();
    ASSERT_TRUE(WriteAll(target + QStringLiteral("/Event.dat"), "old event"));
    ASSERT_TRUE(WriteAll(target + QStringLiteral("/Class.dat"), "old classes"));
    // The content differs from that of the current Event.dat, so moving the old files into the
    // occupied Backup1 would be noticed.
    ASSERT_TRUE(WriteAll(target + QStringLiteral("/Backup1/Event.dat"), "older event"));
    ASSERT_TRUE(WriteAll(target + QStringLiteral("/Maps/map.png"), "map"));
    // Left by a root that ended without closing: nobody holds it.
    ASSERT_TRUE(WriteAll(target + QStringLiteral("/lock.tmp"), ""));
    prompt_.QueueAnswer(c.answer);
    const QStringList messages = CheckFile(
        Package(QStringLiteral("event.oom"), {{"Meta.xml", meta}, {"Event.dat", "new event"}}));
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.first(), question);
    EXPECT_EQ(Tree(target), c.tree);
    EXPECT_EQ(ReadAll(target + QStringLiteral("/Backup1/Event.dat")), "older event");
    if (c.answer == Platform::Prompt::Answer::No) {
      EXPECT_EQ(ReadAll(target + QStringLiteral("/Event.dat")), "old event");
      continue;
    }
    EXPECT_EQ(messages.mid(1), QStringList{kFinished});
    EXPECT_EQ(ReadAll(target + QStringLiteral("/Event.dat")), "new event");
    EXPECT_EQ(ReadAll(target + QStringLiteral("/Backup2/Event.dat")), "old event");
    EXPECT_EQ(ReadAll(target + QStringLiteral("/Backup2/Class.dat")), "old classes");
  }
}

// A root has the event open: the package is refused without a question, and
// the root keeps its folder, journal and lock as they were.
TEST_F(OptionPackageInstallerTest, AnEventFolderARootHoldsOpenIsRefusedAndLeftAsItWas) {
  const QString target = Events() + QStringLiteral("/Forest");
  ASSERT_TRUE(QDir().mkpath(target));
  ASSERT_FALSE(TestSupport::CopyDemoEvent(target).isEmpty());
  OrvikClient2::clsClientSystem root;
  ASSERT_TRUE(OrvikClient2::ClientSystemTest::StartRoot(root, target));
  // Taken after the root has started, so that the files it adds are part of what has to stay.
  const QStringList before = Tree(target);
  // The mere presence of this file does not stop an install, as the test before shows with an
  // abandoned one. What counts here is that a running root holds it.
  ASSERT_TRUE(before.contains(QStringLiteral("lock.tmp")));

  // No answer is queued and the whole message list is compared, so a question ahead of the refusal
  // would fail the test.
  const QStringList messages = CheckFile(Package(
      QStringLiteral("event.oom"), {{"Meta.xml", MetaXml("event", "Forest cup", "Forest", "1")},
                                    {"Event.dat", "new event"}}));
  EXPECT_EQ(messages,
            QStringList{QStringLiteral("The data folder is in use by another computer or program.\r\n") +
                        QDir::cleanPath(target)});
  EXPECT_EQ(prompt_.Records().last().message.icon, Platform::Prompt::Icon::Critical);
  EXPECT_EQ(Tree(target), before);
  // The refused attempt must not have released the lock of the root, which is still running.
  EXPECT_TRUE(OrvikClient2::FolderLockFile::IsLocked(target));
}

// The name CheckThisFolder.oom stands for the packages of its folder. A.OOM shows that their
// extension is matched without regard to case; name.old.oom and readme.txt are passed over and are
// not reported as failures either.
TEST_F(OptionPackageInstallerTest,
       TheFolderMarkerInstallsItsPackagesInOrderAndNamesThoseNotInstalled) {
  // The packages share one description and write the same Club.txt, so its final content tells
  // which of them was installed last.
  const QByteArray meta = MetaXml("orienteer", "Clubs", "Clubs", "1");
  Package(QStringLiteral("b.oom"), {{"Meta.xml", meta}, {"Club.txt", "b"}});
  Package(QStringLiteral("A.OOM"), {{"Meta.xml", meta}, {"Club.txt", "a"}});
  Package(QStringLiteral("c.oom"), {{"Club.txt", "c"}});
  // The text after its first dot is not the bare extension: no package of the folder.
  Package(QStringLiteral("name.old.oom"), {{"Meta.xml", meta}, {"Old.txt", "old"}});
  ASSERT_TRUE(WriteAll(packages_.filePath(QStringLiteral("readme.txt")), "no package"));

  // The marker itself need not exist; its name is read without regard to case.
  const QStringList messages = CheckFile(packages_.filePath(QStringLiteral("checkthisfolder.OOM")));
  EXPECT_EQ(ReadAll(Database() + QStringLiteral("/Club.txt")), "b") << "A.OOM, then b.oom";
  EXPECT_EQ(Tree(Database()), QStringList{"Club.txt"});
  // The package without a description fails with the same message as when it is installed alone.
  // The run still ends with the closing message, which adds the name of that package.
  EXPECT_EQ(messages,
            QStringList({QStringLiteral("The option package \"c.oom\" was not installed: it holds "
                                        "no description \"Meta.xml\"."),
                         kFinished + QStringLiteral("\r\n\r\nThese packages were not installed:"
                                                    "\r\nc.oom")}));
  EXPECT_EQ(prompt_.Records().last().message.title, kInstallerTitle);

  // All installed, or none there at all: the message alone.
  QFile::remove(packages_.filePath(QStringLiteral("c.oom")));
  // A.OOM and b.oom are installed a second time here. Name files are replaced without a question,
  // so the closing message is the one text left.
  EXPECT_EQ(CheckFile(packages_.filePath(QStringLiteral("CheckThisFolder.oom"))),
            QStringList{kFinished});
  // A folder without packages counts as a finished run, not as a failure.
  QTemporaryDir empty;
  EXPECT_EQ(CheckFile(empty.filePath(QStringLiteral("CheckThisFolder.oom"))),
            QStringList{kFinished});
}

TEST_F(OptionPackageInstallerTest, APackageWithAMemberThatIsNoPlainFileNameIsRefusedWhole) {
  const QByteArray meta = MetaXml("orienteer", "Clubs", "Clubs", "1");
  // The work folders lie in the temporary folder: a member that climbed out
  // of one would land there.
  const QString absolute = QDir(temp_.Path()).filePath(QStringLiteral("planted.txt"));
  // The names cover a subfolder, a parent folder, an absolute path and a drive prefix, with both
  // kinds of slash. On Unix a backslash or a colon is an ordinary character in a file name, yet
  // these forms are refused there too.
  for (const QByteArray& name :
       {QByteArray("a/b.txt"), QByteArray(".."), QByteArray("../up.txt"), QByteArray("..\\up.txt"),
        absolute.toUtf8(), QByteArray("C:drive.txt"), QByteArray("sub\\x.txt")}) {
    SCOPED_TRACE(name.toStdString());
    // The odd name comes last, behind a valid description and a valid payload file. An installer
    // that checked names while copying would already have put Club.txt in place.
    const QString package =
        Package(QStringLiteral("clubs.oom"), {{"Meta.xml", meta}, {"Club.txt", "c"}, {name, "x"}});
    // Taken once the package is written, so a difference found later comes from CheckFile.
    const QStringList tempBefore = Tree(temp_.Path());
    // The library stores "/" as "\\", and the message names the member as stored.
    const QString stored = QString::fromUtf8(name).replace(u'/', u'\\');
    EXPECT_EQ(CheckFile(package),
              QStringList{QStringLiteral("The option package \"clubs.oom\" was not installed: its "
                                         "file \"%1\" is no plain file name.")
                              .arg(stored)});
    EXPECT_EQ(prompt_.Records().last().message.icon, Platform::Prompt::Icon::Critical);
    EXPECT_EQ(Tree(Database()), QStringList());
    EXPECT_EQ(Tree(temp_.Path()), tempBefore);
  }
}

// A small package that would unpack far more than the cabinet reader takes
// (its members all read one megabyte of its data), and one whose last member
// is cut short, are not installed, not even in part, and leave nothing.
TEST_F(OptionPackageInstallerTest, APackageThatCannotBeUnpackedWholeIsNotInstalledAtAll) {
  const QString tooLarge = QStringLiteral(
      "The option package \"clubs.oom\" was not installed: it holds more than 1024 files, more "
      "than 64 MB in one file or more than 256 MB in all.");
  // "rewrite" changes the finished cabinet on disk, and "payloadMembers" counts the files behind
  // Meta.xml. The first row has one file more than the megabytes allowed in all: with the 256 MB
  // of the message that makes 257 files of 1 MB, well below 1024 files and 64 MB in one file, so
  // the total is the limit that is passed.
  const struct {
    const char* what;
    int payloadMembers;
    std::function<bool(const QString&)> rewrite;
    QStringList messages;
  } cases[] = {
      {"past the bounds", int(Common::CbasCabinet::kMaxExtractedBytes / (1024 * 1024)) + 1,
       [](const QString& path) { return TestSupport::ShareMemberData(path, 1); }, {tooLarge}},
      {"cut short", 1,
       [](const QString& path) {
         // Index 0 is Meta.xml and index 1 the single payload file. Its stated size grows from
         // 1048576 to 1148576 bytes while the packed data stays the same, so unpacking runs out of
         // data before the file is complete.
         return TestSupport::RewriteCabinetMembers(path, [](int index, quint32& size, quint32&) {
           if (index == 1) size += 100000;
         });
       },
       {"The option package \"clubs.oom\" was not installed: it cannot be read whole. It may be "
        "damaged or cut short, or be no option package."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QList<Member> members{{"Meta.xml", MetaXml("orienteer", "Clubs", "Clubs", "1")}};
    // A megabyte of blanks packs down to very little, and the further members hold one byte until
    // the rewrite lets them share that data. The package itself therefore stays small.
    for (int index = 0; index < c.payloadMembers; ++index)
      members.append({QStringLiteral("Club%1.txt").arg(index).toUtf8(),
                      index == 0 ? QByteArray(1024 * 1024, ' ') : QByteArray("c")});
    const QString package = Package(QStringLiteral("clubs.oom"), members);
    ASSERT_TRUE(c.rewrite(package));
    const QStringList tempBefore = Tree(temp_.Path());
    EXPECT_EQ(CheckFile(package), c.messages);
    if (!c.messages.isEmpty()) {
      EXPECT_EQ(prompt_.Records().last().message.icon, Platform::Prompt::Icon::Critical);
    }
    EXPECT_EQ(Tree(Database()), QStringList());
    EXPECT_EQ(Tree(temp_.Path()), tempBefore) << "the work folder is removed";
  }
}

TEST_F(OptionPackageInstallerTest,
       EachPackageIsUnpackedIntoAPrivateFolderOfItsOwnThatGoesAfterwards) {
  // What another user may plant in the shared temporary folder, where a
  // fixed work folder would be: a file, and a link named like a payload file.
  const QString shared = temp_.Path() + QStringLiteral("/Orvik2/Option");
  const QString victim = temp_.Path() + QStringLiteral("/victim.txt");
  ASSERT_TRUE(WriteAll(shared + QStringLiteral("/Planted.txt"), "planted"));
  ASSERT_TRUE(WriteAll(victim, "victim"));
  // Unpacking into this folder would write Club.txt through the link and overwrite victim.txt, so
  // the checks at the end look at both the link and the file it points to.
  ASSERT_TRUE(QFile::link(victim, shared + QStringLiteral("/Club.txt")));
  const QString package =
      Package(QStringLiteral("clubs.oom"),
              {{"Meta.xml", MetaXml("orienteer", "Clubs", "Clubs", "1")}, {"Club.txt", "clubs"}});
  const QStringList tempBefore = Tree(temp_.Path());
  EXPECT_EQ(CheckFile(package), QStringList{kFinished});
  EXPECT_EQ(Tree(Database()), QStringList{"Club.txt"});
  EXPECT_EQ(ReadAll(Database() + QStringLiteral("/Club.txt")), "clubs");
  EXPECT_EQ(ReadAll(shared + QStringLiteral("/Planted.txt")), "planted");
  EXPECT_EQ(QFileInfo(shared + QStringLiteral("/Club.txt")).symLinkTarget(), victim);
  EXPECT_EQ(ReadAll(victim), "victim");
  EXPECT_EQ(Tree(temp_.Path()), tempBefore) << "the work folder is removed";
}

TEST_F(OptionPackageInstallerTest, ABareNameIsLookedUpInTheCurrentFolder) {
  const QString package =
      Package(QStringLiteral("clubs.oom"),
              {{"Meta.xml", MetaXml("orienteer", "Clubs", "Clubs", "1")}, {"Club.txt", "clubs"}});
  // The current folder belongs to the whole process, so it is put back right after the call,
  // before the results are checked.
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(packages_.path()));
  // The outer blanks, the quotes and the blanks inside them are dropped, which leaves clubs.oom.
  // With no folder in it, that name is resolved against the current folder.
  const QStringList messages = CheckFile(QStringLiteral("  \" clubs.oom \"  "));
  QDir::setCurrent(saved);
  EXPECT_EQ(messages, QStringList{kFinished});
  EXPECT_EQ(ReadAll(Database() + QStringLiteral("/Club.txt")), "clubs");
  // Installing reads the package and leaves it where it was.
  EXPECT_TRUE(QFile::exists(package));
}

}  // namespace
}  // namespace OrvikMenu2
