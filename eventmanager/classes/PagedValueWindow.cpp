/*
 * Shows named items page by page, each with one or more edit boxes, and buffers the typed texts
 * until OK. values_ holds the texts by kind and item; ShowPage copies one page of it into a fixed
 * set of boxes, and textChanged copies typing back. loading_ marks the window's own writes so that
 * they are not taken for input. Page turns, row moves and OK pass through Check before they go on.
 * SetItems supplies the list after construction, Confirm writes the values and closes, and closing
 * releases the document and the records.
 */
#include "eventmanager/classes/PagedValueWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/ManagerBoxRules.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::basCommonFunction::SafeSetFocus;
using OrvikClientCtrl2::ctlFloatButton;
using OrvikClientCtrl2::Placed;

// The window's plan in twips: the rows' panel starts kPanelLeft from the
// left edge; the headers (two lines, for long header texts) stand above the
// first row.
constexpr int kPanelLeft = 300;
constexpr int kMessageTop = 120;
constexpr int kHeaderTop = 480;
constexpr int kHeaderHeight = 480;
// 480 + 480 + 30 = 990 twips from the top of the window.
constexpr int kFirstRowTop = kHeaderTop + kHeaderHeight + 30;
// With boxes 285 high, this leaves 15 twips between two rows.
constexpr int kRowPitch = 300;
constexpr int kBoxHeight = 285;
constexpr int kLabelDrop = 60;
constexpr int kBottomTop = kFirstRowTop + PagedValueWindow::kRowsPerColumn * kRowPitch + 150;
constexpr int kArrowSide = 375;
constexpr int kPageLabelWidth = 900;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 375;
constexpr int kWindowHeight = kBottomTop + kButtonHeight + 240;

// The right edge of the last box in the last column, measured from the panel's left. It needs at
// least one kind, and the last kind must be the rightmost. For 2 columns 5000 apart and a last box
// at 3000 with width 900, the result is 5000 + 3000 + 900 = 8900.
int ListWidth(const PagedValueWindow::Layout& layout) {
  const PagedValueWindow::BoxKind& last = layout.kinds.back();
  return (layout.columns - 1) * layout.columnPitch + last.left + last.width;
}

ctlFloatButton* PageArrow(QWidget* parent, const QString& name, const QString& caption, int left) {
  auto* arrow = Placed(new ctlFloatButton(parent), left, kBottomTop, kArrowSide, kArrowSide);
  arrow->setObjectName(name);
  arrow->setStyle(ctlFloatButton::fbsRoundButton);
  arrow->setCaption1(caption);
  arrow->ApplyCommonCaptionFont();
  arrow->ReDraw();
  // A click on an arrow leaves the focus in the edit box, so no focus loss checks that box;
  // TurnPage does it through CheckFocusedBox.
  arrow->setFocusPolicy(Qt::NoFocus);
  arrow->hide();
  return arrow;
}

}  // namespace

