#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace Common {
class ctlListBox;
}

namespace OrvikClient2 {
class clsClientSystem;
class clsScoreSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {
class ctlClassCheckList;
}

namespace OrvikScore2 {

// Recalculates the score results of the finished competitors of the chosen
// classes under the rules in force, posts them and lists each competitor
// with the old and the new result. No question is asked: Execute runs the
// whole selection at once.
class frmScoreRecalc : public QWidget {
  Q_OBJECT

 public:
  explicit frmScoreRecalc(QWidget* parent = nullptr);

  void DataSet(OrvikClient2::clsScoreSystem* scoreSystem);
  void Execute();

  // The controls, for tests and screenshots.
  QWidget* MainPanel() const { return picMain_; }
  OrvikClientCtrl2::ctlClassCheckList* ClassList() const { return lstClass_; }
  Common::ctlListBox* ResultList() const { return lstResult_; }
  QPushButton* ExecuteButton() const { return cmdExecute_; }
  QPushButton* SelectAllButton() const { return cmdClassAll_; }
  QPushButton* ClearAllButton() const { return cmdClassClear_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  OrvikClient2::clsScoreSystem* scoreSystem_ = nullptr;
  QPointer<OrvikClient2::clsClientSystem> mClientSystem;

  QWidget* picMain_;
  QLabel* lblMessage_;
  QPushButton* cmdClassAll_;
  QPushButton* cmdClassClear_;
  OrvikClientCtrl2::ctlClassCheckList* lstClass_;
  QPushButton* cmdExecute_;
  Common::ctlListBox* lstResult_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikScore2
