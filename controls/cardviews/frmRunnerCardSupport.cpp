/*
 * Builds a fixed-size window whose edit panel stays hidden, leaving a waiting text in view, until
 * the lock on one competitor is granted. DataSet drops any earlier lock, connects the signals and
 * asks for the new lock; OnLockSucceeded then sets found_ and lets Refresh fill the panel from the
 * runner and card registries. Refresh also rebuilds shownCards_, the list that Recheck, Delete and
 * Release work from. Changes go to the card manager, whose answer is kept in recheckText_ or
 * registerText_ so that it survives the redraw. ReleaseAll undoes the connections and the lock.
 */
#include "controls/cardviews/frmRunnerCardSupport.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "client/base/clsCardItem.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/OrvikNetworkStatus.h"
#include "client/network/SignalConnections.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCardReview.h"
#include "controls/shell/CardDialogOpeners.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ViewGrid.h"
#include "platform/Format.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kCardSupportRoutine = QStringLiteral("frmRunnerCardSupport");
// These measures are twips, not pixels. The wide value labels run from 1980 to 8355, which is the
// panel width less 120.
constexpr int kSupportPanelWidth = 8475;
constexpr int kCaptionLeft = 240;
constexpr int kValueLeft = 1980;

// Plain text format keeps a name or memo containing something like <b> shown as typed instead of
// rendered as rich text. The parent owns the label.
QLabel* SupportLabel(const QString& text, QWidget* parent, int left, int top, int width,
                     int height = 255) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  Placed(label, left, top, width, height);
  return label;
}

QPushButton* SupportButton(const char* key, const char* name, QWidget* parent, int left, int top) {
  auto* button = new QPushButton(GetResourceText(key), parent);
  button->setObjectName(QString::fromLatin1(name));
  PlaceFitted(button, left, top, 1800, 375);
  return button;
}

// Puts the name in place of every $1, so "Release $1?" with Ann becomes "Release Ann?". A text
// without $1 comes back unchanged.
QString WithName(const char* key, const QString& name) {
  return GetResourceText(key).replace(QStringLiteral("$1"), name);
}

}  // namespace

