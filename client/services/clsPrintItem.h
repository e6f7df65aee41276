#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "client/services/OrvikPrintTypes.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsPrintItem;

using PrintItemList = QList<std::shared_ptr<clsPrintItem>>;
// Areas of a flow or static area set by page selector (case-insensitive).
using PrintPositionTable = Platform::KeyedCollection<std::shared_ptr<clsPrintItem>>;

// One node of a print document: a static or flow area set, an area, a list
// with its heads, feet and lines, or a text, formed text, image, border,
// separator or notice. A plain record: which fields matter depends on
// ItemType. Lengths are millimetres on the paper, font sizes points.
class clsPrintItem {
 public:
  OrvikPrintItemType ItemType = opitStatic;
  // Absent until set; shared between a flow area set and its clones.
  std::shared_ptr<PrintPositionTable> AreaPositionTable;
  QString AreaTarget;
  int32_t AreaCols = 0;
  float AreaColMargin = 0;
  float AreaTop = 0;
  float AreaLeft = 0;
  float AreaWidth = 0;
  float AreaHeight = 0;
  OrvikPrintAlignType TextAlign = opatLeft;
  OrvikPrintValignType TextValign = opvtTop;
  OrvikPrintTextSpaceType TextSpace = optstNone;
  OrvikPrintTextOverFlowType TextOverFlow = optoftNone;
  float X1 = 0;
  float Y1 = 0;
  float X2 = 0;
  float Y2 = 0;
  float SeparatorPosition = 0;
  float BorderWidth = 0;
  // Red in the low byte, green in the second, blue in the third.
  int32_t ForeColor = 0;
  bool ListCanCollapse = false;
  std::shared_ptr<clsPrintItem> ListHead;
  std::shared_ptr<clsPrintItem> ListFoot;
  std::shared_ptr<clsPrintItem> ListColumnHead;
  std::shared_ptr<clsPrintItem> ListColumnFoot;
  OrvikPrintFlowType FlowType = opftNormal;
  // Absent until set.
  std::optional<PrintItemList> AreaItemList;
  float FontSize = 0;
  bool FontBold = false;
  bool FontItalic = false;
  int32_t FontWidth = 0;
  int32_t FontHeight = 0;
  int32_t TextOrientation = opotPortrate;
  int32_t TextAutoScale = otastNone;
  QString Value;
  QString TextFormat;
  bool CancelPrint = false;
  int32_t StatusFlag = kPrintNotStarted;
  QString ValidCondition;

  QString FontName() const { return fontName_; }
  // "sans-serif" and "serif" store the print font configured for that family.
  void setFontName(const QString& name);

  // Same kind and the same fields of that kind; false for every kind without
  // compared fields (area sets, areas, lists, blocks).
  bool Equals(const clsPrintItem& anotherItem) const;
  // A new item carrying the fields of its kind. A flow area set gets clones
  // of its items and shares its position table; a list shares its lines and
  // its head and foot blocks in a list of its own. ValidCondition is not copied.
  std::shared_ptr<clsPrintItem> Clone() const;

 private:
  QString fontName_;
};

}  // namespace OrvikClient2
