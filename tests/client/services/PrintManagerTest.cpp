/*
 * Runs print jobs through clsPrintManager from XML text to a PDF file and checks what each run
 * raised, asked and drew. Document writes the XML to a temporary folder, the manager parses,
 * checks and paginates it, and a fake printer writes out.pdf, which is read back as page texts or
 * pixels. Signals collect in events and pages, and messages to the user land in a scripted prompt.
 * Time passes only when a test advances the test clock, so the one second wait between queued jobs
 * can be stepped exactly. Tests that print more than once clear the lists they compare between
 * runs.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "FakePrinterDevices.h"
#include "PrintTestBooks.h"
#include "client/services/clsPrintBook.h"
#include "client/services/clsPrintManager.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"

namespace {

using namespace OrvikClient2;
using namespace PrintTestBooks;
namespace paper = Platform::PrinterPaper;
using Answer = Platform::Prompt::Answer;

// Each test gets a fresh fixture, so the folder, clock, prompt, printers and manager start empty.
// Members are built from top to bottom and destroyed in reverse: every Scoped object stands after
// the object it installs and is gone before it, and dir precedes printers because the PDF path is
// taken from it. The manager comes after the scopes, so it is built and destroyed while the fakes
// are in place.
class PrintManagerTest : public ::testing::Test {
 protected:
  InstalledTexts texts;
  Platform::TestClock clock;
  Platform::ScopedClock clockScope{clock};
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  QTemporaryDir dir;
  FakePrinterDevices printers{{
                                  {QStringLiteral("Office"), paper::kPaperA4, 300, {}, {}},
                                  {QStringLiteral("Letter"), paper::kPaperA4, 300, {}, {}},
                              },
                              dir.filePath(QStringLiteral("out.pdf"))};
  Platform::ScopedPrinterDevices printerScope{printers};
  clsPrintManager manager;
  QStringList events;
  // Place in the range and range size of each printed page, and the page
  // count of each document started.
  QList<QPair<int, int>> pages;

  // Records signals in the order they are raised. The four without arguments share a table of
  // member pointers and names; Printing and Printed carry arguments and need their own lambdas,
  // which leave the flags of Printing untouched so that the job goes on. PrintPageStart goes to
  // pages alone, so the expected event lists hold no entry for each page.
  void SetUp() override {
    const std::pair<void (clsPrintManager::*)(), const char*> plain[] = {
        {&clsPrintManager::PrintProcessStart, "ProcessStart"},
        {&clsPrintManager::PrintDataCreating, "DataCreating"},
        {&clsPrintManager::PrintDataCreated, "DataCreated"},
        {&clsPrintManager::PrintProcessFinish, "ProcessFinish"},
    };
    for (const auto& [signal, name] : plain) {
      const QString event = QString::fromLatin1(name);
      QObject::connect(&manager, signal, [this, event] { events << event; });
    }
    QObject::connect(&manager, &clsPrintManager::Printing,
                     [this](const auto&, const QString&, bool&, bool&) { events << "Printing"; });
    QObject::connect(&manager, &clsPrintManager::Printed,
                     [this](const auto&, const QString&) { events << "Printed"; });
    QObject::connect(&manager, &clsPrintManager::PrintPageStart,
                     [this](int32_t index, int32_t count) { pages << qMakePair(index, count); });
  }

  // Writes the XML as UTF-8 and returns its path. Opening for writing truncates, so a second call
  // with the default name replaces the earlier print.xml; a test may do this once the earlier book
  // is parsed. The file closes when the function returns, so its content is complete before the
  // manager reads it.
  QString Document(const QString& xml, const QString& name = QStringLiteral("print.xml")) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(xml.toUtf8());
    return path;
  }

  QString Pdf() const { return dir.filePath(QStringLiteral("out.pdf")); }

  // A paginated book of the document.
  std::shared_ptr<clsPrintBook> Book(const QString& xml) {
    // Parse, check and paginate run in this order, and the && stops at the first step that fails.
    // A failure is reported but does not end the test, and the book is returned even if it is
    // null.
    std::shared_ptr<clsPrintBook> book = manager.ParseXmlFile(Document(xml), QString());
    EXPECT_TRUE(book && manager.CheckBook(*book) && book->CreatePages());
    return book;
  }
};

TEST_F(PrintManagerTest, ADocumentWithoutPrintEndsQuietly) {
  // The root element has no print part, so there is no book to make: the call returns false, the
  // start and finish events still come as a pair, and no error is shown.
  EXPECT_FALSE(manager.PrintXmlFile(Document(QStringLiteral("<orvik/>")), nullptr,
                                    QStringLiteral("Office"), 0, 1, QString()));
  EXPECT_EQ(events, (QStringList{"ProcessStart", "ProcessFinish"}));
  EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(PrintManagerTest, PrintingAWholeBookRaisesItsEventsAndPrintsEveryPage) {
  ASSERT_TRUE(manager.PrintXmlFile(Document(ListDocument(30)), nullptr, QStringLiteral("Office"), 0,
                                   1, QStringLiteral("STYLE")));
  EXPECT_EQ(events, (QStringList{"ProcessStart", "DataCreating", "DataCreated", "Printing",
                                 "Printed", "ProcessFinish"}));
  EXPECT_EQ(pages, (QList<QPair<int, int>>{{1, 2}, {2, 2}}));
  // This local list hides the fixture member of the same name for the rest of the test.
  const QStringList texts = PdfPageTexts(Pdf());
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts[0].contains(QStringLiteral("Page 1 of 2")));
  EXPECT_TRUE(texts[0].contains(QStringLiteral("Line 25")));
  EXPECT_TRUE(texts[1].contains(QStringLiteral("Page 2 of 2")));
  EXPECT_TRUE(texts[1].contains(QStringLiteral("Line 30")));
  EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(PrintManagerTest, NoticesAreConfirmedBeforeTheBookIsMade) {
  // Each row gives the notices, the queued answers, how many notices must be shown and whether the
  // book prints. A cancelling notice or a No ends the run, so the second notice of the first two
  // rows is never shown; with two Yes answers both appear and the book prints.
  const struct {
    const char* notices;
    QList<Answer> answers;
    int shown;
    bool printed;
  } cases[] = {
      {"<message cancel-print=\"true\">Stop</message><message>Later</message>", {}, 1, false},
      {"<message>First</message><message>Second</message>", {Answer::No}, 1, false},
      {"<message>First</message><message>Second</message>", {Answer::Yes, Answer::Yes}, 2, true},
      // Only exactly "true" cancels.
      {"<message cancel-print=\"TRUE\">Careful</message>", {Answer::Yes}, 1, true},
  };
  for (const auto& c : cases) {
    // A prompt for each case, installed over the fixture's one until the end of the loop body, so
    // that records and unused answers do not carry over to the next case.
    Platform::ScriptedPrompt answers;
    Platform::ScopedPrompt scope(answers);
    for (Answer answer : c.answers) answers.QueueAnswer(answer);
    events.clear();
    const bool printed =
        manager.PrintXmlFile(Document(ListDocument(2, QString::fromUtf8(c.notices))), nullptr,
                             QStringLiteral("Office"), 0, 1, QString());
    EXPECT_EQ(printed, c.printed) << c.notices;
    // An assertion that ends the test, because first() on an empty list would be invalid.
    ASSERT_EQ(answers.Records().size(), c.shown) << c.notices;
    const auto& first = answers.Records().first().message;
    EXPECT_EQ(first.title, QStringLiteral("Print notice"));
    // The same exact spelling decides here which notice to expect, so the row with TRUE goes to
    // the question branch.
    if (QByteArray(c.notices).contains("cancel-print=\"true\"")) {
      EXPECT_EQ(first.icon, Platform::Prompt::Icon::Exclamation);
      EXPECT_EQ(first.text, QStringLiteral("Stop"));
    } else {
      EXPECT_EQ(first.icon, Platform::Prompt::Icon::Question);
      EXPECT_EQ(first.buttons, Platform::Prompt::Buttons::YesNo);
      EXPECT_EQ(first.defaultButton, 2);
      EXPECT_TRUE(first.text.endsWith(QStringLiteral("\r\nDo you want to print?")));
    }
    // DataCreating is raised only if the notices let the job through, which shows that they are
    // asked before any data are made.
    EXPECT_EQ(events.contains(QStringLiteral("DataCreating")), c.printed) << c.notices;
    // Moves past the second after which the manager looks at its queue, so that no tick is left
    // over for the next case.
    clock.Advance(1000);
  }
}

// Nobody stands at an unattended printer to answer a notice: the book is
// not printed and nothing is asked; a book without notices prints.
TEST_F(PrintManagerTest, UnattendedPrintingAsksNothing) {
  // The last argument, true, asks for unattended printing. The notice is an ordinary one that a
  // Yes would pass in the attended case; here it alone is enough to refuse the job.
  EXPECT_FALSE(manager.PrintXmlFile(
      Document(ListDocument(2, QStringLiteral("<message>Check the card</message>"))), nullptr,
      QStringLiteral("Office"), 0, 1, QString(), true));
  EXPECT_FALSE(events.contains(QStringLiteral("DataCreating")));
  clock.Advance(1000);
  EXPECT_TRUE(manager.PrintXmlFile(Document(ListDocument(2, QString())), nullptr,
                                   QStringLiteral("Office"), 0, 1, QString(), true));
  // Checked once at the end, so it covers the refused run as well as the printed one.
  EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(PrintManagerTest, APrintingHandlerCanTakeTheJobOver) {
  // The fixture's Printing handler was connected first and runs first; this one then sets both
  // flags through the references. The manager reads them after the signal returns: nothing is
  // printed, yet PrintXmlFile reports true because the job counts as done.
  QObject::connect(&manager, &clsPrintManager::Printing,
                   [](const auto&, const QString&, bool& cancel, bool& done) {
                     cancel = true;
                     done = true;
                   });
  EXPECT_TRUE(manager.PrintXmlFile(Document(ListDocument(3)), nullptr, QStringLiteral("Office"), 0,
                                   1, QString()));
  EXPECT_FALSE(events.contains(QStringLiteral("Printed")));
  EXPECT_TRUE(pages.isEmpty());
  // The folder is new for this test, so the file can exist only if this job wrote it.
  EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PrintManagerTest, APreviewPrintsOnlyWhenItsHandlerAsks) {
  const QString document = Document(ListDocument(3));
  std::shared_ptr<clsPrintBook> shown;
  bool execute = false;
  // The handler receives device, copies and the print flag by reference, and what it writes there
  // is what the manager goes on with. It runs once for each PreviewXmlFile call and takes its
  // decision from execute, which the test changes between the two calls.
  QObject::connect(&manager, &clsPrintManager::ShowPreview,
                   [&](const std::shared_ptr<clsPrintBook>& book, QString& device, int32_t&,
                       int32_t& copies, bool& executePrint, QString& targetPage) {
                     shown = book;
                     EXPECT_FALSE(executePrint);
                     EXPECT_TRUE(targetPage.isEmpty());
                     EXPECT_EQ(copies, 2);
                     executePrint = execute;
                     device = QStringLiteral("Letter");
                     copies = 1;
                   });
  // The handler leaves executePrint false, so the call returns false and no page starts, although
  // the book was made, paginated and shown. Three lines fit on one page.
  EXPECT_FALSE(
      manager.PreviewXmlFile(document, nullptr, QStringLiteral("Office"), 0, 2, QString()));
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->PageCount(), 1);
  EXPECT_EQ(events.last(), QStringLiteral("ProcessFinish"));
  EXPECT_TRUE(pages.isEmpty());

  execute = true;
  events.clear();
  // The call asks for Office and two copies, the handler answers Letter and one. One entry in
  // pages proves that its copy count won, since two copies of this one-page book would leave two
  // entries.
  EXPECT_TRUE(manager.PreviewXmlFile(document, nullptr, QStringLiteral("Office"), 0, 2, QString()));
  EXPECT_EQ(printers.currentName, QStringLiteral("Letter")) << "the device the handler chose";
  EXPECT_EQ(pages.size(), 1) << "the copies the handler chose";
  EXPECT_EQ(events, (QStringList{"ProcessStart", "DataCreating", "DataCreated", "Printing",
                                 "Printed", "ProcessFinish"}));
}

TEST_F(PrintManagerTest, PageRangesAndCopies) {
  auto book = Book(ListDocument(100));  // 4 pages
  ASSERT_EQ(book->PageCount(), 4);
  // An end far beyond the last page is cut to the book: 1 to 99999 prints the four pages and
  // reports a range size of 4.
  EXPECT_TRUE(manager.PrintPages(book, QStringLiteral("Office"), 0, 1, 1, 99999));
  EXPECT_EQ(pages, (QList<QPair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));

  pages.clear();
  clock.Advance(1000);
  // The signal counts within the range, the page text within the book: pages 3 to 4 are reported
  // as 1 of 2 and 2 of 2 but print as Page 3 of 4 and Page 4 of 4.
  EXPECT_TRUE(manager.PrintPages(book, QStringLiteral("Office"), 0, 1, 3, 4));
  EXPECT_EQ(pages, (QList<QPair<int, int>>{{1, 2}, {2, 2}}));
  const QStringList texts = PdfPageTexts(Pdf());
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts[0].contains(QStringLiteral("Page 3 of 4")));
  EXPECT_TRUE(texts[1].contains(QStringLiteral("Page 4 of 4")));

  // A copy count of 0 still prints once, and 3 prints the single page three times, each copy
  // raising its own PrintPageStart.
  for (const auto& [copies, printed] : {std::pair{0, 1}, std::pair{3, 3}}) {
    pages.clear();
    clock.Advance(1000);
    EXPECT_TRUE(manager.PrintPages(book, QStringLiteral("Office"), 0, copies, 2, 2));
    EXPECT_EQ(pages.size(), printed) << copies;
  }

  pages.clear();
  clock.Advance(1000);
  // An empty range is no error: the call returns true and shows no message.
  EXPECT_TRUE(manager.PrintPages(book, QStringLiteral("Office"), 0, 1, 3, 2));
  EXPECT_TRUE(pages.isEmpty()) << "a start after the end prints nothing";
  EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(PrintManagerTest, AJobAskedForWhilePrintingFollowsASecondAfterTheRunningOne) {
  auto first = Book(ListDocument(30));  // 2 pages
  auto second = Book(ListDocument(3));  // 1 page
  auto third = Book(ListDocument(80));  // 4 pages
  bool queuedAnswer = false;
  bool asked = false;
  // Asks for the second book from inside the first job, after its first page. The asked flag must
  // be set before the request: the second book also has a page with index 1, and without the flag
  // printing it would queue it again, and so on.
  QObject::connect(&manager, &clsPrintManager::PrintPageFinish, [&](int32_t index, int32_t) {
    if (asked || index != 1) return;
    asked = true;
    queuedAnswer = manager.PrintPages(second, QStringLiteral("Office"), 0, 1, 1, 99999);
    EXPECT_EQ(manager.PrintJobList().size(), 1) << "it waits in the queue";
  });
  // Returns after the first job alone. Its two pages are in the list and the second job still
  // waits for the clock.
  EXPECT_TRUE(manager.PrintPages(first, QStringLiteral("Office"), 0, 1, 1, 99999));
  EXPECT_TRUE(queuedAnswer) << "a request while printing is answered at once";
  EXPECT_EQ(pages, (QList<QPair<int, int>>{{1, 2}, {2, 2}}));

  pages.clear();
  // Steps to one millisecond before the queue is looked at, then over it, which pins the wait to
  // exactly 1000 ms.
  clock.Advance(999);
  EXPECT_TRUE(pages.isEmpty());
  clock.Advance(1);
  EXPECT_EQ(pages, (QList<QPair<int, int>>{{1, 1}})) << "one second after the running job";

  // With the queue empty the next tick finds nothing and the timer stays off.
  clock.Advance(1000);
  EXPECT_EQ(clock.ActiveTimerCount(), 0);

  // A request while idle prints the oldest waiting job first.
  asked = false;
  pages.clear();
  // Removes every handler of this signal, so that the first lambda does not queue a job of its own
  // once asked is false again.
  QObject::disconnect(&manager, &clsPrintManager::PrintPageFinish, nullptr, nullptr);
  // Only the two-page first book has a page 2 of 2, so the second job is queued at the end of that
  // job and not by the one-page or four-page books.
  QObject::connect(&manager, &clsPrintManager::PrintPageFinish, [&](int32_t index, int32_t count) {
    if (asked || count != 2 || index != 2) return;
    asked = true;
    manager.PrintPages(second, QStringLiteral("Office"), 0, 1, 1, 99999);
  });
  // Prints the first book and leaves the second one waiting, since the clock does not move. The
  // pages are then cleared so that only the next request counts.
  manager.PrintPages(first, QStringLiteral("Office"), 0, 1, 1, 99999);
  pages.clear();
  // The request puts the third book behind the waiting second one and prints the head of the queue
  // at once: one page now, and the third book's four pages at the next tick.
  EXPECT_TRUE(manager.PrintPages(third, QStringLiteral("Office"), 0, 1, 1, 99999));
  EXPECT_EQ(pages, (QList<QPair<int, int>>{{1, 1}}))
      << "the earlier job, not the one just asked for";
  pages.clear();
  clock.Advance(1000);
  EXPECT_EQ(pages.size(), 4);
}

TEST_F(PrintManagerTest, AForcedPaperScalesTheBookToFit) {
  const QString document = Document(QStringLiteral(
      "<orvik><print><paper name=\"A4\" width=\"210\" height=\"297\"/>"
      "<static><area target=\"all\"/><border x1=\"0\" y1=\"100\" x2=\"200\" y2=\"100\" "
      "border-width=\"0.5\"/></static></print></orvik>"));
  // Paper code 0 forces nothing. The rendered page has 10 pixels a millimetre, so the 210 x 297 mm
  // sheet is about 2100 x 2970 pixels and the line at 100 mm lies at y = 1000.
  ASSERT_TRUE(manager.PrintXmlFile(document, nullptr, QStringLiteral("Office"), 0, 1, QString()));
  QImage page = RenderPdfPage(Pdf());
  ASSERT_NEAR(page.width(), 2100, 2);
  ASSERT_NEAR(page.height(), 2970, 2);
  EXPECT_NE(page.pixel(1000, 1000), qRgb(255, 255, 255)) << "scale 1: the line at 100 mm";

  // Letter reads 216 x 279 mm: an A4 book prints at 279 / 297.
  clock.Advance(1000);
  // Code 1 forces Letter. The height is the tighter side, 279 / 297 = 0.939 against 216 / 210 =
  // 1.029, so the line moves from y = 1000 to 939 and its end from x = 2000 to about 1879, which
  // leaves 1900 white.
  ASSERT_TRUE(manager.PrintXmlFile(document, nullptr, QStringLiteral("Letter"), 1, 1, QString()));
  page = RenderPdfPage(Pdf());
  EXPECT_NEAR(page.width(), 2159, 2);
  EXPECT_EQ(page.pixel(1000, 1000), qRgb(255, 255, 255));
  EXPECT_NE(page.pixel(1000, 939), qRgb(255, 255, 255));
  EXPECT_EQ(page.pixel(1900, 939), qRgb(255, 255, 255)) << "200 mm scaled ends at 188 mm";
}

TEST_F(PrintManagerTest, ABookWithoutPaperSizeCannotBeFittedAndSaysSo) {
  // The paper has a height but no width. Parsing, checking and pagination accept that; only
  // fitting the book to a forced paper, here code 9 for A4, needs both sides.
  auto book = Book(QStringLiteral(
      "<orvik><print><paper name=\"A4\" height=\"297\"/>"
      "<static><area target=\"all\"/><text width=\"50\" height=\"8\">Hello</text></static>"
      "</print></orvik>"));
  EXPECT_FALSE(manager.PrintPages(book, QStringLiteral("Office"), 9, 1, 1, 99999));
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().first().startsWith(QStringLiteral("[SendBookToPrinter] ")));
  EXPECT_EQ(prompt.Records().first().message.title, QStringLiteral("Error"));
  // Without a forced paper the book prints on its own paper at scale 1.
  clock.Advance(1000);
  EXPECT_TRUE(manager.PrintPages(book, QStringLiteral("Office"), 0, 1, 1, 99999));
}

TEST_F(PrintManagerTest, OverflowingTextsBreakIntoLinesAndColumns) {
  auto book = manager.ParseXmlFile(
      Document(QStringLiteral(
          "<orvik><print><static><area target=\"all\"/>"
          "<text top=\"10\" left=\"5\" width=\"30\" height=\"8\" overflow=\"new-line\" "
          "font-face=\"DejaVu Sans\" font-size=\"12\">Orienteering results are printed</text>"
          "<formed-text top=\"10\" left=\"150\" width=\"10\" height=\"20\" overflow=\"new-line\" "
          "orientation=\"portrait\" valign=\"equal\" font-face=\"DejaVu Sans\" "
          "font-size=\"12\">ABCDEFG</formed-text>"
          "<formed-text top=\"60\" left=\"5\" width=\"30\" height=\"8\" overflow=\"new-line\" "
          "align=\"equal\" font-face=\"DejaVu Sans\" font-size=\"12\">Orienteering results"
          "</formed-text></static></print></orvik>")),
      QString());
  ASSERT_TRUE(book);
  // CheckBook does the breaking: it replaces an overflowing text with one item for each line or
  // column, so the items must be read after this call.
  ASSERT_TRUE(manager.CheckBook(*book));
  const auto& set = *book->StaticAreaTable().first();
  QList<std::shared_ptr<clsPrintItem>> lines, columns, formedLines;
  // Sorts the pieces by type and orientation, which keeps the three source texts apart: plain
  // text, the portrait formed text, and the formed text without an orientation, which comes out as
  // landscape. List order is kept, and the checks below rely on it.
  for (const auto& item : *set.AreaItemList) {
    if (item->ItemType == opitText) lines << item;
    if (item->ItemType == opitFormedText && item->TextOrientation == opotPortrate) columns << item;
    if (item->ItemType == opitFormedText && item->TextOrientation == opotLandscape)
      formedLines << item;
  }
  ASSERT_GE(lines.size(), 3);
  QString joined;
  for (int i = 0; i < lines.size(); ++i) {
    // Each line stands one text height, 8 mm, below the one before: 10, 18, 26 and so on.
    EXPECT_FLOAT_EQ(lines[i]->AreaTop, 10 + 8 * i);
    joined += lines[i]->Value;
  }
  // Joining the pieces gives back the whole text, so breaking loses no character, not even a space
  // at a line end.
  EXPECT_EQ(joined, QStringLiteral("Orienteering results are printed"));
  EXPECT_GE(set.AreaHeight, 10 + 8 * lines.size());

  // Columns of at most 20 mm of 12 pt characters: the next one a width to the left.
  ASSERT_GE(columns.size(), 2);
  EXPECT_FLOAT_EQ(columns[0]->AreaLeft, 150);
  EXPECT_FLOAT_EQ(columns[1]->AreaLeft, 140);
  EXPECT_EQ(columns[0]->TextValign, opvtEqual);
  EXPECT_EQ(columns.last()->TextValign, opvtTop) << "the last column is not spread";

  ASSERT_GE(formedLines.size(), 2);
  EXPECT_EQ(formedLines.first()->TextAlign, opatEqual);
  EXPECT_EQ(formedLines.last()->TextAlign, opatLeft) << "the last line is not spread";
}

TEST_F(PrintManagerTest, AFlowHoldingMoreThanListsFailsTheCheck) {
  auto book = manager.ParseXmlFile(
      Document(QStringLiteral("<orvik><print><flow><area target=\"all\" width=\"100\" "
                              "height=\"100\"/><text>Loose</text></flow></print></orvik>")),
      QString());
  // Parsing accepts the loose text in the flow; it is CheckBook that refuses it and shows one
  // message under its own name.
  ASSERT_TRUE(book);
  EXPECT_FALSE(manager.CheckBook(*book));
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().first().startsWith(QStringLiteral("[CheckBook] ")));
}

TEST_F(PrintManagerTest, FormedAndVerticalTextReachThePdf) {
  const QString document = Document(QStringLiteral(
      "<orvik><print><paper name=\"A4\" width=\"210\" height=\"297\"/>"
      "<static><area target=\"all\"/>"
      "<formed-text top=\"20\" left=\"20\" width=\"100\" height=\"15\" font-face=\"DejaVu Sans\" "
      "font-size=\"24\" font-width=\"50\">WIDE</formed-text>"
      "<formed-text top=\"50\" left=\"150\" width=\"15\" height=\"100\" font-face=\"IPAGothic\" "
      "font-size=\"24\" orientation=\"portrait\">AB</formed-text>"
      "<text top=\"200\" left=\"20\" width=\"5\" height=\"10\" font-face=\"DejaVu Sans\" "
      "font-size=\"24\">Clipped away</text>"
      "</static></print></orvik>"));
  ASSERT_TRUE(manager.PrintXmlFile(document, nullptr, QStringLiteral("Office"), 0, 1, QString()));
  const QImage page = RenderPdfPage(Pdf());
  // The search areas are in pixels, ten to a millimetre: x 200, y 200, 1000 x 150 is exactly the
  // 100 x 15 mm box of the first formed text at 20, 20 mm.
  const QRect across = InkBounds(page, QRect(200, 200, 1000, 150));
  ASSERT_FALSE(across.isNull());
  // "WIDE" at 24 pt is about 30 mm wide; at half width about 15 mm.
  EXPECT_GT(across.width(), 100);
  EXPECT_LT(across.width(), 220);
  // The box of the portrait text: 15 x 100 mm at 150, 50 mm.
  const QRect down = InkBounds(page, QRect(1500, 500, 150, 1000));
  ASSERT_FALSE(down.isNull());
  EXPECT_GT(down.height(), down.width()) << "the letters stand one under the other";
  // Not even the first letter fits the clipped text's 5 mm.
  EXPECT_TRUE(InkBounds(page, QRect(150, 1950, 1000, 200)).isNull());
  // Text that is clipped away entirely is no error and shows no message.
  EXPECT_TRUE(prompt.Records().isEmpty());
}

}  // namespace
