#pragma once

#include "controls/shell/ctlSelectorCombo.h"

namespace OrvikClient2 {
class clsClassData;
}

namespace OrvikClientCtrl2 {

// A drop-down of the running event's classes in table order, for a view or
// window that picks one (the empty entry stands for none). It follows the
// event by itself: after every refresh of the main data it loads the
// classes again when the event is a new one, and raises Click with the
// present choice, so that a host redrawing on Click follows the race.
class ctlClassCombo : public ctlSelectorCombo {
  Q_OBJECT

 public:
  explicit ctlClassCombo(QWidget* parent = nullptr);

  // The chosen class of the running event; nullptr for none.
  OrvikClient2::clsClassData* ClassData() const;
  // nullptr chooses none; a class that is not one of the running event's
  // changes nothing and raises nothing.
  void setClassData(const OrvikClient2::clsClassData* classData);
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

 signals:
  void Click(OrvikClient2::clsClassData* classData);

 private:
  QStringList EntryNames() override;
  void RaiseClick() override;
};

}  // namespace OrvikClientCtrl2
