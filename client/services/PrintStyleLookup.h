#pragma once

#include <QString>
#include <optional>

namespace OrvikClient2 {

// What printing needs of the style table: the definition file of a style,
// whose folder holds the pictures of the style's print documents.
class PrintStyleLookup {
 public:
  virtual ~PrintStyleLookup() = default;
  // The full path of the style's definition file; nullopt for a style the
  // table does not know (an empty or unknown id).
  virtual std::optional<QString> DefinitionFileName(const QString& styleObjectId) const = 0;
};

}  // namespace OrvikClient2
