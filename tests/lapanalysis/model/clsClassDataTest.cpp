/*
 * Checks how clsClassData takes in, merges and sorts its runners, and how clsLapData stores
 * results and leg times. Most class tests put one runner in with AddLapObject, offer a second
 * under some load mode, and look at the count or at the held runner's values. The load modes are
 * flags joined with a bitwise or: how to match, which side wins, and whether new runners may be
 * added. Runners and legs are counted from 1.
 */
#include <gtest/gtest.h>

#include "lapanalysis/LapAnalysisTestSupport.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/RuntimeError.h"

namespace {

using namespace Telvane2;
using TelvaneTest::Hms;
using TelvaneTest::LibraryFolder;

// Sets just the values the merge tests turn on: ID and name decide a match, and the club shows
// which side won.
std::shared_ptr<clsLapData> Runner(const QString& name, int id, const QString& club = QString()) {
  auto runner = std::make_shared<clsLapData>();
  runner->RunnerName = name;
  runner->ID = id;
  runner->ClubName = club;
  return runner;
}

class TelvaneClassTest : public ::testing::Test {
 protected:
  LibraryFolder folder_;
  std::shared_ptr<clsTelvane2> root_ = clsTelvane2::Create();
  // Must stay below root_, whose AddClass makes it.
  std::shared_ptr<clsClassData> class_ = root_->AddClass(QStringLiteral("M21"));
};

TEST_F(TelvaneClassTest, LoadModesAddOrMerge) {
  // U+3000 is the ideographic space. Matching by name treats it like a plain space and ignores
  // case, but does not fold full-width letters to ASCII, as the YAMADA case shows.
  const QString ideographic = QStringLiteral("YAMADA\u3000TARO");
  const struct {
    const char* label;
    QString heldName;
    int heldId;
    QString newName;
    int newId;
    int mode;
    bool added;
  } cases[] = {
      {"append adds a held id", "A", 7, "B", 7, TV_LOADMODE_APPEND, true},
      {"normal adds a held id", "A", 7, "B", 7, TV_LOADMODE_NORMAL, true},
      {"merge by id", "A", 7, "B", 7, TV_LOADMODE_MERGE_ID, false},
      {"id 0 merges into id 0", "A", 0, "B", 0, TV_LOADMODE_MERGE_ID, false},
      {"another id is added", "A", 7, "B", 8, TV_LOADMODE_MERGE_ID, true},
      {"names alike", "Yamada Taro", 1, ideographic, 2, TV_LOADMODE_MERGE_NAME, false},
      {"full-width capitals differ", "yamada", 1, "\uFF39\uFF21\uFF2D\uFF21\uFF24\uFF21", 2,
       TV_LOADMODE_MERGE_NAME, true},
      {"no match under not-add", "A", 7, "B", 8, TV_LOADMODE_MERGE_ID | TV_LOADMODE_NOTADD_NEWDATA, false},
      {"not-add never adds", "A", 7, "B", 7, TV_LOADMODE_NORMAL | TV_LOADMODE_NOTADD_NEWDATA, false},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty class, which the counts of 1 and 2 below depend on.
    class_->ClearLap();
    class_->AddLapObject(Runner(c.heldName, c.heldId));
    const auto fresh = Runner(c.newName, c.newId);
    EXPECT_EQ(class_->AddLapObject(fresh, c.mode), c.added) << c.label;
    // The count stays 1 both when the new runner is merged and when it is dropped for want of a
    // match.
    EXPECT_EQ(class_->LapCount(), c.added ? 2 : 1) << c.label;
    // The new runner gets the class's name even when it is not added.
    EXPECT_EQ(fresh->ClassName(), QStringLiteral("M21")) << c.label;
  }
}

// Without a priority flag the held value wins, just as with TV_LOADMODE_PRIORITY_ORIGINAL. An
// empty held value is filled from the new data even so.
TEST_F(TelvaneClassTest, MergeKeepsHeldValuesUnlessNewDataHasPriority) {
  const struct {
    const char* heldClub;
    int mode;
    const char* club;
  } cases[] = {{"A", TV_LOADMODE_MERGE_ID, "A"},
               {"A", TV_LOADMODE_MERGE_ID | TV_LOADMODE_PRIORITY_ORIGINAL, "A"},
               {"A", TV_LOADMODE_MERGE_ID | TV_LOADMODE_PRIORITY_NEWDATA, "B"},
               {"", TV_LOADMODE_MERGE_ID, "B"}};
  for (const auto& c : cases) {
    class_->ClearLap();
    class_->AddLapObject(Runner(QStringLiteral("X"), 1, QLatin1String(c.heldClub)));
    class_->AddLapObject(Runner(QStringLiteral("X"), 1, QStringLiteral("B")), c.mode);
    EXPECT_EQ(class_->LapData(1)->ClubName, QLatin1String(c.club)) << c.heldClub << " " << c.mode;
  }
}

// The held runner has twelve legs of 1:01 to 1:12, the new one ten of 2:01 to 2:10. Legs 1 to 10
// are replaced, while 11 and 12 stay because the new data has nothing for them.
TEST_F(TelvaneClassTest, NewerShorterLegsKeepTheHeldLaterLegs) {
  auto held = Runner(QStringLiteral("X"), 1);
  for (int leg = 1; leg <= 12; ++leg) held->SetLap(leg, Hms(0, 1, leg));
  class_->AddLapObject(held);
  auto fresh = Runner(QStringLiteral("X"), 1);
  for (int leg = 1; leg <= 10; ++leg) fresh->SetLap(leg, Hms(0, 2, leg));
  class_->AddLapObject(fresh, TV_LOADMODE_MERGE_ID | TV_LOADMODE_PRIORITY_NEWDATA);
  // Reading through held works because the class keeps that same object and merges into it.
  EXPECT_EQ(held->LegCount(), 12);
  EXPECT_DOUBLE_EQ(held->Lap(10), Hms(0, 2, 10));
  EXPECT_DOUBLE_EQ(held->Lap(11), Hms(0, 1, 11));
  EXPECT_DOUBLE_EQ(held->Lap(12), Hms(0, 1, 12));
}

// Times come first in rising order, then the status word, and the empty result last.
TEST_F(TelvaneClassTest, SortLapPutsTimesBeforeStatusWords) {
  for (const char* result : {"1:00:00", "DNF", "0:59:59", ""}) class_->AddLap()->SetResult(QLatin1String(result));
  class_->SortLap();
  QStringList order;
  for (int i = 1; i <= class_->LapCount(); ++i) order << class_->LapData(i)->Result();
  EXPECT_EQ(order, QStringList({"0:59:59", "1:00:00", "DNF", ""}));
}

// Full-width digits become ASCII, status words upper case, and a zero time DISQ. Bare digits are
// split from the right, 12345 into 1:23:45. Fractions are cut to one digit, not rounded (.47 gives
// .4), and hours may pass 24.
TEST_F(TelvaneClassTest, ResultsAreNormalised) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {{"1:02:03", "1:02:03"},
               {"\uFF11\uFF1A\uFF10\uFF12\uFF1A\uFF10\uFF13", "1:02:03"},
               {"dnf", "DNF"},
               {"0:00:00", "DISQ"},
               {"12345", "1:23:45"},
               {"1:02:03.47", "1:02:03.4"},
               {"26:00:07", "26:00:07"},
               {"mp", "MP"}};
  clsLapData runner;
  for (const auto& c : cases) {
    runner.SetResult(QString::fromUtf8(c.typed));
    EXPECT_EQ(runner.Result(), QLatin1String(c.stored)) << c.typed;
  }
}

