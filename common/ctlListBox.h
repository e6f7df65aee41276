#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

class QTableWidget;

namespace Common {

// A one-column list drawn by a grid, so that font, colours and alignment
// follow the host: the current item is highlighted across the whole row.
// The host fills the items, then shows them in one step with RefreshView.
// Font and enabled state are the widget's own (they reach the grid).
class ctlListBox : public QWidget {
  Q_OBJECT

 public:
  explicit ctlListBox(QWidget* parent = nullptr);

  void RefreshView();
  void Clear();
  // The grid's column alignment number: 0-2 left (top, centre, bottom),
  // 3-5 centre, 6-8 right; 9 (general) is left and centred vertically.
  void setListAlign(int alignment);
  void AddItem(const QString& aListItem, int aItemData);
  // Keeps the first items; new ones are empty with datum 0.
  void setListCount(int count);
  int ListCount() const { return static_cast<int>(items_.size()); }
  // An index outside the list is ignored.
  void SetItem(int aListIndex, const QString& aListItem, int aItemData);
  int ListIndex() const { return listIndex_; }
  // Selects the item (clamped to the last one; below 0 selects none) and
  // scrolls it into view.
  void setListIndex(int aNewValue);
  QColor BackColor() const;
  void setBackColor(const QColor& color);
  QFont Font() const;
  bool Enabled() const;

 signals:
  // A user click made the clicked row the current item.
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Item {
    QString text;
    int data = 0;
  };

  void SetHighlight(bool shown);
  void ScrollToCurrentRow();
  void OnCellClicked();

  QTableWidget* grdMain_;
  QList<Item> items_;
  int listIndex_ = -1;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace Common
