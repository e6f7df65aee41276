/*
 * Shows one card in a fixed-size window built around a card view. DataSetByCard hands the card to
 * the view, follows the test card table's refresh signal and calls ApplyVisibility, which shows
 * the content only while the card can still be found.
 */
#include "controls/cardviews/frmTestCardInfo.h"

#include <QPushButton>

#include "client/base/clsCardItem.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCardView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kTestCardInfoRoutine = QStringLiteral("frmTestCardInfo");

}  // namespace

frmTestCardInfo::frmTestCardInfo(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kTestCardInfoRoutine);
  setWindowTitle(GetResourceText("RES_WINDOW_TEST_RUN_INFO"));
  picObject_ = new QWidget(this);
  picObject_->setObjectName(QStringLiteral("picObject"));
  pnlCard_ = new ctlCardView(picObject_);
  pnlCard_->setObjectName(QStringLiteral("pnlCard"));
  cmdClose_ = new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), picObject_);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  // The font is applied before anything is measured, because the positions and the window size
  // below are worked out from the controls' actual sizes.
  Common::basCommonFunction::ApplyFontToControls(this);
  pnlCard_->move(ToPixels(60), ToPixels(60));
  const int buttonsTop = pnlCard_->y() + pnlCard_->height() + ToPixels(120);
  cmdClose_->setGeometry(0, buttonsTop, ToPixels(1335), ToPixels(375));
  Common::ContentWidth::FitText(cmdClose_);
  // Fitting the text may change the button's width, so it is aligned to the view's right edge only
  // afterwards.
  cmdClose_->move(pnlCard_->x() + pnlCard_->width() - cmdClose_->width(), buttonsTop);
  // Twice the view's left offset plus its width gives equal margins on both sides.
  picObject_->setGeometry(0, 0, pnlCard_->x() * 2 + pnlCard_->width(),
                          buttonsTop + cmdClose_->height() + ToPixels(120));
  setFixedSize(picObject_->size());
  OpenWindowList::PlaceCascaded(this, kTestCardInfoRoutine);
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

void frmTestCardInfo::DataSetByCard(OrvikClient2::clsClientSystem* clientSystem,
                                    const QString& cardObjectId) {
  // Without this, a second call would leave the old connection in place and ApplyVisibility would
  // run more than once for a refresh.
  if (cardData_) disconnect(cardData_, nullptr, this, nullptr);
  clientSystem_ = clientSystem;
  cardId_ = cardObjectId;
  cardData_ = dynamic_cast<OrvikClient2::clsCardData*>(
      clientSystem->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  pnlCard_->DataSetByCardData(clientSystem, cardObjectId, false);
  if (cardData_) {
    connect(cardData_, &OrvikClient2::clsCardData::RefreshedTestCardTable, this, [this] {
      Common::RunEventHandler(kTestCardInfoRoutine, [this] { ApplyVisibility(); });
    });
  }
  // Applied at once as well, since the card may already be gone when the window opens.
  ApplyVisibility();
}

void frmTestCardInfo::ApplyVisibility() {
  // The Close button is a child of picObject_ and disappears with it, so the window can then be
  // closed only through its frame. Missing card data counts as a missing card.
  picObject_->setVisible(cardData_ && cardData_->CardItem(cardId_) != nullptr);
}

ORVIK_REGISTER_CONTROL(frmTestCardInfo)

}  // namespace OrvikClientCtrl2
