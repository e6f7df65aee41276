#pragma once

#include <QDialog>
#include <QPointer>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikMenu2 {

// The installer's wait window: shown while the package (or the packages of
// a marked folder) is installed, then it reports and closes. Closing it
// drops its client system.
class frmOptionInstall : public QDialog {
  Q_OBJECT

 public:
  explicit frmOptionInstall(QWidget* parent = nullptr);

  // Before CheckFile. Without a client system it makes its own, with this
  // window as main form, node description "Install" and every option off,
  // and runs its first-run check; a given one is used, not owned.
  void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject);
  OrvikClient2::clsClientSystem* ClientSystemObject() const;
  // Installs (OptionPackageInstaller::CheckFile), raises Ended and closes the
  // window. The caller shows the window first, so that the wait text is seen
  // meanwhile.
  void CheckFile(const QString& ModuleFileName);

 signals:
  // The installation is over: status 0 when nothing failed, 1 when a package
  // could not be installed (or there was no client system to install with).
  void Ended(int status);

 private:
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
};

}  // namespace OrvikMenu2
