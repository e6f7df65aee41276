/*
 * Checks the session list as a grid of counts, as the way into a session window, and as a layout
 * that adapts to a low pane. The fixture builds a ctlView host inside a plain pane, lets it create
 * the list view, and only then hands it the desk's client system. Sessions and timings are made
 * through the inherited network helpers, and the grid is read back as text. Grid row 0 is the
 * header, so data rows count from 1.
 */
#include <gtest/gtest.h>

#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlEmitRtrListView.h"
#include "controls/cardviews/ctlEmitRtrSessionView.h"
#include "controls/cardviews/frmEmitRtrSessionView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/ctlView.h"
#include "platform/DateSerial.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/EmitRtrSessionNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::oetAttended;
using OrvikClient2::oetUnattended;

// The session list on the desk, in a pane host as the workspace places it.
class EmitRtrListViewTest : public EmitRtrSessionNetworkTest {
 protected:
  void SetUp() override {
    // The base class goes first because the desk used at the end of this method is its work. The
    // pane is sized before the host copies its rectangle.
    EmitRtrSessionNetworkTest::SetUp();
    pane.resize(ToPixels(7000), ToPixels(3000));
    host = qobject_cast<ctlView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlView"), &pane));
    ASSERT_NE(host, nullptr);
    host->setGeometry(pane.rect());
    ASSERT_TRUE(host->SetView(ovtEmitRtrView));
    view = qobject_cast<ctlEmitRtrListView*>(host->View());
    ASSERT_NE(view, nullptr);
    host->setClientSystemObject(&desk.clientSystem);
  }
  void DoubleClick(int row) {
    // Emits the grid's signal directly, so no mouse position or visible pane is needed; column 0
    // stands for the whole row.
    emit view->Grid()->doubleClicked(view->Grid()->model()->index(row, 0));
  }
  static QList<QWidget*> SessionWindows() {
    return OpenWindowList::Windows(QStringLiteral("frmEmitRtrSessionView"));
  }

  // Being a member of the derived fixture, the pane is destroyed before the base class members, so
  // its child controls go before the desk they display.
  QWidget pane;
  ctlView* host = nullptr;
  ctlEmitRtrListView* view = nullptr;
};

TEST_F(EmitRtrListViewTest, SessionsStandInCreationOrderWithTheirCounts) {
  const ViewGrid& grid = *view->Grid();
  EXPECT_EQ(host->Caption(), GetResourceText("RES_CLIENT_CONTROL_EMIT_RTR_LIST_VIEW"));
  // No session: one blank row, which opens nothing.
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(Column(grid, 0), QStringList{QString()});
  DoubleClick(1);
  EXPECT_TRUE(SessionWindows().isEmpty());

  const QString s1 = CreateSession(QStringLiteral("S1"), QStringLiteral("PROGRAM_1_START"));
  // A program with no known text still gets a row, with an empty description instead of its raw
  // key.
  const QString s2 = CreateSession(QStringLiteral("S2"), QStringLiteral("PROGRAM_9_UNKNOWN"));
  CreateSession(QStringLiteral("S3"), QStringLiteral("PROGRAM_2_SECONDARY"));
  // Ten hours, as 36000 seconds times the length of one second in date units.
  const double time = 10 * 3600 * Platform::DateSerial::kSecond;
  // The seven timings split four to three by their first field, and also four to three between
  // oetAttended and oetUnattended. The S1 row expects 4, 3 and 3; S2 and S3 received no timings
  // and must stay at zero.
  ASSERT_NO_FATAL_FAILURE(AddTimings(s1, {
                                             {true, 1, time, oetAttended},
                                             {true, 2, time, oetAttended},
                                             {true, 3, time, oetAttended},
                                             {true, 4, time, oetUnattended},
                                             {false, 1, time, oetAttended},
                                             {false, 0, time, oetUnattended},
                                             {false, 0, time, oetUnattended},
                                         }));
  const QList<QStringList> rows{
      {"S1", GetResourceText("RES_RTR_PROGRAM_1_START"), "4", "3", "3"},
      {"S2", "", "0", "0", "0"},
      {"S3", GetResourceText("RES_RTR_PROGRAM_2_SECONDARY"), "0", "0", "0"},
  };
  // The header plus three sessions. Asserted rather than expected, so that the loop below does not
  // read rows that are missing.
  ASSERT_EQ(grid.rowCount(), 4);
  for (int row = 1; row <= 3; ++row)
    for (int column = 0; column < 5; ++column)
      EXPECT_EQ(grid.Text(row, column), rows[row - 1][column]) << row << "," << column;
  pane.show();
  EXPECT_TRUE(SaveWindowScreenshot(pane, QStringLiteral("ctlEmitRtrListView-pane")));

  // The header opens nothing; the second data row opens the second session.
  DoubleClick(0);
  EXPECT_TRUE(SessionWindows().isEmpty());
  DoubleClick(2);
  // Exactly one window must exist before first() is called, which needs a non-empty list.
  ASSERT_EQ(SessionWindows().size(), 1);
  auto* window = qobject_cast<frmEmitRtrSessionView*>(SessionWindows().first());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->SessionView()->ObjectId(), s2);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(EmitRtrListViewTest, WithoutItsTitleTheGridTakesALowPaneWhole) {
  // One run keeps the title and expects the grid to stay as it was; the other hides it and expects
  // the grid to follow the pane.
  struct Case {
    bool hideTitle;
    bool gridMoves;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    // Each case gets a list of its own, so a title hidden in one cannot affect the other. It is
    // created without a parent, which leaves the unique_ptr as sole owner.
    std::unique_ptr<ctlEmitRtrListView> list(qobject_cast<ctlEmitRtrListView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlEmitRtrListView"), nullptr)));
    ASSERT_NE(list, nullptr);
    list->resize(ToPixels(5000), ToPixels(3000));
    list->show();
    const QRect tall = list->Grid()->geometry();
    if (c.hideTitle) list->HideTitle();
    // Only the height changes, from 3000 to 500 twips, so a moved grid can only be due to the low
    // pane.
    list->resize(ToPixels(5000), ToPixels(500));
    const QRect low = list->Grid()->geometry();
    EXPECT_EQ(low != tall, c.gridMoves) << c.hideTitle;
    if (c.gridMoves) {
      // Different geometry alone would not be enough: without its title the grid has to cover the
      // list's full rectangle.
      EXPECT_EQ(low, list->rect());
    }
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
