#pragma once

#include <QColor>
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace OrvikClientCtrl2 {

class ViewGrid;

// The labels and grids of the competitor information window's panels: each
// named as the window's design names it, texts from the event shown plain.
class RunnerInfoLayout {
 public:
  // A label that shows a value; empty until filled.
  static QLabel* Value(QWidget* parent, const char* name);
  // A caption with the language text of the key.
  static QLabel* Caption(QWidget* parent, const char* name, const char* key);
  // A caption and its value side by side in a row of the grid, from the column.
  static QLabel* Row(QGridLayout* grid, int row, int column, const char* captionName,
                     const char* key, const char* valueName);
  // A value as controls show it.
  static void Show(QLabel* label, const QString& text);
  static void SetTextColor(QWidget* widget, const QColor& color);
  // A grid of the panels with its header keys and the column widths in twips;
  // one empty data row, whole rows selected.
  static ViewGrid* Grid(QWidget* parent, const char* name, std::initializer_list<int> widthsTwips,
                        std::initializer_list<const char*> headerKeys);
  // Wide enough for every column and the scroll bar, after a fill.
  static void FitGridWidth(ViewGrid* grid);
};

}  // namespace OrvikClientCtrl2
