#pragma once

#include "eventmanager/classes/WholeSettingWindow.h"

namespace OrvikEventManager2 {

class YesNoOptions;

// Asks for the start of every course: lift-up start or not. OK without a
// choice stays open; neither button answers Enter or Escape.
class frmWholeStart : public WholeSettingWindow {
  Q_OBJECT

 public:
  explicit frmWholeStart(QWidget* owner = nullptr);

  YesNoOptions* StartOptions() const { return optStart_; }

 signals:
  void Selected(bool Value);

 protected:
  void Reset() override;
  void Confirm() override;

 private:
  YesNoOptions* optStart_;
};

}  // namespace OrvikEventManager2
