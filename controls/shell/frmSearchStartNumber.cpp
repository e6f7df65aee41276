#include "controls/shell/frmSearchStartNumber.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/StartNumberSearchList.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

constexpr int kSearchStartNumberWidth = 6000;
constexpr int kSearchStartNumberHeight = 4560;

}  // namespace

frmSearchStartNumber::frmSearchStartNumber(QWidget* parent)
    : QWidget(parent),
      txtSearch_(new QLineEdit(this)),
      list_(new StartNumberSearchList(this)),
      lstSearchResult_(new QListView(this)),
      cmdOK_(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), this)),
      cmdCancel_(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), this)) {
  setWindowTitle(GetResourceText("RES_CONTROL_SEARCH_START_NUMBER"));
  setFixedSize(ToPixels(kSearchStartNumberWidth), ToPixels(kSearchStartNumberHeight));
  auto* lblKeyword = new QLabel(GetResourceText("RES_CONTROL_SEARCH_KEYWORD"), this);
  lblKeyword->setObjectName(QStringLiteral("lblKeyword"));
  txtSearch_->setObjectName(QStringLiteral("txtSearch"));
  lstSearchResult_->setObjectName(QStringLiteral("lstSearchResult"));
  // Every line is as high as the first: the view measures no other.
  lstSearchResult_->setUniformItemSizes(true);
  lstSearchResult_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstSearchResult_->setModel(list_);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  Placed(lblKeyword, 120, 165, 1200, 240);
  Placed(txtSearch_, 1380, 120, 4500, 330);
  Placed(lstSearchResult_, 120, 570, 5760, 3270);
  Placed(cmdOK_, 3720, 3990, 1035, 375);
  Placed(cmdCancel_, 4845, 3990, 1035, 375);
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);
  SelectTextOnFocus(txtSearch_);
  connect(txtSearch_, &QLineEdit::textChanged, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmSearchStartNumber.txtSearch_Change"),
                            [this] { Refill(); });
  });
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmSearchStartNumber.cmdOK_Click"), [this] { Ok(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

void frmSearchStartNumber::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  if (clientSystem_)
    connect(clientSystem_, &OrvikClient2::clsClientSystem::Connecting, this, &QWidget::close);
}

const QStringList& frmSearchStartNumber::ListedIds() const {
  return list_->ObjectIds();
}

void frmSearchStartNumber::Refill() {
  const OrvikClient2::clsDataSystem* dataSystem =
      clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  QStringList found;
  if (dataSystem && dataSystem->MainDataObject()) {
    found =
        dataSystem->SearchResult(Common::basCommonFunction::FromControlText(txtSearch_->text()));
    found.removeIf([](const QString& objectId) { return !objectId.startsWith(u"RUNNER_"); });
  }
  list_->SetObjectIds(dataSystem, std::move(found));
}

// A single line is taken whether it is selected or not; of more, the selected one.
void frmSearchStartNumber::Ok() {
  const int count = list_->rowCount();
  const QModelIndexList selected = lstSearchResult_->selectionModel()->selectedRows();
  int row = -1;
  if (count == 1)
    row = 0;
  else if (count > 1 && !selected.isEmpty())
    row = selected.first().row();
  if (row < 0) {
    Platform::SoundPlayer::Current().Beep(Platform::SoundPlayer::kDefaultBeep);
    return;
  }
  emit Selected(ListedIds().at(row));
  close();
}

// Closed, the window forgets its keyword and list, as one loaded anew.
void frmSearchStartNumber::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  QSignalBlocker quiet(txtSearch_);
  txtSearch_->clear();
  list_->SetObjectIds(nullptr, {});
}

ORVIK_REGISTER_CONTROL(frmSearchStartNumber)

}  // namespace OrvikClientCtrl2
