#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "client/data/basRunnerList.h"
#include "client/data/basTableHeader.h"

namespace OrvikClient2 {
class clsChangesData;
class clsMainData;
class clsManagerRunner;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The start-list replacement without its window: reads a comma- or
// tab-separated start-list file whole, checks every row against the event,
// and stocks the change records of what differs from the competitors of the
// same start numbers (an on-the-day entry for a number the event lacks).
// Nothing is stocked unless the whole file is good, so one bad row never
// leaves a replacement half done.
class clsStartListReplace {
 public:
  enum class Reading {
    // No header followed by a line: nothing to do and nothing to say.
    Nothing,
    // Errors() lists every problem of the file.
    Errors,
    // Records() holds the rows to compare.
    Ready,
  };

  explicit clsStartListReplace(const OrvikClient2::clsMainData& mainData);

  // The file in any character set the table files accept and any line end.
  // A file that does not exist or cannot be read is an error of the file.
  Reading ReadFile(const QString& path);
  // The lines of a file read already; `path` names it in the messages.
  Reading ReadLines(const QStringList& lines, const QString& path);

  const QStringList& Errors() const { return errors_; }
  // The accepted rows in file order.
  const OrvikClient2::basRunnerList::RunnerCollection& Records() const { return records_; }

  // Stocks, row by row in file order, the records of what differs.
  void StockChanges(OrvikClient2::clsChangesData& changes) const;
  // The records of one row in their fixed order, against the competitor of
  // its start number or, when there is none, as a new competitor.
  static void StockRunnerChanges(const OrvikClient2::clsManagerRunner& record,
                                 const OrvikClient2::clsMainData& mainData,
                                 OrvikClient2::clsChangesData& changes);

  // Writes the present start list, comma-separated in the system code page,
  // as the import reads it back. A failure throws Platform::RuntimeError(FileError).
  static void ExportFile(const OrvikClient2::clsMainData& mainData, const QString& path);

 private:
  // The row as a record; its start number is checked by the caller.
  std::shared_ptr<OrvikClient2::clsManagerRunner> ReadRow(
      const QList<OrvikClient2::basTableHeader::Column>& columns, const QStringList& cells,
      int lineNumber, const QString& path);
  // False, with the row's error listed, for a text no change record may
  // hold: one that could split it, one too long to show, a control character.
  bool CheckText(const QString& cell, int lineNumber, const QString& path);
  void AddError(const char* key, const std::optional<QString>& value, const QString& path,
                int lineNumber);

  const OrvikClient2::clsMainData& mainData_;
  QStringList errors_;
  OrvikClient2::basRunnerList::RunnerCollection records_;
};

}  // namespace OrvikClientCtrl2
