#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

struct _xsltStylesheet;

namespace Platform {

class XmlDocument;

// One XSL style sheet of a style, read from its file and ready to transform
// event documents. A transform may read files but never writes a file,
// creates a folder or reaches the network: whatever the sheet says, only
// the caller writes the result. Every document it reads, the sheets it
// imports included, is parsed as Platform::XmlDocument parses.
class StyleSheetTransform {
 public:
  using Parameters = QList<std::pair<QString, QString>>;

  ~StyleSheetTransform();
  StyleSheetTransform(const StyleSheetTransform&) = delete;
  StyleSheetTransform& operator=(const StyleSheetTransform&) = delete;

  // nullptr when the file cannot be read or is no style sheet; `error` then
  // gets the reason.
  static std::unique_ptr<StyleSheetTransform> Load(const QString& path, QString* error);

  // The result as the sheet's output settings serialise it. Each parameter
  // reaches the sheet's top-level parameter of that name as a plain string
  // value, never as an expression. nullopt when the transform fails.
  std::optional<QByteArray> Apply(const Platform::XmlDocument& source,
                                  const Parameters& parameters, QString* error) const;
  // The result of Apply as text, read in the sheet's output encoding.
  QString DecodeOutput(const QByteArray& output) const;

 private:
  explicit StyleSheetTransform(_xsltStylesheet* sheet) : sheet_(sheet) {}
  _xsltStylesheet* sheet_;
};

}  // namespace Platform
