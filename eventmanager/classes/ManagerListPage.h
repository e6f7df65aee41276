#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "eventmanager/document/clsSingleEventManager.h"

class QLabel;
class QPushButton;

namespace OrvikClientCtrl2 {
class ViewGrid;
}

namespace OrvikEventManager2 {

// What the class page and the course page share: a caption, a grid of one
// record a row under a header row, New, Delete and Sort, the document with
// the Active switch, and the layout that follows the page's size. A page
// redraws only while it is active; becoming active redraws it.
class ManagerListPage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDesignWidth = 12735;
  static constexpr int kDesignHeight = 2895;

  void DataSet(clsSingleEventManager* aSingleEventManager);
  void setActive(bool value);
  bool Active() const { return active_; }
  void setSmallView(bool value) { smallView_ = value; }
  bool SmallView() const { return smallView_; }

  OrvikClientCtrl2::ViewGrid* Grid() const { return grid_; }
  QPushButton* NewButton() const { return cmdNew_; }
  QPushButton* DeleteButton() const { return cmdDelete_; }
  QPushButton* SortButton() const { return cmdSort_; }
  // A whole-setting button by its index in the design; nullptr for one the page has not.
  QPushButton* WholeButton(int index) const;
  // The record of the grid's current row: 1 to the record count, else 0.
  int CurrentRecord() const;
  void SelectRecord(int position);

  // The commands, as the buttons and the double click run them.
  virtual void AddNew() = 0;
  virtual void DeleteCurrent() = 0;
  virtual void ShowSortWindow() = 0;
  virtual void OpenCurrent() = 0;

 protected:
  ManagerListPage(QWidget* parent, const QString& routine, const char* captionKey);
  clsSingleEventManager* Document() const { return document_; }
  // Every table of the document is there (an event is loaded).
  bool Loaded() const;
  virtual int RecordCount() const = 0;
  // Fills the hidden, emptied grid: columns, header and record rows.
  virtual void FillGrid() = 0;
  virtual void ListenToDocument() = 0;
  // Redraws when the page is active.
  void RefreshWhenActive();
  void Refresh();
  // Asks for a name with the New button's title; empty when none was given.
  QString AskNewName(const char* promptKey) const;
  // Asks the delete question naming the item; true for Yes.
  bool ConfirmDelete(const QString& itemName) const;
  void Run(const char* handler, const std::function<void()>& work);
  // The heading of the whole-setting buttons, and the buttons under it, at
  // their design tops; they keep to the page's lower right corner and are
  // enabled while the page has records, or always.
  enum class WholeEnabled { WithRecords, Always };
  void AddWholeLabel(int top);
  void AddWholeButton(int index, const char* captionKey, int top, const std::function<void()>& command,
                      WholeEnabled enabled = WholeEnabled::WithRecords);
  // Opens a paged value window of the class for the document, as the one
  // window of its kind in the program: an open one is brought forward with
  // its input as it was.
  void ShowValueWindow(const QString& className);
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct WholeControl {
    int index;  // -1 for the heading
    QWidget* control;
    int top;
    int designHeight;
    WholeEnabled enabled = WholeEnabled::WithRecords;
  };
  void AddWholeControl(const WholeControl& whole);
  int LayOutWholeColumn();
  void LayOut();

  QString routine_;
  QPointer<clsSingleEventManager> document_;
  bool active_ = false;
  bool smallView_ = false;
  bool resizeBusy_ = false;
  QLabel* lblCaption_;
  OrvikClientCtrl2::ViewGrid* grid_;
  QPushButton* cmdNew_;
  QPushButton* cmdDelete_;
  QPushButton* cmdSort_;
  // From the top down.
  std::vector<WholeControl> whole_;
};

}  // namespace OrvikEventManager2
