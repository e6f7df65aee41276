/*
 * Shows three runner counts, a row of status pictures with a warning button, and passing notices
 * on one bar. Setting the client system drops the old connections, takes the data objects and
 * waits for each service to be announced before listening to it. From then on signals take two
 * paths: a change of state rebuilds the picture row from the current state of the services, and an
 * event worth telling goes as text to the notice queue, which says when to show and hide it. The
 * row starts where the last count ends, so counts are laid out before the row is placed.
 */
#include "controls/shell/ctlMessageLabel.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsChatData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/readers/clsEmitLiveService.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/readers/clsEmitRtrService.h"
#include "client/readers/clsSIReadingService.h"
#include "client/services/clsAutoPrintService.h"
#include "client/services/clsScoreAutoPrint.h"
#include "client/services/clsServiceSystem.h"
#include "client/services/clsSystemCheckService.h"
#include "client/services/clsWarningData.h"
#include "client/system/ChatComponent.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/NoticeCycle.h"
#include "controls/shell/OnlinePunchTexts.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::clsRunnerData;

namespace {

const QColor kMessageBarTextColor(64, 64, 64);
const QColor kCountColor(0, 0, 128);
const QColor kWarningFillNew(255, 170, 170);
const QColor kWarningTextNew(64, 0, 0);
const QColor kWarningFillSeen(204, 204, 204);
const QColor kWarningTextSeen(96, 96, 96);
constexpr int kStatusTopTwips = 60;
constexpr int kIconTwips = 300;
constexpr int kLightWidthTwips = 600;
constexpr int kMinRowWidthTwips = 1200;
constexpr int kRunningStartGapTwips = 240;
constexpr int kWideGapTwips = 150;
constexpr int kIconGapTwips = 45;
// Added to the gap of the last picture shown, to set the chat picture a little apart.
constexpr int kChatGapTwips = 60;
constexpr int kWarningPaddingTwips = 120;
const QString kTwoSpaces = QStringLiteral("  ");

using Icon = ctlMessageLabel::Icon;

// The look of one picture of the bar and the window its click opens.
struct MessageBarIcon {
  const char* name;
  // nullptr leaves the button without a tool tip, as for imgChat2.
  const char* tipKey;
  QColor color;
  const char* letter;
  // nullptr for the two chat pictures; OnIconClick sends those to OnChatClick before it would call
  // through this pointer.
  void (*opener)(OrvikClient2::clsClientSystem*);
};

// In the order of ctlMessageLabel::Icon.
const MessageBarIcon kMessageBarIcons[] = {
    {"imgEmitReading", "RES_WINDOW_250", QColor(224, 64, 64), "E",
     basClientControl::ShowEmitReadingUnitWindow},
    {"imgSIReading", "RES_WINDOW_SI_READER", QColor(224, 96, 0), "S",
     basClientControl::ShowSICardReaderWindow},
    {"imgEmitLive", "RES_ONLINE_CAPTION", QColor(0, 128, 192), "L",
     basClientControl::ShowEmitLiveClientWindow},
    {"imgEmitRtr", "RES_WINDOW_RTR2", QColor(64, 96, 192), "R",
     basClientControl::ShowEmitRtrReaderWindow},
    {"imgPenacheckReport", "RES_PRINT_PENACHECK_REPORT", QColor(96, 96, 96), "P",
     basClientControl::ShowPenaCheckReportWindow},
    {"imgPersonalReport", "RES_WINDOW_PERSONAL_REPORT_AUTO_PRINT", QColor(64, 128, 64), "P",
     basClientControl::ShowPersonalReportWindow},
    {"imgResultBoard", "RES_PRINT_RESULT_BOARD", QColor(128, 64, 128), "B",
     basClientControl::ShowResultBoardWindow},
    {"imgChat1", "RES_CAPTION_NEW_MESSAGE_RECEIVED", QColor(255, 200, 0), "C", nullptr},
    {"imgChat2", nullptr, QColor(255, 240, 160), "C", nullptr},
    {"imgLightGreen", "RES_TITLE_SYSTEM_CHECK", QColor(64, 192, 96), "",
     basClientControl::ShowSystemCheckWindow},
    {"imgLightYellow", "RES_TITLE_SYSTEM_CHECK", QColor(224, 192, 32), "",
     basClientControl::ShowSystemCheckWindow},
    {"imgLightRed", "RES_TITLE_SYSTEM_CHECK", QColor(224, 0, 0), "",
     basClientControl::ShowSystemCheckWindow},
};

// Everything from LightGreen on counts as a light, so a picture that is no light must stand before
// it, in the enum and in the table alike.
bool IsLight(Icon icon) {
  return icon >= Icon::LightGreen;
}

// A light is a lamp of 40 x 20 pixels; the other pictures a badge of 20 x 20 with a letter.
QPixmap MessageBarPicture(const MessageBarIcon& look, bool light) {
  QPixmap picture(light ? 40 : 20, 20);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(look.color.darker(160));
  painter.setBrush(look.color);
  // The inset of 1.5 pixels keeps the antialiased outline inside the picture; without it the
  // border would be cut at the edges.
  painter.drawRoundedRect(QRectF(picture.rect()).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setPixelSize(13);
  font.setBold(true);
  painter.setFont(font);
  // A light has an empty letter, so nothing is drawn over its lamp.
  painter.drawText(picture.rect(), Qt::AlignCenter, QLatin1String(look.letter));
  return picture;
}

// Gives a single space for no runner, so a caller can join the result into a notice without a test
// of its own.
QString StartNumberAndName(const clsRunnerData* runner) {
  return runner ? runner->StartNumberToString(QStringLiteral("(000)")) + u' ' +
                      runner->RunnerName1()
                : QString(u' ');
}

}  // namespace

// Builds every child once and leaves the pictures, the warning button and the notice hidden until
// a refresh or a notice shows them. Signals of the bar's own children are connected here for good;
// those of the client system come later through Watch.
ctlMessageLabel::ctlMessageLabel(QWidget* parent)
    : BarControl(parent), notices_(new NoticeCycle(this)), chatBlink_(this) {
  setFixedHeight(ToPixels(kHeightTwips));
  SetWidgetColor(this, QPalette::WindowText, kMessageBarTextColor);
  // The order must match the values in ShowCounts, since captions and counts are paired by index
  // alone.
  const char* captionKeys[] = {"RES_LABEL_CONTROL_START", "RES_LABEL_CONTROL_FINISH",
                               "RES_LABEL_CONTROL_LEAVE"};
  for (size_t i = 0; i < counts_.size(); ++i) {
    captions_[i] = new QLabel(GetResourceText(QLatin1String(captionKeys[i])), this);
    captions_[i]->setObjectName(QStringLiteral("lblCaption%1").arg(i + 1));
    SetWidgetColor(captions_[i], QPalette::WindowText, kMessageBarTextColor);
    counts_[i] = new QLabel(QStringLiteral("0"), this);
    counts_[i]->setObjectName(QStringLiteral("lblCount%1").arg(i + 1));
    counts_[i]->setTextFormat(Qt::PlainText);
    counts_[i]->setAlignment(Qt::AlignCenter);
    SetWidgetColor(counts_[i], QPalette::WindowText, kCountColor);
  }
  // The index serves as picture, table row and Icon value at once, so the three must keep the same
  // order and length.
  for (size_t i = 0; i < icons_.size(); ++i) {
    const MessageBarIcon& look = kMessageBarIcons[i];
    const bool light = IsLight(static_cast<Icon>(i));
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(look.name));
    button->setAutoRaise(true);
    button->setIcon(MessageBarPicture(look, light));
    button->setIconSize(QSize(light ? 40 : 20, 20));
    if (look.tipKey) button->setToolTip(GetResourceText(QLatin1String(look.tipKey)));
    // The left edge of 0 is a placeholder: RefreshStatusRow moves a button when it shows it, but
    // keeps the top and size given here.
    Placed(button, 0, kStatusTopTwips, light ? kLightWidthTwips : kIconTwips, kIconTwips);
    button->hide();
    // A copy for the lambda to capture by value; the loop counter no longer exists when the click
    // comes.
    const Icon icon = static_cast<Icon>(i);
    connect(button, &QToolButton::clicked, this, [this, icon] {
      Common::RunEventHandler(QStringLiteral("ctlMessageLabel.IconClick"),
                              [this, icon] { OnIconClick(icon); });
    });
    icons_[i] = button;
  }
  cmdWarning_ = new ctlFloatButton(this);
  cmdWarning_->setObjectName(QStringLiteral("cmdWarning"));
  cmdWarning_->setStyle(ctlFloatButton::fbsRoundButton);
  cmdWarning_->setCaption1(GetResourceText(QStringLiteral("RES_BUTTON_SUSPICIOUS_INFO")));
  cmdWarning_->setBackColor(BackColor());
  Placed(cmdWarning_, 0, kStatusTopTwips, 915, 300);
  cmdWarning_->hide();
  connect(cmdWarning_, &ctlFloatButton::Click, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlMessageLabel.cmdWarning_Click"),
                            [this] { OnWarningClick(); });
  });
  connect(this, &BarControl::PropertyChanged, this,
          [this] { cmdWarning_->setBackColor(BackColor()); });
  ApplyWarningColors();

  noticeBox_ = new QFrame(this);
  noticeBox_->setObjectName(QStringLiteral("shpNotice"));
  // The selector matches the object name set above, so renaming the box means changing both, or it
  // loses its fill and border.
  noticeBox_->setStyleSheet(
      QStringLiteral("QFrame#shpNotice { background: #FFFFA0; border: 1px solid #808000; }"));
  Placed(noticeBox_, 60, 60, kMinRowWidthTwips, 300);
  noticeBox_->hide();
  lblNotice_ = new QLabel(this);
  lblNotice_->setObjectName(QStringLiteral("lblNotice"));
  // Notices carry names, card results and radio texts from other computers and devices.
  lblNotice_->setTextFormat(Qt::PlainText);
  lblNotice_->hide();

  // Comes after all children are made, so that it reaches them, and before the sizes below, which
  // are measured with the fonts it sets.
  Common::basCommonFunction::ApplyFontToControls(this);
  lblNotice_->setGeometry(ToPixels(180), ToPixels(120), lblNotice_->width(),
                          lblNotice_->fontMetrics().height());
  // The caption decides the width where the design's is too narrow for it.
  cmdWarning_->ApplyCommonCaptionFont();
  // The 915 twips given above stay unless the caption with 120 twips on either side, 240 in all,
  // needs more.
  cmdWarning_->resize(
      std::max(cmdWarning_->width(),
               QFontMetrics(cmdWarning_->Font1()).horizontalAdvance(cmdWarning_->Caption1()) +
                   ToPixels(2 * kWarningPaddingTwips)),
      cmdWarning_->height());
  // The label is a sibling of the box and not its child, so the box is raised first and the label
  // after it; the other way round the box would cover the text.
  connect(notices_, &NoticeCycle::NoticeShown, this, [this](const QString& text) {
    lblNotice_->setText(text);
    noticeBox_->show();
    noticeBox_->raise();
    lblNotice_->show();
    lblNotice_->raise();
  });
  connect(notices_, &NoticeCycle::NoticeHidden, this, [this] {
    noticeBox_->hide();
    lblNotice_->hide();
  });
  chatBlink_.setInterval(kChatBlinkMs);
  connect(&chatBlink_, &Platform::Timer::timeout, this, [this] {
    QToolButton* first = IconButton(Icon::Chat1);
    QToolButton* second = IconButton(Icon::Chat2);
    // Swaps the two pictures so that one of them shows after each tick. isHidden() reports the
    // button's own state; isVisible() is also false while the window is hidden, and a test on it
    // would then pick the first picture every time.
    const bool showFirst = first->isHidden();
    first->setVisible(showFirst);
    second->setVisible(!showFirst);
  });
  LayOut();
}

