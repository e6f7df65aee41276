#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "eventmanager/classes/StartPlanModel.h"

class QCheckBox;
#include <QFrame>
class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsManagerClass;
}
namespace OrvikClientCtrl2 {
class ModelGrid;
class ModelGridTable;
}  // namespace OrvikClientCtrl2

namespace OrvikEventManager2 {

class clsSingleEventManager;
class StartTimeLineView;

// The start draw page: the start plan grid of all classes with the time
// line below it, the start-slot editor of the selected class at the right,
// and the draw of that class or of all classes. The class records are the
// only store of the plans; the editor's boxes hold the unsaved edit. The
// page follows the document only while active.
class ctlSingleEventDraw : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDesignWidth = 12795;
  static constexpr int kDesignHeight = 6465;
  // The editor's boxes, by the index each handler receives.
  enum Box { kBegin, kInterval, kEveryN, kFirstVacant, kLastVacant, kBoxCount };

  explicit ctlSingleEventDraw(QWidget* parent = nullptr);
  ~ctlSingleEventDraw() override;

  void DataSet(clsSingleEventManager* aSingleEventManager);
  void setActive(bool value);
  bool Active() const { return active_; }

  // Draws the class, or every class in plan order when none, after the question.
  void ProcessStartTimeDraw(OrvikClient2::clsManagerClass* aManagerClass, bool aReDrawAllRunners);
  // Loads the editor from the selected row and redraws the time line, or hides the editor.
  void RefreshDrawClassEdit();
  // The commands as the buttons run them.
  void StoreEdit();
  void CancelEdit();
  void DrawSelectedClass();
  void DrawAllClasses();
  // Selects grid row `row` (from 1) as a click does.
  void ClickRow(int row);

  const StartPlanModel& Model() const { return model_; }
  OrvikClientCtrl2::ModelGrid* Grid() const { return grdStartDraw_; }
  const OrvikClientCtrl2::ModelGridTable& Table() const { return *table_; }
  StartTimeLineView* TimeLine() const { return picStartTimeLayout_; }
  QWidget* EditorPanel() const { return picStartDraw_; }
  QWidget* WarningPanel() const { return picDrawWarning_; }
  QLabel* WarningLabel() const { return lblDrawWarning_; }
  QLabel* ClassLabel() const { return lblDrawClass_; }
  QLabel* HelpLabel() const { return lblDrawHelp_; }
  QLineEdit* DataBox(int box) const { return txtDrawData_[box]; }
  QCheckBox* VacancyCheck(int box) const;
  QPushButton* OkButton() const { return cmdDrawOK_; }
  QPushButton* CancelButton() const { return cmdDrawCancel_; }
  QPushButton* DrawThisButton() const { return cmdDrawThis_; }
  QPushButton* DrawAllButton() const { return cmdDrawAll_; }
  QWidget* DrawAllPanel() const { return picStartDraw2_; }
  int CurrentRow() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildEditor();
  void BuildClassOrder();
  void RefreshStartPlan();
  void MarkEdited();
  void OnVacancyClicked(int box);
  std::optional<QString> Accepted(int box, const QString& text) const;
  bool ValidateBox(int box);
  void MoveOnFromBox(int box);
  void LayOut();
  void Run(const char* handler, const std::function<void()>& work);

  QPointer<clsSingleEventManager> document_;
  bool active_ = false;
  bool isRefreshing_ = false;
  StartPlanModel model_;

  OrvikClientCtrl2::ModelGridTable* table_;
  OrvikClientCtrl2::ModelGrid* grdStartDraw_;
  StartTimeLineView* picStartTimeLayout_;
  QFrame* picStartDraw_;
  QLabel* lblDrawClass_ = nullptr;
  std::array<QLineEdit*, kBoxCount> txtDrawData_{};
  QCheckBox* chkFirstVacant_ = nullptr;
  QCheckBox* chkInterVacant_ = nullptr;
  QCheckBox* chkLastVacant_ = nullptr;
  QPushButton* cmdDrawOK_ = nullptr;
  QPushButton* cmdDrawCancel_ = nullptr;
  QPushButton* cmdDrawThis_ = nullptr;
  QLabel* lblDrawHelp_;
  QFrame* picDrawWarning_;
  QLabel* lblDrawWarning_;
  QFrame* picStartDraw2_;
  QPushButton* cmdDrawAll_;
};

}  // namespace OrvikEventManager2
