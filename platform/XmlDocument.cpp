#include "platform/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/valid.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QAnyStringView>
#include <QUrl>
#include <QUtf8StringView>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <optional>

namespace Platform {

namespace {

// True when an 8-bit text's declaration names UTF-16 ("UTF-16", "utf-16le" ...).
bool DeclaresUtf16(const QByteArray& text) {
  if (!text.startsWith("<?xml")) return false;
  const qsizetype end = text.indexOf("?>");
  const QByteArray declaration = text.left(end < 0 ? 0 : end);
  const qsizetype name = declaration.indexOf("encoding");
  if (name < 0) return false;
  QByteArray value = declaration.mid(name + 8).trimmed();
  if (!value.startsWith('=')) return false;
  value = value.mid(1).trimmed();
  if (value.isEmpty() || (value[0] != '"' && value[0] != '\'')) return false;
  return value.mid(1).toUpper().startsWith("UTF-16");
}

QString FromXml(const xmlChar* text) {
  return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

// The text of a node list, entity references kept as written.
void AppendText(const xmlNode* node, QString& text) {
  for (; node != nullptr; node = node->next) {
    switch (node->type) {
      case XML_TEXT_NODE:
      case XML_CDATA_SECTION_NODE:
        text += FromXml(node->content);
        break;
      case XML_ENTITY_REF_NODE:
        text += QLatin1Char('&') + FromXml(node->name) + QLatin1Char(';');
        break;
      case XML_ELEMENT_NODE:
        AppendText(node->children, text);
        break;
      default:
        break;
    }
  }
}

// A name libxml2 holds in UTF-8 against one of ours, compared in place: an
// element's every attribute is read this way, many times over in a large file.
bool NameEquals(const xmlChar* utf8Name, QStringView name) {
  return QAnyStringView::equal(QUtf8StringView(reinterpret_cast<const char*>(utf8Name)), name);
}

bool HasLocalName(const xmlNode* node, const QByteArray& localName) {
  return node->type == XML_ELEMENT_NODE &&
         xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(localName.constData())) == 0;
}

// Walks the elements below `node` in document order until `visit` says stop.
template <class Visit>
bool WalkDescendants(const xmlNode* node, Visit& visit) {
  for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    if (!visit(child) || !WalkDescendants(child, visit)) return false;
  }
  return true;
}

xmlParserInputPtr RefuseEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// The external subset `systemId` when it is a plain file name in the folder
// of the document at `documentUrl`; null otherwise. Whatever the subset
// refers to in turn is never loaded.
xmlDtdPtr LoadSubsetBeside(const xmlChar* documentUrl, const xmlChar* systemId) {
  if (documentUrl == nullptr || systemId == nullptr) return nullptr;
  const QString name = FromXml(systemId);
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
      name.contains(QLatin1Char(':')) || name == QLatin1String(".."))
    return nullptr;
  const QString document = QUrl::fromEncoded(QByteArray(reinterpret_cast<const char*>(documentUrl))).toLocalFile();
  if (document.isEmpty()) return nullptr;
  QFile file(QFileInfo(document).dir().filePath(name));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray text = file.readAll();
  if (text.size() > std::numeric_limits<int>::max()) return nullptr;
  xmlParserInputBufferPtr input =
      xmlParserInputBufferCreateMem(text.constData(), static_cast<int>(text.size()), XML_CHAR_ENCODING_NONE);
  if (input == nullptr) return nullptr;
  const xmlExternalEntityLoader previous = xmlGetExternalEntityLoader();
  xmlSetExternalEntityLoader(RefuseEntity);
  // The parser frees the input buffer.
  xmlDtdPtr subset = xmlIOParseDTD(nullptr, input, XML_CHAR_ENCODING_NONE);
  xmlSetExternalEntityLoader(previous);
  return subset;
}


// A text from another computer as the parser is to read it: the bytes and
// the encoding that overrides the declared one (null: the declared one).
struct ForeignText {
  QByteArray bytes;
  const char* encoding = nullptr;
};

const QString kTooLarge = QStringLiteral("The document is too large");

std::optional<ForeignText> PrepareDecodedText(const QString& text, qint64 maxBytes,
                                              QString* error) {
  QByteArray utf8 = text.toUtf8();
  if (utf8.size() > maxBytes) {
    if (error) *error = kTooLarge;
    return std::nullopt;
  }
  return ForeignText{std::move(utf8), "UTF-8"};
}

