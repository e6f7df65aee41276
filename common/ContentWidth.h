#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

class QComboBox;
class QLabel;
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
//
// What it costs: a distinct text is measured once for a font (a refill or a
// redraw of the same texts pays look-ups, and a cell that holds what it held
// a comparison), a change is fitted by the widths of what changed (rows or
// items added widen by theirs; rows sorted change nothing; a row going costs
// a pass over its column only when it was the widest), and a text too long
// for any room (one that would not fit on the screen, or in a holder that
// keeps its size) is measured in pieces and shown cut, with an ellipsis, to
// the room its place has. A grid's columns are read row by row. What a grid
// keeps of its widths follows its cells: about 120 bytes for each distinct
// text and 48 for each cell, some 620 bytes a row for four columns of names,
// clubs, numbers and times.
class ContentWidth : public QObject {
  Q_OBJECT

 public:
  // The widths of the first columns, in twips; the columns are fitted to
  // their texts as they stand (a refill inside a GrowthHold reads them once).
  static void SetColumnWidths(QTableView* view, const QList<int>& widthsTwips);
  // The last column takes the room the others leave in the view, and more
  // when its texts need it.
  static void FillWithLastColumn(QTableView* view);
  // The column gives way to the others: it takes the room they leave in the
  // view, less than its design where they grew for their texts (never less
  // than its own texts need), so a view of its design's width shows every
  // column whole without scrolling sideways.
  static void GiveWayWithColumn(QTableView* view, int column);
  // The present width of a label, button or combo box (the one its design gives)
  // becomes its minimum; other controls, and those a layout places, are
  // left alone.
  static void FitText(QWidget* control);
  // The same for the captions and combo boxes a window or user control places on
  // itself and its panels (not those of the controls it holds).
  static void FitTexts(QWidget* container);
  // Fits a label or button again after its text changed.
  static void Refit(QWidget* control);
  // A label that shows a path: whole where its room holds it, else its middle
  // gives way to an ellipsis, its beginning and its end shown, cut again from
  // the whole in a new font or room; the whole path is its tooltip.
  static void ShowPath(QLabel* label, const QString& path);
  // The width a cell of a view needs for its text whole: the view's measure
  // of it, its grid line and the fractions of a pixel the text is drawn at.
  static int CellWidth(const QTableView& view, const QModelIndex& index);

  // While one lives, the view's columns are fitted only when it ends, once,
  // with one measure of each text: to the widths the texts written one by
  // one would have given (a text written over again counts as it stands at
  // the end). On a combo box whose items are fitted, its items are fitted
  // once when it ends. Holds may nest.
  class GrowthHold {
   public:
    // A table view, or a combo box (one not fitted is left alone).
    explicit GrowthHold(QWidget* control);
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
  ~ContentWidth() override;
  static ContentWidth* Of(QWidget* owner);
  void WatchView(QTableView* view);
  void WatchItems(QComboBox* combo);
  int LastColumn() const;
  // Pixels; -1 for a column left alone.
  int Minimum(int column) const;
  class CellWidths;
  // The widest cell of each of `columns` in the rows from `firstRow` to
  // `lastRow`, with its room.
  QList<int> WidestTexts(const QList<int>& columns, int firstRow, int lastRow) const;
  int TextWidth(int column, int firstRow, int lastRow) const;
  QList<int> FittedColumns(int firstColumn, int lastColumn) const;
  // What a column's cells need, by what the last pass over them found.
  struct ColumnTexts {
    // The widest cell with its room, at least as wide as every cell.
    int widest = 0;
    // Whether `widest` is that of the widest cell now: no text was written
    // over, and no widest row went, since the pass.
    bool exact = false;
  };
  ColumnTexts& Column(int column);
  void ForgetColumns();
  void FitColumns(int firstColumn, int lastColumn);
  // `overwritten`: the rows held other texts before, which may have been wider.
  void GrowColumns(const QModelIndex& topLeft, const QModelIndex& bottomRight, bool overwritten);
  void NoteRowsGoing(int firstRow, int lastRow);
  void RowsSorted();
  void GrowHeldColumns();
  // The items of a combo box: their widest text and icon, and whether one of
  // them is a text too long for any room, counted as wider than `room`.
  struct Items {
    qreal widest = 0;
    bool beyondRoom = false;
  };
  // Of the items from `first` to `last`.
  Items WidestItem(const QComboBox& combo, int first, int last, qreal room) const;
  void FitItems(std::optional<std::pair<int, int>> added);
  void ElideBeyondRoom();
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
  // What the last fit of a label or button saw: the same again needs no fit.
  struct FittedCaption {
    QString text;
    QFont font;
    QRect place;
    // Its parent's: one that took another size may cut it or hold it now.
    QSize room;
    bool operator==(const FittedCaption&) const = default;
  };
  FittedCaption SeenCaption() const;
  std::optional<FittedCaption> fitted_;
  // A text too long for any room, and the piece of it shown.
  QString wholeText_;
  QString cutText_;
  // A path, cut in its middle whatever its length.
  bool path_ = false;
  bool fillWithLast_ = false;
  // The column that gives way, -1 for none.
  int givingColumn_ = -1;
  int holds_ = 0;
  // While held: by column, the first and last rows written, (-1, -1) for
  // none; and the columns to fit to all their texts at the end.
  QList<std::pair<int, int>> heldRows_;
  std::optional<std::pair<int, int>> heldFit_;
  // A view's columns, and the widths of its cells measured so far.
  QList<ColumnTexts> columns_;
  std::unique_ptr<CellWidths> cells_;
  // A combo box: its items, and whether they are its items now (items
  // written over only widen them); a change while held fits them all at the
  // end.
  Items items_;
  bool itemsExact_ = false;
  bool itemsHeld_ = false;
};

}  // namespace Common