// QObject would drop the connections too, but only after the members of this class are gone. Doing
// it here keeps a late signal from running a handler on a half-destroyed bar.
ctlMessageLabel::~ctlMessageLabel() {
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
}

// Connections to objects the bar does not own go through here, so that a change of client system
// can end them all. One made without it would go on calling the bar for the old client.
void ctlMessageLabel::Watch(QMetaObject::Connection connection) {
  connections_.append(std::move(connection));
}

// Can be called again with another client system, or with nullptr to let go of the present one.
// The old connections end before any pointer changes, so no handler sees a mix of old and new
// objects.
void ctlMessageLabel::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  using namespace OrvikClient2;
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  notices_->Reset();
  clientSystem_ = clientSystem;
  const clsDataSystem* dataSystem = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  clsServiceSystem* services = clientSystem ? clientSystem->ServiceSystemObject() : nullptr;
  mainData_ = dataSystem ? dataSystem->MainDataObject() : nullptr;
  // A data object that is absent or of another type leaves nullptr, and the matching connects
  // below are then skipped.
  cardData_ = dataSystem ? dynamic_cast<clsCardData*>(dataSystem->DataObject(DataObjectRole::Card))
                         : nullptr;
  warningData_ = dataSystem ? dynamic_cast<clsWarningData*>(
                                  dataSystem->DataObject(DataObjectRole::Warning))
                            : nullptr;
  const auto* chat = clientSystem ? clientSystem->Component<ChatComponent>() : nullptr;
  chatData_ = chat ? chat->ChatData() : nullptr;
  // Forgotten rather than fetched anew: TakeService fills these when ServiceInitialized names the
  // service. Until then RefreshStatusRow treats nullptr as not working. The system check is the
  // exception and is taken directly below.
  emitLive_ = nullptr;
  emitRtr_ = nullptr;
  emitReading_ = nullptr;
  siReading_ = nullptr;
  autoPrint_ = nullptr;
  scoreAutoPrint_ = nullptr;
  if (services) {
    Watch(connect(services, &clsServiceSystem::ServiceInitialized, this,
                  [this](const QString& name) {
                    Common::RunEventHandler(
                        QStringLiteral("ctlMessageLabel.mServiceSystem_ServiceInitialized"),
                        [this, name] { TakeService(name); });
                  }));
  }
  systemCheck_ = services ? services->SystemCheckServiceObject() : nullptr;
  auto refresh = [this] {
    Common::RunEventHandler(QStringLiteral("ctlMessageLabel.RefreshStatusRow"),
                            [this] { RefreshStatusRow(); });
  };
  // For signals that can change only the number of warnings, which is of no use while the button
  // is not on show.
  auto refreshWhenNotWatched = [this] {
    Common::RunEventHandler(QStringLiteral("ctlMessageLabel.RefreshStatusRow"),
                            [this] { RefreshStatusRowWhenNotWatched(); });
  };
  if (clientSystem) {
    Watch(connect(clientSystem, &clsClientSystem::Connected, this, refresh));
    Watch(connect(clientSystem, &clsClientSystem::Disconnected, this, refresh));
    // Each new connection starts afresh: with the last count at 0, even a single warning found
    // afterwards counts as new. The colours follow at the next refresh that shows the button.
    Watch(connect(clientSystem, &clsClientSystem::Connecting, this, [this] {
      warningState_ = kWarningNone;
      lastWarningCount_ = 0;
    }));
  }
  if (mainData_)
    Watch(connect(mainData_, &clsMainData::Refreshed, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlMessageLabel.mMainData_Refreshed"),
                              [this] { ShowCounts(); });
    }));
  if (systemCheck_)
    Watch(connect(systemCheck_, &clsSystemCheckService::Refreshed, this, refresh));
  if (chatData_) {
    Watch(connect(chatData_, &clsChatData::Checked, this, refresh));
    Watch(connect(chatData_, &clsChatData::Refreshed, this, refresh));
    Watch(connect(chatData_, &clsChatData::GotNewMessage, this,
                  [this](const clsChatItem& message) {
                    Common::RunEventHandler(QStringLiteral("ctlMessageLabel.mChatData_GotNewMessage"),
                                            [this, &message] { OnChatMessage(message); });
                  }));
  }
  if (warningData_)
    Watch(connect(warningData_, &clsWarningData::Refreshed, this, refreshWhenNotWatched));
  if (cardData_) {
    Watch(connect(cardData_, &clsCardData::RefreshedBatteryShortUnit, this, refreshWhenNotWatched));
    Watch(connect(cardData_, &clsCardData::RefreshedUnattendedCardTable, this,
                  refreshWhenNotWatched));
  }
  // Shows the new client's counts at once instead of waiting for the first Refreshed, and through
  // them brings the row up to date.
  ShowCounts();
}

