#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct _xsltStylesheet;

namespace Platform {

class XmlDocument;

// One XSL style sheet of a style, read from its file and ready to transform
// event documents. A transform never writes a file, creates a folder or
// reaches the network: whatever the sheet says, only the caller writes the
// result. It reads plain local files only, and of them only those its read
// check lets through: the sheet's own, the sheets it imports or includes and
// every document of document(). Every document it reads is parsed as
// Platform::XmlDocument parses.
class StyleSheetTransform {
 public:
  using Parameters = QList<std::pair<QString, QString>>;
  // Why a file (its absolute, clean path) may not be read: the text of the
  // refusal, or an empty text to let it be read. Without one every plain
  // local file may be read.
  using ReadCheck = std::function<QString(const QString& path)>;

  ~StyleSheetTransform();
  StyleSheetTransform(const StyleSheetTransform&) = delete;
  StyleSheetTransform& operator=(const StyleSheetTransform&) = delete;

  // nullptr when the file cannot be read or is no style sheet, or when
  // `readCheck` refuses it or a sheet it imports or includes; `error` then
  // gets the reason, for a refusal the check's text. The sheet's transforms
  // ask the same check.
  static std::unique_ptr<StyleSheetTransform> Load(const QString& path, QString* error,
                                                   const ReadCheck& readCheck = {});

  // The result as the sheet's output settings serialise it. Each parameter
  // reaches the sheet's top-level parameter of that name as a plain string
  // value, never as an expression. nullopt when the transform fails; when it
  // would read a file the read check refuses, it stops there and `error`
  // gets the check's text.
  std::optional<QByteArray> Apply(const Platform::XmlDocument& source,
                                  const Parameters& parameters, QString* error) const;
  // The result of Apply as text, read in the sheet's output encoding.
  QString DecodeOutput(const QByteArray& output) const;

 private:
  StyleSheetTransform(_xsltStylesheet* sheet, ReadCheck readCheck)
      : sheet_(sheet), readCheck_(std::move(readCheck)) {}
  _xsltStylesheet* sheet_;
  ReadCheck readCheck_;
};

}  // namespace Platform