std::optional<ForeignText> PrepareForeignText(const QByteArray& text, qint64 maxBytes,
                                              QString* error) {
  if (text.size() > maxBytes) {
    if (error) *error = kTooLarge;
    return std::nullopt;
  }
  const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(text);
  if (!marked) {
    // libxml2 reads the declared encoding itself, and tells UTF-16 without
    // a mark by its first bytes.
    return ForeignText{text, DeclaresUtf16(text) ? "UTF-8" : nullptr};
  }
  if (*marked == QStringConverter::Utf8) return ForeignText{text, "UTF-8"};
  QStringDecoder decoder(*marked);
  const QString decoded = decoder.decode(text);
  if (decoder.hasError()) {
    if (error) *error = QStringLiteral("The text is not valid UTF-16");
    return std::nullopt;
  }
  return PrepareDecodedText(decoded, maxBytes, error);
}

// The file's bytes when it opens and holds no more than `maxBytes`.
std::optional<QByteArray> ReadFileWithin(const QString& path, qint64 maxBytes, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return std::nullopt;
  }
  if (file.size() > maxBytes) {
    if (error) *error = kTooLarge;
    return std::nullopt;
  }
  // No more than the size just taken, which is within the cap even when the
  // file grew since; a buffer is asked for what the file holds, not for the cap.
  return file.read(file.size());
}

// Runs `context` over the text: the document it leaves, null when the text
// is not well-formed XML (`error` and `errorLine` then tell why) or when
// `stopped` names why a reader stopped it.
xmlDocPtr RunParser(xmlParserCtxtPtr context, const QByteArray& text, const QByteArray& url,
                    const char* encoding, int options, QString* error, int* errorLine,
                    const QString* stopped = nullptr) {
  if (text.size() > std::numeric_limits<int>::max()) {
    if (error) *error = kTooLarge;
    return nullptr;
  }
  xmlDocPtr document =
      xmlCtxtReadMemory(context, text.constData(), static_cast<int>(text.size()),
                        url.isEmpty() ? nullptr : url.constData(), encoding, options);
  if (stopped && !stopped->isEmpty()) {
    if (errorLine) *errorLine = xmlSAX2GetLineNumber(context);
    if (error) *error = *stopped;
    xmlFreeDoc(document);
    return nullptr;
  }
  if (document == nullptr || !context->wellFormed) {
    const xmlError* last = xmlCtxtGetLastError(context);
    if (errorLine) *errorLine = last ? last->line : 0;
    if (error) {
      *error = last && last->message
                   ? FromXml(reinterpret_cast<const xmlChar*>(last->message)).trimmed()
                   : QStringLiteral("Not well-formed XML");
    }
    xmlFreeDoc(document);
    return nullptr;
  }
  return document;
}

// What a streamed reading keeps while the parser runs: its handler and the
// length of the text it has handed over since the last tag.
struct Stream {
  xmlParserCtxtPtr context;
  XmlStreamHandler* handler;
  qint64 textRun = 0;
  QString stopped{};

  // The parser's own calls for an entity it checks come with a context of
  // their own; only the document's calls are the document's parts.
  static Stream* Of(void* context) {
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    auto* stream = parser ? static_cast<Stream*>(parser->_private) : nullptr;
    return stream && stream->context == parser && stream->stopped.isEmpty() ? stream : nullptr;
  }
  template <class Call>
  void Guard(Call call) {
    try {
      call();
    } catch (const std::exception& failure) {
      Stop(QString::fromUtf8(failure.what()));
    } catch (...) {
      Stop(QStringLiteral("The document's reader failed"));
    }
  }
  void Stop(const QString& reason) {
    stopped = reason;
    xmlStopParser(context);
  }
  void AddText(const char* text, int length) {
    textRun += length;
    // The limit the document's parse puts on one text node.
    if (textRun > XML_MAX_TEXT_LENGTH && !(context->options & XML_PARSE_HUGE))
      return Stop(QStringLiteral("xmlSAX2Characters: huge text node"));
    Guard([&] { handler->Text(text, length); });
  }
};

void StreamStart(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                 int, const xmlChar**, int attributeCount, int defaultedCount,
                 const xmlChar** attributes) {
  Stream* stream = Stream::Of(context);
  if (!stream) return;
  stream->textRun = 0;
  const int line = xmlSAX2GetLineNumber(stream->context);
  // Attributes the document type adds are left out, as in a parsed document.
  const XmlStartTag tag(localName, prefix, uri, attributes, attributeCount - defaultedCount,
                        line > 0 ? line : 0);
  stream->Guard([&] { stream->handler->StartElement(tag); });
}

