/*
 * Lets the operator choose a style and run it on a target, with the choice shown as a list or a
 * combo box depending on the layout. The DataSet methods all feed Bind, which lays out the panel,
 * connects the print manager, fetches the styles and fills the chooser; a change of row then goes
 * through RowBecameCurrent. Export and Preview call the style engine through RunStyle and pass a
 * completed run to Succeeded. Events during a run may delete the panel, so both test a QPointer
 * before going on.
 */
#include "controls/print/ctlExport.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/entities/clsPersonalData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/services/clsPrintManager.h"
#include "client/styles/clsXmlData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/print/PrintPreviewHandshake.h"
#include "controls/print/WaitPointer.h"
#include "controls/print/ctlStyleSelect.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::clsStyleItem;

// Twips, like the other lengths here. A panel taller than kExtraHeightAbove is laid out
// kExtraHeight higher. The limit lies between the short and tall heights of either layout (4935
// and 6465, 5295 and 6825), so laying out again keeps the same variant.
constexpr int kExtraHeight = 1530;
constexpr int kExtraHeightAbove = 5700;
constexpr int kButtonWidth = 975;
constexpr int kButtonHeight = 375;
// The room the layout keeps below the buttons.
constexpr int kBelowButtons = 120;

// Option "Size" of style "S1" gives STYLE_OPTION_S1_Size. Loading and saving both build the key
// here; another form would no longer find the values already stored.
QString OptionKey(const clsStyleItem& style, const OrvikClient2::clsStyleOption& option) {
  return QStringLiteral("STYLE_OPTION_") + style.ObjectId + QLatin1Char('_') + option.OptionName;
}

// Null without a client system or data system, or when the object in the personal role has another
// type; loading and saving options then do nothing.
OrvikClient2::clsPersonalData* PersonalData(const OrvikClient2::clsClientSystem* clientSystem) {
  const OrvikClient2::clsDataSystem* dataSystem =
      clientSystem ? clientSystem->DataSystemObject() : nullptr;
  return dataSystem ? dynamic_cast<OrvikClient2::clsPersonalData*>(
                          dataSystem->DataObject(OrvikClient2::DataObjectRole::Personal))
                    : nullptr;
}

}  // namespace

// The controls are children of the panel, so Qt deletes them with it. LayOut runs here before any
// binding: panel size 0 and no style type give the large layout.
ctlExport::ctlExport(QWidget* parent)
    : QWidget(parent),
      lstStyle_(new QListWidget(this)),
      cboStyle_(new QComboBox(this)),
      pnlSelect_(new ctlStyleSelect(this)),
      lblNoStyle_(new QLabel(this)),
      cmdPreview_(new QPushButton(GetResourceText("RES_PRINT_EXPORT_PREVIEW"), this)),
      cmdExport_(new QPushButton(QStringLiteral("Export"), this)),
      cmdClose_(new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), this)) {
  lstStyle_->setObjectName(QStringLiteral("lstStyle"));
  cboStyle_->setObjectName(QStringLiteral("cboStyle"));
  cboStyle_->setEditable(false);
  pnlSelect_->setObjectName(QStringLiteral("pnlSelect"));
  lblNoStyle_->setObjectName(QStringLiteral("lblNoStyle"));
  lblNoStyle_->setTextFormat(Qt::PlainText);
  lblNoStyle_->setWordWrap(true);
  lblNoStyle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblNoStyle_->hide();
  cmdPreview_->setObjectName(QStringLiteral("cmdPreview"));
  cmdExport_->setObjectName(QStringLiteral("cmdExport"));
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  Common::basCommonFunction::ApplyFontToControls(
      QList<QWidget*>{lstStyle_, cboStyle_, lblNoStyle_, cmdPreview_, cmdExport_, cmdClose_});
  cboStyle_->hide();

  connect(lstStyle_, &QListWidget::currentRowChanged, this, [this](int row) {
    Common::RunEventHandler(QStringLiteral("ctlExport.lstStyle_Click"),
                            [this, row] { RowBecameCurrent(row); });
  });
  connect(cboStyle_, &QComboBox::currentIndexChanged, this, [this](int row) {
    Common::RunEventHandler(QStringLiteral("ctlExport.cboStyle_Click"),
                            [this, row] { RowBecameCurrent(row); });
  });
  connect(lstStyle_, &QListWidget::itemDoubleClicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlExport.lstStyle_DblClick"), [this] { Export(); });
  });
  connect(cmdExport_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlExport.cmdExport_Click"), [this] { Export(); });
  });
  connect(cmdPreview_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlExport.cmdPreview_Click"), [this] { Preview(); });
  });
  connect(cmdClose_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlExport.cmdClose_Click"), [this] { emit Closed(); });
  });
  LayOut();
}

