/*
 * Edits the text items of one print style's layout and writes them back when OK is pressed.
 * DataSet loads the layout, fills the list and shows the first item; the rows of the list and the
 * layout's items share their indexes. Combo boxes and check boxes write to the chosen item at
 * once, whereas typed text waits as a single pending edit until its field is left or another
 * action needs it. While refreshing_ is set, the handlers ignore changes the window makes itself.
 * Only OkClicked calls Save, and closing drops what is still pending.
 */
#include "controls/print/frmPrintStyleEdit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>

#include "client/base/clsStyleItem.h"
#include "client/journal/clsLocalSystem.h"
#include "client/styles/clsStyleData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/print/PrintStyleLayout.h"
#include "controls/print/PrintStyleNumberText.h"
#include "controls/shell/CbasGeneralControls.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"

namespace OrvikClientCtrl2 {

using OrvikClient2::clsClientSystem;
using OrvikClient2::clsPrintItem;
using OrvikClient2::clsPrintManager;
using OrvikClient2::clsStyleData;
using OrvikClient2::clsStyleItem;
using OrvikClient2::PrintItemList;

// Lets the window be created through the control factory.
ORVIK_REGISTER_CONTROL(frmPrintStyleEdit)

namespace {

using Common::basCommonFunction::GetResourceText;
using PrintStyleNumberText::SingleText;

// The field labels keep the names of the definition's attributes.
const char* const kStyleEditTextCaptions[] = {"left",      "top",        "width",
                                     "height",    "font-size",  "font-width",
                                     "fore-color", "text",      "font-height"};
// Like the other two caption tables, this one is indexed by the field number, so its order has to
// follow the field constants.
const char* const kStyleEditComboCaptions[] = {"align",    "valign",    "scale",
                                      "overflow", "font-face", "orintation"};
const char* const kStyleEditCheckCaptions[] = {"font-bold", "font-italic"};

// Twips of the field panel's rows.
constexpr int kStyleEditRowHeight = 360;
// Caption and field together make a column 3000 twips wide; the code below puts 240 between the
// two columns.
constexpr int kStyleEditCaptionWidth = 1100;
constexpr int kStyleEditFieldWidth = 1900;

// Shared by DataSet for a layout that does not load and by OkClicked for one that does not save.
void ShowStyleEditError(const QString& text) {
  Platform::Prompt::Message message;
  message.text = text;
  message.title = GetResourceText("RES_CLIENT_ERROR");
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
}

}  // namespace

frmPrintStyleEdit::frmPrintStyleEdit(QWidget* parent) : QDialog(parent) {
  // The window deletes itself once a close is accepted, so it has to be created with new and must
  // not be touched after close() by a caller that holds a plain pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  // Has to come first, since the lines below use the controls it creates.
  BuildControls();
  // Window load: the common font, the captions and the fixed combo entries.
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_TITLE_PRINT_STYLE_EDIT"));
  lblItems_->setText(GetResourceText("RES_LABEL_PRINT_ITEMS"));
  cmdNew_->setText(GetResourceText("RES_BUTTON_NEW_ITEM"));
  cmdDelete_->setText(GetResourceText("RES_BUTTON_REMOVE_ITEM"));
  cmdOK_->setText(GetResourceText("RES_OK"));
  cmdCancel_->setText(GetResourceText("RES_CANCEL"));
  cmdHelp_->setText(GetResourceText("RES_BUTTON_EDIT_STYLE_HELP"));
  lblLineHeight_->setText(GetResourceText("RES_LABEL_LINE_HEIGHT"));
  chkPageBreak_->setText(GetResourceText("RES_LABEL_PAGE_BREAK"));
  chkFirstPage_->setText(GetResourceText("RES_LABEL_PRINT_ONLY_ONE_PAGE"));
  // The entries come from the same word lists that ShowSelectedItem and ApplyCombo use to turn a
  // value into a word and back.
  cboData_[kAlign]->addItems(kPrintAlignWords);
  cboData_[kValign]->addItems(kPrintValignWords);
  cboData_[kScale]->addItems(kPrintScaleWords);
  cboData_[kOverflow]->addItems(kPrintOverflowWords);
  cboData_[kFontFace]->addItems(QFontDatabase::families());
  // The order of these two entries does not matter: the orientation is looked up by its text in
  // kPrintOrientationWords, not by the position in the box.
  cboData_[kOrientation]->addItems({QStringLiteral("landscape"), QStringLiteral("portrait")});
  Common::ContentWidth::FitTexts(this);
}

frmPrintStyleEdit::~frmPrintStyleEdit() {
  // The controls go after the layout: none of their last events may reach it.
  for (QWidget* control : findChildren<QWidget*>()) {
    // The search also reaches the controls inside the panels. Only the combo boxes have the filter
    // installed; for the rest the removal has no effect.
    control->removeEventFilter(this);
    disconnect(control, nullptr, this, nullptr);
  }
}

void frmPrintStyleEdit::BuildControls() {
  lblItems_ = Placed(new QLabel(this), 120, 120, 3000, 255);
  lstItem_ = Placed(new QListWidget(this), 120, 420, 5775, 3000);
  lstItem_->setObjectName(QStringLiteral("lstItem"));
  cmdNew_ = Placed(new QPushButton(this), 4260, 60, 900, 330);
  cmdDelete_ = Placed(new QPushButton(this), 5220, 60, 900, 330);

  // The list settings stand below the list, where their captions have room.
  picList_ = Placed(new QWidget(this), 120, 3540, 8175, 1140);
  lblLineHeight_ = Placed(new QLabel(picList_), 0, 30, 2000, 255);
  txtLineHeight_ = Placed(new QLineEdit(picList_), 2040, 0, 1200, 300);
  txtLineHeight_->setObjectName(QStringLiteral("txtLineHeight"));
  Placed(new QLabel(QStringLiteral("mm"), picList_), 3300, 30, 400, 255);
  chkPageBreak_ = Placed(new QCheckBox(picList_), 0, 420, 8000, 300);
  chkFirstPage_ = Placed(new QCheckBox(picList_), 0, 780, 8000, 300);
  SelectTextOnFocus(txtLineHeight_);

  picText_ = Placed(new QWidget(this), 8400, 420, 2 * (kStyleEditCaptionWidth + kStyleEditFieldWidth) + 240, 4200);
  picText_->setObjectName(QStringLiteral("picText"));
  for (int field = 0; field < kTextFieldCount; ++field) {
    // The text runs along the panel's foot, where it has the whole width.
    const bool wide = field == kValue;
    // Five rows make a column: field 6 lands in row 1 of column 1, at left 1 * (1100 + 1900 + 240)
    // = 3240. The text field is taken out of this scheme and gets row 9.
    const int row = wide ? 9 : field % 5;
    const int column = wide ? 0 : field / 5;
    const int left = column * (kStyleEditCaptionWidth + kStyleEditFieldWidth + 240);
    lblTextCaption_[field] = Placed(new QLabel(QString::fromLatin1(kStyleEditTextCaptions[field]), picText_),
                                    left, row * kStyleEditRowHeight + 30, kStyleEditCaptionWidth, 255);
    auto* box = new QLineEdit(picText_);
    box->setObjectName(QStringLiteral("txtData%1").arg(field));
    // The wide box spans 1100 + 2 * 1900 + 240 = 5140 twips; starting at 1100 it ends at 6240,
    // exactly the width of the panel.
    Placed(box, left + kStyleEditCaptionWidth, row * kStyleEditRowHeight,
           wide ? kStyleEditCaptionWidth + 2 * kStyleEditFieldWidth + 240 : kStyleEditFieldWidth, 300);
    SelectTextOnFocus(box);
    // textEdited is sent for the operator's typing but not for setText, so filling the fields from
    // an item does not count as an edit.
    connect(box, &QLineEdit::textEdited, this, [this, field] { NoteTyping(field); });
    // Sent on Enter as well as on leaving the field. A second call is harmless, as
    // ApplyPendingText returns when nothing is pending.
    connect(box, &QLineEdit::editingFinished, this, [this] {
      Common::RunEventHandler(QStringLiteral("txtData_Validate"), [this] { ApplyPendingText(); });
    });
    txtData_[field] = box;
  }
  // Font width and font height share a place; the orientation shows one.
  txtData_[kFontHeight]->move(txtData_[kFontWidth]->pos());
  lblTextCaption_[kFontHeight]->move(lblTextCaption_[kFontWidth]->pos());
  for (int field = 0; field < kComboFieldCount; ++field) {
    // The combo boxes follow below the five text rows, three to a column: field 4 comes to row 6
    // of column 1. Row 8 is left for the check boxes.
    const int row = 5 + field % 3;
    const int column = field / 3;
    const int left = column * (kStyleEditCaptionWidth + kStyleEditFieldWidth + 240);
    lblComboCaption_[field] =
        Placed(new QLabel(QString::fromLatin1(kStyleEditComboCaptions[field]), picText_), left,
               row * kStyleEditRowHeight + 30, kStyleEditCaptionWidth, 255);
    auto* box = new QComboBox(picText_);
    box->setObjectName(QStringLiteral("cboData%1").arg(field));
    Placed(box, left + kStyleEditCaptionWidth, row * kStyleEditRowHeight, kStyleEditFieldWidth, 300);
    box->installEventFilter(this);
    // activated is sent for the operator's choice only, so SelectComboText does not write back to
    // the item.
    connect(box, &QComboBox::activated, this, [this, field] {
      Common::RunEventHandler(QStringLiteral("cboData_Validate"), [this, field] { ApplyCombo(field); });
    });
    cboData_[field] = box;
  }
  for (int field = 0; field < kCheckFieldCount; ++field) {
    auto* box = new QCheckBox(QString::fromLatin1(kStyleEditCheckCaptions[field]), picText_);
    box->setObjectName(QStringLiteral("chkData%1").arg(field));
    Placed(box, field * (kStyleEditCaptionWidth + kStyleEditFieldWidth + 240), 8 * kStyleEditRowHeight, 2000, 300);
    // clicked is not sent by setChecked, which keeps ShowSelectedItem from changing the item it
    // shows.
    connect(box, &QCheckBox::clicked, this, [this, field] {
      Common::RunEventHandler(QStringLiteral("chkData_Click"), [this, field] { ApplyCheck(field); });
    });
    chkData_[field] = box;
  }

  const int buttonsTop = 4800;
  cmdOK_ = Placed(new QPushButton(this), 120, buttonsTop, 1200, 375);
  cmdCancel_ = Placed(new QPushButton(this), 1440, buttonsTop, 1200, 375);
  cmdHelp_ = Placed(new QPushButton(this), 2760, buttonsTop, 1200, 375);
  // In a dialog, Enter in a text field would otherwise press an auto-default button, for instance
  // OK, and close the window in the middle of an edit.
  cmdOK_->setAutoDefault(false);
  cmdCancel_->setAutoDefault(false);
  cmdHelp_->setAutoDefault(false);
  cmdNew_->setAutoDefault(false);
  cmdDelete_->setAutoDefault(false);
  // The field panel begins at 8400 and is 6240 wide, so the total of 14880 leaves 240 twips to its
  // right.
  setFixedSize(Common::frmTwips::ToPixels(8400 + 2 * (kStyleEditCaptionWidth + kStyleEditFieldWidth) + 480),
               Common::frmTwips::ToPixels(buttonsTop + 600));

  // The signal also comes when RefreshItemList clears and refills the list, hence the check of
  // refreshing_.
  connect(lstItem_, &QListWidget::currentRowChanged, this, [this] {
    if (refreshing_) return;
    Common::RunEventHandler(QStringLiteral("lstItem_Click"), [this] {
      // A field left for the list has reached its item already; this only
      // covers a change of entry that did not pass through the field's exit.
      ApplyPendingText();
      // Has to come second: it overwrites the very boxes whose text ApplyPendingText still has to
      // read.
      ShowSelectedItem();
    });
  });
  connect(cmdNew_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("cmdNew_Click"), [this] { NewClicked(); });
  });
  connect(cmdDelete_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("cmdDelete_Click"), [this] { DeleteClicked(); });
  });
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("cmdOK_Click"), [this] { OkClicked(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { close(); });
  connect(cmdHelp_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("cmdHelp_Click"), [this] { HelpClicked(); });
  });
}

