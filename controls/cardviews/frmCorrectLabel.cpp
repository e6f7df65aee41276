/*
 * Shows a course's label pattern in a small fixed-size window over a grey ground. ShowForCourse is
 * the way in: it reuses an open window if there is one, and otherwise creates one by name, gives
 * it the course and then shows it. The label view does the drawing; this code only lays out the
 * parts and passes the course on.
 */
#include "controls/cardviews/frmCorrectLabel.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlEmitLabelView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;

// Serves both to find an open window and to create one, so the two lookups must keep using the
// same name.
const QString kCorrectLabelWindow = QStringLiteral("frmCorrectLabel");
constexpr int kCorrectLabelMarginTwips = 60;

}  // namespace

frmCorrectLabel::frmCorrectLabel(QWidget* parent)
    : QWidget(parent, Qt::Window),
      shape1_(new QFrame(this)),
      lblClick_(new QLabel(this)),
      picEmitLabel_(new ctlEmitLabelView(this)) {
  using Common::basCommonFunction::GetResourceText;
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_CORRECT_PATTERN"));
  // Without this the frame would not paint the palette colour set next.
  shape1_->setAutoFillBackground(true);
  SetWidgetColor(shape1_, QPalette::Window, QColor(224, 224, 224));
  lblClick_->setText(GetResourceText("RES_CONTROL_CLICK_TURN"));
  Common::basCommonFunction::ApplyFontToControls(this);
  Placed(picEmitLabel_, 180, 420, ctlEmitLabelView::kWidthTwips, ctlEmitLabelView::kHeightTwips);
  // The hint is placed before the width is worked out, since its right edge counts. If it fits,
  // the window is 2970 twips wide and the ground 2970 - 2 * 60 = 2850. The height is 60 + 4755 +
  // 60 = 4875.
  PlaceFitted(lblClick_, 240, 180, 2475, 240);
  // A hint wider than the design's window widens the window with its ground.
  const int width = std::max(ToPixels(2970), lblClick_->geometry().right() + ToPixels(240));
  const int margin = ToPixels(kCorrectLabelMarginTwips);
  shape1_->setGeometry(margin, margin, width - 2 * margin, ToPixels(4755));
  shape1_->lower();
  setFixedSize(width, ToPixels(4875));
}

frmCorrectLabel* frmCorrectLabel::ShowForCourse(QWidget* owner,
                                                const OrvikClient2::clsCourseData& course) {
  // An open window is returned before DataSet is reached, so the course argument goes unused in
  // that case.
  if (auto* open = qobject_cast<frmCorrectLabel*>(OpenWindowList::First(kCorrectLabelWindow))) {
    OpenWindowList::BringForward(open);
    return open;
  }
  auto* window = qobject_cast<frmCorrectLabel*>(OpenWindowList::Create(kCorrectLabelWindow));
  window->DataSet(course);
  Common::basCommonFunction::ShowFormModeless(owner, window);
  return window;
}

void frmCorrectLabel::DataSet(const OrvikClient2::clsCourseData& course) {
  picEmitLabel_->setCourseDataObject(&course);
}

ORVIK_REGISTER_CONTROL(frmCorrectLabel)

}  // namespace OrvikClientCtrl2
