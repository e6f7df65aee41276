#include "common/FlowDown.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace Common {

namespace {

// The viewport of a scroll area is sized by the area, whatever it holds.
bool IsViewport(const QWidget& widget) {
  const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
  return area != nullptr && area->viewport() == &widget;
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

// A grid, list or text box that reaches down to its parent's bottom fills
// what is left: it keeps its bottom and gives up height instead of falling.
bool FillsToBottom(const QWidget& control, const QRect& design, int parentHeight) {
  return Bottom(design) >= parentHeight && qobject_cast<const QAbstractScrollArea*>(&control);
}

constexpr char kApart[] = "orvikFlowDownApart";

// A box grows around what it holds: a frame or a bare panel, not a caption,
// a grid or another control.
bool IsBox(const QWidget& widget) {
  if (widget.metaObject() == &QWidget::staticMetaObject) return true;
  return qobject_cast<const QFrame*>(&widget) != nullptr &&
         qobject_cast<const QLabel*>(&widget) == nullptr &&
         qobject_cast<const QAbstractScrollArea*>(&widget) == nullptr;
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

void FlowDown::SetHeight(QWidget* control, int height) {
  if (!IsPlacedByHand(*control)) return;
  if (control->property(kApart).toBool()) {
    if (height > control->height()) control->resize(control->width(), height);
    return;
  }
  QWidget* parent = control->parentWidget();
  auto* flow = parent->findChild<FlowDown*>(QString(), Qt::FindDirectChildrenOnly);
  if (flow == nullptr) {
    // Nothing has grown here yet: a control that fits its design needs no flow.
    if (height <= control->height()) return;
    flow = new FlowDown(parent);
  }
  const bool moved = flow->Rebase();
  Place& place = flow->PlaceOf(control);
  const int wanted = std::max(height, place.design.height());
  if (!moved && wanted == place.wanted) return;
  place.wanted = wanted;
  flow->GrowParent(flow->Apply());
}

void FlowDown::Reflow(QWidget* parent) {
  auto* flow = parent->findChild<FlowDown*>(QString(), Qt::FindDirectChildrenOnly);
  if (flow == nullptr) return;
  flow->Rebase();
  flow->GrowParent(flow->Apply());
}

// Children that came since, and places the window gave its controls itself,
// count as their designs from now on.
bool FlowDown::Rebase() {
  bool moved = false;
  if (places_.removeIf([](const Place& place) { return place.widget.isNull(); }) > 0) moved = true;
  for (QWidget* child : parent_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    const QRect now = child->geometry();
    const auto found = std::find_if(places_.begin(), places_.end(),
                                    [child](const Place& place) { return place.widget == child; });
    if (found == places_.end()) {
      places_.append({child, now, now, -1});
      moved = true;
      continue;
    }
    if (now == found->placed) continue;
    moved = true;
    found->design.setX(now.x());
    found->design.setWidth(now.width());
    if (now.y() != found->placed.y()) found->design.moveTop(now.y());
    if (now.height() != found->placed.height()) {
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
  return *std::find_if(places_.begin(), places_.end(),
                       [control](const Place& place) { return place.widget == control; });
}

// A control falls as far as the lowest fall plus growth of those above it; a
// box grows as far as what it encloses reaches below it. Boxes depend on what
// they hold and what they hold on the boxes, so the pass runs until it settles.
int FlowDown::Apply() {
  const int count = static_cast<int>(places_.size());
  QList<int> fall(count, 0);
  QList<int> growth(count, 0);
  for (int i = 0; i < count; ++i)
    growth[i] = std::max(0, places_[i].wanted - places_[i].design.height());
  QList<bool> fills(count, false);
  QList<bool> boxes(count, false);
  QList<bool> apart(count, false);
  for (int i = 0; i < count; ++i) {
    fills[i] = FillsToBottom(*places_[i].widget, places_[i].design, designHeight_);
    boxes[i] = IsBox(*places_[i].widget);
    apart[i] = places_[i].widget->property(kApart).toBool();
  }
  // From the top down: a control's fall is known once those above it have
  // theirs, so a pass settles everything but the boxes, which settle in a
  // pass or two more.
  QList<int> order;
  for (int i = 0; i < count; ++i)
    if (!apart[i]) order.append(i);
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    return places_[a].design.y() < places_[b].design.y();
  });
  for (int pass = 0; pass <= count; ++pass) {
    bool changed = false;
    for (const int i : order) {
      const QRect& design = places_[i].design;
      int newFall = 0;
      int newGrowth = std::max(0, places_[i].wanted - design.height());
      for (const int j : order) {
        if (j == i) continue;
        const QRect& other = places_[j].design;
        if (Bottom(other) <= design.y())
          newFall = std::max(newFall, fall[j] + growth[j]);
        else if (boxes[i] && design.contains(other) && design != other)
          newGrowth = std::max(newGrowth, fall[j] + growth[j] - fall[i]);
      }
      if (fills[i] && newGrowth == 0) newGrowth = -std::min(newFall, design.height() / 2);
      if (newFall != fall[i] || newGrowth != growth[i]) changed = true;
      fall[i] = newFall;
      growth[i] = newGrowth;
    }
    if (!changed) break;
  }
  int lowestDesign = 0;
  int lowestNow = 0;
  bool moved = false;
  for (int i = 0; i < count; ++i) {
    if (apart[i]) continue;
    Place& place = places_[i];
    const QRect now = place.design.translated(0, fall[i]).adjusted(0, 0, 0, growth[i]);
    lowestDesign = std::max(lowestDesign, Bottom(place.design));
    lowestNow = std::max(lowestNow, Bottom(now));
    place.placed = now;
    if (place.widget->geometry() != now) {
      place.widget->setGeometry(now);
      moved = true;
    }
  }
  // The parent's own code may place what it keeps apart below what moved.
  if (moved) QCoreApplication::postEvent(parent_, new QEvent(QEvent::LayoutRequest));
  return lowestNow - lowestDesign;
}

// A panel grows through its own parent's flow; a window of a fixed size keeps
// it fixed at the new height. A control of its own class keeps the size its
// code or its host gives it.
void FlowDown::GrowParent(int fall) {
  const int height = designHeight_ + std::max(0, fall);
  if (height != parent_->height()) {
    // Known before the resize: a window that lays itself out again on it
    // and asks for a reflow finds its new height to be the flow's own.
    placedHeight_ = height;
    if (parent_->isWindow()) {
      if (parent_->minimumHeight() == parent_->maximumHeight())
        parent_->setFixedHeight(height);
      else
        parent_->resize(parent_->width(), height);
    } else if (IsBox(*parent_) && IsPlacedByHand(*parent_)) {
      SetHeight(parent_, height);
    }
  }
  placedHeight_ = parent_->height();
}

}  // namespace Common
