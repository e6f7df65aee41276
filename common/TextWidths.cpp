#include "common/TextWidths.h"

#include <QFont>

#include "common/ShownText.h"

namespace Common {

namespace {

// Texts this long are measured whole at once; a longer one in pieces first,
// so that it is measured whole only when it fits.
constexpr qsizetype kWholeMeasureLength = 256;
// A text longer than this is never kept: it would crowd out thousands of others.
constexpr qsizetype kLongestKept = WidthCache<QString, qreal>::kMaxCharacters / 64;
// Fonts met in one thread before their caches start afresh.
constexpr qsizetype kMaxFonts = 64;

using FontCache = WidthCache<QString, qreal>;

// By the font's key, which names everything its measures depend on; holding
// no font itself, it can outlive the application's fonts at exit.
std::shared_ptr<FontCache> CacheOf(const QFont& font) {
  thread_local QHash<QString, std::shared_ptr<FontCache>> caches;
  const QString key = font.key();
  if (const auto found = caches.constFind(key); found != caches.cend()) return *found;
  if (caches.size() >= kMaxFonts) caches.clear();
  return *caches.insert(key, std::make_shared<FontCache>());
}

}  // namespace

TextWidths::TextWidths(const QFont& font) : metrics_(font), cache_(CacheOf(font)) {}

qreal TextWidths::Advance(const QString& text) {
  if (text.size() > kLongestKept) return metrics_.horizontalAdvance(text);
  return cache_->Get(text, text.size(), [&] { return metrics_.horizontalAdvance(text); });
}

qreal TextWidths::AdvanceWithin(const QString& text, qreal room) {
  if (text.size() <= kWholeMeasureLength) return Advance(text);
  const QString fitting = ShownText::Fitted(
      text, [&](const QString& piece) { return metrics_.horizontalAdvance(piece) <= room; });
  return fitting.size() == text.size() ? Advance(text) : room + 1;
}

}  // namespace Common
