// Breaking the texts of a book that overflow onto new lines, before the
// book is paginated.
#include <QPainter>

#include "client/services/ClientErrorBox.h"
#include "client/services/PrintFontCache.h"
#include "client/services/PrintStepFailure.h"
#include "client/services/PrintTarget.h"
#include "client/services/PrintWorkSurface.h"
#include "client/services/clsPrintBook.h"
#include "client/services/clsPrintItem.h"
#include "client/services/clsPrintManager.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

// A small surface for measuring only; nothing is drawn on it.
constexpr int kSurfaceWidth = 205;
constexpr int kSurfaceHeight = 157;

// Tabs go only on request: columns and formed texts kept as one item lose them, while a formed
// text broken into lines keeps them.
QString WithoutLineBreaks(QString text, bool tabsToo) {
  text.remove(QLatin1Char('\r'));
  text.remove(QLatin1Char('\n'));
  if (tabsToo) text.remove(QLatin1Char('\t'));
  return text;
}

// Moves characters from the front of `rest` to a new piece while `fits`
// accepts the piece with the next character; the piece may stay empty.
template <class Fits>
QString TakePiece(QString& rest, Fits fits) {
  QString piece;
  // `rest` is the caller's own string and shrinks here, so the caller's next call goes on where
  // this piece stopped. The test comes before the move, so a refused character stays at the front
  // of `rest` for the next piece.
  while (!rest.isEmpty() && fits(piece, rest.at(0))) {
    piece += rest.at(0);
    rest.remove(0, 1);
  }
  return piece;
}

// Breaks a text written across into lines of at most `width` (the surface's
// width times `stretch`); each line a clone one item height below the last.
void BreakIntoLines(const clsPrintItem& item, double stretch, PrintItemList& into, float& bottom,
                    PrintTarget& surface, QString rest) {
  // The surface is shared by the whole book, so the item's font has to be set before the first
  // width is measured.
  surface.SetFont(
      PrintFontCache::Make(item.FontName(), item.FontSize, item.FontBold, item.FontItalic));
  float lineTop = item.AreaTop;
  int lines = 0;
  // An empty text makes no pass and so no clone; the item is then absent from the rebuilt list.
  while (!rest.isEmpty()) {
    const QString line = TakePiece(rest, [&](const QString& piece, QChar next) {
      // The piece is measured as a whole with its next character. With a stretch of 0.5, a piece
      // measuring 60 counts as 30 and fits an area 40 wide.
      return surface.TextWidth(piece + next) * stretch <= item.AreaWidth;
    });
    auto clone = item.Clone();
    clone->AreaTop = lineTop;
    clone->Value = line;
    into.append(clone);
    ++lines;
    // An item at top 10 and 5 high that needs three lines gets clones at 10, 15 and 20, which
    // takes `bottom` to 25.
    bottom = std::max(bottom, clone->AreaTop + clone->AreaHeight);
    lineTop += item.AreaHeight;
    // When not even one character fits, `rest` would never get shorter, so the loop must stop
    // here.
    if (line.isEmpty()) break;
  }
  // Only the last of several lines changes to left; a text that fits one line keeps opatEqual.
  if (item.ItemType == opitFormedText && item.TextAlign == opatEqual && lines > 1)
    into.last()->TextAlign = opatLeft;
}

// Breaks a text written down into columns of at most the item's height,
// each column one item width left of the last.
void BreakIntoColumns(const clsPrintItem& item, PrintItemList& into, PrintTarget& surface) {
  surface.SetFont(
      PrintFontCache::Make(item.FontName(), item.FontSize, item.FontBold, item.FontItalic));
  // FontHeight is a percentage: a text height of 4 at 150 gives 6. Every character of a column
  // counts with this same height.
  const double characterHeight = surface.TextHeight() * item.FontHeight / 100.0;
  QString rest = WithoutLineBreaks(item.Value, true);
  float columnLeft = item.AreaLeft;
  int columns = 0;
  while (!rest.isEmpty()) {
    double used = 0;
    const QString column = TakePiece(rest, [&](const QString&, QChar) {
      // In an area 20 high, characters of 6 fill a column with three (18), as a fourth would need
      // 24.
      if (used + characterHeight > item.AreaHeight) return false;
      used += characterHeight;
      return true;
    });
    auto clone = item.Clone();
    clone->AreaLeft = columnLeft;
    clone->Value = column;
    into.append(clone);
    ++columns;
    // Columns run from right to left: with a left edge of 100 and a width of 8 they stand at 100,
    // 92 and 84.
    columnLeft -= item.AreaWidth;
    if (column.isEmpty()) break;
  }
  if (item.TextValign == opvtEqual && columns > 1) into.last()->TextValign = opvtTop;
}

}  // namespace

