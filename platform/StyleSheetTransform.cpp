#include "platform/StyleSheetTransform.h"

#include <libexslt/exslt.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/variables.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <QByteArrayList>
#include <QStringDecoder>

#include "platform/XmlDocument.h"

namespace Platform {

namespace {

// Loads each document the processor reads by itself (imported and included
// sheets, every document of document(), the sheet's own among them) as
// Platform::XmlDocument parses: the processor's own options load document
// type definitions and substitute external entities, so a sheet could print
// any local file. Names go into `dict`, as the processor expects.
xmlDocPtr LoadSafely(const xmlChar* uri, xmlDictPtr dict, int /*options*/, void* /*context*/,
                     xsltLoadType /*type*/) {
  xmlParserCtxtPtr parser = xmlNewParserCtxt();
  if (parser == nullptr) return nullptr;
  if (dict != nullptr) {
    xmlDictFree(parser->dict);
    parser->dict = dict;
    xmlDictReference(dict);
  }
  // Set before the read as well: the file is opened before the read's
  // options apply, and no network must be reached then either.
  xmlCtxtUseOptions(parser, Platform::XmlDocument::ParseOptions());
  xmlDocPtr document = xmlCtxtReadFile(parser, reinterpret_cast<const char*>(uri), nullptr,
                                       Platform::XmlDocument::ParseOptions());
  xmlFreeParserCtxt(parser);
  return document;
}

// The preferences every transform runs under: no file written, no folder
// made, no network read or written.
xsltSecurityPrefsPtr LockedDownPrefs() {
  static xsltSecurityPrefsPtr prefs = [] {
    exsltRegisterAll();
    // For every user of the processor in this program, once; never undone.
    xsltSetLoaderFunc(LoadSafely);
    xsltSecurityPrefsPtr p = xsltNewSecurityPrefs();
    xsltSetSecurityPrefs(p, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
    xsltSetSecurityPrefs(p, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
    xsltSetSecurityPrefs(p, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
    xsltSetSecurityPrefs(p, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
    // Also for what a sheet loads while it is compiled.
    xsltSetDefaultSecurityPrefs(p);
    return p;
  }();
  return prefs;
}

// Routes the processor's global messages to `sink` for one step.
class ErrorScope {
 public:
  explicit ErrorScope(QString* sink) {
    xsltSetGenericErrorFunc(sink, XmlDocument::CollectMessage);
    xmlSetGenericErrorFunc(sink, XmlDocument::CollectMessage);
  }
  ~ErrorScope() {
    xsltSetGenericErrorFunc(nullptr, nullptr);
    xmlSetGenericErrorFunc(nullptr, nullptr);
  }
  ErrorScope(const ErrorScope&) = delete;
  ErrorScope& operator=(const ErrorScope&) = delete;
};

}  // namespace

StyleSheetTransform::~StyleSheetTransform() { xsltFreeStylesheet(sheet_); }

std::unique_ptr<StyleSheetTransform> StyleSheetTransform::Load(const QString& path,
                                                               QString* error) {
  LockedDownPrefs();
  QString reason;
  const auto document = Platform::XmlDocument::LoadFile(path, &reason);
  if (!document) {
    if (error) *error = reason;
    return nullptr;
  }
  QString messages;
  const ErrorScope scope(&messages);
  xmlDocPtr copy = xmlCopyDoc(document->Handle(), 1);
  if (copy && !copy->URL) copy->URL = xmlStrdup(reinterpret_cast<const xmlChar*>(path.toUtf8().constData()));
  // The sheet owns the copy from here, also when it fails.
  xsltStylesheetPtr sheet = copy ? xsltParseStylesheetDoc(copy) : nullptr;
  if (!sheet || sheet->errors > 0) {
    if (sheet) xsltFreeStylesheet(sheet);
    else if (copy) xmlFreeDoc(copy);
    if (error)
      *error = messages.trimmed().isEmpty() ? QStringLiteral("%1 is no style sheet").arg(path)
                                            : messages.trimmed();
    return nullptr;
  }
  return std::unique_ptr<StyleSheetTransform>(new StyleSheetTransform(sheet));
}

std::optional<QByteArray> StyleSheetTransform::Apply(const Platform::XmlDocument& source,
                                                     const Parameters& parameters,
                                                     QString* error) const {
  QString messages;
  const ErrorScope scope(&messages);
  xsltTransformContextPtr context = xsltNewTransformContext(sheet_, source.Handle());
  if (!context) {
    if (error) *error = QStringLiteral("The transform could not start");
    return std::nullopt;
  }
  xsltSetCtxtSecurityPrefs(LockedDownPrefs(), context);
  xsltSetTransformErrorFunc(context, &messages, XmlDocument::CollectMessage);
  // Names and values as plain strings: xsltQuoteUserParams quotes each value.
  QByteArrayList texts;
  for (const auto& [name, value] : parameters) texts << name.toUtf8() << value.toUtf8();
  std::vector<const char*> pointers;
  for (const QByteArray& text : texts) pointers.push_back(text.constData());
  pointers.push_back(nullptr);
  std::optional<QByteArray> output;
  if (xsltQuoteUserParams(context, pointers.data()) == 0) {
    xmlDocPtr result =
        xsltApplyStylesheetUser(sheet_, source.Handle(), nullptr, nullptr, nullptr, context);
    if (result && context->state == XSLT_STATE_OK) {
      xmlChar* bytes = nullptr;
      int length = 0;
      if (xsltSaveResultToString(&bytes, &length, result, sheet_) == 0) {
        output = QByteArray(reinterpret_cast<const char*>(bytes), length);
        xmlFree(bytes);
      }
    }
    xmlFreeDoc(result);
  }
  xsltFreeTransformContext(context);
  if (!output && error)
    *error = messages.trimmed().isEmpty() ? QStringLiteral("The transform failed")
                                          : messages.trimmed();
  return output;
}

QString StyleSheetTransform::DecodeOutput(const QByteArray& output) const {
  if (sheet_->encoding) {
    QStringDecoder decoder(reinterpret_cast<const char*>(sheet_->encoding));
    if (decoder.isValid()) return decoder.decode(output);
  }
  return QString::fromUtf8(output);
}

}  // namespace Platform
