#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "eventmanager/multiday/StageResultImport.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsMultiDayEventData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {
class ctlFloatButton;
}

namespace Platform {
class Timer;
}

namespace OrvikEventManager2 {

class clsMultiDayManager;
class clsSingleEventManager;
class ctlMultiCardResult;
class ctlSingleEventClass;
class ctlSingleEventCourse;
class ctlSingleEventDrop;
class ctlSingleEventEvent;
class ctlSingleEventRunner;

// The window of one stage of a series. The stage is edited through its own
// single-event document on a work copy of the stage folder; before the race
// the stage's lists and the commands that hand data between the series and
// the stage, after it the import of the stage's results and race-day entry
// changes with the card change list, and the stage's settings. OK, Apply
// and Cancel save or drop everything the window holds, the stage and the
// series together.
class frmMultiEventSingle : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPanelCount = 3;
  static constexpr int kSaveDelayMs = 100;
  static constexpr int kClientDisconnectDelayMs = 50;

  explicit frmMultiEventSingle(QWidget* parent = nullptr);
  ~frmMultiEventSingle() override;

  void DataSet(clsMultiDayManager* aMultiDayManager, const QString& aEventId);

  QString StageId() const { return stageId_; }
  int PanelIndex() const { return panelIndex_; }
  bool IsModified() const;
  clsSingleEventManager* SingleEventManager() const { return mSingleEventManager_.get(); }
  const StageResultImport& ImportData() const { return import_; }
  QString PrecedingResults() const { return precedingResults_; }
  bool Importing() const { return mPrivateClientSystem_ != nullptr; }

  QWidget* MainArea() const { return picMain_; }
  QWidget* Panel(int index) const { return picPanel_[index]; }
  OrvikClientCtrl2::ctlFloatButton* PanelButton(int index) const { return cmdPanel_[index]; }
  QPushButton* ExportPrevResultButton() const { return cmdExportPrevResult_; }
  QPushButton* SaveEntryDataButton() const { return cmdSaveEntryData_; }
  QPushButton* ResetStartListButton() const { return cmdResetStartList_; }
  QPushButton* ImportButton() const { return cmdImport_; }
  QLabel* ResultSizeLabel() const { return lblResultSize_; }
  QLabel* EntryChangeSizeLabel() const { return lblEntryChangeSize_; }
  QLabel* NewEntryChangeCountLabel() const { return lblNewEntryChangeCount_; }
  ctlMultiCardResult* CardChangePanel() const { return pnlCardChange_; }
  ctlSingleEventRunner* StartPanel() const { return pnlStart_; }
  ctlSingleEventEvent* EventPanel() const { return pnlEvent_; }
  QLineEdit* DisplayBox() const { return txtDisplay_; }
  QCheckBox* ExcludeBox() const { return chkExcludeTotalResults_; }
  QLabel* EventIdLabel() const { return lblEventId_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  QPushButton* ApplyButton() const { return cmdApply_; }

  void ShowPanel(int index);
  // The commands, as their buttons run them.
  void ExportPrevResult();
  void SaveEntryData();
  void ResetStartList();
  void Import();
  void ApplyChanges();
  void ConfirmAndClose();
  void CancelAndClose();
  // Writes the stage and the series; false when the stage folder could not
  // be written, and then every change of the stage waits for another save.
  bool SaveStage();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::shared_ptr<OrvikClient2::clsMultiDayEventData> StageEventData() const;
  int FirstPanel() const;
  void RefreshApplyButton();
  void RefreshResultInfo();
  void SetWindowEnabled(bool enabled);
  void HideSaveEntryData();
  void WriteEntryFile(bool withBackup);
  void OnModifiedFlagRefreshed();
  void OnImportConnected();
  void OnImportFailed();
  void EndImport();
  void OnCardChangesAccepted(const OrvikClient2::MultiDayEntryTable& aSelectedTable);
  void SaveAndClose();
  bool Confirm(const char* messageKey, const QPushButton* button) const;
  bool AskBeforeClosing();
  void Run(const char* handler, const std::function<void()>& work);

  QPointer<clsMultiDayManager> mMultiDayManager_;
  QString stageId_;
  std::unique_ptr<clsSingleEventManager> mSingleEventManager_;
  std::unique_ptr<OrvikClient2::clsClientSystem> mPrivateClientSystem_;
  StageResultImport import_;
  QString precedingResults_;
  bool loading_ = false;
  bool importConnected_ = false;
  int panelIndex_ = 0;

  QWidget* picMain_;
  std::array<OrvikClientCtrl2::ctlFloatButton*, kPanelCount> cmdPanel_{};
  std::array<QWidget*, kPanelCount> picPanel_{};
  QPushButton* cmdExportPrevResult_;
  QPushButton* cmdSaveEntryData_;
  QPushButton* cmdResetStartList_;
  ctlSingleEventCourse* pnlCourseList_;
  ctlSingleEventClass* pnlClassList_;
  QLabel* lblStartList_;
  ctlSingleEventRunner* pnlStart_;
  ctlSingleEventDrop* pnlDrop_;
  QLabel* lblMessage_;
  QPushButton* cmdImport_;
  QLabel* lblResultSizeCaption_;
  QLabel* lblResultSize_;
  QLabel* lblEntryChangeSizeCaption_;
  QLabel* lblEntryChangeSize_;
  QLabel* lblNewEntryChangeCount_;
  ctlMultiCardResult* pnlCardChange_;
  QLabel* lblEventIdCaption_;
  QLabel* lblEventId_;
  QLabel* lblDisplayCaption_;
  QLineEdit* txtDisplay_;
  QCheckBox* chkExcludeTotalResults_;
  ctlSingleEventEvent* pnlEvent_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QPushButton* cmdApply_;
  Platform::Timer* timSave_;
  Platform::Timer* timClientDisconnect_;
};

}  // namespace OrvikEventManager2
