/*
 * Moves the start number input panel through its states, with the operator acting on its controls
 * and cards arriving from the Emit reading service. The fixture logs the signals of panel and
 * service in one list and hands out the message boxes asked since the last look, so a step can be
 * checked for exactly what it caused. Answers to message boxes are queued before the action that
 * raises them. Timed behaviour, such as the pause between cards and the blinking LED, is reached
 * by advancing the test clock. Results that travel between root and desk are waited for.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <functional>
#include <utility>

#include "client/base/clsCardItem.h"
#include "client/cards/frmEmitSearchStartNumber.h"
#include "client/score/clsScoreSystem.h"
#include "common/basCommonFunctionResources.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardreader/NumberInputDesk.h"

namespace OrvikClientCtrl2::CardReaderTest {
namespace {

using Common::basCommonFunction::GetResourceText;

// Searches all descendants by object name and type and returns null if nothing fits. Callers use
// the result unchecked, so renaming a control of the panel has to be followed here.
template <typename Control>
Control* Find(QWidget* panel, const char* name) {
  return panel->findChild<Control*>(QString::fromLatin1(name));
}

// A joined std::string prints readably when a check fails and can be compared with a literal such
// as "7007 | 6002". An empty list gives an empty string.
std::string Text(const QStringList& lines) {
  return lines.join(QStringLiteral(" | ")).toStdString();
}

std::string Text(const QList<int32_t>& numbers) {
  QStringList texts;
  for (int32_t number : numbers) texts << QString::number(number);
  return Text(texts);
}

// The row of the panel's state table that its controls show.
QString PanelState(ctlCardUserInput* panel) {
  // A hidden input area means "off" whatever else is set, so it is tested first. The other four
  // states come from two facts, cards waiting and number locked: both together are "confirming",
  // neither is "ready".
  const bool waiting = !panel->WaitingCardNumbers().isEmpty();
  if (Find<QFrame>(panel, "picInputNumber")->isHidden()) return QStringLiteral("off");
  if (!waiting) return panel->IsNumberLocked() ? QStringLiteral("number locked") : QStringLiteral("ready");
  return panel->IsNumberLocked() ? QStringLiteral("confirming") : QStringLiteral("waiting for a number");
}

// Signals of the panel and of the service go into the same log, so their order relative to each
// other is checked as well.
class CardUserInputTest : public NumberInputDeskTest {
 protected:
  void SetUp() override {
    NumberInputDeskTest::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so the flag is checked before
    // panel and service are used.
    if (HasFatalFailure()) return;
    QObject::connect(panel, &ctlCardUserInput::Canceled, [this] { log << QStringLiteral("Canceled"); });
    // The bool is written as a number, giving "Working 1" and "Working 0".
    QObject::connect(panel, &ctlCardUserInput::WorkingStatusChanged,
                     [this](bool working) { log << QStringLiteral("Working %1").arg(working); });
    QObject::connect(panel, &ctlCardUserInput::NumberEntered,
                     [this](int32_t cardNumber, const ReadCardItem&, OrvikClient2::clsRunnerData* runner) {
                       // The state is taken while the signal is being raised. It reads
                       // "confirming" in every logged case, so the signal comes before the card
                       // leaves the queue and the number is unlocked.
                       log << QStringLiteral("NumberEntered %1 %2 in %3")
                                  .arg(cardNumber)
                                  .arg(runner->ObjectId(), PanelState(panel));
                     });
    QObject::connect(service, &OrvikClient2::clsEmitReadingService::GotCompetitorCard,
                     [this](int32_t cardNumber, std::shared_ptr<OrvikClient2::clsRunnerData> runner,
                            const QString&) {
                       // A card without a runner is logged with a dash, since this signal may
                       // carry a null runner.
                       log << QStringLiteral("GotCompetitorCard %1 %2")
                                  .arg(cardNumber)
                                  .arg(runner ? runner->ObjectId() : QStringLiteral("-"));
                     });
  }
  QLineEdit* NumberBox() { return Find<QLineEdit>(panel, "txtStartNumber"); }
  // Inserting over the full selection replaces the text the way typing does, and an empty string
  // clears the box.
  void Type(const QString& text) {
    NumberBox()->setFocus();
    NumberBox()->selectAll();
    NumberBox()->insert(text);
  }
  void Click(const char* button) { Find<QPushButton>(panel, button)->click(); }
  QCheckBox* CheckBox() { return Find<QCheckBox>(panel, "chkInputNumber"); }
  // Returns the events so far and leaves the log empty, so the next call sees only what came
  // after.
  QStringList TakeLog() { return std::exchange(log, {}); }
  // The prompt keeps every text it has shown, so messagesSeen marks how far the test has read.
  // With three texts already taken, the next call starts at the fourth.
  QStringList TakeMessages() {
    const QStringList texts = prompt.MessageTexts().mid(messagesSeen);
    messagesSeen = prompt.MessageTexts().size();
    return texts;
  }
  bool LedOn() { return Find<QFrame>(panel, "shpRequested")->isVisible(); }

  QStringList log;
  qsizetype messagesSeen = 0;
};

// The expected questions are built from the same resource texts as the panel's, with $1 replaced
// by the runner's name or, for a give-up, the card number.
QString Confirm(const QString& name) {
  return GetResourceText("RES_EMIT_SELECT_NUMBER_CONFIRM").replace(QStringLiteral("$1"), name);
}

QString Finished(const QString& name) {
  // The resource spells a line break as a backslash followed by n, two characters that become a
  // real CR LF here.
  return GetResourceText("RES_MESSAGE_SELECT_FINISHED_NUMBER_CONFIRM")
      .replace(QStringLiteral("$1"), name)
      .replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
}

QString GiveUp(int cardNumber) {
  return GetResourceText("RES_MESSAGE_CANCEL_CARD_ATTEND")
      .replace(QStringLiteral("$1"), QString::number(cardNumber))
      .replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
}

// The states of the number input as the operator and the reader move it:
// each step acts through the panel's controls or the real reading service,
// then the panel shows its state and queue, and the events raised and the
// message boxes asked are those of the step.
TEST_F(CardUserInputTest, StateTableThroughThePanelAndTheReadingService) {
  const QString watanabe = Runner(root, QStringLiteral("RUNNER_101")).RunnerName();
  using P = Platform::Prompt::Answer;
  // One step is an action and the complete outcome expected of it. Empty events or messages are a
  // check too: the step must raise or ask nothing.
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* state;
    QList<int32_t> queue;
    QStringList events;
    QStringList messages;
  };
  // The steps share one panel, so their order matters and each starts where the last one ended. Of
  // the queue 5001, 5002, 5003, the first card goes to runner 101, the second is given up and the
  // third goes to runner 102.
  const std::vector<Step> steps{
      {"the check box switches input on", [&] { CheckBox()->click(); }, "ready", {}, {"Working 1"}, {}},
      {"a card read waits for its number", [&] { Read(5001); }, "waiting for a number", {5001}, {}, {}},
      {"the same card read again is not queued twice", [&] { Read(5001); }, "waiting for a number",
       {5001}, {}, {}},
      {"two more cards queue behind it", [&] { Read(5002); Read(5003); }, "waiting for a number",
       {5001, 5002, 5003}, {}, {}},
      {"a declined confirmation unlocks the number and keeps the card",
       [&] {
         // Return in the number box works like OK: it locks 101 and, with a card waiting, asks at
         // once. The answer must already be queued because the box is answered during the key
         // press.
         prompt.QueueAnswer(P::Cancel);
         Type(QStringLiteral("101"));
         PressKeyOn(NumberBox(), Qt::Key_Return);
       },
       "waiting for a number", {5001, 5002, 5003}, {"Canceled"}, {Confirm(watanabe)}},
      {"OK confirmed gives the head card to the runner",
       [&] {
         // Nothing is typed here, because the declined confirmation left 101 in the box.
         prompt.QueueAnswer(P::Ok);
         Click("cmdOK");
       },
       "waiting for a number", {5002, 5003},
       {"GotCompetitorCard 5001 RUNNER_101", "NumberEntered 5001 RUNNER_101 in confirming"},
       {Confirm(watanabe)}},
      {"a declined give-up changes nothing",
       [&] {
         // Declining leaves the queue as it was and raises no Canceled event, unlike the confirmed
         // give-up that follows.
         prompt.QueueAnswer(P::Cancel);
         Click("cmdCancel");
       },
       "waiting for a number", {5002, 5003}, {}, {GiveUp(5002)}},
      {"a confirmed give-up takes the head card off the queue",
       [&] {
         prompt.QueueAnswer(P::Ok);
         Click("cmdCancel");
       },
       "waiting for a number", {5003}, {"Canceled"}, {GiveUp(5002)}},
      {"no-dialog mode gives the card without asking",
       [&] {
         // This mode stays on for the next steps too, so card 5004 later reaches the runner of the
         // locked number without a question.
         service->setNoDialogMode(true);
         Type(QStringLiteral("102"));
         Click("cmdOK");
       },
       "ready", {}, {"GotCompetitorCard 5003 RUNNER_102", "NumberEntered 5003 RUNNER_102 in confirming"},
       {}},
      {"a number locked before any card waits for one",
       [&] {
         // With no card waiting, OK only locks the number and raises no event. The card read next
         // completes the pair.
         Type(QStringLiteral("103"));
         Click("cmdOK");
       },
       "number locked", {}, {}, {}},
      {"the next card goes straight to that runner", [&] { Read(5004); }, "ready", {},
       {"GotCompetitorCard 5004 RUNNER_103", "NumberEntered 5004 RUNNER_103 in confirming"}, {}},
      {"Cancel unlocks a locked number",
       [&] {
         // Confirmations are switched back on for the remaining steps.
         service->setNoDialogMode(false);
         Type(QStringLiteral("104"));
         Click("cmdOK");
         Click("cmdCancel");
       },
       "ready", {}, {"Canceled"}, {}},
      {"a number without a runner locks nothing",
       [&] {
         Type(QStringLiteral("9999"));
         Click("cmdOK");
       },
       "ready", {}, {}, {}},
      {"a finished runner is asked about with the finished-runner question",
       [&] {
         // Runner 101 was given card 5001 earlier. The question depends on the finished status, so
         // the step waits until the root has it; before that the ordinary question could appear.
         ASSERT_TRUE(NetViewsTest::WaitFor([&] {
           return Runner(root, QStringLiteral("RUNNER_101")).Status() == OrvikClient2::OrvikRunnerStatus::orsFinish;
         }));
         // The number is locked first, so the question comes up during the read and its answer has
         // to be queued before that.
         Type(QStringLiteral("101"));
         Click("cmdOK");
         prompt.QueueAnswer(P::Cancel);
         Read(5005);
       },
       "waiting for a number", {5005}, {"Canceled"}, {Finished(watanabe)}},
      {"Cancel without a card clears the number",
       [&] {
         // The first click gives up card 5005 after a question. The second finds no card and asks
         // nothing, hence two Canceled events but one message.
         prompt.QueueAnswer(P::Ok);
         Click("cmdCancel");
         Click("cmdCancel");
       },
       "ready", {}, {"Canceled", "Canceled"}, {GiveUp(5005)}},
      {"the check box switches input off", [&] { CheckBox()->click(); }, "off", {}, {"Working 0"}, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // An ASSERT inside a step's lambda only leaves the lambda; this wrapper makes it end the whole
    // test.
    ASSERT_NO_FATAL_FAILURE(step.act());
    EXPECT_EQ(PanelState(panel).toStdString(), step.state);
    EXPECT_EQ(Text(panel->WaitingCardNumbers()), Text(step.queue));
    EXPECT_EQ(Text(TakeLog()), Text(step.events));
    EXPECT_EQ(Text(TakeMessages()), Text(step.messages));
    // Without a waiting card there is no head card to ask for, so the LED is off, input may be
    // switched off again and the checks below do not apply.
    if (panel->WaitingCardNumbers().isEmpty()) {
      EXPECT_FALSE(LedOn());
      EXPECT_TRUE(CheckBox()->isEnabled());
      continue;
    }
    // After the pause between two cards the panel asks for the head card.
    clock.Advance(ctlCardUserInput::kNextRequestPauseMs);
    EXPECT_TRUE(LedOn());
    EXPECT_EQ(Find<QLabel>(panel, "lblCardNumber")->text(),
              GetResourceText("RES_WINDOW_CARD_NUMBER") + u' ' +
                  QString::number(panel->WaitingCardNumbers().first()));
    // The "next" label needs a second card behind the head: it shows for 5002 and 5003, but not
    // for 5003 alone.
    EXPECT_EQ(Find<QLabel>(panel, "lblNext")->isVisible(), panel->WaitingCardNumbers().size() > 1);
    // Input cannot be switched off while cards still wait for a number.
    EXPECT_FALSE(CheckBox()->isEnabled());
  }
  // Counts the boxes that came up with no answer queued for them.
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

// The unattended cards of a node with that card number.
int UnattendedCount(OrvikClient2::clsCardData& cards, int32_t cardNumber) {
  int count = 0;
  const auto table = cards.UnattendedCardTable();
  // The table is counted from 1, so the last index is Count itself.
  for (int i = 1; i <= table->Count(); ++i)
    if (table->Item(i)->CardNumber() == cardNumber) ++count;
  return count;
}

TEST_F(CardUserInputTest, AGivenUpCardIsRecordedOnceAsUnattendedAndReachesNodeB) {
  CheckBox()->click();
  Read(6001);
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  Click("cmdCancel");
  EXPECT_TRUE(panel->WaitingCardNumbers().isEmpty());
  // Only the desk is waited for; the root is then read at once, so this relies on the root holding
  // the record no later than the desk. Comparing with exactly 1 also catches a card recorded
  // twice.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return UnattendedCount(Cards(desk), 6001) == 1; }));
  EXPECT_EQ(UnattendedCount(Cards(root), 6001), 1);
}

// At a score-orienteering desk every runner is confirmed, whatever the
// reader's no-dialog mode, and a card given up goes to the score system:
// an unattended card with its card-reading notice.
TEST_F(CardUserInputTest, WithAScoreSystemEveryRunnerIsConfirmedAndGivenUpCardsGoToIt) {
  OrvikClient2::clsScoreSystem score;
  // The score system works on the root's data while the panel belongs to the desk, so the given-up
  // card and its notice have to travel before the desk sees them.
  score.DataSet(&root.clientSystem);
  panel->setScoreSystemObject(&score);
  service->setNoDialogMode(true);
  // The list may already hold notices, so the test looks for one more than before.
  const int noticesBefore = Cards(desk).ReaderNoticeList()->Count();
  CheckBox()->click();
  Read(6101);
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  Type(QStringLiteral("101"));
  Click("cmdOK");
  EXPECT_EQ(Text(TakeMessages()), Text({Confirm(Runner(root, QStringLiteral("RUNNER_101")).RunnerName())}));
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  Click("cmdCancel");
  EXPECT_EQ(Text(TakeMessages()), Text({GiveUp(6101)}));
  EXPECT_TRUE(panel->WaitingCardNumbers().isEmpty());
  // Card and notice are awaited in one condition, since either may arrive first.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] {
    return UnattendedCount(Cards(desk), 6101) == 1 &&
           Cards(desk).ReaderNoticeList()->Count() == noticesBefore + 1;
  }));
  service->setNoDialogMode(false);
}

// A waiting card whose reading holds no card cannot be recorded: the
// operator is told which card it was, and the cards behind it go on.
TEST_F(CardUserInputTest, ACardThatCannotBeRecordedLeavesTheQueueWithAMessage) {
  CheckBox()->click();
  // Drops the "Working 1" event so that the final check sees the give-up alone.
  TakeLog();
  // Goes past the reading service to queue empty card data, which a real reading would not
  // provide. Card 6002 behind it is an ordinary one.
  panel->AddRequest(7007, std::make_shared<OrvikClient2::clsEmitCardData>());
  Read(6002);
  ASSERT_EQ(Text(panel->WaitingCardNumbers()), "7007 | 6002");
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  Click("cmdCancel");
  const QStringList shown = TakeMessages();
  // Exactly two boxes are expected, and the second must name card 7007. The size check also guards
  // the access to that second text.
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown.at(1), GetResourceText("RES_MESSAGE_CANCEL_CARD_NOT_RECORDED")
                             .replace(QStringLiteral("$1"), QStringLiteral("7007")));
  EXPECT_EQ(Text(panel->WaitingCardNumbers()), "6002");
  EXPECT_EQ(Text(TakeLog()), "Canceled");
}

TEST_F(CardUserInputTest, FullWidthDigitsShowNoNameWhileTypedButLockOnOk) {
  CheckBox()->click();
  // These are the full-width forms of 1, 0 and 1. The name lookup while typing does not accept
  // them, but OK does and locks the number.
  Type(QStringLiteral("\uFF11\uFF10\uFF11"));
  EXPECT_EQ(Find<QLabel>(panel, "lblRunnerName")->text(), QString());
  Click("cmdOK");
  EXPECT_TRUE(panel->IsNumberLocked());
  // Box and lock are cleared first, so the name shown next can only come from the plain digits.
  Type(QString());
  Click("cmdCancel");
  Type(QStringLiteral("101"));
  EXPECT_EQ(Find<QLabel>(panel, "lblRunnerName")->text(),
            Runner(root, QStringLiteral("RUNNER_101")).RunnerName());
}

TEST_F(CardUserInputTest, TheNumberBoxSelectsItsTextAndEnterLocks) {
  CheckBox()->click();
  Type(QStringLiteral("101"));
  // The text is selected when the box gains focus, so focus has to leave it first. The events are
  // then processed so that a selection made late is in place.
  Find<QPushButton>(panel, "cmdSearchNumber")->setFocus();
  NumberBox()->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(NumberBox()->selectedText(), QStringLiteral("101"));
  EXPECT_TRUE(Find<QPushButton>(panel, "cmdOK")->isDefault());
  PressKeyOn(NumberBox(), Qt::Key_Return);
  EXPECT_TRUE(panel->IsNumberLocked());
  // A locked number is marked by this light green background.
  EXPECT_EQ(NumberBox()->palette().color(QPalette::Base), QColor(204, 255, 204));
}

// The search dialog lists what the keyword finds; the competitor chosen
// fills in the start number and locks it, as OK does.
TEST_F(CardUserInputTest, TheRunnerChosenInTheSearchDialogIsLocked) {
  CheckBox()->click();
  TakeLog();
  // With this card waiting, the runner chosen in the dialog is given the card at once rather than
  // just locked.
  Read(6003);
  Click("cmdSearchNumber");
  OrvikClient2::frmEmitSearchStartNumber* search = panel->SearchWindow();
  ASSERT_NE(search, nullptr);
  ASSERT_TRUE(search->isVisible());
  // This keyword finds nothing although start numbers 101 to 104 exist.
  search->KeywordText()->setText(QStringLiteral("10?"));
  EXPECT_TRUE(search->ListedIds().isEmpty());
  search->KeywordText()->setText(QStringLiteral("OLC"));
  // More than one hit is needed, or picking runner 102 would not show that the selected row
  // decides.
  ASSERT_GT(search->ListedIds().size(), 1);
  const qsizetype row = search->ListedIds().indexOf(QStringLiteral("RUNNER_102"));
  ASSERT_GE(row, 0);
  // Without a selected row, OK leaves the dialog open.
  search->OkButton()->click();
  EXPECT_TRUE(search->isVisible());
  // The listed ids stand in the same order as the rows of the model, so the position of the id is
  // the row to select.
  search->ResultList()->setCurrentIndex(search->ResultList()->model()->index(static_cast<int>(row), 0));
  EXPECT_TRUE(SaveWindowScreenshot(*search, QStringLiteral("frmEmitSearchStartNumber-results")));
  // Choosing the runner leads to the same confirmation as OK in the panel, so its answer is queued
  // first.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  search->OkButton()->click();
  EXPECT_FALSE(search->isVisible());
  EXPECT_EQ(Text(TakeLog()),
            "GotCompetitorCard 6003 RUNNER_102 | NumberEntered 6003 RUNNER_102 in confirming");
  // The dialog can also be made by its registered name; the test owns that copy.
  const std::unique_ptr<QWidget> made(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmEmitSearchStartNumber")));
  EXPECT_NE(qobject_cast<OrvikClient2::frmEmitSearchStartNumber*>(made.get()), nullptr);
  // Shown again, the same dialog starts empty.
  Click("cmdSearchNumber");
  // The panel keeps one dialog and reuses it, so the earlier keyword and hits must be cleared when
  // it is shown again.
  EXPECT_EQ(panel->SearchWindow(), search);
  EXPECT_TRUE(search->KeywordText()->text().isEmpty());
  EXPECT_TRUE(search->ListedIds().isEmpty());
}

TEST_F(CardUserInputTest, ScreenshotsOfEachState) {
  EXPECT_TRUE(SaveWindowScreenshot(*panel, QStringLiteral("ctlCardUserInput-off")));
  CheckBox()->click();
  EXPECT_TRUE(SaveWindowScreenshot(*panel, QStringLiteral("ctlCardUserInput-ready")));
  Type(QStringLiteral("101"));
  Click("cmdOK");
  EXPECT_TRUE(SaveWindowScreenshot(*panel, QStringLiteral("ctlCardUserInput-number-locked")));
  // Unlocks 101 before cards are read; a locked number would be matched with card 6004 at once and
  // the waiting picture would be lost.
  Click("cmdCancel");
  Type(QString());
  Read(6004);
  Read(6005);
  EXPECT_TRUE(SaveWindowScreenshot(*panel, QStringLiteral("ctlCardUserInput-waiting")));
  // The LED blinks while cards wait.
  QFrame* led = Find<QFrame>(panel, "shpLed");
  EXPECT_TRUE(led->isVisible());
  // One blink interval turns the LED off and a second turns it on again.
  clock.Advance(ctlCardUserInput::kLedBlinkMs);
  EXPECT_FALSE(led->isVisible());
  clock.Advance(ctlCardUserInput::kLedBlinkMs);
  EXPECT_TRUE(led->isVisible());
  // The confirmation box is up while the number is locked on a waiting card.
  bool saved = false;
  // The confirming state is over by the time the click returns, so the picture is taken from
  // within the signal, while number and card are still paired.
  QObject::connect(panel, &ctlCardUserInput::NumberEntered, [&] {
    saved = SaveWindowScreenshot(*panel, QStringLiteral("ctlCardUserInput-confirming"));
  });
  // With no-dialog mode on, the click runs through without an answer being queued.
  service->setNoDialogMode(true);
  Type(QStringLiteral("102"));
  Click("cmdOK");
  service->setNoDialogMode(false);
  // Stays false if the signal was not raised or the picture could not be saved.
  EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardReaderTest
