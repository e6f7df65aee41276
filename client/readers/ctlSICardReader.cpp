#include "client/readers/ctlSICardReader.h"

#include <QList>
#include <QScopedValueRollback>

#include "client/readers/basSIFunction.h"
#include "client/readers/clsSIReadingBinary.h"
#include "platform/Clock.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

constexpr uint8_t kSetMasterMode = 0xF0;
constexpr uint8_t kGetSystemValue = 0x83;
constexpr uint8_t kBeep = 0xF9;
constexpr uint8_t kSi5Inserted = 0xE5;
constexpr uint8_t kSi5Read = 0xB1;
constexpr uint8_t kSi6Inserted = 0xE6;
constexpr uint8_t kSi6Block = 0xE1;
constexpr uint8_t kSi8Inserted = 0xE8;
constexpr uint8_t kSi8Block = 0xEF;
constexpr uint8_t kRadioRecord = 0xD3;
constexpr char kSIAcknowledge = 0x06;
constexpr uint8_t kProtocolAddress = 0x74;

// Element `index` of a frame; a frame too short for it is a fault of that frame.
int Element(const QByteArray& frame, int index) {
  if (index < 0 || index >= frame.size())
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("The frame is too short"));
  return static_cast<uint8_t>(frame.at(index));
}

// Byte `offset` of a 128-byte card block held in a block reply.
int BlockByte(const QByteArray& frame, int offset) { return Element(frame, 6 + offset); }

int32_t HighFirst(const QByteArray& frame, int first, int count) {
  int32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | Element(frame, first + i);
  return value;
}

bool IsSiCard10Or11(int32_t number) {
  return (number >= 7000000 && number <= 7999999) || (number >= 9000000 && number <= 9999999);
}

}  // namespace

ctlSICardReader::ctlSICardReader(QObject* parent)
    : CardReaderControl(parent), port_(Platform::SerialPort::Create()) {
  polling_.setInterval(kPollingInterval);
  handshake_.setInterval(kHandshakeTimeout);
  handshake_.setSingleShot(true);
  radio_.setInterval(kRadioCheckInterval);
  connect(&polling_, &Platform::Timer::timeout, this, &ctlSICardReader::OnPoll);
  connect(&handshake_, &Platform::Timer::timeout, this, &ctlSICardReader::OnHandshakeTimeout);
  connect(&radio_, &Platform::Timer::timeout, this, &ctlSICardReader::OnRadioCheck);
}

ctlSICardReader::~ctlSICardReader() {
  if (status_ != ocrsDisconnect) Disconnect();
}

void ctlSICardReader::Connect() {
  if (status_ != ocrsDisconnect) return;
  status_ = ocrsConnecting;
  buttonEnabled_ = false;
  portListEnabled_ = false;
  emit Connecting();
  OpenPort(38400);
}

void ctlSICardReader::OpenPort(int baud) {
  if (!port_->Open(comPort_, QStringLiteral("%1,N,8,1").arg(baud))) {
    ClosePort();
    buttonEnabled_ = true;
    portListEnabled_ = true;
    status_ = ocrsDisconnect;
    emit ConnectFailed();
    return;
  }
  Platform::Clock::Current().Sleep(kOpenWait);
  handshake_.start();
  Send(kSetMasterMode, QByteArray(1, 0x4D), true);
  // The old frame reader may be the one whose frame led here: it goes later.
  if (reading_) reading_->deleteLater();
  reading_ = new clsSIReadingBinary(this);
  connect(reading_, &clsSIReadingBinary::GotMessage, this, &ctlSICardReader::OnMessage);
  radioTable_.Clear();
  if (radioReadout_) radio_.start();
  polling_.start();
}

void ctlSICardReader::ClosePort() {
  if (port_->IsOpen()) port_->Close();
}

// A failed attempt: the port closes and the control is free again.
void ctlSICardReader::EndAttempt() {
  handshake_.stop();
  ClosePort();
  polling_.stop();
  radio_.stop();
  buttonEnabled_ = true;
  portListEnabled_ = true;
  status_ = ocrsDisconnect;
}

void ctlSICardReader::Disconnect() {
  polling_.stop();
  radio_.stop();
  // A disconnect while connecting ends the attempt: no reopening at 4800 baud
  // and no failure reported afterwards.
  handshake_.stop();
  if (status_ == ocrsDisconnect) return;
  buttonEnabled_ = true;
  status_ = ocrsDisconnect;
  RefreshCaption();
  portListEnabled_ = true;
  ClosePort();
  emit Disconnected();
}

void ctlSICardReader::OnHandshakeTimeout() {
  handshake_.stop();
  if (port_->Settings().startsWith(QLatin1String("38400"))) {
    ClosePort();
    Platform::Clock::Current().Sleep(kOpenWait);
    OpenPort(4800);
    return;
  }
  EndAttempt();
  emit CommTimeOut();
  emit ConnectFailed();
}

