/*
 * Checks the window that shows a course's label: its title, hint and printed texts, the turning of
 * the label by clicks, and the rule that ShowForCourse keeps one window open at a time. The tests
 * build courses with the support helpers, hand them to a window and read the result back from the
 * label's marks as pairs of code and text. The fixture closes windows still open after a test,
 * because ShowForCourse would reuse an open one in the next.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <memory>

#include "common/basCommonFunctionResources.h"
#include "controls/cardviews/ctlEmitLabelView.h"
#include "controls/cardviews/frmCorrectLabel.h"
#include "controls/shell/ControlFactory.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using namespace OrvikClient2::CourseCheckTest;
using Common::basCommonFunction::GetResourceText;

// The order numbers and "F" the label prints, by code.
QStringList CorrectLabelTexts(const frmCorrectLabel& window) {
  // Marks are read in drawing order and punches and dots are skipped, so a comparison also checks
  // the order; control 45 in second place gives "45:2".
  QStringList printed;
  for (const EmitLabelDrawing::Mark& mark : window.LabelView()->ShownMarks())
    if (mark.kind == EmitLabelDrawing::MarkKind::Text)
      printed << QStringLiteral("%1:%2").arg(mark.code).arg(mark.text);
  return printed;
}

class CorrectLabelWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (frmCorrectLabel* window : TestSupport::OpenWindows<frmCorrectLabel>()) window->close();
  }

  InstalledTexts texts;
  // courseA and courseB share no code, so the printed texts tell which of the two a window shows.
  std::shared_ptr<OrvikClient2::clsCourseData> courseA =
      MakeCourse(WithFinish(Controls({31, 45, 132}), {90}));
  std::shared_ptr<OrvikClient2::clsCourseData> courseB = MakeCourse(Controls({50, 51}));
};

TEST_F(CorrectLabelWindowTest, ShowsTheCoursePatternUnderItsTitleAndHint) {
  std::unique_ptr<QWidget> made(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmCorrectLabel")));
  auto* window = qobject_cast<frmCorrectLabel*>(made.get());
  ASSERT_NE(window, nullptr);
  window->DataSet(*courseA);
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_WINDOW_TITLE_CORRECT_PATTERN"));
  EXPECT_EQ(window->HintLabel()->text(), GetResourceText("RES_CONTROL_CLICK_TURN"));
  // Both sides of the first hint comparison come from the same lookup, so this line rules out that
  // both are merely the key.
  EXPECT_NE(window->HintLabel()->text(), QStringLiteral("RES_CONTROL_CLICK_TURN"));
  EXPECT_EQ(CorrectLabelTexts(*window), QStringList({"31:1", "45:2", "132:3", "90:F"}));
  window->show();
  EXPECT_TRUE(window->rect().contains(window->LabelView()->geometry()));
  EXPECT_TRUE(window->rect().contains(window->HintLabel()->geometry()));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("CorrectLabelWindow")));
}

TEST_F(CorrectLabelWindowTest, ClickingTheLabelTwiceShowsTheFirstSideAgain) {
  frmCorrectLabel window;
  window.DataSet(*courseA);
  ClickWidgetAt(window.LabelView(), QPoint(30, 30));
  EXPECT_EQ(window.LabelView()->PictureIndex(), ctlEmitLabelView::kBackPicture);
  ClickWidgetAt(window.LabelView(), QPoint(30, 30));
  EXPECT_EQ(window.LabelView()->PictureIndex(), ctlEmitLabelView::kFrontPicture);
}

// One window serves every request: a second request brings the open one
// forward with the course it shows; once it is closed the next request opens
// a new one on its own course.
TEST_F(CorrectLabelWindowTest, ASecondRequestBringsTheOpenWindowForward) {
  QWidget owner;
  owner.show();
  QPointer<frmCorrectLabel> first = frmCorrectLabel::ShowForCourse(&owner, *courseA);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->parentWidget(), &owner);

  // Minimizing first makes the request restore the window, not just return its pointer.
  first->showMinimized();
  EXPECT_EQ(frmCorrectLabel::ShowForCourse(&owner, *courseB), first.data());
  EXPECT_FALSE(first->isMinimized());
  EXPECT_EQ(TestSupport::OpenWindows<frmCorrectLabel>().size(), 1);
  EXPECT_EQ(CorrectLabelTexts(*first), QStringList({"31:1", "45:2", "132:3", "90:F"}));

  first->close();
  // Asked for directly after close(), with no event loop run by the test in between, so a closed
  // window must stop counting as open at once.
  QPointer<frmCorrectLabel> second = frmCorrectLabel::ShowForCourse(&owner, *courseB);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(TestSupport::OpenWindows<frmCorrectLabel>().size(), 1);
  EXPECT_EQ(CorrectLabelTexts(*second), QStringList({"50:1", "51:2"}));
}

}  // namespace
}  // namespace OrvikClientCtrl2
