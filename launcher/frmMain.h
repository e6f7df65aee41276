#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "launcher/MainWindowMenus.h"
#include "launcher/clsOptionControl.h"
#include "launcher/frmTerminating.h"

class QFrame;
class QLabel;

namespace Common {
class KeptWindowPlace;
}

namespace OrvikClient2 {
class clsClientSystem;
class clsCommandLine;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {
class ctlDialog;
class ctlFloatButton;
class ctlMessageLabel;
class ctlNetworkLabel;
class ctlSearchBox;
class ctlSidePanel;
class ctlScheduleBar;
class ctlSmartView;
}  // namespace OrvikClientCtrl2

namespace Platform {
class Timer;
}

namespace OrvikMenu2 {

// The operator main window: the one screen from which an operator runs the
// race on a computer of the event network. It owns the process's client
// system ("Main"), hosts the smart view with its panes, the side panel on
// the right and a bottom bar (search, network state, messages, and a clock
// while the side panel is hidden), opens every tool window through its
// dialog control from its menus, and joins the network once the client
// system is initialized. Closing it lets the client system shut down through
// the terminating window first, so that nothing stocked is lost.
class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  // Sizes of the layout, in twips.
  static constexpr int kLeftPanelWidth = 1095;
  static constexpr int kRightPanelWidth = 2715;
  static constexpr int kBottomBarHeight = 450;
  static constexpr int kMinimumWidth = 9000;
  static constexpr int kMinimumHeight = 6000;
  static constexpr int kWidthAfterDrag = 9300;
  static constexpr int kHeightAfterDrag = 6300;
  // Work areas up to this height (pixels) are always filled.
  static constexpr int kSmallWorkAreaHeight = 768;
  static constexpr int kClockTickMs = 250;

  // Loads the window: fonts, captions and its place; `launcherArguments`
  // are read by Init for the options "/a:", "/n", "/d" and "/c:".
  explicit frmMain(const QStringList& launcherArguments, QWidget* parent = nullptr);
  ~frmMain() override;

  // Makes the client system and binds the workspace to it; the launcher
  // calls it once, after the window has been drawn.
  void Init();

  // Nothing before Init and after the window closed.
  OrvikClient2::clsClientSystem* ClientSystemObject() const { return clientSystem_; }
  MainWindowMenus& Menus() { return *menus_; }
  OrvikClientCtrl2::ctlDialog* DialogControl() const { return dlgClient_; }
  OrvikClientCtrl2::ctlSmartView* SmartView() const { return viewSmart_; }
  OrvikClientCtrl2::ctlSidePanel* SidePanel() const { return pnlSide_; }
  OrvikClientCtrl2::ctlMessageLabel* MessageLabel() const { return lblMessage_; }
  OrvikClientCtrl2::ctlFloatButton* LeftShowButton() const { return cmdLeftShow_; }
  OrvikClientCtrl2::ctlFloatButton* RightShowButton() const { return cmdRightShow_; }
  QWidget* LeftPanel() const { return picLeftPanel_; }
  OrvikClientCtrl2::ctlScheduleBar* ScheduleBar() const { return pnlSchedule_; }
  QWidget* RightPanel() const { return picRightPanel_; }
  QWidget* BottomBar() const { return picBottom_; }
  QLabel* ClockLabel() const { return lblClock_; }
  Platform::Timer* ClockTimer() const { return timClock_; }
  // The terminating window of the close under way; nullptr otherwise.
  frmTerminating* TerminatingWindow() const { return mTerminateing_; }

  // Every caption from its language key (at load, and by "Reload Resource").
  void SetCaptions();
  // Places the panels, the bottom bar and the smart view for the window's size.
  void ArrangeControls();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void ConnectMenus();
  void PlaceWindow();
  void BindClientSystem();
  void OnInitialized();
  void OnConnected();
  void ToggleLeftPanel();
  void ToggleRightPanel();
  void StartShutdown();
  void OnPrepareTerminateFinished(frmTerminating* window);
  void Unload();

  QStringList launcherArguments_;
  OrvikClient2::clsClientSystem* clientSystem_ = nullptr;
  std::unique_ptr<OrvikClient2::clsCommandLine> commandLine_;
  std::unique_ptr<clsOptionControl> optionControl_;
  QPointer<frmTerminating> mTerminateing_;
  bool shutdownFinished_ = false;
  // Written for the next start once the client system exists.
  Common::KeptWindowPlace* place_ = nullptr;
  bool placing_ = false;
  bool arranging_ = false;

  QWidget* area_;
  OrvikClientCtrl2::ctlDialog* dlgClient_;
  QWidget* picBottom_;
  OrvikClientCtrl2::ctlSearchBox* cmdSearch_;
  OrvikClientCtrl2::ctlNetworkLabel* lblNetwork_;
  OrvikClientCtrl2::ctlMessageLabel* lblMessage_;
  QLabel* lblClock_;
  OrvikClientCtrl2::ctlFloatButton* cmdLeftShow_;
  OrvikClientCtrl2::ctlFloatButton* cmdRightShow_;
  Platform::Timer* timClock_;
  QWidget* picLeftPanel_;
  OrvikClientCtrl2::ctlScheduleBar* pnlSchedule_;
  QWidget* picRightPanel_;
  OrvikClientCtrl2::ctlSidePanel* pnlSide_;
  OrvikClientCtrl2::ctlSmartView* viewSmart_;
  QFrame* shpBox_;
  std::unique_ptr<MainWindowMenus> menus_;
};

}  // namespace OrvikMenu2
