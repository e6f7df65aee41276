#include <gtest/gtest.h>

#include <QCoreApplication>

#include "client/data/clsDataSystem.h"
#include "client/entities/clsPersonalData.h"
#include "client/system/clsClientSystem.h"
#include "controls/resultviews/ResultViewsTestSupport.h"
#include "controls/resultviews/RunnerListView.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/ModelGridTestSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::WaitFor;
using ResultViewsTest::MakeView;
using ShellTest::RowShowing;

// The lists of runners that follow the name display settings, each with the
// column of the club and the start number of runner 101 of M21E, who has
// finished (the first class, which both show first).
struct NamesCase {
  const char* view;
  int clubColumn;
  int startNumberColumn;
};

class RunnerListNamesTest : public ShellTest::SampleEventNodes,
                            public ::testing::WithParamInterface<NamesCase> {
 protected:
  OrvikClient2::clsPersonalData& Personal() {
    return *dynamic_cast<OrvikClient2::clsPersonalData*>(
        root.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal));
  }
};

// A change of the club name form alone rebuilds the list once, at the
// personal data's refresh that follows it; a change of another personal
// item rebuilds nothing.
TEST_P(RunnerListNamesTest, OnlyANameDisplayChangeRebuildsTheListOnce) {
  ResultViewsTest::Finish(Journal(root), QStringLiteral("RUNNER_101"), 2400, 38400);
  SendAndWait(root, [this] {
    return Main(root).RunnerData(QStringLiteral("RUNNER_101"))->RecordTime() > 0;
  });
  auto* view = MakeView<RunnerListView>(GetParam().view, &mainWindow);
  ASSERT_NE(view, nullptr);
  QMetaObject::invokeMethod(view, "setClientSystemObject",
                            Q_ARG(OrvikClient2::clsClientSystem*, &root.clientSystem));
  const int row = RowShowing(view->Table(), QStringLiteral("(101)"), GetParam().startNumberColumn);
  ASSERT_GT(row, 0);
  EXPECT_EQ(view->Table().Text(row, GetParam().clubColumn), QStringLiteral("大阪OLC"));
  int fills = 0;
  QObject::connect(&view->Table(), &QAbstractItemModel::modelReset, [&] { ++fills; });
  int refreshes = 0;
  QObject::connect(&Personal(), &OrvikClient2::clsPersonalData::Refreshed, [&] { ++refreshes; });

  Personal().setItemValue(QStringLiteral("DESK_LAYOUT"), QStringLiteral("1"), QStringLiteral("2"));
  ASSERT_TRUE(WaitFor([&] { return refreshes == 1; }));
  EXPECT_EQ(fills, 0) << "another item";

  Personal().setItemValue(QStringLiteral("CLUB_NAME_DEFAULT"), QStringLiteral("1"),
                          QStringLiteral("2"));
  ASSERT_TRUE(WaitFor([&] { return refreshes == 2; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(view->Table().Text(row, GetParam().clubColumn), QStringLiteral("Osaka OLC"));
}

INSTANTIATE_TEST_SUITE_P(Views, RunnerListNamesTest,
                         ::testing::Values(NamesCase{"ctlResultListView", 5, 3},
                                           NamesCase{"ctlStartListView", 3, 0}),
                         [](const auto& info) { return std::string(info.param.view); });

}  // namespace
}  // namespace OrvikClientCtrl2
