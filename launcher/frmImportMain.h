#pragma once

#include <QDateTime>
#include <QStringList>

#include "controls/shell/CbasControl.h"
#include "launcher/ToolModeWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClientCtrl2 {
class ctlNetworkLabel;
}

namespace Platform {
class Clock;
class Timer;
}  // namespace Platform

namespace OrvikMenu2 {

// The lap-file import window: joined to an event network, it watches a lap
// file that another program writes during the race and, whenever the file's
// time or size changed, sends the laps and secondary results of every
// competitor that differ from the network's (see LapFileImport).
class frmImportMain : public ToolModeWindow {
  Q_OBJECT

 public:
  // Made by name: joins through the connect dialog.
  explicit frmImportMain(QWidget* parent = nullptr);
  // `launcherArguments`: the launcher's own, read for "/a:" and "/n".
  // `clock` times the watch and stamps the state line.
  frmImportMain(const QStringList& launcherArguments, Platform::Clock& clock,
                QWidget* parent = nullptr);
  ~frmImportMain() override;

  static constexpr int kCheckIntervalMs = 5000;

  bool IsWorking() const { return working_; }

 protected:
  void OnInitialized() override;

 private:
  void CreateControls();
  void SetTexts();
  void RefreshControls();

  void ChooseFile();
  void StartWatching();
  void StopWatching();
  void ShowDisconnected();
  void CheckFile();
  bool ImportFile();
  void ShowResult(const char* key, const QString& detail = QString());

  Platform::Clock& clock_;
  Platform::Timer* timCheck_;
  bool working_ = false;
  QString watchedFile_;
  // Of the watched file at the last successful import; unset after Stop.
  QDateTime lastFileTime_;
  qint64 lastFileLength_ = 0;
  OrvikClientCtrl2::CbasControl::FileDialogObject dlgSave_;

  QLabel* lblLapFile_;
  QLineEdit* txtLapFile_;
  QPushButton* cmdRefer_;
  QPushButton* cmdStart_;
  QPushButton* cmdStop_;
  QLabel* lblMode_;
  OrvikClientCtrl2::ctlNetworkLabel* lblNetwork_;
};

}  // namespace OrvikMenu2
