#include "eventmanager/multiday/ctlMultiClassList.h"

#include <QPushButton>

#include "client/multiday/clsMultiDayClassData.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ViewGrid.h"
#include "eventmanager/classes/frmSort.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "platform/Prompt.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

constexpr int kClassListWidth = 3600;
constexpr int kClassListHeight = 2400;

}  // namespace

ctlMultiClassList::ctlMultiClassList(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ctlMultiClassList"));
  grdClass_ = Placed(new OrvikClientCtrl2::ViewGrid(this), 0, 0, kClassListWidth - 1140, kClassListHeight);
  grdClass_->setObjectName(QStringLiteral("grdClass"));
  cmdAdd_ = Placed(new QPushButton(this), kClassListWidth - 1020, 0, 1020, 375);
  cmdAdd_->setObjectName(QStringLiteral("cmdAdd"));
  cmdDelete_ = Placed(new QPushButton(this), kClassListWidth - 1020, 480, 1020, 375);
  cmdDelete_->setObjectName(QStringLiteral("cmdDelete"));
  cmdSort_ = Placed(new QPushButton(this), kClassListWidth - 1020, 960, 1020, 375);
  cmdSort_->setObjectName(QStringLiteral("cmdSort"));
  for (QWidget* control : QList<QWidget*>{grdClass_, cmdAdd_, cmdDelete_, cmdSort_})
    Common::basCommonFunction::ApplyControlFont(control, 1, false, false);
  cmdAdd_->setText(GetResourceText("RES_BUTTON_ADD"));
  cmdDelete_->setText(GetResourceText("RES_BUTTON_DELETE"));
  cmdSort_->setText(GetResourceText("RES_SORT"));
  for (QPushButton* button : {cmdAdd_, cmdDelete_, cmdSort_}) button->setAutoDefault(false);
  cmdDelete_->setEnabled(false);
  resize(Common::frmTwips::ToPixels(kClassListWidth), Common::frmTwips::ToPixels(kClassListHeight));

  connect(cmdAdd_, &QPushButton::clicked, this, [this] { Run("cmdAdd_Click", [this] { AddClass(); }); });
  connect(cmdDelete_, &QPushButton::clicked, this,
          [this] { Run("cmdDelete_Click", [this] { DeleteClass(); }); });
  connect(cmdSort_, &QPushButton::clicked, this,
          [this] { Run("cmdSort_Click", [this] { ShowSortWindow(); }); });
}

void ctlMultiClassList::Run(const char* handler, const std::function<void()>& work) {
  Common::RunEventHandler(QStringLiteral("ctlMultiClassList.") + QString::fromLatin1(handler), work);
}

void ctlMultiClassList::DataSet(clsMultiDayManager* aMultiDayManager) {
  if (mMultiDayManager_) mMultiDayManager_->disconnect(this);
  mMultiDayManager_ = aMultiDayManager;
  if (!mMultiDayManager_) return;
  connect(mMultiDayManager_, &clsMultiDayManager::ClassDataRefreshed, this,
          [this] { Run("mMultiDayManager_ClassDataRefreshed", [this] { RefreshGrid(); }); });
}

void ctlMultiClassList::RefreshGrid() {
  grdClass_->hide();
  grdClass_->clear();
  grdClass_->SetRows(2);
  grdClass_->SetColumns({810, 510});
  grdClass_->SetHeaderTexts({"RES_CLIENT_CONTROL_CLASS_NAME", "RES_CLIENT_CONTROL_RUNNER_COUNT"});
  grdClass_->SetColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  const OrvikClient2::MultiDayClassTable& classes = mMultiDayManager_->MultiDayClassTable();
  grdClass_->SetRows(std::max(classes.Count(), 1) + 1);
  int row = 1;
  for (const auto& multiDayClass : classes) {
    grdClass_->SetText(row, 0, multiDayClass->ClassName());
    grdClass_->SetText(row, 1, QString::number(multiDayClass->EntryTable().Count()));
    ++row;
  }
  if (classes.IsEmpty()) grdClass_->ClearRow(1);
  cmdDelete_->setEnabled(!classes.IsEmpty());
  grdClass_->SelectRow(1);
  grdClass_->show();
}

void ctlMultiClassList::AddClass() {
  if (!mMultiDayManager_) return;
  Platform::Prompt::Input input;
  input.prompt = GetResourceText("RES_MESSAGE_ADD_CLASS");
  input.title = GetResourceText("RES_LABEL_ADD_CLASS");
  const QString name = Platform::Prompt::Current().AskText(input).value_or(QString());
  if (name.isEmpty() || !mMultiDayManager_) return;
  auto multiDayClass = std::make_shared<OrvikClient2::clsMultiDayClassData>();
  multiDayClass->setClassName(name);
  if (mMultiDayManager_->MultiDayClassData(multiDayClass->ObjectId())) return;
  mMultiDayManager_->MultiDayClassTable().Add(multiDayClass, multiDayClass->ObjectId());
  mMultiDayManager_->SaveMultiDayClassData();
  mMultiDayManager_->NoticeClassDataRefreshed();
}

void ctlMultiClassList::DeleteClass() {
  if (!mMultiDayManager_) return;
  const int row = grdClass_->currentRow();
  OrvikClient2::MultiDayClassTable& classes = mMultiDayManager_->MultiDayClassTable();
  if (row < 1 || row > classes.Count()) return;
  classes.Remove(row);
  mMultiDayManager_->SaveMultiDayClassData();
  mMultiDayManager_->NoticeClassDataRefreshed();
}

void ctlMultiClassList::ShowSortWindow() {
  if (!mMultiDayManager_) return;
  auto* sort = new frmSort(mMultiDayManager_->MainFormObject());
  sort->InitByMultiDayClassList(mMultiDayManager_);
  sort->show();
}

void ctlMultiClassList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Run("UserControl_Resize", [this] { LayOut(); });
}

void ctlMultiClassList::LayOut() {
  using Common::frmTwips::kTwipsPerPixel;
  if (resizing_) return;
  resizing_ = true;
  const int width = this->width() * kTwipsPerPixel;
  const int height = this->height() * kTwipsPerPixel;
  Placed(grdClass_, 0, 0, std::max(width - 1140, 0), height);
  for (QPushButton* button : {cmdAdd_, cmdDelete_, cmdSort_})
    button->move(Common::frmTwips::ToPixels(width - 1020), button->y());
  resizing_ = false;
}

}  // namespace OrvikEventManager2
