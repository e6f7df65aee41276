/*
 * Checks the pane geometry of SmartViewLayout without any widget: layout texts go in through Parse
 * and Load, and pane rectangles, bars, menu places and the text to be stored come out. A stored
 * cell 0,0,5520,3120 becomes a pane at 30,30 of 5460 by 3060, so a pane stands 30 inside its cell
 * and neighbours are 60 apart. Many tests start from LoadedLayout with the default or the fallback
 * text at its own size and find panes by type name through PaneIdOf. The tests that read bars, or
 * the close marks of panes, call PlaceBars first.
 */
#include <gtest/gtest.h>

#include "controls/shell/OrvikViewType.h"
#include "controls/shell/SmartViewLayout.h"

namespace OrvikClientCtrl2 {
namespace {

using Rect = SmartViewLayout::Rect;

struct NamedPaneRect {
  const char* typeName;
  Rect rect;
};

// The checks are EXPECT and not ASSERT because an ASSERT needs a void function, and this one
// returns the layout. A text that does not parse gives an empty layout and a recorded failure, and
// the calling test runs on.
SmartViewLayout LoadedLayout(const QString& text, int width, int height) {
  SmartViewLayout layout;
  const auto stored = SmartViewLayout::Parse(text);
  EXPECT_TRUE(stored.has_value());
  if (stored) {
    EXPECT_TRUE(layout.Load(*stored, width, height));
  }
  return layout;
}

// Order counts as well as place: pane 0 must match entry 0. The size check is an ASSERT because
// the loop indexes both lists; it leaves this helper only, not the calling test.
void ExpectPanes(const SmartViewLayout& layout, const std::vector<NamedPaneRect>& expected) {
  ASSERT_EQ(layout.Panes().size(), expected.size());
  for (size_t index = 0; index < expected.size(); ++index) {
    SCOPED_TRACE(expected[index].typeName);
    EXPECT_EQ(layout.Panes()[index].typeName, QLatin1String(expected[index].typeName));
    EXPECT_EQ(layout.Panes()[index].rect, expected[index].rect);
  }
}

// The first match wins, so the second of two panes of one type cannot be reached by name. 0 stands
// for no such pane.
int PaneIdOf(const SmartViewLayout& layout, const char* typeName) {
  for (const auto& pane : layout.Panes()) {
    if (pane.typeName == QLatin1String(typeName)) return pane.id;
  }
  return 0;
}

// The number counts from 1 within one direction, in the order of Bars(). The direction is tested
// first, so a bar of the other direction does not raise the count. -1 means there are fewer bars
// than asked for.
int LayoutBarIndex(const SmartViewLayout& layout, bool vertical, int number) {
  int seen = 0;
  for (size_t index = 0; index < layout.Bars().size(); ++index) {
    if (layout.Bars()[index].vertical == vertical && ++seen == number)
      return static_cast<int>(index);
  }
  return -1;
}

// Two columns and two rows: the left column ends at 30 + 5460 = 5490, the right one starts 60
// further on at 5550, and the lower row ends at 3150 + 6720 = 9870, which is 30 short of the inner
// height 9900.
const std::vector<NamedPaneRect> kDefaultLayoutPanes{
    {"ctlClassView", {30, 30, 5460, 3060}},
    {"ctlOperationView", {5550, 30, 5790, 3060}},
    {"ctlStartListView", {30, 3150, 5460, 6720}},
    {"ctlResultListView", {5550, 3150, 5790, 6720}},
};

TEST(SmartViewLayoutTest, DefaultLayoutPlacesFourPanesAndSavesBackItsOwnText) {
  const SmartViewLayout layout = LoadedLayout(SmartViewLayout::DefaultText(), 11370, 9900);
  ExpectPanes(layout, kDefaultLayoutPanes);
  // Writing must put the margins back exactly, or a layout would drift a little with every save
  // and load.
  EXPECT_EQ(layout.Text(), SmartViewLayout::DefaultText());
}

TEST(SmartViewLayoutTest, RescaleToHalfWidthMovesTheRightColumnAndKeepsItStretched) {
  SmartViewLayout layout = LoadedLayout(SmartViewLayout::DefaultText(), 11370, 9900);
  ASSERT_TRUE(layout.Rescale(5685, 9900));
  const auto* operation = layout.Find(PaneIdOf(layout, "ctlOperationView"));
  ASSERT_NE(operation, nullptr);
  // The column border 5520 halves to 2760. The margin is not scaled, so the pane starts at 2760 +
  // 30 = 2790.
  EXPECT_EQ(operation->rect.left, 2790);
  EXPECT_EQ(operation->rect.Right(), 5685 - 30);
  EXPECT_EQ(layout.Find(PaneIdOf(layout, "ctlResultListView"))->rect.Right(), 5685 - 30);
}

TEST(SmartViewLayoutTest, FallbackLayoutPlacesFivePanes) {
  const SmartViewLayout layout = LoadedLayout(SmartViewLayout::FallbackText(), 11550, 9900);
  ExpectPanes(layout, {{"ctlClassView", {30, 30, 6420, 4740}},
                       {"ctlEventView", {6510, 30, 5010, 2220}},
                       {"ctlOperationView", {6510, 2310, 5010, 2460}},
                       {"ctlStartListView", {30, 4830, 4140, 5040}},
                       {"ctlResultListView", {4230, 4830, 7290, 5040}}});
}

TEST(SmartViewLayoutTest, StoredTextsThatAreNoLayout) {
  // Each text breaks one rule: no size at all, nothing, a zero width, a size of one number, a
  // negative height, words for numbers, a pane with three numbers, and an empty pane entry at the
  // end or in the middle.
  const char* const kTexts[] = {
      "abc",
      "",
      "0,9900;ctlClassView,0,0,5520,3120",
      "11370;ctlClassView,0,0,5520,3120",
      "11370,-9900;ctlClassView,0,0,5520,3120",
      "wide,high;ctlClassView,0,0,5520,3120",
      "11370,9900;ctlClassView,0,0,5520",
      "11370,9900;ctlClassView,0,0,5520,3120;",
      "11370,9900;;ctlClassView,0,0,5520,3120",
  };
  for (const char* text : kTexts) {
    EXPECT_FALSE(SmartViewLayout::Parse(QLatin1String(text)).has_value()) << text;
  }
}

TEST(SmartViewLayoutTest, UnknownTypeNamesShowTheClassView) {
  // Names are matched whole, so even a name with a library prefix counts as unknown. The class
  // view is the answer for all of these, the empty name included.
  for (const char* name : {"ctlErrorView", "ctlLockView", "ctlEmitRtrListView", "ctlNoSuchView",
                           "OrvikControl2.ctlChatView", ""}) {
    EXPECT_EQ(SmartViewLayout::ViewTypeOfName(QLatin1String(name)), ovtClassView) << name;
  }
  EXPECT_EQ(SmartViewLayout::ViewTypeOfName(QStringLiteral("ctlMultiDayRsltLstView")),
            ovtMultiDayResultView);
  EXPECT_EQ(SmartViewLayout::ViewTypeOfName(QStringLiteral("ctlTreeView")), ovtTreeView);
}

TEST(SmartViewLayoutTest, LoadThatCannotPlaceAPaneKeepsThePlacedOnes) {
  for (const QString* text : {&SmartViewLayout::DefaultText(), &SmartViewLayout::FallbackText()}) {
    SmartViewLayout layout;
    // A false result does not mean an empty layout: panes placed before the failure stay. What
    // must hold for them is that no size is negative, which a scaled cell lower than the 60 taken
    // off for margins would otherwise cause.
    EXPECT_FALSE(layout.Load(*SmartViewLayout::Parse(*text), 11370, 300)) << text->toStdString();
    for (const auto& pane : layout.Panes()) {
      EXPECT_GE(pane.rect.width, 0);
      EXPECT_GE(pane.rect.height, 0);
    }
  }
}

TEST(SmartViewLayoutTest, RescaleThatCannotHoldThePanesLeavesThemAsTheyWere) {
  SmartViewLayout layout = LoadedLayout(SmartViewLayout::DefaultText(), 11370, 9900);
  // Unlike Load, a failing Rescale changes nothing. The text check below covers the inner size
  // too, since the text begins with 11370,9900 and would show a height of 300.
  EXPECT_FALSE(layout.Rescale(11370, 300));
  ExpectPanes(layout, kDefaultLayoutPanes);
  EXPECT_EQ(layout.Text(), SmartViewLayout::DefaultText());
}

struct ExpectedLayoutBar {
  bool vertical;
  int number;
  bool join;
  Rect rect;
};

TEST(SmartViewLayoutTest, BarsOfTheDefaultLayout) {
  SmartViewLayout layout = LoadedLayout(SmartViewLayout::DefaultText(), 11370, 9900);
  layout.PlaceBars();
  // Join bars are 600 long and centred on the side two panes share. The upper row runs from 30 to
  // 3090 with its middle at 1560, so the first bar starts at 1560 - 300 = 1260. The long bars span
  // the whole row or column: 9870 - 30 = 9840 and 11340 - 30 = 11310.
  const ExpectedLayoutBar kBars[] = {
      {true, 1, true, {5490, 1260, 60, 600}},  {true, 2, true, {5490, 6210, 60, 600}},
      {true, 3, false, {5490, 30, 60, 9840}},  {false, 1, true, {2460, 3090, 600, 60}},
      {false, 2, true, {8145, 3090, 600, 60}}, {false, 3, false, {30, 3090, 11310, 60}},
  };
  ASSERT_EQ(layout.Bars().size(), std::size(kBars));
  for (const ExpectedLayoutBar& expected : kBars) {
    const int index = LayoutBarIndex(layout, expected.vertical, expected.number);
    ASSERT_GE(index, 0);
    EXPECT_EQ(layout.Bars()[index].join, expected.join) << index;
    EXPECT_EQ(layout.Bars()[index].rect, expected.rect) << index;
  }
  const auto& longVertical = layout.Bars()[LayoutBarIndex(layout, true, 3)];
  // A long bar knows the panes on both sides, since moving it resizes all of them: before is left
  // of or above the bar, after is right of or below it.
  EXPECT_EQ(longVertical.before, (std::vector<int>{PaneIdOf(layout, "ctlClassView"),
                                                   PaneIdOf(layout, "ctlStartListView")}));
  EXPECT_EQ(longVertical.after, (std::vector<int>{PaneIdOf(layout, "ctlOperationView"),
                                                  PaneIdOf(layout, "ctlResultListView")}));
}

TEST(SmartViewLayoutTest, BarsAndCloseMarksOfTheFallbackLayout) {
  SmartViewLayout layout = LoadedLayout(SmartViewLayout::FallbackText(), 11550, 9900);
  layout.PlaceBars();
  const auto mark = [&](const char* name) { return layout.Find(PaneIdOf(layout, name)); };
  // The class view has two panes to its right and two below, none of which matches a full side, so
  // no single neighbour could fill its place and the mark is 0. The start list has an equally high
  // pane on its right (1), the event view an equally wide one below (3).
  EXPECT_EQ(mark("ctlClassView")->closeFlag, 0);
  EXPECT_EQ(mark("ctlStartListView")->closeFlag, 1);
  EXPECT_EQ(mark("ctlStartListView")->nearId, PaneIdOf(layout, "ctlResultListView"));
  EXPECT_EQ(mark("ctlEventView")->closeFlag, 3);
  EXPECT_EQ(mark("ctlEventView")->nearId, PaneIdOf(layout, "ctlOperationView"));

  // These two flags prove that both bars were met; without them a loop that matched nothing would
  // pass.
  bool sawVertical = false;
  bool sawHorizontal = false;
  for (const auto& bar : layout.Bars()) {
    if (bar.join) continue;
    if (bar.vertical && bar.rect.left == 6450) {
      sawVertical = true;
      // The bar stops at 4770, where the class view ends, because the lower row has its column
      // border elsewhere.
      EXPECT_EQ(bar.rect, (Rect{6450, 30, 60, 4740}));
      EXPECT_EQ(bar.before, std::vector<int>{PaneIdOf(layout, "ctlClassView")});
      EXPECT_EQ(bar.after, (std::vector<int>{PaneIdOf(layout, "ctlEventView"),
                                             PaneIdOf(layout, "ctlOperationView")}));
    }
    if (!bar.vertical && bar.rect.top == 4770) {
      sawHorizontal = true;
      EXPECT_EQ(bar.rect, (Rect{30, 4770, 11490, 60}));
      // Only panes touching the bar are listed. The event view ends at 2250, well above 4770, so
      // it is left out.
      EXPECT_EQ(bar.before, (std::vector<int>{PaneIdOf(layout, "ctlClassView"),
                                              PaneIdOf(layout, "ctlOperationView")}));
      EXPECT_EQ(bar.after, (std::vector<int>{PaneIdOf(layout, "ctlStartListView"),
                                             PaneIdOf(layout, "ctlResultListView")}));
    }
  }
  EXPECT_TRUE(sawVertical);
  EXPECT_TRUE(sawHorizontal);
}

TEST(SmartViewLayoutTest, ClosingEachPaneOfTheDefaultLayout) {
  struct Case {
    const char* closed;
    qint32 flag;
    const char* heir;
    Rect heirRect;
  };
  // Mark 3 hands the room to the pane below and 4 to the pane above. The class view also has an
  // equally high neighbour on its right, yet the pane below inherits. The heir takes both rows and
  // the gap: 3060 + 60 + 6720 = 9840.
  const Case kCases[] = {
      {"ctlClassView", 3, "ctlStartListView", {30, 30, 5460, 9840}},
      {"ctlOperationView", 3, "ctlResultListView", {5550, 30, 5790, 9840}},
      {"ctlStartListView", 4, "ctlClassView", {30, 30, 5460, 9840}},
      {"ctlResultListView", 4, "ctlOperationView", {5550, 30, 5790, 9840}},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.closed);
    SmartViewLayout layout = LoadedLayout(SmartViewLayout::DefaultText(), 11370, 9900);
    layout.PlaceBars();
    const auto* closed = layout.Find(PaneIdOf(layout, test.closed));
    EXPECT_EQ(closed->closeFlag, test.flag);
    EXPECT_EQ(closed->nearId, PaneIdOf(layout, test.heir));
    EXPECT_EQ(layout.Close(closed->id, closed->closeFlag, closed->nearId),
              PaneIdOf(layout, test.heir));
    EXPECT_EQ(layout.Panes().size(), 3u);
    EXPECT_EQ(layout.Find(PaneIdOf(layout, test.heir))->rect, test.heirRect);
  }
}

TEST(SmartViewLayoutTest, DraggingTheLongVerticalBarStopsAtTheLimitsAndLandsOnTheGrid) {
  SmartViewLayout layout = LoadedLayout(SmartViewLayout::DefaultText(), 11370, 9900);
  layout.PlaceBars();
  const int bar = LayoutBarIndex(layout, true, 3);
  const auto range = layout.DragLimits(bar);
  ASSERT_TRUE(range.has_value());
  EXPECT_EQ(layout.GhostRect(bar), layout.Bars()[bar].rect);
  // Both limits leave 1800 for the narrower column: 1830 - 30 on the left, and 11340 - (9480 + 60)
  // on the right.
  EXPECT_EQ(layout.DragPosition(bar, -100000, *range, 60), 1830);
  EXPECT_EQ(layout.DragPosition(bar, 100000, *range, 60), 9480);
  // Released ghost edge, and where the bar lands: nearest grid position, and
  // half-way the one whose grid line is a multiple of 240.
  const std::pair<int, int> kReleases[] = {{5500, 5490}, {5550, 5490}, {5670, 5730},
                                           {5689, 5730}, {100, 1830},  {11000, 9480}};
  // Grid lines lie 120 apart and the bar starts 30 before its line. 5550 is half-way between 5490
  // and 5610, and 5490 wins because 5490 + 30 = 5520 is 23 times 240. 100 and 11000 end at the
  // limits, which hold even though they are off the grid.
  for (const auto& [ghost, landed] : kReleases) {
    SCOPED_TRACE(ghost);
    // Each release works on a copy, so bar index and range, taken from the untouched layout, stay
    // valid for every case.
    SmartViewLayout dragged = layout;
    dragged.ReleaseDrag(bar, ghost, *range, 60);
    EXPECT_EQ(dragged.Find(PaneIdOf(dragged, "ctlClassView"))->rect.Right(), landed);
    EXPECT_EQ(dragged.Find(PaneIdOf(dragged, "ctlStartListView"))->rect.Right(), landed);
    EXPECT_EQ(dragged.Find(PaneIdOf(dragged, "ctlOperationView"))->rect,
              (Rect{landed + 60, 30, 11340 - landed - 60, 3060}));
    EXPECT_EQ(dragged.Find(PaneIdOf(dragged, "ctlResultListView"))->rect.left, landed + 60);
  }
}

TEST(SmartViewLayoutTest, APaneLowerThanItsContentNeedsTakesTheRoomFromAcrossABar) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, int>> leastHeights;
    bool moved;
    std::vector<NamedPaneRect> panes;
  };
  // The border between rows moves by as much as is lacking, rounded up to the grid of 120. The
  // event view lacks 2400 - 2220 = 180, so its border goes from 2280 past 2460 to 2520, a gain of
  // 240. In the fourth case 960 is lacking, but the operation view may only shrink from 2460 to
  // 1800, so the border moves 660. In the last, it can spare 2460 - 2100 = 360 of the 420 wanted.
  const Case kCases[] = {
      {"nothing lacks room: nothing moves",
       {{"ctlEventView", 2220}, {"ctlStartListView", 5040}},
       false,
       {{"ctlClassView", {30, 30, 6420, 4740}},
        {"ctlEventView", {6510, 30, 5010, 2220}},
        {"ctlOperationView", {6510, 2310, 5010, 2460}},
        {"ctlStartListView", {30, 4830, 4140, 5040}},
        {"ctlResultListView", {4230, 4830, 7290, 5040}}}},
      {"the bar below moves down onto the grid",
       {{"ctlEventView", 2400}},
       true,
       {{"ctlClassView", {30, 30, 6420, 4740}},
        {"ctlEventView", {6510, 30, 5010, 2460}},
        {"ctlOperationView", {6510, 2550, 5010, 2220}},
        {"ctlStartListView", {30, 4830, 4140, 5040}},
        {"ctlResultListView", {4230, 4830, 7290, 5040}}}},
      {"a long bar moves every pane along it",
       {{"ctlOperationView", 3000}},
       true,
       {{"ctlClassView", {30, 30, 6420, 5340}},
        {"ctlEventView", {6510, 30, 5010, 2220}},
        {"ctlOperationView", {6510, 2310, 5010, 3060}},
        {"ctlStartListView", {30, 5430, 4140, 4440}},
        {"ctlResultListView", {4230, 5430, 7290, 4440}}}},
      {"the lowest pane moves the bar above it up, as far as a drag may go",
       {{"ctlStartListView", 6000}},
       true,
       {{"ctlClassView", {30, 30, 6420, 4080}},
        {"ctlEventView", {6510, 30, 5010, 2220}},
        {"ctlOperationView", {6510, 2310, 5010, 1800}},
        {"ctlStartListView", {30, 4170, 4140, 5700}},
        {"ctlResultListView", {4230, 4170, 7290, 5700}}}},
      {"the pane across the bar keeps what its own content needs",
       {{"ctlEventView", 2640}, {"ctlOperationView", 2100}},
       true,
       {{"ctlClassView", {30, 30, 6420, 4740}},
        {"ctlEventView", {6510, 30, 5010, 2580}},
        {"ctlOperationView", {6510, 2670, 5010, 2100}},
        {"ctlStartListView", {30, 4830, 4140, 5040}},
        {"ctlResultListView", {4230, 4830, 7290, 5040}}}},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    SmartViewLayout layout = LoadedLayout(SmartViewLayout::FallbackText(), 11550, 9900);
    const auto leastHeight = [&](int id) {
      for (const auto& [typeName, height] : test.leastHeights)
        if (PaneIdOf(layout, typeName) == id) return height;
      // 0 means the pane has no need of its own.
      return 0;
    };
    EXPECT_EQ(layout.HoldLeastHeights(leastHeight), test.moved);
    ExpectPanes(layout, test.panes);
    // This holds for the cases whose need could not be met in full as well, so repeated calls come
    // to rest.
    EXPECT_FALSE(layout.HoldLeastHeights(leastHeight)) << "held once, the layout stays";
  }
}

