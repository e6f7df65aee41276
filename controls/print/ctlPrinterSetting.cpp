/*
 * Offers the installed printers in one combo box and, when asked to, the chosen printer's papers
 * in a second. Init or ReadProperties fills the printer list once; choosing a printer, by hand or
 * from code, passes through PrinterChosen, which refills the papers and emits Changed. The
 * refilling_ flag keeps the paper list's own signals quiet meanwhile. PlaceControls sizes the
 * whole control to the longest caption and name, so it runs after each change of these.
 */
#include "controls/print/ctlPrinterSetting.h"

#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <algorithm>

#include "platform/PrinterDevices.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/print/PrinterNameList.h"
#include "controls/print/basPrintManager.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;

const QString kHoldInitProperty = QStringLiteral("HoldInit");
const QString kBackColorProperty = QStringLiteral("BackColor");
const QString kShowPaperSizeProperty = QStringLiteral("ShowPaperSize");

// Twips. The designed list ends at 1080 + 2895 = 3975, inside the width of 3990, so the control
// grows only for longer captions or names.
constexpr int kSettingWidth = 3990;
constexpr int kPrinterRowHeight = 330;
constexpr int kBothRowsHeight = 720;
constexpr int kSettingComboLeft = 1080;
constexpr int kSettingComboWidth = 2895;

QComboBox* NewSettingCombo(const QString& name, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setEditable(false);
  // The longest printer or paper name sets the width, so none is cut.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  Common::basCommonFunction::ApplyControlFont(combo, 1, false, false);
  return combo;
}

QLabel* NewSettingLabel(const QString& name, const char* textKey, QWidget* parent) {
  auto* label = new QLabel(Common::basCommonFunction::GetResourceText(textKey), parent);
  label->setObjectName(name);
  Common::basCommonFunction::ApplyControlFont(label, 1, false, false);
  return label;
}

}  // namespace

ctlPrinterSetting::ctlPrinterSetting(QWidget* parent)
    : QWidget(parent),
      lblPrinter_(NewSettingLabel(QStringLiteral("lblPrinter"), "RES_CONTROL_PRINTER", this)),
      cboPrinter_(NewSettingCombo(QStringLiteral("cboPrinter"), this)),
      lblPaper_(
          NewSettingLabel(QStringLiteral("lblPaper"), "RES_CONTROL_PRINTER_PAPER_SIZE", this)),
      cboPaper_(NewSettingCombo(QStringLiteral("cboPaper"), this)) {
  setAutoFillBackground(true);
  SetWidgetColor(this, QPalette::Window, ContainerColor());
  // The activated signal comes only from the user; a choice made in code calls PrinterChosen
  // through ChoosePrinterEntry instead.
  connect(cboPrinter_, &QComboBox::activated, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlPrinterSetting.cboPrinter_Click"),
                            [this] { PrinterChosen(); });
  });
  // This signal also comes when code changes the index, so SelectPaperSize emits Changed through
  // it, while a refill must be masked by the flag.
  connect(cboPaper_, &QComboBox::currentIndexChanged, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlPrinterSetting.cboPaper_Click"), [this] {
      if (!refilling_) emit Changed();
    });
  });
  PlaceFitted(lblPrinter_, 0, 60, 1155, 255);
  PlaceFitted(lblPaper_, 0, 480, 1155, 255);
  PlaceControls();
}

void ctlPrinterSetting::setPrinterNameListCache(std::shared_ptr<PrinterNameList> names) {
  names_ = std::move(names);
}

void ctlPrinterSetting::setPaperSizeCaption(const QString& text) {
  lblPaper_->setText(text);
  Common::ContentWidth::Refit(lblPaper_);
  PlaceControls();
}

void ctlPrinterSetting::setPrinterCaption(const QString& text) {
  lblPrinter_->setText(text);
  Common::ContentWidth::Refit(lblPrinter_);
  PlaceControls();
}

void ctlPrinterSetting::setNoUseCaption(const QString& text) {
  noUseCaption_ = text;
}