// A service is taken only when it is made after the client system was set.
void ctlMessageLabel::TakeService(const QString& serviceName) {
  using namespace OrvikClient2;
  clsServiceSystem* services = clientSystem_ ? clientSystem_->ServiceSystemObject() : nullptr;
  if (!services) return;
  auto refresh = [this] {
    Common::RunEventHandler(QStringLiteral("ctlMessageLabel.RefreshStatusRow"),
                            [this] { RefreshStatusRow(); });
  };
  if (serviceName == QLatin1String("EmitLiveService")) {
    emitLive_ = services->EmitLiveServiceObject();
    Watch(connect(emitLive_, &clsEmitLiveService::Connected, this, refresh));
    // A lost link is told as a notice as well as taken off the row, while a link made only changes
    // the row.
    Watch(connect(emitLive_, &clsEmitLiveService::Disconnected, this, [this] {
      NotifyAndRefresh(GetResourceText(QStringLiteral("RES_MESSAGE_ONLINE_CONTROL")) + kTwoSpaces +
                       GetResourceText(QStringLiteral("RES_MESSAGE_ONLINE_CONTROL_DISCONNECTED")));
    }));
    Watch(connect(emitLive_, &clsEmitLiveService::GotNewCard, this,
                  [this](int index, int32_t cardNumber, const clsRunnerData* runner,
                         const QString& pointObjectId, double checkTime) {
                    Common::RunEventHandler(
                        QStringLiteral("ctlMessageLabel.mEmitLiveService_GotNewCard"), [&] {
                          OnEmitLiveCard(index, cardNumber, runner, pointObjectId, checkTime);
                        });
                  }));
    Watch(connect(emitLive_, &clsEmitLiveService::UnknownCardError, this,
                  [this](int index, int32_t cardNumber, double) {
                    OnEmitLiveCardError(index, cardNumber, "RES_MESSAGE_ONLINE_CONTROL_UNKNOWN");
                  }));
    Watch(connect(emitLive_, &clsEmitLiveService::UndecidedCardError, this,
                  [this](int index, int32_t cardNumber, double) {
                    OnEmitLiveCardError(index, cardNumber, "RES_MESSAGE_ONLINE_CONTROL_UNDECIDED");
                  }));
  } else if (serviceName == QLatin1String("EmitRtrService")) {
    emitRtr_ = services->EmitRtrServiceObject();
    Watch(connect(emitRtr_, &clsEmitRtrService::Connected, this, refresh));
    Watch(connect(emitRtr_, &clsEmitRtrService::Disconnected, this, [this] {
      NotifyAndRefresh(GetResourceText(QStringLiteral("RES_MESSAGE_RTR")) + kTwoSpaces +
                       GetResourceText(QStringLiteral("RES_MESSAGE_RTR_DISCONNECTED")));
    }));
    // Makes the handler for one kind of package from the key of its text. The key is captured as a
    // bare pointer, so it must be a string literal or something else that outlives the connection.
    auto package = [this](const char* key) {
      return [this, key](const QString& message) {
        Notify(GetResourceText(QStringLiteral("RES_MESSAGE_RTR")) + kTwoSpaces +
               GetResourceText(QLatin1String(key)) + u' ' + message);
      };
    };
    Watch(connect(emitRtr_, &clsEmitRtrService::CommError, this, [this](const QString& message) {
      // The status is asked when the error arrives, so errors raised while there is no link, such
      // as during an attempt to connect, bring no notice.
      if (emitRtr_->ConnectionStatus() == oersConnect)
        Notify(GetResourceText(QStringLiteral("RES_MESSAGE_RTR")) + kTwoSpaces +
               GetResourceText(QStringLiteral("RES_MESSAGE_RTR_ERROR")) + u' ' + message);
    }));
    Watch(connect(emitRtr_, &clsEmitRtrService::GotFinishPackage, this,
                  package("RES_MESSAGE_RTR_FINISH")));
    Watch(connect(emitRtr_, &clsEmitRtrService::GotStartPackage, this,
                  package("RES_MESSAGE_RTR_START")));
    Watch(connect(emitRtr_, &clsEmitRtrService::GotSyncPackage, this,
                  package("RES_MESSAGE_RTR_SYNC")));
    Watch(connect(emitRtr_, &clsEmitRtrService::GotUnattendedPackage, this,
                  package("RES_MESSAGE_RTR_UNPAIR")));
  } else if (serviceName == QLatin1String("EmitReadingService")) {
    emitReading_ = services->EmitReadingServiceObject();
    WatchReadingService(emitReading_, "RES_MESSAGE_250");
  } else if (serviceName == QLatin1String("SIReadingService")) {
    siReading_ = services->SIReadingServiceObject();
    WatchReadingService(siReading_, "RES_MESSAGE_SI_READER");
  } else if (serviceName == QLatin1String("AutoPrintService")) {
    autoPrint_ = services->AutoPrintServiceObject();
    // The signals in one list must share a signature, as auto deduces a single type from the
    // braces; one with other parameters needs a loop of its own.
    for (auto signal : {&clsAutoPrintService::PersonalResultServiceStart,
                        &clsAutoPrintService::PersonalResultServiceStop,
                        &clsAutoPrintService::PenacheckReportServiceStart,
                        &clsAutoPrintService::PenacheckReportServiceStop})
      Watch(connect(autoPrint_, signal, this, refresh));
    for (auto signal : {&clsAutoPrintService::ResultBoardServiceStart,
                        &clsAutoPrintService::ResultBoardServiceStop})
      Watch(connect(autoPrint_, signal, this, refresh));
  } else if (serviceName == QLatin1String("ScoreAutoPrintService")) {
    scoreAutoPrint_ = services->ScoreAutoPrintServiceObject();
    // The row asks this service for no state; it relies on the flag that these two signals set and
    // clear.
    Watch(connect(scoreAutoPrint_, &clsScoreAutoPrint::ReportServiceStart, this,
                  [this] {
                    Common::RunEventHandler(QStringLiteral("ctlMessageLabel.ReportServiceStart"),
                                            [this] { setExtraReportWorking(true); });
                  }));
    Watch(connect(scoreAutoPrint_, &clsScoreAutoPrint::ReportServiceStop, this,
                  [this] {
                    Common::RunEventHandler(QStringLiteral("ctlMessageLabel.ReportServiceStop"),
                                            [this] { setExtraReportWorking(false); });
                  }));
  }
}

// Shared by both card readers, which differ here only in their texts. The key must have a partner
// ending in _DISCONNECTED: RES_MESSAGE_250 leads to RES_MESSAGE_250_DISCONNECTED. It is kept as a
// pointer in the handlers, so callers pass literals.
void ctlMessageLabel::WatchReadingService(OrvikClient2::CardReadingService* service,
                                          const char* sourceKey) {
  using OrvikClient2::CardReadingService;
  Watch(connect(service, &CardReadingService::Connected, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlMessageLabel.RefreshStatusRow"),
                            [this] { RefreshStatusRow(); });
  }));
  Watch(connect(service, &CardReadingService::Disconnected, this, [this, sourceKey] {
    NotifyAndRefresh(GetResourceText(QLatin1String(sourceKey)) + kTwoSpaces +
                     GetResourceText(QLatin1String(sourceKey) + QStringLiteral("_DISCONNECTED")));
  }));
  Watch(connect(service, &CardReadingService::GotCompetitorCard, this,
                [this, sourceKey](int32_t cardNumber, std::shared_ptr<clsRunnerData> runner,
                                  const QString& result) {
                  NotifyAndRefresh(CardNotice(sourceKey, cardNumber, runner.get(), result));
                }));
}

// Card 12345 gives the source's text, then "  <12345> ", then the runner's number and name with a
// space, then the result. Without a runner the result follows the card number directly.
QString ctlMessageLabel::CardNotice(const char* sourceKey, int32_t cardNumber,
                                    const clsRunnerData* runner, const QString& result) const {
  QString text = GetResourceText(QLatin1String(sourceKey)) + QStringLiteral("  <") +
                 QString::number(cardNumber) + QStringLiteral("> ");
  if (runner) text += StartNumberAndName(runner) + u' ';
  return text + result;
}

