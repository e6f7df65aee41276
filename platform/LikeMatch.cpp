/*
 * Matches text against a wildcard pattern in two stages. Compile turns the pattern into a list of
 * elements once, at construction, and Matches walks that list beside the text without changing it,
 * so one pattern serves many texts. Like does both stages on every call.
 */
#include "platform/LikeMatch.h"

#include <optional>
#include <vector>

namespace Platform {

// One element of a read pattern: a run (*), or a test of one character.
struct LikePattern::Element {
  enum Kind { Any, Run, Digit, Exact, List, Empty } kind;
  QChar exact;
  std::vector<std::pair<QChar, QChar>> ranges;  // for List
  bool negated = false;

  bool Matches(QChar c) const {
    switch (kind) {
      case Any:
        return true;
      case Digit:
        return c >= u'0' && c <= u'9';
      case Exact:
        return c == exact;
      case List: {
        bool inList = false;
        for (const auto& [low, high] : ranges) inList = inList || (c >= low && c <= high);
        return inList != negated;
      }
      // Run and Empty test no character: LikePattern::Matches handles both before it would ask
      // here.
      default:
        return false;
    }
  }
};

// An empty pattern gives an empty list, which matches only the empty text; nullopt is kept for a
// malformed one.
std::optional<std::vector<LikePattern::Element>> LikePattern::Compile(const QString& pattern) {
  std::vector<Element> elements;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'*') {
      elements.push_back({Element::Run, {}, {}});
    } else if (c == u'?') {
      elements.push_back({Element::Any, {}, {}});
    } else if (c == u'#') {
      elements.push_back({Element::Digit, {}, {}});
    } else if (c == u'[') {
      // The first "]" closes the list, so a list cannot hold one: "[]]" reads as an empty list and
      // then a plain "]".
      const qsizetype close = pattern.indexOf(u']', i + 1);
      if (close < 0) return std::nullopt;
      QStringView list = QStringView(pattern).mid(i + 1, close - i - 1);
      i = close;
      if (list.isEmpty()) {
        elements.push_back({Element::Empty, {}, {}});
        continue;
      }
      Element element{Element::List, {}, {}};
      if (list.front() == u'!') {
        element.negated = true;
        list = list.mid(1);
      }
      for (qsizetype j = 0; j < list.size(); ++j) {
        // A range needs a character on both sides of the hyphen. In "a-c-e" the first three make
        // the range a to c; the second hyphen has only "e" behind it and, like "e", stands for
        // itself.
        if (j + 2 < list.size() && list[j + 1] == u'-') {
          if (list[j] > list[j + 2]) return std::nullopt;
          element.ranges.emplace_back(list[j], list[j + 2]);
          j += 2;
        } else {
          element.ranges.emplace_back(list[j], list[j]);
        }
      }
      elements.push_back(std::move(element));
    } else {
      elements.push_back({Element::Exact, c, {}});
    }
  }
  return elements;
}

bool Like(const QString& text, const QString& pattern) {
  return LikePattern(pattern).Matches(text);
}

LikePattern::LikePattern(const QString& pattern) : elements_(Compile(pattern)) {}
LikePattern::~LikePattern() = default;
LikePattern::LikePattern(LikePattern&&) noexcept = default;
LikePattern& LikePattern::operator=(LikePattern&&) noexcept = default;

bool LikePattern::Matches(const QString& text) const {
  if (!elements_) return false;
  // Greedy walk that returns to the last "*" on a mismatch; each element other
  // than "*" and "[]" takes exactly one character, so this is complete.
  size_t e = 0;
  qsizetype t = 0;
  std::optional<size_t> starElement;
  qsizetype starText = 0;
  while (t < text.size() || e < elements_->size()) {
    if (e < elements_->size()) {
      const Element& element = (*elements_)[e];
      if (element.kind == Element::Run) {
        starElement = e++;
        starText = t;
        continue;
      }
      if (element.kind == Element::Empty) {
        ++e;
        continue;
      }
      if (t < text.size() && element.Matches(text[t])) {
        ++e;
        ++t;
        continue;
      }
    }
    // Reached on a mismatch, or when one side has run out. The last "*" then takes one more
    // character and the elements behind it start over: "*ab" on "aab" fails at the second "a",
    // restarts at index 1 and matches. Once that "*" has taken the whole text, nothing is left to
    // try. Earlier ones need no retry, as their shortest fit leaves the most text for the rest.
    if (!starElement || starText >= text.size()) return false;
    e = *starElement + 1;
    t = ++starText;
  }
  return true;
}

}  // namespace Platform
