/*
 * Checks when a rebuilt selector keeps its position, when it falls back to the first item, and how
 * often it clicks. The first two tests drive the rule through a small subclass whose names the
 * test sets and which logs the chosen name at each click. The last test runs the relay class
 * selector on a desk node while changes are replayed on the root, and logs its clicks and the data
 * system's finish event in one list so that their order can be compared.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "client/data/clsDataSystem.h"
#include "client/entities/clsRelayClassData.h"
#include "controls/relayviews/RebuiltListCombo.h"
#include "controls/relayviews/ctlRelayClassCombo.h"
#include "controls/relayviews/RelayViewsTestSupport.h"

namespace OrvikClientCtrl2 {
namespace {

// The rebuild rule over a list that the test sets.
class ListCombo : public RebuiltListCombo {
 public:
  ListCombo() : RebuiltListCombo(QStringLiteral("cboList"), nullptr) {}
  void RebuildFrom(const QStringList& names) {
    // The names go in before the rebuild, because the click it raises looks the chosen name up in
    // names_.
    names_ = names;
    Rebuild();
  }
  QStringList clicked;

 private:
  QStringList SourceNames() const override { return names_; }
  void RaiseClick() override {
    // Positions count from 1 and the list from 0, so position 3 reads index 2; position 0, nothing
    // selected, is logged as "-".
    clicked << (SelectedPosition() > 0 ? names_.at(SelectedPosition() - 1) : QStringLiteral("-"));
  }
  QStringList names_;
};

QStringList Names(int count) {
  QStringList names;
  for (int index = 1; index <= count; ++index) names << QStringLiteral("C%1").arg(index);
  return names;
}

TEST(RebuiltListComboTest, ARebuildKeepsThePositionOrTakesTheFirstAndClicksOnce) {
  struct Case {
    const char* name;
    int before;         // items before the rebuild; -1 for no rebuild yet
    int selectedBefore;  // position from 1, 0 none
    int after;
    int selectedAfter;
    const char* clicked;
  };
  const Case cases[] = {
      {"no item", -1, 0, 0, 0, "-"},
      {"first rebuild", -1, 0, 3, 1, "C1"},
      {"third of five kept", 5, 3, 5, 3, "C3"},
      {"third with two left takes the first", 5, 3, 2, 1, "C1"},
      {"nothing selected takes the first", 0, 0, 4, 1, "C1"},
      {"the same list clicks again", 2, 2, 2, 2, "C2"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ListCombo combo;
    if (test.before >= 0) {
      combo.RebuildFrom(Names(test.before));
      // Position 0 becomes index -1, which clears a QComboBox's selection.
      combo.ComboBox()->setCurrentIndex(test.selectedBefore - 1);
    }
    // Drops the clicks of the setup, so that the comparison below counts those of the second
    // rebuild alone.
    combo.clicked.clear();
    combo.RebuildFrom(Names(test.after));
    EXPECT_EQ(combo.SelectedPosition(), test.selectedAfter);
    EXPECT_EQ(combo.clicked, QStringList{QLatin1String(test.clicked)});
    EXPECT_EQ(combo.ComboBox()->count(), test.after);
  }
}

TEST(RebuiltListComboTest, AUserChoiceClicksOnce) {
  ListCombo combo;
  combo.RebuildFrom(Names(3));
  combo.clicked.clear();
  combo.ComboBox()->setCurrentIndex(2);
  EXPECT_EQ(combo.clicked, QStringList{QStringLiteral("C3")});
}

class RelayClassComboTest : public RelayViewsTest::RelayNodes {};

// The selector rebuilds on the relay data's refresh, or with EventByDataSystem
// only at the end of the data system's refresh: one click a batch either way.
TEST_F(RelayClassComboTest, TheRefreshThatRebuildsFollowsEventByDataSystem) {
  for (const bool byDataSystem : {false, true}) {
    SCOPED_TRACE(byDataSystem);
    QStringList heard;
    OrvikClient2::clsDataSystem* dataSystem = desk.clientSystem.DataSystemObject();
    // Qt calls slots in the order they were connected. This watcher is connected before the combo
    // gets the client system, so "finish" is logged ahead of a click raised from the same signal.
    const auto finish = QObject::connect(dataSystem, &OrvikClient2::clsDataSystem::FinishRefreshEvent,
                                         [&] { heard << QStringLiteral("finish"); });
    ctlRelayClassCombo combo;
    QObject::connect(&combo, &ctlRelayClassCombo::Click,
                     [&](OrvikClient2::clsRelayClassData* relayClass) {
                       heard << (relayClass ? relayClass->RelayClassName() : QStringLiteral("-"));
                     });
    combo.setEventByDataSystem(byDataSystem);
    combo.setClientSystemObject(&desk.clientSystem);
    EXPECT_EQ(combo.ComboBox()->count(), 3);
    EXPECT_EQ(combo.ComboBox()->itemText(1), QStringLiteral("R3"));
    combo.ComboBox()->setCurrentIndex(1);
    heard.clear();
    ReplayOnRoot([](OrvikClient2::clsChangesData& journal) {
      Finish(journal, RelayViewsTest::RunnerNumber(201, 1), 30, 9 * 3600 + 35 * 60);
    });
    const QStringList expected =
        byDataSystem ? QStringList{QStringLiteral("finish"), QStringLiteral("R3")}
                     : QStringList{QStringLiteral("R3"), QStringLiteral("finish")};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(combo.RelayClassData()->ObjectId(), QStringLiteral("RELAY_CLASS_R3"));
    // The watcher holds a reference to this pass's list, while the data system lives on into the
    // next pass.
    QObject::disconnect(finish);
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
