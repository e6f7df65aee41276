/*
 * Lets the user tick classes, recalculates them in one run and lists the resulting lines. DataSet
 * ties the window to a score system and its client system, and Execute passes the ticked classes
 * to ScoreClassRecalc::Run. Everything except the Close button sits on a panel that is visible
 * only while connected, so no run can be started from the window offline.
 */
#include "score/frmScoreRecalc.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include "client/score/clsScoreSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/ctlListBox.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/ctlClassCheckList.h"
#include "score/ScoreClassRecalc.h"

namespace OrvikScore2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

const QString kRecalcRoutine = QStringLiteral("frmScoreRecalc");
constexpr int kRecalcWidth = 8505;
constexpr int kRecalcPanelHeight = 4020;
// All in twips. The 600 below the panel hold the Close button, giving 4620 in total; the lists get
// 4020 - 1140 - 120 = 2760, which leaves a margin of 120 under them.
constexpr int kRecalcHeight = kRecalcPanelHeight + 600;
constexpr int kRecalcListTop = 1140;
constexpr int kRecalcListHeight = kRecalcPanelHeight - kRecalcListTop - 120;
// Left and centred vertically: the lines begin with the start number.
constexpr int kLeftAligned = 1;

}  // namespace

frmScoreRecalc::frmScoreRecalc(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmScoreRecalc"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setFixedSize(ToPixels(kRecalcWidth), ToPixels(kRecalcHeight));
  picMain_ = Placed(new QWidget(this), 0, 0, kRecalcWidth, kRecalcPanelHeight);
  picMain_->setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(picMain_, QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  lblMessage_ = Placed(new QLabel(picMain_), 120, 120, kRecalcWidth - 240, 540);
  lblMessage_->setWordWrap(true);
  OrvikClientCtrl2::SetWidgetColor(lblMessage_, QPalette::WindowText, QColor(0x00, 0x80, 0x80));
  cmdClassAll_ = Placed(new QPushButton(picMain_), 120, 720, 1260, 360);
  cmdClassClear_ = Placed(new QPushButton(picMain_), 1440, 720, 1260, 360);
  lstClass_ = Placed(new OrvikClientCtrl2::ctlClassCheckList(picMain_), 120, kRecalcListTop, 2580, kRecalcListHeight);
  // Centred on the lists: 1140 + 2760 / 2 - 180 = 2340 is the top, and half the button's height of
  // 360 brings its middle to 2520, the middle of the lists.
  cmdExecute_ = Placed(new QPushButton(picMain_), 2820, kRecalcListTop + kRecalcListHeight / 2 - 180, 1140, 360);
  lstResult_ = Placed(new Common::ctlListBox(picMain_), 4080, kRecalcListTop, kRecalcWidth - 4200, kRecalcListHeight);
  // A child of the window, not of picMain_, so it remains usable when the panel is hidden on
  // disconnecting.
  cmdClose_ = Placed(new QPushButton(this), kRecalcWidth - 1380, kRecalcPanelHeight + 120, 1260, 360);
  cmdClose_->setDefault(true);

  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_SCORE_RECHECK"));
  lblMessage_->setText(GetResourceText("RES_MESSAGE_SCORE_RECHECK"));
  cmdClassAll_->setText(GetResourceText("RES_STYLE_SELECT_ALL"));
  cmdClassClear_->setText(GetResourceText("RES_STYLE_SELECT_CLEAR"));
  cmdExecute_->setText(GetResourceText("RES_BUTTON_EXECUTE"));
  cmdClose_->setText(GetResourceText("RES_WINDOW_CLOSE"));

  connect(cmdClassAll_, &QPushButton::clicked, this, [this] { lstClass_->SelectAll(); });
  connect(cmdClassClear_, &QPushButton::clicked, this, [this] { lstClass_->ClearAll(); });
  connect(cmdExecute_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kRecalcRoutine + QStringLiteral(".cmdExecute_Click"), [this] { Execute(); });
  });
  connect(cmdClose_, &QPushButton::clicked, this, [this] { close(); });
}

void frmScoreRecalc::DataSet(OrvikClient2::clsScoreSystem* scoreSystem) {
  scoreSystem_ = scoreSystem;
  if (scoreSystem == nullptr) return;
  // The cast gives nullptr for any object of another type; the class list then stays without data
  // and the signals unconnected.
  mClientSystem = qobject_cast<OrvikClient2::clsClientSystem*>(scoreSystem->ClientSystemObject());
  if (!mClientSystem) return;
  lstClass_->DataSet(mClientSystem->DataSystemObject());
  lstClass_->setSelectionTable(std::make_shared<QStringList>());
  connect(mClientSystem, &OrvikClient2::clsClientSystem::Connected, picMain_, &QWidget::show);
  connect(mClientSystem, &OrvikClient2::clsClientSystem::Disconnected, picMain_, &QWidget::hide);
  // The signals report later changes only, so the state at opening has to be read once.
  picMain_->setVisible(mClientSystem->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect);
}

void frmScoreRecalc::Execute() {
  const QString arrow = GetResourceText("RES_CLIENT_RIGHT_ARROW");
  cmdExecute_->setEnabled(false);
  // Whatever happens to the run, the button comes back and the selection goes.
  const auto done = qScopeGuard([this] {
    cmdExecute_->setEnabled(true);
    lstClass_->ClearAll();
  });
  const OrvikClient2::StyleSelection selection = lstClass_->SelectionTable();
  // Lines of the previous run go first, so they never mix with the new ones, even when no run
  // follows.
  lstResult_->Clear();
  lstResult_->setListAlign(kLeftAligned);
  if (!scoreSystem_) return;
  // A null selection is passed on as an empty list, so Run always receives a valid one.
  const QStringList lines =
      ScoreClassRecalc::Run(*scoreSystem_, selection ? *selection : QStringList(), arrow);
  for (const QString& line : lines) lstResult_->AddItem(line, 0);
  lstResult_->RefreshView();
}

void frmScoreRecalc::keyPressEvent(QKeyEvent* event) {
  // Close is both the default and the cancel button.
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
      event->key() == Qt::Key_Enter) {
    // Goes through the button's clicked signal, so keyboard and mouse close the window the same
    // way. setDefault alone would not do this, because Qt handles default buttons in QDialog and
    // this is a plain QWidget.
    cmdClose_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace OrvikScore2
