/*
 * Opens the session list through the dialog host, checks its parent, title and rows, then resizes
 * it to see when the view inside follows. One window serves the whole test: the size cases depend
 * on their order, and the second opening must find that window still open.
 */
#include <gtest/gtest.h>

#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardreader/frmEmitRtrSessionList.h"
#include "controls/cardviews/ctlEmitRtrListView.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/EmitRtrSessionNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// The session list in its own window on the desk, opened by its opener.
TEST_F(EmitRtrSessionNetworkTest, TheSessionListWindowFitsItsViewAndOpensOnce) {
  CreateSession(QStringLiteral("S1"), QStringLiteral("PROGRAM_1_START"));
  hostB.Dialog().ShowEmitRtrSessionListWindow();
  const QList<frmEmitRtrSessionList*> open = TestSupport::OpenWindows<frmEmitRtrSessionList>();
  // The list must hold a window before first() may be called on it.
  ASSERT_EQ(open.size(), 1);
  frmEmitRtrSessionList& window = *open.first();
  EXPECT_EQ(window.parentWidget(), desk.clientSystem.MainFormObject());
  EXPECT_EQ(window.windowTitle(), GetResourceText("RES_CLIENT_CONTROL_EMIT_RTR_LIST_VIEW"));
  EXPECT_EQ(Column(*window.viewMain()->Grid(), 0), QStringList{"S1"});
  SaveWindowScreenshot(window, QStringLiteral("frmEmitRtrSessionList"));

  // Below 600 twips either way the view keeps its last place and size.
  struct Case {
    int width;
    int height;
    bool fitted;
  };
  const Case cases[] = {{9000, 5400, true}, {590, 5400, false}, {5400, 590, false},
                        {600, 600, true}, {7200, 3000, true}};
  // Carries the geometry from case to case: at 590 x 5400 the view must still sit where 9000 x
  // 5400 put it.
  QRect last = window.viewMain()->geometry();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    window.resize(ToPixels(c.width), ToPixels(c.height));
    // A margin of 60 twips on each side, so 9000 x 5400 leaves about 8880 x 5280. Each length is
    // converted to pixels before subtracting, because rounding the difference instead could be a
    // pixel off.
    const QRect expected = c.fitted ? QRect(ToPixels(60), ToPixels(60), ToPixels(c.width) - 2 * ToPixels(60),
                                            ToPixels(c.height) - 2 * ToPixels(60))
                                    : last;
    EXPECT_EQ(window.viewMain()->geometry(), expected);
    last = window.viewMain()->geometry();
  }

  // A second opening brings the open window forward.
  hostB.Dialog().ShowEmitRtrSessionListWindow();
  // The lists hold pointers, so equality means the same window and no second one.
  EXPECT_EQ(TestSupport::OpenWindows<frmEmitRtrSessionList>(), open);
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
