#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace OrvikClient2 {
class clsClientSystem;
class clsEmitLiveService;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The operator's panel of one slot of the live punch client: the server's
// host, the main and up to four extra point assignments, connect and
// disconnect, clearing the server's punches, and the punches received on the
// slot, newest first.
class ctlEmitLiveClient : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPointSlots = 5;

  explicit ctlEmitLiveClient(QWidget* parent = nullptr);
  ~ctlEmitLiveClient() override;

  // The service slot served, 0 to 4; -1 for none. Binds again when a client
  // system is kept, so the two may be set in either order.
  int SocketIndex() const { return socketIndex_; }
  void setSocketIndex(int value);
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  QWidget* picMain() const { return picMain_; }
  QLineEdit* txtRemoteHost() const { return txtRemoteHost_; }
  QComboBox* cboPoint(int index) const { return cboPoint_[index]; }
  QCheckBox* chkPoint(int index) const { return chkPoint_[index]; }
  QCheckBox* chkUseMsec() const { return chkUseMsec_; }
  QPushButton* cmdConnectType1() const { return cmdConnectType1_; }
  QLabel* lblStatusType1() const { return lblStatusType1_; }
  QPushButton* cmdClearServer() const { return cmdClearServer_; }
  QTableWidget* grdList() const { return grdList_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Bind();
  void Release();
  bool IsOwnSlot(int index) const;
  int Status() const;
  void FillPointLists();
  QString PointText(const QString& pointId) const;
  QString ChosenPointId(int slot) const;
  void ApplyCheckRule();
  void OnPointCheckClicked();
  void LockPointSettings();
  void UnlockPointSettings();
  void RefreshItemList();
  void ClearItemList();
  void WriteItemRow(int row, const QStringList& texts, const QColor& color);
  void ShowState(const char* statusKey, const QColor& color);
  void OnConnectClicked();
  void OnClearServerClicked();
  void OnServiceConnecting(int index);
  void OnServiceConnected(int index);
  void OnServiceConnectFailed(int index);
  void OnServiceDisconnected(int index);
  void OnServiceKeepRetry(int index);
  void OnServiceFeature(int index, const QString& featureName);
  void OnServiceItem(int index);
  void OnSystemConnected();

  int socketIndex_ = -1;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsEmitLiveService> service_;
  QList<QMetaObject::Connection> connections_;
  bool busy_ = false;

  QWidget* picMain_;
  QLineEdit* txtRemoteHost_;
  QLabel* lblPointStatic_;
  std::array<QComboBox*, kPointSlots> cboPoint_{};
  // Boxes 1 to 4 only: the main assignment (0) is always in use.
  std::array<QCheckBox*, kPointSlots> chkPoint_{};
  QCheckBox* chkUseMsec_;
  QPushButton* cmdConnectType1_;
  QLabel* lblStatusType1_;
  QPushButton* cmdClearServer_;
  QTableWidget* grdList_;
};

}  // namespace OrvikClientCtrl2
