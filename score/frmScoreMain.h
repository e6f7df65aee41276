#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QMenu;

namespace Common {
class KeptWindowPlace;
}

namespace OrvikClient2 {
class clsClientSystem;
class clsCommandLine;
class clsScoreSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {
class ctlDialog;
class ctlMessageLabel;
class ctlNetworkLabel;
class ctlSearchBox;
class ctlSmartView;
}  // namespace OrvikClientCtrl2

namespace OrvikScore2 {

// The score desk's main window: it owns the process's client system and the
// score system every score window works on, hosts the score workspace, the
// bottom bar with the network label, the runner search and the message bar,
// and opens the desk's own windows and the control library's through its
// menus. Its menus follow the connection; it connects as the command line
// asks and shuts the client system down when it closes.
class frmScoreMain : public QMainWindow {
  Q_OBJECT

 public:
  // `arguments`: the program's own (those after its name), read for the
  // client options.
  explicit frmScoreMain(const QStringList& arguments, QWidget* parent = nullptr);
  ~frmScoreMain() override;

  // Creates and connects the client system; once, after the window is shown.
  void Init();
  void SetControlCaption();
  void ShowExtraReportWorking();
  void HideExtraReportWorking();

  OrvikClient2::clsClientSystem* ClientSystem() const { return mClientSystem.get(); }
  OrvikClient2::clsScoreSystem* ScoreSystem() const { return scoreSystem_.get(); }
  // A menu item by its name ("mnuNetworkConnect"); nullptr for an item the
  // window does not offer.
  QAction* MenuItem(const QString& name) const { return menuItems_.value(name); }
  OrvikClientCtrl2::ctlSmartView* SmartView() const { return viewSmart_; }
  OrvikClientCtrl2::ctlMessageLabel* MessageBar() const { return ctlMessage_; }
  QWidget* BottomBar() const { return picBottom_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  QAction* AddItem(QMenu* menu, const QString& name, const char* captionKey,
                   const std::function<void()>& action);
  // An item that opens a window of the control library through the dialog
  // launcher's member `opener`; nothing when the library has no such window.
  void AddLibraryItem(QMenu* menu, const QString& name, const char* captionKey,
                      const QString& opener, const std::function<void()>& action);
  void PlaceWindow();
  void ArrangeControls();
  void OnInitialized();
  void OnConnecting();
  void OnConnected();
  void OnDisconnected();
  void OnConnectFailed();
  // In this desk a class is shown by its score rules view; the window
  // already offered, or nullptr for an object the ordinary window shows.
  QObject* ShowClassRulesInstead(const QVariant& objectValue, QObject* offered);
  void WarnOfClassesWithoutFinishCode();
  void ReloadResource();

  QStringList arguments_;
  std::unique_ptr<OrvikClient2::clsClientSystem> mClientSystem;
  std::unique_ptr<OrvikClient2::clsScoreSystem> scoreSystem_;
  QPointer<OrvikClient2::clsCommandLine> commandLineReader_;
  // Written for the next start once the client system exists.
  Common::KeptWindowPlace* place_ = nullptr;
  bool isSizing_ = false;
  bool arranging_ = false;

  OrvikClientCtrl2::ctlSmartView* viewSmart_;
  QWidget* picBottom_;
  OrvikClientCtrl2::ctlNetworkLabel* lblNetwork_;
  OrvikClientCtrl2::ctlSearchBox* cmdSearch_;
  OrvikClientCtrl2::ctlMessageLabel* ctlMessage_;
  OrvikClientCtrl2::ctlDialog* dlgClient_;
  QFrame* shpBox_;
  QHash<QString, QAction*> menuItems_;
  // Each item's caption key, for the captions of the language texts.
  QHash<QAction*, QString> captionKeys_;
};

}  // namespace OrvikScore2
