/*
 * Edits or deletes a single multi-day entry in a fixed-size window. DataSet takes the parsed data,
 * looks up the entry and hands both panels one shared edit record. OK gathers the panels' input
 * into that record in steps, checks it, sends it and closes; a step that refuses returns early and
 * leaves the window open. Delete bypasses the record and works from the object id stored by
 * DataSet. DataSet has to run first, since both handlers return at once without a client system.
 */
#include "controls/multiscore/frmMultiDayEntryEdit.h"

#include <QLabel>
#include <QPushButton>

#include "client/base/basObjectId.h"
#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/multiscore/basMultiDayEdit.h"
#include "controls/multiscore/ctlMultiDayEntryEdit.h"
#include "controls/multiscore/ctlMultiDayPersonalEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/clsRunnerMultiDayEdit.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// Passed to RunEventHandler by both the OK and the Delete handler.
const QString kEntryDialogRoutine = QStringLiteral("frmMultiDayEntryEdit");

}  // namespace

frmMultiDayEntryEdit::frmMultiDayEntryEdit(QWidget* parent)
    : QWidget(parent),
      lblMultiDayEntryId_(new QLabel(this)),
      lblEntryId_(new QLabel(this)),
      pnlName_(new ctlMultiDayPersonalEdit(this)),
      pnlEntry_(new ctlMultiDayEntryEdit(this)),
      cmdOK_(new QPushButton(this)),
      cmdCancel_(new QPushButton(this)),
      cmdDelete_(new QPushButton(this)) {
  // Closing also deletes the window, so close() comes last in each handler and no member may be
  // used after it.
  setAttribute(Qt::WA_DeleteOnClose);
  lblMultiDayEntryId_->setObjectName(QStringLiteral("lblMultiDayEntryId"));
  lblEntryId_->setObjectName(QStringLiteral("lblEntryId"));
  // Qt labels detect rich text by default; plain text shows an id with markup characters exactly
  // as it is stored.
  lblEntryId_->setTextFormat(Qt::PlainText);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdDelete_->setObjectName(QStringLiteral("cmdDelete"));
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_ENTRY_DATA"));
  lblMultiDayEntryId_->setText(basMultiDayEdit::EntryIdCaption());
  cmdOK_->setText(GetResourceText("RES_CLIENT_CONTROL_OK"));
  cmdCancel_->setText(GetResourceText("RES_CLIENT_CONTROL_CANCEL"));
  cmdDelete_->setText(GetResourceText("RES_DELETE"));
  // Positions are in twips, 1440 to the inch: at 96 dots per inch 15 twips make one pixel, so 120
  // is 8 pixels.
  PlaceFitted(lblMultiDayEntryId_, 120, 165, 1800, 255);
  Placed(lblEntryId_, 1980, 165, 1800, 255);
  pnlName_->move(Common::frmTwips::ToPixels(120), Common::frmTwips::ToPixels(600));
  pnlEntry_->move(Common::frmTwips::ToPixels(4290), Common::frmTwips::ToPixels(600));
  PlaceFitted(cmdDelete_, 120, 5400, 1335, 375);
  PlaceFitted(cmdOK_, 9000, 5400, 1335, 375);
  PlaceFitted(cmdCancel_, 10500, 5400, 1335, 375);
  setFixedSize(Common::frmTwips::ToPixels(12105), Common::frmTwips::ToPixels(5940));

  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kEntryDialogRoutine, [this] { OnOk(); }); });
  connect(cmdDelete_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kEntryDialogRoutine, [this] { OnDelete(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { close(); });
}

frmMultiDayEntryEdit::~frmMultiDayEntryEdit() = default;

// Resolves the multi-day data itself and passes it on. If the client system, its data system or an
// object of the right type is absent, parsed stays null and the other overload puts an empty
// object in its place.
void frmMultiDayEntryEdit::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                   const QString& entryObjectId) {
  std::shared_ptr<OrvikClient2::clsMultiDayParsed> parsed;
  if (clientSystem && clientSystem->DataSystemObject())
    if (const auto* multiDay = dynamic_cast<const OrvikClient2::clsMultiDayData*>(
            clientSystem->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::MultiDay)))
      parsed = multiDay->ParsedData();
  DataSet(clientSystem, std::move(parsed), entryObjectId);
}

