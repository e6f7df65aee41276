#include "common/FlowDown.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <vector>

#include "common/WindowFit.h"
#include "common/frmTwips.h"

namespace Common {

namespace {

// The viewport of a scroll area is sized by the area, whatever it holds.
bool IsViewport(const QWidget& widget) {
  const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
  return area != nullptr && area->viewport() == &widget;
}

// A panel a scroll area shows at the panel's own size (the content of a
// window too large for its monitor): it grows for what it holds, and the area
// scrolls over it.
bool IsScrolledContent(const QWidget& widget) {
  const QWidget* viewport = widget.parentWidget();
  const auto* area =
      viewport != nullptr ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
  return area != nullptr && area->widget() == &widget && !area->widgetResizable();
}

// A control its parent's code places: no layout does, and it is no window.
bool IsPlacedByHand(const QWidget& control) {
  const QWidget* parent = control.parentWidget();
  return !control.isWindow() && parent != nullptr && parent->layout() == nullptr &&
         !IsViewport(control);
}

int Bottom(const QRect& rect) {
  return rect.y() + rect.height();
}

constexpr char kKeepHeight[] = "orvikFlowDownKeepHeight";

// A grid, list or text box that reaches down to its parent's bottom fills
// what is left: it keeps its bottom and gives up height instead of falling.
bool FillsToBottom(const QWidget& control, const QRect& design, int parentHeight) {
  return Bottom(design) >= parentHeight && qobject_cast<const QAbstractScrollArea*>(&control) &&
         !control.property(kKeepHeight).toBool();
}

constexpr char kApart[] = "orvikFlowDownApart";

// A control that starts inside its parent and ends below its bottom: the
// parent cuts it. One wholly below is one the design does not show.
bool PassesBottom(const QRect& place, int parentHeight) {
  return place.y() < parentHeight && Bottom(place) > parentHeight;
}

// A parent whose code placed a control it shows across its bottom.
bool CutsAControl(const QWidget& parent) {
  const auto children = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  return std::any_of(children.cbegin(), children.cend(), [&parent](const QWidget* child) {
    return !child->isWindow() && !child->isHidden() && IsPlacedByHand(*child) &&
           PassesBottom(child->geometry(), parent.height());
  });
}

// A box grows around what it holds: a frame or a bare panel, not a caption,
// a grid or another control.
bool IsBox(const QWidget& widget) {
  if (widget.metaObject() == &QWidget::staticMetaObject) return true;
  return qobject_cast<const QFrame*>(&widget) != nullptr &&
         qobject_cast<const QLabel*>(&widget) == nullptr &&
         qobject_cast<const QAbstractScrollArea*>(&widget) == nullptr;
}

// The panel a main window lays out as its centre: the window grows for it.
QWidget* WindowAround(const QWidget& panel) {
  auto* window = qobject_cast<QMainWindow*>(panel.parentWidget());
  return window != nullptr && window->centralWidget() == &panel ? window : nullptr;
}

constexpr char kGrowSideways[] = "orvikFlowDownGrowSideways";

// A holder that grows sideways for what it holds: a panel placed by hand, or
// a control of its own class that asked to; or a main window's central
// panel, through its window.
bool GrowsSideways(const QWidget& holder) {
  return ((IsBox(holder) || holder.property(kGrowSideways).toBool()) && IsPlacedByHand(holder)) ||
         WindowAround(holder) != nullptr;
}

// A width that the widget fixed for itself stays fixed at the new width. A
// window grows no wider than the work area, and scrolls what it cannot hold.
void SetWidth(QWidget& widget, int width) {
  if (widget.isWindow()) width = WindowFit::BoundedWidth(widget, width);
  if (widget.minimumWidth() == widget.maximumWidth())
    widget.setFixedWidth(width);
  else
    widget.resize(width, widget.height());
}

void SetWindowHeight(QWidget& window, int height) {
  height = WindowFit::BoundedHeight(window, height);
  if (window.minimumHeight() == window.maximumHeight())
    window.setFixedHeight(height);
  else
    window.resize(window.width(), height);
}

}  // namespace

FlowDown::FlowDown(QWidget* parent)
    : QObject(parent),
      parent_(parent),
      designHeight_(parent->height()),
      placedHeight_(parent->height()) {}

void FlowDown::PlaceApart(QWidget* control) {
  control->setProperty(kApart, true);
}

void FlowDown::KeepHeight(QWidget* control) {
  control->setProperty(kKeepHeight, true);
}

void FlowDown::GrowSideways(QWidget* control) {
  control->setProperty(kGrowSideways, true);
}

void FlowDown::HoldSideways(QWidget* control, int designRight) {
  QWidget* parent = control->parentWidget();
  if (parent == nullptr || control->isWindow()) return;
  // A design past the edge is one placed before its parent got its size
  // (a control of its own class sized after it fits its captions): the
  // edge kept nothing clear, so there is nothing to hold.
  if (designRight > parent->width()) return;
  const int right = control->x() + control->width();
  const int margin = std::clamp(parent->width() - designRight, 0, frmTwips::ToPixels(120));
  const int needed = right + margin;
  if (needed <= parent->width()) return;
  if (parent->isWindow()) {
    SetWidth(*parent, needed);
  } else if (IsScrolledContent(*parent)) {
    parent->resize(needed, parent->height());
  } else if (QWidget* window = WindowAround(*parent)) {
    // The window's layout gives the panel its new width once it runs.
    SetWidth(*window, window->width() + needed - parent->width());
    parent->resize(needed, parent->height());
  } else if (GrowsSideways(*parent)) {
    const int parentRight = parent->x() + parent->width();
    SetWidth(*parent, needed);
    HoldSideways(parent, parentRight);
  } else if (parent->layout() == nullptr) {
    control->move(std::max(0, control->x() - (needed - parent->width())), control->y());
  }
}

int FlowDown::RoomToTheRight(const QWidget& parent) {
  int offset = 0;
  for (const QWidget* holder = &parent; holder != nullptr; holder = holder->parentWidget()) {
    if (holder->isWindow() || IsScrolledContent(*holder)) break;
    if (!GrowsSideways(*holder)) return holder->width() - offset;
    offset += holder->x();
  }
  return std::numeric_limits<int>::max();
}

void FlowDown::SetHeight(QWidget* control, int height) {
  if (!IsPlacedByHand(*control)) return;
  if (control->property(kApart).toBool()) {
    if (height > control->height()) control->resize(control->width(), height);
    return;
  }
  QWidget* parent = control->parentWidget();
  auto* flow = parent->findChild<FlowDown*>(QString(), Qt::FindDirectChildrenOnly);
  if (flow == nullptr) {
    // Nothing has grown here yet: a control that fits its design, and that
    // its parent shows whole, needs no flow.
    if (height <= control->height() &&
        (control->isHidden() || !PassesBottom(control->geometry(), parent->height())))
      return;
    flow = new FlowDown(parent);
  }
  const bool moved = flow->Rebase();
  Place& place = flow->PlaceOf(control);
  const int wanted = std::max(height, place.design.height());
  // A control that keeps its design height asks for nothing new: a window
  // fitting hundreds of captions that fit pays no flow for each of them.
  const bool asksTheSame =
      wanted == place.wanted || (place.wanted < 0 && wanted == place.design.height());
  if (!moved && asksTheSame) return;
  place.wanted = wanted;
  flow->GrowParent(flow->Apply());
}

void FlowDown::Reflow(QWidget* parent) {
  if (parent->isWindow())
    if (QWidget* content = WindowFit::ScrolledContent(*parent)) parent = content;
  auto* flow = parent->findChild<FlowDown*>(QString(), Qt::FindDirectChildrenOnly);
  if (flow == nullptr) {
    // Nothing has grown here yet: a parent that shows whole what it holds
    // needs no flow.
    if (!CutsAControl(*parent)) return;
    flow = new FlowDown(parent);
  }
  flow->Rebase();
  flow->GrowParent(flow->Apply());
}

void FlowDown::Scrolled(QWidget* window, QWidget* content, int barsHeight) {
  auto* flow = window->findChild<FlowDown*>(QString(), Qt::FindDirectChildrenOnly);
  if (flow != nullptr) {
    flow->setParent(content);
    flow->parent_ = content;
  } else {
    flow = content->findChild<FlowDown*>(QString(), Qt::FindDirectChildrenOnly);
    // A central panel's design is its window's less the bars around it.
    if (flow != nullptr && flow->windowDesign_ >= 0)
      flow->designHeight_ = flow->windowDesign_ - barsHeight;
  }
  if (flow != nullptr) flow->placedHeight_ = content->height();
  Reflow(content);
}

int FlowDown::HoldShown(QWidget* control, int designHeight, int margin) {
  Reflow(control);
  int bottom = 0;
  for (const QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow() && !child->isHidden())
      bottom = std::max(bottom, child->geometry().bottom() + 1);
  const int height = std::max(designHeight, bottom + margin);
  if (!control->isWindow()) {
    SetHeight(control, height);
    return control->height();
  }
  SetWindowHeight(*control, height);
  // A window grows for what its flow moved, which may be more.
  Reflow(control);
  return control->height();
}

// Children that came since, and places the window gave its controls itself,
// count as their designs from now on.
bool FlowDown::Rebase() {
  bool moved = false;
  if (places_.removeIf([](const Place& place) { return place.widget.isNull(); }) > 0) {
    moved = true;
    orderStale_ = true;
    index_.clear();
    for (qsizetype index = 0; index < places_.size(); ++index)
      index_.insert(places_[index].widget, index);
  }
  for (QWidget* child : parent_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    const QRect now = child->geometry();
    const auto index = index_.constFind(child);
    if (index == index_.cend()) {
      index_.insert(child, places_.size());
      places_.append({child, now, now, now, -1});
      moved = true;
      orderStale_ = true;
      continue;
    }
    Place* found = &places_[*index];
    if (now == found->placed) continue;
    moved = true;
    orderStale_ = true;
    found->design.setX(now.x());
    found->design.setWidth(now.width());
    if (now.y() != found->placed.y()) found->design.moveTop(now.y());
    // Put back at its design height, a control still needs what it asked for.
    if (now.height() != found->placed.height() && now.height() != found->design.height()) {
      found->design.setHeight(now.height());
      found->wanted = -1;
    }
    found->placed = now;
  }
  if (parent_->height() != placedHeight_) {
    designHeight_ = parent_->height();
    moved = true;
  }
  return moved;
}

FlowDown::Place& FlowDown::PlaceOf(QWidget* control) {
  return places_[index_.value(control)];
}

// The places in the flow's orders: those not kept apart, by design top and
// by design bottom (inner boxes before the boxes that enclose them at the
// same bottom), and what each box encloses. They change only with the
// designs, so a window whose controls ask one after another for more height
// sorts its places once, not once for each of them.
void FlowDown::Reorder(std::vector<char> apart) {
  const QList<Place>& places = places_;
  const int count = static_cast<int>(places_.size());
  std::vector<int> order;
  for (int i = 0; i < count; ++i)
    if (!apart[i]) order.push_back(i);
  std::vector<std::vector<int>> enclosed(count);
  for (const int i : order) {
    if (!IsBox(*places[i].widget)) continue;
    const QRect& design = places[i].design;
    for (const int j : order)
      if (j != i && design.contains(places[j].design) && design != places[j].design)
        enclosed[i].push_back(j);
  }
  std::vector<int> byBottom = order;
  std::stable_sort(order.begin(), order.end(), [&places](int a, int b) {
    return places[a].design.y() < places[b].design.y();
  });
  std::stable_sort(byBottom.begin(), byBottom.end(), [&places](int a, int b) {
    const QRect& first = places[a].design;
    const QRect& second = places[b].design;
    if (Bottom(first) != Bottom(second)) return Bottom(first) < Bottom(second);
    return first.y() > second.y();
  });
  order_ = {std::move(order), std::move(byBottom), std::move(enclosed), std::move(apart)};
  orderStale_ = false;
}

// A control falls as far as the lowest fall plus growth of those that end
// above its top; a box grows as far as what it encloses reaches below it. One
// pass from the top down: a control's fall is known once every control ending
// above it is, and a box ends below all it encloses, so its growth is known
// by the time anything below it asks for it.
int FlowDown::Apply() {
  // Read through a const view: the places are only written below.
  const QList<Place>& places = places_;
  const int count = static_cast<int>(places_.size());
  std::vector<char> apart(count);
  for (int i = 0; i < count; ++i) apart[i] = places[i].widget->property(kApart).toBool();
  if (orderStale_ || apart != order_.apart) Reorder(std::move(apart));
  const std::vector<int>& order = order_.byTop;
  const std::vector<int>& byBottom = order_.byBottom;
  const std::vector<std::vector<int>>& enclosed = order_.enclosed;
  std::vector<int> fall(count, 0);
  std::vector<int> growth(count, 0);
  for (const int i : order) growth[i] = std::max(0, places[i].wanted - places[i].design.height());
  std::vector<char> settled(count, 0);
  const auto settle = [&](int j) {
    if (settled[j]) return;
    settled[j] = 1;
    for (const int inner : enclosed[j])
      growth[j] = std::max(growth[j], fall[inner] + growth[inner] - fall[j]);
  };
  std::size_t above = 0;
  int lowestAbove = 0;
  for (const int i : order) {
    const QRect& design = places[i].design;
    for (; above < byBottom.size() && Bottom(places[byBottom[above]].design) <= design.y(); ++above) {
      const int j = byBottom[above];
      settle(j);
      lowestAbove = std::max(lowestAbove, fall[j] + growth[j]);
    }
    fall[i] = lowestAbove;
    if (growth[i] == 0 && FillsToBottom(*places[i].widget, design, designHeight_))
      growth[i] = -std::min(fall[i], design.height() / 2);
  }
  for (const int j : byBottom) settle(j);
  int lowestDesign = 0;
  int lowestNow = 0;
  bool changed = false;
  // The parent holds whole what its design shows of a control it cut: a
  // height in twips too low for the font in use, a control placed past it.
  // A box it cuts (a body below a title) is one its design folds away: it
  // falls with the rest, but the parent grows for none of it.
  int lowestShown = 0;
  for (const int i : order) {
    Place& place = places_[i];
    const QRect now = place.design.translated(0, fall[i]).adjusted(0, 0, 0, growth[i]);
    place.placed = now;
    if (place.widget->geometry() != now) place.widget->setGeometry(now);
    if (place.flowed != now) changed = true;
    place.flowed = now;
    if (IsBox(*place.widget) && PassesBottom(place.design, designHeight_)) continue;
    lowestDesign = std::max(lowestDesign, Bottom(place.design));
    lowestNow = std::max(lowestNow, Bottom(now));
    if (place.design.y() < designHeight_ && !place.widget->isHidden() &&
        !FillsToBottom(*place.widget, place.design, designHeight_))
      lowestShown = std::max(lowestShown, Bottom(now));
  }
  // The parent's own code may place what it keeps apart below what moved.
  // Only a new outcome asks for it: a parent that places its controls again
  // on that request, and has them put back where they were, hears no more.
  if (changed) QCoreApplication::postEvent(parent_, new QEvent(QEvent::LayoutRequest));
  return std::max(lowestNow - lowestDesign, lowestShown - designHeight_);
}

// A panel grows through its own parent's flow; a window of a fixed size keeps
// it fixed at the new height, and a main window grows for its central panel.
// A control of its own class keeps the size its code or its host gives it,
// unless it fixed its height itself for what it holds: then that height
// grows, and where its parent's code places it, through that parent's flow.
void FlowDown::GrowParent(int fall) {
  // A window that places its controls again on each resize, relative to its
  // new bottom, would ask again while it grows: it grows once for each ask.
  static QSet<const QWidget*> growing;
  if (growing.contains(parent_)) return;
  growing.insert(parent_);
  const auto done = qScopeGuard([this] { growing.remove(parent_); });
  const int height = designHeight_ + std::max(0, fall);
  if (QWidget* window = WindowAround(*parent_)) {
    GrowWindowAround(*window, fall);
  } else if (height != parent_->height()) {
    // Known before the resize: a window that lays itself out again on it
    // and asks for a reflow finds its new height to be the flow's own.
    placedHeight_ = height;
    const bool fixed = parent_->minimumHeight() == parent_->maximumHeight();
    if (parent_->isWindow()) {
      SetWindowHeight(*parent_, height);
    } else if (IsScrolledContent(*parent_)) {
      parent_->resize(parent_->width(), height);
    } else if (IsPlacedByHand(*parent_) && (fixed || IsBox(*parent_))) {
      if (fixed) {
        parent_->setMinimumHeight(std::min(height, parent_->height()));
        parent_->setMaximumHeight(std::max(height, parent_->height()));
      }
      SetHeight(parent_, height);
      if (fixed) parent_->setFixedHeight(height);
    } else if (fixed) {
      parent_->setFixedHeight(height);
    }
  }
  placedHeight_ = parent_->height();
}

// The window's layout gives the panel its new height when it next lays the
// window out, so the window's own height is what the flow keeps count of: a
// height the flow did not give it is the window's design from then on.
void FlowDown::GrowWindowAround(QWidget& window, int fall) {
  if (window.height() != windowPlaced_) windowDesign_ = window.height();
  const int wanted = windowDesign_ + std::max(0, fall);
  if (window.height() != wanted) SetWindowHeight(window, wanted);
  // What it took, the work area's bound included: held there, the window is
  // not one its own code gave a new design height.
  windowPlaced_ = window.height();
}

}  // namespace Common