// Creates the controls of both layouts once; LayOut later chooses which of them show. Because of
// WA_DeleteOnClose, close() also destroys the window, so a plain pointer to it must not be used
// after closing.
frmRunnerCardSupport::frmRunnerCardSupport(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmRunnerCardSupport"));
  setWindowTitle(GetResourceText("RES_EXTRA_OPERATION"));
  lblWait_ = SupportLabel(QString(), this, 120, 120, kSupportPanelWidth - 120, 510);
  lblWait_->setObjectName(QStringLiteral("lblWait"));
  lblWait_->setWordWrap(true);
  picEdit_ = new QWidget(this);
  picEdit_->setObjectName(QStringLiteral("picEdit"));
  // The panel is created after lblWait_ and so stacks above it. Its filled background covers the
  // waiting text whenever the panel is shown.
  picEdit_->setAutoFillBackground(true);

  const char* captions[] = {"RES_CLIENT_CONTROL_RUNNER_NAME", "RES_WINDOW_START",
                            "RES_WINDOW_RESULT", "RES_WINDOW_CARD_NUMBER", "RES_CARD_MEMO"};
  const int tops[] = {180, 480, 480, 780, 1080};
  for (int index = 0; index < 5; ++index) {
    // The result shares the line at 480 with the start time and so begins at 4560. Its value lies
    // at 4560 + 1980 - 240 = 6300 and ends at 8460, just inside the panel; the start value ends at
    // 4140, before the second caption.
    const int captionLeft = index == 2 ? 4560 : kCaptionLeft;
    SupportLabel(GetResourceText(captions[index]), picEdit_, captionLeft, tops[index], 1680);
    const int valueWidth = index == 1 || index == 2 ? 2160 : kSupportPanelWidth - kValueLeft - 120;
    // The order of appending is the index that Refresh and HeaderValue use, so a new caption in
    // the middle would shift the values after it.
    headerValues_ << SupportLabel(QString(), picEdit_, captionLeft + kValueLeft - kCaptionLeft,
                                  tops[index], valueWidth);
    headerValues_.last()->setObjectName(QStringLiteral("lblValue%1").arg(index));
  }
  lblRegistered_ = SupportLabel(GetResourceText("RES_REGISTERED_CARD"), picEdit_, kCaptionLeft,
                                1560, 1680);
  // The review panel and the card grid start at the same point; LayOut shows one and hides the
  // other.
  pnlReview_ = new ctlCardReview(picEdit_);
  pnlReview_->setObjectName(QStringLiteral("pnlReview"));
  pnlReview_->move(ToPixels(kValueLeft), ToPixels(1500));
  grdCard_ = Placed(new ViewGrid(picEdit_), kValueLeft, 1500, 4515, 855);
  grdCard_->setObjectName(QStringLiteral("grdCard"));
  grdCard_->SetColumns({1200, 1800, 1050});
  for (int column = 0; column < 3; ++column)
    grdCard_->SetColumnAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  grdCard_->SetRows(2);
  grdCard_->SetHeaderTexts(
      {"RES_WINDOW_CARD_NUMBER", "RES_COMPETITOR_CARD_READ_TIME", "RES_LABEL_PUNCH_COUNT"});
  cmdAdd_ = SupportButton("RES_BUTTON_ADD", "cmdAdd", picEdit_, 6600, 1680);
  cmdDelete_ = SupportButton("RES_BUTTON_DELETE", "cmdDelete", picEdit_, 6600, 2040);

  // The three sections: title, comment, button and (two of them) a result.
  QList<QPair<QLabel*, QLabel*>> titledComments;
  // Creates one section and hands its labels back through the pointers, which may be null only for
  // result. The button sits 240 below the title, and the result starts at 3960, to the right of
  // the button's nominal end at 1980 + 1800 = 3780.
  const auto section = [this, &titledComments](int top, const char* key, const char* name,
                                               QLabel** comment, QLabel** result) {
    auto* title = SupportLabel(GetResourceText(key), picEdit_, kCaptionLeft, top, 3000);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    *comment = SupportLabel(QString(), picEdit_, kValueLeft, top, kSupportPanelWidth - kValueLeft - 120,
                            255);
    titledComments.append(qMakePair(title, *comment));
    QPushButton* button = SupportButton(key, name, picEdit_, kValueLeft, top + 240);
    if (result != nullptr) {
      *result = SupportLabel(QString(), picEdit_, 3960, top + 360, kSupportPanelWidth - 3960 - 120);
      (*result)->setObjectName(QString::fromLatin1(name) + QStringLiteral("Result"));
    }
    return button;
  };
  cmdRecheck_ = section(2580, "RES_CARD_RE_PENACHECK", "cmdRecheck", &lblRecheckComment_,
                        &lblRecheckResult_);
  cmdRelease_ = section(3480, "RES_EMIT_CARD_RELEASE", "cmdRelease", &lblReleaseComment_, nullptr);
  cmdRegister_ = section(4380, "RES_CARD_REGISTER", "cmdRegister", &lblRegisterComment_,
                         &lblRegisterResult_);
  cmdClose_ = new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), this);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  Common::basCommonFunction::ApplyFontToControls(this);
  // A bold title longer than its column pushes its comment to the right.
  for (const auto& [title, comment] : titledComments) {
    // This runs after the fonts are applied because sizeHint depends on the font. A comment only
    // ever moves right, and its right edge stays at 8415 twips, so it gets narrower by as much as
    // it moves.
    const int left = std::max(comment->x(), title->x() + title->sizeHint().width() + ToPixels(90));
    comment->setGeometry(left, comment->y(), ToPixels(kSupportPanelWidth - 60) - left,
                         comment->height());
  }
  // Only a Refresh that finds the competitor shows the panel again; until then the waiting text is
  // what the user sees.
  picEdit_->hide();
  LayOut();

  // Ties a button to a member function without arguments and runs it through RunEventHandler under
  // the window's routine name.
  const auto onClick = [this](QPushButton* button, void (frmRunnerCardSupport::*action)()) {
    connect(button, &QPushButton::clicked, this, [this, action] {
      Common::RunEventHandler(kCardSupportRoutine, [this, action] { (this->*action)(); });
    });
  };
  onClick(cmdRecheck_, &frmRunnerCardSupport::Recheck);
  onClick(cmdRelease_, &frmRunnerCardSupport::Release);
  onClick(cmdRegister_, &frmRunnerCardSupport::Register);
  // Add and Register open the same card selection; RegisterCard later uses multiCard_ to decide
  // where the answer is shown.
  onClick(cmdAdd_, &frmRunnerCardSupport::Register);
  onClick(cmdDelete_, &frmRunnerCardSupport::Delete);
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

