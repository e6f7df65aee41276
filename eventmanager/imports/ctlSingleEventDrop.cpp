/*
 * Turns a drop or a click on the open button into a list of local paths and passes it to import_,
 * which does the actual work. DataSet has to supply a document first; until then drops, the button
 * and ParseScorePointFile return without doing anything. The constructor builds the parts at their
 * design sizes in twips, and LayOut later stretches them to the real width on each resize. Work
 * started by Qt events and the button runs through Common::RunEventHandler under one routine name.
 */
#include "eventmanager/imports/ctlSingleEventDrop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/Prompt.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::kTwipsPerPixel;
using OrvikClientCtrl2::Placed;

const QString kDropRoutine = QStringLiteral("ctlSingleEventDrop");
constexpr int kDropHeight = 375;
constexpr int kDropMinimumWidth = 1500;
constexpr int kDropLabelTop = 120;
constexpr int kOpenButtonTop = 15;
// Measured from the strip's right edge to the button's left edge, so a button 345 wide leaves 405
// - 345 = 60 twips free on its right.
constexpr int kOpenButtonFromRight = 405;
constexpr int kOpenButtonSize = 345;

// Keeps the order of the drop and leaves out URLs that name no local file, such as a link dragged
// from a browser, since the importers need paths.
QStringList LocalFiles(const QMimeData& data) {
  QStringList paths;
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  return paths;
}

}  // namespace

ctlSingleEventDrop::ctlSingleEventDrop(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ctlSingleEventDrop"));
  // Without this Qt delivers no drag or drop events to the widget.
  setAcceptDrops(true);
  // Its design height holds its caption: the flow grows it for a taller font.
  setFixedHeight(Common::frmTwips::ToPixels(kDropHeight));
  picDrop_ = Placed(new QWidget(this), 0, 0, 6885, kDropHeight);
  picDrop_->setObjectName(QStringLiteral("picDrop"));
  // Created before the label and the button because Qt stacks later siblings on top; created last,
  // its filled background would cover them.
  shape1_ = new QFrame(picDrop_);
  shape1_->setObjectName(QStringLiteral("Shape1"));
  shape1_->setStyleSheet(
      QStringLiteral("#Shape1 { border: 1px dotted #404040; background-color: #c8e6ff; }"));
  lblDrop_ = new QLabel(picDrop_);
  lblDrop_->setObjectName(QStringLiteral("lblDrop"));
  lblDrop_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblDrop_->setAttribute(Qt::WA_TranslucentBackground);
  Placed(shape1_, 0, 0, 6885, kDropHeight);
  Placed(lblDrop_, 0, kDropLabelTop, 6885, kDropHeight - kDropLabelTop);
  // Placed before its caption, which it fits to its design height.
  cmdOpenFile_ = Placed(new OrvikClientCtrl2::ctlFloatButton(picDrop_), 6885 - kOpenButtonFromRight,
                        kOpenButtonTop, kOpenButtonSize, kOpenButtonSize);
  cmdOpenFile_->setObjectName(QStringLiteral("cmdOpenFile"));
  cmdOpenFile_->setCaption1(QStringLiteral("..."));
  cmdOpenFile_->setCaption2(QString());
  cmdOpenFile_->setStyle(OrvikClientCtrl2::ctlFloatButton::fbsRectangleButton);
  Common::basCommonFunction::ApplyFontToControls(this);
  SetControlCaption();
  connect(cmdOpenFile_, &OrvikClientCtrl2::ctlFloatButton::Click, this,
          [this] { Common::RunEventHandler(kDropRoutine, [this] { OpenFile(); }); });
  // Comes last because LayOut touches all four parts, which have to exist by then.
  LayOut();
}

void ctlSingleEventDrop::SetControlCaption() {
  lblDrop_->setText(GetResourceText("RES_FILE_DROP_CAPTION"));
}

void ctlSingleEventDrop::DataSet(clsSingleEventManager* aSingleEventManager) {
  import_.setDocument(aSingleEventManager);
}

void ctlSingleEventDrop::ParseScorePointFile(const QString& aFileName) {
  if (import_.Document() != nullptr) import_.ParseScorePointFile(aFileName);
}

void ctlSingleEventDrop::ImportDroppedFiles(const QMimeData& data) {
  if (import_.Document() == nullptr) return;
  const QStringList paths = LocalFiles(data);
  // A drop without local files stops here, so it causes no needless reload of the document.
  if (paths.isEmpty()) return;
  SetBusy(true);
  import_.ImportFiles(paths);
  SetBusy(false);
}

void ctlSingleEventDrop::OpenFile() {
  if (import_.Document() == nullptr) return;
  Platform::Prompt::FileRequest request;
  request.kind = Platform::Prompt::FileDialog::Open;
  request.title = GetResourceText("RES_LABEL_IMPORT_FILES");
  request.filter = GetResourceText("RES_META_ALL_FILE_PATTERN");
  const QStringList chosen = Platform::Prompt::Current().AskFiles(request);
  if (chosen.isEmpty() || chosen.first().isEmpty()) return;
  SetBusy(true);
  // Takes the same route as a drop with one file, so the reload at the end of ImportFiles happens
  // here too.
  import_.ImportFiles({chosen.first()});
  SetBusy(false);
}

// Sets the cursor on the top-level window, not just the strip. repaint() draws at once, where
// update() would wait for the event loop, which the import keeps busy.
void ctlSingleEventDrop::SetBusy(bool busy) {
  QWidget* shown = window();
  if (busy)
    shown->setCursor(Qt::WaitCursor);
  else
    shown->unsetCursor();
  shown->repaint();
}

void ctlSingleEventDrop::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Common::RunEventHandler(kDropRoutine, [this] { LayOut(); });
}

void ctlSingleEventDrop::LayOut() {
  const int widthTwips = width() * kTwipsPerPixel;
  // layingOut_ stops a nested call should moving the parts cause another resize. At 1500 twips or
  // less the parts keep their last places, as there is too little room for the caption beside the
  // button.
  if (layingOut_ || widthTwips <= kDropMinimumWidth) return;
  layingOut_ = true;
  // The area stretches sideways; its height is the design's, or what the
  // flow grew it to for the font in use.
  for (QWidget* part : {static_cast<QWidget*>(picDrop_), static_cast<QWidget*>(shape1_),
                        static_cast<QWidget*>(lblDrop_)})
    part->resize(width(), part->height());
  // Only the left edge depends on the width: for a strip 6000 twips wide the button starts at 6000
  // - 405 = 5595.
  Placed(cmdOpenFile_, widthTwips - kOpenButtonFromRight, kOpenButtonTop, kOpenButtonSize,
         kOpenButtonSize);
  layingOut_ = false;
}

// Accepts any drag without looking at its content; the choice of usable files is left to
// LocalFiles at the drop. The action is forced to copy so that a source offering a move is not
// told that its files were moved away.
void ctlSingleEventDrop::dragEnterEvent(QDragEnterEvent* event) {
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

// Repeats the answer of dragEnterEvent, because the action is settled anew while the pointer
// moves.
void ctlSingleEventDrop::dragMoveEvent(QDragMoveEvent* event) {
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void ctlSingleEventDrop::dropEvent(QDropEvent* event) {
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // The data belongs to the drag and is valid only during this event, so the import has to use it
  // before dropEvent returns.
  const QMimeData* data = event->mimeData();
  if (data == nullptr) return;
  Common::RunEventHandler(kDropRoutine, [this, data] { ImportDroppedFiles(*data); });
}

}  // namespace OrvikEventManager2
