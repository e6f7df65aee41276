/*
 * Compares and copies print items, with ItemType deciding which fields take part. The two text
 * kinds go through the helpers at the top: TextFields feeds Equals and CopyTextFields feeds Clone,
 * so a field added to one belongs in the other too, or a clone may differ from its source. Clone
 * works recursively through the items of a flow but stops at the lines of a list.
 */
#include "client/services/clsPrintItem.h"

#include <tuple>

#include "common/basCommonFunctionSettings.h"

namespace OrvikClient2 {

namespace {

// The fields of a text that Equals compares and Clone copies, in the
// comparison order; a formed text adds its own before the format.
auto TextFields(const clsPrintItem& item) {
  // Holds copies rather than references because FontName returns a temporary. The lengths are
  // floats compared exactly, so two texts a rounding step apart are different.
  return std::make_tuple(item.Value, item.AreaTop, item.AreaHeight, item.AreaLeft, item.AreaWidth,
                         item.TextAlign, item.TextValign, item.FontName(), item.FontSize,
                         item.FontBold, item.FontItalic, item.ForeColor, item.TextSpace,
                         item.TextOverFlow);
}

// Kept apart from the shared fields so that a plain text is compared without regard to stretching,
// orientation or scaling.
auto FormedTextFields(const clsPrintItem& item) {
  return std::make_tuple(item.FontWidth, item.FontHeight, item.TextOrientation, item.TextAutoScale);
}

void CopyTextFields(const clsPrintItem& from, clsPrintItem& to) {
  to.AreaTop = from.AreaTop;
  to.AreaHeight = from.AreaHeight;
  to.AreaLeft = from.AreaLeft;
  to.AreaWidth = from.AreaWidth;
  to.TextAlign = from.TextAlign;
  to.TextValign = from.TextValign;
  // The stored name passes through the font lookup a second time here, so a resolved name has to
  // resolve to itself for the clone to equal its source.
  to.setFontName(from.FontName());
  to.FontSize = from.FontSize;
  to.FontBold = from.FontBold;
  to.FontItalic = from.FontItalic;
  to.ForeColor = from.ForeColor;
  to.TextSpace = from.TextSpace;
  to.TextOverFlow = from.TextOverFlow;
  to.TextFormat = from.TextFormat;
  to.Value = from.Value;
}

}  // namespace

void clsPrintItem::setFontName(const QString& name) {
  fontName_ = Common::basCommonFunction::ResolvePrintFontName(name);
}

// StatusFlag and ValidCondition are left out: two items that differ only in print progress or
// condition are equal.
bool clsPrintItem::Equals(const clsPrintItem& anotherItem) const {
  const clsPrintItem& other = anotherItem;
  if (other.ItemType != ItemType) return false;
  switch (ItemType) {
    case opitText:
      return TextFields(*this) == TextFields(other) && TextFormat == other.TextFormat;
    case opitFormedText:
      return TextFields(*this) == TextFields(other) &&
             FormedTextFields(*this) == FormedTextFields(other) && TextFormat == other.TextFormat;
    case opitImage:
      return std::tie(Value, AreaTop, AreaHeight, AreaLeft, AreaWidth) ==
             std::tie(other.Value, other.AreaTop, other.AreaHeight, other.AreaLeft,
                      other.AreaWidth);
    case opitBorder:
      return std::tie(X1, Y1, X2, Y2, ForeColor, BorderWidth) ==
             std::tie(other.X1, other.Y1, other.X2, other.Y2, other.ForeColor, other.BorderWidth);
    case opitSeparator:
      return std::tie(SeparatorPosition, ForeColor, BorderWidth) ==
             std::tie(other.SeparatorPosition, other.ForeColor, other.BorderWidth);
    case opitMessageBox:
      return Value == other.Value && CancelPrint == other.CancelPrint;
    default:
      return false;
  }
}

std::shared_ptr<clsPrintItem> clsPrintItem::Clone() const {
  auto copy = std::make_shared<clsPrintItem>();
  copy->ItemType = ItemType;
  copy->StatusFlag = StatusFlag;
  switch (ItemType) {
    case opitFlow:
      copy->AreaPositionTable = AreaPositionTable;
      // Gives the clone a list even when the source has none. The children are dereferenced
      // without a test, so a flow's list must not hold null pointers.
      copy->AreaItemList.emplace();
      if (AreaItemList)
        for (const auto& child : *AreaItemList) copy->AreaItemList->append(child->Clone());
      copy->FlowType = FlowType;
      break;
    case opitList:
      copy->ListCanCollapse = ListCanCollapse;
      copy->ListHead = ListHead;
      copy->ListFoot = ListFoot;
      copy->ListColumnHead = ListColumnHead;
      copy->ListColumnFoot = ListColumnFoot;
      // Copies the list of pointers: a line appended to the clone does not reach the source, but a
      // field changed in a line shows in both.
      copy->AreaItemList = AreaItemList.value_or(PrintItemList());
      copy->FlowType = FlowType;
      break;
    case opitText:
      CopyTextFields(*this, *copy);
      break;
    case opitFormedText:
      CopyTextFields(*this, *copy);
      copy->FontWidth = FontWidth;
      copy->FontHeight = FontHeight;
      copy->TextOrientation = TextOrientation;
      copy->TextAutoScale = TextAutoScale;
      break;
    case opitImage:
      copy->AreaTop = AreaTop;
      copy->AreaHeight = AreaHeight;
      copy->AreaLeft = AreaLeft;
      copy->AreaWidth = AreaWidth;
      copy->Value = Value;
      break;
    case opitBorder:
      copy->X1 = X1;
      copy->Y1 = Y1;
      copy->X2 = X2;
      copy->Y2 = Y2;
      copy->ForeColor = ForeColor;
      copy->BorderWidth = BorderWidth;
      break;
    case opitSeparator:
      copy->SeparatorPosition = SeparatorPosition;
      copy->ForeColor = ForeColor;
      copy->BorderWidth = BorderWidth;
      break;
    case opitMessageBox:
      copy->Value = Value;
      copy->CancelPrint = CancelPrint;
      break;
    // Static sets, areas and the blocks of a list end up here, and their clones carry just the
    // kind and the status, without box or items.
    default:
      break;
  }
  return copy;
}

}  // namespace OrvikClient2
