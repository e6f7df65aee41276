/*
 * Estimates the clock offset of each listed computer by asking one node at a time for its time of
 * day. Rebuild takes the node list from the network tree and starts a pass; AskClock sends a
 * query, and its answer, error or timeout leads through NextNode to the next computer or, at the
 * end of the list, to a pause before another pass. The position current_ ties the one open request
 * to its node, so the request and timers must be dropped before the list changes. A separate
 * display timer redraws the grid from the stored offsets, and sync all sends those offsets out and
 * then measures afresh.
 */
#include "controls/netviews/frmNetworkTime.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>

#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTime.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsNetworkTreeItem.h"
#include "client/network/clsRequest.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Clock.h"
#include "platform/ProcessLauncher.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;
using OrvikClient2::clsNetworkTime;

// The first value that is no longer a time of day: an answer of 86399999 is accepted, 86400000 is
// not.
constexpr qint64 kMillisecondsPerDay = 86400000;

const QString kRoutine = QStringLiteral("frmNetworkTime");

using Common::basCommonFunction::GetResourceText;

// A computer name from the network goes into one CSV field: nothing in it may
// end the field or the line.
QString CsvField(const QString& text) {
  // Each offending character becomes one blank, so "PC,1" is written as "PC 1". The control
  // category includes carriage return and line feed.
  QString field = text;
  for (QChar& character : field)
    if (character == u',' || character == u'"' || character.category() == QChar::Other_Control)
      character = u' ';
  return field;
}

// The date and the time; the date alone at exactly midnight.
QString GeneralDateTime(const QDateTime& moment) {
  const QString date = moment.date().toString(QStringLiteral("yyyy/MM/dd"));
  // The comparison includes milliseconds: half a second past midnight still gets its time, written
  // as 00:00:00.
  if (moment.time() == QTime(0, 0)) return date;
  return date + QStringLiteral(" ") + moment.time().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace

frmNetworkTime::frmNetworkTime(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_NETWORK_TIME"));
  setFixedSize(ToPixels(4395), ToPixels(4455));
  // Created before the grid and buttons because Qt stacks later siblings above earlier ones; made
  // after them, the panel would cover them.
  auto* panel = Placed(new QWidget(this), 60, 60, 4275, 4335);
  panel->setAutoFillBackground(true);
  SetWidgetColor(panel, QPalette::Window, QColor(224, 224, 224));
  // The grid and buttons lie on the window, over the panel, at window places.
  grid_ = Placed(new ViewGrid(this), 240, 240, 3915, 3135);
  grid_->SetColumns({1500, 900, 900});
  grid_->SetColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
  grid_->SetColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  grid_->SetColumnAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  grid_->SetRows(2);
  grid_->SetHeaderTexts(
      {"RES_CLIENT_COMPUTER_NAME", "RES_CLIENT_TIME", "RES_CLIENT_TIME_DIFFERENCE"});
  cmdSyncAll_ =
      Placed(new QPushButton(GetResourceText("RES_BUTTON_SYNC_ALL"), this), 240, 3480, 2295, 375);
  cmdSyncThis_ =
      Placed(new QPushButton(GetResourceText("RES_BUTTON_SYNC_THIS"), this), 240, 3900, 2295, 375);
  cmdClose_ =
      Placed(new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), this), 3180, 3900, 975, 375);
  // Overlaps the place of the sync all button. Rebuild shows the label and hides the button, and
  // NextNode swaps them back after enough passes.
  lblWait_ =
      Placed(new QLabel(GetResourceText("RES_CLIENT_JUST_MOMENT"), this), 300, 3600, 2700, 240);
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);

  timTimeout_.setInterval(kTimeoutMs);
  timNextPass_.setInterval(kNextPassMs);
  timDisplay_.setInterval(kDisplayMs);
  // What fails in a tick is logged, never passed on to the event loop.
  connect(&timTimeout_, &Platform::Timer::timeout, this,
          [this] { Common::RunEventHandler(kRoutine, [this] { OnNoAnswer(); }); });
  connect(&timNextPass_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(kRoutine, [this] {
      // Stopped on its first tick, so that one pause starts one pass; NextNode starts the timer
      // again when that pass is over.
      timNextPass_.stop();
      StartPass();
    });
  });
  connect(&timDisplay_, &Platform::Timer::timeout, this,
          [this] { Common::RunEventHandler(kRoutine, [this] { RefreshDisplay(); }); });
  connect(cmdSyncAll_, &QPushButton::clicked, this, &frmNetworkTime::OnSyncAll);
  connect(cmdSyncThis_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kRoutine, [this] { OnSyncThis(); }); });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

