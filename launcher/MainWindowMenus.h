#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "launcher/NetworkMenu.h"

class QAction;
class QMainWindow;
class QMenu;

namespace OrvikClientCtrl2 {
class ctlDialog;
}

namespace OrvikMenu2 {

// The menu bar of the operator main window: Network with Exit, then one
// menu for each area of race-day work whose entries open a window of the
// control library through the window's dialog control, by the member's name;
// Help; and the debug entry "Reload Resource", hidden until the window shows it.
// Entries are found by their control names ("mnuEditAbsent").
class MainWindowMenus {
 public:
  // What the dialog control's member is called with: nothing; an empty
  // target (the whole event) and the entry's style type; or false, for the
  // personal print of competitors of a race without score.
  enum class Call { Plain, WholeEvent, NotScore };
  // One entry: a control name, a design caption, its language key, a
  // shortcut and the dialog control's member it calls; a control name of
  // "-" is a separator. Help's entries and Exit have no member: the window
  // connects them.
  struct Entry {
    const char* name;
    const char* caption;
    const char* key;
    const char* shortcut;
    const char* member;
    Call call = Call::Plain;
    const char* styleType = nullptr;
  };
  struct Menu {
    const char* name;
    const char* caption;
    const char* key;
    QList<Entry> entries;
  };

  // The menus after Network, in the menu bar's order.
  static const QList<Menu>& Menus();

  // Adds the menus to the window's menu bar. A failed member call reaches
  // the debug log and the user's notice as every event handler's does.
  MainWindowMenus(QMainWindow& window, OrvikClientCtrl2::ctlDialog& dialog);
  ~MainWindowMenus();

  NetworkMenu& Network() { return *networkMenu_; }
  // nullptr for a name no entry has.
  QAction* Action(const QString& name) const;
  QAction* ExitAction() const { return mnuFileExit_; }
  QAction* ReloadResourceAction() const { return mnuReloadResource_; }
  // The top-level menus, Network first.
  QList<QAction*> MenuActions() const;

  // Every caption from its language key; separators and the debug entry keep theirs.
  void SetCaptions();
  // The entries that a Chinese-language user cannot use are hidden.
  void HideForLanguage();
  // The multi-day menu, shown only while the event has multi-day data.
  QAction* MultiDayMenu() const { return Action(QStringLiteral("mnuMultiDay")); }
  // View > Other, shown once an extra-view style is installed.
  QAction* ExtraViewAction() const { return Action(QStringLiteral("mnuViewOther")); }

 private:
  std::unique_ptr<NetworkMenu> networkMenu_;
  QAction* mnuFileExit_;
  QAction* mnuReloadResource_;
  QList<QAction*> menuActions_;
  // Every action with a language key, and its key.
  QList<std::pair<QAction*, const char*>> keyed_;
};

}  // namespace OrvikMenu2
