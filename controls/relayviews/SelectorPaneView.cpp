/*
 * Stacks a tool strip with a label and a selector above a grid and works out their places again
 * whenever the pane changes. The constructor, HideTitle and resizeEvent all end in
 * LayoutToolStrip, which starts from the title band's height. The constants are in twips and go
 * through ToPixels, while sizes read from widgets are already pixels.
 */
#include "controls/relayviews/SelectorPaneView.h"

#include <QLabel>

#include "common/basCommonFunctionFonts.h"
#include "common/frmTwips.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/RebuiltListCombo.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

namespace {
// Below this height the grid keeps its last place.
constexpr int kMinimumGridViewHeight = 900;
}  // namespace

SelectorPaneView::SelectorPaneView(const QString& captionKey, RebuiltListCombo* selector,
                                   QWidget* parent)
    : ctlPaneView(captionKey, kMinimumGridViewHeight, parent),
      toolStrip_(this, QStringLiteral("shpToolBar")),
      selector_(selector),
      table_(new MergeGridTable(this)),
      grid_(new MergeGrid(table_, this)) {
  selector_->setParent(this);
  Common::basCommonFunction::ApplyControlFont(toolStrip_.ClassLabel(), 1, false, false);
  // The layout puts the selector to the right of the label by its width, so the label must be
  // fitted after its font is set.
  toolStrip_.ClassLabel()->adjustSize();
  toolStrip_.ClassLabel()->raise();
  selector_->raise();
  SetBody(grid_);
  SetHiddenTitleMinimumHeight(kMinimumGridViewHeight);
  // During construction LayoutMoreTools resolves to this class's empty version, so a subclass's
  // own tools are placed from the next layout on.
  LayoutToolStrip();
}

SelectorPaneView::~SelectorPaneView() = default;

void SelectorPaneView::HideTitle() {
  HideTitleBand();
  LayoutToolStrip();
}

void SelectorPaneView::Fill(const std::function<void()>& write) {
  RefillHidden(write);
}

int SelectorPaneView::TeamNumberOfCell(QString text) {
  text.remove(QLatin1Char('['));
  int digits = 0;
  while (digits < text.size() && text.at(digits).isDigit()) ++digits;
  // Leading digits are enough: "12a" gives 12, while "[]" leaves an empty text that fails to parse
  // and gives 0.
  bool ok = false;
  const int number = text.left(digits).toInt(&ok);
  return ok && number > 0 ? number : 0;
}

void SelectorPaneView::LayoutToolStrip() {
  const int top = BandHeight();
  QLabel* label = toolStrip_.ClassLabel();
  label->move(ToPixels(60), top + ToPixels(60));
  selector_->move(label->width() + ToPixels(180), top);
  const int selectorHeight = selector_->height();
  toolStrip_.Place(top, top + selectorHeight + ToPixels(15), width());
  LayoutMoreTools(top);
  if (height() >= ToPixels(kMinimumGridViewHeight)) {
    const int gridTop = top + selectorHeight + ToPixels(15);
    grid_->setGeometry(0, gridTop, width(), std::max(0, height() - gridTop));
  }
}

void SelectorPaneView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  LayoutToolStrip();
}

}  // namespace OrvikClientCtrl2
