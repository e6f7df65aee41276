/*
 * Turns layout text into pane rectangles, derives splitter bars from how those rectangles touch,
 * and edits the rectangles when a bar is dragged or a pane is joined, closed or split. Cells tile
 * the area edge to edge, and each pane is its cell less a 30-twip margin per side, so neighbours
 * stand 60 apart; bar detection compares these distances exactly. Parse feeds Load, and Text
 * writes the cells back. PlaceBars fills the bar list whose indexes the drag and join methods
 * take, so it has to run again after panes change.
 */
#include "controls/shell/SmartViewLayout.h"

#include <algorithm>
#include <cmath>

#include "controls/shell/OrvikViewType.h"
#include "platform/NumberText.h"

namespace OrvikClientCtrl2 {

namespace {

// Views a stored layout may name; the others never stand in a pane.
bool IsSmartViewPaneType(qint32 viewType) {
  return viewType != ovtErrorView && viewType != ovtLockView && viewType != ovtEmitRtrView;
}

// Rounds towards minus infinity, so a negative value moves away from zero: -30 gives -120, not 0.
int SmartGridFloor(double value) {
  return SmartViewLayout::kGrid * static_cast<int>(std::floor(value / SmartViewLayout::kGrid));
}

int SmartGridCeil(double value) {
  return SmartViewLayout::kGrid * static_cast<int>(std::ceil(value / SmartViewLayout::kGrid));
}

// Halves go to the even grid step, so a release half-way lands on a
// multiple of twice the grid.
int SmartGridNearest(double value) {
  return SmartViewLayout::kGrid * static_cast<int>(std::nearbyint(value / SmartViewLayout::kGrid));
}

// Pane positions ascending by an edge, then by the top.
std::vector<int> PanesSortedByEdge(const std::vector<SmartViewLayout::Rect>& rects,
                                   int (*edge)(const SmartViewLayout::Rect&)) {
  // Sorts indexes rather than panes, so the creation order of the panes stays as it is. The top as
  // second key lets the bar scan meet the panes along one edge from top to bottom without a gap in
  // the sequence.
  std::vector<int> order(rects.size());
  for (size_t index = 0; index < rects.size(); ++index) order[index] = static_cast<int>(index);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return std::pair(edge(rects[a]), rects[a].top) < std::pair(edge(rects[b]), rects[b].top);
  });
  return order;
}

int PaneLeftEdge(const SmartViewLayout::Rect& r) {
  return r.left;
}
int PaneRightEdge(const SmartViewLayout::Rect& r) {
  return r.Right();
}

bool PaneHasRoom(const SmartViewLayout::Rect& rect) {
  // A size of exactly 0 still counts as room; a negative one arises when the margins exceed the
  // cell.
  return rect.width >= 0 && rect.height >= 0;
}

}  // namespace

SmartViewLayout::ViewNaming SmartViewLayout::MainWindowNaming() {
  return {&SmartViewLayout::ViewTypeOfName, &ViewClassName};
}

const QString& SmartViewLayout::DefaultText() {
  // Each item gives a whole cell, margins included: 5520 + 5850 fill the width 11370, and 3120 +
  // 6780 the height 9900.
  static const QString text = QStringLiteral(
      "11370,9900;ctlClassView,0,0,5520,3120;ctlOperationView,5520,0,5850,3120;"
      "ctlStartListView,0,3120,5520,6780;ctlResultListView,5520,3120,5850,6780");
  return text;
}

const QString& SmartViewLayout::FallbackText() {
  static const QString text = QStringLiteral(
      "11550,9900;ctlClassView,0,0,6480,4800;ctlEventView,6480,0,5070,2280;"
      "ctlOperationView,6480,2280,5070,2520;ctlStartListView,0,4800,4200,5100;"
      "ctlResultListView,4200,4800,7350,5100");
  return text;
}

