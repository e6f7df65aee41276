#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractTableModel>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <functional>

#include "common/ContentWidth.h"
#include "common/FlowDown.h"
#include "common/frmTwips.h"
#include "support/CutTexts.h"

namespace {

using Common::ContentWidth;
using Common::frmTwips::ToPixels;
using ::testing::IsEmpty;
using TestSupport::CutComboItems;
using TestSupport::CutTexts;
using TestSupport::OverlappingTexts;

// A grid of two columns designed 600 and 900 twips wide, the way the network
// views make theirs: no header, texts on one line.
class ContentWidthGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.resize(600, 200);
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.setWordWrap(false);
    grid.setColumnCount(2);
    grid.setRowCount(3);
    ContentWidth::SetColumnWidths(&grid, {600, 900});
  }
  void Write(int row, int column, const QString& text) {
    grid.setItem(row, column, new QTableWidgetItem(text));
  }

  QTableWidget grid;
};

TEST_F(ContentWidthGridTest, ShortTextsKeepTheDesignedWidths) {
  Write(0, 0, QStringLiteral("1"));
  Write(1, 1, QStringLiteral("ab"));
  EXPECT_EQ(grid.columnWidth(0), ToPixels(600));
  EXPECT_EQ(grid.columnWidth(1), ToPixels(900));
}

TEST_F(ContentWidthGridTest, AColumnGrowsToEachWiderTextWrittenIntoIt) {
  for (const char* text : {"12:00:05", "+1500 ms", "::ffff:127.0.0.1",
                           "Could not connect to the other computer (127.0.0.1:38519)"}) {
    SCOPED_TRACE(text);
    const int before = grid.columnWidth(0);
    Write(2, 0, QString::fromLatin1(text));
    EXPECT_GT(grid.columnWidth(0), before);
    EXPECT_THAT(CutTexts(grid), IsEmpty());
  }
  EXPECT_EQ(grid.columnWidth(1), ToPixels(900)) << "the other column keeps its width";
}

TEST_F(ContentWidthGridTest, RowsAddedAndAFontChangeAreFollowed) {
  grid.setRowCount(6);
  Write(5, 1, QStringLiteral("desk-2.example.org"));
  QFont larger = grid.font();
  larger.setPointSize(larger.pointSize() * 2);
  grid.setFont(larger);
  EXPECT_THAT(CutTexts(grid), IsEmpty());
}

TEST_F(ContentWidthGridTest, AColumnNarrowsWhenItsWideRowsGoButNotBelowItsDesign) {
  Write(0, 0, QStringLiteral("9"));
  Write(2, 0, QStringLiteral("A text much wider than forty pixels"));
  ASSERT_GT(grid.columnWidth(0), ToPixels(600));
  grid.setRowCount(2);
  EXPECT_EQ(grid.columnWidth(0), ToPixels(600));
}

// What fits a caption again after its text changed leaves a view as it is:
// its size and its columns' own widths.
TEST_F(ContentWidthGridTest, ARefitOfAViewLeavesItsSizeAndColumns) {
  Write(0, 1, QStringLiteral("A text wider than nine hundred twips of the column"));
  const int wide = grid.columnWidth(1);
  for (int again = 0; again < 2; ++again) ContentWidth::Refit(&grid);
  EXPECT_EQ(grid.size(), QSize(600, 200));
  EXPECT_EQ(grid.columnWidth(0), ToPixels(600));
  EXPECT_EQ(grid.columnWidth(1), wide);
  grid.setFont(QFont(grid.font().family(), grid.font().pointSize() * 2));
  EXPECT_GT(grid.columnWidth(1), wide) << "a new font still fits the columns";
}

TEST_F(ContentWidthGridTest, AShownHeaderCountsAsOneOfTheTexts) {
  grid.setHorizontalHeaderLabels({QStringLiteral("Last receive time"), QStringLiteral("No.")});
  grid.horizontalHeader()->show();
  ContentWidth::SetColumnWidths(&grid, {600, 900});
  EXPECT_THAT(CutTexts(grid), IsEmpty());
}

