#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

// The accessor of the main window needs its whole type.
#include "eventmanager/window/frmSingleEventEdit.h"

class QPushButton;
class QTabBar;

namespace OrvikEventManager2 {

class clsManagerConfig;
class ctlMultiEventSelect;
class ctlSingleEventSelect;
class frmSingleEventEdit;

// The window the event manager starts with: on one tab the organiser chooses
// or creates a single event's folder, on the other a multi-day event's. The
// chosen folder goes to the main window of its kind, which takes over the
// manager configuration, and this window closes; a single-event main window
// that declines the folder brings the choice back.
class frmEventSelect : public QDialog {
  Q_OBJECT

 public:
  explicit frmEventSelect(QWidget* parent = nullptr);
  ~frmEventSelect() override;

  QTabBar* Tabs() const { return tabConnection_; }
  ctlSingleEventSelect* SingleChooser() const { return pnlSingle_; }
  ctlMultiEventSelect* MultiChooser() const { return pnlMulti_; }
  QPushButton* CloseButton() const { return cmdClose_; }
  clsManagerConfig* ManagerConfig() const { return config_.get(); }
  // The single-event main window that took the chosen folder, while it is open.
  frmSingleEventEdit* OpenedMainWindow() const;

  void ShowTab(int index);
  void HandOverSingleEvent(const QString& folder);
  void HandOverMultiDayEvent(const QString& folder);

 private:
  void BeginHandOver();
  void EndHandOver(QWidget* chooser);

  // Shared with the main window that takes over; it lives as long as the
  // program, since that window outlives this one.
  std::shared_ptr<clsManagerConfig> config_;
  QPointer<frmSingleEventEdit> mainWindow_;

  QTabBar* tabConnection_;
  ctlSingleEventSelect* pnlSingle_;
  ctlMultiEventSelect* pnlMulti_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikEventManager2
