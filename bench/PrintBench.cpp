// A result list of 5,000 lines in two columns: paginated and printed to a
// PDF through the print manager, against a reference that draws the same
// texts straight onto a PDF printer with one painter. The "ratio" counter is
// the book's time divided by the reference's, measured in the same run.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "bench/QtBenchmarkMain.h"
#include "platform/PrinterDevices.h"
#include "client/services/clsPrintBook.h"
#include "client/services/clsPrintItem.h"
#include "client/services/clsPrintManager.h"

namespace {

using namespace OrvikClient2;

constexpr int kLines = 5000;
const QString kFace = QStringLiteral("DejaVu Sans");

// One PDF printer writing to a file of its own.
class PdfPrinterDevices : public Platform::PrinterDevices {
 public:
  // The file name and margins are fixed once here, and each print job then goes to this same path.
  // With margins of zero the printable area is the whole page.
  explicit PdfPrinterDevices(const QString& path) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(path);
    printer_.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
  }
  QStringList DeviceNames() const override { return {QStringLiteral("PDF")}; }
  QString DefaultDeviceName() const override { return QStringLiteral("PDF"); }
  // The book prints on the printer's page as it stands; no paper is chosen.
  DriverPapers PapersOf(const QString&) const override { return {}; }
  // The pointer is to a member, so it is valid only while this object lives.
  QPrinter* CurrentPrinter() override { return &printer_; }
  // With a single device there is nothing to switch, so the index is ignored.
  void MakeCurrent(int) override {}

 private:
  QPrinter printer_{QPrinter::HighResolution};
};

std::shared_ptr<clsPrintItem> Item(OrvikPrintItemType type) {
  auto item = std::make_shared<clsPrintItem>();
  item->ItemType = type;
  // The builders below append through this list without testing it, so it has to exist, even if
  // empty, from the start.
  item->AreaItemList.emplace();
  return item;
}

// Positions and sizes are millimetres on the 210 by 297 page; the size of 10 is the one the
// reference scales down.
std::shared_ptr<clsPrintItem> Text(const QString& value, float left, float width,
                                   OrvikPrintAlignType align = opatLeft) {
  auto text = Item(opitText);
  text->Value = value;
  text->AreaLeft = left;
  text->AreaTop = 0.5f;
  text->AreaWidth = width;
  text->AreaHeight = 5;
  text->FontSize = 10;
  text->setFontName(kFace);
  text->TextAlign = align;
  text->TextOverFlow = optoftHidden;
  return text;
}

QString Name(int i) {
  return QStringLiteral("Runner %1 Lindqvist").arg(i);
}
QString Club(int i) {
  return QStringLiteral("Orienteering Club %1").arg(i % 97);
}
QString Time(int i) {
  return QStringLiteral("%1:%2:%3")
      .arg(1 + i / 3600)
      .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(i % 60, 2, 10, QLatin1Char('0'));
}

// A page-numbered A4 book: a list with a head and 5,000 lines of rank,
// name, club and time, flowing over two columns.
std::shared_ptr<clsPrintBook> ResultBook() {
  auto book = std::make_shared<clsPrintBook>();
  book->setPaperName(QStringLiteral("A4"));
  book->setPaperWidth(210);
  book->setPaperHeight(297);
  auto page = Item(opitStatic);
  page->AreaPositionTable = std::make_shared<PrintPositionTable>();
  auto whole = Item(opitArea);
  whole->AreaTarget = QStringLiteral("all");
  page->AreaPositionTable->Add(whole, QStringLiteral("all"));
  page->AreaItemList->append(Text(QStringLiteral("Results, page $p of $P"), 15, 180));
  book->StaticAreaTable().append(page);

  auto flow = Item(opitFlow);
  flow->AreaPositionTable = std::make_shared<PrintPositionTable>();
  auto area = Item(opitArea);
  area->AreaTarget = QStringLiteral("all");
  area->AreaLeft = 15;
  area->AreaTop = 20;
  area->AreaWidth = 180;
  area->AreaHeight = 260;
  // Two columns with a 6 mm gap leave (180 - 6) / 2 = 87 mm each. ReferencePrint has this width,
  // the area's top and the head's height written in as numbers, so a change here must be made
  // there too.
  area->AreaCols = 2;
  area->AreaColMargin = 6;
  flow->AreaPositionTable->Add(area, QStringLiteral("all"));
  auto list = Item(opitList);
  list->ListCanCollapse = true;
  list->ListHead = Item(opitListHead);
  list->ListHead->AreaHeight = 8;
  list->ListHead->AreaItemList->append(Text(QStringLiteral("H21E"), 0, 60));
  for (int i = 1; i <= kLines; ++i) {
    auto line = Item(opitLine);
    line->AreaHeight = 6;
    // The left offsets 0, 15, 88 and 150 are repeated in ReferencePrint; the last text ends at
    // 178, within the 180 mm width.
    line->AreaItemList->append(Text(QString::number(i), 0, 12, opatRight));
    line->AreaItemList->append(Text(Name(i), 15, 70));
    line->AreaItemList->append(Text(Club(i), 88, 60));
    line->AreaItemList->append(Text(Time(i), 150, 28, opatRight));
    list->AreaItemList->append(line);
  }
  flow->AreaItemList->append(list);
  book->FlowAreaTable().append(flow);
  return book;
}

