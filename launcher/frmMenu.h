#pragma once

#include <QStringList>
#include <QWidget>
#include <array>

class QLabel;

namespace OrvikClientCtrl2 {
class ctlFloatButton;
}

namespace OrvikMenu2 {

// The start menu: six buttons that start the server console, the operator
// main window, the other-programs list, the event manager, the configuration
// and the option packages. Loading it runs the first-run check and records
// the day of the start.
class frmMenu : public QWidget {
  Q_OBJECT

 public:
  // `launcherArguments`: the launcher's own arguments, passed on unchanged
  // to every program the menu starts.
  frmMenu(const QStringList& launcherArguments, const QString& programFolder,
          QWidget* parent = nullptr);

  OrvikClientCtrl2::ctlFloatButton* MenuButton(int index) const { return cmdMenu_[index]; }
  // Starts the entry; closes the menu after the server console or the main window.
  void StartEntry(int index);
  // A click on the logo: the texts are read again from the user's resource
  // file, only when the launcher's whole command line is "/d".
  void ReloadResourceOnLogoClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetTexts();
  void RecordLaunch();

  QStringList launcherArguments_;
  QString programFolder_;
  QLabel* image1_;
  QLabel* lblApplication_;
  std::array<OrvikClientCtrl2::ctlFloatButton*, 6> cmdMenu_{};
};

}  // namespace OrvikMenu2
