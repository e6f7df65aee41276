#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "controls/edit/clsLockedEdit.h"

class QFrame;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// Gives a competitor the manual result "DNS" in one call, after the
// questions its state calls for, under the competitor's lock; the penalty
// is kept. It has no fields: while it waits for the lock it shows a small
// wait panel with Cancel, and it tells its host the outcome by Finished or
// Failed.
class ctlDnsControl : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)

 public:
  static constexpr QRgb kDefaultBackColor = 0xC0C0C0;

  explicit ctlDnsControl(QWidget* parent = nullptr);
  // Gives back a lock it still holds and tells the host the operation
  // failed.
  ~ctlDnsControl() override;

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // Dialog level 0 asks in every case; 1 only for a result or a penalty
  // and reports a competitor already not started; 2 and above never ask.
  // True when the lock was asked for, so that Finished or Failed follows;
  // false when nothing was done.
  Q_INVOKABLE bool SetDns(const QString& objectId, int showDialogLevel = 0);

  QColor BackColor() const { return backColor_; }
  void setBackColor(const QColor& color);

  const clsLockedEdit& Frame() const { return frame_; }
  QFrame* WaitPanel() const { return picDnsLock_; }
  QLabel* WaitLabel() const { return lblDnsWait_; }
  QPushButton* CancelButton() const { return cmdDnsCancel_; }

 signals:
  void Finished(const QString& ObjectId);
  void Failed(const QString& ObjectId);
  // A design property took a new value.
  void PropertyChanged(const QString& name);

 private:
  // The question or error the competitor's state calls for at the level;
  // false when the user did not agree or the competitor is already not
  // started.
  static bool Agreed(const OrvikClient2::clsRunnerData& runner, int showDialogLevel);
  void ShowState();
  void Write();
  void OnEnded();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  clsLockedEdit frame_;
  // The competitor of the running operation; empty while none runs.
  QString objectId_;
  bool written_ = false;
  QColor backColor_{kDefaultBackColor};
  QFrame* picDnsLock_;
  QLabel* lblDnsWait_;
  QPushButton* cmdDnsCancel_;
};

}  // namespace OrvikClientCtrl2
