/*
 * Fills a drop-down with the points of one class, or of the whole event when no class is found,
 * and ends it with the finish. Setting the client system or the class refills it, and Click then
 * hands the host the list that the choice stands for. An entry's position is its only link to the
 * data, so counting, naming and looking up points go through the same table, which ChosenClass
 * decides anew at each call.
 */
#include "controls/shell/ctlInterPointCombo.h"

#include <QComboBox>

#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsInterTimeList.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

using OrvikClient2::clsClassData;
using OrvikClient2::clsInterPointData;
using OrvikClient2::clsInterTimeList;
using OrvikClient2::clsResultList;

ctlInterPointCombo::ctlInterPointCombo(QWidget* parent)
    : ctlSelectorCombo(QStringLiteral("cboInterPoint"), parent) {}

void ctlInterPointCombo::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  BindClientSystem(clientSystem);
  Fill();
}

void ctlInterPointCombo::setClassData(const clsClassData* classData) {
  classId_ = classData ? classData->ObjectId() : QString();
  Fill();
}

void ctlInterPointCombo::Fill() {
  if (MainData() == nullptr) return;
  FillEntries();
  ClickStep();
}

// Looks the class up by identity at each use instead of keeping a pointer, so a class that is gone
// leaves the callers with the event's points.
clsClassData* ctlInterPointCombo::ChosenClass() const {
  return MainData() && !classId_.isEmpty() ? MainData()->ClassData(classId_) : nullptr;
}

int ctlInterPointCombo::PointCount() const {
  if (const clsClassData* classData = ChosenClass())
    return classData->IntermediateTimeListTable().Count();
  return MainData() ? MainData()->IntermediatePointTable()->Count() : 0;
}

clsInterPointData* ctlInterPointCombo::PointAt(int entry) const {
  // This also covers missing main data: PointCount() is 0 then, so every entry is turned away
  // before MainData() is used below.
  if (entry < 1 || entry > PointCount()) return nullptr;
  if (const clsClassData* classData = ChosenClass())
    return classData->IntermediateTimeListTable().Item(entry)->IntermediatePointData();
  return MainData()->IntermediatePointTable()->Item(entry).get();
}

bool ctlInterPointCombo::IsFinishChosen() const {
  const int entry = SelectedEntry();
  // With three points the box has 4 entries, and entry 4 is the finish. The test for 0 keeps an
  // empty box, where 0 == 0, from counting as the finish.
  return entry > 0 && entry == ComboBox()->count();
}

clsInterTimeList* ctlInterPointCombo::InterTimeList() const {
  const clsClassData* classData = ChosenClass();
  const int entry = SelectedEntry();
  if (classData == nullptr || IsFinishChosen() || entry < 1 ||
      entry > classData->IntermediateTimeListTable().Count())
    return nullptr;
  return classData->IntermediateTimeListTable().Item(entry).get();
}

clsResultList* ctlInterPointCombo::ResultList() const {
  clsClassData* classData = ChosenClass();
  return classData && IsFinishChosen() ? &classData->ResultList() : nullptr;
}

QString ctlInterPointCombo::InterPointObjectId() const {
  if (ClientSystem() == nullptr) return QString();
  if (IsFinishChosen()) return kFinishPoint;
  const clsInterPointData* point = PointAt(SelectedEntry());
  return point ? point->ObjectId() : QString();
}

void ctlInterPointCombo::setInterPointObjectId(const QString& pointObjectId) {
  if (MainData() == nullptr) return;
  int found = 0;
  if (pointObjectId == kFinishPoint) {
    found = ComboBox()->count();
  } else {
    for (int entry = 1; entry <= PointCount(); ++entry) {
      const clsInterPointData* point = PointAt(entry);
      if (point && point->ObjectId() == pointObjectId) found = entry;
    }
  }
  if (found >= 1 && found <= ComboBox()->count()) SelectEntry(found);
}

QStringList ctlInterPointCombo::EntryNames() {
  QStringList names;
  for (int entry = 1; entry <= PointCount(); ++entry) {
    const clsInterPointData* point = PointAt(entry);
    // A missing point still gets an empty name, so that the names after it keep the entry numbers
    // PointAt uses.
    names << (point ? point->PointName() : QString());
  }
  names << Common::basCommonFunction::GetResourceText("RES_CONTROL_FINISH");
  return names;
}

void ctlInterPointCombo::RaiseClick() {
  emit Click(InterTimeList(), ResultList());
}

ORVIK_REGISTER_CONTROL(ctlInterPointCombo)

}  // namespace OrvikClientCtrl2
