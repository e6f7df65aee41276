/*
 * Checks how the course view and the list of runners not yet returned look before a client system
 * is given to them: caption, header, blank row and the place of the grid after a resize. Views
 * come from ControlFactory by way of NewView and are read back through Table() and Grid(). Both
 * tests walk a table of cases and trace the current one, so a failure tells which case broke.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/liveviews/ctlCourseView.h"
#include "controls/liveviews/ctlMikikanListView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "support/InstalledTexts.h"
#include "support/PaneBand.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

template <class View>
std::unique_ptr<View> NewView(const char* className) {
  // The caller owns the view. The pointer is null when the factory's object is not a View, so a
  // wrong class name shows up as null here.
  return std::unique_ptr<View>(qobject_cast<View*>(
      ControlFactory::Create(ControlFactory::ProgramName(QLatin1String(className)))));
}

class LiveViewsFrameTest : public ::testing::Test {
 protected:
  InstalledTexts texts;
};

// Unbound, each view shows its caption and its header over one blank row;
// the course view keeps its grid hidden until its first fill.
TEST_F(LiveViewsFrameTest, BeforeTheBindingTheHeaderStandsOverOneBlankRow) {
  const auto courses = NewView<ctlCourseView>("ctlCourseView");
  const auto runners = NewView<ctlMikikanListView>("ctlMikikanListView");
  // Checked before the case table, which takes raw pointers from both and uses them unchecked.
  ASSERT_TRUE(courses && runners);
  struct Case {
    MainDataGridView* view;
    const char* caption;
    const char* firstHeader;
    bool gridShown;
  };
  for (const Case& c : {Case{courses.get(), "RES_CLIENT_CONTROL_COURSE_VIEW",
                             "RES_CLIENT_CONTROL_COURSE_NAME", false},
                        Case{runners.get(), "RES_CLIENT_CONTROL_NOT_FINISH_LIST_VIEW",
                             "RES_CLIENT_CONTROL_START_NUMBER", true}}) {
    SCOPED_TRACE(c.caption);
    c.view->resize(600, 300);
    // isVisible() is true only for a widget whose parents are shown too, so the view must be shown
    // before the grid is asked.
    c.view->show();
    EXPECT_EQ(c.view->Caption(), GetResourceText(c.caption));
    // Row 0 is the header, row 1 the blank row.
    EXPECT_EQ(c.view->Table().rowCount(), 2);
    EXPECT_EQ(c.view->Table().columnCount(), 6);
    EXPECT_EQ(c.view->Table().Text(0, 0), GetResourceText(c.firstHeader));
    EXPECT_TRUE(c.view->Table().Text(1, 0).isEmpty());
    EXPECT_EQ(c.view->Grid()->isVisible(), c.gridShown);
  }
}

// The grid fills the view below the title from 600 twips of height, and once
// the title of the not-yet-returned list is hidden, the whole view from 400.
TEST_F(LiveViewsFrameTest, TheGridIsPlacedOnlyFromTheLeastHeight) {
  struct Case {
    bool titleHidden;
    int heightTwips;
    bool placed;
  };
  // At 15 twips to a pixel, 600 and 585 are 40 and 39 pixels, one pixel on either side of the
  // limit.
  for (const Case& c : {Case{false, 600, true}, Case{false, 585, false}, Case{true, 400, true},
                        Case{true, 375, false}}) {
    SCOPED_TRACE(c.heightTwips);
    const auto view = NewView<ctlMikikanListView>("ctlMikikanListView");
    view->resize(500, 500);
    view->show();
    if (c.titleHidden) view->HideTitle();
    // The place from the 500 by 500 layout. Below the least height the resize must leave the grid
    // exactly there; the new width of 400 makes a grid that did move differ from it.
    const QRect before = view->Grid()->geometry();
    view->resize(400, ToPixels(c.heightTwips));
    const int top = c.titleHidden ? 0 : TestSupport::TitleBandBottom(*view);
    const QRect placed(0, top, 400, ToPixels(c.heightTwips) - top);
    EXPECT_EQ(view->Grid()->geometry(), c.placed ? placed : before);
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
