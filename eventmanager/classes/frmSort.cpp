/*
 * Lets a list of class or course names be reordered as plain text and writes the new order back to
 * the table the names came from. Each InitBy method hands Init two functions, one that reads the
 * current names and one that stores an order of positions, so sorting, matching and confirming
 * need not know which table they work on. The text box alone holds the order being edited, and
 * this window touches the table only when Confirm turns the lines into positions. One InitBy
 * method has to run first; closing drops what it set.
 */
#include "eventmanager/classes/frmSort.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/multiday/clsMultiDayManager.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

const QString kSortLineEnd = QStringLiteral("\r\n");

// The text box gives back lines ended by LF alone while JoinedSortLines writes CR LF, so both are
// brought to LF before the split. A line end after the last name yields an empty last entry, which
// both callers drop.
QStringList TrimmedSortLines(const QString& text) {
  QStringList lines;
  for (const QString& line : QString(text).replace(kSortLineEnd, QStringLiteral("\n")).split(u'\n'))
    lines << line.trimmed();
  return lines;
}

QString JoinedSortLines(const QStringList& names) {
  QString text;
  for (const QString& name : names) text += name + kSortLineEnd;
  return text;
}

// The table rebuilt in `order`, each record under its name.
template <class Table, class Name>
Table Reordered(const Table& table, const QList<int>& order, Name name) {
  // Only records listed in `order` reach the new table, so `order` must hold every position
  // exactly once. OrderByLines ensures this by appending the positions no line took.
  Table rebuilt;
  for (int index : order) {
    // Positions count from 0 but Item counts from 1: position 3 is Item(4).
    const auto& record = table.Item(index + 1);
    rebuilt.Add(record, name(*record));
  }
  return rebuilt;
}

}  // namespace

frmSort::frmSort(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmSort"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
  setWindowTitle(GetResourceText("RES_SORT"));
  // Made before the text box and the buttons, because Qt stacks later siblings higher and the grey
  // area must lie beneath them.
  auto* shape = Placed(new QWidget(this), 60, 60, 3315, 6015);
  shape->setObjectName(QStringLiteral("Shape1"));
  shape->setAutoFillBackground(true);
  QPalette back = shape->palette();
  back.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  shape->setPalette(back);
  txtSort_ = Placed(new QPlainTextEdit(this), 240, 240, 2955, 5235);
  txtSort_->setObjectName(QStringLiteral("txtSort"));
  txtSort_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtSort_->setLineWrapMode(QPlainTextEdit::NoWrap);
  cmdSort1_ = Placed(new QPushButton(this), 240, 5580, 315, 315);
  cmdSort1_->setObjectName(QStringLiteral("cmdSort1"));
  cmdSort1_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  cmdSort2_ = Placed(new QPushButton(this), 600, 5580, 315, 315);
  cmdSort2_->setObjectName(QStringLiteral("cmdSort2"));
  cmdSort2_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), this), 1080, 5580, 975, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), this), 2220,
                      5580, 975, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  Common::basCommonFunction::ApplyFontToControls(this);
  setFixedSize(Common::frmTwips::ToPixels(3450), Common::frmTwips::ToPixels(6135));

  // Wraps a member function so that it runs inside RunEventHandler under a name such as
  // frmSort.cmdOK_Click. The name is kept as a bare pointer until the click, so pass string
  // literals only.
  const auto handle = [this](const char* name, void (frmSort::*member)()) {
    return [this, name, member] {
      Common::RunEventHandler(QStringLiteral("frmSort.") + QString::fromLatin1(name),
                              [this, member] { (this->*member)(); });
    };
  };
  connect(cmdSort1_, &QPushButton::clicked, this, handle("cmdSort1_Click", &frmSort::SortAscending));
  connect(cmdSort2_, &QPushButton::clicked, this, handle("cmdSort2_Click", &frmSort::SortDescending));
  connect(cmdOK_, &QPushButton::clicked, this, handle("cmdOK_Click", &frmSort::Confirm));
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

void frmSort::InitByClassList(clsSingleEventManager* aSingleEventManager) {
  // Both functions go through document_ when they are called instead of holding a table, so
  // Confirm works on the records present at that moment.
  Init(kSortClasses, aSingleEventManager, [this] {
    QStringList names;
    for (const auto& record : document_->ClassTable()) names << record->ClassName();
    return names;
  }, [this](const QList<int>& order) {
    document_->setClassTable(Reordered(document_->ClassTable(), order,
                                       [](const auto& record) { return record.ClassName(); }));
    // Sent after the new table is in place, so that whoever reads the document in response finds
    // the new order.
    document_->NoticeClassDataChanged();
  });
}

