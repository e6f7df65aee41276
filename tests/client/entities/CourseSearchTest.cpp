// The course search of a card that has no course of its own: it passes over
// courses that cannot fit better than the best found, and keeps a card
// item's choice until the courses change.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/entities/CourseSearch.h"
#include "client/entities/clsEmitChecker.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsSIChecker.h"
#include "support/InstalledTexts.h"
#include "tests/client/entities/CourseCheckTestSupport.h"
#include "tests/client/entities/LapDataTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace CourseCheckTest;

// Both the starting value and the cut-off of the full scan. A course with exactly this result can
// still become best by its control count, but the final comparison then returns no name.
constexpr int32_t kNoFittingCourse = 989;

// CourseOutline names each course A by default, and the tests tell courses apart by name alone, so
// each one needs its own.
CourseOutline Named(CourseOutline outline, const char* name) {
  outline.name = QString::fromLatin1(name);
  return outline;
}

// Courses that tie on results and control counts, share codes, take several
// codes a control, run in free order or from a lift-up start, end at a
// punching finish, or cannot be checked at all.
std::vector<CourseOutline> SearchCourses() {
  // Control 1 accepts 31 or 131 and control 2 accepts 32 or 132, so a card can reach this course
  // by different codes.
  CourseOutline multiCode = Controls({31, 32, 33, 34});
  multiCode.controls[0].push_back(131);
  multiCode.controls[1].push_back(132);
  // Three and ThreeAgain have the same controls, so only their place in the list can decide
  // between them.
  return {Named(Controls({31, 32}), "Short"),
          Named(Controls({31, 32, 33}), "Three"),
          Named(Controls({32, 33}), "ShortTie"),
          Named(Controls({31, 40}), "OneOff"),
          Named(FreeOrder(Controls({33, 32, 31})), "Free"),
          Named(LiftUp(WithFinish(Controls({31, 32, 33}), {100})), "LiftUpFinish"),
          Named(CourseOutline{}, "Empty"),
          Named(multiCode, "MultiCode"),
          Named(Controls({40, 41, 42, 43, 44}), "Far"),
          Named(Controls({31, 32, 33}), "ThreeAgain"),
          Named(WithFinish(CourseOutline{}, {33}), "FinishOnly"),
          Named(Controls({34, 33, 32, 31}), "Backwards")};
}

// One of the two pointers is set and the other null; the code below tests emitCard to choose the
// checker and the setter.
struct SearchCard {
  const char* name;
  std::shared_ptr<clsSICardData> siCard;
  std::shared_ptr<clsEmitCardData> emitCard;
};

std::vector<SearchCard> SearchCards() {
  // SIWithoutPunches still has its start and finish records. Codes 77 and 78 stand on none of the
  // courses. EmitNotStarted has falling card times of 20, 10 and 5 minutes, and EmitRun puts its
  // race end at 5 + 5 = 10 minutes, before the first punch.
  return {
      {"SIInOrder", SICard(SIRun({31, 32, 33})), nullptr},
      {"SISwapped", SICard(SIRun({31, 33, 32, 34})), nullptr},
      {"SIRepeats", SICard(SIRun({31, 31, 32, 32, 131, 132, 33, 34})), nullptr},
      {"SIWithoutPunches", SICard(SIRun({})), nullptr},
      {"SIFar", SICard(SIRun({40, 41, 42, 43})), nullptr},
      {"SIFinishCode", SICard(SIRun({31, 32, 33, 100})), nullptr},
      {"SINothingKnown", SICard(SIRun({77, 78})), nullptr},
      {"EmitInOrder", nullptr, EmitCard(EmitRun({{31, 10}, {32, 20}, {33, 30}}))},
      {"EmitBackwards", nullptr, EmitCard(EmitRun({{34, 10}, {33, 20}, {32, 30}, {31, 40}}))},
      {"EmitNotStarted", nullptr, EmitCard(EmitRun({{31, 20}, {32, 10}, {33, 5}}))},
      {"EmitOneCode", nullptr, EmitCard(EmitRun({{40, 10}}))},
  };
}

// Every course checked, the lowest result kept, on a tie the course with
// more controls, then the earlier one.
QString FullScanChoice(const FakeLapSource& source, const SearchCard& card) {
  int32_t bestResult = kNoFittingCourse;
  int bestControlCount = 0;
  QString best;
  for (const auto& course : source.courses) {
    // A new checker for each course keeps one check's result from reaching the next.
    const int32_t result =
        card.emitCard
            ? clsEmitChecker().Check(card.emitCard, nullptr, course, false, false)
            : clsSIChecker().Check(card.siCard, nullptr, course, nullptr, false, false, false);
    // Both comparisons are strict, so on a full tie the earlier course stays: with equal results,
    // Three and ThreeAgain both have 3 controls, and the one met first is kept.
    if (result < bestResult ||
        (result == bestResult && course->ControlCount() > bestControlCount)) {
      bestResult = result;
      bestControlCount = course->ControlCount();
      best = course->CourseName();
    }
  }
  return bestResult >= kNoFittingCourse ? QString() : best;
}