// Set this and the caption before the list is filled: the extra entry is inserted only then, and
// PrinterName takes row 0 for it whenever the flag is set.
void ctlPrinterSetting::setNoUseFlag(bool flag) {
  noUseFlag_ = flag;
}

void ctlPrinterSetting::Init() {
  holdInit_ = false;
  FillPrinterList();
}

QString ctlPrinterSetting::PrinterName() const {
  const int index = cboPrinter_->currentIndex();
  if (index < 0 || (noUseFlag_ && index == 0)) return QString();
  return cboPrinter_->currentText();
}

void ctlPrinterSetting::setPrinterName(const QString& name) {
  SelectPrinter(name);
}

int32_t ctlPrinterSetting::PaperSize() const {
  return cboPaper_->currentIndex() < 0 ? 0 : cboPaper_->currentData().toInt();
}

void ctlPrinterSetting::setPaperSize(int32_t paperSize) {
  SelectPaperSize(paperSize);
}

QColor ctlPrinterSetting::BackColor() const {
  return palette().color(QPalette::Window);
}

void ctlPrinterSetting::setBackColor(const QColor& color) {
  SetWidgetColor(this, QPalette::Window, color);
}

void ctlPrinterSetting::setShowPaperSize(bool flag) {
  if (flag == showPaperSize_) return;
  showPaperSize_ = flag;
  PlaceControls();
}

// A key that is absent gives its default. The list is filled last, when it is known whether
// filling is held back and whether papers are shown.
void ctlPrinterSetting::ReadProperties(const QVariantMap& properties) {
  holdInit_ = properties.value(kHoldInitProperty, false).toBool();
  // The size first: the resize it makes would replace the stored colour.
  setShowPaperSize(properties.value(kShowPaperSizeProperty, false).toBool());
  setBackColor(properties.value(kBackColorProperty, ContainerColor()).value<QColor>());
  FillPrinterList();
}

// Writes only what differs from the defaults ReadProperties falls back to, so the two must keep
// the same defaults.
QVariantMap ctlPrinterSetting::WriteProperties() const {
  QVariantMap properties;
  if (holdInit_) properties.insert(kHoldInitProperty, true);
  if (BackColor() != ContainerColor()) properties.insert(kBackColorProperty, BackColor());
  if (showPaperSize_) properties.insert(kShowPaperSizeProperty, true);
  return properties;
}

void ctlPrinterSetting::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangeControls();
}

// Does nothing while held back; Init lifts that. Names are added only to an empty list, with the
// default printer moved to the front: A, B, C with default B become B, A, C, and the no-printer
// entry goes above them.
void ctlPrinterSetting::FillPrinterList() {
  if (holdInit_) return;
  const QString defaultName = Platform::PrinterDevices::Current().DefaultDeviceName();
  if (!names_) names_ = std::make_shared<PrinterNameList>();
  {
    QScopedValueRollback guard(refilling_, true);
    if (cboPrinter_->count() == 0) {
      const QStringList& names = names_->Names();
      for (const QString& name : names) {
        if (name == defaultName)
          cboPrinter_->insertItem(0, name);
        else
          cboPrinter_->addItem(name);
      }
      if (noUseFlag_) {
        cboPrinter_->insertItem(0, noUseCaption_);
        // The index is set explicitly because Qt keeps the current item when others are inserted
        // before it, so the first name added would stay chosen.
        ChoosePrinterEntry(0);
      } else if (!names.isEmpty()) {
        ChoosePrinterEntry(0);
      }
    }
  }
  if (showPaperSize_) PrinterChosen();
  PlaceControls();
}

// The match is exact and case-sensitive, and an unknown name leaves the choice as it was. An empty
// name picks the no-printer entry when there is one.
void ctlPrinterSetting::SelectPrinter(const QString& name) {
  if (noUseFlag_ && name.isEmpty()) {
    if (cboPrinter_->count() > 0) ChoosePrinterEntry(0);
    return;
  }
  const int index = cboPrinter_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0) ChoosePrinterEntry(index);
}

