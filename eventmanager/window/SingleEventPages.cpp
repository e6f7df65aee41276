/*
 * Builds the pages of the single-event window and lists them in one table. A maker creates its
 * controls as children of the given area and returns functions that pass the document and the
 * active state on to them. FollowAreaSize keeps the layout in step with the area for all pages but
 * the cloud page, which follows its area itself. The window can work from the table alone, without
 * knowing the control types behind it.
 */
#include "eventmanager/window/SingleEventPages.h"

#include <QEvent>
#include <QLabel>
#include <functional>
#include <utility>

#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/ctlSingleEventClass.h"
#include "eventmanager/classes/ctlSingleEventCourse.h"
#include "eventmanager/classes/ctlSingleEventScCls.h"
#include "eventmanager/classes/ctlSingleEventScPoint.h"
#include "eventmanager/entries/ctlSingleEventCard.h"
#include "eventmanager/entries/ctlSingleEventRunner.h"
#include "eventmanager/window/SingleEventCloudPage.h"

namespace OrvikEventManager2 {

namespace {

// Lays a page's widgets out again whenever its area changes size.
class FollowAreaSize : public QObject {
 public:
  // Becomes a child of the area and is deleted with it, so callers need not keep the pointer. The
  // first layout runs at once, because the area may have its final size already and never send a
  // resize.
  FollowAreaSize(QWidget* area, std::function<void()> layOut)
      : QObject(area), area_(area), layOut_(std::move(layOut)) {
    area->installEventFilter(this);
    layOut_();
  }

