#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QMenu;

namespace OrvikClient2 {
class clsClientSystem;
class clsCommandLine;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {
class ctlDialog;
class ctlNetworkLabel;
}  // namespace OrvikClientCtrl2

namespace OrvikForkRelay2 {

class clsForkRelaySystem;
class ctlForkRelayResultView;
class ctlForkRelaySmartView;

// The forked-relay viewer's main window: it owns the process's client
// system and the root object, shows the workspace of views above the bottom
// bar with the network label once connected, and offers the network menu and
// the personal data window. It connects as the command line asks and shuts the
// client system down when it closes.
class frmForkRelayMain : public QMainWindow {
  Q_OBJECT

 public:
  // `arguments`: the program's own (those after its name), read for the
  // client options.
  explicit frmForkRelayMain(const QStringList& arguments, QWidget* parent = nullptr);
  ~frmForkRelayMain() override;

  // Creates the client system and the root object; once, after the window is shown.
  void Init();

  OrvikClient2::clsClientSystem* ClientSystem() const { return mClientSystem.get(); }
  clsForkRelaySystem* ForkRelaySystem() const { return system_.get(); }
  QAction* MenuItem(const QString& name) const { return menuItems_.value(name); }
  ctlForkRelaySmartView* SmartView() const { return viewSmart_; }
  // The first result view of the workspace; none when no pane shows one.
  ctlForkRelayResultView* ResultView() const;
  QWidget* BottomBar() const { return picBottom_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QAction* AddItem(QWidget* menu, const QString& name, const char* captionKey,
                   const std::function<void()>& action);
  void BuildMenus();
  void PlaceWindow();
  void LayoutMainWindow();
  void OnInitialized();
  void OnDisconnected();

  QStringList arguments_;
  std::unique_ptr<OrvikClient2::clsClientSystem> mClientSystem;
  std::unique_ptr<clsForkRelaySystem> system_;
  QPointer<OrvikClient2::clsCommandLine> commandLineReader_;
  bool resizeGuard_ = false;

  QWidget* picBottom_;
  OrvikClientCtrl2::ctlNetworkLabel* lblNetwork_;
  ctlForkRelaySmartView* viewSmart_;
  OrvikClientCtrl2::ctlDialog* dlgClient_;
  QFrame* shpBox_;
  QHash<QString, QAction*> menuItems_;
};

}  // namespace OrvikForkRelay2
