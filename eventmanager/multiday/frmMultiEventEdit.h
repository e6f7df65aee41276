#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

namespace OrvikClientCtrl2 {
class ctlDialog;
}

namespace OrvikEventManager2 {

class clsManagerConfig;
class clsMultiDayManager;
class ctlMultiClassList;
class ctlMultiEventList;

// The window of one multi-day series: its name with the rename command, the
// stage list, the class list and the entry count. It creates the series'
// manager and is its only owner; everything it shows is read from the
// manager when the manager reports a change. Closing it shuts the manager's
// client system down before the manager goes.
class frmMultiEventEdit : public QWidget {
  Q_OBJECT

 public:
  explicit frmMultiEventEdit(QWidget* parent = nullptr);
  ~frmMultiEventEdit() override;

  Q_INVOKABLE void DataSet(const QString& folderPath,
                           OrvikEventManager2::clsManagerConfig* managerConfig);
  Q_INVOKABLE void LoadData();

  clsMultiDayManager* MultiDayManager() const { return mMultiDayManager_.get(); }
  ctlMultiEventList* EventList() const { return pnlEventList_; }
  ctlMultiClassList* ClassList() const { return pnlClassList_; }
  QWidget* MainPanel() const { return picMain_; }
  QLabel* WaitLabel() const { return lblWait_; }
  QLabel* SeriesNameLabel() const { return lblSeriesName_; }
  QLabel* EntryCountLabel() const { return lblEntryDataSize_; }
  QPushButton* EditNameButton() const { return cmdEditName_; }
  QPushButton* CloseButton() const { return cmdClose_; }
  QPushButton* EntryDataViewButton() const { return cmdEntryDataView_; }
  QPushButton* ResultSettingButton() const { return cmdResultSetting_; }
  QPushButton* ExportButton() const { return cmdExport_; }
  QPushButton* PrintButton() const { return cmdPrint_; }

  void EditName();
  void ShowEntryList();
  void ShowResultSetting();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ReleaseManager();

  std::unique_ptr<clsMultiDayManager> mMultiDayManager_;
  QLabel* lblWait_;
  QWidget* picMain_;
  QLabel* lblSeriesName_;
  QPushButton* cmdEditName_;
  QLabel* lblEventItems_;
  ctlMultiEventList* pnlEventList_;
  QLabel* lblClassList_;
  ctlMultiClassList* pnlClassList_;
  QLabel* lblEntryDataCaption_;
  QLabel* lblEntryDataSize_;
  QPushButton* cmdEntryDataView_;
  QLabel* lblResultCaption_;
  QPushButton* cmdResultSetting_;
  QPushButton* cmdExport_;
  QPushButton* cmdPrint_;
  QPushButton* cmdClose_;
  OrvikClientCtrl2::ctlDialog* dlgClient_;
};

}  // namespace OrvikEventManager2
