/*
 * Draws results as pictures and feeds them to the board through a command queue. AddCommand
 * queues, SendNextCommand writes one command, and FinishCommand, reached by an answer or by the
 * reply timer, moves on to the next. awaitingReply_ is true while a command is out and keeps a
 * second one from being written. status_ gates the whole path: commands leave the queue for the
 * port only while it is olbsConnect, and it is changed before the matching signal goes out.
 */
#include "client/services/ctlLedBoardController.h"

#include <QSerialPort>
#include <algorithm>

#include "client/data/clsDataEventItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/ClientSystemHost.h"
#include "common/EventHandlerGuard.h"
#include "platform/CodePage.h"
#include "platform/SerialLineLoss.h"
#include "platform/SerialPortDevices.h"

namespace OrvikClient2 {

namespace {

const QString kBoardReply = QStringLiteral("Ok.\r\n");
constexpr qint32 kBaudRate = 19200;
constexpr qint64 kInputBufferBytes = 1024;

// Board columns of the parts of a result picture. Rank and result are drawn
// twice, one column apart, to make them bold.
constexpr int kRankColumn = 0;
constexpr int kNameColumn = 20;
constexpr int kResultColumn = 72;

}  // namespace

ctlLedBoardController::ctlLedBoardController(QObject* parent)
    : QObject(parent), port_(new QSerialPort(this)) {
  replyTimer_.setSingleShot(true);
  replyTimer_.setInterval(kReplyWaitMs);
  // This timer is not single-shot; OnClearTimer stops it by hand.
  clearTimer_.setInterval(kClearDelayMs);
  connect(&replyTimer_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlLedBoardController.SendCommand"),
                            [this] { FinishCommand(); });
  });
  connect(&clearTimer_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlLedBoardController.timClear_Timer"),
                            [this] { OnClearTimer(); });
  });
  connect(port_, &QSerialPort::readyRead, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlLedBoardController.comBoard_OnComm"),
                            [this] { OnReadyRead(); });
  });
  Platform::WatchSerialLineLoss(*port_, [this] {
    Common::RunEventHandler(QStringLiteral("ctlLedBoardController.comBoard_OnComm"),
                            [this] { OnLineLost(); });
  });
}

ctlLedBoardController::~ctlLedBoardController() {
  // Disconnect would emit Disconnected, and listeners should not be called by an object that is
  // being destroyed.
  blockSignals(true);
  Disconnect();
}

void ctlLedBoardController::SetClientSystemObject(ClientSystemHost* clientSystem) {
  // Cutting the old connections lets the controller be bound again, or unbound with null, without
  // hearing the former system.
  if (clientSystem_) disconnect(clientSystem_, nullptr, this, nullptr);
  if (mainData_) disconnect(mainData_, nullptr, this, nullptr);
  clientSystem_ = clientSystem;
  mainData_ = nullptr;
  if (!clientSystem) return;
  connect(clientSystem, &ClientSystemHost::Terminating, this, [this] {
    if (status_ == olbsConnect) Disconnect();
  });
  if (clsDataSystem* dataSystem = clientSystem->DataSystemObject()) {
    mainData_ = dataSystem->MainDataObject();
    if (mainData_)
      connect(mainData_, &clsMainData::Refreshed, this, [this] {
        Common::RunEventHandler(QStringLiteral("ctlLedBoardController.mMainData_Refreshed"),
                                [this] { OnMainDataRefreshed(); });
      });
  }
}

