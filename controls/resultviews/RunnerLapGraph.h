#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace OrvikClient2 {
class clsDataSystem;
}

namespace OrvikClientCtrl2 {

// The split graph of one finished runner: for each control how far the
// runner's time from the start lies behind the reference pace, the controls
// spaced by the reference time of their legs. The reference of a leg is the
// mean of its three fastest laps in the class (or course); the runner is
// compared with the leaders of the class (who are drawn too), with its own
// average pace, or with its own pace on its better half of the course.
// Times are fractions of a day.
class RunnerLapGraph {
 public:
  enum Mode { kFull = 0, kPersonalRelative = 1, kPersonalCruise = 2 };

  // A runner whose line may be drawn. Legs from 1 at index 0.
  struct Runner {
    QString name;
    // Its rank in the class (or on the course); below 1 for none.
    int rank = 0;
    bool current = false;
    std::vector<double> laps;
    std::vector<double> elapsed;
    std::vector<int> elapseRanks;
  };
  struct Text {
    QString text;
    QPoint topLeft;
    QColor color;
    bool operator==(const Text&) const = default;
  };
  struct Line {
    QList<QPoint> points;
    QColor color;
    int width;
  };
  // What one drawing shows, in the drawing area's pixels: nothing at all
  // for an area too small or a runner that cannot be compared.
  struct Picture {
    bool empty = true;
    QRect box;
    QList<int> controlLines;
    QList<Text> texts;
    QList<Line> lines;
  };

  // `reference`: the reference time of each leg (legs from 1 at index 0);
  // `runners`: the runners of ranks 1 to 3 in result order and the current
  // runner, as Build gathers them.
  RunnerLapGraph(std::vector<double> reference, std::vector<Runner> runners, Mode mode);

  // The graph of the finished runner `runnerObjectId` on the event as it is
  // now; none when the runner, its class or its course is missing, the
  // runner has not finished, the class's course is another one or nobody
  // has a lap.
  static std::optional<RunnerLapGraph> Build(const OrvikClient2::clsDataSystem& dataSystem,
                                             const QString& runnerObjectId, Mode mode);

  // The runners whose lines are drawn, in drawing order.
  std::vector<const Runner*> DrawnRunners() const;
  // d(i) of the runner's legs in the mode, up to its first leg without a lap.
  std::vector<double> Differences(const Runner& runner) const;
  Picture Layout(QSize area) const;
  static void Draw(QPainter& painter, const Picture& picture);

  static QColor RankColor(int rank);

 private:
  int LegCount() const { return static_cast<int>(reference_.size()); }
  // The reference time from the start to control i (the finish at LegCount()).
  double ReferenceElapsed(int control) const;
  double Total() const { return ReferenceElapsed(LegCount()); }
  // The mode's pace factor against the reference; none when no leg
  // qualifies for the cruising pace.
  std::optional<double> Factor(const Runner& runner) const;
  static int LapsRun(const Runner& runner);

  std::vector<double> reference_;
  std::vector<Runner> runners_;
  Mode mode_;
};

}  // namespace OrvikClientCtrl2
