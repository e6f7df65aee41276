#pragma once

#include "eventmanager/classes/WholeSettingWindow.h"

class QLabel;
class QLineEdit;

namespace OrvikEventManager2 {

class YesNoOptions;

// Asks for the finish of every course (or of every score class): a punching
// finish with its codes, or none. Yes needs a text; Enter is OK and Escape
// Cancel. The codes go to the host as typed, without blanks around them.
class frmWholeFinish : public WholeSettingWindow {
  Q_OBJECT

 public:
  explicit frmWholeFinish(QWidget* owner = nullptr);

  YesNoOptions* FinishOptions() const { return optFinish_; }
  QLineEdit* FinishBox() const { return txtFinish_; }

 signals:
  // The codes for yes, the empty text for no.
  void Selected(const QString& Value);

 protected:
  void Reset() override;
  void Confirm() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  YesNoOptions* optFinish_;
  QLineEdit* txtFinish_;
  QLabel* lblSIMessage_;
};

}  // namespace OrvikEventManager2