std::optional<SmartViewLayout::StoredLayout> SmartViewLayout::Parse(const QString& text) {
  // With a ";" present the split yields at least two items, so a layout that is accepted holds at
  // least one pane.
  if (text.isEmpty() || !text.contains(QLatin1Char(';'))) return std::nullopt;
  const QStringList items = text.split(QLatin1Char(';'));
  const QStringList size = items.front().split(QLatin1Char(','));
  if (size.size() < 2) return std::nullopt;
  StoredLayout layout;
  layout.width = Platform::NumberText::LeadingNumber(size[0]);
  layout.height = Platform::NumberText::LeadingNumber(size[1]);
  // Written as a negated test so that a NaN is refused as well. Load divides by both sizes and
  // relies on this.
  if (!(layout.width > 0) || !(layout.height > 0)) return std::nullopt;
  for (qsizetype index = 1; index < items.size(); ++index) {
    const QStringList fields = items[index].split(QLatin1Char(','));
    // Fields after the fifth are ignored. One bad item rejects the whole text rather than just its
    // pane.
    if (fields.size() < 5) return std::nullopt;
    layout.panes.push_back({fields[0], Platform::NumberText::LeadingNumber(fields[1]),
                            Platform::NumberText::LeadingNumber(fields[2]),
                            Platform::NumberText::LeadingNumber(fields[3]),
                            Platform::NumberText::LeadingNumber(fields[4])});
  }
  return layout;
}

qint32 SmartViewLayout::ViewTypeOfName(const QString& typeName) {
  for (qint32 viewType = 0; viewType < kViewTypeCount; ++viewType) {
    if (IsSmartViewPaneType(viewType) && ViewClassName(viewType) == typeName) return viewType;
  }
  return ovtClassView;
}

// Both edges of a cell are scaled and floored on their own, and the width follows from them. A
// cell starting where another ends therefore gets the same grid line, which keeps the gap at
// exactly 60. At scale 1, the cell 0 to 5520 becomes left 30, width 5460, right 5490, and the next
// cell starts at 5550.
SmartViewLayout::Rect SmartViewLayout::PlaceCell(double x, double y, double width, double height,
                                                 double rx, double ry, int innerWidth,
                                                 int innerHeight) {
  Rect rect;
  rect.left = SmartGridFloor(x * rx) + kMargin;
  rect.top = SmartGridFloor(y * ry) + kMargin;
  rect.width = SmartGridFloor((x + width) * rx) - rect.left - kMargin;
  rect.height = SmartGridFloor((y + height) * ry) - rect.top - kMargin;
  // Takes up the remainder that the grid leaves at the border: with an inner width of 11370, a
  // cell ending there floors to 11280, so its pane ends at 11250, only 120 short, and is stretched
  // to 11340. A pane reaching past the border also meets the test and is pulled back, possibly to
  // a negative width, which callers check for.
  if (innerWidth - rect.Right() < 2 * kGrid) rect.width = innerWidth - rect.left - kMargin;
  if (innerHeight - rect.Bottom() < 2 * kGrid) rect.height = innerHeight - rect.top - kMargin;
  return rect;
}

SmartViewLayout::Rect SmartViewLayout::MenuRect(const Rect& pane, int menuWidth, int menuHeight,
                                                int innerWidth, int innerHeight) {
  constexpr int kTitleHeight = 255;
  Rect menu{pane.left, pane.top + kTitleHeight, menuWidth, menuHeight};
  // Opens above the pane when the menu would reach the lower border: top 7000 with a menu of 2775
  // gives 10030, beyond 9900, so the menu starts at 4225.
  if (pane.top + menuHeight + kTitleHeight >= innerHeight) menu.top = pane.top - menuHeight;
  if (pane.left + menuWidth >= innerWidth) menu.left = pane.Right() - menuWidth;
  return menu;
}

