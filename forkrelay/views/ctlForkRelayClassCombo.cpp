/*
 * Offers the class names in a combo box and reports the chosen class through Click. Both a user's
 * choice and a refill end in that signal, with the class looked up by position at that moment, so
 * a listener gets null when there is no class.
 */
#include "forkrelay/views/ctlForkRelayClassCombo.h"

#include <QComboBox>

#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"

namespace OrvikForkRelay2 {

ctlForkRelayClassCombo::ctlForkRelayClassCombo(QWidget* parent)
    : QWidget(parent), cboClass_(new QComboBox(this)) {
  cboClass_->setObjectName(QStringLiteral("cboClass"));
  cboClass_->setEditable(false);
  Common::basCommonFunction::ApplyControlFont(cboClass_, 1, false, false);
  resize(cboClass_->sizeHint().width(), cboClass_->sizeHint().height());
  // activated is raised by the user's choice and not by setCurrentIndex, which is why Refill emits
  // Click itself.
  connect(cboClass_, &QComboBox::activated, this, [this] {
    if (filling_) return;
    Common::RunEventHandler(QStringLiteral("ctlForkRelayClassCombo.cboClass_Click"),
                            [this] { emit Click(ForkRelayClassData()); });
  });
}

void ctlForkRelayClassCombo::setForkRelaySystemObject(clsForkRelaySystem* system) {
  // Without this, a data set given up earlier would go on refilling the combo, and setting the
  // same one twice would refill it twice for each refresh.
  if (data_ != nullptr) disconnect(data_, nullptr, this, nullptr);
  data_ = system != nullptr ? system->ForkRelayDataObject() : nullptr;
  if (data_ != nullptr)
    connect(data_, &clsForkRelayData::Refreshed, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlForkRelayClassCombo.mForkRelayData_Refreshed"),
                              [this] { Refill(); });
    });
  Refill();
}

clsForkRelayClassData* ctlForkRelayClassCombo::ForkRelayClassData() const {
  const int position = cboClass_->currentIndex();
  return position >= 0 && data_ != nullptr ? data_->ForkRelayClassData(position + 1) : nullptr;
}

void ctlForkRelayClassCombo::Refill() {
  // Read before clear(), which drops the current index.
  int position = cboClass_->currentIndex();
  filling_ = true;
  cboClass_->clear();
  const int count = data_ != nullptr ? data_->ForkRelayClassCount() : 0;
  QStringList names;
  for (int i = 1; i <= count; ++i) names << data_->ForkRelayClassData(i)->ForkRelayClassName();
  cboClass_->addItems(names);
  // With 3 classes left, position 2 stays and position 4 falls back to 0; an empty list gives -1.
  if (count == 0)
    position = -1;
  else if (position < 0 || position >= count)
    position = 0;
  cboClass_->setCurrentIndex(position);
  filling_ = false;
  emit Click(ForkRelayClassData());
}

void ctlForkRelayClassCombo::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  cboClass_->setGeometry(0, 0, width(), cboClass_->sizeHint().height());
  // Holds the widget to the combo's own height. The nested resize ends the matter, since the
  // heights then agree.
  if (height() != cboClass_->height()) resize(width(), cboClass_->height());
}

}  // namespace OrvikForkRelay2
