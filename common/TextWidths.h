#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <algorithm>
#include <memory>
#include <utility>

class QFont;

namespace Common {

// Widths measured once for each distinct key while it is met again (a list
// refilled, a chart redrawn): a key met again costs a look-up. Bounded: once
// the keys measured since the last bound reach the bound in keys or in
// characters, they become the old generation and the one before goes, so
// what is met again stays and the rest is forgotten. The bound is kMaxKeys
// keys and kMaxCharacters characters, or more where a user tells that one of
// its passes meets more keys (FollowPass): a bound below the keys of a pass
// would have every pass measure most of them again.
//
// What it holds: two generations of at most the bound each. A key of a
// short text (a name, a number, a time) costs about 120 bytes with its text;
// with FollowPass(cells) a grid of c columns holds at most 2 c keys a row,
// of kCharactersPerKey characters each on average, and a grid refilled with
// the same rows one key for each distinct text: some 400 bytes a row for
// four columns of names, clubs, numbers and times.
template <typename Key, typename Width>
class WidthCache {
 public:
  static constexpr qsizetype kMaxKeys = 1 << 16;
  static constexpr qsizetype kMaxCharacters = 1 << 21;
  static constexpr qsizetype kCharactersPerKey = kMaxCharacters / kMaxKeys;

  // The passes of its user meet up to `keys` distinct keys (the cells of a
  // grid): each generation holds that many, with kCharactersPerKey characters
  // for each, and never fewer than kMaxKeys and kMaxCharacters.
  void FollowPass(qsizetype keys) {
    maxKeys_ = std::max(kMaxKeys, keys);
    maxCharacters_ = std::max(kMaxCharacters, keys * kCharactersPerKey);
  }

  // `characters`: what the key holds of text, counted against the bound.
  template <typename Measure>
  Width Get(const Key& key, qsizetype characters, Measure measure) {
    if (const auto found = recent_.constFind(key); found != recent_.cend()) return *found;
    Width width;
    if (const auto old = older_.constFind(key); old != older_.cend())
      width = *old;
    else
      width = measure();
    if (recent_.size() >= maxKeys_ || characters_ + characters > maxCharacters_) {
      older_ = std::exchange(recent_, {});
      characters_ = 0;
    }
    recent_.insert(key, width);
    characters_ += characters;
    return width;
  }

  void Clear() {
    recent_.clear();
    older_.clear();
    characters_ = 0;
  }

 private:
  QHash<Key, Width> recent_;
  QHash<Key, Width> older_;
  qsizetype characters_ = 0;
  qsizetype maxKeys_ = kMaxKeys;
  qsizetype maxCharacters_ = kMaxCharacters;
};

// The advance widths of texts in one font, as QFontMetricsF measures them,
// each distinct text measured once for every user of that font in this
// thread.
class TextWidths {
 public:
  explicit TextWidths(const QFont& font);

  qreal Advance(const QString& text);
  // The advance of a text that fits in `room`; for a longer one, a width
  // above `room`, found without measuring the whole text.
  qreal AdvanceWithin(const QString& text, qreal room);

  const QFontMetricsF& Metrics() const { return metrics_; }

 private:
  QFontMetricsF metrics_;
  std::shared_ptr<WidthCache<QString, qreal>> cache_;
};

}  // namespace Common
