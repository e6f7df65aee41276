/*
 * Edits the two lists of attribute names for relay teams, not-compete and memo, as working copies
 * in two list widgets. FillFields loads them from the relay data, and Add and Delete change
 * nothing but the widgets. On OK, OkWriter reads the names back and journals both lists in full,
 * even if only one was touched. A List value picks the widget and its buttons, so both sides share
 * the same code.
 */
#include "controls/relayviews/frmRelayTeamAttrEdit.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsRelayData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/edit/LockedEditArea.h"
#include "controls/relayviews/RelayOrderRules.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kAttrEditRoutine = QStringLiteral("frmRelayTeamAttrEdit");
const QString kAttrEditLockId = QStringLiteral("RELAY_TEAM_ATTRIBUTE");

}  // namespace

frmRelayTeamAttrEdit::frmRelayTeamAttrEdit(QWidget* parent)
    : frmLockedEditWindow(parent, "RES_WINDOW_RELAY_TEAM_ATTRIBUTE_EDIT", 6360, 4200) {
  Placed(WaitLabel(), 120, 120, 6120, 720);
  Placed(EditArea(), 0, 0, 6360, 4200);
  EditArea()->raise();
  const char* captions[] = {"RES_RELAY_TEAM_NOT_COMPETE_ATTRIBUTE",
                            "RES_RELAY_TEAM_MEMO_ATTRIBUTE"};
  const char* labelNames[] = {"lblNotCompeteAttribute", "lblMemoAttribute"};
  // The List value indexes the caption arrays and, through the order of appending, the three
  // member lists. It also sets the column: list 1 starts at 120 + 3120 = 3240, which leaves a gap
  // of 240 after the first list ends at 3000.
  for (int list = kNotCompete; list <= kMemo; ++list) {
    const int left = 120 + 3120 * list;
    PlaceFitted(
        LockedEditArea::NewLabel(GetResourceText(captions[list]), EditArea(), labelNames[list]),
        left, 120, 2880, 255);
    auto* names = Placed(new QListWidget(EditArea()), left, 420, 2880, 2640);
    names->setObjectName(QStringLiteral("lstAttribute%1").arg(list));
    auto* add = new QPushButton(GetResourceText("RES_RELAY_TEAM_ADD_ATTRIBUTE"), EditArea());
    add->setObjectName(QStringLiteral("cmdAdd%1").arg(list));
    PlaceFitted(add, left, 3120, 1380, 375);
    auto* remove = new QPushButton(GetResourceText("RES_RELAY_TEAM_DELETE_ATTRIBUTE"), EditArea());
    remove->setObjectName(QStringLiteral("cmdDelete%1").arg(list));
    PlaceFitted(remove, left + 1500, 3120, 1380, 375);
    lstAttribute_ << names;
    cmdAdd_ << add;
    cmdDelete_ << remove;
    const auto which = static_cast<List>(list);
    connect(add, &QPushButton::clicked, this, [this, which] {
      Common::RunEventHandler(kAttrEditRoutine, [this, which] { Add(which); });
    });
    connect(remove, &QPushButton::clicked, this, [this, which] {
      Common::RunEventHandler(kAttrEditRoutine, [this, which] { Delete(which); });
    });
  }
  PlaceFitted(OkButton(), 3480, 3660, 1335, 375);
  PlaceFitted(CancelButton(), 4920, 3660, 1335, 375);
  Common::basCommonFunction::ApplyFontToControls(this);
}

void frmRelayTeamAttrEdit::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  frmLockedEditWindow::DataSet(clientSystem, kAttrEditLockId);
}

// The one lock covers both lists as a whole, so there is no object to find and the id goes unused.
bool frmRelayTeamAttrEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString&) {
  clientSystem_ = &clientSystem;
  return true;
}

// Lists that came from elsewhere may name an attribute twice in two letter
// cases; a team keeps one state per name, so one line stands for both.
void frmRelayTeamAttrEdit::FillFields() {
  const auto* relayData = dynamic_cast<const OrvikClient2::clsRelayData*>(
      clientSystem_->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Relay));
  // Clearing comes before the null test, so that without relay data both lists end up empty
  // instead of keeping names from an earlier fill.
  for (QListWidget* names : lstAttribute_) names->clear();
  if (!relayData) return;
  lstAttribute_.at(kNotCompete)
      ->addItems(RelayOrderRules::AttributeNames(relayData->RelayTeamDataNotCompeteFieldTable()));
  lstAttribute_.at(kMemo)->addItems(
      RelayOrderRules::AttributeNames(relayData->RelayTeamDataMemoFieldTable()));
}

QWidget* frmRelayTeamAttrEdit::FirstInput() const {
  return lstAttribute_.at(kNotCompete);
}

// Gives the names in the order shown. Add checks new names against this list and OkWriter writes
// it, so both work on the state on screen.
QStringList frmRelayTeamAttrEdit::Names(List list) const {
  QStringList names;
  for (int row = 0; row < lstAttribute_.at(list)->count(); ++row)
    names << lstAttribute_.at(list)->item(row)->text();
  return names;
}

// A name equal to a listed one but for letter case would share its state
// with it on every team, so it is refused like the same name.
void frmRelayTeamAttrEdit::Add(List list) {
  Platform::Prompt::Input input;
  input.prompt = GetResourceText("RES_RELAY_TEAM_INPUT_NEW_ATTRIBUTE");
  input.title = cmdAdd_.at(list)->text();
  const std::optional<QString> answer = Platform::Prompt::Current().AskText(input);
  // Cancel, an empty answer and one of blanks alone all become an empty name and end without a
  // beep. Trimming comes before the checks, so a listed name typed with blanks around it is still
  // found to be a duplicate.
  const QString name = answer ? answer->trimmed() : QString();
  if (name.isEmpty()) return;
  if (RelayOrderRules::HoldsName(Names(list), name) || !RelayOrderRules::IsStorableText(name)) {
    Platform::SoundPlayer::Current().Beep(Platform::SoundPlayer::kDefaultBeep);
    return;
  }
  lstAttribute_.at(list)->addItem(name);
}

// Takes the name out without asking, as it is gone only from the widget until OK. With nothing
// selected it does nothing.
void frmRelayTeamAttrEdit::Delete(List list) {
  QListWidget* names = lstAttribute_.at(list);
  const QList<QListWidgetItem*> selected = names->selectedItems();
  if (selected.isEmpty()) return;
  // takeItem() hands the item over to the caller, so it has to be deleted here or it would leak.
  delete names->takeItem(names->row(selected.first()));
}

// The names are not checked again, since Add has already tested the new ones. An empty list is
// accepted and written as such.
bool frmRelayTeamAttrEdit::ReadyToWrite() {
  return clientSystem_ != nullptr;
}

clsLockedEdit::Writer frmRelayTeamAttrEdit::OkWriter() {
  // The names are copied now and the callbacks own their copies, so they depend neither on the
  // widgets nor on this window. After B is deleted from A, B and C, the journal gets A and C, with
  // no separate entry for the removal.
  const QStringList notCompete = Names(kNotCompete);
  const QStringList memo = Names(kMemo);
  return {[](OrvikClient2::clsOperationData& log) { log.AddChangeRelayTeamAttributeSetting(); },
          [notCompete, memo](OrvikClient2::clsChangesData& journal) {
            journal.AddRelayTeamNotCompeteAttributeSettingEdit(notCompete);
            journal.AddRelayTeamMemoAttributeSettingEdit(memo);
          }};
}

ORVIK_REGISTER_CONTROL(frmRelayTeamAttrEdit)

}  // namespace OrvikClientCtrl2
