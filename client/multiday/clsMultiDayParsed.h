#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "client/multiday/MultiDayTables.h"
#include "client/network/SyncChannels.h"
#include "common/ShownText.h"

namespace OrvikClient2 {

class clsMultiDayEntryData;
class clsMultiDayResultData;
class clsMultiDayRsltClcMethd;

// A multi-day document (the system's own, as the stage's data folder carries
// it from the event manager's computer) read into tables: the series' name and
// method, its stages with the names of their classes and courses and the
// start numbers of their runners, the multi-day classes and the entries with
// their stage results and per-stage entries. It only reads.
class clsMultiDayParsed {
 public:
  // A larger file is refused unread.
  static constexpr qint64 kMaxDocumentBytes = 64LL * 1024 * 1024;
  // The longest text it keeps, in characters as a person counts them: a
  // name, a club or a result text any other data of the event may hold.
  static constexpr qsizetype kMaxTextLength = Common::ShownText::kMaxLength;

  // Why the last DataSet stopped early; an empty message when it did not.
  struct ReadError {
    QString message;
    // The document line where it happened; 0 when the file was not parsed.
    int line = 0;
    // The text longer than kMaxTextLength that refused the whole document;
    // empty for any other error.
    QString textOverBound;
  };

  clsMultiDayParsed();
  ~clsMultiDayParsed();

  // Empties every table, then reads the document of the file. A file that is
  // missing, larger than aMaxBytes (not read at all) or not well-formed, or
  // whose root is not "orvik", or that holds a text longer than
  // kMaxTextLength in a place the reader keeps, leaves everything empty
  // (the line rule reads every multi-day document so). A reading that meets
  // a repeated key, a number out of range or a stage result text holding a
  // TAB, a line break or a delimiter token stops there and keeps what it
  // read before (the method, one list of stages, a stage's classes, courses
  // or runners, the classes, the entries); the others go on. LastError tells
  // the first of these.
  void DataSet(const QString& aFileName, qint64 aMaxBytes = kMaxDocumentBytes);
  const ReadError& LastError() const { return error_; }

  // A copy whose records are copies too, so that changing it leaves this one
  // as it was: what DataSet would read again, without reading the file. An
  // entry stands in its class of the copy as it does here.
  std::unique_ptr<clsMultiDayParsed> Copy() const;
  // A copy with tables and classes of its own that holds this one's stage
  // and entry records: adding, removing or replacing a record in it leaves
  // this one as it was; changing a record changes both.
  std::unique_ptr<clsMultiDayParsed> SharingCopy() const;

  // The totals over the held entries and the temporary ones (may be none).
  std::shared_ptr<clsMultiDayResultData> SumUpResults(
      const MultiDayEntryTable* aTempEntryTable) const;

  QString MultiDayEventName() const { return multiDayEventName_; }
  // The live tables.
  MultiDayEntryTable& EntryDataTable() const { return *entries_; }
  // None when absent.
  std::shared_ptr<clsMultiDayEntryData> EntryData(const QString& aObjectId) const;
  // Appends; a key already held raises DuplicateKey. No class table is touched.
  void setEntryData(const QString& aObjectId, std::shared_ptr<clsMultiDayEntryData> aEntry);
  OrvikClient2::MultiDayClassTable& MultiDayClassTable() const { return *classes_; }
  // None when absent.
  std::shared_ptr<clsMultiDayClassData> MultiDayClassData(const QString& aMultiDayClassId) const;
  clsMultiDayRsltClcMethd& ResultCalcMethod() const { return *method_; }
  // The stage the document marks as selected; empty when none is.
  QString ThisMultiDayEventId() const { return thisMultiDayEventId_; }
  // The stage table, keyed by stage id, in document order.
  const MultiDayEventTable& EventDataTable() const { return *stages_; }
  // A new list without keys: undated stages first, then by date, then by id.
  MultiDayEventTable SingleEventDataList() const;

 private:
  void Clear();
  class DocumentReader;
  // Reads the document as DataSet does, `stream` handing its parts to the reader.
  template <class Stream>
  void Read(Stream stream);
  void NoteError(const QString& message, int line);
  // The line rule's reading of a multi-day document: its first text over the bound.
  static std::optional<SyncChannels::TextOverBound> Reading(const QString& document);
  static const bool kReadingInstalled;
  template <class CopyStage, class CopyEntry>
  std::unique_ptr<clsMultiDayParsed> CopyWith(CopyStage copyStage, CopyEntry copyEntry) const;

  QString multiDayEventName_;
  QString thisMultiDayEventId_;
  std::shared_ptr<clsMultiDayRsltClcMethd> method_;
  std::shared_ptr<MultiDayEventTable> stages_;
  std::shared_ptr<MultiDayEntryTable> entries_;
  std::shared_ptr<OrvikClient2::MultiDayClassTable> classes_;
  ReadError error_;
};

}  // namespace OrvikClient2
