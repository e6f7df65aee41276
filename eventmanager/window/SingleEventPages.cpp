#include "eventmanager/window/SingleEventPages.h"

#include <QEvent>
#include <QLabel>

#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/ctlSingleEventClass.h"
#include "eventmanager/classes/ctlSingleEventCourse.h"
#include "eventmanager/entries/ctlSingleEventCard.h"
#include "eventmanager/entries/ctlSingleEventRunner.h"
#include "eventmanager/classes/ctlSingleEventScCls.h"
#include "eventmanager/classes/ctlSingleEventScPoint.h"
#include "eventmanager/window/SingleEventCloudPage.h"

namespace OrvikEventManager2 {

namespace {

// Pages 0 and 3 hold one list in their upper half and another in their
// lower half (classes and courses; score classes and control points), with
// the hint between them and the bottom edge; both follow the area's size.
class TwoListLayout : public QObject {
 public:
  TwoListLayout(QWidget* area, QWidget* classes, QWidget* courses, QLabel* hint)
      : QObject(area), area_(area), classes_(classes), courses_(courses), hint_(hint) {
    area->installEventFilter(this);
    LayOut();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == area_ && event->type() == QEvent::Resize) LayOut();
    return QObject::eventFilter(watched, event);
  }

 private:
  void LayOut() {
    using Common::frmTwips::ToPixels;
    const int hintHeight = ToPixels(300);
    const int margin = ToPixels(120);
    const int half = (area_->height() - hintHeight - 2 * margin) / 2;
    const int width = area_->width() - 2 * margin;
    classes_->setGeometry(margin, margin, width, half);
    courses_->setGeometry(margin, margin + half, width, half);
    hint_->setGeometry(margin, margin + 2 * half, width, hintHeight);
  }

  QWidget* area_;
  QWidget* classes_;
  QWidget* courses_;
  QLabel* hint_;
};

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
  new TwoListLayout(area, classes, courses, hint);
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

// A page that fills its area but for the margins (twips) on each side; a
// hint label, when there is one, stands in the bottom margin.
class AreaLayout : public QObject {
 public:
  AreaLayout(QWidget* area, QWidget* page, int rightMargin, int bottomMargin, QLabel* hint = nullptr)
      : QObject(area), area_(area), page_(page), right_(rightMargin), bottom_(bottomMargin), hint_(hint) {
    area->installEventFilter(this);
    LayOut();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == area_ && event->type() == QEvent::Resize) LayOut();
    return QObject::eventFilter(watched, event);
  }

 private:
  void LayOut() {
    using Common::frmTwips::ToPixels;
    const int margin = ToPixels(240);
    page_->setGeometry(margin, margin, area_->width() - margin - ToPixels(right_),
                       area_->height() - margin - ToPixels(bottom_));
    if (hint_ != nullptr)
      hint_->setGeometry(margin, area_->height() - ToPixels(375), area_->width() - 2 * margin, ToPixels(300));
  }

  QWidget* area_;
  QWidget* page_;
  int right_;
  int bottom_;
  QLabel* hint_;
};

SingleEventPage MakeCardPage(QWidget* area) {
  auto* page = new ctlSingleEventCard(area);
  page->setObjectName(QStringLiteral("pnlCardAssign"));
  new AreaLayout(area, page, 300, 240);
  return SingleEventPage{[page](clsSingleEventManager* document) { page->DataSet(document); },
                         [page](bool active) { page->setActive(active); }, nullptr};
}

SingleEventPage MakeEntryListPage(QWidget* area) {
  auto* page = new ctlSingleEventRunner(area);
  page->setObjectName(QStringLiteral("pnlStart"));
  QLabel* hint = MakeHint(area, QStringLiteral("lblMessage2"));
  new AreaLayout(area, page, 240, 540, hint);
  return SingleEventPage{[page](clsSingleEventManager* document) { page->DataSet(document); },
                         [page](bool active) { page->setActive(active); }, hint};
}

SingleEventPage MakeScorePage(QWidget* area) {
  auto* classes = new ctlSingleEventScCls(area);
  classes->setObjectName(QStringLiteral("pnlScClassList"));
  auto* points = new ctlSingleEventScPoint(area);
  points->setObjectName(QStringLiteral("pnlScPointList"));
  QLabel* hint = MakeHint(area, QStringLiteral("lblMessage3"));
  new TwoListLayout(area, classes, points, hint);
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
  auto* page = new SingleEventCloudPage(area);
  return SingleEventPage{[page](clsSingleEventManager* document) { page->DataSet(document); },
                         [page](bool active) { page->setActive(active); }, nullptr};
}

}  // namespace

// The editing pages join this table as they are built; a page that is not
// here has no button and no area in the window.
const QList<SingleEventPageRow>& SingleEventPageRows() {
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
