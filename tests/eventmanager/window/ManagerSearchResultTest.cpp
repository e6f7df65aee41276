#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <functional>
#include <vector>

#include "client/entities/clsManagerRunner.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "eventmanager/window/frmManagerSearchResult.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/eventmanager/SingleEventTestSupport.h"

namespace OrvikEventManager2::SearchResultTestFakes {

// An entry editor as the registry will hold it: it shows one entry and
// tells which by ManagerRunner. In a named namespace, as the real editor
// class of the same name may share a unity batch with this file and the
// meta-object code names the class by its enclosing namespaces.
class frmEditEntry : public QWidget {
  Q_OBJECT

 public:
  // A top-level window without a parent, which the test owns on its stack. It counts as shown but
  // never appears on the screen.
  explicit frmEditEntry(std::shared_ptr<OrvikClient2::clsManagerRunner> runner)
      : QWidget(nullptr, Qt::Window), runner_(std::move(runner)) {
    setAttribute(Qt::WA_DontShowOnScreen);
  }
  // Q_INVOKABLE makes it callable by name through the meta-object, so a caller can ask for the
  // entry without knowing this type.
  Q_INVOKABLE std::shared_ptr<OrvikClient2::clsManagerRunner> ManagerRunner() const { return runner_; }

 private:
  // Shared, so the entry lives at least as long as the editor that shows it.
  std::shared_ptr<OrvikClient2::clsManagerRunner> runner_;
};

}  // namespace OrvikEventManager2::SearchResultTestFakes

namespace OrvikEventManager2 {
namespace {

using OrvikClient2::clsManagerRunner;
using RunnerPointer = frmManagerSearchResult::RunnerPointer;

using SearchResultTestFakes::frmEditEntry;

class ManagerSearchResultTest : public Testing::SingleEventTest {
 protected:
  void SetUp() override {
    SingleEventTest::SetUp();
    ASSERT_TRUE(document.LoadData());
    // The tests use the entries at positions 1 to 3, so a shorter list would make them
    // meaningless.
    ASSERT_GE(document.RunnerTable().Count(), 3);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
  }
  void TearDown() override {
    // Goes before the base class tears down, while the document it was given is still there.
    // Deleting null is harmless for a test that opened nothing.
    delete search;
    SingleEventTest::TearDown();
  }
  RunnerPointer Runner(int position) { return document.RunnerTable().Item(position); }
  void Open(const QList<RunnerPointer>& runners) {
    search = new frmManagerSearchResult(&window);
    // Without this, closing would delete the window and leave search dangling, both for the checks
    // after a close and for the delete in TearDown.
    search->setAttribute(Qt::WA_DeleteOnClose, false);
    search->setAttribute(Qt::WA_DontShowOnScreen);
    search->DataSet(&document, runners);
    search->show();
    // Lets the layout finish, since the click helpers need the final cell rectangles.
    QCoreApplication::processEvents();
  }
  QString Cell(int row, int column) const { return search->Table().Text(row, column); }
  void DoubleClickRow(int row) {
    OrvikClientCtrl2::ModelGrid* grid = search->Grid();
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
    // grid. Column 3 holds the runner's name.
    const QRect cell = grid->visualRect(grid->model()->index(row, 3));
    DoubleClickWidgetAt(grid->viewport(), cell.center());
  }

