#include "client/base/clsSICardData.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <optional>

#include "client/base/basObjectId.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/DateSerial.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClient2 {

namespace {

constexpr double kHalfDay = 0.5;
constexpr double kMorningLimit = 5.0 / 24.0;  // SI-Card 5: earlier than 05:00
constexpr double kWrapGap = 1.0 / 24.0;       // SI-Card 5: clock ran back an hour or more
constexpr uint8_t kNoTimeMarker = 0xEE;

double SecondsToTime(int seconds) {
  return Platform::DateSerial::FromTime(seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// Sub-second byte of a card, in steps of 10 ms.
int32_t SubSecondToMilliSec(uint8_t value) {
  return value * 100 / 256 * 10;
}

}  // namespace

// A card's memory laid out as one image; bytes the frames did not carry are
// absent, so a decoding step that needs them is skipped.
class clsSICardData::CardImage {
 public:
  static constexpr int kRecordSize = 4;

  // One reply frame whose card byte k is frame element firstElement + k.
  CardImage(const QByteArray& frame, int firstElement, int size) : bytes_(size), present_(size) {
    for (int k = 0; k < size && firstElement + k < frame.size(); ++k)
      Set(k, frame[firstElement + k]);
  }
  // Block frames "0" .. blockCount - 1, byte j of block b at element 6 + j and
  // offset 128 b + j. With zeroFillAbsent a missing block reads as zeros.
  CardImage(const SIMessageTable& blocks, int blockCount, bool zeroFillAbsent)
      : bytes_(kBlockSize * blockCount), present_(kBlockSize * blockCount, zeroFillAbsent) {
    for (int b = 0; b < blockCount; ++b) {
      const QByteArray* frame = blocks.Find(QString::number(b));
      if (!frame) continue;
      for (int j = 0; j < kBlockSize && kBlockDataElement + j < frame->size(); ++j)
        Set(kBlockSize * b + j, (*frame)[kBlockDataElement + j]);
    }
  }

  int Size() const { return static_cast<int>(bytes_.size()); }
  bool Has(int offset, int count = 1) const {
    if (offset < 0 || offset + count > Size()) return false;
    return std::all_of(present_.begin() + offset, present_.begin() + offset + count,
                       [](bool present) { return present; });
  }
  uint8_t operator[](int offset) const { return bytes_[offset]; }
  int Word(int offset) const { return bytes_[offset] << 8 | bytes_[offset + 1]; }

  // A punch in the 4-byte record (flag, code low byte, time field): flag bits
  // 6-7 are code bits 8-9, flag bit 0 the afternoon.
  bool FourBytePunch(int offset, int32_t& code, double& time) const {
    if (!Has(offset, kRecordSize)) return false;
    const uint8_t flag = bytes_[offset];
    code = (flag >> 6) * 256 + bytes_[offset + 1];
    time = SecondsToTime(Word(offset + 2)) + ((flag & 0x01) ? kHalfDay : 0.0);
    return true;
  }

  // A 12-hour time field (seconds); -1 when its high byte marks "no time".
  std::optional<double> TimeField(int offset, bool checkMissing) const {
    if (!Has(offset, 2)) return std::nullopt;
    if (checkMissing && bytes_[offset] == kNoTimeMarker) return kNoTime;
    return SecondsToTime(Word(offset));
  }

 private:
  static constexpr int kBlockSize = 128;
  static constexpr int kBlockDataElement = 6;

  void Set(int offset, char value) {
    bytes_[offset] = static_cast<uint8_t>(value);
    present_[offset] = true;
  }

  std::vector<uint8_t> bytes_;
  std::vector<bool> present_;
};

const clsSICardData::Punch* clsSICardData::PunchAt(int punchIndex) const {
  if (punchIndex < 1 || punchIndex > PunchCount()) return nullptr;
  return &punches_[punchIndex - 1];
}

int32_t clsSICardData::ControlCode(int punchIndex) const {
  const Punch* punch = PunchAt(punchIndex);
  return punch ? punch->code : 0;
}

double clsSICardData::PunchTime(int punchIndex) const {
  const Punch* punch = PunchAt(punchIndex);
  return punch ? punch->time : 0.0;
}

double clsSICardData::PunchMilliSec(int punchIndex) const {
  const Punch* punch = PunchAt(punchIndex);
  return punch ? punch->milliSec : 0.0;
}

int32_t clsSICardData::PunchCountWithoutStart() const {
  return PunchCount() - StartShift();
}

int32_t clsSICardData::ControlCodeWithoutStart(int punchIndex) const {
  return ControlCode(punchIndex + StartShift());
}

double clsSICardData::PunchTimeWithoutStart(int punchIndex) const {
  return PunchTime(punchIndex + StartShift());
}

double clsSICardData::PunchMilliSecWithoutStart(int punchIndex) const {
  return PunchMilliSec(punchIndex + StartShift());
}

QString clsSICardData::CardNumberToString(const QString& formatExpression) const {
  if (cardNumber_ == 0) return QString();
  return Platform::Format::Value(cardNumber_, formatExpression);
}

QString clsSICardData::ObjectId() const {
  QList<int32_t> codes;
  for (const Punch& punch : punches_) codes.append(punch.code);
  const Punch last = punches_.empty() ? Punch{} : punches_.back();
  return basObjectId::SICardObjectId(cardNumber_, codes, last.time, last.milliSec);
}

// ---- Decoders ---------------------------------------------------------------

void clsSICardData::SetCardBinary5(const QByteArray& messageByteArray, double downloadDate,
                                   bool isDaytime, bool aSprintModeInStart,
                                   bool aSprintModeInFinish) {
  constexpr int kFirstCardElement = 5;
  constexpr int kImageSize = 128;
  constexpr int kTimedPunches = 30;
  constexpr int kMaxPunches = 36;
  const CardImage image(messageByteArray, kFirstCardElement, kImageSize);
  readDate_ = downloadDate;

  if (image.Has(4, 3)) {
    const int series = image[6] == 1 ? 0 : image[6];
    cardNumber_ = series * 100000 + image.Word(4);
  }
  if (auto start = image.TimeField(19, true)) {
    startTime_ = *start;
    startMilliSec_ = (aSprintModeInStart && startTime_ != kNoTime && image.Has(25))
                         ? SubSecondToMilliSec(image[25])
                         : 0;
  }
  if (auto finish = image.TimeField(21, true)) {
    finishTime_ = *finish;
    finishMilliSec_ = (aSprintModeInFinish && finishTime_ != kNoTime && image.Has(26))
                          ? SubSecondToMilliSec(image[26])
                          : 0;
  }
  checkTime_ = kNoTime;

  punches_.clear();
  if (image.Has(23)) {
    const int count = std::clamp(image[23] - 1, 0, kMaxPunches);
    for (int n = 1; n <= count; ++n) {
      Punch punch;
      if (n <= kTimedPunches) {
        // Six groups of five 3-byte records, each group behind one leading byte.
        const int offset = 33 + 16 * ((n - 1) / 5) + 3 * ((n - 1) % 5);
        if (!image.Has(offset, 3)) break;
        punch.code = image[offset];
        punch.time = *image.TimeField(offset + 1, false);
      } else {
        // Punches 31 to 36 keep only their code, in the groups' leading bytes.
        const int offset = 32 + 16 * (n - 31);
        if (!image.Has(offset)) break;
        punch.code = image[offset];
      }
      punches_.push_back(punch);
    }
  }

  AdjustTwelveHourTimes(isDaytime);
  AddStartAndFinishPunches();
}

void clsSICardData::AdjustTwelveHourTimes(bool isDaytime) {
  double offset = 0.0;
  auto applyMorningRule = [&](double raw) {
    const bool secondHalf = isDaytime ? raw < kMorningLimit : raw >= kMorningLimit;
    if (secondHalf) offset = kHalfDay;
  };
  double previousRaw = kNoTime;
  auto adjustInSequence = [&](double& time) {
    const double raw = time;
    if (previousRaw == kNoTime)
      applyMorningRule(raw);
    else if (previousRaw - raw >= kWrapGap)
      offset += kHalfDay;  // the card's clock passed 12:00 or 24:00
    time += offset;
    previousRaw = raw;
  };

  if (startTime_ != kNoTime) {
    previousRaw = startTime_;
    applyMorningRule(startTime_);
    startTime_ += offset;
  }
  for (Punch& punch : punches_)
    if (punch.time != kNoTime) adjustInSequence(punch.time);
  if (finishTime_ != kNoTime) adjustInSequence(finishTime_);
}

void clsSICardData::DecodeFourByteCard(const CardImage& image, int checkOffset, int startOffset,
                                       int finishOffset) {
  // Start and finish records carry their sub-seconds in the code byte when flag bit 7 is set.
  auto readTimedRecord = [&](int offset, double& time, int32_t* milliSec) {
    if (!image.Has(offset, CardImage::kRecordSize)) return;
    const uint8_t flag = image[offset];
    std::optional<double> value = image.TimeField(offset + 2, true);
    if (*value == kNoTime) {
      time = kNoTime;
      if (milliSec) *milliSec = 0;
      return;
    }
    time = *value + ((flag & 0x01) ? kHalfDay : 0.0);
    if (milliSec) *milliSec = (flag & 0x80) ? SubSecondToMilliSec(image[offset + 1]) : 0;
  };
  readTimedRecord(checkOffset, checkTime_, nullptr);
  readTimedRecord(startOffset, startTime_, &startMilliSec_);
  readTimedRecord(finishOffset, finishTime_, &finishMilliSec_);
}

void clsSICardData::SetCardBinary6(const SIMessageTable& messageByteArrayTable,
                                   double downloadDate) {
  constexpr int kMaxPunches = 192;
  const CardImage image(messageByteArrayTable, 8, true);
  readDate_ = downloadDate;

  const int64_t number = int64_t{image[10]} << 24 | image[11] << 16 | image[12] << 8 | image[13];
  if (number <= INT32_MAX) cardNumber_ = static_cast<int32_t>(number);
  DecodeFourByteCard(image, 28, 24, 20);

  punches_.clear();
  const int count = std::min<int>(image[18], kMaxPunches);
  for (int n = 1; n <= count; ++n) {
    // Blocks 6 and 7 hold punches 1 to 64, blocks 2 to 5 the rest.
    const int offset = n <= 64 ? 768 + 4 * (n - 1) : 256 + 4 * (n - 65);
    Punch punch;
    image.FourBytePunch(offset, punch.code, punch.time);
    punches_.push_back(punch);
  }
  AddStartAndFinishPunches();
}

void clsSICardData::SetCardBinary8(const SIMessageTable& messageByteArrayTable,
                                   double downloadDate) {
  struct SeriesLayout {
    int series, firstRecord, recordSize, capacity;
  };
  static constexpr SeriesLayout kLayouts[] = {
      {1, 56, 4, 50},   // SI-Card 9
      {2, 136, 4, 30},  // SI-Card 8
      {4, 176, 4, 20},  // pCard
      {6, 56, 8, 25},   // tCard
  };
  const CardImage image(messageByteArrayTable, 2, false);
  readDate_ = downloadDate;

  if (image.Has(25, 3)) cardNumber_ = image[25] << 16 | image.Word(26);
  DecodeFourByteCard(image, 8, 12, 16);

  punches_.clear();
  if (image.Has(22) && image.Has(24)) {
    const int series = image[24] & 0x0F;
    // A series without a known punch layout yields no card punches rather than guessed ones.
    const auto layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                     [&](const SeriesLayout& l) { return l.series == series; });
    const int count = layout == std::end(kLayouts) ? 0 : std::min<int>(image[22], layout->capacity);
    for (int n = 1; n <= count; ++n) {
      const int offset = layout->firstRecord + layout->recordSize * (n - 1);
      Punch punch;
      if (layout->recordSize == 8) {
        // tCard: whole code in byte 0, flag in byte 4, time field in bytes 5 and 6.
        if (!image.Has(offset, 7)) break;
        punch.code = image[offset];
        punch.time =
            *image.TimeField(offset + 5, false) + ((image[offset + 4] & 0x01) ? kHalfDay : 0.0);
      } else if (!image.FourBytePunch(offset, punch.code, punch.time)) {
        break;
      }
      punches_.push_back(punch);
    }
  }
  AddStartAndFinishPunches();
}

void clsSICardData::SetCardBinarySIAC(const SIMessageTable& messageByteArrayTable,
                                      double downloadDate) {
  constexpr int kMaxPunches = 128;
  constexpr int kSubSecondVersion = 4;
  const CardImage image(messageByteArrayTable, 8, true);
  readDate_ = downloadDate;

  cardNumber_ = image[25] << 16 | image.Word(26);
  DecodeFourByteCard(image, 8, 12, 16);

  // SI-Card 10 and 11 hold no version numbers.
  const bool isCard10 = cardNumber_ >= 7000000 && cardNumber_ <= 7999999;
  const bool isCard11 = cardNumber_ >= 9000000 && cardNumber_ <= 9999999;
  if (!isCard10 && !isCard11) {
    auto version = [&](int offset) {
      return QStringLiteral("%1.%2").arg(image[offset]).arg(image[offset + 1]).toDouble();
    };
    cardVersion1_ = version(448);
    cardVersion2_ = version(450);
  }
  const bool hasSubSeconds = cardVersion2_ >= kSubSecondVersion;

  punches_.clear();
  const int count = std::min<int>(image[22], kMaxPunches);
  for (int n = 1; n <= count; ++n) {
    Punch punch;
    image.FourBytePunch(512 + 4 * (n - 1), punch.code, punch.time);
    if (hasSubSeconds) punch.milliSec = SubSecondToMilliSec(image[175 + 2 * n]);
    punches_.push_back(punch);
  }
  AddStartAndFinishPunches();
}

void clsSICardData::SetCardBinaryRadioAutoSend(const SIMessageTable& messageByteArrayTable,
                                               double downloadDate) {
  readDate_ = downloadDate;
  startTime_ = finishTime_ = checkTime_ = kNoTime;
  startMilliSec_ = finishMilliSec_ = 0;
  punches_.clear();

  auto element = [](const QByteArray& record, int index) {
    return static_cast<uint8_t>(record[index]);
  };
  constexpr int kLastField = 15;
  int recordCount = 0;
  if (!messageByteArrayTable.IsEmpty()) {
    const QByteArray& first = messageByteArrayTable.Item(1);
    if (first.size() > kLastField) {
      cardNumber_ = element(first, 6) << 16 | element(first, 7) << 8 | element(first, 8);
      recordCount = element(first, kLastField);
    }
  }

  for (int index = 0; index < recordCount; ++index) {
    const QByteArray* record = messageByteArrayTable.Find(QString::number(index));
    if (!record || record->size() <= 13) continue;
    const int seconds = element(*record, 10) * 256 + element(*record, 11) +
                        ((element(*record, 9) & 0x01) ? 43200 : 0);
    const double time = SecondsToTime(seconds);
    const int32_t milliSec = SubSecondToMilliSec(element(*record, 12));
    switch (element(*record, 13) & 0x1F) {
      case 2:
      case 18:
        punches_.push_back(
            {(element(*record, 3) & 0x01) * 256 + element(*record, 4), time, milliSec});
        break;
      case 3:
      case 19:
        startTime_ = time;
        startMilliSec_ = milliSec;
        break;
      case 4:
      case 20:
        finishTime_ = time;
        finishMilliSec_ = milliSec;
        break;
      case 10:
        checkTime_ = time;
        break;
      default:
        break;
    }
  }
  AddStartAndFinishPunches();
}

void clsSICardData::AddStartAndFinishPunches() {
  if (startTime_ != kNoTime)
    punches_.insert(punches_.begin(), Punch{kStartCode, startTime_, startMilliSec_});
  if (finishTime_ != kNoTime) punches_.push_back(Punch{kFinishCode, finishTime_, finishMilliSec_});
}

// ---- Text form ----------------------------------------------------------------

namespace {

const QString kVersion1 = QStringLiteral("V1");
const QString kVersion2 = QStringLiteral("V2");
const QString kTimeOfDayPattern = QStringLiteral("hhnnss");
const QString kNoTimeText = QStringLiteral("000000");

QString FormatTimeOfDay(double time) {
  return Platform::Format::Value(time, kTimeOfDayPattern);
}

// The number at the start of a field, as an integer; empty when it overflows.
std::optional<int32_t> FieldInteger(const QString& field) {
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(field));
}

// "hhnnss" as a time of day; "000000" is no time.
std::optional<double> TimeFromDigits(const QString& digits) {
  if (digits == kNoTimeText) return clsSICardData::kNoTime;
  const auto hour = FieldInteger(digits.mid(0, 2));
  const auto minute = FieldInteger(digits.mid(2, 2));
  const auto second = FieldInteger(digits.mid(4, 2));
  if (!hour || !minute || !second) return std::nullopt;
  return Platform::DateSerial::FromTime(*hour, *minute, *second);
}

bool IsDigits(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// "yyyymmddhhnnss" by position; the date zero when it is no valid date and time.
double ReadDateFromDigits(const QString& digits) {
  if (digits.size() < 14 || !IsDigits(digits.left(14))) return 0.0;
  auto part = [&](int position, int length) { return digits.mid(position, length).toInt(); };
  const int year = part(0, 4), month = part(4, 2), day = part(6, 2);
  const int hour = part(8, 2), minute = part(10, 2), second = part(12, 2);
  if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second)) return 0.0;
  const auto date = Platform::DateSerial::FromDate(year, month, day);
  return date ? *date + Platform::DateSerial::FromTime(hour, minute, second) : 0.0;
}

}  // namespace

