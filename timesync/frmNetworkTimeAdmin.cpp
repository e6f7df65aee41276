/*
 * Measures how far this computer's clock is from that of a chosen base computer on the network,
 * and sets the local clock on the base's next whole second. A connection fills the list of base
 * computers, and selecting one starts a cycle of request, answer or time-out, pause and next
 * request. Each usable answer renews the offset, and after enough of them the Sync button is
 * enabled and both clocks are shown. System events arrive through Notice, timers drive the rest,
 * and a new selection starts the count again. Init must follow construction before anything
 * reaches the network, and Terminate ends it all.
 */
#include "timesync/frmNetworkTimeAdmin.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>

#include "client/network/DayTimeDifference.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTime.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsNetworkTreeItem.h"
#include "client/services/SystemEventReceiver.h"
#include "client/services/clsSystemEventListener.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/SystemClockSetter.h"

namespace OrvikTimeSync2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::kMillisecondsPerDay;
using OrvikClientCtrl2::Placed;

const QString kRoutine = QStringLiteral("frmNetworkTimeAdmin");

// A caption is written only when it changes, so the 50 ms tick redraws nothing idle.
void SetLabelText(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

}  // namespace

// Hands the listener's notices to the window while it lives; the listener
// keeps its receivers for its own life, which may be longer.
class frmNetworkTimeAdmin::Receiver : public OrvikClient2::SystemEventReceiver {
 public:
  explicit Receiver(frmNetworkTimeAdmin* window) : window_(window) {}
  void Notice(const QString& SourceName, const QString& EventName) override {
    if (window_) window_->Notice(SourceName, EventName);
  }

 private:
  // Becomes null when the window is destroyed, so a notice that comes later is dropped.
  QPointer<frmNetworkTimeAdmin> window_;
};

// Builds the controls and wires the timers, but starts nothing; the client system is created in
// Init.
frmNetworkTimeAdmin::frmNetworkTimeAdmin(const QString& commandLine, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      commandLine_(commandLine),
      timer1_(this),
      timNextCycle_(this),
      timTimeOut_(this),
      timSetClock_(this) {
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_SYNC_TO_BASE"));
  menuBar_ = new QMenuBar(this);
  QMenu* network = menuBar_->addMenu(GetResourceText("RES_MENU_NETWORK"));
  mnuNetworkConnect_ = network->addAction(GetResourceText("RES_MENU_CONNECT"));
  mnuNetworkDisconnect_ = network->addAction(GetResourceText("RES_MENU_DISCONNECT"));

  // Everything below the menu, at twips from the menu's foot.
  auto* client = new QWidget(this);
  client->setGeometry(0, 0, ToPixels(5355), ToPixels(2040));
  // Lies under picMain_, which is created after it and covers it, so hiding the panel is what
  // makes the offline text visible.
  lblOffline_ = Placed(new QLabel(GetResourceText("RES_MESSAGE_OFFLINE"), client), 240, 240, 4875, 255);
  picMain_ = Placed(new QWidget(client), 60, 60, 5235, 1080);
  picMain_->setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(picMain_, QPalette::Window, QColor(224, 224, 224));
  lblBaseServer_ = Placed(new QLabel(GetResourceText("RES_BASE_CLOCK"), picMain_), 120, 150, 1560, 255);
  cboRemote_ = Placed(new QComboBox(picMain_), 1740, 90, 3360, 315);
  lblRemote_ = Placed(new QLabel(picMain_), 1740, 450, 3360, 255);
  lblThisComputer_ = Placed(new QLabel(GetResourceText("RES_LOCAL_CLOCK"), picMain_), 120, 750, 1560, 255);
  lblLocal_ = Placed(new QLabel(picMain_), 1740, 750, 3360, 255);
  lblMessage_ = Placed(new QLabel(client), 120, 1200, 5115, 255);
  OrvikClientCtrl2::SetWidgetColor(lblMessage_, QPalette::WindowText, QColor(0x80, 0, 0));
  cmdSync_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_SYNC_TIME"), client), 2820, 1560,
                    1335, 375);
  cmdClose_ = Placed(new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), client), 4215, 1560,
                     1080, 375);
  // Without this the Sync button would become the default while it has the focus, and Return could
  // set the clock; Return is meant for Close.
  cmdSync_->setAutoDefault(false);
  cmdClose_->setDefault(true);
  setFixedSize(ToPixels(5355), ToPixels(2040));
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  Common::basCommonFunction::ApplyFontToControls(this);
  // The bar as high as its titles in the window's font, above what the
  // texts left of the window: a lower bar shows them only in its extension.
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), menuHeight);
  client->move(0, menuHeight);
  setFixedHeight(menuHeight + client->height());

  // The panel appears on connection; the clock labels and the Sync button wait until enough
  // answers are in.
  picMain_->hide();
  lblRemote_->hide();
  lblThisComputer_->hide();
  lblLocal_->hide();
  cmdSync_->setEnabled(false);
  mnuNetworkDisconnect_->setEnabled(false);

  // Only timSetClock_ is single-shot. The next-cycle and time-out timers repeat by nature, so
  // their handlers stop them first to act once per start.
  timer1_.setInterval(kDisplayMs);
  timNextCycle_.setInterval(kNextCycleMs);
  timTimeOut_.setInterval(kTimeOutMs);
  timSetClock_.setSingleShot(true);
  // Wraps a member function so that each timer or button call runs inside RunEventHandler under
  // this window's routine name.
  const auto guarded = [this](void (frmNetworkTimeAdmin::*handler)()) {
    return [this, handler] { Common::RunEventHandler(kRoutine, [this, handler] { (this->*handler)(); }); };
  };
  connect(&timer1_, &Platform::Timer::timeout, this, guarded(&frmNetworkTimeAdmin::RefreshDisplay));
  connect(&timNextCycle_, &Platform::Timer::timeout, this, guarded(&frmNetworkTimeAdmin::OnNextCycle));
  connect(&timTimeOut_, &Platform::Timer::timeout, this, guarded(&frmNetworkTimeAdmin::OnTimeOut));
  // The activated signal comes from the user's choice only, not from setCurrentIndex, which is why
  // FillBaseComputerList calls SelectBaseComputer itself.
  connect(cboRemote_, &QComboBox::activated, this, guarded(&frmNetworkTimeAdmin::SelectBaseComputer));
  connect(cmdSync_, &QPushButton::clicked, this, guarded(&frmNetworkTimeAdmin::Sync));
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  connect(mnuNetworkConnect_, &QAction::triggered, this, [this] {
    Common::RunEventHandler(kRoutine, [this] {
      // There is no client system before Init or after Terminate, and the menu does nothing then.
      if (clientSystem_) clientSystem_->Connect();
    });
  });
  connect(mnuNetworkDisconnect_, &QAction::triggered, this, [this] {
    Common::RunEventHandler(kRoutine, [this] {
      if (clientSystem_) clientSystem_->Disconnect();
    });
  });
}

