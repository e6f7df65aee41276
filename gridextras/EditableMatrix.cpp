/*
 * Shows records and fields in a FlexGrid and lets the user edit one cell at a time in an editor
 * widget laid over it. Keys, clicks and calls that move the selection lead to ShowCellEditor,
 * which first has CommitEdit check and store the old cell's text and then fills and places the
 * editor the field's format asks for. recordIndex_ and fieldIndex_ name the cell under edit, with
 * 0 for none. While suspended_ is set, ShowCellEditor does nothing, so code can move the grid's
 * current cell without opening editors on the way.
 */
#include "gridextras/EditableMatrix.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/CharacterLimit.h"
#include "common/EventHandlerGuard.h"
#include "gridextras/FlexGrid.h"
#include "gridextras/PropertyBag.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "platform/CodePage.h"
#include "platform/DateText.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

namespace GridExtras {

namespace {

// A twip is 1/1440 inch, so 15 of them make one pixel at 96 dots per inch; the default column
// width of 1050 twips is 70 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kDefaultWidth = 1050;
// Upper limit for the scrolling loops of ScrollCellIntoView, which give up with False when they
// reach it.
constexpr int kScrollPasses = 100;
constexpr int kFullWidthZeroCode = 0x824F;

// HandleKeyDown compares these with key codes and HandleKeyPress compares kEscape, kReturn and
// kTab with character codes. One set serves both because 27, 13 and 9 are also the ASCII codes of
// those keys.
enum KeyCodes { kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kReturn = 13, kTab = 9,
                kEscape = 27, kSpace = 32 };

enum EditorKind { kNonEdit, kPicFocus, kTextBox, kComboBox, kListBox, kNoEditor };

// Two-byte character codes travel as signed 16-bit numbers, so those with the high bit set are
// negative: 0x824F (33359) becomes 33359 - 65536 = -32177. Comparisons with such codes must
// convert their bounds the same way.
int SignedCode(int twoBytes) {
  return int(qint16(quint16(twoBytes)));
}

bool IsFullWidthDigitCode(int code) {
  // The ten digits lie between -32177 and -32168, since adding 9 to the code before the conversion
  // does not cross a sign change.
  return code >= SignedCode(kFullWidthZeroCode) && code <= SignedCode(kFullWidthZeroCode + 9);
}

// The key code of a pressed key as the editors' key handlers see it.
int KeyCodeOf(const QKeyEvent& key) {
  const int k = key.key();
  switch (k) {
    case Qt::Key_Left: return kLeft;
    case Qt::Key_Up: return kUp;
    case Qt::Key_Right: return kRight;
    case Qt::Key_Down: return kDown;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kReturn;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kTab;
    case Qt::Key_Escape: return kEscape;
    case Qt::Key_Space: return kSpace;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
  }
  // Qt numbers digits and capital letters by their ASCII codes, which are also their key codes, so
  // they pass unchanged. F1 becomes 112 and F24 becomes 135. The final 0 means a key without a
  // code, for which HandleKeyDown emits no KeyDown.
  if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) return k;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  return 0;
}

// The result is a bit mask: 1 for Shift, 2 for Control, 4 for Alt, so Control with Shift gives 3.
int ShiftOf(const QKeyEvent& key) {
  int shift = 0;
  if (key.modifiers() & Qt::ShiftModifier) shift |= 1;
  if (key.modifiers() & Qt::ControlModifier) shift |= 2;
  if (key.modifiers() & Qt::AltModifier) shift |= 4;
  return shift;
}

// Reverses CharacterCode. Full-width digits are mapped without the code page, so 0x8250 gives
// U+FF11 on any system; other codes outside 0 to 127 are turned back into one or two bytes, high
// byte first, and decoded.
QString TextOfCode(int code) {
  if (IsFullWidthDigitCode(code))
    return QString(QChar(0xFF10 + (code - SignedCode(kFullWidthZeroCode))));
  const QByteArray page = Platform::CodePage::SystemCodePage();
  if (code >= 0 && code < 128) return QString(QChar(code));
  QByteArray bytes;
  if (code >= 0 && code <= 255) {
    bytes.append(char(code));
  } else {
    const quint16 both = quint16(qint16(code));
    bytes.append(char(both >> 8));
    bytes.append(char(both & 0xFF));
  }
  return Platform::CodePage::Decode(bytes, page);
}

// Applies the commit rules of a text format to a typed text; False when the
// format refuses it.
bool FormatCommittedText(QString& s, int fmt) {
  // Empty text passes every format untouched; CommitEdit itself deals with an empty text in a
  // field that omits zeros.
  if (s.isEmpty()) return true;
  bool valid = true;
  // These branches exclude each other, and the first flag that matches in this order wins. A field
  // with both emtDate and emtTrim is treated as a date and not trimmed separately; emtSmall is
  // applied after whichever branch ran.
  if (fmt & emtLapTimeFormat) {
    s = Common::CbasGeneral::FormatTimeText(s, true, QStringLiteral("h:nn:ss"));
  } else if (fmt & (emtTime | emtTimeFormat)) {
    s = Common::CbasGeneral::FormatTimeText(s, false, QStringLiteral("hh\\:nn\\:ss"));
    // Both time flags rewrite the text, but a text that is no valid time is refused under emtTime
    // alone; emtTimeFormat lets it through as rewritten.
    if ((fmt & emtTime) && !Platform::DateText::IsDate(s)) valid = false;
  } else if (fmt & emtDate) {
    // Dots become slashes before parsing, so 2024.5.1 is read as 2024/5/1. A parsed value below 1
    // is refused as well as a text that does not parse.
    s.replace(QLatin1Char('.'), QLatin1Char('/'));
    const std::optional<double> date = Platform::DateText::Parse(s);
    if (!date || *date < 1)
      valid = false;
    else
      s = Platform::Format::Value(*date, QStringLiteral("yyyy/mm/dd"));
  } else if (fmt & emtFinancial) {
    const std::optional<double> number = Platform::NumberText::ToNumber(s);
    if (!number)
      valid = false;
    else
      s = Platform::Format::Value(*number, QStringLiteral("#,####"));
  } else if (fmt & emtNoSpace) {
    s = Common::CbasGeneral::RemoveSpaces(s);
  } else {
    if (fmt & emtNoDoubleSpace) {
      // Ideographic spaces become plain ones first, so that a pair made of one wide and one plain
      // space is also reduced.
      s.replace(QChar(0x3000), QLatin1Char(' '));
      s.replace(QStringLiteral("  "), QStringLiteral(" "));
    }
    // The trim cuts plain spaces and no other blanks. A wide space at either end is cut when
    // emtNoDoubleSpace has already turned it into a plain one.
    if (fmt & emtTrim) {
      int start = 0;
      int end = s.size();
      while (start < end && s.at(start) == QLatin1Char(' ')) ++start;
      while (end > start && s.at(end - 1) == QLatin1Char(' ')) --end;
      s = s.mid(start, end - start);
    }
  }
  if (fmt & emtSmall) s = s.toLower();
  return valid;
}

void SetEditorColours(QWidget* editor, const QColor& back, const QColor& fore) {
  // The colours go into several palette roles because the editors draw with different ones: a line
  // edit fills with Base, a label or frame with Window. A label paints no background of its own,
  // hence the automatic fill.
  QPalette palette = editor->palette();
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
    palette.setColor(role, back);
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
    palette.setColor(role, fore);
  editor->setPalette(palette);
  editor->setAutoFillBackground(true);
}

void SetUnderline(QWidget* editor, bool underline) {
  QFont font = editor->font();
  font.setUnderline(underline);
  editor->setFont(font);
}

}  // namespace

