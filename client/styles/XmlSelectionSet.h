#pragma once

#include <QSet>
#include <QString>

#include "client/base/clsStyleItem.h"

namespace OrvikClient2 {

// The object ids a style's selection marks as selected in the event
// document: without a selection every object of the kind, with one every id
// it names, whether or not an object has that id. Ids compare without
// regard to case, as the event's tables key them; each counts once.
class XmlSelectionSet {
 public:
  // `table` holds shared pointers to objects with an ObjectId.
  template <class Table>
  XmlSelectionSet(const StyleSelection& selection, const Table& table) {
    if (selection) {
      for (const QString& id : *selection) ids_.insert(id.toCaseFolded());
    } else {
      for (const auto& object : table) ids_.insert(object->ObjectId().toCaseFolded());
    }
  }

  bool Holds(const QString& objectId) const { return ids_.contains(objectId.toCaseFolded()); }
  int Count() const { return static_cast<int>(ids_.size()); }

 private:
  QSet<QString> ids_;
};

}  // namespace OrvikClient2