// Returns false after showing the reason when no layout could be loaded; the caller then decides
// what becomes of the window.
bool frmPrintStyleEdit::DataSet(clsClientSystem* clientSystem,
                                std::shared_ptr<const clsStyleItem> styleItem) {
  clientSystem_ = clientSystem;
  styleItem_ = std::move(styleItem);
  clsPrintManager* printManager =
      clientSystem_ && clientSystem_->LocalSystemObject()
          ? clientSystem_->LocalSystemObject()->PrintManagerObject()
          : nullptr;
  // This text is shown when Load is not reached; otherwise Load is handed the string for its own
  // reason.
  QString error = QStringLiteral("There is no print manager to read the layout");
  if (styleItem_ && printManager) layout_ = PrintStyleLayout::Load(*styleItem_, *printManager, &error);
  if (!layout_) {
    ShowStyleEditError(error);
    return false;
  }
  const bool listPrint = layout_->IsListPrint();
  PlaceListControls(listPrint);
  if (listPrint) {
    txtLineHeight_->setText(PrintStyleNumberText::DoubleText(layout_->LineHeight()));
    chkPageBreak_->setChecked(layout_->PageBreak());
    chkFirstPage_->setChecked(layout_->FirstPage());
  }
  picList_->setVisible(listPrint);
  RefreshItemList();
  {
    // The row is set with the handler silenced, and ShowSelectedItem is called once below. That
    // call also covers an empty list, for which there is no row to choose.
    const QScopedValueRollback refreshing(refreshing_, true);
    if (lstItem_->count() > 0) lstItem_->setCurrentRow(0);
  }
  ShowSelectedItem();
  return true;
}

