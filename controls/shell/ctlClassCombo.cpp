/*
 * Offers the event's classes and reports the chosen one as an object. The base class follows the
 * main data through FollowMainData; this class adds the names to list, the way from entry to class
 * and back, and the typed Click signal.
 */
#include "controls/shell/ctlClassCombo.h"

#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

using OrvikClient2::clsClassData;

ctlClassCombo::ctlClassCombo(QWidget* parent)
    : ctlSelectorCombo(QStringLiteral("cboClass"), parent) {}

void ctlClassCombo::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  FollowMainData(clientSystem);
}

clsClassData* ctlClassCombo::ClassData() const {
  const int entry = SelectedEntry();
  // Entry 0 is the empty choice; the classes start at entry 1, in the order EntryNames lists them.
  return entry > 0 && MainData() ? MainData()->ClassData(entry) : nullptr;
}

void ctlClassCombo::setClassData(const clsClassData* classData) {
  SelectObject(MainData() ? MainData()->ClassDataTable() : nullptr, classData);
}

QStringList ctlClassCombo::EntryNames() {
  QStringList names;
  if (MainData())
    for (const auto& classData : *MainData()->ClassDataTable()) names << classData->ClassName();
  return names;
}

void ctlClassCombo::RaiseClick() {
  emit Click(ClassData());
}

ORVIK_REGISTER_CONTROL(ctlClassCombo)

}  // namespace OrvikClientCtrl2
