/*
 * Edits a libxml2 tree in place through a thin handle that holds only a node pointer and owns
 * nothing. Each change first passes Checked and has its QString arguments turned into UTF-8 by
 * XmlText before libxml2 gets the bytes. The tree belongs to its document, so copies of a handle
 * see the same element, and the const methods change the tree while leaving the handle as it is.
 */
#include "platform/XmlElement.h"

#include <libxml/tree.h>

#include "platform/RuntimeError.h"

namespace Platform {

namespace {

bool IsXmlCharacter(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// UTF-8 of the characters that XML 1.0 can hold; a lone surrogate reads as
// the replacement character.
QByteArray XmlText(const QString& text) {
  const QList<uint> characters = text.toUcs4();
  QList<uint> kept;
  kept.reserve(characters.size());
  for (const uint c : characters)
    if (IsXmlCharacter(c)) kept.append(c);
  // Equal counts mean nothing was dropped, so the text is encoded directly. With "A", U+0001 and
  // "B" the counts are 2 and 3, and the kept characters "AB" are encoded instead.
  if (kept.size() == characters.size()) return text.toUtf8();
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size())
      .toUtf8();
}

// The pointer leads into the bytes and lasts only as long as they do, so callers keep the
// QByteArray in a named local during the libxml2 call.
const xmlChar* Chars(const QByteArray& bytes) {
  return reinterpret_cast<const xmlChar*>(bytes.constData());
}

}  // namespace

xmlNode* XmlElement::Checked() const {
  if (node_ == nullptr || node_->type != XML_ELEMENT_NODE || node_->doc == nullptr)
    throw RuntimeError(ErrorCode::InvalidArgument,
                       QStringLiteral("The parent is not an element of a document"));
  return node_;
}

XmlElement XmlElement::AppendElement(const QString& name) const {
  return AppendElement(name, QString());
}

XmlElement XmlElement::AppendElement(const QString& name, const QString& text) const {
  xmlNode* parent = Checked();
  const QByteArray elementName = XmlText(name);
  xmlNode* element = xmlNewDocNode(parent->doc, nullptr, Chars(elementName), nullptr);
  if (element == nullptr) throw std::bad_alloc();
  xmlAddChild(parent, element);
  XmlElement appended(element);
  if (!text.isEmpty()) appended.SetText(text);
  return appended;
}

XmlElement XmlElement::InsertElementBefore(const XmlNode& child, const QString& name) const {
  xmlNode* parent = Checked();
  // libxml2 would insert beside the child under whatever parent it has, so the parent is compared
  // first.
  if (child.IsNull() || child.Handle()->parent != parent)
    throw RuntimeError(ErrorCode::InvalidArgument,
                       QStringLiteral("The node is not a child of the element"));
  const QByteArray elementName = XmlText(name);
  xmlNode* element = xmlNewDocNode(parent->doc, nullptr, Chars(elementName), nullptr);
  if (element == nullptr) throw std::bad_alloc();
  xmlAddPrevSibling(child.Handle(), element);
  return XmlElement(element);
}

const XmlElement& XmlElement::SetAttribute(const QString& name, const QString& value) const {
  xmlNode* element = Checked();
  const QByteArray attributeName = XmlText(name);
  const QByteArray attributeValue = XmlText(value);
  if (xmlSetProp(element, Chars(attributeName), Chars(attributeValue)) == nullptr)
    throw std::bad_alloc();
  return *this;
}

const XmlElement& XmlElement::RemoveAttribute(const QString& name) const {
  xmlNode* element = Checked();
  const QByteArray attributeName = XmlText(name);
  xmlUnsetProp(element, Chars(attributeName));
  return *this;
}

const XmlElement& XmlElement::SetText(const QString& text) const {
  xmlNode* element = Checked();
  // xmlFreeNode does not unlink, so each child is taken out first; that also moves `children` on
  // to the next one and ends the loop.
  while (element->children != nullptr) {
    xmlNode* child = element->children;
    xmlUnlinkNode(child);
    xmlFreeNode(child);
  }
  if (text.isEmpty()) return *this;
  const QByteArray content = XmlText(text);
  xmlNode* textNode = xmlNewDocTextLen(element->doc, Chars(content), content.size());
  if (textNode == nullptr) throw std::bad_alloc();
  // xmlAddChild can merge a text into a neighbouring text node and free it; with the old children
  // gone there is none to merge with.
  xmlAddChild(element, textNode);
  return *this;
}

const XmlElement& XmlElement::Rename(const QString& name) const {
  const QByteArray elementName = XmlText(name);
  xmlNodeSetName(Checked(), Chars(elementName));
  return *this;
}

void XmlElement::Remove() const {
  xmlNode* element = Checked();
  xmlUnlinkNode(element);
  xmlFreeNode(element);
}

}  // namespace Platform
