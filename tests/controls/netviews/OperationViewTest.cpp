/*
 * Runs the operation log view against three programs in one process that share a network over a
 * loopback port. Each test starts from the same log, written in a fixed order, because the
 * expected rows are counted back from its newest entry. The view is bound to the client system of
 * the program that joined last, so what it shows at first came by replay. The tests then drive it
 * through its Select calls and by emitting the grid's signals, and read the result from the cells:
 * column 1 holds the computer, column 2 the text.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTemporaryDir>

#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/netviews/frmObjectLog.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/basClientControlWindows.h"
#include "controls/shell/frmSearchResult.h"
#include "support/DemoEventCopy.h"
#include "support/EventLoopWait.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using namespace OrvikClient2;
using TestSupport::WaitFor;

// A program of the event network that writes operation log entries.
struct LoggingProgram : NetViewsTest::Program {
  using NetViewsTest::Program::Program;
  // Requires a client system that already has its operation data object, since the result is a
  // reference.
  clsOperationData& Log() { return *clientSystem.OperationDataObject(); }
  void Write(OrvikOperationLogType type, const QStringList& objects, const QString& text) {
    Log().AddStock2(type, objects, text);
    Log().FlashStock();
  }
};

// Row 0 is the header and is skipped, so a grid of 51 rows gives 50 texts and one with the header
// alone gives an empty list.
QStringList Column(const ViewGrid& grid, int column) {
  QStringList texts;
  for (int row = 1; row < grid.rowCount(); ++row) texts << grid.Text(row, column);
  return texts;
}

// Two desks write the log of the demo event; a third program that joins later
// gets it replayed and shows it.
class OperationViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT here returns from SetUp, and googletest then skips the test body, so no test
    // runs on a half-built network.
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    ASSERT_TRUE(desk.Join(port));

    // Sixty entries are more than the fifty the view shows, so the oldest must drop out.
    for (int number = 1; number <= 60; ++number)
      desk.Write(ooltChangePerson, {QStringLiteral("R%1").arg(number)},
                 QStringLiteral("Runner %1 changed").arg(number));
    // The desk's entries arrive first, so the order of the log is known.
    ASSERT_TRUE(WaitFor([this] { return root.Log().LogList().size() == 60; }));
    // Written once the sixty have arrived, these stand at the new end of the log. The team entry
    // names two objects, which the click and double-click tests rely on.
    root.Write(ooltEmitReader, {QStringLiteral("E7")}, QStringLiteral("Emit card of E7"));
    root.Write(ooltSIReader, {QStringLiteral("S8")}, QStringLiteral("SI card of S8"));
    root.Write(ooltSystem, {}, QStringLiteral("System entry"));
    root.Write(ooltChangeRelayTeam, {QStringLiteral("T1"), QStringLiteral("T2")},
               QStringLiteral("Teams swapped"));
    ASSERT_TRUE(WaitFor([this] { return root.Log().LogList().size() >= 63; }));

    ASSERT_TRUE(screen.Join(port));
    ASSERT_TRUE(WaitFor([this] { return screen.Log().LogList().size() >= 63; }));
  }

  // Members are built from the top down and destroyed in reverse: the port has its number before a
  // program uses it, and the programs are gone before the folder with the event and the temporary
  // home are.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  qint32 port = TestSupport::FreeLoopbackPort();
  LoggingProgram root{QStringLiteral("hq"), true};
  LoggingProgram desk{QStringLiteral("Desk-2"), false};
  LoggingProgram screen{QStringLiteral("screen"), false};
};

TEST_F(OperationViewTest, ShowsTheNewestFiftyAndFiltersByComputerTypeAndObject) {
  ctlOperationView view;
  view.resize(700, 400);
  view.setClientSystemObject(&screen.clientSystem);
  ViewGrid& grid = *view.Grid();
  ASSERT_EQ(grid.rowCount(), 51);
  EXPECT_EQ(grid.Text(1, 2), QStringLiteral("Teams swapped")) << "newest first";
  EXPECT_EQ(grid.currentRow(), 1);
  EXPECT_FALSE(Column(grid, 2).contains(QStringLiteral("System entry")));
  // The three newest entries shown fill rows 1 to 3, so row 4 is runner 60 and row r is runner 64
  // - r: row 50 is runner 14. The system entry takes none of the fifty places.
  EXPECT_EQ(grid.Text(50, 2), QStringLiteral("Runner 14 changed"));
  SaveWindowScreenshot(view, QStringLiteral("OperationView"));

  // The computer filter ignores the case of ASCII letters; it applies at the next refill.
  view.SelectComputer(QStringLiteral("DESK-2"));
  EXPECT_EQ(grid.Text(1, 2), QStringLiteral("Teams swapped"));
  // Choosing a type refills the grid, and only now does the computer chosen above take effect.
  view.SelectType(ooltChangePerson);
  EXPECT_EQ(grid.rowCount(), 51);
  // removeDuplicates returns how many texts it removed: 50 equal names leave one and remove 49.
  EXPECT_EQ(Column(grid, 1).removeDuplicates(), 49) << "one computer in every row";
  EXPECT_EQ(grid.Text(1, 1), QStringLiteral("desk-2"));
  EXPECT_EQ(grid.Text(1, 2), QStringLiteral("Runner 60 changed"));

  // The card-reader entry takes both card-reader types; the SI type chooses it.
  view.SelectComputer(QString());
  view.SelectType(ooltSIReader);
  EXPECT_EQ(view.TypeList()->currentIndex(), 7);
  EXPECT_EQ(Column(grid, 2), (QStringList{"SI card of S8", "Emit card of E7"}));

  // The object filter wins over the computer filter.
  view.SelectType(ooltNone);
  view.SelectComputer(QStringLiteral("nobody"));
  view.SelectObject(QStringLiteral("T2"));
  // No program is called "nobody", so a computer filter still in force would leave the grid empty.
  view.SelectType(ooltChangeRelayTeam);
  EXPECT_EQ(Column(grid, 2), QStringList{QStringLiteral("Teams swapped")});

  // A refresh of the log refills the view: a new entry of the object shows.
  QStringList clicked;
  QObject::connect(&view, &ctlPaneView::ObjectClicked, [&](const QString& id) { clicked << id; });
  view.SelectType(ooltNone);
  desk.Write(ooltChangeRelayTeam, {QStringLiteral("T2")}, QStringLiteral("Team T2 renamed"));
  ASSERT_TRUE(WaitFor([&] { return grid.Text(1, 2) == QStringLiteral("Team T2 renamed"); }));
  // The signal is emitted directly, without a mouse. Row 2 is now "Teams swapped" with T1 and T2,
  // pushed down by the new entry in row 1.
  emit grid.cellClicked(2, 0);
  EXPECT_TRUE(clicked.isEmpty()) << "a record of two objects names none";
  emit grid.cellClicked(1, 0);
  EXPECT_EQ(clicked, QStringList{QStringLiteral("T2")});
}

TEST_F(OperationViewTest, ADoubleClickOpensTheObjectsOfTheOperationThroughTheDispatcher) {
  ctlOperationView view;
  view.setClientSystemObject(&screen.clientSystem);
  QVariantList asked;
  // The slot only records the objects and leaves the QObject*& argument untouched, so the view
  // goes on to open a window itself.
  QObject::connect(&screen.clientSystem, &OrvikClient2::clsClientSystem::ShowObjectWindow,
                   [&](const QVariant& objects, QObject*&) { asked << objects; });
  ViewGrid& grid = *view.Grid();
  ASSERT_EQ(grid.Text(1, 2), QStringLiteral("Teams swapped"));

  emit grid.cellDoubleClicked(1, 0);
  EXPECT_EQ(asked, QVariantList{QVariant(QStringList{"T1", "T2"})}) << "the host is asked first";
  const QList<frmSearchResult*> results = TestSupport::OpenWindows<frmSearchResult>();
  ASSERT_EQ(results.size(), 1) << "two objects open a search result window";
  // The test deletes the window itself; left open, it would be found by the check for no search
  // result window below.
  delete results.first();

  // One object of no known kind: the host is asked for the list, then for the
  // object; nothing opens and nothing escapes.
  asked.clear();
  ASSERT_EQ(grid.Text(2, 2), QStringLiteral("SI card of S8"));
  emit grid.cellDoubleClicked(2, 0);
  EXPECT_EQ(asked, (QVariantList{QVariant(QStringList{"S8"}), QVariant(QStringLiteral("S8"))}));
  EXPECT_TRUE(TestSupport::OpenWindows<frmSearchResult>().isEmpty());
}

TEST_F(OperationViewTest, TheSeikoEntryIsAddedOnceAndChosenWithoutARefill) {
  ctlOperationView view;
  view.setClientSystemObject(&screen.clientSystem);
  // The count before the call is also the index that an entry added at the end gets.
  const int types = view.TypeList()->count();
  view.SelectType(ooltSeikoCt400);
  EXPECT_EQ(view.TypeList()->count(), types + 1);
  EXPECT_EQ(view.TypeList()->currentIndex(), types);
  // The log holds no entry of this type, so a refill with it as filter could not leave all 51
  // rows.
  EXPECT_EQ(view.Grid()->rowCount(), 51) << "not refilled by the added entry";
  view.SelectType(ooltSeikoCt400);
  EXPECT_EQ(view.TypeList()->count(), types + 1);
  view.SelectType(ooltSystem);
  EXPECT_EQ(view.TypeList()->currentIndex(), types) << "a type without entry changes nothing";
}

TEST_F(OperationViewTest, TheObjectLogWindowShowsOneObjectWithoutTitle) {
  basClientControl::ShowObjectLogWindow(&screen.clientSystem, QStringLiteral("S8"), nullptr, 0, 0);
  ASSERT_EQ(TestSupport::OpenWindows<frmObjectLog>().size(), 1);
  frmObjectLog* window = TestSupport::OpenWindows<frmObjectLog>().first();
  EXPECT_EQ(Column(*window->View()->Grid(), 2), QStringList{QStringLiteral("SI card of S8")});
  // With the title gone, the grid starts right below the widget that holds the type list.
  EXPECT_EQ(window->View()->Grid()->y(), window->View()->TypeList()->parentWidget()->height())
      << "the grid moves up into the title's place";
  SaveWindowScreenshot(*window, QStringLiteral("ObjectLog"));
  delete window;

  ctlOperationView unbound;
  // A view given no client system hides its grid instead of showing an empty one.
  unbound.setClientSystemObject(nullptr);
  EXPECT_TRUE(unbound.Grid()->isHidden());
}

}  // namespace
}  // namespace OrvikClientCtrl2