frmNetworkTimeAdmin::~frmNetworkTimeAdmin() {
  // Covers a window destroyed without being closed. After a close the client system is already
  // gone, and this call only stops the timers again.
  Terminate();
}

void frmNetworkTimeAdmin::Init() {
  clientSystem_ = std::make_unique<OrvikClient2::clsClientSystem>();
  // Registered before Init, so that the start-up events reach the window too.
  receiver_ = std::make_shared<Receiver>(this);
  clientSystem_->SystemEventListenerObject()->AddListener(receiver_);
  clientSystem_->Init(this, QStringLiteral("TimeSync"), true, false, false, false, false, false,
                      false, false);
  networkSystem_ = clientSystem_->NetworkSystemObject();
  if (networkSystem_) {
    networkTree_ = networkSystem_->NetworkTreeDataObject();
    networkData_ = networkSystem_->NetworkDataObject();
  }
  // The connection the command line started may already be under way.
  if (clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsDisconnect)
    ShowOffline();
}

// Turns named events into window state. Connecting from the command line waits for "Initialized";
// a later connection from the menu passes no command line.
void frmNetworkTimeAdmin::Notice(const QString& SourceName, const QString& EventName) {
  Common::RunEventHandler(kRoutine, [&] {
    if (SourceName == QStringLiteral("ClientSystem")) {
      if (EventName == QStringLiteral("Initialized")) {
        clientSystem_->Connect(commandLine_);
      } else if (EventName == QStringLiteral("Connecting")) {
        mnuNetworkConnect_->setEnabled(false);
      } else if (EventName == QStringLiteral("ConnectFailed")) {
        mnuNetworkConnect_->setEnabled(true);
      } else if (EventName == QStringLiteral("Connected")) {
        FillBaseComputerList();
      } else if (EventName == QStringLiteral("Disconnected")) {
        ShowOffline();
      }
    } else if (SourceName == QStringLiteral("NetworkData")) {
      // An answer arrives as tab-separated fields: "DataAnswered", the request id, then the
      // answer. Tabs inside the answer are restored by the join below, and an answer with no third
      // field is passed on as empty text.
      const QStringList fields = EventName.split(u'\t');
      if (fields.size() < 2 || fields[0] != QStringLiteral("DataAnswered")) return;
      bool isNumber = false;
      const double requestID = fields[1].toDouble(&isNumber);
      // Checked before the cast, because a number outside the 32-bit range cannot be converted to
      // qint32.
      if (!isNumber || requestID < -2147483648.0 || requestID > 2147483647.0) return;
      ReceiveTimeAnswer(static_cast<qint32>(qRound64(requestID)),
                        fields.mid(2).join(u'\t'));
    }
  });
}

