#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace OrvikClient2 {

class CourseControlCodes;
class LapDataSource;

// The codes a card punched, as a search over many courses needs them: a
// check can match a control only to a punch of one of its codes, and each
// punch to one control, so the controls whose codes the card never punched
// stay missing, and so do those beyond its number of punches.
class CardPunchCodes {
 public:
  // The codes in punch order, repeats and all.
  explicit CardPunchCodes(std::vector<int32_t> codes);

  int PunchCount() const { return punchCount_; }
  // The fewest controls of the course a check of this card can leave missing.
  int LeastMissing(const CourseControlCodes& course) const;

 private:
  std::vector<int32_t> sorted_;  // distinct
  int punchCount_ = 0;
};

// The course each card was found to fit best, kept while the event's
// courses stay those of the search: the same courses in the same order, none
// changed since (by their check revisions). A card is known by a key that
// holds everything its search depends on.
class CourseChoiceMemo {
 public:
  // Forgets every choice when the courses differ from those of the last call.
  void Follow(const LapDataSource& source);
  // The chosen course's position (0 for none), or nullptr when not known.
  const int* Find(const QString& cardKey) const;
  void Keep(const QString& cardKey, int position);

 private:
  // Enough for every card of a large event; past it the memo starts over.
  static constexpr qsizetype kMaxCards = 1 << 17;

  std::vector<uint64_t> revisions_;
  QHash<QString, int> positions_;
};

}  // namespace OrvikClient2
