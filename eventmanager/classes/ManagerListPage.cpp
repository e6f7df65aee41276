#include "eventmanager/classes/ManagerListPage.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ViewGrid.h"
#include "eventmanager/classes/PagedValueWindow.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/Prompt.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;
using Platform::Prompt;

constexpr int kListPageButtonTop = 60;
constexpr int kListPageButtonWidth = 1035;
constexpr int kListPageButtonHeight = 315;
constexpr int kWholeLabelLeft = 11460;
constexpr int kWholeButtonLeft = 11400;
constexpr int kWholeButtonWidth = 1275;
constexpr int kWholeButtonHeight = 375;

}  // namespace

ManagerListPage::ManagerListPage(QWidget* parent, const QString& routine, const char* captionKey)
    : QWidget(parent), routine_(routine) {
  lblCaption_ = Placed(new QLabel(GetResourceText(captionKey), this), 0, 120, 6000, 255);
  lblCaption_->setObjectName(QStringLiteral("lblCaption"));
  grid_ = Placed(new OrvikClientCtrl2::ViewGrid(this), 0, 420, 11235, 2475);
  cmdNew_ = Placed(new QPushButton(GetResourceText("RES_BUTTON_ADD"), this), 7980, kListPageButtonTop,
                   kListPageButtonWidth, kListPageButtonHeight);
  cmdNew_->setObjectName(QStringLiteral("cmdNew"));
  cmdDelete_ = Placed(new QPushButton(GetResourceText("RES_DELETE"), this), 9120, kListPageButtonTop,
                      kListPageButtonWidth, kListPageButtonHeight);
  cmdDelete_->setObjectName(QStringLiteral("cmdDelete"));
  cmdSort_ = Placed(new QPushButton(GetResourceText("RES_SORT"), this), 10200, kListPageButtonTop,
                    kListPageButtonWidth, kListPageButtonHeight);
  cmdSort_->setObjectName(QStringLiteral("cmdSort"));
  Common::basCommonFunction::ApplyFontToControls(this);
  for (QPushButton* button : {cmdNew_, cmdDelete_, cmdSort_}) {
    button->setAutoDefault(false);
    Common::ContentWidth::FitText(button);
  }
  resize(Common::frmTwips::ToPixels(kDesignWidth), Common::frmTwips::ToPixels(kDesignHeight));

  connect(cmdNew_, &QPushButton::clicked, this, [this] { Run("cmdNew_Click", [this] { AddNew(); }); });
  connect(cmdDelete_, &QPushButton::clicked, this,
          [this] { Run("cmdDelete_Click", [this] { DeleteCurrent(); }); });
  connect(cmdSort_, &QPushButton::clicked, this,
          [this] { Run("cmdSort_Click", [this] { ShowSortWindow(); }); });
  connect(grid_, &QAbstractItemView::doubleClicked, this,
          [this] { Run("grd_DblClick", [this] { OpenCurrent(); }); });
}

void ManagerListPage::Run(const char* handler, const std::function<void()>& work) {
  Common::RunEventHandler(routine_ + u'.' + QString::fromLatin1(handler), work);
}

void ManagerListPage::DataSet(clsSingleEventManager* aSingleEventManager) {
  if (document_) document_->disconnect(this);
  document_ = aSingleEventManager;
  if (!document_) return;
  connect(document_, &clsSingleEventManager::DataLoaded, this, [this](bool succeeded) {
    if (succeeded) Run("DataLoaded", [this] { RefreshWhenActive(); });
  });
  ListenToDocument();
}

void ManagerListPage::setActive(bool value) {
  active_ = value;
  if (value) Refresh();
}

void ManagerListPage::RefreshWhenActive() {
  if (active_) Refresh();
}

bool ManagerListPage::Loaded() const {
  if (!document_) return false;
  const OrvikClient2::clsManagerEvent* event = document_->ManagerEventData();
  return event != nullptr;
}

// The grid is hidden while it is rebuilt, so that it is painted once.
void ManagerListPage::Refresh() {
  if (!Loaded()) return;
  grid_->hide();
  grid_->clear();
  grid_->SetRows(std::max(RecordCount(), 1) + 1);
  FillGrid();
  if (grid_->rowCount() > 1) grid_->SelectRow(1);
  grid_->show();
  const bool any = RecordCount() > 0;
  cmdDelete_->setEnabled(any);
  cmdSort_->setEnabled(any);
  for (const WholeControl& whole : whole_)
    if (whole.index >= 0) whole.control->setEnabled(any);
}