void frmNetworkTimeAdmin::ShowOffline() {
  mnuNetworkConnect_->setEnabled(true);
  mnuNetworkDisconnect_->setEnabled(false);
  picMain_->hide();
  timer1_.stop();
  // The measuring cycle goes on: while offline no request leaves, so each
  // one times out until the next connection starts afresh.
}

void frmNetworkTimeAdmin::ShowWaiting() {
  // The disabled button is also a mark: ReceiveTimeAnswer shows the clock labels again only when
  // it finds the button disabled and enough answers counted.
  cmdSync_->setEnabled(false);
  lblThisComputer_->hide();
  lblRemote_->hide();
  lblLocal_->hide();
  lblMessage_->setText(GetResourceText("RES_CLIENT_WAIT"));
}

// Starts from nothing on each connection, since the computers on the network may differ from last
// time.
void frmNetworkTimeAdmin::FillBaseComputerList() {
  answerCount_ = 0;
  // Requests carry ids from 1 upwards, so -1 matches none of them and an answer still on its way
  // is ignored.
  currentRequestID_ = -1;
  lblRemote_->clear();
  timeOffset_ = kNoValue;
  ShowWaiting();
  cboRemote_->clear();
  baseComputerList_.Clear();
  if (networkTree_ && networkData_) {
    const QString thisComputer = networkData_->ThisComputerName();
    for (const auto& item :
         networkTree_->RepliableTreeItemSet(OrvikClient2::clsNetworkTime::kReplyFunction)) {
      // One entry per other computer: the first of its nodes in tree order.
      if (!item || item->ComputerName == thisComputer ||
          baseComputerList_.HasKey(item->ComputerName))
        continue;
      // List and combo box are filled in step: the entry at index i of the box is position i + 1
      // of the list. SelectBaseComputer relies on this.
      baseComputerList_.Add(item->NodeAddress, item->ComputerName);
      cboRemote_->addItem(item->ComputerName);
    }
  }
  if (!baseComputerList_.IsEmpty()) {
    cboRemote_->setCurrentIndex(0);
    SelectBaseComputer();
  }
  picMain_->show();
  mnuNetworkDisconnect_->setEnabled(true);
  timer1_.start();
}

void frmNetworkTimeAdmin::SelectBaseComputer() {
  // Index 0 gives position 1; a box with no selection has index -1, gives 0 and is turned away
  // below.
  const int position = cboRemote_->currentIndex() + 1;
  if (position < 1 || position > baseComputerList_.Count()) return;
  // A setting still waiting was measured against the computer left behind.
  timSetClock_.stop();
  // The computer's name is the key and its node address the item: the name goes into the log, the
  // address receives the requests.
  targetComputer_ = baseComputerList_.KeyAt(position);
  targetNodeAddress_ = baseComputerList_.Item(position);
  timeOffset_ = kNoValue;
  lblRemote_->clear();
  answerCount_ = 0;
  // Drops answers from the computer selected before; SendTimeRequest then sets a new id.
  currentRequestID_ = -1;
  ShowWaiting();
  SendTimeRequest();
}

// Starts the time-out even when no request can leave, so the cycle goes on by way of OnTimeOut.
// Tick and id are set before sending, so the measured time covers the whole trip and an answer can
// be matched however soon it comes.
void frmNetworkTimeAdmin::SendTimeRequest() {
  timTimeOut_.start();
  requestTick_ = Platform::Clock::Current().TickCount();
  // The random part runs from 0 to 99999999, so ids lie between 1 and 100000000.
  currentRequestID_ = static_cast<qint32>(QRandomGenerator::global()->bounded(100000000)) + 1;
  if (networkData_)
    networkData_->SendRequest(currentRequestID_, OrvikClient2::clsNetworkTime::kComputerTime,
                              QString(), targetNodeAddress_);
}

