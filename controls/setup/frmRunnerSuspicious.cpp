/*
 * Shows a competitor's suspicious messages in a grid and lets a double click act on the chosen
 * row. DataSet ties the window to a client system and a competitor id, and the list is then
 * rebuilt from the data at each Refreshed signal. A notice takes a detour: OnDoubleClick remembers
 * it in chosen_ and asks for the lock, and OnLockSucceeded puts the question and writes the answer
 * to the journal. chosen_ is the switch of that path, since an answer from the lock requester
 * counts only while it is set.
 */
#include "controls/setup/frmRunnerSuspicious.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/edit/LockedEditArea.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kSuspiciousRoutine = QStringLiteral("frmRunnerSuspicious");
// Sizes and positions here are in twips, which ToPixels turns into pixels where a plain Qt call
// needs them.
constexpr int kSuspiciousWidth = 8400;
constexpr int kSuspiciousHeight = 4200;
// Where the result edit window opens, right of and below this window's corner.
constexpr int kSuspiciousResultEditOffset = 360;

}  // namespace

frmRunnerSuspicious::frmRunnerSuspicious(QWidget* parent) : QDialog(parent) {
  // Closing deletes the window, so the destructor runs after a close as well and hands back the
  // lock there.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_SUSPICIOUS_LIST"));
  setFixedSize(Common::frmTwips::ToPixels(kSuspiciousWidth),
               Common::frmTwips::ToPixels(kSuspiciousHeight));
  // This frame fills the whole window and is parent to the grid, the hint and the Close button, so
  // hiding it takes them away together. The lock panel is a child of the window instead and can
  // stay up on its own.
  picObject_ = Placed(new QFrame(this), 0, 0, kSuspiciousWidth, kSuspiciousHeight);
  picObject_->setObjectName(QStringLiteral("picObject"));
  grdObject_ = Placed(new QTableWidget(picObject_), 120, 120, kSuspiciousWidth - 240, 3240);
  grdObject_->setObjectName(QStringLiteral("grdObject"));
  grdObject_->setColumnCount(2);
  grdObject_->setHorizontalHeaderLabels(
      {GetResourceText("RES_STATUS"), GetResourceText("RES_SUSPICIOUS_MESSAGE")});
  grdObject_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grdObject_->verticalHeader()->hide();
  grdObject_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdObject_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdObject_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Common::ContentWidth::SetColumnWidths(grdObject_, {900, 6600});
  Common::ContentWidth::FillWithLastColumn(grdObject_);
  lblDblClick_ = Placed(LockedEditArea::NewLabel(GetResourceText("RES_DBLCLICK_TO_CONFIRM"),
                                                 picObject_, "lblDblClick"),
                        120, 3510, 5800, 255);
  cmdClose_ = new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), picObject_);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  // The left edge is 8400 - 1455 = 6945, so a width of 1335 ends at 8280 and leaves the same 120
  // margin as on the left side.
  PlaceFitted(cmdClose_, kSuspiciousWidth - 1455, 3450, 1335, 375);

  picLock_ = Placed(new QFrame(this), 1800, 1200, 4320, 1320);
  picLock_->setObjectName(QStringLiteral("picLock"));
  picLock_->setFrameShape(QFrame::Box);
  // The panel lies over the grid; without a filled background the rows would show through it.
  picLock_->setAutoFillBackground(true);
  lblWait_ = Placed(LockedEditArea::NewLabel(QString(), picLock_, "lblWait"), 120, 120, 4080, 600);
  lblWait_->setWordWrap(true);
  cmdStop_ = new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), picLock_);
  cmdStop_->setObjectName(QStringLiteral("cmdStop"));
  PlaceFitted(cmdStop_, 2865, 840, 1335, 375);
  picLock_->hide();
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(picObject_);

  // The signal also carries the column, which the lambda leaves out because either cell of a row
  // stands for the same message.
  connect(grdObject_, &QTableWidget::cellDoubleClicked, this, [this](int row) {
    Common::RunEventHandler(kSuspiciousRoutine, [this, row] { OnDoubleClick(row); });
  });
  connect(cmdStop_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kSuspiciousRoutine, [this] { Stop(); }); });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

frmRunnerSuspicious::~frmRunnerSuspicious() {
  Common::RunEventHandler(kSuspiciousRoutine, [this] {
    if (!lockRequest_) return;
    // Disconnecting comes first so that a signal raised during TryUnlock can't call handlers of a
    // window that is being destroyed. The unlock is sent whether or not the lock was ever granted.
    lockRequest_->disconnect(this);
    lockRequest_->TryUnlock(objectId_);
    lockRequest_.reset();
  });
}

