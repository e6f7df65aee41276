#include "platform/StyleSheetTransform.h"

#include <libexslt/exslt.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/uri.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/variables.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "platform/XmlDocument.h"

namespace Platform {

namespace {

// The reads of one Load or Apply on this thread: whom to ask, and the
// first refusal, which becomes the error of the whole step.
struct ReadScope {
  const StyleSheetTransform::ReadCheck& check;
  QString refusal;

  bool MayRead(const QString& path) {
    if (!check) return true;
    const QString reason = check(path);
    if (reason.isEmpty()) return true;
    if (refusal.isEmpty()) refusal = reason;
    return false;
  }
};
thread_local ReadScope* currentReads = nullptr;

class ReadGuard {
 public:
  explicit ReadGuard(ReadScope& scope) : previous_(currentReads) { currentReads = &scope; }
  ~ReadGuard() { currentReads = previous_; }
  ReadGuard(const ReadGuard&) = delete;
  ReadGuard& operator=(const ReadGuard&) = delete;

 private:
  ReadScope* previous_;
};

QString AbsoluteClean(const QString& path) {
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The local file a URI of the processor names (a path, or a "file:" URL of
// this computer), absolute and clean, as the processor's own read check
// takes it apart; empty for anything else.
QString LocalFileOf(const xmlChar* uri) {
  xmlURIPtr parsed = xmlParseURI(reinterpret_cast<const char*>(uri));
  if (parsed == nullptr) return QString();
  const auto equals = [](const char* text, const char* expected) {
    return text != nullptr && qstrcmp(text, expected) == 0;
  };
  const bool local =
      (parsed->scheme == nullptr || equals(parsed->scheme, "file")) &&
      (parsed->server == nullptr || *parsed->server == '\0' || equals(parsed->server, "localhost"));
  const QString path = local && parsed->path != nullptr ? QString::fromUtf8(parsed->path) : QString();
  xmlFreeURI(parsed);
  return path.isEmpty() ? QString() : AbsoluteClean(path);
}

// Loads each document the processor reads by itself (imported and included
// sheets, every document of document(), the sheet's own among them) as
// Platform::XmlDocument parses: the processor's own options load document
// type definitions and substitute external entities, so a sheet could print
// any local file. Only a plain local file the read check of the step lets
// through is read, and exactly the file checked: the processor's own file
// reading would try other names when one does not exist. A refusal stops a
// transform at once. Names go into `dict`, as the processor expects.
xmlDocPtr LoadSafely(const xmlChar* uri, xmlDictPtr dict, int /*options*/, void* context,
                     xsltLoadType type) {
  const QString path = LocalFileOf(uri);
  if (path.isEmpty()) return nullptr;
  if (currentReads && !currentReads->MayRead(path)) {
    if (type == XSLT_LOAD_DOCUMENT)
      static_cast<xsltTransformContextPtr>(context)->state = XSLT_STATE_STOPPED;
    return nullptr;
  }
  // A device or a pipe could be read forever.
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return nullptr;
  xmlParserCtxtPtr parser = xmlNewParserCtxt();
  if (parser == nullptr) return nullptr;
  if (dict != nullptr) {
    xmlDictFree(parser->dict);
    parser->dict = dict;
    xmlDictReference(dict);
  }
  xmlDocPtr document = xmlCtxtReadFd(parser, file.handle(), reinterpret_cast<const char*>(uri),
                                     nullptr, Platform::XmlDocument::ParseOptions());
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
                                                               QString* error,
                                                               const ReadCheck& readCheck) {
  LockedDownPrefs();
  ReadScope reads{readCheck, QString()};
  const auto refused = [&]() {
    if (error) *error = reads.refusal;
    return nullptr;
  };
  // Exactly the file checked is read, as for the sheets it imports.
  const QString checked = AbsoluteClean(path);
  if (!reads.MayRead(checked)) return refused();
  QString reason;
  const auto document = Platform::XmlDocument::LoadFile(checked, &reason);
  if (!document) {
    if (error) *error = reason;
    return nullptr;
  }
  QString messages;
  const ErrorScope scope(&messages);
  const ReadGuard guard(reads);
  xmlDocPtr copy = xmlCopyDoc(document->Handle(), 1);
  if (copy && !copy->URL) copy->URL = xmlStrdup(reinterpret_cast<const xmlChar*>(checked.toUtf8().constData()));
  // The sheet owns the copy from here, also when it fails.
  xsltStylesheetPtr sheet = copy ? xsltParseStylesheetDoc(copy) : nullptr;
  if (!sheet || sheet->errors > 0 || !reads.refusal.isEmpty()) {
    if (sheet) xsltFreeStylesheet(sheet);
    else if (copy) xmlFreeDoc(copy);
    if (!reads.refusal.isEmpty()) return refused();
    if (error)
      *error = messages.trimmed().isEmpty() ? QStringLiteral("%1 is no style sheet").arg(path)
                                            : messages.trimmed();
    return nullptr;
  }
  return std::unique_ptr<StyleSheetTransform>(new StyleSheetTransform(sheet, readCheck));
}

std::optional<QByteArray> StyleSheetTransform::Apply(const Platform::XmlDocument& source,
                                                     const Parameters& parameters,
                                                     QString* error) const {
  QString messages;
  const ErrorScope scope(&messages);
  ReadScope reads{readCheck_, QString()};
  const ReadGuard guard(reads);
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
  // A read refused makes no output, whatever the sheet made of the gap.
  if (!reads.refusal.isEmpty()) {
    if (error) *error = reads.refusal;
    return std::nullopt;
  }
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
