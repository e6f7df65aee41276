/*
 * Lists a given set of cards and has them checked again in one CardRecheckRun. Open creates the
 * window, fills it through DataSet and only then shows it. Execute starts the run; each decision
 * goes into results_ under its card id and redraws the list, and completion ends in EndRun.
 * closeEvent asks for confirmation unless the run has completed or the connection was lost, and
 * then stops and deletes the run.
 */
#include "controls/cardviews/frmCourseRecheck.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "client/base/clsCardItem.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/network/OrvikNetworkStatus.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/cardviews/CardRecheckRun.h"
#include "controls/cardviews/RecheckTargets.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kCourseRecheckRoutine = QStringLiteral("frmCourseRecheck");

QPushButton* RecheckButton(const char* key, const char* name, QWidget* parent) {
  auto* button = new QPushButton(GetResourceText(key), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

frmCourseRecheck::frmCourseRecheck(QWidget* parent)
    : QWidget(parent, Qt::Window),
      picMain_(new QWidget(this)),
      lblTargetList_(new QLabel(GetResourceText("RES_COURSE_CHANGE_CARD_LIST"), picMain_)),
      lstTarget_(new QListWidget(picMain_)),
      cmdExecute_(RecheckButton("RES_CARD_RE_PENACHECK", "cmdExecute", picMain_)),
      cmdClose_(RecheckButton("RES_WINDOW_CLOSE", "cmdClose", this)),
      picCheck_(new QWidget(this)),
      lblCheckStatus_(new QLabel(picCheck_)),
      cmdStop_(RecheckButton("RES_COMPETITOR_CARD_STOP_RECHECK", "cmdStop", picCheck_)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmCourseRecheck"));
  setWindowTitle(GetResourceText("RES_WINDOW_CHANGE_COURSE_SETTING"));
  picMain_->setObjectName(QStringLiteral("picMain"));
  lblTargetList_->setObjectName(QStringLiteral("lblTargetList"));
  lstTarget_->setObjectName(QStringLiteral("lstTarget"));
  // One line a card, all of one height: a redraw after every checked card
  // then lays out no line but the changed one.
  lstTarget_->setUniformItemSizes(true);
  picCheck_->setObjectName(QStringLiteral("picCheck"));
  // It covers the Execute and Close buttons while a run goes on.
  picCheck_->setAutoFillBackground(true);
  lblCheckStatus_->setObjectName(QStringLiteral("lblCheckStatus"));
  lblCheckStatus_->setTextFormat(Qt::PlainText);
  Common::basCommonFunction::ApplyFontToControls(this);

  // Twips.
  Placed(picMain_, 60, 60, 4995, 7095);
  PlaceFitted(lblTargetList_, 180, 180, 4455, 255);
  Placed(lstTarget_, 240, 480, 4455, 5955);
  Placed(cmdExecute_, 240, 6585, 2460, 375);
  Placed(cmdClose_, 3780, 6660, 975, 375);
  Common::ContentWidth::FitText(cmdClose_);
  // Taller than the buttons it covers, for a refusal over several lines.
  Placed(picCheck_, 240, 6540, 4635, 1035);
  Placed(cmdStop_, 3540, 120, 975, 375);
  Common::ContentWidth::FitText(cmdStop_);
  // The Stop button stands where the Close button stands otherwise.
  cmdStop_->move(cmdClose_->x() - picCheck_->x(), cmdStop_->y());
  Placed(lblCheckStatus_, 60, 150, 3420, 885);
  lblCheckStatus_->setWordWrap(true);
  lblCheckStatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Ends the text 8 pixels short of the Stop button, so it has to follow the move above.
  lblCheckStatus_->setFixedWidth(cmdStop_->x() - lblCheckStatus_->x() - 8);
  picCheck_->hide();
  // picCheck_ reaches below picMain_ and decides the height: 6540 + 1035 + 60 = 7635 twips against
  // 60 * 2 + 7095 = 7215.
  setFixedSize(picMain_->x() * 2 + picMain_->width(),
               std::max(picMain_->y() * 2 + picMain_->height(),
                        picCheck_->y() + picCheck_->height() + picMain_->y()));
  lstTarget_->clear();

  connect(cmdExecute_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kCourseRecheckRoutine, [this] { Execute(); });
  });
  connect(cmdStop_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kCourseRecheckRoutine, [this] { StopRun(); });
  });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

frmCourseRecheck::~frmCourseRecheck() {
  OrvikClient2::DisconnectAll(connections_);
}

// Returns null if no window of this type could be created. The window belongs to the caller only
// until it closes, as it deletes itself then.
frmCourseRecheck* frmCourseRecheck::Open(OrvikClient2::clsClientSystem* clientSystem,
                                         const CardItemList& cards) {
  auto* window = qobject_cast<frmCourseRecheck*>(OpenWindowList::Create(kCourseRecheckRoutine));
  if (window == nullptr) return nullptr;
  try {
    window->DataSet(clientSystem, cards);
  } catch (...) {
    // The window has not been shown or closed yet, so WA_DeleteOnClose will not remove it; it is
    // deleted here before the exception goes on.
    delete window;
    throw;
  }
  Common::basCommonFunction::ShowFormModeless(clientSystem->MainFormObject(), window);
  return window;
}