frmRunnerCardSupport::~frmRunnerCardSupport() {
  // Covers destruction without a close event, for instance when the parent is deleted. After a
  // normal close lockRequest_ is already empty and nothing is unlocked twice.
  Common::RunEventHandler(kCardSupportRoutine, [this] { ReleaseAll(); });
}

void frmRunnerCardSupport::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                   const QString& runnerObjectId) {
  // This has to come before runnerId_ changes, since the unlock names the competitor through it.
  // Later it would ask to unlock the new competitor and leave the old one locked.
  ReleaseAll();
  clientSystem_ = clientSystem;
  OrvikClient2::clsDataSystem* dataSystem = clientSystem->DataSystemObject();
  cardData_ = dynamic_cast<OrvikClient2::clsCardData*>(
      dataSystem->DataObject(OrvikClient2::DataObjectRole::Card));
  mainData_ = dataSystem->MainDataObject();
  pnlReview_->DataSet(clientSystem, QString());
  runnerId_ = runnerObjectId;
  shownCards_.clear();
  // While this is false, Refresh stops before showing anything, so a registry signal that arrives
  // before the lock cannot open the panel.
  found_ = false;
  multiCard_ = mainData_->UseMultiCardFlag();
  // Losing the connection closes the window, and closeEvent then gives up the lock request.
  connections_ << connect(clientSystem, &OrvikClient2::clsClientSystem::Disconnected, this, [this] {
    Common::RunEventHandler(kCardSupportRoutine, [this] { close(); });
  });
  if (cardData_)
    connections_ << connect(cardData_, &OrvikClient2::clsCardData::Refreshed, this, [this] {
      Common::RunEventHandler(kCardSupportRoutine, [this] {
        // Redraws only when the attended or unattended card table was part of the refresh; other
        // refreshes of the card data are ignored.
        if (cardData_->AttendedCardTableRefreshFlag() ||
            cardData_->UnattendedCardTableRefreshFlag())
          Refresh();
      });
    });
  if (clientSystem->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect) {
    lblWait_->setText(GetResourceText("RES_WINDOW_LOCKING"));
    lockRequest_ = clientSystem->NetworkSystemObject()->LockDataObject()->LockRequestObject();
    // Both answers are connected before TryLock is called, so even an immediate answer reaches the
    // window.
    connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::LockSucceeded, this, [this] {
      Common::RunEventHandler(kCardSupportRoutine, [this] { OnLockSucceeded(); });
    });
    connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::LockFailed, this,
            [this] { lblWait_->setText(GetResourceText("RES_WINDOW_LOCK_FAILED")); });
    lockRequest_->TryLock(runnerId_);
  } else {
    // Offline no lock is requested, found_ stays false and the panel remains hidden.
    lblWait_->setText(GetResourceText("RES_WINDOW_OFFLINE"));
  }
  LayOut();
}

// A granted lock is not enough: the competitor must also exist in the main data. If not, the
// failure text appears and found_ stays false, while the lock request is kept until ReleaseAll.
void frmRunnerCardSupport::OnLockSucceeded() {
  if (!mainData_ || mainData_->RunnerData(runnerId_) == nullptr) {
    lblWait_->setText(GetResourceText("RES_WINDOW_LOCK_FAILED"));
    return;
  }
  found_ = true;
  Refresh();
}

