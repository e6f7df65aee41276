/*
 * Supplies a check list with the names of the relay classes and translates between its rows and
 * the classes' ids. Names and ids come from the relay data, which is looked up afresh in each
 * method, so without it the list is empty and no row or id is found. Rows count from 0, table
 * items from 1.
 */
#include "controls/shell/ctlRelayClassCheckList.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayClassData.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlRelayClassCheckList::ctlRelayClassCheckList(QWidget* parent)
    : SelectionCheckList(QStringLiteral("lstClass"), AllRowsClick::Once, parent) {}

const OrvikClient2::clsRelayData* ctlRelayClassCheckList::RelayData() const {
  const OrvikClient2::clsDataSystem* dataSystem = DataSystem();
  // The cast also gives nullptr when the object in the relay role is of another type.
  return dataSystem != nullptr ? dynamic_cast<const OrvikClient2::clsRelayData*>(
                                     dataSystem->DataObject(OrvikClient2::DataObjectRole::Relay))
                               : nullptr;
}

// The relay classes live beside the main data, not in it.
QStringList ctlRelayClassCheckList::LoadRows(const OrvikClient2::clsMainData&) {
  const OrvikClient2::clsRelayData* relayData = RelayData();
  return relayData != nullptr ? NamesOf(*relayData->RelayClassDataTable(),
                                        &OrvikClient2::clsRelayClassData::RelayClassName)
                              : QStringList();
}

int ctlRelayClassCheckList::RowOfIdentity(const OrvikClient2::clsMainData&,
                                          const QString& identity) const {
  const OrvikClient2::clsRelayData* relayData = RelayData();
  const OrvikClient2::clsRelayClassData* relayClass =
      relayData != nullptr ? relayData->RelayClassData(identity) : nullptr;
  // The class with index 3 stands in row 2; an unknown id gives -1.
  return relayClass != nullptr ? relayClass->RelayClassIndex() - 1 : -1;
}

QString ctlRelayClassCheckList::IdentityOfRow(int row) const {
  const OrvikClient2::clsRelayData* relayData = RelayData();
  if (relayData == nullptr) return QString();
  const auto table = relayData->RelayClassDataTable();
  // With four classes, row 3 reads item 4, while row 4 would need item 5 and gives an empty id.
  return row + 1 <= table->Count() ? table->Item(row + 1)->ObjectId() : QString();
}

ORVIK_REGISTER_CONTROL(ctlRelayClassCheckList)

}  // namespace OrvikClientCtrl2