void ctlLedBoardController::Connect() {
  if (!clientSystem_ || clientSystem_->NetworkStatus() != OrvikNetworkStatus::onsConnect ||
      status_ != olbsDisconnect)
    return;
  // Set before the signal, so a handler of Connecting that calls Connect again is turned away by
  // the status test above.
  status_ = olbsConnecting;
  emit Connecting();

  port_->setPortName(Platform::SerialPortDevices::DevicePath(comPort_));
  port_->setReadBufferSize(kInputBufferBytes);
  // The chain stops at the first step that fails. The port may already be open by then, which is
  // why the failure branch closes it.
  const bool opened = !port_->portName().isEmpty() && port_->open(QIODevice::ReadWrite) &&
                      port_->setBaudRate(kBaudRate) && port_->setParity(QSerialPort::NoParity) &&
                      port_->setDataBits(QSerialPort::Data8) &&
                      port_->setStopBits(QSerialPort::OneStop);
  if (!opened) {
    ClosePort();
    status_ = olbsDisconnect;
    emit ConnectFailed();
    return;
  }
  // The status must be set before commands are added, because SendNextCommand empties the queue in
  // any other state.
  status_ = olbsConnect;
  // An empty expected reply means that whatever bytes come back complete the command. On a silent
  // board these six take their full wait, 6 x 100 ms = 600 ms, before the greeting starts.
  for (const char* command :
       {"sync", "set cmodule 4", "lm_bright 10", "sc_clear", "sc_show", "lm_on"})
    AddCommand(QString::fromLatin1(command), QString());
  ShowText(QStringLiteral("LED Board No.%1").arg(targetBoardIndex_));
  clearTimer_.start();
  emit Connected();
}

void ctlLedBoardController::Disconnect() {
  if (status_ == olbsDisconnect) return;
  // The pending picture is dropped; only the blanking goes out, unanswered.
  commands_.clear();
  replyTimer_.stop();
  awaitingReply_ = false;
  if (port_->isOpen()) {
    // Written straight to the port, since the queue would hold it back until a reply. The flush
    // hands the bytes on before the port is closed just below.
    port_->write(Platform::CodePage::Encode(QStringLiteral("sc_clear"),
                                            Platform::CodePage::SystemCodePage()) +
                 '\r');
    port_->flush();
  }
  status_ = olbsDisconnect;
  ClosePort();
  emit Disconnected();
}

void ctlLedBoardController::ClosePort() {
  if (port_->isOpen()) port_->close();
}

// Sends at once when no command is out; otherwise the command waits its turn. The carriage return
// ends each command on the line.
void ctlLedBoardController::AddCommand(const QString& text, const QString& expectedReply,
                                       bool partOfPicture, bool endsPicture) {
  commands_.push_back(
      {Platform::CodePage::Encode(text, Platform::CodePage::SystemCodePage()) + '\r',
       expectedReply, partOfPicture, endsPicture});
  if (!awaitingReply_) SendNextCommand();
}

void ctlLedBoardController::SendNextCommand() {
  if (status_ != olbsConnect) {
    commands_.clear();
    return;
  }
  if (commands_.empty()) return;
  current_ = std::move(commands_.front());
  commands_.pop_front();
  received_.clear();
  awaitingReply_ = true;
  // What the board said before this command is no answer to it.
  port_->readAll();
  port_->write(current_.bytes);
  replyTimer_.start();
}

void ctlLedBoardController::FinishCommand() {
  // An answer and the reply timer can both lead here for one command; whichever comes second finds
  // the flag down and does nothing. A timeout is treated like an answer, and the command is not
  // sent again.
  if (!awaitingReply_) return;
  replyTimer_.stop();
  awaitingReply_ = false;
  // The board is blanked 20 seconds after the last picture.
  if (current_.endsPicture) clearTimer_.start();
  SendNextCommand();
}

void ctlLedBoardController::OnReadyRead() {
  const QByteArray bytes = port_->readAll();
  if (!awaitingReply_) return;  // nothing asked for: drained and dropped
  if (current_.expectedReply.isEmpty()) {
    FinishCommand();
    return;
  }
  // A reply may come in pieces: "Ok" followed by ".\r\n" matches only once both are joined.
  received_ += Platform::CodePage::Decode(bytes, Platform::CodePage::SystemCodePage());
  if (received_.contains(current_.expectedReply)) FinishCommand();
}

