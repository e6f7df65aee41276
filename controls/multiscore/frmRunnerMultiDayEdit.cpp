/*
 * Edits the multi-day part of a runner's record: the entry id, the personal data and the event
 * entries. The typed id drives the form, since each change normalizes it and refills both panels
 * from the parsed data. DataSet must come first, as it supplies the record, the parsed data and
 * the choice of who saves. OK works on a copy of the record and writes it back only after the
 * checks pass. The result then goes to the opener through Selected or is sent from here.
 */
#include "controls/multiscore/frmRunnerMultiDayEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "client/base/basObjectId.h"
#include "client/data/clsDataSystem.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/multiscore/basMultiDayEdit.h"
#include "controls/multiscore/ctlMultiDayEntryEdit.h"
#include "controls/multiscore/ctlMultiDayPersonalEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kRunnerMultiDayRoutine = QStringLiteral("frmRunnerMultiDayEdit");

}  // namespace

frmRunnerMultiDayEdit::frmRunnerMultiDayEdit(QWidget* parent)
    : QWidget(parent),
      lblMultiDayEntryId_(new QLabel(this)),
      txtData0_(new QLineEdit(this)),
      pnlName_(new ctlMultiDayPersonalEdit(this)),
      pnlEntry_(new ctlMultiDayEntryEdit(this)),
      cmdOK_(new QPushButton(this)),
      cmdCancel_(new QPushButton(this)) {
  // The window is deleted when it closes, whether by OK, Cancel or a disconnection.
  setAttribute(Qt::WA_DeleteOnClose);
  lblMultiDayEntryId_->setObjectName(QStringLiteral("lblMultiDayEntryId"));
  txtData0_->setObjectName(QStringLiteral("txtData0"));
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_SETTING_FOR_MULTI_DAY_EVENT"));
  lblMultiDayEntryId_->setText(basMultiDayEdit::EntryIdCaption());
  cmdOK_->setText(GetResourceText("RES_CLIENT_CONTROL_OK"));
  cmdCancel_->setText(GetResourceText("RES_CLIENT_CONTROL_CANCEL"));
  PlaceFitted(lblMultiDayEntryId_, 120, 165, 1800, 255);
  Placed(txtData0_, 1980, 120, 1800, 330);
  pnlName_->move(Common::frmTwips::ToPixels(120), Common::frmTwips::ToPixels(600));
  pnlEntry_->move(Common::frmTwips::ToPixels(4290), Common::frmTwips::ToPixels(600));
  PlaceFitted(cmdOK_, 9000, 5400, 1335, 375);
  PlaceFitted(cmdCancel_, 10500, 5400, 1335, 375);
  setFixedSize(Common::frmTwips::ToPixels(12105), Common::frmTwips::ToPixels(5940));
  SelectTextOnFocus(txtData0_);
  // The personal panel appears only once the box holds an id that does not normalize to an empty
  // one.
  pnlName_->hide();

  connect(txtData0_, &QLineEdit::textChanged, this, [this] {
    Common::RunEventHandler(kRunnerMultiDayRoutine, [this] { OnEntryIdChanged(); });
  });
  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kRunnerMultiDayRoutine, [this] { OnOk(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { close(); });
}

frmRunnerMultiDayEdit::~frmRunnerMultiDayEdit() = default;

void frmRunnerMultiDayEdit::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                    std::shared_ptr<clsRunnerMultiDayEdit> editInfo,
                                    bool saveByOther) {
  clientSystem_ = clientSystem;
  // The record stays shared with the opener, so what OnOk writes into it is visible there. A null
  // one is replaced by a new record.
  record_ = editInfo ? std::move(editInfo) : std::make_shared<clsRunnerMultiDayEdit>();
  saveByOther_ = saveByOther;
  // Dropped first so that a later call without multi-day data cannot keep the earlier entries; the
  // empty object below then takes their place.
  parsed_.reset();
  if (clientSystem_ && clientSystem_->DataSystemObject())
    if (const auto* multiDay = dynamic_cast<const OrvikClient2::clsMultiDayData*>(
            clientSystem_->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::MultiDay)))
      parsed_ = multiDay->ParsedData();
  if (!parsed_) parsed_ = std::make_unique<OrvikClient2::clsMultiDayParsed>();
  if (clientSystem_)
    connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, &QWidget::close,
            Qt::UniqueConnection);

  // setText emits textChanged. Without the flag, OnEntryIdChanged would run here and clear the
  // record's event-entry flag, and with an id its personal flag too, before the panels are filled.
  filling_ = true;
  txtData0_->setText(record_->MultiDayEntryId());
  filling_ = false;
  const QString entryId = NormalEntryId();
  if (!entryId.isEmpty()) {
    pnlName_->DataSet(&parsed_->EntryDataTable(), entryId, &parsed_->MultiDayClassTable(), record_);
    pnlName_->show();
  } else {
    pnlName_->hide();
  }
  // Filled even when the id is empty, because event entries can be edited for a runner without a
  // multi-day entry id.
  pnlEntry_->DataSet(&parsed_->EntryDataTable(), entryId, parsed_->SingleEventDataList(), record_,
                     parsed_->ThisMultiDayEventId());
}

