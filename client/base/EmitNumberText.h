#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// Numbers written in Emit card texts and ECU fields.
namespace OrvikClient2::EmitNumberText {

// The number written at the start of a text, 0 when there is none.
float NumberOf(const QString& text);
// The same number truncated to a whole number; one beyond 32 bits raises Overflow.
int32_t WholeNumberOf(QStringView text);
// The shortest text that reads back as the same single-precision number, with
// "." as the decimal point (3, 3.25).
QString ShortestText(float value);

}  // namespace OrvikClient2::EmitNumberText