// Changes the book in place and stops at the first failure. Flow sets are followed down to the
// blocks and lines of their lists, while a static set is itself the area to check. PrepareBook
// calls this before CreatePages, so the pages are made from the broken texts and the grown
// heights.
bool clsPrintManager::CheckBook(clsPrintBook& book) {
  QImage picture = PrintWorkSurface::NewSurface(kSurfaceWidth, kSurfaceHeight);
  QPainter painter(&picture);
  PrintTarget surface(painter, true);
  try {
    for (const auto& set : book.FlowAreaTable()) {
      if (!set->AreaItemList) continue;
      for (const auto& list : *set->AreaItemList) {
        if (list->ItemType != opitList || !list->AreaItemList)
          FailPrintStep(QStringLiteral("A flow holds an item that is not a list"));
        // A list may lack any of these four blocks; CheckArea accepts a null one as done.
        for (clsPrintItem* block : {list->ListHead.get(), list->ListFoot.get(),
                                    list->ListColumnHead.get(), list->ListColumnFoot.get()})
          if (!CheckArea(block, surface)) return false;
        for (const auto& line : *list->AreaItemList)
          if (!CheckArea(line.get(), surface)) return false;
      }
    }
    for (const auto& set : book.StaticAreaTable())
      if (!CheckArea(set.get(), surface)) return false;
  } catch (const Platform::RuntimeError& error) {
    // CheckArea catches its own failures and returns false, so a failure there shows one box, not
    // a second one from here.
    ShowClientError(QStringLiteral("CheckBook"), error.description());
    return false;
  }
  return true;
}

// Works on the direct items of the area and builds a new list beside the old one. Broken texts are
// replaced by their clones; other items go over as the same objects, in the same order.
bool clsPrintManager::CheckArea(clsPrintItem* area, PrintTarget& surface) {
  if (!area) return true;
  try {
    PrintItemList items;
    float bottom = 0;
    for (const auto& item : area->AreaItemList.value_or(PrintItemList())) {
      if (!item) FailPrintStep(QStringLiteral("A block holds an empty item"));
      const bool newLine = item->TextOverFlow == optoftNewLine;
      const bool across = item->TextOrientation == opotLandscape;
      // The width must not be 0, as no character would fit; such a text stays one item and is
      // handled by the branches below.
      if (item->ItemType == opitText && item->AreaWidth != 0 && newLine) {
        BreakIntoLines(*item, 1.0, items, bottom, surface, item->Value);
      } else if (item->ItemType == opitFormedText && across && item->AreaWidth != 0 && newLine) {
        BreakIntoLines(*item, item->FontWidth / 100.0, items, bottom, surface,
                       WithoutLineBreaks(item->Value, false));
      } else if (item->ItemType == opitFormedText && item->TextOrientation == opotPortrate &&
                 item->AreaHeight != 0 && newLine) {
        // Columns do not pass on a `bottom`, since they stay within the item's height and spread
        // sideways; they never make the area higher.
        BreakIntoColumns(*item, items, surface);
      } else if (item->ItemType == opitFormedText) {
        item->Value = WithoutLineBreaks(item->Value, true);
        if (across) bottom = std::max(bottom, item->AreaTop + item->AreaHeight);
        items.append(item);
      } else if (item->ItemType == opitText) {
        bottom = std::max(bottom, item->AreaTop + item->AreaHeight);
        items.append(item);
      } else if (item->ItemType == opitBorder) {
        // A border may be given from either end, so both Y values count.
        bottom = std::max({bottom, item->Y1, item->Y2});
        items.append(item);
      } else {
        items.append(item);
      }
    }
    area->AreaItemList = items;
    // The area only grows: a height of 20 becomes 25 for a `bottom` of 25 but stays 20 for 12.
    if (area->AreaHeight < bottom) area->AreaHeight = bottom;
  } catch (const Platform::RuntimeError& error) {
    ShowClientError(QStringLiteral("CheckArea"), error.description());
    return false;
  }
  return true;
}

}  // namespace OrvikClient2
