/*
 * Cuts a recorder's text record into values on demand by fixed character position, with the type
 * in the first character deciding which fields count, so that a value asked of the wrong type is
 * 0.
 */
#include "client/readers/clsEmitRtrPackage.h"

#include <QRegularExpression>

#include "client/readers/EmitRtrNumberText.h"
#include "common/CbasGeneralTime.h"

namespace OrvikClient2 {

// A start past the end of the text gives an empty field, so a short record needs no length check.
QString clsEmitRtrPackage::Field(int first, int width) const {
  return rtrString_.mid(first - 1, width);
}

// The size test guards at(0), which an empty record could not answer.
bool clsEmitRtrPackage::TypeIs(const char* types) const {
  const QString type = StringType();
  return type.size() == 1 && QLatin1String(types).contains(type.at(0));
}

QString clsEmitRtrPackage::StringType() const {
  return Field(1, 1);
}

QString clsEmitRtrPackage::DataType() const {
  return Field(2, 1);
}

int32_t clsEmitRtrPackage::StartNumber() const {
  return TypeIs("AB") ? EmitRtrNumberText::Value(Field(4, 6)) : 0;
}

double clsEmitRtrPackage::TimeValue() const {
  if (!TypeIs("ACF")) return 0.0;
  // Minutes and seconds of the recorder's clock, 000:00 to 999:59; anything
  // else (a sign, a fraction, seconds past 59) reads as no time.
  static const QRegularExpression kClockField(QStringLiteral("^ {0,2}\\d{1,3}:[0-5]\\d$"));
  // "  9:05" passes with its leading blanks; "540:60" fails on its seconds.
  if (!kClockField.match(Field(10, 6)).hasMatch()) return 0.0;
  const QString clock = Common::CbasGeneral::FormatTimeText(Field(10, 6), true);
  return Common::CbasGeneral::TextToTime(clock, false, false, 0.0);
}

int32_t clsEmitRtrPackage::MilliSecValue() const {
  return TypeIs("ACF") ? EmitRtrNumberText::Value(Field(17, 3)) : 0;
}

int32_t clsEmitRtrPackage::SyncBunchNumber() const {
  return TypeIs("D") ? EmitRtrNumberText::Value(Field(5, 4)) : 0;
}

int32_t clsEmitRtrPackage::PairDataNumber() const {
  return TypeIs("D") ? EmitRtrNumberText::Value(Field(10, 4)) : 0;
}

}  // namespace OrvikClient2
