#include <gtest/gtest.h>

#include <vector>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "controls/resultviews/FinishListTable.h"
#include "controls/resultviews/ResultViewsTestSupport.h"
#include "controls/resultviews/ctlFinishListView.h"
#include "controls/shell/ModelGridTestSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::WaitFor;
using ResultViewsTest::Finish;
using ResultViewsTest::MakeView;
using ShellTest::ClickRow;
using ShellTest::DataRows;
using ShellTest::kSecond;
using ShellTest::RowShowing;

constexpr int kFinishNumberColumn = 3;

// The root on the sample event; the finish list view shows what a second
// node, the desk, holds.
class FinishListViewTest : public ShellTest::SampleEventNodes {
 protected:
  void SetUp() override {
    SampleEventNodes::SetUp();
    JoinDesk();
    view = MakeView<ctlFinishListView>("ctlFinishListView", &mainWindow);
    ASSERT_NE(view, nullptr);
    view->resize(900, 600);
    view->setClientSystemObject(&desk->clientSystem);
    QObject::connect(view, &ctlPaneView::ObjectClicked,
                     [this](const QString& objectId) { clicked << objectId; });
    QObject::connect(&view->Table(), &QAbstractItemModel::modelReset, [this] { ++gridChanges; });
    QObject::connect(&view->Table(), &QAbstractItemModel::rowsInserted, [this] { ++gridChanges; });
  }
  const FinishListTable& Grid() const { return view->Table(); }
  // The start numbers from the top of the list down.
  QStringList Order() const {
    QStringList numbers;
    for (int row = 1; row < Grid().rowCount(); ++row)
      numbers << Grid().Text(row, kFinishNumberColumn);
    return numbers;
  }
  // Records at the root and waits until the desk has them.
  void Record(const std::function<void(OrvikClient2::clsChangesData&)>& record,
              const std::function<bool(const OrvikClient2::clsMainData&)>& arrived) {
    record(Journal(root));
    SendAndWait(root, [&] { return arrived(Main(*desk)); });
  }
  static bool Finished(const OrvikClient2::clsMainData& main, const char* runner) {
    const auto* data = main.RunnerData(QLatin1String(runner));
    return data != nullptr && data->Status() == OrvikClient2::OrvikRunnerStatus::orsFinish;
  }

  ctlFinishListView* view = nullptr;
  QStringList clicked;
  int gridChanges = 0;
};

TEST_F(FinishListViewTest, NobodyFinishedShowsTheHeaderAndOneEmptyRowThatNamesNobody) {
  EXPECT_EQ(DataRows(Grid()), QList<QStringList>{QStringList(8, QString())});
  ClickRow(*view->Grid(), 1);
  ClickRow(*view->Grid(), 0);
  EXPECT_TRUE(clicked.isEmpty());
}

// Finishes at 10:23:45.300, at 16:40:00, and two in the same second at
// 11:00:00: the running number, clock time, minutes of the day and order.
TEST_F(FinishListViewTest, TheFinishOrderWithTheMinutesOfTheDay) {
  Record(
      [](OrvikClient2::clsChangesData& journal) {
        journal.AddGotPrimaryTime(QStringLiteral("RUNNER_101"), QStringLiteral("OK"),
                                  1425 * kSecond, 300, 37425 * kSecond, 300);
        Finish(journal, QStringLiteral("RUNNER_102"), 23760, 60000);
        Finish(journal, QStringLiteral("RUNNER_103"), 3120, 39600);
        Finish(journal, QStringLiteral("RUNNER_104"), 2880, 39600);
      },
      [](const auto& main) { return Finished(main, "RUNNER_104"); });
  struct Row {
    const char* number;
    const char* clock;
    const char* minutes;
    const char* startNumber;
  };
  const std::vector<Row> rows{{"1", "10:23:45", "623:45.3", "(101)"},
                              {"2", "11:00:00", "660:00.0", "(104)"},
                              {"3", "11:00:00", "660:00.0", "(103)"},
                              {"4", "16:40:00", "1000:00.0", "(102)"}};
  ASSERT_EQ(Grid().rowCount(), 5);
  for (int index = 0; index < 4; ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(Grid().Text(index + 1, 0), QLatin1String(rows[index].number));
    EXPECT_EQ(Grid().Text(index + 1, 1), QLatin1String(rows[index].clock));
    EXPECT_EQ(Grid().Text(index + 1, 2), QLatin1String(rows[index].minutes));
    EXPECT_EQ(Grid().Text(index + 1, 3), QLatin1String(rows[index].startNumber));
  }
  ClickRow(*view->Grid(), 2);
  EXPECT_EQ(clicked, QStringList{"RUNNER_104"});
}

