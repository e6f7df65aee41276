#include "eventmanager/window/SingleEventPages.h"

#include <QEvent>
#include <QLabel>

#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/ctlSingleEventClass.h"
#include "eventmanager/classes/ctlSingleEventCourse.h"
#include "eventmanager/window/SingleEventCloudPage.h"

namespace OrvikEventManager2 {

namespace {

// Page 0 holds the class list in its upper half and the course list in its
// lower half, with the hint between them and the bottom edge; both follow
// the area's size.
class ClassCourseLayout : public QObject {
 public:
  ClassCourseLayout(QWidget* area, QWidget* classes, QWidget* courses, QLabel* hint)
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

SingleEventPage MakeClassCoursePage(QWidget* area) {
  auto* classes = new ctlSingleEventClass(area);
  classes->setObjectName(QStringLiteral("pnlClassList"));
  auto* courses = new ctlSingleEventCourse(area);
  courses->setObjectName(QStringLiteral("pnlCourseList"));
  auto* hint = new QLabel(Common::basCommonFunction::GetResourceText("RES_DOUBLE_CLICK_TO_EDIT"), area);
  hint->setObjectName(QStringLiteral("lblMessage"));
  hint->setStyleSheet(QStringLiteral("color: #008080; background: transparent;"));
  Common::basCommonFunction::ApplyControlFont(hint, 1, false, false);
  new ClassCourseLayout(area, classes, courses, hint);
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
      {4, "RES_LABEL_CLOUD_SERVICE", 5040, MakeCloudPage},
  };
  return kRows;
}

}  // namespace OrvikEventManager2
