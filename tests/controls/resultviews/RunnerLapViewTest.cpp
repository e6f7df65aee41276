/*
 * Checks the lap graph first as plain arithmetic and layout, then inside its view on the sample
 * event. The graph takes reference legs, runners and a mode; Differences() gives how far a runner
 * is behind at each control, and Layout() turns that into lines and texts for a given size. The
 * fixture types laps into the root's journal, sends them, and either builds a graph from the
 * node's data or shows the view. Times are held as fractions of a day, so values are scaled with
 * kSecond. Whether the view drew again is read from the key of its pixmap.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <vector>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/resultviews/RunnerLapGraph.h"
#include "controls/resultviews/ctlRunnerLapView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/RecordingPaneViewListener.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/ctlView.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using ShellTest::kSecond;
using Graph = RunnerLapGraph;

// Lets the tests state times in seconds while the graph gets them as fractions of a day.
std::vector<double> Seconds(std::initializer_list<double> seconds) {
  std::vector<double> days;
  for (const double second : seconds) days.push_back(second * kSecond);
  return days;
}

// The worked example: legs with a reference of 60, 120 and 60 s; the
// runner ran them in 66, 180 and 60 s and stood 4th, 5th and 5th.
Graph::Runner ExampleRunner() {
  return Graph::Runner{QStringLiteral("Runner"), 5, true, Seconds({66, 180, 60}),
                       Seconds({66, 246, 306}), {4, 5, 5}};
}
Graph ExampleGraph(Graph::Mode mode) {
  return Graph(Seconds({60, 120, 60}), {ExampleRunner()}, mode);
}

TEST(RunnerLapGraphTest, TheWorkedExampleInEachMode) {
  struct Case {
    Graph::Mode mode;
    std::vector<double> seconds;
  };
  // The reference adds up to 60, 180 and 240 s, the runner's time to 66, 246 and 306 s. Full mode
  // subtracts the two: 6, 66, 66. Relative mode scales the reference by the runner's own average
  // 306/240 = 1.275, so 66 - 76.5 = -10.5, and the finish is 0. Cruise mode scales by the pace of
  // the best legs, 1 and 3, with 126 s for 120 s: 1.05, so 66 - 63 = 3.
  for (const Case& c : {Case{Graph::kFull, {6, 66, 66}},
                        Case{Graph::kPersonalRelative, {-10.5, 16.5, 0}},
                        Case{Graph::kPersonalCruise, {3, 57, 54}}}) {
    SCOPED_TRACE(c.mode);
    const Graph graph = ExampleGraph(c.mode);
    const std::vector<double> differences = graph.Differences(*graph.DrawnRunners().front());
    ASSERT_EQ(differences.size(), c.seconds.size());
    for (std::size_t leg = 0; leg < differences.size(); ++leg)
      EXPECT_NEAR(differences[leg] / kSecond, c.seconds[leg], 1e-3) << "leg " << leg + 1;
  }
}

TEST(RunnerLapGraphTest, ThePictureOfTheWorkedExample) {
  // 340 x 240: the plot is 240 wide (a pixel per reference second) and 200 high.
  const Graph::Picture picture = ExampleGraph(Graph::kFull).Layout(QSize(340, 240));
  ASSERT_FALSE(picture.empty);
  EXPECT_EQ(picture.box, QRect(QPoint(20, 20), QPoint(260, 220)));
  // One line for the start and one per control, placed by the summed reference: 20 + 60, 20 + 180
  // and 20 + 240.
  EXPECT_EQ(picture.controlLines, (QList<int>{20, 80, 200, 260}));
  ASSERT_EQ(picture.lines.size(), 1);
  // From -1 s to 66 s over 200 pixels: zero at 23, 6 s at 41, 66 s at the bottom.
  EXPECT_EQ(picture.lines[0].points,
            (QList<QPoint>{{20, 23}, {80, 41}, {200, 220}, {260, 220}}));
  // The runner the graph is about is drawn 2 pixels wide.
  EXPECT_EQ(picture.lines[0].width, 2);
  EXPECT_EQ(picture.lines[0].color, Qt::black) << "rank 5";
  const QColor grey(128, 128, 128);
  // Lists compare in order, so the sequence of the texts counts as well as their places. Control
  // labels start 2 pixels left of their line, ranks 4 pixels below the box, and the name stands 4
  // pixels right of the last point and 6 above it.
  EXPECT_EQ(picture.texts, (QList<Graph::Text>{
                               {"S", {18, 6}, Qt::black},
                               {"1", {78, 6}, Qt::black},
                               {"2", {198, 6}, Qt::black},
                               {"F", {258, 6}, Qt::black},
                               {"4", {78, 224}, grey},
                               {"5", {198, 224}, grey},
                               {"5", {258, 224}, grey},
                               {"Runner", {264, 214}, Qt::black},
                               {GetResourceText("RES_ELAPSE_RANK"), {8, 224}, grey},
                           }));
}

TEST(RunnerLapGraphTest, LabelsCloserThanSevenPixelsAreLeftOutButNotTheStartAndFinish) {
  // 240 wide: the plot is 140 for 122 s; controls 1 to 3 at 90, 91 and 91,
  // the finish at 160; in the second graph 1 and 2 at 159, the finish at 160.
  struct Case {
    std::vector<double> reference;
    QStringList labels;
    QList<int> lines;
  };
  // In the first graph controls 2 and 3 lie within a pixel of control 1 and lose their labels. In
  // the second the finish is one pixel from control 1 and still keeps its F.
  for (const Case& c : {Case{Seconds({61, 0.5, 0.5, 60}), {"S", "1", "F"}, {20, 90, 91, 91, 160}},
                        Case{Seconds({121, 0.5, 0.5}), {"S", "1", "F"}, {20, 159, 159, 160}}}) {
    Graph::Runner runner = ExampleRunner();
    // The three lists per leg must be as long as the reference; the example's three entries would
    // not fit a course of four legs.
    runner.laps.assign(c.reference.size(), kSecond);
    runner.elapsed.assign(c.reference.size(), kSecond);
    runner.elapseRanks.assign(c.reference.size(), 0);
    const Graph::Picture picture = Graph(c.reference, {runner}, Graph::kFull).Layout({240, 200});
    QStringList labels;
    // The control labels share the top row at y 6, which tells them from the ranks and the name.
    for (const Graph::Text& text : picture.texts)
      if (text.topLeft.y() == 6) labels << text.text;
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(picture.controlLines, c.lines) << "every control keeps its line";
  }
}

TEST(RunnerLapGraphTest, AnAreaTooSmallOrNoLegToCruiseOnDrawsNothing) {
  struct Case {
    const char* what;
    QSize area;
    Graph::Mode mode;
    std::vector<double> laps;
    bool empty;
  };
  // The smallest area that is drawn is 140 x 80; one pixel less in either direction gives an empty
  // picture. With no lap run there is no pace to cruise at, while full mode needs none.
  for (const Case& c : {
           Case{"139 wide", {139, 200}, Graph::kFull, Seconds({66, 180, 60}), true},
           Case{"79 high", {200, 79}, Graph::kFull, Seconds({66, 180, 60}), true},
           Case{"140 x 80", {140, 80}, Graph::kFull, Seconds({66, 180, 60}), false},
           Case{"no lap to cruise on", {300, 200}, Graph::kPersonalCruise, {0, 0, 0}, true},
           Case{"no lap in full mode still has the frame", {300, 200}, Graph::kFull, {0, 0, 0},
                false},
       }) {
    SCOPED_TRACE(c.what);
    Graph::Runner runner = ExampleRunner();
    runner.laps = c.laps;
    EXPECT_EQ(Graph(Seconds({60, 120, 60}), {runner}, c.mode).Layout(c.area).empty, c.empty);
  }
}

TEST(RunnerLapGraphTest, OneLegOfHalfTheReferenceSetsTheCruisingPaceAlone) {
  // Leg 2 alone is half of the reference and the best against it.
  Graph::Runner runner = ExampleRunner();
  // Against the reference the legs are 1.5, 1.1 and 1.5. Leg 2 covers 120 of the 240 s, so no
  // other leg is added and the pace is 1.1.
  runner.laps = Seconds({90, 132, 90});
  runner.elapsed = Seconds({90, 222, 312});
  const Graph graph(Seconds({60, 120, 60}), {runner}, Graph::kPersonalCruise);
  const std::vector<double> differences = graph.Differences(runner);
  ASSERT_EQ(differences.size(), 3U);
  // After leg 2 the runner has 222 s against 1.1 * 180 = 198 s, a difference of 24 s.
  EXPECT_NEAR(differences[1] / kSecond, 222 - 1.1 * 180, 1e-3);
}

// M21E on the root of the sample event: finishers with laps typed in for
// the 13 legs of course A, each near a thirteenth of their result.
class RunnerLapViewTest : public ShellTest::SampleEventNodes {
 protected:
  // The missing leg counts from 1; 0 means that all legs have a lap.
  struct LapFinish {
    int number;
    int minutes;
    int missingLeg = 0;
  };
  // Writes the finishes and laps, then sends them with whatever else the journal already holds. An
  // empty list thus just sends earlier edits. Call it inside ASSERT_NO_FATAL_FAILURE, because a
  // fatal check in a helper ends the helper and not the test.
  void Record(const std::vector<LapFinish>& finishes) {
    OrvikClient2::clsChangesData& journal = Journal(root);
    for (const LapFinish& finish : finishes) {
      const QString runner = QStringLiteral("RUNNER_%1").arg(finish.number);
      // Everybody finishes at 11:00, so the runners differ in running time alone.
      journal.AddGotPrimaryTime(runner, QStringLiteral("OK"), finish.minutes * 60 * kSecond, 0,
                                11 / 24.0, 0);
      // Each runner a little faster or slower than its average on each leg.
      QList<double> laps;
      // The factor runs from 0.8 to 1.2 in steps of 0.1. For runner 101 on leg 1 it is (707 + 3) %
      // 5 = 0, so 0.8 of 2400 / 13 s, about 148 s. The laps need not add up to the result exactly.
      for (int leg = 1; leg <= 13; ++leg)
        laps << finish.minutes * 60 * kSecond / 13 * (0.8 + (finish.number * 7 + leg * 3) % 5 * 0.1);
      // A lap of zero is how a missing punch is stored.
      if (finish.missingLeg > 0) laps[finish.missingLeg - 1] = 0;
      journal.AddRunnerLapEdit(runner, laps);
    }
    SendAndWaitForBatch(root);
  }
  // 101 to 105 finish in 40, 41, 42, 42 and 43 min: two share rank 3.
  void RecordLeaders() {
    Record({{101, 40}, {102, 41}, {103, 42}, {104, 42}, {105, 43}});
  }
  // If no graph can be built the caller gets an empty picture, so its checks on the lines fail
  // instead of a null graph being used.
  Graph::Picture PictureOf(const char* runner, Graph::Mode mode = Graph::kFull) {
    const auto graph = Graph::Build(*root.clientSystem.DataSystemObject(),
                                    QString::fromLatin1(runner), mode);
    return graph ? graph->Layout(QSize(600, 300)) : Graph::Picture();
  }
  // The listener is set before the client system, so it is in place for anything the view reports
  // while it takes up the data. Like Record(), this needs ASSERT_NO_FATAL_FAILURE around it, or a
  // test would go on with a null view.
  void MakeView() {
    view = qobject_cast<ctlRunnerLapView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlRunnerLapView"), &window));
    ASSERT_NE(view, nullptr);
    window.resize(640, 360);
    view->setGeometry(window.rect());
    window.show();
    view->setEventListenerObject(&listener);
    view->setClientSystemObject(&root.clientSystem);
  }
  // Qt gives a pixmap a new cache key when its contents are replaced, so an equal key means that
  // nothing was drawn in between.
  qint64 DrawingKey() const { return view->DrawingArea()->pixmap().cacheKey(); }

  // Members are destroyed in reverse order: the window, which is passed as the view's parent, goes
  // before the listener the view points to, and the base class with the root goes last.
  RecordingPaneViewListener listener;
  QWidget window;
  ctlRunnerLapView* view = nullptr;
};

TEST_F(RunnerLapViewTest, TheLeadersAndTheRunnerAreDrawnInTheirRankColours) {
  ASSERT_NO_FATAL_FAILURE(RecordLeaders());
  // 107, the fastest, runs outside the competition: unranked, passed over.
  Journal(root).AddRunnerNotCompeteEdit(QStringLiteral("RUNNER_107"), true);
  ASSERT_NO_FATAL_FAILURE(Record({{106, 50}, {107, 35}}));
  const OrvikClient2::clsResultList& results =
      Main(root).ClassData(QStringLiteral("CLASS_M21E"))->ResultList();
  // Makes sure that the data really pose the case: runner 107 is first in the list with 35 minutes
  // but has no rank, so a graph that took the first entries would draw the wrong leaders.
  ASSERT_EQ(results.RunnerData(1)->ObjectId(), QStringLiteral("RUNNER_107"));
  ASSERT_LT(results.RunnerData(1)->Rank(), 1);
  const QColor red(160, 0, 0), blue(0, 0, 160), green(0, 128, 0), black(Qt::black);
  struct Case {
    const char* runner;
    Graph::Mode mode;
    QList<QColor> colours;
    QList<int> widths;
  };
  // Full mode draws the ranks 1 to 3, four runners here because 103 and 104 share rank 3, and adds
  // the chosen runner if not among them. A chosen leader is drawn once, just wider. Rank 5, runner
  // 105, stays out. The two personal modes draw the chosen runner alone, in the colour of the
  // rank.
  for (const Case& c : {
           Case{"RUNNER_106", Graph::kFull, {red, blue, green, green, black}, {1, 1, 1, 1, 2}},
           Case{"RUNNER_101", Graph::kFull, {red, blue, green, green}, {2, 1, 1, 1}},
           Case{"RUNNER_104", Graph::kFull, {red, blue, green, green}, {1, 1, 1, 2}},
           Case{"RUNNER_106", Graph::kPersonalRelative, {black}, {2}},
           Case{"RUNNER_102", Graph::kPersonalCruise, {blue}, {2}},
       }) {
    SCOPED_TRACE(testing::Message() << c.runner << " mode " << c.mode);
    const Graph::Picture picture = PictureOf(c.runner, c.mode);
    QList<QColor> colours;
    QList<int> widths;
    for (const Graph::Line& line : picture.lines) {
      colours << line.color;
      widths << line.width;
      EXPECT_EQ(line.points.size(), 14) << "the start and 13 legs";
    }
    EXPECT_EQ(colours, c.colours);
    EXPECT_EQ(widths, c.widths);
  }
}

TEST_F(RunnerLapViewTest, AMissingPunchEndsTheLineAndTheRanksAtTheControlBefore) {
  ASSERT_NO_FATAL_FAILURE(RecordLeaders());
  ASSERT_NO_FATAL_FAILURE(Record({{106, 50, 4}}));
  const Graph::Picture picture = PictureOf("RUNNER_106");
  // Four leaders and runner 106, whose line comes last.
  ASSERT_EQ(picture.lines.size(), 5);
  const Graph::Line& own = picture.lines.last();
  ASSERT_EQ(own.points.size(), 4) << "the start and controls 1 to 3";
  // Index 0 is the start line, so index 3 is control 3, the last one before the missing leg 4.
  EXPECT_EQ(own.points.last().x(), picture.controlLines[3]);
  const QString name = Main(root).RunnerData(QStringLiteral("RUNNER_106"))->RunnerName();
  int ranks = 0;
  bool named = false;
  for (const Graph::Text& text : picture.texts) {
    // In a picture 300 high the box ends at 280 and the ranks stand 4 below it, at 284. The
    // heading of the rank row has the same colour and height and must not be counted.
    if (text.color == QColor(128, 128, 128) && text.topLeft.y() == 300 - 40 + 24 &&
        text.text != GetResourceText("RES_ELAPSE_RANK"))
      ++ranks;
    if (text.text == name) {
      named = true;
      // The name stays beside the end of the shortened line instead of moving out to the finish.
      EXPECT_EQ(text.topLeft, own.points.last() + QPoint(4, -6));
    }
  }
  EXPECT_EQ(ranks, 3);
  EXPECT_TRUE(named);
}

TEST_F(RunnerLapViewTest, DataSetTakesOnlyAFinishedRunnerWithLapsThatIsNotShownYet) {
  ASSERT_NO_FATAL_FAILURE(RecordLeaders());
  // 107 finished without laps; 108 is still out.
  Journal(root).AddGotPrimaryTime(QStringLiteral("RUNNER_107"), QStringLiteral("OK"),
                                  45 * 60 * kSecond, 0, 11 / 24.0, 0);
  // Nothing new to record; this sends the finish of runner 107, written above without laps.
  ASSERT_NO_FATAL_FAILURE(Record({}));
  ASSERT_NO_FATAL_FAILURE(MakeView());
  view->DataSet(QStringLiteral("RUNNER_103"));
  ASSERT_EQ(view->CurrentRunnerObjectId(), QStringLiteral("RUNNER_103"));
  const qint64 drawn = DrawingKey();
  // In turn: the runner already shown, a class, a finisher without laps, and two ids without a
  // recorded finish. All of them must leave both the runner and the drawing as they are.
  for (const char* other : {"RUNNER_103", "CLASS_M21E", "RUNNER_107", "RUNNER_108", "RUNNER_999"}) {
    SCOPED_TRACE(other);
    view->DataSet(QString::fromLatin1(other));
    EXPECT_EQ(view->CurrentRunnerObjectId(), QStringLiteral("RUNNER_103"));
    EXPECT_EQ(DrawingKey(), drawn) << "not drawn again";
  }
  // Shows that the view was still taking runners, so the refusals above were not a view that had
  // stopped reacting.
  view->DataSet(QStringLiteral("RUNNER_105"));
  EXPECT_EQ(view->CurrentRunnerObjectId(), QStringLiteral("RUNNER_105"));
  EXPECT_NE(DrawingKey(), drawn);
}

TEST_F(RunnerLapViewTest, EachModeRedrawsAndARightPressAsksForTheMenu) {
  ASSERT_NO_FATAL_FAILURE(RecordLeaders());
  ASSERT_NO_FATAL_FAILURE(Record({{106, 50}}));
  ASSERT_NO_FATAL_FAILURE(MakeView());
  EXPECT_EQ(view->Mode(), Graph::kFull);
  view->DataSet(QStringLiteral("RUNNER_106"));
  // Full mode is already set when the loop starts, so its click changes nothing and no new drawing
  // is asked for. The two other modes each follow a different one.
  for (const auto& [mode, name] : {std::pair{Graph::kFull, "RunnerLapViewFull"},
                                   std::pair{Graph::kPersonalRelative, "RunnerLapViewRelative"},
                                   std::pair{Graph::kPersonalCruise, "RunnerLapViewCruise"}}) {
    SCOPED_TRACE(name);
    const qint64 before = DrawingKey();
    // Aims near the left end of the button, at its indicator, since a radio button does not react
    // in the empty space beyond its text.
    MoveAndClickWidgetAt(view->ModeButton(mode), QPoint(6, view->ModeButton(mode)->height() / 2));
    EXPECT_EQ(view->Mode(), mode);
    if (mode != Graph::kFull) {
      EXPECT_NE(DrawingKey(), before) << "a new mode draws again";
    }
    // The grey plot box stands in the drawing.
    EXPECT_EQ(view->Picture().pixelColor(22, 22), QColor(221, 221, 221));
    EXPECT_TRUE(SaveWindowScreenshot(window, QString::fromLatin1(name)));
  }
  PressWidgetAt(view->DrawingArea(), Qt::RightButton, QPoint(50, 50));
  PressWidgetAt(view->DrawingArea(), Qt::LeftButton, QPoint(50, 50));
  // One entry for two presses: the left press asks for nothing, and neither did the clicks on the
  // mode buttons.
  EXPECT_EQ(listener.calls, QStringList{"title"});

  // Too narrow a view shows a blank drawing area.
  window.resize(139, 360);
  // One pixel below the least width of 140, so the layout is empty and the spot that was grey
  // before is now white.
  view->setGeometry(window.rect());
  EXPECT_EQ(view->Picture().pixelColor(22, 22), QColor(Qt::white));
}

TEST_F(RunnerLapViewTest, TheViewHostMakesItForTypeNineteenAndPassesDataSetOn) {
  ASSERT_NO_FATAL_FAILURE(RecordLeaders());
  ctlView host(&window);
  ASSERT_TRUE(host.SetView(ovtRunnerLapView));
  auto* hosted = qobject_cast<ctlRunnerLapView*>(host.View());
  ASSERT_NE(hosted, nullptr);
  EXPECT_EQ(host.Caption(), GetResourceText("RES_CLIENT_CONTROL_RUNNER_LAP_VIEW"));
  // The view exists by now, so the host has to hand the client system on to it; without the data
  // the runner could not be found and DataSet would take nothing.
  host.setClientSystemObject(&root.clientSystem);
  QString runner = QStringLiteral("RUNNER_102");
  host.DataSet(runner);
  EXPECT_EQ(hosted->CurrentRunnerObjectId(), runner);
}

}  // namespace
}  // namespace OrvikClientCtrl2
