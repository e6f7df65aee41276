/*
 * Shows one team with its members in a window and lets the user mark the team as not started. The
 * constructor creates the widgets and has Load place them; DataSet then ties the window to a
 * client system and an object id. After that, the end of a refresh cycle leads to ShowTeam, and
 * connection or lock changes lead to RefreshChangeButtons. The team is looked up again with
 * FindTeam for display, double click and marking, so a team that has gone is noticed. Release cuts
 * the ties on closing, on destruction and before a new DataSet.
 */
#include "controls/relayviews/TeamInfoWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControlWindows.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kMemberTimeFormat = QStringLiteral("h\\:nn\\:ss");
const QString kNoMember = QStringLiteral("---");

// Twips.
constexpr int kMargin = 120;
constexpr int kRowHeight = 285;
constexpr int kCaptionWidth = 1200;
constexpr int kFieldValueLeft = kMargin + kCaptionWidth;
// Each block's top follows from the one above it, so a change of row height or row count moves
// everything below. The values come to 465 for the fields, 1890 for the extra row, 2235 for the
// grid and 4755 for the buttons, with a window height of 5250.
constexpr int kFieldsTop = kMargin + kRowHeight + 60;
constexpr int kFieldRows = 5;
constexpr int kExtraRowTop = kFieldsTop + kFieldRows * kRowHeight;
constexpr int kGridTop = kExtraRowTop + kRowHeight + 60;
// The grid shows every column whole: their widths, the frame and room for
// a vertical scroll bar.
constexpr int kGridFrame = 360;
constexpr int kGridHeight = 2400;
constexpr int kButtonTop = kGridTop + kGridHeight + 120;
constexpr int kChangeButtonWidth = 1575;
constexpr int kChangeButtonHeight = 375;
constexpr int kWindowHeight = kButtonTop + kChangeButtonHeight + kMargin;

// The member columns after the slot and the name.
const QList<MergeGridTable::HeadedColumn> kMemberColumns = {
    {"RES_WINDOW_AGE", 540, Qt::AlignRight},   {"RES_WINDOW_SEX", 540, Qt::AlignLeft},
    {"RES_WINDOW_RESULT", 900, Qt::AlignRight}, {"RES_WINDOW_START", 900, Qt::AlignRight},
    {"RES_WINDOW_FINISH", 900, Qt::AlignRight},
};

struct LabelRow {
  const char* captionName;
  const char* captionKey;
  const char* valueName;
};
// Load and ShowTeam find the labels by these names and use the result without a null check, so a
// name changed here must change there too. The array has kFieldRows places, and one left unfilled
// would hold null names.
const LabelRow kLabelRows[kFieldRows] = {
    {"lblClassCaption", "RES_CLIENT_CONTROL_CLASS", "lblClass"},
    {"lblRankCaption", "RES_CLIENT_CONTROL_RANK", "lblRank"},
    {"lblMemoCaption", "RES_WINDOW_MEMO", "lblMemo"},
    {"lblStatusCaption", "RES_WINDOW_RUNNER_STATUS", "lblStatus"},
    {"lblResultCaption", "RES_WINDOW_RESULT", "lblResult"},
};

QLabel* NewTeamLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  // Plain text keeps a team name or memo that contains markup characters from being drawn as rich
  // text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