// Builds the grid and one editor of each kind, which all cells share, and starts with one record
// of three fields in the horizontal style: a row of field names and one record row. The grid's
// signals are connected after it has its first size and current cell, so this set-up opens no
// editor.
EditableMatrix::EditableMatrix(QWidget* parent) : QWidget(parent) {
  grid_ = new FlexGrid(this);
  grid_->setObjectName(QStringLiteral("MainGrid"));
  txtEdit_ = new QLineEdit(this);
  txtEdit_->setObjectName(QStringLiteral("txtEdit"));
  cboEdit_ = new QComboBox(this);
  cboEdit_->setObjectName(QStringLiteral("cboEdit"));
  cboEdit_->setEditable(true);
  cboEdit_->setInsertPolicy(QComboBox::NoInsert);
  lstEdit_ = new QComboBox(this);
  lstEdit_->setObjectName(QStringLiteral("lstEdit"));
  nonEdit_ = new QFrame(this);
  nonEdit_->setObjectName(QStringLiteral("nonEdit"));
  nonEdit_->setFocusPolicy(Qt::StrongFocus);
  lblNonEdit_ = new QLabel(nonEdit_);
  lblNonEdit_->setObjectName(QStringLiteral("lblNonEdit"));
  picFocus_ = new QWidget(this);
  picFocus_->setObjectName(QStringLiteral("picFocus"));
  picFocus_->setFocusPolicy(Qt::StrongFocus);
  // In pixels this is a 17 by 17 square starting 40 above the top edge. It stays shown but out of
  // view, because a hidden widget cannot hold the keyboard focus that is parked here when no
  // editor is open.
  picFocus_->setGeometry(0, -600 / kTwipsPerPixel, 255 / kTwipsPerPixel, 255 / kTwipsPerPixel);
  for (QWidget* editor : {static_cast<QWidget*>(txtEdit_), static_cast<QWidget*>(cboEdit_),
                          static_cast<QWidget*>(lstEdit_), static_cast<QWidget*>(nonEdit_)})
    editor->hide();
  // The line edit inside the editable combo box is a widget of its own that receives the typed
  // keys, so it needs the filter too; eventFilter maps it back to cboEdit_.
  for (QObject* watched : {static_cast<QObject*>(txtEdit_), static_cast<QObject*>(cboEdit_),
                           static_cast<QObject*>(cboEdit_->lineEdit()),
                           static_cast<QObject*>(lstEdit_), static_cast<QObject*>(nonEdit_),
                           static_cast<QObject*>(lblNonEdit_), static_cast<QObject*>(picFocus_)})
    watched->installEventFilter(this);

  try {
    Telvane2::basTelvaneCommon::ApplyFontToControls(this);
  } catch (const Platform::RuntimeError&) {
    // A settings file that cannot be read leaves the controls in their own font.
  }

  grid_->SetFixed(1, 0);
  grid_->SetRows(2);
  grid_->SetCols(3);
  for (int c = 0; c < 3; ++c) grid_->SetColWidth(c, kDefaultWidth);
  grid_->SetCurrent(1, 0);
  grid_->SetForeColor(kSysWindowText);
  grid_->SetForeColorFixed(kSysButtonText);
  grid_->SetGridColorFixed(0);
  grid_->SetBackColorFixed(kSysWindowBackground);
  grid_->SetBackColor(kSysWindowBackground);
  // With the selection colour equal to the background the grid shows no highlight of its own; the
  // editor marks the current cell. SetBackColor changes both colours together for the same reason.
  grid_->SetBackColorSel(kSysWindowBackground);
  grid_->SetGridColor(0xC0C0C0u);
  grid_->SetBackColorBkg(0x808080u);
  CreateFormats(3);

  connect(grid_, &FlexGrid::RowColChange, this, [this] {
    Common::RunEventHandler(QStringLiteral("EditableMatrix.MainGrid_RowColChange"),
                            [this] { OnRowColChange(); });
  });
  connect(grid_, &FlexGrid::GridClick, this, [this] {
    Common::RunEventHandler(QStringLiteral("EditableMatrix.MainGrid_Click"), [this] { OnGridClick(); });
  });
  connect(grid_, &FlexGrid::GridDblClick, this, [this] {
    Common::RunEventHandler(QStringLiteral("EditableMatrix.MainGrid_DblClick"),
                            [this] { OnGridDblClick(); });
  });
  connect(grid_, &FlexGrid::UserScroll, this, [this] {
    Common::RunEventHandler(QStringLiteral("EditableMatrix.MainGrid_Scroll"), [this] { OnGridScroll(); });
  });
  connect(txtEdit_, &QLineEdit::textChanged, this,
          [this](const QString& text) { emit TextBoxChange(text); });
  // The signal comes for focus changes in the whole application. Commit runs when the focus leaves
  // this widget's children for a widget outside or for none at all, not when it moves between two
  // of the editors.
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    // The drop-down list of a combo box editor is a window of its own.
    if (now && now->window()->windowType() == Qt::Popup) return;
    if (old && isAncestorOf(old) && !(now && isAncestorOf(now)))
      Common::RunEventHandler(QStringLiteral("EditableMatrix.UserControl_LostFocus"),
                              [this] { CommitEdit(); });
  });
}

EditableMatrix::~EditableMatrix() {
  // The base class destructor takes down the child widgets, and a focus change during that time
  // would otherwise run CommitEdit on an object whose own members are already gone.
  disconnect(focusConnection_);
}

// All earlier formats are dropped, so field settings start again from their defaults, and a format
// object handed out before by FieldFormat no longer belongs to the matrix.
void EditableMatrix::CreateFormats(int count) {
  formats_.clear();
  for (int f = 1; f <= count; ++f) {
    auto format = std::make_shared<clsFieldFormat>();
    format->SetFieldIndex(f);
    format->SetMatrix(this);
    formats_.push_back(std::move(format));
  }
}

// Fields count from 1 while formats_ counts from 0. A number outside 1 to the size of formats_
// raises a RuntimeError, so callers that may hold 0 have to test first.
clsFieldFormat& EditableMatrix::Format(int field) const {
  if (field < 1 || field > int(formats_.size()))
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
  return *formats_[size_t(field - 1)];
}

std::shared_ptr<clsFieldFormat> EditableMatrix::FieldFormat(int fieldIndex) const {
  // Called for its range check; the returned reference is not needed.
  Format(fieldIndex);
  return formats_[size_t(fieldIndex - 1)];
}

// The point holds the column in x and the row in y. Record 4, field 2 is column 1, row 4 in the
// horizontal style and column 4, row 1 in the vertical one. Record 0 is the line of field names.
QPoint EditableMatrix::RecordFieldToCell(int recordIndex, int fieldIndex) const {
  if (style_ == emsVertical) return QPoint(recordIndex, fieldIndex - 1);
  return QPoint(fieldIndex - 1, recordIndex);
}

void EditableMatrix::CellToRecordField(int row, int col, int& recordIndex, int& fieldIndex) const {
  if (style_ == emsVertical) {
    recordIndex = col;
    fieldIndex = row + 1;
  } else {
    recordIndex = row;
    fieldIndex = col + 1;
  }
}

