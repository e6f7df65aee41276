#pragma once

#include <QString>
#include <QStringMatcher>
#include <QStringView>
#include <vector>

namespace OrvikClient2 {

// Texts in numbered slots of one buffer, each slot padded with separators
// behind its text, so that a key without the separator is looked for in all
// of them by one scan, and a changed text that still fits is written in place.
class RunnerSearchTextSlots {
 public:
  explicit RunnerSearchTextSlots(QChar separator) : separator_(separator) {}

  int Count() const { return static_cast<int>(starts_.size()); }
  void Clear();
  // A new last slot, with room for the text to grow a little.
  void Append(QStringView text);
  // Writes the slot's new text; false, changing nothing, when it does not fit.
  bool Replace(int slot, QStringView text);
  // The first slot from `from` on whose text holds the matcher's key, Count()
  // when none does. The key must not hold the separator.
  int NextHolding(const QStringMatcher& matcher, int from) const;

 private:
  QChar separator_;
  QString buffer_;
  std::vector<qsizetype> starts_;
};

}  // namespace OrvikClient2
