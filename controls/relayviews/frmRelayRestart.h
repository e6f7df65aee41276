#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "controls/relayviews/RelayRestartList.h"
#include "controls/relayviews/clsRelayRestartRun.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsLockData;
class clsMainData;
class clsRelayData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class MergeGrid;
class MergeGridTable;

// The restart of relay legs on race day: the classes and legs with a
// change-over limit and a restart time, the members still waiting at the
// change-over of the chosen ones, and their restart under the locks of
// those classes and legs.
class frmRelayRestart : public QWidget {
  Q_OBJECT

 public:
  explicit frmRelayRestart(QWidget* parent = nullptr);
  ~frmRelayRestart() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  QWidget* EditPanel() const { return picEdit_; }
  QListWidget* EntryList() const { return lstRestartClass_; }
  const QList<RelayRestartEntry>& Entries() const { return entries_; }
  MergeGrid* TargetGrid() const { return grdRestart_; }
  const MergeGridTable& TargetTable() const { return *targetTable_; }
  // The target runners as they stand now, in search order.
  QList<OrvikClient2::clsRunnerData*> Targets() const;
  QPushButton* Button(const char* name) const;
  QLabel* CountLabel() const { return lblCount_; }
  QLabel* CountCaption() const { return lblCountCaption_; }
  QWidget* ExecutionPanel() const { return picExecution_; }
  QLabel* ExecutionLabel() const { return lblWait_; }
  const clsRelayRestartRun& Run() const { return run_; }

  void Search();
  void Execute();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  void LoadRestartEntries();
  QList<RelayRestartEntry> SelectedEntries() const;
  void OnSelectionChanged();
  void RefreshTargetGrid();
  void RefreshTimeSettingButton();
  void OnRelayRefreshed();
  void OnMainRefreshed();
  void OnRunState(clsRelayRestartRun::State state);
  void FinishExecution();
  void OpenTimeSetting();
  void Print();
  void ShowError(const QString& text);
  void Release();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsRelayData> relayData_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsLockData> lockData_;
  clsRelayRestartRun run_;
  QList<RelayRestartEntry> entries_;
  // Object ids, so that a reload of the data leaves nothing dangling.
  QStringList targetIds_;
  // A rebuild that came while the run was locking or writing.
  bool rebuildHeld_ = false;
  bool rebuilding_ = false;

  QWidget* picEdit_;
  QListWidget* lstRestartClass_;
  MergeGridTable* targetTable_;
  MergeGrid* grdRestart_;
  QLabel* lblCountCaption_;
  QLabel* lblCount_;
  QWidget* picExecution_;
  QLabel* lblWait_;
};

}  // namespace OrvikClientCtrl2