// A fit measures a text met again once, but a cell with a font or an icon
// of its own by itself.
TEST_F(ContentWidthGridTest, ARepeatedTextInALargerFontOrWithAnIconIsMeasuredByItself) {
  const QString text = QStringLiteral("12:34:56 12:34:56");
  Write(0, 0, text);
  Write(1, 0, text);
  Write(0, 1, text);
  Write(1, 1, text);
  auto* larger = new QTableWidgetItem(text);
  QFont font = grid.font();
  font.setPointSize(font.pointSize() * 3);
  larger->setFont(font);
  grid.setItem(2, 0, larger);
  auto* withIcon = new QTableWidgetItem(text);
  QPixmap icon(40, 16);
  icon.fill(Qt::red);
  withIcon->setIcon(QIcon(icon));
  grid.setItem(2, 1, withIcon);
  ContentWidth::SetColumnWidths(&grid, {600, 900});  // fits every column again
  // Its measure, a pixel for the grid line and one for the text's fractions.
  EXPECT_EQ(grid.columnWidth(0), grid.sizeHintForIndex(grid.model()->index(2, 0)).width() + 2);
  EXPECT_EQ(grid.columnWidth(1), grid.sizeHintForIndex(grid.model()->index(2, 1)).width() + 2);
  EXPECT_THAT(CutTexts(grid), IsEmpty());
}

// Counts the cells it is asked to measure.
class CountingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    ++measures;
    return QStyledItemDelegate::sizeHint(option, index);
  }
  mutable int measures = 0;
};

// A batch as the views write one: rows added, texts repeated, a wide one in
// the middle, a cell written over with a wider text, a column left to its
// design until a text outgrows it.
void FillBatch(QTableWidget& grid) {
  const QStringList texts = {QStringLiteral("1"),
                             QStringLiteral("12:00:05"),
                             QStringLiteral("Could not connect to the other computer"),
                             QStringLiteral("12:00:05"),
                             QStringLiteral("ab"),
                             QStringLiteral("::ffff:127.0.0.1")};
  grid.setRowCount(8);
  for (int row = 0; row < 8; ++row)
    grid.setItem(row, 0, new QTableWidgetItem(texts[row % texts.size()]));
  grid.setItem(3, 1, new QTableWidgetItem(QStringLiteral("ab")));
  grid.item(3, 1)->setText(QStringLiteral("a longer text than the design of the column"));
  grid.insertRow(8);
  grid.setItem(8, 1, new QTableWidgetItem(QStringLiteral("12:00:05")));
}

TEST_F(ContentWidthGridTest, ABatchHeldFitsOnceToTheWidthsOfTextsWrittenOneByOne) {
  const std::function<void(QTableWidget&)> fills[] = {
      FillBatch,
      [](QTableWidget& grid) {  // narrower rows gone in the middle of the batch
        FillBatch(grid);
        grid.setRowCount(2);
        grid.setItem(1, 1, new QTableWidgetItem(QStringLiteral("::ffff:127.0.0.1")));
      },
      [](QTableWidget& grid) {  // laid out anew: rows come while there are no columns
        grid.setColumnCount(0);
        grid.setRowCount(10);
        grid.setColumnCount(2);
        ContentWidth::SetColumnWidths(&grid, {600, 900});
        FillBatch(grid);
      },
  };
  for (const auto& fill : fills) {
    const bool first = &fill == &fills[0];
    QTableWidget oneByOne;
    QTableWidget held;
    CountingDelegate oneByOneMeasures;
    CountingDelegate heldMeasures;
    for (auto [view, delegate] :
         {std::pair{&oneByOne, &oneByOneMeasures}, std::pair{&held, &heldMeasures}}) {
      view->resize(grid.size());
      view->horizontalHeader()->hide();
      view->verticalHeader()->hide();
      view->setWordWrap(false);
      view->setColumnCount(2);
      view->setRowCount(3);
      view->setItemDelegate(delegate);
      ContentWidth::SetColumnWidths(view, {600, 900});
    }
    oneByOneMeasures.measures = heldMeasures.measures = 0;
    fill(oneByOne);
    {
      const ContentWidth::GrowthHold hold(&held);
      fill(held);
      if (first) {
        EXPECT_EQ(held.columnWidth(0), ToPixels(600)) << "held while the batch writes";
      }
    }
    for (int column = 0; column < 2; ++column)
      EXPECT_EQ(held.columnWidth(column), oneByOne.columnWidth(column)) << column;
    EXPECT_GT(held.columnWidth(0), ToPixels(600));
    EXPECT_THAT(CutTexts(held), IsEmpty());
    EXPECT_LT(heldMeasures.measures, oneByOneMeasures.measures);
  }
}