void frmSort::InitByCourseList(clsSingleEventManager* aSingleEventManager) {
  Init(kSortCourses, aSingleEventManager, [this] {
    QStringList names;
    for (const auto& record : document_->CourseTable()) names << record->CourseName();
    return names;
  }, [this](const QList<int>& order) {
    document_->setCourseTable(Reordered(document_->CourseTable(), order,
                                        [](const auto& record) { return record.CourseName(); }));
    document_->NoticeCourseDataChanged();
  });
}

void frmSort::InitByMultiDayClassList(clsMultiDayManager* aMultiDayManager) {
  // Must be set before Init, which calls the name function at once, and that function reads this
  // pointer.
  multiDayManager_ = aMultiDayManager;
  Init(kSortMultiDayClasses, nullptr, [this] {
    QStringList names;
    for (const auto& record : multiDayManager_->MultiDayClassTable()) names << record->ClassName();
    return names;
  }, [this](const QList<int>& order) {
    // The text box shows class names, but the records go back under their object ids, unlike the
    // two single-event lists.
    multiDayManager_->setMultiDayClassTable(
        Reordered(multiDayManager_->MultiDayClassTable(), order,
                  [](const auto& record) { return record.ObjectId(); }));
    multiDayManager_->SaveMultiDayClassData();
    multiDayManager_->NoticeClassDataRefreshed();
  });
}

void frmSort::Init(qint32 sortType, clsSingleEventManager* document,
                   std::function<QStringList()> names,
                   std::function<void(const QList<int>&)> store) {
  sortType_ = sortType;
  document_ = document;
  names_ = std::move(names);
  store_ = std::move(store);
  // Comes last because names_ reads document_, which is assigned above.
  txtSort_->setPlainText(JoinedSortLines(names_()));
}

// `left` holds the positions not yet taken, in ascending order. With the names A, B, A, C and the
// lines C, A, X, the line C takes position 3, A takes 0, and X takes nothing; 1 and 2 follow,
// giving 3, 0, 1, 2. Erasing a taken position lets a repeated name match its next record.
QList<int> frmSort::OrderByLines(const QStringList& names, const QString& text) {
  QList<int> left;
  for (int i = 0; i < names.size(); ++i) left << i;
  QList<int> order;
  for (const QString& line : TrimmedSortLines(text)) {
    if (line.isEmpty()) continue;
    const auto found = std::find_if(left.begin(), left.end(),
                                    [&](int index) { return names[index] == line; });
    // A line that equals no remaining name is passed over: editing a name here never renames a
    // record, it only sends that record to the end.
    if (found == left.end()) continue;
    order << *found;
    left.erase(found);
  }
  return order + left;
}

// Lines equal but for letter case are both kept: the order is by character
// codes alone, so nothing typed twice is lost.
QString frmSort::SortedLines(const QString& text, bool descending) {
  QStringList lines = TrimmedSortLines(text);
  lines.removeAll(QString());
  // This compare is case-sensitive, so capitals come before small letters: b, A, a, B becomes A,
  // B, a, b, and descending b, a, B, A.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const QString& a, const QString& b) { return a.compare(b) < 0; });
  if (descending) std::reverse(lines.begin(), lines.end());
  return JoinedSortLines(lines);
}

void frmSort::SortAscending() { txtSort_->setPlainText(SortedLines(txtSort_->toPlainText(), false)); }

void frmSort::SortDescending() { txtSort_->setPlainText(SortedLines(txtSort_->toPlainText(), true)); }

// The lines are matched against the list as it is now: a page may have
// added or deleted a record while the window was open.
void frmSort::Confirm() {
  // One pointer is enough, since the multi-day list leaves document_ null. Both are QPointers that
  // turn null when their object is destroyed; OK then just closes the window.
  if ((document_ || multiDayManager_) && store_) store_(OrderByLines(names_(), txtSort_->toPlainText()));
  close();
}

void frmSort::closeEvent(QCloseEvent* event) {
  // Confirm closes only after store_ has returned, so the function is not cleared while it runs.
  // Qt deletes the window later, and until then another Confirm finds nothing to store.
  document_ = nullptr;
  multiDayManager_ = nullptr;
  names_ = nullptr;
  store_ = nullptr;
  QWidget::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmSort)

}  // namespace OrvikEventManager2
