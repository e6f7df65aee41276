#include "forkrelay/views/ctlForkRelayResultView.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralText.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "forkrelay/basForkRelay.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/data/clsForkRelayResultList.h"
#include "forkrelay/data/clsForkRelayTeamData.h"
#include "forkrelay/views/ForkRelayGridTable.h"
#include "forkrelay/views/ctlForkRelayClassCombo.h"

namespace OrvikForkRelay2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kRoutine = QStringLiteral("ctlForkRelayResultView");
const QString kTimePattern = QStringLiteral("h\\:nn\\:ss");
const QColor kTeamBack(0, 32, 128);
const QColor kNameBack(221, 221, 238);
const QColor kFinishedBack(255, 238, 187);
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kStageWidthKept = 1200;
constexpr int kStageWidth = 1560;

}  // namespace

ctlForkRelayResultView::ctlForkRelayResultView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CAPTION_FORK_RELAY_RESULT_VIEW"), 900, parent),
      toolStrip_(this, QStringLiteral("shpToolBar")),
      cboClass_(new ctlForkRelayClassCombo(this)),
      table_(new ForkRelayGridTable(this)),
      grdObject_(new QTableView(this)) {
  setObjectName(QStringLiteral("ctlForkRelayResultView"));
  grdObject_->setObjectName(QStringLiteral("grdObject"));
  Common::basCommonFunction::ApplyControlFont(grdObject_, 1, false, false);
  Common::basCommonFunction::ApplyControlFont(toolStrip_.ClassLabel(), 1, false, false);
  table_->SetFont(grdObject_->font());
  grdObject_->setModel(table_);
  grdObject_->horizontalHeader()->hide();
  grdObject_->verticalHeader()->hide();
  // The separator row under each team is 30 twips high.
  grdObject_->verticalHeader()->setMinimumSectionSize(1);
  grdObject_->setSelectionMode(QAbstractItemView::NoSelection);
  grdObject_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdObject_->setWordWrap(false);
  toolStrip_.ClassLabel()->adjustSize();
  toolStrip_.ClassLabel()->raise();
  cboClass_->raise();
  SetBody(grdObject_);
  SetHiddenTitleMinimumHeight(900);

  // The first form: rank, team and one empty column.
  table_->Reset(2, 3);
  table_->At(0, 0).text = GetResourceText("RES_LABEL_RANK");
  table_->At(0, 1).text = GetResourceText("RES_LABEL_TEAM_NAME");
  table_->SetAlignment(0, kRight, kLeft);
  table_->SetAlignment(1, kLeft, kLeft);
  table_->SetAlignment(2, kLeft, kLeft);
  grdObject_->setColumnWidth(0, ToPixels(600));
  grdObject_->setColumnWidth(1, ToPixels(2100));
  grdObject_->setColumnWidth(2, ToPixels(900));

  connect(cboClass_, &ctlForkRelayClassCombo::Click, this, [this](clsForkRelayClassData* classData) {
    Common::RunEventHandler(kRoutine + QStringLiteral(".cboClass_Click"),
                            [this, classData] { Fill(classData); });
  });
  connect(grdObject_, &QTableView::doubleClicked, this, [this] {
    Common::RunEventHandler(kRoutine + QStringLiteral(".grdObject_DblClick"),
                            [this] { OpenCurrentTeam(); });
  });
  LayoutToolStrip();
}

ctlForkRelayResultView::~ctlForkRelayResultView() = default;

void ctlForkRelayResultView::setForkRelaySystemObject(clsForkRelaySystem* system) {
  system_ = system;
  if (data_ != nullptr) disconnect(data_, nullptr, this, nullptr);
  data_ = system != nullptr ? system->ForkRelayDataObject() : nullptr;
  if (data_ != nullptr)
    connect(data_, &clsForkRelayData::ExpressionDefaultChanged, this, [this] {
      Common::RunEventHandler(kRoutine + QStringLiteral(".mForkRelayData_ExpressionDefaultChanged"),
                              [this] { Fill(cboClass_->ForkRelayClassData()); });
    });
  cboClass_->setForkRelaySystemObject(system);
  LayoutToolStrip();
}

void ctlForkRelayResultView::HideTitle() {
  HideTitleBand();
  LayoutToolStrip();
}

int ctlForkRelayResultView::BlockRows(const clsForkRelayClassData& classData) {
  return std::max(4, classData.StageMemberMaxCount() + 2);
}

QString ctlForkRelayResultView::TeamOfRow(int row) const {
  const clsForkRelayClassData* classData = cboClass_->ForkRelayClassData();
  if (classData == nullptr || row <= 0) return QString();
  const int position = (row - 1) / BlockRows(*classData) + 1;
  const clsForkRelayResultList& list = classData->ForkRelayResultList();
  if (position > list.Count()) return QString();
  return list.ForkRelayTeamData(position)->ObjectID();
}

