/*
 * Keeps a grid of the chosen class's runners in rank order, with columns for its points that
 * follow the class. RefreshRankList is the centre: a choice in the class combo, a change of the
 * name choices and the timer lead to it. It computes a new RunnerRankList, stores the runner ids
 * in rankObjectIds_ and fills the table from the same list, so grid row and id list stay in step
 * for the row lookups. The timer is started by a refresh that has runners to show, so
 * setClientSystemObject has to supply the data before it can run.
 */
#include "controls/liveviews/ctlRunnerRankView.h"

#include <QLabel>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/liveviews/RunnerRankList.h"
#include "controls/liveviews/RunnerRankTable.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/NameChoiceWatch.h"
#include "controls/shell/ctlClassCombo.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

ctlRunnerRankView::ctlRunnerRankView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_RUNNER_RANK_VIEW"), 900, parent),
      toolBar_(this, QStringLiteral("shpToolBar")),
      cboClass_(new ctlClassCombo(this)),
      table_(new RunnerRankTable(this)),
      grid_(new ModelGrid(this)),
      timRefresh_(new Platform::Timer(this)),
      nameChoices_(new NameChoiceWatch(QStringLiteral("ctlRunnerRankView.mPersonalData_Refreshed"),
                                       [this] { RefreshRankList(cboClass_->ClassData()); },
                                       this)) {
  cboClass_->setObjectName(QStringLiteral("cboClass"));
  toolBar_.ClassLabel()->raise();
  cboClass_->raise();
  // Just the two fixed columns to begin with; their widths return as the last two in
  // RefreshRankList, once the columns of the points stand before them.
  grid_->SetTableColumns(table_, {{"RES_CLIENT_CONTROL_RUNNER_NAME", 1500, Qt::AlignLeft},
                                  {"RES_CLIENT_CONTROL_CLUB_NAME", 1800, Qt::AlignLeft}});
  table_->SetGridFont(grid_->font());
  SetBody(grid_);
  SetHiddenTitleMinimumHeight(900);
  // The first lookup gives the id as last shown, the second gives it only while the main data
  // still knows the runner.
  SetRowObjects([this](int row) { return RunnerOfRow(row); },
                [this](int row) { return ExistingRunnerOfRow(row); });

  timRefresh_->setInterval(kRefreshInterval);
  connect(timRefresh_, &Platform::Timer::timeout, this, &ctlRunnerRankView::OnTimer);
  connect(cboClass_, &ctlClassCombo::Click, this, [this](OrvikClient2::clsClassData* classData) {
    Common::RunEventHandler(QStringLiteral("ctlRunnerRankView.cboClass_Click"),
                            [this, classData] { RefreshRankList(classData); });
  });
  LayoutClassBar();
}

void ctlRunnerRankView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  SetObjectWindowSystem(clientSystem);
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem != nullptr ? dataSystem->MainDataObject() : nullptr;
  changesData_ = dataSystem != nullptr ? dataSystem->ChangesDataObject() : nullptr;
  // The data pointers are set before the watch and the combo get the new system, as the handlers
  // of both run RefreshRankList, which reads changesData_.
  nameChoices_->Follow(dataSystem);
  cboClass_->setClientSystemObject(clientSystem);
  LayoutClassBar();
}

void ctlRunnerRankView::HideTitle() {
  HideTitleBand();
  LayoutClassBar();
}

bool ctlRunnerRankView::IsRefreshTimerOn() const {
  return timRefresh_->isActive();
}

void ctlRunnerRankView::RefreshRankList(OrvikClient2::clsClassData* classData) {
  // The combos grow to their names on every load.
  LayoutClassBar();
  // With no class or no journal there is no list to compute: the ids go too, so that a row lookup
  // cannot return a runner of the former class.
  if (classData == nullptr || changesData_ == nullptr) {
    rankObjectIds_.clear();
    grid_->hide();
    return;
  }
  const RunnerRankList rankList(*classData, changesData_->PresentTimeOfDay());
  rankObjectIds_.clear();
  for (const RunnerRankList::Entry& entry : rankList.Entries())
    rankObjectIds_ << entry.runner->ObjectId();
  if (rankObjectIds_.isEmpty()) {
    grid_->hide();
    return;
  }
  // The refill captures the local rankList by reference, so it has to run before this method
  // returns.
  RefillHidden([this, &rankList] {
    if (table_->SetRankList(rankList)) {
      QList<int> widths;
      // The loop includes PointCount itself, which is the finish. With 2 points it runs 3 times
      // and gives 9 widths, 11 with name and club.
      for (int group = 0; group <= rankList.PointCount(); ++group) widths << 360 << 900 << 30;
      grid_->SetColumnWidths(widths << 1500 << 1800);
    }
    grid_->setCurrentIndex(table_->index(1, 0));
  });
  timRefresh_->start();
}

void ctlRunnerRankView::OnTimer() {
  Common::RunEventHandler(QStringLiteral("ctlRunnerRankView.timRefresh_Timer"), [this] {
    // Stopped first, because RefreshRankList starts it again only when it reaches its end. A class
    // without runners thus ends the polling here.
    timRefresh_->stop();
    RefreshRankList(cboClass_->ClassData());
  });
}

QString ctlRunnerRankView::RunnerOfRow(int row) const {
  // Row 0 holds no runner. With 3 ids, rows 1 to 3 read indexes 0 to 2, while rows 0 and 4 give an
  // empty id.
  return row >= 1 && row <= rankObjectIds_.size() ? rankObjectIds_[row - 1] : QString();
}

QString ctlRunnerRankView::ExistingRunnerOfRow(int row) const {
  if (mainData_ == nullptr) return QString();
  const OrvikClient2::clsRunnerData* runner = mainData_->RunnerData(RunnerOfRow(row));
  return runner != nullptr ? runner->ObjectId() : QString();
}

void ctlRunnerRankView::LayoutClassBar() {
  const int top = BandHeight();
  toolBar_.ClassLabel()->move(ToPixels(60), top + ToPixels(BandHeight() == 0 ? 60 : 45));
  cboClass_->move(toolBar_.ClassLabel()->width() + ToPixels(180), top);
  const int comboBottom = top + cboClass_->height();
  toolBar_.Place(top, comboBottom + ToPixels(15), width());
  // In a lower pane the grid keeps its former geometry, and only the bar is laid out.
  if (height() >= ToPixels(900))
    grid_->setGeometry(0, comboBottom + ToPixels(15), width(),
                       std::max(0, height() - comboBottom - ToPixels(15)));
}

void ctlRunnerRankView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  LayoutClassBar();
}

ORVIK_REGISTER_CONTROL(ctlRunnerRankView)

}  // namespace OrvikClientCtrl2
