#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>
#include <optional>

#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamData.h"
#include "client/score/clsTeamResultList.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/TeamViewsTestSupport.h"
#include "controls/relayviews/ctlTeamClassCombo.h"
#include "controls/relayviews/ctlTeamEntryView.h"
#include "controls/relayviews/ctlTeamResultView.h"
#include "controls/relayviews/ctlTeamTextBox.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/ctlTeamClassCheckList.h"
#include "controls/shell/ctlView.h"
#include "platform/SoundPlayer.h"
#include "support/WindowScreenshot.h"
#include "support/PaneBand.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using TeamViewsTest::Finish;

constexpr int kPair = 0;
constexpr int kTrio = 1;
constexpr int kEmpty = 2;

// The views and selectors on the client of a root on the team event; the
// host program takes every object window offered to it and the test notes
// the identities.
class TeamViewsNodesTest : public TeamViewsTest::TeamNodes {
 protected:
  void SetUp() override {
    TeamNodes::SetUp();
    QObject::connect(&desk.clientSystem, &OrvikClient2::clsClientSystem::ShowObjectWindow,
                     [this](const QVariant& value, QObject*& useAnotherForm) {
                       opened << value.toString();
                       useAnotherForm = &window;
                     });
  }

  template <class Control>
  Control* Place(const char* className, const QRect& geometry) {
    auto* control = qobject_cast<Control*>(
        ControlFactory::Create(ControlFactory::ProgramName(QLatin1String(className)), &window));
    if (control == nullptr) return nullptr;
    control->setGeometry(geometry);
    window.resize(window.rect().united(geometry).size());
    window.show();
    return control;
  }
  template <class View>
  View* PlaceView(const char* className, const QRect& geometry) {
    View* view = Place<View>(className, geometry);
    if (view != nullptr) view->setClientSystemObject(&desk.clientSystem);
    return view;
  }
  static void Choose(TeamPaneView& view, int position) {
    view.ClassCombo()->ComboBox()->setCurrentIndex(position);
  }
  static void DoubleClick(TeamPaneView& view, int row) {
    emit view.Grid()->doubleClicked(view.Table().index(row, 0));
  }
  static std::shared_ptr<int> CountFills(TeamPaneView& view) {
    auto fills = std::make_shared<int>(0);
    QObject::connect(&view.Table(), &QAbstractItemModel::modelReset, [fills] { ++*fills; });
    return fills;
  }
  OrvikClient2::clsTeamClassData* DeskClass(int position) {
    return TeamViewsTest::TeamSystem(desk).TeamClassData(position + 1);
  }

  QStringList opened;
};

