#include "client/services/clsPrintBook.h"

#include "client/services/ClientErrorBox.h"
#include "client/services/PrintStepFailure.h"
#include "client/services/PrintWorkSurface.h"
#include "common/CbasGeneralText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

// Passes 0 to kLastPass; work still waiting after the last one is an error.
constexpr int kLastPass = 1000;

float BlockHeight(const std::shared_ptr<clsPrintItem>& block, float scale) {
  return block ? scale * block->AreaHeight : 0.0f;
}

// A range target ("3-5", "3-", "-5") tested for page n.
bool RangeMatches(const QString& target, int32_t n) {
  if (target == QLatin1String("-") || !target.contains(QLatin1Char('-'))) return false;
  const QStringList parts = target.split(QLatin1Char('-'));
  auto number = [](const QString& part) {
    return Platform::Rounding::ToLongHalfEven(Common::CbasGeneral::VariantToNumber(part))
        .value_or(0);
  };
  const int32_t first = number(parts[0]);
  const int32_t second = number(parts[1]);
  if (parts[0].isEmpty()) return n <= second;
  if (parts[1].isEmpty()) return n >= first;
  return first <= n && n <= second;
}

// One pagination run over working clones of the flow area sets.
class Pagination {
 public:
  explicit Pagination(const clsPrintBook& book) : book_(book) {
    for (const auto& set : book.FlowAreaTable()) working_.append(set->Clone());
  }

  // True when every working set is finished.
  bool RunPass(QList<clsPrintBook::Page>& pages) {
    clsPrintBook::Page page;
    const int32_t n = static_cast<int32_t>(pages.size()) + 1;
    for (const auto& set : working_) {
      const auto area = book_.GetAreaForPage(*set, n);
      if (!area) continue;
      FillArea(*set, *area, n, page);
    }
    if (!page.isEmpty() || pages.isEmpty()) PlaceStatics(n, page);
    if (!page.isEmpty()) pages.append(page);
    for (const auto& set : working_)
      if (set->StatusFlag != kPrintFinished) return false;
    return true;
  }

 private:
  struct Column {
    float x0;
    float y0;
    float scale;
    float room;
    float used = 0;
  };

  void FillArea(clsPrintItem& set, const clsPrintItem& area, int32_t n, clsPrintBook::Page& page) {
    const int32_t columns = area.AreaCols;
    const float width = area.AreaWidth;
    if (columns < 1) FailPrintStep(QStringLiteral("The area has no column"));
    if (width == 0) FailPrintStep(QStringLiteral("The area has no width"));
    const float gutter = area.AreaColMargin;
    const float scale =
        (width - gutter * static_cast<float>(columns - 1)) / static_cast<float>(columns) / width;
    for (int32_t j = 1; j <= columns; ++j) {
      Column column{area.AreaLeft + (width * scale + gutter) * static_cast<float>(j - 1),
                    area.AreaTop, scale, area.AreaHeight};
      FillColumn(set, column, n, page);
    }
    ApplyPageEnd(set);
  }

  void FillColumn(clsPrintItem& set, Column& column, int32_t n, clsPrintBook::Page& page) {
    if (!set.AreaItemList) set.AreaItemList.emplace();
    for (const auto& list : *set.AreaItemList) {
      if (list->ItemType != opitList)
        FailPrintStep(QStringLiteral("A flow holds an item that is not a list"));
      if (list->StatusFlag == kPrintFinished) continue;
      if (!FillList(*list, column, n, page)) break;
    }
    set.AreaItemList->removeIf([](const auto& list) { return list->StatusFlag == kPrintFinished; });
    if (set.AreaItemList->isEmpty()) set.StatusFlag = kPrintFinished;
  }

  // Places what fits of one list; false when the column is full after it.
  bool FillList(clsPrintItem& list, Column& column, int32_t n, clsPrintBook::Page& page) {
    if (!list.AreaItemList) list.AreaItemList.emplace();
    PrintItemList& lines = *list.AreaItemList;
    const float s = column.scale;
    const auto& headBlock =
        list.StatusFlag == kPrintNotStarted ? list.ListHead : list.ListColumnHead;
    const float head = BlockHeight(headBlock, s);
    const float first = lines.isEmpty() ? 0.0f : s * lines.first()->AreaHeight;
    const float listFoot = BlockHeight(list.ListFoot, s);
    const float columnFoot = BlockHeight(list.ListColumnFoot, s);
    const float need = head + first + (lines.size() <= 1 ? listFoot : columnFoot);
    if (column.room < need) return false;

    PlaceBlock(headBlock, column, n, page);
    while (!lines.isEmpty()) {
      const float lineHeight = s * lines.first()->AreaHeight;
      const float required = lineHeight + (lines.size() == 1 ? listFoot : columnFoot);
      if (required > column.room) break;
      Place(*lines.first(), lineHeight, column, n, page);
      lines.removeFirst();
    }
    if (!lines.isEmpty()) {
      PlaceBlock(list.ListColumnFoot, column, n, page);
      if (list.FlowType == opftSingleColumn) {
        Finish(list);
      } else {
        list.StatusFlag = kPrintStarted;
      }
      return false;
    }
    PlaceBlock(list.ListFoot, column, n, page);
    list.StatusFlag = kPrintFinished;
    return list.ListCanCollapse;
  }

