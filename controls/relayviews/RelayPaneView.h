#pragma once

#include <QPointer>

#include "controls/relayviews/SelectorPaneView.h"

namespace OrvikClient2 {
class clsDataSystem;
class clsRelayClassData;
class clsRelayData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlRelayClassCombo;

// The relay pane views: the relay class selector over the grid, and the rule
// that a refresh cycle of the data fills the grid once: by the selector's
// click when it came in the cycle, else at the cycle's end.
class RelayPaneView : public SelectorPaneView {
  Q_OBJECT

 public:
  ~RelayPaneView() override;

  // Binds the view: it follows the data system's refresh cycles, then hands
  // the client system to its selector, whose first click makes the first fill.
  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  ctlRelayClassCombo* ClassCombo() const { return cboClass_; }

  // The leg's header, 1st or the number and the leg mark in Japanese.
  static QString LegHeader(int leg);
  // The leg's number between the leg prefix and suffix, as the lists say it.
  static QString LegText(int leg);

 protected:
  RelayPaneView(const QString& captionKey, QWidget* parent);

  // Writes the grid for `relayClass` (nullptr for none) into the table.
  virtual void WriteGrid(OrvikClient2::clsRelayClassData* relayClass) = 0;
  // Called before the selector is bound.
  virtual void PrepareSelector() {}

  // Fills the grid for the class, with the grid hidden; counts as the cycle's fill.
  void Fill(OrvikClient2::clsRelayClassData* relayClass);
  OrvikClient2::clsRelayData* RelayData() const;
  OrvikClient2::clsDataSystem* DataSystem() const;

 private:
  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QPointer<OrvikClient2::clsRelayData> relayData_;
  ctlRelayClassCombo* cboClass_;
};

}  // namespace OrvikClientCtrl2
