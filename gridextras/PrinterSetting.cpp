/*
 * Lets the user pick a printer, paper, orientation, zoom and sheet layout, and reports each change
 * through one signal. The printer list leads: choosing an entry makes that device current and
 * rebuilds the paper and orientation lists from it, so a host restoring saved values must set the
 * printer before those two. The lists carry their numeric values as item data, which getters and
 * setters use instead of the texts. A shared refilling flag silences the signal while lists are
 * rebuilt. Layout is computed in twips from the flags that say which rows are shown, and the
 * control fixes its own size to the result.
 */
#include "gridextras/PrinterSetting.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <algorithm>

#include "common/EventHandlerGuard.h"
#include "common/frmTwips.h"
#include "gridextras/CbasPrinter.h"
#include "gridextras/PropertyBag.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "platform/NumberText.h"
#include "platform/PrinterDevices.h"
#include "platform/PrinterPaper.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace GridExtras {

namespace {

using Common::frmTwips::ToPixels;

// Twips, like the other design measures here. The height also enters the control's total height in
// ArrangeControls.
constexpr int kListHeight = 300;
constexpr int kListLeft = 1380;
constexpr int kFullListWidth = 2895;

QString Text(const char* key) {
  return Telvane2::basTelvaneCommon::GetResourceText(QLatin1String(key));
}

// The caption is set once the settings and texts are loaded.
QLabel* NewLabel(const QString& name, const char* key, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // The constructor's loop reads this property back to set the caption, so a new label must be
  // added to that loop as well or it stays blank.
  label->setProperty("textKey", QLatin1String(key));
  label->setTextFormat(Qt::PlainText);
  return label;
}

QComboBox* NewList(const QString& name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  return list;
}

// Places a part by its designed twips, widened where its text would be cut;
// gives its right edge in pixels.
int Place(QWidget* widget, int left, int top, int width, int height) {
  // Only the width can grow; the height stays as designed even for a large font.
  const int pixels = std::max(ToPixels(width), widget->sizeHint().width());
  widget->setGeometry(ToPixels(left), ToPixels(top), pixels, ToPixels(height));
  // QRect::right() is left + width - 1, so a part at 92 that is 193 wide has right() 284 and its
  // edge is 285.
  return widget->geometry().right() + 1;
}

int RoundHalfEven(double value) {
  // Ties go to the even number, 2.5 to 2. A value that cannot be converted becomes 0, which
  // ZoomBoxLeft treats like an entry without a number.
  return Platform::Rounding::ToLongHalfEven(value).value_or(0);
}

OleColor ToOleColor(const QColor& colour) {
  return FromRgb(colour.red(), colour.green(), colour.blue());
}

// The device name of the printer printing goes to now.
QString CurrentPrinterName() {
  Platform::PrinterDevices& devices = Platform::PrinterDevices::Current();
  const QPrinter* printer = devices.CurrentPrinter();
  const QStringList names = devices.DeviceNames();
  // A current printer that is no longer among the devices is passed over in favour of the default
  // device.
  if (printer && names.contains(printer->printerName())) return printer->printerName();
  return devices.DefaultDeviceName();
}

}  // namespace

