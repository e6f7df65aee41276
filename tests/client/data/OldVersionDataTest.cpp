/*
 * Applies the command lines of the previous version to four runners and checks which of their
 * fields change. The reader finds the runner by start number and turns each command into
 * corrections, timings, personal data or links between relay legs. Lines go in one at a time
 * without a refresh check, so the tests read the runners directly. Runners and key counter live
 * for a whole test, and later lines build on earlier ones.
 */
#include <gtest/gtest.h>

#include "MainChangesReplayTestSupport.h"
#include "client/data/clsOldVersionData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SyncLineRules.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSplit.h"
#include "common/DelimiterTokens.h"
#include "common/ShownText.h"
#include "platform/Format.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::Testing {
namespace {

// The replay event's runners 1 to 4 (start times 10:00, 10:05, 10:20, 10:10)
// and the previous version's lines applied to them.
class OldVersionDataTest : public ::testing::Test {
 protected:
  OldVersionDataTest() { reader_.SetMainDataObject(&event_.harness.main); }

  // One line "command,start number,fields..." of the previous version.
  void Apply(const QString& line) {
    Common::CclsSplit split;
    split.setExpression(QStringLiteral(","), Record(line));
    // The line is applied as a live change, not as part of an initial replay. An exception from
    // the reader goes straight through to the test.
    reader_.GotChangesData(split, false);
  }
  // Kept apart from Apply so that a test can give the same text to the journal's rule and to the
  // reader. Each call uses up a key.
  QString Record(const QString& line) {
    return QStringLiteral("2011/10/09 11:00:00,V%1,VER1,").arg(++key_) + line;
  }
  clsRunnerData& Runner(int startNumber) { return event_.Runner(startNumber); }
  static QString Text(double time) {
    // Times are parts of a day, so 10.0 is no time of day; it marks a runner without a start time
    // and is shown as the plain number 10.
    return time > 0 && time != 10.0
               ? Platform::Format::Value(time, Common::CbasGeneral::kTimePatternH)
               : QString::number(time);
  }

