/*
 * Collects the lines, points and labels of a split chart and paints them on a picture box or a
 * print book. The target has to be set first, because that gives the area size the Add functions
 * test against; the builder then attaches the analyzer, clears the chart and feeds it. Runner
 * settings sit in a vector with one entry per runner and are read while drawing, so a colour can
 * change without a rebuild. Stored co-ordinates count from the area's top left corner: DrawChart
 * adds the margins, MousePointRunnerIndex takes them off.
 */
#include "lapanalysis/charts/clsChartObject.h"

#include <algorithm>
#include <cmath>

#include "common/CbasGeneralText.h"
#include "common/CclsSplit.h"
#include "common/ComponentFactory.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/charts/clsChartWrapper.h"
#include "lapanalysis/charts/clsPictureBox.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/print/clsPrintBook.h"
#include "platform/RuntimeError.h"

namespace Telvane2 {

ORVIK_REGISTER_COMPONENT(Telvane2, clsChartObject, [] { return std::make_shared<clsChartObject>(); });

namespace {

// Returned by the crossing functions for a line parallel to the edge, where the slope would divide
// by zero.
constexpr float kFarOutside = 1000000.0f;
constexpr float kNoDistance = 9999.0f;
constexpr float kPickDistance = 6.0f;

}  // namespace

// ---- runner settings ----

clsChartObject::RunnerSetting& clsChartObject::SettingAt(int runnerIndex) {
  // Going through the const overload keeps the range check in one place; the cast is valid because
  // this object is not const here.
  return const_cast<RunnerSetting&>(std::as_const(*this).SettingAt(runnerIndex));
}

const clsChartObject::RunnerSetting& clsChartObject::SettingAt(int runnerIndex) const {
  // Indices count from 1, so runner 1 is settings_[0]. While the vector is empty, index 1 raises
  // too.
  if (runnerIndex < 1 || runnerIndex > static_cast<int>(settings_.size()))
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
  return settings_[static_cast<size_t>(runnerIndex - 1)];
}

void clsChartObject::ClearRunnerSetting() {
  if (analyzer_ == nullptr) return;
  // Replaces the whole vector, so its size follows the analyzer's present count again. The zero
  // width in a fresh entry selects the default style in GetRunnerStyle.
  settings_.assign(static_cast<size_t>(analyzer_->Count()), RunnerSetting{});
}

void clsChartObject::SetRunnerSetting(int runnerIndex, int foreColor, int drawWidth, int flag) {
  if (analyzer_ == nullptr) return;
  RunnerSetting& setting = SettingAt(runnerIndex);
  setting.foreColor = foreColor;
  setting.drawWidth = drawWidth;
  setting.flag = flag;
}

void clsChartObject::GetRunnerSetting(int runnerIndex, int& foreColor, int& drawWidth, int& flag) const {
  // Without an analyzer the caller's variables keep the values they came with.
  if (analyzer_ == nullptr) return;
  const RunnerSetting& setting = SettingAt(runnerIndex);
  foreColor = setting.foreColor;
  drawWidth = setting.drawWidth;
  flag = setting.flag;
}

void clsChartObject::SetRunnerSetting2(int runnerIndex, int backLineColor, int backLineWidth) {
  if (analyzer_ == nullptr) return;
  RunnerSetting& setting = SettingAt(runnerIndex);
  setting.backLineColor = backLineColor;
  setting.backLineWidth = backLineWidth;
}

void clsChartObject::GetRunnerSetting2(int runnerIndex, int& backLineColor, int& backLineWidth) const {
  if (analyzer_ == nullptr) return;
  const RunnerSetting& setting = SettingAt(runnerIndex);
  backLineColor = setting.backLineColor;
  backLineWidth = setting.backLineWidth;
}

// Resolves what a runner is drawn with: a stored width of -1 hides the runner, 0 asks for the
// default look, other widths bring the stored colour, width and flag. There is no analyzer test
// here, so an index without an entry raises.
void clsChartObject::GetRunnerStyle(int runnerIndex, int& color, int& width, int& flag) const {
  const RunnerSetting& setting = SettingAt(runnerIndex);
  // Colour and flag are left untouched. DrawChart starts flag at -1, so a hidden runner matches
  // neither drawing pass and gets no back line.
  if (setting.drawWidth == -1) {
    width = 0;
    return;
  }
  if (setting.drawWidth != 0) {
    color = setting.foreColor;
    width = setting.drawWidth;
    flag = setting.flag;
    return;
  }
  static constexpr int kDefaultColors[6] = {0x80A0A0, 0xA0A080, 0xA080A0, 0x8080C0, 0x80C080, 0xC08080};
  flag = 0;
  switch (runnerIndex) {
    case 1: color = 0x0000FF; width = 2; break;
    case 2: color = 0xFF0000; width = 2; break;
    case 3: color = 0x008000; width = 2; break;
    // Later runners share six colours by remainder: runner 9 takes entry 3, and so does runner 15.
    default: color = kDefaultColors[runnerIndex % 6]; width = 1;
  }
}

// ---- target and state ----

void clsChartObject::SetPrintBookObject(clsPrintBook* printBook) {
  // Dropping the other target leaves at most one set. A null book returns before the size is
  // computed, so the old area stays. A book 200 units wide gives 3 * 200 - 104 = 496.
  printBook_ = printBook;
  pictureBox_ = nullptr;
  if (printBook_ == nullptr) return;
  width_ = 3 * printBook_->Width() - 104;
  height_ = 3 * printBook_->Height() - 104;
}

void clsChartObject::SetPictureObject(clsPictureBox* pictureBox) {
  pictureBox_ = pictureBox;
  printBook_ = nullptr;
  if (pictureBox_ == nullptr) return;
  pictureBox_->SetBackColor(0xFFFFFF);
  // The size is copied, so a picture resized elsewhere has to be set again before the next build.
  width_ = static_cast<float>(pictureBox_->ScaleWidth()) - 104;
  height_ = static_cast<float>(pictureBox_->ScaleHeight()) - 100;
}

void clsChartObject::SetChartWidth(float newWidth) {
  if (pictureBox_ == nullptr) return;
  // The outer width may use another unit or include a border, so the wanted width is scaled by the
  // present ratio: outer 1500 for scale 100 is 15, and a chart of 396 then asks for 15 * 500 =
  // 7500. The area is read back afterwards because the outer width was rounded to a whole number.
  const double outerPerScale = static_cast<double>(pictureBox_->OuterWidth()) / pictureBox_->ScaleWidth();
  pictureBox_->SetOuterWidth(static_cast<int>(std::lround(outerPerScale * (newWidth + 104))));
  width_ = static_cast<float>(pictureBox_->ScaleWidth()) - 104;
}

// Forgets the primitives and the view state but keeps the target, the area size, the analyzer and
// the runner settings, so a rebuilt chart looks the same.
void clsChartObject::ClearChart() {
  runnerLines_.clear();
  runnerPoints_.clear();
  backLines_.clear();
  edgeLabels_.clear();
  chartMode_ = TV_CHART_NORMAL;
  ratioX_ = ratioY_ = 1;
  positionX_ = positionY_ = 0;
}

void clsChartObject::SetChartState(TvChartModeConst chartMode, float ratioX, float ratioY, float positionX,
                                   float positionY) {
  chartMode_ = chartMode;
  ratioX_ = ratioX;
  ratioY_ = ratioY;
  positionX_ = positionX;
  positionY_ = positionY;
}

void clsChartObject::SetAnalyzer(clsAnalyzer* analyzer) {
  // Compares with the remembered name and count, not with the old object, so the same analyzer
  // refilled with other data is noticed as well. A different count must reset the settings, since
  // the vector needs one entry per runner. Detaching with null makes the next attach start afresh.
  const bool sameDataSet = analyzer_ != nullptr && analyzer != nullptr &&
                           analyzer->DataSetName() == lastDataSetName_ && analyzer->Count() == lastRunnerCount_;
  analyzer_ = analyzer;
  if (sameDataSet || analyzer_ == nullptr) return;
  settings_.assign(static_cast<size_t>(analyzer_->Count()), RunnerSetting{});
  lastDataSetName_ = analyzer_->DataSetName();
  lastRunnerCount_ = analyzer_->Count();
}

// ---- primitives ----

void clsChartObject::InsertByRunner(std::vector<clsChartLine>& list, const clsChartLine& line) {
  // lower_bound finds the first entry of this runner, so the new one goes in front of it. Walking
  // the list backwards, as DrawChart does, therefore gives high runner indices first and, within a
  // runner, the oldest entry first.
  const auto at = std::lower_bound(list.begin(), list.end(), line.RunnerIndex,
                                   [](const clsChartLine& entry, int index) { return entry.RunnerIndex < index; });
  list.insert(at, line);
}

void clsChartObject::AddBackLine(float x1, float y1, float x2, float y2, qint32 lineColor) {
  // A line is dropped whole, not cut. The start is tested against the left and top edges and the
  // end against the right and bottom ones, so callers pass the left or upper end first.
  if (x1 < 0 || y1 < 0 || x2 > width_ || y2 > height_) return;
  backLines_.push_back(clsChartLine{x1, y1, x2, y2, 0, lineColor, 0});
}

void clsChartObject::AddRunnerPoint(float x, float y, int runnerIndex) {
  if (x < 0 || x > width_ || y < 0 || y > height_) return;
  // Start and end are equal, which DistanceToSegment takes as a plain point.
  InsertByRunner(runnerPoints_, clsChartLine{x, y, x, y, runnerIndex, 0, 0});
}

void clsChartObject::AddEdgeLabel(const QString& expression, int edgeStatus, float position, qint32 charColor) {
  // Top and bottom labels are placed along the width, left and right ones along the height. An
  // unknown edge passes both tests and is skipped in DrawChart.
  if ((edgeStatus == 1 || edgeStatus == 2) && (position < 0 || position > width_)) return;
  if ((edgeStatus == 4 || edgeStatus == 8) && (position < 0 || position > height_)) return;
  edgeLabels_.push_back(clsChartChar{expression, position, edgeStatus, charColor});
}

float clsChartObject::LineXAtY(float x1, float y1, float x2, float y2, float y) {
  if (y1 == y2) return kFarOutside;
  // Follows the slope from the end point: for (10, -20) to (50, 60) and y = 0 this is 50 + 0.5 *
  // (0 - 60) = 20.
  return x2 + (x1 - x2) / (y1 - y2) * (y - y2);
}

float clsChartObject::LineYAtX(float x1, float y1, float x2, float y2, float x) {
  if (x1 == x2) return kFarOutside;
  return y2 + (y1 - y2) / (x1 - x2) * (x - x2);
}

// Cuts a leg segment to the area and records the edges it was cut at, which later decide where the
// runner's name is printed. The start is handled against the top and left edges, the end against
// the bottom and right ones, so segments are expected to run downwards. In an area 400 by 300,
// (100, -50) to (200, 50) is stored as (150, 0) to (200, 50) with edge 1.
void clsChartObject::AddRunnerLine(float x1, float y1, float x2, float y2, int runnerIndex) {
  const float w = width_;
  const float h = height_;
  int edges = 0;
  // Both ends on or beyond the same side means nothing of the segment shows.
  if ((x1 <= 0 && x2 <= 0) || (y1 <= 0 && y2 <= 0) || (x1 >= w && x2 >= w) || (y1 >= h && y2 >= h)) return;
  if (x1 > 0 && x2 < w && y1 > 0 && y2 < h) {
    // The last leg may miss the bottom by a rounding error, so an end within 0.1 of it still
    // counts as touching and gets its name below.
    edges = std::fabs(y2 - h) < 0.1f ? 2 : 0;
  } else {
    // The start moves onto the top or left edge.
    if (x1 == 0 && y1 == 0) {
      edges = 1;
    } else if (x1 >= 0 && y1 <= 0) {
      // A start exactly on the top edge comes here too and stays in place; that is how a first leg
      // beginning at y = 0 gets its name above the chart.
      const float xc = LineXAtY(x1, y1, x2, y2, 0);
      if (xc >= w) return;
      x1 = xc;
      y1 = 0;
      edges = 1;
    } else if (x1 <= 0 && y1 >= 0) {
      const float yc = LineYAtX(x1, y1, x2, y2, 0);
      if (yc >= h) return;
      x1 = 0;
      y1 = yc;
      edges = 4;
    } else if (x1 < 0 && y1 < 0) {
      const float xc = LineXAtY(x1, y1, x2, y2, 0);
      const float yc = LineYAtX(x1, y1, x2, y2, 0);
      // A start beyond the corner may enter through either edge, so both crossings are computed
      // and the one inside the area wins; the corner itself counts as top.
      if (xc == 0 && yc == 0) {
        x1 = 0;
        y1 = 0;
        edges = 1;
      } else if (xc >= 0 && xc < w) {
        x1 = xc;
        y1 = 0;
        edges = 1;
      } else if (yc >= 0 && yc < h) {
        x1 = 0;
        y1 = yc;
        edges = 4;
      } else {
        return;
      }
    }
    // The end moves onto the bottom or right edge.
    if (x2 == w && y2 == h) {
      // The edge bits are added to those of the start, since one segment can be cut at both ends.
      // The crossings below use the moved start, which lies on the same line.
      edges |= 2;
    } else if (x2 <= w && y2 >= h) {
      const float xc = LineXAtY(x1, y1, x2, y2, h);
      if (xc <= 0) return;
      x2 = xc;
      y2 = h;
      edges |= 2;
    } else if (x2 >= w && y2 <= h) {
      const float yc = LineYAtX(x1, y1, x2, y2, w);
      if (yc <= 0) return;
      x2 = w;
      y2 = yc;
      edges |= 8;
    } else if (x2 > w && y2 > h) {
      const float xc = LineXAtY(x1, y1, x2, y2, h);
      const float yc = LineYAtX(x1, y1, x2, y2, w);
      if (xc == w && yc == h) {
        x2 = w;
        y2 = h;
        edges |= 2;
      } else if (xc > 0 && xc <= w) {
        x2 = xc;
        y2 = h;
        edges |= 2;
      } else if (yc > 0 && yc <= h) {
        x2 = w;
        y2 = yc;
        edges |= 8;
      } else {
        return;
      }
    }
  }
  InsertByRunner(runnerLines_, clsChartLine{x1, y1, x2, y2, runnerIndex, 0, edges});
}

// ---- hit test ----

float clsChartObject::DistanceToSegment(float px, float py, float x1, float y1, float x2, float y2) {
  const auto distance = [px, py](float x, float y) {
    const double d = std::sqrt(static_cast<double>(px - x) * (px - x) + static_cast<double>(py - y) * (py - y));
    // An overflowing distance becomes a large finite one, so it cannot win in the hit test.
    return std::isfinite(d) ? static_cast<float>(d) : kNoDistance;
  };
  if (x1 == x2 && y1 == y2) return distance(x1, y1);
  // Both slopes are needed: a horizontal or vertical segment has no distance.
  if (x1 == x2 || y1 == y2) return kNoDistance;
  const float m = (y2 - y1) / (x2 - x1);
  const float n = (x2 - x1) / (y2 - y1);
  if (m + n == 0) return kNoDistance;
  // Foot of the perpendicular from the point, with m the slope and n its inverse. For (0, 0) to
  // (10, 10) and the point (6, 0) the foot is (3, 3), at a distance of about 4.24.
  const float fx = (m * x1 + (py - y1) + n * px) / (m + n);
  const float fy = py + n * (px - fx);
  // A foot outside the segment does not count; the distance then goes to the end lying on that
  // side.
  if ((fx >= x1 && fx <= x2) || (fx >= x2 && fx <= x1)) return distance(fx, fy);
  if ((fx <= x1 && x1 <= x2) || (fx >= x1 && x2 <= x1)) return distance(x1, y1);
  return distance(x2, y2);
}

int clsChartObject::MousePointRunnerIndex(float x, float y) const {
  // Takes the margins off and pulls the position into the area, so a point in the margin counts as
  // the nearest edge point: y = 48 becomes -2 and then 0. The inner max keeps the bounds in order
  // when a small target gives a negative area size, as std::clamp requires.
  x = std::clamp(x - kOffsetX, 0.0f, std::max(0.0f, width_));
  y = std::clamp(y - kOffsetY, 0.0f, std::max(0.0f, height_));
  float best = kPickDistance;
  int answer = 0;
  for (const auto* list : {&runnerLines_, &runnerPoints_}) {
    for (const clsChartLine& entry : *list) {
      const float d = DistanceToSegment(x, y, entry.X1, entry.Y1, entry.X2, entry.Y2);
      // A tie keeps the earlier hit: lines before points, and within a list the lower runner
      // index, which is also the one painted on top.
      if (d < best) {
        answer = entry.RunnerIndex;
        best = d;
      }
    }
  }
  return answer;
}

// ---- drawing ----

QString clsChartObject::RunnerLabelName(int runnerIndex) const {
  const auto runner = analyzer_ ? analyzer_->Item(runnerIndex) : nullptr;
  if (!runner)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
  return runner->RunnerName();
}

void clsChartObject::DrawChart() const {
  if (pictureBox_ == nullptr && printBook_ == nullptr) return;
  const float ox = kOffsetX;
  const float oy = kOffsetY;
  // Attaching the picture box clears it, so the whole chart is painted anew on each call.
  clsChartWrapper surface;
  if (pictureBox_)
    surface.SetPictureBoxObject(pictureBox_);
  else
    surface.SetPrintBookObject(printBook_);
  surface.SetDrawWidth(1);
  const float h = surface.TextHeight(QStringLiteral("\u3000"));

  for (const clsChartLine& line : backLines_) {
    surface.SetForeColor(line.LineColor);
    surface.DrawLine(line.X1 + ox, line.Y1 + oy, line.X2 + ox, line.Y2 + oy);
  }

  // Emphasised runners' back lines lie beneath everything of the runners.
  for (auto it = runnerLines_.rbegin(); it != runnerLines_.rend(); ++it) {
    int color = 0, width = 0, flag = -1;
    GetRunnerStyle(it->RunnerIndex, color, width, flag);
    const RunnerSetting& setting = SettingAt(it->RunnerIndex);
    // Back lines belong to runners with flag 1 alone; the value -1 left by a hidden runner fails
    // here.
    if (flag != 1 || setting.backLineWidth == 0) continue;
    surface.SetForeColor(setting.backLineColor);
    surface.SetDrawWidth(static_cast<float>(setting.backLineWidth));
    surface.DrawLine(it->X1 + ox, it->Y1 + oy, it->X2 + ox, it->Y2 + oy);
  }
  surface.SetFillStyle(0);
  for (auto it = runnerPoints_.rbegin(); it != runnerPoints_.rend(); ++it) {
    int color = 0, width = 0, flag = -1;
    GetRunnerStyle(it->RunnerIndex, color, width, flag);
    const RunnerSetting& setting = SettingAt(it->RunnerIndex);
    if (flag != 1 || setting.backLineWidth == 0) continue;
    surface.SetForeColor(setting.backLineColor);
    surface.SetFillColor(setting.backLineColor);
    // One unit larger than the back line width, as the runner's own circle is than the pen width:
    // widths 5 and 2 give radii 6 and 3, leaving a rim of 3.
    surface.DrawCircle(it->X1 + ox, it->Y1 + oy, static_cast<float>(setting.backLineWidth + 1));
  }
  surface.SetFillStyle(1);

  const bool japanese = basTelvaneCommon::IsJapanese();
  // Pass 0 paints plain runners and pass 1 emphasised ones, so the latter lie on top whatever
  // their index. Within a pass the backward walk paints runner 1 last.
  for (int pass = 0; pass <= 1; ++pass) {
    for (auto it = runnerLines_.rbegin(); it != runnerLines_.rend(); ++it) {
      int color = 0, width = 0, flag = -1;
      GetRunnerStyle(it->RunnerIndex, color, width, flag);
      if (flag != pass || width <= 0) continue;
      surface.SetForeColor(color);
      surface.SetDrawWidth(static_cast<float>(width));
      surface.DrawLine(it->X1 + ox, it->Y1 + oy, it->X2 + ox, it->Y2 + oy);
      const QString label = Common::CbasGeneral::RemoveSpaces(RunnerLabelName(it->RunnerIndex));
      const QString three = label.left(3);
      if (it->EdgeStatus & 1) {
        for (int k = 1; k <= 3; ++k) {
          surface.SetCurrentX(it->X1 + ox - 5);
          // Three characters stand below each other at 4, 3 and 2 text heights above the area,
          // leaving the lowest row to the scale labels. A shorter name yields empty strings for
          // the missing ones.
          surface.SetCurrentY(oy - (5 - k) * h);
          surface.PrintText(label.mid(k - 1, 1));
        }
      }
      if (it->EdgeStatus & 2) {
        for (int k = 1; k <= 3; ++k) {
          surface.SetCurrentX(it->X2 + ox - 5);
          surface.SetCurrentY(height_ + oy + k * h);
          surface.PrintText(label.mid(k - 1, 1));
        }
      }
      if (it->EdgeStatus & 8) {
        // The 14 units keep the name clear of the scale label, which starts 3 units outside the
        // edge.
        surface.SetCurrentX(width_ + ox + 14);
        surface.SetCurrentY(it->Y2 + oy - h / 2 + 1);
        surface.PrintText(three);
      }
      if (it->EdgeStatus & 4) {
        surface.SetCurrentX(ox - surface.TextWidth(three) - 14);
        surface.SetCurrentY(it->Y1 + oy - h / 2 + 1);
        surface.PrintText(three);
      }
    }
    surface.SetFillStyle(0);
    for (auto it = runnerPoints_.rbegin(); it != runnerPoints_.rend(); ++it) {
      int color = 0, width = 0, flag = -1;
      GetRunnerStyle(it->RunnerIndex, color, width, flag);
      if (flag != pass || width <= 0) continue;
      surface.SetForeColor(color);
      surface.SetFillColor(color);
      const QString name = RunnerLabelName(it->RunnerIndex);
      QString label;
      if (japanese) {
        label = Common::CbasGeneral::RemoveSpaces(name).left(3);
      } else {
        Common::CclsSplit words;
        words.setExpression(QStringLiteral(" "), name);
        // Outside Japanese the label is the first word's initial and a dot, followed by the text
        // AfterValue returns from index 1.
        label = words.Value(0).left(1) + QLatin1Char('.') + words.AfterValue(1, QStringLiteral(" "));
      }
      surface.DrawCircle(it->X1 + ox, it->Y1 + oy, static_cast<float>(width + 1));
      if (width == 1 || width == 2) {
        surface.SetCurrentX(it->X1 + ox + 2);
        surface.SetCurrentY(it->Y1 + oy - h - 2);
      }
      surface.PrintText(label);
    }
    surface.SetFillStyle(1);
  }

  surface.SetDrawWidth(1);
  surface.SetForeColor(0);
  for (const clsChartChar& text : edgeLabels_) {
    surface.SetForeColor(text.CharColor);
    const float w = surface.TextWidth(text.Expression);
    float x = 0;
    float y = 0;
    switch (text.EdgeStatus) {
      case 1: x = text.Position + ox - w / 2 + 1; y = oy - h + 1; break;
      case 2: x = text.Position + ox - w / 2 + 1; y = height_ + oy + 1; break;
      case 4: x = ox - w - 1; y = text.Position - h / 2 + oy; break;
      case 8: x = width_ + ox + 3; y = text.Position - h / 2 + oy; break;
      // A label with an unknown edge has no place and is left out.
      default: continue;
    }
    surface.SetCurrentX(x);
    surface.SetCurrentY(y);
    surface.PrintText(text.Expression);
  }
  // The frame comes last and so covers the ends of lines that touch the edge; EndDraw then
  // finishes the page of a print book.
  surface.DrawBox(ox, oy, width_ + ox, height_ + oy);
  surface.EndDraw();
}

}  // namespace Telvane2
