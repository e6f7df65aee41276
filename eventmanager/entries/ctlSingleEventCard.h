#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsManagerRunner;
}
namespace OrvikClientCtrl2 {
class ModelGrid;
class ModelGridTable;
class ctlSimpleCardReader;
}  // namespace OrvikClientCtrl2

namespace OrvikEventManager2 {

class clsSingleEventManager;

// The page on which the organiser hands out punching cards: the entries of
// one class or all in a chosen order, and the first card number and card
// memo of the selected one, typed or taken from a card put into the reader.
// With "step to next line" ticked a read card is stored at once and the
// selection moves to the next entry without a card, so a stack of cards is
// given out one by one. Every store rebuilds the whole list from the
// document. While the page is active, OK is its default button.
class ctlSingleEventCard : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDesignWidth = 12960;
  static constexpr int kDesignHeight = 6375;
  enum Box { kCardNumberBox = 0, kCardMemoBox = 1, kAutoMemoBox = 2 };

  explicit ctlSingleEventCard(QWidget* parent = nullptr);
  ~ctlSingleEventCard() override;

  void DataSet(clsSingleEventManager* aSingleEventManager);
  void setActive(bool value);
  bool Active() const { return active_; }
  // Loads the selected entry into the edit boxes.
  void RefreshCardEdit();

  // The commands, as OK, Cancel and the reader run them.
  void StoreCard();
  void OnCardRead(int32_t cardNumber);
  // The grid row (from 1) that is current; 0 for none.
  int CurrentRow() const;
  void SelectRow(int row);
  int TopRow() const;
  int LastCardNumber() const { return lastCardNumber_; }

  QComboBox* ClassBox() const { return cboClass_; }
  QComboBox* OrderBox() const { return cboOrder_; }
  OrvikClientCtrl2::ModelGrid* Grid() const { return grdRunnerList_; }
  const OrvikClientCtrl2::ModelGridTable& Table() const { return *table_; }
  QLabel* RunnerNameLabel() const { return lblRunnerName1_; }
  QLineEdit* DataBox(int box) const { return txtData_[box]; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  QCheckBox* AutoCardMemoBox() const { return chkAutoCardMemo_; }
  QCheckBox* StepNextBox() const { return chkStepNext_; }
  OrvikClientCtrl2::ctlSimpleCardReader* Reader() const { return comReader_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void RefreshClassList();
  void BuildRunnerSort();
  void RefreshRunnerList();
  // Makes the row current with the whole row selected, scrolled so that a
  // row beyond the tenth stands eleventh from the top.
  void SelectAndScroll(int row);
  bool RowHasCard(int row) const;
  void DisconnectReader();
  void LayOut();
  void Run(const char* handler, const std::function<void()>& work);

  QPointer<clsSingleEventManager> mSingleEventManager_;
  bool active_ = false;
  bool refreshing_ = false;
  QList<std::shared_ptr<OrvikClient2::clsManagerRunner>> runnerSort_;
  int32_t lastCardNumber_ = 0;

  QLabel* lblClass_;
  QComboBox* cboClass_;
  QLabel* lblOrder_;
  QComboBox* cboOrder_;
  QFrame* shape2_;
  OrvikClientCtrl2::ModelGridTable* table_;
  OrvikClientCtrl2::ModelGrid* grdRunnerList_;
  QWidget* picRunnerList1_;
  QLabel* lblNameCaption_;
  QLabel* lblRunnerName1_;
  QLabel* lblCardNumberCaption2_;
  QLabel* lblCardMemoCaption_;
  QLineEdit* txtData_[3];
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QWidget* picRunnerList2_;
  QLabel* lblReading_;
  OrvikClientCtrl2::ctlSimpleCardReader* comReader_;
  QCheckBox* chkAutoCardMemo_;
  QCheckBox* chkStepNext_;
};

}  // namespace OrvikEventManager2
