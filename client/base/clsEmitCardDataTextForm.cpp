// The one-line text form of an Emit card: header items joined by "_", the
// token "/ov2emd/", then the punch items joined by "_".
#include <QStringList>
#include <optional>

#include "client/base/EmitFillFailures.h"
#include "client/base/EmitNumberText.h"
#include "client/base/clsEmitCardData.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/DateSerial.h"
#include "platform/Format.h"
#include "platform/Rounding.h"

namespace OrvikClient2 {

using namespace EmitNumberText;

namespace {

using Common::DelimiterTokens::kEmitCardDelimiter;

const QString kItemSeparator = QStringLiteral("_");
const QString kEcuDeviceType = QStringLiteral("emiTag");
const QString kReadingUnitDeviceType = QStringLiteral("EPT");
// Header item 7 of a reading-unit card whose times were carried when it was
// decoded in a way that the reader's carry would not repeat. Readers that
// know no such item ignore it.
constexpr int kCarriedTimesItem = 7;
const QString kCarriedTimesMark = QStringLiteral("C");

// A free text may hold nothing that splits the text form or the comma-separated
// log line it travels in.
QString CleanFreeText(QString text) {
  return text.replace(QLatin1Char(','), QLatin1Char(' '))
      .remove(kItemSeparator)
      .replace(QLatin1Char('/'), QLatin1Char(' '));
}

// A card time as hours, minutes and seconds; a time of a day or more keeps its
// whole hours in front when asked to, else loses its whole days.
QString CardTimeText(double time, bool keepDays) {
  if (!keepDays || time < 1.0) return Platform::Format::Value(time, QStringLiteral("hhnnss"));
  const double days = Platform::Rounding::Floor(time);
  const int hours = static_cast<int>(days) * 24 + Platform::DateSerial::Split(time).hour;
  return QString::number(hours) + Platform::Format::Value(time, QStringLiteral("nnss"));
}

QStringList SplitItems(const QString& text) {
  // An empty part holds no item at all.
  return text.isEmpty() ? QStringList() : text.split(kItemSeparator);
}

// The punch items seen in place: a log of thousands of cards is read back
// without a string made for every punch.
QList<QStringView> SplitPunchItems(QStringView text) {
  return text.isEmpty() ? QList<QStringView>() : text.split(kItemSeparator);
}

// Two ASCII digits within 0..max.
std::optional<int> TwoDigits(QStringView text, int max) {
  const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
  if (text.size() != 2 || !digit(text[0]) || !digit(text[1])) return std::nullopt;
  const int value = (text[0].unicode() - u'0') * 10 + (text[1].unicode() - u'0');
  if (value > max) return std::nullopt;
  return value;
}

// The card time of a punch item, "hhmmss" from position 3; negative when the
// item holds none. A time of day in plain digits, nearly every punch, is read
// directly; hours of a day or more and damaged items are read as time text.
double PunchTime(QStringView item) {
  const auto hour = TwoDigits(item.mid(3, 2), 23);
  const auto minute = TwoDigits(item.mid(5, 2), 59);
  const auto second = TwoDigits(item.mid(7, 2), 59);
  if (hour && minute && second) return Platform::DateSerial::FromTime(*hour, *minute, *second);
  const QString timeText =
      QStringLiteral("%1:%2:%3").arg(item.mid(3, 2), item.mid(5, 2), item.mid(7, 2));
  return Common::CbasGeneral::TextToTime(timeText, false, true, -1.0);
}

const QString& Item(const QStringList& items, int index) {
  if (index >= items.size())
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Emit card text lacks header item %1").arg(index));
  return items[index];
}

}  // namespace

QString clsEmitCardData::OrvikFormat() const {
  return heldTextForm_.isEmpty() ? BuildTextForm() : heldTextForm_;
}

QString clsEmitCardData::BuildTextForm() const {
  using Platform::Format::Value;
  QStringList punches;
  // The carry that reading the text back applies, run on the times as written.
  TwelveHourCarry rereading;
  double previousReread = 0.0;
  bool rereadingMovesATime = false;
  for (int i = 0; i < PunchCount(); ++i) {
    const Punch& punch = punches_[i];
    QString item = Value(punch.code, QStringLiteral("000"));
    double written = punch.time;
    // The first punch is the start: it carries neither days nor milliseconds.
    if (i == 0) {
      item += CardTimeText(punch.time, false);
      written -= Platform::Rounding::Floor(written);
    } else {
      item += CardTimeText(punch.time, true) + Value(punch.milliSec, QStringLiteral("000"));
    }
    punches << item;
    const double reread = rereading.Apply(i + 1, previousReread, written);
    rereadingMovesATime = rereadingMovesATime || reread != written;
    previousReread = reread;
  }

  QStringList header{Value(readDate_, QStringLiteral("yyyymmddhhnnss")) +
                         Value(readMilliSec_, QStringLiteral("000")),
                     CleanFreeText(allDisplay_),
                     Value(cardNumber_, QStringLiteral("00000000")),
                     CleanFreeText(productInfo_),
                     Value(version_, QStringLiteral("0.00")),
                     emitDeviceType_,
                     CleanFreeText(systemText_)};
  if (emitDeviceType_ == kEcuDeviceType) {
    header << QStringLiteral("A") << QString::number(ecuValueY_) << QString::number(ecuValueN_)
           << ShortestText(ecuValueV_);
  } else if (emitDeviceType_ == kReadingUnitDeviceType && rereadingMovesATime) {
    // The times are carried already; carried again they would change.
    header << kCarriedTimesMark;
  }
  return header.join(kItemSeparator) + kEmitCardDelimiter + punches.join(kItemSeparator);
}

void clsEmitCardData::setOrvikFormat(const QString& text) {
  *this = clsEmitCardData();
  heldTextForm_ = text;
  EmitFillFailures failures;

  QString header;
  QString punchPart;
  // Old generations had no token and split at the first "/".
  const QString delimiter =
      text.contains(kEmitCardDelimiter) ? kEmitCardDelimiter : QStringLiteral("/");
  Common::CbasGeneral::SplitAtFirst(text, delimiter, header, punchPart, true);

  const QStringList headerItems = SplitItems(header);
  ReadTextHeader(headerItems, failures);
  // A text of an older generation gets the carry as it always did.
  const bool carried =
      headerItems.size() > kCarriedTimesItem && headerItems[kCarriedTimesItem] == kCarriedTimesMark;
  ReadTextPunches(SplitPunchItems(punchPart), emitDeviceType_ == kReadingUnitDeviceType && !carried,
                  failures);
  CleanBatteryShortPunches(false);
  failures.Run([this] { CalcActivateTime(); });

  isValid_ = !failures.Failed();
  fillError_ = failures.First();
}

void clsEmitCardData::ReadTextHeader(const QStringList& items, EmitFillFailures& failures) {
  failures.Run([&] {
    const QString& stamp = Item(items, 0);
    const QString dateText = QStringLiteral("%1/%2/%3 %4:%5:%6")
                                 .arg(stamp.mid(0, 4), stamp.mid(4, 2), stamp.mid(6, 2),
                                      stamp.mid(8, 2), stamp.mid(10, 2), stamp.mid(12, 2));
    readDate_ = Common::basCommonFunction::ParseDateTimeText(dateText, 0.0);
    readMilliSec_ = stamp.size() == 17 ? WholeNumberOf(stamp.mid(14, 3)) : 0;
  });
  failures.Run([&] { allDisplay_ = Item(items, 1); });
  failures.Run([&] { cardNumber_ = WholeNumberOf(Item(items, 2)); });
  failures.Run([&] { productInfo_ = Item(items, 3); });
  failures.Run([&] { version_ = items.size() >= 5 ? NumberOf(items[4]) : 0.0f; });
  emitDeviceType_ = items.size() >= 6 ? items[5] : kReadingUnitDeviceType;
  systemText_ = items.size() >= 7 ? items[6] : QString();
}

void clsEmitCardData::ReadTextPunches(const QList<QStringView>& items, bool applyCarry,
                                      EmitFillFailures& failures) {
  punches_.assign(items.size(), Punch());
  TwelveHourCarry carry;
  for (int i = 0; i < items.size(); ++i) {
    const QStringView item = items[i];
    Punch& punch = punches_[i];
    failures.Run([&] { punch.code = WholeNumberOf(item.mid(0, 3)); });
    failures.Run([&] {
      const double time = PunchTime(item);
      if (time < 0)
        throw Platform::RuntimeError(Platform::ErrorCode::TypeMismatch,
                                     QStringLiteral("Emit punch item %1 has no time").arg(item));
      punch.time = time;
    });
    if (applyCarry) punch.time = carry.Apply(i + 1, i > 0 ? punches_[i - 1].time : 0.0, punch.time);
    if (item.size() >= 12) failures.Run([&] { punch.milliSec = WholeNumberOf(item.mid(9, 3)); });
  }
}

}  // namespace OrvikClient2
