/*
 * Shows the start list of the class chosen in the tool bar's combo. A click in the combo runs
 * Refresh under RunGuarded, Refresh hands FillGrid a callback, and the callback reads the chosen
 * class, the client system and the main data anew before StartListRows builds the rows. The class
 * keeps no rows of its own, so a refresh depends only on what the combo and the base view hold at
 * that moment.
 */
#include "controls/resultviews/ctlStartListView.h"

#include <QLabel>

#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/resultviews/StartListRows.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ctlClassCombo.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

ctlStartListView::ctlStartListView(QWidget* parent)
    : RunnerListView(QStringLiteral("RES_CLIENT_CONTROL_START_LIST_VIEW"), parent),
      lblClass_(new QLabel(ToolBar())),
      cboClass_(new ctlClassCombo(ToolBar())) {
  lblClass_->setObjectName(QStringLiteral("lblClass"));
  lblClass_->setText(Common::basCommonFunction::GetResourceText("RES_CLIENT_CONTROL_CLASS"));
  Common::basCommonFunction::ApplyFontToControls(ToolBar());
  // Measured after the font is applied, because PlaceToolBar sets the combo's left edge from this
  // width.
  lblClass_->adjustSize();
  SetLayout({{"RES_CLIENT_CONTROL_START_NUMBER", 840, Qt::AlignRight},
             {"RES_CLIENT_CONTROL_START_TIME", 900, Qt::AlignRight},
             {"RES_CLIENT_CONTROL_RUNNER_NAME", 1500, Qt::AlignLeft},
             {"RES_CLIENT_CONTROL_CLUB_NAME", 1800, Qt::AlignLeft},
             {"RES_CLIENT_COURSE", 900, Qt::AlignLeft},
             {"RES_CLIENT_CONTROL_RESULT", 900, Qt::AlignRight}},
            0);
  SetToolBarHeight(cboClass_->height());
  connect(cboClass_, &ctlClassCombo::Click, this, [this] { RunGuarded([this] { Refresh(); }); });
}

void ctlStartListView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // The base view is bound first, so a click signal raised while the combo takes its data would
  // already find the client system in Rows.
  BindClientSystem(clientSystem);
  cboClass_->setClientSystemObject(clientSystem);
  // The combo grew to its names.
  PlaceToolBar();
}

void ctlStartListView::Refresh() {
  FillGrid([this] { return Rows(); });
}

QList<QStringList> ctlStartListView::Rows() const {
  const OrvikClient2::clsClassData* classData = cboClass_->ClassData();
  OrvikClient2::clsClientSystem* clientSystem = ClientSystem();
  if (classData == nullptr || clientSystem == nullptr || MainData() == nullptr) return {};
  const OrvikClient2::clsScoreClassData* scoreClass = clientSystem->GetScoreClassData(classData);
  StartListRows::ScoreRunnerOf scoreRunnerOf;
  // Outside a score class the function stays empty, and StartListRows gets no way to look up a
  // score runner.
  if (scoreClass != nullptr)
    scoreRunnerOf = [clientSystem, scoreClass](const OrvikClient2::clsRunnerData& runner) {
      return static_cast<const OrvikClient2::clsScoreRunnerData*>(
          clientSystem->GetScoreRunnerData(scoreClass, &runner));
    };
  return StartListRows::Rows(classData->StartList(), scoreRunnerOf, MainData()->MilliSecOrder());
}

void ctlStartListView::PlaceToolBar() {
  const int barHeight = cboClass_->height();
  // Without a band the label sits 60 twips down; otherwise it is centred on the combo, so a 24
  // pixel combo and a 14 pixel label give a top of 5.
  lblClass_->move(ToPixels(60),
                  BandHeight() == 0 ? ToPixels(60) : (barHeight - lblClass_->height()) / 2);
  // The 180 twips are the label's left margin of 60 and a gap of 120.
  cboClass_->move(lblClass_->width() + ToPixels(180), 0);
}

ORVIK_REGISTER_CONTROL(ctlStartListView)

}  // namespace OrvikClientCtrl2