// FillOrderGrid writes the slot text into column 0, the name into column 1 and the age into column
// 2, so leadingColumns has to supply exactly two columns.
TeamInfoWindow::TeamInfoWindow(const QString& windowName, const char* teamNameLabel,
                               const QList<MergeGridTable::HeadedColumn>& leadingColumns,
                               const char* secondChangeKey, QWidget* parent)
    : QWidget(parent, Qt::Window),
      windowName_(windowName),
      teamNameLabel_(QLatin1String(teamNameLabel)),
      columns_(leadingColumns + kMemberColumns) {
  // Load takes its widths from this sum, so it must be complete before Load runs. The member
  // columns add up to 3780, so leading columns of 600 and 1800 would give 600 + 1800 + 3780 + 360
  // = 6540 twips.
  gridWidth_ = kGridFrame;
  for (const MergeGridTable::HeadedColumn& column : columns_) gridWidth_ += column.widthTwips;
  // Closing deletes the window, so a plain pointer to it must not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(windowName_);
  picMain_ = new QWidget(this);
  picMain_->setObjectName(QStringLiteral("picMain"));
  // The content stays hidden until ShowTeam has found a team to fill it with.
  picMain_->hide();
  NewTeamLabel(picMain_, "lblTeamNumber");
  NewTeamLabel(picMain_, teamNameLabel);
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
  // The wait panel is a child of the window and not of picMain_, so it can stay visible while
  // ShowTeam hides picMain_ for a refill.
  picDnsLock_ = new QWidget(this);
  picDnsLock_->setObjectName(QStringLiteral("picDnsLock"));
  picDnsLock_->setAutoFillBackground(true);
  picDnsLock_->hide();
  lblDnsWait_ = NewTeamLabel(picDnsLock_, "lblDnsWait");
  lblDnsWait_->setWordWrap(true);
  cmdDnsCancel_ = new QPushButton(picDnsLock_);
  cmdDnsCancel_->setObjectName(QStringLiteral("cmdDnsCancel"));

  connect(cmdChange_[0], &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(windowName_ + QStringLiteral(".cmdChange_Click(0)"), [this] { MarkNotStarted(); });
  });
  connect(cmdChange_[1], &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(windowName_ + QStringLiteral(".cmdChange_Click(1)"), [this] { OpenSecondChange(); });
  });
  connect(cmdDnsCancel_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(windowName_ + QStringLiteral(".cmdDnsCancel_Click"), [this] { marking_.Cancel(); });
  });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  connect(grdOrder_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    Common::RunEventHandler(windowName_ + QStringLiteral(".grdOrder_DblClick"),
                            [this, index] { OpenMemberOfRow(index.row()); });
  });
  connect(&marking_, &clsTeamDnsMarking::StateChanged, this, [this] { ShowDnsState(); });
  // The window closes when the marking asks for it or when it is set to close after every marking.
  // Otherwise it stays open, and the next refresh cycle shows the team's new state.
  connect(&marking_, &clsTeamDnsMarking::Finished, this, [this](bool close) {
    if (close || closesAfterEveryMarking_) {
      if (!FindTeam()) picMain_->hide();
      Common::basCommonFunction::SafeUnload(this);
    }
  });
  // Load looks up the labels by name and places the buttons and the grid, so all of them must
  // exist by now.
  Load(secondChangeKey);
}

TeamInfoWindow::~TeamInfoWindow() {
  Release();
}

OrvikClient2::clsClientSystem* TeamInfoWindow::ClientSystem() const {
  return clientSystem_;
}

OrvikClient2::clsDataSystem* TeamInfoWindow::DataSystem() const {
  return dataSystem_;
}

int TeamInfoWindow::ExtraRowTop() {
  return kExtraRowTop;
}

int TeamInfoWindow::ContentWidth() const {
  return gridWidth_;
}

int TeamInfoWindow::ButtonTop() {
  return kButtonTop;
}

// The result is in pixels, unlike the twips of ExtraRowTop, ContentWidth and ButtonTop. It is
// measured from the second button even when that button is hidden.
int TeamInfoWindow::RightOfChangeButtons() const {
  return cmdChange_[1]->geometry().right() + ToPixels(kMargin);
}

// A label made after Load has missed its pass over the window's fonts, so the font is set here.
QLabel* TeamInfoWindow::NewLabel(const char* name) {
  QLabel* label = NewTeamLabel(picMain_, name);
  Common::basCommonFunction::ApplyControlFont(label, 1, false, false);
  return label;
}

void TeamInfoWindow::Load(const char* secondChangeKey) {
  const int windowWidth = gridWidth_ + 2 * kMargin;
  // The pass over the whole window comes first, since it could otherwise replace the number
  // label's own font set below.
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_TEAM_INFO"));
  auto* number = picMain_->findChild<QLabel*>(QStringLiteral("lblTeamNumber"));
  Common::basCommonFunction::ApplyControlFont(number, 1, true, false);
  Placed(number, kMargin, kMargin, 900, kRowHeight);
  Placed(picMain_->findChild<QLabel*>(teamNameLabel_), kMargin + 960, kMargin, 3600, kRowHeight);
  Placed(picMain_->findChild<QLabel*>(QStringLiteral("lblCountry")), kMargin + 4620, kMargin, 1440,
         kRowHeight);
  int top = kFieldsTop;
  for (const LabelRow& row : kLabelRows) {
    auto* caption = picMain_->findChild<QLabel*>(QLatin1String(row.captionName));
    caption->setText(GetResourceText(row.captionKey));
    PlaceFitted(caption, kMargin, top, kCaptionWidth, kRowHeight);
    Placed(picMain_->findChild<QLabel*>(QLatin1String(row.valueName)), kFieldValueLeft, top,
           gridWidth_ - kCaptionWidth, kRowHeight);
    top += kRowHeight;
  }
  Placed(grdOrder_, kMargin, kGridTop, gridWidth_, kGridHeight);
  cmdChange_[0]->setText(GetResourceText("RES_RELAY_SET_ABSENT"));
  // A null key means that the window has a single change action. The second button still exists
  // and keeps its place, but RefreshChangeButtons never shows it.
  hasSecondChange_ = secondChangeKey != nullptr;
  if (hasSecondChange_) cmdChange_[1]->setText(GetResourceText(secondChangeKey));
  cmdClose_->setText(GetResourceText("RES_WINDOW_CLOSE"));
  PlaceFitted(cmdChange_[0], kMargin, kButtonTop, kChangeButtonWidth, kChangeButtonHeight);
  // Its left edge depends on the width the first button ends up with, so it is fitted at 0 and
  // then moved. The close button is likewise moved once its width is known, to end at the right
  // margin.
  PlaceFitted(cmdChange_[1], 0, kButtonTop, kChangeButtonWidth, kChangeButtonHeight);
  cmdChange_[1]->move(cmdChange_[0]->geometry().right() + ToPixels(kMargin), cmdChange_[0]->y());
  PlaceFitted(cmdClose_, 0, kButtonTop, kChangeButtonWidth - 240, kChangeButtonHeight);
  cmdClose_->move(ToPixels(windowWidth - kMargin) - cmdClose_->width(), cmdChange_[0]->y());
  picMain_->setGeometry(0, 0, ToPixels(windowWidth), ToPixels(kWindowHeight));
  cmdDnsCancel_->setText(GetResourceText("RES_CLIENT_CONTROL_CANCEL"));
  // The panel starts at the grid's top left corner with the grid's width and half its height, so
  // it covers the upper half of the grid while a marking waits.
  Placed(picDnsLock_, kMargin, kGridTop, gridWidth_, 1200);
  Placed(lblDnsWait_, kMargin, kMargin, gridWidth_ - 2 * kMargin, 570);
  PlaceFitted(cmdDnsCancel_, kMargin, 720, 1335, kChangeButtonHeight);
  setFixedSize(ToPixels(windowWidth), ToPixels(kWindowHeight));
}

