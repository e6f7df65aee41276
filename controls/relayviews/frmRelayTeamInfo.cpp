#include "controls/relayviews/frmRelayTeamInfo.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/frmRelayTeamOrderEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControlWindows.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kTeamInfoRoutine = QStringLiteral("frmRelayTeamInfo");
const QString kMemberTimeFormat = QStringLiteral("h\\:nn\\:ss");
const QString kNoMember = QStringLiteral("---");

// Twips.
constexpr int kMargin = 120;
constexpr int kRowHeight = 285;
constexpr int kCaptionWidth = 1200;
constexpr int kValueLeft = kMargin + kCaptionWidth;
constexpr int kGridTop = 2160;
constexpr int kGridWidth = 5970 + 90;
constexpr int kGridHeight = 2400;
constexpr int kButtonTop = kGridTop + kGridHeight + 120;
constexpr int kChangeButtonWidth = 1575;
constexpr int kChangeButtonHeight = 375;
constexpr int kWindowWidth = kGridWidth + 2 * kMargin;
constexpr int kWindowHeight = kButtonTop + kChangeButtonHeight + kMargin;

const QList<MergeGridTable::HeadedColumn> kTeamInfoColumns = {
    {"RES_RELAY_ORDER_INDEX", 540, Qt::AlignRight},
    {"RES_CLIENT_CONTROL_RUNNER_NAME", 1650, Qt::AlignLeft},
    {"RES_WINDOW_AGE", 540, Qt::AlignRight},
    {"RES_WINDOW_SEX", 540, Qt::AlignLeft},
    {"RES_WINDOW_RESULT", 900, Qt::AlignRight},
    {"RES_WINDOW_START", 900, Qt::AlignRight},
    {"RES_WINDOW_FINISH", 900, Qt::AlignRight},
};

struct LabelRow {
  const char* captionName;
  const char* captionKey;
  const char* valueName;
};
const LabelRow kLabelRows[] = {
    {"lblClassCaption", "RES_CLIENT_CONTROL_CLASS", "lblClass"},
    {"lblRankCaption", "RES_CLIENT_CONTROL_RANK", "lblRank"},
    {"lblMemoCaption", "RES_WINDOW_MEMO", "lblMemo"},
    {"lblStatusCaption", "RES_WINDOW_RUNNER_STATUS", "lblStatus"},
    {"lblResultCaption", "RES_WINDOW_RESULT", "lblResult"},
};

QLabel* NewTeamLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

frmRelayTeamInfo::frmRelayTeamInfo(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kTeamInfoRoutine);
  picMain_ = new QWidget(this);
  picMain_->setObjectName(QStringLiteral("picMain"));
  picMain_->hide();
  NewTeamLabel(picMain_, "lblTeamNumber");
  NewTeamLabel(picMain_, "lblRelayTeamName");
  NewTeamLabel(picMain_, "lblCountry");
  for (const LabelRow& row : kLabelRows) {
    NewTeamLabel(picMain_, row.captionName);
    NewTeamLabel(picMain_, row.valueName);
  }
  order_ = new MergeGridTable(this);
  grdOrder_ = new MergeGrid(order_, picMain_);
  grdOrder_->setObjectName(QStringLiteral("grdOrder"));
  const char* changeNames[] = {"cmdChange0", "cmdChange1"};
  for (int index = 0; index < 2; ++index) {
    cmdChange_[index] = new QPushButton(picMain_);
    cmdChange_[index]->setObjectName(QLatin1String(changeNames[index]));
  }
  cmdClose_ = new QPushButton(picMain_);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  picDnsLock_ = new QWidget(this);
  picDnsLock_->setObjectName(QStringLiteral("picDnsLock"));
  picDnsLock_->setAutoFillBackground(true);
  picDnsLock_->hide();
  lblDnsWait_ = NewTeamLabel(picDnsLock_, "lblDnsWait");
  lblDnsWait_->setWordWrap(true);
  cmdDnsCancel_ = new QPushButton(picDnsLock_);
  cmdDnsCancel_->setObjectName(QStringLiteral("cmdDnsCancel"));

  const auto handle = [this](auto action) {
    return [this, action] { Common::RunEventHandler(kTeamInfoRoutine, [this, action] { (this->*action)(); }); };
  };
  connect(cmdChange_[0], &QPushButton::clicked, this, handle(&frmRelayTeamInfo::MarkRelayTeamNotStarted));
  connect(cmdChange_[1], &QPushButton::clicked, this, handle(&frmRelayTeamInfo::OpenOrderEdit));
  connect(cmdDnsCancel_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kTeamInfoRoutine, [this] { marking_.Cancel(); });
  });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  connect(grdOrder_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    Common::RunEventHandler(kTeamInfoRoutine, [this, index] { OpenMemberOfRow(index.row()); });
  });
  connect(&marking_, &clsTeamDnsMarking::StateChanged, this, [this] { ShowDnsState(); });
  connect(&marking_, &clsTeamDnsMarking::Finished, this, [this](bool close) {
    if (close) {
      if (!Team()) picMain_->hide();
      Common::basCommonFunction::SafeUnload(this);
    }
  });
  Load();
}

