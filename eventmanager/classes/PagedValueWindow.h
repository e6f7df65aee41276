#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "eventmanager/document/clsSingleEventManager.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClientCtrl2 {
class ctlFloatButton;
}

namespace OrvikEventManager2 {

// The frame of the windows that take one value, or two, for every class or
// course of the document: the items page by page in columns of 15 rows, a
// name label and one box of each kind a row with a header over each column,
// page arrows with a page label, OK and Cancel. The texts of every item live
// in value buffers that outlive the page; OK hands them to the window's
// write, Cancel and the close box drop them. Enter and Down run the box's
// check and move to the same box of the next row, Up to the row above,
// turning the page at its ends; a refused box beeps and keeps the focus.
class PagedValueWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRowsPerColumn = 15;

  // One box of a row: its object name, the object name and text of its
  // column headers, and where it stands within a column (twips).
  struct BoxKind {
    QString boxName;
    QString headerName;
    const char* headerKey;
    int left;
    int width;
  };
  struct Layout {
    QString windowName;
    const char* captionKey;
    const char* messageKey;
    const char* unitKey;  // nullptr: no unit label
    int columns;
    int columnPitch;
    int labelWidth;
    std::vector<BoxKind> kinds;
  };

  ~PagedValueWindow() override;

  // Takes the document's items and their texts and shows page 1.
  virtual void DataSet(clsSingleEventManager* aSingleEventManager) = 0;

  int RowsPerPage() const { return layout_.columns * kRowsPerColumn; }
  int ItemCount() const { return itemCount_; }
  int CurrentPage() const { return page_; }
  int PageCount() const;
  QLineEdit* Box(int kind, int row) const;
  QLabel* NameLabel(int row) const { return nameLabels_[row]; }
  QLabel* Header(int kind, int column) const;
  QLabel* MessageLabel() const { return lblMessage_; }
  OrvikClientCtrl2::ctlFloatButton* LeftButton() const { return cmdLeft_; }
  OrvikClientCtrl2::ctlFloatButton* RightButton() const { return cmdRight_; }
  QLabel* PageLabel() const { return lblPage_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  // The buffered text of an item (0-based) in a kind of box.
  QString Value(int kind, int item) const { return values_[kind].value(item); }

  // A page arrow's click: the box in use is checked first.
  void TurnPage(int step);
  // OK: checks the box in use, hands every buffer to the write and closes;
  // false (with the beep) when that box refuses.
  bool Confirm();

 protected:
  PagedValueWindow(QWidget* parent, Layout layout);

  clsSingleEventManager* Document() const { return document_; }
  // Keeps the document, fills the buffers (one list of texts per kind, all
  // as long as the names) and shows page 1.
  void SetItems(clsSingleEventManager* document, const QStringList& names,
                std::vector<QStringList> values);
  const QStringList& Values(int kind) const { return values_[kind]; }
  // Puts one text into the buffer of every item and shows the page again.
  void FillAll(int kind, const QString& text);
  // A button of the window's own beside the page arrows (twips from the left).
  QPushButton* AddCommand(const char* captionKey, int left, int width);
  void RunHandler(const char* handler, const std::function<void()>& work);

  // The accepted, shown form of a box's text; nothing when it is refused.
  virtual std::optional<QString> Accepted(int kind, const QString& text) const = 0;
  // Writes the buffers to the records and tells the document.
  virtual void WriteValues() = 0;
  // Drops what the window keeps of the document's records.
  virtual void ReleaseRecords() = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct BoxPlace {
    int kind = -1;
    int row = -1;
  };

  BoxPlace PlaceOf(const QObject* box) const;
  int ItemOf(int row) const { return (page_ - 1) * RowsPerPage() + row; }
  bool RowShown(int row) const { return row >= 0 && row < RowsPerPage() && ItemOf(row) < itemCount_; }
  void ShowPage(int page);
  bool Check(int kind, int row);
  bool CheckFocusedBox();
  void MoveDown(int kind, int row);
  void MoveUp(int kind, int row);
  void GoToPage(int page, bool focusLastRow);
  void Release();

  Layout layout_;
  QPointer<clsSingleEventManager> document_;
  QStringList names_;
  std::vector<QStringList> values_;
  int itemCount_ = 0;
  int page_ = 1;
  bool loading_ = false;
  BoxPlace lastBox_;

  QLabel* lblMessage_;
  QLabel* lblUnit_ = nullptr;
  std::vector<QLabel*> nameLabels_;
  std::vector<std::vector<QLineEdit*>> boxes_;    // [kind][row]
  std::vector<std::vector<QLabel*>> headers_;     // [kind][column]
  OrvikClientCtrl2::ctlFloatButton* cmdLeft_;
  OrvikClientCtrl2::ctlFloatButton* cmdRight_;
  QLabel* lblPage_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikEventManager2
