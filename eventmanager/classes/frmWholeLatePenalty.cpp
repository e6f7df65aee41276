#include "eventmanager/classes/frmWholeLatePenalty.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/basCommonFunctionResources.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "eventmanager/classes/ScorePenaltyLine.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikEventManager2 {

namespace {

constexpr int kLatePenaltyLineLeft = 360;
constexpr int kLatePenaltyLineTop = 360;
constexpr int kLatePenaltyBoxWidth = 900;

}  // namespace

frmWholeLatePenalty::frmWholeLatePenalty(QWidget* owner)
    : WholeSettingWindow(owner, "RES_WINDOW_TITLE_LATE_PENALTY_SETTING", 5400, 1560) {
  setObjectName(QStringLiteral("frmWholeLatePenalty"));
  txtSecond_ = new QLineEdit(this);
  txtSecond_->setObjectName(QStringLiteral("txtSecond"));
  txtPoint_ = new QLineEdit(this);
  txtPoint_->setObjectName(QStringLiteral("txtPoint"));
  for (QLineEdit* box : {txtSecond_, txtPoint_}) {
    box->setAlignment(Qt::AlignRight);
    OrvikClientCtrl2::SelectTextOnFocus(box);
  }
  for (int index = 0; index < 3; ++index) {
    lblCaption_[index] = new QLabel(this);
    lblCaption_[index]->setObjectName(QStringLiteral("lblCaption%1").arg(index));
  }
  FinishLayout();
  LayOutLine(Common::basCommonFunction::GetResourceText("RES_CAPTION_SCORE_DEDUCTION_BODY"));
}

void frmWholeLatePenalty::LayOutLine(const QString& sentence) {
  const std::array<QLineEdit*, 2> order = ScorePenaltyLine::LayOut(
      sentence, lblCaption_, txtSecond_, txtPoint_, kLatePenaltyLineLeft, kLatePenaltyLineTop, kLatePenaltyBoxWidth);
  setTabOrder(order[0], order[1]);
  setTabOrder(order[1], OkButton());
  setTabOrder(OkButton(), CancelButton());
}

void frmWholeLatePenalty::Reset() {
  txtSecond_->clear();
  txtPoint_->clear();
}

void frmWholeLatePenalty::Confirm() {
  const std::optional<int32_t> seconds =
      Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(txtSecond_->text()));
  const auto points = static_cast<float>(Platform::NumberText::LeadingNumber(txtPoint_->text()));
  if (!seconds || *seconds <= 0 || !(points > 0)) return;
  emit Selected(points, *seconds);
  close();
}

// The boxes leave Enter and Escape to the window.
void frmWholeLatePenalty::keyPressEvent(QKeyEvent* event) {
  if (!AnswerEnterAndEscape(event)) WholeSettingWindow::keyPressEvent(event);
}

ORVIK_REGISTER_CONTROL(frmWholeLatePenalty)

}  // namespace OrvikEventManager2
