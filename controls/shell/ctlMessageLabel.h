/*
 * Declares a status bar widget that is built first and given its client system afterwards, through
 * setClientSystemObject. Until something is assigned, the pointers to the client system, its data
 * objects and its services are null. Next to them the class keeps the handles of its Qt
 * connections, the child widgets it shows, and the warning count and state behind the warning
 * button. The private On... methods take card, chat and click events, while the Show, Refresh and
 * Notify methods are there for the display.
 */
#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <array>

#include "client/services/WarningCount.h"
#include "controls/shell/BarControl.h"
#include "platform/Timer.h"

// These types appear here only behind pointers, QPointer or references, so their names are enough.
// BarControl, WarningCount and Platform::Timer need their full headers, being a base class or
// members held by value.
class QFrame;
class QLabel;
class QToolButton;

namespace OrvikClient2 {
class CardReadingService;
class clsAutoPrintService;
class clsCardData;
class clsChatData;
class clsClientSystem;
class clsEmitLiveService;
class clsEmitRtrService;
class clsMainData;
class clsRunnerData;
class clsScoreAutoPrint;
class clsSystemCheckService;
class clsWarningData;
struct clsChatItem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class NoticeCycle;
class ctlFloatButton;

// The one-line status bar of the operator main window and the score desk:
// started, finished and still-out counts, the system-check light or the
// warning button, an icon for each reading, radio and printing service that
// works, a blinking chat icon while chat waits unread, and short notices of
// cards read, radio packages and lost links over the row. The bar only
// listens; its buttons open windows through the openers.
class ctlMessageLabel : public BarControl {
  Q_OBJECT

 public:
  // In twips, 1440 to the inch: 390 are 26 pixels at 96 dpi.
  static constexpr int kHeightTwips = 390;
  static constexpr qint64 kChatBlinkMs = 1000;
  // 0: nothing new, 1: seen, 2: new warnings.
  enum WarningState { kWarningNone = 0, kWarningSeen = 1, kWarningNew = 2 };
  // The values are positions in icons_, counted from 0 in this order: EmitReading is 0, LightRed
  // is 11. A new icon needs the array made one longer, and moving an entry moves its slot.
  enum class Icon {
    EmitReading,
    SIReading,
    EmitLive,
    EmitRtr,
    PenacheckReport,
    PersonalReport,
    ResultBoard,
    Chat1,
    Chat2,
    LightGreen,
    LightYellow,
    LightRed,
  };

  explicit ctlMessageLabel(QWidget* parent = nullptr);
  ~ctlMessageLabel() override;

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void setExtraReportWorking(bool value);
  bool ExtraReportWorking() const { return extraReportWorking_; }
  bool HideWarningButton() const { return hideWarningButton_; }
  void setHideWarningButton(bool value);

  // There is no range check: the twelve Icon values fit the twelve slots exactly.
  QToolButton* IconButton(Icon icon) const { return icons_[static_cast<size_t>(icon)]; }
  ctlFloatButton* WarningButton() const { return cmdWarning_; }
  WarningState WarningButtonState() const { return warningState_; }
  QString CountText(int index) const;
  bool IsNoticeVisible() const;
  QString NoticeText() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void TakeService(const QString& serviceName);
  void ShowCounts();
  void RefreshStatusRow();
  void RefreshStatusRowWhenNotWatched();
  int CountWarnings();
  void ApplyWarningColors();
  void LayOut();
  void Notify(const QString& text);
  void NotifyAndRefresh(const QString& text);
  QString CardNotice(const char* sourceKey, int32_t cardNumber,
                     const OrvikClient2::clsRunnerData* runner, const QString& result) const;
  void OnEmitLiveCard(int index, int32_t cardNumber, const OrvikClient2::clsRunnerData* runner,
                      const QString& pointObjectId, double checkTime);
  void OnEmitLiveCardError(int index, int32_t cardNumber, const char* errorKey);
  void OnChatMessage(const OrvikClient2::clsChatItem& message);
  void OnWarningClick();
  void OnChatClick();
  void OnIconClick(Icon icon);
  bool IsConnected() const;
  bool IsSystemCheckWorking() const;
  void Watch(QMetaObject::Connection connection);
  void WatchReadingService(OrvikClient2::CardReadingService* service, const char* sourceKey);

  // QPointer turns null by itself when its object is destroyed, so these observed objects may go
  // before the bar does. Test a pointer before each use, not just once when the client system is
  // set.
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsSystemCheckService> systemCheck_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsWarningData> warningData_;
  QPointer<OrvikClient2::clsChatData> chatData_;
  QPointer<OrvikClient2::clsEmitLiveService> emitLive_;
  QPointer<OrvikClient2::clsEmitRtrService> emitRtr_;
  QPointer<OrvikClient2::CardReadingService> emitReading_;
  QPointer<OrvikClient2::CardReadingService> siReading_;
  QPointer<OrvikClient2::clsAutoPrintService> autoPrint_;
  QPointer<OrvikClient2::clsScoreAutoPrint> scoreAutoPrint_;
  QList<QMetaObject::Connection> connections_;
  OrvikClient2::WarningCount warningCount_;

  // The braces set these slots to null until the widgets are put in.
  std::array<QLabel*, 3> captions_{};
  std::array<QLabel*, 3> counts_{};
  std::array<QToolButton*, 12> icons_{};
  // These four pointers have no initial value here, unlike the arrays above, so the constructor
  // has to set them before anything reads them.
  ctlFloatButton* cmdWarning_;
  QFrame* noticeBox_;
  QLabel* lblNotice_;
  NoticeCycle* notices_;
  Platform::Timer chatBlink_;

  bool extraReportWorking_ = false;
  bool hideWarningButton_ = false;
  int lastWarningCount_ = 0;
  WarningState warningState_ = kWarningNone;
};

}  // namespace OrvikClientCtrl2