// Index 0 gives an empty text, while a field number past the last one raises an error. An empty
// cell of a field with emtOmitZero reads as "0", the counterpart of SetMatrixValue, which stores
// "0" there as empty text.
QString EditableMatrix::MatrixValue(int recordIndex, int fieldIndex) const {
  if (recordIndex == 0 || fieldIndex == 0) return QString();
  const clsFieldFormat& format = Format(fieldIndex);
  const QPoint cell = RecordFieldToCell(recordIndex, fieldIndex);
  const QString text = grid_->TextMatrix(cell.y(), cell.x());
  if (text.isEmpty() && (format.TextFormat() & emtOmitZero)) return QStringLiteral("0");
  return text;
}

void EditableMatrix::SetMatrixValue(int recordIndex, int fieldIndex, const QString& value) {
  if (recordIndex == 0 || fieldIndex == 0) return;
  const clsFieldFormat& format = Format(fieldIndex);
  const QString text =
      ((format.TextFormat() & emtOmitZero) && value == QStringLiteral("0")) ? QString() : value;
  const QPoint cell = RecordFieldToCell(recordIndex, fieldIndex);
  grid_->SetTextMatrix(cell.y(), cell.x(), text);
  // When the cell is the one under edit, its editor must take the new text too; otherwise the next
  // CommitEdit would find the old text in the editor and write it back.
  if (recordIndex != recordIndex_ || fieldIndex != fieldIndex_) return;
  switch (format.EditType()) {
    case emeNone: lblNonEdit_->setText(text); break;
    case emeTextBox: txtEdit_->setText(text); break;
    case emeComboBox: cboEdit_->setEditText(text); break;
    case emeListBox: {
      const int index = lstEdit_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
      // A text that is not among the items leaves the list's selection as it is.
      if (index >= 0) lstEdit_->setCurrentIndex(index);
      break;
    }
  }
}

QString EditableMatrix::Text() const {
  if (recordIndex_ == 0 || fieldIndex_ == 0) return QString();
  return MatrixValue(recordIndex_, fieldIndex_);
}

void EditableMatrix::SetText(const QString& value) {
  if (recordIndex_ == 0 || fieldIndex_ == 0) return;
  SetMatrixValue(recordIndex_, fieldIndex_, value);
}

void EditableMatrix::SetRecordIncreaseMode(int mode) {
  increaseMode_ = EditableMatrixIncreaseConst(mode);
  emit PropertyChanged(QStringLiteral("RecordIncreaseMode"));
}

void EditableMatrix::SetMoveByReturn(int move) {
  // Two of the moves are accepted and others are ignored without an error. HandleKeyDown
  // translates the setting: emmRight makes the return key act as emmTab, emmDown as emmReturn.
  if (move != emmDown && move != emmRight) return;
  moveByReturn_ = EditableMatrixMoveConst(move);
  emit PropertyChanged(QStringLiteral("MoveByReturn"));
}

int EditableMatrix::FieldNameWidth() const {
  return style_ == emsVertical ? fieldNameWidth_ : 0;
}

void EditableMatrix::SetFieldNameWidth(int twips) {
  // Column 0 holds field names in the vertical style alone, so the call has no effect in the
  // other, and the getter answers 0 there. PropertyChanged is emitted when the width really
  // changes.
  if (style_ != emsVertical) return;
  grid_->SetColWidth(0, twips);
  if (twips == fieldNameWidth_) return;
  fieldNameWidth_ = twips;
  emit PropertyChanged(QStringLiteral("FieldNameWidth"));
}

int EditableMatrix::RecordWidth() const {
  return style_ == emsVertical ? recordWidth_ : 0;
}

void EditableMatrix::SetRecordWidth(int twips) {
  if (style_ != emsVertical) return;
  // Starts at column 1, as column 0 holds the field names, and stops at the grid's own last column
  // in case it has fewer than recordCount_ asks for.
  for (int c = 1; c <= recordCount_ && c < grid_->Cols(); ++c) grid_->SetColWidth(c, twips);
  if (twips == recordWidth_) return;
  recordWidth_ = twips;
  emit PropertyChanged(QStringLiteral("RecordWidth"));
}

OleColor EditableMatrix::BackColorFixed() const { return grid_->BackColorFixed(); }
void EditableMatrix::SetBackColorFixed(OleColor colour) {
  grid_->SetBackColorFixed(colour);
  emit PropertyChanged(QStringLiteral("BackColorFixed"));
}
OleColor EditableMatrix::BackColor() const { return grid_->BackColor(); }
void EditableMatrix::SetBackColor(OleColor colour) {
  grid_->SetBackColor(colour);
  grid_->SetBackColorSel(colour);
  emit PropertyChanged(QStringLiteral("BackColor"));
}
OleColor EditableMatrix::GroundColor() const { return grid_->BackColorBkg(); }
void EditableMatrix::SetGroundColor(OleColor colour) {
  grid_->SetBackColorBkg(colour);
  emit PropertyChanged(QStringLiteral("GroundColor"));
}
OleColor EditableMatrix::GridColor() const { return grid_->GridColor(); }
void EditableMatrix::SetGridColor(OleColor colour) {
  grid_->SetGridColor(colour);
  emit PropertyChanged(QStringLiteral("GridColor"));
}

void EditableMatrix::SetStyle(int style) {
  if (style == style_ || (style != emsHorizontal && style != emsVertical)) return;
  style_ = EditableMatrixStyleConst(style);
  try {
    // Both counts are read before either is set, since the two trade places: three fields and one
    // record take 2 rows by 3 columns horizontally and 3 rows by 2 columns vertically.
    const int rows = grid_->Rows();
    const int cols = grid_->Cols();
    if (style_ == emsHorizontal)
      grid_->SetFixed(1, 0);
    else
      grid_->SetFixed(0, 1);
    grid_->SetRows(cols);
    grid_->SetCols(rows);
    if (style_ == emsHorizontal) {
      for (int f = 1; f <= fieldCount_ && f <= grid_->Cols(); ++f)
        grid_->SetColWidth(f - 1, Format(f).FieldWidth());
    } else {
      grid_->SetColWidth(0, fieldNameWidth_);
      for (int c = 1; c <= recordCount_ && c < grid_->Cols(); ++c) grid_->SetColWidth(c, recordWidth_);
    }
  } catch (const Platform::RuntimeError&) {
    // The grid's errors are ignored here.
  }
  emit PropertyChanged(QStringLiteral("Style"));
}

void EditableMatrix::SetEnabled(bool enabled) {
  for (QWidget* part : {static_cast<QWidget*>(grid_), static_cast<QWidget*>(txtEdit_),
                        static_cast<QWidget*>(lstEdit_), static_cast<QWidget*>(cboEdit_), picFocus_})
    part->setEnabled(enabled);
  if (enabled == enabled_) return;
  enabled_ = enabled;
  emit PropertyChanged(QStringLiteral("Enabled"));
}

void EditableMatrix::SetVisible(bool visible) {
  // visible_ keeps the wish of the caller, because bulk changes hide the grid for a while and
  // RestoreGridVisibility has to know what to return to.
  visible_ = visible;
  grid_->setVisible(visible);
  HideEditors();
}

int EditableMatrix::TopRow() const { return grid_->TopRow(); }
int EditableMatrix::LeftCol() const { return grid_->LeftCol(); }

void EditableMatrix::SetFieldCount(int count) {
  if (count <= 0 || count == fieldCount_) return;
  fieldCount_ = count;
  // Fields are columns in the horizontal style and rows in the vertical one. A changed count also
  // resets the width of every field column to the default and replaces all formats, so field
  // settings have to be made after this call.
  if (style_ == emsHorizontal) {
    grid_->SetCols(count);
    for (int c = 0; c < count; ++c) grid_->SetColWidth(c, kDefaultWidth);
  } else {
    grid_->SetRows(count);
  }
  CreateFormats(count);
  emit PropertyChanged(QStringLiteral("FieldCount"));
}

