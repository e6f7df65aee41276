#include "eventmanager/multiday/ctlMultiEventList.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "client/multiday/clsMultiDayEventData.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ViewGrid.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/multiday/frmMultiEventAdd.h"
#include "eventmanager/multiday/frmMultiEventSingle.h"
#include "platform/Prompt.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

constexpr int kEventListWidth = 9930;
constexpr int kEventListHeight = 2895;
constexpr int kStageColumnId = 0;
constexpr int kStageColumnDate = 1;
constexpr int kStageColumnName = 2;
constexpr int kStageColumnDisplay = 3;
constexpr int kStageColumnStored = 4;
constexpr int kStageColumnResults = 5;
const QString kStageLoadingText = QStringLiteral("-- Loading --");
const QString kStageOkMark = QStringLiteral("OK");

// The one stage window of the program.
QPointer<frmMultiEventSingle>& OpenStageWindow() {
  static QPointer<frmMultiEventSingle> window;
  return window;
}

}  // namespace

ctlMultiEventList::ctlMultiEventList(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ctlMultiEventList"));
  grdSingleEvent_ = Placed(new OrvikClientCtrl2::ViewGrid(this), 0, 0, kEventListWidth - 1140,
                           kEventListHeight - 570);
  grdSingleEvent_->setObjectName(QStringLiteral("grdSingleEvent"));
  cmdAddEvent_ = Placed(new QPushButton(this), kEventListWidth - 1020, 0, 1020, 375);
  cmdAddEvent_->setObjectName(QStringLiteral("cmdAddEvent"));
  cmdDeleteEvent_ = Placed(new QPushButton(this), kEventListWidth - 1020, 480, 1020, 375);
  cmdDeleteEvent_->setObjectName(QStringLiteral("cmdDeleteEvent"));
  lblEventItemsMessage_ = Placed(new QLabel(this), 0, kEventListHeight - 465, kEventListWidth, 240);
  lblEventItemsMessage_->setObjectName(QStringLiteral("lblEventItemsMessage"));
  lblEventItemsMessage2_ = Placed(new QLabel(this), 0, kEventListHeight - 225, kEventListWidth, 240);
  lblEventItemsMessage2_->setObjectName(QStringLiteral("lblEventItemsMessage2"));
  for (QWidget* control : QList<QWidget*>{grdSingleEvent_, cmdAddEvent_, cmdDeleteEvent_,
                                          lblEventItemsMessage_, lblEventItemsMessage2_})
    Common::basCommonFunction::ApplyControlFont(control, 1, false, false);
  cmdAddEvent_->setText(GetResourceText("RES_BUTTON_ADD"));
  cmdDeleteEvent_->setText(GetResourceText("RES_BUTTON_DELETE"));
  lblEventItemsMessage_->setText(GetResourceText("RES_MESSAGE_MULTI_DAY_EVENT_LIST_1"));
  lblEventItemsMessage2_->setText(GetResourceText("RES_MESSAGE_MULTI_DAY_EVENT_LIST_2"));
  for (QPushButton* button : {cmdAddEvent_, cmdDeleteEvent_}) button->setAutoDefault(false);
  cmdDeleteEvent_->setEnabled(false);
  resize(Common::frmTwips::ToPixels(kEventListWidth), Common::frmTwips::ToPixels(kEventListHeight));

  connect(cmdAddEvent_, &QPushButton::clicked, this,
          [this] { Run("cmdAddEvent_Click", [this] { AddEvent(); }); });
  connect(cmdDeleteEvent_, &QPushButton::clicked, this,
          [this] { Run("cmdDeleteEvent_Click", [this] { DeleteEvent(); }); });
  connect(grdSingleEvent_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int) { Run("grdSingleEvent_DblClick", [this, row] { OpenEvent(row); }); });
}

void ctlMultiEventList::Run(const char* handler, const std::function<void()>& work) {
  Common::RunEventHandler(QStringLiteral("ctlMultiEventList.") + QString::fromLatin1(handler), work);
}