// Stacks the optional groups in a fixed order, each starting below the rows already used. With all
// three, relay entries stand at 1980, 2220 and 2460, team entries at 2700 and 2940, and the
// multi-day entry at 3420.
SmartViewLayout::MenuEntries SmartViewLayout::MenuLayout(bool relay, bool team, bool multiDay) {
  constexpr int kFirstTop = 1980;
  constexpr int kRow = 240;
  MenuEntries entries;
  int rows = 0;
  if (relay) {
    for (int index = 0; index < 3; ++index) entries.relayTops[index] = kFirstTop + kRow * index;
    rows = 3;
  }
  if (team) {
    // Three rows for the two entries: one stays empty below them.
    entries.teamTops[0] = kFirstTop + kRow * rows;
    entries.teamTops[1] = kFirstTop + kRow + kRow * rows;
    rows += 3;
  }
  if (multiDay) {
    entries.multiDayTop = kFirstTop + kRow * rows;
    rows += 1;
  }
  // The base height already covers three optional rows, so only further ones add to it: team and
  // multi-day make four rows, hence 2775 + 240 = 3015.
  entries.height = kMenuBaseHeight + (rows > 3 ? kRow * rows - 3 * kRow : 0);
  return entries;
}

const SmartViewLayout::Pane* SmartViewLayout::Find(int id) const {
  const auto found =
      std::find_if(panes_.begin(), panes_.end(), [id](const Pane& pane) { return pane.id == id; });
  return found == panes_.end() ? nullptr : &*found;
}

SmartViewLayout::Pane* SmartViewLayout::FindPane(int id) {
  // The cast is sound because this method is not const, so the pane itself is modifiable. The
  // pointer holds only until a pane is added or removed, as the vector may then move its elements.
  return const_cast<Pane*>(Find(id));
}

// The id counter is left running, so an id from before a Clear never matches a pane added later.
// The inner size is kept too.
void SmartViewLayout::Clear() {
  panes_.clear();
  bars_.clear();
  instances_ = {};
}

bool SmartViewLayout::Load(const StoredLayout& layout, int innerWidth, int innerHeight) {
  Clear();
  const double rx = innerWidth / layout.width;
  const double ry = innerHeight / layout.height;
  bool placed = true;
  for (const StoredPane& stored : layout.panes) {
    const Rect rect =
        PlaceCell(stored.x, stored.y, stored.width, stored.height, rx, ry, innerWidth, innerHeight);
    if (!PaneHasRoom(rect)) {
      placed = false;
      continue;
    }
    const qint32 viewType = naming_.typeOfName(stored.typeName);
    // The name is taken from the resolved type, not from the text, so a name the naming does not
    // know is written back by Text as that of its default type.
    AddPane(viewType, naming_.nameOfType(viewType), rect);
  }
  innerWidth_ = innerWidth;
  innerHeight_ = innerHeight;
  return placed;
}

bool SmartViewLayout::Rescale(int innerWidth, int innerHeight) {
  // Without a size so far, the new one serves as the old, which makes the factor 1.
  if (innerWidth_ == 0) innerWidth_ = innerWidth;
  if (innerHeight_ == 0) innerHeight_ = innerHeight;
  const double rx = static_cast<double>(innerWidth) / innerWidth_;
  const double ry = static_cast<double>(innerHeight) / innerHeight_;
  // All new rectangles are collected before one is stored, so a pane without room leaves no
  // half-scaled tiling. The source is the present snapped rectangles, not the stored text, so
  // rounding adds up over several changes of size.
  std::vector<Rect> rects;
  for (const Pane& pane : panes_) {
    const Rect& r = pane.rect;
    rects.push_back(PlaceCell(r.left - kMargin, r.top - kMargin, r.width + kGap, r.height + kGap,
                              rx, ry, innerWidth, innerHeight));
    if (!PaneHasRoom(rects.back())) return false;
  }
  for (size_t index = 0; index < panes_.size(); ++index) panes_[index].rect = rects[index];
  innerWidth_ = innerWidth;
  innerHeight_ = innerHeight;
  return true;
}

