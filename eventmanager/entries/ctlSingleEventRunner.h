#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsManagerRunner;
}
namespace OrvikClientCtrl2 {
class ModelGrid;
class ModelGridTable;
}  // namespace OrvikClientCtrl2

namespace OrvikEventManager2 {

class clsSingleEventManager;
class ctlSingleEventExport;

// The event's start list on the entry list panel: the entries of one class
// with the vacant slots of its last draw, or of one club across all classes,
// a row each. From it the organiser searches entries (a single hit opens
// its editor, several open the search results window), opens an entry by a
// double click (one editor per start number) and exports or prints the
// start list as it stands, unsaved edits included. The page holds no data:
// it rebuilds from the document when made active and, while active, on the
// document's change events.
class ctlSingleEventRunner : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDesignWidth = 10995;
  static constexpr int kDesignHeight = 4830;
  enum class ExportState { NotPrepared, Ready, WaitingForFileExport, WaitingForPrint };

  explicit ctlSingleEventRunner(QWidget* parent = nullptr);
  ~ctlSingleEventRunner() override;

  void DataSet(clsSingleEventManager* aSingleEventManager);
  void setActive(bool value);
  bool Active() const { return active_; }
  // A class-only page: the club choice hidden, the class box at `left` twips.
  void MoveClassComboBox(int left);

  // The commands, as the buttons, the Enter key and the double click run them.
  void Search();
  // Opens the entry of the grid row (from 1); nothing for a row without a
  // start number or whose number no entry holds.
  void OpenRow(int row);
  void ExportFile();
  void Print();
  // Brings the program's start draw window forward, or opens one on the document.
  void OpenStartDraw();
  // Brings the program's extra entry window forward, or opens one on the document.
  void OpenExtraEntry();

  QRadioButton* ClassOption() const { return optClass_; }
  QRadioButton* ClubOption() const { return optClub_; }
  QComboBox* ClassBox() const { return cboClass_; }
  QComboBox* ClubBox() const { return cboClub_; }
  QLabel* ClassLabel() const { return lblClass_; }
  OrvikClientCtrl2::ModelGrid* Grid() const { return grdObject_; }
  const OrvikClientCtrl2::ModelGridTable& Table() const { return *table_; }
  QLineEdit* SearchBox() const { return txtSearch_; }
  QPushButton* SearchButton() const { return cmdSearch_; }
  QPushButton* ExportButton() const { return cmdExport_; }
  QPushButton* PrintButton() const { return cmdPrint_; }
  QPushButton* StartDrawButton() const { return cmdStartDraw_; }
  QPushButton* AddEntryButton() const { return cmdAddEntry_; }
  ctlSingleEventExport* ExportControl() const { return dlgExport_; }
  ExportState CurrentExportState() const { return exportState_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillClassList();
  void FillClubList();
  void RefreshEntryList();
  void OpenEntry(const std::shared_ptr<OrvikClient2::clsManagerRunner>& runner);
  void StartExport(ExportState waiting);
  void OnExportDataReady();
  void EndExportWait();
  void LayOut();
  void Run(const char* handler, const std::function<void()>& work);

  QPointer<clsSingleEventManager> document_;
  bool active_ = false;
  bool busy_ = false;
  ExportState exportState_ = ExportState::NotPrepared;

  QRadioButton* optClass_;
  QComboBox* cboClass_;
  QRadioButton* optClub_;
  QComboBox* cboClub_;
  QLabel* lblClass_;
  QLabel* lblClub_;
  OrvikClientCtrl2::ModelGridTable* table_;
  OrvikClientCtrl2::ModelGrid* grdObject_;
  QLineEdit* txtSearch_;
  QPushButton* cmdSearch_;
  QPushButton* cmdExport_;
  QPushButton* cmdPrint_;
  QPushButton* cmdStartDraw_;
  QPushButton* cmdAddEntry_;
  ctlSingleEventExport* dlgExport_;
};

}  // namespace OrvikEventManager2
