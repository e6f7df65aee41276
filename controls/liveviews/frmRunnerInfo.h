#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsCardData;
class clsClientSystem;
class clsLockData;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class RunnerInfoCardTables;
class RunnerInfoHead;
class RunnerInfoOther;
class RunnerInfoOverview;
class RunnerInfoPersonal;
class RunnerInfoTiming;
class ViewGrid;
class ctlDnsControl;
class ctlFloatButton;

// Everything the system knows about one competitor on five panels (record
// detail, personal data, card data, other, overview) below a head, and the
// doors to every correction: the change buttons open the edit windows,
// which take the competitor's lock themselves. It follows the event's data,
// the link and the competitor's lock; it edits nothing itself but the
// manual start check. Several may be open, also for one competitor.
class frmRunnerInfo : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPanelCount = 5;
  static constexpr int kChangeCount = 12;
  // The panels, as the panel buttons number them.
  enum Panel { kRecordDetail = 0, kPersonal = 1, kCardData = 2, kOther = 3, kOverview = 4 };

  explicit frmRunnerInfo(QWidget* parent = nullptr);
  ~frmRunnerInfo() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);
  Q_INVOKABLE QString ObjectId() const { return objectId_; }

  QWidget* ObjectPane() const { return picObject_; }
  QWidget* PanelWidget(int index) const { return picPanel_[index]; }
  ctlFloatButton* PanelButton(int index) const { return cmdPanel_[index]; }
  QPushButton* ChangeButton(int index) const { return cmdChange_[index]; }
  QPushButton* BeforeRunnerButton() const { return cmdBeforeRunner_; }
  QPushButton* AfterRunnerButton() const { return cmdAfterRunner_; }
  QPushButton* TeamButton() const { return cmdTeam_; }
  QPushButton* LogButton() const { return cmdLog_; }
  QPushButton* CardDetailButton() const { return cmdCardDetail2_; }
  QPushButton* FileExportButton() const { return cmdFileExport_; }
  QPushButton* PrintButton() const { return cmdPrint_; }
  ctlFloatButton* CheckButton() const { return cmdCheck_; }
  ctlDnsControl* DnsControl() const { return pnlDns_; }
  ViewGrid* IntermediateGrid() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Every panel: its content and, beside it, the column of its buttons.
  QWidget* NewPanel(int index, QWidget*& content);
  QPushButton* NewButton(const char* name, const char* key, QWidget* parent);
  ctlFloatButton* NewFloatButton(const char* name, const char* key, QWidget* parent);
  void Connect();
  // Every signal of the client system and its data to this window.
  void DisconnectSources();
  bool IsScoreClassRunner() const;
  // A new export window of the class ("frmFileExport" or "frmPrintExport")
  // for this runner, owned by this window.
  void ShowExportWindow(const QString& className);
  // A new window of the class, given this client system and runner through
  // `member`, shown owned by this window.
  void ShowOwnedWindow(const QString& className, const QString& member,
                       const QVariantList& arguments);
  bool IsConnected() const;
  bool IsLocked() const;
  void SelectPanel(int index);
  void RefreshRunnerInfo();
  void RefreshChangeButtons();
  void Change(int index);
  void EditMultiDayEntry();
  void ToggleManualStartCheck();
  void StepToMember(bool next);
  void ShowCardDetail();
  void EditIntermediateTime();
  void ShowClassOrCourse(bool course);
  // Centres the newest window of the class over this one, 2850 twips below
  // its top.
  void PlaceBelow(const char* className);
  float LeftTwips() const;
  float BelowTopTwips() const;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsLockData> lockData_;
  QString objectId_;

  QWidget* picObject_;
  QWidget* picPanel_[kPanelCount];
  ctlFloatButton* cmdPanel_[kPanelCount];
  QPushButton* cmdChange_[kChangeCount];
  ctlDnsControl* pnlDns_;
  ctlFloatButton* cmdCheck_;
  QPushButton* cmdCardDetail_;
  QPushButton* cmdCardDetail2_;
  QPushButton* cmdLog_;
  QPushButton* cmdFileExport_;
  QPushButton* cmdPrint_;
  QPushButton* cmdBeforeRunner_;
  QPushButton* cmdAfterRunner_;
  QPushButton* cmdTeam_;
  QPushButton* cmdClose_;
  std::unique_ptr<RunnerInfoHead> head_;
  std::unique_ptr<RunnerInfoOverview> overview_;
  std::unique_ptr<RunnerInfoPersonal> personal_;
  std::unique_ptr<RunnerInfoTiming> timing_;
  std::unique_ptr<RunnerInfoCardTables> cardTables_;
  std::unique_ptr<RunnerInfoOther> other_;
};

}  // namespace OrvikClientCtrl2
