#pragma once

#include "controls/shell/ctlSelectorCombo.h"

namespace OrvikClient2 {
class clsInterPointData;
}

namespace OrvikClientCtrl2 {

// A drop-down of every intermediate point of the event in table order, for
// a host that picks one point whatever the class. It is filled again when
// the host sets the client system and whenever the client connects,
// keeping the position and raising Click once.
class ctlAllInterPointCombo : public ctlSelectorCombo {
  Q_OBJECT

 public:
  explicit ctlAllInterPointCombo(QWidget* parent = nullptr);

  // The chosen point's identity; empty without a client system or a choice.
  QString InterPointObjectId() const;
  // Chooses the point of that identity (the last such entry); one not
  // listed changes nothing and raises nothing, as does any call before the
  // client system is set.
  void setInterPointObjectId(const QString& pointObjectId);
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

 signals:
  void Click(OrvikClient2::clsInterPointData* interPointData);

 private:
  void Fill();
  OrvikClient2::clsInterPointData* PointAt(int entry) const;
  QStringList EntryNames() override;
  void RaiseClick() override;
};

}  // namespace OrvikClientCtrl2
