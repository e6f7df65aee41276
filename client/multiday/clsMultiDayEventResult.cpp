/*
 * Turns a stage result into one line of tagged fields and back, and keeps the milliseconds of its
 * two time texts ready for summing. The setter of each time text parses it at once, and the reader
 * goes through those setters too, so text and milliseconds change together. The writer tests its
 * values before joining them, since a tab inside one would be split into a separate field on
 * reading.
 */
#include "client/multiday/clsMultiDayEventResult.h"

#include <QStringList>
#include <cmath>
#include <optional>

#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

const QChar kFieldSeparator = QLatin1Char('\t');
// Three characters and the colon. Writer and reader both cut at this length, so a tag of another
// length would never match in setExpression.
constexpr int kTagLength = 4;

// Times are summed as whole milliseconds in 64 bits: many long stages pass
// the 32-bit range, and equal totals stay exactly equal whatever the order
// of their stages, so that ties in the result lists are found.
std::optional<int64_t> ReadMilliSec(const QString& timeText) {
  constexpr int64_t kMilliSecPerSecond = 1000;
  constexpr double kSecondsPerDay = 86400.0;
  double time = 0.0;
  int32_t milliSec = 0;
  if (!Common::basCommonFunction::ParseTimeWithFraction(timeText, time, milliSec))
    return std::nullopt;
  // The parsed time is a fraction of a day, which a double seldom holds exactly, so it is rounded
  // to whole seconds before the milliseconds are added: 1:01:01 and 250 ms give 3661 * 1000 + 250
  // = 3661250.
  return std::llround(time * kSecondsPerDay) * kMilliSecPerSecond + milliSec;
}

QString NumberText(double value) {
  return Platform::NumberText::ToText(value);
}

double NumberValue(const QString& text) {
  return Platform::NumberText::LeadingNumber(text, true);
}

std::optional<int32_t> WholeNumberValue(const QString& text) {
  return Platform::Rounding::ToLongHalfEven(NumberValue(text));
}

void ReadWholeNumber(const QString& text, int32_t& field) {
  if (const auto value = WholeNumberValue(text)) field = *value;
}

}  // namespace

QString clsMultiDayEventResult::StartNumberToString(const QString& FormatExpression) const {
  return Platform::Format::Value(startNumber_, FormatExpression);
}

QString clsMultiDayEventResult::RankToString() const {
  return rank_ < 1 ? QString() : QString::number(rank_);
}

bool clsMultiDayEventResult::IsWritableText(const QString& text) {
  return !text.contains(kFieldSeparator) && !Common::DelimiterTokens::ContainsDelimiterToken(text);
}

QString clsMultiDayEventResult::Expression() const {
  QStringList fields{
      QStringLiteral("VID:") + multiDayEventId_,
      QStringLiteral("EID:") + multiDayEntryId_,
      QStringLiteral("STN:") + QString::number(startNumber_),
      QStringLiteral("RN1:") + runnerName1_,
      QStringLiteral("CN1:") + clubName1_,
      QStringLiteral("NN1:") + countryName1_,
      QStringLiteral("CDN:") + QString::number(cardNumber_),
      QStringLiteral("CDM:") + cardMemo_,
      QStringLiteral("CLN:") + className_,
      QStringLiteral("CSN:") + courseName_,
      QStringLiteral("SCR:") + (isScore_ ? QStringLiteral("True") : QStringLiteral("False")),
      QStringLiteral("RES:") + result_,
  };
  // Reading a line without these two fields keeps the points and record time the object already
  // had.
  if (isScore_) {
    fields << QStringLiteral("SPT:") + NumberText(scorePoint_);
    fields << QStringLiteral("RET:") + recordTime_;
  }
  // The status is written as its enum number, so renumbering OrvikRunnerStatus would change the
  // meaning of lines already kept.
  fields << QStringLiteral("RNK:") + QString::number(rank_)
         << QStringLiteral("RPT:") + NumberText(racePoint_)
         << QStringLiteral("STT:") + QString::number(static_cast<int>(status_))
         << QStringLiteral("AST:") + alphabetStatus_;
  // The test covers the value after the tag, while the message quotes the whole field, so the tag
  // tells which one was refused.
  for (const QString& field : fields)
    if (!IsWritableText(field.mid(kTagLength)))
      throw Platform::RuntimeError(
          Platform::ErrorCode::InvalidArgument,
          QStringLiteral("A stage result value holds a tab, a line break or a delimiter: ") + field);
  return fields.join(kFieldSeparator);
}

void clsMultiDayEventResult::setExpression(const QString& value) {
  const QStringList pieces = value.split(kFieldSeparator);
  for (const QString& piece : pieces) {
    // A piece of exactly four characters passes, so "CLN:" alone empties the class name; an empty
    // piece between two tabs is skipped.
    if (piece.size() < kTagLength) continue;
    const QString tag = piece.left(kTagLength);
    const QString text = piece.mid(kTagLength);
    if (tag == u"VID:") {
      multiDayEventId_ = text;
    } else if (tag == u"EID:") {
      multiDayEntryId_ = text;
    } else if (tag == u"STN:") {
      ReadWholeNumber(text, startNumber_);
    } else if (tag == u"RN1:") {
      runnerName1_ = text;
    } else if (tag == u"CN1:") {
      clubName1_ = text;
    } else if (tag == u"NN1:") {
      countryName1_ = text;
    } else if (tag == u"CDN:") {
      ReadWholeNumber(text, cardNumber_);
    } else if (tag == u"CDM:") {
      cardMemo_ = text;
    } else if (tag == u"CLN:") {
      className_ = text;
    } else if (tag == u"CSN:") {
      courseName_ = text;
    } else if (tag == u"SCR:") {
      // Case matters: any text but True, even true, clears the flag.
      isScore_ = text == u"True";
    } else if (tag == u"RES:") {
      setResult(text);
    } else if (tag == u"SPT:") {
      scorePoint_ = NumberValue(text);
    } else if (tag == u"RET:") {
      setRecordTime(text);
    } else if (tag == u"RNK:") {
      ReadWholeNumber(text, rank_);
    } else if (tag == u"RPT:") {
      racePoint_ = NumberValue(text);
    } else if (tag == u"STT:") {
      // Only the four statuses a runner can have; anything else leaves the field.
      const auto status = WholeNumberValue(text);
      if (status && *status >= 0 && *status <= static_cast<int>(OrvikRunnerStatus::orsNotStart))
        status_ = static_cast<OrvikRunnerStatus>(*status);
    } else if (tag == u"AST:") {
      alphabetStatus_ = text;
    }
  }
}

// A status text such as DNS replaces an earlier time with none, so no old milliseconds stay behind
// for SumUpResults to add.
void clsMultiDayEventResult::setResult(const QString& value) {
  result_ = value;
  resultMilliSec_ = ReadMilliSec(value);
}

// For a score result SumUpResults takes the time from here, not from the result text.
void clsMultiDayEventResult::setRecordTime(const QString& value) {
  recordTime_ = value;
  recordMilliSec_ = ReadMilliSec(value);
}

}  // namespace OrvikClient2