// Both views show the first team class when hosted by type in a pane and
// when placed on a window, write their cells as the lists say and refill for
// the class chosen; an empty class leaves one blank row.
TEST_F(TeamViewsNodesTest, BothViewsShowTheFirstClassAndRefillForTheOneChosen) {
  struct Case {
    qint32 viewType;
    const char* className;
    const char* captionKey;
  };
  const Case cases[] = {{ovtTeamEntryView, "ctlTeamEntryView", "RES_TITLE_TEAM_ENTRY_LIST_VIEW"},
                        {ovtTeamResultView, "ctlTeamResultView", "RES_TITLE_TEAM_RESULT_LIST_VIEW"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.className);
    ctlView host(&window);
    ASSERT_TRUE(host.SetView(test.viewType));
    host.setGeometry(0, 0, 900, 300);
    window.show();
    host.setClientSystemObject(&desk.clientSystem);
    auto* hosted = qobject_cast<TeamPaneView*>(host.View());
    ASSERT_NE(hosted, nullptr);
    auto* placed = PlaceView<TeamPaneView>(test.className, QRect(0, 300, 900, 300));
    ASSERT_NE(placed, nullptr);
    const bool entries = qobject_cast<ctlTeamEntryView*>(placed) != nullptr;
    for (TeamPaneView* view : {hosted, placed}) {
      EXPECT_EQ(view->Caption(), GetResourceText(test.captionKey));
      EXPECT_EQ(view->ClassCombo()->ComboBox()->count(), 3);
      EXPECT_EQ(view->ClassCombo()->ComboBox()->currentText(), QStringLiteral("Pair"));
      const MergeGridTable& table = view->Table();
      ASSERT_EQ(table.rowCount(), 4);
      if (entries) {
        EXPECT_EQ(DeskClass(kPair)->MaxMemberCount(), 2);
        ASSERT_EQ(table.columnCount(), 5);
        EXPECT_EQ(table.RowTexts(0),
                  (QStringList{GetResourceText("RES_CONTROL_TEAM_NUMBER"), GetResourceText("RES_CONTROL_TEAM_NAME"),
                               GetResourceText("RES_CONTROL_MEMO"), GetResourceText("RES_LABEL_TEAM_MEMBER") + u'1',
                               GetResourceText("RES_LABEL_TEAM_MEMBER") + u'2'}));
        // Ascending team number; the empty slot of team 8 stays empty.
        EXPECT_EQ(table.RowTexts(1), (QStringList{"[07]", "Seven", "", "Runner 1", "Runner 2"}));
        EXPECT_EQ(table.RowTexts(2), (QStringList{"[08]", "Half", "", "Runner 5", ""}));
        EXPECT_EQ(table.RowTexts(3), (QStringList{"[123]", "Many", "", "Runner 3", "Runner 4"}));
        EXPECT_EQ(table.ColumnWidth(3), 1500);
      } else {
        ASSERT_EQ(table.columnCount(), 6);
        EXPECT_EQ(table.Text(0, 2), GetResourceText("RES_LABEL_FINISHED_MEMBER_COUNT"));
        // Nobody has finished: no rank, no ranked member.
        for (int row = 1; row <= 3; ++row) {
          EXPECT_EQ(table.Text(row, 0), QString());
          EXPECT_EQ(table.Text(row, 2), QStringLiteral("0"));
        }
        QStringList numbers;
        for (int row = 1; row <= 3; ++row) numbers << table.Text(row, 3);
        numbers.sort();
        EXPECT_EQ(numbers, (QStringList{"[07]", "[08]", "[123]"}));
      }
    }
    Choose(*placed, kTrio);
    EXPECT_EQ(placed->Table().rowCount(), 2);
    if (entries) {
      EXPECT_EQ(placed->Table().columnCount(), 6);
      EXPECT_EQ(placed->Table().RowTexts(1), (QStringList{"[20]", "Three", "", "Runner 6", "Runner 7", "Runner 8"}));
    }
    Choose(*placed, kEmpty);
    ASSERT_EQ(placed->Table().rowCount(), 2);
    EXPECT_EQ(placed->Table().columnCount(), entries ? 3 : 6);
    for (const QString& cell : placed->Table().RowTexts(1)) EXPECT_EQ(cell, QString());
    delete placed;
  }
}

