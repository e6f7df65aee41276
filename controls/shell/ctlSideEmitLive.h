#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <cstdint>

#include "controls/shell/ctlSideItem.h"

class QFrame;
class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
class clsEmitLiveService;
class clsMainData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

class LedLamp;
class NoticeCycle;

// The side item of one slot of the online punch client: whether the slot is
// connecting, online to which server or offline, the server's battery
// report, the latest punch, and each new punch and card error popped up in
// turn. It turns to the alert look while the battery report is bad, or
// after a card error arrived with the live client window closed, until the
// detail button opens that window.
class ctlSideEmitLive : public ctlSideItem {
  Q_OBJECT

 public:
  static constexpr int kOpenHeightTwips = 1560;
  static constexpr int kCheckStatusMs = 30000;
  static constexpr int kMessageBoxHeightTwips = 465;
  // A bracketed report time older than this fails the battery check.
  static constexpr int kBatteryReportMaxAgeSeconds = 120;
  // A charge of this many percent or less fails it.
  static constexpr double kBatteryLowPercent = 20.0;

  explicit ctlSideEmitLive(QWidget* parent = nullptr);
  ~ctlSideEmitLive() override;

  // Whether a server's battery report is good at `now`: its charge above
  // 20 %, its bracketed report time no older than two minutes, and not
  // stopped. An empty report passes.
  static bool BatteryPasses(const QString& batteryText, const QDateTime& now);

  // -1, the start value, is no slot. A new slot is shown at once once the
  // client system is set.
  int SocketIndex() const { return socketIndex_; }
  void setSocketIndex(int socketIndex);
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  QString StatusText() const;
  QString LatestText() const;
  QString BatteryText() const;
  bool IsBatteryShown() const;
  bool IsMessageShown() const;
  QString MessageText() const;
  bool IsHighlighted() const { return highlight_; }
  bool IsLatestShown() const;
  const LedLamp& Led() const { return *led_; }
  ctlFloatButton* DetailButton() const { return cmdDetail_; }
  ctlFloatButton* HideButton() const { return cmdClose_; }

 private:
  void Bind();
  bool IsOwnSlot(int index) const;
  int SlotStatus() const;
  void OnConnecting(int index);
  void OnConnected(int index);
  void OnConnectFailed(int index);
  void OnDisconnected(int index);
  void OnBatteryStatus(int index, const QString& batteryStatus);
  void OnNewCard(int index, int32_t cardNumber, const OrvikClient2::clsRunnerData* runner,
                 const QString& pointObjectId, double checkTime);
  void OnCardError(int index, int32_t cardNumber, const char* errorKey);
  void ShowPunch(const QString& text);
  void CheckStatus();
  void SetHighlight(bool on);
  void OnDetail();

  int socketIndex_ = -1;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsEmitLiveService> emitLive_;
  QList<QMetaObject::Connection> connections_;
  QString lastBattery_;
  bool alert_ = false;
  bool highlight_ = false;

  QWidget* shpLed_;
  LedLamp* led_;
  QLabel* lblStatus_;
  QFrame* shpMessage_;
  QLabel* lblLatest_;
  QLabel* lblMessage_;
  ctlFloatButton* cmdDetail_;
  ctlFloatButton* cmdClose_;
  QLabel* lblBattery_;
  Platform::Timer* timCheckStatus_;
  NoticeCycle* messages_;
};

}  // namespace OrvikClientCtrl2