class CourseSearchTest : public ::testing::Test {
 protected:
  // The card goes in directly, without a card item, so this shows the search itself; CourseOfItem
  // takes the way on which a choice can be kept.
  QString SearchedCourse(const SearchCard& card) {
    clsLapData laps;
    laps.SetDataSystemObject(&source);
    if (card.emitCard)
      laps.SetEmitCardData(card.emitCard);
    else
      laps.SetSICardData(card.siCard);
    return laps.CourseName();
  }
  // Each call makes a new clsLapData, so a choice that outlasts the call cannot come from that
  // object.
  QString CourseOfItem(const std::shared_ptr<clsCardItem>& item) {
    clsLapData laps;
    laps.SetDataSystemObject(&source);
    laps.SetCardItem(item, false);
    return laps.CourseName();
  }

  InstalledTexts texts;
  FakeLapSource source;
  // Takes part only once a test points source.courseChoices at it.
  CourseChoiceMemo memo;
};

TEST_F(CourseSearchTest, PassingOverCoursesChoosesAsACheckOfEveryCourse) {
  std::vector<std::shared_ptr<clsCourseData>> courses;
  for (const CourseOutline& outline : SearchCourses()) courses.push_back(MakeCourse(outline));
  // Each course first once, and the whole list backwards, so that every
  // tie is met from both sides.
  std::vector<std::vector<std::shared_ptr<clsCourseData>>> orders;
  // With first = 2 the list starts at ShortTie and ends with Short and Three. The 12 courses give
  // 12 rotations, and the reversed list makes 13 orders, each run with all 11 cards.
  for (size_t first = 0; first < courses.size(); ++first) {
    orders.push_back(courses);
    std::rotate(orders.back().begin(), orders.back().begin() + first, orders.back().end());
  }
  orders.emplace_back(courses.rbegin(), courses.rend());
  // One memo serves all the orders, so a choice kept under one order must not answer for the next,
  // where the other of two tied courses may come first.
  source.courseChoices = &memo;
  const std::vector<SearchCard> cards = SearchCards();
  for (size_t order = 0; order < orders.size(); ++order) {
    source.courses = orders[order];
    for (const SearchCard& card : cards) {
      SCOPED_TRACE(testing::Message() << card.name << " in order " << order);
      // Worked out afresh for each order, because the winner of a full tie depends on the order.
      const QString expected = FullScanChoice(source, card);
      EXPECT_EQ(SearchedCourse(card), expected);
      const auto item = card.emitCard ? source.AddCard(QStringLiteral("CARD_E"), ocdEmit, 123456,
                                                       card.emitCard->OrvikFormat())
                                      : source.AddCard(QStringLiteral("CARD_S"), ocdSI, 800001,
                                                       card.siCard->OrvikFormat());
      EXPECT_EQ(CourseOfItem(item), expected);
      // The second time from what was kept.
      EXPECT_EQ(CourseOfItem(item), expected);
    }
  }
}

TEST_F(CourseSearchTest, AKeptChoiceLastsUntilTheCoursesChange) {
  source.courseChoices = &memo;
  source.AddCourse(MakeCourse(Named(Controls({31, 32}), "Short")));
  const auto edited = source.AddCourse(MakeCourse(Named(Controls({31, 40}), "Edited")));
  const auto item =
      source.AddCard(QStringLiteral("CARD_S"), ocdSI, 800001, SICardText(SIRun({31, 32, 33})));
  // The card has 31 and 32 but not 40, so Short fits completely and Edited lacks a control.
  ASSERT_EQ(CourseOfItem(item), QStringLiteral("Short"));

  // Changed in place, as a course edit of the journal changes it.
  edited->setControlCount(3);
  // The course becomes 31, 32, 33 while the list keeps the same pointer and length, so the change
  // can be noticed only from the course's content. Edited then wins over Short with 3 controls
  // against 2.
  edited->setUnitCodeKind(3, 1);
  edited->setUnitCode(2, 1, 32);
  edited->setUnitCode(3, 1, 33);
  EXPECT_EQ(CourseOfItem(item), QStringLiteral("Edited"));

  // Index 1 is Edited, so Short is the only course left.
  source.courses.erase(source.courses.begin() + 1);
  EXPECT_EQ(CourseOfItem(item), QStringLiteral("Short"));
  source.AddCourse(MakeCourse(Named(Controls({31, 32, 33}), "Added")));
  EXPECT_EQ(CourseOfItem(item), QStringLiteral("Added"));
  // With no courses left, the name must be empty although a choice was kept before.
  source.courses.clear();
  EXPECT_EQ(CourseOfItem(item), QString());
}

TEST_F(CourseSearchTest, LeastMissingCountsControlsNeverPunchedAndThoseBeyondThePunches) {
  CourseOutline multiCode = Controls({31, 32, 33, 34});
  multiCode.controls[1].push_back(132);
  const auto course = MakeCourse(multiCode);
  struct LeastCase {
    std::vector<int32_t> codes;
    int least;
  };
  // The count looks at codes and ignores their order, so 34, 33, 132, 31 gives 0, with 132 serving
  // control 2. Five punches of 31 cover one control and leave 3 missing. It is a lower limit: a
  // check in course order can find more missing, but the search may pass over a course that cannot
  // win even with this number.
  const std::vector<LeastCase> cases = {
      {{31, 32, 33, 34}, 0},
      {{34, 33, 132, 31}, 0},
      {{31, 31, 31, 31, 31}, 3},
      {{31, 32}, 2},
      {{}, 4},
      {{50, 51, 52, 53, 54, 55}, 4},
  };
  for (const LeastCase& c : cases)
    EXPECT_EQ(CardPunchCodes(c.codes).LeastMissing(course->ControlCodes()), c.least);
}

}  // namespace
}  // namespace OrvikClient2
