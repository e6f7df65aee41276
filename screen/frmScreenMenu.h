#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/Timer.h"
#include "screen/frmScreen.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsCommandLine;
}  // namespace OrvikClient2
namespace OrvikClientCtrl2 {
class ctlDialog;
}

namespace OrvikScreen2 {

class clsScreenReply;

// The screen start window: it makes the client system and the screen node,
// connects (at once, through the connect dialog or by the operator), starts
// one screen window at a time and connects again every minute after the
// link was lost, to the computer it was last connected to.
class frmScreenMenu : public QWidget {
  Q_OBJECT

 public:
  static constexpr qint64 kReconnectIntervalMs = 60000;

  // The options among the program's arguments ("/a:", "/n") decide how the
  // first connection is made.
  explicit frmScreenMenu(const QStringList& arguments, QWidget* parent = nullptr);
  ~frmScreenMenu() override;

  // Once, right after the window is first shown.
  void Init();
  void RefreshModeLabel();

  OrvikClient2::clsClientSystem* ClientSystem() const { return clientSystem_; }
  clsScreenReply* ScreenNode() const { return screenNode_; }
  frmScreen* ScreenWindow() const { return screenWindow_; }
  QString RemoteComputer() const { return remoteComputer_; }
  bool ReconnectTimerActive() const { return timConnect_.isActive(); }
  QPushButton* cmdConnect;
  QPushButton* cmdPersonal;
  QPushButton* cmdControl;
  QPushButton* cmdStart;
  QCheckBox* chkFullScreen;
  QPushButton* cmdEnd;
  QLabel* lblMode;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnInitialized();
  void OnConnected();
  void OnConnectLost();
  void OnReconnectTick();
  void StartScreenWindow();
  void ShowPersonalWindow();
  void ShowScreenModeDialog();

  QStringList arguments_;
  OrvikClient2::clsClientSystem* clientSystem_ = nullptr;
  clsScreenReply* screenNode_ = nullptr;
  OrvikClient2::clsCommandLine* commandLineReader_ = nullptr;
  OrvikClientCtrl2::ctlDialog* objDialog_ = nullptr;
  QPointer<frmScreen> screenWindow_;
  QString remoteComputer_;
  Platform::Timer timConnect_;
};

}  // namespace OrvikScreen2
