#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <cstdint>
#include <memory>

#include "client/cards/clsCardManagerResult.h"
#include "controls/shell/ctlSideItem.h"

class QFrame;
class QLabel;

namespace OrvikClient2 {
class CardReadingService;
class clsClientSystem;
class clsMainData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

class LedLamp;

// The side item of a card reading desk, for the Emit and the SPORTident
// reader alike: whether the reader is connecting, online in which mode or
// offline, the number of a card being read, and after each check or
// competitor card who it belongs to and the result, on a yellow background
// for three seconds; the text follows later changes of that runner's
// result. A card not tied to exactly one runner turns it to the alert look
// while the reader window is closed, until the detail button opens it.
class ctlSideEmitReading : public ctlSideItem {
  Q_OBJECT

 public:
  static constexpr int kOpenHeightTwips = 1740;
  static constexpr int kMessageMs = 3000;

  explicit ctlSideEmitReading(QWidget* parent = nullptr);
  ~ctlSideEmitReading() override;

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  QString StatusText() const;
  QString MessageText() const;
  bool IsMessageBackgroundShown() const;
  bool IsReadingShown() const;
  QString ReadingText() const;
  bool IsHighlighted() const { return TitleColor() == kAlertTitleColor; }
  bool IsSIReader() const { return siFlag_; }
  QString LastRunnerObjectId() const { return lastRunnerObjectId_; }
  int32_t LastCardNumber() const { return lastCardNumber_; }
  const LedLamp& Led() const { return *led_; }
  ctlFloatButton* DetailButton() const { return cmdDetail_; }
  ctlFloatButton* HideButton() const { return cmdClose_; }

 private:
  void Watch(OrvikClient2::CardReadingService* service, bool si);
  OrvikClient2::CardReadingService* ShownService() const;
  void ShowOnline();
  void ShowConnectFailed();
  void ShowConnecting();
  void ShowOffline();
  void OnCheckCard(int32_t cardNumber, const OrvikClient2::CardRunnerList& runners,
                   const QString& result);
  void OnCompetitorCard(int32_t cardNumber, const std::shared_ptr<OrvikClient2::clsRunnerData>& runner,
                        const QString& result);
  void OnLatestRunnerFound(const QString& cardObjectId, const QString& runnerObjectId);
  void OnMainDataRefreshed();
  void ShowCardMessage(const QString& text);
  void AlertUnlessReaderWindowOpen();
  void SetMessageText(const QString& text);
  void SetHighlight(bool on);
  void OnDetail();
  static QString BuildRunnerText(const OrvikClient2::clsRunnerData& runner, const QString& result,
                                 int32_t cardNumber);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::CardReadingService> emitReading_;
  QPointer<OrvikClient2::CardReadingService> siReading_;
  QList<QMetaObject::Connection> connections_;
  bool siFlag_ = false;
  QString lastRunnerObjectId_;
  int32_t lastCardNumber_ = 0;

  QWidget* shpLed_;
  LedLamp* led_;
  QLabel* lblStatus_;
  QFrame* shpMessage_;
  QLabel* lblMessage_;
  QFrame* shpReading_;
  QLabel* lblReading_;
  ctlFloatButton* cmdDetail_;
  ctlFloatButton* cmdClose_;
  Platform::Timer* timMessage_;
};

}  // namespace OrvikClientCtrl2