PagedValueWindow::PagedValueWindow(QWidget* parent, Layout layout)
    : QWidget(parent, Qt::Dialog), layout_(std::move(layout)) {
  setObjectName(layout_.windowName);
  // Closing also destroys the window, so callers must not keep a plain pointer to it past that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setWindowTitle(GetResourceText(layout_.captionKey));
  const int listWidth = ListWidth(layout_);
  // A narrow list does not narrow the window below 600 + 7200 = 7800 twips, while OK and Cancel
  // are placed from this width.
  const int width = kPanelLeft * 2 + std::max(listWidth, 7200);

  // With a unit text the message gives up 1500 twips on its right: 1440 for the unit label and 60
  // as a gap.
  lblMessage_ = Placed(new QLabel(GetResourceText(layout_.messageKey), this), kPanelLeft, kMessageTop,
                       listWidth - (layout_.unitKey ? 1500 : 0), 255);
  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  if (layout_.unitKey) {
    lblUnit_ = Placed(new QLabel(GetResourceText(layout_.unitKey), this),
                      kPanelLeft + listWidth - 1440, kMessageTop, 1440, 255);
    lblUnit_->setObjectName(QStringLiteral("lblUnit"));
    lblUnit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  const int kindCount = static_cast<int>(layout_.kinds.size());
  boxes_.assign(kindCount, {});
  headers_.assign(kindCount, {});
  for (int kind = 0; kind < kindCount; ++kind) {
    const BoxKind& box = layout_.kinds[kind];
    // The first header may reach over the names; the others end where their box does.
    const int headerLeft = kind == 0 ? 0 : box.left - 60;
    for (int column = 0; column < layout_.columns; ++column) {
      const int x = kPanelLeft + column * layout_.columnPitch;
      auto* header = Placed(new QLabel(GetResourceText(box.headerKey), this), x + headerLeft, kHeaderTop,
                            box.left + box.width - headerLeft, kHeaderHeight);
      header->setObjectName(box.headerName + QString::number(column));
      header->setAlignment(Qt::AlignRight | Qt::AlignBottom);
      header->setWordWrap(true);
      // Headers, labels and boxes are created once for a full page and start hidden; ShowPage
      // shows those that the current page needs.
      header->hide();
      headers_[kind].push_back(header);
    }
  }
  for (int row = 0; row < RowsPerPage(); ++row) {
    const int x = kPanelLeft + (row / kRowsPerColumn) * layout_.columnPitch;
    const int y = kFirstRowTop + (row % kRowsPerColumn) * kRowPitch;
    auto* label = Placed(new QLabel(this), x, y + kLabelDrop, layout_.labelWidth, 255);
    label->setObjectName(QStringLiteral("lblCourse%1").arg(row));
    label->hide();
    nameLabels_.push_back(label);
    for (int kind = 0; kind < kindCount; ++kind) {
      const BoxKind& kindPlace = layout_.kinds[kind];
      QLineEdit* box = Placed(new QLineEdit(this), x + kindPlace.left, y, kindPlace.width, kBoxHeight);
      box->setObjectName(kindPlace.boxName + QString::number(row));
      box->setAlignment(Qt::AlignRight);
      box->hide();
      OrvikClientCtrl2::SelectTextOnFocus(box);
      box->installEventFilter(this);
      // Kind and row are fixed for a box, but the item is looked up at each change, because the
      // same box serves another item on every page. Text set under loading_ does not reach the
      // buffer this way.
      connect(box, &QLineEdit::textChanged, this, [this, kind, row](const QString& text) {
        if (!loading_ && RowShown(row)) values_[kind][ItemOf(row)] = text;
      });
      boxes_[kind].push_back(box);
    }
  }
  // Along the rows: every box of a row, then the next row.
  QWidget* previous = nullptr;
  for (int row = 0; row < RowsPerPage(); ++row)
    for (int kind = 0; kind < kindCount; ++kind) {
      if (previous) setTabOrder(previous, boxes_[kind][row]);
      previous = boxes_[kind][row];
    }

  cmdLeft_ = PageArrow(this, QStringLiteral("cmdLeft"), QStringLiteral("<"), kPanelLeft);
  lblPage_ = Placed(new QLabel(this), kPanelLeft + kArrowSide, kBottomTop + 60, kPageLabelWidth, 255);
  lblPage_->setObjectName(QStringLiteral("lblPage"));
  lblPage_->setAlignment(Qt::AlignCenter);
  lblPage_->hide();
  cmdRight_ = PageArrow(this, QStringLiteral("cmdRight"), QStringLiteral(">"),
                        kPanelLeft + kArrowSide + kPageLabelWidth);
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), this),
                  width - kPanelLeft - 2 * kButtonWidth - 60, kBottomTop, kButtonWidth, kButtonHeight);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), this),
                      width - kPanelLeft - kButtonWidth, kBottomTop, kButtonWidth, kButtonHeight);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  if (previous) setTabOrder(previous, cmdOK_);
  setTabOrder(cmdOK_, cmdCancel_);

  Common::basCommonFunction::ApplyFontToControls(this);
  for (QPushButton* button : {cmdOK_, cmdCancel_}) button->setAutoDefault(false);
  setFixedSize(Common::frmTwips::ToPixels(width), Common::frmTwips::ToPixels(kWindowHeight));

  connect(cmdLeft_, &ctlFloatButton::Click, this,
          [this] { RunHandler("cmdLeft_Click", [this] { TurnPage(-1); }); });
  connect(cmdRight_, &ctlFloatButton::Click, this,
          [this] { RunHandler("cmdRight_Click", [this] { TurnPage(1); }); });
  connect(cmdOK_, &QPushButton::clicked, this, [this] { RunHandler("cmdOK_Click", [this] { Confirm(); }); });
  // Cancel closes without a check or a write; the buffered texts go with the window.
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

PagedValueWindow::~PagedValueWindow() = default;

void PagedValueWindow::RunHandler(const char* handler, const std::function<void()>& work) {
  Common::RunEventHandler(layout_.windowName + u'.' + QString::fromLatin1(handler), work);
}

