/*
 * Lists a document's classes in a grid and starts the actions on them. The page base supplies the
 * grid, the selection and the loaded state; this class fills the rows and handles adding,
 * deleting, sorting and opening. The refresh is tied to the document's ClassListChanged signal,
 * and no action here redraws the grid itself. Record positions count from 1, and 0 means that
 * there is no current record.
 */
#include "eventmanager/classes/ctlSingleEventClass.h"

#include "client/data/clsManagerClass.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ViewGrid.h"
#include "eventmanager/classes/ManagerNames.h"
#include "eventmanager/classes/frmManagerClassEdit.h"
#include "eventmanager/classes/frmSort.h"
#include "eventmanager/document/clsSingleEventManager.h"

namespace OrvikEventManager2 {

namespace {

const QString kClassPageTimeFormat = QStringLiteral("h\\:nn\\:ss");
const QString kClassPageNoTime = QStringLiteral("-:--:--");
constexpr Qt::Alignment kClassPageRight = Qt::AlignRight;

}  // namespace

// The class page's own whole settings; a page that lists the classes its own
// way offers settings of its own instead.
ctlSingleEventClass::ctlSingleEventClass(QWidget* parent)
    : ctlSingleEventClass(parent, QStringLiteral("ctlSingleEventClass")) {
  // Only this constructor adds the settings; the one it delegates to sets up the bare page, so a
  // page deriving through that one starts without these buttons.
  AddWholeLabel(780);
  AddWholeButton(kWholeLimit, "RES_WHOLE_SETTING_LIMIT", 1080,
                 [this] { ShowValueWindow(QStringLiteral("frmTimeLimit")); });
  AddWholeButton(kWholeQualify, "RES_WHOLE_SETTING_QUALIFY", 1560,
                 [this] { ShowValueWindow(QStringLiteral("frmQualifyCount")); });
  AddWholeButton(kWholePrize, "RES_WHOLE_SETTING_PRIZE", 2040,
                 [this] { ShowValueWindow(QStringLiteral("frmPrizeCount")); });
  // Enabled with the classes, but the winning times open only once a course exists.
  AddWholeButton(kWholeWinningTime, "RES_WINNING_TIME", 2520, [this] {
    // Tested at each click, so a course added later counts without rebuilding the button. Loaded()
    // stands first to keep Document() from being used when nothing is loaded.
    if (Loaded() && Document()->CourseTable().Count() > 0) ShowValueWindow(QStringLiteral("frmWinningTime"));
  });
}

ctlSingleEventClass::ctlSingleEventClass(QWidget* parent, const QString& routine)
    : ManagerListPage(parent, routine, "RES_CLASS_DATA") {
  setObjectName(routine);
  Grid()->setObjectName(QStringLiteral("grdClass"));
}

void ctlSingleEventClass::ListenToDocument() {
  connect(Document(), &clsSingleEventManager::ClassListChanged, this,
          [this] { Run("ClassListChanged", [this] { RefreshWhenActive(); }); });
}

int ctlSingleEventClass::RecordCount() const {
  return Document() ? Document()->ClassTable().Count() : 0;
}

void ctlSingleEventClass::FillGrid() {
  // Unlike RecordCount, this needs a document to be set. The small view has five columns and the
  // full one seven; widths, headers and the early continue in the row loop have to agree on that.
  OrvikClientCtrl2::ViewGrid& grid = *Grid();
  if (SmallView()) {
    grid.SetColumns({1290, 1050, 900, 1110, 1110});
    grid.SetHeaderTexts({"RES_CLIENT_CONTROL_CLASS_NAME", "RES_CLIENT_COURSE",
                         "RES_WINDOW_PRIZE_COUNT", "RES_WINDOW_LIMIT_TIME", "RES_WINNING_TIME"});
  } else {
    grid.SetColumns({1290, 1050, 900, 1110, 1110, 900, 1110});
    grid.SetHeaderTexts({"RES_CLIENT_CONTROL_CLASS_NAME", "RES_CLIENT_COURSE",
                         "RES_WINDOW_PRIZE_COUNT", "RES_WINDOW_LIMIT_TIME", "RES_WINNING_TIME",
                         "RES_WINDOW_QUALIFY_COUNT", "RES_FINISH_LIMIT"});
  }
  for (int column = 2; column < grid.columnCount(); ++column)
    grid.SetColumnAlignment(column, kClassPageRight);
  int row = 0;
  for (const auto& record : Document()->ClassTable()) {
    // Raised before the first use, so the first class lands in row 1.
    ++row;
    grid.SetText(row, 0, record->ClassName());
    grid.SetText(row, 1, record->CourseName());
    grid.SetText(row, 2, QString::number(record->PrizeCount()));
    grid.SetText(row, 3, record->LimitTimeToString(kClassPageTimeFormat, kClassPageNoTime));
    grid.SetText(row, 4, record->WinningTimeToString(kClassPageTimeFormat, kClassPageNoTime));
    if (SmallView()) continue;
    // A qualify count of 0 shows as a dash, whereas a prize count of 0 shows as 0.
    grid.SetText(row, 5, record->QualifyCount() == 0 ? QStringLiteral("-")
                                                     : QString::number(record->QualifyCount()));
    grid.SetText(row, 6, record->FinishTimeLimitToString(kClassPageTimeFormat, kClassPageNoTime));
  }
}

void ctlSingleEventClass::AddNew() {
  if (!Loaded()) return;
  const QString name = AskNewName("RES_NEW_CLASS_INPUT_MESSAGE");
  if (name.isEmpty()) return;
  // The lambda tells the name check which field to compare; a taken name ends the action with no
  // class created.
  if (ManagerNames::NameTaken(Document()->ClassTable(), name,
                              [](const OrvikClient2::clsManagerClass& record) { return record.ClassName(); }))
    return;
  Document()->CreateNewClass(name);
}

// The class's entries stay in the entry list, still naming it.
void ctlSingleEventClass::DeleteCurrent() {
  const int position = CurrentRecord();
  if (position == 0) return;
  ClassTableType& table = Document()->ClassTable();
  // The position was read before the question and is used again for the removal, so the table must
  // not change in between.
  if (!ConfirmDelete(table.Item(position)->ClassName())) return;
  table.Remove(position);
  // The notice follows the removal, so whoever reacts to it finds the class already gone.
  Document()->NoticeClassDataChanged();
}

void ctlSingleEventClass::ShowSortWindow() {
  // Sorting concerns the whole list, so a loaded document is enough and no current record is asked
  // for.
  if (!Loaded()) return;
  auto* window = new frmSort(Document()->MainFormObject());
  window->InitByClassList(Document());
  Common::basCommonFunction::ShowFormModeless(Document()->MainFormObject(), window);
}

void ctlSingleEventClass::OpenCurrent() {
  const int position = CurrentRecord();
  if (position == 0) return;
  auto* dialog = new frmManagerClassEdit(Document()->MainFormObject());
  // The dialog gets its class first, so it is not shown without one.
  dialog->DataSet(Document(), Document()->ClassTable().Item(position));
  Common::basCommonFunction::ShowFormModeless(Document()->MainFormObject(), dialog);
}

ORVIK_REGISTER_CONTROL(ctlSingleEventClass)

}  // namespace OrvikEventManager2