void ctlSICardReader::OnPoll() {
  // A card's handler may let the event loop run (printing does); the port is
  // read again only once the bytes taken before are all handled, in order.
  if (readingPort_) return;
  const QScopedValueRollback<bool> guard(readingPort_, true);
  QPointer<clsSIReadingBinary> reading = reading_;
  try {
    if (port_->BytesWaiting() <= 0) return;
    const QByteArray bytes = port_->ReadAll();
    for (char byte : bytes) {
      // A handler may have ended the link or reopened the port meanwhile.
      if (!reading || reading != reading_ || !port_->IsOpen()) return;
      reading->Read(static_cast<uint8_t>(byte));
    }
  } catch (...) {
    Disconnect();
  }
}

void ctlSICardReader::OnMessage(const QByteArray& frame) {
  // A fault while handling one frame abandons that step only.
  try {
    HandleMessage(frame);
  } catch (...) {
  }
}

void ctlSICardReader::HandleMessage(const QByteArray& frame) {
  switch (Element(frame, 1)) {
    case kSetMasterMode:
      Send(kGetSystemValue, QByteArray() + char(kProtocolAddress) + char(0x01), false);
      break;
    case kGetSystemValue:
      CheckProtocol(frame);
      break;
    case kSi5Inserted: {
      const int series = Element(frame, 6);
      const int32_t number =
          (series == 1 ? 0 : series) * 100000 + Element(frame, 7) * 256 + Element(frame, 8);
      CardInserted(number, kSi5Read, false);
      break;
    }
    case kSi5Read: {
      auto card = std::make_shared<clsSICardData>();
      card->SetCardBinary5(frame, Platform::Clock::Current().Now(), timeMode_ == 0, false, false);
      SendAcknowledge();
      emit GotCardData(card);
      break;
    }
    case kSi6Inserted:
      CardInserted(HighFirst(frame, 5, 4), kSi6Block, true);
      break;
    case kSi8Inserted:
      CardInserted(HighFirst(frame, 6, 3), kSi8Block, true);
      break;
    case kSi6Block:
      HandleBlock(frame, true);
      break;
    case kSi8Block:
      HandleBlock(frame, false);
      break;
    case kRadioRecord:
      if (radioReadout_) HandleRadioRecord(frame);
      break;
    default:
      break;
  }
}

void ctlSICardReader::CheckProtocol(const QByteArray& frame) {
  // Only the answer to this attempt's question counts.
  if (status_ != ocrsConnecting) return;
  bool accepted = false;
  try {
    const int protocol = Element(frame, 6);
    const bool extended = protocol & 0x01;
    const bool autoSend = protocol & 0x02;
    accepted = extended && autoSend == radioReadout_;
  } catch (...) {
    accepted = false;
  }
  if (!accepted) {
    EndAttempt();
    emit WrongProtocol();
    emit ConnectFailed();
    return;
  }
  handshake_.stop();
  status_ = ocrsConnect;
  RefreshCaption();
  buttonEnabled_ = true;
  Beep();
  emit Connected();
}

void ctlSICardReader::CardInserted(int32_t cardNumber, uint8_t readCommand, bool blocks) {
  emit GettingCardData(cardNumber);
  if (cardNumberOnly_) {
    Beep();
  } else if (blocks) {
    RequestBlock(readCommand, 0);
  } else {
    Send(readCommand, QByteArray(), false);
  }
}

void ctlSICardReader::RequestBlock(uint8_t command, int block) {
  emit GettingBlock(block);
  Send(command, QByteArray(1, static_cast<char>(block)), false);
}