void StreamEnd(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  Stream* stream = Stream::Of(context);
  if (!stream) return;
  stream->textRun = 0;
  stream->Guard([&] { stream->handler->EndElement(); });
}

void StreamText(void* context, const xmlChar* text, int length) {
  if (Stream* stream = Stream::Of(context))
    stream->AddText(reinterpret_cast<const char*>(text), length);
}

void StreamReference(void* context, const xmlChar* name) {
  Stream* stream = Stream::Of(context);
  if (!stream) return;
  const QByteArray written = '&' + QByteArray(reinterpret_cast<const char*>(name)) + ';';
  stream->AddText(written.constData(), static_cast<int>(written.size()));
}

// A name as a parsed document holds it against one of ours: the local name,
// or "prefix:local" when the prefix is not declared.
bool NameIs(const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri, const char* name) {
  const char* local = reinterpret_cast<const char*>(localName);
  // Most names told apart by their first letter: a tag's every name is
  // compared with many.
  if (prefix == nullptr || uri != nullptr) return *local == *name && std::strcmp(local, name) == 0;
  const size_t prefixLength = std::strlen(reinterpret_cast<const char*>(prefix));
  return std::strncmp(name, reinterpret_cast<const char*>(prefix), prefixLength) == 0 &&
         name[prefixLength] == ':' && std::strcmp(name + prefixLength + 1, local) == 0;
}

// An attribute value as the parser hands it over, read as a parsed
// document's attribute reads: the parser leaves an ampersand of the text as
// its character reference, which becomes the character again; an entity
// reference stays as written.
QString AttributeValue(const char* value, const char* end) {
  const QByteArrayView raw(value, end - value);
  if (!raw.contains('&')) return QString::fromUtf8(raw);
  QByteArray text;
  text.reserve(raw.size());
  for (qsizetype at = 0; at < raw.size(); ++at) {
    const qsizetype close = raw[at] == '&' ? raw.indexOf(';', at) : -1;
    if (close < 0) {
      text += raw[at];
      continue;
    }
    const QByteArrayView name = raw.sliced(at + 1, close - at - 1);
    if (name.startsWith('#')) {
      bool valid = false;
      const char32_t code = name.sliced(1).toByteArray().toUInt(&valid, 10);
      if (valid) text += QString::fromUcs4(&code, 1).toUtf8();
    } else {
      text += raw.sliced(at, close - at + 1);
    }
    at = close;
  }
  return QString::fromUtf8(text);
}

// Hands the parts of the prepared text to the handler as the parser meets them.
bool StreamInput(const ForeignText& input, XmlStreamHandler& handler, QString* error,
                 int* errorLine) {
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (context == nullptr) {
    if (error) *error = QStringLiteral("Out of memory");
    return false;
  }
  // The parser's own handlers still keep the document type and its
  // entities, so that references are checked and kept as a parse keeps them;
  // no element or text is built.
  xmlSAXHandler& sax = *context->sax;
  sax.startElementNs = StreamStart;
  sax.endElementNs = StreamEnd;
  sax.characters = StreamText;
  sax.ignorableWhitespace = StreamText;
  sax.cdataBlock = StreamText;
  sax.reference = StreamReference;
  sax.comment = nullptr;
  sax.processingInstruction = nullptr;
  Stream stream{context, &handler};
  context->_private = &stream;
  xmlDocPtr document = RunParser(context, input.bytes, QByteArray(), input.encoding,
                                 XmlDocument::ParseOptions(), error, errorLine, &stream.stopped);
  xmlFreeDoc(document);
  xmlFreeParserCtxt(context);
  return document != nullptr;
}

}  // namespace

bool XmlNode::IsElement() const {
  return node_ && node_->type == XML_ELEMENT_NODE;
}

bool XmlNode::IsText() const {
  return node_ && (node_->type == XML_TEXT_NODE || node_->type == XML_CDATA_SECTION_NODE);
}

bool XmlNode::IsBlankText() const {
  if (!IsText()) return false;
  for (const QChar c : FromXml(node_->content))
    if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r') &&
        c != QLatin1Char('\n'))
      return false;
  return true;
}

int XmlNode::Line() const {
  const long line = node_ ? xmlGetLineNo(node_) : 0;
  return line > 0 && line <= std::numeric_limits<int>::max() ? static_cast<int>(line) : 0;
}

QString XmlNode::LocalName() const {
  return IsElement() ? FromXml(node_->name) : QString();
}