void ctlMultiEventList::DataSet(clsMultiDayManager* aMultiDayManager) {
  if (mMultiDayManager_) mMultiDayManager_->disconnect(this);
  mMultiDayManager_ = aMultiDayManager;
  if (!mMultiDayManager_) return;
  const auto refresh = [this] { Run("mMultiDayManager_SingleEventDataRefreshed", [this] { RefreshGrid(); }); };
  connect(mMultiDayManager_, &clsMultiDayManager::SingleEventDataRefreshed, this, refresh);
  connect(mMultiDayManager_, &clsMultiDayManager::LoadInitialSingleEventDataFinished, this, refresh);
  connect(mMultiDayManager_, &clsMultiDayManager::SingleEventDataLoading, this, [this](const QString& id) {
    Run("mMultiDayManager_SingleEventDataLoading", [this, id] { MarkLoading(id); });
  });
  connect(mMultiDayManager_, &clsMultiDayManager::SingleEventDataLoaded, this, [this](const QString& id) {
    Run("mMultiDayManager_SingleEventDataLoaded", [this, id] { MarkLoaded(id); });
  });
}

// Hidden while it is filled, so that it is painted once.
void ctlMultiEventList::RefreshGrid() {
  grdSingleEvent_->hide();
  grdSingleEvent_->clear();
  grdSingleEvent_->SetRows(2);
  grdSingleEvent_->SetColumns({810, 1080, 3720, 1020, 1080, 1080});
  grdSingleEvent_->SetHeaderTexts({"RES_LABEL_MULTI_DAY_EVENT_ID", "RES_LABEL_SINGLE_EVENT_DATE",
                                   "RES_LABEL_SINGLE_EVENT_NAME", "RES_LABEL_MULTI_DAY_EVENT_DISPLAY",
                                   "RES_LABEL_MULTIDAY_DATA_STORED",
                                   "RES_LABEL_MULTIDAY_RESULT_DATA_LOADED"});
  grdSingleEvent_->SetColumnAlignment(kStageColumnDate, Qt::AlignRight | Qt::AlignVCenter);
  const OrvikClient2::MultiDayEventTable stages = mMultiDayManager_->SingleEventDataList();
  grdSingleEvent_->SetRows(std::max(stages.Count(), 1) + 1);
  int row = 1;
  for (const auto& stage : stages) {
    const QString id = stage->MultiDayEventId();
    grdSingleEvent_->SetText(row, kStageColumnId, id);
    grdSingleEvent_->SetText(row, kStageColumnDate, stage->EventDateToString(QStringLiteral("yyyy\\/mm\\/dd")));
    grdSingleEvent_->SetText(row, kStageColumnName, stage->EventName());
    grdSingleEvent_->SetText(row, kStageColumnDisplay, stage->MultiDayDisplayName());
    grdSingleEvent_->SetText(row, kStageColumnStored, mMultiDayManager_->MultiDayDataStored(id) ? kStageOkMark : QString());
    grdSingleEvent_->SetText(row, kStageColumnResults,
                             mMultiDayManager_->ResultDataCount(id) > 0 ? kStageOkMark : QString());
    ++row;
  }
  if (stages.IsEmpty()) grdSingleEvent_->ClearRow(1);
  cmdDeleteEvent_->setEnabled(!stages.IsEmpty());
  grdSingleEvent_->SelectRow(1);
  grdSingleEvent_->show();
}

int ctlMultiEventList::RowOf(const QString& aEventId) const {
  for (int row = 1; row < grdSingleEvent_->rowCount(); ++row)
    if (grdSingleEvent_->Text(row, kStageColumnId) == aEventId) return row;
  return 0;
}

void ctlMultiEventList::MarkLoading(const QString& aEventId) {
  if (const int row = RowOf(aEventId); row > 0) grdSingleEvent_->SetText(row, kStageColumnName, kStageLoadingText);
  grdSingleEvent_->repaint();
}

void ctlMultiEventList::MarkLoaded(const QString& aEventId) {
  if (const int row = RowOf(aEventId); row > 0) {
    const auto stage = mMultiDayManager_->SingleEventData(aEventId);
    grdSingleEvent_->SetText(row, kStageColumnName, stage ? stage->EventName() : QString());
    grdSingleEvent_->SetText(row, kStageColumnStored,
                             mMultiDayManager_->MultiDayDataStored(aEventId) ? kStageOkMark : QString());
  }
  grdSingleEvent_->repaint();
}

QString ctlMultiEventList::DefaultEventId() const {
  const QString id = QStringLiteral("Day%1").arg(mMultiDayManager_->SingleEventCount() + 1);
  return mMultiDayManager_->SingleEventData(id) ? QString() : id;
}

void ctlMultiEventList::ShowUsed(const QString& text) const {
  Platform::Prompt::Message message;
  message.text = text + QStringLiteral(" is already used.");
  message.title = window()->windowTitle();
  Platform::Prompt::Current().ShowMessage(message);
}

