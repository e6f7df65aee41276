/*
 * Lets the user pick competitor cards in a view, gathers them in a target list and sends that list
 * through a CardRecheckRun. DataSet has to come first, since it supplies the client system, the
 * card data and the run that the handlers work with. targets_ holds the card ids in order,
 * numberTexts_ and results_ hold the two halves of each line under the same ids, and RedrawTargets
 * joins them. Execute starts the run, whose CardDecided signals fill results_ and whose Completed
 * signal gives the buttons back. Closing the window stops and deletes the run.
 */
#include "controls/cardviews/frmCompetitorCardList.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "client/base/clsCardItem.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/entities/clsCourseData.h"
#include "client/network/OrvikNetworkStatus.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardviews/CardRecheckRun.h"
#include "controls/cardviews/RecheckTargets.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ctlCourseCombo.h"
#include "platform/NumberText.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kCardListRoutine = QStringLiteral("frmCompetitorCardList");

QPushButton* CardListButton(const char* key, const char* name, QWidget* parent) {
  auto* button = new QPushButton(GetResourceText(key), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

// Members are built in the order the header declares them, so picMain_ and picCheck_ must stay
// declared ahead of the widgets that take them as parent. picCheck_ is also created after
// cmdExecute_, which puts it above that button without a raise().
frmCompetitorCardList::frmCompetitorCardList(QWidget* parent)
    : QWidget(parent, Qt::Window),
      viewMain_(new ctlCompetitorCardView(this)),
      lblCardNumber_(new QLabel(GetResourceText("RES_WINDOW_CARD_NUMBER"), this)),
      txtCardNumber_(new QLineEdit(this)),
      cmdSelectNumber_(CardListButton("RES_WINDOW_LIST_SELECT", "cmdSelectNumber", this)),
      lblCourse_(new QLabel(GetResourceText("RES_CONTROL_COURSE"), this)),
      txtCourse_(new ctlCourseCombo(this)),
      cmdSelectCourse_(CardListButton("RES_WINDOW_LIST_SELECT", "cmdSelectCourse", this)),
      cmdClearSelection_(
          CardListButton("RES_WINDOW_LIST_SELECTION_CLEAR", "cmdClearSelection", this)),
      picMain_(new QWidget(this)),
      lblTargetList_(new QLabel(GetResourceText("RES_COMPETITOR_CARD_RECHECK_TARGET_LIST"),
                                picMain_)),
      lstTarget_(new QListWidget(picMain_)),
      cmdAddAll_(CardListButton("RES_WINDOW_ADD_ALL_TARGET_LIST", "cmdAddAll", picMain_)),
      cmdAddSelected_(CardListButton("RES_WINDOW_ADD_TARGET_LIST", "cmdAddSelected", picMain_)),
      cmdClearTarget_(CardListButton("RES_WINDOW_CLEAR_TARGET_LIST", "cmdClearTarget", picMain_)),
      cmdExecute_(CardListButton("RES_COMPETITOR_CARD_EXECUTE_RECHECK", "cmdExecute", picMain_)),
      picCheck_(new QWidget(picMain_)),
      lblCheckStatus_(new QLabel(picCheck_)),
      cmdStop_(CardListButton("RES_COMPETITOR_CARD_STOP_RECHECK", "cmdStop", picCheck_)),
      cmdClose_(CardListButton("RES_WINDOW_CLOSE", "cmdClose", this)) {
  // Closing destroys the window, so a pointer to it must not be used after close().
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmCompetitorCardList"));
  setWindowTitle(GetResourceText("RES_WINDOW_COMPETITOR_CARD_LIST"));
  viewMain_->setObjectName(QStringLiteral("viewMain"));
  lblCardNumber_->setObjectName(QStringLiteral("lblCardNumber"));
  txtCardNumber_->setObjectName(QStringLiteral("txtCardNumber"));
  lblCourse_->setObjectName(QStringLiteral("lblCourse"));
  txtCourse_->setObjectName(QStringLiteral("txtCourse"));
  picMain_->setObjectName(QStringLiteral("picMain"));
  lblTargetList_->setObjectName(QStringLiteral("lblTargetList"));
  lstTarget_->setObjectName(QStringLiteral("lstTarget"));
  picCheck_->setObjectName(QStringLiteral("picCheck"));
  // It covers the execute button while a run goes on.
  picCheck_->setAutoFillBackground(true);
  lblCheckStatus_->setObjectName(QStringLiteral("lblCheckStatus"));
  // Status text comes from the run; plain format shows it literally instead of letting Qt treat
  // markup in it as rich text.
  lblCheckStatus_->setTextFormat(Qt::PlainText);
  // Runs once all the controls exist and before any caption is fitted, because widths fitted to
  // another font would no longer match.
  Common::basCommonFunction::ApplyFontToControls(this);

  // Twips, one column: the view, the selection rows, the target part.
  Placed(viewMain_, 60, 60, 6600, 4200);
  PlaceFitted(lblCardNumber_, 60, 4380, 1200, 255);
  PlaceFitted(lblCourse_, 60, 4800, 1200, 255);
  // Both boxes share one left edge, 120 twips right of the wider label. With both labels at their
  // given 1200 twips from 60, that edge is 1260 + 120 = 1380.
  const int boxLeft =
      std::max(lblCardNumber_->x() + lblCardNumber_->width(), lblCourse_->x() + lblCourse_->width()) +
      ToPixels(120);
  txtCardNumber_->setGeometry(boxLeft, ToPixels(4320), ToPixels(1500), ToPixels(315));
  txtCourse_->setGeometry(boxLeft, ToPixels(4740), ToPixels(1500), ToPixels(315));
  const int selectLeft = boxLeft + ToPixels(1620);
  cmdSelectNumber_->setGeometry(selectLeft, ToPixels(4320), ToPixels(900), ToPixels(315));
  cmdSelectCourse_->setGeometry(selectLeft, ToPixels(4740), ToPixels(900), ToPixels(315));
  Common::ContentWidth::FitText(cmdSelectNumber_);
  Common::ContentWidth::FitText(cmdSelectCourse_);
  // Placed only after both Select buttons have been fitted, since it starts from the right edge of
  // the wider one.
  cmdClearSelection_->setGeometry(
      std::max(cmdSelectNumber_->x() + cmdSelectNumber_->width(),
               cmdSelectCourse_->x() + cmdSelectCourse_->width()) +
          ToPixels(120),
      ToPixels(4320), ToPixels(1500), ToPixels(315));
  Common::ContentWidth::FitText(cmdClearSelection_);

  Placed(picMain_, 60, 5160, 6600, 3300);
  PlaceFitted(lblTargetList_, 0, 0, 3000, 255);
  Placed(lstTarget_, 0, 300, 4500, 3000);
  // The four buttons stand at 300, 750, 1200 and 1650 twips. The loop leaves buttonTop one step
  // too far at 2100, and the step back after it returns to 1650, the top of cmdExecute_, where
  // picCheck_ goes. At 1650 high, picCheck_ then ends at 3300, the bottom of picMain_.
  int buttonTop = ToPixels(300);
  for (QPushButton* button : {cmdAddAll_, cmdAddSelected_, cmdClearTarget_, cmdExecute_}) {
    button->setGeometry(ToPixels(4620), buttonTop, ToPixels(1980), ToPixels(375));
    Common::ContentWidth::FitText(button);
    buttonTop += ToPixels(450);
  }
  buttonTop += ToPixels(-450);
  picCheck_->setGeometry(cmdExecute_->x(), buttonTop, picMain_->width() - cmdExecute_->x(),
                         ToPixels(1650));
  // Room for the lock refusal over four lines.
  lblCheckStatus_->setWordWrap(true);
  lblCheckStatus_->setGeometry(0, 0, picCheck_->width(), ToPixels(1170));
  Placed(cmdStop_, 0, 1230, 1980, 375);
  Common::ContentWidth::FitText(cmdStop_);
  picCheck_->hide();

  cmdClose_->setGeometry(0, ToPixels(8580), ToPixels(1335), ToPixels(375));
  Common::ContentWidth::FitText(cmdClose_);
  // Lines the button up with the right edge of the view. This needs the final width, so it follows
  // FitText.
  cmdClose_->move(viewMain_->x() + viewMain_->width() - cmdClose_->width(), cmdClose_->y());
  setFixedSize(viewMain_->x() * 2 + viewMain_->width(),
               cmdClose_->y() + cmdClose_->height() + ToPixels(120));
  Common::basCommonFunction::SetImeMode(txtCardNumber_, 3);

  // Connects a button to a member function through RunEventHandler. The action is captured by
  // value, as the connection outlives this constructor.
  const auto onClick = [this](QPushButton* button, void (frmCompetitorCardList::*action)()) {
    connect(button, &QPushButton::clicked, this, [this, action] {
      Common::RunEventHandler(kCardListRoutine, [this, action] { (this->*action)(); });
    });
  };
  onClick(cmdSelectNumber_, &frmCompetitorCardList::SelectNumber);
  onClick(cmdSelectCourse_, &frmCompetitorCardList::SelectCourse);
  onClick(cmdExecute_, &frmCompetitorCardList::Execute);
  onClick(cmdStop_, &frmCompetitorCardList::StopRun);
  connect(txtCardNumber_, &QLineEdit::returnPressed, this, [this] {
    Common::RunEventHandler(kCardListRoutine, [this] { SelectNumber(); });
  });
  connect(cmdClearSelection_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kCardListRoutine, [this] { viewMain_->ClearSelection(); });
  });
  connect(cmdAddAll_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kCardListRoutine, [this] { AddList(viewMain_->AllShowedCardList()); });
  });
  connect(cmdAddSelected_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kCardListRoutine, [this] { AddList(viewMain_->SelectedCardList()); });
  });
  // The three containers share the card ids as keys, so they are emptied together.
  connect(cmdClearTarget_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kCardListRoutine, [this] {
      targets_.clear();
      numberTexts_.clear();
      results_.clear();
      RedrawTargets();
    });
  });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

