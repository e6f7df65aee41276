/*
 * Builds the captions, value labels and grids that the panels lay out, and later puts text, colour
 * and width on them. It keeps no state: each widget belongs to the parent passed in, and the
 * object name given here is what a later findChild on the panel relies on.
 */
#include "controls/liveviews/RunnerInfoLayout.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/WidgetColors.h"

namespace OrvikClientCtrl2 {

QLabel* RunnerInfoLayout::Value(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  // QLabel would otherwise guess the format and swallow parts of a text that looks like markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* RunnerInfoLayout::Caption(QWidget* parent, const char* name, const char* key) {
  QLabel* label = Value(parent, name);
  label->setText(Common::basCommonFunction::GetResourceText(key));
  return label;
}

QLabel* RunnerInfoLayout::Row(QGridLayout* grid, int row, int column, const char* captionName,
                              const char* key, const char* valueName) {
  // The grid must already be set on its panel, or parentWidget() is null here.
  QWidget* parent = grid->parentWidget();
  grid->addWidget(Caption(parent, captionName, key), row, column);
  QLabel* value = Value(parent, valueName);
  grid->addWidget(value, row, column + 1);
  return value;
}

void RunnerInfoLayout::Show(QLabel* label, const QString& text) {
  label->setText(Common::basCommonFunction::ToControlText(text));
}

void RunnerInfoLayout::SetTextColor(QWidget* widget, const QColor& color) {
  SetWidgetColor(widget, QPalette::WindowText, color);
}

ViewGrid* RunnerInfoLayout::Grid(QWidget* parent, const char* name,
                                 std::initializer_list<int> widthsTwips,
                                 std::initializer_list<const char*> headerKeys) {
  auto* grid = new ViewGrid(parent);
  grid->setObjectName(QLatin1String(name));
  grid->SetColumns(widthsTwips);
  grid->SetRows(2);
  grid->SetHeaderTexts(headerKeys);
  return grid;
}

void RunnerInfoLayout::FitGridWidth(ViewGrid* grid) {
  // With a frame of 1, a scroll bar of 16 and columns of 80 and 56 the minimum is 2 + 16 + 136 =
  // 154; the bar counts even while it is hidden.
  int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < grid->columnCount(); ++column) width += grid->columnWidth(column);
  grid->setMinimumWidth(width);
}

}  // namespace OrvikClientCtrl2