// A table model refilled the way the large lists refill theirs: the rows
// anew (a reset), or the same rows in another order (a sort).
class RefilledModel : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return QVariant();
    return rows_.at(index.row()).at(index.column());
  }
  void Refill(QList<QStringList> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  void Reverse() {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::reverse(rows_.begin(), rows_.end());
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  }
  void Append(const QStringList& row) {
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    rows_.append(row);
    endInsertRows();
  }
  void RemoveRow(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    rows_.removeAt(row);
    endRemoveRows();
  }

 private:
  QList<QStringList> rows_;
};

// 2,000 rows repeating 20 club names and 20 times, the widest text in row 7.
QList<QStringList> ClubRows() {
  QList<QStringList> rows;
  for (int row = 0; row < 2000; ++row)
    rows.append({row == 7 ? QStringLiteral("Orienteering Club of the Far North") : QStringLiteral("Club %1").arg(row % 20),
                 QStringLiteral("1:%1:00").arg(row % 20 + 10)});
  return rows;
}

// What a list pays for its texts is one measure of each distinct text: a
// refill (in any order), a sort, rows added one by one or a row going that
// was not the widest measure what is new, and nothing again.
TEST(ContentWidthMeasureTest, EachDistinctTextOfAGridIsMeasuredOnceWhateverItsChanges) {
  QTableView grid;
  RefilledModel model;
  CountingDelegate measures;
  grid.setModel(&model);
  grid.setItemDelegate(&measures);
  grid.horizontalHeader()->hide();
  grid.verticalHeader()->hide();
  grid.setWordWrap(false);
  const auto refill = [&] {
    model.Refill(ClubRows());
    ContentWidth::SetColumnWidths(&grid, {600, 600});
  };
  refill();
  // 21 club names and 20 times, each measured once.
  EXPECT_EQ(measures.measures, 41) << "the first fill";
  const QList<int> widths = {grid.columnWidth(0), grid.columnWidth(1)};
  const struct Case {
    const char* name;
    std::function<void()> change;
    int measured;
  } cases[] = {
      {"a refill with the texts the grid had", refill, 0},
      {"a refill of the rows in another order",
       [&] {
         QList<QStringList> rows = ClubRows();
         std::reverse(rows.begin(), rows.end());
         model.Refill(rows);
       },
       0},
      {"a refill with one cell's text new",
       [&] {
         QList<QStringList> rows = ClubRows();
         rows[5][1] = QStringLiteral("1:59:59");
         model.Refill(rows);
       },
       1},
      {"the rows sorted", [&] { model.Reverse(); }, 0},
      {"rows added one by one, two with a new text",
       [&] {
         for (int row = 0; row < 100; ++row)
           model.Append({QStringLiteral("Club %1").arg(row % 21), QStringLiteral("1:%1:00").arg(row % 21 + 10)});
       },
       2},
      {"a row going that was not the widest", [&] { model.RemoveRow(0); }, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    measures.measures = 0;
    test.change();
    EXPECT_EQ(measures.measures, test.measured);
    EXPECT_EQ(grid.columnWidth(0), widths[0]);
    EXPECT_THAT(CutTexts(grid), IsEmpty());
  }
}

// Counts its measures and measures a text by its length alone, so that a
// grid of tens of thousands of cells is measured quickly.
class LengthDelegate : public QStyledItemDelegate {
 public:
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    ++measures;
    return {8 * static_cast<int>(index.data().toString().size()), 16};
  }
  mutable int measures = 0;
};

// A large event's list holds more distinct texts than a grid keeps by default
// (every name and card number its own): a refill of the same rows still
// measures none of them again.
TEST(ContentWidthMeasureTest, ARefillOfALargeListOfDistinctTextsMeasuresNoneAgain) {
  QTableView grid;
  RefilledModel model;
  LengthDelegate measures;
  grid.setModel(&model);
  grid.setItemDelegate(&measures);
  grid.horizontalHeader()->hide();
  grid.verticalHeader()->hide();
  QList<QStringList> rows;
  constexpr int kRows = 35000;
  for (int row = 0; row < kRows; ++row)
    rows.append({QStringLiteral("Runner %1").arg(row), QString::number(500000 + row)});
  const auto refill = [&] {
    model.Refill(rows);
    ContentWidth::SetColumnWidths(&grid, {600, 600});
  };
  refill();
  EXPECT_EQ(measures.measures, 2 * kRows) << "the first fill";
  const QList<int> widths = {grid.columnWidth(0), grid.columnWidth(1)};
  EXPECT_EQ(widths, QList<int>({8 * 12 + 2, 8 * 6 + 2}));
  measures.measures = 0;
  refill();
  EXPECT_EQ(measures.measures, 0) << "the refill";
  EXPECT_EQ(grid.columnWidth(0), widths[0]);
  EXPECT_EQ(grid.columnWidth(1), widths[1]);
}

