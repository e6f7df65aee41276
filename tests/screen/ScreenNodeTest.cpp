/*
 * Tests how the screen node answers requests from other nodes and which pages it hands out. A
 * request sent with Ask reads or changes settings as text; the node tells the listening nodes
 * about a change and emits local signals. Pages come out after RequestNextContentsByTimer, through
 * a signal that PageLog records. In the remote mode a page has to be fetched from another node
 * first, so it arrives later or not at all. Data written on one node reaches the screen over the
 * network, which is why tests wait for the screen's own copy before they ask for a page.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "ScreenTestSupport.h"
#include "screen/clsScreenStatus.h"
#include "client/network/NetworkTestSupport.h"

namespace OrvikScreen2::ScreenTest {
namespace {

using OrvikClient2::NetworkTest::Settle;

// Counts a signal without arguments.
struct Counter {
  // The lambda holds this, and the connection has no receiver object that would end it. The
  // counter must therefore stay in place for as long as the source can emit the signal.
  template <class Source, class Signal>
  Counter(Source* source, Signal signal) {
    QObject::connect(source, signal, [this] { ++count; });
  }
  int Count() const { return count; }
  int count = 0;
};

// S separates the fields of a settings text and the names in the HTML file list; C separates class
// ids.
const QString S = QStringLiteral("/ov2smpd/");
const QString C = QStringLiteral("/ov2csd/");

// Builds the long form of the settings. The address is the last parameter but the second field,
// and the fourth field stays empty. A clock with interval 5 and line size 6 gives CLOCK, three
// empty fields, 5, 6, an empty HTML name and false, joined by S.
QString Settings(const QString& mode, const QString& classes, const QString& interval,
                 const QString& lineSize, const QString& html = QString(), const QString& address = QString()) {
  return QStringList{mode, address, classes, QString(), interval, lineSize, html, QStringLiteral("false")}.join(S);
}

// The pages the node hands out, as "kind class" or "none".
struct PageLog {
  explicit PageLog(clsScreenReply& node) {
    // A null page is logged as none and also sets last back to null. The length of pages tells
    // such a page from no signal at all.
    QObject::connect(&node, &clsScreenReply::ContentsCommandReceived, [this](const SharedScreenPage& page) {
      pages << (page ? QStringLiteral("%1 %2").arg(page->ContentsType).arg(page->ClassObjectId) : QStringLiteral("none"));
      last = page;
    });
  }
  QStringList pages;
  SharedScreenPage last;
};

class ScreenNodeTest : public ScreenNetwork {
 protected:
  void SetUp() override {
    // Set before the node answers: a request the node does not know keeps its answer.
    QObject::connect(&screen.Link(), &OrvikClient2::clsNetworkData::DataRequested,
                     [](const QString& target, const QString&, const QString&, QString& answer) {
                       // The answer is a reference shared by the handlers of the signal, so this
                       // one writes only for its own target and leaves the others untouched.
                       if (target == QLatin1String("OtherFamily")) answer = QStringLiteral("other's");
                     });
    ASSERT_NO_FATAL_FAILURE(JoinAll({3, 2}));
  }
};

TEST_F(ScreenNodeTest, EveryNodeSeesTheScreenAndAFreshNodeReportsItsDefaults) {
  for (Program* program : {&root, &screen, &ctl}) EXPECT_EQ(ScreensSeenBy(*program), 1);
  EXPECT_EQ(Ask("ScreenCurrentMode2"), Settings("RESULT_LIST", "", "10", "6"));
  // The short form joins its fields with commas and carries neither interval nor line size.
  EXPECT_EQ(Ask("ScreenCurrentMode"), QStringLiteral("RESULT_LIST,,"));
  EXPECT_EQ(Ask("OtherFamily"), QStringLiteral("other's"));
  EXPECT_EQ(Ask("NoSuchTarget"), QString());
}

TEST_F(ScreenNodeTest, SettingsChangesAreTakenOverWithinTheirBoundsAndToldToEveryController) {
  Counter modeChanges(&node, &clsScreenReply::ModeChanged);
  // The cases build on each other, because a refused number keeps the value before it. Intervals
  // of 0.5 and 61 leave the default 10, and line sizes of 2 and 41 leave 6. Accepted numbers are
  // rounded with halves going to the even neighbour: 1.5 and 2.5 both become 2, and 7.5 becomes 8.
  // The last case is too large for either field and leaves 60 and 8.
  const struct {
    QString interval, lineSize;
    int expectedInterval, expectedLineSize;
  } cases[] = {
      {"0.5", "2", 10, 6}, {"61", "41", 10, 6}, {"1.5", "3", 2, 3}, {"2.5", "40", 2, 40},
      {"60", "7.5", 60, 8}, {"99999999999", "99999999999", 60, 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Ask("ScreenChangeMode2", Settings("START_LIST", "CLASS_C1" + C + "CLASS_C2", c.interval, c.lineSize, "x.html")), QString());
    EXPECT_EQ(node.ContentsInterval(), float(c.expectedInterval)) << c.interval.toStdString();
    EXPECT_EQ(node.ContentsLineSize(), c.expectedLineSize) << c.lineSize.toStdString();
  }
  // Each of the six requests counts as one change, those with refused numbers included.
  EXPECT_EQ(modeChanges.Count(), 6);
  EXPECT_EQ(node.ScreenMode(), 2);
  // An HTML name counts in the HTML mode only.
  EXPECT_TRUE(node.HtmlFileName().isEmpty());
  EXPECT_EQ(node.SelectedClassIdList(), (QStringList{"CLASS_C1", "CLASS_C2"}));
  // In the short form C also stands before the first class id, whereas the long form sent above
  // has it only between ids.
  EXPECT_EQ(Ask("ScreenCurrentMode"), "START_LIST,," + C + "CLASS_C1" + C + "CLASS_C2");

  // Each announcing node, the sender included, hears each change once.
  notices.clear();
  const QString text = Settings("CLOCK", "", "5", "6");
  Ask("ScreenChangeMode2", text);
  // One change brings two notices, one at hq and one at ctl. A surplus notice would pass the size
  // checks, so Settle gives it time to arrive before the whole list is compared. Sorting removes
  // the order of arrival, which differs between nodes.
  ASSERT_TRUE(WaitFor([&] { return notices.size() >= 2; }));
  Ask("ScreenChangeMode", QStringLiteral("RESULT_LIST,,"));
  ASSERT_TRUE(WaitFor([&] { return notices.size() >= 4; }));
  Settle(100);
  notices.sort();
  EXPECT_EQ(notices, (QStringList{"ctl ScreenModeChanged RESULT_LIST,,", "ctl ScreenModeChanged2 " + text,
                                  "hq ScreenModeChanged RESULT_LIST,,", "hq ScreenModeChanged2 " + text}));
  // The comma form keeps the interval and the other settings.
  EXPECT_EQ(Ask("ScreenCurrentMode2"), Settings("RESULT_LIST", "", "5", "6"));
}

TEST_F(ScreenNodeTest, ClockModeIntervalAndTheIntervalRequest) {
  Ask("ScreenChangeMode2", Settings("CLOCK", "", "30", "6"));
  // The clock runs at its own short interval, while the 30 that was set is kept and still
  // reported.
  EXPECT_FLOAT_EQ(node.ContentsInterval(), 0.05F);
  EXPECT_EQ(Ask("ScreenCurrentMode2"), Settings("CLOCK", "", "30", "6"));
  QList<int> intervals;
  QObject::connect(&node, &clsScreenReply::IntervalCommandReceived, [&](int seconds) { intervals << seconds; });
  Counter modeChanges(&node, &clsScreenReply::ModeChanged);
  // Unlike a settings change, this request does not keep the old value on bad input: 0 and text
  // without a number give 10, although 30 is set, and 75 is cut to 60. The half in 2.5 again goes
  // to the even 2.
  for (const char* option : {"0", "no number", "75", "2.5", "12"}) Ask("ScreenInterval", QLatin1String(option));
  EXPECT_EQ(intervals, (QList<int>{10, 10, 60, 2, 12}));
  EXPECT_EQ(modeChanges.Count(), 0);
  Counter steps(&node, &clsScreenReply::StepPageRequested);
  EXPECT_EQ(Ask("ScreenStepPage"), QString());
  EXPECT_EQ(steps.Count(), 1);
}

TEST_F(ScreenNodeTest, HtmlFilesOfTheContentsFolderOnly) {
  const QDir folder(node.ContentsFolder());
  ASSERT_TRUE(folder.exists());
  EXPECT_EQ(Ask("HtmlFileList"), QString());
  for (const char* name : {"b.html", "a.HTM", "notes.txt"}) {
    QFile file(folder.filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body>page</body></html>");
  }
  ASSERT_TRUE(folder.mkdir(QStringLiteral("sub.html")));
  // The suffix is matched without regard to case, and the list is sorted. The text file and the
  // folder named sub.html are left out.
  EXPECT_EQ(Ask("HtmlFileList"), "a.HTM" + S + "b.html");

  PageLog log(node);
  const struct {
    QString name;
    QString shown;
  } cases[] = {
      {"A.htm", folder.filePath("A.htm")}, {"b.html", folder.filePath("b.html")},
      {"notes.txt", ""}, {"..", ""}, {".", ""}, {"", ""}, {"sub.html", ""}, {"../b.html", folder.filePath("b.html")},
  };
  // The path keeps the spelling of the request, A.htm, although the file was written as a.HTM.
  // From ../b.html only the file name counts, so it leads to b.html inside the folder. A name that
  // fits no HTML file gives a null page.
  for (const auto& c : cases) {
    Ask("ScreenChangeMode2", Settings("HTML", "", "10", "6", c.name));
    node.RequestNextContentsByTimer();
    if (c.shown.isEmpty()) {
      EXPECT_EQ(log.last, nullptr) << c.name.toStdString();
    } else {
      ASSERT_NE(log.last, nullptr) << c.name.toStdString();
      EXPECT_EQ(log.last->ContentsType, sctHtmlFile);
      EXPECT_EQ(log.last->HtmlFileName, c.shown);
    }
  }
}

TEST_F(ScreenNodeTest, RemoteModeFallsBackToResultListsAtTheSecondUnansweredTick) {
  ASSERT_NO_FATAL_FAILURE(FinishRunners(root, 1, 5));
  // Waits for the screen's own results, as the finishes are recorded on the root.
  ASSERT_TRUE(WaitFor([&] { return Main(screen).ClassData(QStringLiteral("CLASS_C1"))->ResultList().Count() == 3; }));
  PageLog log(node);
  // No node holds the address: the request is never answered.
  Ask("ScreenChangeMode2", Settings("REMOTE", "", "10", "6", "", "hq.19.nobody"));
  // The first tick only sends the request. The second finds it unanswered, switches the mode to 1
  // and hands out a result page within the same call, which is why nothing is waited for after it.
  node.RequestNextContentsByTimer();
  Settle(200);
  EXPECT_TRUE(log.pages.isEmpty());
  node.RequestNextContentsByTimer();
  EXPECT_EQ(log.pages, QStringList{"1 CLASS_C1"});
  EXPECT_EQ(node.ScreenMode(), 1);
  // The desk answers with an empty text: a page of no kind.
  Ask("ScreenChangeMode2", Settings("REMOTE", "", "10", "6", "", ctl.Link().ThisNodeAddress()));
  node.RequestNextContentsByTimer();
  ASSERT_TRUE(WaitFor([&] { return log.pages.size() == 2; }));
  EXPECT_EQ(log.pages.back(), QStringLiteral("0 "));
  // Without an address the remote mode is the result lists at once.
  Ask("ScreenChangeMode2", Settings("REMOTE", "", "10", "6"));
  node.RequestNextContentsByTimer();
  EXPECT_EQ(log.pages.back(), QStringLiteral("1 CLASS_C1"));
  // A mode without a name hands out nothing.
  Ask("ScreenChangeMode2", QStringLiteral("RESULT_LIST"));
  // The text is a single field with no separator, and the node then holds mode -1.
  EXPECT_EQ(node.ScreenMode(), -1);
  node.RequestNextContentsByTimer();
  EXPECT_EQ(log.pages.size(), 3);
}

// Any node may switch a screen to the remote mode and answer with a page of
// any size: the screen takes only the lines and the length of text its
// layout can show.
TEST_F(ScreenNodeTest, ARemotePageIsCutToTheLinesAndTextsAPageShows) {
  clsScreenContents hostile;
  hostile.InitByRealTimeIndivFinish(QStringLiteral("CLASS_C1"), 99999);
  clsScreenResultItem line;
  line.RunnerName = QString(20000, u'N');
  line.ClubName = QStringLiteral("Club");
  hostile.ResultItems.push_back(line);
  // Only the first line keeps the name of 20000 letters. resize fills the rest with copies of this
  // one, whose 200 letters are below the limit.
  line.RunnerName = QString(200, u'n');
  hostile.ResultItems.resize(20000, line);
  const QString answer = hostile.SerializedExpression();
  // The answer is captured by value, so the handler does not depend on the local text.
  QObject::connect(&ctl.Link(), &OrvikClient2::clsNetworkData::DataRequested,
                   [answer](const QString& target, const QString&, const QString&, QString& value) {
                     if (target == QLatin1String("ScreenNextContents")) value = answer;
                   });
  PageLog log(node);
  Ask("ScreenChangeMode2", Settings("REMOTE", "", "10", "6", "", ctl.Link().ThisNodeAddress()));
  node.RequestNextContentsByTimer();
  // The text holds millions of characters, hence the longer time limit.
  ASSERT_TRUE(WaitFor([&] { return log.last != nullptr; }, 30000));
  EXPECT_EQ(log.last->ContentsType, sctRealTimeIndivFinish);
  // Both the stated line size of 99999 and the 20000 lines sent come down to 40. Names are cut at
  // 255 letters, so the one of 200 stays whole, and the club after the cut name is still read
  // correctly.
  EXPECT_EQ(log.last->LineSize, 40);
  ASSERT_EQ(log.last->ResultItems.size(), 40u);
  EXPECT_EQ(log.last->ResultItems[0].RunnerName, QString(255, u'N'));
  EXPECT_EQ(log.last->ResultItems[0].ClubName, QStringLiteral("Club"));
  EXPECT_EQ(log.last->ResultItems[39].RunnerName, QString(200, u'n'));
}

TEST_F(ScreenNodeTest, TheLiveModesGetTheirLineCountsAndOnlyTheirOwnModeStepsThePage) {
  // The long form brings its own line count, 8. The short form has none, and the node takes 6 for
  // REALTIME and 12 for APPROACHING instead of keeping the 8 set just before. Only REALTIME makes
  // the real time manager collect.
  const struct {
    QString request, option;
    int kind, lines;
    bool collecting;
  } cases[] = {
      {"ScreenChangeMode2", Settings("REALTIME", "", "10", "8"), sctStartListInRealTime, 8, true},
      {"ScreenChangeMode", "REALTIME,,", sctStartListInRealTime, 6, true},
      {"ScreenChangeMode2", Settings("APPROACHING", "", "10", "8"), sctApproaching, 8, false},
      {"ScreenChangeMode", "APPROACHING,,", sctApproaching, 12, false},
  };
  PageLog log(node);
  for (const auto& c : cases) {
    Ask(c.request, c.option);
    EXPECT_EQ(node.RealTimeManager().Active(), c.collecting) << c.option.toStdString();
    node.RequestNextContentsByTimer();
    ASSERT_NE(log.last, nullptr) << c.option.toStdString();
    EXPECT_EQ(log.last->ContentsType, c.kind) << c.option.toStdString();
    EXPECT_EQ(log.last->LineSize, c.lines) << c.option.toStdString();
  }
  // A finish steps an approaching screen, and no screen of another mode.
  Counter steps(&node, &clsScreenReply::StepPageRequested);
  // The expected steps are running totals: the 1 at START_LIST is the step of APPROACHING, with
  // none added.
  const struct {
    QString mode;
    int steps;
  } modes[] = {{"RESULT_LIST", 0}, {"APPROACHING", 1}, {"START_LIST", 1}};
  int runner = 0;
  for (const auto& m : modes) {
    ++runner;
    Ask("ScreenChangeMode2", Settings(m.mode, "", "10", "6"));
    // Waits until the screen has taken in the finish. Otherwise a check for no new step could pass
    // before the data arrived.
    int batches = 0;
    const auto counting = QObject::connect(screen.clientSystem.DataSystemObject(),
                                           &OrvikClient2::clsDataSystem::FinishRefreshEvent, [&] { ++batches; });
    ASSERT_NO_FATAL_FAILURE(FinishRunners(ctl, runner, runner));
    ASSERT_TRUE(WaitFor([&] { return batches > 0; }));
    // The lambda refers to batches, which ends with this round.
    QObject::disconnect(counting);
    EXPECT_EQ(steps.Count(), m.steps) << m.mode.toStdString();
  }
}

TEST_F(ScreenNodeTest, AResultEditOfAnotherNodeShowsOnTheClassNextTurn) {
  ASSERT_NO_FATAL_FAILURE(FinishRunners(root, 1, 3));
  ASSERT_TRUE(WaitFor([&] { return Main(screen).ClassData(QStringLiteral("CLASS_C1"))->ResultList().Count() == 3; }));
  PageLog log(node);
  Ask("ScreenChangeMode2", Settings("RESULT_LIST", "CLASS_C1", "10", "6"));
  node.RequestNextContentsByTimer();
  ASSERT_NE(log.last, nullptr);
  EXPECT_EQ(log.last->ResultItems[0].RunnerObjectId, QStringLiteral("RUNNER_1"));
  // The desk makes runner 3 the fastest.
  Journal(ctl).AddGotPrimaryTime(QStringLiteral("RUNNER_3"), QStringLiteral("OK"), 500 * kSecond, 0,
                                 37500 * kSecond, 0);
  ASSERT_TRUE(Journal(ctl).FlashStock());
  // The edit is made on ctl, so the wait looks at the screen's own ranking.
  ASSERT_TRUE(WaitFor([&] {
    return Main(screen).ClassData(QStringLiteral("CLASS_C1"))->ResultList().FirstPlace()->ObjectId() ==
           QLatin1String("RUNNER_3");
  }));
  node.RequestNextContentsByTimer();
  EXPECT_EQ(log.last->ResultItems[0].RunnerObjectId, QStringLiteral("RUNNER_3"));
  // Runner 3 now has 500 seconds. The gap of 8'21" is 501 seconds, which puts the second place at
  // 1001.
  EXPECT_EQ(log.last->ResultItems[1].TopDiff, QStringLiteral("+8'21\""));
}

}  // namespace
}  // namespace OrvikScreen2::ScreenTest