void ManagerListPage::AddWholeLabel(int top) {
  auto* label = Placed(new QLabel(GetResourceText("RES_WHOLE_SETTING"), this), kWholeLabelLeft, top,
                       kWholeButtonWidth, 255);
  label->setObjectName(QStringLiteral("lblWhole"));
  Common::basCommonFunction::ApplyFontToControls(QList<QWidget*>{label});
  whole_.push_back({-1, label, top});
}

void ManagerListPage::AddWholeButton(int index, const char* captionKey, int top,
                                     const std::function<void()>& command) {
  auto* button = Placed(new QPushButton(GetResourceText(captionKey), this), kWholeButtonLeft, top,
                        kWholeButtonWidth, kWholeButtonHeight);
  button->setObjectName(QStringLiteral("cmdWhole%1").arg(index));
  button->setAutoDefault(false);
  Common::basCommonFunction::ApplyFontToControls(QList<QWidget*>{button});
  connect(button, &QPushButton::clicked, this, [this, command] { Run("cmdWhole_Click", command); });
  whole_.push_back({index, button, top});
}

QPushButton* ManagerListPage::WholeButton(int index) const {
  for (const WholeControl& whole : whole_)
    if (whole.index == index) return static_cast<QPushButton*>(whole.control);
  return nullptr;
}

void ManagerListPage::ShowValueWindow(const QString& className) {
  if (!Loaded()) return;
  QWidget* window = OrvikClientCtrl2::OpenWindowList::CreateUnlessOpen(className);
  auto* values = qobject_cast<PagedValueWindow*>(window);
  if (!values) {
    delete window;
    return;
  }
  values->DataSet(Document());
  Common::basCommonFunction::ShowFormModeless(Document()->MainFormObject(), values);
}

int ManagerListPage::CurrentRecord() const {
  const int row = grid_->currentRow();
  return row >= 1 && row <= RecordCount() ? row : 0;
}

void ManagerListPage::SelectRecord(int position) { grid_->SelectRow(position); }

QString ManagerListPage::AskNewName(const char* promptKey) const {
  Prompt::Input input;
  input.prompt = GetResourceText(promptKey);
  input.title = cmdNew_->text();
  return Prompt::Current().AskText(input).value_or(QString());
}

bool ManagerListPage::ConfirmDelete(const QString& itemName) const {
  Prompt::Message question;
  question.text = GetResourceText("RES_DELETE_CONFIRM").replace(QStringLiteral("$1"), itemName);
  question.title = cmdDelete_->text();
  question.buttons = Prompt::Buttons::YesNo;
  question.defaultButton = 2;
  question.icon = Prompt::Icon::Information;
  return Prompt::Current().ShowMessage(question) == Prompt::Answer::Yes;
}

void ManagerListPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Run("UserControl_Resize", [this] { LayOut(); });
}

// The grid takes what the page gains; the buttons keep to its right edge.
void ManagerListPage::LayOut() {
  using Common::frmTwips::kTwipsPerPixel;
  const int width = this->width() * kTwipsPerPixel;
  const int height = this->height() * kTwipsPerPixel;
  if (resizeBusy_ || height <= 1500 || width <= 4500) return;
  resizeBusy_ = true;
  const int dw = width - kDesignWidth;
  const int dh = height - kDesignHeight;
  Placed(grid_, 0, 420, 11235 + dw, 2475 + dh);
  const int lefts[] = {7980, 9120, 10200};
  QPushButton* buttons[] = {cmdNew_, cmdDelete_, cmdSort_};
  for (int i = 0; i < 3; ++i)
    buttons[i]->move(Common::frmTwips::ToPixels(lefts[i] + dw), buttons[i]->y());
  for (const WholeControl& whole : whole_)
    whole.control->move(Common::frmTwips::ToPixels((whole.index < 0 ? kWholeLabelLeft : kWholeButtonLeft) + dw),
                        Common::frmTwips::ToPixels(whole.top + dh));
  resizeBusy_ = false;
}

}  // namespace OrvikEventManager2