QPushButton* PagedValueWindow::AddCommand(const char* captionKey, int left, int width) {
  auto* button = Placed(new QPushButton(GetResourceText(captionKey), this), left, kBottomTop, width,
                        kButtonHeight);
  // The constructor's font pass ran before this button existed, so it gets the font here, ahead of
  // the width fitting that depends on it.
  Common::basCommonFunction::ApplyFontToControls(QList<QWidget*>{button});
  button->setAutoDefault(false);
  Common::ContentWidth::FitText(button);
  setTabOrder(button, cmdOK_);
  return button;
}

QLineEdit* PagedValueWindow::Box(int kind, int row) const { return boxes_[kind][row]; }

QLabel* PagedValueWindow::Header(int kind, int column) const { return headers_[kind][column]; }

// Rounds up, and an empty list still has one page. With 20 rows a page, 0 and 20 items give 1 page
// and 21 items give 20 / 20 + 1 = 2.
int PagedValueWindow::PageCount() const { return std::max(itemCount_ - 1, 0) / RowsPerPage() + 1; }

void PagedValueWindow::SetItems(clsSingleEventManager* document, const QStringList& names,
                                std::vector<QStringList> values) {
  document_ = document;
  names_ = names;
  itemCount_ = static_cast<int>(names.size());
  values_ = std::move(values);
  // Brings the buffer to one list for each kind and one text for each item, filling up with empty
  // texts and dropping what is too much, so that the lookups by kind and item stay in range.
  values_.resize(layout_.kinds.size());
  for (QStringList& texts : values_) texts.resize(itemCount_);
  // Forgets the box used with an earlier list, so that CheckFocusedBox does not check it against
  // the new items.
  lastBox_ = {};
  ShowPage(1);
  SafeSetFocus(boxes_[0][0]);
}

void PagedValueWindow::FillAll(int kind, const QString& text) {
  // The text goes into the buffer for all pages, without passing through Accepted; the caller has
  // to hand in one that is fit to be written.
  values_[kind].fill(text);
  ShowPage(page_);
}

void PagedValueWindow::ShowPage(int page) {
  page_ = std::clamp(page, 1, PageCount());
  cmdLeft_->setVisible(page_ > 1);
  // Shown only when items are left after this page: with 20 rows a page, page 1 of 20 items has no
  // right arrow, while 21 items bring it up.
  cmdRight_->setVisible(itemCount_ > page_ * RowsPerPage());
  lblPage_->setText(QStringLiteral("%1 / %2").arg(page_).arg(PageCount()));
  lblPage_->setVisible(PageCount() != 1);
  // page_ has moved on while the boxes still hold the old page's texts. Hiding a focused box
  // raises a focus loss and setText raises textChanged; without the flag, old texts could be
  // checked and stored under the new page's items.
  loading_ = true;
  for (auto& kindHeaders : headers_)
    for (QLabel* header : kindHeaders) header->hide();
  for (int row = 0; row < RowsPerPage(); ++row) {
    const bool shown = RowShown(row);
    nameLabels_[row]->setVisible(shown);
    for (auto& kindBoxes : boxes_) kindBoxes[row]->setVisible(shown);
    if (!shown) continue;
    const int item = ItemOf(row);
    nameLabels_[row]->setText(names_[item]);
    for (size_t kind = 0; kind < boxes_.size(); ++kind) boxes_[kind][row]->setText(values_[kind][item]);
    // A column's headers appear with its first row, so a column without items has none.
    if (row % kRowsPerColumn == 0)
      for (auto& kindHeaders : headers_) kindHeaders[row / kRowsPerColumn]->show();
  }
  loading_ = false;
}

PagedValueWindow::BoxPlace PagedValueWindow::PlaceOf(const QObject* box) const {
  for (size_t kind = 0; kind < boxes_.size(); ++kind) {
    const auto found = std::find(boxes_[kind].begin(), boxes_[kind].end(), box);
    if (found != boxes_[kind].end())
      return {static_cast<int>(kind), static_cast<int>(found - boxes_[kind].begin())};
  }
  // The default place has a negative kind, which tells callers that the object is not one of the
  // boxes.
  return {};
}

// An accepted text is shown, and buffered, in its accepted form.
bool PagedValueWindow::Check(int kind, int row) {
  // A row without an item has nothing to check and counts as accepted, so it does not block a page
  // turn or OK.
  if (loading_ || !RowShown(row)) return true;
  QLineEdit* box = boxes_[kind][row];
  const std::optional<QString> accepted = Accepted(kind, box->text());
  if (!accepted) {
    ManagerBoxRules::RefusalBeep();
    SafeSetFocus(box);
    return false;
  }
  // Stored directly, because the setText below runs under loading_ and its textChanged is ignored.
  values_[kind][ItemOf(row)] = *accepted;
  if (*accepted != box->text()) {
    loading_ = true;
    box->setText(*accepted);
    loading_ = false;
  }
  return true;
}

