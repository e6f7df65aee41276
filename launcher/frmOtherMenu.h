#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include "launcher/ProgramCommandLines.h"

class QListWidget;
class QPushButton;

namespace OrvikMenu2 {

// The list of the other programs installed beside the launcher; Run (or a
// double click) starts the chosen one, told to connect where the list itself
// was told to, and closes the list.
class frmOtherMenu : public QWidget {
  Q_OBJECT

 public:
  frmOtherMenu(const QStringList& launcherArguments, const QString& programFolder,
               QWidget* parent = nullptr);

  QListWidget* List() const { return lstOther_; }
  // The entries offered, in list order.
  const QList<OtherProgramEntry>& ListedEntries() const { return listed_; }
  // Starts the selected entry; nothing without a selection.
  void OpenSelected();

 private:
  QString programFolder_;
  QString autoConnectHost_;
  QListWidget* lstOther_;
  QPushButton* cmdOpen_;
  QPushButton* cmdClose_;
  QList<OtherProgramEntry> listed_;
};

}  // namespace OrvikMenu2