QString SmartViewLayout::Text() const {
  if (panes_.empty()) return QString();
  QString text = QStringLiteral("%1,%2").arg(innerWidth_).arg(innerHeight_);
  for (const Pane& pane : panes_) {
    text += QStringLiteral(";%1,%2,%3,%4,%5")
                .arg(pane.typeName)
                .arg(pane.rect.left - kMargin)
                .arg(pane.rect.top - kMargin)
                .arg(pane.rect.width + kGap)
                .arg(pane.rect.height + kGap);
  }
  return text;
}

int SmartViewLayout::AddPane(qint32 viewType, const QString& typeName, const Rect& rect) {
  Pane pane;
  pane.id = nextId_++;
  pane.viewType = viewType;
  pane.typeName = typeName;
  pane.rect = rect;
  pane.viewIndex = TakeIndex(viewType);
  panes_.push_back(pane);
  return pane.id;
}

void SmartViewLayout::RemovePane(int id) {
  const auto found =
      std::find_if(panes_.begin(), panes_.end(), [id](const Pane& pane) { return pane.id == id; });
  if (found == panes_.end()) return;
  ReleaseIndex(found->viewType, found->viewIndex);
  panes_.erase(found);
}

void SmartViewLayout::SetTypeName(int id, const QString& typeName) {
  if (Pane* pane = FindPane(id)) pane->typeName = typeName;
}

void SmartViewLayout::Move(int id, const Rect& rect) {
  if (Pane* pane = FindPane(id)) pane->rect = rect;
}

// Slot 0 stays unused because 0 means "no number", which ReleaseIndex in turn ignores. A released
// number is the first to be handed out again if it is the lowest free one.
int SmartViewLayout::TakeIndex(qint32 viewType) {
  if (viewType < 0 || viewType >= kViewTypeCount) return 0;
  for (int number = 1; number <= kMaxInstances; ++number) {
    if (!instances_[viewType][number]) {
      instances_[viewType][number] = true;
      return number;
    }
  }
  return 0;
}

void SmartViewLayout::ReleaseIndex(qint32 viewType, int viewIndex) {
  if (viewType < 0 || viewType >= kViewTypeCount || viewIndex <= 0) return;
  instances_[viewType][viewIndex] = false;
}

// Bar indexes are valid only until the next call, which rebuilds the list.
const std::vector<SmartViewLayout::Bar>& SmartViewLayout::PlaceBars() {
  bars_.clear();
  for (Pane& pane : panes_) {
    pane.closeFlag = 0;
    pane.nearId = 0;
  }
  // The order matters: the horizontal pass comes second and overwrites close marks, so a pane with
  // matching neighbours both beside and below it is closed into the one below.
  PlaceBarsAcross(true);
  PlaceBarsAcross(false);
  return bars_;
}