// Finds the style by its id and opens it. It throws InvalidArgument when the id is unknown or no
// style table can be reached, and also when the layout does not load, in which case DataSet has
// already shown its message.
void frmPrintStyleEdit::DataSetByStyleObjectId(clsClientSystem* clientSystem,
                                               const QString& styleObjectId) {
  clsStyleData* styles = clientSystem && clientSystem->LocalSystemObject()
                             ? clientSystem->LocalSystemObject()->StyleDataObject()
                             : nullptr;
  if (!styles || !styles->Table().HasKey(styleObjectId))
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("No style is named %1").arg(styleObjectId));
  if (!DataSet(clientSystem, styles->Table().Item(styleObjectId)))
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("The print layout of %1 cannot be edited")
                                     .arg(styleObjectId));
}

const PrintItemList& frmPrintStyleEdit::Items() const {
  // The empty list is static because a reference is returned; callers can thus ask for the items
  // before a layout is loaded.
  static const PrintItemList none;
  return layout_ ? layout_->Items() : none;
}

void frmPrintStyleEdit::PlaceListControls(bool listPrint) {
  using Common::frmTwips::ToPixels;
  // A per-competitor style has no list panel, so its list takes that room.
  cmdNew_->move(ToPixels(listPrint ? 4260 : 6660), cmdNew_->y());
  // Without the list settings both buttons move right by 2400 twips and the list grows by the same
  // amount, from 5775 to 8175. It then ends at 8295, just short of the field panel at 8400.
  cmdDelete_->move(ToPixels(listPrint ? 5220 : 7620), cmdDelete_->y());
  lstItem_->resize(ToPixels(listPrint ? 5775 : 8175), lstItem_->height());
}

