/*
 * Draws one page of a print book at a time and lets the operator step, zoom, print or cancel.
 * DataSet comes first: it stores the book and the printer settings, and ShowPage then derives the
 * visible buttons, the labels and the picture from the current page and zoom. StepPage and
 * ChangeZoom change one of these two values and call ShowPage again. PrintAll only leaves an
 * answer for the caller, while PrintThisPage goes to the print manager itself.
 */
#include "controls/print/frmPrintPreview.h"

#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "client/journal/clsLocalSystem.h"
#include "client/services/clsPrintBook.h"
#include "client/services/clsPrintManager.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/print/WaitPointer.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "widgets/ctlFloatButton.h"
#include "widgets/ctlScrollPicture.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// Opening size in twips; ToPixels converts it in the constructor.
constexpr int kPreviewWidth = 12000;
constexpr int kPreviewHeight = 9000;
// Below this inner size the picture keeps its place.
constexpr int kLeastLaidOutTwips = 1000;
constexpr int kPictureLeft = 60;
// The buttons start at 60 and are 390 high, so they end at 450 and leave a gap of 60 above the
// picture.
constexpr int kPictureTop = 510;

ctlFloatButton* NewStepButton(const QString& name, const QString& caption, QWidget* parent) {
  auto* button = new ctlFloatButton(parent);
  button->setObjectName(name);
  button->setStyle(ctlFloatButton::fbsRectangleButton);
  button->setCaption1(caption);
  return button;
}

