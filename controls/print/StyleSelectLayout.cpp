/*
 * Computes the selection panel's groups and measures from plain values, keeping no state.
 */
#include "controls/print/StyleSelectLayout.h"

#include <algorithm>

#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClientCtrl2::StyleSelectLayout {

QList<ListGroup> ShownGroups(const PresentLists& lists) {
  using G = ListGroup;
  // The tests run from the strongest list down: with relay class, class and category present, the
  // result is relay class and class.
  if (lists.relayClass) {
    QList<ListGroup> groups{G::RelayClass};
    if (lists.classes) groups << G::Class;
    if (lists.course) groups << G::Course;
    return groups;
  }
  if (lists.category) {
    if (lists.classes) return {G::Class, G::Category};
    return {G::Category};
  }
  if (lists.classes && lists.course) return {G::Class, G::Course};
  if (lists.classes && lists.club) return {G::Class, G::Club};
  if (lists.classes) return {G::Class};
  if (lists.course) return {G::Course};
  if (lists.club) return {G::Club};
  return {};
}

int PanelHeight(int askedHeight) {
  // 4499 gives the short panel and 4500 the tall one. Both resulting heights fall on their own
  // side of kTallFrom, so ListBottom can test against the same limit.
  return askedHeight >= kTallFrom ? kTallPanelHeight : kShortPanelHeight;
}

int ListBottom(int panelHeight) {
  return panelHeight >= kTallFrom ? 5640 : 4110;
}

int FirstListHeight(int groups, int top, int bottom) {
  if (groups <= 1) return bottom - top;
  // Two groups from 500 to 4110 get (3610 - 120) / 2 = 1745 each.
  return (bottom - top - kGroupGap) / groups;
}

int GroupHeight(int listHeight) {
  return std::max(listHeight, kGroupButtonsBottom);
}

std::optional<int32_t> CopyNumberOfText(const QString& text) {
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(text));
}

}  // namespace OrvikClientCtrl2::StyleSelectLayout