  frmManagerSearchResult* search = nullptr;
};

TEST_F(ManagerSearchResultTest, ShowsEachEntryOfTheListInItsOrderAndFollowsTheStartList) {
  const RunnerPointer first = Runner(1);
  const RunnerPointer second = Runner(2);
  const RunnerPointer third = Runner(3);
  first->setStartNumber(7);
  second->setStartNumber(1234);
  second->setStartListStartTime(OrvikClient2::kNoTime);
  // Times are counted in days: 9/24, 5/1440 and 3/86400 make 9:05:03. The 10 whole days in front
  // must not show in the cell.
  third->setStartListStartTime(10.0 + 9.0 / 24 + 5.0 / 1440 + 3.0 / 86400);
  // Not in start list order, so the rows prove that the given order is kept: second is row 1,
  // first is row 2, third is row 3.
  Open({second, first, third});

  ASSERT_EQ(search->Table().rowCount(), 4);
  struct Case {
    int row;
    int column;
    QString text;
  };
  // Numbers are filled up to three digits, so 7 becomes (007), while 1234 keeps its four.
  const std::vector<Case> cases{
      {0, 0, Common::basCommonFunction::GetResourceText("RES_CLIENT_CONTROL_START_NUMBER")},
      {1, 0, QStringLiteral("(1234)")},
      {2, 0, QStringLiteral("(007)")},
      // No start time leaves the cell empty.
      {1, 2, QString()},
      {3, 2, QStringLiteral("9:05:03")},
      {2, 1, first->ClassName()},
      {2, 3, first->RunnerName1()},
      {2, 4, first->ClubName1()},
      {2, 5, first->CourseName()},
  };
  for (const Case& each : cases)
    EXPECT_EQ(Cell(each.row, each.column), each.text) << each.row << "," << each.column;
  EXPECT_TRUE(search->Table().data(search->Table().index(1, 0), Qt::TextAlignmentRole)
                  .value<Qt::Alignment>()
                  .testFlag(Qt::AlignRight));

  // An edited name shows once the document reports it; the list stays the same entries.
  const QString shownName = Cell(2, 3);
  first->setRunnerName1(QStringLiteral("Renamed Runner"));
  // The table still shows the old name, as setting it on the entry alone doesn't refresh the cell.
  EXPECT_EQ(Cell(2, 3), shownName);
  document.NoticeRunnerDataChanged();
  EXPECT_EQ(Cell(2, 3), QStringLiteral("Renamed Runner"));
  EXPECT_EQ(search->Table().rowCount(), 4);
}

TEST_F(ManagerSearchResultTest, AnEmptyListShowsOneEmptyRowThatOpensNothing) {
  Open({});
  // The heading and one blank row, which has no entry behind it for a double-click to open.
  ASSERT_EQ(search->Table().rowCount(), 2);
  for (int column = 0; column < 6; ++column) EXPECT_TRUE(Cell(1, column).isEmpty());
  DoubleClickRow(1);
  EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(ManagerSearchResultTest, ADoubleClickBringsTheOpenEditorOfTheStartNumberForward) {
  const RunnerPointer first = Runner(1);
  const RunnerPointer second = Runner(2);
  Open({first, second});
  // An editor of another entry with the same start number counts as the entry's.
  auto sameNumber = std::make_shared<clsManagerRunner>(*first);
  // Holds a copy of the first entry, so comparing pointers would miss it and only the start number
  // can match.
  frmEditEntry editor(sameNumber);
  frmEditEntry other(second);
  editor.show();
  other.show();

  struct Case {
    const char* what;
    int row;
    // The editor brought forward; nullptr for none.
    frmEditEntry* forward;
  };
  const std::vector<Case> cases{
      {"the heading row opens nothing", 0, nullptr},
      {"an entry's open editor, matched by start number", 1, &editor},
      {"the same entry again", 1, &editor},
      {"the other entry's editor", 2, &other},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Both are minimised again in each case, so a restored window can only come from this
    // double-click.
    editor.showMinimized();
    other.showMinimized();
    DoubleClickRow(each.row);
    // For the heading row forward is null, which differs from both addresses, so both windows must
    // stay minimised.
    EXPECT_EQ(editor.isMinimized(), each.forward != &editor);
    EXPECT_EQ(other.isMinimized(), each.forward != &other);
    EXPECT_TRUE(prompt.Records().isEmpty()) << "no new editor is asked for";
  }
  EXPECT_EQ(frmManagerSearchResult::OpenEntryEditor(first->StartNumber()), &editor);
  EXPECT_EQ(frmManagerSearchResult::OpenEntryEditor(second->StartNumber()), &other);

  // Without an open editor the registry makes the entry editor, owned by the
  // main window and given the document and the entry.
  other.close();
  DoubleClickRow(2);
  EXPECT_TRUE(prompt.Records().isEmpty());
  // The closed editor still exists on the stack but no longer counts as open, so the lookup finds
  // the new window.
  QWidget* opened = frmManagerSearchResult::OpenEntryEditor(second->StartNumber());
  ASSERT_NE(opened, nullptr);
  EXPECT_NE(opened, &other);
  EXPECT_EQ(opened->parentWidget(), &window);
  EXPECT_EQ(opened->findChild<QLineEdit*>(QStringLiteral("txtData0"))->text(), second->RunnerName1());
  opened->close();
}

TEST_F(ManagerSearchResultTest, TheSelectionStaysOneWholeRow) {
  Open({Runner(1), Runner(2), Runner(3)});
  OrvikClientCtrl2::ModelGrid* grid = search->Grid();
  QItemSelectionModel* selection = grid->selectionModel();
  const auto click = [&](int row, int column) {
    ClickWidgetAt(grid->viewport(), grid->visualRect(grid->model()->index(row, column)).center());
  };
  // Makes row 2 the current row. The six selected indexes are its six columns, although one cell
  // was clicked.
  click(2, 4);
  EXPECT_EQ(selection->selectedRows().size(), 1);
  EXPECT_EQ(selection->currentIndex().row(), 2);
  EXPECT_EQ(selection->selectedIndexes().size(), 6);
  // A selection stretched over rows comes back to the current row.
  selection->select(QItemSelection(grid->model()->index(1, 0), grid->model()->index(3, 5)),
                    QItemSelectionModel::Select);
  // select() doesn't move the current index, so of the rows 1 to 3 just added, row 2 is the one
  // that stays.
  ASSERT_EQ(selection->selectedRows().size(), 1);
  EXPECT_EQ(selection->selectedRows().front().row(), 2);
}

TEST_F(ManagerSearchResultTest, ClosingGivesTheFocusBackToTheMainWindowAndLetsGoOfTheDocument) {
  // The main window's focus is elsewhere before the search window closes.
  auto* field = new QLineEdit(&window);
  // A child added to a window that is already visible stays hidden until it is shown itself.
  field->show();
  field->setFocus();
  ASSERT_EQ(window.focusWidget(), field);
  Open({Runner(1), Runner(2)});
  search->close();
  QCoreApplication::processEvents();
  // focusWidget gives the window's own focus holder, so the check doesn't depend on which window
  // is active.
  EXPECT_EQ(window.focusWidget(), &window);
  // Later notices of the document reach the closed window no more.
  const QString before = Cell(1, 3);
  Runner(1)->setRunnerName1(QStringLiteral("After Close"));
  document.NoticeRunnerDataChanged();
  // The table can still be read, as Open keeps the closed window from being deleted.
  EXPECT_EQ(Cell(1, 3), before);
}

TEST_F(ManagerSearchResultTest, ScreenshotsWithTwoAndWithFiftyEntries) {
  Open({Runner(1), Runner(2)});
  EXPECT_TRUE(SaveWindowScreenshot(*search, QStringLiteral("ManagerSearchResult-2")));
  // Deleted here because Open overwrites the pointer, and TearDown would then delete only the
  // second window.
  delete search;

  // Takes up to 50 different entries, then repeats them from the first. With 3 entries the list
  // goes on 1, 2, 3, 1, 2 until it holds 50.
  QList<RunnerPointer> runners;
  for (int position = 1; position <= document.RunnerTable().Count() && runners.size() < 50; ++position)
    runners.append(Runner(position));
  while (runners.size() < 50) runners.append(runners[runners.size() % document.RunnerTable().Count()]);
  Open(runners);
  // Fifty entries and the heading row. Repeated entries get rows of their own.
  EXPECT_EQ(search->Table().rowCount(), 51);
  search->resize(search->width(), search->height() * 2);
  QCoreApplication::processEvents();
  EXPECT_TRUE(SaveWindowScreenshot(*search, QStringLiteral("ManagerSearchResult-50")));
}

}  // namespace
}  // namespace OrvikEventManager2

#include "ManagerSearchResultTest.moc"
