// Printing and previewing books: preparing a book, the print queue and
// sending a book to the printer.
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

#include "client/services/ClientErrorBox.h"
#include "client/services/PrintStepFailure.h"
#include "client/services/PrintTarget.h"
#include "platform/PrinterDevices.h"
#include "client/services/basPrintManager.h"
#include "client/services/clsPrintBook.h"
#include "client/services/clsPrintItem.h"
#include "client/services/clsPrintManager.h"
#include "client/services/frmCommonTimer.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

// The pause between two print jobs.
constexpr int16_t kNextJobIntervalMs = 1000;
// The last page of every book: PrintXmlFile prints the whole book.
constexpr int32_t kLastPage = 99999;

QString NoticeTitle() {
  return Common::basCommonFunction::GetResourceText(QStringLiteral("RES_LABEL_PRINT_NOTICE"));
}

}  // namespace

void clsPrintManager::DebugLine(const QString& text) const {
  if (debugMode_) Common::basCommonFunction::WriteDebugLog(text);
}

// Works in two stages: PrepareBook gets a paginated book, HandOver offers it to the Printing
// handlers and then to the queue. PrintProcessFinish also follows when the preparation stopped, so
// listeners can pair it with the start.
bool clsPrintManager::PrintXmlFile(const QString& FileName,
                                   std::shared_ptr<clsPrintBook> aPrintBook,
                                   const QString& DeviceName, int32_t PaperSize, int32_t CopyCount,
                                   const QString& StyleObjectId, bool noDialog) {
  DebugLine(QStringLiteral("clsPrintManager - PrintXmlFile - PrintProcessStart,") + FileName);
  emit PrintProcessStart();
  bool result = false;
  if (const auto book = PrepareBook(FileName, std::move(aPrintBook), StyleObjectId, true, noDialog))
    result = HandOver(book, FileName, DeviceName, PaperSize, CopyCount, StyleObjectId, true);
  emit PrintProcessFinish();
  return result;
}

bool clsPrintManager::PreviewXmlFile(const QString& FileName,
                                     std::shared_ptr<clsPrintBook> aPrintBook,
                                     const QString& DeviceName, int32_t PaperSize,
                                     int32_t CopyCount, const QString& StyleObjectId) {
  bool result = false;
  try {
    emit PrintProcessStart();
    if (const auto book =
            PrepareBook(FileName, std::move(aPrintBook), StyleObjectId, false, false)) {
      // The handler gets these by reference and may change printer, paper and copies; the printing
      // below uses what it leaves in them. The caller's own values stay untouched.
      QString deviceName = DeviceName;
      int32_t paperSize = PaperSize;
      int32_t copyCount = CopyCount;
      bool executePrint = false;
      QString targetPage;
      emit ShowPreview(book, deviceName, paperSize, copyCount, executePrint, targetPage);
      if (executePrint)
        result = HandOver(book, FileName, deviceName, paperSize, copyCount, StyleObjectId, false);
    }
  } catch (const Platform::RuntimeError& error) {
    ShowClientError(QStringLiteral("PreviewXmlFile"), error.description());
    result = false;
  }
  // Stands after the catch so that a failure reported above still closes the process for
  // listeners.
  emit PrintProcessFinish();
  return result;
}

bool clsPrintManager::PrintPages(std::shared_ptr<clsPrintBook> PrintBookObject,
                                 const QString& DeviceName, int32_t PaperSize, int32_t CopyCount,
                                 int32_t StartPageIndex, int32_t EndPageIndex) {
  return PrintBook(std::move(PrintBookObject), DeviceName, PaperSize, CopyCount, StartPageIndex,
                   EndPageIndex);
}