TEST(SmartViewLayoutTest, RightClickJoinsOnAJoinBarOnly) {
  SmartViewLayout layout = LoadedLayout(SmartViewLayout::DefaultText(), 11370, 9900);
  layout.PlaceBars();
  // 0 reports that nothing was joined; the long bar is for dragging only.
  EXPECT_EQ(layout.Join(LayoutBarIndex(layout, true, 3)), 0);
  EXPECT_EQ(layout.Panes().size(), 4u);
  const int operation = PaneIdOf(layout, "ctlOperationView");
  // The result is the id of the pane that went. The one before the bar stays and takes over its
  // width: 5460 + 60 + 5790 = 11310.
  EXPECT_EQ(layout.Join(LayoutBarIndex(layout, true, 1)), operation);
  EXPECT_EQ(layout.Find(operation), nullptr);
  EXPECT_EQ(layout.Find(PaneIdOf(layout, "ctlClassView"))->rect, (Rect{30, 30, 11310, 3060}));
}

TEST(SmartViewLayoutTest, SplittingNeedsRoomInTheSplitDirection) {
  struct Case {
    Rect pane;
    bool topBottom;
    std::optional<Rect> kept;
    std::optional<Rect> added;
  };
  // The split is rounded down to the grid: a pane 3600 high has a cell of 3660, half is 1830, the
  // border falls at 1800, and the parts are 1740 and 1800 with 60 between. At 3540 the second part
  // would also get only 1740, and the split is refused. The last case is 9000 high but too narrow,
  // so only the split direction counts.
  const Case kCases[] = {
      {{30, 30, 5460, 3720}, true, Rect{30, 30, 5460, 1740}, Rect{30, 1830, 5460, 1920}},
      {{30, 30, 5460, 3600}, true, Rect{30, 30, 5460, 1740}, Rect{30, 1830, 5460, 1800}},
      {{30, 30, 5460, 3540}, true, std::nullopt, std::nullopt},
      {{30, 30, 5460, 3060}, false, Rect{30, 30, 2700, 3060}, Rect{2790, 30, 2700, 3060}},
      {{30, 30, 3540, 9000}, false, std::nullopt, std::nullopt},
  };
  for (const Case& test : kCases) {
    SmartViewLayout layout;
    const int id = layout.AddPane(ovtClassView, QStringLiteral("ctlClassView"), test.pane);
    const auto added = layout.SplitRect(id, test.topBottom);
    EXPECT_EQ(added, test.added) << test.pane.height;
    EXPECT_EQ(layout.Find(id)->rect, test.kept.value_or(test.pane)) << test.pane.height;
  }
}