QWidget* frmRunnerSuspicious::ObjectPanel() const {
  return picObject_;
}

QWidget* frmRunnerSuspicious::LockPanel() const {
  return picLock_;
}

void frmRunnerSuspicious::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                  const QString& objectId) {
  // A second call may bring other data; without this the former data object would go on triggering
  // RefreshList.
  if (mainData_) mainData_->disconnect(this);
  clientSystem_ = clientSystem;
  objectId_ = objectId;
  mainData_ = clientSystem_ ? clientSystem_->DataSystemObject()->MainDataObject() : nullptr;
  if (mainData_)
    connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this,
            [this] { Common::RunEventHandler(kSuspiciousRoutine, [this] { RefreshList(); }); });
  // Destroying the former requester also ends its connections, so its late answers can't be taken
  // for answers about the new objectId_.
  lockRequest_.reset();
  if (clientSystem_) {
    // Offline nothing can be confirmed, and the root frees the node's locks.
    connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, [this] {
      Common::RunEventHandler(kSuspiciousRoutine, [this] {
        // With WA_DeleteOnClose the object outlives close() until its deferred deletion. Emptying
        // chosen_ makes OnLockSucceeded and OnLockFailed return at once if an answer still arrives
        // in between.
        chosen_.reset();
        close();
      });
    });
    // The window owns this requester through the unique_ptr and keeps it for repeated double
    // clicks, until the next DataSet or its own end.
    lockRequest_ = clientSystem_->NetworkSystemObject()->LockDataObject()->LockRequestObject();
    connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::LockSucceeded, this,
            [this] { Common::RunEventHandler(kSuspiciousRoutine, [this] { OnLockSucceeded(); }); });
    connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::LockFailed, this,
            [this] { Common::RunEventHandler(kSuspiciousRoutine, [this] { OnLockFailed(); }); });
  }
  RefreshList();
}

QString frmRunnerSuspicious::StatusText(const OrvikClient2::clsSuspiciousMessage& message) {
  // The reasons are listed without a default, so a compiler can warn when a new one is added. A
  // notice with ConfirmedFlag set gives the confirmed text, while a card error gives "---"
  // whatever its flag says.
  switch (message.ReasonType) {
    case OrvikClient2::ostNoticeLog:
    case OrvikClient2::ostLatePossibility:
      return GetResourceText(message.ConfirmedFlag ? "RES_STATUS_CONFIRMED"
                                                   : "RES_STATUS_UNCONFIRMED");
    case OrvikClient2::ostNone:
    case OrvikClient2::ostCardError:
    case OrvikClient2::ostIndefiniteResult:
      break;
  }
  return QStringLiteral("---");
}

void frmRunnerSuspicious::RefreshList() {
  // The competitor is looked up by id at each refresh instead of being kept as a pointer, because
  // the data may have changed or dropped it since the last signal.
  const OrvikClient2::clsRunnerData* runner =
      mainData_ ? mainData_->RunnerData(objectId_) : nullptr;
  picObject_->hide();
  // With no such competitor the panel stays hidden, and the Close button goes with it.
  if (runner == nullptr) return;
  grdObject_->hide();
  const QList<OrvikClient2::clsSuspiciousMessage> messages = runner->SuspiciousMessageList();
  // Needed because at least one row remains: when the list goes from three messages to none, row 0
  // would otherwise keep its old text.
  grdObject_->clearContents();
  // An empty list still shows one blank row, as max(1, 0) is 1; three messages give three rows.
  // OnDoubleClick has to ignore that blank row.
  grdObject_->setRowCount(std::max<int>(1, static_cast<int>(messages.size())));
  for (int row = 0; row < messages.size(); ++row) {
    const OrvikClient2::clsSuspiciousMessage& message = messages[row];
    grdObject_->setItem(row, 0, new QTableWidgetItem(StatusText(message)));
    grdObject_->setItem(row, 1, new QTableWidgetItem(message.Message));
  }
  grdObject_->show();
  picObject_->show();
}

