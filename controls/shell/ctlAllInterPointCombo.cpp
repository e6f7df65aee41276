/*
 * Lists the intermediate points of the whole event and turns a chosen entry back into its point.
 * The entry number links box and data: entry n stands for item n of the table, counted from 1, and
 * the table is read anew at each lookup. Binding a client system fills the list at once, and each
 * Connected signal fills it again.
 */
#include "controls/shell/ctlAllInterPointCombo.h"

#include <QComboBox>

#include "client/data/clsMainData.h"
#include "client/entities/clsInterPointData.h"
#include "client/system/clsClientSystem.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

using OrvikClient2::clsInterPointData;

ctlAllInterPointCombo::ctlAllInterPointCombo(QWidget* parent)
    : ctlSelectorCombo(QStringLiteral("cboInterPoint"), parent) {}

void ctlAllInterPointCombo::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  BindClientSystem(clientSystem);
  if (clientSystem)
    KeepConnection(connect(clientSystem, &OrvikClient2::clsClientSystem::Connected, this,
                           [this] { RunGuarded([this] { Fill(); }); }));
  Fill();
}

void ctlAllInterPointCombo::Fill() {
  if (MainData() == nullptr) return;
  FillEntries();
  ClickStep();
}

clsInterPointData* ctlAllInterPointCombo::PointAt(int entry) const {
  const auto points = MainData() ? MainData()->IntermediatePointTable() : nullptr;
  // Entry 0 and entries past the end give nullptr: with 3 points, only entries 1 to 3 find one.
  return points && entry >= 1 && entry <= points->Count() ? points->Item(entry).get() : nullptr;
}

QString ctlAllInterPointCombo::InterPointObjectId() const {
  const clsInterPointData* point = ClientSystem() ? PointAt(SelectedEntry()) : nullptr;
  return point ? point->ObjectId() : QString();
}

void ctlAllInterPointCombo::setInterPointObjectId(const QString& pointObjectId) {
  if (ClientSystem() == nullptr || MainData() == nullptr) return;
  int found = 0;
  for (int entry = 1; entry <= MainData()->IntermediatePointTable()->Count(); ++entry)
    if (PointAt(entry)->ObjectId() == pointObjectId) found = entry;
  // No match leaves found at 0, which keeps the present choice. The upper bound is the box's own
  // row count, because the table is read live and may have grown since the last fill.
  if (found >= 1 && found <= ComboBox()->count()) SelectEntry(found);
}

QStringList ctlAllInterPointCombo::EntryNames() {
  QStringList names;
  if (MainData())
    for (const auto& point : *MainData()->IntermediatePointTable()) names << point->PointName();
  return names;
}

void ctlAllInterPointCombo::RaiseClick() {
  emit Click(PointAt(SelectedEntry()));
}

ORVIK_REGISTER_CONTROL(ctlAllInterPointCombo)

}  // namespace OrvikClientCtrl2
