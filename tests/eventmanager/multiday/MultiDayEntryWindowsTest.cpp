/*
 * Drives the multi-day entry windows, with their list, import, result settings and series XML,
 * against series folders in a temporary directory and checks both the memory tables and the files
 * left behind. The first group of tests loads a small hand-written series whose stage folders do
 * not exist, so it exercises the series files alone. The second group works on a series of three
 * real stage folders and also checks what reaches the stages, a network node and the style export.
 * Prompt answers and file choices are queued before the click that needs them, and modal dialogs
 * are answered by a callback registered beforehand. In both fixtures the manager or window is
 * given its folder with DataSet before anything is loaded, and it is shut down before the base
 * fixture tears down.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

#include "client/data/clsMainData.h"
#include "client/entities/clsManagerRunner.h"
#include "client/entities/clsRunnerData.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "client/base/clsStyleItem.h"
#include "client/journal/clsLocalSystem.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayRsltLst.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "client/styles/clsStyleData.h"
#include "client/styles/clsXmlData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasWinAPI.h"
#include "common/basCommonFunctionResources.h"
#include "controls/print/ExportWindow.h"
#include "controls/print/ctlExport.h"
#include "eventmanager/classes/ClassCourseNetworkSupport.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/multiday/basMultiDayEntryFile.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/multiday/frmManagerError.h"
#include "eventmanager/multiday/frmMultiEventEdit.h"
#include "eventmanager/multiday/frmMultiEventEntryList.h"
#include "eventmanager/multiday/frmMultiEventImportEntry.h"
#include "eventmanager/multiday/frmMultiEventResultSetting.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "platform/DateSerial.h"
#include "support/WindowScreenshot.h"
#include "tests/eventmanager/EventManagerTestSupport.h"
#include "tests/eventmanager/multiday/MultiDaySeriesFixture.h"

namespace OrvikEventManager2 {
namespace {

using EventManagerTest::WhenModalShows;
using MultiDayTest::ShownWindows;
using OrvikClient2::clsMultiDayEntryData;
using OrvikClient2::MultiDayEntryTable;
using Platform::Prompt;

// Gives a time as a fraction of a day: 10:05 is 605 minutes, and 605 / 1440.0 is about 0.4201. The
// divisor must stay a floating-point number, because integer division would turn every time before
// midnight into 0.
double TimeOfDay(int hours, int minutes) { return (hours * 60 + minutes) / 1440.0; }

// Builds an entry with a single runner and club. Card number 0 stands for no card: the tests below
// expect an empty cell for it in the list and an empty field in the exported file.
std::shared_ptr<clsMultiDayEntryData> Entry(const QString& id, const QString& className, const QString& name,
                                            const QString& club, int card = 0) {
  auto entry = std::make_shared<clsMultiDayEntryData>();
  entry->setEntryId(id);
  entry->setClassName(className);
  entry->setRunnerName1(name);
  entry->setClubName1(club);
  entry->setCardNumber(card);
  return entry;
}

// A series of two stages whose folders are not there, classes M21 and
// W21, and four entries whose ids, clubs and names sort differently:
// 10 (M21, runs day 2 in W21), 2 (W21, no start time on day 1), 3 (no
// class) and 1 (M21).
MultiDayEntryTable SmallEntries() {
  // The entries go in as 10, 2, 3, 1, an order that none of the sort orders produces, so a list
  // that merely kept the table order would fail. The key of each is its ObjectId, which for entry
  // 10 is MULTI_ENTRY_10.
  MultiDayEntryTable entries;
  auto ten = Entry("10", "M21", "Berg", "Zeta", 123);
  ten->EventEntryTable().Add(true, "S1");
  ten->EventStartTimeTable().Add(TimeOfDay(10, 5), "S1");
  ten->EventEntryTable().Add(true, "S2");
  // Only stage S2 gets a class of its own. Stage S1 has none, so the entry counts there with its
  // general class M21, and the list shows a class name in the S2 column alone.
  ten->EventClassNameTable().Add("W21", "S2");
  ten->EventStartTimeTable().Add(TimeOfDay(11, 30), "S2");
  auto two = Entry("2", "W21", "Aho", "Alpha");
  two->EventEntryTable().Add(true, "S1");
  for (const auto& entry : {ten, two, Entry("3", "", "Corr", "Alpha"), Entry("1", "M21", "Aho", "Zeta")})
    entries.Add(entry, entry->ObjectId());
  return entries;
}

// Writes the definition, class and entry files over whatever the folder holds, so a test can call
// it again to return to the four starting entries. It leaves other content alone; backups in the
// Old folder survive a second call. The paths missing1 and missing2 are named in the definition
// but not created.
void WriteSmallSeries(const QString& folder) {
  QDir().mkpath(folder);
  OrvikClient2::MultiDayTest::StoreUtf16File(
      folder + "/MultiDayEvent.dat",
      "MULTI_DAY_EVENT_NAME = Small Week\r\n"
      "SINGLE_EVENT:S1 = " + folder + "/missing1\r\nSINGLE_EVENT_DATE:S1 = 2024/05/08\r\nSINGLE_EVENT_DISPLAY_NAME:S1 = Day 1\r\n"
      "SINGLE_EVENT:S2 = " + folder + "/missing2\r\nSINGLE_EVENT_DATE:S2 = 2024/05/09\r\nSINGLE_EVENT_DISPLAY_NAME:S2 = Day 2\r\n"
      "RESULT_CALC_METHOD_NAME = simple-time\r\n");
  QFile classes(folder + "/MultiDayClass.dat");
  classes.open(QIODevice::WriteOnly);
  classes.write("Class\r\nM21\r\nW21\r\n");
  classes.close();
  basEventManager::WriteMultiDayEntryFile(SmallEntries(), {"S1", "S2"}, folder + "/MultiDayEntry.dat", true, true);
}

// Gives each test a freshly written small series that is already loaded into a manager. The tests
// change both the folder and the manager, which gtest makes possible by building a new fixture
// object for every test.
class MultiDayEntryWindowsTest : public EventManagerTest::EventManagerFixture {
 protected:
  // The order matters: the files must exist before the manager reads them, DataSet names the
  // folder, and the definition file supplies the stages before the entries that refer to them by
  // id are loaded. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    seriesFolder = temp.Path() + "/Small";
    WriteSmallSeries(seriesFolder);
    manager.DataSet(seriesFolder, nullptr, &config, nullptr);
    ASSERT_TRUE(manager.LoadDefinitionFile());
    ASSERT_TRUE(manager.LoadEntryAndResult());
  }
  // Error windows open without blocking and can outlive the test that caused them, so they are
  // closed while the manager still exists. The manager is then told to end before the base fixture
  // is torn down.
  void TearDown() override {
    for (auto* window : ShownWindows<frmManagerError>()) window->close();
    manager.PrepareTerminate();
    EventManagerFixture::TearDown();
  }

  // Starts at row 1 because row 0 holds the column titles. An empty list still has one blank row
  // below the titles, so for it this returns a single empty string and not an empty list.
  QStringList Ids(const frmMultiEventEntryList& window) {
    QStringList ids;
    for (int row = 1; row < window.RowCount(); ++row) ids << window.CellText(row, 0);
    return ids;
  }
  QStringList Row(const frmMultiEventEntryList& window, int row) {
    QStringList cells;
    for (int column = 0; column < window.ColumnCount(); ++column) cells << window.CellText(row, column);
    return cells;
  }
  // Reads the table in its own order, independent of any window's sort order. Tests that do not
  // care about that order sort the result first. Including the name shows whether an entry with a
  // known id was replaced or kept.
  QStringList EntryIds() {
    QStringList ids;
    for (const auto& entry : manager.EntryDataTable()) ids << entry->EntryId() + ":" + entry->RunnerName1();
    return ids;
  }

  QString seriesFolder;
  // The manager keeps working with the address of config passed in SetUp. Members are destroyed in
  // reverse order of declaration, so config has to stay declared before manager to outlive it.
  clsManagerConfig config;
  clsMultiDayManager manager;
};

TEST_F(MultiDayEntryWindowsTest, TheFourOrdersAndTheClassFilter) {
  frmMultiEventEntryList window;
  window.DataSet(&manager);
  window.show();
  // One item for all classes plus M21 and W21. Index 0 therefore means no filter, index 1 is M21
  // and index 2 is W21, which the cases below rely on.
  EXPECT_EQ(window.ClassCombo()->count(), 3);
  struct Case {
    int order;
    int classItem;
    QStringList ids;
  };
  // Ids sort as numbers, so 2 comes before 10. By class, entry 3 drops out because it has none. By
  // club, Alpha (2, 3) precedes Zeta (1, 10), and by name the two called Aho stay in id order: 1,
  // 2, then Berg and Corr. The filter looks at the general class, so entry 10 appears under M21
  // and not under W21, although it runs day 2 in W21.
  const Case cases[] = {
      {frmMultiEventEntryList::ByEntryId, 0, {"1", "2", "3", "10"}},
      {frmMultiEventEntryList::ByClass, 0, {"1", "10", "2"}},
      {frmMultiEventEntryList::ByClubName, 0, {"2", "3", "1", "10"}},
      {frmMultiEventEntryList::ByRunnerName, 0, {"1", "2", "10", "3"}},
      {frmMultiEventEntryList::ByEntryId, 1, {"1", "10"}},
      {frmMultiEventEntryList::ByClass, 2, {"2"}},
      {frmMultiEventEntryList::ByRunnerName, 1, {"1", "10"}},
  };
  for (const Case& c : cases) {
    window.OrderCombo()->setCurrentIndex(c.order);
    window.ClassCombo()->setCurrentIndex(c.classItem);
    EXPECT_EQ(Ids(window), c.ids) << c.order << "/" << c.classItem;
    if (c.order == frmMultiEventEntryList::ByClass && c.classItem == 0) {
      EXPECT_TRUE(SaveWindowScreenshot(window, "frmMultiEventEntryList-class-order"));
    }
    if (c.classItem == 1 && c.order == frmMultiEventEntryList::ByEntryId) {
      EXPECT_TRUE(SaveWindowScreenshot(window, "frmMultiEventEntryList-one-class"));
    }
  }
  window.ClassCombo()->setCurrentIndex(0);
  window.OrderCombo()->setCurrentIndex(frmMultiEventEntryList::ByEntryId);
  EXPECT_TRUE(SaveWindowScreenshot(window, "frmMultiEventEntryList-all"));
  // Five fixed columns come first, followed by one column per stage titled with the stage's
  // display name, not its id S1 or S2.
  EXPECT_EQ(Row(window, 0), (QStringList{"Multi-day", "Class", "Name", "Club", "Card number", "Day 1", "Day 2"}))
      << Row(window, 0).join("|").toStdString();
  // A stage cell tells three states apart: asterisks for an entry without a start time, an empty
  // cell for a stage not entered, and otherwise the time. Entry 2 is entered for day 1 without a
  // time and not entered for day 2.
  EXPECT_EQ(Row(window, 2), (QStringList{"2", "W21", "Aho", "Alpha", "", "**:**", ""}));
  // Card 123 is shown padded to four digits in angle brackets. The day 2 cell puts the class in
  // front of the time because it differs from the entry's own class M21.
  EXPECT_EQ(Row(window, 4), (QStringList{"10", "M21", "Berg", "Zeta", "<0123>", "10:05", "W21 11:30"}));

  // The stage columns follow the stages of the series at each refill.
  manager.AddSingleEvent("S3", seriesFolder + "/missing3", "Day 3");
  manager.NoticeEntryDataRefreshed();
  // Five fixed columns and three stages. The grid's model is checked as well, since the window's
  // own count could change without the view following it.
  EXPECT_EQ(window.ColumnCount(), 8);
  EXPECT_EQ(window.Grid()->model()->columnCount(), 8);
  manager.DeleteSingleEvent("S1");
  manager.DeleteSingleEvent("S2");
  manager.NoticeEntryDataRefreshed();
  // With S1 and S2 gone, five fixed columns and the one for S3 remain. Entry 10 was never entered
  // for S3, so its last cell is empty although it had times on the deleted stages.
  EXPECT_EQ(Row(window, 4), (QStringList{"10", "M21", "Berg", "Zeta", "<0123>", ""}));
}

TEST_F(MultiDayEntryWindowsTest, AClassRefreshRefillsTheComboAndKeepsTheRowsUntilTheNextEntryRefresh) {
  frmMultiEventEntryList window;
  window.DataSet(&manager);
  // Index 2 is W21, which leaves entry 2 alone. Starting from a narrowed list is what makes a
  // refill of the rows visible later.
  window.ClassCombo()->setCurrentIndex(2);
  ASSERT_EQ(Ids(window), QStringList{"2"});
  auto added = std::make_shared<OrvikClient2::clsMultiDayClassData>();
  added->setClassName("H35");
  manager.MultiDayClassTable().Add(added, added->ObjectId());
  manager.NoticeClassDataRefreshed();
  EXPECT_EQ(EventManagerTest::ListTexts(*window.ClassCombo()).size(), 4);
  // Refilling the combo returns it to the item for all classes, but the rows still show the old
  // W21 choice. They catch up at the entry refresh below, which then lists all four entries.
  EXPECT_EQ(window.ClassCombo()->currentIndex(), 0);
  EXPECT_EQ(Ids(window), QStringList{"2"});
  manager.NoticeEntryDataRefreshed();
  EXPECT_EQ(Ids(window), (QStringList{"1", "2", "3", "10"}));
}

TEST_F(MultiDayEntryWindowsTest, DeleteAllKeepsABackupAndWritesTheHeaderAlone) {
  frmMultiEventEntryList window;
  window.DataSet(&manager);
  // The bytes are taken before any click so that the backup can be compared with the file exactly
  // as it stood, not merely with equivalent entries.
  const QByteArray before = [&] {
    QFile file(manager.EntryFilePath());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }();
  // Cancel must leave no trace: the four entries stay and not even the backup folder is created,
  // which shows that the question comes before any file work.
  prompt.QueueAnswer(Prompt::Answer::Cancel);
  window.DeleteAllButton()->click();
  EXPECT_EQ(manager.EntryDataTable().Count(), 4);
  EXPECT_FALSE(QDir(seriesFolder + "/Old").exists());
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_EQ(prompt.Records()[0].message.title, window.DeleteAllButton()->text());
  EXPECT_EQ(prompt.Records()[0].message.buttons, Prompt::Buttons::OkCancel);

  prompt.QueueAnswer(Prompt::Answer::Ok);
  window.DeleteAllButton()->click();
  EXPECT_EQ(manager.EntryDataTable().Count(), 0);
  // The title row and one blank row. The blank row spans seven cells, five fixed and two stages,
  // so the columns survive although no entry is left.
  EXPECT_EQ(window.RowCount(), 2);
  EXPECT_EQ(Row(window, 1), QStringList(7, QString()));
  const QStringList backups = QDir(seriesFolder + "/Old").entryList(QDir::Files);
  ASSERT_EQ(backups.size(), 1);
  EXPECT_TRUE(backups[0].startsWith("MultiDayEntry.dat-") && backups[0].endsWith(".bak"));
  QFile backup(seriesFolder + "/Old/" + backups[0]);
  backup.open(QIODevice::ReadOnly);
  EXPECT_EQ(backup.readAll(), before);
  const QStringList lines = MultiDayTest::Utf16FileLines(manager.EntryFilePath());
  EXPECT_EQ(lines.value(0).split('\t').first(), "Entry ID");
  // Splitting the text after the header's line end yields an empty second element, so two elements
  // mean one line of text.
  EXPECT_EQ(lines.size(), 2) << "the header and the end of its line";
}

TEST_F(MultiDayEntryWindowsTest, ABackupNeverReplacesAnotherOfTheSameSecond) {
  // The time is passed in rather than read from the clock, so three backups are sure to fall on
  // the same second and the name clash is certain.
  const QDateTime now(QDate(2024, 5, 8), QTime(10, 11, 12));
  QStringList names;
  for (const char* content : {"first", "second", "third"}) {
    QFile file(manager.EntryFilePath());
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.close();
    // The name is the file name plus date and time. The first clash adds -2 and the next -3,
    // counting from the second copy. The entry file gets new content before each call, so an
    // overwritten backup would show in the check of the first one.
    names << QFileInfo(basEventManager::BackupEntryFile(manager.EntryFilePath(), seriesFolder + "/Old", now)).fileName();
  }
  EXPECT_EQ(names, (QStringList{"MultiDayEntry.dat-20240508-101112.bak", "MultiDayEntry.dat-20240508-101112-2.bak",
                                "MultiDayEntry.dat-20240508-101112-3.bak"}));
  QFile first(seriesFolder + "/Old/" + names[0]);
  first.open(QIODevice::ReadOnly);
  EXPECT_EQ(first.readAll(), "first");
  // A source file that does not exist is no failure here: the function returns an empty path, as
  // there is nothing to keep.
  EXPECT_EQ(basEventManager::BackupEntryFile(seriesFolder + "/none.dat", seriesFolder + "/Old", now), QString());
}

TEST_F(MultiDayEntryWindowsTest, TheExportProposesTheDesktopAndWritesTheExportForm) {
  frmMultiEventEntryList window;
  window.DataSet(&manager);
  const QString desktop = Common::CbasGeneral::AddPathSeparator(
      Common::CbasWinAPI::GetSpecialFolder(0, Common::CbasWinAPI::kDesktopFolder));
  EXPECT_EQ(window.DefaultExportPath(), desktop + "EntryList-Small Week.csv");
  // The colon, quotes and slash of the series name are dropped from the proposed file name. The
  // rest is cut to 180 characters before the extension is added: EntryList-AB takes 12, so 168 of
  // the 200 x characters remain and the whole name is 184 long.
  manager.setMultiDayEventName("A:\"B\"/" + QString(200, 'x'));
  const QString proposed = window.DefaultExportPath();
  EXPECT_EQ(QFileInfo(proposed).fileName(), ("EntryList-AB" + QString(200, 'x')).left(180) + ".csv");

  const QString target = temp.Path() + "/export.csv";
  prompt.QueueFiles({target});
  window.ExportButton()->click();
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_EQ(prompt.Records()[0].files.fileName, proposed);
  QFile file(target);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray exported = file.readAll();
  // Rows are in id order whatever the table order. S2 gets a Class column because entry 10 changes
  // its class there, while S1 has none as no entry does. Unlike the list window, the file holds
  // the card as plain 123, the times with seconds, and an empty Start field for entry 2, which is
  // entered for S1 without a time.
  EXPECT_EQ(QString::fromLatin1(exported),
            "Entry ID,Class,Name,Club,Card Number,Entry:S1,Stno:S1,Start:S1,Entry:S2,Class:S2,Stno:S2,Start:S2\r\n"
            "1,M21,Aho,Zeta,,,,,,,,\r\n"
            "2,W21,Aho,Alpha,,1,,,,,,\r\n"
            "3,,Corr,Alpha,,,,,,,,\r\n"
            "10,M21,Berg,Zeta,123,1,,10:05:00,1,W21,,11:30:00\r\n");
}

TEST_F(MultiDayEntryWindowsTest, AnImportFileWithErrorLinesOpensTheErrorWindowAndImportsNothing) {
  frmMultiEventEntryList window;
  window.DataSet(&manager);
  const QString bad = temp.Path() + "/bad.csv";
  QFile file(bad);
  file.open(QIODevice::WriteOnly);
  // The id and name of entry 7 are usable and the start time alone cannot be read. That one bad
  // field is enough to stop the whole import before the import dialog appears.
  file.write("Entry ID,Name,Start:S1\r\n7,New,25:99:99x\r\n");
  file.close();
  prompt.QueueFiles({bad});
  window.ImportButton()->click();
  ASSERT_EQ(ShownWindows<frmManagerError>().size(), 1);
  EXPECT_FALSE(ShownWindows<frmManagerError>()[0]->ErrorText().isEmpty());
  EXPECT_EQ(manager.EntryDataTable().Count(), 4);
  EXPECT_TRUE(ShownWindows<frmMultiEventImportEntry>().isEmpty());
}

// A UTF-16 file whose lines end in LF reads as the same file in the code
// page does; a file with text but no entry says so and leaves the list as
// it was, where the dialog's default Replace would empty it.
TEST_F(MultiDayEntryWindowsTest, AnImportReadsEveryLineEndAndAFileOfNoEntryReplacesNothing) {
  frmMultiEventEntryList window;
  window.DataSet(&manager);
  // Writes a little-endian UTF-16 file: the two bytes FF FE, then the string's code units as they
  // lie in memory. The length is doubled because size() counts 16-bit units while write() counts
  // bytes.
  const auto write = [&](const char* name, const QString& text) {
    const QString path = temp.Path() + "/" + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xFF\xFE");
    file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return path;
  };
  int dialogs = 0;
  {
    // A dialog for the file of no entry would wait for its answer.
    QTimer answer;
    // Polls every 10 ms and runs while a nested event loop is active, so an unexpected modal
    // dialog is counted and rejected instead of hanging the test. The enclosing block destroys the
    // timer before the second import, whose dialog it would otherwise reject.
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<frmMultiEventImportEntry*>(QApplication::activeModalWidget())) {
        ++dialogs;
        dialog->reject();
      }
    });
    answer.start(10);
    prompt.QueueFiles({write("header.txt", "Entry ID\tName\tStart:S1\n")});
    window.ImportButton()->click();
  }
  EXPECT_EQ(dialogs, 0);
  // One record is the file choice and the other the message about the file without entries.
  ASSERT_EQ(prompt.Records().size(), 2);
  EXPECT_EQ(prompt.Records().last().message.text,
            Common::basCommonFunction::GetResourceText("RES_MESSAGE_IMPORT_NO_ENTRY").replace("$1", "header.txt"));
  EXPECT_EQ(manager.EntryDataTable().Count(), 4);

  // The second start time carries a date in front of the time, and it has to be accepted just like
  // the plain time of entry 7.
  prompt.QueueFiles({write("lf.txt", "Entry ID\tName\tStart:S1\n7\tNew\t10:00:00\n8\tLate\t2024/05/01 10:02:00\n")});
  int shown = 0;
  WhenModalShows<frmMultiEventImportEntry>([&](frmMultiEventImportEntry& dialog) {
    ++shown;
    dialog.ApplyBox()->setChecked(false);
    dialog.OkButton()->click();
  });
  window.ImportButton()->click();
  EXPECT_EQ(shown, 1);
  // The dialog was left on Replace, so the four starting entries are gone and the two from the
  // file are all that remains.
  EXPECT_EQ(EntryIds(), (QStringList{"7:New", "8:Late"}));
  EXPECT_TRUE(ShownWindows<frmManagerError>().isEmpty());
}

TEST_F(MultiDayEntryWindowsTest, TheImportReplacesOrMergesAndAlwaysKeepsABackup) {
  // importedCount picks the table given to the dialog, 0 for an empty one and 2 for the two
  // prepared entries. The strings in after have the form id:name in id order.
  struct Case {
    bool merge;
    int importedCount;
    QStringList after;
  };
  MultiDayEntryTable two;
  for (const auto& entry : {Entry("2", "M21", "Changed", ""), Entry("77", "W21", "New", "")})
    two.Add(entry, entry->ObjectId());
  // Replacing with nothing empties the list. Replacing with two keeps those two. Merging
  // overwrites entry 2, which both sides hold, adds 77 and leaves 1, 3 and 10 as they were.
  const Case cases[] = {
      {false, 0, {}},
      {false, 2, {"2:Changed", "77:New"}},
      {true, 2, {"1:Aho", "2:Changed", "3:Corr", "10:Berg", "77:New"}},
  };
  int backups = 0;
  for (const Case& c : cases) {
    // Puts the four starting entries back on disk and into the manager, since the previous case
    // changed both. The backup folder is not cleared, which the count at the end of the loop
    // depends on.
    WriteSmallSeries(seriesFolder);
    ASSERT_TRUE(manager.LoadEntryAndResult());
    frmMultiEventImportEntry dialog;
    dialog.DataSet(&manager, c.importedCount == 0 ? MultiDayEntryTable() : two);
    EXPECT_TRUE(dialog.ReplaceOption()->isChecked());
    EXPECT_TRUE(dialog.ApplyBox()->isChecked());
    EXPECT_EQ(dialog.MessageLabel()->text(), QString("The file holds %1 entries.").arg(c.importedCount));
    if (c.merge) dialog.MergeOption()->setChecked(true);
    dialog.ApplyBox()->setChecked(false);
    if (c.importedCount == 2 && !c.merge) {
      EXPECT_TRUE(SaveWindowScreenshot(dialog, "frmMultiEventImportEntry"));
    }
    dialog.OkButton()->click();
    QStringList after = EntryIds();
    // The order of the table after a merge is not part of this test, so the strings are sorted by
    // the number in front of the colon. A plain text sort would put 10 before 2.
    std::sort(after.begin(), after.end(), [](const QString& a, const QString& b) {
      return basEventManager::EntryIdSortKey(a.section(':', 0, 0)) < basEventManager::EntryIdSortKey(b.section(':', 0, 0));
    });
    EXPECT_EQ(after, c.after) << c.merge << "/" << c.importedCount;
    EXPECT_EQ(MultiDayTest::Utf16FileLines(manager.EntryFilePath()).value(0).split('\t').first(), "Entry ID");
    // Backups pile up over the cases, so the expected count is 1, 2 and then 3. The cases may all
    // run within one second; the numbered backup names keep them apart.
    EXPECT_EQ(QDir(seriesFolder + "/Old").entryList(QDir::Files).size(), ++backups);
  }
  // Without a file there is nothing to back up; the import writes it.
  QFile::remove(manager.EntryFilePath());
  frmMultiEventImportEntry dialog;
  dialog.DataSet(&manager, two);
  // No stage folder is there: the stages report their end at once.
  dialog.OkButton()->click();
  EXPECT_EQ(QDir(seriesFolder + "/Old").entryList(QDir::Files).size(), backups);
  EXPECT_EQ(EntryIds(), (QStringList{"2:Changed", "77:New"}));
}

TEST_F(MultiDayEntryWindowsTest, ABackupThatFailsStopsTheImportBeforeTheEntryFileIsTouched) {
  // A file where the backup folder should be.
  QFile blocker(seriesFolder + "/Old");
  blocker.open(QIODevice::WriteOnly);
  blocker.close();
  // Taken after the blocking file is in place, so that file does not count as a change and any
  // difference found later comes from the import or the deletion.
  const auto before = MultiDayTest::TreeDigest(seriesFolder);
  MultiDayEntryTable one;
  one.Add(Entry("77", "W21", "New", ""), "MULTI_ENTRY_77");
  frmMultiEventImportEntry dialog;
  dialog.DataSet(&manager, one);
  dialog.ApplyBox()->setChecked(false);
  dialog.OkButton()->click();
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts()[0].startsWith("The entry list could not be saved"));
  EXPECT_TRUE(MultiDayTest::ChangedFiles(before, MultiDayTest::TreeDigest(seriesFolder)).isEmpty());
  EXPECT_EQ(manager.EntryDataTable().Count(), 4);
  // The memory table must stay unchanged along with the file. Otherwise the list would show an
  // entry that was never saved.
  EXPECT_FALSE(manager.EntryDataTable().HasKey("MULTI_ENTRY_77"));

  frmMultiEventEntryList window;
  window.DataSet(&manager);
  // The deletion goes through the same backup step. The question is answered with OK, so it is the
  // failed backup and not a cancel that keeps the four entries.
  prompt.QueueAnswer(Prompt::Answer::Ok);
  window.DeleteAllButton()->click();
  EXPECT_EQ(manager.EntryDataTable().Count(), 4);
  EXPECT_TRUE(MultiDayTest::ChangedFiles(before, MultiDayTest::TreeDigest(seriesFolder)).isEmpty());
}

// ---- result settings ---------------------------------------------------------

TEST_F(MultiDayEntryWindowsTest, TheSettingsDialogStoresTheBestStagesCount) {
  // target is the index of the option chosen, 0 for all stages and 1 for the best ones. stored is
  // the count expected after OK, where 0 again means all stages.
  struct Case {
    int storedCount;
    QString openedText;
    int target;
    QString typed;
    int stored;
  };
  // A half is rounded to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Leading blanks and
  // trailing text are ignored, so " 5 stages" gives 5, while x or an empty box gives 0. With
  // target 0 the typed 3 is ignored.
  const Case cases[] = {
      {0, "", 1, "3", 3}, {0, "", 1, "2.5", 2}, {0, "", 1, "3.5", 4}, {0, "", 1, "x", 0},
      {0, "", 1, " 5 stages", 5}, {0, "", 0, "3", 0}, {4, "4", 1, "4", 4}, {4, "4", 1, "", 0},
  };
  for (const Case& c : cases) {
    manager.ResultCalcMethod().setIncludeRaceCount(c.storedCount);
    frmMultiEventResultSetting dialog;
    dialog.DataSet(&manager);
    EXPECT_EQ(dialog.RaceBox()->text(), c.openedText);
    EXPECT_EQ(dialog.TargetOption(1)->isChecked(), c.storedCount != 0);
    dialog.TargetOption(c.target)->setChecked(true);
    dialog.RaceBox()->setText(c.typed);
    dialog.OkButton()->click();
    EXPECT_EQ(manager.ResultCalcMethod().IncludeRaceCount(), c.stored) << c.typed.toStdString();
    // A count of 0 is written to the file as the word all, not as a digit.
    EXPECT_EQ(EventManagerTest::EventFileValue(seriesFolder + "/MultiDayEvent.dat",
                                               "RESULT_CALC_METHOD_INCLUDE_RACE_COUNT"),
              c.stored == 0 ? QString("all") : QString::number(c.stored));
  }
}

TEST_F(MultiDayEntryWindowsTest, TheSettingsDialogOffersRacePointsOnlyWithACalculationStyle) {
  // openedType is the index of the option that should be checked on opening: 0 is simple-time, 1
  // is race-point and 2 is simple-score. The last two fields are what OK must leave in the series.
  struct Case {
    bool withStyle;
    QString storedMethod;
    QString storedStyle;
    int openedType;
    QString storedAfterOk;
    QString styleAfterOk;
  };
  const QString style = "STYLE_calc-race-point_file_test_points";
  // The cases without a style have to come first, because the style file written by the first case
  // that wants one stays for the rest of the loop. A race-point method whose style id matches no
  // style opens as simple-time, and OK then stores that method and clears the id.
  const Case cases[] = {
      {false, "simple-score", "", 0, "simple-time", ""},
      {false, "race-point", style, 0, "simple-time", ""},
      {true, "simple-score", "", 2, "simple-score", ""},
      {true, "simple-time", "", 0, "simple-time", ""},
      {true, "race-point", style, 1, "race-point", style},
      {true, "race-point", "STYLE_gone", 0, "simple-time", ""},
  };
  for (const Case& c : cases) {
    if (c.withStyle) {
      QDir().mkpath(home.Documents() + "/Orvik2/Style");
      QFile file(home.Documents() + "/Orvik2/Style/points.xml");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      // The id of a style is put together from its target, method, type and name, which is how
      // this file becomes STYLE_calc-race-point_file_test_points.
      file.write("<orvik version=\"2.29\"><style><name>points</name><target>calc-race-point</target>"
                 "<method>file</method><type>test</type><command/></style></orvik>");
    }
    // A new manager is built in every round, after the style file has been dealt with, so it meets
    // the styles of this case and not a set gathered earlier.
    clsMultiDayManager series;
    series.DataSet(seriesFolder, nullptr, &config, nullptr);
    ASSERT_TRUE(series.LoadDefinitionFile());
    series.ResultCalcMethod().setMethodName(c.storedMethod);
    series.ResultCalcMethod().setStyleObjectId(c.storedStyle);
    frmMultiEventResultSetting dialog;
    dialog.DataSet(&series);
    EXPECT_EQ(dialog.TypeOption(1)->isEnabled(), c.withStyle);
    EXPECT_TRUE(dialog.TypeOption(c.openedType)->isChecked()) << c.storedMethod.toStdString();
    if (c.withStyle && c.openedType == 1) {
      dialog.show();
      EXPECT_TRUE(SaveWindowScreenshot(dialog, "frmMultiEventResultSetting-style"));
    }
    dialog.OkButton()->click();
    EXPECT_EQ(series.ResultCalcMethod().MethodName(), c.storedAfterOk);
    EXPECT_EQ(series.ResultCalcMethod().StyleObjectId(), c.styleAfterOk);
    EXPECT_EQ(EventManagerTest::EventFileValue(seriesFolder + "/MultiDayEvent.dat", "RESULT_CALC_METHOD_NAME"),
              c.storedAfterOk);
    series.PrepareTerminate();
  }
  // OK writes the name and the stages again unchanged.
  EXPECT_EQ(EventManagerTest::EventFileValue(seriesFolder + "/MultiDayEvent.dat", "MULTI_DAY_EVENT_NAME"), "Small Week");
  EXPECT_EQ(EventManagerTest::EventFileValue(seriesFolder + "/MultiDayEvent.dat", "SINGLE_EVENT_DISPLAY_NAME:S2"), "Day 2");
}

TEST_F(MultiDayEntryWindowsTest, ACountBeyondThe32BitRangeIsRefusedAndNothingStored) {
  manager.ResultCalcMethod().setIncludeRaceCount(2);
  frmMultiEventResultSetting dialog;
  dialog.DataSet(&manager);
  dialog.show();
  EXPECT_TRUE(SaveWindowScreenshot(dialog, "frmMultiEventResultSetting-no-style"));
  dialog.RaceBox()->setText("3000000000");
  dialog.OkButton()->click();
  // 3000000000 is above 2147483647, the largest 32-bit signed value. OK then leaves the dialog
  // open and the stored count at 2, so the user can correct the number.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(manager.ResultCalcMethod().IncludeRaceCount(), 2);
  EXPECT_EQ(frmMultiEventResultSetting::RaceCountOf("2147483647"), 2147483647);
  // No value means the number does not fit, which is different from 0, the count for all stages. A
  // negative number does fit and is taken as 0.
  EXPECT_EQ(frmMultiEventResultSetting::RaceCountOf("2147483648"), std::nullopt);
  EXPECT_EQ(frmMultiEventResultSetting::RaceCountOf("-3"), 0);
  // Enter is OK once the count can be stored; Esc is Cancel.
  EXPECT_TRUE(dialog.OkButton()->isDefault());
  // 3 could be stored, so the count of 2 found afterwards shows that Escape discards the text
  // rather than that the text was refused.
  dialog.RaceBox()->setText("3");
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(manager.ResultCalcMethod().IncludeRaceCount(), 2);
}

// ---- the series XML --------------------------------------------------------------

TEST_F(MultiDayEntryWindowsTest, TheClientSystemAsksTheManagerForTheSeriesComputedAfreshEachTime) {
  auto first = manager.MultiDayXmlData();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->CategoryNameList(), QStringList());
  OrvikClient2::clsXmlData* xmlData = manager.ClientSystemObject()->XmlDataObject();
  ASSERT_NE(xmlData, nullptr);
  const QString precedingBefore = manager.GetPrecedingResults("S2");
  EXPECT_TRUE(precedingBefore.contains("version=\"2.29\"")) << precedingBefore.left(300).toStdString();
  EXPECT_TRUE(precedingBefore.contains("Berg"));
  (*manager.EntryDataTable().Find("MULTI_ENTRY_10"))->setRunnerName1("Renamed");
  // The name was changed in memory alone, with no save and no refresh notice. The new name can
  // appear only if this call builds the XML again from the entry table.
  const QString precedingAfter = manager.GetPrecedingResults("S2");
  EXPECT_TRUE(precedingAfter.contains("Renamed"));
  EXPECT_FALSE(precedingAfter.contains("Berg"));
}

}  // namespace
}  // namespace OrvikEventManager2

namespace OrvikEventManager2 {
namespace {

using MultiDayTest::ShownWindows;

// The fixture series of three working copies of the sample event.
class MultiDaySeriesEntriesTest : public EventManagerTest::EventManagerFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(MultiDayTest::MakeSeriesFolders(temp.Path(), folders)); }
  // The series windows are closed first, because they work with the config member and the
  // temporary folders that go away with the fixture.
  void TearDown() override {
    for (auto* window : ShownWindows<frmMultiEventEdit>()) window->close();
    EventManagerFixture::TearDown();
  }

  // The window deletes itself when closed, so callers keep a plain pointer and must not delete it;
  // TearDown closes whatever is still open.
  frmMultiEventEdit* OpenSeries() {
    auto* window = new frmMultiEventEdit;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->DataSet(folders.series, &config);
    window->show();
    window->LoadData();
    return window;
  }

  // Entry id, class, start number and start time of every runner of a stage
  // folder that carries an entry id, as the folder holds them.
  QStringList StageRunners(const QString& stageFolder) {
    // A separate manager opens the folder, so the result shows what was saved to disk and not what
    // the series manager holds in memory.
    clsSingleEventManager stage;
    stage.DataSet(stageFolder, nullptr, &config);
    // A non-fatal check is used because gtest's ASSERT macros work only in functions that return
    // void.
    EXPECT_TRUE(stage.LoadData());
    QStringList runners;
    for (const auto& runner : stage.RunnerTable())
      if (!runner->MultiDayEntryId().isEmpty())
        runners << QStringLiteral("%1/%2/%3/%4")
                       .arg(runner->MultiDayEntryId(), runner->ClassName())
                       .arg(runner->StartNumber())
                       .arg(runner->StartListStartTime(), 0, 'f', 6);
    stage.PrepareTerminate();
    // Sorting makes two results comparable whatever the order of the runner table. The times are
    // already fixed to six decimals for the same reason.
    runners.sort();
    return runners;
  }

  MultiDayTest::SeriesFolders folders;
  clsManagerConfig config;
};

TEST_F(MultiDaySeriesEntriesTest, TheSeriesWindowOpensTheEntryListSettingsExportAndPrint) {
  frmMultiEventEdit* window = OpenSeries();
  EXPECT_TRUE(SaveWindowScreenshot(*window, "frmMultiEventEdit-totals"));
  window->EntryDataViewButton()->click();
  window->EntryDataViewButton()->click();
  ASSERT_EQ(ShownWindows<frmMultiEventEntryList>().size(), 2) << "each click opens one more";
  frmMultiEventEntryList* list = ShownWindows<frmMultiEventEntryList>()[0];
  EXPECT_EQ(list->parentWidget(), window);
  // The title row and the three entries of the fixture series.
  EXPECT_EQ(list->RowCount(), 4);
  // Columns 0 to 4 are the fixed ones, so 5 is the first stage.
  EXPECT_EQ(list->CellText(0, 5), "Day 1");

  prompt.QueueAnswer(Prompt::Answer::Cancel);
  list->DeleteAllButton()->click();
  EXPECT_EQ(prompt.Records().last().message.text,
            Common::basCommonFunction::GetResourceText("RES_MESSAGE_DELETE_ALL_CONFIRM"));

  window->ResultSettingButton()->click();
  ASSERT_EQ(ShownWindows<frmMultiEventResultSetting>().size(), 1);
  EXPECT_TRUE(ShownWindows<frmMultiEventResultSetting>()[0]->TypeOption(0)->isChecked());

  window->ExportButton()->click();
  window->PrintButton()->click();
  QStringList opened;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* exportWindow = qobject_cast<OrvikClientCtrl2::ExportWindow*>(widget);
    if (!exportWindow || !exportWindow->isVisible()) continue;
    // File export and print share a base class, so the class name tells them apart and the panel's
    // target type shows that both work on the multi-day totals. The list is sorted afterwards
    // because the order of top-level widgets is not fixed.
    opened << QString::fromLatin1(exportWindow->metaObject()->className()) + ":" + exportWindow->Panel()->TargetType();
    EXPECT_TRUE(SaveWindowScreenshot(*exportWindow, QString::fromLatin1(exportWindow->metaObject()->className())
                                                        .section("::", -1) + "-multi-day"));
    exportWindow->close();
  }
  opened.sort();
  EXPECT_EQ(opened, (QStringList{"OrvikClientCtrl2::frmFileExport:multi-day",
                                 "OrvikClientCtrl2::frmPrintExport:multi-day"}));
}

TEST_F(MultiDaySeriesEntriesTest, AnImportWithApplyPutsTheEntriesIntoEveryStageAndAgainChangesNothing) {
  frmMultiEventEdit* window = OpenSeries();
  clsMultiDayManager& manager = *window->MultiDayManager();
  // Entry 4 runs every stage with its own start number and time; entry 5
  // wants number 101, which runner 101 of every stage holds.
  const QString file = temp.Path() + "/import.csv";
  QFile csv(file);
  ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
  csv.write("Entry ID,Class,Name,Club,Card Number,Entry:D1,Stno:D1,Start:D1,Entry:D2,Stno:D2,Start:D2,"
            "Entry:D3,Stno:D3,Start:D3\r\n"
            "4,M21E,New Runner,Club,5555,1,501,10:30:00,1,502,11:00:00,1,503,11:30:00\r\n"
            "5,M21E,Taken Number,Club,,1,101,,,,,,,\r\n");
  csv.close();
  int finished = 0;
  QObject::connect(&manager, &clsMultiDayManager::LoadInitialSingleEventDataFinished, window, [&] { ++finished; });
  frmMultiEventEntryList list(window);
  list.DataSet(&manager);
  prompt.QueueFiles({file});
  WhenModalShows<frmMultiEventImportEntry>([](frmMultiEventImportEntry& dialog) {
    dialog.MergeOption()->setChecked(true);
    dialog.OkButton()->click();
  });
  list.ImportButton()->click();
  // The signal has to come once for the whole import, not once per stage, and before the click
  // returns. The stage folders are read from disk right after this.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(manager.EntryDataTable().Count(), 5);
  for (int day = 1; day <= 3; ++day) {
    const QStringList runners = StageRunners(folders.stages[day - 1]);
    // Day 1 gives number 501 and 630 / 1440 = 0.437500, day 2 gives 502 and 0.458333, day 3 gives
    // 503 and 0.479167, matching the times 10:30, 11:00 and 11:30 in the file.
    const QString expected = QStringLiteral("4/M21E/%1/%2")
                                 .arg(500 + day)
                                 .arg((10 * 60 + 30 * day) / 1440.0, 0, 'f', 6);
    EXPECT_TRUE(runners.contains(expected)) << day << ": " << runners.join(" ").toStdString();
    EXPECT_TRUE(std::none_of(runners.begin(), runners.end(),
                             [](const QString& runner) { return runner.startsWith("5/"); }))
        << "number 101 is taken";
  }
  const QStringList messages = prompt.MessageTexts();
  // Entry 5 is entered for D1 alone, so the clash over number 101 is reported a single time. The
  // entry still counts in the series table, which is why that holds five.
  EXPECT_EQ(messages.filter("101 is already used").size(), 1) << messages.join("|").toStdString();

  // The same list merged again changes no runner of any stage.
  QStringList before;
  for (const QString& stage : folders.stages) before << StageRunners(stage);
  prompt.QueueFiles({file});
  WhenModalShows<frmMultiEventImportEntry>([](frmMultiEventImportEntry& dialog) {
    dialog.MergeOption()->setChecked(true);
    dialog.OkButton()->click();
  });
  list.ImportButton()->click();
  QStringList after;
  for (const QString& stage : folders.stages) after << StageRunners(stage);
  EXPECT_EQ(after, before);

  // A console serves stage 2 and a node that joins it holds the same
  // multi-day entries, with their classes, start numbers and start times.
  const QStringList stage2 = StageRunners(folders.stages[1]);
  QTemporaryDir consoleHome;
  ClassCourseTest::ServeAndJoin(folders.stages[1], consoleHome.path(), [&](const OrvikClient2::clsMainData& main) {
    // Formats the node's runners exactly as StageRunners does, so the two lists can be compared as
    // they are. Any difference between the two formats would make the wait below fail.
    const auto nodeRunners = [&main] {
      QStringList runners;
      for (const auto& runner : *main.RunnerDataTable())
        if (!runner->MultiDayEntryId().isEmpty())
          runners << QStringLiteral("%1/%2/%3/%4")
                         .arg(runner->MultiDayEntryId(), runner->ClassName())
                         .arg(runner->StartNumber())
                         .arg(runner->StartListStartTime(), 0, 'f', 6);
      runners.sort();
      return runners;
    };
    // The runners reach the node over the network some time after it joins, so the comparison is
    // repeated until it holds or the wait gives up.
    EXPECT_TRUE(OrvikClientCtrl2::NetViewsTest::WaitFor([&] { return nodeRunners() == stage2; }))
        << nodeRunners().join(" ").toStdString() << " | " << stage2.join(" ").toStdString();
    EXPECT_TRUE(stage2.contains(QStringLiteral("4/M21E/502/%1").arg(11 * 60 / 1440.0, 0, 'f', 6)));
  });
}

// The entries of a class list of the totals as "id:rank".
QString TotalLines(const OrvikClient2::clsMultiDayResultData& totals, const QString& classObjectId) {
  // A class without a list gives the text "no list", which keeps it apart from a class whose list
  // is empty. Items are counted from 1.
  const auto list = totals.ClassResultList(classObjectId);
  if (!list) return QStringLiteral("no list");
  QStringList lines;
  for (int i = 1; i <= list->Count(); ++i)
    lines << list->Item(i)->EntryData()->EntryId() + ':' + QString::number(list->Item(i)->Rank());
  return lines.join(' ');
}

TEST_F(MultiDaySeriesEntriesTest, AStyleOfTheSeriesExportsItsTotalsComputedAtEachCall) {
  const QString styles = home.Documents() + "/Orvik2/Style/";
  QDir().mkpath(styles);
  QFile sheet(styles + "Totals.xsl");
  ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
  // Prints each class name and then a rank=object-id pair for every entry, so one line of text
  // shows the complete ranking.
  sheet.write(R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text"/>
<xsl:template match="/"><xsl:for-each select="orvik/export/multi-day-classes/multi-day-class">
<xsl:value-of select="name"/>:<xsl:for-each select="result-list/multi-day-entry"><xsl:text> </xsl:text><xsl:value-of
select="@rank"/>=<xsl:value-of select="@object-id"/></xsl:for-each><xsl:text>\n</xsl:text>
</xsl:for-each></xsl:template>
</xsl:stylesheet>)");
  sheet.close();
  QFile style(styles + "totals.xml");
  ASSERT_TRUE(style.open(QIODevice::WriteOnly));
  // The id used further down, STYLE_multi-day_file_test_totals, follows from the target, method,
  // type and name given here. The folder $style\Out ends up as Out below the style folder, where
  // the output is read.
  style.write(R"(<orvik version="2.29"><style><name>totals</name><target>multi-day</target><method>file</method>
<type>test</type><command><export><folder>$style\Out</folder><file-name>totals.txt</file-name>
<transform method="ascii-text">Totals.xsl</transform></export></command></style></orvik>)");
  style.close();
  clsMultiDayManager manager;
  manager.DataSet(folders.series, nullptr, &config, nullptr);
  ASSERT_TRUE(manager.LoadDefinitionFile());
  ASSERT_TRUE(manager.LoadEntryAndResult());
  OrvikClient2::clsClientSystem& clientSystem = *manager.ClientSystemObject();
  OrvikClient2::clsStyleItem* item =
      clientSystem.LocalSystemObject()->StyleDataObject()->StyleItem("STYLE_multi-day_file_test_totals");
  ASSERT_NE(item, nullptr);
  const QString output = styles + "Out/totals.txt";
  ASSERT_TRUE(clientSystem.XmlDataObject()->ApplyStyle(item, QString(), false, true))
      << prompt.MessageTexts().join('\n').toStdString();
  // Reads the file again at each call. A file that cannot be opened gives an empty string, so the
  // comparison fails with a readable message.
  const auto exported = [&] {
    QFile file(output);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  };
  EXPECT_EQ(exported().trimmed(), "M21E: 1=MULTI_ENTRY_2 2=MULTI_ENTRY_1 3=MULTI_ENTRY_3");
  // Entry 3 turns out faster on day 1: the next export ranks it first.
  (*manager.EntryDataTable().Find("MULTI_ENTRY_3"))->EventResult("D1")->setResult("0:20:00");
  ASSERT_TRUE(clientSystem.XmlDataObject()->ApplyStyle(item, QString(), false, true));
  // Only the result in memory was changed, and nothing was saved or reloaded. Entry 3 moves to
  // rank 1 and pushes entries 2 and 1 down by one, so the totals were computed again for this
  // export.
  EXPECT_EQ(exported().trimmed(), "M21E: 1=MULTI_ENTRY_3 2=MULTI_ENTRY_2 3=MULTI_ENTRY_1");
  EXPECT_TRUE(prompt.Records().isEmpty()) << prompt.MessageTexts().join('\n').toStdString();
  manager.PrepareTerminate();
}

TEST_F(MultiDaySeriesEntriesTest, ThePrecedingResultsOfAStageReadBackIntoTheTotalsOfTheDaysBefore) {
  clsMultiDayManager manager;
  manager.DataSet(folders.series, nullptr, &config, nullptr);
  ASSERT_TRUE(manager.LoadDefinitionFile());
  ASSERT_TRUE(manager.LoadEntryAndResult());
  // The stages are loaded before the XML is requested, so the results of day 1 are there to be
  // written into the preceding results of D2.
  manager.LoadInitialSingleEventData();
  const QString text = manager.GetPrecedingResults("D2");
  ASSERT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-16\"?>")) << text.left(80).toStdString();
  EXPECT_TRUE(text.contains("<orvik version=\"2.29\" type=\"application/orvik+xml\">"));
  const QString file = temp.Path() + "/preceding.xml";
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  // The text declares itself as UTF-16, so the file needs the byte order mark and two bytes per
  // character to agree with its own declaration.
  out.write("\xff\xfe");
  out.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  out.close();
  OrvikClient2::clsMultiDayParsed parsed;
  parsed.DataSet(file);
  EXPECT_EQ(parsed.LastError().message, "");
  EXPECT_EQ(parsed.ThisMultiDayEventId(), "D2");
  EXPECT_EQ(parsed.EntryDataTable().Count(), 3);
  const auto dayOne = manager.SumUpResults();
  const auto readBack = parsed.SumUpResults(nullptr);
  EXPECT_EQ(TotalLines(*readBack, "MULTI_CLASS_M21E"), TotalLines(*dayOne, "MULTI_CLASS_M21E"));
  // The fixed ranking guards the comparison above it, which would also hold if both sides had no
  // list for the class.
  EXPECT_EQ(TotalLines(*dayOne, "MULTI_CLASS_M21E"), "2:1 1:2 3:3");
  manager.PrepareTerminate();
}

}  // namespace
}  // namespace OrvikEventManager2