void EditableMatrix::SetRecordCount(int count) {
  if (count <= 0 || count == recordCount_) return;
  recordCount_ = count;
  if (style_ == emsVertical) {
    // One line more than the records, for the field names.
    grid_->SetCols(count + 1);
    for (int c = 1; c <= count; ++c) grid_->SetColWidth(c, recordWidth_);
  } else {
    grid_->SetRows(count + 1);
  }
  emit PropertyChanged(QStringLiteral("RecordCount"));
}

void EditableMatrix::Clear() {
  grid_->ClearCells();
  // The indexes are cleared before the grid is resized, so that an editor still open is not
  // committed into a cell of the cleared matrix.
  recordIndex_ = 0;
  fieldIndex_ = 0;
  SetFieldCount(3);
  SetRecordCount(1);
}

void EditableMatrix::ReadProperties(const PropertyBag& bag) {
  auto colour = [&bag](const char* key, OleColor def) {
    return OleColor(bag.ReadProperty(QString::fromLatin1(key), QVariant(def)).toUInt());
  };
  auto number = [&bag](const char* key, int def) {
    return bag.ReadProperty(QString::fromLatin1(key), QVariant(def)).toInt();
  };
  grid_->SetBackColorFixed(colour("BackColorFixed", kSysWindowBackground));
  grid_->SetBackColor(colour("BackColor", kSysWindowBackground));
  grid_->SetGridColor(colour("GridColor", 0xC0C0C0u));
  grid_->SetBackColorBkg(colour("GroundColor", 0x808080u));
  SetEnabled(bag.ReadProperty(QStringLiteral("Enabled"), QVariant(true)).toBool());
  // The style comes before the counts, which lay out rows and columns by it, and the two widths
  // come after the counts, because their setters work on columns that already exist.
  SetStyle(number("Style", emsHorizontal));
  SetFieldCount(number("FieldCount", 3));
  SetRecordCount(number("RecordCount", 1));
  SetRecordIncreaseMode(number("RecordIncreaseMode", emiAuto));
  SetFieldNameWidth(number("FieldNameWidth", kDefaultWidth));
  SetRecordWidth(number("RecordWidth", kDefaultWidth));
  SetMoveByReturn(number("MoveByReturn", emmDown));
}

// The defaults named here have to stay equal to those in ReadProperties, or a value left out as a
// default would be read back as another one.
void EditableMatrix::WriteProperties(PropertyBag& bag) const {
  auto colour = [&bag](const char* key, OleColor value, OleColor def) {
    bag.WriteProperty(QString::fromLatin1(key), QVariant(value), QVariant(def));
  };
  auto number = [&bag](const char* key, int value, int def) {
    bag.WriteProperty(QString::fromLatin1(key), QVariant(value), QVariant(def));
  };
  colour("BackColorFixed", grid_->BackColorFixed(), kSysWindowBackground);
  colour("BackColor", grid_->BackColor(), kSysWindowBackground);
  bag.WriteProperty(QStringLiteral("Enabled"), QVariant(enabled_), QVariant(true));
  colour("GroundColor", grid_->BackColorBkg(), 0x808080u);
  colour("GridColor", grid_->GridColor(), 0xC0C0C0u);
  number("Style", style_, emsHorizontal);
  number("FieldCount", fieldCount_, 3);
  number("RecordCount", recordCount_, 1);
  number("RecordIncreaseMode", increaseMode_, emiAuto);
  // The members are written, not the results of the getters, because FieldNameWidth() and
  // RecordWidth() answer 0 in the horizontal style and the stored widths would be lost.
  number("FieldNameWidth", fieldNameWidth_, kDefaultWidth);
  number("RecordWidth", recordWidth_, kDefaultWidth);
  number("MoveByReturn", moveByReturn_, emmDown);
}

// ---- field operations ----

void EditableMatrix::SetFieldName(int field, const QString& name) {
  const QPoint cell = style_ == emsVertical ? QPoint(0, field - 1) : QPoint(field - 1, 0);
  grid_->SetTextMatrix(cell.y(), cell.x(), name);
}

void EditableMatrix::SetFieldWidth(int field, int twips) {
  // In the vertical style a field is a row and has no width of its own, so the call does nothing.
  if (style_ == emsHorizontal) grid_->SetColWidth(field - 1, twips);
}

void EditableMatrix::SetFieldDefaultValue(int field, const QString& value) {
  grid_->hide();
  // The value overwrites the field in all present records, not just in empty ones. Records added
  // later take theirs from the format in IncreseRecord.
  for (int r = 1; r <= recordCount_; ++r) {
    const QPoint cell = RecordFieldToCell(r, field);
    grid_->SetTextMatrix(cell.y(), cell.x(), value);
  }
  RestoreGridVisibility();
}

// Runs a change over the field's cell in every record, leaving out the field name. On an error the
// grid's visibility and suspended_ are restored before it is passed on. suspended_ ends as False
// whatever it was, so this must not be called inside another suspended stretch.
void EditableMatrix::RangeUpdate(int field, const std::function<void(int row, int col)>& apply) {
  suspended_ = true;
  grid_->hide();
  try {
    for (int r = 1; r <= recordCount_; ++r) {
      const QPoint cell = RecordFieldToCell(r, field);
      apply(cell.y(), cell.x());
    }
  } catch (...) {
    RestoreGridVisibility();
    suspended_ = false;
    throw;
  }
  RestoreGridVisibility();
  suspended_ = false;
}

void EditableMatrix::SetFieldBackColor(int field, OleColor colour) {
  RangeUpdate(field, [this, colour](int row, int col) { grid_->SetCellBackColor(row, col, colour); });
}

void EditableMatrix::SetFieldForeColor(int field, OleColor colour) {
  RangeUpdate(field, [this, colour](int row, int col) { grid_->SetCellForeColor(row, col, colour); });
}

void EditableMatrix::SetFieldUnderLine(int field, bool underline) {
  RangeUpdate(field,
              [this, underline](int row, int col) { grid_->SetCellUnderline(row, col, underline); });
}

void EditableMatrix::SetFieldAlign(int field, int align) {
  RangeUpdate(field, [this, align](int row, int col) { grid_->SetCellAlignment(row, col, align); });
}

void EditableMatrix::SetFieldNameAlign(int field, int align) {
  const QPoint cell = style_ == emsVertical ? QPoint(0, field - 1) : QPoint(field - 1, 0);
  grid_->SetCellAlignment(cell.y(), cell.x(), align);
}

bool EditableMatrix::SetFieldVisible(int field, bool show, int width) {
  // A field about to change while it is under edit first loses the current cell to column or row
  // 0, so the editor does not stay over it.
  if (field == fieldIndex_) {
    if (style_ == emsHorizontal)
      grid_->SetCol(0);
    else
      grid_->SetRow(0);
  }
  // A refused value stops the change here with False, before any width or height is touched.
  if (!grid_->isHidden() && !CommitEdit()) return false;
  if (style_ == emsHorizontal)
    grid_->SetColWidth(field - 1, show ? width : 0);
  else
    grid_->SetRowHeight(field - 1, show ? -1 : 0);
  RefreshEditorPosition();
  return true;
}

// ---- layout, scrolling and editors ----

