#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace Platform {
class XmlNode;
}

// The attribute readings of print documents. An absent attribute takes the
// default; a present one keeps its text, even an empty one.
namespace OrvikClient2::PrintDocumentAttributes {

// The leading decimal number of the text; 0 when there is none.
float Number(const Platform::XmlNode& element, const QString& name, float defaultValue = 0);
// The number rounded to a whole number, halves to even.
int32_t WholeNumber(const Platform::XmlNode& element, const QString& name,
                    int32_t defaultValue = 0);
// "true" or "false" in any letter case, or a number (0 is false). Any other
// text, the empty one included, raises Platform::RuntimeError.
bool Flag(const Platform::XmlNode& element, const QString& name, bool defaultValue = false);
// "#RRGGBB" (every "#" dropped) as a colour with red in the low byte; 0 for
// anything but six hexadecimal digits.
int32_t Colour(const Platform::XmlNode& element, const QString& name);

}  // namespace OrvikClient2::PrintDocumentAttributes
