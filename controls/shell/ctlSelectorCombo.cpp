/*
 * Keeps a drop-down list in step with the running event and turns changes of its position into
 * clicks. A refresh of the main data leads through LoadEntries, which compares event identities,
 * to FillEntries, which asks the derived class for the names, and then to ClickStep. The flag
 * changing_ is shared by the steps that move the list themselves: while it is set, the list's own
 * signal raises no click. Whoever moved the list calls ClickStep afterwards, so one change gives
 * one click.
 */
#include "controls/shell/ctlSelectorCombo.h"

#include <QComboBox>
#include <QScopedValueRollback>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"

namespace OrvikClientCtrl2 {

namespace {

// Empty when there is no client system or no data system, which LoadEntries treats like any other
// identity.
QString EventIdOf(const OrvikClient2::clsClientSystem* clientSystem) {
  const OrvikClient2::clsDataSystem* dataSystem =
      clientSystem ? clientSystem->DataSystemObject() : nullptr;
  return dataSystem ? dataSystem->EventDataObject()->EventId() : QString();
}

}  // namespace

ctlSelectorCombo::ctlSelectorCombo(const QString& comboName, QWidget* parent)
    : QWidget(parent), combo_(new QComboBox(this)) {
  combo_->setObjectName(comboName);
  // The widest name sets the control's least width, so no name is cut.
  combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The font is applied first because the fixed height is taken from the size hint that depends on
  // it.
  Common::basCommonFunction::ApplyControlFont(combo_, 1, false, false);
  setFixedHeight(combo_->sizeHint().height());
  connect(combo_, &QComboBox::currentIndexChanged, this,
          [this] { RunGuarded([this] { ClickStep(); }); });
}

ctlSelectorCombo::~ctlSelectorCombo() {
  // The list outlives this part of the control: nothing it raises may reach the click.
  combo_->disconnect(this);
  OrvikClient2::DisconnectAll(connections_);
}

void ctlSelectorCombo::BindClientSystem(OrvikClient2::clsClientSystem* clientSystem) {
  // Dropping the old bindings first keeps an earlier client system from reaching this control and
  // a repeated call from doubling the handlers.
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  const OrvikClient2::clsDataSystem* dataSystem =
      clientSystem ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem ? dataSystem->MainDataObject() : nullptr;
  if (!clientSystem) return;
  // With the identity forgotten, the next load under an event fills the list again even if it is
  // the same event.
  KeepConnection(connect(clientSystem, &OrvikClient2::clsClientSystem::Disconnected, this,
                         [this] { eventId_.clear(); }));
}

OrvikClient2::clsClientSystem* ctlSelectorCombo::ClientSystem() const {
  return clientSystem_;
}

OrvikClient2::clsMainData* ctlSelectorCombo::MainData() const {
  return mainData_;
}

void ctlSelectorCombo::FollowMainData(OrvikClient2::clsClientSystem* clientSystem) {
  BindClientSystem(clientSystem);
  const auto refresh = [this] {
    LoadEntries();
    ClickStep();
  };
  if (mainData_)
    KeepConnection(connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this,
                           [this, refresh] { RunGuarded(refresh); }));
  refresh();
}

void ctlSelectorCombo::RunGuarded(const std::function<void()>& handler) const {
  Common::RunEventHandler(QString::fromLatin1(metaObject()->className()), handler);
}

void ctlSelectorCombo::LoadEntries() {
  const QString eventId = EventIdOf(clientSystem_);
  // The list stays untouched for the same event, yet FollowMainData still raises the click after
  // each refresh.
  if (eventId == eventId_) return;
  eventId_ = eventId;
  FillEntries();
}

void ctlSelectorCombo::FillEntries() {
  // Read before clear(), which resets the position to -1. Position 3 is kept in a list of five
  // items but falls back to 0 in a list of three.
  const int noted = combo_->currentIndex();
  QScopedValueRollback changing(changing_, true);
  combo_->clear();
  if (addEmpty_) combo_->addItem(QString());
  const QStringList names = EntryNames();
  combo_->addItems(names);
  if (names.isEmpty())
    combo_->setCurrentIndex(-1);
  else
    combo_->setCurrentIndex(noted != -1 && noted < combo_->count() ? noted : 0);
  setMinimumWidth(combo_->sizeHint().width());
}

int ctlSelectorCombo::SelectedEntry() const {
  const int position = combo_->currentIndex();
  // Position 2 is entry 2 behind the empty item and entry 3 without it; an unselected list (-1)
  // gives 0 either way.
  if (addEmpty_) return position > 0 ? position : 0;
  return position >= 0 ? position + 1 : 0;
}

void ctlSelectorCombo::SelectEntry(int entry) {
  {
    // The inner block ends before ClickStep so that changing_ is restored by then; otherwise the
    // click would be swallowed. The click comes even if the position was already the wanted one.
    QScopedValueRollback changing(changing_, true);
    if (entry > 0)
      combo_->setCurrentIndex(addEmpty_ ? entry : entry - 1);
    else
      combo_->setCurrentIndex(addEmpty_ ? 0 : -1);
  }
  ClickStep();
}

void ctlSelectorCombo::ClickStep() {
  if (!changing_) RaiseClick();
}

void ctlSelectorCombo::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  combo_->setGeometry(0, 0, width(), height());
}

}  // namespace OrvikClientCtrl2
