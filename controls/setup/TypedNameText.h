#pragma once

#include <QString>

namespace OrvikClientCtrl2 {

// How the entry desks tidy a typed name or club: trimmed of ordinary
// spaces, then, when asked, ideographic spaces made ordinary and each pair
// of spaces made one in a single pass from the left (a run of n spaces
// keeps ceil(n/2)), and full-width letters and digits made ASCII with their
// case kept. Everything else stays as typed.
class TypedNameText {
 public:
  static QString Normalize(const QString& text, bool spaces, bool alphabet);
};

}  // namespace OrvikClientCtrl2