// Tells of a card only if the connection it came by, given by index, is still up. The runner may
// be nullptr, which leaves a blank in place of the name.
void ctlMessageLabel::OnEmitLiveCard(int index, int32_t cardNumber, const clsRunnerData* runner,
                                     const QString& pointObjectId, double checkTime) {
  if (emitLive_->ConnectionStatus(index) != OrvikClient2::oelsConnect ||
      pointObjectId == QLatin1String("MULTIPLE_INTERMEDIATE_POINT"))
    return;
  Notify(GetResourceText(QStringLiteral("RES_MESSAGE_ONLINE_CONTROL")) + kTwoSpaces +
         OnlinePunchTexts::PointName(mainData_, pointObjectId) +
         QStringLiteral(" <") + QString::number(cardNumber) + QStringLiteral("> ") +
         StartNumberAndName(runner) + u' ' +
         Platform::Format::Value(checkTime, QStringLiteral("hh:nn:ss")));
}

void ctlMessageLabel::OnEmitLiveCardError(int index, int32_t cardNumber, const char* errorKey) {
  if (emitLive_->ConnectionStatus(index) != OrvikClient2::oelsConnect) return;
  Notify(GetResourceText(QStringLiteral("RES_MESSAGE_ONLINE_CONTROL")) + kTwoSpaces +
         OnlinePunchTexts::CardErrorText(errorKey, cardNumber));
}