// The box last in use, when it is still on show: a click on an arrow or on
// OK leaves the focus where it was or checks too late to stop the click.
bool PagedValueWindow::CheckFocusedBox() {
  // No box has had the focus since SetItems, so there is nothing to check.
  if (lastBox_.kind < 0) return true;
  return Check(lastBox_.kind, lastBox_.row);
}

void PagedValueWindow::GoToPage(int page, bool focusLastRow) {
  ShowPage(page);
  int row = 0;
  if (focusLastRow)
    while (RowShown(row + 1)) ++row;
  SafeSetFocus(boxes_[0][row]);
}

void PagedValueWindow::TurnPage(int step) {
  const int target = page_ + step;
  // The range is tested first, so a step past either end does nothing and does not beep.
  if (target < 1 || target > PageCount() || !CheckFocusedBox()) return;
  // Going back lands on the last row of the page before, going forward on the first row.
  GoToPage(target, step < 0);
}

void PagedValueWindow::MoveDown(int kind, int row) {
  if (!Check(kind, row)) return;
  if (row == RowsPerPage() - 1) {
    // The arrow's visibility tells whether a next page exists; isVisibleTo(this) answers that even
    // while the window itself is not shown. The new page starts at the first kind of box,
    // whichever kind was left.
    if (cmdRight_->isVisibleTo(this)) GoToPage(page_ + 1, false);
  } else if (RowShown(row + 1)) {
    SafeSetFocus(boxes_[kind][row + 1]);
  }
}

void PagedValueWindow::MoveUp(int kind, int row) {
  if (!Check(kind, row)) return;
  if (row == 0) {
    // Counterpart of MoveDown: from the top row the focus goes to the last row of the page before,
    // again in the first kind of box.
    if (cmdLeft_->isVisibleTo(this)) GoToPage(page_ - 1, true);
  } else {
    SafeSetFocus(boxes_[kind][row - 1]);
  }
}

bool PagedValueWindow::eventFilter(QObject* watched, QEvent* event) {
  const BoxPlace place = PlaceOf(watched);
  // Events raised while ShowPage fills or hides boxes pass through untouched, so they neither move
  // lastBox_ nor start a check.
  if (place.kind < 0 || loading_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      // Remembered for CheckFocusedBox, which needs the box even after the focus has gone to OK.
      lastBox_ = place;
      break;
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
        RunHandler("txtData_KeyDown", [this, place] { MoveDown(place.kind, place.row); });
        // True keeps the key from the box and ends its handling, also when the check refused the
        // text and the focus did not move.
        return true;
      }
      if (key == Qt::Key_Up) {
        RunHandler("txtData_KeyDown", [this, place] { MoveUp(place.kind, place.row); });
        return true;
      }
      break;
    }
    case QEvent::FocusOut: {
      // Leaving for another window checks nothing, nor for Cancel (nothing
      // will be written) or OK (which checks the box itself); a refused box
      // takes the focus back once the focus change is over.
      const QWidget* next = QApplication::focusWidget();
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason ||
          next == cmdCancel_ || next == cmdOK_)
        break;
      RunHandler("txtData_Validate", [this, place] {
        QLineEdit* box = boxes_[place.kind][place.row];
        // Check runs only when it will pass, to store and show the accepted form. On a refusal it
        // would set the focus inside the running focus change, so this branch beeps and leaves
        // that to the timer.
        if (!RowShown(place.row) || Accepted(place.kind, box->text())) {
          Check(place.kind, place.row);
          return;
        }
        ManagerBoxRules::RefusalBeep();
        // The box is the context object, so the call is dropped when the window and its boxes are
        // gone before the timer fires.
        QTimer::singleShot(0, box, [box] { SafeSetFocus(box); });
      });
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

bool PagedValueWindow::Confirm() {
  // False leaves the window open with its input. Only the box last in use needs a check here,
  // because the focus loss towards OK skipped it.
  if (!document_ || !CheckFocusedBox()) return false;
  // Must come before close(), whose closeEvent releases the document and the records.
  WriteValues();
  close();
  return true;
}

void PagedValueWindow::closeEvent(QCloseEvent* event) {
  // Runs for OK, Cancel and the frame's close button alike. The object itself is deleted later by
  // the event loop, and this way it does not hold on to the document until then.
  Release();
  QWidget::closeEvent(event);
}

void PagedValueWindow::Release() {
  // From here on Confirm returns false, so a late OK cannot write.
  document_ = nullptr;
  ReleaseRecords();
}

}  // namespace OrvikEventManager2