// Returns the milliseconds to add to the local clock to get the base clock, or kNoValue. Half the
// round trip stands for the answer's way back: with a trip of 40 ms, a base time of 43200500 and a
// local time of 43200000, the offset is 20 + 500 = 520. Around midnight the plain difference is
// nearly a day, such as 1000 - 86399000 = -86398000, hence the fold.
qint32 frmNetworkTimeAdmin::OffsetOfAnswer(const QString& answer, qint64 roundTripMs,
                                           int localMsOfDay) {
  // Only a time of day counts: a garbled answer read as 0 would put the
  // base clock at midnight.
  bool isNumber = false;
  const qint64 baseMs = answer.trimmed().toLongLong(&isNumber);
  if (!isNumber || baseMs < 0 || baseMs >= kMillisecondsPerDay) return kNoValue;
  return static_cast<qint32>(
      OrvikClient2::FoldDayTimeDifference(roundTripMs / 2 + (baseMs - localMsOfDay)));
}

void frmNetworkTimeAdmin::ReceiveTimeAnswer(qint32 requestID, const QString& answer) {
  // Answers to earlier requests are dropped, as their send time is no longer known. The last
  // request's id stays valid after a time-out, so its late answer still counts until the next
  // request leaves.
  if (requestID != currentRequestID_) return;
  timTimeOut_.stop();
  const qint32 offset =
      answer.isEmpty() ? kNoValue
                       : OffsetOfAnswer(answer, Platform::Clock::Current().TickCount() - requestTick_,
                                        Common::CbasWinAPI::GetMillisecondsOfDay());
  if (offset != kNoValue) {
    timeOffset_ = offset;
    // The count stops at its cap, so a window left open for long does not keep counting.
    if (answerCount_ < kAnswerCountCap) {
      ++answerCount_;
      lblLocal_->clear();
      lblRemote_->clear();
    }
    if (answerCount_ < kAnswersBeforeSync) {
      lblMessage_->setText(GetResourceText("RES_CLIENT_WAIT") + QStringLiteral(" .."));
    } else if (!cmdSync_->isEnabled()) {
      // Reached once per series, when the count first suffices; later answers find the button
      // enabled and change only the offset.
      cmdSync_->setEnabled(true);
      lblThisComputer_->show();
      lblRemote_->show();
      lblLocal_->show();
      lblMessage_->setText(GetResourceText("RES_MESSAGE_SYNC_TO_BASE"));
    }
  } else {
    // An empty or unusable answer throws away the whole series, so the button stays disabled until
    // enough good answers have come in again.
    timeOffset_ = kNoValue;
    answerCount_ = 0;
    ShowWaiting();
  }
  // The pause starts only when a request has been answered or has timed out, so requests follow
  // one another rather than overlap.
  timNextCycle_.start();
}

void frmNetworkTimeAdmin::OnTimeOut() {
  timTimeOut_.stop();
  // Unlike an unusable answer, a time-out keeps the answer count: the display shows "---" and one
  // good answer brings the offset back.
  timeOffset_ = kNoValue;
  timNextCycle_.start();
}

void frmNetworkTimeAdmin::OnNextCycle() {
  timNextCycle_.stop();
  // Before the first selection there is no address to ask.
  if (!targetNodeAddress_.isEmpty()) SendTimeRequest();
}