// One pass finds the bars of one orientation. It reads every rectangle as
// a vertical pass would: a horizontal pass sees them with the axes exchanged
// and exchanges the bars back.
void SmartViewLayout::PlaceBarsAcross(bool vertical) {
  // Exchanging the axes twice restores the rectangle, so the same function converts panes on the
  // way in and bars on the way out.
  const auto view = [vertical](const Rect& r) {
    return vertical ? r : Rect{r.top, r.left, r.height, r.width};
  };
  const qint32 beforeFlag = vertical ? 1 : 3;
  const qint32 afterFlag = vertical ? 2 : 4;
  const int border = vertical ? innerWidth_ : innerHeight_;
  std::vector<Rect> seen;
  for (const Pane& pane : panes_) seen.push_back(view(pane.rect));
  const std::vector<int> startOrder = PanesSortedByEdge(seen, PaneLeftEdge);
  const std::vector<int> endOrder = PanesSortedByEdge(seen, PaneRightEdge);
  const size_t count = panes_.size();
  // Shared by all runs and never moved back: right edges are visited in ascending order, so the
  // left edges looked for ascend as well and passed candidates cannot be needed again.
  size_t i = 0;
  for (size_t j = 0; j < count; ++j) {
    const Rect& first = seen[endOrder[j]];
    const int top = first.top;
    const int right = first.Right();
    // Edges ascend, so once a pane touches the far border no later one can have a neighbour behind
    // it. PlaceCell's stretching makes this exact comparison hold.
    if (right == border - kMargin) return;
    int bottom = first.Bottom();
    const int x = right + kGap;
    Bar run{vertical, false, {}, {panes_[endOrder[j]].id}, {}};
    const auto scan = [&](int nearIndex) {
      Pane& near = panes_[nearIndex];
      const Rect& n = seen[nearIndex];
      for (; i < count; ++i) {
        Pane& candidate = panes_[startOrder[i]];
        const Rect& c = seen[startOrder[i]];
        if (c.left < x || (c.left == x && c.top < top)) continue;
        // Stops without advancing, so the candidate is still there when the run grows downwards or
        // the next run begins.
        if (c.left != x || c.top > bottom) return;
        run.after.push_back(candidate.id);
        // Only a pair with the same top and bottom forms a rectangle when merged, so only such a
        // pair gets a join bar and close marks. The join bar is centred: for top 30 and height
        // 3060 it starts at 1260 and is 600 long.
        if (c.top == n.top && c.Bottom() == n.Bottom()) {
          near.closeFlag = beforeFlag;
          near.nearId = candidate.id;
          candidate.closeFlag = afterFlag;
          candidate.nearId = near.id;
          bars_.push_back(
              {vertical,
               true,
               view({n.Right(), n.top + (n.height - kJoinLength) / 2, kGap, kJoinLength}),
               {near.id},
               {candidate.id}});
        }
      }
    };
    scan(endOrder[j]);
    while (j + 1 < count) {
      const Rect& next = seen[endOrder[j + 1]];
      // The run continues only through a pane ending at the same edge and starting right below the
      // last one. The bar then spans them all, and a drag moves them together.
      if (next.top != bottom + kGap || next.Right() != right) break;
      ++j;
      run.before.push_back(panes_[endOrder[j]].id);
      bottom = next.Bottom();
      scan(endOrder[j]);
    }
    run.rect = view({right, top, kGap, bottom - top});
    bars_.push_back(run);
  }
}

// The lower limit is for the leading edge of the ghost and the upper one for its trailing edge,
// which is why Snap subtracts the thickness from the upper only. The pane with the least extent on
// each side decides. The bar index may be out of range here, unlike in GhostRect and ReleaseDrag,
// where at() throws.
std::optional<SmartViewLayout::DragRange> SmartViewLayout::DragLimits(int barIndex) const {
  if (barIndex < 0 || barIndex >= static_cast<int>(bars_.size())) return std::nullopt;
  const Bar& bar = bars_[barIndex];
  int largestStart = 0;
  for (int id : bar.before) {
    if (const Pane* pane = Find(id)) {
      largestStart = std::max(largestStart, bar.vertical ? pane->rect.left : pane->rect.top);
    }
  }
  int smallestEnd = 1000000;
  for (int id : bar.after) {
    if (const Pane* pane = Find(id)) {
      smallestEnd = std::min(smallestEnd, bar.vertical ? pane->rect.Right() : pane->rect.Bottom());
    }
  }
  const DragRange range{largestStart + kMinimumDrag, smallestEnd - kMinimumDrag};
  if (range.lower >= range.upper) return std::nullopt;
  return range;
}

int SmartViewLayout::HorizontalBarBeside(int id, bool paneBefore) const {
  for (size_t index = 0; index < bars_.size(); ++index) {
    const Bar& bar = bars_[index];
    // A join bar names just one pair of a run; moving it would leave the other panes along the
    // same edge behind.
    if (bar.vertical || bar.join) continue;
    const std::vector<int>& side = paneBefore ? bar.before : bar.after;
    if (std::find(side.begin(), side.end(), id) != side.end()) return static_cast<int>(index);
  }
  return -1;
}