// Sets sizes and visibility from multiCard_ alone, so it can run in the constructor, before any
// data is set, and again after each change.
void frmRunnerCardSupport::LayOut() {
  // Panel height and Close button top (twips); the window ends below the
  // button. With several cards the release and register sections lie
  // below the panel's end and are not seen.
  const int panelHeight = multiCard_ ? 3375 : 5235;
  const int closeTop = multiCard_ ? 3540 : 5400;
  Placed(picEdit_, 60, 60, kSupportPanelWidth, panelHeight);
  PlaceFitted(cmdClose_, kSupportPanelWidth + 60 - 1335, closeTop, 1335, 375);
  // Uses the button's width after placing rather than the 1335 passed in, so its right edge meets
  // the panel's at 8535 twips even if the caption made it wider.
  cmdClose_->move(ToPixels(kSupportPanelWidth + 60) - cmdClose_->width(), cmdClose_->y());
  setFixedSize(ToPixels(kSupportPanelWidth + 120),
               cmdClose_->y() + cmdClose_->height() + ToPixels(120));
  pnlReview_->setVisible(!multiCard_);
  grdCard_->setVisible(multiCard_);
  cmdAdd_->setVisible(multiCard_);
  cmdDelete_->setVisible(multiCard_);
}

// Rebuilds the whole view from the registries. It starts with an empty shownCards_, the three
// section buttons disabled and the panel hidden, so an early return leaves no old card to act on.
void frmRunnerCardSupport::Refresh() {
  shownCards_.clear();
  for (QPushButton* button : {cmdRecheck_, cmdRelease_, cmdRegister_}) button->setEnabled(false);
  picEdit_->hide();
  const OrvikClient2::clsRunnerData* runner =
      found_ && mainData_ ? mainData_->RunnerData(runnerId_) : nullptr;
  if (runner == nullptr) return;
  const QString name = runner->RunnerName();
  headerValues_[0]->setText(Common::basCommonFunction::ToControlText(name));
  headerValues_[1]->setText(runner->StartTimeToString(Common::CbasGeneral::kTimePatternH, -1));
  headerValues_[2]->setText(runner->ResultToString(-1, false));
  headerValues_[3]->setText(runner->AllCardNumberToString(QStringLiteral("\\<0000\\>")));
  headerValues_[4]->setText(Common::basCommonFunction::ToControlText(runner->CardMemo()));
  lblRecheckComment_->setText(
      Common::basCommonFunction::ToControlText(WithName("RES_CARD_RECHECK_COMMENT", name)));
  lblReleaseComment_->setText(
      Common::basCommonFunction::ToControlText(WithName("RES_CARD_RELEASE_COMMENT", name)));
  lblRegisterComment_->setText(
      Common::basCommonFunction::ToControlText(WithName("RES_CARD_REGISTER_COMMENT", name)));
  // The answers are stored outside the labels because a refresh rewrites the labels; the action
  // handlers decide when the texts are cleared.
  lblRecheckResult_->setText(recheckText_);
  lblRegisterResult_->setText(registerText_);

  const QStringList cardIds = runner->CardObjectIdList();
  if (multiCard_) {
    for (const QString& cardId : cardIds) {
      // Ids without a card item or physical data are skipped. Grid rows therefore follow
      // shownCards_ and not cardIds, which Delete relies on when it turns a row into a card.
      const auto item = cardData_ ? cardData_->CardItem(cardId) : nullptr;
      const auto physical = item ? cardData_->PhyisicalCardData(item) : nullptr;
      if (physical) shownCards_.push_back(physical);
    }
    // Row 0 is the header and at least one data row remains: three cards give 4 rows, no cards
    // give 2 with the data row left blank.
    grdCard_->SetRows(1 + std::max<int>(1, static_cast<int>(shownCards_.size())));
    grdCard_->ClearRow(1);
    for (size_t index = 0; index < shownCards_.size(); ++index) {
      const auto& card = *shownCards_[index];
      const int row = static_cast<int>(index) + 1;
      grdCard_->SetText(row, 0, card.CardNumberToString(QStringLiteral("0")));
      grdCard_->SetText(row, 1,
                        Platform::Format::Value(card.ReadDate(),
                                                QStringLiteral("yyyy\\/mm\\/dd hh\\:nn\\:ss")));
      grdCard_->SetText(row, 2, QString::number(card.PunchCountWithoutStartAndReader()));
    }
    grdCard_->SelectRow(1);
    // Release and Register stay disabled here, as their sections lie outside the shorter panel.
    cmdRecheck_->setEnabled(!shownCards_.empty());
  } else if (cardIds.isEmpty()) {
    if (!pnlReview_->ObjectId().isEmpty()) pnlReview_->setObjectId(QString());
    cmdRegister_->setEnabled(true);
  } else {
    const auto item = cardData_ ? cardData_->CardItem(cardIds.first()) : nullptr;
    const auto physical = item ? cardData_->PhyisicalCardData(item) : nullptr;
    // The competitor has a card id but its data cannot be found: the review is emptied and all
    // three buttons stay disabled.
    if (!physical) {
      if (!pnlReview_->ObjectId().isEmpty()) pnlReview_->setObjectId(QString());
    } else {
      shownCards_.push_back(physical);
      for (QPushButton* button : {cmdRecheck_, cmdRelease_, cmdRegister_})
        button->setEnabled(true);
      if (pnlReview_->ObjectId() != item->ObjectId()) pnlReview_->setObjectId(item->ObjectId());
    }
  }
  LayOut();
  picEdit_->show();
}

