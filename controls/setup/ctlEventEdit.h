#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "controls/shell/CbasControl.h"

class QButtonGroup;
class QCalendarWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsManagerEvent;
}

namespace OrvikClientCtrl2 {

class ctlFloatButton;

// Edits the settings of one event (date, names, output file, result unit,
// alerts, ranking and rounding) in an edit object its host gives it, and for
// a new event also the data folder and folder name. It never locks, logs or
// stores: the host hands over the edit object, has the inputs written back
// with ApplyToManagerEventData and commits the object itself. The host keeps
// the edit object alive while the control holds it.
class ctlEventEdit : public QWidget {
  Q_OBJECT

 public:
  // The option groups, two options each (index 0 and 1).
  enum OptionGroup {
    kResultUnit,
    kShowIrregular,
    kShowRankFixAlert,
    kOvernight,
    kRankTimeOver,
    kRounding,
    kCheckByGross,
    kMsecRank,
    kDataFolder,
    kFolderName,
    kOptionGroupCount
  };
  enum Panel { kFolderPanel = 0, kDetailPanel = 1, kOtherSportsPanel = 2, kPanelCount = 3 };
  // Alert seconds are limited to what a 16-bit count of seconds holds.
  static constexpr int kMinAlertSeconds = -32768;
  static constexpr int kMaxAlertSeconds = 32767;

  explicit ctlEventEdit(QWidget* parent = nullptr);

  // Keeps the edit object and fills the inputs: from the object for an
  // existing event; with the new-event defaults, the default data folder
  // and the folder panel for a new one (the text fields keep their texts).
  void DataSet(OrvikClient2::clsManagerEvent* aManagerEvent, bool aNewEvent,
               const QString& aDefaultDataFolder = QString());
  // Shows the score-orienteering box, ticked as given.
  void ShowScoreCheckBox(bool aValue);
  // Writes every input back into the edit object; nothing before DataSet.
  void ApplyToManagerEventData();
  OrvikClient2::clsManagerEvent* ManagerEventData() const { return managerEvent_; }
  // The chosen data folder and folder name as one path.
  QString SelectedFolder() const;
  // False, after a message and with the focus on the field, when the name,
  // the date or the output file name is missing.
  bool ValidateValue();
  // The same for the date alone: false, after the message, when its text
  // reads as no date; an empty text, an event without a date, passes when
  // `allowEmpty`.
  bool ValidateEventDate(bool allowEmpty = true);
  bool IsScoreChecked() const;

  QWidget* EditingArea() const { return picMain_; }
  QLineEdit* EventDateBox() const { return txtEventDate_; }
  QLineEdit* EventNameBox() const { return txtEventName_; }
  QLineEdit* TerrainNameBox() const { return txtTerrainName_; }
  QLineEdit* FileNameBox() const { return txtFileName_; }
  QLineEdit* HomePageBox() const { return txtHomePage_; }
  QLineEdit* DisqExpressionBox() const { return txtDisqExpression_; }
  QLineEdit* EarlyStartBox() const { return txtEarlyStart_; }
  QLineEdit* LateStartBox() const { return txtLateStart_; }
  QLineEdit* DataFolderBox() const { return txtDataFolder_; }
  QLineEdit* FolderNameBox() const { return txtFolderName_; }
  QCheckBox* FormatDisqBox() const { return chkFormatDisq_; }
  QCheckBox* ScoreBox() const { return chkScore_; }
  QRadioButton* Option(OptionGroup group, int index) const { return opt_[group][index]; }
  QLabel* StandardDataFolderLabel() const { return lblStandardDataFolder_; }
  QLabel* StandardFolderNameLabel() const { return lblStandardFolderName_; }
  QPushButton* CalendarButton() const { return cmdCalendar_; }
  QPushButton* ReferButton() const { return cmdRefer_; }
  QCalendarWidget* Calendar() const { return pnlCalendar_; }
  ctlFloatButton* PanelButton(int panel) const { return cmdPanel_[panel]; }
  QWidget* PanelArea(int panel) const { return picPanel_[panel]; }

 signals:
  // The user changed an input.
  void Changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateTopFields();
  void CreatePanels();
  void CreateFolderPanel();
  void ConnectInputs();
  QList<QLineEdit*> EnterOrder() const;
  void OnInputEdited();
  void OnDateOrNameEdited();
  void OnOtherEdited(OptionGroup group);
  void OnScoreToggled();
  void OnEnter(QLineEdit* box);
  void OnEventDateLeft();
  void OnCalendarButton();
  void OnCalendarPicked(const QDate& date);
  void OnRefer();
  void FillTexts(const OrvikClient2::clsManagerEvent& event);
  void FillChoices(const OrvikClient2::clsManagerEvent& event);
  void SelectPanel(int panel);
  QString StandardFolderName() const;
  void RefreshStandardFolderName();
  void ProposeFileName();
  void Select(OptionGroup group, int index);
  // Selects without raising Changed, within a handler that raises it once.
  void SelectQuietly(OptionGroup group, int index);
  bool IsSelected(OptionGroup group, int index) const;
  // The date the date text reads as; -1 (29 December 1899) when it reads as none.
  double TypedDate() const;
  void ShowError(const char* key, QWidget* field);

  OrvikClient2::clsManagerEvent* managerEvent_ = nullptr;
  // Set while the control fills or rewrites its own inputs: the input
  // handlers then do nothing.
  bool filling_ = false;
  QString messageTitle_;
  CbasControl::FileDialogObject dlgSave_;

  QWidget* picMain_;
  QLineEdit* txtEventDate_ = nullptr;
  QPushButton* cmdCalendar_ = nullptr;
  QLineEdit* txtEventName_ = nullptr;
  QLineEdit* txtTerrainName_ = nullptr;
  QLineEdit* txtFileName_ = nullptr;
  QLineEdit* txtHomePage_ = nullptr;
  QCheckBox* chkScore_ = nullptr;
  std::array<ctlFloatButton*, kPanelCount> cmdPanel_{};
  std::array<QWidget*, kPanelCount> picPanel_{};
  std::array<std::array<QRadioButton*, 2>, kOptionGroupCount> opt_{};
  std::array<QButtonGroup*, kOptionGroupCount> groups_{};
  QCheckBox* chkFormatDisq_ = nullptr;
  QLineEdit* txtDisqExpression_ = nullptr;
  QLineEdit* txtEarlyStart_ = nullptr;
  QLineEdit* txtLateStart_ = nullptr;
  QLabel* lblDataFolder_ = nullptr;
  QLabel* lblStandardDataFolder_ = nullptr;
  // Whole: its label may show it cut in the middle.
  QString standardDataFolder_;
  QLineEdit* txtDataFolder_ = nullptr;
  QPushButton* cmdRefer_ = nullptr;
  QLabel* lblStandardFolderName_ = nullptr;
  QLineEdit* txtFolderName_ = nullptr;
  QCalendarWidget* pnlCalendar_ = nullptr;
};

}  // namespace OrvikClientCtrl2
