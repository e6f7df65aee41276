/*
 * Keeps a class selector in step with the relay data and reports the selection as a class object.
 * Binding connects to both the relay data and the data system, and a flag decides which of their
 * signals leads to Rebuild. The base class gets the names from SourceNames and reports through
 * RaiseClick, which resolves the position to a class at that moment.
 */
#include "controls/relayviews/ctlRelayClassCombo.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlRelayClassCombo::ctlRelayClassCombo(QWidget* parent)
    : RebuiltListCombo(QStringLiteral("cboClass"), parent) {}

void ctlRelayClassCombo::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Without this, binding to the same sources again would rebuild the list twice per refresh.
  if (dataSystem_) dataSystem_->disconnect(this);
  if (relayData_) relayData_->disconnect(this);
  dataSystem_ = clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  relayData_ = dataSystem_ ? dynamic_cast<OrvikClient2::clsRelayData*>(
                                 dataSystem_->DataObject(OrvikClient2::DataObjectRole::Relay))
                           : nullptr;
  if (relayData_) {
    connect(relayData_, &OrvikClient2::clsRelayData::Refreshed, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlRelayClassCombo.mRelayData_Refreshed"), [this] {
        // The flag is read when the signal arrives, so it can be changed after binding without
        // connecting again.
        if (!eventByDataSystem_) Rebuild();
      });
    });
  }
  if (dataSystem_) {
    connect(dataSystem_, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlRelayClassCombo.mDataSystem_FinishRefreshEvent"),
                              [this] {
                                if (eventByDataSystem_) Rebuild();
                              });
    });
  }
  // Runs whatever the flag says, and also without a client system, where the list of names is
  // empty.
  Rebuild();
}

OrvikClient2::clsRelayClassData* ctlRelayClassCombo::RelayClassData() const {
  const int position = SelectedPosition();
  if (!relayData_ || position < 1) return nullptr;
  // The table is fetched anew because it may have shrunk since the list was built: position 3 of a
  // table now holding 2 gives nullptr.
  const auto table = relayData_->RelayClassDataTable();
  return table && position <= table->Count() ? table->Item(position).get() : nullptr;
}

QStringList ctlRelayClassCombo::SourceNames() const {
  QStringList names;
  if (!relayData_) return names;
  const auto table = relayData_->RelayClassDataTable();
  if (!table) return names;
  // Names are added without gaps, so that a list position stays equal to the table position
  // RelayClassData looks up.
  for (int position = 1; position <= table->Count(); ++position)
    names << table->Item(position)->RelayClassName();
  return names;
}

void ctlRelayClassCombo::RaiseClick() {
  emit Click(RelayClassData());
}

ORVIK_REGISTER_CONTROL(ctlRelayClassCombo)

}  // namespace OrvikClientCtrl2
