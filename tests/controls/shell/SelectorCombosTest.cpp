#include <gtest/gtest.h>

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
#include "controls/shell/ctlCategoryCombo.h"
#include "controls/shell/ctlClubCombo.h"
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
const QStringList kSampleCategories{"Elite", "Juniors", "Veterans", "Open"};

QStringList Entries(const ctlSelectorCombo& combo) {
  QStringList entries;
  for (int position = 0; position < combo.ComboBox()->count(); ++position)
    entries << combo.ComboBox()->itemText(position);
  return entries;
}

void WriteFile(const QString& path, const char* text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// A combo made by its program name, as hosts make it.
template <class Combo>
Combo* NewCombo(const char* programName, QWidget& host, bool addEmpty) {
  auto* combo =
      qobject_cast<Combo*>(ControlFactory::Create(QString::fromLatin1(programName), &host));
  if (combo) combo->setAddEmpty(addEmpty);
  return combo;
}

// A category and a club combo without the empty entry, with the values
// their clicks carried.
struct ComboPair {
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
    WriteFile(other.filePath(QStringLiteral("Event.dat")), "EVENT_ID = 20260420000001\r\n");
    WriteFile(other.filePath(QStringLiteral("Startlist.dat")),
              "Start Number,Class,Name,Club,Start Time,Card Number,Category1\r\n"
              "1,M21E,Ann,Alpha OK,10:00:00,9000001,Juniors\r\n"
              "2,M21E,Bo,ALPHA OK,10:01:00,9000002,Seniors\r\n"
              "3,M21E,Cy,Beta OK,10:02:00,9000003,Juniors\r\n");
    WriteFile(other.filePath(QStringLiteral("Openlist.dat")),
              "Start Number,Class,Name,Card Number\r\n");
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::StartRoot(clientSystem, sample.path()));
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
    ASSERT_TRUE(Journal().FlashStock());
    ASSERT_TRUE(WaitFor([this] { return Main().CategoryDataTable()->Count() == 4; }));
  }
  // One more batch of changes that refreshes the main data and adds no category.
  void RefreshData() {
    const int before = refreshes;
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
    pair.category->setClientSystemObject(&clientSystem);
    pair.club->setClientSystemObject(&clientSystem);
    pair.categoryClicks.clear();
    pair.clubClicks.clear();
  }
  void SwitchTo(const QTemporaryDir& folder) {
    clientSystem.Disconnect();
    ASSERT_TRUE(WaitFor(
        [this] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::ConnectToFolder(clientSystem, folder.path()));
  }

  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir sample;
  QTemporaryDir other;
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
  int refreshes = 0;
  QWidget host;
};

TEST_F(SelectorCombosTest, TheCategoryComboListsTheCategoriesInTableOrderAndPicksByPosition) {
  GiveSampleCategories();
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
  EXPECT_EQ(combo->ComboBox()->currentIndex(), -1);
  EXPECT_EQ(combo->CategoryData(), nullptr);
  EXPECT_EQ(clicks, QList<clsCategoryData*>{nullptr});

  GiveSampleCategories();
  EXPECT_EQ(combo->ComboBox()->count(), 0) << "the same event: its entries stay";
  SwitchTo(sample);
  EXPECT_EQ(Entries(*combo), kSampleCategories);
  EXPECT_EQ(combo->CategoryData(), Main().CategoryData(1));
  EXPECT_EQ(clicks.last(), Main().CategoryData(1));
}

TEST_F(SelectorCombosTest, AfterEachRefreshOfTheMainDataEachComboClicksOnceWithItsChoice) {
  GiveSampleCategories();
  ComboPair pair;
  BindPair(pair);
  pair.category->ComboBox()->setCurrentIndex(2);
  pair.club->ComboBox()->setCurrentIndex(1);
  const QString chosenClub = Main().ClubList().at(1);
  ASSERT_EQ(pair.club->ClubName(), chosenClub);
  pair.categoryClicks.clear();
  pair.clubClicks.clear();

  for (int batch = 1; batch <= 2; ++batch) {
    SCOPED_TRACE(batch);
    RefreshData();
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
  edit.setEventData(*clientSystem.DataSystemObject()->EventDataObject());
  edit.setTerrainName(QStringLiteral("Kitayama North"));
  clientSystem.DataSystemObject()->EventDataObject()->Refresh(edit);
  ASSERT_TRUE(WaitFor([&] { return refreshes > before; }));
  EXPECT_EQ(pair.categoryClicks.size(), 2);
  EXPECT_EQ(pair.clubClicks.size(), 2);
}

TEST_F(SelectorCombosTest, AChangeOfEventLoadsItsNamesAndKeepsTheThirdEntryWhereItStillIs) {
  GiveSampleCategories();
  // The second event has two categories and two clubs: its lists hold a
  // third entry only after the empty one.
  struct Case {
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

  pair.category->setCategoryData(Main().CategoryData(3));
  EXPECT_EQ(pair.category->ComboBox()->currentIndex(), 2);
  EXPECT_EQ(pair.categoryClicks, QList<clsCategoryData*>{Main().CategoryData(3)});
  // A category of another event, even under a name of this one, is none of its own.
  clsCategoryData foreign;
  foreign.setCategoryName(QStringLiteral("Elite"));
  pair.category->setCategoryData(&foreign);
  EXPECT_EQ(pair.category->ComboBox()->currentIndex(), 2);
  EXPECT_EQ(pair.categoryClicks.size(), 1);
  pair.category->setCategoryData(nullptr);
  EXPECT_EQ(pair.category->ComboBox()->currentIndex(), -1);
  EXPECT_EQ(pair.category->CategoryData(), nullptr);
  EXPECT_EQ(pair.categoryClicks.last(), nullptr);

  const QString known = Main().ClubList().at(2);
  pair.club->setClubName(known);
  EXPECT_EQ(pair.club->ComboBox()->currentIndex(), 2);
  EXPECT_EQ(pair.clubClicks, QStringList{known});
  for (const QString& unknown : {QStringLiteral("OK LINNE"), QStringLiteral("No Such Club")}) {
    SCOPED_TRACE(unknown.toStdString());
    pair.club->setClubName(unknown);
    EXPECT_EQ(pair.club->ComboBox()->currentIndex(), 2);
    EXPECT_EQ(pair.club->ClubName(), known);
    EXPECT_EQ(pair.clubClicks.size(), 1);
  }
  pair.club->setClubName(QString());
  EXPECT_EQ(pair.club->ComboBox()->currentIndex(), -1);
  EXPECT_EQ(pair.clubClicks.last(), QString());

  pair.club->setClubName(QStringLiteral("北山走友会"));
  pair.club->resize(Common::frmTwips::ToPixels(2400), pair.club->height());
  pair.club->show();
  SaveWindowScreenshot(*pair.club, QStringLiteral("ctlClubCombo"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