// Only another node's message while the operator is not in the chat window.
void ctlMessageLabel::OnChatMessage(const OrvikClient2::clsChatItem& message) {
  const QWidget* active = QApplication::activeWindow();
  // IsConnected() comes first because it also proves clientSystem_ is set, which the address test
  // relies on. With no active window, as when another application is in front, the message is
  // told. The chat window is known by its class name as text, so renaming that class means
  // changing it here.
  if (!IsConnected() || (active && active->inherits("OrvikClientCtrl2::frmChat")) ||
      message.FromNodeAddress ==
          clientSystem_->NetworkSystemObject()->NetworkDataObject()->ThisNodeAddress())
    return;
  Notify(message.AuthorName + QStringLiteral(" > ") + message.Message);
}

// Only hands the text to the queue; the label changes when the queue answers with NoticeShown.
void ctlMessageLabel::Notify(const QString& text) {
  Common::RunEventHandler(QStringLiteral("ctlMessageLabel.Notify"),
                          [this, &text] { notices_->Add(text); });
}

// For events that can also change which pictures belong on the row.
void ctlMessageLabel::NotifyAndRefresh(const QString& text) {
  Notify(text);
  Common::RunEventHandler(QStringLiteral("ctlMessageLabel.RefreshStatusRow"),
                          [this] { RefreshStatusRow(); });
}

bool ctlMessageLabel::IsNoticeVisible() const {
  return notices_->IsNoticeVisible();
}

// Hiding a notice does not clear its text, so this still gives the last one afterwards;
// IsNoticeVisible tells whether it is on show.
QString ctlMessageLabel::NoticeText() const {
  return lblNotice_->text();
}

// The index runs from 0 in the order of the captions: 0 for the start, 1 for the finish, 2 for
// those not finished. The caller must keep to that range.
QString ctlMessageLabel::CountText(int index) const {
  return counts_[static_cast<size_t>(index)]->text();
}

void ctlMessageLabel::setExtraReportWorking(bool value) {
  extraReportWorking_ = value;
  RefreshStatusRow();
}

