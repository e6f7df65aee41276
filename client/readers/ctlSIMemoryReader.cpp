/*
 * Reads a station's stored punches over a serial port as a chain of timer-driven steps. Connect
 * opens the port, a wait leads to StartHandshake, and from then on OnPoll feeds the received bytes
 * to the frame reader, whose finished frames reach HandleMessage, where each reply sends the next
 * request. The steps share status_, retryCount_ and timeout_, from which OnTimeout decides whether
 * to try the second speed, repeat a block or give up. A signal handler may call Disconnect, so the
 * status is checked again after an emit before the readout goes on.
 */
#include "client/readers/ctlSIMemoryReader.h"

#include <QSignalBlocker>
#include <algorithm>

#include "client/readers/basSIFunction.h"
#include "client/readers/clsSIReadingBinary.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

// The first three values are commands, found in element 1 of a reply. The next three are addresses
// in the station's system values, echoed in element 5.
constexpr uint8_t kMemRemoteMode = 0xF0;
constexpr uint8_t kMemGetSystemValue = 0x83;
constexpr uint8_t kMemGetBackupBlock = 0x81;
constexpr uint8_t kMemProtocolConfig = 0x74;
constexpr uint8_t kMemOverflowFlag = 0x3D;
constexpr uint8_t kMemBackupPointer = 0x1C;
// The memory bytes of a block reply begin after the station code and the
// three address bytes.
constexpr int kMemBlockDataElement = 8;
// The length byte of a block reply counts these bytes too, so they are taken off to get the number
// of memory bytes.
constexpr int kMemBlockHeaderBytes = 5;

// Element `index` of a frame; a frame too short for it is a fault of that step.
int MemoryElement(const QByteArray& frame, int index) {
  if (index < 0 || index >= frame.size())
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("The frame is too short"));
  return static_cast<uint8_t>(frame.at(index));
}

const char* const kMemWeekDays[] = {"Sun", "Mon", "Tue", "Wed", "Thr", "Fri", "Sat"};

}  // namespace

ctlSIMemoryReader::ctlSIMemoryReader(QObject* parent)
    : QObject(parent), port_(Platform::SerialPort::Create()) {
  polling_.setInterval(kPollingInterval);
  timeout_.setInterval(kAnswerTimeout);
  timeout_.setSingleShot(true);
  wait_.setInterval(kPortWait);
  wait_.setSingleShot(true);
  connect(&polling_, &Platform::Timer::timeout, this, &ctlSIMemoryReader::OnPoll);
  connect(&timeout_, &Platform::Timer::timeout, this, &ctlSIMemoryReader::OnTimeout);
  connect(&wait_, &Platform::Timer::timeout, this, &ctlSIMemoryReader::OnWaitOver);
  // This reader is not connected to OnMessage; StartHandshake replaces it with one that is.
  reading_ = new clsSIReadingBinary(this);
}

ctlSIMemoryReader::~ctlSIMemoryReader() {
  if (status_ != simrDisconnect) {
    // Nobody listens any more.
    const QSignalBlocker blocker(this);
    Disconnect();
  }
}

// Series above 5 are the top byte of a 24-bit number, lower ones count hundred thousands, and
// series 1 adds nothing. With high 1 and low 2 (258), series 1 gives 258, series 3 gives 300258
// and series 6 gives 393216 + 258 = 393474.
int32_t ctlSIMemoryReader::RecordCardNumber(int series, int high, int low) {
  if (series > 5) return series * 65536 + high * 256 + low;
  return (series == 1 ? 0 : series) * 100000 + high * 256 + low;
}

