#pragma once

#include <QFrame>

class QLabel;

namespace OrvikClient2 {

// The light grey panel of the small client windows (password prompt, set-up
// window): it fills its window and carries a word-wrapped message line.
class MessagePanel : public QFrame {
  Q_OBJECT

 public:
  MessagePanel(QWidget* window, const QString& message);

  QLabel* MessageLabel() const { return lblMessage_; }

 private:
  QLabel* lblMessage_;
};

}  // namespace OrvikClient2
