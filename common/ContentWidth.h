#pragma once

#include <QList>
#include <QObject>
#include <optional>
#include <utility>

class QComboBox;
class QModelIndex;
class QTableView;
class QWidget;

namespace Common {

// The widths of the window designs are minimums: their twips were measured
// for narrower fonts than the ones in use here. A grid column grows to its
// widest text (cells and a shown header) whenever its rows, texts or font
// change; a label on one line or a button grows to its caption, and a combo
// box to its widest item, at once, whenever its font or items change and at
// Refit, away from the side its text keeps to; what stands right of it, or of
// a holder that grew for it, moves right to keep the gap the design left.
class ContentWidth : public QObject {
  Q_OBJECT

 public:
  // The widths of the first columns, in twips.
  static void SetColumnWidths(QTableView* view, const QList<int>& widthsTwips);
  // The last column takes the room the others leave in the view, and more
  // when its texts need it.
  static void FillWithLastColumn(QTableView* view);
  // The present width of a label, button or combo box (the one its design gives)
  // becomes its minimum; other controls, and those a layout places, are
  // left alone.
  static void FitText(QWidget* control);
  // The same for the captions and combo boxes a window or user control places on
  // itself and its panels (not those of the controls it holds).
  static void FitTexts(QWidget* container);
  // Fits a label or button again after its text changed.
  static void Refit(QWidget* control);
  // The width a cell of a view needs for its text whole: the view's measure
  // of it, its grid line and the fractions of a pixel the text is drawn at.
  static int CellWidth(const QTableView& view, const QModelIndex& index);

  // While one lives, the view's columns are fitted only when it ends, once,
  // with one measure of each text: to the widths the texts written one by
  // one would have given (a text written over again counts as it stands at
  // the end). Holds may nest.
  class GrowthHold {
   public:
    explicit GrowthHold(QTableView* view);
    ~GrowthHold();
    GrowthHold(const GrowthHold&) = delete;
    GrowthHold& operator=(const GrowthHold&) = delete;

   private:
    ContentWidth* fit_;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ContentWidth(QWidget* owner);
  static ContentWidth* Of(QWidget* owner);
  void WatchView(QTableView* view);
  void WatchItems(QComboBox* combo);
  int LastColumn() const;
  // Pixels; -1 for a column left alone.
  int Minimum(int column) const;
  class CellWidths;
  int TextWidth(int column, int firstRow, int lastRow, CellWidths& measured) const;
  void FitColumns(int firstColumn, int lastColumn);
  void GrowColumns(const QModelIndex& topLeft, const QModelIndex& bottomRight);
  void GrowHeldColumns();
  void FitControl();

  QWidget* owner_;
  QTableView* view_ = nullptr;
  // Its viewport, known without asking the view, which may be going.
  QWidget* viewport_ = nullptr;
  // Pixels: one a column of a view; the one of a label or button.
  QList<int> minimums_;
  // The width the last fit left a label or button at: another width is one
  // the window gave it since, its minimum from then on.
  int fittedWidth_ = -1;
  bool fillWithLast_ = false;
  int holds_ = 0;
  // While held: by column, the first and last rows written, (-1, -1) for
  // none; and the columns to fit to all their texts at the end.
  QList<std::pair<int, int>> heldRows_;
  std::optional<std::pair<int, int>> heldFit_;
};

}  // namespace Common