std::optional<SmartViewLayout::DragRange> SmartViewLayout::RoomToMove(
    int barIndex, bool down, const LeastHeight& leastHeight) const {
  std::optional<DragRange> range = DragLimits(barIndex);
  if (!range) return std::nullopt;
  const Bar& bar = bars_[barIndex];
  for (int id : down ? bar.after : bar.before) {
    const Pane* across = Find(id);
    if (across == nullptr) continue;
    if (down) {
      // Matches the arithmetic of ReleaseDrag: with the edge at upper - 60, the pane across starts
      // at upper and keeps exactly its least height.
      range->upper = std::min(range->upper, across->rect.Bottom() - leastHeight(id));
    } else {
      range->lower = std::max(range->lower, across->rect.top + leastHeight(id));
    }
  }
  const int now = bar.rect.top;
  // The bar must be able to move by some amount in the wanted direction; a bar already at its
  // limit gives nothing, so the caller does not count a move that changes nothing.
  if (range->lower > range->upper - kGap ||
      (down ? range->upper - kGap <= now : range->lower >= now))
    return std::nullopt;
  return range;
}

bool SmartViewLayout::HoldLeastHeights(const LeastHeight& leastHeight) {
  PlaceBars();
  bool moved = false;
  for (const Pane& pane : panes_) {
    const int least = leastHeight(pane.id);
    for (const bool barBelow : {true, false}) {
      // A reference, so the height test sees what the bar below has already gained before the bar
      // above is tried. Dragging and placing bars change panes in place and never resize the
      // vector, which keeps it valid.
      const Rect& r = pane.rect;
      if (r.height >= least) break;
      const int bar = HorizontalBarBeside(pane.id, barBelow);
      const std::optional<DragRange> range =
          bar < 0 ? std::nullopt : RoomToMove(bar, barBelow, leastHeight);
      if (!range) continue;
      // The nearest grid place that holds the pane whole, or the range's end
      // short of it.
      const int edge = barBelow ? SmartGridCeil(r.top + least + kMargin) - kMargin
                                : SmartGridFloor(r.Bottom() - least - kGap + kMargin) - kMargin;
      ReleaseDrag(bar, edge, *range, kGap);
      // The drag leaves the other bars at their old places, so they are rebuilt before the next
      // lookup by index.
      PlaceBars();
      moved = true;
    }
  }
  return moved;
}

SmartViewLayout::Rect SmartViewLayout::GhostRect(int barIndex) const {
  const Bar& bar = bars_.at(barIndex);
  const Pane* before = bar.before.size() == 1 ? Find(bar.before.front()) : nullptr;
  // With one pane on each side the ghost takes the length of the first pane, so even a short join
  // bar shows the full edge; otherwise the bar already has the length of its run.
  if (before == nullptr || bar.after.size() != 1) return bar.rect;
  if (bar.vertical) return {bar.rect.left, before->rect.top, bar.rect.width, before->rect.height};
  return {before->rect.left, bar.rect.top, before->rect.width, bar.rect.height};
}

int SmartViewLayout::Snap(int edge, const DragRange& range, int ghostThickness) const {
  // Pane edges lie one margin before a grid line, so the margin is added for rounding and taken
  // off again: 1000 becomes 1030, rounds to 1080 and gives 1050. The range wins over the grid, so
  // a clamped result may lie off it.
  const int position = SmartGridNearest(edge + kMargin) - kMargin;
  if (position < range.lower) return range.lower;
  if (position > range.upper - ghostThickness) return range.upper - ghostThickness;
  return position;
}

int SmartViewLayout::DragPosition(int barIndex, int offset, const DragRange& range,
                                  int ghostThickness) const {
  const Bar& bar = bars_.at(barIndex);
  const int start =
      bar.vertical ? bar.rect.left - bar.rect.width / 2 : bar.rect.top - bar.rect.height / 2;
  return Snap(start + offset, range, ghostThickness);
}