QString ctlSIMemoryReader::RecordLine(const QByteArray& record, bool extended) {
  auto at = [&](int offset) { return MemoryElement(record, offset); };
  int series, high, low, day, timeHigh, timeLow;
  if (extended) {
    // Both layouts hold the same values at different offsets; byte 3 of the extended record is not
    // used here, nor are bytes past 6.
    series = at(0), high = at(1), low = at(2), day = at(4), timeHigh = at(5), timeLow = at(6);
  } else {
    high = at(0), low = at(1), timeHigh = at(2), timeLow = at(3), day = at(4), series = at(5);
  }
  // The time bytes count seconds within a half day, and bit 0 of the day byte adds the second
  // half. Bytes 0x0E 0x10 are 3600 seconds, 01:00:00, or 13:00:00 with the bit set.
  int seconds = timeHigh * 256 + timeLow + ((day & 1) ? 43200 : 0);
  const QString time = QString::asprintf("%02d:%02d:%02d", seconds / 3600 % 24, seconds % 3600 / 60,
                                         seconds % 60);
  QString dayText;
  if (extended) {
    // The extended layout yields a day number, the short one a weekday name. A day byte of 0x0B
    // gives 10 / 2 = 5 in both, shown as "5" or as "Fri".
    dayText = QString::number((day & 0x3E) / 2);
  } else {
    const int weekDay = (day & 0x0E) / 2;
    // Day value 7 names no day.
    if (weekDay < 7) dayText = QString::fromLatin1(kMemWeekDays[weekDay]);
  }
  const QString separator = QStringLiteral("   ,   ");
  return dayText + separator + time + separator + QString::number(RecordCardNumber(series, high, low));
}

// The division drops a partial record: with 8-byte records, a distance of 133 bytes counts as 16.
int32_t ctlSIMemoryReader::RecordsBetween(int64_t first, int64_t last) const {
  return static_cast<int32_t>((last - first) / RecordSize());
}

int32_t ctlSIMemoryReader::BlockCount() const {
  const int64_t left = backupPointer_ - readAddress_;
  // Both sizes are whole multiples of the record size, 16 records of 8 bytes or 20 of 6, so a full
  // block never splits a record. The last request shrinks to what is left before the backup
  // pointer.
  const int blockSize = extendedProtocol_ ? 128 : 120;
  return static_cast<int32_t>(left < blockSize ? left : blockSize);
}

void ctlSIMemoryReader::Connect() {
  if (status_ != simrDisconnect) return;
  status_ = simrConnecting;
  retryCount_ = 0;
  emit Connecting();
  if (status_ != simrConnecting) return;  // a handler ended the attempt
  if (!OpenPort(38400)) {
    FailOpening();
    return;
  }
  StartWait(Wait::BeforeWakeUp);
}

bool ctlSIMemoryReader::OpenPort(int baud) {
  return port_->Open(comPort_, QStringLiteral("%1,N,8,1").arg(baud));
}

void ctlSIMemoryReader::ClosePort() {
  if (port_->IsOpen()) port_->Close();
}

// Ends an attempt whose port did not open. Listeners get ConnectFailed but no Disconnected, since
// Disconnect is not used here.
void ctlSIMemoryReader::FailOpening() {
  ClosePort();
  polling_.stop();
  status_ = simrDisconnect;
  emit ConnectFailed();
}

void ctlSIMemoryReader::StartWait(Wait wait) {
  waiting_ = wait;
  wait_.start();
}

void ctlSIMemoryReader::OnWaitOver() {
  // The kind of wait is taken and cleared first, because StartWait below may set the next one.
  const Wait was = waiting_;
  waiting_ = Wait::None;
  if (status_ == simrDisconnect) return;
  try {
    if (was == Wait::BeforeReopen) {
      if (!OpenPort(4800)) {
        FailOpening();
        return;
      }
      StartWait(Wait::BeforeWakeUp);
      return;
    }
    if (was == Wait::BeforeWakeUp) StartHandshake();
  } catch (...) {
    Disconnect();
  }
}

void ctlSIMemoryReader::StartHandshake() {
  timeout_.start();
  Send(kMemRemoteMode, QByteArray(1, 0x53), true);
  // The old frame reader may be the one whose frame led here: it goes later.
  if (reading_) reading_->deleteLater();
  // A new reader starts without any part of a frame left from the first speed or an earlier
  // readout.
  reading_ = new clsSIReadingBinary(this);
  connect(reading_, &clsSIReadingBinary::GotMessage, this, &ctlSIMemoryReader::OnMessage);
  polling_.start();
}

