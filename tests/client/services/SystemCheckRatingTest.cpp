/*
 * Checks the rules that turn network nodes, history lines and settings into a level and a text.
 * Where time matters the current moment is an argument, so the tests need neither a faked clock
 * nor any waiting. Network trees are built by hand with AddNode, and the functions of their nodes
 * are then started, stopped or given a condition text. The larger rules are tested by tables whose
 * rows pair an input with the complete expected rating.
 */
#include <gtest/gtest.h>

#include <memory>

#include "client/services/SystemCheckRating.h"
#include "platform/DateSerial.h"

namespace OrvikClient2 {

namespace SystemCheckRating {
// googletest finds this by argument-dependent lookup, which is why it stands in this namespace and
// not in the anonymous one. The quotes make an empty text visible in a failure message.
inline void PrintTo(const FunctionRating& rating, std::ostream* out) {
  *out << static_cast<int>(rating.level) << " \"" << rating.text.toStdString() << '"';
}
}  // namespace SystemCheckRating

namespace {

using namespace SystemCheckRating;
using Level = OrvikSystemConditionLevel;
using Nodes = clsNetworkTreeData::TreeItemSet;

// With now fixed at noon, ages can be read off the clock times: 11:35 is 25 minutes ago.
const QDate kToday(2026, 5, 17);
const QDateTime kNoon(kToday, QTime(12, 0));

double Date(const QDate& date) {
  return Platform::DateSerial::FromDate(date.year(), date.month(), date.day()).value();
}

// Appends a node of the computer to the tree and gives it.
clsNetworkTreeItem& AddNode(Nodes& nodes, const QString& computerName) {
  // The count before insertion becomes part of the address, so two nodes of one computer get
  // different keys: in the first test pc1 is added as pc10 and later as pc13. The returned
  // reference is good only as long as the set keeps the item.
  auto item = std::make_shared<clsNetworkTreeItem>();
  item->ComputerName = computerName;
  item->NodeAddress = computerName + QString::number(nodes.Count());
  nodes.Add(item, item->NodeAddress);
  return *item;
}

TEST(SystemCheckRatingTest, RunningFunctionsNameEveryNodeThatRunsThem) {
  Nodes nodes;
  AddNode(nodes, QStringLiteral("pc1")).FunctionStarted(kCardReader, 0);
  AddNode(nodes, QStringLiteral("pc2")).FunctionStarted(kPersonalReport, 0);
  clsNetworkTreeItem& pc3 = AddNode(nodes, QStringLiteral("pc3"));
  // Two running instances on one node still give its name once. The second pc1 node below is
  // listed again, so names are given per node, not per computer.
  pc3.FunctionStarted(kCardReader, 0);
  pc3.FunctionStarted(kCardReader, 1);
  AddNode(nodes, QStringLiteral("pc1")).FunctionStarted(kCardReader, 0);
  // A function that was started and stopped again counts as not running, which leaves the result
  // board red with no names.
  clsNetworkTreeItem& stopped = AddNode(nodes, QStringLiteral("pc4"));
  stopped.FunctionStarted(kResultBoard, 0);
  stopped.FunctionStopped(kResultBoard, 0);

  EXPECT_EQ(RateRunningFunction(nodes, kCardReader),
            (FunctionRating{Level::osclGreen, QStringLiteral("pc1, pc3, pc1")}));
  EXPECT_EQ(RateRunningFunction(nodes, kPersonalReport),
            (FunctionRating{Level::osclGreen, QStringLiteral("pc2")}));
  EXPECT_EQ(RateRunningFunction(nodes, kResultBoard), (FunctionRating{Level::osclRed, QString()}));
}

TEST(SystemCheckRatingTest, EmitLiveLinksAreRatedByTheirBatteryText) {
  // The time in brackets is compared with now. For 12:00:00 the link is still good at 12:01,
  // suspended and yellow at 12:03, and suspended and red at 12:06. The exact limits lie between
  // these rows and are not fixed here. A bracket that holds no time, such as 12.5h, does not
  // suspend the link.
  const struct {
    // Server and battery text are separated by /ov2emc/. Without that separator the link is
    // reported as UNKNOWN, which leaves the level green. Blanks around the whole text are dropped.
    const char* condition;
    QTime now;
    Level level;
    // The fields of the line are separated by commas, so a comma inside the battery text comes out
    // as /ov2ec/ and cannot be mistaken for a field boundary.
    const char* line;
  } cases[] = {
      {"srv/ov2emc/85% (12:00:00)", QTime(12, 3), Level::osclYellow,
       "EL,SUSPENDED,pc1,srv,85% (12:00:00)"},
      {"srv/ov2emc/85% (12:00:00)", QTime(12, 6), Level::osclRed,
       "EL,SUSPENDED,pc1,srv,85% (12:00:00)"},
      {"srv/ov2emc/85% (12:00:00)", QTime(12, 1), Level::osclGreen,
       "EL,GOOD,pc1,srv,85% (12:00:00)"},
      {"srv/ov2emc/20%", QTime(12, 0), Level::osclYellow, "EL,LOW,pc1,srv,20%"},
      {"srv/ov2emc/21%", QTime(12, 0), Level::osclGreen, "EL,GOOD,pc1,srv,21%"},
      {"srv/ov2emc/85% (12.5h)", QTime(12, 0), Level::osclGreen, "EL,GOOD,pc1,srv,85% (12.5h)"},
      {"srv/ov2emc/10% Stopped", QTime(12, 0), Level::osclRed, "EL,STOPPED,pc1,srv,10% Stopped"},
      {"srv/ov2emc/85%, 3 units", QTime(12, 0), Level::osclGreen,
       "EL,GOOD,pc1,srv,85%/ov2ec/ 3 units"},
      {" srv/ov2emc/85% ", QTime(12, 0), Level::osclGreen, "EL,GOOD,pc1,srv,85%"},
      {"", QTime(12, 0), Level::osclGreen, "EL,UNKNOWN,pc1"},
      {"srv 85%", QTime(12, 0), Level::osclGreen, "EL,UNKNOWN,pc1"},
  };
  for (const auto& c : cases) {
    // A new tree for each row keeps the condition of an earlier row out of the rating.
    Nodes nodes;
    AddNode(nodes, QStringLiteral("pc1"))
        .FunctionConditionChanged(kEmitLive, 0, QString::fromLatin1(c.condition));
    EXPECT_EQ(RateIntermediate(nodes, QDateTime(kToday, c.now)),
              (FunctionRating{c.level, QString::fromLatin1(c.line)}))
        << c.condition;
  }
}

TEST(SystemCheckRatingTest, IntermediateClientsAndLinksOfAllNodesMakeOneRating) {
  Nodes nodes;
  // A tree with neither a client nor a link is red, unlike a link with an unreadable condition,
  // which stays green.
  EXPECT_EQ(RateIntermediate(nodes, kNoon), (FunctionRating{Level::osclRed, QString()}));

  clsNetworkTreeItem& pc1 = AddNode(nodes, QStringLiteral("pc1"));
  // Instance 0 is only started and gives IC,pc1; instance 1 has a condition, which is appended as
  // IC,pc1,42. The link comes first in the text although it is set last.
  pc1.FunctionStarted(kIntermediateClient, 0);
  pc1.FunctionConditionChanged(kIntermediateClient, 1, QStringLiteral("42"));
  pc1.FunctionConditionChanged(kEmitLive, 0, QStringLiteral("srv/ov2emc/85%"));
  EXPECT_EQ(RateIntermediate(nodes, kNoon),
            (FunctionRating{Level::osclGreen,
                            QStringLiteral("EL,GOOD,pc1,srv,85%/ov2icd/IC,pc1/ov2icd/IC,pc1,42")}));

  AddNode(nodes, QStringLiteral("pc2"))
      .FunctionConditionChanged(kIntermediateClient, 0, QStringLiteral("FAILED"));
  // One failed client turns the whole rating red, and its entry is added behind those of the other
  // nodes.
  const FunctionRating failed = RateIntermediate(nodes, kNoon);
  EXPECT_EQ(failed.level, Level::osclRed);
  EXPECT_TRUE(failed.text.endsWith(QStringLiteral("/ov2icd/IC,pc2,FAILED")));
}

TEST(SystemCheckRatingTest, AResultListIsDueOnTheEventDayOnceRunnersFinished) {
  const QString pc1Lately = QStringLiteral("PC1,2026/05/17 11:35:00");
  const struct {
    int finishCount;
    QDate eventDay;
    QStringList history;
    // Both limits are texts holding minutes. A print at 11:52 is 8 minutes old: limits 10 and 5
    // give yellow, while a red limit of 8 gives red, so reaching the limit is enough. Text that is
    // no number, zero and negative values all give way to the defaults.
    const char* red;
    const char* yellow;
    // Without finished runners, or on another day than the event day, the rating is green whatever
    // the history. A print of the day before counts as none. Yellow and green name time and
    // computer, red only the time. Of two history lines the second, which is also the later one,
    // decides.
    FunctionRating expected;
  } cases[] = {
      {0, kToday, {}, "", "", {Level::osclGreen, ""}},
      {5, kToday.addDays(-1), {}, "", "", {Level::osclGreen, ""}},
      {5, kToday, {}, "", "", {Level::osclRed, ""}},
      {5, kToday, {"PC1,2026/05/16 11:55:00"}, "", "", {Level::osclRed, ""}},
      {5, kToday, {"PC1,2026/05/17 11:50:00"}, "", "", {Level::osclGreen, "11:50,PC1"}},
      {5, kToday, {pc1Lately}, "", "", {Level::osclYellow, "11:35,PC1"}},
      {5, kToday, {"PC1,2026/05/17 11:30:00"}, "", "", {Level::osclRed, "11:30"}},
      {5,
       kToday,
       {"PC1,2026/05/17 09:00:00", "PC2,2026/05/17 11:55:00"},
       "",
       "",
       {Level::osclGreen, "11:55,PC2"}},
      // Settings of their own, and settings that fall back to 30 and 20 minutes.
      {5, kToday, {"PC1,2026/05/17 11:52:00"}, "10", "5", {Level::osclYellow, "11:52,PC1"}},
      {5, kToday, {"PC1,2026/05/17 11:52:00"}, "8", "5", {Level::osclRed, "11:52"}},
      {5, kToday, {pc1Lately}, "abc", "0", {Level::osclYellow, "11:35,PC1"}},
      {5, kToday, {pc1Lately}, "-5", "-1", {Level::osclYellow, "11:35,PC1"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RatePrintResultList(c.finishCount, Date(c.eventDay), c.history,
                                  QString::fromLatin1(c.red), QString::fromLatin1(c.yellow), kNoon),
              c.expected)
        << c.history.join(u'|').toStdString() << ' ' << c.red;
}

TEST(SystemCheckRatingTest, ClocksMustBeSynchronisedTodayAfterTheLastGap) {
  // A single computer has nothing to be synchronised with, and the day before the event nothing is
  // due. A synchronisation of yesterday counts as NEVER. The order of the lines decides the rest:
  // DIFF after SYNC is a GAP, SYNC after DIFF is green again.
  const struct {
    int computers;
    QDate eventDay;
    QStringList history;
    FunctionRating expected;
  } cases[] = {
      {1, kToday, {}, {Level::osclGreen, ""}},
      {2, kToday.addDays(1), {}, {Level::osclGreen, ""}},
      {2, kToday, {}, {Level::osclRed, "NEVER"}},
      {2,
       kToday,
       {"SYNC,PC1,2026/05/17 09:05:00", "DIFF,PC2,2026/05/17 10:00:00"},
       {Level::osclRed, "GAP"}},
      {2, kToday, {"SYNC,PC1,2026/05/16 09:05:00"}, {Level::osclRed, "NEVER"}},
      {3,
       kToday,
       {"DIFF,PC2,2026/05/17 08:00:00", "SYNC,PC1,2026/05/17 09:05:00"},
       {Level::osclGreen, "09:05,PC1"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RateNetTime(c.computers, Date(c.eventDay), c.history, kNoon), c.expected)
        << c.history.join(u'|').toStdString();
}

TEST(SystemCheckRatingTest, RedOutweighsYellowOutweighsGreenOutweighsUnknown) {
  const Level order[] = {Level::osclUnknown, Level::osclGreen, Level::osclYellow, Level::osclRed};
  for (size_t low = 0; low < 4; ++low)
    for (size_t high = low; high < 4; ++high) {
      // Each pair is tried in both argument orders, and a level paired with itself must give
      // itself.
      EXPECT_EQ(Worse(order[low], order[high]), order[high]);
      EXPECT_EQ(Worse(order[high], order[low]), order[high]);
    }
}

}  // namespace
}  // namespace OrvikClient2