frmCompetitorCardList::~frmCompetitorCardList() {
  OrvikClient2::DisconnectAll(connections_);
}

// Binds the window to a client system and may be called again: old connections, targets, results
// and the old run are dropped before new ones are made.
void frmCompetitorCardList::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  cardData_ = dynamic_cast<OrvikClient2::clsCardData*>(
      clientSystem->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  viewMain_->setClientSystemObject(clientSystem);
  txtCourse_->setClientSystemObject(clientSystem);
  targets_.clear();
  numberTexts_.clear();
  results_.clear();
  // Deleting the run also ends its signal connections, which is why those are not kept in
  // connections_. On the first call run_ is null and the delete does nothing.
  delete run_;
  run_ = new CardRecheckRun(clientSystem, this);
  connect(run_, &CardRecheckRun::StatusChanged, lblCheckStatus_, &QLabel::setText);
  // A later decision on the same card replaces the earlier text, as insert overwrites the value of
  // an existing key.
  connect(run_, &CardRecheckRun::CardDecided, this,
          [this](const QString& cardObjectId, const QString& resultText) {
            results_.insert(cardObjectId, resultText);
            RedrawTargets();
          });
  connect(run_, &CardRecheckRun::Completed, this, [this] { ShowRunEnded(); });
  connections_ = {
      connect(clientSystem, &OrvikClient2::clsClientSystem::Connected, this,
              [this] {
                Common::RunEventHandler(kCardListRoutine, [this] { FollowConnection(true); });
              }),
      connect(clientSystem, &OrvikClient2::clsClientSystem::Disconnected, this, [this] {
        Common::RunEventHandler(kCardListRoutine, [this] { FollowConnection(false); });
      })};
  if (cardData_ != nullptr)
    connections_ << connect(cardData_, &OrvikClient2::clsCardData::RefreshedCardTable, this,
                            [this] {
                              Common::RunEventHandler(kCardListRoutine,
                                                      [this] { RedrawTargets(); });
                            });
  // Signals report only later changes, so the present connection state is applied once by hand.
  FollowConnection(clientSystem->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect);
  RedrawTargets();
}