// While hidden the warnings are not counted either, so after showing the button again the count is
// compared with the one from before.
void ctlMessageLabel::setHideWarningButton(bool value) {
  hideWarningButton_ = value;
  RefreshStatusRow();
}

bool ctlMessageLabel::IsConnected() const {
  return clientSystem_ &&
         clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
}

bool ctlMessageLabel::IsSystemCheckWorking() const {
  return systemCheck_ && systemCheck_->IsWork();
}

void ctlMessageLabel::ShowCounts() {
  if (!mainData_) return;
  const int values[] = {mainData_->StartCount(), mainData_->FinishCount(),
                        mainData_->NotFinishCount()};
  for (size_t i = 0; i < counts_.size(); ++i) counts_[i]->setText(QString::number(values[i]));
  // Must come before the refresh: a count that gains a digit can widen its label, and the row is
  // placed from the right edge of the last one.
  LayOut();
  RefreshStatusRowWhenNotWatched();
}

// The warnings matter only while the system check does not watch them.
void ctlMessageLabel::RefreshStatusRowWhenNotWatched() {
  // A refresh is skipped when the button is hidden by choice, or when the bar is connected and the
  // system check is working. Being connected without the check, or having the check without a
  // connection, still refreshes.
  if (!hideWarningButton_ && (!IsConnected() || !IsSystemCheckWorking())) RefreshStatusRow();
}

// Rebuilds the whole row from left to right out of the current state, so it can be called at any
// time and as often as needed. Nothing is carried over from the last row except the warning count
// and its state.
void ctlMessageLabel::RefreshStatusRow() {
  const QLabel* lastCount = counts_.back();
  // QRect::right() is the last pixel inside: a label at 100 with a width of 40 gives 139, and the
  // 1 brings it to the first free pixel, 140.
  int left = lastCount->geometry().right() + 1 + ToPixels(kRunningStartGapTwips);
  // A hidden item takes no room, so later ones close up. A shown one keeps its top and moves the
  // shared left edge on by its width and the gap, which makes the order of the calls the order on
  // the bar.
  auto place = [&left](QWidget* item, bool shown, int gapTwips) {
    item->setVisible(shown);
    if (!shown) return;
    item->move(left, item->y());
    left += item->width() + ToPixels(gapTwips);
  };
  // Stopped first so that no tick shows a chat picture again after the row has dropped it; only an
  // unchecked message starts it again below.
  chatBlink_.stop();
  const Icon lights[] = {Icon::LightGreen, Icon::LightYellow, Icon::LightRed};
  if (IsConnected() && IsSystemCheckWorking()) {
    // Conditions 1, 2 and 3 become the indexes 0, 1 and 2 for green, yellow and red. A condition
    // of 0 gives -1 and, like anything above 3, shows no light.
    const int shownLight = static_cast<int>(systemCheck_->SystemCondtion()) - 1;
    for (int i = 0; i < 3; ++i) IconButton(lights[i])->hide();
    if (shownLight >= 0 && shownLight < 3) place(IconButton(lights[shownLight]), true, kWideGapTwips);
    cmdWarning_->hide();
  } else {
    for (Icon light : lights) IconButton(light)->hide();
    if (hideWarningButton_) {
      cmdWarning_->hide();
    } else {
      const int count = CountWarnings();
      if (count > 0) {
        // Only a rise makes the warnings new again. After 2 seen ones a third turns the button
        // red, while a drop to 1 leaves it grey; a later return to 2 is a rise once more, because
        // the last count follows downwards too.
        if (count > lastWarningCount_) warningState_ = kWarningNew;
        ApplyWarningColors();
        place(cmdWarning_, true, kWideGapTwips);
      } else {
        cmdWarning_->hide();
      }
      lastWarningCount_ = count;
    }
  }
  // A reader gets its picture only when it is both connected and in competition mode; one that is
  // missing or in another mode counts as not working.
  auto readerWorks = [](const OrvikClient2::CardReadingService* service) {
    return service && service->ConnectionStatus() == OrvikClient2::ocrsConnect &&
           service->Mode() == OrvikClient2::ocrmCompetition;
  };
  place(IconButton(Icon::EmitReading), readerWorks(emitReading_), kIconGapTwips);
  place(IconButton(Icon::SIReading), readerWorks(siReading_), kIconGapTwips);
  bool liveWorks = false;
  // One connected slot of 0 to 4 is enough. The test of the pointer in the loop condition ends the
  // loop at once when there is no service.
  for (int slot = 0; emitLive_ && slot <= 4; ++slot)
    liveWorks = liveWorks || emitLive_->ConnectionStatus(slot) == OrvikClient2::oelsConnect;
  place(IconButton(Icon::EmitLive), liveWorks, kIconGapTwips);
  place(IconButton(Icon::EmitRtr), emitRtr_ && emitRtr_->ConnectionStatus() == OrvikClient2::oersConnect,
        kIconGapTwips);
  bool boardWorks = false;
  // Likewise one started board of 0 to 4 lights the single picture.
  for (int board = 0; autoPrint_ && board <= 4; ++board)
    boardWorks = boardWorks || autoPrint_->ResultBoardStartFlag(board);
  place(IconButton(Icon::PenacheckReport), autoPrint_ && autoPrint_->PenacheckReportStartFlag(),
        kIconGapTwips);
  // This picture stands for two sources, the extra report and the personal results, and stays
  // until both have stopped.
  place(IconButton(Icon::PersonalReport),
        extraReportWorking_ || (autoPrint_ && autoPrint_->PersonalResultStartFlag()),
        kIconGapTwips);
  place(IconButton(Icon::ResultBoard), boardWorks, kIconGapTwips);
  QToolButton* chat1 = IconButton(Icon::Chat1);
  QToolButton* chat2 = IconButton(Icon::Chat2);
  if (!chatData_ || !chatData_->IsNotChecked()) {
    chat1->hide();
    chat2->hide();
    return;
  }
  left += ToPixels(kChatGapTwips);
  // The second picture goes to the same spot as the first, so the blinking stays in place. This
  // must happen before place() below, which moves the left edge on.
  chat2->move(left, chat2->y());
  chat2->hide();
  place(chat1, true, 0);
  // Starting over gives the first picture a full interval, even if a refresh comes in the middle
  // of a blink.
  chatBlink_.start();
}