// A member's finish replayed on the root re-ranks the class on the client,
// the grid written once in the cycle; a cycle that changes no team still
// rewrites it once, at the cycle's end.
TEST_F(TeamViewsNodesTest, AReplayedFinishReranksTheClassWithOneFillACycle) {
  auto* view = PlaceView<ctlTeamResultView>("ctlTeamResultView", QRect(0, 0, 900, 400));
  ASSERT_NE(view, nullptr);
  const auto fills = CountFills(*view);
  struct Step {
    const char* name;
    std::function<void(OrvikClient2::clsChangesData&)> record;
    const char* firstTeam;  // the team on the first row, ranked 1
  };
  const Step steps[] = {
      {"team 123 complete", [](auto& journal) { Finish(journal, 3, 30), Finish(journal, 4, 31); }, "[123]"},
      {"team 7 complete and faster", [](auto& journal) { Finish(journal, 1, 20), Finish(journal, 2, 21); }, "[07]"},
      {"a runner of no team of this class", [](auto& journal) { Finish(journal, 9, 50); }, "[07]"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    *fills = 0;
    ReplayOnRoot(step.record);
    EXPECT_EQ(*fills, 1);
    EXPECT_EQ(view->Table().Text(1, 3), QLatin1String(step.firstTeam));
    EXPECT_EQ(view->Table().Text(1, 0), QStringLiteral("1"));
    EXPECT_EQ(view->Table().Text(1, 2), QStringLiteral("2"));
    EXPECT_EQ(view->Table().Text(1, 1), DeskClass(kPair)->TeamResultList().TeamData(1)->Result());
  }
}

// The double-click reads the team number column: column 0 of the entry
// view, 3 of the result view; the header and the blank row open nothing.
TEST_F(TeamViewsNodesTest, ADoubleClickOpensTheTeamOfTheRow) {
  auto* entries = PlaceView<ctlTeamEntryView>("ctlTeamEntryView", QRect(0, 0, 900, 300));
  auto* results = PlaceView<ctlTeamResultView>("ctlTeamResultView", QRect(0, 300, 900, 300));
  ASSERT_TRUE(entries && results);
  DoubleClick(*entries, 0);
  DoubleClick(*entries, 1);
  DoubleClick(*entries, 3);
  EXPECT_EQ(opened, (QStringList{"TEAM_TEAM_7", "TEAM_TEAM_123"}));
  opened.clear();
  for (int row = 1; row <= 3; ++row) DoubleClick(*results, row);
  opened.sort();
  EXPECT_EQ(opened, (QStringList{"TEAM_TEAM_123", "TEAM_TEAM_7", "TEAM_TEAM_8"}));
  opened.clear();
  Choose(*entries, kEmpty);
  DoubleClick(*entries, 1);
  EXPECT_TRUE(opened.isEmpty());
}

// With the title hidden the strip moves to the top and the grid begins under
// it; below 900 twips the grid keeps its last place.
TEST_F(TeamViewsNodesTest, TheLayoutFollowsTheTitleAndKeepsTheGridOfALowControl) {
  auto* view = PlaceView<ctlTeamEntryView>("ctlTeamEntryView", QRect(0, 0, ToPixels(6000), ToPixels(2400)));
  ASSERT_NE(view, nullptr);
  const int stripHeight = view->ClassCombo()->height() + ToPixels(15);
  EXPECT_EQ(view->ClassCombo()->y(), TestSupport::TitleBandBottom(*view));
  EXPECT_EQ(view->Grid()->y(), view->ClassCombo()->y() + stripHeight);
  view->HideTitle();
  EXPECT_EQ(view->Grid()->y(), stripHeight);
  EXPECT_EQ(view->ClassCombo()->y(), 0);
  const QRect before = view->Grid()->geometry();
  view->resize(view->width(), ToPixels(800));
  EXPECT_EQ(view->Grid()->geometry(), before);
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("team-entry-view-title-hidden")));
}

// The selector lists the team classes and rebuilds on the team system's
// refresh, or with EventByDataSystem at the end of the data system's, each
// rebuild clicking once.
TEST_F(TeamViewsNodesTest, TheClassSelectorRebuildsOnTheEventItIsToldAndClicksOnce) {
  for (const bool byDataSystem : {false, true}) {
    SCOPED_TRACE(byDataSystem);
    auto* combo = Place<ctlTeamClassCombo>("ctlTeamClassCombo", QRect(0, 0, 200, 30));
    ASSERT_NE(combo, nullptr);
    combo->setEventByDataSystem(byDataSystem);
    QStringList clicked;
    QObject::connect(combo, &ctlTeamClassCombo::Click, [&](OrvikClient2::clsTeamClassData* teamClass) {
      clicked << (teamClass ? teamClass->TeamClassName() : QStringLiteral("-"));
    });
    combo->setClientSystemObject(&desk.clientSystem);
    EXPECT_EQ(clicked, QStringList{QStringLiteral("Pair")});
    combo->ComboBox()->setCurrentIndex(kEmpty);
    EXPECT_EQ(clicked.last(), QStringLiteral("Empty"));
    EXPECT_EQ(combo->TeamClassData(), DeskClass(kEmpty));
    clicked.clear();
    // A finish of a team member makes the team system refresh; one of no
    // team leaves it quiet, but the data system still ends its cycle.
    ReplayOnRoot([](auto& journal) { Finish(journal, 6, 40); });
    EXPECT_EQ(clicked, QStringList{QStringLiteral("Empty")});
    clicked.clear();
    ReplayOnRoot([](auto& journal) { Finish(journal, 9, 40); });
    EXPECT_EQ(clicked, byDataSystem ? QStringList{QStringLiteral("Empty")} : QStringList());
    delete combo;
  }
}

