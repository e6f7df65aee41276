#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "client/cards/clsCardManagerResult.h"
#include "platform/Timer.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace Common {
class ctlListBox;
}

namespace OrvikClient2 {

class ClientSystemHost;
class clsCardData;
class clsCardManager;
class clsLocalNameData;
class clsMainData;
class clsPhysicalCardData;
class frmEmitSearchStartNumber;

// Settles a competitor card that the card manager left unattended: nobody
// holds its number ("UNKNOWN"), several competitors do ("UNDECIDED"), it is
// recorded for another competitor ("CHANGE"), or the competitor found
// already has a card ("OVERWRITE"). The operator enters or picks a start
// number, adds a new competitor (names and clubs completed from the name
// database), continues or overwrites; OK hands the card back to the card
// manager with that start number once what it needs has come back through
// the change road. "Process after" and Cancel leave the card unattended.
// Modeless; one window per card.
class frmCardManagement : public QWidget {
  Q_OBJECT

 public:
  explicit frmCardManagement(QWidget* parent = nullptr);
  ~frmCardManagement() override;

  // Keeps the values and lays the window out for the mode; does not show it.
  void DataSet(ClientSystemHost* clientSystem, std::shared_ptr<clsPhysicalCardData> card,
               const clsCardManagerResult& result, bool playSound, bool realTimeMode,
               const QString& mode);
  // The card held; nullptr once handed back to the card manager.
  std::shared_ptr<clsPhysicalCardData> PhysicalCardDataObject() const { return card_; }
  QString Mode() const { return mode_; }
  // The open window that holds the card of that identity, or nullptr.
  static frmCardManagement* OpenWindowOfCard(const QString& cardObjectId);

  // The controls, for the operator's scripts in tests.
  QRadioButton* optOverwrite() const { return optOverwrite_; }
  QRadioButton* optSelect() const { return optSelect_; }
  Common::ctlListBox* lstRunner() const { return lstRunner_; }
  QRadioButton* optEnter() const { return optEnter_; }
  QLineEdit* txtEnterStno() const { return txtEnterStno_; }
  QPushButton* cmdSearchNumber() const { return cmdSearchNumber_; }
  QLabel* lblInfo() const { return lblInfo_; }
  QRadioButton* optAdd() const { return optAdd_; }
  QLineEdit* txtNewStartNumber() const { return txtNewStartNumber_; }
  QLineEdit* txtNewName() const { return txtNewName_; }
  QLineEdit* txtNewClub() const { return txtNewClub_; }
  QComboBox* cboNewClass() const { return cboNewClass_; }
  QComboBox* cboNewCourse() const { return cboNewCourse_; }
  QListWidget* lstName() const { return lstName_; }
  QRadioButton* optAfter() const { return optAfter_; }
  QRadioButton* optContinue() const { return optContinue_; }
  QRadioButton* optCancel() const { return optCancel_; }
  QPushButton* cmdOK() const { return cmdOK_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }
  QLabel* lblTitle() const { return lblTitle_; }
  QLabel* lblClass() const { return lblClass_; }
  QLabel* lblWait() const { return lblWait_; }
  frmEmitSearchStartNumber* SearchForm() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void LayoutByMode();
  void PlaceCommonGroup(int shift);
  void PlaceWindow();
  void RefreshOptionPanels();
  void ChooseAdd();
  void TakeNameData();
  void PrepareNewCompetitor();
  void ShowNameSuggestions();
  void ShowClubSuggestions(bool onFocus);
  void ShowSuggestions(const QStringList& entries, const QString& tag, QLineEdit* box);
  void HideSuggestions();
  void TakeSuggestion();
  bool ValidateClass();
  bool ValidateCourse();
  void ShowEnteredRunner();
  void Search();
  void OnSearchSelected(const QString& runnerObjectId);
  void Ok();
  void AddNewCompetitor();
  void StartWaiting();
  void CompletePendingOperation();
  void HandBack(int32_t startNumber);
  int32_t ResultStartNumber() const;
  bool ResultRunnerHoldsRegisteredCard() const;
  void Refused(QWidget* box);
  // Runs a handler unless the window is changing its own controls.
  void Handle(const char* name, const std::function<void()>& handler);

  QPointer<ClientSystemHost> clientSystem_;
  std::shared_ptr<clsPhysicalCardData> card_;
  clsCardManagerResult result_;
  bool playSound_ = false;
  bool realTimeMode_ = false;
  QString mode_;
  QPointer<clsCardManager> cardManager_;
  QPointer<clsMainData> mMainData;
  QPointer<clsCardData> mCardData;
  QPointer<frmEmitSearchStartNumber> searchForm_;
  QPointer<clsLocalNameData> nameData_;
  bool pendingContinue_ = false;
  bool pendingOverwrite_ = false;
  bool pendingNew_ = false;
  QString newRunnerId_;
  bool busy_ = false;
  int height_ = 0;

  QFrame* shape1_;
  QFrame* shape2_;
  QLabel* lblTitle_;
  QLabel* lblSubTitle_;
  QLabel* lblCardNumberStatic_;
  QLabel* lblCardNumber_;
  QLabel* lblReadTimeStatic_;
  QLabel* lblReadTime_;
  QLabel* lblClassStatic_;
  QLabel* lblClass_;
  QRadioButton* optOverwrite_;
  QRadioButton* optSelect_;
  Common::ctlListBox* lstRunner_;
  QRadioButton* optEnter_;
  QFrame* picEnterNumber_;
  QLabel* lblStartNumber_;
  QLineEdit* txtEnterStno_;
  QPushButton* cmdSearchNumber_;
  QLabel* lblInfo_;
  QRadioButton* optAdd_;
  QFrame* picAddNew_;
  QLabel* lblNewNumberStatic_;
  QLineEdit* txtNewStartNumber_;
  QLabel* lblNewNameStatic_;
  QLineEdit* txtNewName_;
  QLabel* lblNewClubStatic_;
  QLineEdit* txtNewClub_;
  QLabel* lblNewClassStatic_;
  QComboBox* cboNewClass_;
  QLabel* lblNewCourseStatic_;
  QComboBox* cboNewCourse_;
  QListWidget* lstName_;
  QRadioButton* optAfter_;
  QRadioButton* optContinue_;
  QRadioButton* optCancel_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QLabel* lblWait_;
  Platform::Timer timSetFocus_;
  Platform::Timer timFormFocus_;
  Platform::Timer timWaitForChangesDat_;
};

}  // namespace OrvikClient2