void ctlSIMemoryReader::Send(uint8_t command, const QByteArray& data, bool wakeUp) {
  port_->Write(basSIFunction::CreateCommandFrame(command, data, wakeUp));
}

// The request carries the address, high byte first, and then the byte count. For address 256 and a
// full extended block the data is 00 01 00 80.
void ctlSIMemoryReader::SendGetBackupBlock() {
  QByteArray data;
  data += char(readAddress_ >> 16 & 0xFF);
  data += char(readAddress_ >> 8 & 0xFF);
  data += char(readAddress_ & 0xFF);
  data += char(BlockCount());
  Send(kMemGetBackupBlock, data, false);
}

void ctlSIMemoryReader::Disconnect() {
  // Polling stops even when the status is already disconnected, so the early return below never
  // leaves a timer running.
  polling_.stop();
  // A time-out or wait still running belongs to the readout that ends here.
  timeout_.stop();
  wait_.stop();
  waiting_ = Wait::None;
  if (status_ == simrDisconnect) return;
  // The status changes before the port is closed, so a failure in closing still leaves the reader
  // disconnected and Disconnected is still emitted.
  status_ = simrDisconnect;
  try {
    ClosePort();
  } catch (...) {
  }
  emit Disconnected();
}

void ctlSIMemoryReader::OnPoll() {
  // A guarded copy of the pointer lets the loop notice when a handler has deleted or replaced the
  // frame reader; the remaining bytes are then dropped.
  QPointer<clsSIReadingBinary> reading = reading_;
  try {
    if (port_->BytesWaiting() <= 0) return;
    const QByteArray bytes = port_->ReadAll();
    for (char byte : bytes) {
      // A reply's handler may have ended the readout meanwhile.
      if (!reading || reading != reading_ || !port_->IsOpen() || status_ == simrDisconnect) return;
      reading->Read(static_cast<uint8_t>(byte));
    }
  } catch (...) {
    Disconnect();
  }
}

void ctlSIMemoryReader::OnMessage(const QByteArray& frame) {
  // A reply too short for what a step reads is ignored.
  try {
    HandleMessage(frame);
  } catch (...) {
  }
}

void ctlSIMemoryReader::HandleMessage(const QByteArray& frame) {
  switch (MemoryElement(frame, 1)) {
    case kMemRemoteMode:
      // The reply to the remote-mode command starts the chain: protocol byte, overflow flag,
      // backup pointer, then the blocks.
      Send(kMemGetSystemValue, QByteArray() + char(kMemProtocolConfig) + char(0x01), false);
      break;
    case kMemGetSystemValue: {
      const int address = MemoryElement(frame, 5);
      if (address == kMemProtocolConfig) {
        const int protocol = MemoryElement(frame, 6);
        timeout_.stop();
        // Bit 0 selects the extended layout and with it the record size, so it must be known
        // before the pointer or a block is handled.
        extendedProtocol_ = (protocol & 1) == 1;
        Send(kMemGetSystemValue, QByteArray() + char(kMemOverflowFlag) + char(0x01), false);
        timeout_.start();
      } else if (address == kMemOverflowFlag) {
        const int overflow = MemoryElement(frame, 6);
        timeout_.stop();
        if (overflow == 0) {
          // The connection counts as made only once the overflow flag reads 0; until then a
          // time-out still leads to the second speed.
          status_ = simrConnect;
          emit Connected();
          if (status_ != simrConnect) return;
          Send(kMemGetSystemValue, QByteArray() + char(kMemBackupPointer) + char(0x07), false);
          timeout_.start();
        } else {
          // The attempt is fully ended before the message is shown, so polling is already stopped
          // and the port closed by then.
          ClosePort();
          polling_.stop();
          status_ = simrDisconnect;
          Platform::Prompt::Message message;
          message.text = QStringLiteral("Station memory over flow !");
          Platform::Prompt::Current().ShowMessage(message);
          emit ConnectFailed();
        }
      } else if (address == kMemBackupPointer && status_ == simrConnect) {
        HandlePointer(frame);
      }
      break;
    }
    case kMemGetBackupBlock:
      // retryCount_ is 0 until the first block has been requested, so a block reply that arrives
      // earlier is ignored.
      if (status_ == simrConnect && retryCount_ > 0) HandleBlock(frame);
      break;
    default:
      break;
  }
}