frmRelayTeamInfo::~frmRelayTeamInfo() {
  Release();
}

void frmRelayTeamInfo::Load() {
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_TEAM_INFO"));
  auto* number = picMain_->findChild<QLabel*>(QStringLiteral("lblTeamNumber"));
  Common::basCommonFunction::ApplyControlFont(number, 1, true, false);
  Placed(number, kMargin, kMargin, 900, kRowHeight);
  Placed(picMain_->findChild<QLabel*>(QStringLiteral("lblRelayTeamName")), kMargin + 960, kMargin,
         3600, kRowHeight);
  Placed(picMain_->findChild<QLabel*>(QStringLiteral("lblCountry")), kMargin + 4620, kMargin, 1440,
         kRowHeight);
  int top = kMargin + kRowHeight + 60;
  for (const LabelRow& row : kLabelRows) {
    auto* caption = picMain_->findChild<QLabel*>(QLatin1String(row.captionName));
    caption->setText(GetResourceText(row.captionKey));
    PlaceFitted(caption, kMargin, top, kCaptionWidth, kRowHeight);
    Placed(picMain_->findChild<QLabel*>(QLatin1String(row.valueName)), kValueLeft, top,
           kGridWidth - kCaptionWidth, kRowHeight);
    top += kRowHeight;
  }
  Placed(grdOrder_, kMargin, kGridTop, kGridWidth, kGridHeight);
  cmdChange_[0]->setText(GetResourceText("RES_RELAY_SET_ABSENT"));
  cmdChange_[1]->setText(GetResourceText("RES_RELAY_CHANGE_ORDER"));
  cmdClose_->setText(GetResourceText("RES_WINDOW_CLOSE"));
  PlaceFitted(cmdChange_[0], kMargin, kButtonTop, kChangeButtonWidth, kChangeButtonHeight);
  PlaceFitted(cmdChange_[1], 0, kButtonTop, kChangeButtonWidth, kChangeButtonHeight);
  cmdChange_[1]->move(cmdChange_[0]->geometry().right() + ToPixels(kMargin), cmdChange_[0]->y());
  PlaceFitted(cmdClose_, 0, kButtonTop, kChangeButtonWidth - 240, kChangeButtonHeight);
  cmdClose_->move(ToPixels(kWindowWidth - kMargin) - cmdClose_->width(), cmdChange_[0]->y());
  picMain_->setGeometry(0, 0, ToPixels(kWindowWidth), ToPixels(kWindowHeight));
  cmdDnsCancel_->setText(GetResourceText("RES_CLIENT_CONTROL_CANCEL"));
  Placed(picDnsLock_, kMargin, kGridTop, kGridWidth, 1200);
  Placed(lblDnsWait_, kMargin, kMargin, kGridWidth - 2 * kMargin, 570);
  PlaceFitted(cmdDnsCancel_, kMargin, 720, 1335, kChangeButtonHeight);
  setFixedSize(ToPixels(kWindowWidth), ToPixels(kWindowHeight));
}

void frmRelayTeamInfo::DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId) {
  Release();
  clientSystem_ = clientSystem;
  if (!clientSystem_) return;
  const auto refreshButtons = [this] {
    Common::RunEventHandler(kTeamInfoRoutine, [this] { RefreshRelayTeamButtons(); });
  };
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this, refreshButtons);
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, refreshButtons);
  dataSystem_ = clientSystem_->DataSystemObject();
  connect(dataSystem_, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this, [this] {
    Common::RunEventHandler(kTeamInfoRoutine, [this] { ShowRelayTeamData(); });
  });
  mainData_ = dataSystem_->MainDataObject();
  relayData_ = dynamic_cast<OrvikClient2::clsRelayData*>(
      dataSystem_->DataObject(OrvikClient2::DataObjectRole::Relay));
  objectId_ = objectId;
  lockData_ = clientSystem_->NetworkSystemObject()->LockDataObject();
  const auto lockChanged = [this](const QString& lockedId) {
    if (lockedId == objectId_)
      Common::RunEventHandler(kTeamInfoRoutine, [this] { RefreshRelayTeamButtons(); });
  };
  connect(lockData_, &OrvikClient2::clsLockData::Locked, this, lockChanged);
  connect(lockData_, &OrvikClient2::clsLockData::Unlocked, this, lockChanged);
  RefreshRelayTeamButtons();
  ShowRelayTeamData();
  OpenWindowList::PlaceCascaded(this, kTeamInfoRoutine, 0);
}

QString frmRelayTeamInfo::LabelText(const char* name) const {
  const auto* label = findChild<QLabel*>(QLatin1String(name));
  return label ? label->text() : QString();
}

OrvikClient2::clsRelayTeamData* frmRelayTeamInfo::Team() const {
  return relayData_ ? relayData_->RelayTeamData(objectId_) : nullptr;
}

