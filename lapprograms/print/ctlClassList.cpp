/*
 * Shows the classes of the root object and keeps, for each row, an analyzer and a results holder
 * that are filled on first request. setTelvaneObject must come first: it builds the rows and gives
 * both vectors one empty slot per class. Rows count from 0 and the root's classes from 1, so row 0
 * stands for class 1.
 */
#include "lapprograms/print/ctlClassList.h"

#include <QListWidget>

#include "common/ComponentFactory.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/RuntimeError.h"

namespace TelvanePrint {

// The dialog owns the control through the pointer it is handed.
ORVIK_REGISTER_COMPONENT(Telvane2UI, ctlClassList, [] { return std::make_shared<ctlClassList>(); });

ctlClassList::ctlClassList(QWidget* parent) : QWidget(parent), list_(new QListWidget(this)) {
  list_->setObjectName(QStringLiteral("lstClass"));
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
}

// Defined here, where the analyzer and holder types are complete, because the unique_ptr members
// need that to delete them.
ctlClassList::~ctlClassList() = default;

void ctlClassList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  list_->setGeometry(rect());
}

void ctlClassList::setTelvaneObject(std::shared_ptr<Telvane2::clsTelvane2> root) {
  root_ = std::move(root);
  list_->clear();
  // Results of the former root are dropped before the null test, so a null root leaves an empty
  // control.
  analyzers_.clear();
  holders_.clear();
  if (!root_) return;
  QStringList names;
  for (int i = 1; i <= root_->ClassCount(); ++i) names << root_->ClassData(i)->ClassName();
  list_->addItems(names);
  analyzers_.resize(static_cast<size_t>(root_->ClassCount()));
  holders_.resize(static_cast<size_t>(root_->ClassCount()));
}

void ctlClassList::SelectAll() {
  list_->selectAll();
}

int ctlClassList::ListCount() const {
  return list_->count();
}

bool ctlClassList::Selected(int index) const {
  // QListWidget gives null for a row outside the list, which then reads as not selected.
  const QListWidgetItem* item = list_->item(index);
  return item && item->isSelected();
}

void ctlClassList::setSelected(int index, bool selected) {
  if (QListWidgetItem* item = list_->item(index)) item->setSelected(selected);
}

Telvane2::clsAnalyzer& ctlClassList::AnalyzerObject(int index) {
  if (index < 0 || index >= ListCount())
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("ctlClassList"));
  auto& analyzer = analyzers_.at(static_cast<size_t>(index));
  // A later call for the same row returns the same object without executing the analysis again.
  if (!analyzer) {
    analyzer = root_->NewAnalyzer();
    analyzer->AddClass(QVariant(index + 1));
    analyzer->Execute();
  }
  return *analyzer;
}

Telvane2::clsResultsHolder& ctlClassList::ResultsHolderObject(int index) {
  if (index < 0 || index >= ListCount())
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("ctlClassList"));
  auto& holder = holders_.at(static_cast<size_t>(index));
  if (!holder) {
    holder = root_->NewResultsHolder();
    // The class must be in the holder before it is ranked.
    holder->AddClass(QVariant(index + 1));
    holder->CalcRank();
  }
  return *holder;
}

}  // namespace TelvanePrint