 protected:
  // Passes the event on after the layout, so the area's own handling of the resize is not cut off.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == area_ && event->type() == QEvent::Resize) layOut_();
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* area_;
  std::function<void()> layOut_;
};

// Pages 0 and 3 hold one list in their upper half and another in their
// lower half (classes and courses; score classes and control points), with
// the hint between them and the bottom edge.
void LayOutTwoLists(QWidget* area, QWidget* upper, QWidget* lower, QLabel* hint) {
  // The lambda keeps plain pointers. They stay valid because the widgets are children of the same
  // area that owns this object.
  new FollowAreaSize(area, [area, upper, lower, hint] {
    using Common::frmTwips::ToPixels;
    const int hintHeight = ToPixels(300);
    const int margin = ToPixels(120);
    // With a hint of 20 pixels, margins of 8 and an area 600 high, each half is (600 - 20 - 16) /
    // 2 = 282. The upper list starts at 8, the lower at 290 and the hint at 572, ending 8 above
    // the bottom. An odd remainder adds one pixel to that bottom margin.
    const int half = (area->height() - hintHeight - 2 * margin) / 2;
    const int width = area->width() - 2 * margin;
    upper->setGeometry(margin, margin, width, half);
    lower->setGeometry(margin, margin + half, width, half);
    hint->setGeometry(margin, margin + 2 * half, width, hintHeight);
  });
}

// A page that fills its area but for the margins (twips) on each side; a
// hint label, when there is one, stands in the bottom margin.
void LayOutOnePage(QWidget* area, QWidget* page, int rightMargin, int bottomMargin,
                   QLabel* hint = nullptr) {
  new FollowAreaSize(area, [area, page, rightMargin, bottomMargin, hint] {
    using Common::frmTwips::ToPixels;
    // Fixed for the left and top sides; the right and bottom margins come from the caller.
    const int margin = ToPixels(240);
    page->setGeometry(margin, margin, area->width() - margin - ToPixels(rightMargin),
                      area->height() - margin - ToPixels(bottomMargin));
    // The hint starts 375 twips above the bottom edge and is 300 high, so 75 remain below it. A
    // page with a hint needs a bottom margin above 375, or the two overlap; the entry list passes
    // 540, which leaves a gap of 165.
    if (hint != nullptr)
      hint->setGeometry(margin, area->height() - ToPixels(375), area->width() - 2 * margin,
                        ToPixels(300));
  });
}

// The area owns the label. It has no position yet: the caller hands it to one of the layout
// functions.
QLabel* MakeHint(QWidget* area, const QString& name) {
  auto* hint = new QLabel(Common::basCommonFunction::GetResourceText("RES_DOUBLE_CLICK_TO_EDIT"), area);
  hint->setObjectName(name);
  hint->setStyleSheet(QStringLiteral("color: #008080; background: transparent;"));
  Common::basCommonFunction::ApplyControlFont(hint, 1, false, false);
  return hint;
}

SingleEventPage MakeClassCoursePage(QWidget* area) {
  auto* classes = new ctlSingleEventClass(area);
  classes->setObjectName(QStringLiteral("pnlClassList"));
  auto* courses = new ctlSingleEventCourse(area);
  courses->setObjectName(QStringLiteral("pnlCourseList"));
  QLabel* hint = MakeHint(area, QStringLiteral("lblMessage"));
  LayOutTwoLists(area, classes, courses, hint);
  // The returned functions capture the two lists as plain pointers, so they must not be called
  // once the area is destroyed. The same holds for the other makers.
  return SingleEventPage{[classes, courses](clsSingleEventManager* document) {
                           classes->DataSet(document);
                           courses->DataSet(document);
                         },
                         [classes, courses](bool active) {
                           classes->setActive(active);
                           courses->setActive(active);
                         },
                         hint};
}

SingleEventPage MakeCardPage(QWidget* area) {
  auto* page = new ctlSingleEventCard(area);
  page->setObjectName(QStringLiteral("pnlCardAssign"));
  // Without a hint the bottom margin can be 240 twips instead of the entry list's 540.
  LayOutOnePage(area, page, 300, 240);
  // The hint is null here and on the cloud page, so a user of hintLabel has to test it.
  return SingleEventPage{[page](clsSingleEventManager* document) { page->DataSet(document); },
                         [page](bool active) { page->setActive(active); }, nullptr};
}

SingleEventPage MakeEntryListPage(QWidget* area) {
  auto* page = new ctlSingleEventRunner(area);
  page->setObjectName(QStringLiteral("pnlStart"));
  QLabel* hint = MakeHint(area, QStringLiteral("lblMessage2"));
  LayOutOnePage(area, page, 240, 540, hint);
  return SingleEventPage{[page](clsSingleEventManager* document) { page->DataSet(document); },
                         [page](bool active) { page->setActive(active); }, hint};
}

SingleEventPage MakeScorePage(QWidget* area) {
  auto* classes = new ctlSingleEventScCls(area);
  classes->setObjectName(QStringLiteral("pnlScClassList"));
  auto* points = new ctlSingleEventScPoint(area);
  points->setObjectName(QStringLiteral("pnlScPointList"));
  QLabel* hint = MakeHint(area, QStringLiteral("lblMessage3"));
  // Shares the arrangement of the class and course page, so a change to LayOutTwoLists affects
  // both.
  LayOutTwoLists(area, classes, points, hint);
  return SingleEventPage{[classes, points](clsSingleEventManager* document) {
                           classes->DataSet(document);
                           points->DataSet(document);
                         },
                         [classes, points](bool active) {
                           classes->setActive(active);
                           points->setActive(active);
                         },
                         hint};
}

SingleEventPage MakeCloudPage(QWidget* area) {
  // Needs no layout helper: the page installs its own event filter on the area and resizes itself.
  auto* page = new SingleEventCloudPage(area);
  return SingleEventPage{[page](clsSingleEventManager* document) { page->DataSet(document); },
                         [page](bool active) { page->setActive(active); }, nullptr};
}

}  // namespace

// The editing pages join this table as they are built; a page that is not
// here has no button and no area in the window.
const QList<SingleEventPageRow>& SingleEventPageRows() {
  // The order of the rows is the order in which the document is handed out, and it differs from
  // the page index: the second row is page 2. Look a page up by its index field, not by its
  // position. Rows 0 and 3 share the left edge 0 because one stands in for the other. The table is
  // built at the first call and kept, so the returned reference stays valid.
  static const QList<SingleEventPageRow> kRows = {
      {0, "RES_CLASS_AND_COURSE", 0, MakeClassCoursePage},
      {2, "RES_LABEL_ENTRY_LIST", 1680, MakeEntryListPage},
      {1, "RES_LABEL_CARD_ASSIGN", 3360, MakeCardPage},
      {3, "RES_LABEL_SCORE_O_SETTING", 0, MakeScorePage},
      {4, "RES_LABEL_CLOUD_SERVICE", 5040, MakeCloudPage},
  };
  return kRows;
}

}  // namespace OrvikEventManager2