TEST(SmartViewLayoutTest, InstanceNumbersAreTheLowestFreeOfTheirType) {
  SmartViewLayout layout;
  // All panes share one place; AddPane takes the rectangle as given and does not mind the overlap.
  const Rect place{30, 30, 2000, 2000};
  const int first = layout.AddPane(ovtReportView, QStringLiteral("ctlReportView"), place);
  const int second = layout.AddPane(ovtReportView, QStringLiteral("ctlReportView"), place);
  EXPECT_EQ(layout.Find(first)->viewIndex, 1);
  EXPECT_EQ(layout.Find(second)->viewIndex, 2);
  EXPECT_EQ(
      layout.Find(layout.AddPane(ovtClassView, QStringLiteral("ctlClassView"), place))->viewIndex,
      1);
  // Number 1 becomes free while 2 is still taken, so the next report pane must fill the gap and
  // not get 3.
  layout.RemovePane(first);
  EXPECT_EQ(
      layout.Find(layout.AddPane(ovtReportView, QStringLiteral("ctlReportView"), place))->viewIndex,
      1);
  for (int number = 3; number <= 10; ++number) {
    EXPECT_EQ(layout.Find(layout.AddPane(ovtReportView, QStringLiteral("ctlReportView"), place))
                  ->viewIndex,
              number);
  }
  // With 1 to 10 in use a further pane is still added, but its number is 0.
  EXPECT_EQ(
      layout.Find(layout.AddPane(ovtReportView, QStringLiteral("ctlReportView"), place))->viewIndex,
      0);
}

