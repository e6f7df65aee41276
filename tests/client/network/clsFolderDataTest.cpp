/*
 * Tests a data folder from opening to closing: which files are found and in what encoding they are
 * read, how additions and renewals reach the disk, and what a failed opening or a backup leaves
 * behind. A fixture registers the event table, and most tests open a copy of sample files in a
 * temporary directory. The lines are gathered while GotInitData is raised, because the folder
 * drops them once it is connected. Failure texts and prompts are collected too, so a test can
 * check them, or their absence, after the call. Later writes are judged by the bytes of the files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DataFolderTestSupport.h"
#include "client/network/DataFolderFiles.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "platform/CodePage.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/InstalledLanguage.h"
#include "support/TemporaryHome.h"

namespace {

using namespace DataFolderTest;
using OrvikClient2::clsFileData;
using OrvikClient2::clsFolderData;
using Platform::Prompt;

// Members are built in the order they are declared and destroyed in reverse, so the prompt stands
// before its scope and the folder before the options that refer to it. The temporary directory
// outlives the folder, whose files lie in it.
class FolderDataTest : public ::testing::Test {
 protected:
  FolderDataTest() : scopedPrompt_(prompt_), options_(folder_) {
    RegisterEventTable(folder_);
    folder_.SetOptionsDataObject(&options_);
    // The lines must be copied at this signal, as InitDataLineCount is 0 by the time OpenFolder
    // returns.
    QObject::connect(&folder_, &clsFolderData::GotInitData, [this] {
      for (const clsFileData* entry : folder_.FileCollection())
        lines_.insert(entry->DataName(), entry->InitData());
    });
    QObject::connect(&folder_, &clsFolderData::ConnectFailed,
                     [this](const QString& text) { failures_.append(text); });
  }
  // The code page is set for the whole process, and one test leaves it at CP932; without this a
  // later test would read and write ANSI files in it.
  ~FolderDataTest() override { Platform::CodePage::SetSystemCodePage("CP1252"); }

  QString Fixture(const QString& name) {
    return CopyFixture(name, dir_.filePath(QStringLiteral("event")));
  }
  // Only builds the path: the file need not exist, and the folder is there only after Fixture has
  // run.
  QString EventFile(const QString& name) const {
    return dir_.filePath(QStringLiteral("event/") + name);
  }

  TemporaryHome home_;
  QTemporaryDir dir_;
  Platform::ScriptedPrompt prompt_;
  Platform::ScopedPrompt scopedPrompt_;
  clsFolderData folder_;
  FakeOptions options_;
  QHash<QString, QStringList> lines_;
  QStringList failures_;
};

TEST_F(FolderDataTest, RootReadsEveryEncodingAndLineEnd) {
  struct Case {
    const char* fixture;
    QByteArray codePage;
    QString event;
    QString classLines;
    OrvikClient2::OrvikEncodeType encoding;
  };
  // A text that ends in a line feed splits into one entry more than it has lines, the last one
  // empty: two EVENT lines give three entries. The folder hands out its lines in the same form.
  const QString lf = QStringLiteral("\n");
  // The encoding expected here is the one additions are written in, not the way the file was read:
  // the UTF-8 file is decoded rightly and still counts as ANSI.
  const std::vector<Case> cases{
      {"unicode", "CP1252", "NAME,Spring Cup\nDATE,2026/04/12\n",
       "M21,Men \"Elite\"\nW21,O\"Hara Cup\n", OrvikClient2::OrvikEncodeType::oecUnicode},
      {"utf8", "CP1252", QString::fromUtf8("NAME,Åre Fjäll\nDATE,2026/05/01\n"),
       QString::fromUtf8("H21,Åsa \"Ö\"\n"), OrvikClient2::OrvikEncodeType::oecAnsi},
      {"cp932", "CP932", QString::fromUtf8("NAME,春の大会\nDATE,2026/04/12\n"),
       QString::fromUtf8("M21,男子\nW21,女子\n"), OrvikClient2::OrvikEncodeType::oecAnsi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    // Set before the opening, since the code page in force while the files are read decides how
    // the CP932 bytes are decoded.
    Platform::CodePage::SetSystemCodePage(c.codePage);
    const QString folderName =
        CopyFixture(QString::fromLatin1(c.fixture), dir_.filePath(QString::fromLatin1(c.fixture)));
    // Emptied so that lines of the case before cannot pass for those of this one.
    lines_.clear();
    folder_.OpenFolder(folderName, false);
    ASSERT_TRUE(folder_.IsOpen());
    EXPECT_EQ(lines_.value("EVENT"), c.event.split(lf));
    EXPECT_EQ(lines_.value("CLASS"), c.classLines.split(lf));
    EXPECT_EQ(folder_.FileData("EVENT")->EncodeType(), c.encoding);
    EXPECT_EQ(folder_.InitDataLineCount("EVENT"), 0) << "lines are dropped once connected";
    folder_.CloseFolder();
  }
  EXPECT_TRUE(failures_.isEmpty());
  EXPECT_TRUE(prompt_.Records().isEmpty());
}

TEST_F(FolderDataTest, OpeningRaisesItsEventsInOrderAndAddsOptionalBlocks) {
  QStringList events;
  QObject::connect(&folder_, &clsFolderData::Connecting, [&] { events << "Connecting"; });
  QObject::connect(&folder_, &clsFolderData::ReadingFile,
                   [&](const QString& name) { events << "Reading " + name; });
  QObject::connect(&folder_, &clsFolderData::GotInitData, [&] { events << "GotInitData"; });
  QObject::connect(&folder_, &clsFolderData::Connected, [&] { events << "Connected"; });
  QStringList added;
  QObject::connect(&folder_, &clsFolderData::FileAdded,
                   [&](clsFileData* entry) { added << entry->DataName(); });
  // The file does exist outside the event folder, so ESCAPE is refused for its path and not
  // because there is nothing to read.
  QFile(dir_.filePath("Outside.dat")).open(QIODevice::WriteOnly);

  folder_.OpenFolder(Fixture("unicode"), false);

  // Options.dat comes first, as it names the optional blocks. The empty name after the last file
  // says that reading is over; only then is the data reported, and the connection after it. SCORE
  // is read without an announcement of its own.
  EXPECT_EQ(events, QStringList({"Connecting", "Reading Options.dat", "Reading Event.dat",
                                 "Reading Course.dat", "Reading Class.dat", "Reading MultiDay.dat",
                                 "Reading Changes.dat", "Reading Network.log", "Reading ",
                                 "GotInitData", "Connected"}));
  // "ESCAPE = ../Outside.dat" would lead out of the folder; "event" is registered already.
  EXPECT_EQ(added, QStringList({"SCORE"}));
  EXPECT_EQ(lines_.value("SCORE"), QStringList({"S1,Split block", ""}));
  EXPECT_TRUE(folder_.FileData("SCORE")->IsOptionalData());
  EXPECT_EQ(lines_.value("CHANGES").first(), "2026/04/12 10:00:00,K1,MAIN,EDIT,1");
  EXPECT_FALSE(folder_.HasFile("ESCAPE"));
  EXPECT_EQ(folder_.FileName("EVENT"), "Event.dat");

  // The next opening starts without the optional blocks of the last one.
  QStringList removed;
  QObject::connect(&folder_, &clsFolderData::FileRemoved,
                   [&](const QString& name) { removed << name; });
  // The optional block goes with a FileRemoved; the registered entries raise none.
  folder_.InitFiles();
  EXPECT_EQ(removed, QStringList({"SCORE"}));
}

TEST_F(FolderDataTest, FileNamesFromOutsideMustBePlainNamesInsideTheFolder) {
  using OrvikClient2::DataFolderFiles::IsPlainFileName;
  // Two dots are refused only as the whole name, so "a..b" passes.
  for (const char* name : {"Class.dat", "Split block.dat", "..dat", "a..b"})
    EXPECT_TRUE(IsPlainFileName(QString::fromUtf8(name))) << name;
  // A separator of either kind, a drive colon or a control character makes a name unfit, whatever
  // system the test runs on.
  for (const char* name : {"", ".", "..", "../Outside.dat", "sub/x.dat", "sub\\x.dat", "C:x.dat",
                           "/etc/passwd", "x\ty.dat"})
    EXPECT_FALSE(IsPlainFileName(QString::fromUtf8(name))) << name;
  // The refusal is an empty path and not an exception, so a caller has to test for it.
  EXPECT_TRUE(OrvikClient2::DataFolderFiles::ResolvePath(dir_.path(), "../x.dat").isEmpty());
}

TEST_F(FolderDataTest, ExistingFilesAreFoundWithoutRegardToCaseAndNewOnesGetTheirNames) {
  const QString folderName = Fixture("unicode");
  folder_.OpenFolder(folderName, false);
  EXPECT_EQ(QFileInfo(folder_.FileData("CLASS")->FilePath()).fileName(), "class.dat");

  // The fixture has no Course.dat, so the first addition creates it under its registered spelling.
  folder_.FileData("COURSE")->AddData("C1,Long");
  EXPECT_EQ(ReadBytes(EventFile("Course.dat")), Utf16File({"C1,Long"}));

  // This needs a file system that tells upper from lower case, where both spellings can lie side
  // by side and a search without regard to case would match either.
  QFile(EventFile("CLASS.DAT")).open(QIODevice::WriteOnly);
  EXPECT_EQ(OrvikClient2::DataFolderFiles::ResolvePath(folderName, "class.dat"),
            QDir::toNativeSeparators(EventFile("class.dat")))
      << "an exact spelling wins";
}

TEST_F(FolderDataTest, AdditionsKeepTheFileEncodingAndSkipBlankLines) {
  folder_.setIsKeepSyncData(true);
  folder_.OpenFolder(Fixture("utf8"), false);
  QStringList added;
  QObject::connect(folder_.FileData("EVENT"), &clsFileData::GotAdditionalData,
                   [&](const QStringList& lines) { added = lines; });

  // Two lines arrive, one with blanks around it and one all blank. The signal and the joined data
  // keep both as sent, while the file gets only the first, trimmed.
  folder_.FileData("EVENT")->AddData(QString::fromUtf8(" Ort,Sälen /ov2ld/   "));

  EXPECT_EQ(added, QStringList({QString::fromUtf8(" Ort,Sälen "), "   "}));
  // The old line feeds stay and the new line ends in CR LF; the ä becomes the single byte E4 of
  // CP1252, where UTF-8 would take two.
  EXPECT_EQ(ReadBytes(EventFile("Event.dat")),
            QString::fromUtf8("NAME,Åre Fjäll\nDATE,2026/05/01\n").toUtf8() + "Ort,S\xe4len\r\n")
      << "a file read as ANSI stays ANSI";
  EXPECT_EQ(
      folder_.JoinedData("EVENT"),
      QString::fromUtf8("NAME,Åre Fjäll/ov2ld/DATE,2026/05/01/ov2ld//ov2ld/ Ort,Sälen /ov2ld/   "));
  // The joined data has five parts, but the empty one after the file's last line end and the blank
  // one do not count, which leaves 3. JoinedDataAfter counts the same way and trims, so skipping 2
  // gives the new line.
  EXPECT_EQ(folder_.FileData("EVENT")->JoinedLineCount(), 3);
  EXPECT_EQ(folder_.FileData("EVENT")->JoinedDataAfter(2), QString::fromUtf8("Ort,Sälen"));
  EXPECT_EQ(folder_.FileData("EVENT")->JoinedDataAfter(3), "");
}

TEST_F(FolderDataTest, RenewalKeepsTheEarlierVersionUnderOld) {
  // The copy's name carries the time down to the millisecond, so the clock is held still: 10:15:30
  // gives 101530-000.
  Platform::TestClock clock(QDateTime(QDate(2026, 4, 12), QTime(10, 15, 30)));
  Platform::ScopedClock scopedClock(clock);
  folder_.setIsKeepSyncData(true);
  folder_.OpenFolder(Fixture("unicode"), false);
  const QByteArray before = ReadBytes(EventFile("Event.dat"));
  clsFileData* event = folder_.FileData("EVENT");

  // The middle part, a single blank, stays in the joined data but is not written, so three parts
  // make two lines.
  event->RenewData("NAME,Autumn Cup/ov2ld/ /ov2ld/DATE,2026/10/01");

  const QStringList kept =
      QDir(EventFile("Old")).entryList({QStringLiteral("Event.dat-20260412-101530-000-*.bak")});
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(ReadBytes(EventFile("Old/" + kept.first())), before);
  EXPECT_EQ(ReadBytes(EventFile("Event.dat")), Utf16File({"NAME,Autumn Cup", "DATE,2026/10/01"}));
  EXPECT_EQ(event->Version(), 1);
  EXPECT_EQ(event->JoinedData(), "NAME,Autumn Cup/ov2ld/ /ov2ld/DATE,2026/10/01");

  // A file that did not exist is written new and leaves no copy.
  folder_.FileData("COURSE")->RenewData("C1");
  EXPECT_EQ(ReadBytes(EventFile("Course.dat")), Utf16File({"C1"}));
  EXPECT_EQ(QDir(EventFile("Old")).entryList(QDir::Files).size(), 1);
}

TEST_F(FolderDataTest, AReadOnlyFolderAndAnEntryWithoutFileNeverTouchTheDisk) {
  const QString folderName = Fixture("unicode");
  folder_.OpenFolder(folderName, true);
  const QByteArray before = ReadBytes(EventFile("Event.dat"));
  // Neither call throws; opening read-only merely keeps the change off the disk.
  folder_.FileData("EVENT")->AddData("X");
  folder_.FileData("EVENT")->RenewData("Y");
  // LOCK is registered without a file, so this would leave no trace in a writable folder either.
  folder_.FileData("LOCK")->AddData("Lock,1");
  EXPECT_EQ(ReadBytes(EventFile("Event.dat")), before);
  EXPECT_FALSE(QDir(EventFile("Old")).exists());
  EXPECT_EQ(QDir(folderName).entryList(QDir::Files).size(), 6) << "only the lock file is new";
}

TEST_F(FolderDataTest, AnOldCsvFileIsOfferedForRenamingOrCautionedAbout) {
  const QString folderName = dir_.filePath("csv");
  QDir().mkpath(folderName);
  // Class.csv has no Class.dat beside it and can be renamed. Event.txt has an Event.dat, so it
  // gets only a caution and stays.
  QFile::copy(FixturePath("unicode/class.dat"), folderName + "/Class.csv");
  QFile(folderName + "/Event.txt").open(QIODevice::WriteOnly);
  QFile(folderName + "/Event.dat").open(QIODevice::WriteOnly);
  // Answers are used up in the order they are queued, which must therefore be the order in which
  // the folder asks.
  prompt_.QueueAnswer(Prompt::Answer::Ok);   // the caution about Event.txt
  prompt_.QueueAnswer(Prompt::Answer::Yes);  // rename Class.csv

  folder_.OpenFolder(folderName, false);

  ASSERT_EQ(prompt_.Records().size(), 2);
  EXPECT_EQ(prompt_.Records()[0].message.icon, Prompt::Icon::Exclamation);  // Event.txt unused
  EXPECT_EQ(prompt_.Records()[1].message.buttons, Prompt::Buttons::YesNo);  // rename Class.csv
  EXPECT_EQ(prompt_.Records()[1].message.title, "Orvik 2");
  EXPECT_TRUE(QFile::exists(folderName + "/Class.dat"));
  EXPECT_FALSE(QFile::exists(folderName + "/Class.csv"));
  EXPECT_TRUE(QFile::exists(folderName + "/Event.txt"));
  // The renaming comes before the reading, so the same opening already serves these lines.
  EXPECT_EQ(lines_.value("CLASS").first(), "M21,Men \"Elite\"");
}

TEST_F(FolderDataTest, AFolderThatCannotBeListedFailsAndReadsNothing) {
  folder_.OpenFolder(dir_.filePath("missing"), false);
  EXPECT_FALSE(folder_.IsOpen());
  EXPECT_EQ(failures_.size(), 1);
  EXPECT_TRUE(folder_.DataFolderName().isEmpty());
}

// The failure names the folder whole, in the language of the installed texts.
TEST_F(FolderDataTest, AMissingFolderIsNamedInTheLanguageOfTheTexts) {
  InstalledTexts texts;
  const QString missing = dir_.filePath(QStringLiteral("20270516 - Newcomer Sprint 2027"));
  const struct {
    const char* language;
    QString text;
  } cases[] = {{"en", QStringLiteral("Path not found: ") + missing},
               {"ja", QStringLiteral("フォルダーが見つかりません: ") + missing}};
  for (const auto& c : cases) {
    const TestSupport::InstalledLanguage installed(texts, QString::fromLatin1(c.language));
    // With the list empty, the comparison below also proves that each opening fails with one text
    // and not two.
    failures_.clear();
    folder_.OpenFolder(missing, false);
    EXPECT_EQ(failures_, QStringList{c.text}) << c.language;
  }
}

TEST_F(FolderDataTest, ADataFileThatCannotBeReadAbandonsTheOpening) {
  const QString folderName = Fixture("unicode");
  // A file whose every read fails with an I/O error.
  ASSERT_TRUE(QFile::link("/proc/self/mem", EventFile("Course.dat")));
  QStringList connected;
  QObject::connect(&folder_, &clsFolderData::Connected, [&] { connected << "Connected"; });

  // Event.dat is read before Course.dat, so the failure comes when EVENT has been read already;
  // the checks on EVENT below show that such entries are undone too.
  folder_.OpenFolder(folderName, false);

  EXPECT_EQ(failures_.size(), 1);
  EXPECT_TRUE(connected.isEmpty());
  EXPECT_FALSE(folder_.IsOpen());
  EXPECT_TRUE(folder_.DataFolderName().isEmpty());
  EXPECT_EQ(folder_.FileData("EVENT")->Version(), -1) << "every entry is reset";
  EXPECT_TRUE(folder_.FileData("EVENT")->FilePath().isEmpty());
  // An opening that is given up must not leave its lock file in the folder.
  EXPECT_FALSE(QFile::exists(EventFile("lock.tmp")));
}

TEST_F(FolderDataTest, AnXmlFileIsReadThroughTheParserAndABrokenOneAsText) {
  const QString folderName = dir_.filePath("xml");
  QDir().mkpath(folderName);
  // The QFile closes at the end of the lambda, which puts the bytes on disk before the folder is
  // opened. WriteOnly empties the file first, so the second text replaces the XML.
  const auto write = [&](const QByteArray& bytes) {
    QFile file(folderName + "/MultiDay.dat");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  write(QString::fromUtf8(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<days><day name=\"Åre\"/></days>\n")
            .toUtf8());
  folder_.OpenFolder(folderName, false);
  // The parser writes the document anew: the declaration loses its encoding, while the elements
  // keep theirs line for line.
  EXPECT_EQ(lines_.value("MULTI-DAY"),
            QStringList({"<?xml version=\"1.0\"?>",
                         QString::fromUtf8("<days><day name=\"Åre\"/></days>"), ""}));
  folder_.CloseFolder();

  // The second tag is never closed, so parsing fails and the lines come back as they stand in the
  // UTF-16 file.
  write(Utf16File({"<days>", "<day name=\"Open"}));
  folder_.OpenFolder(folderName, false);
  EXPECT_EQ(lines_.value("MULTI-DAY"), QStringList({"<days>", "<day name=\"Open", ""}));
}

TEST_F(FolderDataTest, ClearKeepsFixedEntriesAndUnknownNamesAreEmpty) {
  EXPECT_EQ(folder_.FileName("NONE"), "");
  EXPECT_EQ(folder_.InitDataLineCount("NONE"), 0);
  EXPECT_TRUE(folder_.InitData("NONE").isEmpty());
  folder_.setListenerID("pc1 101500 7");
  folder_.FileData("CHAT")->setJoinedData("hello");  // registered without a file
  EXPECT_EQ(folder_.FileName("CHAT"), "");

  // Adding a name that is registered changes the entry in place: the file name is the new one, and
  // the list below shows the name once.
  folder_.AddFile("NETWORK-LOG", "Other.log", true, OrvikClient2::OrvikEncodeType::oecUnicode,
                  false);
  EXPECT_EQ(folder_.FileName("NETWORK-LOG"), "Other.log");
  EXPECT_FALSE(folder_.FileData("NETWORK-LOG")->IsLoad()) << "a fixed entry keeps its load flag";

  folder_.Clear();
  QStringList names;
  for (const clsFileData* entry : folder_.FileCollection()) names << entry->DataName();
  EXPECT_EQ(names, QStringList({"NETWORK-LOG", "LOCK"}));
  EXPECT_TRUE(folder_.ListenerID().isEmpty());
}

TEST_F(FolderDataTest, BackupWritesEveryEntryAndThenEveryAddition) {
  // No folder is opened here: the backup is written from the lines held in memory.
  folder_.SetInitData("EVENT", {"NAME,Spring Cup", "  ", "DATE,2026/04/12"});
  int started = 0;
  QObject::connect(&folder_, &clsFolderData::BackupStarted, [&] { ++started; });

  // Both "missing" and "backup" would have to be created. The refusal leaves the object as it was,
  // so the second try can succeed.
  folder_.StartBackup(dir_.filePath("missing/backup"));
  EXPECT_EQ(started, 0) << "only one folder level is created";
  EXPECT_FALSE(folder_.IsBackup());

  const QString backup = dir_.filePath("backup");
  folder_.StartBackup(backup);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(folder_.DataFolderName(), backup);
  EXPECT_EQ(ReadBytes(backup + "/Event.dat"), Utf16File({"NAME,Spring Cup", "DATE,2026/04/12"}));
  EXPECT_FALSE(QFile::exists(backup + "/Class.dat")) << "no lines, no file";

  // The addition follows the two lines already in the copy; the blank one was left out when the
  // backup started.
  folder_.FileData("EVENT")->AddData("ORT,Sälen");
  folder_.StopBackup();
  EXPECT_EQ(ReadBytes(backup + "/Event.dat"),
            Utf16File({"NAME,Spring Cup", "DATE,2026/04/12", QString::fromUtf8("ORT,Sälen")}));
  EXPECT_TRUE(folder_.DataFolderName().isEmpty());
}

}  // namespace
