/*
 * Offers the clubs by name and reports the chosen name. EntryNames keeps a copy of the list it
 * hands out, and setClubName searches that copy, so a name can be chosen only after the list was
 * loaded.
 */
#include "controls/shell/ctlClubCombo.h"

#include <QComboBox>

#include "client/data/clsMainData.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlClubCombo::ctlClubCombo(QWidget* parent) : ctlSelectorCombo(QStringLiteral("cboClub"), parent) {}

void ctlClubCombo::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  FollowMainData(clientSystem);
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
  // The empty entry takes place 0, so a club at index 0 of the list is entry 1. A missing name
  // gives index -1 and keeps the present choice.
  if (index >= 0) SelectEntry(static_cast<int>(index) + 1);
}

QStringList ctlClubCombo::EntryNames() {
  clubList_ = MainData() ? MainData()->ClubList() : QStringList();
  return clubList_;
}

void ctlClubCombo::RaiseClick() {
  emit Click(ClubName());
}

ORVIK_REGISTER_CONTROL(ctlClubCombo)

}  // namespace OrvikClientCtrl2