void ctlForkRelayResultView::OpenCurrentTeam() {
  const QString team = TeamOfRow(grdObject_->currentIndex().row());
  if (!team.isEmpty()) basForkRelay::ShowForkRelayTeamInfo(system_, team);
}

void ctlForkRelayResultView::WriteTeam(int first, int blockRows, const clsForkRelayTeamData& team) {
  table_->At(first, 0).text = team.RankToString();
  table_->At(first, 1).text = QStringLiteral("[%1] %2")
                                  .arg(team.TeamNumberToString(QStringLiteral("00")), team.TeamName());
  table_->At(first + blockRows - 3, 1).text = team.ResultToString();
  table_->At(first + blockRows - 2, 1).text = team.Memo();
  for (int column = 0; column < table_->Columns(); ++column) {
    auto& cell = table_->At(first, column);
    cell.bold = true;
    cell.fore = Qt::white;
    cell.back = kTeamBack;
  }
  for (int row = first + 1; row <= first + blockRows - 2; ++row)
    for (int column = 0; column <= 1; ++column) {
      auto& cell = table_->At(row, column);
      cell.bold = true;
      cell.back = kNameBack;
    }
  for (int stage = 1; stage <= team.StageCount(); ++stage) {
    const int column = 2 * stage;
    table_->At(first, column).text = team.ElapseTimeToString(stage, kTimePattern);
    table_->At(first, column + 1).text = team.ElapseRankToString(stage);
    for (int slot = 1; slot <= team.StageMemberCount(stage) && slot <= blockRows - 2; ++slot) {
      auto& name = table_->At(first + slot, column);
      auto& rank = table_->At(first + slot, column + 1);
      const OrvikClient2::clsRunnerData* member = team.Member(stage, slot);
      if (member == nullptr) {
        name.text = QStringLiteral("-");
        continue;
      }
      if (member->Status() == OrvikClient2::OrvikRunnerStatus::orsNotFinish) {
        name.text = Common::CbasGeneral::RemoveSpaces(member->RunnerName());
        continue;
      }
      name.text = (member->RunnerName() + QLatin1Char(' ') +
                   team.MemberFinishResultToString(stage, slot)).trimmed();
      rank.text = team.MemberFinishRankToString(stage, slot);
      name.back = rank.back = kFinishedBack;
    }
  }
}

void ctlForkRelayResultView::Fill(clsForkRelayClassData* classData) {
  RefillHidden([this, classData] {
    const int teams = classData != nullptr ? classData->ForkRelayResultList().Count() : 0;
    if (teams == 0) {
      table_->Reset(2, 2);
    } else {
      const int stages = classData->StageCount();
      const int blockRows = BlockRows(*classData);
      table_->Reset(blockRows * teams + 1, 2 * stages + 2);
      for (int stage = 1; stage <= stages; ++stage) {
        const int column = 2 * stage;
        if (grdObject_->columnWidth(column) < ToPixels(kStageWidthKept))
          grdObject_->setColumnWidth(column, ToPixels(kStageWidth));
        grdObject_->setColumnWidth(column + 1, ToPixels(300));
        table_->SetAlignment(column, kRight, kRight);
        table_->SetAlignment(column + 1, kRight, kRight);
        table_->At(0, column).text = basForkRelay::FormatStageOrdinal(stage);
        table_->At(0, column + 1).text.clear();
      }
      const clsForkRelayResultList& list = classData->ForkRelayResultList();
      for (int position = 1; position <= teams; ++position) {
        const int first = blockRows * (position - 1) + 1;
        WriteTeam(first, blockRows, *list.ForkRelayTeamData(position));
        for (int row = first; row < first + blockRows - 1; ++row)
          grdObject_->setRowHeight(row, ToPixels(240));
        grdObject_->setRowHeight(first + blockRows - 1, ToPixels(30));
      }
    }
    grdObject_->setCurrentIndex(table_->index(1, 0));
  });
  emit Filled();
}

void ctlForkRelayResultView::LayoutToolStrip() {
  const int top = BandHeight();
  QLabel* label = toolStrip_.ClassLabel();
  label->move(ToPixels(60), top + ToPixels(60));
  cboClass_->setGeometry(label->width() + ToPixels(180), top, ToPixels(2400), cboClass_->height());
  const int selectorHeight = cboClass_->height();
  toolStrip_.Place(top, top + selectorHeight + ToPixels(15), width());
  if (height() >= ToPixels(900)) {
    const int gridTop = top + selectorHeight + ToPixels(15);
    grdObject_->setGeometry(0, gridTop, width(), std::max(0, height() - gridTop));
  }
}

void ctlForkRelayResultView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  LayoutToolStrip();
}

}  // namespace OrvikForkRelay2