void EditableMatrix::RestoreGridVisibility() {
  grid_->setVisible(visible_);
}

void EditableMatrix::HideEditors() {
  // The focus is parked before the editors go, because Qt passes the focus of a widget being
  // hidden on to another one, possibly outside the matrix, where the arrow keys would no longer be
  // seen.
  const bool hadFocus = isAncestorOf(QApplication::focusWidget());
  if (hadFocus) picFocus_->setFocus();
  txtEdit_->hide();
  cboEdit_->hide();
  lstEdit_->hide();
  nonEdit_->hide();
}

// Adds up column widths from the left until one no longer fits whole and returns the one before
// it. With 4000 twips, no fixed columns and widths of 1050, the sum runs 30, 1080, 2130, 3180; a
// fourth column would need 4230, so the answer is LeftCol + 2. If not even the first fits, it is
// LeftCol - 1.
int EditableMatrix::LastVisibleCol() const {
  int running = 30;
  for (int c = 0; c < grid_->FixedCols(); ++c) running += grid_->ColWidth(c);
  int c = grid_->LeftCol();
  do {
    const bool inView = grid_->ColIsVisible(c);
    if (grid_->WidthTwips() < running + grid_->ColWidth(c) && inView) break;
    if (inView) running += grid_->ColWidth(c);
    ++c;
  } while (c < grid_->Cols());
  return c - 1;
}

int EditableMatrix::LastVisibleRow() const {
  int running = 30;
  for (int r = 0; r < grid_->FixedRows(); ++r) running += grid_->RowHeight(r);
  int r = grid_->TopRow();
  do {
    // A row the grid reports as not in view is passed over without adding its height, so it does
    // not end the count.
    const bool inView = grid_->RowIsVisible(r);
    if (grid_->HeightTwips() < running + grid_->RowHeight(r) && inView) break;
    if (inView) running += grid_->RowHeight(r);
    ++r;
  } while (r < grid_->Rows());
  return r - 1;
}

bool EditableMatrix::ScrollCellIntoView() {
  const int col = grid_->Col();
  int pass = 0;
  for (; pass < kScrollPasses; ++pass) {
    // Scrolls on by as many columns as the cell lies past the last one fully in view: with cell 7,
    // last column 4 and left column 2, the left column becomes 5. Columns differ in width, so one
    // step may not be enough and the distance is measured again on each pass.
    const int d = col - LastVisibleCol();
    if (d < 1) break;
    if (grid_->LeftCol() + d >= grid_->Cols())
      grid_->SetLeftCol(col);
    else
      grid_->SetLeftCol(grid_->LeftCol() + d);
  }
  // False tells the callers that scrolling did not settle, and they then open no editor.
  if (pass == kScrollPasses) return false;
  // The loop above handles cells too far right; a cell left of the view is brought back here in
  // one step.
  if (col < grid_->LeftCol()) grid_->SetLeftCol(col);
  const int row = grid_->Row();
  for (pass = 0; pass < kScrollPasses; ++pass) {
    const int d = row - LastVisibleRow();
    if (d < 1) break;
    if (grid_->TopRow() + d >= grid_->Rows())
      grid_->SetTopRow(row);
    else
      grid_->SetTopRow(grid_->TopRow() + d);
  }
  if (pass == kScrollPasses) return false;
  if (row < grid_->TopRow()) grid_->SetTopRow(row);
  return true;
}

void EditableMatrix::ChangeSelection(int recordIndex, int fieldIndex) {
  const QPoint cell = RecordFieldToCell(recordIndex, fieldIndex);
  const bool wasVisible = !grid_->isHidden();
  // SetCurrent makes the grid report a changed cell. With suspended_ set that report opens no
  // editor, so the editor appears once, after scrolling, through the call at the end.
  suspended_ = true;
  if (wasVisible) grid_->hide();
  auto restore = [&] {
    if (wasVisible) grid_->show();
    suspended_ = false;
  };
  try {
    grid_->SetCurrent(cell.y(), cell.x());
  } catch (...) {
    restore();
    throw;
  }
  bool scrolled = true;
  try {
    scrolled = ScrollCellIntoView();
  } catch (const Platform::RuntimeError&) {
  }
  restore();
  if (scrolled) ShowCellEditor();
}

void EditableMatrix::ShowCellEditor() {
  if (suspended_) return;
  int r = 0;
  int f = 0;
  // The target is noted before the commit. If the old cell's text is refused, CommitEdit has
  // already taken the grid back to that cell and reopened its editor, so this call must stop and
  // not open a second one.
  CellToRecordField(grid_->Row(), grid_->Col(), r, f);
  if (!CommitEdit()) return;
  suspended_ = true;
  bool scrolled = true;
  try {
    scrolled = ScrollCellIntoView();
  } catch (const Platform::RuntimeError&) {
  }
  suspended_ = false;
  if (!scrolled) return;

  // Measured after scrolling, as this position is what RefreshEditorPosition later compares with.
  const QRect cellTwips = grid_->CellRectTwips();
  if (f >= 1 && f <= fieldCount_ && Format(f).Visible()) {
    const clsFieldFormat& format = Format(f);
    const QString t = grid_->TextMatrix(grid_->Row(), grid_->Col());
    const QRect cell = grid_->CellRectPixels(grid_->Row(), grid_->Col()).translated(grid_->pos());
    // The editor starts one pixel further out and is two pixels larger, so it covers the lines
    // around the cell: a cell at 70 with width 70 gets an editor at 69 with width 72.
    const int left = cell.x() - 1;
    const int top = cell.y() - 1;
    const OleColor cellBack = grid_->CellBackColor(grid_->Row(), grid_->Col());
    const OleColor cellFore = grid_->CellForeColor(grid_->Row(), grid_->Col());
    // A cell colour of 0 counts as no colour of its own, and the grid's colour is used.
    const QColor back = ToQColor(cellBack ? cellBack : grid_->BackColor());
    const QColor fore = ToQColor(cellFore ? cellFore : grid_->ForeColor());
    // emiOff still lets the input method work and merely hints at Latin letters, while
    // emiNotAvailable switches it off for the editor.
    auto applyIme = [&format](QWidget* editor) {
      switch (format.IMEMode()) {
        case emiFree: break;
        case emiOn:
          editor->setInputMethodHints(Qt::ImhNone);
          editor->setAttribute(Qt::WA_InputMethodEnabled, true);
          break;
        case emiOff:
          editor->setInputMethodHints(Qt::ImhLatinOnly);
          editor->setAttribute(Qt::WA_InputMethodEnabled, true);
          break;
        case emiNotAvailable:
          editor->setInputMethodHints(Qt::ImhLatinOnly);
          editor->setAttribute(Qt::WA_InputMethodEnabled, false);
          break;
      }
    };
    QWidget* shown = nullptr;
    switch (format.EditType()) {
      case emeNone: {
        nonEdit_->setGeometry(left, top, cell.width() + 2, cell.height() + 2);
        lblNonEdit_->setGeometry(4, 0, qMax(0, nonEdit_->width() - 105 / kTwipsPerPixel),
                                 nonEdit_->height());
        switch (format.Align()) {
          case emaLeft:
          case emaGeneral: lblNonEdit_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); break;
          case emaCenter: lblNonEdit_->setAlignment(Qt::AlignCenter); break;
          case emaRight: lblNonEdit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter); break;
          default: break;
        }
        lblNonEdit_->setText(t);
        SetUnderline(lblNonEdit_, format.UnderLine());
        SetEditorColours(nonEdit_, back, fore);
        SetEditorColours(lblNonEdit_, back, fore);
        shown = nonEdit_;
        break;
      }
      case emeTextBox: {
        txtEdit_->setGeometry(left, top, cell.width() + 2, cell.height() + 2);
        applyIme(txtEdit_);
        SetUnderline(txtEdit_, format.UnderLine());
        // A maximum length of 0 or less means the field sets no limit, and QLineEdit's own default
        // of 32767 applies.
        Common::LimitToCharacters(*txtEdit_, format.TextMaxLength() > 0 ? format.TextMaxLength() : 32767);
        txtEdit_->setText(t);
        SetEditorColours(txtEdit_, back, fore);
        shown = txtEdit_;
        break;
      }
      case emeComboBox: {
        cboEdit_->setGeometry(left, top, cell.width() + 2, cboEdit_->sizeHint().height());
        cboEdit_->clear();
        if (const auto choises = format.Choises()) cboEdit_->addItems(*choises);
        SetUnderline(cboEdit_, format.UnderLine());
        // Set after the choices are added, because filling an empty combo box selects its first
        // item. The stored text need not be one of the choices.
        cboEdit_->setEditText(t);
        SetEditorColours(cboEdit_, back, fore);
        shown = cboEdit_;
        break;
      }
      case emeListBox: {
        lstEdit_->setGeometry(left, top, cell.width() + 2, lstEdit_->sizeHint().height());
        lstEdit_->clear();
        int noted = -1;
        if (const auto choises = format.Choises()) {
          lstEdit_->addItems(*choises);
          for (int i = 0; i < choises->size(); ++i)
            if (choises->at(i) == t) noted = i;
        }
        SetUnderline(lstEdit_, format.UnderLine());
        // With no matching choice, -1 clears the selection that filling the list has made. If a
        // choice occurs more than once, the last one is taken.
        lstEdit_->setCurrentIndex(noted);
        applyIme(lstEdit_);
        SetEditorColours(lstEdit_, back, fore);
        shown = lstEdit_;
        break;
      }
    }
    if (shown) {
      shown->show();
      shown->raise();
      shown->setFocus();
      // Selecting the whole text lets typing replace it, and it also lets the left and right keys
      // leave the cell at once, since HandleKeyDown treats a full selection as being at both ends.
      if (shown == txtEdit_) txtEdit_->setSelection(0, int(t.size()));
    }
  } else if (isAncestorOf(QApplication::focusWidget()) || hasFocus()) {
    picFocus_->setFocus();
  }
  // CommitEdit has set both indexes to 0, and they are filled again only now, so no cell counts as
  // under edit while the editor is being prepared.
  recordIndex_ = r;
  fieldIndex_ = f;
  editorPosition_ = cellTwips.topLeft();
  emit SelectionChanged(r, f);
}

