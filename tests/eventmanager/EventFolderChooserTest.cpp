/*
 * Drives the single event and multi-day folder choosers through their own controls and checks
 * which folder they report through Selected and which one they record. Each test prepares folders
 * and the remembered folder first, then hands the config to the chooser with DataSet, opens the
 * list and picks an entry or presses OK. File dialogs and the file browser are replaced by the
 * fixture's prompt and folderOpener, which record what was asked of them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>

#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/startup/FolderComboBox.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/startup/ctlMultiEventSelect.h"
#include "eventmanager/startup/ctlSingleEventSelect.h"

namespace OrvikEventManager2 {
namespace {

using EventManagerTest::ListTexts;
using EventManagerTest::WaitFor;

class EventFolderChooserTest : public EventManagerTest::EventManagerFixture {
 protected:
  // Choosers are given the address of this object. As a fixture member it outlives the choosers,
  // which are local to the tests.
  clsManagerConfig config;
};

// Any existing folder may be chosen through the file dialog, one without an
// event file too; OK then reports it and records it as the last folder.
TEST_F(EventFolderChooserTest, AnotherFolderWithoutAnEventFileIsReportedAndRemembered) {
  const QString elsewhere = home.Path() + QStringLiteral("/Elsewhere/Plain");
  QDir().mkpath(elsewhere);
  ctlSingleEventSelect chooser;
  chooser.DataSet(&config);
  QStringList selected;
  QObject::connect(&chooser, &EventFolderChooser::Selected, [&](const QString& f) { selected << f; });
  chooser.OpenList();
  const int another = chooser.FolderList()->findText(QStringLiteral("<Another folder...>"));
  ASSERT_GE(another, 0);
  // The answer has to be queued before the entry is activated, as that is what brings up the
  // dialog. It names a file that was never created; only its folder is taken.
  prompt.QueueFiles({elsewhere + QStringLiteral("/Event.dat")});
  chooser.FolderList()->setCurrentIndex(another);
  // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex(), so the
  // test emits it itself.
  emit chooser.FolderList()->activated(another);
  ASSERT_TRUE(WaitFor([&] { return chooser.CurrentFolder() == elsewhere; }));
  // After the choice the list holds just the chosen folder, under the last part of its path, and
  // the extra entries are gone.
  EXPECT_EQ(ListTexts(*chooser.FolderList()), QStringList{"Plain"});
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_EQ(prompt.Records()[0].files.title, "Choose the event's data folder");
  EXPECT_FALSE(prompt.Records()[0].files.confirmOverwrite);
  chooser.OkButton()->click();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected[0], elsewhere);
  // Read through a new config object, which shows that the folder was stored and not merely kept
  // in the object that the chooser uses.
  EXPECT_EQ(clsManagerConfig().LastEventFolder(), elsewhere);
}

TEST_F(EventFolderChooserTest, TheDefaultFolderEntryListsTheDefaultDataFolder) {
  const QString elsewhere = home.Path() + QStringLiteral("/Elsewhere/Plain");
  QDir().mkpath(elsewhere);
  CopySampleEvent(QStringLiteral("Race"));
  config.setLastEventFolder(elsewhere);
  ctlSingleEventSelect chooser;
  chooser.DataSet(&config);
  chooser.OpenList();
  // The remembered folder has no event folders beside it, so only the two extra entries are
  // offered and neither is preselected.
  EXPECT_EQ(ListTexts(*chooser.FolderList()),
            (QStringList{"<Default data folder>", "<Another folder...>"}));
  EXPECT_EQ(chooser.FolderList()->currentIndex(), -1);
  emit chooser.FolderList()->activated(0);
  ASSERT_TRUE(WaitFor([&] { return chooser.ParentFolder() == config.DefaultDataFolder(); }));
  EXPECT_EQ(ListTexts(*chooser.FolderList()), (QStringList{"Race", "<Another folder...>"}));
  // Listing the default folder also selects its first event folder, so OK would have something to
  // report without another pick.
  EXPECT_EQ(chooser.SelectedFolder(), DataFolder() + QStringLiteral("Race"));
}

TEST_F(EventFolderChooserTest, DirectEditShowsAnExistingFolderInTheFileBrowserOnly) {
  const QString race = CopySampleEvent(QStringLiteral("Race"));
  config.setLastEventFolder(race);
  ctlSingleEventSelect chooser;
  chooser.DataSet(&config);
  chooser.DirectEditButton()->click();
  EXPECT_EQ(folderOpener.opened, QStringList{race});
  QDir(race).removeRecursively();
  chooser.DirectEditButton()->click();
  // OK is pressed as well, to show that neither button opens a folder that has been removed since
  // it was remembered.
  chooser.OkButton()->click();
  EXPECT_EQ(folderOpener.opened.size(), 1) << "a folder that is gone is not opened";
  chooser.HideDirectButton();
  EXPECT_TRUE(chooser.DirectEditButton()->isHidden());
}

TEST_F(EventFolderChooserTest, TheMultiDayChooserStartsOnItsLastFolderAndRemembersTheConfirmedOne) {
  // This chooser gets the config while no multi-day folder is recorded; the second one below is
  // made after one has been set.
  ctlMultiEventSelect empty;
  empty.DataSet(&config);
  QStringList none;
  QObject::connect(&empty, &EventFolderChooser::Selected, [&](const QString& f) { none << f; });
  empty.OkButton()->click();
  EXPECT_EQ(none.size(), 0) << "no last multi-day folder: an empty list, OK does nothing";

  const QString root = config.DefaultMultiDayDataFolder();
  // Created in reverse order, so the check that Series A stands directly before Series B shows
  // sorting and not the order of creation.
  for (const char* name : {"Series B", "Series A"}) {
    QDir().mkpath(root + QLatin1String(name));
    // Opening the temporary QFile for writing creates an empty file, which is closed again at the
    // end of the statement; the name alone makes the folder a multi-day one.
    QFile(root + QLatin1String(name) + QStringLiteral("/MultiDayEvent.dat"))
        .open(QIODevice::WriteOnly);
  }
  config.setLastMultiDayFolder(root + QStringLiteral("Series B"));
  ctlMultiEventSelect chooser;
  chooser.DataSet(&config);
  // Before OpenList() the chooser shows only the remembered folder; its neighbour appears once the
  // list is opened.
  EXPECT_EQ(ListTexts(*chooser.FolderList()), QStringList{"Series B"});
  chooser.OpenList();
  const int seriesA = chooser.FolderList()->findText(QStringLiteral("Series A"));
  ASSERT_GE(seriesA, 0);
  EXPECT_EQ(chooser.FolderList()->itemText(seriesA + 1), "Series B");
  EXPECT_EQ(chooser.FolderList()->currentText(), "Series B");
  QStringList selected;
  QObject::connect(&chooser, &EventFolderChooser::Selected, [&](const QString& f) { selected << f; });
  // Here activated is not emitted: for an ordinary folder, OK goes by the current entry of the
  // list.
  chooser.FolderList()->setCurrentIndex(seriesA);
  chooser.OkButton()->click();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected[0], root + QStringLiteral("Series A"));
  EXPECT_EQ(clsManagerConfig().LastMultiDayFolder(), root + QStringLiteral("Series A"));
}

}  // namespace
}  // namespace OrvikEventManager2