void TeamInfoWindow::DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId) {
  // Dropping the earlier ties first keeps a second DataSet from connecting the same signals twice.
  // With a null client system the window is then simply left unbound.
  Release();
  clientSystem_ = clientSystem;
  if (!clientSystem_) return;
  const auto refreshButtons = [this] {
    Common::RunEventHandler(windowName_ + QStringLiteral(".RefreshChangeButtons"),
                            [this] { RefreshChangeButtons(); });
  };
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this, refreshButtons);
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, refreshButtons);
  dataSystem_ = clientSystem_->DataSystemObject();
  connect(dataSystem_, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this, [this] {
    Common::RunEventHandler(windowName_ + QStringLiteral(".mDataSystem_FinishRefreshEvent"),
                            [this] { ShowTeam(); });
  });
  objectId_ = objectId;
  lockData_ = clientSystem_->NetworkSystemObject()->LockDataObject();
  const auto lockChanged = [this, refreshButtons](const QString& lockedId) {
    // Locks are reported for any object, so those with another id are ignored.
    if (lockedId == objectId_) refreshButtons();
  };
  connect(lockData_, &OrvikClient2::clsLockData::Locked, this, lockChanged);
  connect(lockData_, &OrvikClient2::clsLockData::Unlocked, this, lockChanged);
  // The signals report later changes only, so the present connection, lock and team state have to
  // be read once here.
  RefreshChangeButtons();
  ShowTeam();
  OpenWindowList::PlaceCascaded(this, windowName_, 0);
}

QString TeamInfoWindow::LabelText(const char* name) const {
  const auto* label = findChild<QLabel*>(QLatin1String(name));
  return label ? label->text() : QString();
}

// Without a connection both buttons are hidden. When connected, they are shown but disabled while
// the team is locked, and missing lock data counts as locked. The lock and connection handlers set
// up in DataSet call this again on each change.
void TeamInfoWindow::RefreshChangeButtons() {
  const bool connected =
      clientSystem_ && clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
  const bool free = lockData_ && !lockData_->IsLocked(objectId_);
  for (QPushButton* button : cmdChange_) {
    button->setVisible(connected && (button == cmdChange_[0] || hasSecondChange_));
    button->setEnabled(connected && free);
  }
}

// The content is hidden while the labels and the grid are rewritten, so no mix of old and new
// values shows. If the team is gone it stays hidden, and it comes back when a later refresh cycle
// finds the team again.
void TeamInfoWindow::ShowTeam() {
  const std::optional<ShownTeam> team = FindTeam();
  picMain_->hide();
  if (!team) return;
  const auto setText = [this](const QString& name, const QString& text) {
    picMain_->findChild<QLabel*>(name)->setText(text);
  };
  using Common::basCommonFunction::ToControlText;
  setText(QStringLiteral("lblTeamNumber"), team->number);
  setText(teamNameLabel_, ToControlText(team->name));
  setText(QStringLiteral("lblCountry"), ToControlText(team->country));
  setText(QStringLiteral("lblClass"), team->className);
  setText(QStringLiteral("lblRank"), team->rank);
  setText(QStringLiteral("lblMemo"), team->memo);
  setText(QStringLiteral("lblStatus"), team->status);
  setText(QStringLiteral("lblResult"), team->result);
  FillOrderGrid(*team);
  ShowMore();
  picMain_->show();
}

