#include "controls/shell/ctlClubCombo.h"

#include <QComboBox>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/system/clsClientSystem.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

using OrvikClient2::clsMainData;

ctlClubCombo::ctlClubCombo(QWidget* parent) : ctlSelectorCombo(QStringLiteral("cboClub"), parent) {}

void ctlClubCombo::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  BindClientSystem(clientSystem);
  const OrvikClient2::clsDataSystem* dataSystem =
      clientSystem ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem ? dataSystem->MainDataObject() : nullptr;
  if (mainData_)
    KeepConnection(connect(mainData_, &clsMainData::Refreshed, this,
                           [this] { RunGuarded([this] { Refresh(); }); }));
  Refresh();
}

QString ctlClubCombo::ClubName() const {
  return SelectedEntry() > 0 ? ComboBox()->currentText() : QString();
}

void ctlClubCombo::setClubName(const QString& clubName) {
  if (clubName.isEmpty()) {
    SelectEntry(0);
    return;
  }
  const qsizetype index = clubList_.indexOf(clubName);
  if (index >= 0) SelectEntry(static_cast<int>(index) + 1);
}

void ctlClubCombo::Refresh() {
  LoadEntries();
  ClickStep();
}

QStringList ctlClubCombo::EntryNames() {
  clubList_ = mainData_ ? mainData_->ClubList() : QStringList();
  return clubList_;
}

void ctlClubCombo::RaiseClick() {
  emit Click(ClubName());
}

ORVIK_REGISTER_CONTROL(ctlClubCombo)

}  // namespace OrvikClientCtrl2
