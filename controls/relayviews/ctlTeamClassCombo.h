#pragma once

#include <QPointer>

#include "controls/relayviews/RebuiltListCombo.h"

namespace OrvikClient2 {
class clsClientSystem;
class clsDataSystem;
class clsTeamClassData;
class clsTeamSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The team class selector of the team views: the team classes of the team
// competition in table order, rebuilt at every refresh of the team system,
// or, when EventByDataSystem is set, once at the end of every refresh of the
// data system (never both); each rebuild raises Click once.
class ctlTeamClassCombo : public RebuiltListCombo {
  Q_OBJECT

 public:
  explicit ctlTeamClassCombo(QWidget* parent = nullptr);

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  bool EventByDataSystem() const { return eventByDataSystem_; }
  void setEventByDataSystem(bool eventByDataSystem) { eventByDataSystem_ = eventByDataSystem; }
  // The class at the selected position; nullptr for none or a position the
  // table no longer has.
  OrvikClient2::clsTeamClassData* TeamClassData() const;

 signals:
  void Click(OrvikClient2::clsTeamClassData* teamClassData);

 private:
  QStringList SourceNames() const override;
  void RaiseClick() override;

  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QPointer<OrvikClient2::clsTeamSystem> teamSystem_;
  bool eventByDataSystem_ = false;
};

}  // namespace OrvikClientCtrl2
