/*
 * Shows the classes of the data set as a list of check boxes and turns the checked rows back into
 * object ids. DataSet must come before setSelectionTable, which builds the items, and
 * SelectionTable then reads their check states. Rows and classes are matched by position, row 0
 * being class 1.
 */
#include "forkrelay/views/ctlForkRelayClassCheck.h"

#include <QListWidget>

#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"

namespace OrvikForkRelay2 {

ctlForkRelayClassCheck::ctlForkRelayClassCheck(QWidget* parent)
    : QWidget(parent), lstClass_(new QListWidget(this)) {
  lstClass_->setObjectName(QStringLiteral("lstClass"));
  Common::basCommonFunction::ApplyControlFont(lstClass_, 1, false, false);
  connect(lstClass_, &QListWidget::itemChanged, this, [this] {
    if (busy_) return;
    Common::RunEventHandler(QStringLiteral("ctlForkRelayClassCheck.lstClass_ItemCheck"),
                            [this] { emit Click(); });
  });
}

bool ctlForkRelayClassCheck::Enabled() const { return lstClass_->isEnabled(); }

// Acts on the inner list only, which is also what Enabled reads.
void ctlForkRelayClassCheck::setEnabled(bool enabled) { lstClass_->setEnabled(enabled); }

void ctlForkRelayClassCheck::setSelectionTable(const std::optional<QStringList>& objectIds) {
  if (system_ == nullptr) return;
  const clsForkRelayData& data = *system_->ForkRelayDataObject();
  lstClass_->clear();
  for (int i = 1; i <= data.ForkRelayClassCount(); ++i) {
    auto* item = new QListWidgetItem(data.ForkRelayClassData(i)->ForkRelayClassName());
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Set before the item joins the list, so this first state raises no itemChanged.
    item->setCheckState(objectIds ? Qt::Unchecked : Qt::Checked);
    lstClass_->addItem(item);
  }
  // An id is looked up to get its class's 1-based index, so class 3 checks row 2. An index beyond
  // the list finds no item and is skipped.
  if (objectIds)
    for (const QString& id : *objectIds)
      if (const clsForkRelayClassData* classData = data.ForkRelayClassData(id))
        if (QListWidgetItem* item = lstClass_->item(classData->ForkRelayClassIndex() - 1))
          item->setCheckState(Qt::Checked);
  lstClass_->setCurrentRow(-1);
}

QStringList ctlForkRelayClassCheck::SelectionTable() const {
  QStringList ids;
  if (system_ == nullptr) return ids;
  const clsForkRelayData& data = *system_->ForkRelayDataObject();
  // A row whose position no longer has a class adds no id.
  for (int row = 0; row < lstClass_->count(); ++row)
    if (lstClass_->item(row)->checkState() == Qt::Checked)
      if (const clsForkRelayClassData* classData = data.ForkRelayClassData(row + 1))
        ids.append(classData->ObjectID());
  return ids;
}

void ctlForkRelayClassCheck::SetAllChecks(bool checked) {
  // busy_ holds back the Click that each changed item would raise; one Click follows for the whole
  // change, even if no box changed.
  busy_ = true;
  for (int row = 0; row < lstClass_->count(); ++row)
    lstClass_->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  busy_ = false;
  emit Click();
}

void ctlForkRelayClassCheck::SelectAll() { SetAllChecks(true); }

void ctlForkRelayClassCheck::ClearAll() { SetAllChecks(false); }

void ctlForkRelayClassCheck::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (busy_) return;
  lstClass_->setGeometry(0, 0, width(), height());
}

}  // namespace OrvikForkRelay2