void ctlSICardReader::HandleBlock(const QByteArray& frame, bool si6) {
  const int block = Element(frame, 5);
  if (block == 0) blockTable_ = std::make_unique<SIMessageTable>();
  if (!blockTable_) return;
  const QString key = QString::number(block);
  if (!blockTable_->Find(key)) blockTable_->Add(frame, key);
  const QByteArray first = blockTable_->Find(QStringLiteral("0")) ? blockTable_->Item(QStringLiteral("0"))
                                                                  : QByteArray();
  if (first.isEmpty()) return;
  const double now = Platform::Clock::Current().Now();
  const uint8_t command = si6 ? kSi6Block : kSi8Block;

  if (si6) {
    const int punches = BlockByte(first, 18);
    // Blocks in the order the punches fill them: 0, 1, 6, 7, 2, 3, 4, 5.
    struct Step {
      int block, capacity, next;
    };
    static constexpr Step kSteps[] = {{0, -1, 1},  {1, -1, 6},  {6, 32, 7}, {7, 64, 2},
                                      {2, 96, 3},  {3, 128, 4}, {4, 160, 5}, {5, 1 << 30, -1}};
    for (const Step& step : kSteps) {
      if (step.block != block) continue;
      if (step.capacity >= 0 && punches <= step.capacity) {
        auto card = std::make_shared<clsSICardData>();
        card->SetCardBinary6(*blockTable_, now);
        Complete(card);
      } else {
        RequestBlock(command, step.next);
      }
      return;
    }
    return;  // a block above 7 ends the read
  }

  const int series = BlockByte(first, 24) & 0x0F;
  if (series == 15) {
    const int punches = BlockByte(first, 22);
    const int32_t number = BlockByte(first, 25) << 16 | BlockByte(first, 26) << 8 | BlockByte(first, 27);
    if (block == 7 || (block >= 4 && punches <= (block - 3) * 32)) {
      auto card = std::make_shared<clsSICardData>();
      card->SetCardBinarySIAC(*blockTable_, now);
      Complete(card);
      return;
    }
    int next = -1;
    switch (block) {
      case 0:
        next = IsSiCard10Or11(number) ? 4 : 3;
        break;
      case 3:
        next = BlockByte(blockTable_->Item(key), 66) >= 4 ? 1 : 4;
        break;
      case 1:
        next = punches > 40 ? 2 : 4;
        break;
      case 2:
        next = 4;
        break;
      default:
        next = block + 1;
        break;
    }
    RequestBlock(command, next);
  } else if (series <= 6) {
    if (block == 1) {
      auto card = std::make_shared<clsSICardData>();
      card->SetCardBinary8(*blockTable_, now);
      Complete(card);
    } else {
      RequestBlock(command, block + 1);
    }
  }
  // Series 7 to 14: the read ends without card data.
}

void ctlSICardReader::Complete(std::shared_ptr<clsSICardData> card) {
  blockTable_.reset();
  SendAcknowledge();
  emit GotCardData(std::move(card));
}

void ctlSICardReader::HandleRadioRecord(const QByteArray& frame) {
  const int marker = Element(frame, 3);
  const int flag = Element(frame, 13);
  if (!(marker & 0x80)) return;
  if (marker == 0xFF && flag == 1) return;
  const int32_t number = HighFirst(frame, 6, 3);
  const int index = Element(frame, 14);
  const int size = Element(frame, 15);
  const QString key = QString::number(number);
  const double now = Platform::Clock::Current().Now();

  clsSIACAutoSendData* set = radioTable_.Find(key);
  if (!set) {
    clsSIACAutoSendData fresh;
    fresh.CardNumber = number;
    fresh.ReadStartDate = now;
    fresh.RecordSize = size;
    radioTable_.Add(std::move(fresh), key);
    emit GettingCardData(number);
    set = radioTable_.Find(key);
    if (!set) return;  // a handler disconnected meanwhile
  } else if (set->RecordSize != size) {
    set->RecordSize = size;
    set->RecordTable.Clear();
  }
  set->ReadLastDate = now;
  if (!(marker == 0x80 && flag == 1)) {
    emit GettingBlock(index);
    set = radioTable_.Find(key);
    if (!set) return;
  }
  if (index >= set->RecordSize) return;
  const QString indexKey = QString::number(index);
  if (!set->RecordTable.Find(indexKey)) set->RecordTable.Add(frame, indexKey);
  if (set->RecordTable.Count() < set->RecordSize) return;
  const SIMessageTable records = set->RecordTable;
  radioTable_.Remove(key);
  auto card = std::make_shared<clsSICardData>();
  card->SetCardBinaryRadioAutoSend(records, now);
  emit GotCardData(card);
}

void ctlSICardReader::OnRadioCheck() {
  const double now = Platform::Clock::Current().Now();
  QList<int32_t> silent;
  for (int i = radioTable_.Count(); i >= 1; --i) {
    const clsSIACAutoSendData& set = radioTable_.Item(i);
    // In milliseconds, rounded, so that a date's last bits don't decide.
    if (qRound64((now - set.ReadLastDate) * 86400000.0) >= kRadioSilence) {
      silent.prepend(set.CardNumber);
      radioTable_.Remove(i);
    }
  }
  for (int32_t number : silent) emit SIACRadioTimeout(number);
}

void ctlSICardReader::Send(uint8_t command, const QByteArray& data, bool wakeUp) {
  port_->Write(basSIFunction::CreateCommandFrame(command, data, wakeUp));
}

void ctlSICardReader::SendAcknowledge() { port_->Write(QByteArray(1, kSIAcknowledge)); }

void ctlSICardReader::Beep() { Send(kBeep, QByteArray(1, 0x01), true); }

}  // namespace OrvikClient2
