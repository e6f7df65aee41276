/*
 * Builds and drives a page made of a record grid, its command buttons and a column of
 * whole-setting controls. Clicks go through Run to the virtual commands that a derived page
 * supplies. DataSet binds a document, whose successful load leads through RefreshWhenActive to
 * Refresh, which rebuilds the grid with FillGrid and sets the button states from RecordCount.
 * Places are given in twips for the design size, and LayOut shifts them by the difference to the
 * actual size.
 */
#include "eventmanager/classes/ManagerListPage.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ViewGrid.h"
#include "eventmanager/classes/PagedValueWindow.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/Prompt.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;
using Platform::Prompt;

constexpr int kListPageButtonTop = 60;
constexpr int kListPageButtonWidth = 1035;
constexpr int kListPageButtonHeight = 315;
// The heading starts 11460 - 11400 = 60 twips to the right of the buttons under it;
// LayOutWholeColumn keeps this offset.
constexpr int kWholeLabelLeft = 11460;
constexpr int kWholeButtonLeft = 11400;
constexpr int kWholeButtonWidth = 1275;
constexpr int kWholeButtonHeight = 375;
constexpr int kWholeLabelHeight = 255;
// Leaves 11400 - 11235 = 165 twips between the grid and the whole-setting buttons, a gap LayOut
// keeps when that column grows wider.
constexpr int kGridDesignRight = 11235;

}  // namespace

ManagerListPage::ManagerListPage(QWidget* parent, const QString& routine, const char* captionKey)
    : QWidget(parent), routine_(routine) {
  lblCaption_ = Placed(new QLabel(GetResourceText(captionKey), this), 0, 120, 6000, 255);
  lblCaption_->setObjectName(QStringLiteral("lblCaption"));
  grid_ = Placed(new OrvikClientCtrl2::ViewGrid(this), 0, 420, 11235, 2475);
  cmdNew_ = Placed(new QPushButton(GetResourceText("RES_BUTTON_ADD"), this), 7980, kListPageButtonTop,
                   kListPageButtonWidth, kListPageButtonHeight);
  cmdNew_->setObjectName(QStringLiteral("cmdNew"));
  cmdDelete_ = Placed(new QPushButton(GetResourceText("RES_DELETE"), this), 9120, kListPageButtonTop,
                      kListPageButtonWidth, kListPageButtonHeight);
  cmdDelete_->setObjectName(QStringLiteral("cmdDelete"));
  cmdSort_ = Placed(new QPushButton(GetResourceText("RES_SORT"), this), 10200, kListPageButtonTop,
                    kListPageButtonWidth, kListPageButtonHeight);
  cmdSort_->setObjectName(QStringLiteral("cmdSort"));
  // The font comes before FitText, because the width a caption needs depends on it.
  Common::basCommonFunction::ApplyFontToControls(this);
  for (QPushButton* button : {cmdNew_, cmdDelete_, cmdSort_}) {
    // Inside a dialog, an auto-default button would take Enter as a click.
    button->setAutoDefault(false);
    Common::ContentWidth::FitText(button);
  }
  resize(Common::frmTwips::ToPixels(kDesignWidth), Common::frmTwips::ToPixels(kDesignHeight));

  // The virtual commands are called from the lambdas at click time, not during construction, so
  // the derived page's versions run.
  connect(cmdNew_, &QPushButton::clicked, this, [this] { Run("cmdNew_Click", [this] { AddNew(); }); });
  connect(cmdDelete_, &QPushButton::clicked, this,
          [this] { Run("cmdDelete_Click", [this] { DeleteCurrent(); }); });
  connect(cmdSort_, &QPushButton::clicked, this,
          [this] { Run("cmdSort_Click", [this] { ShowSortWindow(); }); });
  connect(grid_, &QAbstractItemView::doubleClicked, this,
          [this] { Run("grd_DblClick", [this] { OpenCurrent(); }); });
}

void ManagerListPage::Run(const char* handler, const std::function<void()>& work) {
  Common::RunEventHandler(routine_ + u'.' + QString::fromLatin1(handler), work);
}

void ManagerListPage::DataSet(clsSingleEventManager* aSingleEventManager) {
  // Cuts every connection from the old document to this page, including those ListenToDocument
  // made with the page as receiver. Without this, setting the same document again would redraw
  // twice for one signal. A null document just unbinds the page; the grid is not cleared or
  // redrawn here.
  if (document_) document_->disconnect(this);
  document_ = aSingleEventManager;
  if (!document_) return;
  connect(document_, &clsSingleEventManager::DataLoaded, this, [this](bool succeeded) {
    if (succeeded) Run("DataLoaded", [this] { RefreshWhenActive(); });
  });
  ListenToDocument();
}