TEST(ContentWidthMeasureTest, AColumnNarrowsWhenItsWidestRowGoesAndItsTextsAreKnownAgain) {
  QTableView grid;
  RefilledModel model;
  grid.setModel(&model);
  grid.horizontalHeader()->hide();
  grid.verticalHeader()->hide();
  grid.setWordWrap(false);
  model.Refill(ClubRows());
  ContentWidth::SetColumnWidths(&grid, {600, 600});
  const int wide = grid.columnWidth(0);
  model.RemoveRow(7);
  EXPECT_LT(grid.columnWidth(0), wide);
  model.Append({QStringLiteral("Orienteering Club of the Far North"), QString()});
  EXPECT_EQ(grid.columnWidth(0), wide);
}

// Counts the reads of its items' texts: an item that is measured is read.
class CountingItems : public QStandardItemModel {
 public:
  using QStandardItemModel::QStandardItemModel;
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole) ++reads;
    return QStandardItemModel::data(index, role);
  }
  mutable int reads = 0;
};

// A combo box filled one item at a time, as windows refill theirs after they
// show: each item is read a few times, not once for every item added after it.
TEST(ContentWidthMeasureTest, AComboBoxFilledItemByItemReadsEachItemAFewTimes) {
  constexpr int kItems = 1000;
  QStringList names;
  for (int item = 0; item < kItems; ++item) names << QStringLiteral("Class %1").arg(item);
  names[500] = QStringLiteral("A class name far wider than the others");
  QWidget window;
  window.resize(400, 100);
  const struct Case {
    const char* name;
    std::function<void(QComboBox&)> fill;
  } cases[] = {
      {"item by item",
       [&](QComboBox& combo) {
         for (const QString& name : names) combo.addItem(name);
       }},
      {"item by item inside a hold",
       [&](QComboBox& combo) {
         const ContentWidth::GrowthHold hold(&combo);
         combo.clear();
         for (const QString& name : names) combo.addItem(name);
       }},
      {"in one batch", [&](QComboBox& combo) { combo.addItems(names); }},
  };
  int width = -1;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    auto* combo = new QComboBox(&window);
    auto* items = new CountingItems(combo);
    combo->setModel(items);
    combo->setGeometry(10, 10, 60, 24);
    ContentWidth::FitText(combo);
    window.show();
    items->reads = 0;
    test.fill(*combo);
    EXPECT_LT(items->reads, 10 * kItems);
    EXPECT_THAT(CutComboItems(window), IsEmpty());
    if (width >= 0) {
      EXPECT_EQ(combo->width(), width) << "as wide as filled another way";
    }
    width = combo->width();
    delete combo;
  }
}

TEST(ContentWidthFillTest, TheLastColumnSpansTheViewAndGrowsPastItForALongerText) {
  QTableWidget list(3, 1);
  list.resize(120, 100);
  list.horizontalHeader()->hide();
  list.verticalHeader()->hide();
  list.setWordWrap(false);
  list.show();
  ContentWidth::FillWithLastColumn(&list);
  list.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Short")));
  EXPECT_EQ(list.columnWidth(0), list.viewport()->width());
  list.setItem(1, 0, new QTableWidgetItem(QStringLiteral("A line far wider than the list")));
  EXPECT_GT(list.columnWidth(0), list.viewport()->width());
  EXPECT_THAT(CutTexts(list), IsEmpty());
  list.resize(600, 100);
  EXPECT_EQ(list.columnWidth(0), list.viewport()->width()) << "a wider view, a wider column";
}

