#pragma once

#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace OrvikClient2 {

// Puts an icon for a main window into the notification area, with a small
// menu: show the window, up to three extra items of the host, end, cancel.
// The window itself stays hidden. Closing it removes the icon.
class frmTaskTray : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kExtraMenuCount = 3;
  // The tip holds at most this many characters (its record field keeps one
  // more for the terminating null).
  static constexpr int kMaxTipLength = 63;

  explicit frmTaskTray(QWidget* parent = nullptr);
  ~frmTaskTray() override;

  // The window the tray shows and closes.
  void setMainFormObject(QWidget* mainForm);
  // Adds the icon with the tip, once, and only when a main window is set.
  void ShowTaskTrayIcon(const QString& ToolTipText);
  // Index 1 to 3; other indexes are ignored.
  void SetExtraMenu(int Index, const QString& Caption);

  bool TrayIconShown() const { return mTrayIconShown; }
  QString ToolTip() const;
  QMenu* PopupMenu() const { return menu_; }

  // Brings the main window to the front (the icon's left button and the
  // menu's show item).
  void ShowMainForm();

 signals:
  void ExtraMenuClicked(int Index);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QAction* AddItem(const QString& name, const QString& text);
  void RemoveIcon();

  QPointer<QWidget> mainForm_;
  QSystemTrayIcon* trayIcon_;
  QMenu* menu_;
  QAction* mnuDummy_;
  QAction* mnuExtra_[kExtraMenuCount];
  bool mTrayIconShown = false;
};

}  // namespace OrvikClient2