void frmPrintStyleEdit::RefreshItemList() {
  const QScopedValueRollback refreshing(refreshing_, true);
  // The row is remembered because clear() loses it. If row 1 of three was deleted, row 1 is chosen
  // again and now holds the former third item; if row 2 was deleted, 2 is no longer below the
  // count and nothing is chosen.
  const int chosen = lstItem_->currentRow();
  QStringList texts;
  for (const auto& item : Items()) texts << QStringLiteral("[Text] ") + item->Value;
  lstItem_->clear();
  lstItem_->addItems(texts);
  if (chosen < lstItem_->count()) lstItem_->setCurrentRow(chosen);
}

// Fills the fields from the chosen item. The panel stays hidden while this goes on, and remains
// so, with Delete disabled, when no item is chosen.
void frmPrintStyleEdit::ShowSelectedItem() {
  picText_->hide();
  clsPrintItem* item = ChosenItem();
  if (item == nullptr) {
    cmdDelete_->setEnabled(false);
    return;
  }
  txtData_[kLeft]->setText(SingleText(item->AreaLeft));
  txtData_[kTop]->setText(SingleText(item->AreaTop));
  // A width or height of zero or less is shown as an empty field, not as a number.
  txtData_[kWidth]->setText(item->AreaWidth > 0 ? SingleText(item->AreaWidth) : QString());
  txtData_[kHeight]->setText(item->AreaHeight > 0 ? SingleText(item->AreaHeight) : QString());
  txtData_[kFontSize]->setText(SingleText(item->FontSize));
  txtData_[kFontWidth]->setText(QString::number(item->FontWidth));
  txtData_[kForeColor]->setText(CbasGeneral::LongToHexColor(item->ForeColor));
  txtData_[kValue]->setText(item->Value);
  txtData_[kFontHeight]->setText(QString::number(item->FontHeight));
  chkData_[kBold]->setChecked(item->FontBold);
  chkData_[kItalic]->setChecked(item->FontItalic);
  // The stored value is an index into the word list. The range check comes first because at() must
  // not be called with an index outside the list.
  const auto choose = [this](int field, const QStringList& words, int value) {
    if (value >= 0 && value < words.size()) SelectComboText(cboData_[field], words.at(value));
  };
  choose(kAlign, kPrintAlignWords, item->TextAlign);
  choose(kValign, kPrintValignWords, item->TextValign);
  choose(kScale, kPrintScaleWords, item->TextAutoScale);
  choose(kOverflow, kPrintOverflowWords, item->TextOverFlow);
  if (item->TextOrientation == OrvikClient2::opotPortrate || item->TextOrientation == OrvikClient2::opotLandscape) {
    SelectComboText(cboData_[kOrientation], kPrintOrientationWords.at(item->TextOrientation));
    ShowOrientationPair(item->TextOrientation);
  }
  SelectComboText(cboData_[kFontFace], item->FontName());
  cmdDelete_->setEnabled(true);
  picText_->show();
}

