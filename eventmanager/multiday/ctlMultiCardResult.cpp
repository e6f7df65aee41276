#include "eventmanager/multiday/ctlMultiCardResult.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "client/multiday/clsMultiDayEntryData.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "platform/Prompt.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::kTwipsPerPixel;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

const QString kCardPanelRoutine = QStringLiteral("ctlMultiCardResult");
constexpr int kCardPanelWidth = 8000;
constexpr int kCardPanelHeight = 3600;
constexpr int kCardButtonRowGap = 375;
constexpr int kCardBelowList = 735;
constexpr int kCardApplyWidth = 3375;

}  // namespace

ctlMultiCardResult::ctlMultiCardResult(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ctlMultiCardResult"));
  lblCaption_ = Placed(new QLabel(this), 0, 0, kCardPanelWidth, 240);
  lblCaption_->setObjectName(QStringLiteral("lblCaption"));
  lstMain_ = Placed(new QListWidget(this), 0, 240, kCardPanelWidth, kCardPanelHeight - kCardBelowList - 240);
  lstMain_->setObjectName(QStringLiteral("lstMain"));
  cmdAll_ = Placed(new QPushButton(this), 0, kCardPanelHeight - kCardButtonRowGap, 1500, 375);
  cmdAll_->setObjectName(QStringLiteral("cmdAll"));
  cmdClear_ = Placed(new QPushButton(this), 1560, kCardPanelHeight - kCardButtonRowGap, 1500, 375);
  cmdClear_->setObjectName(QStringLiteral("cmdClear"));
  cmdApply_ = Placed(new QPushButton(this), kCardPanelWidth - kCardApplyWidth, kCardPanelHeight - kCardButtonRowGap, kCardApplyWidth, 375);
  cmdApply_->setObjectName(QStringLiteral("cmdApply"));
  for (QWidget* control : QList<QWidget*>{lblCaption_, lstMain_, cmdAll_, cmdClear_, cmdApply_})
    Common::basCommonFunction::ApplyControlFont(control, 1, false, false);
  lblCaption_->setText(GetResourceText("RES_LABEL_DIFFERENT_CARD_IS_USED"));
  cmdAll_->setText(GetResourceText("RES_BUTTON_SELECT_ALL"));
  cmdClear_->setText(GetResourceText("RES_BUTTON_CLEAR_ALL"));
  cmdApply_->setText(GetResourceText("RES_BUTTON_APPLY_ENTRY_LIST_AND_EACH_EVENT"));
  // LayOut keeps the button row on the bottom edge: the flow of what grows above does not move it.
  for (QPushButton* button : {cmdAll_, cmdClear_, cmdApply_}) {
    button->setAutoDefault(false);
    Common::FlowDown::PlaceApart(button);
  }
  resize(ToPixels(kCardPanelWidth), ToPixels(kCardPanelHeight));
  connect(cmdAll_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kCardPanelRoutine, [this] { TickAll(true); }); });
  connect(cmdClear_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kCardPanelRoutine, [this] { TickAll(false); }); });
  connect(cmdApply_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kCardPanelRoutine, [this] { Apply(); }); });
}

void ctlMultiCardResult::DataSet(clsMultiDayManager* aMultiDayManager, const QString& aEventId) {
  mMultiDayManager_ = aMultiDayManager;
  stageId_ = aEventId;
}

void ctlMultiCardResult::RefreshView(const std::optional<CardChangeList::ResultList>& aTempResultList,
                                     const std::optional<OrvikClient2::MultiDayEntryTable>& aAppliedTable) {
  if (!mMultiDayManager_) return;
  list_.Build(mMultiDayManager_->EntryDataTable(), stageId_, aTempResultList, aAppliedTable,
              GetResourceText("RES_CLIENT_RIGHT_ARROW"));
  for (const QString& message : list_.DuplicateMessages()) {
    Platform::Prompt::Message box;
    box.text = message;
    Platform::Prompt::Current().ShowMessage(box);
  }
  lstMain_->hide();
  lstMain_->clear();
  for (const QString& text : list_.RowTexts()) {
    auto* item = new QListWidgetItem(text, lstMain_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  lstMain_->setCurrentRow(-1);
  lstMain_->show();
}

void ctlMultiCardResult::TickAll(bool ticked) {
  busy_ = true;
  lstMain_->hide();
  for (int row = 0; row < lstMain_->count(); ++row)
    lstMain_->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  lstMain_->setCurrentRow(-1);
  lstMain_->show();
  busy_ = false;
}

void ctlMultiCardResult::Apply() {
  OrvikClient2::MultiDayEntryTable selected;
  const auto& records = list_.Records();
  for (int row = 0; row < lstMain_->count() && row < records.Count(); ++row) {
    const auto& record = records.Item(row + 1);
    if (lstMain_->item(row)->checkState() == Qt::Checked && !selected.HasKey(record->ObjectId()))
      selected.Add(record, record->ObjectId());
  }
  emit ApplyButtonClicked(selected);
}

void ctlMultiCardResult::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Common::RunEventHandler(kCardPanelRoutine, [this] { LayOut(); });
}

// The list takes what the buttons leave; the buttons keep their row at the bottom.
void ctlMultiCardResult::LayOut() {
  if (busy_) return;
  const int width = this->width() * kTwipsPerPixel;
  const int height = this->height() * kTwipsPerPixel;
  if (height < 3000) return;
  busy_ = true;
  Placed(lstMain_, 0, 240, width, height - kCardBelowList - 240);
  const int top = height - kCardButtonRowGap;
  cmdAll_->move(cmdAll_->x(), ToPixels(top));
  cmdClear_->move(cmdClear_->x(), ToPixels(top));
  Placed(cmdApply_, width - kCardApplyWidth, top, kCardApplyWidth, 375);
  // The list was put back at its design top: below a caption grown for its
  // font it moves down again.
  Common::FlowDown::Reflow(this);
  busy_ = false;
}

ORVIK_REGISTER_CONTROL(ctlMultiCardResult)

}  // namespace OrvikEventManager2
