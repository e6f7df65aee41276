#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "eventmanager/startup/EventFolderList.h"

class QLabel;
class QPushButton;

namespace OrvikEventManager2 {

class FolderComboBox;
class clsManagerConfig;

// What both folder choosers share: the drop-down list of event folders that
// is built when it first drops down, OK (the default button), which reports
// the chosen folder, direct edit, which shows it in the file browser, and
// the new-event button, whose work each chooser does its own way.
class EventFolderChooser : public QWidget {
  Q_OBJECT

 public:
  explicit EventFolderChooser(QWidget* parent = nullptr);

  // The folder the selected entry stands for; empty when none is selected.
  QString SelectedFolder() const;
  // The entries' folders, in the list's order.
  QStringList EntryFolders() const { return folders_; }

  QLabel* SelectFolderLabel() const { return lblSelectFolder_; }
  FolderComboBox* FolderList() const { return cboFolder_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* NewButton() const { return cmdNew_; }
  QPushButton* DirectEditButton() const { return cmdFolder_; }

  // The list's drop-down: builds the full list unless it is built already.
  void OpenList();
  void ConfirmSelected();
  void OpenSelectedFolder();

 signals:
  // The chosen folder, without a trailing separator.
  void Selected(const QString& folder);

 protected:
  // The full list of the chooser's event folders.
  virtual EventFolderListContent BuildFullList() const = 0;
  // Records a confirmed folder as the last one before it is reported.
  virtual void RememberConfirmed(const QString& folder) = 0;
  virtual void CreateNew() = 0;
  // An entry the user chose in the list.
  virtual void OnEntryChosen(int /*index*/) {}

  void ShowList(const EventFolderListContent& content);
  void ReportSelected(const QString& folder);
  // Builds the full list at once, as opening it does.
  void RebuildList();
  clsManagerConfig* Config() const { return config_; }
  void setConfig(clsManagerConfig* config) { config_ = config; }

 private:
  clsManagerConfig* config_ = nullptr;
  QStringList folders_;

  QLabel* lblSelectFolder_;
  FolderComboBox* cboFolder_;
  QPushButton* cmdOK_;
  QPushButton* cmdNew_;
  QPushButton* cmdFolder_;
};

}  // namespace OrvikEventManager2