bool frmRunnerCardSupport::Confirm(const QString& text, const QString& title) {
  Platform::Prompt::Message question;
  question.text = text;
  question.title = title;
  question.buttons = Platform::Prompt::Buttons::OkCancel;
  question.icon = Platform::Prompt::Icon::Question;
  // Any answer other than Ok, such as closing the prompt, counts as a refusal.
  return Platform::Prompt::Current().ShowMessage(question) == Platform::Prompt::Answer::Ok;
}

// Callers must have checked mainData_, clientSystem_ and the competitor, because all three are
// used here without a test. Recheck and RegisterCard pass a card and 0; Delete passes no card and
// the number of the card to take away.
OrvikClient2::clsCardManagerResult frmRunnerCardSupport::Manage(
    std::shared_ptr<OrvikClient2::clsPhysicalCardData> card, int removeCardNumber) {
  const OrvikClient2::clsRunnerData* runner = mainData_->RunnerData(runnerId_);
  return clientSystem_->CardManagerObject()->ManageCompetitorCard(
      std::move(card), true, true, false, true, false, false, runner->StartNumber(),
      removeCardNumber);
}

QString frmRunnerCardSupport::ResultText(const OrvikClient2::clsCardManagerResult& result) {
  if (result.ManagedResult.isEmpty()) return QString();
  return GetResourceText("RES_CARD_PRNACHECK_RESULT") + QStringLiteral(" - ") +
         result.ManagedResult;
}

// Old answers are cleared before the checks, so even a refused or cancelled run makes them
// disappear at the next Refresh.
void frmRunnerCardSupport::Recheck() {
  recheckText_.clear();
  registerText_.clear();
  const bool hasRunner = found_ && mainData_ && mainData_->RunnerData(runnerId_) != nullptr;
  if (shownCards_.empty() || !hasRunner || !clientSystem_) {
    Common::CbasWinAPI::DefaultBeep();
    return;
  }
  if (!Confirm(GetResourceText("RES_CARD_RE_PENACHECK_CONFIRM"), cmdRecheck_->text())) return;
  // With several cards this takes the last one listed, whichever row is selected; otherwise it is
  // the only one.
  recheckText_ = ResultText(Manage(shownCards_.back(), 0));
  Refresh();
}

