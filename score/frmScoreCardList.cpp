/*
 * Frames the competitor card view in a window of its own. The constructor places the view, DataSet
 * connects it to the client system, and resizeEvent keeps it filling the window; sizes are given
 * in twips and turned into pixels.
 */
#include "score/frmScoreCardList.h"

#include "client/system/clsClientSystem.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCompetitorCardView.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikScore2 {

namespace {

using Common::frmTwips::ToPixels;

constexpr int kMargin = 60;
constexpr int kSmallest = 600;

}  // namespace

frmScoreCardList::frmScoreCardList(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmScoreCardList"));
  setWindowFlags(Qt::Window);
  // Qt holds the resize event of a hidden widget until it is shown, so resizeEvent does not run
  // before viewMain_ is set.
  resize(ToPixels(7125), ToPixels(5655));
  viewMain_ = OrvikClientCtrl2::Placed(new OrvikClientCtrl2::ctlCompetitorCardView(this), kMargin,
                                       kMargin, 7125 - 2 * kMargin, 5655 - 2 * kMargin);
  setWindowTitle(viewMain_->Caption());
}

void frmScoreCardList::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  viewMain_->HideTitle();
  viewMain_->setClientSystemObject(clientSystem);
  // The title is read again because the caption may change with the client system.
  setWindowTitle(viewMain_->Caption());
}

void frmScoreCardList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Below this size the view keeps its last place rather than vanish.
  if (height() < ToPixels(kSmallest) || width() < ToPixels(kSmallest)) return;
  viewMain_->setGeometry(ToPixels(kMargin), ToPixels(kMargin), width() - 2 * ToPixels(kMargin),
                         height() - 2 * ToPixels(kMargin));
}

}  // namespace OrvikScore2