frmNetworkTime::~frmNetworkTime() {
  // Cut here rather than left to the QObject destructor, which runs only after the members of this
  // class are gone; a tree signal in between would reach Rebuild on a half-destroyed window.
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  ReleaseRequest();
}

void frmNetworkTime::setOperationDataObject(OrvikClient2::clsOperationData* operationData) {
  operationData_ = operationData;
}

void frmNetworkTime::setChangesDataObject(OrvikClient2::clsChangesData* changesData) {
  changesData_ = changesData;
}

void frmNetworkTime::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  passCount_ = 0;
  if (!clientSystem || !clientSystem->NetworkSystemObject()) return;
  mNetworkSystem = clientSystem->NetworkSystemObject();
  mNetworkTree = mNetworkSystem->NetworkTreeDataObject();
  connections_ = {
      connect(mNetworkSystem, &OrvikClient2::clsNetworkSystem::Connected, this,
              &frmNetworkTime::OnNetworkConnected),
      connect(mNetworkSystem, &OrvikClient2::clsNetworkSystem::Disconnected, this,
              &frmNetworkTime::OnNetworkDisconnected),
      connect(mNetworkTree, &OrvikClient2::clsNetworkTreeData::Refresh, this,
              [this] { Common::RunEventHandler(kRoutine, [this] { Rebuild(); }); }),
  };
  if (const OrvikClient2::clsLocalSystem* local = clientSystem->LocalSystemObject()) {
    // The log folder has to be known before Rebuild below, because the first answers are already
    // logged.
    logFolder_ =
        Common::CbasGeneral::AddPathSeparator(local->LocalLogFolder()) + QStringLiteral("NetTime");
    if (!Common::CbasGeneral::FolderExists(logFolder_))
      Common::CbasGeneral::CreateFolders(logFolder_);
  }
  Rebuild();
  // Rebuild does nothing without a connection, so the grid stays hidden until OnNetworkConnected
  // shows it.
  grid_->setVisible(IsConnected());
}

bool frmNetworkTime::IsConnected() const {
  return mNetworkSystem && mNetworkSystem->NetworkDataObject()->NetworkStatus() ==
                               OrvikClient2::OrvikNetworkStatus::onsConnect;
}

qint32 frmNetworkTime::Offset(const QString& computerName) const {
  return offsets_.value(computerName, kNoAnswer);
}

// ---- Passes over the nodes ----

void frmNetworkTime::Rebuild() {
  if (!IsConnected() || !mNetworkTree) return;
  // All three timers and the open request belong to the old list. A late tick or answer would
  // otherwise be booked under whichever computer now stands at current_.
  timDisplay_.stop();
  timNextPass_.stop();
  timTimeout_.stop();
  ReleaseRequest();
  offsets_.clear();
  passCount_ = 0;
  cmdSyncAll_->hide();
  lblWait_->show();
  nodes_.clear();
  hasNodeList_ = true;
  // A computer may run several nodes but has one clock, so only the first node found for each
  // computer name is kept and asked.
  for (const auto& item : mNetworkTree->RepliableTreeItemSet(clsNetworkTime::kReplyFunction)) {
    const bool listed = std::any_of(nodes_.begin(), nodes_.end(), [&](const Node& node) {
      return node.computerName == item->ComputerName;
    });
    if (!listed) nodes_.append({item->ComputerName, item->NodeAddress});
  }
  grid_->setUpdatesEnabled(false);
  // Row 0 is the header, so three computers need four rows. An empty list still keeps one blank
  // row below the header.
  grid_->SetRows(nodes_.isEmpty() ? 2 : static_cast<int>(nodes_.size()) + 1);
  for (int row = 1; row < grid_->rowCount(); ++row) {
    grid_->ClearRow(row);
    if (row <= nodes_.size()) grid_->SetText(row, 0, nodes_[row - 1].computerName);
  }
  grid_->setUpdatesEnabled(true);
  StartPass();
  timDisplay_.start();
}