TEST_F(TelvaneClassTest, LegSlotsAndTheirBounds) {
  clsLapData runner;
  runner.SetLegCount(3);
  // Reading a leg past the count is allowed and grows it: Lap(5) on three legs gives 0.0 and
  // leaves five.
  EXPECT_EQ(runner.Lap(5), 0.0);
  EXPECT_EQ(runner.LegCount(), 5);
  // Indexes out of bounds throw for reading and writing alike and must not grow the leg count,
  // which is checked again after the loop.
  for (const int index : {-1, 51, 1000000000}) {
    EXPECT_THROW(runner.Lap(index), Platform::RuntimeError) << index;
    EXPECT_THROW(runner.SetLap(index, 1.0), Platform::RuntimeError) << index;
  }
  EXPECT_EQ(runner.LegCount(), 5);
  // A skipped leg is shown as a down arrow, while leg 1, never set and so 0, is shown as a
  // full-width hyphen.
  runner.SetLap(2, TV_TIME_SKIP);
  EXPECT_EQ(runner.LapToString(2), QStringLiteral("\u2193"));
  EXPECT_EQ(runner.LapToString(1), QStringLiteral("\uFF0D"));
}

// Climb is shown only beside a length, and a climb of 0 is left out. Metres become kilometres
// without needless decimals: 4500 gives 4.5km, 12000 gives 12km.
TEST_F(TelvaneClassTest, ClassInfo) {
  EXPECT_EQ(class_->ClassInfo(), QString());
  class_->Climb = 120;
  EXPECT_EQ(class_->ClassInfo(), QString());
  class_->Length = 4500;
  EXPECT_EQ(class_->ClassInfo(), QStringLiteral("4.5km \u2191120m"));
  class_->Climb = 0;
  class_->Length = 12000;
  EXPECT_EQ(class_->ClassInfo(), QStringLiteral("12km"));
}

}  // namespace
