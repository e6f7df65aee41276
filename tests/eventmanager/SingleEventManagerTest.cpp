/*
 * Follows an event document through its life on a folder: it makes a private work copy, loads its
 * tables from there, takes edits in memory, and at a save writes the copy and brings it back into
 * the event folder. Tests that start with OpenOnWorkCopy() find the tables loaded and FolderPath()
 * apart from the event folder. Loads and saves report their result twice, as return value and as
 * signal, and the logs have to be attached before the call. The fixture's clock stands still,
 * which gives folder and backup names a known time stamp. A lock in a folder tells that another
 * holder is using it.
 */
#include "SingleEventTestSupport.h"
#include "client/data/clsEventData.h"
#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/data/clsManagerEvent.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsManagerRunner.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/FolderLockFile.h"
#include "eventmanager/document/WorkCopyFiles.h"
#include "eventmanager/document/basEventManagerTables.h"

namespace OrvikEventManager2::Testing {
namespace {

using OrvikClient2::clsManagerClass;

TEST_F(SingleEventTest, TheWorkCopyIsMadeInThePrivateTempFolderAndRemovedWhenSwitchedOff) {
  EXPECT_TRUE(document.setUseTempFolder(false)) << "the value it has: nothing happens";
  EXPECT_EQ(document.FolderPath(), eventFolder);

  ASSERT_TRUE(document.setUseTempFolder(true));
  const QString workCopy = document.FolderPath();
  EXPECT_TRUE(workCopy.startsWith(temp.Path())) << workCopy.toStdString();
  // The clock stands at 2026-05-09 14:30:05. Just the beginning is compared, since more must
  // follow to tell apart folders made at the same moment, as the next test does.
  EXPECT_TRUE(QFileInfo(workCopy).fileName().startsWith(QStringLiteral("20260509143005")));
  EXPECT_TRUE(QFile::exists(workCopy + QStringLiteral("/Event.dat")));
  // The event folder has no such file, so a work copy made afresh would lack it. Finding it after
  // the second switch shows that the folder was left alone.
  QFile(workCopy + QStringLiteral("/Marker.txt")).open(QIODevice::WriteOnly);
  EXPECT_TRUE(document.setUseTempFolder(true)) << "switched on again: no new copy";
  EXPECT_EQ(document.FolderPath(), workCopy);
  EXPECT_TRUE(QFile::exists(workCopy + QStringLiteral("/Marker.txt")));

  EXPECT_TRUE(document.setUseTempFolder(false));
  EXPECT_EQ(document.FolderPath(), eventFolder);
  // The folder goes with everything in it, also the marker that was never part of the event.
  EXPECT_FALSE(QFileInfo::exists(workCopy));
}

TEST_F(SingleEventTest, WorkCopyFoldersAreNeverShared) {
  const QDateTime now = clock.CurrentDateTime();
  QStringList made;
  // All fifty calls get the same `now`, so the time stamp cannot make the names differ. A shared
  // name would shorten the list when duplicates are removed.
  for (int i = 0; i < 50; ++i) made << WorkCopyFiles::CreateExclusiveFolder(temp.Path(), now);
  made.removeDuplicates();
  EXPECT_EQ(made.size(), 50);
  EXPECT_FALSE(made.contains(QString()));
  // The folder "none" does not exist and is not made on the way: the failure comes back as an
  // empty string.
  EXPECT_TRUE(WorkCopyFiles::CreateExclusiveFolder(temp.Path() + QStringLiteral("/none/x"), now)
                  .isEmpty());
}

TEST_F(SingleEventTest, ALoadBuildsTheTablesFromTheFolder) {
  // Reads the event folder on its own, beside the document, to have counts to compare with.
  FolderReader reference(eventFolder);
  ASSERT_TRUE(reference.IsOpen());
  const auto& main = reference.Main();
  ResultLog loaded{document, &clsSingleEventManager::DataLoaded};
  OpenOnWorkCopy();
  // The counts below are read through `main` after this call, so its tables have to outlast the
  // connection.
  reference.clientSystem.Disconnect();

  ASSERT_EQ(loaded.values.size(), 1);
  EXPECT_TRUE(loaded.values.value(0));
  EXPECT_EQ(document.ClassTable().Count(), main.ClassDataTable()->Count());
  EXPECT_EQ(document.CourseTable().Count(), main.CourseDataTable()->Count());
  EXPECT_EQ(document.RunnerTable().Count(), main.RunnerDataTable()->Count());
  EXPECT_FALSE(document.ModifiedFlag());
  ASSERT_NE(document.ManagerEventData(), nullptr);
  EXPECT_EQ(document.ManagerEventData()->EventName2(), QStringLiteral("Kitayama Spring Middle 2026"));
  // The connection is needed for the load alone; afterwards the document works on its own tables.
  EXPECT_EQ(document.ClientSystemObject()->NetworkStatus(),
            OrvikClient2::OrvikNetworkStatus::onsDisconnect);

  // Every runner is filed with its class by whether it has a start time.
  int filed = 0;
  for (const auto& record : document.ClassTable())
    filed += record->StartTimeSettledRunnerList().Count() + record->StartTimeNoneRunnerList().Count();
  // Runners whose class is missing from the table are in no class list, so the expected sum counts
  // just those with a known class.
  int withClass = 0;
  for (const auto& runner : document.RunnerTable())
    withClass += document.ClassTable().HasKey(runner->ClassName()) ? 1 : 0;
  EXPECT_EQ(filed, withClass);
  clsManagerClass& m21 = *document.ClassTable().Item(QStringLiteral("m21e"));
  EXPECT_GT(m21.StartTimeSettledRunnerList().Count(), 0);
}

TEST_F(SingleEventTest, ASecondLoadKeepsEditedRecordsAndAddsWhatTheFolderGained) {
  OpenOnWorkCopy();
  clsManagerClass& m21 = *document.ClassTable().Item(QStringLiteral("M21E"));
  m21.setPrizeCount(42);
  const int classes = document.ClassTable().Count();

  // A class appears in the folder, as an import would put it there.
  OrvikClient2::clsManagerClass added;
  added.setClassName(QStringLiteral("H99"));
  // H99 is added to a copy, so the document does not have the class until it loads the folder
  // again.
  ClassTableType extended = document.ClassTable();
  extended.Add(std::make_shared<clsManagerClass>(added), QStringLiteral("H99"));
  {
    // The block destroys the writer before the document opens the same folder again.
    FolderReader writer(document.FolderPath());
    ASSERT_TRUE(writer.IsOpen());
    basEventManager::WriteClassTable(writer.clientSystem, extended, NameTableType(),
                                     ScoreClassTableType());
  }
  ASSERT_TRUE(document.LoadData());
  EXPECT_EQ(document.ClassTable().Count(), classes + 1);
  EXPECT_EQ(document.ClassTable().Item(QStringLiteral("M21E"))->PrizeCount(), 42);
  EXPECT_TRUE(document.ClassTable().HasKey(QStringLiteral("h99")));
}

TEST_F(SingleEventTest, ASaveWritesBackCopiesBackAndKeepsWhatTheCopyLacksInOld) {
  ASSERT_TRUE(QFile(EventFile(QStringLiteral("Stray.txt"))).open(QIODevice::WriteOnly));
  OpenOnWorkCopy();
  // The file is now in the event folder but no longer in the work copy, which is the case where a
  // save moves it to a backup.
  ASSERT_TRUE(QFile::remove(document.FolderPath() + QStringLiteral("/Stray.txt")));
  const QByteArray startList = EventBytes(QStringLiteral("Startlist.dat"));
  const QByteArray classList = EventBytes(QStringLiteral("Class.dat"));
  // The test gives no notice of this edit; the save writes the class file all the same.
  document.ClassTable().Item(QStringLiteral("M40"))->setPrizeCount(9);

  ResultLog saved{document, &clsSingleEventManager::DataSaved};
  ASSERT_TRUE(document.SaveData());
  ASSERT_EQ(saved.values.size(), 1);
  EXPECT_TRUE(saved.values.value(0));
  EXPECT_FALSE(document.ModifiedFlag());
  EXPECT_NE(EventBytes(QStringLiteral("Class.dat")), classList) << "rewritten at every save";
  EXPECT_EQ(EventBytes(QStringLiteral("Startlist.dat")), startList)
      << "the runner lists are written only when runners changed";
  EXPECT_FALSE(QFile::exists(EventFile(QStringLiteral("Stray.txt"))));
  // A backup is named by the file, the date and time of the clock, and ".bak".
  EXPECT_TRUE(BackupNames().contains(QStringLiteral("Stray.txt-20260509-143005.bak")))
      << BackupNames().join(' ').toStdString();
  // The save leaves no lock file of its own in the event folder.
  EXPECT_FALSE(QFile::exists(EventFile(QStringLiteral("lock.tmp"))));
}

// The edge cases of the document's flags, each a row.
TEST_F(SingleEventTest, TheFlagsFollowEachOperation) {
  OpenOnWorkCopy();
  EventCount refreshed{document, &clsSingleEventManager::ModifiedFlagRefreshed};
  // The rows run in order on one document and build on each other. The score option is off at the
  // start, so setting it to false changes nothing. Emptying the cloud key counts as a change
  // because the row before set "K1". Cancelling clears the flag without a refresh event, whereas a
  // save clears it with one.
  const struct {
    const char* operation;
    std::function<void()> run;
    bool modified;
    int refreshes;
  } rows[] = {
      {"score option set to the same value", [&] { document.setScoreOption(false); }, false, 0},
      {"score option changed", [&] { document.setScoreOption(true); }, true, 1},
      {"cancel", [&] { document.CancelModifedFlag(); }, false, 0},
      {"cloud release unchanged", [&] { document.ChangeCloudResultRelease(0, 0, QString()); }, false, 0},
      {"cloud release key", [&] { document.ChangeCloudResultRelease(0, 0, QStringLiteral("K1")); }, true, 1},
      {"cloud key emptied", [&] { document.ChangeCloudResultRelease(0, 0, QString()); }, true, 1},
      {"cancel again", [&] { document.CancelModifedFlag(); }, false, 0},
      {"event data", [&] { document.RequireSaveEventData(); }, true, 1},
      {"save", [&] { document.SaveData(); }, false, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.operation);
    // Reset for each row, so the count belongs to this operation alone.
    refreshed.count = 0;
    row.run();
    EXPECT_EQ(document.ModifiedFlag(), row.modified);
    EXPECT_EQ(refreshed.count, row.refreshes);
  }
  // Emptying the key clears the current one, while the last key in use is still remembered.
  EXPECT_EQ(document.CloudReleaseLimitKey(), QString());
  EXPECT_EQ(document.CloudReleaseLimitLastKey(), QStringLiteral("K1"));

  // Attached after the load, so the one value in it comes from Disconnect(), which reports true
  // through the same signal as a load.
  ResultLog loaded{document, &clsSingleEventManager::DataLoaded};
  document.Disconnect();
  ASSERT_EQ(loaded.values.size(), 1);
  EXPECT_TRUE(loaded.values.value(0)) << "also when nothing was connected";
}

TEST_F(SingleEventTest, TheChangeJournalCountsFromTwentyBytesInTheFolderInUse) {
  ASSERT_TRUE(document.setUseTempFolder(true));
  // The sizes lie on both sides of the limit: 19 bytes do not count as a journal, 20 do, and an
  // empty file counts as none.
  for (const auto& [size, exists] : {std::pair{0, false}, {19, false}, {20, true}, {400, true}}) {
    QFile journal(document.FolderPath() + QStringLiteral("/Changes.dat"));
    // WriteOnly empties the file on opening, so it holds exactly `size` bytes whatever the row
    // before wrote.
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write(QByteArray(size, 'x'));
    // Closed before the question is asked, so that no bytes are still in the buffer when the size
    // is read.
    journal.close();
    EXPECT_EQ(document.ChangesDataExists(), exists) << size;
  }
  // The journal of the work copy has to go first, or its 400 bytes would still give true.
  QFile::remove(document.FolderPath() + QStringLiteral("/Changes.dat"));
  QFile event(EventFile(QStringLiteral("Changes.dat")));
  ASSERT_TRUE(event.open(QIODevice::WriteOnly));
  event.write(QByteArray(100, 'x'));
  event.close();
  EXPECT_FALSE(document.ChangesDataExists()) << "the event folder is not the folder in use";
}

// A root serving the event folder holds its lock: the save must neither
// overwrite the race's journal nor take the server's lock file away.
TEST_F(SingleEventTest, ASaveWhileARootHoldsTheFolderIsRefusedAndKeepsTheWorkCopy) {
  OpenOnWorkCopy();
  OrvikClient2::FolderLockFile server;
  // Locks the event folder, not the work copy: the document can go on working and meets the lock
  // when it wants to copy back.
  ASSERT_TRUE(server.Take(eventFolder));
  const QByteArray classList = EventBytes(QStringLiteral("Class.dat"));
  document.ClassTable().Item(QStringLiteral("M40"))->setPrizeCount(9);
  // Sets the modified flag, so that the check after the refused save can show it is kept.
  document.RequireSaveEventData();

  ResultLog saved{document, &clsSingleEventManager::DataSaved};
  EXPECT_FALSE(document.SaveData());
  ASSERT_EQ(saved.values.size(), 1);
  EXPECT_FALSE(saved.values.value(0));
  EXPECT_TRUE(document.ModifiedFlag());
  EXPECT_TRUE(QFileInfo(document.FolderPath()).isDir());
  EXPECT_EQ(EventBytes(QStringLiteral("Class.dat")), classList);
  EXPECT_TRUE(QFile::exists(EventFile(QStringLiteral("lock.tmp"))));
  // The file alone does not prove a holder, since one can lie there with nobody holding it, as the
  // next test shows. So the lock itself is asked for too.
  EXPECT_TRUE(OrvikClient2::FolderLockFile::IsLocked(eventFolder));
  EXPECT_TRUE(BackupNames().isEmpty());
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().value(0).contains(QStringLiteral("served by another")));