// The parts are children of this widget, so Qt deletes them with it. The body then works in a
// needed order: font and captions first, because they decide the width hints, then the lists, then
// the signal connections, so that the first filling goes unheard, and the arrangement last.
PrinterSetting::PrinterSetting(QWidget* parent)
    : QWidget(parent),
      lblPrinter_(NewLabel(QStringLiteral("lblPrinter"), "RES_LABEL_PRINTER", this)),
      cboPrinter_(NewList(QStringLiteral("cboPrinter"), this)),
      lblPaperSize_(NewLabel(QStringLiteral("lblPaperSize"), "RES_LABEL_PAPER_SIZE", this)),
      cboPaperSize_(NewList(QStringLiteral("cboPaperSize"), this)),
      cboOrientation_(NewList(QStringLiteral("cboOrientation"), this)),
      lblZoomRatio_(NewLabel(QStringLiteral("lblZoomRatio"), "RES_LABEL_ZOOM", this)),
      cboZoomRatio_(NewList(QStringLiteral("cboZoomRatio"), this)),
      lblSeparate_(NewLabel(QStringLiteral("lblSeparate"), "RES_LABEL_PRINT_LAYOUT", this)),
      lblColCount_(NewLabel(QStringLiteral("lblColCount"), "RES_META_COLS", this)),
      cboColCount_(NewList(QStringLiteral("cboColCount"), this)),
      lblRowCount_(NewLabel(QStringLiteral("lblRowCount"), "RES_META_ROWS", this)),
      cboRowCount_(NewList(QStringLiteral("cboRowCount"), this)) {
  setAutoFillBackground(true);
  cboZoomRatio_->setEditable(true);
  // Pressing Enter on a typed zoom must not add it to the list as an entry without a value.
  cboZoomRatio_->setInsertPolicy(QComboBox::NoInsert);
  // The editor inside the box is what holds the focus, so leaving the box is noticed there.
  cboZoomRatio_->lineEdit()->installEventFilter(this);
  try {
    Telvane2::basTelvaneCommon::LoadCommonSettings();
    Telvane2::basTelvaneCommon::ApplyFontToControls(this);
  } catch (const Platform::RuntimeError&) {
    // A settings file that cannot be read leaves the control in its own font.
  }
  for (QLabel* label :
       {lblPrinter_, lblPaperSize_, lblZoomRatio_, lblSeparate_, lblColCount_, lblRowCount_})
    label->setText(
        Telvane2::basTelvaneCommon::GetResourceText(label->property("textKey").toString()));
  InitLists();
  // activated comes from the user alone, not from setCurrentIndex; code that selects a printer has
  // to call PrinterChosen itself.
  connect(cboPrinter_, &QComboBox::activated, this, [this] {
    Common::RunEventHandler(QStringLiteral("PrinterSetting.cboPrinter_Click"),
                            [this] { PrinterChosen(); });
  });
  // These signal for changes made by code too, so the public setters also raise Changed when they
  // move a selection.
  for (QComboBox* list :
       {cboPaperSize_, cboOrientation_, cboColCount_, cboRowCount_, cboZoomRatio_})
    connect(list, &QComboBox::currentIndexChanged, this, [this] {
      Common::RunEventHandler(QStringLiteral("PrinterSetting.List_Click"),
                              [this] { ChoiceMade(); });
    });
  ArrangeControls();
}

void PrinterSetting::InitLists() {
  // Stays set through the whole filling. PrinterChosen finds it set, keeps quiet and leaves it set
  // for the lists filled afterwards.
  refilling_ = true;
  Platform::PrinterDevices& devices = Platform::PrinterDevices::Current();
  // The devices are listed once, with the current one moved to the front so that index 0 selects
  // it: devices A, B, C with B current become B, A, C.
  if (cboPrinter_->count() == 0) {
    const QString current = CurrentPrinterName();
    for (const QString& name : devices.DeviceNames()) {
      if (name == current)
        cboPrinter_->insertItem(0, name);
      else
        cboPrinter_->addItem(name);
    }
  }
  // Without any printer the other lists stay empty as well, and the getters built on ValueOf
  // return 0.
  if (cboPrinter_->count() == 0) {
    refilling_ = false;
    return;
  }
  cboPrinter_->setCurrentIndex(0);
  PrinterChosen();
  cboZoomRatio_->clear();
  const std::pair<const char*, int> zooms[] = {{"100%", 100},
                                               {"200%", 200},
                                               {"141% (A4->A3 B5->B4)", 141},
                                               {"123% (B5->A4 A4->B4)", 123},
                                               {" 86% (A4->B5 B4->A4)", 86},
                                               {" 70% (A3->A4 B4->B5)", 70},
                                               {" 50%", 50}};
  // The percentage is kept as item data; ZoomRatio and setZoomRatio go by it, so the text can be
  // worded freely.
  for (const auto& [text, value] : zooms) cboZoomRatio_->addItem(QLatin1String(text), value);
  cboZoomRatio_->setCurrentIndex(0);
  cboColCount_->clear();
  cboRowCount_->clear();
  const char* const columns[] = {"RES_META_PRINT_LAYOUT_NORMAL", "RES_META_PRINT_LAYOUT_COL_2",
                                 "RES_META_PRINT_LAYOUT_COL_3"};
  const char* const rows[] = {"RES_META_PRINT_LAYOUT_NORMAL", "RES_META_PRINT_LAYOUT_ROW_2",
                              "RES_META_PRINT_LAYOUT_ROW_3"};
  for (int i = 0; i < 3; ++i) {
    // The values 1 to 3 are the counts that ColCount and RowCount return.
    cboColCount_->addItem(Text(columns[i]), i + 1);
    cboRowCount_->addItem(Text(rows[i]), i + 1);
  }
  cboColCount_->setCurrentIndex(0);
  cboRowCount_->setCurrentIndex(0);
  refilling_ = false;
}

