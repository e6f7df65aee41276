/*
 * Drives the multi-day windows the way a user would, by clicking their buttons and filling in
 * their dialogs, and checks the outcome in the grids, the manager and the files of the series
 * folder. A series comes either from the start window or from a folder prepared on disk, and its
 * window then hands out the manager and lists that the tests work on. Modal dialogs are answered
 * by handlers set up before the click that opens them. Windows are deleted late, so tests that
 * check for their end first run the pending deletions.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>

#include "client/multiday/clsMultiDayEventData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/ViewGrid.h"
#include "eventmanager/classes/frmSort.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/multiday/ctlMultiClassList.h"
#include "eventmanager/multiday/ctlMultiEventList.h"
#include "eventmanager/multiday/frmManagerError.h"
#include "eventmanager/multiday/frmMultiEventAdd.h"
#include "eventmanager/multiday/frmMultiEventEdit.h"
#include "eventmanager/multiday/frmNewMultiEventEdit.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/startup/ctlMultiEventSelect.h"
#include "eventmanager/startup/ctlSingleEventSelect.h"
#include "eventmanager/startup/frmEventSelect.h"
#include "eventmanager/startup/frmNewSingleEvent.h"
#include "eventmanager/window/frmSingleEventEdit.h"
#include "tests/eventmanager/EventManagerTestSupport.h"
#include "tests/eventmanager/multiday/MultiDaySeriesFixture.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2 {
namespace {

using EventManagerTest::WaitFor;
using EventManagerTest::WhenModalShows;
using MultiDayTest::ShownWindows;
using Platform::Prompt;

// Row 0 holds the headings, so reading starts at row 1 and index i of the result is grid row i +
// 1. A grid with a rowCount of 2 gives one text.
QStringList Column(const OrvikClientCtrl2::ViewGrid& grid, int column) {
  QStringList texts;
  for (int row = 1; row < grid.rowCount(); ++row) texts << grid.Text(row, column);
  return texts;
}

class MultiDayWindowsTest : public EventManagerTest::EventManagerFixture {
 protected:
  // A failed ASSERT leaves a test early with its windows still open, so they are closed here,
  // ahead of the base fixture's own teardown.
  void TearDown() override {
    for (auto* window : ShownWindows<frmMultiEventEdit>()) window->close();
    for (auto* window : ShownWindows<frmEventSelect>()) window->close();
    for (auto* window : ShownWindows<frmManagerError>()) window->close();
    EventManagerFixture::TearDown();
  }

  // The start window's multi-day tab makes a new series by name; the series
  // window it hands over to is returned.
  frmMultiEventEdit* NewSeriesFromStartWindow(const QString& name) {
    auto* start = new frmEventSelect;
    start->show();
    start->Tabs()->setCurrentIndex(1);
    // The handler has to be in place before the button is clicked: the click runs the modal dialog
    // and returns once it has closed.
    WhenModalShows<frmNewMultiEventEdit>([name](frmNewMultiEventEdit& dialog) {
      EXPECT_TRUE(SaveWindowScreenshot(dialog, QStringLiteral("frmNewMultiEventEdit-new")));
      EXPECT_EQ(dialog.windowTitle(), "New multi-day event");
      dialog.NameBox()->setText(name);
      dialog.OkButton()->click();
    });
    start->MultiChooser()->NewButton()->click();
    EXPECT_TRUE(WaitFor([] { return !ShownWindows<frmMultiEventEdit>().isEmpty(); }));
    // Gives null when no series window appeared, which the caller must check before using it.
    return ShownWindows<frmMultiEventEdit>().value(0);
  }

  // Opens a series folder in a series window of its own.
  frmMultiEventEdit* OpenSeries(const QString& folder) {
    auto* window = new frmMultiEventEdit;
    // Closing the window also frees it, but through a deferred deletion: the pointer stays valid
    // until DeferredDelete events are processed. Tests that watch for the end hold a QPointer and
    // send those events themselves.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->DataSet(folder, &config);
    window->show();
    // Loading comes last, after the folder is set and the window is visible. Callers read the
    // grids and labels as soon as this returns, without waiting.
    window->LoadData();
    return window;
  }

  // Adds a stage through the add-stage dialog: its folder becomes the
  // chooser's last folder, which OK confirms. `check` sees the dialog first.
  // True when the dialog stayed open after the folder was chosen.
  bool AddStage(ctlMultiEventList& list, const QString& folder, const QString& id,
                const QString& displayName,
                std::function<void(frmMultiEventAdd&)> check = nullptr) {
    config.setLastEventFolder(folder);
    // The handler captures by copy, so the flag is shared through a pointer; a plain bool would
    // leave the result in the handler's own copy.
    auto stayedOpen = std::make_shared<bool>(false);
    WhenModalShows<frmMultiEventAdd>([=](frmMultiEventAdd& dialog) {
      if (check) check(dialog);
      // Null and empty differ here: QString() keeps what the dialog proposes, while "" is typed in
      // and clears the box. The same holds for the display name.
      if (!id.isNull()) dialog.EventIdBox()->setText(id);
      if (!displayName.isNull()) dialog.DisplayNameBox()->setText(displayName);
      dialog.FolderChooser()->OkButton()->click();
      *stayedOpen = dialog.isVisible();
      // A dialog that refused the input must still be closed, or the click that opened it would
      // not return.
      if (dialog.isVisible()) dialog.CancelButton()->click();
    });
    list.AddButton()->click();
    return *stayedOpen;
  }

  // Shared by the windows and AddStage, which passes a stage folder to the dialog through the last
  // event folder stored here.
  clsManagerConfig config;
};

TEST_F(MultiDayWindowsTest, ANewSeriesOpensItsWindowAndTakesStagesThroughTheAddStageDialog) {
  QStringList samples;
  for (int day = 1; day <= 3; ++day) samples << CopySampleEvent(QStringLiteral("Day %1").arg(day));
  frmMultiEventEdit* window = NewSeriesFromStartWindow(QStringLiteral("Spring Week"));
  ASSERT_NE(window, nullptr);
  clsMultiDayManager& manager = *window->MultiDayManager();
  const QString seriesFolder = config.DefaultMultiDayDataFolder() + "Spring Week";
  EXPECT_EQ(manager.FolderPath(), seriesFolder);
  EXPECT_TRUE(QFile::exists(seriesFolder + "/MultiDayEvent.dat"));
  EXPECT_EQ(config.LastMultiDayFolder(), seriesFolder);
  EXPECT_TRUE(ShownWindows<frmEventSelect>().isEmpty());
  EXPECT_EQ(window->SeriesNameLabel()->text(), "Spring Week");
  EXPECT_TRUE(window->MainPanel()->isVisible());
  EXPECT_TRUE(window->EditNameButton()->isEnabled());
  EXPECT_EQ(window->EntryCountLabel()->text(), "0 entries");
  ctlMultiEventList& list = *window->EventList();
  // The heading row and one blank row make 2, so an empty list still shows a line; the class list
  // below does the same.
  EXPECT_EQ(list.Grid()->rowCount(), 2) << "one blank row";
  EXPECT_FALSE(list.DeleteButton()->isEnabled());
  EXPECT_EQ(window->ClassList()->Grid()->rowCount(), 2);
  EXPECT_FALSE(window->ClassList()->DeleteButton()->isEnabled());

  // Each row passes from its empty name through "-- Loading --" to the stage's name.
  QStringList seen;
  // The text is read while the signal is being sent, as it is replaced once the stage has loaded.
  // The row is looked up by id: Day2 has index 1 in the column, hence grid row 2. An id not yet in
  // the grid would give index -1 and so read the heading row, failing the comparison below.
  QObject::connect(&manager, &clsMultiDayManager::SingleEventDataLoading, window, [&](const QString& id) {
    seen << id + ":" + list.Grid()->Text(1 + Column(*list.Grid(), 0).indexOf(id), 2);
  });
  bool shotLoading = false;
  // Connected second, so it runs after the text above has been recorded. The flag is set by the
  // first screenshot that succeeds, and later stages then skip it.
  QObject::connect(&manager, &clsMultiDayManager::SingleEventDataLoading, window, [&] {
    if (!shotLoading) shotLoading = SaveWindowScreenshot(*window, "frmMultiEventEdit-loading");
  });
  for (int day = 1; day <= 3; ++day) {
    // Null id and name leave the dialog's proposals standing, so the stages get Day1, Day2 and
    // Day3 as both id and display name.
    AddStage(list, samples[day - 1], QString(), QString(), [day](frmMultiEventAdd& dialog) {
      EXPECT_EQ(dialog.EventIdBox()->text(), QStringLiteral("Day%1").arg(day));
      EXPECT_EQ(dialog.DisplayNameBox()->text(), QStringLiteral("Day%1").arg(day));
      if (day == 1) {
        EXPECT_TRUE(SaveWindowScreenshot(dialog, "frmMultiEventAdd"));
      }
    });
  }
  EXPECT_TRUE(shotLoading);
  EXPECT_EQ(seen, (QStringList{"Day1:-- Loading --", "Day2:-- Loading --", "Day3:-- Loading --"}));
  EXPECT_EQ(Column(*list.Grid(), 0), (QStringList{"Day1", "Day2", "Day3"}));
  EXPECT_EQ(Column(*list.Grid(), 1), (QStringList{"2026/04/19", "2026/04/19", "2026/04/19"}));
  EXPECT_EQ(list.Grid()->Text(1, 2), QString::fromUtf8("北山春季ミドル大会 2026"));
  EXPECT_TRUE(list.DeleteButton()->isEnabled());
  // The test itself saves nothing: adding a stage through the dialog has already written its
  // folder to the definition file.
  EXPECT_EQ(EventManagerTest::EventFileValue(seriesFolder + "/MultiDayEvent.dat", "SINGLE_EVENT:Day3"),
            samples[2]);
  EXPECT_TRUE(SaveWindowScreenshot(*window, "frmMultiEventEdit-loaded"));
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

TEST_F(MultiDayWindowsTest, TheAddStageDialogRefusesTakenIdsFoldersAndIdsThatCannotNameAFile) {
  QStringList samples;
  for (int day = 1; day <= 4; ++day) samples << CopySampleEvent(QStringLiteral("Day %1").arg(day));
  QDir().mkpath(temp.Path() + "/series");
  frmMultiEventEdit* window = OpenSeries(temp.Path() + "/series");
  ASSERT_EQ(prompt.MessageTexts().size(), 1) << "no definition yet";
  // This first window has no definition to work with. It is closed before a manager without a
  // window writes one to the same folder, and the series is then opened again.
  window->close();
  clsMultiDayManager creator;
  creator.DataSet(temp.Path() + "/series", nullptr, &config, nullptr);
  // The gap in the ids matters. With two stages held the next proposal would be Day3, which is
  // taken, so the dialog opens with both boxes empty even though the chosen folder is Day 4.
  creator.AddSingleEvent("Day1", samples[0], "");
  creator.AddSingleEvent("Day3", samples[2], "");
  creator.SaveDefinitionFile();
  creator.PrepareTerminate();
  window = OpenSeries(temp.Path() + "/series");
  ctlMultiEventList& list = *window->EventList();
  clsMultiDayManager& manager = *window->MultiDayManager();

  // The check sees the empty boxes before "day1" is typed. Ids are compared without regard to
  // case, so "day1" clashes with Day1.
  AddStage(list, samples[3], "day1", "D", [](frmMultiEventAdd& dialog) {
    EXPECT_EQ(dialog.EventIdBox()->text(), "") << "Day3 is taken";
    EXPECT_EQ(dialog.DisplayNameBox()->text(), "");
  });
  EXPECT_EQ(prompt.MessageTexts().last(), "day1 is already used.");
  // The id Day4 is free, so this refusal is due to the folder, whose name differs from that of the
  // first stage in letter case alone.
  AddStage(list, CopySampleEvent("DAY 1"), "Day4", "D");
  EXPECT_TRUE(prompt.MessageTexts().last().endsWith("DAY 1 is already used."))
      << prompt.MessageTexts().last().toStdString();
  // Kept open: an empty display name, an id that could name a file elsewhere.
  for (const auto& [id, display] : {std::pair<QString, QString>{"Day4", ""}, {"", "D"}, {"../Day4", "D"}, {"a:b", "D"}})
    EXPECT_TRUE(AddStage(list, samples[3], id, display)) << id.toStdString();
  // None of the refused attempts may have left a stage behind: the two written by the creator are
  // still all there is.
  EXPECT_EQ(manager.SingleEventCount(), 2);
  // The folder that was turned down with bad ids is accepted with a good one, which also shows
  // that an underscore is allowed in an id.
  EXPECT_FALSE(AddStage(list, samples[3], "Day_4", "Day 4"));
  EXPECT_EQ(manager.SingleEventCount(), 3);
}

TEST_F(MultiDayWindowsTest, DeletingAStageAsksNothingAndRemovesItsResultFile) {
  MultiDayTest::SeriesFolders folders;
  ASSERT_TRUE(MultiDayTest::MakeSeriesFolders(temp.Path(), folders));
  // The date cells keep their "/" whatever the locale writes between date parts.
  const QLocale locale;
  // The default locale is process-wide, so it is changed just while the window opens and fills its
  // date cells, then put back so that other tests do not inherit it.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  frmMultiEventEdit* window = OpenSeries(folders.series);
  QLocale::setDefault(locale);
  ctlMultiEventList& list = *window->EventList();
  ASSERT_EQ(Column(*list.Grid(), 0), (QStringList{"D1", "D2", "D3"}));
  EXPECT_EQ(Column(*list.Grid(), 1), (QStringList{"2024/05/08", "2024/05/09", "2024/05/10"}));
  EXPECT_EQ(Column(*list.Grid(), 2), (QStringList{"Spring Day 1", "Spring Day 2", "Spring Day 3"}));
  EXPECT_EQ(Column(*list.Grid(), 4), (QStringList{"OK", "OK", "OK"}));
  // The fixture writes a result file for D1 alone, so the other two stages have a blank cell here.
  EXPECT_EQ(Column(*list.Grid(), 5), (QStringList{"OK", "", ""}));
  EXPECT_EQ(window->EntryCountLabel()->text(), "3 entries");
  // Row 1 is the first row below the headings, which is D1, the stage that has a result file to
  // remove.
  list.Grid()->SelectRow(1);
  list.DeleteButton()->click();
  EXPECT_EQ(Column(*list.Grid(), 0), (QStringList{"D2", "D3"}));
  EXPECT_FALSE(QFile::exists(folders.series + "/MultiDayResult_D1.dat"));
  EXPECT_TRUE(EventManagerTest::EventFileValue(folders.series + "/MultiDayEvent.dat", "SINGLE_EVENT:D1").isEmpty());
  // Covers the whole test up to here: neither opening the series nor deleting the stage brought up
  // a prompt.
  EXPECT_TRUE(prompt.Records().isEmpty());
  // Here the stage goes straight to the manager and the entry notice is sent by hand. The label
  // has to stay at the three entries of the entry file.
  window->MultiDayManager()->AddSingleEvent("X9", "/none", "");
  window->MultiDayManager()->NoticeEntryDataRefreshed();
  EXPECT_EQ(window->EntryCountLabel()->text(), "3 entries");
}

TEST_F(MultiDayWindowsTest, TheClassListAddsDeletesAndOrdersThroughTheManager) {
  MultiDayTest::SeriesFolders folders;
  ASSERT_TRUE(MultiDayTest::MakeSeriesFolders(temp.Path(), folders));
  frmMultiEventEdit* window = OpenSeries(folders.series);
  ctlMultiClassList& classes = *window->ClassList();
  ASSERT_EQ(Column(*classes.Grid(), 0), QStringList{"M21E"});
  EXPECT_EQ(Column(*classes.Grid(), 1), QStringList{"3"});
  // "m21e" is refused because M21E exists and case is ignored. "W21 " with its trailing blank
  // counts as a class of its own beside "W21", so three of the four texts are added.
  for (const char* typed : {"m21e", "W21", "W21 ", "M20"}) {
    prompt.QueueText(QString::fromLatin1(typed));
    classes.AddButton()->click();
  }
  // An empty optional stands for a text prompt that was cancelled, which must add no class.
  prompt.QueueText(std::nullopt);
  classes.AddButton()->click();
  EXPECT_EQ(Column(*classes.Grid(), 0), (QStringList{"M21E", "W21", "W21 ", "M20"}));
  EXPECT_EQ(Column(*classes.Grid(), 1), (QStringList{"3", "0", "0", "0"}));
  EXPECT_TRUE(SaveWindowScreenshot(classes, "ctlMultiClassList"));
  // Row 2 is "W21". Its near twin "W21 " must survive, so the deletion has to match the name
  // exactly, in the grid as well as in the class file.
  classes.Grid()->SelectRow(2);
  classes.DeleteButton()->click();
  EXPECT_EQ(Column(*classes.Grid(), 0), (QStringList{"M21E", "W21 ", "M20"}));
  EXPECT_EQ(EventManagerTest::EventFileLines(folders.series + "/MultiDayClass.dat"),
            (QStringList{"Class", "M21E", "W21 ", "M20"}));

  for (const bool ok : {false, true}) {
    // The first round cancels and must leave the order alone; the second confirms. The sort window
    // is not modal, so the click returns with it open and it is found among the shown windows.
    classes.SortButton()->click();
    auto sorts = ShownWindows<frmSort>();
    ASSERT_EQ(sorts.size(), 1);
    EXPECT_EQ(sorts[0]->SortType(), frmSort::kSortMultiDayClasses);
    // "W21 " is left out of the typed order on purpose of the check below: on OK the named classes
    // come first as typed, and the unnamed one follows instead of being dropped.
    sorts[0]->SortText()->setPlainText("M20\nM21E\n");
    (ok ? sorts[0]->OkButton() : sorts[0]->CancelButton())->click();
    // No event loop runs between the rounds, so pending deletions are carried out here before the
    // next round looks for its one sort window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Column(*classes.Grid(), 0), ok ? (QStringList{"M20", "M21E", "W21 "})
                                             : (QStringList{"M21E", "W21 ", "M20"}));
  }
  EXPECT_EQ(EventManagerTest::EventFileLines(folders.series + "/MultiDayClass.dat"),
            (QStringList{"Class", "M20", "M21E", "W21 "}));
}

TEST_F(MultiDayWindowsTest, RenamingCleansTheNameAndABlankNameKeepsTheDialogOpen) {
  MultiDayTest::SeriesFolders folders;
  ASSERT_TRUE(MultiDayTest::MakeSeriesFolders(temp.Path(), folders));
  frmMultiEventEdit* window = OpenSeries(folders.series);
  bool stayedOpen = false;
  WhenModalShows<frmNewMultiEventEdit>([&](frmNewMultiEventEdit& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Multi-day event name");
    EXPECT_EQ(dialog.NameBox()->text(), "Spring Week");
    EXPECT_TRUE(SaveWindowScreenshot(dialog, "frmNewMultiEventEdit-rename"));
    // Blanks alone count as no name: OK leaves the dialog open, and after Cancel the definition
    // file still has the old name.
    dialog.NameBox()->setText("   ");
    dialog.OkButton()->click();
    stayedOpen = dialog.isVisible();
    dialog.CancelButton()->click();
  });
  window->EditNameButton()->click();
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(EventManagerTest::EventFileValue(folders.series + "/MultiDayEvent.dat", "MULTI_DAY_EVENT_NAME"),
            "Spring Week");
  WhenModalShows<frmNewMultiEventEdit>([](frmNewMultiEventEdit& dialog) {
    // The colon and the quotes are dropped and the outer blanks trimmed, which gives "Spring
    // Week". That equals the name already set, so it is the change to "Summer" further down that
    // shows a new name reaching the label and the file.
    dialog.NameBox()->setText(" Spring: \"Week\" ");
    dialog.OkButton()->click();
  });
  window->EditNameButton()->click();
  EXPECT_EQ(window->SeriesNameLabel()->text(), "Spring Week");
  EXPECT_EQ(window->MultiDayManager()->MultiDayEventName(), "Spring Week");
  WhenModalShows<frmNewMultiEventEdit>([](frmNewMultiEventEdit& dialog) {
    dialog.NameBox()->setText("Summer");
    dialog.OkButton()->click();
  });
  window->EditNameButton()->click();
  EXPECT_EQ(window->SeriesNameLabel()->text(), "Summer");
  EXPECT_EQ(EventManagerTest::EventFileValue(folders.series + "/MultiDayEvent.dat", "MULTI_DAY_EVENT_NAME"),
            "Summer");
}

TEST_F(MultiDayWindowsTest, AFolderWithoutDefinitionShowsOneMessageAndOnlyClose) {
  QDir().mkpath(temp.Path() + "/empty");
  frmMultiEventEdit* window = OpenSeries(temp.Path() + "/empty");
  // The complete list is compared, so a second message would fail the test as well as a different
  // one.
  ASSERT_EQ(prompt.MessageTexts(), QStringList{"The file \"MultiDayEvent.dat\" was not found."});
  EXPECT_FALSE(window->MainPanel()->isVisible());
  EXPECT_FALSE(window->EditNameButton()->isEnabled());
  EXPECT_TRUE(window->WaitLabel()->isVisible());
  EXPECT_TRUE(SaveWindowScreenshot(*window, "frmMultiEventEdit-no-definition"));
  // The QPointer turns null when the window is destroyed. Close merely schedules that, so the
  // deferred deletions are run before the check.
  QPointer<frmMultiEventEdit> closing = window;
  window->CloseButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(closing);
}

TEST_F(MultiDayWindowsTest, AnEntryFileWithErrorsOpensOneErrorWindowAndNoStageLoads) {
  MultiDayTest::SeriesFolders folders;
  ASSERT_TRUE(MultiDayTest::MakeSeriesFolders(temp.Path(), folders));
  QFile entry(folders.series + "/MultiDayEntry.dat");
  ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
  // The first data row is sound, while the second begins with a tab and so has an empty entry id.
  // That one bad row is enough to keep the stages from loading.
  entry.write(QByteArray("Entry Id\tClass\r\n1\tM21E\r\n\tM21E\r\n"));
  // Closing flushes the text to disk, which must happen before the window reads the file.
  entry.close();
  frmMultiEventEdit* window = OpenSeries(folders.series);
  const auto errors = ShownWindows<frmManagerError>();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0]->parentWidget(), window);
  EXPECT_TRUE(errors[0]->ErrorText().contains("MultiDayEntry.dat"));
  EXPECT_TRUE(window->MainPanel()->isVisible());
  EXPECT_EQ(Column(*window->EventList()->Grid(), 2), (QStringList{"Spring Day 1", "Spring Day 2", "Spring Day 3"}))
      << "the names of the definition file only";
  // A null runner table means the stage was not read, although the definition still lists it and
  // the grid shows its name.
  EXPECT_FALSE(window->MultiDayManager()->SingleEventData("D1")->RunnerTable()) << "stages not loaded";
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(SaveWindowScreenshot(*window, "frmMultiEventEdit-under-data-error"));
  EXPECT_TRUE(SaveWindowScreenshot(*errors[0], "frmManagerError-over-series"));
}

// The window shuts its manager's client system down before releasing it.
TEST_F(MultiDayWindowsTest, OpeningAndClosingTheSeriesWindowLeavesNothingBehind) {
  MultiDayTest::SeriesFolders folders;
  ASSERT_TRUE(MultiDayTest::MakeSeriesFolders(temp.Path(), folders));
  // Files by path; pipes and event descriptors only by count, since Qt's
  // pooled threads come and go on their own.
  const auto openFiles = [] {
    QStringList files;
    // Links to pipes and sockets do not start with a slash and are dropped by the filter, as is
    // the /proc entry that listing this folder opens itself. QDir::System is needed for links
    // whose target does not exist as a file, which the count below has to include.
    for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
      if (const QString target = fd.symLinkTarget(); target.startsWith(u'/') && !target.startsWith("/proc/"))
        files << target;
    files.sort();
    return files;
  };
  const auto descriptors = [] { return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(); };
  const auto objects = [] { return QApplication::topLevelWidgets().size(); };
  // One round first, so that what stays for the process's life is there.
  OpenSeries(folders.series)->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const auto filesBefore = openFiles();
  const auto descriptorsBefore = descriptors();
  const auto windowsBefore = objects();
  // Sets the margin for the descriptor check: one descriptor left per window would add 50 and fail
  // the "less than 50" test, while a few from pooled threads pass.
  constexpr int kRounds = 50;
  for (int round = 0; round < kRounds; ++round) {
    QPointer<frmMultiEventEdit> window = OpenSeries(folders.series);
    QPointer<clsMultiDayManager> manager = window->MultiDayManager();
    ASSERT_NE(manager->ClientSystemObject(), nullptr);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Stops at the first round that leaves a window or manager alive, since the counts after the
    // loop would then say little.
    ASSERT_FALSE(window);
    ASSERT_FALSE(manager);
  }
  EXPECT_EQ(openFiles().join(u'\n').toStdString(), filesBefore.join(u'\n').toStdString());
  EXPECT_LT(descriptors() - descriptorsBefore, kRounds) << "a descriptor left behind by every window";
  EXPECT_EQ(objects(), windowsBefore);
}

TEST_F(MultiDayWindowsTest, TheSeriesWindowInJapanese) {
  QFile ini(texts.Folder() + "Orvik2.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("LANGUAGE=ja\r\n");
  ini.close();
  // The copy fails if the source is missing, for instance when ORVIK_SOURCE_DIR is not set, or if
  // the target already exists. The ASSERT then ends the test before any window opens.
  ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ORVIK_SOURCE_DIR") + "/resources/resource-ja.txt",
                          texts.Folder() + "resource-ja.txt"));
  // Texts already looked up would stay in their earlier language, so they are reset after the
  // language file and the Japanese texts are in place and before the window is made.
  Common::basCommonFunction::ResetResourceTexts();
  MultiDayTest::SeriesFolders folders;
  ASSERT_TRUE(MultiDayTest::MakeSeriesFolders(temp.Path(), folders));
  frmMultiEventEdit* window = OpenSeries(folders.series);
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("複数日大会"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, "frmMultiEventEdit-ja"));
}

}  // namespace
}  // namespace OrvikEventManager2