// The order of steps matters: notices come first, so that a refused book costs no measuring, and
// CheckBook comes before CreatePages because breaking texts changes the items and heights the
// pages are made from.
std::shared_ptr<clsPrintBook> clsPrintManager::PrepareBook(const QString& fileName,
                                                           std::shared_ptr<clsPrintBook> book,
                                                           const QString& styleObjectId,
                                                           bool debugLines, bool noDialog) {
  // A book that was passed in wins over the file; `fileName` then serves only the debug lines.
  if (!book) book = ParseXmlFile(fileName, styleObjectId);
  if (!book) return nullptr;
  if (!book->MessageTable().isEmpty()) {
    // A notice wants the operator's answer; unattended, the book waits for one.
    if (noDialog) {
      DebugLine(QStringLiteral("clsPrintManager - PrintXmlFile - NoticeNotPrinted,") + fileName);
      return nullptr;
    }
    if (!ConfirmPrintMessages(*book)) return nullptr;
  }
  if (debugLines)
    DebugLine(QStringLiteral("clsPrintManager - PrintXmlFile - PrintDataCreating,") + fileName);
  emit PrintDataCreating();
  // CreatePages runs only after a successful check. On either failure PrintDataCreating has been
  // raised without a PrintDataCreated after it.
  if (!CheckBook(*book) || !book->CreatePages()) return nullptr;
  if (debugLines)
    DebugLine(QStringLiteral("clsPrintManager - PrintXmlFile - PrintDataCreated,") + fileName);
  emit PrintDataCreated();
  return book;
}

bool clsPrintManager::HandOver(const std::shared_ptr<clsPrintBook>& book, const QString& fileName,
                               const QString& deviceName, int32_t paperSize, int32_t copyCount,
                               const QString& styleObjectId, bool debugLines) {
  if (debugLines)
    DebugLine(QStringLiteral("clsPrintManager - PrintXmlFile - Printing,") + fileName);
  bool cancelPrint = false;
  bool doneFlag = false;
  emit Printing(book, styleObjectId, cancelPrint, doneFlag);
  // A handler that cancels has taken the job over: nothing is queued, Printed is not raised, and
  // its DoneFlag becomes the result.
  if (cancelPrint) return doneFlag;
  // The large last page is cut to the real count in SendBookToPrinter, so a book of 12 pages
  // prints 1 to 12. True can also mean that the job waits behind one now printing.
  if (!PrintBook(book, deviceName, paperSize, copyCount, 1, kLastPage)) return false;
  if (debugLines) DebugLine(QStringLiteral("clsPrintManager - PrintXmlFile - Printed,") + fileName);
  emit Printed(book, styleObjectId);
  return true;
}

// Goes through the notices in table order and stops at the first that forbids printing or is not
// answered with Yes. An empty table confirms at once.
bool clsPrintManager::ConfirmPrintMessages(const clsPrintBook& book) {
  Platform::Prompt& prompt = Platform::Prompt::Current();
  for (const auto& notice : book.MessageTable()) {
    Platform::Prompt::Message message;
    message.title = NoticeTitle();
    // Such a notice leaves no choice: it is shown without a question, and the notices after it are
    // not reached.
    if (notice->CancelPrint) {
      message.text = notice->Value;
      message.icon = Platform::Prompt::Icon::Exclamation;
      prompt.ShowMessage(message);
      return false;
    }
    message.text =
        notice->Value + QStringLiteral("\r\n") +
        Common::basCommonFunction::GetResourceText(QStringLiteral("RES_MESSAGE_PRINT_NOTICE"));
    message.icon = Platform::Prompt::Icon::Question;
    message.buttons = Platform::Prompt::Buttons::YesNo;
    // Preselects the second button, so that printing needs a deliberate Yes.
    message.defaultButton = 2;
    // Anything but Yes counts as a refusal.
    if (prompt.ShowMessage(message) != Platform::Prompt::Answer::Yes) return false;
  }
  return true;
}

// The job goes to the end of the queue while CheckNextPrint takes the oldest, so with jobs already
// waiting the result belongs to the job taken, not necessarily to this one.
bool clsPrintManager::PrintBook(std::shared_ptr<clsPrintBook> book, const QString& deviceName,
                                int32_t paperSize, int32_t copyCount, int32_t startPageIndex,
                                int32_t endPageIndex) {
  DebugLine(QStringLiteral("clsPrintManager - PrintBook - CreatePrintJob"));
  printJobList_.append(
      {std::move(book), deviceName, paperSize, copyCount, startPageIndex, endPageIndex});
  return CheckNextPrint();
}

// CheckNextPrint switches the timer off on entry, so each arming leads to one further check, not
// to a steady tick.
void clsPrintManager::RearmPrintTimer() {
  printTimer_->setTimerInterval(kNextJobIntervalMs);
  printTimer_->setTimerEnabled(true);
}

