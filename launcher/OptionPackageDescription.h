#pragma once

#include <QString>

namespace OrvikMenu2 {

// The description "Meta.xml" of an option package: the kind of addition it
// carries and where it goes. Elements are matched by their local name; of an
// element given more than once, the last one counts.
struct OptionPackageDescription {
  // "orienteer", "style" or "event".
  QString Type;
  QString Name;
  // The folder a style set or an event is installed into.
  QString Id;
  // Compared as text with the version installed.
  QString Version;

  // The description in the file; every value empty when the file cannot be
  // read, is larger than a description can be, is no XML, has another root
  // than "orvik" or a format newer than this system reads. The file comes
  // from outside: it is parsed without the network, a document type
  // definition or entity substitution.
  static OptionPackageDescription Read(const QString& path);
};

}  // namespace OrvikMenu2
