#include "client/base/EmitNumberText.h"

#include <QVariant>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/CbasGeneralText.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::EmitNumberText {

namespace {

double LeadingValue(const QString& text) {
  return Common::CbasGeneral::VariantToNumber(QVariant(text));
}

}  // namespace

float NumberOf(const QString& text) {
  return static_cast<float>(LeadingValue(text));
}

int32_t WholeNumberOf(const QString& text) {
  const double whole = std::trunc(LeadingValue(text));
  if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max())
    throw Platform::RuntimeError(Platform::ErrorCode::Overflow,
                                 QStringLiteral("Number %1 does not fit 32 bits").arg(text));
  return static_cast<int32_t>(whole);
}

QString ShortestText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

}  // namespace OrvikClient2::EmitNumberText
