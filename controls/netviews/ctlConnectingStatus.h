#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;

namespace Platform {
class Timer;
}

namespace OrvikClient2 {
class clsChangesData;
class clsClientSystem;
class clsDataSystem;
class clsFolderData;
class clsNetworkData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// A status line and a bar that show how far this process has come in joining
// the event network or opening the data folder, receiving the initial data
// and replaying the change journal. Once connected it tells its host, every
// 200 ms until the host takes it away, that it may go (`Closed`).
class ctlConnectingStatus : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kUnloadMs = 200;
  static inline const QColor kDefaultBackColor{224, 224, 224};

  explicit ctlConnectingStatus(QWidget* parent = nullptr);
  ~ctlConnectingStatus() override;

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  QColor BackColor() const { return backColor_; }
  void setBackColor(const QColor& color);

  QString StatusText() const;
  QProgressBar* Bar() const { return barProgress_; }
  // The name of the data file being read (a line nothing shows by default).
  QString SubStatusText() const;

 signals:
  void Closed();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool IsSocket() const;
  void SetStatus(const QString& text);
  void SetBarValue(int value);
  void OnConnecting();
  void OnGotInitDataSize(qint32 initDataByte);
  void OnDataArriving(qint32 arrivalByte);
  void OnSavedInitData();
  void OnChangesStart();
  void OnConnected();
  void OnConnectFailed(const QString& description);
  void OnUnloadTick();

  QPointer<OrvikClient2::clsNetworkData> networkData_;
  QPointer<OrvikClient2::clsFolderData> folderData_;
  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QPointer<OrvikClient2::clsChangesData> changesData_;
  bool counting_ = false;
  qint64 receivedBytes_ = 0;
  QColor backColor_ = kDefaultBackColor;

  QFrame* shape_;
  QLabel* lblStatus_;
  QLabel* lblSubStatus_;
  QProgressBar* barProgress_;
  Platform::Timer* timUnload_;
};

}  // namespace OrvikClientCtrl2
