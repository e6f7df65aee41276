#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClientCtrl2 {
class ctlFloatButton;
}

namespace OrvikEventManager2 {

class EditBoxWatcher;
class clsSingleEventManager;

// The time limits of every score class on pages of 30 (two blocks of 15
// rows): competition time, maximum time and finish closing hour. Enter and
// the Down arrow move down a column, on through the second block and the
// next page, the Up arrow back up; Tab moves along the row. A bulk button
// puts one value into its column on every page. Nothing is written before
// OK, which makes every class a score class and announces the change once;
// the texts are matched to the classes by name as they were on opening, so
// a class deleted meanwhile is skipped and one added meanwhile left alone.
class frmScoreTimeLimit : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRowsPerBlock = 15;
  static constexpr int kRowsPerPage = 2 * kRowsPerBlock;
  // The three columns of boxes.
  enum Column { kStandardTime = 0, kMaximumTime = 1, kFinishLimit = 2, kColumnCount = 3 };

  explicit frmScoreTimeLimit(QWidget* parent = nullptr);
  ~frmScoreTimeLimit() override;

  void DataSet(clsSingleEventManager* aSingleEventManager);

  // Row 1 to 30 of the current page.
  QLineEdit* Box(int column, int row) const { return txtData_[column][row - 1]; }
  QLabel* NameLabel(int row) const { return lblData_[row - 1]; }
  QLabel* Header(int column, int block) const { return lblHeader_[column][block - 1]; }
  QLabel* PageLabel() const { return lblPage_; }
  OrvikClientCtrl2::ctlFloatButton* PreviousPageArrow() const { return cmdLeft_; }
  OrvikClientCtrl2::ctlFloatButton* NextPageArrow() const { return cmdRight_; }
  QPushButton* BulkButton(int column) const { return cmdBulk_[column]; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  int Page() const { return page_; }

  void ShowNextPage();
  void ShowPreviousPage();
  // A bulk button: asks for one value and puts it into the whole column.
  void AskBulkValue(int column);
  // OK: writes every class that is still there and closes.
  void Confirm();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowPage();
  int PageCount() const;
  // The check of a text of the column; the text to show, nothing when refused.
  static std::optional<QString> Accepted(int column, const QString& text);
  bool CheckBox(QLineEdit* box);
  // Enter (step 1) or the Up arrow (step -1) in a box.
  void MoveFrom(QLineEdit* box, int step);
  void Focus(int column, int row);

  QPointer<clsSingleEventManager> document_;
  QStringList classNames_;
  std::array<QStringList, kColumnCount> texts_;
  int page_ = 1;
  bool loading_ = false;

  std::array<std::array<QLineEdit*, kRowsPerPage>, kColumnCount> txtData_{};
  std::array<QLabel*, kRowsPerPage> lblData_{};
  std::array<std::array<QLabel*, 2>, kColumnCount> lblHeader_{};
  QLabel* lblMessage_;
  QLabel* lblPage_;
  OrvikClientCtrl2::ctlFloatButton* cmdLeft_;
  OrvikClientCtrl2::ctlFloatButton* cmdRight_;
  std::array<QPushButton*, kColumnCount> cmdBulk_{};
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  EditBoxWatcher* watcher_;
};

}  // namespace OrvikEventManager2
