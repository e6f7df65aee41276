#pragma once

#include <QString>
#include <memory>

namespace Platform {
class XmlDocument;
class XmlNode;
}  // namespace Platform

// A style definition file with the texts it shows in the program's language.
// A text of a definition may name its key in the language files: the
// attribute "text-resource" for the element's own text, "NAME-resource" for
// its attribute NAME. The definition's own text stays where the language
// files have no text for the key. A style's name is its key in the style
// table, so it keeps its text; its "text-resource" gives the name shown.
namespace OrvikClient2::StyleDefinitionFile {

inline constexpr QLatin1String kTextResource{"text-resource"};

// The definition with every text naming a key in the program's language;
// nullptr when the file cannot be read or is no XML.
std::shared_ptr<Platform::XmlDocument> Load(const QString& path);

// The program's text of the key `element` names in the attribute `resource`,
// else `text`.
QString ResourceText(const Platform::XmlNode& element, const QString& resource,
                     const QString& text);

}  // namespace OrvikClient2::StyleDefinitionFile