// A grid of three columns designed to fill its view: the middle one gives
// way when the last grows for its text, so every column shows without
// scrolling sideways, takes the room a wider view leaves, and still grows
// for a text of its own that needs more.
TEST(ContentWidthFillTest, AColumnThatGivesWayLeavesItsRoomToTheOthers) {
  QTableWidget grid(2, 3);
  grid.horizontalHeader()->hide();
  grid.verticalHeader()->hide();
  grid.setWordWrap(false);
  grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid.show();
  ContentWidth::SetColumnWidths(&grid, {600, 1500, 600});
  grid.resize(ToPixels(2700) + 2 * grid.frameWidth(), 100);
  ContentWidth::GiveWayWithColumn(&grid, 1);
  const auto width = [&grid] { return grid.horizontalHeader()->length(); };
  EXPECT_EQ(width(), grid.viewport()->width());
  grid.setItem(0, 2, new QTableWidgetItem(QStringLiteral("Last receive")));
  EXPECT_GT(grid.columnWidth(2), ToPixels(600));
  EXPECT_EQ(width(), grid.viewport()->width()) << "the middle column gave way";
  EXPECT_THAT(CutTexts(grid), IsEmpty());
  grid.resize(grid.width() + 200, 100);
  EXPECT_EQ(width(), grid.viewport()->width()) << "a wider view, a wider middle column";
  grid.setItem(1, 1, new QTableWidgetItem(QStringLiteral("A description far wider than the grid's room")));
  EXPECT_GT(width(), grid.viewport()->width());
  EXPECT_THAT(CutTexts(grid), IsEmpty()) << "its own text whole";
}

// A control of its own, which places the captions it holds itself.
class OwnControl : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

// A window of labels and buttons placed by position, their designed width 30
// pixels, far less than their texts need.
class ContentWidthControlTest : public ::testing::Test {
 protected:
  void SetUp() override { window.resize(800, 200); }
  template <typename Control>
  Control* Place(Control* control, int left) {
    control->setGeometry(left, 10, 30, 24);
    return control;
  }

  QWidget window;
  const QString caption = QStringLiteral("A caption far wider than thirty pixels");
};

// Each on a row of its own: nothing stands to the right of another.
TEST_F(ContentWidthControlTest, ALabelOrButtonGrowsAwayFromTheSideItsTextKeepsTo) {
  auto* left = Place(new QLabel(caption, &window), 20);
  auto* right = Place(new QLabel(caption, &window), 760);
  right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  right->move(760, 50);
  auto* centred = Place(new QLabel(caption, &window), 385);
  centred->setAlignment(Qt::AlignCenter);
  centred->move(385, 100);
  auto* button = Place(new QPushButton(caption, &window), 20);
  button->move(20, 150);
  ContentWidth::FitTexts(&window);
  EXPECT_THAT(CutTexts(window), IsEmpty());
  EXPECT_EQ(left->x(), 20);
  EXPECT_EQ(right->geometry().right(), 789);
  EXPECT_NEAR(centred->geometry().center().x(), 400, 1);
  EXPECT_EQ(button->x(), 20);
}

TEST_F(ContentWidthControlTest, TheDesignedWidthStaysTheLeastAsTextAndFontChange) {
  auto* label = Place(new QLabel(QStringLiteral("Hi"), &window), 20);
  ContentWidth::FitText(label);
  EXPECT_EQ(label->width(), 30);
  label->setText(caption);
  ContentWidth::Refit(label);
  EXPECT_THAT(CutTexts(window), IsEmpty());
  label->setText(QStringLiteral("Hi"));
  ContentWidth::Refit(label);
  EXPECT_EQ(label->width(), 30);
  label->setText(QStringLiteral("Wider"));
  QFont larger = label->font();
  larger.setPointSize(larger.pointSize() * 3);
  label->setFont(larger);
  EXPECT_THAT(CutTexts(window), IsEmpty()) << "a new font fits again without being asked";
}

TEST_F(ContentWidthControlTest, WrappedLabelsAndWhatALayoutOrAnotherControlPlacesAreLeftAlone) {
  auto* wrapped = Place(new QLabel(caption, &window), 20);
  wrapped->setWordWrap(true);
  auto* panel = new QWidget(&window);
  auto* laidOut = new QLabel(caption, panel);
  auto* layout = new QHBoxLayout(panel);
  layout->addWidget(laidOut);
  panel->setGeometry(100, 100, 300, 40);
  layout->activate();
  const QRect laidOutPlace = laidOut->geometry();
  auto* own = new OwnControl(&window);
  auto* inner = Place(new QLabel(caption, own), 0);
  ContentWidth::FitTexts(&window);
  EXPECT_EQ(wrapped->width(), 30);
  EXPECT_EQ(laidOut->geometry(), laidOutPlace);
  EXPECT_EQ(inner->width(), 30);
}

TEST_F(ContentWidthControlTest, AComboBoxWidensToItsWidestItemAsItemsComeAndGo) {
  window.resize(200, 200);
  auto* combo = Place(new QComboBox(&window), 150);
  combo->addItem(QStringLiteral("COM1 : Communications Port"));
  ContentWidth::FitTexts(&window);
  EXPECT_THAT(CutComboItems(window), IsEmpty());
  EXPECT_EQ(combo->x(), 150);
  EXPECT_GT(window.width(), combo->geometry().right()) << "the window grows to hold it";
  combo->addItem(caption);
  EXPECT_THAT(CutComboItems(window), IsEmpty()) << "an item added later";
  combo->clear();
  EXPECT_EQ(combo->width(), 30);
  combo->setEditable(true);
  combo->addItem(caption);
  EXPECT_THAT(CutComboItems(window), IsEmpty()) << "an editable box";
}

// A text longer than any room could show, as a line of another computer's
// chat can be: shown as its beginning with an ellipsis, cut to what its place
// has room for, and measured without measuring it whole.
TEST_F(ContentWidthControlTest, ATextTooLongForTheScreenIsShownCutToItsRoom) {
  QString endless;
  for (int word = 0; endless.size() < 200000; ++word) endless += QStringLiteral("word%1 ").arg(word);
  const int screen = window.screen()->availableGeometry().width();
  auto* label = Place(new QLabel(endless, &window), 20);
  auto* button = Place(new QPushButton(endless, &window), 20);
  button->move(20, 50);
  auto* combo = Place(new QComboBox(&window), 20);
  combo->move(20, 90);
  combo->addItem(endless);
  ContentWidth::FitTexts(&window);
  for (QWidget* control : QList<QWidget*>{label, button, combo}) {
    SCOPED_TRACE(control->metaObject()->className());
    EXPECT_LE(control->geometry().right(), std::max(screen, window.width()));
  }
  for (const QString& shown : {label->text(), button->text()}) {
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.left(40).toStdString();
    EXPECT_TRUE(endless.startsWith(shown.chopped(1)));
    EXPECT_GT(shown.size(), 20) << "as much as the room shows";
  }
  delete combo;  // its box shows its item cut, as the check says
  EXPECT_THAT(CutTexts(window), IsEmpty());
  label->setText(caption);
  ContentWidth::Refit(label);
  EXPECT_EQ(label->text(), caption) << "a text that fits stays whole";
}

// Rows of a form: a caption and, to its right, a button and a box beyond
// it, each 10 pixels from the one before; below them a second row.
TEST_F(ContentWidthControlTest, WhatStandsRightOnAWidenedControlsRowsMovesToKeepItsGap) {
  window.resize(300, 200);
  auto* label = Place(new QLabel(QStringLiteral("Hi"), &window), 20);
  auto* button = Place(new QPushButton(QStringLiteral("Show"), &window), 60);
  button->resize(80, 24);
  auto* box = Place(new QLineEdit(&window), 150);
  box->setGeometry(150, 0, 100, 40);
  auto* below = Place(new QLineEdit(&window), 60);
  below->move(60, 50);
  ContentWidth::FitTexts(&window);
  label->setText(QStringLiteral("Hi all"));
  ContentWidth::Refit(label);
  ASSERT_LT(label->geometry().right() + ToPixels(60), 60);
  EXPECT_EQ(button->x(), 60) << "a control with room to its right moves nothing";
  label->setText(caption);
  ContentWidth::Refit(label);
  EXPECT_THAT(OverlappingTexts(window), IsEmpty());
  const int gap = ToPixels(60);
  EXPECT_EQ(button->x(), label->geometry().right() + 1 + gap);
  EXPECT_EQ(box->x(), button->geometry().right() + 1 + gap) << "beyond what moved, on its rows";
  EXPECT_EQ(below->x(), 60) << "on another row";
  EXPECT_EQ(window.width(), box->x() + box->width() + ToPixels(120))
      << "the window grows, keeping the margin the design left";
}

// A runner's line inside a frame of fixed size (a group box keeps its size):
// a caption widening in a panel placed by hand pushes the rank beside it no
// further than the frame shows.
TEST_F(ContentWidthControlTest, WhatStandsRightMovesNoFurtherThanAControlThatKeepsItsSizeShows) {
  auto* frame = new QGroupBox(&window);
  frame->setGeometry(0, 0, 200, 100);
  auto* line = new QWidget(frame);
  line->setGeometry(10, 20, 180, 40);
  auto* caption = Place(new QLabel(QStringLiteral("Finish"), line), 0);
  caption->resize(60, 24);
  auto* rank = Place(new QLabel(QStringLiteral("1st"), line), 140);
  ContentWidth::FitTexts(&window);
  caption->setText(QStringLiteral("A finish caption wider than the line"));
  ContentWidth::Refit(caption);
  ASSERT_GT(caption->geometry().right(), 140) << "the caption reaches the rank";
  EXPECT_LE(line->x() + rank->x() + rank->width(), frame->width());
  EXPECT_EQ(frame->width(), 200);
}

// A chooser of its own class holding one combo box, in a reader of its own
// class of fixed size beside a box of the window: both holders grow
// sideways, so the combo box widens whole, and what stands right of the
// combo box and of each holder moves right, inside what holds it.
TEST_F(ContentWidthControlTest, HoldersThatGrowSidewaysWidenWithWhatTheyHoldAndMoveWhatStandsRight) {
  window.resize(300, 100);
  auto* reader = new OwnControl(&window);
  reader->setGeometry(0, 0, 200, 40);
  reader->setFixedSize(200, 40);
  Common::FlowDown::GrowSideways(reader);
  auto* chooser = new OwnControl(reader);
  chooser->setGeometry(10, 10, 60, 24);
  Common::FlowDown::GrowSideways(chooser);
  auto* combo = new QComboBox(chooser);
  combo->setGeometry(0, 0, 60, 24);
  auto* button = Place(new QPushButton(QStringLiteral("Connect"), reader), 80);
  button->resize(100, 24);
  auto* beside = new QLineEdit(&window);
  beside->setGeometry(210, 10, 80, 24);
  ContentWidth::FitText(combo);
  combo->addItem(caption);
  EXPECT_THAT(CutComboItems(window), IsEmpty());
  EXPECT_EQ(chooser->width(), combo->width());
  EXPECT_GT(button->x(), chooser->geometry().right());
  EXPECT_LE(button->geometry().right(), reader->width());
  EXPECT_GT(reader->width(), 200) << "a fixed width grows";
  EXPECT_EQ(reader->minimumWidth(), reader->maximumWidth()) << "and stays fixed";
  EXPECT_GT(beside->x(), reader->geometry().right());
  EXPECT_LE(beside->geometry().right(), window.width());
}

// A list near the right edge of a panel on a main window's central panel,
// as a settings window places its font lists: the window, though of fixed
// size, grows for it.
TEST_F(ContentWidthControlTest, AMainWindowGrowsSidewaysForWhatItsCentralPanelHolds) {
  QMainWindow main;
  auto* centre = new QWidget;
  main.setCentralWidget(centre);
  auto* panel = new QWidget(centre);
  panel->setGeometry(0, 0, 300, 100);
  auto* combo = new QComboBox(panel);
  combo->setGeometry(200, 10, 80, 24);
  main.setFixedSize(300, 100);
  main.show();
  ContentWidth::FitText(combo);
  combo->addItem(caption);
  EXPECT_THAT(CutComboItems(main), IsEmpty());
  EXPECT_GT(main.width(), 300);
  EXPECT_EQ(main.minimumWidth(), main.maximumWidth()) << "and stays fixed";
}

// A monitor of its own class fits its captions before it takes its size, so
// while they widen it is still as small as a new widget: they keep the places
// its design gives them.
TEST_F(ContentWidthControlTest, CaptionsFittedBeforeTheirOwnControlIsSizedKeepTheirPlaces) {
  auto* own = new OwnControl(&window);
  own->resize(100, 30);
  auto* caption = new QLabel(QStringLiteral("Checked at"), own);
  caption->setGeometry(408, 8, 0, 17);
  ContentWidth::FitText(caption);
  own->setFixedSize(600, 200);
  EXPECT_EQ(caption->x(), 408);
  EXPECT_THAT(CutTexts(*own), IsEmpty());
}

// A runner's name beside a caption designed far wider than its text, in a
// panel that keeps its size: the caption moves clear of the longer name,
// giving up the empty room right of its text rather than covering the name.
TEST_F(ContentWidthControlTest, ACaptionPushedToTheEdgeGivesUpTheRoomRightOfItsText) {
  auto* frame = new QGroupBox(&window);
  frame->setGeometry(0, 0, 400, 100);
  auto* name = new QLabel(QStringLiteral("Anna"), frame);
  name->setGeometry(10, 20, 100, 24);
  auto* caption = new QLabel(QStringLiteral("Read a time as"), frame);
  caption->setGeometry(120, 20, 270, 24);
  ContentWidth::FitTexts(frame);
  name->setText(QStringLiteral("Maximiliana Alexandrina von Hohenzollern"));
  ContentWidth::Refit(name);
  ASSERT_GT(name->geometry().right(), 120) << "the name reaches the caption";
  EXPECT_THAT(CutTexts(*frame), IsEmpty()) << CutTexts(*frame).join(u'\n').toStdString();
  EXPECT_LE(caption->geometry().right(), frame->width());
  EXPECT_EQ(frame->width(), 400);
}