void frmNetworkTime::StartPass() {
  // With no computers no query is sent and no pause timer started; measuring rests until the next
  // rebuild.
  if (nodes_.isEmpty()) return;
  current_ = 0;
  AskClock();
}

void frmNetworkTime::AskClock() {
  if (!mNetworkSystem || !IsConnected()) return;
  // Timer and send tick are set before sending: an error raised inside SendRequest stops this
  // timer in OnNoAnswer, whereas one started afterwards would keep running for a query already
  // given up.
  timTimeout_.start();
  sentTick_ = Platform::Clock::Current().TickCount();
  // A request of its own for each query: a late answer to one given up is
  // never taken for another computer.
  ReleaseRequest();
  mRequest = mNetworkSystem->NetworkDataObject()->RequestObject();
  connect(mRequest.get(), &OrvikClient2::clsRequest::Answered, this, [this](const QString& value) {
    Common::RunEventHandler(kRoutine, [&] { OnAnswered(value); });
  });
  connect(mRequest.get(), &OrvikClient2::clsRequest::RequestError, this,
          [this] { Common::RunEventHandler(kRoutine, [this] { OnNoAnswer(); }); });
  // Restores the flag on every way out, also by an exception, so that a later failure is not
  // mistaken for one raised during sending.
  const QScopedValueRollback<bool> asking(asking_, true);
  mRequest->SendRequest(clsNetworkTime::kComputerTime, QString(), nodes_[current_].nodeAddress);
}

void frmNetworkTime::ReleaseRequest() {
  if (!mRequest) return;
  // It may be the one whose event is being handled.
  mRequest->disconnect(this);
  // Ownership passes to the event loop, which deletes the request after the running handler has
  // returned; deleting it here could destroy an object still inside its own signal or SendRequest.
  // mRequest is null at once and free for the next query.
  mRequest.release()->deleteLater();
}

void frmNetworkTime::OnAnswered(const QString& value) {
  timTimeout_.stop();
  const QString& computer = nodes_[current_].computerName;
  bool isNumber = false;
  const qint64 answered = value.trimmed().toLongLong(&isNumber);
  // Anything but a time of day counts as no answer.
  if (!isNumber || answered < 0 || answered >= kMillisecondsPerDay) {
    offsets_.insert(computer, kNoAnswer);
  } else {
    const qint64 replyMs = Platform::Clock::Current().TickCount() - sentTick_;
    // The answer is taken to be half a round trip old. With a reply after 40 ms, an answered time
    // of 36000500 and this clock at 36000100, the offset is 20 + 36000500 - 36000100 = 420: the
    // other clock is 420 ms ahead. A clock that is behind gives a negative offset.
    const auto offset =
        static_cast<qint32>(replyMs / 2 + answered - Common::CbasWinAPI::GetMillisecondsOfDay());
    offsets_.insert(computer, offset);
    AppendNetTimeLog(computer, offset);
  }
  // Must come last: it moves current_ on and may already send the next query.
  NextNode();
}

void frmNetworkTime::OnNoAnswer() {
  timTimeout_.stop();
  // Reached by timeout as well as by error. Dropping the request keeps an answer that arrives
  // after the timeout from being counted for the next computer.
  ReleaseRequest();
  if (current_ < nodes_.size()) offsets_.insert(nodes_[current_].computerName, kNoAnswer);
  // A query that fails while it is being sent goes on from the event loop:
  // going on at once would nest one call per computer of the list.
  if (asking_)
    Common::RunEventHandlerLater(this, kRoutine, [this] { NextNode(); });
  else
    NextNode();
}

