#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace OrvikClient2 {

// A list of names numbered from 1 with its count, as the multi-day records keep
// group members and categories: reading beyond the count gives the empty text,
// writing beyond it grows the list with empty names first. The records decide
// which indexes they accept; positions and counts above kMaxCount raise
// SubscriptOutOfRange, so that an index read from a document or a change
// record cannot make the list claim memory without bound.
class MultiDayNameList {
 public:
  static constexpr int32_t kMaxCount = 10000;

  int32_t Count() const { return static_cast<int32_t>(names_.size()); }
  // Position 1 or above; empty beyond the count.
  QString Name(int32_t position) const;
  // Position 1 up to kMaxCount.
  void SetName(int32_t position, const QString& name);
  // 0 up to kMaxCount: the first names stay, new positions are empty.
  void Resize(int32_t count);

  // Category lists take index 0 for position 1; a negative index raises.
  static int32_t CategoryPosition(int32_t index);
  [[noreturn]] static void ThrowOutOfRange();

 private:
  QStringList names_;
};

}  // namespace OrvikClient2