void ManagerListPage::setActive(bool value) {
  active_ = value;
  // Redraws on every call with true, even when the page was active already; changes that arrived
  // while it was inactive are caught up this way.
  if (value) Refresh();
}

void ManagerListPage::RefreshWhenActive() {
  if (active_) Refresh();
}

bool ManagerListPage::Loaded() const {
  if (!document_) return false;
  const OrvikClient2::clsManagerEvent* event = document_->ManagerEventData();
  return event != nullptr;
}

// The grid is hidden while it is rebuilt, so that it is painted once.
void ManagerListPage::Refresh() {
  // Without a loaded event the grid and the buttons stay as they are.
  if (!Loaded()) return;
  grid_->hide();
  grid_->clear();
  // One header row and at least one row below it: 5 records give 6 rows, and 0 records give max(0,
  // 1) + 1 = 2.
  grid_->SetRows(std::max(RecordCount(), 1) + 1);
  FillGrid();
  // With no records this selects the blank row, which CurrentRecord reports as 0.
  if (grid_->rowCount() > 1) grid_->SelectRow(1);
  grid_->show();
  const bool any = RecordCount() > 0;
  cmdDelete_->setEnabled(any);
  cmdSort_->setEnabled(any);
  // The heading, index -1, and the buttons marked Always are passed over and keep their state.
  for (const WholeControl& whole : whole_)
    if (whole.index >= 0 && whole.enabled == WholeEnabled::WithRecords) whole.control->setEnabled(any);
}

void ManagerListPage::AddWholeLabel(int top) {
  auto* label = Placed(new QLabel(GetResourceText("RES_WHOLE_SETTING"), this), kWholeLabelLeft, top,
                       kWholeButtonWidth, kWholeLabelHeight);
  label->setObjectName(QStringLiteral("lblWhole"));
  AddWholeControl({-1, label, top, kWholeLabelHeight});
}

void ManagerListPage::AddWholeButton(int index, const char* captionKey, int top,
                                     const std::function<void()>& command, WholeEnabled enabled) {
  auto* button = Placed(new QPushButton(GetResourceText(captionKey), this), kWholeButtonLeft, top,
                        kWholeButtonWidth, kWholeButtonHeight);
  button->setObjectName(QStringLiteral("cmdWhole%1").arg(index));
  button->setAutoDefault(false);
  // The command is captured by value, so it outlives the caller's argument.
  connect(button, &QPushButton::clicked, this, [this, command] { Run("cmdWhole_Click", command); });
  AddWholeControl({index, button, top, kWholeButtonHeight, enabled});
}

// The page places the whole settings itself, from its bottom up (LayOut): the
// flow of what grows above them does not move them.
void ManagerListPage::AddWholeControl(const WholeControl& whole) {
  Common::FlowDown::PlaceApart(whole.control);
  Common::basCommonFunction::ApplyFontToControls(QList<QWidget*>{whole.control});
  Common::ContentWidth::FitText(whole.control);
  // Keeps whole_ sorted by design top, whatever order the controls are added in; one with an equal
  // top goes behind those already there. LayOutWholeColumn walks the list from its end and depends
  // on this order.
  const auto below = std::upper_bound(whole_.begin(), whole_.end(), whole.top,
                                      [](int top, const WholeControl& other) { return top < other.top; });
  whole_.insert(below, whole);
}

QPushButton* ManagerListPage::WholeButton(int index) const {
  for (const WholeControl& whole : whole_)
    if (whole.index == index) return static_cast<QPushButton*>(whole.control);
  return nullptr;
}

void ManagerListPage::ShowValueWindow(const QString& className) {
  if (!Loaded()) return;
  QWidget* window = OrvikClientCtrl2::OpenWindowList::CreateUnlessOpen(className);
  auto* values = qobject_cast<PagedValueWindow*>(window);
  // The cast gives null both for no window and for a window of another kind; deleting a null
  // pointer does nothing, so one branch serves both.
  if (!values) {
    delete window;
    return;
  }
  // The values are set before the window is shown, so it does not appear empty first.
  values->DataSet(Document());
  Common::basCommonFunction::ShowFormModeless(Document()->MainFormObject(), values);
}

int ManagerListPage::CurrentRecord() const {
  const int row = grid_->currentRow();
  // Row 0 is the header, and the blank row of an empty grid is row 1 with RecordCount 0; both give
  // 0. With 3 records, rows 1 to 3 give 1 to 3.
  return row >= 1 && row <= RecordCount() ? row : 0;
}

