#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "lapprograms/export/clsOutput.h"

namespace TelvaneExport {

// An export definition file: the files to write for every data set of a
// lap file, one output per "each-analyzed-xml" or "each-results-xml"
// element of the root "telvane-xhtml", in file order.
class clsDefinition {
 public:
  // False when the file is missing, unreadable, not well-formed, breaks the
  // document type it declares or has another root; the outputs are then
  // empty. Each load starts from no outputs; `Name` and `Target` keep their
  // values unless the file sets them.
  bool LoadDefinitionFile(const QString& path);

  const QString& Name() const { return name_; }
  const QString& Target() const { return target_; }
  // The path given to LoadDefinitionFile; style sheets are found beside it.
  const QString& DefinitionFile() const { return definitionFile_; }
  const QList<std::shared_ptr<clsOutput>>& OutputFiles() const { return outputFiles_; }

 private:
  QString definitionFile_;
  QString name_;
  QString target_;
  QList<std::shared_ptr<clsOutput>> outputFiles_;
};

}  // namespace TelvaneExport