// Both a new request and the timer come through here. A call prints at most one job with all its
// copies, then arms the timer for the next.
bool clsPrintManager::CheckNextPrint() {
  DebugLine(QStringLiteral("clsPrintManager - PrintBook - CheckNextPrint"));
  printTimer_->setTimerEnabled(false);
  // A second call can arrive during a job, because SendBookToPrinter processes events between
  // pages and signal handlers may ask for more printing. The new job stays in the list, and the
  // timer looks again later.
  if (printing_) {
    DebugLine(QStringLiteral("clsPrintManager - CheckNextPrint - Skip"));
    RearmPrintTimer();
    return true;
  }
  // The timer stays off here, so an empty queue comes to rest until PrintBook adds a job.
  if (printJobList_.isEmpty()) return false;
  printing_ = true;
  // The destructor clears the flag on every way out, exceptions included. A flag left set would
  // make all later calls skip and the queue would stand still.
  struct PrintingFlag {
    bool& flag;
    ~PrintingFlag() { flag = false; }
  } clearAfterwards{printing_};
  DebugLine(QStringLiteral("clsPrintManager - CheckNextPrint - Print"));
  // The job leaves the list before it prints, so a failed job is not tried again and requests
  // arriving meanwhile can append freely.
  const clsPrintJob job = printJobList_.takeFirst();
  DebugLine(QStringLiteral("clsPrintManager - CheckNextPrint - Job waiting:") +
            QString::number(printJobList_.size()));
  const int32_t copies = job.CopyCount < 1 ? 1 : job.CopyCount;
  bool result = false;
  // Each copy is a full run over the page range as its own printer document. The first failure
  // drops the remaining copies, and a job without a book fails at once.
  for (int32_t copy = 0; copy < copies; ++copy) {
    result = job.BookObject && SendBookToPrinter(*job.BookObject, job.DeviceName, job.PaperSize,
                                                 job.StartPageIndex, job.EndPageIndex);
    if (!result) break;
  }
  // Armed after a failure too, so one bad job does not hold up those behind it. If nothing waits,
  // the next check finds the list empty and stops.
  RearmPrintTimer();
  return result;
}

void clsPrintManager::mPrintTimer_Timer() {
  try {
    CheckNextPrint();
  } catch (...) {
    // A job that fails here has shown its own message; the queue goes on.
  }
}

