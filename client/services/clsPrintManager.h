#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

namespace Platform {
class XmlNode;
}

namespace OrvikClient2 {

class PrintStyleLookup;
class PrintTarget;
class clsPrintBook;
class clsPrintItem;
class frmCommonTimer;

// One queued print job: a book whose pages are made, the printer, the
// paper (0 or less: the book's own at scale 1), the copies (0 prints one)
// and the page range (from 1; an end beyond the book means its last page).
struct clsPrintJob {
  std::shared_ptr<clsPrintBook> BookObject;
  QString DeviceName;
  int32_t PaperSize = 0;
  int32_t CopyCount = 0;
  int32_t StartPageIndex = 1;
  int32_t EndPageIndex = 1;
};

// Turns print documents and print books into printouts. A print document is
// an XML file (root "orvik", one "print" element a book) of paper settings,
// static and flow area sets with their areas, lists with heads, feet and
// lines, texts, formed texts, images, borders, separators and notices.
// Lengths are millimetres on the paper, font sizes points.
//
// Before a book is paginated the user confirms its notices and long texts
// are broken into lines. Printing runs through a queue, one job at a time:
// after every job the next one follows 1000 ms later, and a request made
// while a job prints waits in the queue.
class clsPrintManager : public QObject {
  Q_OBJECT

 public:
  explicit clsPrintManager(QObject* parent = nullptr);
  ~clsPrintManager() override;

  // Every book read gets the same debug flag; the printing writes its debug lines.
  void setDebugMode(bool debugMode) { debugMode_ = debugMode; }
  bool DebugMode() const { return debugMode_; }
  // The style table, which tells the folder of a style's pictures.
  void SetStyleDataObject(const PrintStyleLookup* styleData) { styleData_ = styleData; }
  const PrintStyleLookup* StyleDataObject() const { return styleData_; }

  // Prints a whole book: `aPrintBook`, or the print document `FileName`
  // when no book is given. True when the queue took it and printed, or, when
  // a Printing handler took the job over, that handler's DoneFlag. Printed
  // with `noDialog` (nobody at the printer), a book with notices is not
  // printed instead of asking.
  bool PrintXmlFile(const QString& FileName, std::shared_ptr<clsPrintBook> aPrintBook,
                    const QString& DeviceName, int32_t PaperSize, int32_t CopyCount,
                    const QString& StyleObjectId, bool noDialog = false);
  // Prepares the book the same way and raises ShowPreview; prints when the
  // handler asks for it. True only when it printed; a failure shows the
  // "[PreviewXmlFile] " box.
  bool PreviewXmlFile(const QString& FileName, std::shared_ptr<clsPrintBook> aPrintBook,
                      const QString& DeviceName, int32_t PaperSize, int32_t CopyCount,
                      const QString& StyleObjectId);
  // Queues a page range of a book whose pages are made.
  bool PrintPages(std::shared_ptr<clsPrintBook> PrintBookObject, const QString& DeviceName,
                  int32_t PaperSize, int32_t CopyCount, int32_t StartPageIndex,
                  int32_t EndPageIndex);

  // Reads one print document into the book of its last "print" element;
  // nullptr when it has none, or after a failure (whose message is shown).
  // `StyleObjectId` names the style the document belongs to: its pictures
  // lie in the folder of the style's definition, or of the document when the
  // style is unknown.
  std::unique_ptr<clsPrintBook> ParseXmlFile(const QString& FileName, const QString& StyleObjectId);
  // Reads the children of `AreaNode` as area contents into `AreaItem`: items
  // into its item list, areas into its position table. False after a
  // failure, whose message is shown.
  bool ParseArea(const Platform::XmlNode& AreaNode, clsPrintItem& AreaItem, const QString& FileName,
                 const QString& StyleObjectId);

  // Breaks the texts of the book that overflow onto new lines into one item
  // a line (or column) and grows the areas to their contents. False after
  // the "[CheckBook] " or "[CheckArea] " box.
  bool CheckBook(clsPrintBook& book);

  // The jobs waiting, oldest first.
  const QList<clsPrintJob>& PrintJobList() const { return printJobList_; }

 signals:
  void ShowPreview(const std::shared_ptr<clsPrintBook>& BookObject, QString& DeviceName,
                   int32_t& PaperSize, int32_t& CopyCount, bool& ExecutePrint, QString& TargetPage);
  void Printing(const std::shared_ptr<clsPrintBook>& BookObject, const QString& StyleObjectId,
                bool& CancelPrint, bool& DoneFlag);
  void Printed(const std::shared_ptr<clsPrintBook>& BookObject, const QString& StyleObjectId);
  void PrintProcessStart();
  void PrintDataCreating();
  void PrintDataCreated();
  void PrintPageStart(int32_t PageIndex, int32_t PageCount);
  void PrintPageFinish(int32_t PageIndex, int32_t PageCount);
  void PrintProcessFinish();

 private:
  bool ParseList(const Platform::XmlNode& ListNode, clsPrintItem& ListItem, const QString& FileName,
                 const QString& StyleObjectId);
  QString ImageFolder(const QString& fileName, const QString& styleObjectId) const;

  // The book made ready for printing or preview: read, its notices
  // confirmed, checked and paginated; nullptr when any step stopped.
  std::shared_ptr<clsPrintBook> PrepareBook(const QString& fileName,
                                            std::shared_ptr<clsPrintBook> book,
                                            const QString& styleObjectId, bool debugLines,
                                            bool noDialog);
  // Raises Printing and queues the book unless a handler takes it over.
  bool HandOver(const std::shared_ptr<clsPrintBook>& book, const QString& fileName,
                const QString& deviceName, int32_t paperSize, int32_t copyCount,
                const QString& styleObjectId, bool debugLines);
  bool ConfirmPrintMessages(const clsPrintBook& book);
  bool CheckArea(clsPrintItem* area, PrintTarget& surface);
  bool PrintBook(std::shared_ptr<clsPrintBook> book, const QString& deviceName, int32_t paperSize,
                 int32_t copyCount, int32_t startPageIndex, int32_t endPageIndex);
  bool CheckNextPrint();
  bool SendBookToPrinter(clsPrintBook& book, const QString& deviceName, int32_t paperSize,
                         int32_t startPageIndex, int32_t endPageIndex);
  void mPrintTimer_Timer();
  void RearmPrintTimer();
  void DebugLine(const QString& text) const;

  bool debugMode_ = false;
  const PrintStyleLookup* styleData_ = nullptr;
  QList<clsPrintJob> printJobList_;
  bool printing_ = false;
  frmCommonTimer* printTimer_;
};

}  // namespace OrvikClient2