QString clsSICardData::OrvikFormat() const {
  const QStringList head = {
      kVersion2,
      Platform::Format::Value(cardNumber_, QStringLiteral("00000000")),
      Platform::Format::Value(PunchCount(), QStringLiteral("000")),
      Platform::Format::Value(readDate_, QStringLiteral("yyyymmddhhnnss")),
      FormatTimeOfDay(startTime_),
      FormatTimeOfDay(finishTime_),
      FormatTimeOfDay(checkTime_),
      QString::number(startMilliSec_),
      QString::number(finishMilliSec_),
      Common::basCommonFunction::FormatDecimal(cardVersion1_),
      Common::basCommonFunction::FormatDecimal(cardVersion2_),
  };
  QStringList entries;
  entries.reserve(PunchCount());
  for (const Punch& punch : punches_)
    entries << Platform::Format::Value(punch.code, QStringLiteral("0000")) +
                   FormatTimeOfDay(punch.time) +
                   Platform::Format::Value(punch.milliSec, QStringLiteral("000"));
  return head.join(QLatin1Char('_')) + QLatin1Char('/') + entries.join(QLatin1Char('_'));
}

void clsSICardData::setOrvikFormat(const QString& text) {
  QString headText, punchText;
  Common::CbasGeneral::SplitAtFirst(text, QStringLiteral("/"), headText, punchText, true);
  const QStringList head = headText.split(QLatin1Char('_'));
  const QStringList entries =
      punchText.isEmpty() ? QStringList() : punchText.split(QLatin1Char('_'));

  const QString& version = head[0];
  if (version != kVersion1 && version != kVersion2) return;

  int32_t punchCount = PunchCount();
  if (head.size() > 2) {
    if (auto count = FieldInteger(head[2])) punchCount = *count;
  }
  const int count = std::clamp<int>(punchCount, 0, entries.size());
  // A code outside the card's range is written back in another width and
  // read otherwise by the next node: such a text is refused whole.
  for (int i = 0; i < count; ++i) {
    const std::optional<int32_t> code = FieldInteger(entries[i].left(4));
    if (code && (*code < kStartCode || *code > kFinishCode)) return;
  }
  if (head.size() > 1) {
    if (auto number = FieldInteger(head[1])) cardNumber_ = *number;
  }

  if (head.size() >= 4) {
    readDate_ = ReadDateFromDigits(head[3]);
    if (head.size() >= 6) {
      if (auto start = TimeFromDigits(head[4])) startTime_ = *start;
      if (auto finish = TimeFromDigits(head[5])) finishTime_ = *finish;
    }
    checkTime_ = kNoTime;
    if (head.size() >= 7) {
      if (auto check = TimeFromDigits(head[6])) checkTime_ = *check;
    }
    startMilliSec_ = finishMilliSec_ = 0;
    if (head.size() >= 9) {
      startMilliSec_ = FieldInteger(head[7]).value_or(0);
      finishMilliSec_ = FieldInteger(head[8]).value_or(0);
    }
    cardVersion1_ = cardVersion2_ = 0.0;
    if (head.size() >= 11) {
      cardVersion1_ = Platform::NumberText::LeadingNumber(head[9]);
      cardVersion2_ = Platform::NumberText::LeadingNumber(head[10]);
    }
  }

  // Entries the text announces but does not hold are left out rather than invented.
  punches_.clear();
  for (int i = 0; i < count; ++i) {
    const QString& entry = entries[i];
    Punch punch;
    punch.code = FieldInteger(entry.left(4)).value_or(0);
    const QString timeDigits = entry.mid(4, 6);
    if (timeDigits != kNoTimeText) {
      punch.time = TimeFromDigits(timeDigits).value_or(0.0);
      if (entry.size() >= 13) punch.milliSec = FieldInteger(entry.mid(10, 3)).value_or(0);
    }
    punches_.push_back(punch);
  }

  // An earlier form whose list does not begin with a start entry had no start.
  if (version == kVersion1 && !punches_.empty() && punches_.front().code != kStartCode)
    startTime_ = kNoTime;
}