void ctlLedBoardController::OnLineLost() {
  // A board unplugged while connected: the line is gone, so the board is too.
  if (status_ != olbsConnect) return;
  // Unlike Disconnect, nothing is written, as there is no line left to carry the blanking.
  commands_.clear();
  replyTimer_.stop();
  awaitingReply_ = false;
  status_ = olbsDisconnect;
  ClosePort();
  emit Disconnected();
}

void ctlLedBoardController::OnClearTimer() {
  clearTimer_.stop();
  if (status_ != olbsConnect) return;
  // Queued like other commands, so the blanking does not cut into a command still waiting for its
  // answer.
  AddCommand(QStringLiteral("sc_clear"), QString());
  AddCommand(QStringLiteral("sc_show"), QString());
}

void ctlLedBoardController::OnMainDataRefreshed() {
  if (status_ != olbsConnect || !mainData_) return;
  // Each card event of the refresh queues its own picture, so three cards read together are shown
  // one after another.
  for (const auto& event : mainData_->DataEventList()) {
    if (event->EventType != odetGotRunnerCardData) continue;
    // A competitor gone meanwhile leaves the board as it is.
    const clsRunnerData* runner = mainData_->RunnerData(event->ObjectId);
    if (!runner) continue;
    ShowResult(runner->RankToString(), runner->RunnerName(), runner->ResultToString(-1, false));
  }
}

void ctlLedBoardController::ShowResult(const QString& rank, const QString& name,
                                       const QString& result) {
  const QString rankText = LedBoardPicture::RankText(rank);
  const QString resultText = LedBoardPicture::ResultText(result);
  // The same picture object serves each result and must be emptied before drawing.
  picture_.Clear();
  picture_.DrawText(rankText, kRankColumn);
  picture_.DrawText(rankText, kRankColumn + 1);
  picture_.DrawText(LedBoardPicture::NameText(name), kNameColumn);
  picture_.DrawText(resultText, kResultColumn);
  picture_.DrawText(resultText, kResultColumn + 1);
  SendImage();
}

void ctlLedBoardController::ShowText(const QString& text) {
  picture_.Clear();
  picture_.DrawText(text, 0);
  SendImage();
}

void ctlLedBoardController::SendImage() {
  // Only the last command of a picture carries endsPicture. That mark restarts the blanking timer
  // once the command is finished, and it is what DropOldestPictures counts.
  const QStringList commands = LedBoardPicture::PictureCommands(picture_.ColumnValues());
  for (qsizetype i = 0; i < commands.size(); ++i)
    AddCommand(commands[i], kBoardReply, true, i == commands.size() - 1);
  DropOldestPictures();
}

// A board that stops answering takes each command's whole wait, so pictures
// pile up: beyond the newest kMaxWaitingPictures the oldest waiting ones go,
// and the board catches up with the latest results.
void ctlLedBoardController::DropOldestPictures() {
  // One end mark stands for one picture, so a picture already partly sent still counts while its
  // last command is queued. With a limit of 10, an eleventh waiting picture makes the oldest go.
  auto waiting = std::count_if(commands_.begin(), commands_.end(),
                               [](const Command& command) { return command.endsPicture; });
  while (waiting > kMaxWaitingPictures) {
    // Starting from the first picture command leaves plain commands ahead of it, such as a
    // blanking, in the queue.
    const auto first = std::find_if(commands_.begin(), commands_.end(),
                                    [](const Command& command) { return command.partOfPicture; });
    const auto last = std::find_if(first, commands_.end(),
                                   [](const Command& command) { return command.endsPicture; });
    if (last == commands_.end()) return;
    // The end of an erased range is exclusive, so + 1 takes the closing command along; left
    // behind, it would still count as a picture.
    commands_.erase(first, last + 1);
    --waiting;
  }
}

}  // namespace OrvikClient2
