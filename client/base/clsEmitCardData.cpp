/*
 * Works on an Emit card whose punches are already filled: it derives identity keys and the
 * activation time, removes battery-short marks, finds where the last race began and merges a
 * backup card. Lookups by punch number go through PunchAt, which counts from 1, while punches_
 * counts from 0. CalcActivateTime needs the read moment and the punches in place first.
 * GetLastRaceActivateTime falls back on its result, and MergeCardData needs it on both cards.
 */
#include "client/base/clsEmitCardData.h"

#include <cmath>

#include "client/base/basObjectId.h"
#include "common/CbasGeneralTime.h"
#include "platform/DateSerial.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

using Platform::DateSerial::kSecond;

// Card times are whole seconds apart; a small slack keeps the second limits
// of the clean-up and the merge from failing on rounding of day fractions.
bool WithinSeconds(double a, double b, double seconds) {
  return std::fabs(a - b) <= (seconds + 1e-6) * kSecond;
}

// Appends the runtime's Hex of the value (a negative number shows its 32-bit
// two's complement) without a string of its own: a stock key holds dozens.
void AppendHex(QString& text, int64_t value) {
  // Eight digits hold a 32-bit value at four bits each. They come out lowest first and are
  // appended in reverse: 250 gives A, then F, and ends as FA.
  char digits[8];
  int count = 0;
  auto rest = static_cast<uint32_t>(value);
  do {
    digits[count++] = "0123456789ABCDEF"[rest & 0xF];
    rest >>= 4;
  } while (rest != 0);
  while (count > 0) text += QLatin1Char(digits[--count]);
}

}  // namespace

QString clsEmitCardData::CardNumberToString(const QString& formatExpression) const {
  if (cardNumber_ == 0) return QString();
  return Platform::Format::Value(cardNumber_, formatExpression);
}

// Past the end gives nullptr, which the Unit getters turn into 0, but index 0 raises.
// UnitTime(PunchCount()) therefore raises on an empty card.
const clsEmitCardData::Punch* clsEmitCardData::PunchAt(int punchIndex) const {
  if (punchIndex < 1)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Emit punch index %1 is below 1").arg(punchIndex));
  if (punchIndex > PunchCount()) return nullptr;
  return &punches_[punchIndex - 1];
}

int32_t clsEmitCardData::UnitCode(int punchIndex) const {
  const Punch* punch = PunchAt(punchIndex);
  return punch ? punch->code : 0;
}

double clsEmitCardData::UnitTime(int punchIndex) const {
  const Punch* punch = PunchAt(punchIndex);
  return punch ? punch->time : 0.0;
}

int32_t clsEmitCardData::UnitMilliSec(int punchIndex) const {
  const Punch* punch = PunchAt(punchIndex);
  return punch ? punch->milliSec : 0;
}

QString clsEmitCardData::ObjectId() const {
  const double lastPunchTime = PunchCount() == 0 ? 0.0 : UnitTime(PunchCount());
  return basObjectId::EmitCardObjectId(cardNumber_, readDate_, PunchCount(), lastPunchTime);
}

QString clsEmitCardData::VersionToString() const {
  if (version_ == 0.0f) return QString();
  return QString::number(static_cast<double>(version_), 'f', 2);
}

QString clsEmitCardData::StockKey() const {
  // The punches up to the last pair that is not a race end: the reading
  // unit's own punch differs between two readings of one card, the rest not.
  const int n = PunchCount();
  // Two punches go into the key even when no pair qualifies. Codes 31, 32, 250 stop at k = 2, so
  // the final 250 stays out. An empty card still uses punch 1, which reads as zero.
  int m = 1;
  if (n >= 2) {
    m = 2;
    for (int k = n; k >= 2; --k) {
      if (UnitCode(k) != kRaceEndCode && UnitCode(k - 1) != kRaceEndCode) {
        m = k;
        break;
      }
    }
  }
  QString key;
  key.reserve(8 * (2 * m + 1));
  AppendHex(key, cardNumber_);
  for (int i = 1; i <= m; ++i) {
    AppendHex(key, UnitCode(i));
    AppendHex(key, Common::CbasGeneral::TimeToSeconds(UnitTime(i)));
  }
  return key;
}

void clsEmitCardData::CalcActivateTime() {
  double activate = readDate_ - UnitTime(PunchCount());
  int32_t milliSec = readMilliSec_ - UnitMilliSec(PunchCount());
  // Borrows a second to keep milliseconds in 0..999: read at .200 with a punch at .500 gives -300,
  // stored as 700 with one second less.
  if (milliSec < 0) {
    milliSec += 1000;
    activate -= kSecond;
  }
  // Subtracting the floor drops the date and leaves the time of day.
  activateTime_ = activate - Platform::Rounding::Floor(activate);
  activateMilliSec_ = milliSec;
}

double clsEmitCardData::TwelveHourCarry::Apply(int index, double previousTime, double time) {
  if (!on_) {
    // A drop from ten hours or more to under two hours means the clock passed twelve: 11:50
    // followed by 0:10 gives 12:10. A zero time does not start the carry.
    if (index > 1 && time > 0 && time < 1.0 / 12 && previousTime >= 5.0 / 12) on_ = true;
  } else if (previousTime > time) {
    on_ = false;
  }
  return on_ ? time + 0.5 : time;
}

