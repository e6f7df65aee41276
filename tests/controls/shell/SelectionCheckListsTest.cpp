/*
 * Runs one table of cases over a family of check list controls bound to a shared sample event, and
 * checks which rows a selection checks, what is read back and how many clicks reach the host. The
 * event is opened once for the suite, and each test makes new controls through Make, which also
 * sets the click counter to zero. The expected rows rest on the sample event plus the categories
 * added while it is opened, so a change to either must be matched in the table. The remaining
 * tests cover enabling, height and screenshots.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ctlInterPointCheckList.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using namespace OrvikClient2;

// The sample event (without its relays) opened by a root node, its competitors 101 to 103 given
// the categories Elite, Veteran, Junior and Open (in that table order).
class CheckListEventRoot {
 public:
  // An early return leaves ready_ false, so a failed copy or start is reported by the fixture's
  // SetUp instead of here, where no test could fail cleanly.
  CheckListEventRoot() {
    if (TestSupport::CopyDemoEventWithoutRelays(folder_.path()).isEmpty()) return;
    if (!ClientSystemTest::StartRoot(clientSystem_, folder_.path())) return;
    clsChangesData& changes = *clientSystem_.DataSystemObject()->ChangesDataObject();
    changes.AddRunnerCategoryEdit(QStringLiteral("RUNNER_101"),
                                  {QStringLiteral("Elite"), QStringLiteral("Veteran")});
    changes.AddRunnerCategoryEdit(QStringLiteral("RUNNER_102"), {QStringLiteral("Junior")});
    changes.AddRunnerCategoryEdit(QStringLiteral("RUNNER_103"), {QStringLiteral("Open")});
    changes.FlashStock();
    // Runner 101 brings two categories and runners 102 and 103 one each, which makes the four
    // waited for. Tests may rely on all of them once ready_ is true.
    ready_ = TestSupport::WaitFor([this] { return MainData().CategoryDataTable()->Count() == 4; });
  }

  bool Ready() const { return ready_; }
  clsDataSystem* DataSystem() const { return clientSystem_.DataSystemObject(); }
  const clsMainData& MainData() const { return *DataSystem()->MainDataObject(); }

 private:
  // Members are built in this order and destroyed in reverse, so the home, the texts and the event
  // folder exist before the client system and outlast it.
  TemporaryHome home_;
  InstalledTexts texts_;
  QTemporaryDir folder_;
  clsClientSystem clientSystem_;
  bool ready_ = false;
};

// One check list of the family and what the sample event gives it: its rows;
// a selection naming its second and fourth records (last first) and an
// identity the event does not hold; the rows that selection checks and the
// selection read back.
struct CheckListMember {
  const char* className;
  const char* listName;
  // Make passes this on only to a ctlInterPointCheckList; for the other controls it has no effect.
  bool addFinish;
  QStringList rows;
  QStringList given;
  // Zero-based and in row order, whatever the order of the identities in given.
  QList<int> checkedRows;
  QStringList read;
  // SelectAll and ClearAll raise one Click of their own, the rows' held back.
  bool clickOnce;
};

// Must stay above kCheckListMembers, which copies it: objects of one source file are initialised
// in the order of their definitions, so a later list would be copied before it is built.
const QStringList kSampleClubs{QStringLiteral("Helsingin Suunnistajat"),
                               QStringLiteral("IFK Lidingo"),
                               QStringLiteral("OK Linne"),
                               QStringLiteral("SK Praha"),
                               QStringLiteral("みちの会"),
                               QStringLiteral("京葉OLクラブ"),
                               QStringLiteral("北山走友会"),
                               QStringLiteral("大阪OLC"),
                               QStringLiteral("東京OLクラブ"),
                               QStringLiteral("東北大学OLC")};

// Some tests pick entries by index: 0 is the class list and 3 the point list with the finish. New
// entries belong at the end, or those indexes must follow.
const CheckListMember kCheckListMembers[] = {
    {"ctlClassCheckList",
     "lstClass",
     false,
     {"M21E", "W21E", "M40", "W40", "M60", "W60", "M16", "W16", "S60", "Open E"},
     {"CLASS_W40", "CLASS_NONE", "CLASS_W21E"},
     {1, 3},
     {"CLASS_W21E", "CLASS_W40"},
     true},
    {"ctlCourseCheckList",
     "lstCourse",
     false,
     {"A", "B", "C", "D", "E", "Emit"},
     {"COURSE_D", "COURSE_Z", "COURSE_B"},
     {1, 3},
     {"COURSE_B", "COURSE_D"},
     true},
    {"ctlInterPointCheckList",
     "lstInterPoint",
     false,
     {"Radio 1", "Radio 2"},
     {"FINISH_POINT", "POINT_Radio 3", "POINT_Radio 2"},
     {1},
     {"POINT_Radio 2"},
     false},
    {"ctlInterPointCheckList",
     "lstInterPoint",
     true,
     {"Radio 1", "Radio 2", "Finish"},
     {"FINISH_POINT", "POINT_Radio 3", "POINT_Radio 2"},
     {1, 2},
     {"POINT_Radio 2", "FINISH_POINT"},
     false},
    {"ctlCategoryCheckList",
     "lstCategory",
     false,
     {"Elite", "Veteran", "Junior", "Open"},
     {"CATEGORY_Open", "CATEGORY_Masters", "CATEGORY_Veteran"},
     {1, 3},
     {"CATEGORY_Veteran", "CATEGORY_Open"},
     true},
    // Club names are found without regard to letter case and read back as listed.
    {"ctlClubCheckList",
     "lstClub",
     false,
     kSampleClubs,
     {"sk praha", "No Such Club", "IFK Lidingo"},
     {1, 3},
     {"IFK Lidingo", "SK Praha"},
     true},
};

// Two entries share the class name ctlInterPointCheckList, so the finish suffix is what tells them
// apart in a failure trace.
std::string CheckListCaseName(const CheckListMember& member) {
  return std::string(member.className) + (member.addFinish ? " with the finish" : "");
}

QStringList ListRows(const QListWidget& list) {
  QStringList rows;
  for (int row = 0; row < list.count(); ++row) rows << list.item(row)->text();
  return rows;
}

QList<int> CheckedListRows(const QListWidget& list) {
  QList<int> rows;
  for (int row = 0; row < list.count(); ++row)
    if (list.item(row)->checkState() == Qt::Checked) rows << row;
  return rows;
}

StyleSelection SelectionOf(const QStringList& identities) {
  return std::make_shared<QStringList>(identities);
}

// Where the operator clicks to check or uncheck a row.
QPoint CheckMarkOf(const QListWidget& list, int row) {
  // Asks the list's own style where the check box lies, so the click lands on it under whatever
  // style the test runs with.
  QStyleOptionViewItem option;
  option.initFrom(&list);
  // visualItemRect gives viewport coordinates, so the resulting point must be clicked on the
  // viewport and not on the list widget itself.
  option.rect = list.visualItemRect(list.item(row));
  option.text = list.item(row)->text();
  option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator;
  return list.style()
      ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list)
      .center();
}

class SelectionCheckListsTest : public ::testing::Test {
 protected:
  // One event serves all tests of the suite, so a test must not change its data.
  static void SetUpTestSuite() { event_ = new CheckListEventRoot; }
  static void TearDownTestSuite() {
    delete event_;
    event_ = nullptr;
  }
  // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
  // half-opened event.
  void SetUp() override { ASSERT_TRUE(event_->Ready()); }

  // A member made by its program name, bound to the sample event, counting its clicks.
  std::unique_ptr<SelectionCheckList> Make(const CheckListMember& member, bool bind = true) {
    // The control is made without a parent, so the returned pointer is its sole owner.
    std::unique_ptr<SelectionCheckList> checkList(qobject_cast<SelectionCheckList*>(
        ControlFactory::Create(ControlFactory::ProgramName(QLatin1String(member.className)))));
    if (!checkList) {
      ADD_FAILURE() << member.className << " is not registered";
      return checkList;
    }
    // The cast above accepts any control of the family; comparing the full class name also catches
    // a program name that leads to the wrong sibling.
    EXPECT_EQ(QLatin1String(checkList->metaObject()->className()),
              QLatin1String("OrvikClientCtrl2::") + QLatin1String(member.className));
    if (auto* points = qobject_cast<ctlInterPointCheckList*>(checkList.get()))
      points->setAddFinish(member.addFinish);
    // Binding comes after the finish option is set and before the click handler is attached, so a
    // click raised by DataSet itself would not be counted.
    if (bind) checkList->DataSet(event_->DataSystem());
    clicks = 0;
    QObject::connect(checkList.get(), &SelectionCheckList::Click, [this] { ++clicks; });
    return checkList;
  }
  static QListWidget& List(const SelectionCheckList& checkList, const CheckListMember& member) {
    return *checkList.findChild<QListWidget*>(QLatin1String(member.listName));
  }

  static CheckListEventRoot* event_;
  int clicks = 0;
};

CheckListEventRoot* SelectionCheckListsTest::event_ = nullptr;

// For the class list the given identities are W40, an unknown one and W21E: rows 3 and 1 become
// checked, two clicks are raised, and the selection reads back as W21E, W40.
TEST_F(SelectionCheckListsTest,
       ASelectionChecksTheRowsOfTheIdentitiesItHoldsAndReadsBackInRowOrder) {
  for (const CheckListMember& member : kCheckListMembers) {
    SCOPED_TRACE(CheckListCaseName(member));
    auto checkList = Make(member);
    ASSERT_TRUE(checkList);
    const QListWidget& list = List(*checkList, member);
    checkList->setSelectionTable(SelectionOf(member.given));
    EXPECT_EQ(ListRows(list), member.rows);
    EXPECT_EQ(CheckedListRows(list), member.checkedRows) << "the unknown identity is skipped";
    // Checking rows through a selection must not make one of them the current row.
    EXPECT_EQ(list.currentRow(), -1);
    // This holds for members with clickOnce too: that flag covers SelectAll and ClearAll, not a
    // selection that is written.
    EXPECT_EQ(clicks, member.checkedRows.size()) << "each row checked reaches the host";
    ASSERT_TRUE(checkList->SelectionTable());
    EXPECT_EQ(*checkList->SelectionTable(), member.read);

    // An empty selection is not the same as a null one: empty checks nothing, while null checks
    // every row.
    checkList->setSelectionTable(SelectionOf({}));
    EXPECT_EQ(ListRows(list), member.rows) << "the rows are built again";
    EXPECT_TRUE(CheckedListRows(list).isEmpty());
    EXPECT_TRUE(checkList->SelectionTable()->isEmpty());
  }
}

TEST_F(SelectionCheckListsTest, NoSelectionChecksEveryRowAndReadsBackEveryIdentity) {
  for (const CheckListMember& member : kCheckListMembers) {
    SCOPED_TRACE(CheckListCaseName(member));
    auto checkList = Make(member);
    ASSERT_TRUE(checkList);
    checkList->setSelectionTable(nullptr);
    EXPECT_EQ(CheckedListRows(List(*checkList, member)).size(), member.rows.size());
    EXPECT_EQ(checkList->SelectionTable()->size(), member.rows.size());
  }
  // The finish counts as a row of its own here, and its identity comes last, after the points.
  auto points = Make(kCheckListMembers[3]);
  points->setSelectionTable(nullptr);
  EXPECT_EQ(*points->SelectionTable(),
            (QStringList{"POINT_Radio 1", "POINT_Radio 2", "FINISH_POINT"}));
}

// Without a data system there are no rows to build, so even the null selection gives no rows and
// no clicks, and reads back as an empty table, not as null.
TEST_F(SelectionCheckListsTest, BeforeDataSetASelectionLeavesTheListEmpty) {
  for (const CheckListMember& member : kCheckListMembers) {
    SCOPED_TRACE(CheckListCaseName(member));
    auto checkList = Make(member, false);
    ASSERT_TRUE(checkList);
    checkList->setSelectionTable(nullptr);
    EXPECT_EQ(List(*checkList, member).count(), 0);
    EXPECT_EQ(clicks, 0);
    ASSERT_TRUE(checkList->SelectionTable());
    EXPECT_TRUE(checkList->SelectionTable()->isEmpty());
  }
}

TEST_F(SelectionCheckListsTest, SelectAllAndClearAllRaiseOneClickOrOnePerChangedRow) {
  for (const CheckListMember& member : kCheckListMembers) {
    SCOPED_TRACE(CheckListCaseName(member));
    auto checkList = Make(member);
    ASSERT_TRUE(checkList);
    checkList->setSelectionTable(SelectionOf(member.given));
    const QListWidget& list = List(*checkList, member);
    // A control without clickOnce clicks once per row that changes. The point list with the finish
    // has three rows, two of them checked, so SelectAll gives one click and the following ClearAll
    // three.
    const int unchecked = static_cast<int>(member.rows.size() - member.checkedRows.size());

    // Writing the selection above has already raised clicks, so the count starts again here.
    clicks = 0;
    checkList->SelectAll();
    EXPECT_EQ(CheckedListRows(list).size(), member.rows.size());
    EXPECT_EQ(clicks, member.clickOnce ? 1 : unchecked);

    clicks = 0;
    checkList->ClearAll();
    EXPECT_TRUE(CheckedListRows(list).isEmpty());
    EXPECT_TRUE(checkList->SelectionTable()->isEmpty());
    EXPECT_EQ(clicks, member.clickOnce ? 1 : static_cast<int>(member.rows.size()));
  }
}

TEST_F(SelectionCheckListsTest, AnOperatorsCheckRaisesClickAndChangesTheSelection) {
  for (const CheckListMember& member : kCheckListMembers) {
    SCOPED_TRACE(CheckListCaseName(member));
    auto checkList = Make(member);
    ASSERT_TRUE(checkList);
    // The control needs a size and must be shown, so that row 1 has a place in the viewport where
    // the mouse can hit its check mark.
    checkList->resize(300, 200);
    checkList->show();
    checkList->setSelectionTable(SelectionOf({}));
    QListWidget& list = List(*checkList, member);
    clicks = 0;
    ClickWidgetAt(list.viewport(), CheckMarkOf(list, 1));
    EXPECT_EQ(CheckedListRows(list), QList<int>{1});
    EXPECT_EQ(clicks, 1);

    // The space bar on the current row checks it too.
    list.setCurrentRow(0);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // sendEvent delivers the key before it returns, so the checks below need no wait.
    QApplication::sendEvent(&list, &space);
    EXPECT_EQ(CheckedListRows(list), (QList<int>{0, 1}));
    // One click from the mouse and one from the key; making row 0 current adds none.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(checkList->SelectionTable()->size(), 2);
  }
}

TEST_F(SelectionCheckListsTest, EnabledActsOnTheList) {
  auto checkList = Make(kCheckListMembers[0]);
  ASSERT_TRUE(checkList);
  checkList->setEnabled(false);
  EXPECT_FALSE(checkList->Enabled());
  EXPECT_FALSE(List(*checkList, kCheckListMembers[0]).isEnabled());
  checkList->setEnabled(true);
  EXPECT_TRUE(checkList->Enabled());
}

TEST_F(SelectionCheckListsTest, TheControlTakesTheHeightOfTheWholeRowsItsListShows) {
  auto checkList = Make(kCheckListMembers[0]);
  ASSERT_TRUE(checkList);
  checkList->setSelectionTable(nullptr);
  const QListWidget& list = List(*checkList, kCheckListMembers[0]);
  // The height of a row can be asked only once rows exist, which is why the selection is written
  // first.
  const int rowHeight = list.sizeHintForRow(0);
  const int frame = 2 * list.frameWidth();
  checkList->show();
  // Half a row too much is asked for and must be cut off. With a row of 20 and a frame of 2
  // pixels, a request of 92 leaves a height of 82.
  checkList->resize(240, frame + 4 * rowHeight + rowHeight / 2);
  EXPECT_EQ(checkList->height(), frame + 4 * rowHeight);
  EXPECT_EQ(list.geometry(), checkList->rect());
  clicks = 0;
  // A height that already fits whole rows is kept as it is, and the new width is taken over by the
  // list.
  checkList->resize(260, frame + 2 * rowHeight);
  EXPECT_EQ(checkList->height(), frame + 2 * rowHeight);
  EXPECT_EQ(list.width(), 260);
  EXPECT_EQ(clicks, 0);
}

TEST_F(SelectionCheckListsTest, Screenshots) {
  for (const CheckListMember& member : kCheckListMembers) {
    SCOPED_TRACE(CheckListCaseName(member));
    auto checkList = Make(member);
    ASSERT_TRUE(checkList);
    checkList->setSelectionTable(SelectionOf(member.given));
    checkList->resize(260, 220);
    checkList->show();
    // The suffix keeps the two pictures of ctlInterPointCheckList from sharing a name.
    EXPECT_TRUE(SaveWindowScreenshot(
        *checkList, QLatin1String(member.className) +
                        (member.addFinish ? QStringLiteral("_finish") : QString())));
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