// Cards already in the list are skipped, then old and new targets are sorted together, so a new
// card may land between older ones. Number texts are made just for ids that have none yet. Adding
// also wipes the results of the previous run, even if no card was new.
void frmCompetitorCardList::AddList(const ctlCompetitorCardView::CardItemList& cards) {
  for (const auto& card : cards)
    if (!targets_.contains(card->ObjectId())) targets_ << card->ObjectId();
  targets_ = RecheckTargets::OrderedByReadTime(cardData_, targets_);
  for (const QString& target : targets_) {
    if (!numberTexts_.contains(target))
      numberTexts_.insert(target, cardData_->CardItem(target)->CardNumberToString(
                                      QStringLiteral("\\<0000\\>")) +
                                      QStringLiteral("    "));
  }
  results_.clear();
  RedrawTargets();
}

// Gaining a connection discards old decisions. Losing it hides the whole target part, including
// picCheck_ and its Stop button, which are children of picMain_, while targets_ is kept.
void frmCompetitorCardList::FollowConnection(bool connected) {
  if (connected) results_.clear();
  picMain_->setVisible(connected);
}

// Rounds the entered number to a whole one, halves away from zero: 12.5 gives 13, while 0.4 gives
// 0 and is refused. Refused input just puts the focus back in the box.
void frmCompetitorCardList::SelectNumber() {
  const double number = std::round(Platform::NumberText::LeadingNumber(txtCardNumber_->text()));
  // The range is checked before the cast, because converting a double that does not fit into
  // qint32 is undefined. NaN passes the comparison with 0 and is caught by isfinite. Negative
  // numbers within range go on to the view.
  if (number == 0 || !std::isfinite(number) || std::abs(number) > std::numeric_limits<qint32>::max()) {
    txtCardNumber_->setFocus();
    return;
  }
  viewMain_->SelectCardNumber(static_cast<qint32>(number));
}