void ctlPrinterSetting::SelectPaperSize(int32_t paperSize) {
  const int index = cboPaper_->findData(paperSize);
  if (index >= 0) cboPaper_->setCurrentIndex(index);
}

void ctlPrinterSetting::ArrangeControls() {
  SetWidgetColor(this, QPalette::Window, ContainerColor());
  PlaceControls();
}

void ctlPrinterSetting::PlaceControls() {
  // A caption longer than its design pushes the lists right.
  const int comboLeft = std::max({ToPixels(kSettingComboLeft), lblPrinter_->width(),
                                  lblPaper_->width()});
  const int comboWidth = std::max({ToPixels(kSettingComboWidth), cboPrinter_->sizeHint().width(),
                                   cboPaper_->sizeHint().width()});
  cboPrinter_->setGeometry(comboLeft, 0, comboWidth, cboPrinter_->sizeHint().height());
  cboPaper_->setGeometry(comboLeft, ToPixels(420), comboWidth, cboPaper_->sizeHint().height());
  // With the paper row off, the height of 330 ends above the paper list at 420, so that row is cut
  // off without being hidden.
  const QSize size(std::max(ToPixels(kSettingWidth), comboLeft + comboWidth),
                   ToPixels(showPaperSize_ ? kBothRowsHeight : kPrinterRowHeight));
  if (size == designSize_) return;
  // Stored before setFixedSize, whose resize event leads back here; the inner call then finds the
  // size unchanged and returns.
  designSize_ = size;
  setFixedSize(size);
  // Captions their font made taller keep their room.
  Common::FlowDown::Reflow(this);
}

void ctlPrinterSetting::ChoosePrinterEntry(int index) {
  cboPrinter_->setCurrentIndex(index);
  PrinterChosen();
}

void ctlPrinterSetting::PrinterChosen() {
  if (showPaperSize_) FillPaperList();
  emit Changed();
}

// Lists the current paper first: ids 1, 5, 9 with 5 current become 5, 1, 9. Changed stays silent
// throughout, and PrinterChosen emits it once afterwards.
void ctlPrinterSetting::FillPaperList() {
  QScopedValueRollback guard(refilling_, true);
  cboPaper_->clear();
  // The no-printer entry has no printer, whatever its text.
  const QString device = PrinterName();
  const int32_t current = Platform::PrinterDevices::Current().PapersOf(device).currentId;
  const QList<int16_t> ids = basPrintManager::GetPaperIdList(device);
  const QStringList names = basPrintManager::GetPaperNameList(device);
  bool listed = false;
  for (qsizetype i = 0; i < ids.size(); ++i) {
    // Ids and names are paired by position; value() gives an empty name where the name list is
    // shorter.
    const QString name = names.value(i);
    if (ids[i] == current) {
      cboPaper_->insertItem(0, name, int(ids[i]));
      listed = true;
    } else {
      cboPaper_->addItem(name, int(ids[i]));
    }
  }
  // A current paper the driver does not list is still offered, by its size in millimetres, so that
  // it can stay selected.
  if (!listed && current > 0)
    cboPaper_->addItem(Common::basCommonFunction::GetResourceText("RES_WINDOW_OTHER") + u' ' +
                           QString::number(basPrintManager::GetPhysicalPaperWidth(device)) +
                           QStringLiteral(" x ") +
                           QString::number(basPrintManager::GetPhysicalPaperHeight(device)) +
                           QStringLiteral(" mm"),
                       int(current));
  // Without a current paper in the list the first one is chosen; an empty list leaves -1, which
  // PaperSize reports as 0.
  int chosen = cboPaper_->findData(int(current));
  if (chosen < 0 && cboPaper_->count() > 0) chosen = 0;
  cboPaper_->setCurrentIndex(chosen);
  PlaceControls();
}

QColor ctlPrinterSetting::ContainerColor() const {
  return (parentWidget() ? parentWidget()->palette() : QPalette()).color(QPalette::Window);
}

ORVIK_REGISTER_CONTROL(ctlPrinterSetting)

}  // namespace OrvikClientCtrl2