void ctlMultiEventList::AddEvent() {
  if (!mMultiDayManager_) return;
  Platform::KeyedCollection<QString> result;
  {
    frmMultiEventAdd dialog(this);
    dialog.DataSet(mMultiDayManager_->ManagerConfigObject(), DefaultEventId(), &result);
    dialog.exec();
  }
  if (result.Count() != 3 || !mMultiDayManager_) return;
  const QString id = result.Item(QStringLiteral("id"));
  const QString folder = result.Item(QStringLiteral("folder"));
  const QString displayName = result.Item(QStringLiteral("display-name"));
  if (mMultiDayManager_->SingleEventData(id)) {
    ShowUsed(id);
    return;
  }
  const QString chosen = Common::CbasGeneral::UpperCaseAscii(folder);
  for (const auto& stage : mMultiDayManager_->SingleEventDataTable()) {
    if (Common::CbasGeneral::UpperCaseAscii(stage->DataFolderPath()) == chosen) {
      ShowUsed(folder);
      return;
    }
  }
  mMultiDayManager_->AddSingleEvent(id, folder, displayName);
  mMultiDayManager_->SaveDefinitionFile();
  mMultiDayManager_->ReloadInitialSingleEventData(id);
}

void ctlMultiEventList::DeleteEvent() {
  if (!mMultiDayManager_) return;
  const int row = grdSingleEvent_->currentRow();
  if (row < 1) return;
  const QString id = grdSingleEvent_->Text(row, kStageColumnId);
  if (id.isEmpty() || !mMultiDayManager_->SingleEventData(id)) return;
  mMultiDayManager_->DeleteSingleEvent(id);
  mMultiDayManager_->SaveDefinitionFile();
}

void ctlMultiEventList::OpenEvent(int row) {
  if (!mMultiDayManager_ || row < 1 || row >= grdSingleEvent_->rowCount()) return;
  const auto stage = mMultiDayManager_->SingleEventData(grdSingleEvent_->Text(row, kStageColumnId));
  if (!stage) return;
  if (!Common::CbasGeneral::FolderExists(stage->DataFolderPath())) {
    Platform::Prompt::Message message;
    message.text = stage->DataFolderPath() + QStringLiteral(" is not found.");
    message.title = window()->windowTitle();
    Platform::Prompt::Current().ShowMessage(message);
    return;
  }
  // A window that is closing is hidden until it is deleted.
  if (QPointer<frmMultiEventSingle>& open = OpenStageWindow(); open && open->isVisible()) {
    Common::basCommonFunction::SafeSetFocus(open);
    if (open->isMinimized()) open->showNormal();
    open->raise();
    open->activateWindow();
    return;
  }
  auto* stageWindow = new frmMultiEventSingle(mMultiDayManager_->MainFormObject());
  OpenStageWindow() = stageWindow;
  Common::basCommonFunction::ShowFormModeless(mMultiDayManager_->MainFormObject(), stageWindow);
  stageWindow->DataSet(mMultiDayManager_, stage->MultiDayEventId());
}

void ctlMultiEventList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Run("UserControl_Resize", [this] { LayOut(); });
}

// Texts that grew for a new font are placed again at the bottom.
bool ctlMultiEventList::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) Run("UserControl_Resize", [this] { LayOut(); });
  return QWidget::event(event);
}

void ctlMultiEventList::LayOut() {
  using Common::frmTwips::kTwipsPerPixel;
  if (resizing_) return;
  resizing_ = true;
  const int width = this->width() * kTwipsPerPixel;
  const int height = this->height() * kTwipsPerPixel;
  Placed(grdSingleEvent_, 0, 0, std::max(width - 1140, 0), std::max(height - 570, 0));
  cmdAddEvent_->move(Common::frmTwips::ToPixels(width - 1020), cmdAddEvent_->y());
  cmdDeleteEvent_->move(Common::frmTwips::ToPixels(width - 1020), cmdDeleteEvent_->y());
  // The messages keep to the bottom, each whole in the font in use, and the
  // grid ends the design's gap above them.
  using Common::frmTwips::ToPixels;
  const int secondTop = std::min(ToPixels(height - 225), this->height() - lblEventItemsMessage2_->height());
  const int firstTop =
      std::min(ToPixels(height - 465), secondTop - lblEventItemsMessage_->height());
  grdSingleEvent_->resize(grdSingleEvent_->width(), std::max(0, std::min(grdSingleEvent_->height(), firstTop - ToPixels(105))));
  lblEventItemsMessage_->move(0, firstTop);
  lblEventItemsMessage2_->move(0, secondTop);
  resizing_ = false;
}

}  // namespace OrvikEventManager2
