/*
 * Offers the styles of one type in a combo box and reports the chosen one through Click.
 * LoadStyleTable fills the list from the client system, which must be set first, and keeps the
 * styles in styles_ in row order, so a row leads back to its style. Click follows changes made by
 * code as well as by the operator.
 */
#include "common/ContentWidth.h"
#include "controls/print/ctlStyleCombo.h"

#include <QComboBox>
#include <QScopedValueRollback>

#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlStyleCombo::ctlStyleCombo(QWidget* parent) : QWidget(parent), cboStyle_(new QComboBox(this)) {
  cboStyle_->setObjectName(QStringLiteral("cboStyle"));
  cboStyle_->setEditable(false);
  // The longest style name sets the least width, so none is cut.
  cboStyle_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  Common::basCommonFunction::ApplyControlFont(cboStyle_, 1, false, false);
  resize(cboStyle_->sizeHint());
  connect(cboStyle_, &QComboBox::currentIndexChanged, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlStyleCombo.cboStyle_Click"),
                            [this] { CurrentRowChanged(); });
  });
}

OrvikClient2::clsStyleItem* ctlStyleCombo::StyleItem() const {
  return SharedStyleItem().get();
}

// Rows count from 0 and the table from 1, so row 0 is Item(1). With no row chosen the result is
// null.
std::shared_ptr<OrvikClient2::clsStyleItem> ctlStyleCombo::SharedStyleItem() const {
  const int row = cboStyle_->currentIndex();
  return row >= 0 && row < styles_.Count() ? styles_.Item(row + 1) : nullptr;
}

void ctlStyleCombo::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
}

void ctlStyleCombo::LoadStyleTable(const QString& MethodType, const QString& TargetType,
                                   const QString& StyleType,
                                   const QString& SelectedStyleObjectId) {
  OrvikClient2::StyleTable styles;
  // Without a client system the table stays empty, the list is cleared and no Click follows.
  if (clientSystem_) styles = clientSystem_->StyleTable(MethodType, TargetType, StyleType, false);
  int chosen = -1;
  {
    // The list is refilled whole; only the row chosen at the end counts.
    const QSignalBlocker quiet(cboStyle_);
    const Common::ContentWidth::GrowthHold fitOnce(cboStyle_);
    cboStyle_->clear();
    styles_ = std::move(styles);
    for (int position = 1; position <= styles_.Count(); ++position) {
      const auto& style = styles_.Item(position);
      cboStyle_->addItem(style->ShownName());
      // The first style with the wanted id wins. For ids A, B, C and a wanted B, position 2 gives
      // row 1; an empty or unknown id falls back to row 0.
      if (chosen < 0 && !SelectedStyleObjectId.isEmpty() &&
          style->ObjectId == SelectedStyleObjectId)
        chosen = position - 1;
    }
    if (chosen < 0 && !styles_.IsEmpty()) chosen = 0;
    // Adding to an empty combo box selects row 0 by itself. Unless that is undone, choosing row 0
    // below would be no change and raise no Click.
    cboStyle_->setCurrentIndex(-1);
  }
  setMinimumWidth(cboStyle_->sizeHint().width());
  // Signals are on again here, so a load that finds styles raises one Click, even for the style
  // shown before.
  cboStyle_->setCurrentIndex(chosen);
}

// Keeps the current style if it fits, otherwise takes the first that does, which raises Click. If
// none fits, the choice stays.
void ctlStyleCombo::ChooseFitting(
    const std::function<bool(const OrvikClient2::clsStyleItem&)>& fits) {
  if (const OrvikClient2::clsStyleItem* current = StyleItem(); current && fits(*current)) return;
  for (int position = 1; position <= styles_.Count(); ++position) {
    if (!fits(*styles_.Item(position))) continue;
    cboStyle_->setCurrentIndex(position - 1);
    return;
  }
}

void ctlStyleCombo::CurrentRowChanged() {
  if (OrvikClient2::clsStyleItem* style = StyleItem()) emit Click(style);
}

void ctlStyleCombo::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (resizing_) return;
  QScopedValueRollback mark(resizing_, true);
  // The height always follows the combo box. The resize can bring a nested event, which resizing_
  // turns away, and the outer call then places the combo box.
  const int height = cboStyle_->sizeHint().height();
  if (this->height() != height) resize(width(), height);
  cboStyle_->setGeometry(0, 0, width(), height);
}

ORVIK_REGISTER_CONTROL(ctlStyleCombo)

}  // namespace OrvikClientCtrl2