QString frmNetworkTimeAdmin::ClockText(qint64 secondsOfDay) {
  // Brings any count into one day, also a negative one: -1 becomes 86399 and shows 23:59:59, while
  // 86400 shows 00:00:00. C++ keeps the sign in a remainder, hence the added day. Within the day,
  // 45296 shows 12:34:56.
  const qint64 seconds = ((secondsOfDay % 86400) + 86400) % 86400;
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
      .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString frmNetworkTimeAdmin::LocalText(int localMsOfDay, qint32 offsetMs) {
  // Shows how far the local clock is ahead of the base, the offset with its sign turned: an offset
  // of 520 at noon gives "12:00:00 (-520ms)", one of -250 gives "+250ms". Widening to 64 bits
  // before negating keeps the smallest 32-bit value from overflowing.
  return ClockText(localMsOfDay / 1000) + QStringLiteral(" (") +
         (offsetMs < 0 ? QStringLiteral("+") : QString()) + QString::number(-qint64{offsetMs}) +
         QStringLiteral("ms)");
}

void frmNetworkTimeAdmin::RefreshDisplay() {
  // The timer also ticks while the first answers come in; the labels stay empty until there are
  // enough of them.
  if (!clientSystem_ ||
      clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect ||
      answerCount_ < kAnswersBeforeSync)
    return;
  const int localMs = Common::CbasWinAPI::GetMillisecondsOfDay();
  if (timeOffset_ == kNoValue) {
    SetLabelText(lblRemote_, QStringLiteral("---"));
    SetLabelText(lblLocal_, ClockText(localMs / 1000));
    return;
  }
  // The sum may fall before or after the current day; ClockText wraps it.
  SetLabelText(lblRemote_, ClockText((qint64{localMs} + timeOffset_) / 1000));
  SetLabelText(lblLocal_, LocalText(localMs, timeOffset_));
}

QDateTime frmNetworkTimeAdmin::NextBaseSecond(const QDateTime& localNow, qint32 offsetMs,
                                              qint64* waitMs) {
  const QDateTime baseNow = localNow.addMSecs(offsetMs);
  // Lies between 1 and 1000: a base time already on a whole second waits for the next one. With
  // local time 12:00:00.300 and an offset of 520, the base is at 12:00:00.820, the wait is 180 ms
  // and the result is 12:00:01.000.
  const qint64 wait = 1000 - baseNow.time().msec();
  if (waitMs != nullptr) *waitMs = wait;
  return baseNow.addMSecs(wait);
}

void frmNetworkTimeAdmin::Sync() {
  // After a time-out the button can still be enabled without a current offset; the click then has
  // no effect.
  if (timeOffset_ == kNoValue) return;
  ShowWaiting();
  // Measuring goes on during the wait and may change timeOffset_, so the handler gets the value
  // the target was computed from.
  const qint32 offset = timeOffset_;
  qint64 waitMs = 0;
  const QDateTime target =
      NextBaseSecond(Platform::Clock::Current().CurrentDateTime(), offset, &waitMs);
  // The clock is set on the base computer's whole second; the window stays
  // responsive meanwhile.
  timSetClock_.disconnect(this);
  connect(&timSetClock_, &Platform::Timer::timeout, this, [this, target, offset] {
    Common::RunEventHandler(kRoutine, [&] { SetClockAt(target, offset); });
  });
  timSetClock_.start(waitMs);
}

// Sets the clock to the target, which the base reaches as the wait ends. The completion handler
// holds its own copy of the log text and a guarded pointer, so the outcome is logged even when the
// window has gone by then.
void frmNetworkTimeAdmin::SetClockAt(const QDateTime& target, qint32 offsetMs) {
  const QString what = QStringLiteral("frmNetworkTimeAdmin clock set to ") +
                       target.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")) +
                       QStringLiteral(" from ") + targetComputer_ + QStringLiteral(" (offset ") +
                       QString::number(offsetMs) + QStringLiteral(" ms)");
  QPointer<frmNetworkTimeAdmin> self(this);
  Platform::SystemClockSetter::Current().SetSystemDateTime(
      target, [self, what](bool succeeded, const QString& error) {
        Common::basCommonFunction::WriteDebugLog(succeeded ? what
                                                           : what + QStringLiteral(" failed: ") + error);
        if (!self) return;
        Common::RunEventHandler(kRoutine, [&] {
          if (!succeeded) {
            Platform::Prompt::Message message;
            message.text = error;
            message.title = self->windowTitle();
            message.icon = Platform::Prompt::Icon::Exclamation;
            Platform::Prompt::Current().ShowMessage(message);
          }
          // Measuring starts again from zero against the same computer.
          self->SelectBaseComputer();
        });
      });
}

void frmNetworkTimeAdmin::closeEvent(QCloseEvent* event) {
  // Not the dialog's own handler, which would reject (close) once more.
  Terminate();
  event->accept();
}

// Stops the timers first, so that no tick starts a request or sets the clock while the client
// system is shut down. PrepareTerminate has to come before the reset, which destroys the system. A
// second call ends at the null check.
void frmNetworkTimeAdmin::Terminate() {
  timer1_.stop();
  timNextCycle_.stop();
  timTimeOut_.stop();
  timSetClock_.stop();
  if (!clientSystem_) return;
  clientSystem_->PrepareTerminate();
  clientSystem_.reset();
}

}  // namespace OrvikTimeSync2
