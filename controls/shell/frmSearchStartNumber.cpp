#include "controls/shell/frmSearchStartNumber.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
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
      lstSearchResult_(new QListWidget(this)),
      cmdOK_(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), this)),
      cmdCancel_(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), this)) {
  setWindowTitle(GetResourceText("RES_CONTROL_SEARCH_START_NUMBER"));
  setFixedSize(ToPixels(kSearchStartNumberWidth), ToPixels(kSearchStartNumberHeight));
  auto* lblKeyword = new QLabel(GetResourceText("RES_CONTROL_SEARCH_KEYWORD"), this);
  lblKeyword->setObjectName(QStringLiteral("lblKeyword"));
  txtSearch_->setObjectName(QStringLiteral("txtSearch"));
  lstSearchResult_->setObjectName(QStringLiteral("lstSearchResult"));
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

void frmSearchStartNumber::Refill() {
  lstSearchResult_->clear();
  listedIds_.clear();
  const OrvikClient2::clsDataSystem* dataSystem =
      clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  if (!dataSystem || !dataSystem->MainDataObject()) return;
  const OrvikClient2::clsMainData& mainData = *dataSystem->MainDataObject();
  const QStringList found =
      dataSystem->SearchResult(Common::basCommonFunction::FromControlText(txtSearch_->text()));
  QStringList lines;
  for (const QString& objectId : found) {
    if (!objectId.startsWith(QLatin1String("RUNNER_"))) continue;
    const OrvikClient2::clsRunnerData* runner = mainData.RunnerData(objectId);
    if (!runner) continue;
    lines << Common::basCommonFunction::ToControlText(
        QStringList{runner->ClassName(), runner->StartNumberToString(QStringLiteral("(000)")),
                    runner->RunnerName1(), runner->ClubName1()}
            .join(u' '));
    listedIds_ << objectId;
  }
  lstSearchResult_->addItems(lines);
}

// A single line is taken whether it is selected or not; of more, the selected one.
void frmSearchStartNumber::Ok() {
  const int count = lstSearchResult_->count();
  const QList<QListWidgetItem*> selected = lstSearchResult_->selectedItems();
  int row = -1;
  if (count == 1)
    row = 0;
  else if (count > 1 && !selected.isEmpty())
    row = lstSearchResult_->row(selected.first());
  if (row < 0 || row >= listedIds_.size()) {
    Platform::SoundPlayer::Current().Beep(Platform::SoundPlayer::kDefaultBeep);
    return;
  }
  emit Selected(listedIds_.at(row));
  close();
}

// Closed, the window forgets its keyword and list, as one loaded anew.
void frmSearchStartNumber::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  QSignalBlocker quiet(txtSearch_);
  txtSearch_->clear();
  lstSearchResult_->clear();
  listedIds_.clear();
}

ORVIK_REGISTER_CONTROL(frmSearchStartNumber)

}  // namespace OrvikClientCtrl2
