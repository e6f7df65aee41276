#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikMenu2 {

class frmOptionInstall;

// The installation window of option packages: the user picks a package file
// and an installer window installs it; several may follow one another. It
// keeps a client system of its own ("Install", every option off) for them.
class frmInstall : public QWidget {
  Q_OBJECT

 public:
  explicit frmInstall(QWidget* parent = nullptr);

  OrvikClient2::clsClientSystem* ClientSystemObject() const { return clientSystem_; }
  // Asks for a package file; for a chosen one an installer window with this
  // window's client system is shown and then installs it. Nullptr when the
  // dialog was cancelled.
  frmOptionInstall* OptionFromLocal();

 private:
  QLabel* lblOption_;
  QPushButton* cmdOptionFromLocal_;
  QPushButton* cmdClose_;
  OrvikClient2::clsClientSystem* clientSystem_;
};

}  // namespace OrvikMenu2
