/*
 * Draws the split graph of one finished runner into a pixmap that a label shows. DataSet accepts a
 * runner and stores its identity; DrawGraph then builds the graph for that identity and the
 * checked mode, and lays it out to the label's size. A click on a mode button and a resize go
 * through DrawGraph too, so the stored identity is all that is needed to draw again. When the main
 * data is initialised anew, identity and drawing are both cleared.
 */
#include "controls/resultviews/ctlRunnerLapView.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScopeGuard>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/WidgetColors.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;

// The order must match the values of RunnerLapGraph::Mode: a button's index is cast to the mode in
// Mode(), and ModeButton uses the mode as index.
constexpr const char* kLapViewModeKeys[] = {"RES_RUNNER_LAP_VIEW_ALL",
                                            "RES_RUNNER_LAP_VIEW_PERSONAL_RELATIVE",
                                            "RES_RUNNER_LAP_VIEW_PERSONAL_CRUISE"};

}  // namespace

ctlRunnerLapView::ctlRunnerLapView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_RUNNER_LAP_VIEW"), 600, parent),
      picMain_(new QLabel(this)) {
  for (int mode = 0; mode < 3; ++mode) {
    optType_[mode] = new QRadioButton(
        Common::basCommonFunction::GetResourceText(kLapViewModeKeys[mode]), this);
    optType_[mode]->setObjectName(QStringLiteral("optType%1").arg(mode));
    Common::basCommonFunction::ApplyControlFont(optType_[mode], 1, false, false);
    optType_[mode]->adjustSize();
    // clicked comes from user action and not from setChecked, so checking the default button below
    // draws nothing.
    connect(optType_[mode], &QRadioButton::clicked, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlRunnerLapView.optType_Click"),
                              [this] { DrawGraph(); });
    });
  }
  optType_[RunnerLapGraph::kFull]->setChecked(true);
  picMain_->setObjectName(QStringLiteral("picMain"));
  picMain_->setAutoFillBackground(true);
  picMain_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetWidgetColor(picMain_, QPalette::Window, Qt::white);
  SetBody(picMain_);
  LayoutToolRow();
}

ctlRunnerLapView::~ctlRunnerLapView() {
  OrvikClient2::DisconnectAll(connections_);
}

void ctlRunnerLapView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Dropping the old connections first keeps a second call from leaving the view tied to the
  // earlier main data.
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  OrvikClient2::clsMainData* main =
      clientSystem != nullptr ? clientSystem->DataSystemObject()->MainDataObject() : nullptr;
  if (main == nullptr) return;
  connections_ = {connect(main, &OrvikClient2::clsMainData::Initialized, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlRunnerLapView.mMainData_Initialized"), [this] {
      // DataSet ignores the identity already stored. Clearing it lets the same runner be handed
      // over and drawn again after the data was initialised.
      runnerObjectId_.clear();
      ClearDrawing();
    });
  })};
}

void ctlRunnerLapView::DataSet(const QString& runnerObjectId) {
  if (runnerObjectId == runnerObjectId_ || clientSystem_ == nullptr) return;
  const OrvikClient2::clsMainData* main = clientSystem_->DataSystemObject()->MainDataObject();
  const OrvikClient2::clsRunnerData* runner =
      main != nullptr ? main->RunnerData(runnerObjectId) : nullptr;
  // All checks come before the identity is stored, so a refused runner leaves the current graph
  // and its later redraws untouched.
  if (runner == nullptr || runner->Status() != OrvikClient2::OrvikRunnerStatus::orsFinish ||
      runner->CourseData() == nullptr)
    return;
  // Laps can come from a card or from manual entry; a runner without any card is still accepted if
  // manual lap data exists.
  if (runner->CardObjectIdCount() == 0 && !runner->ManualLapData().has_value()) return;
  runnerObjectId_ = runnerObjectId;
  DrawGraph();
}

void ctlRunnerLapView::HideTitle() {
  HideTitleBand();
  LayoutToolRow();
}

RunnerLapGraph::Mode ctlRunnerLapView::Mode() const {
  for (int mode = 0; mode < 3; ++mode)
    if (optType_[mode]->isChecked()) return static_cast<RunnerLapGraph::Mode>(mode);
  return RunnerLapGraph::kFull;
}

QImage ctlRunnerLapView::Picture() const {
  return picMain_->pixmap().toImage();
}

void ctlRunnerLapView::ClearDrawing() {
  QPixmap blank(picMain_->size());
  blank.fill(Qt::white);
  picMain_->setPixmap(blank);
}

void ctlRunnerLapView::DrawGraph() {
  if (clientSystem_ == nullptr || runnerObjectId_.isEmpty()) return;
  // Clearing before the build leaves a white area, not the previous graph, when no graph can be
  // built.
  ClearDrawing();
  const std::optional<RunnerLapGraph> graph =
      RunnerLapGraph::Build(*clientSystem_->DataSystemObject(), runnerObjectId_, Mode());
  if (!graph) return;
  // Drawn out of sight and shown once whole.
  picMain_->hide();
  // The guard shows the label again however the function is left, including by an exception while
  // painting.
  const auto showAgain = qScopeGuard([this] { picMain_->show(); });
  QPixmap drawing(picMain_->size());
  drawing.fill(Qt::white);
  {
    // The inner block ends the painter before the pixmap is handed to the label. The label's font
    // is set explicitly because a painter on a pixmap starts with the pixmap's default font.
    QPainter painter(&drawing);
    painter.setFont(picMain_->font());
    RunnerLapGraph::Draw(painter, graph->Layout(picMain_->size()));
  }
  picMain_->setPixmap(drawing);
}

void ctlRunnerLapView::LayoutToolRow() {
  const int top = BandHeight() + ToPixels(30);
  int left = ToPixels(60);
  int bottom = top;
  for (QRadioButton* button : optType_) {
    button->move(left, top);
    left += button->width() + ToPixels(120);
    bottom = std::max(bottom, top + button->height());
  }
  // Below a height of 600 twips the drawing area keeps its last geometry, while the buttons are
  // still placed.
  if (height() >= ToPixels(600))
    picMain_->setGeometry(0, bottom + ToPixels(30), width(),
                          std::max(0, height() - bottom - ToPixels(30)));
}

void ctlRunnerLapView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  // The layout has to come first, since DrawGraph takes the size of its pixmap from the label.
  LayoutToolRow();
  Common::RunEventHandler(QStringLiteral("ctlRunnerLapView.UserControl_Resize"),
                          [this] { DrawGraph(); });
}

ORVIK_REGISTER_CONTROL(ctlRunnerLapView)

}  // namespace OrvikClientCtrl2
