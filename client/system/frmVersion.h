#pragma once

#include <QDialog>

namespace OrvikClient2 {

// The version window: product name, running version and the maker's notice,
// closed by its one button. Deletes itself when closed.
class frmVersion : public QDialog {
  Q_OBJECT

 public:
  explicit frmVersion(QWidget* parent = nullptr);
};

}  // namespace OrvikClient2
