#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct _xmlDoc;
struct _xmlNode;

namespace Platform {

// One node of a loaded XML document: an element, a text or any other node.
// A view only: it is valid while its document lives. A default node is null.
class XmlNode {
 public:
  XmlNode() = default;
  explicit XmlNode(_xmlNode* node) : node_(node) {}

  bool IsNull() const { return node_ == nullptr; }
  bool IsElement() const;
  // Text or CDATA.
  bool IsText() const;
  // A text of spaces, tabs and line ends only.
  bool IsBlankText() const;

  // The element's name without its namespace prefix.
  QString LocalName() const;
  // The line of the document where the node begins; 0 when unknown.
  int Line() const;
  // nullopt when the element has no attribute of that name (an empty one is "").
  std::optional<QString> Attribute(const QString& name) const;
  QString Attribute(const QString& name, const QString& defaultValue) const;
  // The names of the element's attributes in document order.
  QStringList AttributeNames() const;
  // The text of every text below the node, in document order. Entity
  // references are never expanded: they stay as written ("&name;").
  QString Text() const;

  // Every child node in document order, elements and others.
  QList<XmlNode> Children() const;
  QList<XmlNode> ChildElements() const;
  // The last child element of that local name; null when there is none.
  XmlNode LastChildElement(const QString& localName) const;
  // The first element of that local name below this node, in document order.
  XmlNode FirstDescendant(const QString& localName) const;
  // The elements of that local name below this node.
  int CountDescendants(const QString& localName) const;

  _xmlNode* Handle() const { return node_; }

 private:
  _xmlNode* node_ = nullptr;
};

// A start tag as a streamed reading meets it (XmlDocument::StreamForeignFile):
// valid during the call that hands it over only. Names are compared as the
// parser holds them, in UTF-8, and as XmlNode names them: without their
// namespace prefix, or with it when the prefix is not declared.
class XmlStartTag {
 public:
  // The parser's own view of the tag: `attributes` holds five pointers an
  // attribute (local name, prefix, namespace, value, value end).
  XmlStartTag(const unsigned char* localName, const unsigned char* prefix, const unsigned char* uri,
              const unsigned char** attributes, int attributeCount, int line)
      : localName_(localName), prefix_(prefix), uri_(uri), attributes_(attributes),
        attributeCount_(attributeCount), line_(line) {}

  bool Is(const char* localName) const;
  // The line of the document where the tag ends; 0 when unknown.
  int Line() const { return line_; }
  // nullopt when the element has no attribute of that name (an empty one is
  // ""); the value as XmlNode::Attribute gives it.
  std::optional<QString> Attribute(const char* name) const;
  QString Attribute(const char* name, const QString& defaultValue) const;

 private:
  const unsigned char* localName_;
  const unsigned char* prefix_;
  const unsigned char* uri_;
  const unsigned char** attributes_;
  int attributeCount_;
  int line_;
};

// What a streamed reading hands over, in document order. A call that throws
// stops the reading with the exception's message.
class XmlStreamHandler {
 public:
  virtual void StartElement(const XmlStartTag& tag) = 0;
  virtual void EndElement() = 0;
  // Text and CDATA in UTF-8, in pieces as they come; an entity reference is
  // never expanded: it comes as written ("&name;"), as XmlNode::Text gives it.
  virtual void Text(const char* utf8, int length) = 0;

 protected:
  ~XmlStreamHandler() = default;
};

// A parsed XML document. Parsing never touches the network, never loads a
// document type definition and never substitutes entities, so a document
// from outside can neither reach other files or hosts nor blow up in memory.
class XmlDocument {
 public:
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // nullptr when the file cannot be read or is not well-formed XML; `error`
  // then gets the reason.
  static std::shared_ptr<XmlDocument> LoadFile(const QString& path, QString* error = nullptr);
  static std::shared_ptr<XmlDocument> LoadText(const QByteArray& text, QString* error = nullptr);
  // For a document written on another computer: a file larger than
  // `maxBytes` is refused unread; the text is read as UTF-16 or UTF-8 as its
  // byte-order mark says, else in the encoding its declaration names
  // (ISO-8859-1, windows-1252, Shift_JIS ...; UTF-8 without one), except that
  // a declared UTF-16 without a mark is read as UTF-8 (a writer may declare
  // UTF-16 for text that was stored as UTF-8). On failure `error` gets the
  // reason and `errorLine` the line of the first error (0 when the text was
  // not parsed at all).
  static std::shared_ptr<XmlDocument> LoadForeignFile(const QString& path, qint64 maxBytes,
                                                      QString* error = nullptr,
                                                      int* errorLine = nullptr);
  static std::shared_ptr<XmlDocument> LoadForeignText(const QByteArray& text, qint64 maxBytes,
                                                      QString* error = nullptr,
                                                      int* errorLine = nullptr);
  // The same for a text that was decoded already: whatever its declaration
  // names, it is read as the characters it holds.
  static std::shared_ptr<XmlDocument> LoadForeignDecodedText(const QString& text, qint64 maxBytes,
                                                             QString* error = nullptr,
                                                             int* errorLine = nullptr);
  // Reads the file as LoadForeignFile does, with its checks and messages,
  // but hands each part to `handler` as the parser meets it instead of
  // building a document, so that a large file is read in one pass. False
  // where LoadForeignFile gives nullptr (the handler may have seen a part of
  // the document by then); a text over the parser's limit of one text node
  // is refused as the document's parse refuses it.
  static bool StreamForeignFile(const QString& path, qint64 maxBytes, XmlStreamHandler& handler,
                                QString* error = nullptr, int* errorLine = nullptr);
  // The same for a text that was decoded already, as LoadForeignDecodedText reads it.
  static bool StreamForeignDecodedText(const QString& text, qint64 maxBytes,
                                       XmlStreamHandler& handler, QString* error = nullptr,
                                       int* errorLine = nullptr);
  // The libxml2 options of every parse above, for a document that another
  // library loads itself.
  static int ParseOptions();
  // Appends one message of libxml2 or libxslt to the QString at `sink`; the
  // form their error handlers take.
  static void CollectMessage(void* sink, const char* format, ...);
  // A new document of XML 1.0 in UTF-8 holding only the root element `rootName`.
  static std::shared_ptr<XmlDocument> Create(const QString& rootName);

  // Checks the document against the document type it declares, as a
  // validating parser would: the declarations inside the document and those
  // of an external subset that is a plain file name beside the document
  // (read without reaching the network). A declared type found in neither
  // place is not fetched, and the document then counts as valid. False, with
  // `error` naming the first fault, when the document breaks its type.
  bool ValidateDeclaredType(QString* error = nullptr) const;

  // The document as UTF-8 text with its declaration, one element a line,
  // indented.
  QByteArray Serialize() const;

  // The root element; null for a document without one.
  XmlNode Root() const;
  _xmlDoc* Handle() const { return document_; }

 private:
  explicit XmlDocument(_xmlDoc* document) : document_(document) {}
  // `encoding` overrides the declared one unless it is null.
  static std::shared_ptr<XmlDocument> Parse(const QByteArray& text, const QByteArray& url,
                                            QString* error, const char* encoding = nullptr,
                                            int* errorLine = nullptr);

  _xmlDoc* document_;
};

}  // namespace Platform