ctlExport::~ctlExport() = default;

// Size 1 forces the small layout. Size 0 leaves it to the style type: small when one is given,
// large when there is none. Other values, such as 2, give the large layout. The answer also tells
// which chooser holds the rows, so it may change only together with a refill.
bool ctlExport::IsLargeLayout() const {
  return !(panelSize_ == 1 || (panelSize_ == 0 && !styleType_.isEmpty()));
}

void ctlExport::HideCloseButton() {
  closeHidden_ = true;
  LayOut();
}

void ctlExport::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject,
                        const QString& ExportMethodValue, const QString& TargetObjectIdValue,
                        const QString& StyleTypeValue, const QString& OptionalKey,
                        int32_t PanelSize, bool /*IgnoreDependence*/) {
  const bool runner = TargetObjectIdValue.startsWith(QLatin1String("RUNNER_"));
  pnlSelect_->setRunnerObjectId(runner ? TargetObjectIdValue : QString());
  Bind(ClientSystemObject,
       {ExportMethodValue, TargetObjectIdValue, std::nullopt, StyleTypeValue, OptionalKey,
        PanelSize},
       runner ? QStringLiteral("competitor") : QStringLiteral("all"), true);
}

// RunStyle tests only whether the list is present, so even an empty one goes to
// ApplyStyleWithCompetitors and not to the single target.
void ctlExport::DataSetWithCompetitors(OrvikClient2::clsClientSystem* ClientSystemObject,
                                       const QString& ExportMethodValue,
                                       const QStringList& TargetObjectIdListObject,
                                       const QString& StyleTypeValue, int32_t PanelSize,
                                       bool IgnoreDependence) {
  pnlSelect_->setRunnerObjectId(QString());
  Bind(ClientSystemObject,
       {ExportMethodValue, QString(), TargetObjectIdListObject, StyleTypeValue, QString(),
        PanelSize},
       QStringLiteral("competitors"), IgnoreDependence);
}

void ctlExport::DataSetWithTargetType(OrvikClient2::clsClientSystem* ClientSystemObject,
                                      const QString& ExportMethodValue, const QString& TargetType,
                                      const QString& TargetObjectIdValue,
                                      const QString& StyleTypeValue, const QString& OptionalKey,
                                      int32_t PanelSize) {
  Bind(ClientSystemObject,
       {ExportMethodValue, TargetObjectIdValue, std::nullopt, StyleTypeValue, OptionalKey,
        PanelSize},
       TargetType, false);
}

// The order matters: the style type and panel size decide the layout, so they are set before
// LayOut, and the method and target type are needed before the default and the styles are asked
// for. FillChooser comes last because it depends on both the layout and the table.
void ctlExport::Bind(OrvikClient2::clsClientSystem* clientSystem, Binding binding,
                     const QString& targetType, bool ignoreDependence) {
  exportMethod_ = binding.method;
  targetObjectId_ = binding.targetObjectId;
  targetObjectIdList_ = std::move(binding.targetObjectIdList);
  styleType_ = binding.styleType;
  optionalKey_ = binding.optionalKey;
  panelSize_ = binding.panelSize;
  LayOut();

  clientSystem_ = clientSystem;
  pnlSelect_->DataSet(clientSystem);
  cmdExport_->setText(exportMethod_ == QLatin1String("print")  ? GetResourceText("RES_WINDOW_BUTTON_PRINT")
                      : exportMethod_ == QLatin1String("file") ? GetResourceText("RES_WINDOW_BUTTON_EXPORT")
                                                               : QStringLiteral("Export"));
  targetType_ = targetType;

  // Without this, binding twice for "print" would answer each preview twice, and a later binding
  // for "file" would stay connected.
  disconnect(mPrintManager_);
  const OrvikClient2::clsLocalSystem* local = clientSystem ? clientSystem->LocalSystemObject() : nullptr;
  OrvikClient2::clsPrintManager* printManager = local ? local->PrintManagerObject() : nullptr;
  if (exportMethod_ == QLatin1String("print") && printManager)
    mPrintManager_ = connect(
        printManager, &OrvikClient2::clsPrintManager::ShowPreview, this,
        [this](const std::shared_ptr<OrvikClient2::clsPrintBook>& book, QString& device,
               int32_t& paper, int32_t& copies, bool& executePrint, QString&) {
          // Of the signal's reference arguments only executePrint can carry an answer back;
          // AnswerPreview takes the device, paper and copies read-only or by value.
          Common::RunEventHandler(QStringLiteral("ctlExport.mPrintManager_ShowPreview"), [&] {
            AnswerPreview(book, device, paper, copies, executePrint);
          });
        });

  QString defaultStyle;
  styles_ = OrvikClient2::StyleTable();
  if (clientSystem) {
    defaultStyle = clientSystem->ExportStyleDefaultObjectId(exportMethod_, targetType_,
                                                            styleType_, optionalKey_);
    styles_ = clientSystem->StyleTable(exportMethod_, targetType_, styleType_, ignoreDependence);
  }
  FillChooser(defaultStyle);
}

