#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <utility>

#include "client/base/clsStyleItem.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsDataSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class PrinterNameList;
class SelectionCheckList;
class ctlInterPointCombo;
class ctlPrinterSetting;
class ctlStyleCombo;

// What one print or export style asks for before it runs: its classes,
// courses, relay classes, categories or clubs, its intermediate point and
// points style, printers, paper, copies and its own options. The panel works
// on the host's style item in place: option values and the copy count as
// they are edited, everything else when the host calls SaveStyleSelection.
// Every change of the operator raises Change; a refresh never does. A
// refresh reloads every control from the style item, so choices not yet
// saved are gone after it. Its two design sizes are minimums: it grows for
// what it shows, and its host grows with it.
class ctlStyleSelect : public QWidget {
  Q_OBJECT

 public:
  // The four controls of one selection list.
  struct ListGroup {
    QLabel* label = nullptr;
    SelectionCheckList* list = nullptr;
    QPushButton* selectAll = nullptr;
    QPushButton* clearAll = nullptr;
  };
  // One option row.
  struct OptionRow {
    QWidget* row = nullptr;
    QLabel* label = nullptr;
    QComboBox* combo = nullptr;
    QCheckBox* check = nullptr;
    QLineEdit* text = nullptr;
  };

  explicit ctlStyleSelect(QWidget* parent = nullptr);
  ~ctlStyleSelect() override;

  // Shared by both printer controls, so the printers are listed once.
  void setPrinterNameListCache(std::shared_ptr<PrinterNameList> names);
  // Binds the lists and combos to the event; refreshes nothing.
  void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject);
  // Used at the next RefreshWindow.
  void setRunnerObjectId(const QString& runnerObjectId) { runnerObjectId_ = runnerObjectId; }
  // Keeps the item (not a copy) and refreshes.
  void setStyleItem(std::shared_ptr<OrvikClient2::clsStyleItem> styleItem);
  const std::shared_ptr<OrvikClient2::clsStyleItem>& StyleItem() const { return style_; }
  // Shows the intermediate point whenever the style asks for it, with no runner.
  void setForceIntermediateSelect(bool force) { forceIntermediate_ = force; }
  // Lays the panel out for the style item and loads every shown control.
  void RefreshWindow();
  // Writes the selections, printers, intermediate point and points style
  // into the style item.
  void SaveStyleSelection();

  // The controls, for the hosts' tests and screenshots.
  ctlPrinterSetting* PrinterControl() const { return cboPrinter_; }
  ctlPrinterSetting* SecondPrinterControl() const { return cboSecondPrinter_; }
  QWidget* CopyRow() const { return picCopy_; }
  QLineEdit* CopyBox() const { return txtCopy_; }
  QPushButton* EditFormatButton() const { return cmdEditPrintFormat_; }
  QLabel* InterPointLabel() const { return lblInterPoint_; }
  ctlInterPointCombo* InterPointCombo() const { return cboInterPoint_; }
  QLabel* PointsLabel() const { return lblPoints_; }
  ctlStyleCombo* PointsCombo() const { return cboPoints_; }
  const OptionRow& Option(int index) const { return options_.at(index); }
  const ListGroup& RelayClassGroup() const { return relayClass_; }
  const ListGroup& ClassGroup() const { return class_; }
  const ListGroup& CourseGroup() const { return course_; }
  const ListGroup& CategoryGroup() const { return category_; }
  const ListGroup& ClubGroup() const { return club_; }

 signals:
  void Change();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ListGroup MakeGroup(const char* name, SelectionCheckList* list, const char* caption);
  void ConnectGroup(const ListGroup& group, const char* name);
  OptionRow MakeOptionRow(int index);
  // Runs a handler of a child control's event, which does nothing while a
  // refresh sets the controls up.
  void Guarded(const char* routine, const std::function<void()>& handler);
  int WalkRows();
  bool ShowInterPointRow();
  void FillOptionRow(const OptionRow& row, const OrvikClient2::clsStyleOption& option);
  void PlaceListGroups(int top);
  // Takes the design height, or more where a control it shows reaches lower.
  void HoldShownControls();
  // The style item's selection lists with the groups that show them, in
  // the order they are loaded and saved.
  std::array<std::pair<const ListGroup*, OrvikClient2::StyleSelection*>, 5> SelectionLists() const;
  void LoadSelections();
  void LoadPrinters();
  void OptionComboChosen(int index);
  void OptionChecked(int index);
  void OptionTextLeft(int index);
  void CopyTextLeft();
  void OpenPrintStyleEditor();
  std::shared_ptr<OrvikClient2::clsStyleOption> OptionOfRow(int index) const;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  std::shared_ptr<OrvikClient2::clsStyleItem> style_;
  QString runnerObjectId_;
  bool forceIntermediate_ = false;
  // Set while DataSet or RefreshWindow sets the controls up.
  bool refreshing_ = false;
  // Set while the panel takes its height.
  bool sizing_ = false;
  // The design height, one of the two sizes.
  int heightTwips_;
  // The height in pixels the panel took for its design and what it shows.
  int heldHeight_;
  QMetaObject::Connection connected_;

  ctlPrinterSetting* cboPrinter_;
  ctlPrinterSetting* cboSecondPrinter_;
  QWidget* picCopy_;
  QLabel* lblCopyHeader_;
  QLineEdit* txtCopy_;
  QLabel* lblCopyUnit_;
  QPushButton* cmdEditPrintFormat_;
  QLabel* lblInterPoint_;
  ctlInterPointCombo* cboInterPoint_;
  QLabel* lblPoints_;
  ctlStyleCombo* cboPoints_;
  std::array<OptionRow, 8> options_;
  ListGroup relayClass_;
  ListGroup class_;
  ListGroup course_;
  ListGroup category_;
  ListGroup club_;
};

}  // namespace OrvikClientCtrl2
