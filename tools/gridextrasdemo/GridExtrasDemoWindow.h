#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

namespace GridExtras {
class EditableMatrix;
class MultiColList;
}  // namespace GridExtras

namespace GridExtrasDemo {

// Shows the grid controls: an editable matrix of five fields (a text, a lap
// time, a date, a list choice and a field that cannot be edited) in each
// style, and a multi-column list of the sample event's classes.
class GridExtrasDemoWindow : public QWidget {
  Q_OBJECT

 public:
  explicit GridExtrasDemoWindow(QWidget* parent = nullptr);

  GridExtras::EditableMatrix* Horizontal() const { return horizontal_; }
  GridExtras::EditableMatrix* Vertical() const { return vertical_; }
  GridExtras::MultiColList* Classes() const { return classes_; }

  // The class lines of the sample event ("Class.dat": name, course, ... ).
  static QList<QStringList> ReadClasses(const QString& path);

 private:
  void SetUpMatrix(GridExtras::EditableMatrix* matrix);

  GridExtras::EditableMatrix* horizontal_ = nullptr;
  GridExtras::EditableMatrix* vertical_ = nullptr;
  GridExtras::MultiColList* classes_ = nullptr;
  std::shared_ptr<QStringList> courses_;
};

}  // namespace GridExtrasDemo