int ctlMessageLabel::CountWarnings() {
  return warningCount_.Count(mainData_, cardData_, warningData_,
                             Platform::Clock::Current().CurrentDateTime());
}

// Every state but kWarningNew gets the grey look, kWarningNone included.
void ctlMessageLabel::ApplyWarningColors() {
  const bool alert = warningState_ == kWarningNew;
  cmdWarning_->setFillColor(alert ? kWarningFillNew : kWarningFillSeen);
  cmdWarning_->setForeColor1(alert ? kWarningTextNew : kWarningTextSeen);
  cmdWarning_->ReDraw();
}

// A click turns the button grey but does not remove it; it stays as long as there are warnings and
// turns red again when their number rises.
void ctlMessageLabel::OnWarningClick() {
  if (warningState_ == kWarningNew) {
    warningState_ = kWarningSeen;
    ApplyWarningColors();
  }
  if (clientSystem_) basClientControl::ShowSuspiciousResultListWindow(clientSystem_);
}

// The message is marked through RaiseChecked whether or not a window is opened; the window opens
// only if the chat is not being watched already.
void ctlMessageLabel::OnChatClick() {
  if (!chatData_) return;
  chatData_->RaiseChecked();
  if (!chatData_->GetWatching() && clientSystem_) basClientControl::ShowChatWindow(clientSystem_);
}

void ctlMessageLabel::OnIconClick(Icon icon) {
  if (icon == Icon::Chat1 || icon == Icon::Chat2) {
    OnChatClick();
    return;
  }
  // While the extra report works, a click opens nothing, even if personal results are being
  // printed as well.
  if (icon == Icon::PersonalReport && extraReportWorking_) return;
  if (clientSystem_) kMessageBarIcons[static_cast<size_t>(icon)].opener(clientSystem_);
}

// A narrower bar keeps the row it had.
void ctlMessageLabel::LayOut() {
  if (width() < ToPixels(kMinRowWidthTwips)) return;
  int left = ToPixels(120);
  for (size_t i = 0; i < counts_.size(); ++i) {
    captions_[i]->adjustSize();
    captions_[i]->move(left, ToPixels(120));
    left += captions_[i]->width();
    // The 585 twips are only a starting width. Refit may change it, so the next caption is placed
    // by the width read back afterwards.
    counts_[i]->setGeometry(left, ToPixels(120), ToPixels(585), ToPixels(195));
    Common::ContentWidth::Refit(counts_[i]);
    left += counts_[i]->width() + ToPixels(30);
  }
  // The label starts at 180 twips and the box at 60, so taking off 360 and 120 leaves the same
  // margin on the right as on the left.
  lblNotice_->resize(width() - ToPixels(360), lblNotice_->height());
  noticeBox_->resize(width() - ToPixels(120), noticeBox_->height());
}

// Needed for the notice, whose width follows the bar; the counts are placed from the left and do
// not depend on it.
void ctlMessageLabel::resizeEvent(QResizeEvent* event) {
  BarControl::resizeEvent(event);
  LayOut();
}

ORVIK_REGISTER_CONTROL(ctlMessageLabel)

}  // namespace OrvikClientCtrl2
