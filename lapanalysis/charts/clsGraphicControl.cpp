/*
 * Turns an analysed data set into a table on a grid, the primitives of a split chart, or printed
 * pages made by the layout classes. The chart is built in stages: a vertical and a horizontal
 * scale are fitted to the data, then scale lines and labels are added, then one line or point per
 * runner. Both scales have the form value * factor + offset, and the chart object drops or cuts
 * what falls outside. Nothing is painted while building; the chart needs its target beforehand,
 * because its width and height enter the scales.
 */
#include "lapanalysis/charts/clsGraphicControl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/charts/clsChartObject.h"
#include "lapanalysis/charts/clsGridObject.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/common/clsConfigControl.h"
#include "lapanalysis/model/clsCourseData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "lapanalysis/print/AnalysisPrintLayout.h"
#include "lapanalysis/print/ResultPrintLayout.h"
#include "platform/DateText.h"
#include "platform/RuntimeError.h"

namespace Telvane2 {

namespace {

constexpr qint32 kGridLine = 0xC0C0C0;
constexpr qint32 kTenthLine = 0x808080;
constexpr qint32 kMinorLine = 0xD0D0D0;
constexpr qint32 kMajorLine = 0xA0A0A0;
constexpr qint32 kMapMinorLine = 0xE0E0E0;
// Index 0 of the per-control arrays is the start, so they hold one entry more than this.
constexpr int kMaxChartLegs = 51;

double Seconds(double time) { return Common::CbasGeneral::TimeToSeconds(time); }

QString HoursMinutes(double seconds) {
  // The sign and the seconds are dropped: 3900 gives "1:05" and -120 gives "0:02".
  const long total = std::labs(std::lround(seconds));
  return QStringLiteral("%1:%2").arg(total / 3600).arg((total % 3600) / 60, 2, 10, QLatin1Char('0'));
}

// The multiple of the top group's time that a relative chart subtracts from each runner's time; 0
// for the other modes.
float ModeFactor(TvChartModeConst mode) {
  switch (mode) {
    case TV_CHART_RELATIVE: return 1.0f;
    case TV_CHART_RELATIVE_110: return 1.1f;
    case TV_CHART_RELATIVE_130: return 1.3f;
    default: return 0.0f;
  }
}

// Relies on the order of the mode constants: the time modes must not stand above
// TV_CHART_RELATIVE_130.
bool IsTimeChart(TvChartModeConst mode) { return mode <= TV_CHART_RELATIVE_130; }

// A line across the area at y, or down it at x.
void AcrossLine(clsChartObject& chart, float y, qint32 color) { chart.AddBackLine(0, y, chart.Width(), y, color); }
void DownLine(clsChartObject& chart, float x, qint32 color) { chart.AddBackLine(x, 0, x, chart.Height(), color); }
// The same text goes to the left edge (4) and the right edge (8), so the scale can be read from
// both sides.
void SideLabels(clsChartObject& chart, const QString& text, float y) {
  chart.AddEdgeLabel(text, 4, y, 0);
  chart.AddEdgeLabel(text, 8, y, 0);
}
void TopBottomLabels(clsChartObject& chart, const QString& text, float x) {
  chart.AddEdgeLabel(text, 1, x, 0);
  chart.AddEdgeLabel(text, 2, x, 0);
}

// Mode 5 counts a runner's mistake rate only below 50 % (and a cruise speed
// below 200, which fractions always are).
bool CountsForMissRate(clsAnalyzedRunnerData& runner) {
  return runner.MissRate().Value() < 0.5f && runner.CruiseSpeed().Value() < 200.0f;
}

// The grid's row blocks for L legs: first and last row, the colour roles
// of the label and of the runner cells, and the runner cells' alignment.
struct GridBlock {
  int first;
  int last;
  TvColorTypeConst titleColor;
  TvColorTypeConst cellColor;
  TvAlignTypeConst alignment;
};

// The blocks join without gaps and fill the 4 * L + 15 rows. With 10 controls L is 11: lap times
// take rows 4 to 15, split times 16 to 27, and the last block ends at row 58 of 59. The blocks
// with a row per leg begin with a title row, so leg j stands j rows below it. DrawGrid computes
// the same row numbers for its texts, and both must change together.
std::array<GridBlock, 10> GridBlocks(int legs) {
  const int L = legs;
  return {{{0, 1, TV_COLOR_NAME_TITLE, TV_COLOR_NAME, TV_ALIGN_LEFT},
           {2, 3, TV_COLOR_RESULT_TITLE, TV_COLOR_RESULT, TV_ALIGN_RIGHT},
           {4, L + 4, TV_COLOR_LAP_TITLE, TV_COLOR_LAP, TV_ALIGN_RIGHT},
           {L + 5, 2 * L + 5, TV_COLOR_SPLIT_TITLE, TV_COLOR_SPLIT, TV_ALIGN_RIGHT},
           {2 * L + 6, 2 * L + 8, TV_COLOR_CRUISE_MISSRATE_TITLE, TV_COLOR_CRUISE_MISSRATE, TV_ALIGN_RIGHT},
           {2 * L + 9, 3 * L + 9, TV_COLOR_RELATIVE_TITLE, TV_COLOR_RELATIVE, TV_ALIGN_RIGHT},
           {3 * L + 10, 3 * L + 10, TV_COLOR_RELATIVETOTAL_TITLE, TV_COLOR_RELATIVETOTAL, TV_ALIGN_RIGHT},
           {3 * L + 11, 4 * L + 11, TV_COLOR_MISS_TITLE, TV_COLOR_MISS, TV_ALIGN_RIGHT},
           {4 * L + 12, 4 * L + 12, TV_COLOR_MISSTOTAL_TITLE, TV_COLOR_MISSTOTAL, TV_ALIGN_RIGHT},
           {4 * L + 13, 4 * L + 14, TV_COLOR_NOMISS_TITLE, TV_COLOR_NOMISS, TV_ALIGN_RIGHT}}};
}

// A range that is one row high or one column wide leaves that end out.
void SelectRange(clsGridObject& grid, int row, int col, int lastRow, int lastCol) {
  grid.SelectCell(row, col, lastRow == row ? -1 : lastRow, lastCol == col ? -1 : lastCol);
}

QString Text(const char* key) { return basTelvaneCommon::GetResourceText(QLatin1String(key)); }

QString RightFit(const QString& text, int width) { return Common::CbasGeneral::FitToWidth(text, width, true, true); }

// A rank of 1 to 3 marks the cell with that rank's colour.
void MarkRank(clsGridObject& grid, int row, int col, int rank) {
  if (rank < 1 || rank > 3) return;
  grid.SelectCell(row, col);
  // Counts on the three rank colours having consecutive numbers. The call moves the grid's
  // selection, which does no harm to the texts because they are set by row and column.
  grid.setCellBackColor(grid.Color(TV_COLOR_RANK1 + rank - 1));
}

}  // namespace

// Fills the grid with one column per runner and blocks of rows for times, ranks and analysis
// values. It is hidden while being filled, and stays hidden when there are no runners or no
// controls.
void clsGraphicControl::DrawGrid(clsAnalyzer& analyzer, clsGridObject& grid) {
  grid.setVisible(false);
  grid.Clear();
  const int runners = analyzer.Count();
  const int controls = analyzer.ControlCount;
  if (runners == 0 || controls == 0) return;
  // One leg more than controls, the last one leading to the finish.
  const int L = controls + 1;

  grid.setRows(4 * L + 15);
  grid.setCols(runners + 1);
  grid.setColWidth(0, 1230);
  for (int i = 1; i <= runners; ++i) grid.setColWidth(i, 1080);
  grid.setColAlignment(0, TV_ALIGN_CENTER);
  // Colours are laid over whole blocks first; MarkRank later overrides single cells, so this must
  // come before the runner loop.
  for (const GridBlock& block : GridBlocks(L)) {
    SelectRange(grid, block.first, 0, block.last, 0);
    grid.setCellBackColor(grid.Color(block.titleColor));
    SelectRange(grid, block.first, 1, block.last, runners);
    grid.setCellAlignment(block.alignment);
    grid.setCellBackColor(grid.Color(block.cellColor));
  }

  // With course data the label also gets the control numbers at both ends of the leg; without it
  // the plain leg name has to do.
  const auto legLabel = [&analyzer, controls](int leg) {
    const std::shared_ptr<clsCourseData>& course = analyzer.CourseData;
    return course ? basTelvaneCommon::FormatLegNameWithCodes(controls, true, leg, course->ControlNum(leg - 1),
                                                             course->ControlNum(leg))
                  : basTelvaneCommon::FormatLegName(controls, true, leg);
  };
  grid.setTextMatrix(0, 0, Text("RES_META_NAME"));
  grid.setTextMatrix(1, 0, Text("RES_META_CLUB"));
  grid.setTextMatrix(2, 0, Text("RES_META_RESULT"));
  grid.setTextMatrix(3, 0, Text("RES_META_PLACE"));
  grid.setTextMatrix(4, 0, Text("RES_META_SPLITS"));
  grid.setTextMatrix(L + 5, 0, Text("RES_META_ELAPSE"));
  grid.setTextMatrix(2 * L + 6, 0, Text("RES_META_ANALYSIS_RESULT") + QStringLiteral("(%)"));
  grid.setTextMatrix(2 * L + 7, 0, Text("RES_META_CRUISE_SPEED"));
  grid.setTextMatrix(2 * L + 8, 0, Text("RES_META_MISTAKE_RATE"));
  grid.setTextMatrix(2 * L + 9, 0, Text("RES_META_LEG_SPEED_INDEX") + QStringLiteral("(%)"));
  grid.setTextMatrix(3 * L + 10, 0, Text("RES_META_TOTAL"));
  grid.setTextMatrix(3 * L + 11, 0, Text("RES_META_MISTAKE"));
  grid.setTextMatrix(4 * L + 12, 0, Text("RES_META_TOTAL"));
  grid.setTextMatrix(4 * L + 13, 0, Text("RES_META_WITHOUT_MISTAKE_1"));
  grid.setTextMatrix(4 * L + 14, 0, Text("RES_META_WITHOUT_MISTAKE_2"));
  for (int j = 1; j <= L; ++j) {
    const QString label = legLabel(j);
    grid.setTextMatrix(4 + j, 0, label);
    grid.setTextMatrix(L + 5 + j, 0, basTelvaneCommon::FormatLegName(controls, false, j));
    grid.setTextMatrix(2 * L + 9 + j, 0, label);
    grid.setTextMatrix(3 * L + 11 + j, 0, label);
  }

  const QString hms = QStringLiteral("hh:nn:ss");
  for (int i = 1; i <= runners; ++i) {
    clsAnalyzedRunnerData& runner = *analyzer.Item(i);
    const std::shared_ptr<clsLapData>& record = runner.OtherData();
    grid.setTextMatrix(0, i, Common::CbasGeneral::RemoveSpaces(runner.RunnerName()));
    grid.setTextMatrix(1, i, Common::CbasGeneral::RemoveSpaces(runner.ClubName()));
    grid.setTextMatrix(2, i, runner.Result());
    // In a mixed set the place row starts with the runner's class, since the rank alone would not
    // tell it; otherwise with the record's RankFix.
    const QString placeMark = analyzer.DataSetIsMix ? record->ClassName() : record->RankFix;
    grid.setTextMatrix(3, i, placeMark + RightFit(runner.Rank(), 4));
    for (int j = 1; j <= L; ++j) {
      MarkRank(grid, 4 + j, i, runner.LapRank(j));
      // Rank and time are fitted to fixed widths of 4 and 7, so they form columns within the cell.
      grid.setTextMatrix(4 + j, i,
                         RightFit(runner.LapRankToString(j, false, true), 4) +
                             RightFit(runner.LapTimeToString(j, hms, true), 7));
    }
    for (int j = 1; j <= L; ++j) {
      MarkRank(grid, L + 5 + j, i, runner.ModifiedSplitRank(j));
      grid.setTextMatrix(L + 5 + j, i,
                         RightFit(runner.ModifiedSplitRankToString(j, false, true), 4) +
                             RightFit(runner.SplitTimeToString(j, hms, true), 7));
    }
    grid.setTextMatrix(2 * L + 7, i, runner.CruiseSpeed().ToString(QStringLiteral("#0.0")));
    grid.setTextMatrix(2 * L + 8, i, runner.MissRate().ToString(QStringLiteral("#0.0")));
    for (int j = 1; j <= L; ++j) grid.setTextMatrix(2 * L + 9 + j, i, runner.LapRelative(j).ToString());
    grid.setTextMatrix(3 * L + 10, i, runner.TotalTimeRelative().ToString());
    for (int j = 1; j <= L; ++j) grid.setTextMatrix(3 * L + 11 + j, i, RightFit(runner.MissTime(j).ToString(hms, true), 7));
    grid.setTextMatrix(4 * L + 12, i, RightFit(runner.MissTimeTotal().ToString(hms, true), 7));
    // The title takes two rows and the value stands beside the second; row 4 * L + 13 has no
    // runner text.
    grid.setTextMatrix(4 * L + 14, i, RightFit(runner.TotalTimeWithoutMiss().ToString(hms, true), 7));
  }
  // Reduces the selection left by the colouring to one cell, the first leg of the first runner.
  grid.SelectCell(5, 1);
  grid.setVisible(true);
}

// Builds the chart for one mode. The ratios enlarge it, and the positions from 0 to 1 choose which
// part of the enlarged chart the area shows. Runner settings survive when the data set is the
// same, so a caller can zoom or scroll by building again.
void clsGraphicControl::DrawChart(clsAnalyzer& analyzer, clsChartObject& chart, TvChartModeConst mode, float ratioX,
                                  float ratioY, float positionX, float positionY) {
  chart.SetAnalyzer(&analyzer);
  chart.ClearChart();
  const int legs = analyzer.ControlCount + 1;
  const int runners = analyzer.Count();
  // Has to precede the arrays below, whose size is fixed.
  if (legs > kMaxChartLegs)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));

  // Vertical scale.
  ratioY = std::max(1.0f, ratioY);
  positionY = std::clamp(positionY, 0.0f, 1.0f);
  chart.SetHeightOccupied(1 / ratioY);
  // The share of the enlarged height that lies above the area. With ratio 2 and position 1 it is
  // 0.5, and in an area 500 high offsetY is 2 * 500 * 0.5 = 500, so the lower half shows.
  const float shift = (ratioY - 1) * positionY / ratioY;
  const float areaHeight = chart.Height();
  const float offsetY = ratioY * areaHeight * shift;

  std::array<double, kMaxChartLegs + 1> topDays{};  // cumulative top-group time at each control
  for (int l = 1; l <= legs; ++l) topDays[l] = topDays[l - 1] + analyzer.GeneralData().UpperLapAverage(l);

  float k = 0;
  int top = 0;
  int bottom = 0;
  if (mode == TV_CHART_CRUISE_MISSRATE) {
    float largest = 0.01f;
    for (int i = 1; i <= runners; ++i) {
      auto runner = analyzer.Item(i);
      if (CountsForMissRate(*runner)) largest = std::max(largest, runner->MissRate().Value());
    }
    // The scale ends at the next whole percent, 50 at most: a largest rate of 0.234 gives 24. It
    // is at least 1, so the division below is defined.
    top = std::min(50, static_cast<int>(std::floor(100 * largest)) + 1);
    k = ratioY * areaHeight / top;
  } else if (mode == TV_CHART_CRUISE_HALFRATIO) {
    // Starting both at 1 keeps the 100 % line on the scale. Ratios from 0.934 to 1.087 give a
    // scale from 91 to 110.
    float smallest = 1;
    float largest = 1;
    for (int i = 1; i <= runners; ++i) {
      auto runner = analyzer.Item(i);
      const float first = runner->FirstHalfCruiseSpeed().Value();
      const float second = runner->SecondHalfCruiseSpeed().Value();
      // A zero speed means there is no value for that half, and dividing by it must be avoided.
      if (first == 0 || second == 0) continue;
      smallest = std::min(smallest, second / first);
      largest = std::max(largest, second / first);
    }
    bottom = static_cast<int>(std::floor(100 * smallest)) - 2;
    top = std::min(150, static_cast<int>(std::floor(100 * largest)) + 2);
    k = ratioY * areaHeight / static_cast<float>(top - bottom);
  } else if (mode == TV_CHART_QUILLON) {
    bottom = -100;
    top = 100;
    k = ratioY * areaHeight / 200;
  } else {
    const double total = Seconds(topDays[legs]);
    // The top group's total time fills the enlarged height. Without such times an hour stands in
    // for it, so that k stays finite.
    k = static_cast<float>(total != 0 ? ratioY * areaHeight / total : ratioY * areaHeight / 3600.0);
  }
  std::array<float, kMaxChartLegs + 1> entry{};
  // The first entry is the top of the scale in every mode; the others give the depth of the
  // controls and are read by the time charts. With a top-group total of 3600 s on a height of 600,
  // a control reached after 600 s lies at 100.
  entry[0] = -offsetY;
  if (mode != TV_CHART_CRUISE_MISSRATE)
    for (int l = 1; l <= legs; ++l) entry[l] = static_cast<float>(k * Seconds(topDays[l])) - offsetY;

  // Horizontal scale.
  ratioX = std::max(0.5f, ratioX);
  float position = std::clamp(positionX, 0.0f, 1.0f);
  float d = 0;
  float fullWidth = 0;
  double left = 0;
  double right = 0;
  double fromSeconds = 0;
  double toSeconds = 0;
  const float factor = ModeFactor(mode);
  if (mode == TV_CHART_CRUISE_MISSRATE || mode == TV_CHART_CRUISE_HALFRATIO) {
    // Ten chart units per percent at ratio 1.
    d = ratioX * 10;
    float smallest = 1;
    float largest = 1;
    for (int i = 1; i <= runners; ++i) {
      auto runner = analyzer.Item(i);
      const float cruise = runner->CruiseSpeed().Value();
      if (cruise == 0 || (mode == TV_CHART_CRUISE_MISSRATE && !CountsForMissRate(*runner))) continue;
      smallest = std::min(smallest, cruise);
      largest = std::max(largest, cruise);
    }
    left = std::floor(100.0 * smallest);
    right = std::min(300.0, std::floor(100.0 * largest) + 1);
    // Two percent are left free at each end. Speeds from 0.955 to 1.456 give 95 to 146 and, at
    // ratio 1, a width of (51 + 4) * 10 = 550.
    fullWidth = static_cast<float>((right - left + 4) * d);
  } else if (mode == TV_CHART_QUILLON) {
    left = -100;
    right = 104;
    // The map runs from -102 to 102, so at ratio 1 it fills the area's width exactly.
    d = ratioX * chart.Width() / 204;
    fullWidth = 204 * d;
  } else {
    // A fifth of a unit per second, or 12 units a minute at ratio 1.
    d = ratioX * 0.2f;
    if (mode == TV_CHART_NORMAL) {
      for (int i = 1; i <= runners; ++i)
        for (int l = 1; l <= legs; ++l) toSeconds = std::max(toSeconds, Seconds(analyzer.Item(i)->SplitTime(l)));
    } else if (mode == TV_CHART_REALTIME) {
      // Times of day are fractions of a day, so the search starts with the range turned round, 1
      // to 0, and the first start time sets both ends. If no runner has one, the range stays 0 to
      // 0.
      double from = 1;
      double to = 0;
      bool any = false;
      for (int i = 1; i <= runners; ++i) {
        auto runner = analyzer.Item(i);
        const double start = runner->StartTime();
        if (start == 0) continue;
        any = true;
        from = std::min(from, start);
        to = std::max(to, start);
        for (int l = 1; l <= legs; ++l) {
          const double sum = start + runner->SplitTime(l);
          if (runner->SplitTime(l) > 0 && sum > 0) {
            from = std::min(from, sum);
            to = std::max(to, sum);
          }
        }
      }
      if (any) {
        fromSeconds = Seconds(from);
        toSeconds = Seconds(to);
      }
    } else {
      for (int i = 1; i <= runners; ++i) {
        auto runner = analyzer.Item(i);
        for (int l = 1; l <= legs; ++l) {
          if (runner->SplitTime(l) <= 0) continue;
          // The gap to the scaled top-group time: 70 minutes against 60 is 600 s in the relative
          // mode and 240 s at 110 %. The range starts from 0, so the line of no gap stays within
          // it.
          const double value = Seconds(runner->SplitTime(l) - factor * topDays[l]);
          fromSeconds = std::min(fromSeconds, value);
          toSeconds = std::max(toSeconds, value);
        }
      }
    }
    // The extra 240 s are 120 s of margin on each side; the offset o below puts the first of them
    // on the left.
    fullWidth = static_cast<float>(d * (toSeconds - fromSeconds + 240));
  }
  // A chart narrower than the area has nothing to scroll, and a position above 0 would push it to
  // the right.
  if (fullWidth < chart.Width()) position = 0;
  if (chart.AutoSize) chart.SetChartWidth(fullWidth);
  // Read again, since AutoSize may just have changed the width.
  const float areaWidth = chart.Width();
  chart.SetWidthOccupied(fullWidth == 0 ? 1.0f : areaWidth / fullWidth);
  float o = 0;
  if (IsTimeChart(mode)) {
    // At position 0 the earliest time lies 120 s inside the left edge, at position 1 the latest
    // one 120 s inside the right edge.
    o = static_cast<float>(position * (areaWidth - fullWidth) - d * (fromSeconds - 120));
    // Extends the scale to the right edge, so that the lines also cover an area wider than the
    // data.
    if (d * toSeconds + o < areaWidth) toSeconds = std::floor((areaWidth - o) / d);
  } else {
    o = mode == TV_CHART_QUILLON ? position * (areaWidth - fullWidth) + 102 * d
                                 : static_cast<float>(position * (areaWidth - fullWidth) - (left - 2) * d);
    if (right * d + o < areaWidth) right = (areaWidth - o) / d;
  }

  // Scale lines and labels.
  if (mode == TV_CHART_CRUISE_MISSRATE || mode == TV_CHART_CRUISE_HALFRATIO) {
    const bool missRate = mode == TV_CHART_CRUISE_MISSRATE;
    for (int r = missRate ? 0 : bottom; r <= top; ++r) {
      const float y = static_cast<float>(missRate ? k * r : (r - bottom) * k) + entry[0];
      if (r % 2 != 0) {
        AcrossLine(chart, y, kGridLine);
        continue;
      }
      AcrossLine(chart, y, r % 10 == 0 ? kTenthLine : kGridLine);
      // Labels too near the top are left out, because the scale's title stands at 5 there. The
      // half ratio has a second title line at 17 and so keeps 30 free.
      if (missRate && y >= 20) SideLabels(chart, QString::number(r), y);
      if (!missRate && y >= 30) SideLabels(chart, QString::number(r) + QLatin1Char('%'), y);
    }
    if (missRate) {
      SideLabels(chart, basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_MISTAKE_RATE")), 5);
    } else {
      SideLabels(chart, QStringLiteral("\u5F8C\u5DE1\u884C\u3000"), 5);
      SideLabels(chart, QStringLiteral("\uFF0F\u524D\u5DE1\u884C"), 17);
    }
    for (int c = static_cast<int>(left) - 1; c <= right; ++c) {
      const float x = d * c + o;
      // The last 60 units get no numbers, as the title is centred 25 units from the right edge.
      if (c % 10 == 0 && x <= areaWidth - 60) {
        DownLine(chart, x, kMajorLine);
        TopBottomLabels(chart, QString::number(c), x);
      } else {
        DownLine(chart, x, kMinorLine);
      }
    }
    TopBottomLabels(chart, basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_CRUISE_SPEED")),
                    areaWidth - 25);
  } else if (mode == TV_CHART_QUILLON) {
    for (int r = -100; r <= 100; ++r) {
      // Zero is skipped here and drawn after the loops, so that the black axes lie over the grid.
      if (r == 0 || r % 2 != 0) continue;
      const float y = (r + 100) * k + entry[0];
      AcrossLine(chart, y, r % 10 == 0 ? kGridLine : kMapMinorLine);
      if (r % 10 == 0) SideLabels(chart, QString::number(r), y);
    }
    for (int c = -100; c <= right; ++c) {
      if (c == 0 || c % 2 != 0) continue;
      const float x = d * c + o;
      DownLine(chart, x, c % 10 == 0 ? kGridLine : kMapMinorLine);
      if (c % 10 == 0) TopBottomLabels(chart, QString::number(c), x);
    }
    const float zeroY = 100 * k + entry[0];
    AcrossLine(chart, zeroY, 0);
    SideLabels(chart, QStringLiteral("0"), zeroY);
    // With c = 0 the column formula leaves just o, the place of the vertical axis.
    DownLine(chart, o, 0);
    TopBottomLabels(chart, QStringLiteral("0"), o);
  } else {
    for (int l = 0; l <= legs; ++l) {
      AcrossLine(chart, entry[l], kGridLine);
      SideLabels(chart, l == 0 ? QStringLiteral("S") : l == legs ? QStringLiteral("F") : QString::number(l), entry[l]);
    }
    const double last = std::floor(toSeconds / 60 + 1) * 60;
    // Begins on a whole minute, so that the ten-minute test can hit, and early enough for the left
    // margin: -90 gives -120 - 120 = -240. Lines outside the area are dropped by AddBackLine.
    for (double t = std::floor(fromSeconds / 60) * 60 - 120; t <= last; t += 60) {
      const float x = static_cast<float>(d * t + o);
      if (std::fmod(t, 600.0) == 0) {
        DownLine(chart, x, kMajorLine);
        TopBottomLabels(chart, HoursMinutes(t), x);
      } else {
        DownLine(chart, x, kMinorLine);
      }
    }
  }

  // Stores the values in use after limiting; PositionY thus reports the share hidden above the
  // area, not the position passed in.
  chart.SetChartState(mode, ratioX, ratioY, position, shift);

  // One line or point per runner.
  for (int i = 1; i <= runners; ++i) {
    auto runner = analyzer.Item(i);
    if (IsTimeChart(mode)) {
      const double start = runner->StartTime();
      if (mode == TV_CHART_REALTIME && start == 0) continue;
      // A runner starts at the time of day in the real-time chart and at time zero, which lies at
      // o, in the others.
      float prevX = mode == TV_CHART_REALTIME ? static_cast<float>(d * Seconds(start) + o) : o;
      float prevY = entry[0];
      for (int l = 1; l <= legs; ++l) {
        const double t = runner->ModifiedSplitTime(l);
        // A missing time ends the line here, since the next segment would have no start; the legs
        // drawn so far remain.
        if (t <= 0) break;
        const double seconds = mode == TV_CHART_NORMAL     ? Seconds(t)
                               : mode == TV_CHART_REALTIME ? Seconds(start + t)
                                                           : Seconds(t - factor * topDays[l]);
        const float x = static_cast<float>(d * seconds + o);
        chart.AddRunnerLine(prevX, prevY, x, entry[l], i);
        prevX = x;
        prevY = entry[l];
      }
    } else if (mode == TV_CHART_CRUISE_MISSRATE) {
      const float cruise = runner->CruiseSpeed().Value();
      const float rate = runner->MissRate().Value();
      if (cruise != 0 && rate != 0) chart.AddRunnerPoint(100 * cruise * d + o, 100 * rate * k + entry[0], i);
    } else if (mode == TV_CHART_CRUISE_HALFRATIO) {
      const float cruise = runner->CruiseSpeed().Value();
      const float first = runner->FirstHalfCruiseSpeed().Value();
      const float second = runner->SecondHalfCruiseSpeed().Value();
      if (cruise != 0 && first != 0 && second != 0)
        chart.AddRunnerPoint(100 * cruise * d + o, (100 * second / first - bottom) * k + entry[0], i);
    } else if (Platform::DateText::IsDate(runner->Result())) {
      chart.AddRunnerPoint(static_cast<float>(d * runner->QuillonX() + o),
                           static_cast<float>((runner->QuillonY() + 100) * k + entry[0]), i);
    }
  }
}

void clsGraphicControl::PrintAnalysis(clsAnalyzer& analyzerObject, clsPrintBook& printBookObject,
                                      TvPrintAnalysisModeConst printAnalysisMode, bool printNewPage,
                                      float autoReduction, bool printTime, double printTimeValue) {
  // Holding the root here keeps its settings alive while printing. Without a root a settings store
  // is built for this call; it is declared outside the expression so that the reference stays
  // valid until Print returns.
  const std::shared_ptr<clsTelvane2> root = clsTelvane2::Current();
  std::optional<clsConfigControl> ownStore;
  const clsConfigControl& config = root ? root->ConfigControl() : ownStore.emplace();
  AnalysisPrintLayout(analyzerObject, printBookObject, config, printAnalysisMode)
      .Print(printNewPage, autoReduction, printTime, printTimeValue);
}

// Hands the records to a layout object that lives for this call only.
void clsGraphicControl::PrintResult(clsResultsHolder& resultsHolderObject,
                                    clsPrintBook& printBookObject, float lineInterval,
                                    bool printNewPage, bool printId, bool printAge) {
  ResultPrintLayout(resultsHolderObject, printBookObject)
      .Print(lineInterval, printNewPage, printId, printAge);
}

}  // namespace Telvane2