// Drops the connections and the run of an earlier call before making new ones. The run's own
// signals need no entry in connections_, since they end when it is deleted.
void frmCourseRecheck::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                               const CardItemList& cards) {
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  cardData_ = dynamic_cast<OrvikClient2::clsCardData*>(
      clientSystem->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  delete run_;
  run_ = new CardRecheckRun(clientSystem, this);
  connect(run_, &CardRecheckRun::StatusChanged, lblCheckStatus_, &QLabel::setText);
  connect(run_, &CardRecheckRun::CardDecided, this,
          [this](const QString& cardObjectId, const QString& resultText) {
            results_.insert(cardObjectId, resultText);
            RedrawTargets();
          });
  connect(run_, &CardRecheckRun::Completed, this, [this] { EndRun(); });
  connections_ << connect(clientSystem, &OrvikClient2::clsClientSystem::Disconnected, this, [this] {
    Common::RunEventHandler(kCourseRecheckRoutine, [this] {
      // Set before close(), so that closeEvent skips the question: a lost connection closes the
      // window without asking, even in the middle of a run.
      closeAtOnce_ = true;
      close();
    });
  });
  if (cardData_)
    connections_ << connect(cardData_, &OrvikClient2::clsCardData::RefreshedCardTable, this,
                            [this] {
                              Common::RunEventHandler(kCourseRecheckRoutine,
                                                      [this] { RedrawTargets(); });
                            });
  // The connection state is read once here. If it is not connected, the list and the Execute
  // button stay hidden.
  const bool connected =
      clientSystem->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
  if (connected) results_.clear();
  picMain_->setVisible(connected);
  QStringList given;
  // Null entries and repeated cards are left out, so each card is a target once, whatever the
  // caller passed.
  for (const auto& card : cards)
    if (card && !given.contains(card->ObjectId())) given << card->ObjectId();
  targets_ = RecheckTargets::OrderedByReadTime(cardData_, given);
  RedrawTargets();
}

// Reads the card number afresh at each redraw, so a refreshed card table shows its current value.
// Targets whose card item is not found get no line but remain in targets_.
void frmCourseRecheck::RedrawTargets() {
  QStringList lines;
  lines.reserve(targets_.size());
  for (const QString& target : targets_) {
    const auto item = cardData_ != nullptr ? cardData_->CardItem(target) : nullptr;
    if (item != nullptr)
      lines << item->CardNumberToString(QStringLiteral("\\<0000\\>")) + QStringLiteral("    ") +
                   results_.value(target);
  }
  RecheckTargets::ShowLines(*lstTarget_, lines);
  // The line of the card under way; the last line is never selected.
  const int position = run_ != nullptr ? run_->Position() : 0;
  // With four lines, positions 1 to 3 select rows 0 to 2, and position 4 sets no row.
  if (position > 0 && position < lstTarget_->count())
    lstTarget_->setCurrentRow(position - 1);
}

// The panel is shown and old results are cleared before Start, so a signal arriving during Start
// is not undone by these lines.
void frmCourseRecheck::Execute() {
  if (targets_.isEmpty() || run_ == nullptr) return;
  picCheck_->show();
  picCheck_->raise();
  results_.clear();
  run_->Start(targets_);
  RedrawTargets();
}

// completed_ stays false, so after a stop the Execute button is there again and closing still
// asks.
void frmCourseRecheck::StopRun() {
  if (run_ != nullptr) run_->Stop();
  picCheck_->hide();
}

// Once all is done, the Execute button goes away and closing no longer needs an answer.
void frmCourseRecheck::EndRun() {
  completed_ = true;
  cmdExecute_->hide();
  picCheck_->hide();
}

void frmCourseRecheck::closeEvent(QCloseEvent* event) {
  bool accept = true;
  Common::RunEventHandler(kCourseRecheckRoutine, [this, &accept] {
    // Returning here leaves accept at true, so the window closes without the question.
    if (closeAtOnce_ || completed_) return;
    Platform::Prompt::Message question;
    question.text = GetResourceText("RES_COURSE_CHANGE_PENACHECK_CONFIRM");
    question.title = windowTitle();
    question.buttons = Platform::Prompt::Buttons::OkCancel;
    question.icon = Platform::Prompt::Icon::Information;
    question.defaultButton = 2;
    accept = Platform::Prompt::Current().ShowMessage(question) == Platform::Prompt::Answer::Ok;
  });
  if (!accept) {
    // Leaves before the run is touched, so a refused close neither stops nor deletes it.
    event->ignore();
    return;
  }
  Common::RunEventHandler(kCourseRecheckRoutine, [this] {
    if (run_ != nullptr) run_->Stop();
    // The run's locks go with it.
    delete run_;
    // Handlers that run before the window is really deleted see that there is no run.
    run_ = nullptr;
  });
  QWidget::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmCourseRecheck)

}  // namespace OrvikClientCtrl2
