/*
 * Wraps a combo box so that a refill and a user's choice both end in RaiseClick. The filling_ flag
 * mutes the combo's change signal while Rebuild works, and Rebuild then raises the click itself.
 */
#include "controls/relayviews/RebuiltListCombo.h"

#include <QComboBox>
#include <QScopeGuard>

#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/frmTwips.h"

namespace OrvikClientCtrl2 {

RebuiltListCombo::RebuiltListCombo(const QString& comboName, QWidget* parent)
    : QWidget(parent), combo_(new QComboBox(this)) {
  combo_->setObjectName(comboName);
  Common::basCommonFunction::ApplyControlFont(combo_, 1, false, false);
  resize(Common::frmTwips::ToPixels(1800), combo_->sizeHint().height());
  const QString routine = QString::fromLatin1(metaObject()->className()) + QStringLiteral("_Click");
  connect(combo_, &QComboBox::currentIndexChanged, this, [this, routine] {
    if (filling_) return;
    Common::RunEventHandler(routine, [this] { RaiseClick(); });
  });
}

int RebuiltListCombo::SelectedPosition() const {
  return combo_->currentIndex() + 1;
}

void RebuiltListCombo::Rebuild() {
  // Read before clear, which resets the index to -1. With index 2 remembered, a new list of four
  // names keeps index 2, and a list of two falls back to index 0.
  const int remembered = combo_->currentIndex();
  {
    filling_ = true;
    const auto filled = qScopeGuard([this] { filling_ = false; });
    combo_->clear();
    const QStringList names = SourceNames();
    combo_->addItems(names);
    int selected = -1;
    if (!names.isEmpty()) selected = remembered < 0 || remembered >= names.size() ? 0 : remembered;
    combo_->setCurrentIndex(selected);
  }
  // Raised after the guard has cleared filling_, so a selection change made by the click's handler
  // is heard again.
  RaiseClick();
}

void RebuiltListCombo::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  combo_->setGeometry(0, 0, width(), combo_->sizeHint().height());
  // This resize brings one more resize event, which ends here once both heights agree.
  if (height() != combo_->height()) resize(width(), combo_->height());
}

}  // namespace OrvikClientCtrl2
