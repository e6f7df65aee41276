#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <algorithm>
#include <memory>

#include "client/services/clsPrintBook.h"
#include "client/services/clsPrintItem.h"
#include "support/PdfProbes.h"

// Small books for the drawing tests, and probes of what was drawn: pixels
// of a preview (96 dots an inch) or of a printed PDF page rendered by
// pdftoppm, addressed in millimetres of the page.
namespace PrintTestBooks {

using OrvikClient2::clsPrintBook;
using OrvikClient2::clsPrintItem;
using OrvikClient2::OrvikPrintItemType;

// The face every measuring test pins (Latin), and the CJK one.
inline const QString kLatinFace = QStringLiteral("DejaVu Sans");
inline const QString kJapaneseFace = QStringLiteral("IPAGothic");

// A list of `lines` lines of 10 mm, each saying "Line n", in a flow of one
// 250 mm column: 25 lines a page.
inline QString ListDocument(int lines, const QString& extra = QString()) {
  QString document = QStringLiteral(
      "<orvik version=\"2.2\"><print><paper name=\"A4\" width=\"210\" height=\"297\"/>%1"
      "<static><area target=\"all\"/>"
      "<text top=\"5\" left=\"10\" width=\"150\" height=\"8\" font-face=\"DejaVu Sans\" "
      "font-size=\"12\">Page $p of $P</text></static>"
      "<flow><area target=\"all\" top=\"30\" left=\"10\" width=\"190\" height=\"250\"/>"
      "<list><lines>");
  document = document.arg(extra);
  for (int i = 1; i <= lines; ++i)
    document += QStringLiteral(
                    "<line height=\"10\"><text left=\"0\" width=\"100\" height=\"8\" "
                    "font-face=\"DejaVu Sans\" font-size=\"12\">Line %1</text></line>")
                    .arg(i);
  return document + QStringLiteral("</lines></list></flow></print></orvik>");
}

inline std::shared_ptr<clsPrintItem> NewItem(OrvikPrintItemType type) {
  auto item = std::make_shared<clsPrintItem>();
  item->ItemType = type;
  return item;
}

inline std::shared_ptr<clsPrintItem> Text(const QString& value, float left, float top, float width,
                                          float height, float fontSize = 12, bool formed = false) {
  auto item = NewItem(formed ? OrvikClient2::opitFormedText : OrvikClient2::opitText);
  item->Value = value;
  item->AreaLeft = left;
  item->AreaTop = top;
  item->AreaWidth = width;
  item->AreaHeight = height;
  item->FontSize = fontSize;
  item->setFontName(kLatinFace);
  item->FontWidth = 100;
  item->FontHeight = 100;
  item->TextOrientation = OrvikClient2::opotLandscape;
  return item;
}

inline std::shared_ptr<clsPrintItem> FormedText(const QString& value, float left, float top,
                                                float width, float height, float fontSize = 12) {
  return Text(value, left, top, width, height, fontSize, true);
}

inline std::shared_ptr<clsPrintItem> Border(float x1, float y1, float x2, float y2, float width) {
  auto item = NewItem(OrvikClient2::opitBorder);
  item->X1 = x1;
  item->Y1 = y1;
  item->X2 = x2;
  item->Y2 = y2;
  item->BorderWidth = width;
  return item;
}

// A paginated book of one page holding the items where they stand (a
// short paper keeps the previews small).
inline std::shared_ptr<clsPrintBook> PageOf(const OrvikClient2::PrintItemList& items,
                                            float width = 210, float height = 150) {
  auto book = std::make_shared<clsPrintBook>();
  book->setPaperName(QStringLiteral("A4"));
  book->setPaperWidth(width);
  book->setPaperHeight(height);
  auto set = NewItem(OrvikClient2::opitStatic);
  set->AreaItemList = items;
  set->AreaPositionTable = std::make_shared<OrvikClient2::PrintPositionTable>();
  auto area = NewItem(OrvikClient2::opitArea);
  area->AreaTarget = QStringLiteral("all");
  area->AreaCols = 1;
  set->AreaPositionTable->Add(area, QStringLiteral("all"));
  book->StaticAreaTable().append(set);
  book->CreatePages();
  return book;
}

// Pixels of a preview at `ratio`, addressed in page millimetres.
struct Preview {
  QImage image;
  double ratio = 1;

  double Pixels(double millimetres) const { return millimetres * ratio * 56.7 / 15.0; }
  bool InkAt(double x, double y) const {
    return image.pixel(static_cast<int>(Pixels(x)), static_cast<int>(Pixels(y))) !=
           qRgb(255, 255, 255);
  }
};

inline Preview PreviewOf(clsPrintBook& book, float ratio = 2, int page = 1) {
  Preview preview;
  preview.ratio = ratio;
  book.DrawPreview(preview.image, page, ratio);
  return preview;
}

using TestSupport::InkBounds;
using TestSupport::PdfPageTexts;
using TestSupport::RenderPdfPage;

}  // namespace PrintTestBooks
