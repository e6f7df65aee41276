/*
 * Pins down how clsPrintItem compares and copies itself. Equals and Clone both go by ItemType:
 * each kind has its own set of fields, and values outside that set are ignored or left at their
 * defaults. Flows and lists differ in what a clone shares with its source and what it owns. A last
 * test covers the font name setter, which replaces generic family words with configured fonts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "client/services/clsPrintItem.h"
#include "common/basCommonFunctionSettings.h"

namespace {

using namespace OrvikClient2;

std::shared_ptr<clsPrintItem> BareItem(OrvikPrintItemType type) {
  auto item = std::make_shared<clsPrintItem>();
  item->ItemType = type;
  return item;
}

// Fills several fields with values other than the defaults, so that a field lost in a copy or left
// out of a comparison shows up.
std::shared_ptr<clsPrintItem> BareText(const QString& value) {
  auto text = BareItem(opitText);
  text->Value = value;
  text->AreaLeft = 5;
  text->AreaWidth = 30;
  text->setFontName(QStringLiteral("Arial"));
  text->FontSize = 10;
  text->TextFormat = QStringLiteral("0.00");
  return text;
}

TEST(PrintItemTest, EqualsComparesTheFieldsOfTheKind) {
  // Each change is made to a clone, and equal tells whether the two still match. Fields foreign to
  // the kind do not count: a font size of 99 on an image goes unnoticed. Font names are compared
  // by case, and the condition of a text is not compared. Flows and lists are unequal even when
  // nothing was changed.
  const struct {
    const char* what;
    OrvikPrintItemType type;
    std::function<void(clsPrintItem&)> change;
    bool equal;
  } cases[] = {
      {"same text", opitText, [](clsPrintItem&) {}, true},
      {"text value", opitText, [](clsPrintItem& i) { i.Value += QLatin1Char('x'); }, false},
      {"text font case", opitText, [](clsPrintItem& i) { i.setFontName(i.FontName().toUpper()); },
       false},
      {"text format", opitText, [](clsPrintItem& i) { i.TextFormat.clear(); }, false},
      {"text condition", opitText,
       [](clsPrintItem& i) { i.ValidCondition = QStringLiteral("a=b"); }, true},
      {"text width percent", opitText, [](clsPrintItem& i) { i.FontWidth = 50; }, true},
      {"formed width percent", opitFormedText, [](clsPrintItem& i) { i.FontWidth = 50; }, false},
      {"formed orientation", opitFormedText, [](clsPrintItem& i) { i.TextOrientation = 1; }, false},
      {"image box", opitImage, [](clsPrintItem& i) { i.AreaTop = 1; }, false},
      {"image font", opitImage, [](clsPrintItem& i) { i.FontSize = 99; }, true},
      {"border corner", opitBorder, [](clsPrintItem& i) { i.Y2 = 3; }, false},
      {"border value", opitBorder, [](clsPrintItem& i) { i.Value = QStringLiteral("x"); }, true},
      {"separator width", opitSeparator, [](clsPrintItem& i) { i.BorderWidth = 0.2f; }, false},
      {"separator box", opitSeparator, [](clsPrintItem& i) { i.AreaLeft = 9; }, true},
      {"message cancel", opitMessageBox, [](clsPrintItem& i) { i.CancelPrint = true; }, false},
      {"two identical flows", opitFlow, [](clsPrintItem&) {}, false},
      {"two identical lists", opitList, [](clsPrintItem&) {}, false},
  };
  for (const auto& c : cases) {
    auto first = BareText(QStringLiteral("12.5"));
    // The kind is changed after the text fields were set, so borders, images and the rest also
    // carry values that are not theirs.
    first->ItemType = c.type;
    auto second = first->Clone();
    // Clone drops the condition of a text, so it is set again to let both items start alike.
    second->ValidCondition = first->ValidCondition;
    c.change(*second);
    EXPECT_EQ(first->Equals(*second), c.equal) << c.what;
  }
  auto border = BareItem(opitBorder);
  EXPECT_FALSE(border->Equals(*BareItem(opitSeparator))) << "another kind";
}

TEST(PrintItemTest, CloneOfAFlowOwnsCopiesAndSharesItsAreas) {
  auto flow = BareItem(opitFlow);
  flow->AreaPositionTable = std::make_shared<PrintPositionTable>();
  flow->AreaItemList = PrintItemList{BareText(QStringLiteral("a"))};
  flow->FlowType = opftSinglePage;
  flow->StatusFlag = kPrintStarted;
  auto copy = flow->Clone();
  // The same pointer, so a change to the areas through the copy would be seen in the source.
  EXPECT_EQ(copy->AreaPositionTable, flow->AreaPositionTable);
  EXPECT_EQ(copy->FlowType, opftSinglePage);
  // The progress mark is copied too: the clone of a flow that has started printing counts as
  // started.
  EXPECT_EQ(copy->StatusFlag, kPrintStarted);
  ASSERT_EQ(copy->AreaItemList->size(), 1);
  // The items are separate objects, unlike the areas, and so the copy's text can change without
  // touching the source.
  EXPECT_NE(copy->AreaItemList->first(), flow->AreaItemList->first());
  copy->AreaItemList->first()->Value = QStringLiteral("changed");
  EXPECT_EQ(flow->AreaItemList->first()->Value, QStringLiteral("a"));
}

TEST(PrintItemTest, CloneOfAListSharesItsLinesAndBlocksInAListOfItsOwn) {
  auto list = BareItem(opitList);
  list->ListHead = BareItem(opitListHead);
  list->ListColumnFoot = BareItem(opitColumnFoot);
  list->AreaItemList = PrintItemList{BareItem(opitLine), BareItem(opitLine)};
  list->ListCanCollapse = true;
  auto copy = list->Clone();
  EXPECT_EQ(copy->ListHead, list->ListHead);
  EXPECT_EQ(copy->ListColumnFoot, list->ListColumnFoot);
  EXPECT_TRUE(copy->ListCanCollapse);
  // Comparing lists of shared pointers compares addresses, so this means the very same lines in
  // the same order. Editing a line through the copy would therefore change the source, while
  // removing it from the copy's list does not.
  EXPECT_EQ(*copy->AreaItemList, *list->AreaItemList);
  copy->AreaItemList->removeFirst();
  EXPECT_EQ(list->AreaItemList->size(), 2) << "removing from the copy leaves the source";
}

TEST(PrintItemTest, CloneCarriesOnlyTheFieldsOfTheKind) {
  auto separator = BareItem(opitSeparator);
  separator->SeparatorPosition = 40;
  separator->ForeColor = 255;
  separator->BorderWidth = 0.3f;
  // Top and width are not part of a separator, so the clone keeps them at 0.
  separator->AreaTop = 7;
  separator->AreaWidth = 9;
  auto copy = separator->Clone();
  EXPECT_EQ(copy->SeparatorPosition, 40);
  EXPECT_EQ(copy->ForeColor, 255);
  EXPECT_FLOAT_EQ(copy->BorderWidth, 0.3f);
  EXPECT_EQ(copy->AreaTop, 0);
  EXPECT_EQ(copy->AreaWidth, 0);

  auto text = BareText(QStringLiteral("x"));
  text->ValidCondition = QStringLiteral("PAGE=A4");
  text->FontWidth = 50;
  EXPECT_TRUE(text->Clone()->ValidCondition.isEmpty());
  // The 50 is not carried over, and the copy has 0 instead of the 100 that the reader gives a
  // text.
  EXPECT_EQ(text->Clone()->FontWidth, 0) << "a plain text has no character width";
  EXPECT_EQ(text->Clone()->TextFormat, QStringLiteral("0.00"));
}

TEST(PrintItemTest, FontFamiliesStoreTheConfiguredPrintFonts) {
  clsPrintItem item;
  item.setFontName(QStringLiteral("serif"));
  // Needed for the next check to mean something: if the resolver returned the word itself, a
  // setter that stored it unchanged would pass too.
  EXPECT_NE(item.FontName(), QStringLiteral("serif"));
  EXPECT_EQ(item.FontName(),
            Common::basCommonFunction::ResolvePrintFontName(QStringLiteral("serif")));
  item.setFontName(QStringLiteral("sans-serif"));
  EXPECT_EQ(item.FontName(),
            Common::basCommonFunction::ResolvePrintFontName(QStringLiteral("sans-serif")));
  item.setFontName(QStringLiteral("Serif"));
  EXPECT_EQ(item.FontName(), QStringLiteral("Serif")) << "only the exact family word";
}

}  // namespace