void frmNetworkTime::NextNode() {
  if (current_ + 1 < nodes_.size()) {
    ++current_;
    AskClock();
    return;
  }
  // Becomes true just once per rebuild: the first pass raises the count to 1, the second to 2, and
  // from then on the first test fails and the count stays at 2.
  if (passCount_ < kPassesBeforeSync && ++passCount_ == kPassesBeforeSync) {
    lblWait_->hide();
    cmdSyncAll_->show();
    cmdSyncAll_->setEnabled(true);
    // The warning waits for the answer's signal to return: the link may change
    // while the message box is open.
    if (synchronising_)
      Common::RunEventHandlerLater(this, kRoutine, [this] { WarnWhenNotInStep(); });
    synchronising_ = false;
  }
  timNextPass_.start();
}

void frmNetworkTime::WarnWhenNotInStep() {
  // Checked again because this runs later from the event loop, when the connection may already be
  // gone.
  if (!IsConnected() || !hasNodeList_) return;
  const bool outOfStep = std::any_of(nodes_.begin(), nodes_.end(), [this](const Node& node) {
    const qint32 offset = Offset(node.computerName);
    // The limit itself counts as out of step: 1999 ms either way passes, 2000 or -2000 brings the
    // warning. One such computer is enough.
    return offset == kNoAnswer || qAbs(offset) >= kSyncWarningMs;
  });
  if (!outOfStep) return;
  Platform::Prompt::Message warning;
  // The resource text holds a backslash followed by n as two characters, which become a real line
  // break here.
  warning.text = GetResourceText("RES_MESSAGE_NET_TIME_NOT_WORK")
                     .replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
  warning.title = windowTitle();
  warning.icon = Platform::Prompt::Icon::Exclamation;
  Platform::Prompt::Current().ShowMessage(warning);
}

// ---- The grid ----

QString frmNetworkTime::ClockText(int referenceMsOfDay, qint32 offsetMs) {
  qint64 total = static_cast<qint64>(referenceMsOfDay) + offsetMs;
  // A computer still on the day before shows its time of that day.
  if (total < 0) total += kMillisecondsPerDay;
  const qint64 seconds = total / 1000;
  const auto two = [](qint64 value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
  };
  return two(seconds / 3600) + QStringLiteral(":") + two(seconds % 3600 / 60) +
         QStringLiteral(":") + two(seconds % 60);
}

QString frmNetworkTime::OffsetText(qint32 offsetMs) {
  return (offsetMs > 0 ? QStringLiteral("+") : QString()) + QString::number(offsetMs) +
         QStringLiteral(" ms");
}

void frmNetworkTime::RefreshDisplay() {
  if (!hasNodeList_ || nodes_.isEmpty() || !IsConnected()) return;
  // One reading serves all rows, so the times shown differ by the offsets alone. Between
  // measurements the rows keep running, as the last offset is added to the current time.
  const int now = Common::CbasWinAPI::GetMillisecondsOfDay();
  grid_->setUpdatesEnabled(false);
  for (qsizetype i = 0; i < nodes_.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    const qint32 offset = Offset(nodes_[i].computerName);
    grid_->SetText(row, 1, offset == kNoAnswer ? QStringLiteral("---") : ClockText(now, offset));
    grid_->SetText(row, 2, offset == kNoAnswer ? QString() : OffsetText(offset));
  }
  grid_->setUpdatesEnabled(true);
}

// ---- Sync all ----

