#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "eventmanager/classes/WholeSettingWindow.h"

class QLabel;
class QLineEdit;

namespace OrvikEventManager2 {

// Asks for the late penalty of every score class: the points taken off for
// every started period of so many seconds late. The two boxes stand where
// the penalty sentence of the language has its placeholders, so the line
// reads as a sentence. OK (Enter) reports both values when each is above 0
// and closes; anything else keeps the window open. Cancel (Escape) reports
// nothing. The window changes no data.
class frmWholeLatePenalty : public WholeSettingWindow {
  Q_OBJECT

 public:
  explicit frmWholeLatePenalty(QWidget* owner = nullptr);

  QLineEdit* SecondBox() const { return txtSecond_; }
  QLineEdit* PointBox() const { return txtPoint_; }
  QLabel* CaptionLabel(int index) const { return lblCaption_[index]; }
  // Lays the line out from a penalty sentence and chains the tab order
  // along it; the window does so with the language's sentence.
  void LayOutLine(const QString& sentence);

 signals:
  void Selected(float Point, int32_t Second);

 protected:
  void Reset() override;
  void Confirm() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLineEdit* txtSecond_;
  QLineEdit* txtPoint_;
  std::array<QLabel*, 3> lblCaption_{};
};

}  // namespace OrvikEventManager2