void PrinterSetting::PrinterChosen() {
  // Remembers whether this call stands alone or is part of a larger refill. Both exits put
  // refilling_ back to its earlier state through !raise.
  const bool raise = !refilling_;
  refilling_ = true;
  cboPaperSize_->clear();
  cboOrientation_->clear();
  Platform::PrinterDevices& devices = Platform::PrinterDevices::Current();
  const QStringList names = devices.DeviceNames();
  if (names.isEmpty()) {
    refilling_ = !raise;
    return;
  }
  // The position is looked up among the devices because the list has another order: in B, A, C the
  // entry A is at 1 but is device 0.
  const qsizetype position = names.indexOf(cboPrinter_->currentText());
  // Must come before the printer is asked for below, so that the paper and orientation read are
  // those of the chosen device.
  if (position >= 0) devices.MakeCurrent(static_cast<int>(position));
  const QString name = position >= 0 ? names.at(position) : CurrentPrinterName();
  const QPrinter* printer = devices.CurrentPrinter();
  // Without a printer object the paper comes from what the device reports as its current one.
  const int16_t current = printer ? static_cast<int16_t>(Platform::PrinterPaper::CodeForPageSize(
                                        printer->pageLayout().pageSize()))
                                  : static_cast<int16_t>(devices.PapersOf(name).currentId);
  const QList<int16_t> ids = CbasPrinter::GetPaperIdList(name);
  const QStringList paperNames = CbasPrinter::GetPaperNameList(name);
  bool listed = false;
  for (qsizetype i = 0; i < ids.size(); ++i) {
    // value() yields an empty name, not a failure, when there are fewer names than codes.
    const QString paperName = paperNames.value(i);
    // The current paper goes to the top; the others keep their order.
    if (ids.at(i) == current) {
      cboPaperSize_->insertItem(0, paperName, ids.at(i));
      listed = true;
    } else {
      cboPaperSize_->addItem(paperName, ids.at(i));
    }
  }
  // A paper the device does not list, such as a custom size, gets an entry of its own showing its
  // measures. It carries the current code, so the selection below always finds a match.
  if (!listed)
    cboPaperSize_->insertItem(
        0,
        Text("RES_META_OTHER") + QStringLiteral(" %1 x %2 mm")
                                     .arg(CbasPrinter::GetPrinterPaperWidth())
                                     .arg(CbasPrinter::GetPrinterPaperHeight()),
        current);
  SelectByValue(cboPaperSize_, current);
  // Portrait must be added first, as the selection below goes by position, 0 or 1, and not by the
  // values 1 and 2.
  cboOrientation_->addItem(Text("RES_META_PORTRATE"), 1);
  cboOrientation_->addItem(Text("RES_META_LANDSCAPE"), 2);
  const bool portrait = !printer || printer->pageLayout().orientation() == QPageLayout::Portrait;
  cboOrientation_->setCurrentIndex(portrait ? 0 : 1);
  refilling_ = !raise;
  // One signal for the whole change, sent when both lists are complete and the getters give the
  // new values.
  if (raise) emit Changed();
}

void PrinterSetting::ChoiceMade() {
  // Clearing and filling a list changes its index several times; those changes end here.
  if (!refilling_) emit Changed();
}

// A value the list lacks leaves the selection as it was. The setters ignore the result, so
// setRowCount(4) has no effect.
bool PrinterSetting::SelectByValue(QComboBox* list, int32_t value) {
  const int index = list->findData(value);
  if (index < 0) return false;
  list->setCurrentIndex(index);
  return true;
}

int32_t PrinterSetting::ValueOf(const QComboBox* list) {
  // 0 means that nothing is selected.
  return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

QString PrinterSetting::PrinterName() const {
  return cboPrinter_->currentText();
}

void PrinterSetting::setPrinterName(const QString& name) {
  const int index = cboPrinter_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) return;
  cboPrinter_->setCurrentIndex(index);
  // The selection made by code does not raise activated, hence the direct call. Paper and
  // orientation are reset to those of the printer, and Changed goes out even if this printer was
  // already selected.
  PrinterChosen();
}

int32_t PrinterSetting::PaperSize() const {
  return ValueOf(cboPaperSize_);
}

