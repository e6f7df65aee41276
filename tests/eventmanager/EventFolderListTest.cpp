/*
 * Checks how EventFolderList turns a parent folder on disk into the texts, folders and preselected
 * index of a chooser's list. FolderTree builds a small directory tree for each test, and BuildList
 * is then asked for the subfolders that hold a given file, with or without the entries for the
 * default and another folder. The texts and folders run in parallel, so an index into one is valid
 * in the other.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "eventmanager/startup/EventFolderList.h"

namespace OrvikEventManager2 {
namespace {

// A parent folder with the subfolders named, each holding the files named.
class FolderTree {
 public:
  // Missing parent folders are made as well, and an existing folder is accepted, so files can be
  // added to it later. With no files named, an empty folder is left.
  void Add(const QString& folder, const QStringList& files) {
    QDir().mkpath(Path(folder));
    for (const QString& name : files) {
      QFile file(Path(folder) + u'/' + name);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }
  // Without an argument this gives the root with a trailing slash. Otherwise the argument is
  // appended as it stands, so a caller who needs the slash writes it: "Parent/" but "Series 2".
  QString Path(const QString& folder = QString()) const {
    return folder.isEmpty() ? dir_.path() + u'/' : dir_.path() + u'/' + folder;
  }

 private:
  // Deletes the whole tree when it is destroyed, so the FolderTree must live as long as its paths
  // are used.
  QTemporaryDir dir_;
};

struct ListCase {
  const char* name;
  QString current;          // below the parent folder
  // A keyword that the test turns into a path, since the temporary root is not known when the
  // cases are built. Any other word than the first two is treated as missing.
  QString defaultFolder;    // "parent", "other", "missing"
  bool parentHoldsEvent;    // the searched folder itself is an event folder
  QStringList texts;
  // Index into texts of the preselected entry.
  int selected;
};

class EventFolderListRules : public ::testing::TestWithParam<ListCase> {};

TEST_P(EventFolderListRules, ListsTheEventFoldersAndTheExtraEntries) {
  const ListCase& row = GetParam();
  FolderTree tree;
  // B is made before A, so the expected order cannot come from the order of creation. The folders
  // Empty and Other must stay out of the list, one having no file and the other a file of the
  // wrong name.
  tree.Add(QStringLiteral("Parent/B Race"), {QStringLiteral("Event.dat")});
  tree.Add(QStringLiteral("Parent/A Race"), {QStringLiteral("Event.dat")});
  tree.Add(QStringLiteral("Parent/Empty"), {});
  tree.Add(QStringLiteral("Parent/Other"), {QStringLiteral("Other.dat")});
  tree.Add(QStringLiteral("Other"), {});
  // With an event file in the searched folder itself, its "." entry would also pass the file test,
  // so the list must leave it out explicitly.
  if (row.parentHoldsEvent) tree.Add(QStringLiteral("Parent"), {QStringLiteral("Event.dat")});
  const QString parent = tree.Path(QStringLiteral("Parent/"));
  // The folder Gone is never created, which makes it the missing default folder.
  const QString defaultFolder = row.defaultFolder == u"parent"  ? parent
                                : row.defaultFolder == u"other" ? tree.Path(QStringLiteral("Other/"))
                                                                 : tree.Path(QStringLiteral("Gone/"));
  const EventFolderListContent list = EventFolderList::BuildList(
      parent, parent + row.current, QStringLiteral("Event.dat"), true, defaultFolder,
      QStringLiteral("<Default>"), QStringLiteral("<Another>"));
  EXPECT_EQ(list.texts, row.texts);
  EXPECT_EQ(list.selected, row.selected);
  // An assertion, because the lines below use positions found in texts to index folders.
  ASSERT_EQ(list.folders.size(), list.texts.size());
  // The entry for another folder leads to no real directory: its path is simply the parent
  // followed by the text of the entry.
  EXPECT_EQ(list.folders.last(), parent + QStringLiteral("<Another>"));
  if (list.texts.contains(QStringLiteral("<Default>"))) {
    EXPECT_EQ(list.folders[list.texts.indexOf(QStringLiteral("<Default>"))], defaultFolder);
  }
}

// In the first case B Race is the second of the sorted folders, hence 1. In the second, Empty
// exists but is not listed, so the selection falls back to 0. The default entry is left out when
// the default folder is the one being searched or does not exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventFolderListRules,
    ::testing::Values(
        ListCase{"CurrentPreselected", "B Race", "other", false,
                 {"A Race", "B Race", "<Default>", "<Another>"}, 1},
        ListCase{"UnknownCurrentSelectsTheFirst", "Empty", "other", false,
                 {"A Race", "B Race", "<Default>", "<Another>"}, 0},
        ListCase{"NoDefaultEntryWhileItsFoldersAreListed", "A Race", "parent", false,
                 {"A Race", "B Race", "<Another>"}, 0},
        ListCase{"NoDefaultEntryForAMissingFolder", "A Race", "missing", false,
                 {"A Race", "B Race", "<Another>"}, 0},
        ListCase{"DotAndDotDotNeverListed", "B Race", "parent", true,
                 {"A Race", "B Race", "<Another>"}, 1}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(EventFolderListTest, AFolderWithoutEventsOffersOnlyTheExtraEntriesAndSelectsNone) {
  FolderTree tree;
  tree.Add(QStringLiteral("Parent/Empty"), {});
  tree.Add(QStringLiteral("Other"), {});
  const EventFolderListContent list = EventFolderList::BuildList(
      tree.Path(QStringLiteral("Parent/")), QString(), QStringLiteral("Event.dat"), true,
      tree.Path(QStringLiteral("Other/")), QStringLiteral("<Default>"), QStringLiteral("<Another>"));
  EXPECT_EQ(list.texts, (QStringList{"<Default>", "<Another>"}));
  // Extra entries are never preselected: with no event folder to choose, the selection is -1 and
  // not 0.
  EXPECT_EQ(list.selected, -1);
}

TEST(EventFolderListTest, TheMultiDayListHasNoExtraEntries) {
  FolderTree tree;
  tree.Add(QStringLiteral("Series 2"), {QStringLiteral("MultiDayEvent.dat")});
  tree.Add(QStringLiteral("Single"), {QStringLiteral("Event.dat")});
  // With the flag false, the default folder and the two entry texts can be left out of the call.
  const EventFolderListContent list = EventFolderList::BuildList(
      tree.Path(), QString(), QStringLiteral("MultiDayEvent.dat"), false);
  EXPECT_EQ(list.texts, QStringList{"Series 2"});
  EXPECT_EQ(list.folders, QStringList{tree.Path() + QStringLiteral("Series 2")});
}

TEST(EventFolderListTest, OneFolderShowsItsLastPartAndItsParentIsTheFolderAbove) {
  const EventFolderListContent one = EventFolderList::OneFolder(QStringLiteral("/data/Race 1"));
  EXPECT_EQ(one.texts, QStringList{"Race 1"});
  EXPECT_EQ(one.folders, QStringList{"/data/Race 1"});
  EXPECT_EQ(one.selected, 0);
  EXPECT_EQ(EventFolderList::ParentFolder(QStringLiteral("/data/Race 1")), QStringLiteral("/data/"));
  // A trailing slash must not count as a part of its own; otherwise the parent of "/data/Race 1/"
  // would be the folder itself.
  EXPECT_EQ(EventFolderList::ParentFolder(QStringLiteral("/data/Race 1/")),
            QStringLiteral("/data/"));
}

}  // namespace
}  // namespace OrvikEventManager2