void ctlSIMemoryReader::HandlePointer(const QByteArray& frame) {
  // The request asked for seven bytes from address 0x1C, and element 6 holds the first of them.
  // The upper half of the pointer is therefore in elements 6 and 7, the lower half five addresses
  // further on in 11 and 12.
  const int64_t pointer = (static_cast<int64_t>(MemoryElement(frame, 6)) << 24) |
                          (MemoryElement(frame, 7) << 16) | (MemoryElement(frame, 11) << 8) |
                          MemoryElement(frame, 12);
  timeout_.stop();
  readLines_.clear();
  // A pointer outside the backup memory cannot be walked: the readout fails.
  if (pointer < kFirstAddress || pointer > kLastAddress) {
    Disconnect();
    emit CommTimeOut();
    return;
  }
  // A trailing part of a record is not read.
  backupPointer_ = kFirstAddress + RecordsBetween(kFirstAddress, pointer) * int64_t(RecordSize());
  // An empty memory is a successful readout with an empty list.
  if (backupPointer_ == kFirstAddress) {
    emit Done(readLines_);
    Disconnect();
    return;
  }
  readAddress_ = kFirstAddress;
  emit Progress(RecordsBetween(kFirstAddress, backupPointer_), 0);
  if (status_ != simrConnect) return;
  retryCount_ = 1;
  SendGetBackupBlock();
  timeout_.start();
}

void ctlSIMemoryReader::HandleBlock(const QByteArray& frame) {
  const int lengthByte = MemoryElement(frame, 2);
  const int dataLength = lengthByte - kMemBlockHeaderBytes;
  const int size = RecordSize();
  // A reply that brings no whole record, or fewer bytes than it claims,
  // counts as not answered: the time-out asks for the block again.
  if (dataLength < size || frame.size() < kMemBlockDataElement + dataLength) return;
  const int32_t left = RecordsBetween(readAddress_, backupPointer_);
  // The limit to the records left keeps readAddress_ from passing backupPointer_ when a reply
  // holds more than was needed. A length byte of 133 means 128 data bytes, or 16 extended records.
  const int32_t records = std::min<int32_t>(dataLength / size, left);
  timeout_.stop();
  for (int k = 0; k < records; ++k)
    readLines_ << RecordLine(frame.mid(kMemBlockDataElement + k * size, size), extendedProtocol_);
  readAddress_ += int64_t(records) * size;
  if (readAddress_ < backupPointer_) {
    emit Progress(RecordsBetween(kFirstAddress, backupPointer_), RecordsBetween(kFirstAddress, readAddress_));
    if (status_ != simrConnect) return;
    // Each new block starts with a fresh set of attempts.
    retryCount_ = 1;
    SendGetBackupBlock();
    timeout_.start();
    return;
  }
  const QStringList lines = readLines_;
  // Done goes out while the status is still connected, so a Connect called directly from its
  // handler does nothing.
  emit Done(lines);
  Disconnect();
}

void ctlSIMemoryReader::OnTimeout() {
  timeout_.stop();
  try {
    if (status_ == simrConnect) {
      // The first request counts as attempt 1, so a block is asked for at most five times. While
      // the pointer is awaited the count is 0, and a time-out ends the readout at once.
      if (retryCount_ >= 1 && retryCount_ < kMaxRetries) {
        ++retryCount_;
        SendGetBackupBlock();
        timeout_.start();
        return;
      }
      Disconnect();
      emit CommTimeOut();
      return;
    }
    if (status_ != simrConnecting) return;
    polling_.stop();
    // The open port's settings tell which speed was tried: silence at 38400 leads to one more try
    // at 4800, silence there ends the attempt.
    if (port_->Settings().startsWith(QLatin1String("38400"))) {
      ClosePort();
      StartWait(Wait::BeforeReopen);
      return;
    }
    ClosePort();
    status_ = simrDisconnect;
    emit CommTimeOut();
    emit ConnectFailed();
  } catch (...) {
    Disconnect();
  }
}

}  // namespace OrvikClient2
