#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Platform {
class Timer;
}

namespace OrvikClient2 {

class MessagePanel;
class clsNetworkData;
class clsNetworkSystem;

// What the two connection progress windows share: a status line on a light
// grey panel, a bar that counts the KiB of the initial data as it arrives,
// and the reactions to the network data's events that both show alike. The
// window closes itself a moment after the connection stands, so the user
// sees it happen, and at once when a password window takes over; after a
// failure it stays with the failure text and offers the ways on: Close, and
// Connect, which opens the connect dialog. Deletes itself when closed.
class ConnectionProgressWindow : public QDialog {
  Q_OBJECT

 protected:
  ConnectionProgressWindow(QWidget* parent, int widthTwips, int heightTwips, int unloadDelayMs);

  // Starts following the network data of `networkSystem` (may be none),
  // whose connect dialog a failure offers.
  void FollowNetworkSystem(clsNetworkSystem* networkSystem);
  void SetStatus(const QString& text);
  // Replaces the text at once: the thread is busy loading and may not return
  // to the event loop for a while.
  static void ShowAtOnce(QLabel* label, const QString& text);
  bool IsSocket() const;
  // A percentage bar that the arrival count leaves alone.
  void ShowPercent(int percent);

  // The size of the initial data was announced / it has all arrived.
  virtual void OnGotInitDataSize(qint32 initDataByte);
  virtual void OnSavedInitData() = 0;

  MessagePanel* panel_;
  QLabel* lblStatus_;
  QProgressBar* bar_;

 private:
  void OnDataArriving(qint32 arrivalByte);
  void OnConnected();
  void ShowFailure(const QString& description);
  void LayOutFailure();
  void OpenConnectDialog();

  Platform::Timer* unloadTimer_;
  QPushButton* cmdConnect_;
  QPushButton* cmdClose_;
  QPointer<clsNetworkSystem> networkSystem_;
  QPointer<clsNetworkData> networkData_;
  qint32 receivedByte_ = 0;
  bool counting_ = false;
};

}  // namespace OrvikClient2
