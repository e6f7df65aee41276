#pragma once

#include "controls/shell/ctlSelectorCombo.h"

namespace OrvikClientCtrl2 {

// A drop-down of the clubs of the running event's competitors (their first
// club names, sorted, each once), for a host window that picks one. It
// follows the event by itself: after every refresh of the main data it loads
// the clubs again when the event is a new one, and raises Click with the
// present choice.
class ctlClubCombo : public ctlSelectorCombo {
  Q_OBJECT

 public:
  explicit ctlClubCombo(QWidget* parent = nullptr);

  // The chosen club; empty for none.
  QString ClubName() const;
  // An empty name chooses none; a name that is not in the loaded list
  // (letter case counts) changes nothing and raises nothing.
  void setClubName(const QString& clubName);
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

 signals:
  void Click(const QString& clubName);

 private:
  QStringList EntryNames() override;
  void RaiseClick() override;

  // The clubs as last loaded, in list order.
  QStringList clubList_;
};

}  // namespace OrvikClientCtrl2
