#pragma once

#include <QPointer>
#include <QString>

#include "controls/shell/BarControl.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class frmSearchStartNumber;

// How desk windows pick a competitor: the operator types a start number,
// sees the competitor's name beside it and presses Select (Enter in the
// number does the same). The optional search button opens the start-number
// search window, whose choice fills in the number; the operator still
// confirms it with Select. Lays itself out on one line or on two.
class ctlRunnerTextBox : public BarControl {
  Q_OBJECT

 public:
  static constexpr QRgb kRunnerBoxBackColor = 0xE0E0E0;

  explicit ctlRunnerTextBox(QWidget* parent = nullptr);
  ~ctlRunnerTextBox() override;

  // The identity of the start number a typed text stands for: its value
  // rounded to a whole number (halves to even), blanks around it ignored;
  // empty for a text that is no number or a number below 1.
  static QString NumberId(const QString& typed);

  // What a typed number is looked up among: the competitors by start
  // number, the relay teams or the teams of individuals by team number.
  enum class LookupSource { Runner, RelayTeam, Team };
  LookupSource Source() const { return source_; }

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // Lets Select hand out the identity of a start number no competitor has yet.
  void AllowNewId();
  void Clear();
  QString Text() const;
  void setText(const QString& text);
  // The competitor of the present number, or nullptr; updates the name shown.
  OrvikClient2::clsRunnerData* RunnerData();
  // The identity of the object the present number stands for in the lookup
  // source, empty for none; updates the name shown.
  QString FoundObjectId();
  // The state of Select; the box as a whole is enabled through setEnabled.
  bool Enabled() const;
  // Whether a search button is offered.
  bool UseSearchNumber() const { return useSearchNumber_; }
  void setUseSearchNumber(bool use);
  bool ShortStyle() const { return shortStyle_; }
  void setShortStyle(bool shortStyle);
  void setSelectButtonCaption(const QString& caption);
  void setHeaderCaption(const QString& caption);

  QLineEdit* NumberText() const { return txtSearch_; }
  QPushButton* SelectButton() const { return cmdSearch_; }
  // The search button of the present layout.
  QPushButton* SearchButton() const { return shortStyle_ ? cmdSearchNumber2_ : cmdSearchNumber_; }
  QLabel* InfoLabel() const { return lblInfo_; }
  // nullptr until the first search.
  frmSearchStartNumber* SearchWindow() const;

 signals:
  void Selected(const QString& ObjectId);
  void Change();

 protected:
  // For the boxes over another source: set once, at creation.
  void setLookupSource(LookupSource source);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Layout();
  void ShowName(const QString& name);
  void OnTextChanged();
  void Select();
  void Search();
  void OnSearchSelected(const QString& runnerObjectId);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  LookupSource source_ = LookupSource::Runner;
  bool allowNewId_ = false;
  bool useSearchNumber_ = false;
  bool shortStyle_ = false;
  QLabel* lblStartNumber_;
  QLineEdit* txtSearch_;
  QPushButton* cmdSearch_;
  QPushButton* cmdSearchNumber_;
  QPushButton* cmdSearchNumber2_;
  QLabel* lblInfo_;
  QPointer<frmSearchStartNumber> searchWindow_;
};

}  // namespace OrvikClientCtrl2
