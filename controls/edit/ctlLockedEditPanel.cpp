/*
 * Joins a lock-holding frame to an edit area and leaves the fields themselves to subclasses.
 * DataSet starts an edit through the frame, which finds its object by the subclass's FindObject,
 * while the area is handed this panel as the supplier of its fields. The frame's ending signals go
 * on to the host unchanged.
 */
#include "controls/edit/ctlLockedEditPanel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/WidgetColors.h"

namespace OrvikClientCtrl2 {

namespace {

const QString kLockedEditPanelRoutine = QStringLiteral("ctlLockedEditPanel");

}  // namespace

// The lambda puts off the virtual FindObject until the frame asks for an object; called from this
// constructor, it would not reach the subclass's override.
ctlLockedEditPanel::ctlLockedEditPanel(QWidget* parent, int widthTwips, int heightTwips)
    : QWidget(parent),
      frame_([this](OrvikClient2::clsClientSystem& clientSystem,
                    const QString& objectId) { return FindObject(clientSystem, objectId); }),
      area_(this, frame_, *this) {
  setFixedSize(Common::frmTwips::ToPixels(widthTwips), Common::frmTwips::ToPixels(heightTwips));
  setAutoFillBackground(true);
  cmdCancel2_ = new QPushButton(
      Common::basCommonFunction::GetResourceText("RES_CLIENT_CONTROL_CANCEL"), this);
  cmdCancel2_->setObjectName(QStringLiteral("cmdCancel2"));
  ApplyLook();

  connect(cmdCancel2_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kLockedEditPanelRoutine, [this] { frame_.Cancel(); });
  });
  connect(&frame_, &clsLockedEdit::ClickOk, this, &ctlLockedEditPanel::ClickOk);
  connect(&frame_, &clsLockedEdit::ClickCancel, this, &ctlLockedEditPanel::ClickCancel);
  connect(&frame_, &clsLockedEdit::Hidden, this, &ctlLockedEditPanel::Hidden);
}

void ctlLockedEditPanel::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                 const QString& objectId) {
  frame_.DataSet(clientSystem, objectId);
}

void ctlLockedEditPanel::Hide() {
  frame_.Hide();
}

QWidget* ctlLockedEditPanel::EditArea() const {
  return area_.EditArea();
}

// The colour is stored and applied before the signal, so a listener that reads BackColor gets the
// new one.
void ctlLockedEditPanel::setBackColor(const QColor& color) {
  if (color == backColor_) return;
  backColor_ = color;
  ApplyLook();
  emit PropertyChanged(QStringLiteral("BackColor"));
}

void ctlLockedEditPanel::setBorderStyle(int style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  ApplyLook();
  emit PropertyChanged(QStringLiteral("BorderStyle"));
}

// Style 0 alone removes the border; a 2 is stored and draws the same box as 1.
void ctlLockedEditPanel::ApplyLook() {
  SetWidgetColor(this, QPalette::Window, backColor_);
  area_.EditArea()->setFrameStyle(borderStyle_ == 0 ? QFrame::NoFrame
                                                    : QFrame::Box | QFrame::Plain);
}

}  // namespace OrvikClientCtrl2
