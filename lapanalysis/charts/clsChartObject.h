#pragma once

#include <QString>
#include <vector>

#include "lapanalysis/charts/clsChartChar.h"
#include "lapanalysis/charts/clsChartLine.h"
#include "lapanalysis/model/TelvaneConstants.h"

namespace Telvane2 {

class clsAnalyzer;
class clsPictureBox;
class clsPrintBook;

// One split chart of an analysed data set: the primitives the chart builder
// (clsGraphicControl::DrawChart) feeds it, in chart-area co-ordinates, and
// the runner settings (colour, pen width, emphasis, back line) a caller sets
// between building and drawing. DrawChart renders the primitives on the
// target with margins of 52 (left) and 50 (top); MousePointRunnerIndex maps
// a target position back to the runner under it. Created by hosts by the
// name "Telvane2.clsChartObject".
class clsChartObject {
 public:
  static constexpr float kOffsetX = 52;
  static constexpr float kOffsetY = 50;

  bool AutoSize = false;

  float RatioX() const { return ratioX_; }
  float RatioY() const { return ratioY_; }
  float PositionX() const { return positionX_; }
  float PositionY() const { return positionY_; }
  TvChartModeConst ChartMode() const { return chartMode_; }

  // The runner-setting members do nothing while no analyzer is attached; an
  // index outside 1 to its runner count raises
  // Platform::RuntimeError(SubscriptOutOfRange).
  void ClearRunnerSetting();
  void SetRunnerSetting(int runnerIndex, int foreColor, int drawWidth, int flag);
  void GetRunnerSetting(int runnerIndex, int& foreColor, int& drawWidth, int& flag) const;
  void SetRunnerSetting2(int runnerIndex, int backLineColor, int backLineWidth);
  void GetRunnerSetting2(int runnerIndex, int& backLineColor, int& backLineWidth) const;

  // The picture becomes the target (pixels, white); the area is its size less
  // 104 across and 100 down. The caller keeps the picture alive.
  void SetPictureObject(clsPictureBox* pictureBox);
  // The book's current page becomes the target (three chart units a virtual
  // unit); the area is three times the book's size less 104 each way.
  // Drawing ends the page. The caller keeps the book alive.
  void SetPrintBookObject(clsPrintBook* printBook);

  float Width() const { return width_; }
  float Height() const { return height_; }
  float WidthOccupied() const { return widthOccupied_; }
  float HeightOccupied() const { return heightOccupied_; }

  // The runner whose line or point lies within 6 units of the target position; 0 for none.
  int MousePointRunnerIndex(float x, float y) const;
  void DrawChart() const;

  // --- used inside the library: the chart builder, the site export ---
  void ClearChart();
  void SetChartState(TvChartModeConst chartMode, float ratioX, float ratioY, float positionX, float positionY);
  // Keeps the runner settings when the data set (name and runner count) is the same.
  void SetAnalyzer(clsAnalyzer* analyzer);
  clsAnalyzer* Analyzer() const { return analyzer_; }
  // Widens a picture target to the whole chart width.
  void SetChartWidth(float newWidth);
  void SetWidthOccupied(float value) { widthOccupied_ = value; }
  void SetHeightOccupied(float value) { heightOccupied_ = value; }
  void AddRunnerLine(float x1, float y1, float x2, float y2, int runnerIndex);
  void AddBackLine(float x1, float y1, float x2, float y2, qint32 lineColor);
  void AddRunnerPoint(float x, float y, int runnerIndex);
  void AddEdgeLabel(const QString& expression, int edgeStatus, float position, qint32 charColor);
  void GetRunnerStyle(int runnerIndex, int& color, int& width, int& flag) const;

  const std::vector<clsChartLine>& RunnerLines() const { return runnerLines_; }
  const std::vector<clsChartLine>& RunnerPoints() const { return runnerPoints_; }
  const std::vector<clsChartLine>& BackLines() const { return backLines_; }
  const std::vector<clsChartChar>& EdgeLabels() const { return edgeLabels_; }

  static float LineXAtY(float x1, float y1, float x2, float y2, float y);
  static float LineYAtX(float x1, float y1, float x2, float y2, float x);
  static float DistanceToSegment(float px, float py, float x1, float y1, float x2, float y2);

 private:
  struct RunnerSetting {
    int foreColor = 0;
    int drawWidth = 0;
    int flag = 0;
    int backLineColor = 0;
    int backLineWidth = 0;
  };
  RunnerSetting& SettingAt(int runnerIndex);
  const RunnerSetting& SettingAt(int runnerIndex) const;
  // Ascending by runner index, a new entry before older ones of its index.
  static void InsertByRunner(std::vector<clsChartLine>& list, const clsChartLine& line);
  QString RunnerLabelName(int runnerIndex) const;

  clsAnalyzer* analyzer_ = nullptr;
  clsPictureBox* pictureBox_ = nullptr;
  clsPrintBook* printBook_ = nullptr;
  std::vector<clsChartLine> runnerLines_;
  std::vector<clsChartLine> runnerPoints_;
  std::vector<clsChartLine> backLines_;
  std::vector<clsChartChar> edgeLabels_;
  std::vector<RunnerSetting> settings_;
  float heightOccupied_ = 0;
  float widthOccupied_ = 0;
  float width_ = 0;
  float height_ = 0;
  TvChartModeConst chartMode_ = TV_CHART_NORMAL;
  float ratioX_ = 1;
  float ratioY_ = 1;
  float positionX_ = 0;
  float positionY_ = 0;
  QString lastDataSetName_;
  int lastRunnerCount_ = 0;
};

}  // namespace Telvane2
