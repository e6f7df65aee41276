#include "client/network/TreeListing.h"

#include "client/network/NodeAddressBounds.h"

namespace OrvikClient2 {

namespace {

// The parent's address and the slot of a node below the root, as the tree
// cuts them out of its address; slot 0 when the address names none.
std::pair<QString, int> ParentAndSlot(const QString& address) {
  const qsizetype open = address.lastIndexOf(u'(');
  const qsizetype close = open < 0 ? -1 : address.indexOf(u')', open);
  if (close < 0) return {QString(), 0};
  bool isNumber = false;
  const int slot = address.mid(open + 1, close - open - 1).toInt(&isNumber);
  return {address.left(open), isNumber ? slot : 0};
}

// "parent(slot)": the place the node holds at its parent.
QString PlaceOf(const QString& address) {
  return address.left(address.indexOf(u')', address.lastIndexOf(u'(')) + 1);
}

// The client of the root that the node lies below (or is).
QString BranchOf(const QString& address) {
  const qsizetype next = address.indexOf(u'(', address.indexOf(u')') + 1);
  return next < 0 ? address : address.left(next);
}

bool IsBelowRoot(const QString& address) {
  return address.contains(u'(');
}

}  // namespace

QStringList TreeListing::Missing(const QString& folded) const {
  QStringList missing;
  for (QString address = folded; !address.isEmpty() && !listed_.contains(address);
       address = ParentAndSlot(address).first)
    missing.append(address);
  return missing;
}

bool TreeListing::Allows(const QString& address) const {
  const QString folded = address.toCaseFolded();
  if (folded.count(u'(') > NodeAddressBounds::kMaxTreeDepth) return false;
  const QStringList missing = Missing(folded);
  int added = 0;
  for (const QString& node : missing) {
    if (!IsBelowRoot(node)) continue;
    const int slot = ParentAndSlot(node).second;
    if (slot < 1 || slot > NodeAddressBounds::kMaxChildren || places_.contains(PlaceOf(node)))
      return false;
    ++added;
  }
  return added == 0 ||
         branchSizes_.value(BranchOf(folded)) + added <= NodeAddressBounds::kMaxBranchNodes;
}

void TreeListing::Add(const QString& address) {
  for (const QString& node : Missing(address.toCaseFolded())) {
    listed_.insert(node);
    if (!IsBelowRoot(node)) continue;
    places_.insert(PlaceOf(node));
    ++branchSizes_[BranchOf(node)];
  }
}

void TreeListing::RemoveFrom(const QString& prefix) {
  const QString folded = prefix.toCaseFolded();
  for (auto node = listed_.begin(); node != listed_.end();) {
    if (!node->startsWith(folded)) {
      ++node;
      continue;
    }
    if (IsBelowRoot(*node)) {
      places_.remove(PlaceOf(*node));
      if (--branchSizes_[BranchOf(*node)] <= 0) branchSizes_.remove(BranchOf(*node));
    }
    node = listed_.erase(node);
  }
}

void TreeListing::Clear() {
  listed_.clear();
  places_.clear();
  branchSizes_.clear();
}

}  // namespace OrvikClient2