// Expects the range worked out for this same bar. The far edges of the panes stay fixed, and the
// 60-twip gap is kept whatever the ghost's thickness.
void SmartViewLayout::ReleaseDrag(int barIndex, int ghostEdge, const DragRange& range,
                                  int ghostThickness) {
  Bar& bar = bars_.at(barIndex);
  const int edge = Snap(ghostEdge, range, ghostThickness);
  (bar.vertical ? bar.rect.left : bar.rect.top) = edge;
  for (int id : bar.before) {
    if (Pane* pane = FindPane(id)) {
      (bar.vertical ? pane->rect.width : pane->rect.height) =
          edge - (bar.vertical ? pane->rect.left : pane->rect.top);
    }
  }
  for (int id : bar.after) {
    if (Pane* pane = FindPane(id)) {
      Rect& r = pane->rect;
      if (bar.vertical) {
        // The width has to be computed first, since Right() depends on the left edge changed next.
        r.width = r.Right() - (edge + kGap);
        r.left = edge + kGap;
      } else {
        r.height = r.Bottom() - (edge + kGap);
        r.top = edge + kGap;
      }
    }
  }
}

int SmartViewLayout::Join(int barIndex) {
  if (barIndex < 0 || barIndex >= static_cast<int>(bars_.size())) return 0;
  const Bar& bar = bars_[barIndex];
  if (bar.before.size() != 1 || bar.after.size() != 1) return 0;
  Pane* kept = FindPane(bar.before.front());
  const Pane* absorbed = Find(bar.after.front());
  if (kept == nullptr || absorbed == nullptr) return 0;
  if (bar.vertical) {
    kept->rect.width = absorbed->rect.Right() - kept->rect.left;
  } else {
    kept->rect.height = absorbed->rect.Bottom() - kept->rect.top;
  }
  // Copied before the removal, because erasing the pane invalidates both pointers.
  const int absorbedId = absorbed->id;
  RemovePane(absorbedId);
  return absorbedId;
}

int SmartViewLayout::Close(int id, qint32 closeFlag, int nearId) {
  const Pane* closed = Find(id);
  Pane* near = FindPane(nearId);
  if (closed == nullptr || near == nullptr || closeFlag < 1 || closeFlag > 4) return 0;
  // The cell is copied and the neighbour enlarged before the removal, as erasing shifts the panes
  // that follow. Flags 1 and 3 move the neighbour's near edge back, 2 and 4 push its far edge out.
  const Rect cell = closed->rect;
  Rect& r = near->rect;
  switch (closeFlag) {
    case 1:
      r.width = r.Right() - cell.left;
      r.left = cell.left;
      break;
    case 2:
      r.width = cell.Right() - r.left;
      break;
    case 3:
      r.height = r.Bottom() - cell.top;
      r.top = cell.top;
      break;
    default:
      r.height = cell.Bottom() - r.top;
      break;
  }
  RemovePane(id);
  return nearId;
}

// Shrinks the pane at once but adds none: the caller has to pass the returned rectangle to AddPane
// or the space stays empty. A start of 30 and length of 5460 put the middle at 2760, giving parts
// of 2700 and 2700 with the second starting at 2790.
std::optional<SmartViewLayout::Rect> SmartViewLayout::SplitRect(int id, bool topBottom) {
  Pane* pane = FindPane(id);
  if (pane == nullptr) return std::nullopt;
  Rect& r = pane->rect;
  const int start = topBottom ? r.top : r.left;
  const int length = topBottom ? r.height : r.width;
  if (length < kMinimumSplit) return std::nullopt;
  const int middle = SmartGridFloor(start + length / 2.0);
  const int first = middle - start - kMargin;
  // Takes whatever is left, so the far edge stays where it was even when the middle was rounded
  // down.
  const int second = length - first - kGap;
  if (topBottom) {
    r.height = first;
    return Rect{r.left, r.top + first + kGap, r.width, second};
  }
  r.width = first;
  return Rect{r.left + first + kGap, r.top, second, r.height};
}

}  // namespace OrvikClientCtrl2