void PrinterSetting::setPaperSize(int32_t paperSize) {
  // Moves the selection alone; the printer's own page layout is not altered here.
  SelectByValue(cboPaperSize_, paperSize);
}

int32_t PrinterSetting::Orientation() const {
  return ValueOf(cboOrientation_);
}

void PrinterSetting::setOrientation(int32_t orientation) {
  SelectByValue(cboOrientation_, orientation);
}

int32_t PrinterSetting::RowCount() const {
  return ValueOf(cboRowCount_);
}

void PrinterSetting::setRowCount(int32_t count) {
  SelectByValue(cboRowCount_, count);
}

int32_t PrinterSetting::ColCount() const {
  return ValueOf(cboColCount_);
}

void PrinterSetting::setColCount(int32_t count) {
  SelectByValue(cboColCount_, count);
}

float PrinterSetting::ZoomRatio() const {
  // Typing over an entry leaves the index where it was, so the entry counts only while the text
  // still matches it. The entry for 141% gives 1.41, a typed 85 gives 0.85, and a leading number
  // of 0 gives 1.0.
  const int index = cboZoomRatio_->currentIndex();
  if (index >= 0 && cboZoomRatio_->currentText() == cboZoomRatio_->itemText(index))
    return static_cast<float>(cboZoomRatio_->itemData(index).toInt()) / 100.0f;
  const double typed = Platform::NumberText::LeadingNumber(cboZoomRatio_->currentText());
  return typed == 0 ? 1.0f : static_cast<float>(typed / 100.0);
}

void PrinterSetting::setZoomRatio(float ratio) {
  if (ratio == 0) return;
  // Rounding is needed to find the entry: 1.41 as a float times 100 is slightly under 141 and
  // would be cut to 140.
  const int percent = RoundHalfEven(static_cast<double>(ratio) * 100.0);
  if (SelectByValue(cboZoomRatio_, percent)) {
    // If this entry was already the current index, selecting it again does nothing and typed text
    // would remain; this puts the entry's own text back.
    cboZoomRatio_->setEditText(cboZoomRatio_->currentText());
    return;
  }
  // A ratio the list lacks stands typed in the box; no entry is chosen.
  const QSignalBlocker quiet(cboZoomRatio_);
  // Has to precede the text, because clearing the index also empties the editor. With no index,
  // ZoomRatio reads the typed number.
  cboZoomRatio_->setCurrentIndex(-1);
  cboZoomRatio_->setEditText(QString::number(percent) + QStringLiteral(" %"));
}

// Tidies a typed zoom when the box loses the focus, and returns at once if the text is still that
// of the chosen entry.
void PrinterSetting::ZoomBoxLeft() {
  const int index = cboZoomRatio_->currentIndex();
  if (index >= 0 && cboZoomRatio_->currentText() == cboZoomRatio_->itemText(index)) return;
  const int percent =
      RoundHalfEven(Platform::NumberText::LeadingNumber(cboZoomRatio_->currentText()));
  // No usable number, or one that rounds to 0 such as 0.4, returns the box to its first entry,
  // 100%. If that is already the index, selecting it would signal nothing, so the text is restored
  // and the change reported by hand; otherwise the index change reports itself.
  if (percent == 0) {
    if (index == 0) {
      cboZoomRatio_->setEditText(cboZoomRatio_->itemText(0));
      ChoiceMade();
    } else {
      cboZoomRatio_->setCurrentIndex(0);
    }
    return;
  }
  {
    // Without the blocker, clearing the index would raise Changed while the box is empty. The text
    // 85 becomes 85 %, and the change is reported once below.
    const QSignalBlocker quiet(cboZoomRatio_);
    cboZoomRatio_->setCurrentIndex(-1);
    cboZoomRatio_->setEditText(QString::number(percent) + QStringLiteral(" %"));
  }
  ChoiceMade();
}

bool PrinterSetting::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cboZoomRatio_->lineEdit() && event->type() == QEvent::FocusOut)
    Common::RunEventHandler(QStringLiteral("PrinterSetting.cboZoomRatio_LostFocus"),
                            [this] { ZoomBoxLeft(); });
  // The event is passed on, since the editor needs the loss of focus for its own work.
  return QWidget::eventFilter(watched, event);
}

// The flag is the caller's own member, changed through the reference. Setting the same value again
// neither rearranges nor signals, and listeners are told after the control has its new size.
void PrinterSetting::SetFlag(bool& flag, bool value, const QString& propertyName) {
  if (flag == value) return;
  flag = value;
  ArrangeControls();
  emit PropertyChanged(propertyName);
}