void frmRunnerSuspicious::OnDoubleClick(int row) {
  const OrvikClient2::clsRunnerData* runner =
      mainData_ ? mainData_->RunnerData(objectId_) : nullptr;
  if (runner == nullptr) {
    picObject_->hide();
    return;
  }
  const QList<OrvikClient2::clsSuspiciousMessage> messages = runner->SuspiciousMessageList();
  // Catches the blank row of an empty list, where row 0 is not below a size of 0.
  if (row < 0 || row >= messages.size()) return;
  const OrvikClient2::clsSuspiciousMessage& message = messages[row];
  switch (message.ReasonType) {
    case OrvikClient2::ostNoticeLog:
      if (!lockRequest_) return;
      // This is a copy, since the list it comes from ends with this call while the lock may be
      // answered later. It is set before TryLock so that an answer raised during that call already
      // finds it.
      chosen_ = message;
      // While the lock is awaited, a second double click must not replace chosen_. EndLockWait
      // enables the grid again.
      grdObject_->setEnabled(false);
      lblWait_->setText(GetResourceText("RES_WINDOW_LOCKING"));
      picLock_->show();
      picLock_->raise();
      lockRequest_->TryLock(objectId_);
      return;
    case OrvikClient2::ostLatePossibility:
      // No lock is requested here for a possible late start. x() and y() are pixels, so they are
      // converted to twips before the offset, itself in twips, is added.
      basClientControl::ShowRunnerResultEditWindow(
          clientSystem_, objectId_, this,
          static_cast<float>(x() * Common::frmTwips::kTwipsPerPixel + kSuspiciousResultEditOffset),
          static_cast<float>(y() * Common::frmTwips::kTwipsPerPixel + kSuspiciousResultEditOffset));
      return;
    case OrvikClient2::ostNone:
    case OrvikClient2::ostCardError:
    case OrvikClient2::ostIndefiniteResult:
      return;
  }
}

void frmRunnerSuspicious::OnLockFailed() {
  // Only the text changes: the panel stays up, the grid stays disabled and chosen_ stays set until
  // Stop ends the wait. A success that came after a failure would therefore still lead to the
  // question.
  if (!chosen_) return;
  lblWait_->setText(GetResourceText("RES_WINDOW_LOCK_FAILED"));
}

void frmRunnerSuspicious::Stop() {
  // The request is withdrawn even if no lock was granted yet. Emptying chosen_ afterwards turns a
  // late LockSucceeded into a no-op, so no question appears after the user has given up.
  if (lockRequest_) lockRequest_->TryUnlock(objectId_);
  chosen_.reset();
  EndLockWait();
}

// Touches only the widgets. The callers, Stop and OnLockSucceeded, must empty chosen_ and give
// back the lock themselves.
void frmRunnerSuspicious::EndLockWait() {
  lblWait_->clear();
  picLock_->hide();
  grdObject_->setEnabled(true);
}

// The answer is asked while the lock is held; the lock goes in every case.
void frmRunnerSuspicious::OnLockSucceeded() {
  if (!chosen_ || !clientSystem_) return;
  // The notice moves into a local before chosen_ is emptied, so another answer arriving while the
  // question is open is ignored. The grid stays disabled until EndLockWait, although the lock
  // panel is already hidden.
  const OrvikClient2::clsSuspiciousMessage message = *chosen_;
  chosen_.reset();
  lblWait_->clear();
  picLock_->hide();
  // The double click toggles: an unconfirmed notice gives true and the question to confirm, a
  // confirmed one gives false and the question to withdraw.
  const bool newFlag = !message.ConfirmedFlag;
  Platform::Prompt::Message question;
  question.text =
      GetResourceText(newFlag ? "RES_WARNING_LOG_CONFIRM" : "RES_WARNING_LOG_NON_CONFIRM");
  question.title = windowTitle();
  question.buttons = Platform::Prompt::Buttons::OkCancel;
  question.icon = Platform::Prompt::Icon::Question;
  // Events can be handled while the question is open, so clientSystem_, checked at the top, is
  // checked again before it is used.
  if (Platform::Prompt::Current().ShowMessage(question) == Platform::Prompt::Answer::Ok &&
      clientSystem_) {
    OrvikClient2::clsChangesData& journal = *clientSystem_->DataSystemObject()->ChangesDataObject();
    // The record names the notice by its own Index, not by its grid row, which may shift when the
    // list is refreshed.
    journal.AddRunnerNoticeConfirm(objectId_, message.Index, newFlag);
    journal.FlashStock();
  }
  // Reached on both Ok and Cancel, so a refused question also frees the grid and then the lock.
  EndLockWait();
  if (lockRequest_) lockRequest_->TryUnlock(objectId_);
}

ORVIK_REGISTER_CONTROL(frmRunnerSuspicious)

}  // namespace OrvikClientCtrl2
