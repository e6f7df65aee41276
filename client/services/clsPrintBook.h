#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/services/PrintFontCache.h"
#include "client/services/clsPrintItem.h"

class QImage;
class QPrinter;

namespace OrvikClient2 {

class PrintTarget;
class PrintWorkSurface;

// How one formed text is drawn (the item after placement, in target
// millimetres; the stretch factors take the reference font's sizes to the
// target).
struct FormedTextRequest {
  QString text;
  double stretchX = 0;
  double stretchY = 0;
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  int32_t align = opatLeft;
  int32_t valign = opvtTop;
  int32_t orientation = opotLandscape;
  int32_t autoScale = otastNone;
  int32_t colour = 0;
  bool clip = false;
};

// The in-memory form of one print document: the paper, the static area sets
// that repeat on the pages their areas name, the flow area sets whose lists
// run over columns and pages, and the notices shown before printing.
// CreatePages turns them into pages, each an ordered list of items placed at
// absolute positions on the paper (millimetres from the top-left corner).
// Pagination never changes the tables, so a book can be paginated again.
class clsPrintBook {
 public:
  using Page = PrintItemList;

  // The size of the reference font at which formed text is measured.
  static constexpr double kReferenceFontSize = 450.0;

  clsPrintBook();
  ~clsPrintBook();
  clsPrintBook(const clsPrintBook&) = delete;
  clsPrintBook& operator=(const clsPrintBook&) = delete;

  // The printer set-up writes its debug lines while this is set.
  void setDebugMode(bool debugMode) { debugMode_ = debugMode; }
  bool DebugMode() const { return debugMode_; }

  // "A3", "A4", "A5", "B4", "B5", empty, or any other name for a custom size.
  QString PaperName() const { return paperName_; }
  void setPaperName(const QString& name) { paperName_ = name; }
  QString Orientation() const { return orientation_; }
  void setOrientation(const QString& orientation) { orientation_ = orientation; }
  float PaperWidth() const { return paperWidth_; }
  void setPaperWidth(float width) { paperWidth_ = width; }
  float PaperHeight() const { return paperHeight_; }
  void setPaperHeight(float height) { paperHeight_ = height; }
  // Kept with the paper settings; no step of the book reads them.
  int32_t Rows() const { return rows_; }
  void setRows(int32_t rows) { rows_ = rows; }
  bool Collapse() const { return collapse_; }
  void setCollapse(bool collapse) { collapse_ = collapse; }

  PrintItemList& StaticAreaTable() { return staticAreas_; }
  const PrintItemList& StaticAreaTable() const { return staticAreas_; }
  PrintItemList& FlowAreaTable() { return flowAreas_; }
  const PrintItemList& FlowAreaTable() const { return flowAreas_; }
  PrintItemList& MessageTable() { return messages_; }
  const PrintItemList& MessageTable() const { return messages_; }
  // The pages of the last run.
  const QList<Page>& PageTable() const { return pages_; }

  // Paginates. True when every flow area set is finished; false after the
  // error box (a broken set, or content that still waits after 1001 passes).
  bool CreatePages();
  int32_t PageCount() const { return static_cast<int32_t>(pages_.size()); }
  // The area of the set for page `pageNumber`; nullptr when it has none there.
  std::shared_ptr<clsPrintItem> GetAreaForPage(const clsPrintItem& areaSet,
                                               int32_t pageNumber) const;
  // Appends to `page` a clone of each item moved to (x, y) and scaled by
  // `scale`; a separator becomes a border down the block of height `height`.
  // False after the error box.
  bool PlaceItems(float x, float y, float height, float scale, int32_t pageNumber, Page& page,
                  const PrintItemList& items) const;

  // Sets the printer up for this book: the paper code `paperCode`, or for 0
  // or less the code of the paper name (a size of its own for an unknown
  // name), and the orientation. A paper the printer refuses raises
  // Platform::RuntimeError.
  void InitPrinter(QPrinter& printer, int32_t paperCode) const;
  // Makes `picture` the paper at `ratio` (screen pixels of 15 twips), white,
  // and draws page `pageIndex` (from 1) into it; a page beyond the last
  // stays white. A failure shows the "[DrawPreview] " box.
  void DrawPreview(QImage& picture, int32_t pageIndex, float ratio);
  // Draws one placed item: page millimetres less the offsets, times `ratio`.
  // Failures raise Platform::RuntimeError to the caller.
  void DrawItem(const clsPrintItem& item, PrintTarget& target, float ratio, int32_t pageCount,
                int32_t pageNumber, float offsetX, float offsetY);
  // A line from (x1, y1) to (x2, y2), `width` thick, in target millimetres:
  // a bar exactly as long as the line when it is level or upright.
  static void DrawBorder(PrintTarget& target, double x1, double y1, double x2, double y2,
                         double width, int32_t colour);
  // One line of text in its box, aligned, optionally cut to the box's width.
  static void DrawPlainText(PrintTarget& target, const QString& text, const QFont& font,
                            double left, double top, double width, double height, int32_t align,
                            int32_t valign, int32_t colour, bool clip);
  // One formed text: stretched, written across or down, fitted, spread or cut.
  void DrawFormedText(const FormedTextRequest& request, const QFont& referenceFont,
                      PrintTarget& target);
  // Drops the work surface of formed text; the next one makes a new one.
  void ReleaseWorkForm();

 private:
  bool debugMode_ = false;
  QString paperName_;
  QString orientation_;
  float paperWidth_ = 0;
  float paperHeight_ = 0;
  int32_t rows_ = 0;
  bool collapse_ = false;
  PrintItemList staticAreas_;
  PrintItemList flowAreas_;
  PrintItemList messages_;
  QList<Page> pages_;
  PrintFontCache fonts_;
  std::unique_ptr<PrintWorkSurface> workSurface_;
};

}  // namespace OrvikClient2