std::optional<QString> XmlNode::Attribute(const QString& name) const {
  if (!IsElement()) return std::nullopt;
  for (const xmlAttr* attribute = node_->properties; attribute != nullptr;
       attribute = attribute->next) {
    if (!NameEquals(attribute->name, name)) continue;
    QString value;
    AppendText(attribute->children, value);
    return value;
  }
  return std::nullopt;
}

QString XmlNode::Attribute(const QString& name, const QString& defaultValue) const {
  return Attribute(name).value_or(defaultValue);
}

QStringList XmlNode::AttributeNames() const {
  QStringList names;
  if (IsElement())
    for (const xmlAttr* attribute = node_->properties; attribute != nullptr;
         attribute = attribute->next)
      names << FromXml(attribute->name);
  return names;
}

QString XmlNode::Text() const {
  if (!node_) return QString();
  if (IsText()) return FromXml(node_->content);
  QString text;
  AppendText(node_->children, text);
  return text;
}

QList<XmlNode> XmlNode::Children() const {
  QList<XmlNode> children;
  if (node_)
    for (xmlNode* child = node_->children; child != nullptr; child = child->next)
      children.append(XmlNode(child));
  return children;
}

QList<XmlNode> XmlNode::ChildElements() const {
  QList<XmlNode> elements;
  if (node_)
    for (xmlNode* child = node_->children; child != nullptr; child = child->next)
      if (child->type == XML_ELEMENT_NODE) elements.append(XmlNode(child));
  return elements;
}

XmlNode XmlNode::LastChildElement(const QString& localName) const {
  XmlNode last;
  for (const XmlNode& child : ChildElements())
    if (child.LocalName() == localName) last = child;
  return last;
}

XmlNode XmlNode::FirstDescendant(const QString& localName) const {
  if (!node_) return XmlNode();
  const QByteArray wanted = localName.toUtf8();
  const xmlNode* found = nullptr;
  auto visit = [&](const xmlNode* element) {
    if (HasLocalName(element, wanted)) found = element;
    return found == nullptr;
  };
  WalkDescendants(node_, visit);
  return XmlNode(const_cast<xmlNode*>(found));
}

int XmlNode::CountDescendants(const QString& localName) const {
  if (!node_) return 0;
  const QByteArray wanted = localName.toUtf8();
  int count = 0;
  auto visit = [&](const xmlNode* element) {
    if (HasLocalName(element, wanted)) ++count;
    return true;
  };
  WalkDescendants(node_, visit);
  return count;
}

bool XmlStartTag::Is(const char* localName) const {
  return NameIs(localName_, prefix_, uri_, localName);
}

std::optional<QString> XmlStartTag::Attribute(const char* name) const {
  for (int index = 0; index < attributeCount_; ++index) {
    const xmlChar* const* attribute = attributes_ + 5 * index;
    if (!NameIs(attribute[0], attribute[1], attribute[2], name)) continue;
    return AttributeValue(reinterpret_cast<const char*>(attribute[3]),
                          reinterpret_cast<const char*>(attribute[4]));
  }
  return std::nullopt;
}

QString XmlStartTag::Attribute(const char* name, const QString& defaultValue) const {
  return Attribute(name).value_or(defaultValue);
}

XmlDocument::~XmlDocument() {
  xmlFreeDoc(document_);
}

std::shared_ptr<XmlDocument> XmlDocument::LoadFile(const QString& path, QString* error) {
  // Read here rather than by the parser, so that a name can never be taken
  // for a network address.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return nullptr;
  }
  return Parse(file.readAll(), QUrl::fromLocalFile(path).toEncoded(), error);
}

std::shared_ptr<XmlDocument> XmlDocument::LoadText(const QByteArray& text, QString* error) {
  return Parse(text, QByteArray(), error);
}

std::shared_ptr<XmlDocument> XmlDocument::LoadForeignFile(const QString& path, qint64 maxBytes,
                                                          QString* error, int* errorLine) {
  if (errorLine) *errorLine = 0;
  const std::optional<QByteArray> text = ReadFileWithin(path, maxBytes, error);
  return text ? LoadForeignText(*text, maxBytes, error, errorLine) : nullptr;
}

std::shared_ptr<XmlDocument> XmlDocument::LoadForeignText(const QByteArray& text, qint64 maxBytes,
                                                          QString* error, int* errorLine) {
  if (errorLine) *errorLine = 0;
  const std::optional<ForeignText> input = PrepareForeignText(text, maxBytes, error);
  return input ? Parse(input->bytes, QByteArray(), error, input->encoding, errorLine) : nullptr;
}