void frmNetworkTime::OnSyncAll() {
  Platform::Prompt::Message question;
  question.text = GetResourceText("RES_CLIENT_SYNC_TIME_CONFIRM");
  question.title = windowTitle();
  question.buttons = Platform::Prompt::Buttons::OkCancel;
  question.icon = Platform::Prompt::Icon::Information;
  question.defaultButton = 2;
  if (Platform::Prompt::Current().ShowMessage(question) != Platform::Prompt::Answer::Ok) return;
  // Set before the rebuild at the end, which resets the pass count: the check for clocks out of
  // step then follows two complete passes measured after the sync.
  synchronising_ = true;
  cmdSyncAll_->setEnabled(false);
  cmdSyncAll_->hide();
  timNextPass_.stop();
  if (operationData_) {
    operationData_->AddSyncClockLog();
    operationData_->FlashStock();
  }
  if (changesData_) {
    changesData_->AddSyncTimeHistory();
    changesData_->FlashStock();
  }
  if (mNetworkSystem && hasNodeList_) {
    OrvikClient2::clsNetworkData* network = mNetworkSystem->NetworkDataObject();
    const QString reference = network->ThisComputerName();
    for (const Node& node : nodes_) {
      const qint32 offset = Offset(node.computerName);
      // This computer is the reference and is not asked to change. One without an answer has no
      // offset to send and is skipped too.
      if (node.computerName == reference || offset == kNoAnswer) continue;
      // No answer is awaited: each computer sets its clock by its own rule.
      const std::unique_ptr<OrvikClient2::clsRequest> request = network->RequestObject();
      // Sends the receiver its own measured offset with the sign unchanged: a clock 420 ms ahead
      // of this one gets "420".
      request->SendRequest(clsNetworkTime::kSyncTime, QString::number(offset), node.nodeAddress);
    }
  }
  // The old offsets no longer hold once clocks have been set, so they are discarded and measured
  // again.
  Rebuild();
}

void frmNetworkTime::OnSyncThis() {
  const QString folder = Common::basCommonFunction::GetAppBaseFolder();
  QStringList arguments;
  if (mNetworkSystem) {
    const QString remote = mNetworkSystem->NetworkDataObject()->RemoteComputerName();
    // Without a remote computer the program is started with no argument at all.
    if (!remote.isEmpty()) arguments << remote;
  }
  if (Platform::ProcessLauncher::Current().StartProgram(
          Common::CbasGeneral::AddPathSeparator(folder) + QStringLiteral("OrvikTimeSync2"),
          arguments, folder))
    return;
  Platform::Prompt::Message message;
  message.text = GetResourceText("RES_MENU_CANNOT_EXECUTE");
  message.title = cmdSyncThis_->text();
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
}

// ---- Connection and log ----

void frmNetworkTime::OnNetworkConnected() {
  // Only uncovers the grid; the list and the measuring start again with the Refresh signal of the
  // network tree.
  grid_->show();
}

void frmNetworkTime::OnNetworkDisconnected() {
  // Measuring rests until the tree is known again (the next rebuild).
  timTimeout_.stop();
  // The display timer may go on ticking, since RefreshDisplay returns at once while there is no
  // connection.
  timNextPass_.stop();
  ReleaseRequest();
  grid_->hide();
  lblWait_->hide();
  cmdSyncAll_->hide();
}

void frmNetworkTime::AppendNetTimeLog(const QString& computerName, qint32 offsetMs) const {
  if (logFolder_.isEmpty()) return;
  const QDateTime now = Platform::Clock::Current().CurrentDateTime();
  QFile file(Common::CbasGeneral::AddPathSeparator(logFolder_) +
             now.date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".csv"));
  // A file that cannot be opened costs only this log line; the offset is already stored and the
  // pass goes on.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  // One line holds moment, computer name and offset in milliseconds, ending for example in
  // ",PC1,420". The moment and the file name come from the same clock reading, so a line cannot
  // land in the file of another day.
  const QString line = GeneralDateTime(now) + QStringLiteral(",") + CsvField(computerName) +
                       QStringLiteral(",") + QString::number(offsetMs) + QStringLiteral("\r\n");
  file.write(line.toLocal8Bit());
}

ORVIK_REGISTER_CONTROL(frmNetworkTime)

}  // namespace OrvikClientCtrl2