// Fills the chooser of the current layout and empties the other. Without the default style in the
// table the first row is chosen, and an empty table gives -1. Table positions count from 1 and
// rows from 0, so a default at position 3 selects row 2.
void ctlExport::FillChooser(const QString& defaultStyle) {
  int current = -1;
  {
    // Clearing and adding move the current row, which would load styles in passing from a
    // half-filled chooser. The signals stay blocked to the end of this block, and RowBecameCurrent
    // is then called once by hand.
    const QSignalBlocker quietList(lstStyle_);
    const QSignalBlocker quietCombo(cboStyle_);
    lstStyle_->clear();
    cboStyle_->clear();
    for (int position = 1; position <= styles_.Count(); ++position) {
      const auto& style = styles_.Item(position);
      if (IsLargeLayout())
        lstStyle_->addItem(style->ShownName());
      else
        cboStyle_->addItem(style->ShownName());
      if (style->ObjectId == defaultStyle) current = position - 1;
    }
    if (current < 0 && !styles_.IsEmpty()) current = 0;
    lstStyle_->setCurrentRow(IsLargeLayout() ? current : -1);
    cboStyle_->setCurrentIndex(IsLargeLayout() ? -1 : current);
  }
  RowBecameCurrent(current);
}

int ctlExport::CurrentRow() const {
  return IsLargeLayout() ? lstStyle_->currentRow() : cboStyle_->currentIndex();
}

// Null when no row is current or the row is outside the table. The caller shares ownership, so the
// style survives a new binding that replaces the table during a run.
std::shared_ptr<clsStyleItem> ctlExport::ChosenStyle() const {
  const int row = CurrentRow();
  return row >= 0 && row < styles_.Count() ? styles_.Item(row + 1) : nullptr;
}

QString ctlExport::CurrentStyleObjectId() const {
  const auto style = ChosenStyle();
  return style ? style->ObjectId : QString();
}

// Stored option values go into the style before the selection panel receives it, so the panel
// starts from them. It is hidden while it takes the new style; a row outside the table, such as
// -1, leaves it hidden.
void ctlExport::RowBecameCurrent(int row) {
  ShowNoStyleNotice();
  if (row < 0 || row >= styles_.Count()) {
    pnlSelect_->hide();
    return;
  }
  const std::shared_ptr<clsStyleItem>& style = styles_.Item(row + 1);
  LoadStyleOptions(*style);
  pnlSelect_->hide();
  pnlSelect_->setStyleItem(style);
  cmdPreview_->setVisible(style->Previewable);
  pnlSelect_->show();
}

// A window of a style type no installed style has says so, and how one is
// added, where the chosen style's selection would show.
void ctlExport::ShowNoStyleNotice() {
  const bool none = styles_.IsEmpty();
  if (none)
    lblNoStyle_->setText(styleType_.isEmpty()
                             ? GetResourceText("RES_EXPORT_NO_STYLE")
                             : Common::basCommonFunction::FormatResourceText(
                                   QStringLiteral("RES_EXPORT_NO_STYLE_OF_TYPE"), styleType_));
  lblNoStyle_->setVisible(none);
  for (QPushButton* button : {cmdPreview_, cmdExport_}) button->setEnabled(!none);
}