// The check list over the team classes: none ticks every class, unknown
// identities are skipped, SelectAll clicks once.
TEST_F(TeamViewsNodesTest, TheClassCheckListTicksTheTeamClassesOfTheSelection) {
  auto* list = Place<ctlTeamClassCheckList>("ctlTeamClassCheckList", QRect(0, 0, 200, 120));
  ASSERT_NE(list, nullptr);
  const QString pair = DeskClass(kPair)->ObjectId();
  const QString empty = DeskClass(kEmpty)->ObjectId();
  list->setSelectionTable(std::make_shared<QStringList>(QStringList{pair}));
  EXPECT_TRUE(list->SelectionTable()->isEmpty()) << "no data system kept yet";
  list->DataSet(desk.clientSystem.DataSystemObject());
  struct Case {
    const char* name;
    std::optional<QStringList> selection;
    QStringList ticked;
  };
  const Case cases[] = {
      {"none ticks every class", std::nullopt, {pair, DeskClass(kTrio)->ObjectId(), empty}},
      {"unknown skipped", QStringList{QStringLiteral("TEAM_CLASS_Nobody"), empty}, {empty}},
      {"empty ticks nothing", QStringList{}, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    list->setSelectionTable(test.selection ? std::make_shared<QStringList>(*test.selection)
                                           : OrvikClient2::StyleSelection());
    EXPECT_EQ(*list->SelectionTable(), test.ticked);
    EXPECT_EQ(list->findChild<QListWidget*>()->count(), 3);
  }
  int clicks = 0;
  QObject::connect(list, &ctlTeamClassCheckList::Click, [&] { ++clicks; });
  list->SelectAll();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list->SelectionTable()->size(), 3);
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("team-class-check-list")));
}

// The team number box finds a team by the leading number of the text; Select
// hands out its identity, a new one only after AllowNewId, else beeps.
TEST_F(TeamViewsNodesTest, TheTeamNumberBoxFindsTheTeamOfTheLeadingNumber) {
  NetViewsTest::RecordedBeeps beeps;
  struct Case {
    const char* typed;
    bool allowNewId;
    const char* name;      // shown beside the box
    const char* selected;  // handed out by Select; empty: a beep
  };
  const Case cases[] = {
      {" 7", false, "Seven", "TEAM_TEAM_7"}, {"7a", false, "Seven", "TEAM_TEAM_7"},
      {"abc", false, "", ""},                {"7.5", false, "", ""},
      {"", false, "", ""},                   {"12", false, "", ""},
      {"12", true, "", "TEAM_TEAM_12"},      {"abc", true, "", ""},
      {"１２３", false, "Many", "TEAM_TEAM_123"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.typed);
    auto* box = Place<ctlTeamTextBox>("ctlTeamTextBox", QRect(0, 0, 400, 30));
    ASSERT_NE(box, nullptr);
    box->setClientSystemObject(&desk.clientSystem);
    if (test.allowNewId) box->AllowNewId();
    QStringList selected;
    QObject::connect(box, &ctlRunnerTextBox::Selected, [&](const QString& id) { selected << id; });
    box->NumberText()->setText(QString::fromUtf8(test.typed));
    EXPECT_EQ(box->InfoLabel()->text(), QLatin1String(test.name));
    const int beepsBefore = beeps.count;
    box->SelectButton()->click();
    if (*test.selected) {
      EXPECT_EQ(selected, QStringList{QLatin1String(test.selected)});
      EXPECT_EQ(beeps.count, beepsBefore);
    } else {
      EXPECT_TRUE(selected.isEmpty());
      EXPECT_EQ(beeps.count, beepsBefore + 1);
    }
    delete box;
  }
  auto* box = Place<ctlTeamTextBox>("ctlTeamTextBox", QRect(0, 0, 400, 30));
  box->setClientSystemObject(&desk.clientSystem);
  box->NumberText()->setText(QStringLiteral("123"));
  EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("lblStartNumber"))->text(), GetResourceText("RES_CONTROL_TEAM_NUMBER"));
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("team-number-box")));
}

TEST_F(TeamViewsNodesTest, ScreenshotsOfBothViews) {
  ctlView entries(&window);
  ASSERT_TRUE(entries.SetView(ovtTeamEntryView));
  entries.setGeometry(0, 0, ToPixels(7800), ToPixels(1800));
  entries.setClientSystemObject(&desk.clientSystem);
  auto* results = PlaceView<ctlTeamResultView>("ctlTeamResultView", QRect(0, ToPixels(1800), ToPixels(7800), ToPixels(1800)));
  ASSERT_NE(results, nullptr);
  results->HideTitle();
  window.resize(ToPixels(7800), ToPixels(3600));
  ReplayOnRoot([](auto& journal) { Finish(journal, 3, 30), Finish(journal, 4, 31), Finish(journal, 1, 35); });
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("team-views")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