void frmPrintStyleEdit::SelectComboText(QComboBox* box, const QString& text) {
  // The match is exact, including case. A text the box does not contain selects the first entry.
  const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  box->setCurrentIndex(index >= 0 ? index : 0);
}

// Portrait shows the font height and any other orientation the font width. The hidden field only
// disappears from view; its value in the item is not changed.
void frmPrintStyleEdit::ShowOrientationPair(int orientation) {
  const bool portrait = orientation == OrvikClient2::opotPortrate;
  txtData_[kFontHeight]->setVisible(portrait);
  lblTextCaption_[kFontHeight]->setVisible(portrait);
  txtData_[kFontWidth]->setVisible(!portrait);
  lblTextCaption_[kFontWidth]->setVisible(!portrait);
}

// Returns null when no row is chosen. The pointer is borrowed from the layout's list, so it is not
// to be kept across a deletion.
clsPrintItem* frmPrintStyleEdit::ChosenItem() const {
  const int chosen = lstItem_->currentRow();
  if (chosen < 0 || chosen >= Items().size()) return nullptr;
  return Items().at(chosen).get();
}

void frmPrintStyleEdit::NoteTyping(int field) {
  if (refreshing_) return;
  // There is room for one pending edit only, so typing in a second field first writes the first
  // one to its item.
  if (pendingField_ >= 0 && pendingField_ != field) ApplyPendingText();
  if (pendingField_ == field) return;
  const int chosen = lstItem_->currentRow();
  if (chosen < 0 || chosen >= Items().size()) return;
  pendingField_ = field;
  // The item is remembered at the first keystroke. The text then reaches this item even if another
  // row has been chosen before it is applied.
  pendingItem_ = Items().at(chosen);
}

void frmPrintStyleEdit::ApplyPendingText() {
  if (pendingField_ < 0) return;
  const int field = pendingField_;
  const auto item = std::move(pendingItem_);
  // Cleared before the text is applied, so that a further call made in the meantime finds nothing
  // pending and does not apply the edit twice.
  pendingField_ = -1;
  // A deleted item takes its edit with it.
  if (item && Items().contains(item)) ApplyText(field, *item);
}

void frmPrintStyleEdit::ApplyText(int field, clsPrintItem& item) {
  using namespace PrintStyleNumberText;
  // The text is read now rather than at the keystroke, so the box must still hold what was typed
  // for this item.
  const QString text = txtData_[field]->text();
  switch (field) {
    case kLeft: item.AreaLeft = TypedSingle(text); break;
    case kTop: item.AreaTop = TypedSingle(text); break;
    case kWidth: item.AreaWidth = TypedSingle(text); break;
    case kHeight: item.AreaHeight = TypedSingle(text); break;
    case kFontSize: item.FontSize = TypedSingle(text); break;
    case kFontWidth: item.FontWidth = TypedWhole(text); break;
    case kFontHeight: item.FontHeight = TypedWhole(text); break;
    case kForeColor: item.ForeColor = Common::CbasGeneral::HexColorToLong(text); break;
    case kValue:
      item.Value = text;
      // The rows of the list show the item's text, so they are rebuilt; the chosen row stays the
      // same.
      RefreshItemList();
      break;
    default: break;
  }
}

