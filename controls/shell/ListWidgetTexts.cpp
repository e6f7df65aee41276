#include "controls/shell/ListWidgetTexts.h"

#include <QListWidget>

namespace OrvikClientCtrl2 {

namespace {

int RowOf(const QListWidget& list, const QString& text) {
  for (int row = 0; row < list.count(); ++row)
    if (list.item(row)->text() == text) return row;
  return -1;
}

// One more letter narrows the list to a run of what it shows, one less
// widens it around that: the shown texts are lined up with the new ones.
void LineUp(QListWidget& list, const QStringList& texts) {
  if (texts.isEmpty() || list.count() == 0) return;
  const int row = RowOf(list, texts.first());
  if (row > 0) {
    list.model()->removeRows(0, row);
  } else if (row < 0) {
    const qsizetype at = texts.indexOf(list.item(0)->text());
    if (at > 0) list.insertItems(0, texts.mid(0, at));
  }
}

}  // namespace

void ShowListTexts(QListWidget& list, const QStringList& texts) {
  // Measuring thousands of items at once would hold the next keystroke
  // back far longer than the filling; a batch at a time lets it in.
  list.setLayoutMode(QListView::Batched);
  LineUp(list, texts);
  const int shown = list.count();
  const int wanted = int(texts.size());
  int head = 0;
  while (head < shown && head < wanted && list.item(head)->text() == texts[head]) ++head;
  int tail = 0;
  while (tail < shown - head && tail < wanted - head &&
         list.item(shown - 1 - tail)->text() == texts[wanted - 1 - tail])
    ++tail;
  if (shown - head - tail > 0) list.model()->removeRows(head, shown - head - tail);
  if (wanted - head - tail > 0) list.insertItems(head, texts.mid(head, wanted - head - tail));
  list.setCurrentItem(nullptr);
  list.clearSelection();
  list.scrollToTop();
}

}  // namespace OrvikClientCtrl2
