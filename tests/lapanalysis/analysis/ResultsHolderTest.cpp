/*
 * Checks how a results holder collects runners from classes or courses, orders them and gives them
 * ranks. Each test builds classes under a fresh root, takes a holder from it, adds data sets and
 * then reads names, ranks or totals back. Ranks need CalcRank after the last change of the
 * selection, while the name, length and file name of the data set follow as soon as a class is
 * added. Items and classes are counted from 1.
 */
#include <gtest/gtest.h>

#include "lapanalysis/analysis/AnalyzerTestSupport.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "platform/RuntimeError.h"

namespace {

using namespace Telvane2;
using TelvaneTest::AddRunner;
using TelvaneTest::LibraryFolder;

class ResultsHolderTest : public ::testing::Test {
 protected:
  // Members are constructed in this order and destroyed in reverse, so the folder is there before
  // the root is created and until after it is gone.
  LibraryFolder folder_;
  std::shared_ptr<clsTelvane2> root_ = clsTelvane2::Create();

  // Joins name and rank of the selected runners in holder order, so one comparison checks both the
  // order and the ranks. A runner without a rank leaves nothing after the sign, as in "mp=".
  static QStringList Rows(const clsResultsHolder& holder) {
    QStringList rows;
    for (int i = 1; i <= holder.Count(); ++i)
      rows << holder.Item(i)->RunnerName + QLatin1Char('=') + holder.RankInDataSet(i);
    return rows;
  }
};

TEST_F(ResultsHolderTest, OrdersAndRanksAClass) {
  // Equal keys: the record added later first; statuses by code (MP 50,
  // DNF 90, DNS 99); an empty result is not added.
  clsClassData& m21 = *root_->AddClass(QStringLiteral("M21"));
  AddRunner(m21, QStringLiteral("dns"), {}, QStringLiteral("DNS"));
  AddRunner(m21, QStringLiteral("b"), {}, QStringLiteral("0:31:00"));
  AddRunner(m21, QStringLiteral("dnf"), {}, QStringLiteral("DNF"));
  AddRunner(m21, QStringLiteral("a"), {}, QStringLiteral("0:30:00"));
  AddRunner(m21, QStringLiteral("none"), {}, QString());
  AddRunner(m21, QStringLiteral("c"), {}, QStringLiteral("0:31:00"));
  AddRunner(m21, QStringLiteral("mp"), {}, QStringLiteral("MP"));
  auto holder = root_->NewResultsHolder();
  holder->AddClass(QVariant(QStringLiteral("M21")));
  EXPECT_EQ(holder->FullSetCount(), 6);
  // Before CalcRank every rank order is 0.
  EXPECT_EQ(holder->RankInDataSet(1), QStringLiteral("0"));
  holder->CalcRank();
  // The runners b and c both have 0:31:00 and share rank 2; c was added later and so stands first.
  // The three with a status keep their place in the list but get an empty rank, not a 4.
  EXPECT_EQ(Rows(*holder), QStringList({"a=1", "c=2", "b=2", "mp=", "dnf=", "dns="}));
  EXPECT_FALSE(holder->RankIsAvalilable());
  // One past the six runners, the rank throws while the item lookups answer null. A caller that
  // loops must therefore stay within 1 to Count(), as Rows does.
  EXPECT_THROW(holder->RankInDataSet(7), Platform::RuntimeError);
  EXPECT_EQ(holder->Item(7), nullptr);
  EXPECT_EQ(holder->FullSetItem(0), nullptr);

  // SelectAll inserts in full-set order, so equal keys turn round.
  holder->SelectAll();
  holder->CalcRank();
  EXPECT_EQ(Rows(*holder), QStringList({"a=1", "b=2", "c=2", "mp=", "dnf=", "dns="}));

  // SelectItem twice lists the runner twice.
  const int serial = holder->FullSetItem(1)->SerialNum();
  holder->SelectNone();
  holder->SelectItem(serial);
  holder->SelectItem(serial);
  EXPECT_EQ(holder->Count(), 2);
  EXPECT_EQ(holder->Item(2)->RunnerName, QStringLiteral("a"));
}

// A runner the file did not place (place 0, or none where the others have
// one: a mispunch) is not ranked however fast, and follows the ranked ones
// with his status; a class of the file without places is ranked by time.
TEST_F(ResultsHolderTest, RunnersTheFileDidNotPlaceFollowTheRanked) {
  clsClassData& h35 = *root_->AddClass(QStringLiteral("H35"));
  AddRunner(h35, QStringLiteral("first"), {}, QStringLiteral("0:30:00"), QStringLiteral("1"));
  // The fastest time of the class, 0:25:00, so a ranking by time alone would put this runner
  // first.
  AddRunner(h35, QStringLiteral("place0"), {}, QStringLiteral("0:25:00"), QStringLiteral("0"));
  AddRunner(h35, QStringLiteral("second"), {}, QStringLiteral("0:31:00"), QStringLiteral("2"));
  AddRunner(h35, QStringLiteral("noplace"), {}, QStringLiteral("0:30:30"));
  // A place from the file does not outweigh a status: with place 3 this runner still ends up last
  // in the class and without a rank.
  AddRunner(h35, QStringLiteral("mp"), {}, QStringLiteral("MP"), QStringLiteral("3"));
  clsClassData& h40 = *root_->AddClass(QStringLiteral("H40"));
  // Putting both classes on course 1 lets the second case mix a class that has places with one
  // that has none.
  h35.CourseNum = h40.CourseNum = 1;
  AddRunner(h40, QStringLiteral("timed"), {}, QStringLiteral("0:28:00"));
  AddRunner(h40, QStringLiteral("dnf"), {}, QStringLiteral("DNF"));
  const auto shown = [](const clsResultsHolder& holder) {
    QStringList rows;
    for (int i = 1; i <= holder.Count(); ++i)
      rows << holder.Item(i)->RunnerName + QLatin1Char('=') + holder.RankShown(i);
    return rows;
  };
  struct Case {
    const char* name;
    QVariant classId;
    int course;
    QStringList rows;  // RankInDataSet
    QStringList shownRows;
  };
  // In the course case the times decide across the classes: timed 0:28:00, first 0:30:00 and
  // second 0:31:00 get 1, 2 and 3. The places 1 and 2 from the file only decide who may be ranked;
  // they are not the ranks shown.
  const Case cases[] = {
      {"class", QStringLiteral("H35"), 0, {"first=1", "second=2", "place0=", "noplace=", "mp="},
       {"first=1", "second=2", "place0=", "noplace=", "mp="}},
      {"course", QVariant(), 1, {"timed=1", "first=2", "second=3", "place0=", "noplace=", "mp=", "dnf="},
       {"timed=1", "first=2", "second=3", "place0=", "noplace=", "mp=", "dnf="}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto holder = root_->NewResultsHolder();
    // An invalid class id or a course of 0 means that the case does not use that way of adding, so
    // each case fills its holder by one call.
    if (c.classId.isValid()) holder->AddClass(c.classId);
    if (c.course != 0) holder->AddCourse(c.course);
    holder->CalcRank();
    EXPECT_EQ(Rows(*holder), c.rows);
    EXPECT_EQ(shown(*holder), c.shownRows);
  }
}

TEST_F(ResultsHolderTest, FileRanksAreAvailableFromTwoRecordsOnAndSurviveClear) {
  clsClassData& w = *root_->AddClass(QStringLiteral("W"));
  AddRunner(w, QStringLiteral("a"), {}, QStringLiteral("0:30:00"), QStringLiteral("1"));
  auto holder = root_->NewResultsHolder();
  // A number in the variant picks the class by its position in the root, counted from 1; a string
  // picks it by name.
  holder->AddClass(QVariant(1));
  holder->CalcRank();
  EXPECT_FALSE(holder->RankIsAvalilable());
  AddRunner(w, QStringLiteral("b"), {}, QStringLiteral("0:31:00"), QStringLiteral("2"));
  // The second runner joined the class after the holder was filled, so the holder is emptied and
  // the class added again to take in both.
  holder->Clear();
  holder->AddClass(QVariant(1));
  holder->CalcRank();
  EXPECT_TRUE(holder->RankIsAvalilable());
  holder->Clear();
  EXPECT_TRUE(holder->RankIsAvalilable());
  // An empty selection leaves the flag as it was.
  holder->CalcRank();
  EXPECT_TRUE(holder->RankIsAvalilable());
}

TEST_F(ResultsHolderTest, DataSetFacts) {
  auto m21 = root_->AddClass(QStringLiteral("M21"));
  m21->CutOffRank = 5;
  m21->Length = 10000;
  m21->Climb = 120;
  m21->ControlCount = 12;
  auto w21 = root_->AddClass(QStringLiteral("W21"));
  w21->Length = 4500;
  AddRunner(*m21, QStringLiteral("m"), {}, QStringLiteral("0:40:00"));
  auto holder = root_->NewResultsHolder();
  holder->AddClass(QVariant(QStringLiteral("M21")));
  EXPECT_EQ(holder->CutOffRank, 5);
  EXPECT_FALSE(holder->DataSetIsMix);
  EXPECT_EQ(holder->ClassInfo(), QStringLiteral("10km \u2191120m"));
  holder->AddClass(QVariant(2));
  // Class 0 adds nothing: the name below still has just the two classes.
  holder->AddClass(QVariant(0));
  EXPECT_EQ(holder->DataSetName(), QStringLiteral("M21/W21"));
  EXPECT_EQ(holder->DataSetFileName, QStringLiteral("m21_w21"));
  EXPECT_TRUE(holder->DataSetIsMix);
  // A cut-off rank belongs to a single class, so the 5 of M21 gives way to 0 once W21 is mixed in.
  EXPECT_EQ(holder->CutOffRank, 0);
  // The length of the class added last wins, 4500 over 10000. W21 was given no climb and no
  // control count, and there the figures of M21 stay.
  EXPECT_EQ(holder->Length, 4500);
  EXPECT_EQ(holder->Climb, 120);
  EXPECT_EQ(holder->ControlCount, 12);

  struct Case {
    const char* name;
    const char* fileName;
  };
  // A name set directly is turned into a file name in another way than one built by AddClass: of
  // "M21/W21" only the part after the slash is kept, where the joined classes gave "m21_w21".
  // Setting the name leaves the mix flag alone.
  for (const Case& c : {Case{"Course 3", "course 3"}, Case{"M21/W21", "w21"}}) {
    holder->SetDataSetName(QLatin1String(c.name));
    EXPECT_EQ(holder->DataSetFileName, QLatin1String(c.fileName));
    EXPECT_TRUE(holder->DataSetIsMix);
  }
  holder->Clear();
  EXPECT_EQ(holder->DataSetName(), QString());
  EXPECT_FALSE(holder->DataSetIsMix);
  EXPECT_EQ(holder->ClassInfo(), QString());
  // A climb alone gives no text; the length has to be set as well. With a length and a climb of 0
  // the arrow part is left out.
  holder->Climb = 50;
  EXPECT_EQ(holder->ClassInfo(), QString());
  holder->Length = 4500;
  holder->Climb = 0;
  EXPECT_EQ(holder->ClassInfo(), QStringLiteral("4.5km"));
}

TEST_F(ResultsHolderTest, ACourseJoinsItsClassesAndOutlivesTheRootsClear) {
  auto a = root_->AddClass(QStringLiteral("A"));
  auto b = root_->AddClass(QStringLiteral("B"));
  auto c = root_->AddClass(QStringLiteral("C"));
  a->CourseNum = 3;
  c->CourseNum = 3;
  b->CourseNum = 4;
  AddRunner(*a, QStringLiteral("a"), {}, QStringLiteral("0:30:00"));
  AddRunner(*b, QStringLiteral("b"), {}, QStringLiteral("0:20:00"));
  AddRunner(*c, QStringLiteral("c"), {}, QStringLiteral("0:25:00"));
  auto holder = root_->NewResultsHolder();
  // Course 0 stands for no course and selects nothing.
  holder->AddCourse(0);
  EXPECT_EQ(holder->FullSetCount(), 0);
  holder->AddCourse(3);
  holder->CalcRank();
  EXPECT_EQ(holder->DataSetName(), QStringLiteral("A/C"));
  // The holder keeps its runners alive after the root has let go of its classes. Runner b would
  // have been the fastest with 0:20:00, but he ran course 4 and is not in the list.
  root_->Clear();
  EXPECT_EQ(Rows(*holder), QStringList({"c=1", "a=2"}));
}

}  // namespace