// Prints the range as one document. Failures thrown as RuntimeError end in the box below and a
// false result, which makes CheckNextPrint give up the remaining copies.
bool clsPrintManager::SendBookToPrinter(clsPrintBook& book, const QString& deviceName,
                                        int32_t paperSize, int32_t startPageIndex,
                                        int32_t endPageIndex) {
  // Lives outside the try block so that the error lines can tell which item was being drawn.
  const clsPrintItem* drawing = nullptr;
  QPainter painter;
  try {
    DebugLine(QStringLiteral("clsPrintManager - SendBookToPrinter - SetDevice,DeviceName = ") +
              deviceName);
    // The steps build on each other: the printer is selected before it is fetched, and InitPrinter
    // sets it up before margins and sizes are read and the painter begins.
    basPrintManager::SelectPrinter(deviceName);
    QPrinter* printer = Platform::PrinterDevices::Current().CurrentPrinter();
    if (!printer) FailPrintStep(QStringLiteral("No printer is installed"));
    book.InitPrinter(*printer, paperSize);
    const int32_t marginLeft = basPrintManager::GetPrinterMarginLeft();
    const int32_t marginTop = basPrintManager::GetPrinterMarginTop();

    float scale = 1.0f;
    int32_t printerWidth = 0;
    int32_t printerHeight = 0;
    if (paperSize > 0) {
      printerWidth = basPrintManager::GetPrinterPaperWidth();
      printerHeight = basPrintManager::GetPrinterPaperHeight();
      // Without both sizes the book cannot be fitted to the paper.
      if (!(book.PaperWidth() > 0 && book.PaperHeight() > 0))
        FailPrintStep(QStringLiteral("The print has no paper size to fit to the printer's paper"));
      if (printerWidth <= 0 || printerHeight <= 0)
        FailPrintStep(QStringLiteral("The printer does not tell the size of its paper"));
      const float widthRatio = static_cast<float>(printerWidth) / book.PaperWidth();
      const float heightRatio = static_cast<float>(printerHeight) / book.PaperHeight();
      // The smaller ratio lets both sides fit. A book of 210 x 297 on paper of 148 x 210 has
      // ratios of about 0.705 and 0.707 and is drawn at 0.705; larger paper gives a scale above 1.
      scale = heightRatio <= widthRatio ? heightRatio : widthRatio;
    }
    const QPageLayout layout = printer->pageLayout();
    DebugLine(QStringLiteral("clsPrintManager - SendBookToPrinter - PrinterInfo,") +
              QStringLiteral(" Printer.DeviceName=") + printer->printerName() +
              QStringLiteral(" Printer.PaperSize=") +
              QString::number(layout.pageSize().windowsId()) +
              QStringLiteral(" Printer.Orientation=") +
              QString::number(layout.orientation() == QPageLayout::Portrait ? 1 : 2) +
              QStringLiteral(" wPaperWidth=") + QString::number(printerWidth) +
              QStringLiteral(" wPaperHeight=") + QString::number(printerHeight) +
              QStringLiteral(" wMarginLeft=") + QString::number(marginLeft) +
              QStringLiteral(" wMarginTop=") + QString::number(marginTop) +
              QStringLiteral(" wPaperChangeRatio=") + QString::number(scale));

    const int32_t pageCount = book.PageCount();
    // An end of 99999 becomes 12 for a book of 12 pages. When the start lies beyond the end, the
    // loop makes no pass, no document is started and the result is true.
    const int32_t endPage = std::min(endPageIndex, pageCount);
    const int32_t rangeCount = endPage - startPageIndex + 1;
    for (int32_t page = startPageIndex; page <= endPage; ++page) {
      // The signals count within the range: for pages 3 to 5, page 4 is reported as 2 of 3.
      const int32_t place = page - startPageIndex + 1;
      DebugLine(QStringLiteral("clsPrintManager - SendBookToPrinter - PrintPageStart,") +
                QString::number(page));
      emit PrintPageStart(place, rangeCount);
      // Checked before the painter begins, so a start of 0 fails without opening a document, and
      // before `page - 1` is used as an index.
      if (page < 1) FailPrintStep(QStringLiteral("The print has no page %1").arg(page));
      // Begins once, on the first page; this also opens the first sheet, so newPage is needed only
      // between pages.
      if (!painter.isActive() && !painter.begin(printer))
        FailPrintStep(QStringLiteral("The printer cannot start a document"));
      const clsPrintBook::Page& items = book.PageTable().at(page - 1);
      DebugLine(QStringLiteral("clsPrintManager - SendBookToPrinter - PrintItems,") +
                QString::number(items.size()));
      PrintTarget target(painter, false);
      for (const auto& item : items) {
        drawing = item.get();
        // The item gets the book's own page number and page count, not the place within the range
        // that the signals report.
        book.DrawItem(*item, target, scale, pageCount, page, static_cast<float>(marginLeft),
                      static_cast<float>(marginTop));
      }
      // Cleared so that a failure in changing the page is not logged against the last item drawn.
      drawing = nullptr;
      // Ending the painter closes the document; a newPage after the last page would add an empty
      // sheet.
      if (page == endPage) {
        painter.end();
      } else if (!printer->newPage()) {
        FailPrintStep(QStringLiteral("The printer cannot start a new page"));
      }
      emit PrintPageFinish(place, rangeCount);
      DebugLine(QStringLiteral("clsPrintManager - SendBookToPrinter - PrintPageFinish,") +
                QString::number(page));
      // Lets windows repaint and timers run during a long print while user input waits. The print
      // timer may fire here; the printing flag then keeps a second job from starting.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    book.ReleaseWorkForm();
    return true;
  } catch (const Platform::RuntimeError& error) {
    DebugLine(QStringLiteral("clsPrintManager - SendBookToPrinter - Error,Description = ") +
              error.description());
    // Empty when the failure came before or between the items, for example while the printer was
    // being chosen.
    if (drawing) {
      DebugLine(QStringLiteral("clsPrintManager - SendBookToPrinter - Error,ItemType = ") +
                QString::number(drawing->ItemType));
      DebugLine(QStringLiteral("clsPrintManager - SendBookToPrinter - Error,Value = ") +
                drawing->Value);
    }
    book.ReleaseWorkForm();
    ShowClientError(QStringLiteral("SendBookToPrinter"), error.description());
    // A failure may come before the painter has begun or after it has ended, so it is ended only
    // while active.
    if (painter.isActive()) painter.end();
    return false;
  }
}

}  // namespace OrvikClient2