  // Once the server has stopped, the same work copy saves.
  server.Release();
  EXPECT_TRUE(document.SaveData());
  EXPECT_NE(EventBytes(QStringLiteral("Class.dat")), classList);
  EXPECT_FALSE(QFile::exists(EventFile(QStringLiteral("lock.tmp"))));
}

TEST_F(SingleEventTest, ALockFileNobodyHoldsIsNeitherCopiedNorLeftBehind) {
  // Creates the file and closes it at once, without FolderLockFile::Take, so nobody holds it.
  ASSERT_TRUE(QFile(EventFile(QStringLiteral("lock.tmp"))).open(QIODevice::WriteOnly));
  OpenOnWorkCopy();
  EXPECT_FALSE(QFile::exists(document.FolderPath() + QStringLiteral("/lock.tmp")));
  ASSERT_TRUE(document.SaveData());
  EXPECT_FALSE(QFile::exists(EventFile(QStringLiteral("lock.tmp"))));
  // Unlike Stray.txt, the lock file is absent from the work copy and yet goes without a backup.
  for (const QString& name : BackupNames()) EXPECT_FALSE(name.startsWith(QStringLiteral("lock")));
}

TEST_F(SingleEventTest, AFailedCopyBackIsAFailedSaveAndLosesNothing) {
  ASSERT_TRUE(QFile(EventFile(QStringLiteral("Stray.txt"))).open(QIODevice::WriteOnly));
  OpenOnWorkCopy();
  ASSERT_TRUE(QFile::remove(document.FolderPath() + QStringLiteral("/Stray.txt")));
  // A folder where the copy must put a file: the copy-back of that file fails.
  ASSERT_TRUE(QFile::remove(EventFile(QStringLiteral("Course.dat"))));
  ASSERT_TRUE(QDir().mkdir(EventFile(QStringLiteral("Course.dat"))));
  const QByteArray classList = EventBytes(QStringLiteral("Class.dat"));
  document.ClassTable().Item(QStringLiteral("M40"))->setPrizeCount(9);
  document.RequireSaveEventData();

  ResultLog saved{document, &clsSingleEventManager::DataSaved};
  // The failure lies in the copy-back and not in writing the work copy, yet it makes the whole
  // save fail.
  EXPECT_FALSE(document.SaveData());
  EXPECT_FALSE(saved.values.value(0));
  EXPECT_TRUE(document.ModifiedFlag());
  EXPECT_TRUE(QFileInfo(document.FolderPath()).isDir());
  // The work copy lacks Stray.txt, so a save that succeeds would move it to the backups. After a
  // failed copy it has to stay where it is.
  EXPECT_TRUE(QFile::exists(EventFile(QStringLiteral("Stray.txt")))) << "nothing moved away";
  EXPECT_FALSE(BackupNames().contains(QStringLiteral("Stray.txt-20260509-143005.bak")));
  // The lock file goes on the failing path too, or the event folder would be left with it.
  EXPECT_FALSE(QFile::exists(EventFile(QStringLiteral("lock.tmp"))));
  EXPECT_EQ(prompt.Records().size(), 1);
}

TEST_F(SingleEventTest, AFileWhoseBackupCannotBeMadeStaysInTheEventFolder) {
  ASSERT_TRUE(QFile(EventFile(QStringLiteral("Stray.txt"))).open(QIODevice::WriteOnly));
  OpenOnWorkCopy();
  ASSERT_TRUE(QFile::remove(document.FolderPath() + QStringLiteral("/Stray.txt")));
  // A folder stands where the backup must go.
  ASSERT_TRUE(QDir().mkpath(eventFolder + QStringLiteral("/Old/Stray.txt-20260509-143005.bak")));
  // The save still succeeds: where no backup can be made, the file is kept in the event folder and
  // the rest is saved.
  ASSERT_TRUE(document.SaveData());
  EXPECT_TRUE(QFile::exists(EventFile(QStringLiteral("Stray.txt"))));
}

// The event-data dialog writes the settings; the document takes them over as
// an edit of its own, so the save writes them into the event folder.
TEST_F(SingleEventTest, TakenOverEventDataMarksTheDocumentAndIsSaved) {
  OpenOnWorkCopy();
  // A copy, so the document's own event data changes through TakeOverEventData() and not by the
  // setter below.
  OrvikClient2::clsManagerEvent edited = *document.ManagerEventData();
  // The comma and the double quotes have to come back unchanged from the written file, although
  // they could be taken for parts of its syntax.
  edited.setEventName1(QStringLiteral("Renamed, \"Spring\""));
  document.TakeOverEventData(edited);
  EXPECT_TRUE(document.ModifiedFlag());
  ASSERT_TRUE(document.SaveData());
  // Opens the event folder and not the work copy, so the new name is found if the save wrote it
  // and copied it back.
  FolderReader reader(eventFolder);
  ASSERT_TRUE(reader.IsOpen());
  EXPECT_EQ(reader.clientSystem.DataSystemObject()->EventDataObject()->EventName1(),
            QStringLiteral("Renamed, \"Spring\""));
}

TEST_F(SingleEventTest, AFailedLoadLeavesTheWorkCopyAndTheTables) {
  OpenOnWorkCopy();
  const int classes = document.ClassTable().Count();
  const QString workCopy = document.FolderPath();
  OrvikClient2::FolderLockFile other;
  // The lock is put on the work copy this time, because that is the folder LoadData() opens.
  ASSERT_TRUE(other.Take(workCopy));
  prompt.QueueAnswer(Platform::Prompt::Answer::No);  // not opened while another holds it
  ResultLog loaded{document, &clsSingleEventManager::DataLoaded};
  EXPECT_FALSE(document.LoadData());
  ASSERT_EQ(loaded.values.size(), 1);
  EXPECT_FALSE(loaded.values.value(0));
  // A load that is given up must leave the tables of the first load as they were, neither emptied
  // nor half filled.
  EXPECT_EQ(document.ClassTable().Count(), classes);
  EXPECT_TRUE(QFileInfo(workCopy).isDir());
}

}  // namespace
}  // namespace OrvikEventManager2::Testing
