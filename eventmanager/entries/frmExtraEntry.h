#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikEventManager2 {

class clsSingleEventManager;
class ctlExtraEntry;
class frmExtraEntrySetting;

// The window in which desk staff add late entries one after another: it
// settles each entry's start number (the next automatic one or a typed free
// one), then shows the entry form for it, and returns to the number when the
// form reports the entry added or cancelled. One such window in the program.
class frmExtraEntry : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kDesignWidth = 11400;
  static constexpr int kDesignHeight = 8085;

  explicit frmExtraEntry(QWidget* parent = nullptr);
  ~frmExtraEntry() override;

  Q_INVOKABLE void DataSet(OrvikEventManager2::clsSingleEventManager* aSingleEventManager);
  // The open extra entry window of the program, if any.
  static frmExtraEntry* OpenWindow();
  // Brings the open window forward, or opens a new one owned by `owner` on the document.
  static frmExtraEntry* Show(QWidget* owner, clsSingleEventManager* document);

  // The commands as the buttons run them.
  void AcceptStartNumber();
  frmExtraEntrySetting* OpenFieldSetting();

  qint32 NextAutomaticNumber() const { return nextNumber_; }
  QLineEdit* StartNumberBox() const { return txtStartNumber_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QCheckBox* AutoNumberCheck() const { return chkAutoNumber_; }
  QLabel* StartNumberInfoLabel() const { return lblStartNumberInfo_; }
  QPushButton* FieldSettingButton() const { return cmdFieldSetting_; }
  QPushButton* CloseButton() const { return cmdClose_; }
  ctlExtraEntry* EntryForm() const { return pnlEntry_; }

 private:
  void RefreshStartNumberInfo();
  void RefreshStartNumberBox();
  void OnAutoNumberClicked();
  void BackToNumber(bool clearTypedNumber);

  QPointer<clsSingleEventManager> document_;
  qint32 nextNumber_ = 0;
  bool setting_ = false;

  QLabel* lblStartNumber_;
  QLineEdit* txtStartNumber_;
  QPushButton* cmdOK_;
  QCheckBox* chkAutoNumber_;
  QLabel* lblStartNumberInfo_;
  QPushButton* cmdFieldSetting_;
  ctlExtraEntry* pnlEntry_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikEventManager2