// Both panels and the OK step go through this, so they agree on one form of the id whatever was
// typed.
QString frmRunnerMultiDayEdit::NormalEntryId() const {
  return OrvikClient2::basObjectId::NormalizeMultiDayEntryId(txtData0_->text());
}

// Gives null for an empty object id or before the data is set.
std::shared_ptr<OrvikClient2::clsMultiDayEntryData> frmRunnerMultiDayEdit::ParsedEntry(
    const QString& objectId) const {
  return parsed_ && !objectId.isEmpty() ? parsed_->EntryData(objectId) : nullptr;
}

// Runs on every change of the box. Both panels are filled anew for the id now typed, so edits
// begun under the previous id are not carried to another entry.
void frmRunnerMultiDayEdit::OnEntryIdChanged() {
  if (filling_ || !record_ || !parsed_) return;
  // Commas are removed as they come in, so "1,2" becomes "12". The inner setText calls this method
  // again, and filling_ makes that call return at once.
  if (txtData0_->text().contains(QLatin1Char(','))) {
    filling_ = true;
    txtData0_->setText(txtData0_->text().remove(QLatin1Char(',')));
    filling_ = false;
  }
  const QString entryId = NormalEntryId();
  if (!entryId.isEmpty()) {
    pnlName_->hide();
    // Cleared before the panel is given the record, so that it does not receive a flag left from
    // the previous id.
    record_->setEditPersonalData(false);
    pnlName_->DataSet(&parsed_->EntryDataTable(), entryId, &parsed_->MultiDayClassTable(), record_);
    pnlName_->show();
  } else {
    pnlName_->hide();
  }
  record_->setEditEventEntry(false);
  pnlEntry_->DataSet(&parsed_->EntryDataTable(), entryId, parsed_->SingleEventDataList(), record_,
                     parsed_->ThisMultiDayEventId());
}

// The personal part is filled in a copy and checked before anything is
// written into the per-event tables (which the copy shares with the
// opener's record), so that a refused OK leaves the opener's record as it was.
void frmRunnerMultiDayEdit::OnOk() {
  if (!record_ || !parsed_ || !clientSystem_) return;
  if (!basMultiDayEdit::ConnectedOrBeep(clientSystem_)) return;
  const QString entryId = NormalEntryId();
  // Personal data belongs to a multi-day entry, so without an id it is neither checked nor taken,
  // even if the panel is in editing mode.
  const bool personal = pnlName_->Editing() && !entryId.isEmpty();
  if (personal && !pnlName_->CheckInputs()) return;
  clsRunnerMultiDayEdit edit = *record_;
  edit.setMultiDayEntryId(entryId);
  edit.setEditPersonalData(personal);
  if (personal) {
    // The entry comes from the parsed data under the prefixed id; TakePersonalData receives its
    // raw pointer while the shared one is held here.
    const auto entry = ParsedEntry(OrvikClient2::basObjectId::kMultiEntryPrefix + entryId);
    basMultiDayEdit::TakePersonalData(edit, entry.get(), *pnlName_);
  }
  if (!basMultiDayEdit::CheckRecordValues(edit)) return;
  // Set only now, after the value check, because the step that follows writes into tables the copy
  // shares with the record.
  edit.setEditEventEntry(pnlEntry_->Editing());
  if (edit.EditEventEntry()) {
    // With an id the lookup key is the prefix plus the id; without one it is the runner's own
    // object id.
    const QString key = !entryId.isEmpty() ? OrvikClient2::basObjectId::kMultiEntryPrefix + entryId
                                           : edit.RunnerObjectId();
    basMultiDayEdit::TakeEventEntries(edit, ParsedEntry(key), *pnlEntry_);
  }
  *record_ = edit;
  // The opener's record already holds the accepted values. With saveByOther_ set nothing is sent
  // from here, and the receiver of the signal gets the shared record, which outlives this window
  // for as long as it is held.
  if (saveByOther_) emit Selected(record_);
  else basMultiDayEdit::Send(*clientSystem_, *record_);
  close();
}

ORVIK_REGISTER_CONTROL(frmRunnerMultiDayEdit)

}  // namespace OrvikClientCtrl2
