#pragma once

#include "eventmanager/classes/WholeSettingWindow.h"

class QLineEdit;

namespace OrvikEventManager2 {

// Asks for a control code to replace in every course and its replacement.
// Both texts are needed; they go to the host without blanks around them
// and unchecked: the host reads them. Neither button answers Enter or Escape.
class frmWholeCode : public WholeSettingWindow {
  Q_OBJECT

 public:
  explicit frmWholeCode(QWidget* owner = nullptr);

  QLineEdit* BeforeBox() const { return txtBefore_; }
  QLineEdit* AfterBox() const { return txtAfter_; }

 signals:
  void Selected(const QString& BeforeValue, const QString& AfterValue);

 protected:
  void Reset() override;
  void Confirm() override;

 private:
  QLineEdit* txtBefore_;
  QLineEdit* txtAfter_;
};

}  // namespace OrvikEventManager2
