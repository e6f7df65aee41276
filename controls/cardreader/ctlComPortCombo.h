#pragma once

#include <QList>
#include <QWidget>

#include "controls/cardreader/ComPortScan.h"

class QComboBox;

namespace OrvikClientCtrl2 {

// The serial-port choice of a card reader: one drop-down of COM1 to COM16,
// the ports this computer reports first with the device's description. The
// host works with port numbers: Init fills the list, SetComPort restores a
// remembered port, ComPort reads the choice, and Click tells of the
// operator's picks only, never of the control's own changes.
class ctlComPortCombo : public QWidget {
  Q_OBJECT

 public:
  explicit ctlComPortCombo(QWidget* parent = nullptr);

  // Asks the computer for its ports again and rebuilds the list, its first
  // entry selected; with `aAddEmpty` an empty entry (no port) comes first.
  void Init(bool aAddEmpty);
  // Selects the entry of a port 1 to 16; a port this computer did not report
  // only with `aForce`. Any other number throws Platform::RuntimeError
  // (subscript out of range) and changes nothing.
  void SetComPort(int aNewValue, bool aForce);
  // 1 to 16; -1 for the empty entry or no selection.
  int ComPort() const;
  bool Enabled() const { return isEnabled(); }
  // True for a port 1 to 16 that the last Init found.
  bool IsValid(int aComPort) const { return scan_.IsFound(aComPort); }

  QComboBox* PortList() const { return cboList_; }

 signals:
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Select(int index);

  QComboBox* cboList_;
  ComPortScan scan_;
  QList<int> entryNumbers_;
  bool quiet_ = false;
};

}  // namespace OrvikClientCtrl2
