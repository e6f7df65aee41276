/*
 * Keeps a yes/no question that can also stay unanswered. The radio buttons themselves hold the
 * answer and their font the missing mark, so there is no separate state to keep in step. Checking
 * an option, by user or by code, passes through the toggled handler, which clears the mark and
 * emits Chosen.
 */
#include "eventmanager/classes/YesNoOptions.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include "common/basCommonFunctionResources.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikEventManager2 {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

namespace {

constexpr int kOptionWidth = 840;
constexpr int kOptionStep = 900;
constexpr int kOptionHeight = 315;

}  // namespace

YesNoOptions::YesNoOptions(QWidget* parent, const char* captionKey, int optionLeft, int widthTwips)
    : QWidget(parent) {
  Placed(this, 0, 0, widthTwips, kOptionHeight);
  caption_ = Placed(new QLabel(GetResourceText(captionKey), this), 0, 30, optionLeft - 60, 255);
  group_ = new QButtonGroup(this);
  const char* keys[] = {"RES_YES", "RES_NO"};
  for (int i = 0; i < 2; ++i) {
    options_[i] = Placed(new QRadioButton(GetResourceText(keys[i]), this), optionLeft + kOptionStep * i, 0,
                         kOptionWidth, kOptionHeight);
    group_->addButton(options_[i], i);
    connect(options_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // Going from yes to no toggles both buttons; only the one switched on gets past, so
      // Chosen(false) is emitted once.
      if (!on) return;
      ShowMissing(false);
      emit Chosen(i == 0);
    });
  }
}

bool YesNoOptions::IsChosen() const { return options_[0]->isChecked() || options_[1]->isChecked(); }

bool YesNoOptions::IsYes() const { return options_[0]->isChecked(); }

void YesNoOptions::Choose(bool yes) { options_[yes ? 0 : 1]->setChecked(true); }

void YesNoOptions::ChooseNeither() {
  // An exclusive group does not let its checked button be unchecked, so exclusiveness is lifted
  // for a moment. No Chosen follows, and bold captions stay bold.
  group_->setExclusive(false);
  options_[0]->setChecked(false);
  options_[1]->setChecked(false);
  group_->setExclusive(true);
}

void YesNoOptions::ShowChoice(bool defined, bool yes) {
  if (defined)
    Choose(yes);
  else
    ChooseNeither();
}

bool YesNoOptions::ShowsMissing() const { return options_[0]->font().bold(); }

void YesNoOptions::ShowMissing(bool missing) {
  for (QRadioButton* option : options_) {
    QFont font = option->font();
    font.setBold(missing);
    option->setFont(font);
  }
}

}  // namespace OrvikEventManager2