// Only opens the selection and returns; the work continues in OnSelected once a card is chosen.
void frmRunnerCardSupport::Register() {
  recheckText_.clear();
  registerText_.clear();
  QWidget* select = CardDialogOpeners::OpenCardSelectWindow(clientSystem_, this);
  // The selection window is known here only as a QWidget, so the signal is matched by its text at
  // run time. Renaming Selected or OnSelected, or changing their argument, would still compile but
  // the connection would fail.
  if (select != nullptr)
    connect(select, SIGNAL(Selected(QString)), this, SLOT(OnSelected(QString)));
}

void frmRunnerCardSupport::OnSelected(const QString& cardObjectId) {
  Common::RunEventHandler(kCardSupportRoutine, [this, cardObjectId] { RegisterCard(cardObjectId); });
}

// Looks the card up again by id, because the registry may have changed while the selection was
// open. A missing card, competitor or client system ends in a beep.
void frmRunnerCardSupport::RegisterCard(const QString& cardObjectId) {
  const auto item = cardData_ ? cardData_->CardItem(cardObjectId) : nullptr;
  const auto physical = item ? cardData_->PhyisicalCardData(item) : nullptr;
  const bool hasRunner = found_ && mainData_ && mainData_->RunnerData(runnerId_) != nullptr;
  if (!physical || !hasRunner || !clientSystem_) {
    Common::CbasWinAPI::DefaultBeep();
    return;
  }
  const QString text = ResultText(Manage(physical, 0));
  // With several cards the register line is below the visible panel, so the answer goes to the
  // re-check line.
  if (multiCard_) {
    recheckText_ = text;
    registerText_.clear();
  } else {
    registerText_ = text;
  }
  Refresh();
}

void frmRunnerCardSupport::Delete() {
  const int row = grdCard_->currentRow();
  // Row 0 is the header, and the blank row of an empty list lies beyond shownCards_.size(), so
  // neither can be deleted.
  if (row <= 0 || row > static_cast<int>(shownCards_.size())) return;
  const bool hasRunner = found_ && mainData_ && mainData_->RunnerData(runnerId_) != nullptr;
  if (!hasRunner || !clientSystem_) return;
  if (!Confirm(GetResourceText("RES_MESSAGE_MULTI_CARD_REMOVE"), cmdDelete_->text())) return;
  // Grid row 1 is shownCards_[0], hence the row - 1.
  recheckText_ = ResultText(Manage(nullptr, shownCards_[static_cast<size_t>(row - 1)]->CardNumber()));
  Refresh();
}

void frmRunnerCardSupport::Release() {
  const OrvikClient2::clsRunnerData* runner =
      found_ && mainData_ ? mainData_->RunnerData(runnerId_) : nullptr;
  if (shownCards_.empty() || runner == nullptr || !clientSystem_) {
    Common::CbasWinAPI::DefaultBeep();
    return;
  }
  // The resource text carries the literal word vbCrLf as its line break mark; it is turned into a
  // real line break after the name is put in.
  const QString text = GetResourceText("RES_CARD_RELEASE_CONFIRM")
                           .replace(QStringLiteral("$1"), runner->RunnerName())
                           .replace(QStringLiteral("vbCrLf"), QStringLiteral("\r\n"));
  if (!Confirm(text, cmdRelease_->text())) return;
  // The registry's refresh after the flushed records redraws the window.
  clientSystem_->CardManagerObject()->RemoveCompetitorCardData(runnerId_);
}

// May be called repeatedly: once lockRequest_ is reset, further calls skip the unlock.
void frmRunnerCardSupport::ReleaseAll() {
  OrvikClient2::DisconnectAll(connections_);
  if (lockRequest_) {
    // Disconnecting before the unlock keeps any late lock answer from reaching this window.
    lockRequest_->disconnect(this);
    lockRequest_->TryUnlock(runnerId_);
    lockRequest_.reset();
  }
}

void frmRunnerCardSupport::closeEvent(QCloseEvent* event) {
  // Gives up the lock at the moment of closing, since Qt deletes a window closed this way only
  // later.
  Common::RunEventHandler(kCardSupportRoutine, [this] { ReleaseAll(); });
  QWidget::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmRunnerCardSupport)

}  // namespace OrvikClientCtrl2
