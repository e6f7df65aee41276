#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace OrvikClient2 {

// The nodes a node tree lists, by address without regard to letter case,
// with what bounds a new one: every node has twenty client slots and holds
// one node in each, the tree is no deeper than its depth, and the nodes
// below one client of the root are no more than that client, its clients and
// theirs can be. The tree lists the nodes above a new one with it, as its
// lines name them.
class TreeListing {
 public:
  bool Lists(const QString& address) const { return listed_.contains(address.toCaseFolded()); }
  // True when the address can be listed, with every node above it that is
  // not listed yet.
  bool Allows(const QString& address) const;
  // Lists the address and every node above it not listed yet.
  void Add(const QString& address);
  // Drops every node whose address begins with `prefix`: a node and the
  // nodes below it.
  void RemoveFrom(const QString& prefix);
  void Clear();

 private:
  // The address and the nodes above it that the listing lacks, the node
  // nearest the root last.
  QStringList Missing(const QString& folded) const;

  QSet<QString> listed_;
  // "parent(slot)" of every node below the root.
  QSet<QString> places_;
  // The nodes listed below each client of the root, that client included.
  QHash<QString, int> branchSizes_;
};

}  // namespace OrvikClient2