void clsEmitCardData::AddBatteryShortCode(int32_t code) {
  // -1 marks a neighbour that the clean-up has already removed, so there is no unit to record.
  if (code == -1) return;
  if (!batteryShortCodes_) batteryShortCodes_.emplace();
  const QString key = QString::number(code);
  if (!batteryShortCodes_->HasKey(key)) batteryShortCodes_->Add(code, key);
}

void clsEmitCardData::CleanBatteryShortPunches(bool rebuildText) {
  constexpr int32_t kRemoved = -1;
  batteryShortCodes_.reset();
  const int n = PunchCount();
  if (n == 0) return;

  std::vector<int32_t> codes(n + 1);
  std::vector<double> times(n + 1);
  for (int i = 1; i <= n; ++i) {
    codes[i] = punches_[i - 1].code;
    times[i] = punches_[i - 1].time;
  }

  bool changed = true;
  // Repeats until a pass changes nothing, since one removal can enable another. In 250, 99, 250
  // with only the last two close together, the second 250 goes as a repeat, and the next pass then
  // removes the mark.
  while (changed) {
    changed = false;
    int32_t remembered = kRemoved;
    for (int i = 1; i <= n; ++i) {
      if (codes[i] == kBatteryShortCode) {
        // The mark sits within five seconds of the weak unit's own punch.
        if (i > 1 && WithinSeconds(times[i], times[i - 1], 5)) {
          codes[i] = kRemoved;
          AddBatteryShortCode(codes[i - 1]);
          changed = true;
        }
        if (i < n && codes[i + 1] != kRaceEndCode && WithinSeconds(times[i + 1], times[i], 5)) {
          codes[i] = kRemoved;
          AddBatteryShortCode(codes[i + 1]);
          changed = true;
        }
      } else if (codes[i] == kRemoved) {
        continue;
      } else if (codes[i] == remembered) {
        codes[i] = kRemoved;
        changed = true;
      } else {
        remembered = codes[i];
      }
    }
  }

  isExists99_ = false;
  for (int i = 1; i <= n; ++i) isExists99_ = isExists99_ || codes[i] == kBatteryShortCode;
  // With no unit recorded the punches stay as read, including repeated codes dropped from the
  // working copy.
  if (!batteryShortCodes_) return;

  if (rebuildText) {
    // Keep the punches as read in the text form; the fields hold the cleaned ones.
    heldTextForm_.clear();
    heldTextForm_ = BuildTextForm();
  }
  std::vector<Punch> kept;
  for (int i = 1; i <= n; ++i) {
    if (codes[i] != kRemoved) kept.push_back(punches_[i - 1]);
  }
  punches_ = std::move(kept);
}

bool clsEmitCardData::IsMultipleDataExists() const {
  for (int i = 1; i < PunchCount(); ++i) {
    if (UnitCode(i) == kRaceEndCode) return true;
  }
  return false;
}

double clsEmitCardData::GetLastRaceActivateTime() const {
  const int n = PunchCount();
  if (n <= 1) return activateTime_;
  double current = UnitTime(n);
  bool seenControl = false;
  for (int i = n - 1; i >= 1; --i) {
    if (UnitTime(i) > current) break;  // the card clock was restarted
    // current holds the time of the punch after i, here the first of the last race. With 250 at
    // 1:00, 31 at 2:00 and 250 at 3:00, read at 14:00, the start is 14:00 - 3:00 + 2:00 = 13:00.
    if (UnitCode(i) == kRaceEndCode && seenControl) {
      const double start = readDate_ - UnitTime(n) + current;
      return start - Platform::Rounding::Floor(start);
    }
    if (UnitCode(i) < kFirstNonControlCode) seenControl = true;
    current = UnitTime(i);
  }
  return activateTime_;
}

void clsEmitCardData::MergeCardData(const clsEmitCardData& aOtherCardData) {
  // The difference of the two activation times shifts one card clock to the other: activated at
  // 10:00 against 9:30 here, a backup punch at 0:20 becomes 0:50.
  const double otherActivate = aOtherCardData.activateTime_;
  const int32_t otherActivateMs = aOtherCardData.activateMilliSec_;
  for (const Punch& other : aOtherCardData.punches_) {
    // Put the backup punch on this card's clock.
    double time = other.time + otherActivate - activateTime_;
    int32_t milliSec = other.milliSec + otherActivateMs - activateMilliSec_;
    if (milliSec < 0) {
      milliSec += 1000;
      time -= kSecond;
    } else if (milliSec > 999) {
      milliSec -= 1000;
      time += kSecond;
    }
    if (!(time > 0) || other.code < 1 || other.code >= kFirstNonControlCode) continue;

    bool alreadyHeld = false;
    for (const Punch& own : punches_) {
      // The same code within ten minutes counts as the same punch. Punches inserted earlier in
      // this merge are compared too.
      if (own.code == other.code && WithinSeconds(own.time, time, 600)) {
        alreadyHeld = true;
        break;
      }
    }
    if (alreadyHeld) continue;

    auto position = punches_.begin();
    while (position != punches_.end() &&
           !(position->time > time || (position->time == time && position->milliSec > milliSec)))
      ++position;
    punches_.insert(position, Punch{other.code, time, milliSec});
  }
  if (const CodeList* codes = aOtherCardData.BatteryShortCodeList()) {
    for (int32_t code : *codes) AddBatteryShortCode(code);
  }
  if (aOtherCardData.isExists99_) isExists99_ = true;
}

}  // namespace OrvikClient2