  void PlaceBlock(const std::shared_ptr<clsPrintItem>& block, Column& column, int32_t n,
                  clsPrintBook::Page& page) {
    if (block) Place(*block, column.scale * block->AreaHeight, column, n, page);
  }

  void Place(const clsPrintItem& block, float height, Column& column, int32_t n,
             clsPrintBook::Page& page) {
    if (block.AreaItemList && !book_.PlaceItems(column.x0, column.y0 + column.used, height,
                                                column.scale, n, page, *block.AreaItemList))
      throw Placed();
    column.used += height;
    column.room -= height;
  }

  static void Finish(clsPrintItem& list) {
    list.StatusFlag = kPrintFinished;
    if (list.AreaItemList) list.AreaItemList->clear();
  }

  static void ApplyPageEnd(clsPrintItem& set) {
    if (!set.AreaItemList) set.AreaItemList.emplace();
    for (const auto& list : *set.AreaItemList)
      if (set.FlowType == opftSinglePage ||
          (list->StatusFlag == kPrintStarted && list->FlowType == opftSinglePage))
        Finish(*list);
    set.AreaItemList->removeIf([](const auto& list) { return list->StatusFlag == kPrintFinished; });
    if (set.AreaItemList->isEmpty()) set.StatusFlag = kPrintFinished;
  }

  void PlaceStatics(int32_t n, clsPrintBook::Page& page) {
    for (const auto& set : book_.StaticAreaTable()) {
      const auto area = book_.GetAreaForPage(*set, n);
      if (area && set->AreaItemList &&
          !book_.PlaceItems(area->AreaLeft, area->AreaTop, area->AreaHeight, 1.0f, n, page,
                            *set->AreaItemList))
        throw Placed();
    }
  }

 public:
  // PlaceItems failed and has shown its own box.
  struct Placed {};

 private:
  const clsPrintBook& book_;
  PrintItemList working_;
};

}  // namespace

clsPrintBook::clsPrintBook() = default;

clsPrintBook::~clsPrintBook() = default;

bool clsPrintBook::CreatePages() {
  pages_.clear();
  try {
    Pagination run(*this);
    bool finished = false;
    for (int pass = 0; pass <= kLastPass; ++pass) {
      if (pass > 0 && finished) return true;
      finished = run.RunPass(pages_);
    }
    ShowClientError(QString(), QStringLiteral("Looped Too mach!"));
  } catch (const Pagination::Placed&) {
  } catch (const Platform::RuntimeError& error) {
    ShowClientError(QString(), error.description());
  }
  return false;
}

std::shared_ptr<clsPrintItem> clsPrintBook::GetAreaForPage(const clsPrintItem& areaSet,
                                                           int32_t pageNumber) const {
  if (!areaSet.AreaPositionTable) return nullptr;
  const PrintPositionTable& table = *areaSet.AreaPositionTable;
  const QString keys[] = {QString::number(pageNumber), QStringLiteral("all"),
                          QStringLiteral("other"),
                          pageNumber % 2 != 0 ? QStringLiteral("odd") : QStringLiteral("even")};
  for (const QString& key : keys)
    if (const auto* area = table.Find(key)) return *area;
  for (const auto& area : table)
    if (RangeMatches(area->AreaTarget, pageNumber)) return area;
  return nullptr;
}

bool clsPrintBook::PlaceItems(float x, float y, float height, float scale, int32_t /*pageNumber*/,
                              Page& page, const PrintItemList& items) const {
  for (const auto& item : items) {
    if (!item) {
      ShowClientError(QString(), QStringLiteral("A block holds an empty item"));
      return false;
    }
    auto placed = item->Clone();
    switch (item->ItemType) {
      case opitText:
      case opitFormedText:
        placed->FontSize *= scale;
        [[fallthrough]];
      case opitImage:
        placed->AreaLeft = x + scale * item->AreaLeft;
        placed->AreaTop = y + scale * item->AreaTop;
        placed->AreaWidth *= scale;
        placed->AreaHeight *= scale;
        break;
      case opitBorder:
        placed->X1 = x + scale * item->X1;
        placed->Y1 = y + scale * item->Y1;
        placed->X2 = x + scale * item->X2;
        placed->Y2 = y + scale * item->Y2;
        placed->BorderWidth *= scale;
        break;
      case opitSeparator:
        placed->ItemType = opitBorder;
        placed->X1 = placed->X2 = x + scale * item->SeparatorPosition;
        placed->Y1 = y;
        placed->Y2 = y + height;
        placed->BorderWidth *= scale;
        break;
      default:
        break;
    }
    page.append(placed);
  }
  return true;
}

}  // namespace OrvikClient2