// Record and row numbers agree because the header takes row 0.
void ManagerListPage::SelectRecord(int position) { grid_->SelectRow(position); }

QString ManagerListPage::AskNewName(const char* promptKey) const {
  Prompt::Input input;
  input.prompt = GetResourceText(promptKey);
  input.title = cmdNew_->text();
  // A cancelled prompt and an empty entry look the same to the caller: both give an empty string.
  return Prompt::Current().AskText(input).value_or(QString());
}

bool ManagerListPage::ConfirmDelete(const QString& itemName) const {
  Prompt::Message question;
  question.text = GetResourceText("RES_DELETE_CONFIRM").replace(QStringLiteral("$1"), itemName);
  question.title = cmdDelete_->text();
  question.buttons = Prompt::Buttons::YesNo;
  question.defaultButton = 2;
  question.icon = Prompt::Icon::Information;
  return Prompt::Current().ShowMessage(question) == Prompt::Answer::Yes;
}

void ManagerListPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Run("UserControl_Resize", [this] { LayOut(); });
}

// The whole settings keep to the page's lower right corner at the heights
// their captions need, the last one on the page's bottom and each above it
// the design's gap higher, the buttons as wide as the widest caption needs.
// The column's left edge.
int ManagerListPage::LayOutWholeColumn() {
  using Common::frmTwips::ToPixels;
  // The design width is the least; a button that FitText made wider widens the whole column. The
  // heading does not count.
  int columnWidth = ToPixels(kWholeButtonWidth);
  for (const WholeControl& whole : whole_)
    if (whole.index >= 0) columnWidth = std::max(columnWidth, whole.control->width());
  // The column's right edge stays 12735 - 11400 - 1275 = 60 twips inside the page's right edge.
  const int columnRight = width() - ToPixels(kDesignWidth - kWholeButtonLeft - kWholeButtonWidth);
  const int columnLeft = columnRight - columnWidth;
  int bottom = height();
  int designTopBelow = kDesignHeight;
  for (auto whole = whole_.rbegin(); whole != whole_.rend(); ++whole) {
    // The design gap below this control: one with top 2460 and height 375 ends at 2835, so as the
    // last one it stays 2895 - 2835 = 60 twips above the page's bottom.
    bottom -= ToPixels(designTopBelow - (whole->top + whole->designHeight));
    QWidget& control = *whole->control;
    // Uses the actual height, not the design height, so a control that grew pushes those above it
    // upwards instead of covering them.
    const int top = bottom - control.height();
    // The heading keeps its own width and is moved left when it would otherwise pass the page's
    // right edge.
    if (whole->index < 0)
      control.move(std::min(columnLeft + ToPixels(kWholeLabelLeft - kWholeButtonLeft), width() - control.width()),
                   top);
    else
      control.setGeometry(columnLeft, top, columnWidth, control.height());
    bottom = top;
    designTopBelow = whole->top;
  }
  return columnLeft;
}

// The grid takes what the page gains, up to the whole settings; the buttons
// keep to its right edge.
void ManagerListPage::LayOut() {
  using Common::frmTwips::kTwipsPerPixel;
  const int width = this->width() * kTwipsPerPixel;
  const int height = this->height() * kTwipsPerPixel;
  // The flag stops a resize raised by the layout itself from starting it again. The size limits
  // keep the grid from shrinking away: at a width of 4500, dw is -8235 and the grid's width would
  // be 11235 - 8235 = 3000 twips.
  if (resizeBusy_ || height <= 1500 || width <= 4500) return;
  resizeBusy_ = true;
  const int dw = width - kDesignWidth;
  const int dh = height - kDesignHeight;
  Placed(grid_, 0, 420, kGridDesignRight + dw, 2475 + dh);
  // When there are whole settings, their real column edge replaces the width set above, since a
  // long caption can push that edge to the left.
  if (!whole_.empty())
    grid_->resize(LayOutWholeColumn() - Common::frmTwips::ToPixels(kWholeButtonLeft - kGridDesignRight),
                  grid_->height());
  const int lefts[] = {7980, 9120, 10200};
  QPushButton* buttons[] = {cmdNew_, cmdDelete_, cmdSort_};
  // Only the horizontal place follows the page; each button keeps the height it has.
  for (int i = 0; i < 3; ++i)
    buttons[i]->move(Common::frmTwips::ToPixels(lefts[i] + dw), buttons[i]->y());
  // What grew for the font in use keeps its room.
  Common::FlowDown::Reflow(this);
  resizeBusy_ = false;
}

}  // namespace OrvikEventManager2