void EditableMatrix::RefreshEditorPosition() {
  const QPoint cell = RecordFieldToCell(recordIndex_, fieldIndex_);
  // An editor that still fits its cell is left alone, so a half-typed text is not committed by a
  // mere resize. With no cell under edit the indexes are 0 and map to column or row -1, which
  // matches no current cell, so ShowCellEditor runs.
  if (grid_->Col() != cell.x() || grid_->Row() != cell.y() ||
      grid_->CellRectTwips().topLeft() != editorPosition_)
    ShowCellEditor();
}

void EditableMatrix::OnRowColChange() {
  ShowCellEditor();
}

void EditableMatrix::OnGridClick() {
  const QRect cell = grid_->CellRectTwips();
  int r = 0;
  int f = 0;
  // Read before ChangeSelection, which may end on another cell when the old text is refused; Click
  // still reports the cell that was clicked, even one outside the view.
  CellToRecordField(grid_->Row(), grid_->Col(), r, f);
  if (cell.top() < grid_->HeightTwips() && cell.left() < grid_->WidthTwips()) ChangeSelection(r, f);
  emit Click(r, f);
}

void EditableMatrix::OnGridDblClick() {
  int r = 0;
  int f = 0;
  CellToRecordField(grid_->Row(), grid_->Col(), r, f);
  emit DblClick(r, f);
}

void EditableMatrix::OnGridScroll() {
  // The editor does not move with the grid, so scrolling commits and hides it. When the text is
  // refused, Scroll is not emitted.
  if (CommitEdit()) emit Scroll();
}

void EditableMatrix::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Common::RunEventHandler(QStringLiteral("EditableMatrix.UserControl_Resize"), [this] {
    grid_->setGeometry(0, 0, width(), height());
    RefreshEditorPosition();
  });
}

void EditableMatrix::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Common::RunEventHandler(QStringLiteral("EditableMatrix.UserControl_Show"),
                          [this] { ShowCellEditor(); });
}

// ---- editing, keyboard and growth ----

bool EditableMatrix::CommitEdit() {
  // Copies are taken because the indexes are cleared before the value is stored. The function
  // answers True when nothing is under edit or nothing changed, and False when the new text is
  // refused, in which case the cell is open again.
  const int r = recordIndex_;
  const int f = fieldIndex_;
  bool hasValue = false;
  QString s;
  if (r != 0 && f != 0 && f <= fieldCount_) {
    const clsFieldFormat& format = Format(f);
    const EditableMatrixEditConst type = format.EditType();
    if (type == emeTextBox || type == emeComboBox || type == emeListBox) {
      s = type == emeTextBox ? txtEdit_->text()
          : type == emeComboBox ? cboEdit_->currentText()
                                : (lstEdit_->currentIndex() >= 0 ? lstEdit_->currentText() : QString());
      // A text equal to the stored one skips the format rules and the listeners, so just passing
      // through a cell cannot be refused.
      if (s != MatrixValue(r, f)) {
        const int fmt = format.TextFormat();
        bool invalid = !FormatCommittedText(s, fmt);
        bool same = false;
        // In a field that omits zeros an empty cell reads as "0" while its editor holds an empty
        // text, so the two differ above. Turning the empty text into "0" shows that nothing has
        // changed, and no signal is sent.
        if (s.isEmpty() && (fmt & emtOmitZero)) {
          s = QStringLiteral("0");
          same = s == MatrixValue(r, f);
        }
        if (!same) {
          if (!invalid) emit MatrixValidityCheck(r, f, s, invalid);
          if (invalid) {
            // Clearing the indexes first makes the commit inside ShowCellEditor find nothing to
            // check; otherwise the refused text would be tested again without end. The editor is
            // then refilled from the grid, so the stored text replaces the refused one.
            recordIndex_ = 0;
            fieldIndex_ = 0;
            const QPoint cell = RecordFieldToCell(r, f);
            suspended_ = true;
            grid_->SetCurrent(cell.y(), cell.x());
            if (cell.y() < grid_->TopRow() || cell.y() > LastVisibleRow()) grid_->SetTopRow(cell.y());
            if (cell.x() < grid_->LeftCol() || cell.x() > LastVisibleCol()) grid_->SetLeftCol(cell.x());
            suspended_ = false;
            ShowCellEditor();
            return false;
          }
          hasValue = true;
        }
      }
    }
  }
  HideEditors();
  recordIndex_ = 0;
  fieldIndex_ = 0;
  if (hasValue) {
    // With the indexes already 0, SetMatrixValue writes to the grid alone and not to the hidden
    // editor. The signal follows the store, so listeners already read the new value.
    SetMatrixValue(r, f, s);
    emit MatrixValueChanged(r, f, s);
  }
  return true;
}