// With no course chosen the view's selection stays as it is and the focus moves to the course box.
void frmCompetitorCardList::SelectCourse() {
  const OrvikClient2::clsCourseData* course = txtCourse_->CourseData();
  if (course == nullptr) {
    txtCourse_->setFocus();
    return;
  }
  viewMain_->SelectCourse(course->ObjectId());
}

// Does nothing without targets or without a run, which is the case before DataSet and after
// closing. The panel, the buttons and results_ are set up before Start, so a decision or a
// Completed signal arriving during Start is not overwritten afterwards.
void frmCompetitorCardList::Execute() {
  if (targets_.isEmpty() || run_ == nullptr) return;
  picCheck_->show();
  SetTargetButtonsEnabled(false);
  results_.clear();
  run_->Start(targets_);
  RedrawTargets();
}

// Resets the buttons itself instead of relying on a Completed signal from Stop. Doing it twice
// changes nothing.
void frmCompetitorCardList::StopRun() {
  if (run_ != nullptr) run_->Stop();
  ShowRunEnded();
}

void frmCompetitorCardList::ShowRunEnded() {
  picCheck_->hide();
  SetTargetButtonsEnabled(true);
}

// cmdExecute_ is left out because picCheck_ lies over it during a run.
void frmCompetitorCardList::SetTargetButtonsEnabled(bool enabled) {
  for (QPushButton* button : {cmdAddAll_, cmdAddSelected_, cmdClearTarget_})
    button->setEnabled(enabled);
}

// Rebuilds all lines from targets_. A target whose card item is not found gets no line but stays
// in targets_, so it can show again after a later table refresh. A card without a decision shows
// its number text alone.
void frmCompetitorCardList::RedrawTargets() {
  QStringList lines;
  lines.reserve(targets_.size());
  for (const QString& target : targets_) {
    const auto item = cardData_ != nullptr ? cardData_->CardItem(target) : nullptr;
    if (item != nullptr) lines << numberTexts_.value(target) + results_.value(target);
  }
  RecheckTargets::ShowLines(*lstTarget_, lines);
  // The line of the card under way, the last one included.
  const int position = run_ != nullptr ? run_->Position() : 0;
  // Position counts from 1 and rows from 0, so position 3 selects row 2. Position 0, or one past
  // the last line, clears the selection.
  if (position >= 1 && position <= lstTarget_->count())
    lstTarget_->setCurrentRow(position - 1);
  else
    lstTarget_->setCurrentRow(-1);
}

void frmCompetitorCardList::closeEvent(QCloseEvent* event) {
  Common::RunEventHandler(kCardListRoutine, [this] {
    if (run_ != nullptr) run_->Stop();
    // The run's locks go with it.
    delete run_;
    // The window is deleted only later, through the event loop, and a table refresh may still
    // arrive before that. The null pointer makes RedrawTargets, Execute and StopRun take their
    // branch without a run.
    run_ = nullptr;
  });
  QWidget::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmCompetitorCardList)

}  // namespace OrvikClientCtrl2
