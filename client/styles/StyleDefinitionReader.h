#pragma once

#include <QString>

namespace Platform {
class XmlNode;
}

namespace OrvikClient2 {

class clsStyleItem;

// The reading of style definition files: the root's and a style's version,
// and the children of one "style" element.
namespace StyleDefinitionReader {

// The newest definition format this system reads.
inline constexpr float kNewestVersion = 2.29f;

// A version written with a point (full-width digits count); 0 when missing
// or not a number.
float ReadVersion(const QString& text);
// The key a style is known by: "STYLE_", target, method, type and name joined by "_".
QString StyleKey(const clsStyleItem& item);
// Reads the children of a "style" element into `item`. An option without a
// name or title raises Platform::RuntimeError.
void ReadStyle(const Platform::XmlNode& style, clsStyleItem& item);

}  // namespace StyleDefinitionReader

}  // namespace OrvikClient2