void PrinterSetting::setUseZoomRatioSetting(bool flag) {
  SetFlag(useZoom_, flag, QStringLiteral("UseRatioSetting"));
}

void PrinterSetting::setUseOrientationSetting(bool flag) {
  SetFlag(useOrientation_, flag, QStringLiteral("UseOrientationSetting"));
}

void PrinterSetting::setUseSeparateSetting(bool flag) {
  SetFlag(useSeparate_, flag, QStringLiteral("UseSeparateSetting"));
}

void PrinterSetting::setUseRowCountSetting(bool flag) {
  SetFlag(useRowCount_, flag, QStringLiteral("UseRowCountSetting"));
}

void PrinterSetting::setUseColCountSetting(bool flag) {
  SetFlag(useColCount_, flag, QStringLiteral("UseColCountSetting"));
}

void PrinterSetting::setUseSizeSetting(bool flag) {
  SetFlag(useSize_, flag, QStringLiteral("UseSizeSetting"));
}

void PrinterSetting::setControlVerticalInterval(float twips) {
  // The distance between the tops of two rows; ArrangeControls drops its fraction.
  if (interval_ == twips) return;
  interval_ = twips;
  ArrangeControls();
  emit PropertyChanged(QStringLiteral("ControlVerticalInterval"));
}

OleColor PrinterSetting::BackColor() const {
  return ToOleColor(palette().color(QPalette::Window));
}

void PrinterSetting::setBackColor(OleColor colour) {
  QPalette shade = palette();
  shade.setColor(QPalette::Window, ToQColor(colour));
  setPalette(shade);
  emit PropertyChanged(QStringLiteral("BackColor"));
}

void PrinterSetting::ReadProperties(const PropertyBag& bag) {
  setUseZoomRatioSetting(bag.ReadProperty(QStringLiteral("UseRatioSetting"), false).toBool());
  setUseOrientationSetting(
      bag.ReadProperty(QStringLiteral("UseOrientationSetting"), false).toBool());
  setUseSizeSetting(bag.ReadProperty(QStringLiteral("UseSizeSetting"), true).toBool());
  setUseSeparateSetting(bag.ReadProperty(QStringLiteral("UseSeparateSetting"), false).toBool());
  setUseColCountSetting(bag.ReadProperty(QStringLiteral("UseColCountSetting"), true).toBool());
  setUseRowCountSetting(bag.ReadProperty(QStringLiteral("UseRowCountSetting"), true).toBool());
  setControlVerticalInterval(
      bag.ReadProperty(QStringLiteral("ControlVerticalInterval"), 360.0f).toFloat());
  // The background is read last because the setters above may run ArrangeControls, which copies
  // the parent's colour over it.
  const OleColor ambient =
      parentWidget() ? ToOleColor(parentWidget()->palette().color(QPalette::Window)) : BackColor();
  setBackColor(bag.ReadProperty(QStringLiteral("BackColor"), ambient).toUInt());
}

void PrinterSetting::WriteProperties(PropertyBag& bag) const {
  bag.WriteProperty(QStringLiteral("UseRatioSetting"), useZoom_, false);
  bag.WriteProperty(QStringLiteral("UseOrientationSetting"), useOrientation_, false);
  bag.WriteProperty(QStringLiteral("UseSeparateSetting"), useSeparate_, false);
  bag.WriteProperty(QStringLiteral("UseRowCountSetting"), useRowCount_, true);
  bag.WriteProperty(QStringLiteral("UseColCountSetting"), useColCount_, true);
  bag.WriteProperty(QStringLiteral("UseSizeSetting"), useSize_, true);
  bag.WriteProperty(QStringLiteral("ControlVerticalInterval"), interval_, 360.0f);
  // The parent's colour serves as the default, as in ReadProperties. Without a parent, the default
  // is the control's own colour.
  const OleColor ambient =
      parentWidget() ? ToOleColor(parentWidget()->palette().color(QPalette::Window)) : BackColor();
  bag.WriteProperty(QStringLiteral("BackColor"), BackColor(), ambient);
}

void PrinterSetting::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // ArrangeControls sets the size itself; the flag stops the resize that follows from starting it
  // again.
  if (!arranging_) ArrangeControls();
}