// A monitor's captions stacked one row apart, each row a pixel into the next
// by its rounding, and sized to their texts: a widening caption pushes
// nothing on the row below.
TEST_F(ContentWidthControlTest, ACaptionOnTheNextRowAPixelIntoThisOneStaysPut) {
  auto* checked = new QLabel(QStringLiteral("Checked at"), &window);
  checked->setGeometry(400, 8, 0, 17);
  auto* read = new QLabel(QStringLiteral("Read at"), &window);
  read->setGeometry(400, 24, 0, 17);
  auto* time = new QLabel(QStringLiteral("12:00:00"), &window);
  time->setGeometry(520, 24, 60, 17);
  for (QLabel* label : {checked, read}) ContentWidth::FitText(label);
  EXPECT_EQ(read->x(), 400);
  EXPECT_EQ(time->x(), 520);
  EXPECT_THAT(OverlappingTexts(window), IsEmpty());
}

// A path label in a panel of its own, which keeps its size: the label's room.
struct PathLabel {
  QWidget window;
  QLabel* label = nullptr;

  PathLabel(int panelWidth, const QRect& place) {
    window.setFixedSize(panelWidth, 60);
    auto* panel = new OwnControl(&window);
    panel->setGeometry(0, 0, panelWidth, 60);
    label = new QLabel(panel);
    label->setGeometry(place);
    ContentWidth::FitText(label);
    window.show();
  }
};

// A label showing a path that its room holds shows it whole; a longer one
// shows its beginning and its end around an ellipsis, no half of a
// character beyond the basic plane, cut again from the whole in a larger
// font; the whole path is its tooltip.
TEST(ContentWidthPathTest, APathTooLongForItsRoomIsCutInItsMiddle) {
  PathLabel place(300, QRect(20, 10, 200, 20));
  QLabel* label = place.label;
  ContentWidth::ShowPath(label, QStringLiteral("/home/ann/events"));
  EXPECT_EQ(label->text(), "/home/ann/events");
  const QString path = QStringLiteral("/home/ann/") + QString(60, QLatin1Char('w')) +
                       QStringLiteral("\U0001F3C3/Documents/Orvik2/Data");
  ContentWidth::ShowPath(label, path);
  const QString shown = label->text();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/ann/"))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("/Orvik2/Data"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026)));
  for (qsizetype i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].isHighSurrogate(), i + 1 < shown.size() && shown[i + 1].isLowSurrogate())
        << "at " << i;
  }
  EXPECT_EQ(label->toolTip(), path);
  EXPECT_THAT(CutTexts(place.window), IsEmpty());
  label->setFont(QFont(label->font().family(), label->font().pointSize() * 2));
  EXPECT_LT(label->text().size(), shown.size()) << "cut again from the whole";
  EXPECT_TRUE(label->text().endsWith(QStringLiteral("Data")));
  EXPECT_THAT(CutTexts(place.window), IsEmpty());
}

// The room of a label that stands well into its panel is what lies right of
// it: a path narrower than the panel but wider than that is cut too.
TEST(ContentWidthPathTest, APathIsCutToTheRoomRightOfItsLabel) {
  PathLabel place(400, QRect(250, 10, 100, 20));
  QLabel* label = place.label;
  const QString path = QStringLiteral("/home/ann/wwwwwwww/Documents/Orvik2/Data/");
  ASSERT_LT(label->fontMetrics().horizontalAdvance(path), 390);
  ASSERT_GT(label->fontMetrics().horizontalAdvance(path), 150);
  ContentWidth::ShowPath(label, path);
  EXPECT_TRUE(label->text().contains(QChar(0x2026))) << label->text().toStdString();
  EXPECT_LE(label->geometry().right(), label->parentWidget()->width());
  EXPECT_THAT(CutTexts(place.window), IsEmpty());
}

}  // namespace

#include "ContentWidthTest.moc"
