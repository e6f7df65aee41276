#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "client/services/clsPrintItem.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace OrvikClient2 {
class clsClientSystem;
class clsStyleItem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class PrintStyleLayout;

// The print style editor: the items of a print style's layout in a list,
// the chosen item's settings in fields beside it and, for a list print, the
// line height and the page flags. A field's edit reaches the item that was
// chosen while it was typed once the focus leaves the field; OK writes the
// layout into the style's definition file and closes, Cancel and the close
// box write nothing. Nothing outside the window changes before OK.
class frmPrintStyleEdit : public QDialog {
  Q_OBJECT

 public:
  // Field indexes of txtData, cboData and chkData.
  enum TextField { kLeft, kTop, kWidth, kHeight, kFontSize, kFontWidth, kForeColor, kValue,
                   kFontHeight, kTextFieldCount };
  enum ComboField { kAlign, kValign, kScale, kOverflow, kFontFace, kOrientation, kComboFieldCount };
  enum CheckField { kBold, kItalic, kCheckFieldCount };

  explicit frmPrintStyleEdit(QWidget* parent = nullptr);
  ~frmPrintStyleEdit() override;

  // Loads the style's layout. False, after a message saying why, when the
  // definition does not load or has no print layout: the window must not
  // be shown then.
  bool DataSet(OrvikClient2::clsClientSystem* clientSystem,
               std::shared_ptr<const OrvikClient2::clsStyleItem> styleItem);
  // For the openers: the style of that key in the client system's style
  // table. Raises Platform::RuntimeError when the style cannot be edited.
  Q_INVOKABLE void DataSetByStyleObjectId(OrvikClient2::clsClientSystem* clientSystem,
                                          const QString& styleObjectId);

  // The controls, for the tests and the screenshots.
  QListWidget* ItemList() const { return lstItem_; }
  QLineEdit* TextData(TextField field) const { return txtData_.at(field); }
  QComboBox* ComboData(ComboField field) const { return cboData_.at(field); }
  QCheckBox* CheckData(CheckField field) const { return chkData_.at(field); }
  QLineEdit* LineHeightBox() const { return txtLineHeight_; }
  QCheckBox* PageBreakBox() const { return chkPageBreak_; }
  QCheckBox* FirstPageBox() const { return chkFirstPage_; }
  QWidget* ListPanel() const { return picList_; }
  QWidget* TextPanel() const { return picText_; }
  QPushButton* NewButton() const { return cmdNew_; }
  QPushButton* DeleteButton() const { return cmdDelete_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  // The items as the window holds them.
  const OrvikClient2::PrintItemList& Items() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void PlaceListControls(bool listPrint);
  void RefreshItemList();
  void ShowSelectedItem();
  static void SelectComboText(QComboBox* box, const QString& text);
  void ShowOrientationPair(int orientation);
  OrvikClient2::clsPrintItem* ChosenItem() const;

  // A typed field is applied to the item chosen when its typing began.
  void NoteTyping(int field);
  void ApplyPendingText();
  void ApplyText(int field, OrvikClient2::clsPrintItem& item);
  void ApplyCombo(int field);
  void ApplyCheck(int field);

  void NewClicked();
  void DeleteClicked();
  void OkClicked();
  void HelpClicked();

  OrvikClient2::clsClientSystem* clientSystem_ = nullptr;
  std::shared_ptr<const OrvikClient2::clsStyleItem> styleItem_;
  std::unique_ptr<PrintStyleLayout> layout_;
  bool refreshing_ = false;
  // The text field being typed in and the item it was chosen for.
  int pendingField_ = -1;
  std::shared_ptr<OrvikClient2::clsPrintItem> pendingItem_;

  QLabel* lblItems_ = nullptr;
  QListWidget* lstItem_ = nullptr;
  QPushButton* cmdNew_ = nullptr;
  QPushButton* cmdDelete_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QPushButton* cmdHelp_ = nullptr;
  QWidget* picList_ = nullptr;
  QLabel* lblLineHeight_ = nullptr;
  QLineEdit* txtLineHeight_ = nullptr;
  QCheckBox* chkPageBreak_ = nullptr;
  QCheckBox* chkFirstPage_ = nullptr;
  QWidget* picText_ = nullptr;
  std::array<QLineEdit*, kTextFieldCount> txtData_{};
  std::array<QLabel*, kTextFieldCount> lblTextCaption_{};
  std::array<QComboBox*, kComboFieldCount> cboData_{};
  std::array<QLabel*, kComboFieldCount> lblComboCaption_{};
  std::array<QCheckBox*, kCheckFieldCount> chkData_{};
};

}  // namespace OrvikClientCtrl2
