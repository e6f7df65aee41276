#pragma once

#include <QComboBox>

namespace OrvikEventManager2 {

// A drop-down list that says when it is about to drop down, so its owner can
// fill it first: the choosers list the event folders only when asked.
class FolderComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit FolderComboBox(QWidget* parent = nullptr);
  void showPopup() override;

 signals:
  void DroppingDown();
};

}  // namespace OrvikEventManager2
