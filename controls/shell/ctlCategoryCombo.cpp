/*
 * Offers the event's categories and merges the refreshes of one batch into a single Click. The
 * Refreshed signals of main and score data only set pendingClick_; FinishRefreshEvent then reloads
 * the entries and raises the click if one is owed. RaiseClick settles the debt, so a batch that
 * refreshed neither of the two raises no click from Refresh.
 */
#include "controls/shell/ctlCategoryCombo.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCategoryData.h"
#include "client/score/clsScoreData.h"
#include "client/system/clsClientSystem.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

using OrvikClient2::clsCategoryData;
using OrvikClient2::clsDataSystem;
using OrvikClient2::clsMainData;
using OrvikClient2::clsScoreData;

ctlCategoryCombo::ctlCategoryCombo(QWidget* parent)
    : ctlSelectorCombo(QStringLiteral("cboCategory"), parent) {}

void ctlCategoryCombo::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  BindClientSystem(clientSystem);
  dataSystem_ = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem_ ? dataSystem_->MainDataObject() : nullptr;
  // A score object of another type, or none, leaves scoreData_ null; then only the main data can
  // make a click due.
  scoreData_ = dataSystem_ ? dynamic_cast<clsScoreData*>(
                                 dataSystem_->DataObject(OrvikClient2::DataObjectRole::Score))
                           : nullptr;
  if (dataSystem_)
    KeepConnection(connect(dataSystem_, &clsDataSystem::FinishRefreshEvent, this,
                           [this] { RunGuarded([this] { Refresh(); }); }));
  // A refresh of either data owes the host a click once the batch is done.
  if (mainData_)
    KeepConnection(
        connect(mainData_, &clsMainData::Refreshed, this, [this] { pendingClick_ = true; }));
  if (scoreData_)
    KeepConnection(
        connect(scoreData_, &clsScoreData::Refreshed, this, [this] { pendingClick_ = true; }));
  // Set by hand because no refresh has been signalled yet for this binding; without it the Refresh
  // below would load the entries but not tell the host the present choice.
  pendingClick_ = true;
  Refresh();
}

clsCategoryData* ctlCategoryCombo::CategoryData() const {
  const int entry = SelectedEntry();
  // Entry 0 is the empty choice, so categories are counted from 1: entry 2 is the second category.
  return entry > 0 && mainData_ ? mainData_->CategoryData(entry) : nullptr;
}

void ctlCategoryCombo::setCategoryData(const clsCategoryData* categoryData) {
  SelectObject(mainData_ ? mainData_->CategoryDataTable() : nullptr, categoryData);
}

void ctlCategoryCombo::Refresh() {
  LoadEntries();
  if (pendingClick_) ClickStep();
}

QStringList ctlCategoryCombo::EntryNames() {
  QStringList names;
  if (mainData_)
    for (const auto& category : *mainData_->CategoryDataTable()) names << category->CategoryName();
  return names;
}

void ctlCategoryCombo::RaiseClick() {
  emit Click(CategoryData());
  pendingClick_ = false;
}

ORVIK_REGISTER_CONTROL(ctlCategoryCombo)

}  // namespace OrvikClientCtrl2
