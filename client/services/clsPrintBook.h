#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/services/clsPrintItem.h"

namespace OrvikClient2 {

// The in-memory form of one print document: the paper, the static area sets
// that repeat on the pages their areas name, the flow area sets whose lists
// run over columns and pages, and the notices shown before printing.
// CreatePages turns them into pages, each an ordered list of items placed at
// absolute positions on the paper (millimetres from the top-left corner).
// Pagination never changes the tables, so a book can be paginated again.
class clsPrintBook {
 public:
  using Page = PrintItemList;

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
};

}  // namespace OrvikClient2