// Row 0 holds the headers and slot n stands in row n. OpenMemberOfRow relies on this when it turns
// a row back into a member.
void TeamInfoWindow::FillOrderGrid(const ShownTeam& team) {
  grdOrder_->hide();
  const int members = static_cast<int>(team.members.size());
  order_->BeginFill(members + 1, columns_.size());
  order_->SetHeadedColumns(columns_);
  const QString male = GetResourceText("RES_WINDOW_SEX_MALE");
  const QString female = GetResourceText("RES_WINDOW_SEX_FEMALE");
  for (int slot = 1; slot <= members; ++slot) {
    const OrvikClient2::clsRunnerData* member = team.members.at(slot - 1);
    order_->SetText(slot, 0, FirstColumnText(slot, member));
    // An empty slot keeps its row, with dashes for the name and the other member columns blank, so
    // the rows below it still match their slots.
    if (!member) {
      order_->SetText(slot, 1, kNoMember);
      continue;
    }
    order_->SetText(slot, 1, member->RunnerName());
    // Columns 2 to 6 follow the order of kMemberColumns; a column added or moved there needs the
    // same change here.
    order_->SetText(slot, 2, member->AgeToString(QStringLiteral("0")));
    order_->SetText(slot, 3, member->SexToString(male, female, QString()));
    order_->SetText(slot, 4, member->ResultToString(-1, false));
    order_->SetText(slot, 5, member->StartTimeToString(kMemberTimeFormat, -1));
    order_->SetText(slot, 6, member->FinishTimeToString(kMemberTimeFormat, -1));
  }
  order_->EndFill();
  grdOrder_->show();
}

void TeamInfoWindow::OpenMemberOfRow(int row) {
  const std::optional<ShownTeam> team = FindTeam();
  // Row 0 is the header, and a row past the end is possible if the team has lost members since the
  // grid was filled. Row 3 opens the member at index 2.
  if (!team || row < 1 || row > team->members.size()) return;
  const OrvikClient2::clsRunnerData* member = team->members.at(row - 1);
  if (member) basClientControl::ShowObjectWindow(clientSystem_, member->ObjectId(), false);
}

// The user confirms first, with a flag telling whether any member has already finished; a refusal
// ends here before the marking starts.
void TeamInfoWindow::MarkNotStarted() {
  const std::optional<ShownTeam> team = FindTeam();
  if (!team) {
    picMain_->hide();
    return;
  }
  if (!clsTeamDnsMarking::Confirm(team->finishedMemberCount != 0)) return;
  // The marking gets a function and not a list, so whenever it asks, it sees the team as it is
  // then. Member pointers taken before a refresh are not reused.
  marking_.Start(clientSystem_, objectId_, [this] {
    clsTeamDnsMarking::Team found;
    const std::optional<ShownTeam> now = FindTeam();
    if (!now) return found;
    found.found = true;
    found.anyFinished = now->finishedMemberCount != 0;
    // Empty slots are left out, so a place in this list is not a slot number.
    for (const OrvikClient2::clsRunnerData* member : now->members)
      if (member) found.members << member;
    return found;
  });
}

// An empty wait key means that nothing is being waited for and hides the panel; any other key
// names the text to show.
void TeamInfoWindow::ShowDnsState() {
  const QString key = marking_.WaitKey();
  picDnsLock_->setVisible(!key.isEmpty());
  if (key.isEmpty()) return;
  lblDnsWait_->setText(GetResourceText(key));
  picDnsLock_->raise();
}

// The order matters: the marking is cancelled while the client system is still set, and the focus
// is handed to the main form before Release clears the pointer needed to reach it.
void TeamInfoWindow::closeEvent(QCloseEvent* event) {
  marking_.Cancel();
  if (clientSystem_) Common::basCommonFunction::SafeSetFocus(clientSystem_->MainFormObject());
  Release();
  QWidget::closeEvent(event);
}

// Disconnecting with this window as receiver also removes the lambda handlers, since they were
// connected with it as their context. The connections of the buttons and of marking_ are
// untouched. Cleared pointers are skipped, so the call from the destructor after closeEvent does
// nothing more.
void TeamInfoWindow::Release() {
  for (QObject* source : std::initializer_list<QObject*>{clientSystem_, dataSystem_, lockData_})
    if (source) source->disconnect(this);
  clientSystem_ = nullptr;
  dataSystem_ = nullptr;
  lockData_ = nullptr;
}

}  // namespace OrvikClientCtrl2