  ReplayEvent event_;
  clsOldVersionData reader_;
  int key_ = 0;
};

TEST_F(OldVersionDataTest, AResultCorrectionBelowEightHoursIsARunningTimeFromThenOnAFinish) {
  // One second below the limit the value becomes the record time and the finish stays -1. At
  // 8:00:00, in the next line, it is the other way round.
  Apply(QStringLiteral("計セン記録変更,1,7:59:59,0:02:00"));
  EXPECT_EQ(Runner(1).CompulsoryResult(), QStringLiteral("OK"));
  EXPECT_EQ(Text(Runner(1).CompulsoryRecordTime()), QStringLiteral("7:59:59"));
  EXPECT_EQ(Text(Runner(1).CompulsoryFinishTime()), QStringLiteral("-1"));
  EXPECT_EQ(Text(Runner(1).PenaltyTime()), QStringLiteral("0:02:00"));

  Apply(QStringLiteral("計セン記録変更,2,8:00:00,"));
  EXPECT_EQ(Text(Runner(2).CompulsoryRecordTime()), QStringLiteral("-1"));
  EXPECT_EQ(Text(Runner(2).CompulsoryFinishTime()), QStringLiteral("8:00:00"));

  // "*" keeps the result; an empty penalty clears the penalty.
  Apply(QStringLiteral("計セン記録変更,1,*,"));
  EXPECT_EQ(Text(Runner(1).CompulsoryRecordTime()), QStringLiteral("7:59:59"));
  EXPECT_EQ(Runner(1).PenaltyTime(), 0.0);

  // A result without times, typed in full-width small letters; "*" keeps the penalty.
  Apply(QStringLiteral("計セン記録変更,1,ｄｉｓｑ,0:01:00"));
  // The same result again with "*" as penalty: the 0:01:00 of the line before must still be there.
  Apply(QStringLiteral("計セン記録変更,1,ｄｉｓｑ,*"));
  EXPECT_EQ(Runner(1).CompulsoryResult(), QStringLiteral("DISQ"));
  // The earlier 7:59:59 goes when a result without a time replaces it.
  EXPECT_EQ(Text(Runner(1).CompulsoryRecordTime()), QStringLiteral("-1"));
  EXPECT_EQ(Text(Runner(1).PenaltyTime()), QStringLiteral("0:01:00"));
}

// Automatic timing goes into the secondary timing and hand timing into the primary one. The two
// also read a record time of zero differently.
TEST_F(OldVersionDataTest, TimingLinesClearAnAbsenceAndSetTheirTimingSource) {
  Apply(QStringLiteral("欠席,3"));
  EXPECT_EQ(Runner(3).CompulsoryResult(), QStringLiteral("DNS"));
  EXPECT_EQ(Runner(3).ResultToString(), QStringLiteral("DNS"));

  Apply(QStringLiteral("自動計時データ,3,ok,0:00:00,10:50:30"));
  EXPECT_EQ(Runner(3).CompulsoryResult(), QString()) << "the time shows the runner started";
  EXPECT_EQ(Runner(3).SecondaryResult(), QStringLiteral("OK"));
  EXPECT_EQ(Text(Runner(3).SecondaryRecordTime()), QStringLiteral("-1")) << "0 reads as none";
  EXPECT_EQ(Text(Runner(3).SecondaryFinishTime()), QStringLiteral("10:50:30"));
  // Runner 3 starts at 10:20:00, so a finish at 10:50:30 gives 0:30:30. The result text has to
  // follow from the line alone, as the test calls no check.
  EXPECT_EQ(Runner(3).ResultToString(), QStringLiteral("0:30:30")) << "checked again";

  Apply(QStringLiteral("手動計時データ,4,OK,0:00:00,no time"));
  EXPECT_EQ(Runner(4).PrimaryRecordTime(), 0.0) << "hand timing keeps a zero";
  // An unreadable finish becomes -1, and the line is still applied.
  EXPECT_EQ(Text(Runner(4).PrimaryFinishTime()), QStringLiteral("-1"));

  Apply(QStringLiteral("手動計時データ,2,OK,,10:40:00"));
  // The option line adds milliseconds to the hand timing just set and leaves its finish time
  // alone.
  Apply(QStringLiteral("参加者オプションデータ,2,ミリ秒,750"));
  EXPECT_EQ(Text(Runner(2).PrimaryFinishTime()), QStringLiteral("10:40:00"));
  EXPECT_EQ(Runner(2).PrimaryFinishMilliSec(), 750);
  // Milliseconds end at 999. The refused value must leave the 750 in place.
  EXPECT_THROW(Apply(QStringLiteral("参加者オプションデータ,2,ミリ秒,1000")),
               Platform::RuntimeError);
  EXPECT_EQ(Runner(2).PrimaryFinishMilliSec(), 750);
}

TEST_F(OldVersionDataTest, PersonalLinesAndStartTimes) {
  Apply(QStringLiteral("参考記録,1,True"));
  EXPECT_TRUE(Runner(1).NotCompeteFlag());
  Apply(QStringLiteral("参考記録,1,true"));
  EXPECT_FALSE(Runner(1).NotCompeteFlag()) << "only True counts";

  // A substitute takes the runner out of competition and replaces name and club. The line carries
  // no age, so the age becomes 0.
  Apply(QStringLiteral("代走,2,True,Eva Lind,Skog OK"));
  EXPECT_TRUE(Runner(2).NotCompeteFlag());
  EXPECT_EQ(Runner(2).RunnerName1(), QStringLiteral("Eva Lind"));
  EXPECT_EQ(Runner(2).ClubName1(), QStringLiteral("Skog OK"));
  EXPECT_EQ(Runner(2).Age(), 0);

  // Start numbers lose their leading zeros.
  Apply(QStringLiteral("スタート時刻変更,004,10:45:00"));
  EXPECT_EQ(Text(Runner(4).StartListStartTime()), QStringLiteral("10:45:00"));
  Apply(QStringLiteral("スタート時刻変更,4,later"));
  EXPECT_EQ(Runner(4).StartListStartTime(), 10.0) << "no time is no start";

  // The fields after the start number are start time, first name, second name, age and club.
  Apply(QStringLiteral("エントリー変更,3,11:00:00,Dag,DAG,34,Nord OK"));
  EXPECT_EQ(Text(Runner(3).StartListStartTime()), QStringLiteral("11:00:00"));
  EXPECT_EQ(Runner(3).RunnerName1(), QStringLiteral("Dag"));
  EXPECT_EQ(Runner(3).RunnerName2(), QStringLiteral("DAG"));
  EXPECT_EQ(Runner(3).Age(), 34);
  EXPECT_EQ(Runner(3).ClubName1(), QStringLiteral("Nord OK"));

  // The intermediate is found by its name; Radio is the first one of runner 1.
  Apply(QStringLiteral("中間情報,1,Radio,10:15:00"));
  EXPECT_EQ(Text(Runner(1).IntermediateTime(1)), QStringLiteral("10:15:00"));
}

// A link is kept from both sides, so each change has to set or clear the next runner of one leg
// and the former runner of the other.
TEST_F(OldVersionDataTest, NextRunnerLinksLegsAndAMissingOneDetachesTheFormerNext) {
  Apply(QStringLiteral("次走者ＩＤ,1,2"));
  EXPECT_EQ(Runner(1).AfterRunnerData(), &Runner(2));
  EXPECT_EQ(Runner(2).BeforeRunnerData(), &Runner(1));
  EXPECT_EQ(Runner(2).StartListStartTime(), 10.0) << "a later leg starts at the change-over";

  // The second leg's entry line keeps the change-over start.
  Apply(QStringLiteral("エントリー変更,2,11:00:00,Bea,BEA,20,Alpha"));
  EXPECT_EQ(Runner(2).StartListStartTime(), 10.0);

  // The first leg's finish is the change-over, so it shows as the second leg's start although the
  // stored start stays 10.0.
  Apply(QStringLiteral("手動計時データ,1,OK,,10:31:00"));
  EXPECT_EQ(Runner(2).StartTimeToString(), QStringLiteral("10:31:00"));

  // Another next runner: the former one lets go.
  Apply(QStringLiteral("参加者オプションデータ,1,NEXT_RUNNER,,,3"));
  EXPECT_EQ(Runner(1).AfterRunnerData(), &Runner(3));
  EXPECT_EQ(Runner(2).BeforeRunnerData(), nullptr);

  // No runner has the number 99. The line is not refused: it ends the link to runner 3 on both
  // sides.
  Apply(QStringLiteral("次走者ＩＤ,1,99"));
  EXPECT_EQ(Runner(1).AfterRunnerData(), nullptr);
  EXPECT_EQ(Runner(3).BeforeRunnerData(), nullptr);
}

// With the legs 1, 2, 3 in a row, the lines try to lead from 3 back to 1, from 2 to itself, and
// from 3 to 1 again through the option line.
TEST_F(OldVersionDataTest, ALinkThatWouldCloseALoopOfLegsIsRefused) {
  Apply(QStringLiteral("次走者ＩＤ,1,2"));
  Apply(QStringLiteral("次走者ＩＤ,2,3"));
  for (const char* line :
       {"次走者ＩＤ,3,1", "次走者ＩＤ,2,2", "参加者オプションデータ,3,NEXT_RUNNER,,,1"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(Apply(QString::fromUtf8(line)), Platform::RuntimeError);
    EXPECT_EQ(Runner(3).AfterRunnerData(), nullptr);
    // Runner 2 already had a next runner. It must still be there, so the loop is found before the
    // old link is let go.
    EXPECT_EQ(Runner(2).AfterRunnerData(), &Runner(3));
    EXPECT_EQ(Runner(1).BeforeRunnerData(), nullptr);
  }
}

// Covers a command without effect, an unknown command, start numbers that are missing, unreadable
// or empty, an unknown intermediate and an unknown option. They are passed over without an
// exception.
TEST_F(OldVersionDataTest, LinesThatNameNothingOrDoNothingChangeNothing) {
  const QString before = event_.Dump();
  for (const char* line :
       {"Ｅカードログ,1,E123456", "知らない命令,1,x", "欠席,99", "欠席,abc", "欠席,",
        "中間情報,1,Nowhere,10:15:00", "参加者オプションデータ,1,色,1"}) {
    SCOPED_TRACE(line);
    Apply(QString::fromUtf8(line));
    EXPECT_EQ(event_.Dump(), before);
  }
}

// Each comma of a name or a result travels as the comma escape: a line the
// journal's rule passes is read with every field within the bound the rule
// gave it, a name with each escape the comma it stands for, a result as
// written, so a result of escapes is refused.
TEST_F(OldVersionDataTest, FieldsOfCommaEscapesAreKeptWithinTheBoundTheRuleGivesThem) {
  // 255 escapes stand for 255 commas. A name is measured by the commas it shows, a result by the
  // escapes as written, which makes the same field too long there.
  const QString escapes = Common::DelimiterTokens::kEscapedComma.repeated(255);
  const QString commas(255, u',');
  const struct {
    const char* what;
    QString line;
    int startNumber;
    // The getter for the field the case fills, so that one loop can check names, clubs and
    // results.
    QString (clsRunnerData::*kept)() const;
    QString expected;  // empty when the rule refuses the line
  } cases[] = {
      {"an entry change's first name", "エントリー変更,1,10:00:00," + escapes + ",B,20,Club", 1,
       &clsRunnerData::RunnerName1, commas},
      {"an entry change's second name", "エントリー変更,1,10:00:00,A," + escapes + ",20,Club", 1,
       &clsRunnerData::RunnerName2, commas},
      {"an entry change's club", "エントリー変更,2,10:00:00,A,B,20," + escapes, 2,
       &clsRunnerData::ClubName1, commas},
      {"a substitute's name", "代走,3,True," + escapes + ",Club", 3, &clsRunnerData::RunnerName1,
       commas},
      {"a substitute's club", "代走,3,True,A," + escapes, 3, &clsRunnerData::ClubName1, commas},
      {"a result correction's result", "計セン記録変更,4," + escapes + ",*", 4,
       &clsRunnerData::CompulsoryResult, QString()},
      {"an automatic timing's result", "自動計時データ,4," + escapes + ",0:30:00,11:00:00", 4,
       &clsRunnerData::SecondaryResult, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Built once, since the rule and the reader must see the very same text and a second call
    // would change the key.
    const QString record = Record(c.line);
    const bool passes = SyncLineRules::FirstFault(QStringLiteral("CHANGES"), record).fault ==
                        SyncLineRules::Fault::kNone;
    EXPECT_EQ(passes, !c.expected.isEmpty());
    // A refused line would not reach the reader, so there is nothing to read back.
    if (!passes) continue;
    Common::CclsSplit split;
    split.setExpression(QStringLiteral(","), record);
    reader_.GotChangesData(split, false);
    // The inner parentheses are needed because a call binds tighter than the member pointer
    // operator.
    const QString kept = (Runner(c.startNumber).*c.kept)();
    EXPECT_EQ(kept, c.expected);
    EXPECT_LE(Common::ShownText::Length(kept), Common::ShownText::kMaxLength);
  }
}

}  // namespace
}  // namespace OrvikClient2::Testing
