/*
 * Shows a print book one sheet at a time in a scrolling picture and sends it to the printer on
 * request. Open sets the book, the sheet range and the starting zoom; the buttons then change the
 * sheet number or the book's zoom and call ShowPage, which draws the sheet and enables the buttons
 * that fit the new state. The sheet buttons test no limits themselves and rely on ShowPage having
 * disabled them at either end. ShowPage and Print use the book without a test, so Open or DataSet
 * must come first.
 */
#include "lapprograms/print/frmPrintPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/EventHandlerGuard.h"
#include "common/frmTwips.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/print/clsPrintBook.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"
#include "widgets/ctlScrollPicture.h"

namespace TelvanePrint {

namespace {

using Common::frmTwips::ToPixels;

// `name` becomes the object name, while `key` selects the text in the resources. The palette is
// copied, changed in its Button colour alone and set back, so the other colours stay as they were.
QPushButton* NewButton(const QString& name, const char* key, QWidget* parent) {
  auto* button =
      new QPushButton(Telvane2::basTelvaneCommon::GetResourceText(QLatin1String(key)), parent);
  button->setObjectName(name);
  QPalette face = button->palette();
  face.setColor(QPalette::Button, QColor(224, 224, 224));
  button->setPalette(face);
  return button;
}

QLabel* NewLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// Places by twips, widened where the text would be cut; the right edge in twips.
int Place(QWidget* widget, int left, int top, int width, int height) {
  const int pixels = std::max(ToPixels(width), widget->sizeHint().width());
  widget->setGeometry(ToPixels(left), ToPixels(top), pixels, ToPixels(height));
  // QRect::right() is left + width - 1, so one is added to get the first free pixel, from which
  // the caller measures its gap.
  return (widget->geometry().right() + 1) * Common::frmTwips::kTwipsPerPixel;
}

}  // namespace

// The members are created in the order the header declares them, which is also the order in which
// Tab visits the buttons.
frmPrintPreview::frmPrintPreview(QWidget* parent)
    : QDialog(parent),
      cmdBack_(NewButton(QStringLiteral("cmdBack"), "RES_BUTTON_BEFORE_PAGE", this)),
      lblInfo_(NewLabel(QStringLiteral("lblInfo"), this)),
      cmdNext_(NewButton(QStringLiteral("cmdNext"), "RES_BUTTON_NEXT_PAGE", this)),
      cmdSmall_(NewButton(QStringLiteral("cmdSmall"), "RES_BUTTON_ZOOM_OUT", this)),
      lblZoom_(NewLabel(QStringLiteral("lblZoom"), this)),
      cmdLarge_(NewButton(QStringLiteral("cmdLarge"), "RES_BUTTON_ZOOM_IN", this)),
      cmdOK_(NewButton(QStringLiteral("cmdOK"), "RES_BUTTON_EXECUTE_PRINT", this)),
      cmdCancel_(NewButton(QStringLiteral("cmdCancel"), "RES_BUTTON_CANCEL", this)),
      picPreview_(new OrvikClientCtrl2::ctlScrollPicture(this)) {
  picPreview_->setObjectName(QStringLiteral("picPreview"));
  // The font is applied once all the controls exist and before the row is placed, because Place
  // measures size hints, which depend on the font.
  try {
    Telvane2::basTelvaneCommon::ApplyFontToControls(this);
  } catch (const Platform::RuntimeError&) {
    // Settings that cannot be read leave the window in its own font.
  }
  setWindowTitle(Telvane2::basTelvaneCommon::GetResourceText(QStringLiteral("RES_WINDOW_PREVIEW")));
  cmdOK_->setDefault(true);
  // The row keeps its designed places, each part moving right of a widened one.
  int x = Place(cmdBack_, 60, 60, 675, 315);
  // The designed left edge equals the previous right edge plus the gap: 60 + 675 + 45 = 780. If a
  // long text pushes the back button's edge to 900, the label starts at 945 instead, and the shift
  // carries on along the row.
  x = Place(lblInfo_, std::max(780, x + 45), 120, 825, 180);
  x = Place(cmdNext_, std::max(1680, x + 75), 60, 675, 315);
  x = Place(cmdSmall_, std::max(2700, x + 345), 60, 675, 315);
  x = Place(lblZoom_, std::max(3420, x + 45), 120, 585, 180);
  x = Place(cmdLarge_, std::max(4080, x + 75), 60, 675, 315);
  x = Place(cmdOK_, std::max(5100, x + 345), 60, 1155, 315);
  Place(cmdCancel_, std::max(6360, x + 105), 60, 1155, 315);
  // The picture has no geometry yet; resizeEvent places it from the window's size.
  resize(ToPixels(10515), ToPixels(7125));

  // The connected lambda copies `name` and `act`, since this helper is gone when a click arrives.
  // `name` is copied as a bare pointer, so it must be a string literal.
  const auto on = [this](QPushButton* button, const char* name, std::function<void()> act) {
    connect(button, &QPushButton::clicked, this,
            [name, act] { Common::RunEventHandler(QLatin1String(name), act); });
  };
  on(cmdBack_, "frmPrintPreview.cmdBack_Click", [this] {
    --pageIndex_;
    ShowPage();
  });
  on(cmdNext_, "frmPrintPreview.cmdNext_Click", [this] {
    ++pageIndex_;
    ShowPage();
  });
  on(cmdLarge_, "frmPrintPreview.cmdLarge_Click", [this] {
    // From Open's 0.5 the two zoom buttons reach 0.25, 0.5, 1 and 2. These powers of two are exact
    // in binary floating point, so the limits can be tested with ==.
    if (!mPrintBook_ || mPrintBook_->PreviewZoomRatio == 2) return;
    mPrintBook_->PreviewZoomRatio *= 2;
    ShowPage();
  });
  on(cmdSmall_, "frmPrintPreview.cmdSmall_Click", [this] {
    if (!mPrintBook_ || mPrintBook_->PreviewZoomRatio == 0.25f) return;
    mPrintBook_->PreviewZoomRatio /= 2;
    ShowPage();
  });
  on(cmdOK_, "frmPrintPreview.cmdOK_Click", [this] { Print(); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::close);
}

frmPrintPreview::~frmPrintPreview() = default;

void frmPrintPreview::Open(std::shared_ptr<Telvane2::clsPrintBook> printBook) {
  mPrintBook_ = std::move(printBook);
  pageIndex_ = 1;
  // Pages are counted in sheets of columns times rows, rounded up: with 2 columns and 3 rows, 12
  // pages give 11 / 6 + 1 = 2 sheets and 13 give 12 / 6 + 1 = 3. The lower bound of 1 prevents a
  // division by zero.
  const int perSheet = std::max(1, mPrintBook_->ColCount() * mPrintBook_->RowCount());
  // An empty book has no sheet at all.
  lastPage_ = mPrintBook_->PageCount() == 0 ? 0 : (mPrintBook_->PageCount() - 1) / perSheet + 1;
  if (lastPage_ == 0) pageIndex_ = 0;
  // The zoom is kept in the book rather than in the window, so opening a book resets it there.
  mPrintBook_->PreviewZoomRatio = 0.5f;
  ShowPage();
}

void frmPrintPreview::DataSet(std::shared_ptr<Telvane2::clsPrintBook> printBook) {
  Open(std::move(printBook));
  exec();
}

void frmPrintPreview::ShowPage() {
  // Sheets count from 1; an empty book shows "0 / 0" and leaves only the cancel button enabled.
  const bool empty = lastPage_ == 0;
  cmdNext_->setEnabled(!empty && pageIndex_ != lastPage_);
  cmdBack_->setEnabled(!empty && pageIndex_ > 1);
  for (QPushButton* button : {cmdSmall_, cmdLarge_, cmdOK_}) button->setEnabled(!empty);
  lblInfo_->setText(QStringLiteral("%1 / %2").arg(pageIndex_).arg(lastPage_));
  lblZoom_->setText(QString::number(qRound(mPrintBook_->PreviewZoomRatio * 100)) +
                    QLatin1Char('%'));
  // Override cursors stack in Qt, so this one is paired with the restore at the end.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QImage sheet;
  mPrintBook_->ShowPreview(sheet, pageIndex_);
  QLabel* picture = picPreview_->PictureBoxObject();
  picture->setPixmap(QPixmap::fromImage(sheet));
  // The label takes the size of the sheet at the current zoom before the scroll position is
  // refreshed.
  picture->resize(sheet.size());
  picPreview_->RefreshPosition();
  QApplication::restoreOverrideCursor();
}

// A print that fails (no printer on this computer) says why and leaves the
// preview open, with the user's choices, to print again or cancel.
void frmPrintPreview::Print() {
  try {
    mPrintBook_->Execute();
  } catch (const std::exception& error) {
    Platform::Prompt::Message message;
    message.text = QString::fromUtf8(error.what());
    message.title = QStringLiteral("TelvanePrint");
    message.icon = Platform::Prompt::Icon::Critical;
    Platform::Prompt::Current().ShowMessage(message);
    return;
  }
  // Reached only when Execute did not throw; closing also ends the exec() in DataSet.
  close();
}

void frmPrintPreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int width = this->width() * Common::frmTwips::kTwipsPerPixel;
  const int height = this->height() * Common::frmTwips::kTwipsPerPixel;
  // Below this size the picture keeps its last geometry, so the subtractions that follow cannot
  // give a negative width or height.
  if (isMinimized() || width <= 1000 || height <= 1000) return;
  // Leaves 60 twips free at the left, right and bottom, and 420 at the top for the button row: 420
  // + 60 = 480.
  picPreview_->setGeometry(ToPixels(60), ToPixels(420), ToPixels(width - 120),
                           ToPixels(height - 480));
}

void frmPrintPreview::keyPressEvent(QKeyEvent* event) {
  // Enter ends here even when printing is disabled, so QDialog's own default button handling does
  // not run for it.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (cmdOK_->isEnabled()) cmdOK_->click();
    return;
  }
  QDialog::keyPressEvent(event);  // Esc rejects: the window closes without printing
}

}  // namespace TelvanePrint
