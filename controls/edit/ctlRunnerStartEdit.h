#pragma once

#include <QString>

#include "controls/edit/EditedRunner.h"
#include "controls/edit/ctlLockedEditPanel.h"

class QLabel;
class QLineEdit;

namespace OrvikClientCtrl2 {

// A competitor's start-list start time edited under the competitor's lock.
// It sits only on its own window, which it leaves through Hidden alone;
// while it waits for its lock, closing the window is the way out.
class ctlRunnerStartEdit : public ctlLockedEditPanel {
  Q_OBJECT

 public:
  explicit ctlRunnerStartEdit(QWidget* parent = nullptr);

  QLineEdit* StartInput() const { return txtStart_; }
  QLabel* NameLabel() const { return lblRunnerName1_; }
  QLabel* MessageLabel() const { return lblMessage_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  // Shows the typed time back in its normal form and reads it; a text that
  // is no time beeps and keeps the focus.
  bool ReadStart();

  EditedRunner runner_;
  // The start time read by ReadStart: 10.0 for none.
  double newStart_ = 10.0;
  int newMilliSec_ = 0;

  QLabel* lblRunnerName1_;
  QLineEdit* txtStart_;
  QLabel* lblMessage_;
};

}  // namespace OrvikClientCtrl2
