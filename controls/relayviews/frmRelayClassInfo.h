#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsMainData;
class clsRelayData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// One relay class: its name, the start time of its first leg and its time
// limit, kept up to date while the window is open. A second window for the
// same class replaces it; windows of other classes cascade.
class frmRelayClassInfo : public QWidget {
  Q_OBJECT

 public:
  explicit frmRelayClassInfo(QWidget* parent = nullptr);
  ~frmRelayClassInfo() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);
  QString ObjectId() const { return objectId_; }

  QWidget* ObjectPanel() const { return picObject_; }
  QLabel* ClassNameLabel() const { return lblClassName_; }
  QLabel* StartTimeLabel() const { return lblStartTime_; }
  QLabel* LimitTimeLabel() const { return lblLimitTime_; }
  QPushButton* ChangeButton() const { return cmdChange_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Load();
  void ShowRelayClassData();
  void PlaceAmongOpenWindows();
  void Release();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsRelayData> relayData_;
  QString objectId_;
  bool loaded_ = false;
  bool placed_ = false;

  QWidget* picObject_;
  QLabel* lblClassName_;
  QLabel* lblStartCaption_;
  QLabel* lblStartTime_;
  QLabel* lblLimitCaption_;
  QLabel* lblLimitTime_;
  QPushButton* cmdChange_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
