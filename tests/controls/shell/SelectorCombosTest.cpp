/*
 * Drives the selector combos for categories, clubs, classes, courses and intermediate points
 * against a running root node, and checks their entries, their chosen position and the clicks a
 * host receives. SelectorCombosTest owns the client system and moves it between event folders,
 * while SelectionCombosTest adds an event with empty tables. Class and course combos share one set
 * of cases through the FollowingCombo traits. Changes to the data arrive later than the call that
 * makes them, so the tests wait for a table count, a refresh or a network status before they
 * judge. Click handlers are mostly attached before a combo is bound, because binding itself
 * clicks.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/data/clsManagerEvent.h"
#include "client/entities/clsCategoryData.h"
#include "client/journal/clsChangesData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsInterTimeList.h"
#include "controls/shell/ctlAllInterPointCombo.h"
#include "controls/shell/ctlCategoryCombo.h"
#include "controls/shell/ctlClassCombo.h"
#include "controls/shell/ctlClubCombo.h"
#include "controls/shell/ctlCourseCombo.h"
#include "controls/shell/ctlInterPointCombo.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::clsCategoryData;
using OrvikClient2::clsClientSystem;
using OrvikClient2::clsMainData;
using OrvikClient2::OrvikNetworkStatus;
using OrvikClient2::ClientSystemTest::WaitFor;

constexpr char kCategoryCombo[] = "OrvikControl2.ctlCategoryCombo";
constexpr char kClubCombo[] = "OrvikControl2.ctlClubCombo";
// GiveSampleCategories hands these out in this order, and the tests expect the category table to
// keep it.
const QStringList kSampleCategories{"Elite", "Juniors", "Veterans", "Open"};

// Reads the entries in list order; the empty entry appears as an empty string, so it counts in
// comparisons.
QStringList Entries(const ctlSelectorCombo& combo) {
  QStringList entries;
  for (int position = 0; position < combo.ComboBox()->count(); ++position)
    entries << combo.ComboBox()->itemText(position);
  return entries;
}

// Opening for writing alone replaces the copied file completely. Without the text flag the line
// ends are written exactly as given. A failed assertion leaves only this helper, not the caller.
void WriteFile(const QString& path, const char* text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// A combo made by its program name, as hosts make it.
template <class Combo>
Combo* NewCombo(const char* programName, QWidget& host, bool addEmpty) {
  // The host becomes the parent and deletes the combo with itself, unless a test takes it into a
  // unique_ptr and deletes it earlier. The result is null if the program name does not give a
  // control of the wanted type.
  auto* combo =
      qobject_cast<Combo*>(ControlFactory::Create(QString::fromLatin1(programName), &host));
  // The option is set before the caller binds the combo, so the first list built already has or
  // lacks the empty entry.
  if (combo) combo->setAddEmpty(addEmpty);
  return combo;
}

// A category and a club combo without the empty entry, with the values
// their clicks carried.
struct ComboPair {
  // The host widget owns both combos. The handlers that BindPair attaches keep a reference to the
  // pair, so it must stay in place while clicks can arrive.
  ctlCategoryCombo* category = nullptr;
  ctlClubCombo* club = nullptr;
  QList<clsCategoryData*> categoryClicks;
  QStringList clubClicks;
};

// A root node on a copy of the sample event, which it can leave for a second
// event: the sample's tables with an identity of their own and a start list
// of three runners in two clubs (one written in two letter cases) and two
// categories.
class SelectorCombosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(sample.path()).isEmpty());
    ASSERT_FALSE(TestSupport::CopyDemoEvent(other.path()).isEmpty());
    // Gives the copy an identity of its own; without this line both folders would hold the same
    // event.
    WriteFile(other.filePath(QStringLiteral("Event.dat")), "EVENT_ID = 20260420000001\r\n");
    // The two spellings of Alpha OK are expected to give one club entry under the first spelling,
    // and the categories to be listed as Juniors, Seniors, in order of first appearance.
    WriteFile(other.filePath(QStringLiteral("Startlist.dat")),
              "Start Number,Class,Name,Club,Start Time,Card Number,Category1\r\n"
              "1,M21E,Ann,Alpha OK,10:00:00,9000001,Juniors\r\n"
              "2,M21E,Bo,ALPHA OK,10:01:00,9000002,Seniors\r\n"
              "3,M21E,Cy,Beta OK,10:02:00,9000003,Juniors\r\n");
    // A header alone, so that the open list copied from the sample adds no runners, and with them
    // no clubs, to the three above.
    WriteFile(other.filePath(QStringLiteral("Openlist.dat")),
              "Start Number,Class,Name,Card Number\r\n");
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::StartRoot(clientSystem, sample.path()));
    // Counts finished refreshes. Tests note the number before a change and wait until it has
    // grown.
    QObject::connect(clientSystem.DataSystemObject(),
                     &OrvikClient2::clsDataSystem::FinishRefreshEvent, [this] { ++refreshes; });
  }

  clsMainData& Main() const { return *clientSystem.DataSystemObject()->MainDataObject(); }
  OrvikClient2::clsChangesData& Journal() const {
    return *clientSystem.DataSystemObject()->ChangesDataObject();
  }
  // The sample's runners 101 to 104 get one category each, in this order.
  void GiveSampleCategories() {
    for (int index = 0; index < kSampleCategories.size(); ++index)
      Journal().AddRunnerCategoryEdit(QStringLiteral("RUNNER_%1").arg(101 + index),
                                      {kSampleCategories[index]});
    // All four edits are added first and passed on by one call, and the wait ends when the table
    // holds all four categories.
    ASSERT_TRUE(Journal().FlashStock());
    ASSERT_TRUE(WaitFor([this] { return Main().CategoryDataTable()->Count() == 4; }));
  }
  // One more batch of changes that refreshes the main data and adds no category.
  void RefreshData() {
    // Noted before the edit is made, so a refresh that finishes quickly cannot be missed by the
    // wait below.
    const int before = refreshes;
    // Elite is already in the table after GiveSampleCategories, so the data changes while the list
    // of categories stays the same.
    Journal().AddRunnerCategoryEdit(QStringLiteral("RUNNER_105"), {QStringLiteral("Elite")});
    ASSERT_TRUE(Journal().FlashStock());
    ASSERT_TRUE(WaitFor([&] { return refreshes > before; }));
  }
  // Binds both combos of the pair to the root; the clicks of the binding are left out.
  void BindPair(ComboPair& pair) {
    pair.category = NewCombo<ctlCategoryCombo>(kCategoryCombo, host, false);
    pair.club = NewCombo<ctlClubCombo>(kClubCombo, host, false);
    QObject::connect(pair.category, &ctlCategoryCombo::Click,
                     [&pair](clsCategoryData* chosen) { pair.categoryClicks << chosen; });
    QObject::connect(pair.club, &ctlClubCombo::Click,
                     [&pair](const QString& chosen) { pair.clubClicks << chosen; });
    // The handlers are attached by now, so the clicks raised by binding are recorded and then
    // removed below; tests count from zero.
    pair.category->setClientSystemObject(&clientSystem);
    pair.club->setClientSystemObject(&clientSystem);
    pair.categoryClicks.clear();
    pair.clubClicks.clear();
  }
  void SwitchTo(const QTemporaryDir& folder) {
    // The disconnection has to be complete before the next connection is started. The folder may
    // be the one just left, which gives a plain reconnection.
    clientSystem.Disconnect();
    ASSERT_TRUE(WaitFor(
        [this] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::ConnectToFolder(clientSystem, folder.path()));
  }

  // Declared ahead of the client system, so the home, the texts and the event folders are in place
  // before it is built and are removed after it is gone.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir sample;
  QTemporaryDir other;
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
  int refreshes = 0;
  // Declared last and so destroyed first: the combos it owns go before the client system they are
  // bound to.
  QWidget host;
};

TEST_F(SelectorCombosTest, TheCategoryComboListsTheCategoriesInTableOrderAndPicksByPosition) {
  GiveSampleCategories();
  // The table counts from 1 and the combo from 0. Without the empty entry Juniors, number 2 of the
  // table, stands at combo position 1; with it the numbers agree, and position 0 stands for no
  // category.
  const struct {
    bool addEmpty;
    QStringList entries;
    clsCategoryData* first;
    int juniorsPosition;
  } cases[] = {
      {false, kSampleCategories, Main().CategoryData(1), 1},
      {true, QStringList{QString()} + kSampleCategories, nullptr, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.addEmpty ? "with the empty entry" : "without the empty entry");
    auto* combo = NewCombo<ctlCategoryCombo>(kCategoryCombo, host, c.addEmpty);
    ASSERT_NE(combo, nullptr);
    QList<clsCategoryData*> clicks;
    // Attached before the binding, since the click raised by the binding is one of the things
    // checked.
    QObject::connect(combo, &ctlCategoryCombo::Click,
                     [&](clsCategoryData* category) { clicks << category; });
    combo->setClientSystemObject(&clientSystem);
    EXPECT_EQ(Entries(*combo), c.entries);
    EXPECT_EQ(combo->ComboBox()->currentIndex(), 0);
    EXPECT_EQ(combo->CategoryData(), c.first);
    EXPECT_EQ(clicks, QList<clsCategoryData*>{c.first}) << "one click as it is bound";

    // The user picks Juniors, the second category of the table.
    combo->ComboBox()->setCurrentIndex(c.juniorsPosition);
    ASSERT_NE(combo->CategoryData(), nullptr);
    EXPECT_EQ(combo->CategoryData(), Main().CategoryData(2));
    // The binding gave the first click and the pick the second; a repeated signal for one pick
    // would show up here.
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks.last(), Main().CategoryData(2));
    if (!c.addEmpty) {
      combo->resize(Common::frmTwips::ToPixels(2400), combo->height());
      combo->show();
      SaveWindowScreenshot(*combo, QStringLiteral("ctlCategoryCombo"));
    }
  }
}

TEST_F(SelectorCombosTest, CategoriesAddedDuringTheEventAppearAfterAReconnection) {
  auto* combo = NewCombo<ctlCategoryCombo>(kCategoryCombo, host, false);
  QList<clsCategoryData*> clicks;
  QObject::connect(combo, &ctlCategoryCombo::Click,
                   [&](clsCategoryData* category) { clicks << category; });
  combo->setClientSystemObject(&clientSystem);
  // The sample event has no categories.
  EXPECT_EQ(combo->ComboBox()->count(), 0);
  // With no entries there is nothing to choose, yet binding still clicks once and carries null, so
  // a host learns of the empty choice.
  EXPECT_EQ(combo->ComboBox()->currentIndex(), -1);
  EXPECT_EQ(combo->CategoryData(), nullptr);
  EXPECT_EQ(clicks, QList<clsCategoryData*>{nullptr});

  GiveSampleCategories();
  EXPECT_EQ(combo->ComboBox()->count(), 0) << "the same event: its entries stay";
  // Reconnecting to the same folder is enough to have the list built anew, and the first entry is
  // chosen as there was no earlier position to keep.
  SwitchTo(sample);
  EXPECT_EQ(Entries(*combo), kSampleCategories);
  EXPECT_EQ(combo->CategoryData(), Main().CategoryData(1));
  EXPECT_EQ(clicks.last(), Main().CategoryData(1));
}

TEST_F(SelectorCombosTest, AfterEachRefreshOfTheMainDataEachComboClicksOnceWithItsChoice) {
  GiveSampleCategories();
  ComboPair pair;
  BindPair(pair);
  // Position 2 without the empty entry is the third category, which the table gives out as number
  // 3.
  pair.category->ComboBox()->setCurrentIndex(2);
  pair.club->ComboBox()->setCurrentIndex(1);
  // ClubList is a plain list counted from 0, so its index equals the combo position here, unlike
  // the category table.
  const QString chosenClub = Main().ClubList().at(1);
  ASSERT_EQ(pair.club->ClubName(), chosenClub);
  // The two picks above have clicked as well; only clicks from refreshes are to be counted from
  // here on.
  pair.categoryClicks.clear();
  pair.clubClicks.clear();

  for (int batch = 1; batch <= 2; ++batch) {
    SCOPED_TRACE(batch);
    RefreshData();
    // The lists are not cleared between rounds, so the size must equal the number of batches so
    // far: a missing click and a doubled one both fail.
    EXPECT_EQ(pair.categoryClicks.size(), batch);
    EXPECT_EQ(pair.categoryClicks.last(), Main().CategoryData(3));
    EXPECT_EQ(pair.clubClicks.size(), batch);
    EXPECT_EQ(pair.clubClicks.last(), chosenClub);
  }
  EXPECT_EQ(pair.category->ComboBox()->currentIndex(), 2);
  EXPECT_EQ(pair.club->ComboBox()->currentIndex(), 1);

  // A refresh that leaves the main data as it was (a new terrain name) owes no click.
  const int before = refreshes;
  OrvikClient2::clsManagerEvent edit;
  // Starts from the event's current values, so the terrain name is the one thing that differs.
  edit.setEventData(*clientSystem.DataSystemObject()->EventDataObject());
  edit.setTerrainName(QStringLiteral("Kitayama North"));
  clientSystem.DataSystemObject()->EventDataObject()->Refresh(edit);
  // Waiting for the refresh matters because the checks below expect no further click: judged too
  // early, they would pass before the refresh had a chance to raise one.
  ASSERT_TRUE(WaitFor([&] { return refreshes > before; }));
  EXPECT_EQ(pair.categoryClicks.size(), 2);
  EXPECT_EQ(pair.clubClicks.size(), 2);
}

TEST_F(SelectorCombosTest, AChangeOfEventLoadsItsNamesAndKeepsTheThirdEntryWhereItStillIs) {
  GiveSampleCategories();
  // The second event has two categories and two clubs: its lists hold a
  // third entry only after the empty one.
  struct Case {
    // Each row pairs a combo with its state after the switch: its entries, the position it ends at
    // and the name its click carries.
    ctlSelectorCombo* combo;
    QStringList entries;
    int position;
    QString chosen;
  };
  auto* category = NewCombo<ctlCategoryCombo>(kCategoryCombo, host, false);
  auto* emptyCategory = NewCombo<ctlCategoryCombo>(kCategoryCombo, host, true);
  auto* club = NewCombo<ctlClubCombo>(kClubCombo, host, false);
  auto* emptyClub = NewCombo<ctlClubCombo>(kClubCombo, host, true);
  const Case cases[] = {
      {category, {"Juniors", "Seniors"}, 0, "Juniors"},
      {emptyCategory, {"", "Juniors", "Seniors"}, 2, "Seniors"},
      {club, {"Alpha OK", "Beta OK"}, 0, "Alpha OK"},
      {emptyClub, {"", "Alpha OK", "Beta OK"}, 2, "Beta OK"},
  };
  // All four combos write into one list, so the order of their clicks can be checked as well as
  // their number.
  QStringList clicks;
  for (ctlCategoryCombo* combo : {category, emptyCategory}) {
    combo->setClientSystemObject(&clientSystem);
    QObject::connect(combo, &ctlCategoryCombo::Click, [&](clsCategoryData* chosen) {
      clicks << (chosen ? chosen->CategoryName() : QStringLiteral("(none)"));
    });
  }
  for (ctlClubCombo* combo : {club, emptyClub}) {
    combo->setClientSystemObject(&clientSystem);
    QObject::connect(combo, &ctlClubCombo::Click, [&](const QString& chosen) { clicks << chosen; });
  }
  // Each combo is put at position 2. After the switch the lists with three entries keep it, while
  // those with two have no such position and fall back to 0.
  for (const Case& c : cases) c.combo->ComboBox()->setCurrentIndex(2);
  clicks.clear();

  SwitchTo(other);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combo->metaObject()->className());
    EXPECT_EQ(Entries(*c.combo), c.entries);
    EXPECT_EQ(c.combo->ComboBox()->currentIndex(), c.position);
  }
  EXPECT_EQ(category->CategoryData(), Main().CategoryData(1));
  EXPECT_EQ(emptyCategory->CategoryData(), Main().CategoryData(2));
  EXPECT_EQ(club->ClubName(), QStringLiteral("Alpha OK"));
  EXPECT_EQ(emptyClub->ClubName(), QStringLiteral("Beta OK"));
  // Each combo clicks once with its new choice: the club combos as the main
  // data is refreshed, the category combos when the whole refresh is done.
  EXPECT_EQ(clicks,
            (QStringList{cases[2].chosen, cases[3].chosen, cases[0].chosen, cases[1].chosen}));
}

TEST_F(SelectorCombosTest, WritingAValueSelectsItsEntryAndAnUnknownOneChangesNothing) {
  GiveSampleCategories();
  ComboPair pair;
  BindPair(pair);

  // The third category is found at position 2, and writing it clicks just as a pick by the user
  // does.
  pair.category->setCategoryData(Main().CategoryData(3));
  EXPECT_EQ(pair.category->ComboBox()->currentIndex(), 2);
  EXPECT_EQ(pair.categoryClicks, QList<clsCategoryData*>{Main().CategoryData(3)});
  // A category of another event, even under a name of this one, is none of its own.
  clsCategoryData foreign;
  // The category is matched as an object of the table and not by name, so this one leaves position
  // and clicks as they were, though the event has an Elite of its own.
  foreign.setCategoryName(QStringLiteral("Elite"));
  pair.category->setCategoryData(&foreign);
  EXPECT_EQ(pair.category->ComboBox()->currentIndex(), 2);
  EXPECT_EQ(pair.categoryClicks.size(), 1);
  // Null clears the choice even though this combo has no empty entry: the position becomes -1 and
  // the click carries null.
  pair.category->setCategoryData(nullptr);
  EXPECT_EQ(pair.category->ComboBox()->currentIndex(), -1);
  EXPECT_EQ(pair.category->CategoryData(), nullptr);
  EXPECT_EQ(pair.categoryClicks.last(), nullptr);

  const QString known = Main().ClubList().at(2);
  pair.club->setClubName(known);
  EXPECT_EQ(pair.club->ComboBox()->currentIndex(), 2);
  EXPECT_EQ(pair.clubClicks, QStringList{known});
  // Letter case counts when a club is written to the combo, so an upper-case spelling of a listed
  // club is as unknown as a club that is not there.
  for (const QString& unknown : {QStringLiteral("OK LINNE"), QStringLiteral("No Such Club")}) {
    SCOPED_TRACE(unknown.toStdString());
    pair.club->setClubName(unknown);
    EXPECT_EQ(pair.club->ComboBox()->currentIndex(), 2);
    EXPECT_EQ(pair.club->ClubName(), known);
    EXPECT_EQ(pair.clubClicks.size(), 1);
  }
  // An empty name is not treated as unknown: it clears the choice and clicks, as null does for the
  // category combo.
  pair.club->setClubName(QString());
  EXPECT_EQ(pair.club->ComboBox()->currentIndex(), -1);
  EXPECT_EQ(pair.clubClicks.last(), QString());

  pair.club->setClubName(QStringLiteral("北山走友会"));
  pair.club->resize(Common::frmTwips::ToPixels(2400), pair.club->height());
  pair.club->show();
  SaveWindowScreenshot(*pair.club, QStringLiteral("ctlClubCombo"));
}


// How the table cases read and write the class and the course combo, which
// behave alike over their own tables.
template <class Combo>
struct FollowingCombo;

// Only the specialisations are defined, so using the shared cases with another combo fails to
// compile until it gets one of its own.
template <>
struct FollowingCombo<ctlClassCombo> {
  using Object = OrvikClient2::clsClassData;
  static constexpr char kProgramName[] = "OrvikControl2.ctlClassCombo";
  // Positions are counted from 1 here, one more than the combo position when there is no empty
  // entry.
  static Object* At(const clsMainData& main, int position) { return main.ClassData(position); }
  static int Count(const clsMainData& main) { return main.ClassDataTable()->Count(); }
  // The text for null must match the one written out in the expected clicks of the cases.
  static QString NameOf(const Object* object) {
    return object ? object->ClassName() : QStringLiteral("(none)");
  }
  static Object* Chosen(const ctlClassCombo& combo) { return combo.ClassData(); }
  static void Choose(ctlClassCombo& combo, const Object* object) { combo.setClassData(object); }
};

// Keeps the same member names and meanings as the class version, as the shared cases reach both
// combos through these names alone.
template <>
struct FollowingCombo<ctlCourseCombo> {
  using Object = OrvikClient2::clsCourseData;
  static constexpr char kProgramName[] = "OrvikControl2.ctlCourseCombo";
  static Object* At(const clsMainData& main, int position) { return main.CourseData(position); }
  static int Count(const clsMainData& main) { return main.CourseDataTable()->Count(); }
  static QString NameOf(const Object* object) {
    return object ? object->CourseName() : QStringLiteral("(none)");
  }
  static Object* Chosen(const ctlCourseCombo& combo) { return combo.CourseData(); }
  static void Choose(ctlCourseCombo& combo, const Object* object) { combo.setCourseData(object); }
};

// The sample event as a root, and a third event whose tables hold no class,
// course or point.
class SelectionCombosTest : public SelectorCombosTest {
 protected:
  void SetUp() override {
    // The base sets up the sample, the second event and the client system; the folder prepared
    // below is not connected until a test switches to it.
    SelectorCombosTest::SetUp();
    ASSERT_FALSE(TestSupport::CopyDemoEvent(bare.path()).isEmpty());
    WriteFile(bare.filePath(QStringLiteral("Event.dat")), "EVENT_ID = 20260420000002\r\n");
    // A header without rows makes an empty table, while the file itself is still there to be read.
    WriteFile(bare.filePath(QStringLiteral("Class.dat")), "Class,Course\r\n");
    WriteFile(bare.filePath(QStringLiteral("Course.dat")), "Course,Length,Climb,Controls\r\n");
    WriteFile(bare.filePath(QStringLiteral("Intermediate.dat")), "Point Name,Control\r\n");
    // The runners are removed along with the classes, so none of them refers to a class this event
    // does not have.
    WriteFile(bare.filePath(QStringLiteral("Startlist.dat")),
              "Start Number,Class,Name,Club,Start Time,Card Number\r\n");
    WriteFile(bare.filePath(QStringLiteral("Openlist.dat")),
              "Start Number,Class,Name,Card Number\r\n");
  }

  // A combo bound to the root whose clicks are written down by name, the
  // click of the binding included.
  template <class Combo>
  Combo* BindFollowing(bool addEmpty, QStringList& clicks) {
    using Traits = FollowingCombo<Combo>;
    // The new combo is a child of host as well. A caller may still own it through a unique_ptr,
    // because a deleted child takes itself off its parent's list.
    auto* combo = NewCombo<Combo>(Traits::kProgramName, host, addEmpty);
    if (combo == nullptr) return nullptr;
    // The handler keeps a reference to the caller's list, which therefore has to be declared
    // before the combo and outlive it.
    QObject::connect(combo, &Combo::Click, [&clicks](typename Traits::Object* chosen) {
      clicks << Traits::NameOf(chosen);
    });
    combo->setClientSystemObject(&clientSystem);
    return combo;
  }

  // One table of cases for a class or course combo: each case acts on a new
  // combo and is judged by the list position and the clicks (the binding's
  // first) it leaves.
  template <class Combo>
  void RunChoiceCases() {
    using Traits = FollowingCombo<Combo>;
    // Looks up a name by its table number, counted from 1, so name(3) belongs to combo position 2.
    const auto name = [this](int position) { return Traits::NameOf(Traits::At(Main(), position)); };
    // Never put into a table, so the combo cannot find it among its own objects.
    typename Traits::Object foreign;
    const struct Case {
      const char* what;
      bool addEmpty;
      // Runs after the combo is bound, so its effects come on top of the first click.
      std::function<void(Combo&)> act;
      int position;
      // The whole sequence from binding onward. Its last name must also be the object chosen at
      // the end, which is checked separately below.
      QStringList clicks;
    } cases[] = {
        {"binding chooses the first object", false, [](Combo&) {}, 0, {name(1)}},
        {"binding chooses the empty entry", true, [](Combo&) {}, 0, {"(none)"}},
        {"the user picks the third entry", false,
         [](Combo& combo) { combo.ComboBox()->setCurrentIndex(2); }, 2, {name(1), name(3)}},
        {"the user picks the third entry after the empty one", true,
         [](Combo& combo) { combo.ComboBox()->setCurrentIndex(3); }, 3, {"(none)", name(3)}},
        {"choosing the chosen object again clicks again", false,
         [this](Combo& combo) {
           // Writing the same object twice leaves the position at 1 but clicks both times, so the
           // record reads first, second, second.
           Traits::Choose(combo, Traits::At(Main(), 2));
           Traits::Choose(combo, Traits::At(Main(), 2));
         },
         1, {name(1), name(2), name(2)}},
        {"choosing none clears the list", false,
         [](Combo& combo) { Traits::Choose(combo, nullptr); }, -1, {name(1), "(none)"}},
        {"choosing none picks the empty entry", true,
         [this](Combo& combo) {
           // With an empty entry null moves to that entry at position 0; without one, as in the
           // case before, the position becomes -1.
           Traits::Choose(combo, Traits::At(Main(), 2));
           Traits::Choose(combo, nullptr);
         },
         0, {"(none)", name(2), "(none)"}},
        {"an object of no table changes nothing", false,
         [&foreign](Combo& combo) { Traits::Choose(combo, &foreign); }, 0, {name(1)}},
        {"each refresh of the same event clicks once with the choice", false,
         [this](Combo& combo) {
           // The pick clicks once and each of the two refreshes once more, which with the binding
           // makes four clicks.
           combo.ComboBox()->setCurrentIndex(1);
           RefreshData();
           RefreshData();
         },
         1, {name(1), name(2), name(2), name(2)}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      QStringList clicks;
      // Each case gets a combo of its own that is deleted at the end of the round, so later
      // refreshes do not reach combos of earlier cases.
      std::unique_ptr<Combo> combo(BindFollowing<Combo>(c.addEmpty, clicks));
      ASSERT_NE(combo, nullptr);
      // The expected list is read from the table instead of being written out, so the cases hold
      // for classes and courses alike.
      QStringList names = c.addEmpty ? QStringList{QString()} : QStringList();
      for (int position = 1; position <= Traits::Count(Main()); ++position) names << name(position);
      c.act(*combo);
      EXPECT_EQ(Entries(*combo), names);
      EXPECT_EQ(combo->ComboBox()->currentIndex(), c.position);
      EXPECT_EQ(clicks, c.clicks);
      EXPECT_EQ(Traits::NameOf(Traits::Chosen(*combo)), c.clicks.last());
    }
  }

  // The combo is rebuilt at the first refresh after a disconnection, for the
  // same event too, keeping its position while there is one.
  template <class Combo>
  void RunReconnectionCases(const char* bareFirstEntry) {
    using Traits = FollowingCombo<Combo>;
    // Both click lists are declared before the combos that write into them, so they are still
    // there when the combos are deleted.
    QStringList clicks;
    std::unique_ptr<Combo> combo(BindFollowing<Combo>(false, clicks));
    ASSERT_NE(combo, nullptr);
    QStringList emptyClicks;
    std::unique_ptr<Combo> withEmpty(BindFollowing<Combo>(true, emptyClicks));
    // The same position means different objects: the third one in the plain combo and the second
    // one after the empty entry.
    combo->ComboBox()->setCurrentIndex(2);
    withEmpty->ComboBox()->setCurrentIndex(2);
    const int before = Traits::Count(Main());
    // The sample gains a class and a course on disk, which only a new
    // connection reads.
    WriteFile(sample.filePath(QStringLiteral("Class.dat")),
              "Class,Course\r\nAA,A\r\nM21E,A\r\nW21E,B\r\nM40,B\r\n");
    // The new name is written ahead of an entry that was there before, here and in the class file,
    // so keeping the position and keeping the object lead to different results.
    WriteFile(sample.filePath(QStringLiteral("Course.dat")),
              "Course,Length,Climb,Controls\r\nA,6200,240,0\r\nB,5100,190,0\r\nAA,1000,10,0\r\n"
              "C,3800,120,0\r\n");
    // A refresh on the running connection changes data but must not rebuild the list, so the count
    // stays as noted before the files were written.
    RefreshData();
    EXPECT_EQ(combo->ComboBox()->count(), before) << "the same event keeps its list";
    // Drops the clicks of the binding, the pick and the refresh, so that the single click of the
    // reconnection stands alone.
    clicks.clear();
    SwitchTo(sample);
    ASSERT_EQ(combo->ComboBox()->count(), Traits::Count(Main()));
    EXPECT_EQ(combo->ComboBox()->currentIndex(), 2) << "its position, not its object";
    EXPECT_EQ(clicks, QStringList{Traits::NameOf(Traits::At(Main(), 3))});

    clicks.clear();
    emptyClicks.clear();
    // The old position 2 does not exist in either list now, and with no objects at all there is no
    // fallback to the first entry.
    SwitchTo(bare);
    EXPECT_EQ(Entries(*combo), QStringList());
    EXPECT_EQ(Entries(*withEmpty), QStringList{QString()});
    for (Combo* each : {combo.get(), withEmpty.get()}) {
      EXPECT_EQ(each->ComboBox()->currentIndex(), -1) << "nothing chosen, not even the empty entry";
      EXPECT_EQ(Traits::Chosen(*each), nullptr);
    }
    EXPECT_EQ(clicks, QStringList{"(none)"}) << "the refresh of the new " << bareFirstEntry;
    // The combo with the empty entry also clicks exactly once, although it ends with nothing
    // chosen.
    EXPECT_EQ(emptyClicks, QStringList{"(none)"});
  }

  QTemporaryDir bare;
};

TEST_F(SelectionCombosTest, TheClassComboClicksOncePerChangeOfItsChoice) {
  RunChoiceCases<ctlClassCombo>();
}

TEST_F(SelectionCombosTest, TheCourseComboClicksOncePerChangeOfItsChoice) {
  RunChoiceCases<ctlCourseCombo>();
}

TEST_F(SelectionCombosTest, TheClassComboIsRebuiltForANewEventAndAfterADisconnection) {
  RunReconnectionCases<ctlClassCombo>("classes");
}

TEST_F(SelectionCombosTest, TheCourseComboIsRebuiltForANewEventAndAfterADisconnection) {
  RunReconnectionCases<ctlCourseCombo>("courses");
}

// What an intermediate point combo's click carried: the point's name, the
// class's finish or nothing.
QString ListName(const OrvikClient2::clsInterTimeList* interTimeList,
                 const OrvikClient2::clsResultList* resultList) {
  // No case expects this text, so a click that carried a point's list and the finish together
  // would fail the comparison.
  if (interTimeList && resultList) return QStringLiteral("both");
  if (resultList) return QStringLiteral("finish");
  if (interTimeList) return interTimeList->IntermediatePointData()->PointName();
  return QStringLiteral("(none)");
}

TEST_F(SelectionCombosTest, TheInterPointComboListsTheClassesPointsThenTheFinish) {
  // Looks the class up at the moment of the call, by its identity, which is its name behind a
  // fixed prefix.
  const auto classOf = [this](const char* name) {
    return Main().ClassData(QStringLiteral("CLASS_") + QLatin1String(name));
  };
  // Stops the test early if the sample does not have the expected class, since a null class would
  // otherwise be taken as no class and blur the cases.
  ASSERT_NE(classOf("M21E"), nullptr);
  // The finish is listed under its text from the resources, so the expected entries are built from
  // the same source and do not depend on the language.
  const QString finish = Common::basCommonFunction::GetResourceText("RES_CONTROL_FINISH");
  const struct Case {
    const char* what;
    // Runs on a combo that is bound but has no class yet; the binding's click, which comes first
    // in every case, therefore carries nothing.
    std::function<void(ctlInterPointCombo&)> act;
    QStringList entries;
    int position;
    // The identity is known even when the click carries nothing: without a class the third entry
    // still reads back as the finish.
    QString pointId;
    QStringList clicks;
  } cases[] = {
      {"a class without points holds the finish alone",
       [&](ctlInterPointCombo& combo) { combo.setClassData(classOf("M60")); },
       {finish}, 0, "FINISH_POINT", {"(none)", "finish"}},
      {"a class lists its points in its order",
       [&](ctlInterPointCombo& combo) { combo.setClassData(classOf("M21E")); },
       {"Radio 1", "Radio 2", finish}, 0, "POINT_Radio 1", {"(none)", "Radio 1"}},
      {"without a class every point is listed and nothing is reported",
       [](ctlInterPointCombo& combo) { combo.ComboBox()->setCurrentIndex(2); },
       {"Radio 1", "Radio 2", finish}, 2, "FINISH_POINT", {"(none)", "(none)"}},
      {"the finish is chosen by its identity whatever the class",
       [&](ctlInterPointCombo& combo) {
         // This class has a single point, so its finish stands at position 1, and the written
         // identity finds it there.
         combo.setClassData(classOf("W40"));
         combo.setInterPointObjectId(QStringLiteral("FINISH_POINT"));
       },
       {"Radio 1", finish}, 1, "FINISH_POINT", {"(none)", "Radio 1", "finish"}},
      {"a point the class does not have changes nothing",
       [&](ctlInterPointCombo& combo) {
         // Radio 2 is a point of the event but not of this class, and the other name is no point
         // at all; both leave the choice at Radio 1 and raise no click.
         combo.setClassData(classOf("W40"));
         combo.setInterPointObjectId(QStringLiteral("POINT_Radio 2"));
         combo.setInterPointObjectId(QStringLiteral("POINT_Nowhere"));
       },
       {"Radio 1", finish}, 0, "POINT_Radio 1", {"(none)", "Radio 1"}},
      {"a point chosen by its identity clicks, also when it is chosen already",
       [&](ctlInterPointCombo& combo) {
         // Setting the class reports Radio 1, and each of the two writes reports Radio 2, so
         // writing what is already chosen still clicks.
         combo.setClassData(classOf("M21E"));
         combo.setInterPointObjectId(QStringLiteral("POINT_Radio 2"));
         combo.setInterPointObjectId(QStringLiteral("POINT_Radio 2"));
       },
       {"Radio 1", "Radio 2", finish}, 1, "POINT_Radio 2",
       {"(none)", "Radio 1", "Radio 2", "Radio 2"}},
      {"a new class keeps the position, which may now be its finish",
       [&](ctlInterPointCombo& combo) {
         // Position 1 is Radio 2 in the first class. The second class has only Radio 1 before its
         // finish, so the same position now means the finish and the click reports it.
         combo.setClassData(classOf("M21E"));
         combo.ComboBox()->setCurrentIndex(1);
         combo.setClassData(classOf("W40"));
       },
       {"Radio 1", finish}, 1, "FINISH_POINT", {"(none)", "Radio 1", "Radio 2", "finish"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<ctlInterPointCombo> combo(
        NewCombo<ctlInterPointCombo>("OrvikControl2.ctlInterPointCombo", host, false));
    ASSERT_NE(combo, nullptr);
    QStringList clicks;
    QObject::connect(combo.get(), &ctlInterPointCombo::Click,
                     [&clicks](OrvikClient2::clsInterTimeList* list,
                               OrvikClient2::clsResultList* results) {
                       clicks << ListName(list, results);
                     });
    // Asking before the combo is bound is allowed and gives an empty identity.
    EXPECT_EQ(combo->InterPointObjectId(), QString()) << "no client system yet";
    combo->setClientSystemObject(&clientSystem);
    c.act(*combo);
    EXPECT_EQ(Entries(*combo), c.entries);
    EXPECT_EQ(combo->ComboBox()->currentIndex(), c.position);
    EXPECT_EQ(combo->InterPointObjectId(), c.pointId);
    EXPECT_EQ(clicks, c.clicks);
    // What the properties return now must agree with what the last click carried, so a host may
    // use either.
    EXPECT_EQ(ListName(combo->InterTimeList(), combo->ResultList()), c.clicks.last());
  }
}

TEST_F(SelectionCombosTest, AClassGivenBeforeTheClientSystemIsKeptAndAGoneClassCountsAsNone) {
  auto* combo = NewCombo<ctlInterPointCombo>("OrvikControl2.ctlInterPointCombo", host, false);
  int clicks = 0;
  QObject::connect(combo, &ctlInterPointCombo::Click, [&clicks] { ++clicks; });
  // The class is given while there is no client system: nothing is listed or reported yet, but the
  // combo has to remember it for the binding.
  combo->setClassData(Main().ClassData(QStringLiteral("CLASS_W40")));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(combo->ComboBox()->count(), 0);
  combo->setClientSystemObject(&clientSystem);
  // Class and client system together lead to a single click, not one for each.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(combo->ComboBox()->count(), 2) << "Radio 1 and the finish of W40";

  // In the bare event the class is gone: every point of that event (none).
  SwitchTo(bare);
  // The same client system is set once more after the switch, so the list checked below is the one
  // built by this binding.
  combo->setClientSystemObject(&clientSystem);
  // The event has no points left, so the finish is the only entry; with no class there is neither
  // a list of times nor a result list to give.
  EXPECT_EQ(Entries(*combo),
            QStringList{Common::basCommonFunction::GetResourceText("RES_CONTROL_FINISH")});
  EXPECT_EQ(combo->InterTimeList(), nullptr);
  EXPECT_EQ(combo->ResultList(), nullptr);
}

TEST_F(SelectionCombosTest, TheAllPointsComboListsEveryPointAndFollowsEachConnection) {
  QStringList clicks;
  std::unique_ptr<ctlAllInterPointCombo> combo(
      NewCombo<ctlAllInterPointCombo>("OrvikControl2.ctlAllInterPointCombo", host, false));
  ASSERT_NE(combo, nullptr);
  QObject::connect(combo.get(), &ctlAllInterPointCombo::Click,
                   [&clicks](OrvikClient2::clsInterPointData* point) {
                     clicks << (point ? point->PointName() : QStringLiteral("(none)"));
                   });
  // An identity written this early is dropped and not remembered: after the binding the first
  // point is chosen, unlike a class given early to the class-bound point combo.
  combo->setInterPointObjectId(QStringLiteral("POINT_Radio 2"));
  EXPECT_EQ(combo->InterPointObjectId(), QString()) << "nothing before the client system";
  combo->setClientSystemObject(&clientSystem);
  // All cases act on the same combo one after another and the clicks add up, so each expected list
  // contains the one before it and the order of the cases matters.
  const struct Case {
    const char* what;
    QString pointId;
    QStringList clicks;
  } cases[] = {
      {"bound: the first point", QString(), {"Radio 1"}},
      {"a point by its identity", "POINT_Radio 2", {"Radio 1", "Radio 2"}},
      {"the same again clicks again", "POINT_Radio 2", {"Radio 1", "Radio 2", "Radio 2"}},
      {"no finish here", "FINISH_POINT", {"Radio 1", "Radio 2", "Radio 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty identity marks the first case, which checks the binding alone.
    if (!c.pointId.isEmpty()) combo->setInterPointObjectId(c.pointId);
    EXPECT_EQ(Entries(*combo), (QStringList{"Radio 1", "Radio 2"}));
    EXPECT_EQ(clicks, c.clicks);
  }
  // The finish is not an entry of this combo, so writing it in the last case has left the second
  // point chosen.
  EXPECT_EQ(combo->InterPointObjectId(), QStringLiteral("POINT_Radio 2"));

  clicks.clear();
  // The combo follows the switch without being bound again: it empties itself, drops its choice
  // and reports that once.
  SwitchTo(bare);
  EXPECT_EQ(combo->ComboBox()->count(), 0);
  EXPECT_EQ(combo->ComboBox()->currentIndex(), -1);
  EXPECT_EQ(combo->InterPointObjectId(), QString());
  EXPECT_EQ(clicks, QStringList{"(none)"}) << "one click as the client connects";
}

TEST_F(SelectionCombosTest, EachComboDropsDownWithEveryEntryReadable) {
  const auto* m21e = Main().ClassData(QStringLiteral("CLASS_M21E"));
  auto* classCombo = NewCombo<ctlClassCombo>("OrvikControl2.ctlClassCombo", host, false);
  auto* courseCombo = NewCombo<ctlCourseCombo>("OrvikControl2.ctlCourseCombo", host, true);
  auto* pointCombo = NewCombo<ctlInterPointCombo>("OrvikControl2.ctlInterPointCombo", host, false);
  auto* allPointsCombo =
      NewCombo<ctlAllInterPointCombo>("OrvikControl2.ctlAllInterPointCombo", host, false);
  classCombo->setClientSystemObject(&clientSystem);
  courseCombo->setClientSystemObject(&clientSystem);
  pointCombo->setClientSystemObject(&clientSystem);
  // Limits the point combo to this class; the all-points combo beside it needs no class.
  pointCombo->setClassData(m21e);
  allPointsCombo->setClientSystemObject(&clientSystem);
  host.resize(Common::frmTwips::ToPixels(3000), Common::frmTwips::ToPixels(2000));
  host.show();
  const std::pair<ctlSelectorCombo*, const char*> combos[] = {
      {classCombo, "ctlClassCombo"},
      {courseCombo, "ctlCourseCombo"},
      {pointCombo, "ctlInterPointCombo"},
      {allPointsCombo, "ctlAllInterPointCombo"},
  };
  for (const auto& [combo, name] : combos) {
    SCOPED_TRACE(name);
    // All combos are children of one host and are moved to the same corner, so the current one has
    // to be raised above the others.
    combo->move(0, 0);
    combo->resize(Common::frmTwips::ToPixels(1800), combo->height());
    combo->raise();
    combo->ComboBox()->showPopup();
    // The entries drop down in a window of their own, which is reached through the view; a picture
    // of the combo itself would not contain them.
    QWidget* dropDown = combo->ComboBox()->view()->window();
    ASSERT_TRUE(dropDown->isVisible());
    EXPECT_TRUE(SaveWindowScreenshot(*dropDown, QString::fromLatin1(name) + "-dropped"));
    // Closed before the next round, so that the drop-down list of one combo does not lie over the
    // next.
    combo->ComboBox()->hidePopup();
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