// ---- Merge ----------------------------------------------------------------------

void clsSICardData::MergeCardData(const clsSICardData& aOtherCardData) {
  // Ten minutes, with room for the rounding of times computed from seconds.
  constexpr double kSamePunchWindow = 10.0 / 1440.0 + 1e-9;
  const clsSICardData& other = aOtherCardData;

  for (int i = 1; i <= other.PunchCount(); ++i) {
    const int32_t code = other.ControlCode(i);
    if (code == kStartCode) continue;
    const double time = other.PunchTime(i);
    const int32_t milliSec = static_cast<int32_t>(std::lround(other.PunchMilliSec(i)));
    const bool alreadyHeld = std::any_of(punches_.begin(), punches_.end(), [&](const Punch& p) {
      return p.code == code && std::fabs(p.time - time) <= kSamePunchWindow;
    });
    if (alreadyHeld) continue;
    const auto later = std::find_if(punches_.begin(), punches_.end(), [&](const Punch& p) {
      return p.time > time || (p.time == time && p.milliSec > milliSec);
    });
    punches_.insert(later, Punch{code, time, milliSec});
  }

  if (checkTime_ == kNoTime && other.CheckTime() != kNoTime) checkTime_ = other.CheckTime();
  if (startTime_ == kNoTime && other.StartTime() != kNoTime) {
    startTime_ = other.StartTime();
    startMilliSec_ = other.StartMilliSec();
  }
  if (finishTime_ == kNoTime && other.FinishTime() != kNoTime) {
    finishTime_ = other.FinishTime();
    finishMilliSec_ = other.FinishMilliSec();
  }
}

}  // namespace OrvikClient2
