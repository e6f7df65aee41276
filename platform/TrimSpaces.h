#pragma once

#include <QString>

namespace Platform {

// The design runtime's trim: removes spaces (U+0020) only, at both ends;
// tabs and other white space stay.
inline QString TrimSpaces(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  // Most texts have nothing to trim: they are handed back shared, without a
  // call into the library (the journal replay trims every field it reads).
  if (first == 0 && last == text.size()) return text;
  return text.mid(first, last - first);
}

}  // namespace Platform