// The style and the self pointer are taken before the run, since the members may change or vanish
// during it. When RunStyle returns false, nothing is logged or remembered and no signal is sent.
void ctlExport::Export(bool aNoDialog) {
  const std::shared_ptr<clsStyleItem> style = ChosenStyle();
  if (!style) return;
  const QPointer<ctlExport> self(this);
  bool done = false;
  {
    WaitPointer wait;
    pnlSelect_->SaveStyleSelection();
    repaint();
    done = RunStyle(*style, false, aNoDialog);
    if (!self) return;
    // The style's own method and type decide here, not the values the panel was bound with. A run
    // over a list of competitors adds no print history.
    if (done && !targetObjectIdList_ && style->MethodType == QLatin1String("print") &&
        style->StyleType == QLatin1String("result-list")) {
      OrvikClient2::clsChangesData* changes = clientSystem_->DataSystemObject()->ChangesDataObject();
      changes->AddPrintResultHistory();
      changes->FlashStock();
    }
  }
  if (done) Succeeded(*style);
}

void ctlExport::Preview() {
  const std::shared_ptr<clsStyleItem> style = ChosenStyle();
  if (!style) return;
  const QPointer<ctlExport> self(this);
  bool done = false;
  {
    WaitPointer wait;
    pnlSelect_->SaveStyleSelection();
    done = RunStyle(*style, true, false);
  }
  if (self && done) Succeeded(*style);
}

// Returns false at once without a client system or style engine. The running_ flag covers just the
// engine call, during which the print manager may ask for a preview. The panel may be gone when
// the call returns, so the flag is cleared only through a live self and no other member is read
// afterwards.
bool ctlExport::RunStyle(clsStyleItem& style, bool preview, bool aNoDialog) {
  OrvikClient2::clsXmlData* xmlData = clientSystem_ ? clientSystem_->XmlDataObject() : nullptr;
  if (!xmlData) return false;
  const QPointer<ctlExport> self(this);
  running_ = true;
  const bool done =
      targetObjectIdList_
          ? xmlData->ApplyStyleWithCompetitors(&style, *targetObjectIdList_, preview, aNoDialog)
          : xmlData->ApplyStyle(&style, targetObjectId_, preview, aNoDialog);
  if (self) running_ = false;
  return done;
}

// Everything is stored before the signals, because a receiver of Done or Closed may rebind or
// remove the panel. The default is saved under the same method, target type, style type and
// optional key that Bind asks with, so an equal binding finds this style again.
void ctlExport::Succeeded(clsStyleItem& style) {
  OrvikClient2::clsOperationData* log = clientSystem_->OperationDataObject();
  log->AddFileExportLog(style);
  log->FlashStock();
  clientSystem_->setExportStyleDefaultObjectId(exportMethod_, targetType_, styleType_, optionalKey_,
                                               style.ObjectId);
  SaveStyleOptions(style);
  emit Done();
  emit Closed();
}

// The option's present value is passed as the fallback, so an option with nothing stored keeps it.
// The values are written into the style item that the table shares.
void ctlExport::LoadStyleOptions(clsStyleItem& style) const {
  const OrvikClient2::clsPersonalData* personal = PersonalData(clientSystem_);
  if (!style.OptionList || !personal) return;
  for (const auto& option : *style.OptionList) {
    const QString value = personal->GlobalItemValue(OptionKey(style, *option), option->SelectedValue);
    if (value != option->SelectedValue) option->SelectedValue = value;
  }
}

// All options changed in one run travel as one addition to the personal data.
void ctlExport::SaveStyleOptions(const clsStyleItem& style) const {
  OrvikClient2::clsPersonalData* personal = PersonalData(clientSystem_);
  if (!style.OptionList || !personal) return;
  bool stocked = false;
  for (const auto& option : *style.OptionList) {
    const QString key = OptionKey(style, *option);
    if (option->SelectedValue == personal->GlobalItemValue(key, QString())) continue;
    personal->AddGlobalStock(key, option->SelectedValue, QString());
    stocked = true;
  }
  if (stocked) personal->FlashStock();
}

