#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QPushButton;

namespace OrvikClientCtrl2 {
class ViewGrid;
}

namespace OrvikEventManager2 {

class clsMultiDayManager;

// The multi-day classes of a series with their entry counts, and the
// commands that add, delete and reorder them. The class table changes
// through the manager, which saves the class file and reports the change
// that redraws the grid.
class ctlMultiClassList : public QWidget {
  Q_OBJECT

 public:
  explicit ctlMultiClassList(QWidget* parent = nullptr);

  void DataSet(clsMultiDayManager* aMultiDayManager);

  OrvikClientCtrl2::ViewGrid* Grid() const { return grdClass_; }
  QPushButton* AddButton() const { return cmdAdd_; }
  QPushButton* DeleteButton() const { return cmdDelete_; }
  QPushButton* SortButton() const { return cmdSort_; }

  void AddClass();
  void DeleteClass();
  void ShowSortWindow();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RefreshGrid();
  void Run(const char* handler, const std::function<void()>& work);
  void LayOut();

  QPointer<clsMultiDayManager> mMultiDayManager_;
  OrvikClientCtrl2::ViewGrid* grdClass_;
  QPushButton* cmdAdd_;
  QPushButton* cmdDelete_;
  QPushButton* cmdSort_;
  bool resizing_ = false;
};

}  // namespace OrvikEventManager2
