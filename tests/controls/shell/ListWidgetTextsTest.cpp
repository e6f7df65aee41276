/*
 * Checks that ShowListTexts brings a list to the wanted texts while keeping the item objects both
 * lists share, by comparing item pointers from before and after the call. The last row is made
 * current and the list scrolled down first, so the reset of selection and scroll position is
 * tested too.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QScrollBar>

#include "controls/shell/ListWidgetTexts.h"

namespace OrvikClientCtrl2 {
namespace {

QStringList Texts(const QListWidget& list) {
  QStringList texts;
  for (int row = 0; row < list.count(); ++row) texts << list.item(row)->text();
  return texts;
}

// The end is left out: from 0 to 60 gives "Anna 0" to "Anna 59".
QStringList Numbered(const char* stem, int from, int to) {
  QStringList texts;
  for (int n = from; n < to; ++n) texts << QString::fromLatin1(stem) + QString::number(n);
  return texts;
}

TEST(ListWidgetTextsTest, TheListShowsTheNewTextsAndKeepsTheItemsItSharesWithThem) {
  struct Case {
    const char* name;
    QStringList shown;
    QStringList wanted;
    // The shown items from row `keptFrom` on stand from row `keptAt` on, `kept` of them.
    int keptFrom;
    // For many.mid(20) the item of row 20 moves to row 0 and 40 items follow it.
    int keptAt;
    int kept;
    // Counted from the end: with 1, "d" stays the last item although its row goes from 3 to 4.
    int keptAtTail;
  };
  const QStringList many = Numbered("Anna ", 0, 60);
  const Case cases[] = {
      {"the same texts", many, many, 0, 0, 60, 0},
      {"narrowed to the end", many, many.mid(20), 20, 0, 40, 0},
      {"narrowed to the beginning", many, many.mid(0, 25), 0, 0, 25, 0},
      {"narrowed to the middle", many, many.mid(10, 30), 10, 0, 30, 0},
      {"widened around it", many.mid(10, 30), many, 0, 10, 30, 0},
      {"both ends kept, the middle new", {"a", "b", "c", "d"}, {"a", "x", "y", "z", "d"}, 0, 0, 1, 1},
      {"nothing shared", {"a", "b"}, {"c"}, 0, 0, 0, 0},
      {"emptied", many, {}, 0, 0, 0, 0},
      {"filled", {}, many, 0, 0, 0, 0},
      {"a text twice", {"a", "a"}, {"a", "a", "a"}, 0, 0, 2, 0},
  };
  for (const Case& c : cases) {
    QListWidget list;
    list.resize(120, 80);
    list.addItems(c.shown);
    list.show();
    QList<QListWidgetItem*> before;
    // Items the call removes leave dangling pointers here, so they may be compared but not
    // dereferenced.
    for (int row = 0; row < list.count(); ++row) before << list.item(row);
    list.setCurrentRow(list.count() - 1);
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());

    ShowListTexts(list, c.wanted);

    EXPECT_EQ(Texts(list), c.wanted) << c.name;
    for (int n = 0; n < c.kept; ++n) EXPECT_EQ(list.item(c.keptAt + n), before[c.keptFrom + n]) << c.name << " " << n;
    for (int n = 1; n <= c.keptAtTail; ++n)
      EXPECT_EQ(list.item(list.count() - n), before[before.size() - n]) << c.name << " " << n;
    EXPECT_EQ(list.currentItem(), nullptr) << c.name;
    EXPECT_TRUE(list.selectedItems().isEmpty()) << c.name;
    EXPECT_EQ(list.verticalScrollBar()->value(), 0) << c.name;
    // A QListView starts in SinglePass, so Batched must come from the call.
    EXPECT_EQ(list.layoutMode(), QListView::Batched) << c.name;
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
