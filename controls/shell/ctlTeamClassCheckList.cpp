/*
 * Fills a check list with team class names and translates between list rows and team class object
 * ids, so that a selection can be held by identity while the widget works in rows. The name table
 * and both translations come from the team system, which is fetched anew on each call. Row numbers
 * start at 0 and team class indexes at 1, so the two translations must shift by one in opposite
 * directions.
 */
#include "controls/shell/ctlTeamClassCheckList.h"

#include "client/data/clsDataSystem.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamSystem.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlTeamClassCheckList::ctlTeamClassCheckList(QWidget* parent)
    : SelectionCheckList(QStringLiteral("lstClass"), AllRowsClick::Once, parent) {}

const OrvikClient2::clsTeamSystem* ctlTeamClassCheckList::TeamSystem() const {
  const OrvikClient2::clsDataSystem* dataSystem = DataSystem();
  // The cast yields nullptr for a missing object as well as for one of another type, so callers
  // need only one null test.
  return dataSystem != nullptr ? dynamic_cast<const OrvikClient2::clsTeamSystem*>(
                                     dataSystem->DataObject(OrvikClient2::DataObjectRole::Team))
                               : nullptr;
}

// The team classes live in the team system, not in the main data.
QStringList ctlTeamClassCheckList::LoadRows(const OrvikClient2::clsMainData&) {
  const OrvikClient2::clsTeamSystem* teamSystem = TeamSystem();
  return teamSystem != nullptr ? NamesOf(teamSystem->TeamClassDataTable(),
                                         &OrvikClient2::clsTeamClassData::TeamClassName)
                               : QStringList();
}

int ctlTeamClassCheckList::RowOfIdentity(const OrvikClient2::clsMainData&,
                                         const QString& identity) const {
  const OrvikClient2::clsTeamSystem* teamSystem = TeamSystem();
  const OrvikClient2::clsTeamClassData* teamClass =
      teamSystem != nullptr ? teamSystem->TeamClassData(identity) : nullptr;
  // Index 1 becomes row 0; an unknown identity or an absent team system gives -1, which is no row.
  return teamClass != nullptr ? teamClass->TeamClassIndex() - 1 : -1;
}

QString ctlTeamClassCheckList::IdentityOfRow(int row) const {
  const OrvikClient2::clsTeamSystem* teamSystem = TeamSystem();
  const OrvikClient2::clsTeamClassData* teamClass =
      teamSystem != nullptr ? teamSystem->TeamClassData(row + 1) : nullptr;
  // Row 0 asks for team class 1; where none is found the identity is empty.
  return teamClass != nullptr ? teamClass->ObjectId() : QString();
}

ORVIK_REGISTER_CONTROL(ctlTeamClassCheckList)

}  // namespace OrvikClientCtrl2
