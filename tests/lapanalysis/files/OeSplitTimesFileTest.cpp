#include <gtest/gtest.h>

#include "LapFileTestSupport.h"
#include "common/CbasGeneralTime.h"
#include "lapanalysis/analysis/clsAnalyzer.h"

namespace {

using namespace Telvane2;
using TelvaneTest::FixturePath;
using TelvaneTest::LapFileTest;

class OeSplitTimesFileTest : public LapFileTest {
 protected:
  bool LoadText(const QStringList& lines, int mode = TV_LOADMODE_NORMAL) {
    return files_.LoadLapFile(QStringLiteral("splits.txt"), TV_FILETYPE_OEVENT, mode, lines.join(QStringLiteral("\r\n")));
  }
  static QString TimeLine(const QStringList& splits) {
    return QStringLiteral(",,,,,") + splits.join(QStringLiteral(",,"));
  }
};

// A list that writes place 0 (or none) for a mispunched runner and his time:
// the analysis ranks the placed runners by their places and lists the others
// after them, whatever their times.
TEST_F(OeSplitTimesFileTest, RunnersOfPlace0FollowTheRankedInTheAnalysis) {
  ASSERT_TRUE(LoadText({QStringLiteral("Spring Cup"), QStringLiteral("Split times of all classes"),
                        QStringLiteral("------"), QStringLiteral("H35"),
                        QStringLiteral("1.,Anders Berg,H35,,25:00,"), TimeLine({"5:00", "11:40", "25:00"}),
                        QStringLiteral("0,Dag Fors,H35,,22:00,"), TimeLine({"5:00", "--:--", "22:00"}),
                        QStringLiteral(",Erik Gran,H35,,25:30,"), TimeLine({"5:05", "11:50", "25:30"}),
                        QStringLiteral("2.,Bj\u00F6rn Dahl,H35,,26:00,"), TimeLine({"5:10", "12:00", "26:00"})}));
  const auto analyzer = root_->NewAnalyzer();
  analyzer->AddClass(QStringLiteral("H35"));
  analyzer->Execute();
  QStringList standing;
  for (int i = 1; i <= analyzer->Count(); ++i)
    standing << analyzer->Item(i)->RunnerName() + QLatin1Char('=') + analyzer->Item(i)->Rank();
  EXPECT_EQ(standing, QStringList({"Anders Berg=1", QStringLiteral("Bj\u00F6rn Dahl=2"), "Dag Fors=", "Erik Gran="}));
}

TEST_F(OeSplitTimesFileTest, TheListGivesLapsBetweenTheSplits) {
  ASSERT_TRUE(files_.LoadLapFile(FixturePath(QStringLiteral("splits-oe.txt"))));
  EXPECT_EQ(root_->EventData().EventName, QStringLiteral("Kitayama Spring Middle 2026"));
  EXPECT_EQ(root_->MetaData().CreateApplication, QStringLiteral("OEvent"));
  // Day first, as the list writes it.
  EXPECT_EQ(root_->MetaData().CreateDate, Common::CbasGeneral::TextToDate(QStringLiteral("2006/03/12"), 0.0));
  EXPECT_NE(root_->MetaData().CreateDate, 0.0);
  clsLapData& watanabe = Runner(QStringLiteral("M21E"), QStringLiteral("Watanabe Takuya"));
  EXPECT_EQ(Laps(watanabe), QList<int>({130, 170, TV_TIME_DISQ, 270}));
  EXPECT_EQ(watanabe.Rank, QStringLiteral("1"));
  EXPECT_EQ(watanabe.Result(), QStringLiteral("0:09:30"));
  EXPECT_EQ(root_->ClassData(QStringLiteral("M21E"))->ControlCount, 3);
  // Fourteen splits: a continuation pair after the first time line.
  EXPECT_EQ(Laps(Runner(QStringLiteral("W21E"), QStringLiteral("Sato Yui"))), QList<int>(14, 120));
  EXPECT_EQ(root_->ClassData(QStringLiteral("W21E"))->ControlCount, 13);
  EXPECT_EQ(Runner(QStringLiteral("W21E"), QStringLiteral("Ito Mai")).LegCount(), 0);
  EXPECT_EQ(root_->ClassCount(), 2);  // nothing after the closing date is read
}

TEST_F(OeSplitTimesFileTest, SplitsThatDoNotGrowOrDoNotReadAsTimes) {
  root_->EventData().EventName = QStringLiteral("Held");
  ASSERT_TRUE(LoadText({"Other", "Split times of A", "A", "1,Ann,A,,5:00", TimeLine({"2:10", "2:00", "3:00"}),
                        "2,Bob,A,,5:00", TimeLine({"2:10", "", "3:00"}), "3,Cat,A,,5:00", TimeLine({"2:10", "x", "3:00"})},
                       TV_LOADMODE_APPEND));
  EXPECT_EQ(root_->EventData().EventName, QStringLiteral("Held"));
  // Not later than the split before: the leg is counted and keeps no lap.
  EXPECT_EQ(Laps(Runner(QStringLiteral("A"), QStringLiteral("Ann"))), QList<int>({130, TV_TIME_NODATA, 50}));
  // Empty or no time: no leg, the next split moves down.
  EXPECT_EQ(Laps(Runner(QStringLiteral("A"), QStringLiteral("Bob"))), QList<int>({130, 50}));
  EXPECT_EQ(Laps(Runner(QStringLiteral("A"), QStringLiteral("Cat"))), QList<int>({130, 50}));
}

// A runner without laps says nothing of the legs of his class (the leg count
// of the runner read before him, of another class, is not applied to it).
TEST_F(OeSplitTimesFileTest, ClassesOnlyGrowTheirLegCountByTheirOwnRunners) {
  QStringList twelve;
  for (int s = 1; s <= 10; ++s) twelve << QStringLiteral("%1:00").arg(s);
  ASSERT_TRUE(LoadText({"Cup", "Split times of", "A", "1,Ann,A,,12:00", TimeLine(twelve), ",,", TimeLine({"11:00", "12:00"}),
                        "2,Amy,A,,6:00", TimeLine({"1:00", "2:00"}), "B", "1,Bob,B,,DNF", ",,,,,,,,,"}));
  EXPECT_EQ(root_->ClassData(QStringLiteral("A"))->ControlCount, 11);
  EXPECT_EQ(root_->ClassData(QStringLiteral("B"))->ControlCount, 0);
}

TEST_F(OeSplitTimesFileTest, EveryFaultGivesTheOpenErrorText) {
  const struct {
    const char* name;
    QStringList lines;
  } cases[] = {
      {"two lines", {"Cup", "Split times of"}},
      {"no Split times of", {"Cup", "Results", "A", "1,Ann,A,,5:00", TimeLine({"1:00"})}},
      {"a runner before the first class", {"Cup", "Split times of", "1,Ann,A,,5:00", TimeLine({"1:00"})}},
      {"a runner line of four fields", {"Cup", "Split times of", "A", "1,Ann,A,", TimeLine({"1:00"})}},
      {"a continuation line that is the last", {"Cup", "Split times of", "A", "1,Ann,A,,5:00", TimeLine({"1:00"}), ",,"}},
      {"a closing line that is the last", {"Cup", "Split times of", "A", "Created with OEvent"}},
      {"more than fifty legs", [] {
         QStringList lines{"Cup", "Split times of", "A", "1,Ann,A,,5:00"};
         for (int pair = 0; pair < 6; ++pair) {
           QStringList splits;
           for (int s = 1; s <= 10; ++s) splits << QStringLiteral("%1:00").arg(pair * 10 + s);
           if (pair > 0) lines << QStringLiteral(",,");
           lines << TimeLine(splits);
         }
         return lines;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(LoadText(c.lines));
    EXPECT_TRUE(clsTelvane2::ErrorComment().startsWith(OpenError("clsFileControl.LoadOEvent")))
        << clsTelvane2::ErrorComment().toStdString();
    EXPECT_EQ(root_->ClassCount(), 0);
  }
}

}  // namespace
