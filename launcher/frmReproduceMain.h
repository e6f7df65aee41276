#pragma once

#include <QPointer>
#include <QStringList>

#include "launcher/ReplayJournal.h"
#include "launcher/ToolModeWindow.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace OrvikClient2 {
class clsSyncData;
}

namespace OrvikClientCtrl2 {
class ctlNetworkLabel;
}

namespace OrvikMenu2 {

// The change-log replay: opens an event data folder read-only as the root of
// an event network that other programs join, empties the network's journal
// on connecting and loads the folder's own journal file. The operator then
// feeds its lines back into the network a step at a time (the next line and
// those within 5 seconds of it, or within 1, 5 or 20 minutes), and every node
// applies them as if they happened now. Nothing is written into the folder.
class frmReproduceMain : public ToolModeWindow {
  Q_OBJECT

 public:
  // Read for "/n" from the process's own arguments.
  explicit frmReproduceMain(QWidget* parent = nullptr);
  // `launcherArguments`: the launcher's own, read for "/n".
  frmReproduceMain(const QStringList& launcherArguments, QWidget* parent);
  ~frmReproduceMain() override;

  // Loads the journal file of the data folder, to be replayed from its first
  // line, and lists the first step. A file that cannot be read is reported
  // and leaves no lines.
  void LoadJournal(const QString& dataFolder);
  // Lists the coming lines from the next line on, the row that ends the
  // coming step of the chosen step size selected. Nothing before a load.
  void ShowListing();
  // Sends the lines up to the selected row into the network's journal and
  // lists the next step; nothing without a selected row.
  void ReplaySelected();

  const ReplayJournal& Journal() const { return journal_; }

 protected:
  void OnInitialized() override;

 private:
  void CreateControls();
  void SetTexts();
  void PlaceStepControls();
  void PlaceOnOwner();
  int StepSeconds() const;
  void OnConnected();
  void StopListening();
  void ShowError(const QString& text);

  ReplayJournal journal_;
  QPointer<OrvikClient2::clsSyncData> changes_;

  QLabel* lblEventName_;
  QLabel* lblDate_;
  QComboBox* cboTimeScale_;
  QPushButton* cmdOutput_;
  QListWidget* lstMain_;
  OrvikClientCtrl2::ctlNetworkLabel* lblNetwork_;
};

}  // namespace OrvikMenu2
