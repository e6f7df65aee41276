#include <gtest/gtest.h>

#include <QStringList>

#include "client/services/clsPrintBook.h"
#include "client/services/clsPrintItem.h"
#include "platform/ScriptedPrompt.h"

namespace {

using namespace OrvikClient2;

std::shared_ptr<clsPrintItem> Item(OrvikPrintItemType type) {
  auto item = std::make_shared<clsPrintItem>();
  item->ItemType = type;
  item->AreaItemList.emplace();
  return item;
}

std::shared_ptr<clsPrintItem> Text(const QString& value, float height = 4, float fontSize = 10) {
  auto text = Item(opitText);
  text->Value = value;
  text->AreaLeft = 2;
  text->AreaTop = 1;
  text->AreaWidth = 40;
  text->AreaHeight = height;
  text->FontSize = fontSize;
  return text;
}

// A block (head, foot or line) of `height` holding one text.
std::shared_ptr<clsPrintItem> Block(OrvikPrintItemType type, const QString& text, float height) {
  auto block = Item(type);
  block->AreaHeight = height;
  block->AreaItemList->append(Text(text, height));
  return block;
}

std::shared_ptr<clsPrintItem> Area(const QString& target, float left, float top, float width,
                                   float height, int cols = 1, float gutter = 0) {
  auto area = Item(opitArea);
  area->AreaTarget = target;
  area->AreaLeft = left;
  area->AreaTop = top;
  area->AreaWidth = width;
  area->AreaHeight = height;
  area->AreaCols = cols;
  area->AreaColMargin = gutter;
  return area;
}

std::shared_ptr<clsPrintItem> AreaSet(OrvikPrintItemType type,
                                      const QList<std::shared_ptr<clsPrintItem>>& areas) {
  auto set = Item(type);
  set->AreaPositionTable = std::make_shared<PrintPositionTable>();
  for (const auto& area : areas)
    for (const QString& key : area->AreaTarget.split(QLatin1Char(','), Qt::SkipEmptyParts))
      set->AreaPositionTable->Add(area, key);
  return set;
}

// A list "name" of `lines` lines of 10 mm, with a 5 mm list head ("name+")
// and list foot ("name-") and 3 mm column head ("name>") and foot ("name<").
std::shared_ptr<clsPrintItem> List(const QString& name, int lines, bool heads = true) {
  auto list = Item(opitList);
  list->ListCanCollapse = true;
  if (heads) {
    list->ListHead = Block(opitListHead, name + QLatin1Char('+'), 5);
    list->ListFoot = Block(opitListFoot, name + QLatin1Char('-'), 5);
    list->ListColumnHead = Block(opitColumnHead, name + QLatin1Char('>'), 3);
    list->ListColumnFoot = Block(opitColumnFoot, name + QLatin1Char('<'), 3);
  }
  for (int i = 1; i <= lines; ++i)
    list->AreaItemList->append(Block(opitLine, name + QString::number(i), 10));
  return list;
}

// The texts of a page in order, each with the top at which it was placed.
QStringList Texts(const clsPrintBook::Page& page) {
  QStringList texts;
  for (const auto& item : page)
    if (item->ItemType == opitText)
      texts << item->Value + QLatin1Char('@') + QString::number(item->AreaTop);
  return texts;
}

class PrintBookPaginationTest : public ::testing::Test {
 protected:
  // One flow set of a single-column area of `height` mm on every page.
  std::shared_ptr<clsPrintItem> AddFlow(float height, int cols = 1) {
    auto set = AreaSet(opitFlow, {Area(QStringLiteral("all"), 10, 20, 180, height, cols, 3)});
    book.FlowAreaTable().append(set);
    return set;
  }

  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  clsPrintBook book;
};

TEST_F(PrintBookPaginationTest, AListThatFitsHasItsHeadAndFootOnly) {
  AddFlow(100)->AreaItemList->append(List(QStringLiteral("A"), 2));
  ASSERT_TRUE(book.CreatePages());
  ASSERT_EQ(book.PageCount(), 1);
  // Blocks stack from the area's top (20); a text sits 1 mm into its block.
  EXPECT_EQ(Texts(book.PageTable().first()), (QStringList{"A+@21", "A1@26", "A2@36", "A-@46"}));
}

TEST_F(PrintBookPaginationTest, ABreakingListGetsColumnFeetAndHeads) {
  // 30 mm: head 5 + two lines 20 + column foot 3 fit; the third line waits.
  AddFlow(30)->AreaItemList->append(List(QStringLiteral("A"), 5));
  ASSERT_TRUE(book.CreatePages());
  ASSERT_EQ(book.PageCount(), 3);
  EXPECT_EQ(Texts(book.PageTable()[0]), (QStringList{"A+@21", "A1@26", "A2@36", "A<@46"}));
  EXPECT_EQ(Texts(book.PageTable()[1]), (QStringList{"A>@21", "A3@24", "A4@34", "A<@44"}));
  EXPECT_EQ(Texts(book.PageTable()[2]), (QStringList{"A>@21", "A5@24", "A-@34"}));
}

TEST_F(PrintBookPaginationTest, TheLastLineMovesOnWhenItsListFootDoesNotFit) {
  // 27 mm: head 5 + line 10 + line 10 = 25; the last line needs its foot (5) too.
  AddFlow(27)->AreaItemList->append(List(QStringLiteral("A"), 2));
  ASSERT_TRUE(book.CreatePages());
  ASSERT_EQ(book.PageCount(), 2);
  EXPECT_EQ(Texts(book.PageTable()[0]), (QStringList{"A+@21", "A1@26", "A<@36"}));
  EXPECT_EQ(Texts(book.PageTable()[1]), (QStringList{"A>@21", "A2@24", "A-@34"}));
}

TEST_F(PrintBookPaginationTest, ColumnsAreScaledIntoTheArea) {
  // 180 mm wide, two columns, 3 mm gutter: columns of 88.5 mm, scale 88.5/180.
  auto set = AddFlow(21, 2);
  set->AreaItemList->append(List(QStringLiteral("A"), 2, false));
  ASSERT_TRUE(book.CreatePages());
  ASSERT_EQ(book.PageCount(), 1);
  const auto& page = book.PageTable().first();
  ASSERT_EQ(page.size(), 2);
  const float scale = 88.5f / 180.0f;
  // Two lines of 10 mm scale to 4.92 mm each, so both fit the first column.
  EXPECT_FLOAT_EQ(page[0]->AreaLeft, 10 + scale * 2);
  EXPECT_FLOAT_EQ(page[0]->FontSize, 10 * scale);
  EXPECT_NEAR(page[0]->FontSize, 4.92f, 0.005f);
  EXPECT_FLOAT_EQ(page[1]->AreaTop, 20 + scale * 10 + scale * 1);
  EXPECT_FLOAT_EQ(page[0]->AreaWidth, 40 * scale);

  clsPrintBook wide;
  auto second = AreaSet(opitFlow, {Area(QStringLiteral("all"), 10, 20, 180, 6, 2, 3)});
  second->AreaItemList->append(List(QStringLiteral("B"), 2, false));
  wide.FlowAreaTable().append(second);
  ASSERT_TRUE(wide.CreatePages());
  ASSERT_EQ(wide.PageCount(), 1);
  // The second line goes to the second column, which starts 91.5 mm to the right.
  EXPECT_NEAR(wide.PageTable()[0][1]->AreaLeft, 10 + 91.5f + scale * 2, 1e-4);
  EXPECT_FLOAT_EQ(wide.PageTable()[0][1]->AreaTop, 20 + scale * 1);
}

TEST_F(PrintBookPaginationTest, ANeverCollapsingListEndsItsColumn) {
  auto set = AddFlow(100, 2);
  auto first = List(QStringLiteral("A"), 1, false);
  first->ListCanCollapse = false;
  set->AreaItemList->append(first);
  set->AreaItemList->append(List(QStringLiteral("B"), 1, false));
  ASSERT_TRUE(book.CreatePages());
  ASSERT_EQ(book.PageCount(), 1);
  const auto& page = book.PageTable().first();
  ASSERT_EQ(page.size(), 2);
  EXPECT_LT(page[0]->AreaLeft, 100);
  EXPECT_GT(page[1]->AreaLeft, 100) << "B starts in the second column";
  EXPECT_FLOAT_EQ(page[1]->AreaTop, page[0]->AreaTop);
}

TEST_F(PrintBookPaginationTest, SinglePageAndSingleColumnLists) {
  auto set = AddFlow(25);
  auto started = List(QStringLiteral("S"), 3, false);
  started->FlowType = opftSinglePage;
  set->AreaItemList->append(started);
  auto waiting = List(QStringLiteral("W"), 1, false);
  waiting->FlowType = opftSinglePage;
  set->AreaItemList->append(waiting);
  ASSERT_TRUE(book.CreatePages());
  ASSERT_EQ(book.PageCount(), 2);
  // S started on page 1 with a line left: that line never appears; W had
  // not started, so it starts on page 2.
  EXPECT_EQ(Texts(book.PageTable()[0]), (QStringList{"S1@21", "S2@31"}));
  EXPECT_EQ(Texts(book.PageTable()[1]), (QStringList{"W1@21"}));

  clsPrintBook columns;
  auto columnSet = AreaSet(opitFlow, {Area(QStringLiteral("all"), 10, 20, 180, 12, 2)});
  auto single = List(QStringLiteral("C"), 3, false);
  single->FlowType = opftSingleColumn;
  columnSet->AreaItemList->append(single);
  columnSet->AreaItemList->append(List(QStringLiteral("D"), 1, false));
  columns.FlowAreaTable().append(columnSet);
  ASSERT_TRUE(columns.CreatePages());
  ASSERT_EQ(columns.PageCount(), 1);
  EXPECT_EQ(columns.PageTable()[0].size(), 3) << "C loses its third line; D fills column 2";
}

TEST_F(PrintBookPaginationTest, ASinglePageFlowDropsWhatDoesNotFitItsFirstPage) {
  auto set = AddFlow(25);
  set->FlowType = opftSinglePage;
  set->AreaItemList->append(List(QStringLiteral("A"), 3, false));
  set->AreaItemList->append(List(QStringLiteral("B"), 3, false));
  ASSERT_TRUE(book.CreatePages());
  ASSERT_EQ(book.PageCount(), 1);
  EXPECT_EQ(Texts(book.PageTable()[0]), (QStringList{"A1@21", "A2@31"}));
}

TEST_F(PrintBookPaginationTest, PageFilterRules) {
  const auto set = AreaSet(
      opitStatic, {Area(QStringLiteral("1"), 1, 0, 1, 1), Area(QStringLiteral("3-5"), 2, 0, 1, 1),
                   Area(QStringLiteral("-2"), 3, 0, 1, 1), Area(QStringLiteral("6-"), 4, 0, 1, 1),
                   Area(QStringLiteral("odd"), 5, 0, 1, 1)});
  const struct {
    int page;
    float left;  // 0: no area
  } cases[] = {{1, 1}, {2, 3}, {3, 5}, {4, 2}, {5, 5}, {6, 4}, {7, 5}, {8, 4}};
  for (const auto& c : cases) {
    const auto area = book.GetAreaForPage(*set, c.page);
    ASSERT_TRUE(area) << c.page;
    EXPECT_EQ(area->AreaLeft, c.left) << "page " << c.page;
  }
  const auto oddEven = AreaSet(opitStatic, {Area(QStringLiteral("ODD"), 1, 0, 1, 1),
                                            Area(QStringLiteral("even"), 2, 0, 1, 1),
                                            Area(QStringLiteral("1"), 3, 0, 1, 1)});
  EXPECT_EQ(book.GetAreaForPage(*oddEven, 1)->AreaLeft, 3);
  EXPECT_EQ(book.GetAreaForPage(*oddEven, 2)->AreaLeft, 2);
  EXPECT_EQ(book.GetAreaForPage(*oddEven, 3)->AreaLeft, 1);
  const auto other = AreaSet(opitStatic, {Area(QStringLiteral("even"), 1, 0, 1, 1),
                                          Area(QStringLiteral("other"), 2, 0, 1, 1),
                                          Area(QStringLiteral("2"), 3, 0, 1, 1)});
  EXPECT_EQ(book.GetAreaForPage(*other, 4)->AreaLeft, 2) << "other goes before even";
  EXPECT_EQ(book.GetAreaForPage(*other, 2)->AreaLeft, 3);
  const auto ranges = AreaSet(opitStatic, {Area(QStringLiteral("3-5"), 1, 0, 1, 1)});
  EXPECT_FALSE(book.GetAreaForPage(*ranges, 2));
  EXPECT_FALSE(book.GetAreaForPage(*ranges, 6));
  EXPECT_FALSE(book.GetAreaForPage(clsPrintItem(), 1)) << "a set without areas";
}

TEST_F(PrintBookPaginationTest, StaticsFollowTheFlowsOnTheirPages) {
  AddFlow(25)->AreaItemList->append(List(QStringLiteral("A"), 6, false));
  auto statics = AreaSet(opitStatic, {Area(QStringLiteral("all"), 0, 280, 210, 10)});
  statics->AreaItemList->append(Text(QStringLiteral("Page $p")));
  book.StaticAreaTable().append(statics);
  ASSERT_TRUE(book.CreatePages());
  ASSERT_EQ(book.PageCount(), 3);
  for (const auto& page : book.PageTable())
    EXPECT_EQ(Texts(page).last(), QStringLiteral("Page $p@281"));

  clsPrintBook onlyStatics;
  onlyStatics.StaticAreaTable().append(statics);
  ASSERT_TRUE(onlyStatics.CreatePages());
  EXPECT_EQ(onlyStatics.PageCount(), 1);

  clsPrintBook empty;
  EXPECT_TRUE(empty.CreatePages());
  EXPECT_EQ(empty.PageCount(), 0);
}

TEST_F(PrintBookPaginationTest, SeparatorsBecomeRulesDownTheirBlock) {
  auto list = List(QStringLiteral("A"), 1, false);
  auto separator = Item(opitSeparator);
  separator->SeparatorPosition = 50;
  separator->BorderWidth = 0.4f;
  separator->ForeColor = 255;
  list->AreaItemList->first()->AreaItemList->append(separator);
  auto border = Item(opitBorder);
  border->X1 = 0;
  border->Y1 = 10;
  border->X2 = 180;
  border->Y2 = 10;
  list->AreaItemList->first()->AreaItemList->append(border);
  AddFlow(100)->AreaItemList->append(list);
  ASSERT_TRUE(book.CreatePages());
  const auto& page = book.PageTable().first();
  ASSERT_EQ(page.size(), 3);
  EXPECT_EQ(page[1]->ItemType, opitBorder);
  EXPECT_EQ(page[1]->X1, 60);
  EXPECT_EQ(page[1]->X2, 60);
  EXPECT_EQ(page[1]->Y1, 20);
  EXPECT_EQ(page[1]->Y2, 30);
  EXPECT_EQ(page[1]->ForeColor, 255);
  EXPECT_EQ(page[2]->X2, 190);
  EXPECT_EQ(page[2]->Y1, 30);
  EXPECT_EQ(separator->ItemType, opitSeparator) << "the document's item stays as it was";
}

TEST_F(PrintBookPaginationTest, ABookCanBePaginatedAgain) {
  auto set = AddFlow(30);
  set->AreaItemList->append(List(QStringLiteral("A"), 5));
  ASSERT_TRUE(book.CreatePages());
  const QStringList first = Texts(book.PageTable()[1]);
  ASSERT_TRUE(book.CreatePages());
  EXPECT_EQ(book.PageCount(), 3);
  EXPECT_EQ(Texts(book.PageTable()[1]), first);
  EXPECT_EQ(set->AreaItemList->first()->AreaItemList->size(), 5);
  EXPECT_EQ(set->AreaItemList->first()->StatusFlag, kPrintNotStarted);
}

TEST_F(PrintBookPaginationTest, WorkThatCanNeverBePlacedFailsAfterThePassLimit) {
  AddFlow(8)->AreaItemList->append(List(QStringLiteral("A"), 1, false));
  EXPECT_FALSE(book.CreatePages());
  EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("Looped Too mach!")});
  EXPECT_EQ(book.PageCount(), 0);

  // Content left for page 3 of a set that has areas for pages 1 and 2 only.
  Platform::ScriptedPrompt local;
  Platform::ScopedPrompt scope(local);
  clsPrintBook limited;
  auto set = AreaSet(opitFlow, {Area(QStringLiteral("-2"), 10, 20, 180, 10)});
  set->AreaItemList->append(List(QStringLiteral("B"), 3, false));
  limited.FlowAreaTable().append(set);
  EXPECT_FALSE(limited.CreatePages());
  EXPECT_EQ(limited.PageCount(), 2) << "the pages made stay";
  EXPECT_EQ(local.MessageTexts().size(), 1);
}

TEST_F(PrintBookPaginationTest, BrokenSetsFailWithOneMessage) {
  const struct {
    const char* what;
    std::shared_ptr<clsPrintItem> area;
    OrvikPrintItemType content;
  } cases[] = {
      {"no columns", Area(QStringLiteral("all"), 0, 0, 100, 100, 0), opitList},
      {"no width", Area(QStringLiteral("all"), 0, 0, 0, 100), opitList},
      {"a text in a flow", Area(QStringLiteral("all"), 0, 0, 100, 100), opitText},
  };
  for (const auto& c : cases) {
    Platform::ScriptedPrompt local;
    Platform::ScopedPrompt scope(local);
    clsPrintBook broken;
    auto set = AreaSet(opitFlow, {c.area});
    set->AreaItemList->append(c.content == opitList ? List(QStringLiteral("A"), 1)
                                                    : Text(QStringLiteral("x")));
    broken.FlowAreaTable().append(set);
    EXPECT_FALSE(broken.CreatePages()) << c.what;
    ASSERT_EQ(local.Records().size(), 1) << c.what;
    EXPECT_EQ(local.Records().first().message.icon, Platform::Prompt::Icon::Critical);
  }
}

}  // namespace