std::shared_ptr<XmlDocument> XmlDocument::LoadForeignDecodedText(const QString& text,
                                                                 qint64 maxBytes, QString* error,
                                                                 int* errorLine) {
  if (errorLine) *errorLine = 0;
  const std::optional<ForeignText> input = PrepareDecodedText(text, maxBytes, error);
  return input ? Parse(input->bytes, QByteArray(), error, input->encoding, errorLine) : nullptr;
}

bool XmlDocument::StreamForeignFile(const QString& path, qint64 maxBytes,
                                    XmlStreamHandler& handler, QString* error, int* errorLine) {
  if (errorLine) *errorLine = 0;
  std::optional<ForeignText> input;
  if (const std::optional<QByteArray> text = ReadFileWithin(path, maxBytes, error))
    input = PrepareForeignText(*text, maxBytes, error);
  return input && StreamInput(*input, handler, error, errorLine);
}

bool XmlDocument::StreamForeignDecodedText(const QString& text, qint64 maxBytes,
                                           XmlStreamHandler& handler, QString* error,
                                           int* errorLine) {
  if (errorLine) *errorLine = 0;
  const std::optional<ForeignText> input = PrepareDecodedText(text, maxBytes, error);
  return input && StreamInput(*input, handler, error, errorLine);
}

int XmlDocument::ParseOptions() {
  // Lines past 65535 are counted too, so that errors and nodes name theirs.
  return XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
}

std::shared_ptr<XmlDocument> XmlDocument::Parse(const QByteArray& text, const QByteArray& url,
                                                QString* error, const char* encoding,
                                                int* errorLine) {
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (context == nullptr) {
    if (error) *error = QStringLiteral("Out of memory");
    return nullptr;
  }
  xmlDocPtr document = RunParser(context, text, url, encoding, ParseOptions(), error, errorLine);
  xmlFreeParserCtxt(context);
  return document ? std::shared_ptr<XmlDocument>(new XmlDocument(document)) : nullptr;
}

std::shared_ptr<XmlDocument> XmlDocument::Create(const QString& rootName) {
  xmlDocPtr document = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  if (document == nullptr) throw std::bad_alloc();
  auto result = std::shared_ptr<XmlDocument>(new XmlDocument(document));
  document->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("UTF-8"));
  const QByteArray name = rootName.toUtf8();
  xmlNodePtr root =
      xmlNewDocNode(document, nullptr, reinterpret_cast<const xmlChar*>(name.constData()), nullptr);
  if (root == nullptr) throw std::bad_alloc();
  xmlDocSetRootElement(document, root);
  return result;
}

void XmlDocument::CollectMessage(void* sink, const char* format, ...) {
  char text[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  static_cast<QString*>(sink)->append(QString::fromUtf8(text));
}

bool XmlDocument::ValidateDeclaredType(QString* error) const {
  xmlDtdPtr declared = document_->intSubset;
  if (declared == nullptr) return true;
  xmlDtdPtr external = LoadSubsetBeside(document_->URL, declared->SystemID);
  if (declared->children == nullptr && external == nullptr) return true;
  // The validator fetches a missing external subset by its identifiers
  // itself; it sees none while it runs, only the subset read above.
  const xmlChar* const systemId = declared->SystemID;
  const xmlChar* const externalId = declared->ExternalID;
  declared->SystemID = nullptr;
  declared->ExternalID = nullptr;
  xmlDtdPtr const previousExternal = document_->extSubset;
  document_->extSubset = external;
  QString messages;
  bool valid = false;
  if (xmlValidCtxtPtr validator = xmlNewValidCtxt()) {
    validator->userData = &messages;
    validator->error = XmlDocument::CollectMessage;
    validator->warning = nullptr;
    valid = xmlValidateDocument(validator, document_) == 1;
    xmlFreeValidCtxt(validator);
  }
  document_->extSubset = previousExternal;
  declared->SystemID = systemId;
  declared->ExternalID = externalId;
  if (external) xmlFreeDtd(external);
  if (!valid && error)
    *error = messages.trimmed().isEmpty() ? QStringLiteral("The document breaks its document type")
                                          : messages.trimmed().section(QLatin1Char('\n'), 0, 0);
  return valid;
}

QByteArray XmlDocument::Serialize() const {
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpFormatMemoryEnc(document_, &text, &size, "UTF-8", 1);
  if (text == nullptr) throw std::bad_alloc();
  QByteArray bytes(reinterpret_cast<const char*>(text), size);
  xmlFree(text);
  return bytes;
}

XmlNode XmlDocument::Root() const {
  return XmlNode(xmlDocGetRootElement(document_));
}

}  // namespace Platform
