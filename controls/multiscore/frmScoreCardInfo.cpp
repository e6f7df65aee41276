/*
 * Puts one card view into a window of fixed size and hands it the card to show. DataSet notes the
 * id first, closes a window that has the same one, then takes a cascaded place among the remaining
 * windows and fills the view last.
 */
#include "controls/multiscore/frmScoreCardInfo.h"

#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/multiscore/ctlScoreCardView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"

namespace OrvikClientCtrl2 {

namespace {

const QString kScoreCardInfoClass = QStringLiteral("frmScoreCardInfo");

}  // namespace

frmScoreCardInfo::frmScoreCardInfo(QWidget* parent)
    : QWidget(parent, Qt::Window), pnlCard_(new ctlScoreCardView(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Common::basCommonFunction::GetResourceText("RES_TITLE_COMPETITOR_CARD_INFO"));
  pnlCard_->setObjectName(QStringLiteral("pnlCard"));
  const int margin = Common::frmTwips::ToPixels(60);
  pnlCard_->move(margin, margin);
  // The view stands one margin in from the top left, so adding the margin twice leaves the same
  // border at the right and the bottom.
  setFixedSize(pnlCard_->width() + 2 * margin, pnlCard_->height() + 2 * margin);
}

// Another window of the same card gives way to this one; the rest stay and
// this one cascades below the lowest of them.
void frmScoreCardInfo::DataSet(OrvikClient2::clsClientSystem* aClientSystem,
                               const QString& ObjectId) {
  objectId_ = ObjectId;
  for (QWidget* window : OpenWindowList::Windows(kScoreCardInfoClass)) {
    auto* other = qobject_cast<frmScoreCardInfo*>(window);
    // The test against this matters because the window's own id, stored above, matches as well.
    if (other && other != this && other->ObjectId().compare(ObjectId, Qt::CaseInsensitive) == 0)
      other->close();
  }
  OpenWindowList::PlaceCascaded(this, kScoreCardInfoClass, 0);
  pnlCard_->DataSet2(aClientSystem, ObjectId);
}

ORVIK_REGISTER_CONTROL(frmScoreCardInfo)

}  // namespace OrvikClientCtrl2
