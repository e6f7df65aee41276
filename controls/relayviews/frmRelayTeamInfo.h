#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "controls/edit/clsTeamDnsMarking.h"

class QCloseEvent;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsDataSystem;
class clsLockData;
class clsMainData;
class clsRelayData;
class clsRelayTeamData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class MergeGrid;
class MergeGridTable;

// One relay team with its members leg by leg. From here the whole team is
// marked as not started under the team's lock, or its leg order is opened
// for correction. Several may be open, also for one team; while any node
// holds the team's lock the change buttons of all of them are disabled.
class frmRelayTeamInfo : public QWidget {
  Q_OBJECT

 public:
  explicit frmRelayTeamInfo(QWidget* parent = nullptr);
  ~frmRelayTeamInfo() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);
  QString ObjectId() const { return objectId_; }

  QWidget* MainPanel() const { return picMain_; }
  QPushButton* ChangeButton(int index) const { return cmdChange_[index]; }
  QPushButton* CloseButton() const { return cmdClose_; }
  QWidget* DnsLockPanel() const { return picDnsLock_; }
  QLabel* DnsWaitLabel() const { return lblDnsWait_; }
  QPushButton* DnsCancelButton() const { return cmdDnsCancel_; }
  MergeGrid* OrderGrid() const { return grdOrder_; }
  const MergeGridTable& OrderTable() const { return *order_; }
  QString LabelText(const char* name) const;

  // Opens the member's window for a row of the grid (1 = leg 1).
  void OpenMemberOfRow(int row);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Load();
  void RefreshRelayTeamButtons();
  void ShowRelayTeamData();
  void FillOrderGrid(const OrvikClient2::clsRelayTeamData& team);
  void MarkRelayTeamNotStarted();
  void ShowDnsState();
  void OpenOrderEdit();
  OrvikClient2::clsRelayTeamData* Team() const;
  void Release();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsRelayData> relayData_;
  QPointer<OrvikClient2::clsLockData> lockData_;
  QString objectId_;
  clsTeamDnsMarking marking_;

  QWidget* picMain_;
  QPushButton* cmdChange_[2];
  QPushButton* cmdClose_;
  MergeGridTable* order_;
  MergeGrid* grdOrder_;
  QWidget* picDnsLock_;
  QLabel* lblDnsWait_;
  QPushButton* cmdDnsCancel_;
};

}  // namespace OrvikClientCtrl2
