/*
 * Lists a competitor's read cards in a drop-down and shows the chosen one, rebuilding the list
 * whenever the event data is refreshed or the connection returns. DataSet must come first, as it
 * supplies the data sources and the competitor's id. RefreshCardList is the single path for data
 * changes and the operator's choice alike: a choice just stores the card's id in shownCardId_ and
 * refreshes. RefreshLockState separately governs the support button from the connection and the
 * competitor's lock.
 */
#include "controls/cardviews/frmRunnerCardInfo.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "client/base/clsCardItem.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/OrvikNetworkStatus.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCardView.h"
#include "controls/cardviews/frmCorrectLabel.h"
#include "controls/shell/CardDialogOpeners.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kRunnerCardInfoRoutine = QStringLiteral("frmRunnerCardInfo");

// Twips.
constexpr int kCardInfoViewTop = 480;

}  // namespace

frmRunnerCardInfo::frmRunnerCardInfo(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmRunnerCardInfo"));
  setWindowTitle(GetResourceText("RES_CARD_DATA_DETAIL"));
  lblCardNumber_ = new QLabel(GetResourceText("RES_WINDOW_CARD_NUMBER"), this);
  lblCardNumber_->setObjectName(QStringLiteral("lblCardNumber"));
  PlaceFitted(lblCardNumber_, 120, 150, 1200, 255);
  cboCardNumber_ = Placed(new QComboBox(this), 120, 120, 1800, 315);
  cboCardNumber_->setObjectName(QStringLiteral("cboCardNumber"));
  cboCardNumber_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  pnlCard_ = new ctlCardView(this);
  pnlCard_->setObjectName(QStringLiteral("pnlCard"));
  cmdShowLabel_ = new QPushButton(GetResourceText("RES_BUTTON_SHOW_CORRECT_LABEL"), this);
  cmdShowLabel_->setObjectName(QStringLiteral("cmdShowLabel"));
  cmdSupport_ = new QPushButton(GetResourceText("RES_EXTRA_OPERATION"), this);
  cmdSupport_->setObjectName(QStringLiteral("cmdSupport"));
  // Stays hidden until RefreshLockState finds a connection.
  cmdSupport_->hide();
  cmdClose_ = new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), this);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));

  // Fonts are applied before anything is measured, since the label and button widths fitted below
  // depend on the text size.
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::Refit(lblCardNumber_);
  // The drop-down is moved past the label's fitted width, so a longer translated caption does not
  // run under it.
  cboCardNumber_->move(lblCardNumber_->x() + lblCardNumber_->width() + ToPixels(120),
                       cboCardNumber_->y());
  pnlCard_->move(ToPixels(60), ToPixels(kCardInfoViewTop));
  const int buttonsTop = pnlCard_->y() + pnlCard_->height() + ToPixels(120);
  cmdClose_->setGeometry(0, buttonsTop, ToPixels(1335), ToPixels(375));
  Common::ContentWidth::FitText(cmdClose_);
  // The close button is right-aligned with the card view, which is possible only once FitText has
  // settled its width; hence the temporary x of 0 above.
  cmdClose_->move(pnlCard_->x() + pnlCard_->width() - cmdClose_->width(), buttonsTop);
  cmdShowLabel_->setGeometry(pnlCard_->x(), buttonsTop, ToPixels(2700), ToPixels(375));
  Common::ContentWidth::FitText(cmdShowLabel_);
  cmdSupport_->setGeometry(cmdShowLabel_->x() + cmdShowLabel_->width() + ToPixels(120), buttonsTop,
                           ToPixels(1800), ToPixels(375));
  Common::ContentWidth::FitText(cmdSupport_);
  setFixedSize(pnlCard_->x() * 2 + pnlCard_->width(),
               buttonsTop + cmdClose_->height() + ToPixels(120));
  OpenWindowList::PlaceCascaded(this, kRunnerCardInfoRoutine);

  connect(cboCardNumber_, &QComboBox::currentIndexChanged, this, [this](int index) {
    Common::RunEventHandler(kRunnerCardInfoRoutine, [this, index] {
      // Changes made while the list is being rebuilt are not the operator's and are passed over.
      // The range check covers -1, which the drop-down reports when it has no current entry.
      if (filling_ || index < 0 || index >= cardIds_.size()) return;
      shownCardId_ = cardIds_.at(index);
      RefreshCardList();
    });
  });
  connect(pnlCard_, &ctlCardView::Closed, this, &QWidget::close);
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdSupport_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kRunnerCardInfoRoutine, [this] { OpenCardSupport(); });
  });
  connect(cmdShowLabel_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kRunnerCardInfoRoutine, [this] { ShowCorrectLabel(); });
  });
}

