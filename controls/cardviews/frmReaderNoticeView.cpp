/*
 * Frames a card monitor with a grey backing area and hands it one reader notice, whose card number
 * becomes the window title.
 */
#include "controls/cardviews/frmReaderNoticeView.h"

#include "client/base/clsCardItem.h"
#include "client/cards/clsCardReaderNotice.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCardMonitor.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;

const QColor kNoticeWindowBack(224, 224, 224);

}  // namespace

frmReaderNoticeView::frmReaderNoticeView(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmReaderNoticeView"));
  auto* shape = Placed(new QWidget(this), 60, 60, 8955, 5175);
  shape->setObjectName(QStringLiteral("Shape1"));
  // A plain child widget does not paint its palette's window colour unless this is set, so the
  // grey would not show.
  shape->setAutoFillBackground(true);
  SetWidgetColor(shape, QPalette::Window, kNoticeWindowBack);
  // Created after the backing shape, which puts the monitor above it in the stacking order.
  pnlMonitor_ = new ctlCardMonitor(this);
  pnlMonitor_->setObjectName(QStringLiteral("pnlMonitor"));
  pnlMonitor_->move(ToPixels(240), ToPixels(180));
  setFixedSize(ToPixels(9090), ToPixels(5310));
}

void frmReaderNoticeView::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                  std::shared_ptr<OrvikClient2::clsCardReaderNotice> readerNotice) {
  // The title is read before the notice is moved into the monitor, as the pointer is empty
  // afterwards. A null notice or one without a card leaves the title as it was.
  if (readerNotice && readerNotice->CardItem)
    setWindowTitle(readerNotice->CardItem->CardNumberToString(QStringLiteral("\\<0000\\>")));
  pnlMonitor_->DataSet(clientSystem, std::move(readerNotice));
}

ORVIK_REGISTER_CONTROL(frmReaderNoticeView)

}  // namespace OrvikClientCtrl2