// The print manager raises its previews to every panel bound for printing;
// only the panel whose own run is in the style engine shows the book.
void ctlExport::AnswerPreview(const std::shared_ptr<OrvikClient2::clsPrintBook>& book,
                              const QString& deviceName, int32_t paperSize, int32_t copyCount,
                              bool& executePrint) {
  if (!running_) return;
  PrintPreviewHandshake::Answer(this, clientSystem_, book, deviceName, paperSize, copyCount,
                                executePrint);
}

void ctlExport::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

// The flow asks its parent again when what it moved changed: the selection
// panel grew or shrank after a refresh of its own.
bool ctlExport::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest && !layingOut_) {
    // The flow may resize the panel. With the mark set, resizeEvent does not start a full LayOut,
    // which would put the controls back in their designed places.
    QScopedValueRollback mark(layingOut_, true);
    HoldShownControls();
  }
  return QWidget::event(event);
}

void ctlExport::LayOut() {
  // The resize below comes back here through resizeEvent; without this test LayOut would re-enter
  // itself halfway through placing the controls.
  if (layingOut_) return;
  QScopedValueRollback mark(layingOut_, true);
  const int e = height() * Common::frmTwips::kTwipsPerPixel > kExtraHeightAbove ? kExtraHeight : 0;
  const bool large = IsLargeLayout();
  lstStyle_->setVisible(large);
  cboStyle_->setVisible(!large);
  int buttonsTop = 0;
  int lefts[3] = {};
  if (large) {
    // The height is the sum of the parts: buttons at 4440, 375 high, with 120 below make 4935. The
    // small layout adds up alike, 4800 + 375 + 120 = 5295. Move the buttons and this height must
    // follow.
    resize(ToPixels(8655), ToPixels(4935 + e));
    Placed(lstStyle_, 180, 180, 4035, 4175 + e);
    Placed(pnlSelect_, 4500, 180, 3975, 4125 + e);
    Placed(lblNoStyle_, 4500, 180, 3975, 4125 + e);
    buttonsTop = 4440 + e;
    lefts[0] = 5340, lefts[1] = 6420, lefts[2] = 7500;
  } else {
    resize(ToPixels(4410), ToPixels(5295 + e));
    Placed(cboStyle_, 180, 180, 4050, 315);
    cboStyle_->resize(cboStyle_->width(), cboStyle_->sizeHint().height());
    Placed(pnlSelect_, 240, 600, 3975, 4125 + e);
    Placed(lblNoStyle_, 240, 600, 3975, 4125 + e);
    buttonsTop = 4800 + e;
    lefts[0] = 1080, lefts[1] = 2160, lefts[2] = 3240;
  }
  QList<QPushButton*> buttons{cmdPreview_, cmdExport_};
  if (closeHidden_)
    cmdClose_->hide();
  else
    buttons << cmdClose_;
  PlaceButtons(buttons, {lefts, lefts + 3}, buttonsTop);
  // Taken after the resize but before the flow grows the panel, so the flow starts from the
  // designed height and not from one already grown.
  layoutHeight_ = height();
  HoldShownControls();
}

// The selection panel's flow moves the buttons down by what it grew; the
// host's flow grows the host for this panel in turn.
void ctlExport::HoldShownControls() {
  Common::FlowDown::HoldShown(this, layoutHeight_, ToPixels(kBelowButtons));
}

// The buttons end where the last designed one ends; one whose caption needs
// more than the designed width pushes those before it to the left.
void ctlExport::PlaceButtons(const QList<QPushButton*>& buttons, const QList<int>& designedLefts,
                             int top) {
  // Needs three designed lefts, however many buttons are shown. In the large layout 5340, 6420 and
  // 7500 give a gap of 6420 - 5340 - 975 = 105 twips and a right edge of 8475. Placing runs from
  // the last button backwards, so with Close hidden and captions that fit, Export lands at 7500
  // and Preview at 6420.
  const int gap = ToPixels(designedLefts.at(1) - designedLefts.at(0) - kButtonWidth);
  int right = ToPixels(designedLefts.at(2) + kButtonWidth);
  for (qsizetype index = buttons.size() - 1; index >= 0; --index) {
    QPushButton* button = buttons.at(index);
    const int width = std::max(ToPixels(kButtonWidth), button->sizeHint().width());
    button->setGeometry(right - width, ToPixels(top), width, ToPixels(kButtonHeight));
    right -= width + gap;
  }
}

ORVIK_REGISTER_CONTROL(ctlExport)

}  // namespace OrvikClientCtrl2