// Needs a client system that is not null, because its data and network systems are read at once.
// Earlier connections are dropped first, so a second call does not leave signals handled twice.
// Clearing shownCardId_ makes the list open on the new competitor's first card.
void frmRunnerCardInfo::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                const QString& runnerObjectId) {
  if (mainData_) disconnect(mainData_, nullptr, this, nullptr);
  if (clientSystem_) disconnect(clientSystem_, nullptr, this, nullptr);
  if (lockData_) disconnect(lockData_, nullptr, this, nullptr);
  clientSystem_ = clientSystem;
  mainData_ = clientSystem->DataSystemObject()->MainDataObject();
  lockData_ = clientSystem->NetworkSystemObject()->LockDataObject();
  runnerId_ = runnerObjectId;
  shownCardId_.clear();
  connect(clientSystem, &OrvikClient2::clsClientSystem::Connected, this, [this] {
    Common::RunEventHandler(kRunnerCardInfoRoutine, [this] {
      RefreshLockState();
      RefreshCardList();
    });
  });
  connect(clientSystem, &OrvikClient2::clsClientSystem::Disconnected, this, [this] {
    Common::RunEventHandler(kRunnerCardInfoRoutine, [this] { RefreshLockState(); });
  });
  // Lock signals arrive for any object; those about other ids do not touch the button.
  const auto onLockChange = [this](const QString& objectId) {
    if (objectId == runnerId_) RefreshLockState();
  };
  connect(lockData_, &OrvikClient2::clsLockData::Locked, this, onLockChange);
  connect(lockData_, &OrvikClient2::clsLockData::Unlocked, this, onLockChange);
  connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this, [this] {
    Common::RunEventHandler(kRunnerCardInfoRoutine, [this] { RefreshCardList(); });
  });
  RefreshLockState();
  RefreshCardList();
}

// While connected, the button is enabled only if lock data exists and the competitor is not
// locked. IsLocked is asked afresh on every call, so it does not matter which signal led here.
void frmRunnerCardInfo::RefreshLockState() {
  const bool connected =
      clientSystem_ &&
      clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
  cmdSupport_->setVisible(connected);
  cmdSupport_->setEnabled(connected && lockData_ && !lockData_->IsLocked(runnerId_));
}

void frmRunnerCardInfo::OpenCardSupport() {
  if (!clientSystem_) return;
  CardDialogOpeners::OpenRunnerCardSupportWindow(clientSystem_, runnerId_, parentWindow_);
  close();
}

// Rebuilds the drop-down while holding on to the shown card by identity, not by position, as cards
// may have been added or removed. The runner is looked up by id each time, so no pointer to it
// outlives a data refresh.
void frmRunnerCardInfo::RefreshCardList() {
  if (!clientSystem_ || !mainData_) return;
  const OrvikClient2::clsRunnerData* runner = mainData_->RunnerData(runnerId_);
  // The cast gives null when the card role holds no clsCardData; the list then stays empty and the
  // card view is hidden.
  const auto* cards = dynamic_cast<const OrvikClient2::clsCardData*>(
      clientSystem_->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  // Clearing, filling and selecting all make the drop-down signal an index change. Without this
  // flag the selection below could start another refresh from inside this one.
  filling_ = true;
  cboCardNumber_->clear();
  cardIds_.clear();
  int shownPosition = -1;
  if (runner != nullptr && cards != nullptr) {
    for (const QString& cardId : runner->CardObjectIdList()) {
      const auto item = cards->CardItem(cardId);
      // A card id that no longer resolves is skipped in both the drop-down and cardIds_, which
      // keeps their positions equal. With ids A, B, C, B missing and C shown, the entries are A
      // and C, and C gets position 2 - 1 = 1.
      if (!item) continue;
      cboCardNumber_->addItem(QString::number(item->CardNumber()));
      cardIds_ << item->ObjectId();
      if (cardId == shownCardId_) shownPosition = cboCardNumber_->count() - 1;
    }
  }
  // If the shown card is gone, the first entry takes its place; with no entries the position stays
  // -1, which clears the selection.
  if (shownPosition < 0 && cboCardNumber_->count() > 0) shownPosition = 0;
  cboCardNumber_->setCurrentIndex(shownPosition);
  filling_ = false;

  if (shownPosition >= 0) {
    shownCardId_ = cardIds_.at(shownPosition);
    pnlCard_->DataSetByCardData(clientSystem_, shownCardId_, true);
    pnlCard_->show();
  } else {
    // shownCardId_ is kept here, so the same card is chosen again should it reappear in a later
    // refresh.
    pnlCard_->hide();
  }
  cmdShowLabel_->setVisible(runner != nullptr && runner->CourseData() != nullptr);
}

void frmRunnerCardInfo::ShowCorrectLabel() {
  const OrvikClient2::clsRunnerData* runner =
      mainData_ ? mainData_->RunnerData(runnerId_) : nullptr;
  // Checked again at the click, since the competitor or the course may have changed after the
  // button was last made visible.
  if (runner == nullptr || runner->CourseData() == nullptr) return;
  frmCorrectLabel::ShowForCourse(this, *runner->CourseData());
}

ORVIK_REGISTER_CONTROL(frmRunnerCardInfo)

}  // namespace OrvikClientCtrl2
