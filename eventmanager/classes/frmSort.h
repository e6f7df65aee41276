#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace OrvikEventManager2 {

class clsMultiDayManager;
class clsSingleEventManager;

// The list order window: the names of the classes or the courses, one a
// line, which the organiser rearranges by editing the text or sorts with
// the two buttons; OK rebuilds the list in the order of the lines, records
// no line names keeping their order at the end, and tells the document.
class frmSort : public QWidget {
  Q_OBJECT

 public:
  // 1 classes, 2 courses of a single event; 11 the classes of a multi-day event.
  static constexpr qint32 kSortClasses = 1;
  static constexpr qint32 kSortCourses = 2;
  static constexpr qint32 kSortMultiDayClasses = 11;

  explicit frmSort(QWidget* parent = nullptr);

  void InitByClassList(clsSingleEventManager* aSingleEventManager);
  void InitByCourseList(clsSingleEventManager* aSingleEventManager);
  // OK reorders the series' classes and saves the class file.
  void InitByMultiDayClassList(clsMultiDayManager* aMultiDayManager);
  qint32 SortType() const { return sortType_; }

  QPlainTextEdit* SortText() const { return txtSort_; }
  QPushButton* AscendingButton() const { return cmdSort1_; }
  QPushButton* DescendingButton() const { return cmdSort2_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

  // The positions (from 0) of `names` in the order the lines of `text` give:
  // each trimmed line takes the first name left that equals it exactly, and
  // the names no line took follow in their order.
  static QList<int> OrderByLines(const QStringList& names, const QString& text);
  // The trimmed non-empty lines sorted by character codes, each followed by CR LF.
  static QString SortedLines(const QString& text, bool descending);

  void SortAscending();
  void SortDescending();
  void Confirm();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The list being ordered: how its names are read in order, and how a new order is stored.
  void Init(qint32 sortType, clsSingleEventManager* document, std::function<QStringList()> names,
            std::function<void(const QList<int>&)> store);

  qint32 sortType_ = 0;
  QPointer<clsSingleEventManager> document_;
  QPointer<clsMultiDayManager> multiDayManager_;
  std::function<QStringList()> names_;
  std::function<void(const QList<int>&)> store_;

  QPlainTextEdit* txtSort_;
  QPushButton* cmdSort1_;
  QPushButton* cmdSort2_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikEventManager2