TEST(SmartViewLayoutTest, MenuHeightAndOptionalEntriesForEveryDataCombination) {
  using Tops = std::vector<std::optional<int>>;
  struct Case {
    bool relay, team, multiDay;
    Tops relayTops, teamTops;
    std::optional<int> multiDayTop;
    int height;
  };
  const std::optional<int> none;
  // Rows are 240 apart, and the base height 2775 already holds three of them from 1980 on. Relay
  // and team each reserve three rows, though team fills two, so whatever follows starts at 1980 +
  // 720 = 2700. Added to the base are 720 for team after relay and 240 for the multi-day row after
  // another group: 2775 + 720 + 240 = 3735.
  const Case kCases[] = {
      {false, false, false, {none, none, none}, {none, none}, none, 2775},
      {true, false, false, {1980, 2220, 2460}, {none, none}, none, 2775},
      {false, true, false, {none, none, none}, {1980, 2220}, none, 2775},
      {false, false, true, {none, none, none}, {none, none}, 1980, 2775},
      {true, true, false, {1980, 2220, 2460}, {2700, 2940}, none, 3495},
      {true, false, true, {1980, 2220, 2460}, {none, none}, 2700, 3015},
      {false, true, true, {none, none, none}, {1980, 2220}, 2700, 3015},
      {true, true, true, {1980, 2220, 2460}, {2700, 2940}, 3420, 3735},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(testing::Message() << test.relay << test.team << test.multiDay);
    const auto entries = SmartViewLayout::MenuLayout(test.relay, test.team, test.multiDay);
    EXPECT_EQ(Tops(entries.relayTops.begin(), entries.relayTops.end()), test.relayTops);
    EXPECT_EQ(Tops(entries.teamTops.begin(), entries.teamTops.end()), test.teamTops);
    EXPECT_EQ(entries.multiDayTop, test.multiDayTop);
    EXPECT_EQ(entries.height, test.height);
  }
}

TEST(SmartViewLayoutTest, MenuOpensBelowTheTitleOrAboveThePaneAndRightAligned) {
  struct Case {
    Rect pane;
    int innerWidth;
    Rect menu;
  };
  // The menu opens 255 below the top of the pane. From 6870 it would end at 7125 + 2775 = 9900,
  // the inner height itself, so it goes above, to 6870 - 2775 = 4095; from 6840 it ends at 9870
  // and stays below. In the last case 5550 + 4380 exceeds 9000, so the menu ends at the pane's
  // right edge: 8550 - 4380 = 4170.
  const Case kCases[] = {
      {{30, 30, 5460, 3060}, 11370, {30, 285, 4380, 2775}},
      {{30, 6870, 5460, 3000}, 11370, {30, 4095, 4380, 2775}},
      {{30, 6840, 5460, 3030}, 11370, {30, 7095, 4380, 2775}},
      {{5550, 30, 3000, 3060}, 9000, {4170, 285, 4380, 2775}},
  };
  for (const Case& test : kCases) {
    EXPECT_EQ(SmartViewLayout::MenuRect(test.pane, 4380, 2775, test.innerWidth, 9900), test.menu)
        << test.pane.top << " " << test.innerWidth;
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