int EditableMatrix::CharacterCode(QChar character) {
  const ushort u = character.unicode();
  if (u >= 0xFF10 && u <= 0xFF19) return SignedCode(kFullWidthZeroCode + (u - 0xFF10));
  if (u < 0x80) return u;
  const QByteArray bytes =
      Platform::CodePage::Encode(QString(character), Platform::CodePage::SystemCodePage());
  // A single question mark here is the encoder's substitute for a character the code page lacks,
  // because a typed question mark has already returned above as ASCII. Such a character gives -1.
  if (bytes.size() == 1 && bytes.at(0) != '?') return uchar(bytes.at(0));
  if (bytes.size() == 2) return SignedCode((uchar(bytes.at(0)) << 8) | uchar(bytes.at(1)));
  return -1;
}

bool EditableMatrix::HandleKeyPress(QWidget* editor, QKeyEvent* key) {
  const QString text = key->text();
  if (text.isEmpty()) return false;
  const int original = text.size() == 1 ? CharacterCode(text.at(0)) : -1;
  int code = original;
  // These characters are swallowed so that they do not enter the text; the moves and the undo they
  // stand for belong to HandleKeyDown, which runs first.
  if (code == kEscape || code == kReturn || code == kTab) return true;
  if (editor == lstEdit_ || editor == nonEdit_ || editor == picFocus_) return false;
  // Control characters, such as 8 for backspace, go to the editor without the format's filter.
  if (code < 32 && code >= 0) return false;
  const int fmt = (fieldIndex_ >= 1 && fieldIndex_ <= fieldCount_) ? Format(fieldIndex_).TextFormat() : 0;
  if (fmt & emtNarrow) {
    if (code < 0 || code > 255) code = 0;
  } else if (fmt & emtNumeric) {
    // A full-width 3 has the code 0x8252, three above the zero, and becomes '0' + 3 = 51. After
    // that, codes 32 to 47 and those from 58 up are dropped, so signs, decimal points and letters
    // are not accepted. emtNumeric is looked at only when emtNarrow is not set.
    if (IsFullWidthDigitCode(code)) code = '0' + (code - SignedCode(kFullWidthZeroCode));
    if ((code >= 32 && code <= 47) || code >= 58) code = 0;
  }
  if (code != 0) emit KeyPress(recordIndex_, fieldIndex_, code);
  if (code == 0) return true;
  // An unchanged character is left to the editor's normal handling. A changed one has to be
  // inserted here, which replaces any selected text, and the key is then reported as handled.
  if (code == original) return false;
  QLineEdit* line = editor == txtEdit_ ? txtEdit_ : cboEdit_->lineEdit();
  if (line) line->insert(TextOfCode(code));
  return true;
}

bool EditableMatrix::HandleKeyDown(QWidget* editor, QKeyEvent* key) {
  EditorKind kind = kNoEditor;
  if (editor == nonEdit_ || editor == lblNonEdit_) kind = kNonEdit;
  else if (editor == picFocus_) kind = kPicFocus;
  else if (editor == txtEdit_) kind = kTextBox;
  else if (editor == cboEdit_) kind = kComboBox;
  else if (editor == lstEdit_) kind = kListBox;
  if (kind == kNoEditor) return false;
  int code = KeyCodeOf(*key);
  int shift = ShiftOf(*key);
  // Combo and list boxes keep keys pressed with a modifier for themselves, such as Alt+Down to
  // open the list.
  if ((kind == kComboBox || kind == kListBox) && shift != 0) return false;

  // The key counts as handled even when there is no cell to move to.
  auto move = [this](EditableMatrixMoveConst direction) {
    MoveSelection(grid_->Row(), grid_->Col(), direction);
    return true;
  };
  // A listener takes the key over by setting the code to 0; otherwise the editor goes on to handle
  // it.
  auto event = [&]() {
    if (code == 0) return false;
    emit KeyDown(recordIndex_, fieldIndex_, code, shift);
    return code == 0;
  };
  auto storedText = [this] { return grid_->TextMatrix(grid_->Row(), grid_->Col()); };
  QLineEdit* line = kind == kTextBox ? txtEdit_ : kind == kComboBox ? cboEdit_->lineEdit() : nullptr;
  auto selectionStart = [line] {
    // During a selection the cursor may stand at either end of it, so the start of the selection
    // is used instead.
    return line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
  };
  auto selectionLength = [line] { return int(line->selectedText().size()); };

  switch (code) {
    case kRight:
      if (kind == kTextBox || kind == kComboBox) {
        const int length = int(line->text().size());
        // Right leaves the cell once the cursor or selection reaches the end of the text. In "abc"
        // a cursor at 1 gives 1 + 0, not 3, and moves inside the text; the whole text selected
        // gives 0 + 3 and moves to the next cell.
        const bool atEnd = selectionStart() + selectionLength() == length;
        if (!(atEnd || (kind == kComboBox && length == 0))) return false;
      }
      return move(emmRight);
    case kLeft:
      if (kind == kTextBox || kind == kComboBox) {
        const int length = int(line->text().size());
        const bool wholeOrStart = selectionLength() == length || selectionStart() == 0;
        if (!(wholeOrStart || (kind == kComboBox && length == 0))) return false;
      }
      return move(emmLeft);
    case kDown: return move(emmDown);
    case kUp: return move(emmUp);
    case kReturn: return move(moveByReturn_ == emmRight ? emmTab : emmReturn);
    case kTab: return move(emmTab);
    // Escape puts the grid's text back and leaves the editor open. A list box looks for the last
    // equal item, as ShowCellEditor does, and shows none if there is no match.
    case kEscape:
      if (kind == kTextBox) {
        txtEdit_->setText(storedText());
        return true;
      }
      if (kind == kComboBox) {
        cboEdit_->setEditText(storedText());
        return true;
      }
      if (kind == kListBox) {
        const QString stored = storedText();
        int last = -1;
        for (int i = 0; i < lstEdit_->count(); ++i)
          if (lstEdit_->itemText(i) == stored) last = i;
        lstEdit_->setCurrentIndex(last);
        return true;
      }
      return event();
    case kSpace:
      if (kind == kNonEdit) {
        int r = 0;
        int f = 0;
        CellToRecordField(grid_->Row(), grid_->Col(), r, f);
        emit Click(r, f);
        return true;
      }
      if (kind == kListBox) {
        // Space steps through the list and wraps around: with three items, index 2 goes to (2 + 1)
        // % 3 = 0, and an empty selection of -1 goes to the first item. Up and down cannot do
        // this, as they leave the cell.
        if (lstEdit_->count() > 0) lstEdit_->setCurrentIndex((lstEdit_->currentIndex() + 1) % lstEdit_->count());
        return true;
      }
      return event();
    default: return event();
  }
}