// A new finisher goes into its place, the rows below renumbered; a runner
// not listed whose result changes without a finish leaves the grid alone; a
// listed runner who loses the finish leaves the list.
TEST_F(FinishListViewTest, NewFinishersGoInAndAListedChangeRebuilds) {
  Record([](auto& journal) { Finish(journal, QStringLiteral("RUNNER_101"), 3000, 39000); },
         [](const auto& main) { return Finished(main, "RUNNER_101"); });
  Record([](auto& journal) { Finish(journal, QStringLiteral("RUNNER_102"), 1760, 38000); },
         [](const auto& main) { return Finished(main, "RUNNER_102"); });
  EXPECT_EQ(Order(), (QStringList{"(102)", "(101)"}));
  EXPECT_EQ(Grid().Text(2, 0), QStringLiteral("2"));

  gridChanges = 0;
  Record(
      [](auto& journal) {
        journal.AddCompulsoryResultEdit(QStringLiteral("RUNNER_105"), QStringLiteral("DNS"), -1.0,
                                        0, -1.0, 0, 0, 0);
      },
      [](const auto& main) {
        return main.RunnerData(QStringLiteral("RUNNER_105"))->Status() ==
               OrvikClient2::OrvikRunnerStatus::orsNotStart;
      });
  EXPECT_EQ(gridChanges, 0) << "nobody new finished";

  Record(
      [](auto& journal) {
        journal.AddCompulsoryResultEdit(QStringLiteral("RUNNER_102"), QStringLiteral("DNS"), -1.0,
                                        0, -1.0, 0, 0, 0);
      },
      [](const auto& main) { return !Finished(main, "RUNNER_102"); });
  EXPECT_EQ(Order(), QStringList{"(101)"});
  EXPECT_EQ(Grid().Text(1, 0), QStringLiteral("1"));
}

// A runner who finishes and is renumbered in the same batch comes in under
// its new number at once.
TEST_F(FinishListViewTest, AFinisherRenumberedInTheSameBatchComesIn) {
  Record([](auto& journal) { Finish(journal, QStringLiteral("RUNNER_102"), 1760, 38000); },
         [](const auto& main) { return Finished(main, "RUNNER_102"); });
  Record(
      [](auto& journal) {
        Finish(journal, QStringLiteral("RUNNER_101"), 3000, 39000);
        journal.AddRunnerChangeStartNumber(QStringLiteral("RUNNER_101"), 990);
      },
      [](const auto& main) { return Finished(main, "RUNNER_990"); });
  EXPECT_EQ(Order(), (QStringList{"(102)", "(990)"}));
}

// A start 10 minutes after the start list's time, not confirmed and not
// penalised, marks the finish clock time; once confirmed, the mark is gone
// at the latest when the next finisher comes in.
TEST_F(FinishListViewTest, AnUnconfirmedLateStartMarksTheFinish) {
  Record(
      [](auto& journal) {
        journal.AddGotStartGateTime(QStringLiteral("RUNNER_101"), 36600 * kSecond, 0);
        Finish(journal, QStringLiteral("RUNNER_101"), 2400, 39000);
      },
      [](const auto& main) { return Finished(main, "RUNNER_101"); });
  EXPECT_EQ(Grid().Text(1, 1), QStringLiteral("? 10:50:00"));
  EXPECT_EQ(Grid().Text(1, 2), QStringLiteral("650:00.0"));
  Record([](auto& journal) { journal.AddRunnerLateConfirm(QStringLiteral("RUNNER_101"), true); },
         [](const auto& main) {
           return main.RunnerData(QStringLiteral("RUNNER_101"))->LateConfirmedFlag();
         });
  Record([](auto& journal) { Finish(journal, QStringLiteral("RUNNER_102"), 3000, 39240); },
         [](const auto& main) { return Finished(main, "RUNNER_102"); });
  EXPECT_EQ(Order(), (QStringList{"(101)", "(102)"}));
  EXPECT_EQ(Grid().Text(1, 1), QStringLiteral("10:50:00"));
}

// The desk leaves the network; meanwhile one listed runner loses the finish
// and another finishes. Joined again, its main data are built anew and the
// list shows the new data's finishers, whose rows open their runners.
TEST_F(FinishListViewTest, AReconnectedNodeListsTheNewDataFinishers) {
  Record([](auto& journal) { Finish(journal, QStringLiteral("RUNNER_101"), 3000, 39000); },
         [](const auto& main) { return Finished(main, "RUNNER_101"); });
  ASSERT_EQ(Order(), QStringList{"(101)"});
  desk->clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([this] { return !desk->IsConnected(); }));
  Journal(root).AddCompulsoryResultEdit(QStringLiteral("RUNNER_101"), QStringLiteral("DNS"), -1.0,
                                        0, -1.0, 0, 0, 0);
  Finish(Journal(root), QStringLiteral("RUNNER_106"), 2800, 40000);
  SendAndWait(root, [this] { return Finished(Main(root), "RUNNER_106"); });

  ASSERT_TRUE(desk->Join(port));
  ASSERT_TRUE(WaitFor([this] { return Finished(Main(*desk), "RUNNER_106"); }));
  EXPECT_EQ(Order(), QStringList{"(106)"});
  QStringList opened;
  QObject::connect(&desk->clientSystem, &OrvikClient2::clsClientSystem::ShowObjectWindow,
                   [&](const QVariant& value, QObject*& useAnotherForm) {
                     opened << value.toString();
                     useAnotherForm = &mainWindow;
                   });
  ClickRow(*view->Grid(), 1, true);
  EXPECT_EQ(opened, QStringList{"RUNNER_106"});
}

}  // namespace
}  // namespace OrvikClientCtrl2
