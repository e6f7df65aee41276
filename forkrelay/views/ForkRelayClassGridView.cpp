/*
 * Shows the teams of one class in a grid below a tool strip with a class selector. Choosing a
 * class and a change of the expression default both lead to Fill with the selected class, and a
 * double click opens the team of the current row. The strip and the grid are placed by hand, again
 * after each resize, title change or change of system.
 */
#include "forkrelay/views/ForkRelayClassGridView.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/frmTwips.h"
#include "forkrelay/basForkRelay.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/views/ForkRelayGridTable.h"
#include "forkrelay/views/ctlForkRelayClassCombo.h"

namespace OrvikForkRelay2 {

namespace {

using Common::frmTwips::ToPixels;

// In twips; it is both the least height given to the pane and the height below which
// LayoutToolStrip leaves the grid alone.
constexpr int kGridLeastHeight = 900;

}  // namespace

ForkRelayClassGridView::ForkRelayClassGridView(const QString& captionKey, const QString& name,
                                               QWidget* parent)
    : ctlPaneView(captionKey, kGridLeastHeight, parent),
      toolStrip_(this, QStringLiteral("shpToolBar")),
      cboClass_(new ctlForkRelayClassCombo(this)),
      table_(new ForkRelayGridTable(this)),
      grdObject_(new QTableView(this)) {
  setObjectName(name);
  grdObject_->setObjectName(QStringLiteral("grdObject"));
  Common::basCommonFunction::ApplyControlFont(grdObject_, 1, false, false);
  Common::basCommonFunction::ApplyControlFont(toolStrip_.ClassLabel(), 1, false, false);
  // The table is given the grid's font, so the control font has to be applied to the grid first.
  table_->SetFont(grdObject_->font());
  grdObject_->setModel(table_);
  grdObject_->horizontalHeader()->hide();
  grdObject_->verticalHeader()->hide();
  // The separator row under each team is 30 twips high.
  grdObject_->verticalHeader()->setMinimumSectionSize(1);
  // Nothing is highlighted, but a click still moves the current index, which OpenCurrentTeam
  // reads.
  grdObject_->setSelectionMode(QAbstractItemView::NoSelection);
  grdObject_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdObject_->setWordWrap(false);
  // The label needs its final width before LayoutToolStrip, which places the selector from it.
  toolStrip_.ClassLabel()->adjustSize();
  toolStrip_.ClassLabel()->raise();
  cboClass_->raise();
  SetBody(grdObject_);
  SetHiddenTitleMinimumHeight(kGridLeastHeight);
  const QString routine = name;
  connect(cboClass_, &ctlForkRelayClassCombo::Click, this,
          [this, routine](clsForkRelayClassData* classData) {
            Common::RunEventHandler(routine + QStringLiteral(".cboClass_Click"),
                                    [this, classData] { Fill(classData); });
          });
  connect(grdObject_, &QTableView::doubleClicked, this, [this, routine] {
    Common::RunEventHandler(routine + QStringLiteral(".grdObject_DblClick"),
                            [this] { OpenCurrentTeam(); });
  });
  LayoutToolStrip();
}

ForkRelayClassGridView::~ForkRelayClassGridView() = default;

// Accepts null, which leaves the view without data. The old data object is disconnected first;
// otherwise setting the same system twice would fill the grid twice for each change.
void ForkRelayClassGridView::setForkRelaySystemObject(clsForkRelaySystem* system) {
  system_ = system;
  if (data_ != nullptr) disconnect(data_, nullptr, this, nullptr);
  data_ = system != nullptr ? system->ForkRelayDataObject() : nullptr;
  if (data_ != nullptr)
    connect(data_, &clsForkRelayData::ExpressionDefaultChanged, this, [this] {
      Common::RunEventHandler(objectName() + QStringLiteral(".mForkRelayData_ExpressionDefaultChanged"),
                              [this] { Fill(cboClass_->ForkRelayClassData()); });
    });
  cboClass_->setForkRelaySystemObject(system);
  LayoutToolStrip();
}

void ForkRelayClassGridView::HideTitle() {
  HideTitleBand();
  LayoutToolStrip();
}

// With no current cell the row is -1; an empty team ID opens nothing.
void ForkRelayClassGridView::OpenCurrentTeam() {
  const QString team = TeamOfRow(grdObject_->currentIndex().row());
  if (!team.isEmpty()) basForkRelay::ShowForkRelayTeamInfo(system_, team);
}

// Stacks title band, strip and grid from the top. With a band of 30 pixels, a selector of 24 and
// 15 twips to the pixel, the grid starts at 30 + 24 + 1 = 55 and takes the remaining height.
void ForkRelayClassGridView::LayoutToolStrip() {
  const int top = BandHeight();
  QLabel* label = toolStrip_.ClassLabel();
  label->move(ToPixels(60), top + ToPixels(60));
  cboClass_->setGeometry(label->width() + ToPixels(180), top, ToPixels(2400), cboClass_->height());
  const int selectorHeight = cboClass_->height();
  toolStrip_.Place(top, top + selectorHeight + ToPixels(15), width());
  // In a pane lower than this the grid keeps its last geometry.
  if (height() >= ToPixels(kGridLeastHeight)) {
    const int gridTop = top + selectorHeight + ToPixels(15);
    grdObject_->setGeometry(0, gridTop, width(), std::max(0, height() - gridTop));
  }
}

void ForkRelayClassGridView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  LayoutToolStrip();
}

}  // namespace OrvikForkRelay2
