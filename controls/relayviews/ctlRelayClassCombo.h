#pragma once

#include <QPointer>

#include "controls/relayviews/RebuiltListCombo.h"

namespace OrvikClient2 {
class clsClientSystem;
class clsDataSystem;
class clsRelayClassData;
class clsRelayData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The relay class selector of the relay views: the event's relay classes
// in table order, rebuilt at every refresh of the relay data, or, when
// EventByDataSystem is set, once at the end of every refresh of the data
// system (never both); each rebuild raises Click once.
class ctlRelayClassCombo : public RebuiltListCombo {
  Q_OBJECT

 public:
  explicit ctlRelayClassCombo(QWidget* parent = nullptr);

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  bool EventByDataSystem() const { return eventByDataSystem_; }
  void setEventByDataSystem(bool eventByDataSystem) { eventByDataSystem_ = eventByDataSystem; }
  // The class at the selected position; nullptr for none or a position the
  // table no longer has.
  OrvikClient2::clsRelayClassData* RelayClassData() const;

 signals:
  void Click(OrvikClient2::clsRelayClassData* relayClassData);

 private:
  QStringList SourceNames() const override;
  void RaiseClick() override;

  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QPointer<OrvikClient2::clsRelayData> relayData_;
  bool eventByDataSystem_ = false;
};

}  // namespace OrvikClientCtrl2