// The same texts drawn with one painter, 43 lines a column, at the column scale.
void ReferencePrint(QPrinter& printer) {
  // The painter opens the document and its destructor ends it on return, so finishing the PDF
  // falls within the caller's timing.
  QPainter painter(&printer);
  const double pixelsPerMm = printer.resolution() / 25.4;
  const double scale = 87.0 / 180.0;
  QFont font(kFace);
  font.setPointSizeF(10 * scale);
  painter.setFont(font);
  // A line takes 6 * 87 / 180 = 2.9 mm, and 260 / 2.9 is cut down to 89 whole lines.
  const int perColumn = static_cast<int>(260 / (6 * scale));
  for (int i = 1; i <= kLines; ++i) {
    const int slot = (i - 1) % (2 * perColumn);
    if (i > 1 && slot == 0) printer.newPage();
    // 93 is the column width of 87 plus the gap of 6.
    const double x = 15 + (slot / perColumn) * 93.0;
    // 28 is the area's top of 20 plus the head's 8.
    const double y = 28 + (slot % perColumn) * 6 * scale;
    auto at = [&](double left) {
      return QPointF((x + left * scale) * pixelsPerMm, y * pixelsPerMm);
    };
    painter.drawText(at(0), QString::number(i));
    painter.drawText(at(15), Name(i));
    painter.drawText(at(88), Club(i));
    painter.drawText(at(150), Time(i));
  }
}

void BM_ResultListTwoColumnsToPdf(benchmark::State& state) {
  // Declared first so that it is destroyed last, after both printers that write into the folder.
  QTemporaryDir dir;
  PdfPrinterDevices devices(dir.filePath(QStringLiteral("book.pdf")));
  // Declared after the devices it refers to, so it ends before they do.
  Platform::ScopedPrinterDevices scope(devices);
  clsPrintManager manager;
  QPrinter reference(QPrinter::HighResolution);
  reference.setOutputFormat(QPrinter::PdfFormat);
  reference.setOutputFileName(dir.filePath(QStringLiteral("reference.pdf")));
  double bookSeconds = 0;
  double referenceSeconds = 0;
  int pages = 0;
  for (auto _ : state) {
    // The book's span includes building its items as well as paginating and printing. Google
    // Benchmark's own time covers both prints, which is why the two spans are clocked by hand.
    const auto start = std::chrono::steady_clock::now();
    auto book = ResultBook();
    // Printing is tried only if pagination succeeded; either failure ends the run before any
    // counter is set.
    if (!book->CreatePages() || !manager.PrintPages(book, QStringLiteral("PDF"), 0, 1, 1, 99999)) {
      state.SkipWithError("the book did not print");
      return;
    }
    pages = book->PageCount();
    const auto middle = std::chrono::steady_clock::now();
    ReferencePrint(reference);
    const auto end = std::chrono::steady_clock::now();
    bookSeconds += std::chrono::duration<double>(middle - start).count();
    referenceSeconds += std::chrono::duration<double>(end - middle).count();
  }
  state.counters["pages"] = pages;
  // Both sums cover the same iterations, so their quotient needs no averaging.
  state.counters["ratio"] = referenceSeconds > 0 ? bookSeconds / referenceSeconds : 0;
}
BENCHMARK(BM_ResultListTwoColumnsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Drawing text with QPainter and QFont needs a GUI application object, which the plain
// QCoreApplication main does not provide.
ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