bool EditableMatrix::eventFilter(QObject* watched, QEvent* event) {
  QWidget* editor = qobject_cast<QWidget*>(watched);
  if (watched == cboEdit_->lineEdit()) editor = cboEdit_;
  bool handled = false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      Common::RunEventHandler(QStringLiteral("EditableMatrix.KeyDown"), [&] {
        // The key-down stage comes first, and the character stage runs only if that stage did not
        // take the key.
        handled = HandleKeyDown(editor, key);
        if (!handled) handled = HandleKeyPress(editor, key);
      });
      return handled;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // This frame covers the grid's cell, so the grid does not get these clicks, and the signals
      // are sent from here for the current cell.
      if (watched == nonEdit_ || watched == lblNonEdit_) {
        int r = 0;
        int f = 0;
        CellToRecordField(grid_->Row(), grid_->Col(), r, f);
        if (event->type() == QEvent::MouseButtonDblClick)
          emit DblClick(r, f);
        else
          emit Click(r, f);
        if (watched == lblNonEdit_) nonEdit_->setFocus();
        return true;
      }
      break;
    case QEvent::Paint:
      if (watched == nonEdit_) {
        QPainter painter(nonEdit_);
        painter.setPen(QPen(Qt::black, 2));
        // The pen is two pixels wide, so the rectangle lies one pixel inside the frame to keep the
        // whole line in view.
        painter.drawRect(QRect(1, 1, nonEdit_->width() - 2, nonEdit_->height() - 2));
        return true;
      }
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

// Makes one step, changing row and col only when it answers True. False means there is no cell
// that way or that a new record was added, in which case IncreseRecord has already chosen the cell
// and opened its editor.
bool EditableMatrix::StepCell(int& row, int& col, EditableMatrixMoveConst direction, bool& grew) {
  const int lastRow = grid_->Rows() - 1;
  const int lastCol = grid_->Cols() - 1;
  const int fixedRows = grid_->FixedRows();
  const int fixedCols = grid_->FixedCols();
  switch (direction) {
    case emmDown:
      if (row >= lastRow) return false;
      ++row;
      return true;
    case emmUp:
      if (row <= fixedRows) return false;
      --row;
      return true;
    case emmRight:
      if (col >= lastCol) return false;
      ++col;
      return true;
    case emmLeft:
      if (col <= fixedCols) return false;
      --col;
      return true;
    case emmReturn:
      if (row < lastRow) {
        ++row;
        return true;
      }
      // At the bottom of the last column the return key adds a record, unless growth is manual.
      // The first column in the horizontal style is a second such place: under emiAutoByFirstField
      // a record is added there, and in the other modes the selection stays. Elsewhere the step
      // goes on at the top of the next column.
      if (col >= lastCol) {
        if (increaseMode_ != emiManual) {
          IncreseRecord();
          grew = true;
        }
        return false;
      }
      if (col == 0 && style_ == emsHorizontal) {
        if (increaseMode_ == emiAutoByFirstField) {
          IncreseRecord();
          grew = true;
        }
        return false;
      }
      row = fixedRows;
      ++col;
      return true;
    case emmTab:
      if (col < lastCol) {
        ++col;
        return true;
      }
      // The tab move mirrors the return move with rows and columns exchanged: it goes along the
      // row, then to the start of the next, and may add a record at the last cell or, in the
      // vertical style, at the end of the first field's row.
      if (row >= lastRow) {
        if (increaseMode_ != emiManual) {
          IncreseRecord();
          grew = true;
        }
        return false;
      }
      if (row == 0 && style_ == emsVertical) {
        if (increaseMode_ == emiAutoByFirstField) {
          IncreseRecord();
          grew = true;
        }
        return false;
      }
      col = fixedCols;
      ++row;
      return true;
  }
  return false;
}

void EditableMatrix::MoveSelection(int row, int col, EditableMatrixMoveConst direction) {
  bool grew = false;
  while (true) {
    if (!StepCell(row, col, direction, grew)) return;
    int r = 0;
    int f = 0;
    CellToRecordField(row, col, r, f);
    // Hidden fields and those that skip the focus are stepped over. If the last field is hidden, a
    // tab from the one before it in the last record lands there first, and the second step then
    // adds a record. Row and col are copies, so a search that finds no cell leaves the selection
    // where it was.
    if (f >= 1 && f <= fieldCount_ && (!Format(f).Visible() || Format(f).SkipFocus())) continue;
    break;
  }
  suspended_ = true;
  grid_->SetCurrent(row, col);
  if (direction == emmReturn || direction == emmTab) {
    if (grid_->TopRow() > row) grid_->SetTopRow(row);
    if (grid_->LeftCol() > col) grid_->SetLeftCol(col);
  }
  suspended_ = false;
  // This one call commits the cell being left, so a refused text takes the selection back after
  // the move.
  ShowCellEditor();
}

void EditableMatrix::IncreseRecord() {
  CommitEdit();
  bool invalid = false;
  emit RecordIncreaseValidityCheck(invalid);
  if (invalid) return;
  // The new record opens at the first field that does not skip the focus, or at field 1 if they
  // all do.
  int first = 1;
  for (int f = 1; f <= fieldCount_; ++f)
    if (!Format(f).SkipFocus()) {
      first = f;
      break;
    }
  ++recordCount_;
  grid_->hide();
  suspended_ = true;
  // Colours, underline and alignment belong to single grid cells, so the new record's cells must
  // be given what the formats hold. A format colour of 0 means none and leaves the cell to the
  // grid's colours.
  auto dress = [this](int row, int col, const clsFieldFormat& format) {
    if (format.BackColor()) grid_->SetCellBackColor(row, col, format.BackColor());
    if (format.ForeColor()) grid_->SetCellForeColor(row, col, format.ForeColor());
    grid_->SetTextMatrix(row, col, format.DefaultValue());
    grid_->SetCellUnderline(row, col, format.UnderLine());
    grid_->SetCellAlignment(row, col, format.Align());
  };
  if (style_ == emsHorizontal) {
    grid_->SetRows(grid_->Rows() + 1);
    const int row = grid_->Rows() - 1;
    for (int f = 1; f <= fieldCount_; ++f) dress(row, f - 1, Format(f));
    grid_->SetCurrent(row, first - 1);
    grid_->SetTopRow(row);
  } else {
    grid_->SetCols(grid_->Cols() + 1);
    const int col = grid_->Cols() - 1;
    grid_->SetColWidth(col, recordWidth_);
    for (int f = 1; f <= fieldCount_; ++f) dress(f - 1, col, Format(f));
    grid_->SetCurrent(first - 1, col);
    grid_->SetLeftCol(col);
  }
  // Has to be cleared before ShowCellEditor, which returns at once while it is set.
  // RecordIncreased comes last, when the record and its editor are in place.
  suspended_ = false;
  RestoreGridVisibility();
  ShowCellEditor();
  emit RecordIncreased();
}

void EditableMatrix::IncreseField() {
  CommitEdit();
  bool invalid = false;
  emit FieldIncreaseValidityCheck(invalid);
  if (invalid) return;
  // The count and the list of formats have to grow together, because loops run to fieldCount_ and
  // Format checks against the list. Appending keeps the settings of the other fields, which
  // SetFieldCount would discard.
  ++fieldCount_;
  auto format = std::make_shared<clsFieldFormat>();
  format->SetFieldIndex(fieldCount_);
  format->SetMatrix(this);
  formats_.push_back(std::move(format));
  grid_->hide();
  suspended_ = true;
  if (style_ == emsHorizontal) {
    grid_->SetCols(grid_->Cols() + 1);
    const int col = grid_->Cols() - 1;
    // The new field opens at record 1, or in row 0 when the grid has no second row.
    grid_->SetCurrent(qMin(1, grid_->Rows() - 1), col);
    grid_->SetLeftCol(col);
  } else {
    grid_->SetRows(grid_->Rows() + 1);
    const int row = grid_->Rows() - 1;
    grid_->SetCurrent(row, qMin(1, grid_->Cols() - 1));
    grid_->SetTopRow(row);
  }
  suspended_ = false;
  RestoreGridVisibility();
  ShowCellEditor();
  emit FieldIncreased();
}

}  // namespace GridExtras
