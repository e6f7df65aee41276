#pragma once

#include <QString>

#include "platform/XmlDocument.h"

struct _xmlNode;

namespace Platform {

// An element of a document being written. Each new element is created
// through the owner document of its parent and appended as the parent's last
// child at once, before its own attributes and children are added. Texts go
// in as they are and are escaped when the document is written; characters
// that XML 1.0 cannot hold (control characters) are left out and a lone
// surrogate becomes the replacement character, so the document always stays well-formed. A null
// element raises InvalidArgument on every change.
class XmlElement {
 public:
  XmlElement() = default;
  explicit XmlElement(_xmlNode* node) : node_(node) {}
  explicit XmlElement(const XmlNode& node) : node_(node.Handle()) {}

  bool IsNull() const { return node_ == nullptr; }
  XmlNode Node() const { return XmlNode(node_); }

  // A new empty element appended as the last child.
  XmlElement AppendElement(const QString& name) const;
  // A new element with `text` appended as the last child; an empty text
  // gives an empty element.
  XmlElement AppendElement(const QString& name, const QString& text) const;
  // A new empty element inserted before `child`, a child of this element.
  XmlElement InsertElementBefore(const XmlNode& child, const QString& name) const;
  // Sets the attribute (replacing one of the same name) and returns this element.
  const XmlElement& SetAttribute(const QString& name, const QString& value) const;
  // Removes the attribute when there is one.
  const XmlElement& RemoveAttribute(const QString& name) const;
  // Replaces every child by the one text (none for an empty text).
  const XmlElement& SetText(const QString& text) const;
  const XmlElement& Rename(const QString& name) const;
  // Takes the element with its children out of the document and frees it;
  // every view of it is invalid afterwards.
  void Remove() const;

 private:
  _xmlNode* Checked() const;

  _xmlNode* node_ = nullptr;
};

}  // namespace Platform
