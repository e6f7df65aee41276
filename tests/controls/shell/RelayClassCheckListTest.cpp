/*
 * Checks how the relay class check list turns a selection of class ids into ticks and reads the
 * ticks back as a selection. One root on the relay fixture event serves the whole suite, while
 * each test gets a new check list from the control factory and counts its clicks. A test binds the
 * list to the root's data system, hands it a selection, and then compares the ticked rows, the
 * clicks and the selection read back. One test leaves out the data system to cover the unbound
 * list.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTemporaryDir>
#include <memory>

#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ctlRelayClassCheckList.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using namespace OrvikClient2;

// A root on the relay fixture event, whose relay classes are H21 and D21 in
// that table order.
class RelayCheckListRoot {
 public:
  RelayCheckListRoot() {
    // The root is started only if the event was copied; a failure of either step ends up in
    // Ready(), as a constructor cannot hold a gtest assertion that returns.
    ready_ = ClientSystemTest::CopyFixtureEvent(QStringLiteral("relay/event"), folder_.path()) &&
             ClientSystemTest::StartRoot(clientSystem_, folder_.path());
  }

  bool Ready() const { return ready_; }
  clsDataSystem* DataSystem() const { return clientSystem_.DataSystemObject(); }

 private:
  // The order of the members matters: they are destroyed from last to first, so the client system
  // ends before its folder, the texts and the home are taken away.
  TemporaryHome home_;
  InstalledTexts texts_;
  QTemporaryDir folder_;
  clsClientSystem clientSystem_;
  bool ready_ = false;
};

class RelayClassCheckListTest : public ::testing::Test {
 protected:
  // Starting a root is shared by the suite, so the tests must not change the event's data; the
  // check list and the click count are their own.
  static void SetUpTestSuite() { root_ = new RelayCheckListRoot; }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  void SetUp() override {
    // A failed assertion here keeps gtest from running the test body, which relies on both the
    // root and the list.
    ASSERT_TRUE(root_->Ready());
    checkList.reset(qobject_cast<ctlRelayClassCheckList*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlRelayClassCheckList"))));
    ASSERT_TRUE(checkList);
    QObject::connect(checkList.get(), &SelectionCheckList::Click, [this] { ++clicks; });
  }

  QListWidget& List() const {
    return *checkList->findChild<QListWidget*>(QStringLiteral("lstClass"));
  }
  QList<int> CheckedRows() const {
    QList<int> rows;
    for (int row = 0; row < List().count(); ++row)
      if (List().item(row)->checkState() == Qt::Checked) rows << row;
    return rows;
  }

  static RelayCheckListRoot* root_;
  std::unique_ptr<ctlRelayClassCheckList> checkList;
  int clicks = 0;
};

RelayCheckListRoot* RelayClassCheckListTest::root_ = nullptr;

TEST_F(RelayClassCheckListTest, ASelectionChecksItsRelayClassesAndReadsBackInTableOrder) {
  struct SelectionCase {
    const char* name;
    // None stands for the empty reference: every class.
    std::optional<QStringList> given;
    // The first two cases keep apart what is easily mixed up: no selection at all ticks rows 0 and
    // 1, while a selection that is there but empty ticks none.
    QList<int> checkedRows;
    QStringList read;
  };
  const SelectionCase cases[] = {
      {"every class", std::nullopt, {0, 1}, {"RELAY_CLASS_H21", "RELAY_CLASS_D21"}},
      {"an empty selection", QStringList{}, {}, {}},
      {"a removed class is skipped",
       QStringList{"RELAY_CLASS_D21", "RELAY_CLASS_Gone"},
       {1},
       {"RELAY_CLASS_D21"}},
      {"table order, not the given one",
       QStringList{"RELAY_CLASS_D21", "RELAY_CLASS_H21"},
       {0, 1},
       {"RELAY_CLASS_H21", "RELAY_CLASS_D21"}},
      {"an individual class is no relay class", QStringList{"CLASS_H21"}, {}, {}},
  };
  checkList->DataSet(root_->DataSystem());
  for (const SelectionCase& selectionCase : cases) {
    SCOPED_TRACE(selectionCase.name);
    // The list is reused from case to case, so the count starts again for each of them.
    clicks = 0;
    checkList->setSelectionTable(selectionCase.given
                                     ? std::make_shared<QStringList>(*selectionCase.given)
                                     : StyleSelection());
    ASSERT_EQ(List().count(), 2);
    EXPECT_EQ(List().item(0)->text(), QStringLiteral("H21"));
    EXPECT_EQ(List().item(1)->text(), QStringLiteral("D21"));
    EXPECT_EQ(CheckedRows(), selectionCase.checkedRows);
    // Ticking rows must not make one of them the current row.
    EXPECT_EQ(List().currentRow(), -1);
    // Only new ticks count. Going from two ticked classes to the empty selection is expected to
    // give 0 clicks, so the ticks that vanish are not reported.
    EXPECT_EQ(clicks, selectionCase.checkedRows.size()) << "each tick reaches the host";
    ASSERT_TRUE(checkList->SelectionTable());
    EXPECT_EQ(*checkList->SelectionTable(), selectionCase.read);
  }
}

TEST_F(RelayClassCheckListTest, SelectAllAndClearAllRaiseOneClickEach) {
  checkList->DataSet(root_->DataSystem());
  // Starts with nothing ticked, so that SelectAll has two rows to change and its single click
  // differs from the one click per tick of setSelectionTable.
  checkList->setSelectionTable(std::make_shared<QStringList>());
  clicks = 0;
  checkList->SelectAll();
  EXPECT_EQ(CheckedRows(), (QList<int>{0, 1}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(*checkList->SelectionTable(), (QStringList{"RELAY_CLASS_H21", "RELAY_CLASS_D21"}));
  clicks = 0;
  checkList->ClearAll();
  EXPECT_TRUE(CheckedRows().isEmpty());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(checkList->SelectionTable()->isEmpty());
}

TEST_F(RelayClassCheckListTest, WithoutADataSystemTheListStaysEmpty) {
  // A null selection means every class, but without a data system there are none to list. Reading
  // back still gives a table, an empty one, and not a null pointer.
  checkList->setSelectionTable(nullptr);
  EXPECT_EQ(List().count(), 0);
  EXPECT_EQ(clicks, 0);
  ASSERT_TRUE(checkList->SelectionTable());
  EXPECT_TRUE(checkList->SelectionTable()->isEmpty());
}

TEST_F(RelayClassCheckListTest, Screenshot) {
  checkList->DataSet(root_->DataSystem());
  checkList->setSelectionTable(std::make_shared<QStringList>(QStringList{"RELAY_CLASS_D21"}));
  checkList->resize(200, 120);
  checkList->show();
  EXPECT_TRUE(SaveWindowScreenshot(*checkList, QStringLiteral("ctlRelayClassCheckList")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
