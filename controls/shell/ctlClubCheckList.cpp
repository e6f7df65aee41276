/*
 * Supplies a check list of clubs in which the name itself is the identity, since a club has no
 * object of its own here.
 */
#include "controls/shell/ctlClubCheckList.h"

#include "client/data/clsMainData.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlClubCheckList::ctlClubCheckList(QWidget* parent)
    : SelectionCheckList(QStringLiteral("lstClub"), AllRowsClick::Once, parent) {}

QStringList ctlClubCheckList::LoadRows(const OrvikClient2::clsMainData& mainData) {
  const QStringList clubs = mainData.ClubList();
  rowOfName_.clear();
  // Names that differ only in letter case share one key, and the later row replaces the earlier:
  // with such a pair in rows 4 and 5, both spellings lead to row 5.
  for (int row = 0; row < clubs.size(); ++row) rowOfName_.insert(clubs[row].toCaseFolded(), row);
  return clubs;
}

int ctlClubCheckList::RowOfIdentity(const OrvikClient2::clsMainData&,
                                    const QString& identity) const {
  return rowOfName_.value(identity.toCaseFolded(), -1);
}

QString ctlClubCheckList::IdentityOfRow(int row) const {
  return RowText(row);
}

ORVIK_REGISTER_CONTROL(ctlClubCheckList)

}  // namespace OrvikClientCtrl2