// Walks down the rows with y as the top of the next one in twips. A hidden row adds nothing to y,
// so the rows below it move up. The rightmost edge is gathered in pixels on the way, because texts
// may widen the parts beyond their design.
void PrinterSetting::ArrangeControls() {
  arranging_ = true;
  if (parentWidget()) {
    QPalette shade = palette();
    shade.setColor(QPalette::Window, parentWidget()->palette().color(QPalette::Window));
    setPalette(shade);
  }
  const int interval = static_cast<int>(interval_);
  // Makes each list's size hint cover its longest entry, which Place relies on to widen it.
  for (QComboBox* list :
       {cboPrinter_, cboPaperSize_, cboOrientation_, cboZoomRatio_, cboColCount_, cboRowCount_})
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The designed width is the least the control takes.
  int right = ToPixels(kWidthTwips);
  right = std::max(right, Place(cboPrinter_, kListLeft, 0, kFullListWidth, kListHeight));
  Place(lblPrinter_, 0, 60, 1155, 255);
  int y = interval;
  cboPaperSize_->setVisible(useSize_);
  lblPaperSize_->setVisible(useSize_);
  cboOrientation_->setVisible(useSize_ && useOrientation_);
  if (useSize_) {
    // Beside the orientation list the paper list is narrowed to 1995: it then ends at 1380 + 1995
    // = 3375, and the gap of 105 leads to 3480, where the orientation list starts. Alone it takes
    // the full width.
    const int paperRight =
        Place(cboPaperSize_, kListLeft, y, useOrientation_ ? 1995 : kFullListWidth, kListHeight);
    // Captions sit 60 twips lower than their lists because they are less tall.
    Place(lblPaperSize_, 0, y + 60, 1155, 255);
    // The orientation list keeps its designed gap after a widened paper list.
    const int orientationLeft =
        std::max(3480, (paperRight + ToPixels(105)) * Common::frmTwips::kTwipsPerPixel);
    right = std::max(right, useOrientation_
                                ? Place(cboOrientation_, orientationLeft, y, 795, kListHeight)
                                : paperRight);
    y += interval;
  }
  cboZoomRatio_->setVisible(useZoom_);
  lblZoomRatio_->setVisible(useZoom_);
  if (useZoom_) {
    right = std::max(right, Place(cboZoomRatio_, kListLeft, y, kFullListWidth, kListHeight));
    Place(lblZoomRatio_, 0, y + 60, 1155, 255);
    y += interval;
  }
  // The row needs its own flag and at least one of the two counts. The small captions appear only
  // when both lists share the row; a single list takes the full width.
  const bool layoutRow = useSeparate_ && (useColCount_ || useRowCount_);
  const bool both = useColCount_ && useRowCount_;
  lblSeparate_->setVisible(layoutRow);
  cboColCount_->setVisible(layoutRow && useColCount_);
  cboRowCount_->setVisible(layoutRow && useRowCount_);
  lblColCount_->setVisible(layoutRow && both);
  lblRowCount_->setVisible(layoutRow && both);
  if (layoutRow) {
    Place(lblSeparate_, 0, y + 60, 1590, 180);
    Place(lblColCount_, 1380, y + 60, 135, 180);
    if (both) {
      // By design the column list ends at 1620 + 1095 = 2715, so it can widen to 2835 before the
      // row caption has to leave 2940. The row list follows that caption in the same way from
      // 3180.
      const int colRight = Place(cboColCount_, 1620, y, 1095, kListHeight);
      const int rowLabelLeft =
          std::max(2940, (colRight + ToPixels(105)) * Common::frmTwips::kTwipsPerPixel);
      const int rowLabelRight = Place(lblRowCount_, rowLabelLeft, y + 60, 120, 180);
      const int rowLeft =
          std::max(3180, (rowLabelRight + ToPixels(60)) * Common::frmTwips::kTwipsPerPixel);
      right = std::max(right, Place(cboRowCount_, rowLeft, y, 1095, kListHeight));
    } else {
      right = std::max(right, Place(useColCount_ ? cboColCount_ : cboRowCount_, kListLeft, y,
                                    kFullListWidth, kListHeight));
    }
    y += interval;
  }
  // y is one interval past the last row's top, so that is taken off and the height of one list
  // added. With printer and paper rows at 360 apart, y ends at 720 and the height is 720 - 360 +
  // 300 = 660.
  heightTwips_ = y - interval + kListHeight;
  setFixedSize(right, ToPixels(heightTwips_));
  arranging_ = false;
}

}  // namespace GridExtras