void frmMultiDayEntryEdit::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                   std::shared_ptr<OrvikClient2::clsMultiDayParsed> parsedData,
                                   const QString& entryObjectId) {
  clientSystem_ = clientSystem;
  // A new record on each call, so edits gathered for an earlier entry are not carried over.
  record_ = std::make_shared<clsRunnerMultiDayEdit>();
  parsed_ = parsedData ? std::move(parsedData) : std::make_shared<OrvikClient2::clsMultiDayParsed>();
  entryObjectId_ = entryObjectId;
  // The unique connection keeps a repeated DataSet with the same client system from connecting
  // close() twice.
  if (clientSystem_)
    connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, &QWidget::close,
            Qt::UniqueConnection);
  const auto entry = entryObjectId.isEmpty() ? nullptr : parsed_->EntryData(entryObjectId);
  // The caption and the Delete button stay visible. OnDelete can still name its target because
  // entryObjectId_ was stored above. The panels get no data here.
  if (!entry) {
    for (QWidget* widget : std::initializer_list<QWidget*>{pnlEntry_, pnlName_, cmdOK_,
                                                           cmdCancel_, lblEntryId_})
      widget->hide();
    return;
  }
  lblEntryId_->setText(entry->EntryId());
  record_->setMultiDayEntryId(entry->EntryId());
  // The tables are passed by address and belong to parsed_, which this form keeps alive alongside
  // the panels.
  pnlName_->DataSet(&parsed_->EntryDataTable(), entry->EntryId(), &parsed_->MultiDayClassTable(),
                    record_);
  pnlEntry_->DataSet(&parsed_->EntryDataTable(), entry->EntryId(), parsed_->SingleEventDataList(),
                     record_, parsed_->ThisMultiDayEventId());
}

void frmMultiDayEntryEdit::OnOk() {
  if (!record_ || !parsed_ || !clientSystem_) return;
  const QString entryId = record_->MultiDayEntryId();
  // EntryData is keyed by object id, while the record holds the bare entry id, so the prefix is
  // put back in front.
  const auto entry = parsed_->EntryData(OrvikClient2::basObjectId::kMultiEntryPrefix + entryId);
  if (!entry) return;
  if (!basMultiDayEdit::ConnectedOrBeep(clientSystem_)) return;
  // The personal inputs count only while that panel is in editing mode; otherwise they are neither
  // checked nor taken.
  if (pnlName_->Editing() && !pnlName_->CheckInputs()) return;
  // A reference, not a copy: this form made the record itself, so no opener sees a half-filled
  // one. After a refusal the next OK sets the flags again from the panels.
  clsRunnerMultiDayEdit& edit = *record_;
  edit.setEditPersonalData(pnlName_->Editing());
  if (edit.EditPersonalData()) basMultiDayEdit::TakePersonalData(edit, entry.get(), *pnlName_);
  // Checked before the per-event step writes into the entry's tables.
  if (!basMultiDayEdit::CheckRecordValues(edit)) return;
  edit.setEditEventEntry(pnlEntry_->Editing());
  if (edit.EditEventEntry()) basMultiDayEdit::TakeEventEntries(edit, entry, *pnlEntry_);
  basMultiDayEdit::Send(*clientSystem_, edit);
  close();
}

void frmMultiDayEntryEdit::OnDelete() {
  if (!clientSystem_) return;
  Platform::Prompt::Message message;
  // Each "$1" in the resource text is replaced by the entry id shown in the label.
  message.text = GetResourceText("RES_DELETE_CONFIRM").replace(QStringLiteral("$1"),
                                                                lblEntryId_->text());
  message.title = cmdDelete_->text();
  message.buttons = Platform::Prompt::Buttons::OkCancel;
  if (Platform::Prompt::Current().ShowMessage(message) != Platform::Prompt::Answer::Ok) return;
  // Tested again because clientSystem_ is a QPointer and turns null if the object is destroyed
  // while the prompt is open.
  if (!clientSystem_ || !basMultiDayEdit::ConnectedOrBeep(clientSystem_)) return;
  // The deletion is entered in two places, the operation data with object id and shown id, and the
  // changes data with the object id alone. FlashStock is called on both only after both entries
  // are made.
  clientSystem_->OperationDataObject()->AddDeleteMultiDayEntryLog(entryObjectId_,
                                                                  lblEntryId_->text());
  clientSystem_->DataSystemObject()->ChangesDataObject()->AddMultiDayEntryDeleteEntryId(
      entryObjectId_);
  clientSystem_->DataSystemObject()->ChangesDataObject()->FlashStock();
  clientSystem_->OperationDataObject()->FlashStock();
  close();
}

ORVIK_REGISTER_CONTROL(frmMultiDayEntryEdit)

}  // namespace OrvikClientCtrl2