void frmRelayTeamInfo::RefreshRelayTeamButtons() {
  const bool connected =
      clientSystem_ && clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
  const bool free = lockData_ && !lockData_->IsLocked(objectId_);
  for (QPushButton* button : cmdChange_) {
    button->setVisible(connected);
    button->setEnabled(connected && free);
  }
}

void frmRelayTeamInfo::ShowRelayTeamData() {
  const OrvikClient2::clsRelayTeamData* team = Team();
  picMain_->hide();
  if (!team) return;
  const auto setText = [this](const char* name, const QString& text) {
    picMain_->findChild<QLabel*>(QLatin1String(name))->setText(text);
  };
  using Common::basCommonFunction::ToControlText;
  setText("lblTeamNumber", team->TeamNumberToString(QStringLiteral("00")));
  setText("lblRelayTeamName", ToControlText(team->TeamName()));
  setText("lblCountry", ToControlText(team->CountryName()));
  setText("lblClass", team->RelayClassName());
  setText("lblRank", Common::basCommonFunction::FormatRankText(team->RankToString()));
  setText("lblMemo", team->Memo());
  setText("lblStatus", team->StatusToString());
  setText("lblResult", team->ResultToString(-1, false));
  FillOrderGrid(*team);
  picMain_->show();
}

void frmRelayTeamInfo::FillOrderGrid(const OrvikClient2::clsRelayTeamData& team) {
  grdOrder_->hide();
  const int legs = team.MemberCount();
  order_->BeginFill(legs + 1, kTeamInfoColumns.size());
  order_->SetHeadedColumns(kTeamInfoColumns);
  const QString male = GetResourceText("RES_WINDOW_SEX_MALE");
  const QString female = GetResourceText("RES_WINDOW_SEX_FEMALE");
  for (int leg = 1; leg <= legs; ++leg) {
    order_->SetText(leg, 0, QString::number(leg));
    const OrvikClient2::clsRunnerData* member = team.Member(leg);
    if (!member) {
      order_->SetText(leg, 1, kNoMember);
      continue;
    }
    order_->SetText(leg, 1, member->RunnerName());
    order_->SetText(leg, 2, member->AgeToString(QStringLiteral("0")));
    order_->SetText(leg, 3, member->SexToString(male, female, QString()));
    order_->SetText(leg, 4, member->ResultToString(-1, false));
    order_->SetText(leg, 5, member->StartTimeToString(kMemberTimeFormat, -1));
    order_->SetText(leg, 6, member->FinishTimeToString(kMemberTimeFormat, -1));
  }
  order_->EndFill();
  grdOrder_->show();
}

void frmRelayTeamInfo::OpenMemberOfRow(int row) {
  const OrvikClient2::clsRelayTeamData* team = Team();
  if (!team || row < 1 || row > team->MemberCount()) return;
  const OrvikClient2::clsRunnerData* member = team->Member(row);
  if (member) basClientControl::ShowObjectWindow(clientSystem_, member->ObjectId(), false);
}

void frmRelayTeamInfo::MarkRelayTeamNotStarted() {
  const OrvikClient2::clsRelayTeamData* team = Team();
  if (!team) {
    picMain_->hide();
    return;
  }
  if (!clsTeamDnsMarking::Confirm(team->FinishedMemberCount() != 0)) return;
  marking_.Start(clientSystem_, objectId_, [this] {
    clsTeamDnsMarking::Team found;
    const OrvikClient2::clsRelayTeamData* now = Team();
    if (!now) return found;
    found.found = true;
    found.anyFinished = now->FinishedMemberCount() != 0;
    for (int leg = 1; leg <= now->MemberCount(); ++leg)
      if (const OrvikClient2::clsRunnerData* member = now->Member(leg)) found.members << member;
    return found;
  });
}

void frmRelayTeamInfo::ShowDnsState() {
  const QString key = marking_.WaitKey();
  picDnsLock_->setVisible(!key.isEmpty());
  if (key.isEmpty()) return;
  lblDnsWait_->setText(GetResourceText(key));
  picDnsLock_->raise();
}

void frmRelayTeamInfo::OpenOrderEdit() {
  if (!clientSystem_) return;
  auto* window = new frmRelayTeamOrderEdit;
  window->DataSet(clientSystem_, objectId_);
  Common::basCommonFunction::ShowFormModeless(this, window);
}

void frmRelayTeamInfo::closeEvent(QCloseEvent* event) {
  marking_.Cancel();
  if (clientSystem_) Common::basCommonFunction::SafeSetFocus(clientSystem_->MainFormObject());
  Release();
  QWidget::closeEvent(event);
}

void frmRelayTeamInfo::Release() {
  for (QObject* source : std::initializer_list<QObject*>{clientSystem_, dataSystem_, lockData_})
    if (source) source->disconnect(this);
  clientSystem_ = nullptr;
  dataSystem_ = nullptr;
  mainData_ = nullptr;
  relayData_ = nullptr;
  lockData_ = nullptr;
}

ORVIK_REGISTER_CONTROL(frmRelayTeamInfo)

}  // namespace OrvikClientCtrl2
