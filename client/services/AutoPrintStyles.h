#pragma once

#include <QString>

namespace OrvikClient2 {

class clsStyleItem;

// What automatic printing needs of the style engine: the style a setting
// names, and printing a style for one object. The client system's XML data
// component gives it.
class AutoPrintStyles {
 public:
  virtual ~AutoPrintStyles() = default;

  // The style table's style of that object id; nullptr when it has none.
  virtual const clsStyleItem* StyleItem(const QString& styleObjectId) const = 0;
  // Prints (or exports) `style` for the object, without a preview and
  // without asking anything.
  virtual void PrintStyle(clsStyleItem* style, const QString& targetObjectId) = 0;
};

}  // namespace OrvikClient2