void frmPrintStyleEdit::ApplyCombo(int field) {
  if (refreshing_) return;
  clsPrintItem* item = ChosenItem();
  if (item == nullptr) return;
  const QString text = cboData_[field]->currentText();
  // The position of the word is the stored value: the third word of a list gives 2. A text not in
  // the list gives -1, and the item keeps its value.
  const auto valueOf = [&text](const QStringList& words) { return int(words.indexOf(text)); };
  switch (field) {
    case kAlign:
      if (valueOf(kPrintAlignWords) >= 0)
        item->TextAlign = static_cast<OrvikClient2::OrvikPrintAlignType>(valueOf(kPrintAlignWords));
      break;
    case kValign:
      if (valueOf(kPrintValignWords) >= 0)
        item->TextValign = static_cast<OrvikClient2::OrvikPrintValignType>(valueOf(kPrintValignWords));
      break;
    case kScale:
      if (valueOf(kPrintScaleWords) >= 0) item->TextAutoScale = valueOf(kPrintScaleWords);
      break;
    case kOverflow:
      if (valueOf(kPrintOverflowWords) >= 0)
        item->TextOverFlow = static_cast<OrvikClient2::OrvikPrintTextOverFlowType>(valueOf(kPrintOverflowWords));
      break;
    // Font names have no word list; the text itself is stored.
    case kFontFace: item->setFontName(text); break;
    case kOrientation:
      if (valueOf(kPrintOrientationWords) >= 0) {
        item->TextOrientation = valueOf(kPrintOrientationWords);
        // The orientation decides whether font width or font height can be edited, so the pair is
        // switched along with it.
        ShowOrientationPair(item->TextOrientation);
      }
      break;
    default: break;
  }
}

void frmPrintStyleEdit::ApplyCheck(int field) {
  if (refreshing_) return;
  clsPrintItem* item = ChosenItem();
  if (item == nullptr) return;
  (field == kBold ? item->FontBold : item->FontItalic) = chkData_[field]->isChecked();
}

bool frmPrintStyleEdit::eventFilter(QObject* watched, QEvent* event) {
  // A combo box left by the operator writes what it shows to the item.
  if (event->type() == QEvent::FocusOut)
    for (int field = 0; field < kComboFieldCount; ++field)
      if (watched == cboData_[field])
        Common::RunEventHandler(QStringLiteral("cboData_Validate"),
                                [this, field] { ApplyCombo(field); });
  // The event is only watched here and still goes through the base class.
  return QDialog::eventFilter(watched, event);
}

void frmPrintStyleEdit::NewClicked() {
  if (!layout_) return;
  ApplyPendingText();
  // The new item takes the family and size of the window's own font and goes to the end of the
  // list. The chosen row does not change, so the fields keep showing the earlier item.
  layout_->Items().append(PrintStyleLayout::NewTextItem(font().family(), float(font().pointSizeF())));
  RefreshItemList();
}

void frmPrintStyleEdit::DeleteClicked() {
  if (refreshing_ || !layout_) return;
  const int chosen = lstItem_->currentRow();
  if (chosen < 0 || chosen >= Items().size()) return;
  // May rebuild the list when an item's text was pending, but the number of rows stays the same,
  // so the index taken above still fits.
  ApplyPendingText();
  layout_->Items().removeAt(chosen);
  RefreshItemList();
  // Called explicitly because the handler is silenced during the rebuild. The fields then show the
  // item that moved up, or are hidden if the last row was deleted.
  ShowSelectedItem();
}

void frmPrintStyleEdit::OkClicked() {
  if (!layout_ || !styleItem_) return;
  // Brings in text whose field has not been left yet; without it the last typed value could be
  // missing from the saved style.
  ApplyPendingText();
  // Line height and the two page options are not tracked while they are edited; they are read from
  // their controls only here, and only for a list style.
  if (layout_->IsListPrint())
    layout_->SetListSettings(PrintStyleNumberText::TypedDouble(txtLineHeight_->text()),
                             chkPageBreak_->isChecked(), chkFirstPage_->isChecked());
  try {
    layout_->Save(*styleItem_);
  } catch (const Platform::RuntimeError& error) {
    // The window stays open with its edits, so OK can be tried again.
    ShowStyleEditError(error.description());
    return;
  }
  close();
}

void frmPrintStyleEdit::HelpClicked() {
  // The separator is added first, because the manual's relative path is appended directly to the
  // folder.
  const QString folder = Common::CbasGeneral::AddPathSeparator(
      Common::basCommonFunction::GetAppBaseFolder());
  Common::CbasWinAPI::ShellOpen(qintptr(winId()), folder + QStringLiteral("Manual/diplomaformat.htm"),
                                folder + QStringLiteral("Manual"), QString());
}

void frmPrintStyleEdit::closeEvent(QCloseEvent* event) {
  // Closing by the frame writes nothing, as Cancel does.
  pendingField_ = -1;
  pendingItem_.reset();
  event->accept();
}

}  // namespace OrvikClientCtrl2