QPushButton* NewPreviewButton(const QString& name, const char* captionKey, QWidget* parent) {
  auto* button = new QPushButton(GetResourceText(captionKey), parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

frmPrintPreview::frmPrintPreview(QWidget* parent)
    : QDialog(parent),
      picPreview_(new ctlScrollPicture(this)),
      cmdBack_(NewStepButton(QStringLiteral("cmdBack"), QStringLiteral("<"), this)),
      cmdNext_(NewStepButton(QStringLiteral("cmdNext"), QStringLiteral(">"), this)),
      cmdLarge_(NewStepButton(QStringLiteral("cmdLarge"), QStringLiteral("+"), this)),
      cmdSmall_(NewStepButton(QStringLiteral("cmdSmall"), QStringLiteral("-"), this)),
      lblInfo_(new QLabel(this)),
      lblZoom_(new QLabel(this)),
      cmdOK_(NewPreviewButton(QStringLiteral("cmdOK"), "RES_WINDOW_BUTTON_PRINT", this)),
      cmdPrintThis_(
          NewPreviewButton(QStringLiteral("cmdPrintThis"), "RES_WINDOW_PRINT_THIS_PAGE", this)),
      cmdCancel_(NewPreviewButton(QStringLiteral("cmdCancel"), "RES_CLIENT_CONTROL_CANCEL", this)) {
  setObjectName(QStringLiteral("frmPrintPreview"));
  setWindowTitle(GetResourceText("RES_PRINT_EXPORT_PREVIEW"));
  picPreview_->setObjectName(QStringLiteral("picPreview"));
  lblInfo_->setObjectName(QStringLiteral("lblInfo"));
  lblZoom_->setObjectName(QStringLiteral("lblZoom"));
  lblInfo_->setTextFormat(Qt::PlainText);
  lblZoom_->setTextFormat(Qt::PlainText);
  Placed(cmdBack_, 60, 60, 390, 390);
  Placed(cmdNext_, 510, 60, 390, 390);
  Placed(lblInfo_, 1020, 135, 1200, 255);
  Placed(cmdSmall_, 2340, 60, 390, 390);
  Placed(cmdLarge_, 2790, 60, 390, 390);
  Placed(lblZoom_, 3300, 135, 900, 255);
  Placed(cmdOK_, 4440, 60, 1200, 390);
  Placed(cmdPrintThis_, 5760, 60, 1800, 390);
  Placed(cmdCancel_, 7680, 60, 1200, 390);
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);
  // Runs after ApplyFontToControls, so that bold is added to the font the buttons have by then.
  // Both the normal and the mouse-over font are set, or the caption would change weight under the
  // pointer.
  for (ctlFloatButton* button : {cmdBack_, cmdNext_, cmdLarge_, cmdSmall_}) {
    QFont font = button->Font1();
    font.setBold(true);
    button->setFont1(font);
    button->setFontOnMouse1(font);
    button->ReDraw();
  }
  resize(ToPixels(kPreviewWidth), ToPixels(kPreviewHeight));

  // Wraps a step so that it runs inside RunEventHandler under the given name. The name is kept as
  // a bare pointer until the click comes, so it has to be a string literal.
  const auto handle = [this](const char* name, auto step) {
    return [this, name, step] { Common::RunEventHandler(QLatin1String(name), step); };
  };
  connect(cmdBack_, &ctlFloatButton::Click, this,
          handle("frmPrintPreview.cmdBack_Click", [this] { StepPage(-1); }));
  connect(cmdNext_, &ctlFloatButton::Click, this,
          handle("frmPrintPreview.cmdNext_Click", [this] { StepPage(1); }));
  connect(cmdLarge_, &ctlFloatButton::Click, this,
          handle("frmPrintPreview.cmdLarge_Click", [this] { ChangeZoom(2.0f); }));
  connect(cmdSmall_, &ctlFloatButton::Click, this,
          handle("frmPrintPreview.cmdSmall_Click", [this] { ChangeZoom(0.5f); }));
  connect(cmdOK_, &QPushButton::clicked, this,
          handle("frmPrintPreview.cmdOK_Click", [this] { PrintAll(); }));
  connect(cmdPrintThis_, &QPushButton::clicked, this,
          handle("frmPrintPreview.cmdPrintThis_Click", [this] { PrintThisPage(); }));
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

void frmPrintPreview::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                              std::shared_ptr<OrvikClient2::clsPrintBook> book,
                              const QString& deviceName, int32_t paperSize, int32_t copyCount,
                              QStringList* answers) {
  clientSystem_ = clientSystem;
  book_ = std::move(book);
  deviceName_ = deviceName;
  paperSize_ = paperSize;
  copyCount_ = copyCount;
  // Only the pointer is kept: the caller's list has to outlive the window's use of it, since
  // PrintAll appends to it later.
  answers_ = answers;
  // Counted once here; ShowPage compares against this number and does not ask the book again.
  pageCount_ = book_ ? book_->PageCount() : 0;
  zoom_ = 0.5f;
  currentPage_ = 1;
  ShowPage();
}

void frmPrintPreview::ShowPage() {
  // In a book of three pages, page 1 hides Back and page 3 hides Next; a book of one page hides
  // both.
  cmdNext_->setVisible(currentPage_ != pageCount_);
  cmdBack_->setVisible(currentPage_ != 1);
  cmdLarge_->setVisible(zoom_ < kLargestZoom);
  cmdSmall_->setVisible(zoom_ > kSmallestZoom);
  lblInfo_->setText(QStringLiteral("%1 / %2").arg(currentPage_).arg(pageCount_));
  lblZoom_->setText(QString::number(qRound(zoom_ * 100)) + QLatin1Char('%'));
  // Without a book the buttons and labels are still brought up to date, but no picture is drawn.
  if (!book_) return;
  const WaitPointer wait;
  QImage picture;
  book_->DrawPreview(picture, currentPage_, zoom_);
  QLabel* box = picPreview_->PictureBoxObject();
  box->setPixmap(QPixmap::fromImage(picture));
  // The box takes the size of the new picture before RefreshPosition runs, because a zoom step
  // changes that size.
  box->resize(picture.size());
  picPreview_->RefreshPosition();
}

// The buttons show only where the step stays within the book.
void frmPrintPreview::StepPage(int step) {
  currentPage_ += step;
  ShowPage();
}

void frmPrintPreview::ChangeZoom(float factor) {
  // The zoom starts at 0.5 and is only doubled or halved, so it takes the exact values 0.25, 0.5,
  // 1 and 2, and the comparisons with the limits need no tolerance. At 2 another doubling gives 4
  // and is refused.
  const float zoom = zoom_ * factor;
  if (zoom > kLargestZoom || zoom < kSmallestZoom) return;
  zoom_ = zoom;
  ShowPage();
}

// The print manager prints the whole book once its host has the answer.
void frmPrintPreview::PrintAll() {
  // The answer has to be in the list before the window closes, because the caller goes by it
  // afterwards. Any other way of closing leaves the list as it was.
  if (answers_) answers_->append(QStringLiteral("OK"));
  close();
}

void frmPrintPreview::PrintThisPage() {
  // The client system is held by a QPointer, which turns null when the object is destroyed. Each
  // link of the chain is checked, and a missing one makes the click do nothing.
  OrvikClient2::clsLocalSystem* localSystem =
      clientSystem_ ? clientSystem_->LocalSystemObject() : nullptr;
  OrvikClient2::clsPrintManager* manager = localSystem ? localSystem->PrintManagerObject() : nullptr;
  if (!manager || !book_) return;
  // First and last page are the same, so exactly the page on screen is printed.
  manager->PrintPages(book_, deviceName_, paperSize_, copyCount_, currentPage_, currentPage_);
}

void frmPrintPreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (isMinimized()) return;
  const int innerWidth = width() * Common::frmTwips::kTwipsPerPixel;
  const int innerHeight = height() * Common::frmTwips::kTwipsPerPixel;
  // Above 1000 twips the margins still leave a picture more than 880 wide and 430 high, so the
  // sizes computed below stay positive.
  if (innerWidth <= kLeastLaidOutTwips || innerHeight <= kLeastLaidOutTwips) return;
  // An inner size of 12000 by 9000 gives a picture of 11880 by 8430 twips.
  Placed(picPreview_, kPictureLeft, kPictureTop, innerWidth - 2 * kPictureLeft,
         innerHeight - kPictureTop - kPictureLeft);
  picPreview_->RefreshPosition();
}

void frmPrintPreview::closeEvent(QCloseEvent* event) {
  // From here on PrintThisPage finds no print manager and does nothing until DataSet binds the
  // window again.
  clientSystem_ = nullptr;
  QDialog::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmPrintPreview)

}  // namespace OrvikClientCtrl2
