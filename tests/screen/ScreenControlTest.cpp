/*
 * Runs a root, screens and a controller as separate network nodes inside one process and checks
 * how screen modes are edited, sent, accepted and reported back. Settings travel from the mode
 * editor to a screen, either over the root's network or straight from a screen's local dialog, and
 * the screen's notice then updates the description labels. The tests read both ends, the widgets
 * and the screen's node object, and use requests from the root to see what a node answers. Remote
 * effects need a wait in the event loop, while the local dialog's effects are read right after the
 * click. A second fixture repeats the dialog check for a relay event.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "ScreenLiveTestSupport.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/network/NetworkTestSupport.h"
#include "client/network/frmWinsock.h"
#include "common/basCommonFunctionResources.h"
#include "controls/netviews/ctlNetworkLabel.h"
#include "controls/shell/ctlClassCheckList.h"
#include "controls/shell/ctlInterPointCheckList.h"
#include "controls/shell/ctlRelayClassCheckList.h"
#include "common/frmTwips.h"
#include "screen/ScreenSelection.h"
#include "screen/basScreen.h"
#include "screen/clsScreenControlReply.h"
#include "screen/ctlScreenMode.h"
#include "screen/frmScreenControl.h"
#include "screen/frmScreenMenu.h"
#include "screen/frmScreenMode.h"
#include "support/WindowScreenshot.h"

namespace OrvikScreen2::ScreenTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using OptionField = QRadioButton* ctlScreenMode::*;

const QString kFinish = basScreenConst::kFinishPointId;
const QString kTo = QStringLiteral("/ov2smpd/");

// All nodes here share one machine, so each gets its own computer name for the controller's rows
// to tell them apart. The helpers call this after Init and before Connect.
void NameComputer(OrvikClient2::clsClientSystem& clientSystem, const QString& name) {
  clientSystem.NetworkSystemObject()->NetworkDataObject()->findChild<OrvikClient2::frmWinsock*>()->setThisComputerName(name);
}

// A null client system counts as not connected, so a wait can poll before one exists.
bool Connected(OrvikClient2::clsClientSystem* clientSystem) {
  return clientSystem != nullptr && clientSystem->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
}

// The address the node holds for itself, which the tests compare with the addresses the controller
// lists.
QString NodeAddress(OrvikClient2::clsClientSystem* clientSystem) {
  return clientSystem->NetworkSystemObject()->NetworkDataObject()->ThisNodeAddress();
}

QString Rows(const frmScreenControl& controller) {
  QStringList rows;
  for (int i = 0; i < controller.cboScreen->count(); ++i) rows << controller.cboScreen->itemText(i);
  return rows.join(u' ');
}

// Ticks exactly these rows, as an operator does in the list.
void CheckRows(OrvikClientCtrl2::SelectionCheckList* list, const QList<int>& rows) {
  // Clearing first makes the result independent of earlier ticks. The ticks go through the inner
  // list widget, so its change signals fire as for a click. The rows are zero-based and must
  // exist, since item() returns null past the end.
  list->ClearAll();
  auto* inner = list->findChild<QListWidget*>();
  for (int row : rows) inner->item(row)->setCheckState(Qt::Checked);
}

// The expected label text comes from the same function the program offers, so the tests compare
// settings and not wording.
QString Describe(int mode, float interval, int lines, const std::optional<QStringList>& classes,
                 const std::optional<QStringList>& points, const QString& file,
                 OrvikClient2::clsClientSystem* clientSystem) {
  return basScreen::GetScreenModeDescription(clientSystem, mode, interval, lines, classes, points, file);
}

// "1" for each enabled field: class box, line size, interval, point box, file list.
QString Fields(const ctlScreenMode& editor) {
  QString text;
  // isEnabled also takes the parents into account, so a disabled panel would turn every digit to
  // 0.
  for (const QWidget* field : std::initializer_list<const QWidget*>{
           editor.chkSelectClass, editor.txtLineSize, editor.txtInterval, editor.chkSelectPoint, editor.cboHtmlFile})
    text += field->isEnabled() ? u'1' : u'0';
  return text;
}

// The root's event with points, screens and a controller as the programs
// make them, each a node of its own computer name in this process.
class ScreenControlTest : public LiveClock, public ScreenEventRoot {
 protected:
  void SetUp() override {
    // Three classes with 3, 3 and 2 runners; the second number is how many points the class times,
    // so C3 has none.
    ASSERT_NO_FATAL_FAILURE(WriteLiveEvent(folder.path(), {{3, 2}, {3, 1}, {2, 0}}));
    ASSERT_NO_FATAL_FAILURE(OpenWritten(3));
  }
  QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(port); }

  std::unique_ptr<frmScreenMenu> OpenScreen(const QString& name) {
    auto menu = std::make_unique<frmScreenMenu>(QStringList{QStringLiteral("/n")});
    menu->show();
    menu->Init();
    NameComputer(*menu->ClientSystem(), name);
    menu->ClientSystem()->Connect(Host());
    // The button is part of the condition because OpenLocalDialog clicks it, and a click on a
    // disabled button does nothing.
    EXPECT_TRUE(WaitFor([&] { return Connected(menu->ClientSystem()) && menu->cmdControl->isEnabled(); }));
    return menu;
  }
  std::unique_ptr<frmScreenControl> OpenController() {
    auto controller = std::make_unique<frmScreenControl>(QStringList{QStringLiteral("/n")});
    controller->show();
    controller->Init(QString());
    NameComputer(*controller->ClientSystem(), QStringLiteral("control1"));
    controller->ClientSystem()->Connect(Host());
    // Waits for the connection alone. The rows and the chosen screen's settings arrive later, so a
    // test must wait for those itself.
    EXPECT_TRUE(WaitFor([&] { return Connected(controller->ClientSystem()); }));
    return controller;
  }
  static frmScreenMode* OpenLocalDialog(frmScreenMenu& menu) {
    // Several dialogs can be open under one menu, so the new one is found by comparing the
    // children before and after the click. Null means that the click opened none.
    const QList<frmScreenMode*> before = menu.findChildren<frmScreenMode*>();
    menu.cmdControl->click();
    for (frmScreenMode* dialog : menu.findChildren<frmScreenMode*>())
      if (!before.contains(dialog)) return dialog;
    return nullptr;
  }
  // The answer of the screen at `address` to a request of the root.
  QString Ask(const QString& address, const QString& target, const QString& option = QString()) {
    // The request starts from the root's link, so it reaches a screen or a controller without
    // going through the controller's editor.
    std::unique_ptr<OrvikClient2::clsRequest> request = root.Link().RequestObject();
    // An empty text is a valid answer, as for ScreenModeChanged, so the optional is what tells it
    // from no answer.
    std::optional<QString> answer;
    QObject::connect(request.get(), &OrvikClient2::clsRequest::Answered, [&](const QString& value) { answer = value; });
    request->SendRequest(target, option, address);
    EXPECT_TRUE(WaitFor([&] { return answer.has_value(); })) << target.toStdString();
    return answer.value_or(QStringLiteral("<no answer>"));
  }
  static QString PageKind(clsScreenReply& node) {
    QString kind = QStringLiteral("no page");
    // The page is caught during the call itself. If the node emits nothing before
    // RequestNextContentsByTimer returns, the result stays "no page". The connection must be cut
    // afterwards because its handler refers to a local variable.
    const auto connection = QObject::connect(&node, &clsScreenReply::ContentsCommandReceived,
                                             [&](const SharedScreenPage& page) { kind = Kind(page.get()); });
    node.RequestNextContentsByTimer();
    QObject::disconnect(connection);
    return kind;
  }
  static void CloseAll(std::unique_ptr<frmScreenMenu>& menu) {
    // The window closes while its object is still whole; the caller's pointer is null afterwards.
    menu->close();
    menu.reset();
  }

  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
};

TEST_F(ScreenControlTest, TheControllerListsTheScreensAndSteersTheChosenOneAlone) {
  // OpenScreen returns once its node is connected, so screen1 joins before screen2 and takes row
  // 0.
  auto screen1 = OpenScreen(QStringLiteral("screen1"));
  auto screen2 = OpenScreen(QStringLiteral("screen2"));
  auto controller = OpenController();
  ctlScreenMode& editor = *controller->pnlMode;
  const QString first = NodeAddress(screen1->ClientSystem());
  const QString second = NodeAddress(screen2->ClientSystem());
  OrvikClient2::clsClientSystem* data = controller->ClientSystem();
  const QString defaults = Describe(1, 10, 6, std::nullopt, std::nullopt, QString(), data);

  // The first screen is chosen and its settings shown, the lists locked.
  ASSERT_TRUE(WaitFor([&] { return Rows(*controller) == QStringLiteral("screen1 screen2") && editor.picMain->isVisible(); }))
      << Rows(*controller).toStdString();
  EXPECT_EQ(controller->ChosenNodeAddress(), first);
  EXPECT_EQ(controller->NodeAddresses(), QStringList({first, second}));
  EXPECT_EQ(editor.lblCurrentMode->text(), defaults);
  EXPECT_FALSE(editor.chkSelectClass->isChecked());
  EXPECT_FALSE(editor.chkSelectClass->isEnabled());
  EXPECT_FALSE(editor.lstClass->Enabled());
  // The list is filled with all three classes ticked even while it is locked and its box is
  // unticked.
  EXPECT_EQ(editor.lstClass->SelectionTable()->size(), 3);
  EXPECT_FALSE(editor.chkSelectPoint->isEnabled());
  EXPECT_FALSE(editor.lstIndividualInterPoint->Enabled());
  SaveWindowScreenshot(*controller, QStringLiteral("frmScreenControl-connected"));

  // Real time every 15 s, 8 lines, classes C1 and C3 and the finish.
  editor.optRealTime->click();
  editor.txtInterval->setText(QStringLiteral("15"));
  editor.txtLineSize->setText(QStringLiteral("8"));
  // The class box opened with the real-time option. A click before that would have been ignored,
  // and the list would have stayed locked.
  editor.chkSelectClass->click();
  ASSERT_TRUE(editor.lstClass->Enabled());
  // Rows 0 and 2 are C1 and C3.
  CheckRows(editor.lstClass, {0, 2});
  editor.chkSelectPoint->click();
  ASSERT_TRUE(editor.lstIndividualInterPoint->Enabled());
  CheckRows(editor.lstIndividualInterPoint, {3});  // after P1 to P3
  editor.cmdChange->click();
  const QStringList classes{Class(1), Class(3)};
  const QString realTime = Describe(3, 15, 8, classes, QStringList{kFinish}, QString(), data);
  // Two waits follow the way of the change: first the screen takes the mode, then its notice
  // travels back to the controller's label.
  ASSERT_TRUE(WaitFor([&] { return screen1->ScreenNode()->ScreenMode() == basScreenConst::kRealTime; }));
  EXPECT_EQ(screen1->lblMode->text(), realTime);
  ASSERT_TRUE(WaitFor([&] { return editor.lblCurrentMode->text() == realTime; })) << editor.lblCurrentMode->text().toStdString();
  // Classes are joined by their own separator inside one field, so the third field reads
  // CLASS_C1/ov2csd/CLASS_C3 and the outer split is not disturbed.
  EXPECT_EQ(Ask(first, QStringLiteral("ScreenCurrentMode2")),
            QStringList({QStringLiteral("REALTIME"), QString(), classes.join(QStringLiteral("/ov2csd/")), kFinish,
                         QStringLiteral("15"), QStringLiteral("8"), QString(), QStringLiteral("false")})
                .join(kTo));
  // The defaults in the second screen's answer show that the change went to the chosen address
  // alone.
  EXPECT_EQ(Ask(second, QStringLiteral("ScreenCurrentMode2")),
            QStringList({QStringLiteral("RESULT_LIST"), QString(), QString(), QString(), QStringLiteral("10"),
                         QStringLiteral("6"), QString(), QStringLiteral("false")})
                .join(kTo));
  EXPECT_EQ(screen2->lblMode->text(), defaults);
  EXPECT_TRUE(screen1->ScreenNode()->RealTimeManager().Active());
  EXPECT_FALSE(screen2->ScreenNode()->RealTimeManager().Active());
  // A finish in C1 reaches the real-time pages of the first screen only.
  int refreshed = 0;
  // Both screens count into one number, connected before the finish is entered. Waiting for the
  // refresh keeps the page requests below from running on old data.
  for (frmScreenMenu* screen : {screen1.get(), screen2.get()})
    QObject::connect(screen->ClientSystem()->DataSystemObject(), &OrvikClient2::clsDataSystem::FinishRefreshEvent,
                     [&] { ++refreshed; });
  Finish(root, 1, 600);
  ASSERT_TRUE(Journal(root).FlashStock());
  ASSERT_TRUE(WaitFor([&] { return refreshed >= 2; }));
  // The leading number is the page's mode: 3 for real time on the first screen, 1 for the result
  // list on the second.
  EXPECT_EQ(PageKind(*screen1->ScreenNode()), QStringLiteral("3 C1"));
  EXPECT_EQ(PageKind(*screen2->ScreenNode()), QStringLiteral("1 C1"));

  // Another screen's notice leaves the description of the chosen one.
  int notices = 0;
  // Counts the arrival of the notice. Without this wait, an unchanged label could just mean that
  // the notice was still on its way.
  QObject::connect(controller->ControlReply(), &clsScreenControlReply::ModeChangedReceived2, [&] { ++notices; });
  // Sent by the root, not by the controller, so the change reaches the controller purely as a
  // notice from a screen that is not chosen.
  Ask(second, QStringLiteral("ScreenChangeMode2"),
      QStringList({QStringLiteral("HTML"), QString(), QString(), QString(), QStringLiteral("10"), QStringLiteral("6"),
                   QStringLiteral("board.html"), QStringLiteral("false")})
          .join(kTo));
  ASSERT_TRUE(WaitFor([&] { return notices == 1; }));
  EXPECT_EQ(editor.lblCurrentMode->text(), realTime);

  // Chosen by the operator: the HTML screen's answer carries no file name.
  controller->cboScreen->setCurrentIndex(1);
  // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the test emits
  // it to stand for the operator.
  emit controller->cboScreen->activated(1);
  EXPECT_EQ(controller->ChosenNodeAddress(), second);
  const QString html = GetResourceText("RES_SCREEN_MODE_HTML") + GetResourceText("RES_CLIENT_TOTEN");
  ASSERT_TRUE(WaitFor([&] { return editor.picMain->isVisible() && editor.lblCurrentMode->text() == html; }))
      << editor.lblCurrentMode->text().toStdString();

  // Each mode of the editor on the controller.
  for (QRadioButton* option : {editor.optResultList, editor.optStartList, editor.optRealTime, editor.optClock,
                               editor.optApproach, editor.optHtmlFile}) {
    // Clicking an option changes the editor alone. cmdChange is not clicked, so the screen stays
    // in HTML mode, which the label check after the reconnect relies on.
    option->click();
    SaveWindowScreenshot(*controller, QStringLiteral("frmScreenControl-") + option->objectName());
  }

  // A screen that joins later is added without changing the choice; one that leaves goes.
  auto screen3 = OpenScreen(QStringLiteral("screen3"));
  ASSERT_TRUE(WaitFor([&] { return Rows(*controller) == QStringLiteral("screen1 screen2 screen3"); }));
  // The new row goes after the chosen one, so both the index and the address must stay as they
  // were.
  EXPECT_EQ(controller->cboScreen->currentIndex(), 1);
  EXPECT_EQ(controller->ChosenNodeAddress(), second);
  CloseAll(screen3);
  ASSERT_TRUE(WaitFor([&] { return Rows(*controller) == QStringLiteral("screen1 screen2"); }));
  EXPECT_EQ(controller->cboScreen->currentIndex(), 1);

  // After a disconnect and a reconnect the same screen is chosen again.
  controller->mnuNetworkDisconnect->trigger();
  // Waiting for the connect entry makes sure the old link is gone before the next Connect, so the
  // later wait cannot be met by the old state.
  ASSERT_TRUE(WaitFor([&] { return controller->mnuNetworkConnect->isEnabled(); }));
  EXPECT_FALSE(controller->picMain->isVisible());
  EXPECT_FALSE(controller->mnuNetworkDisconnect->isEnabled());
  SaveWindowScreenshot(*controller, QStringLiteral("frmScreenControl-disconnected"));
  controller->ClientSystem()->Connect(Host());
  // Index 1 is the telling part: falling back to the first row would give 0. The visible panel
  // shows that the settings are back too.
  ASSERT_TRUE(WaitFor([&] {
    return Rows(*controller) == QStringLiteral("screen1 screen2") && controller->cboScreen->currentIndex() == 1 &&
           editor.picMain->isVisible();
  }));
  EXPECT_EQ(editor.TargetNodeAddress(), second);
  EXPECT_EQ(editor.lblCurrentMode->text(), html);

  // The root goes: the controller waits for the operator and never connects by itself.
  int connecting = 0;
  // Connected after the test's own Connect call, so a count above zero would be an attempt made by
  // the controller.
  QObject::connect(controller->ClientSystem(), &OrvikClient2::clsClientSystem::Connecting, [&] { ++connecting; });
  root.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return !Connected(controller->ClientSystem()) && controller->mnuNetworkConnect->isEnabled(); }));
  EXPECT_FALSE(editor.picMain->isVisible());
  // Three of the screen menu's reconnect intervals pass on the test clock, then events get time to
  // run, so a timed attempt would have shown itself.
  clock.Advance(3 * frmScreenMenu::kReconnectIntervalMs);
  OrvikClient2::NetworkTest::Settle(200);
  EXPECT_EQ(connecting, 0);
  controller->close();
  CloseAll(screen1);
  CloseAll(screen2);
}

TEST_F(ScreenControlTest, TheControllerTurnsTheScreensNoticesIntoEvents) {
  auto controller = OpenController();
  struct Notice {
    QString from;
    int mode;
    QString control;
    // Optional, because a notice without a class part and one with an empty class part must stay
    // distinct.
    std::optional<QStringList> classes;
  };
  std::vector<Notice> received;
  QObject::connect(controller->ControlReply(), &clsScreenControlReply::ModeChangedReceived,
                   [&](const QString& from, int mode, const QString& control, const std::optional<QStringList>& classes) {
                     received.push_back({from, mode, control, classes});
                   });
  // The root plays the screen here and sends its notices straight to the controller's node.
  const QString address = NodeAddress(controller->ClientSystem());
  // The option holds mode, control and classes split by commas. "REALTIME" without a comma gives
  // mode -1. "REALTIME,ctl," has an empty class part and so an empty list, while "START_LIST,"
  // lacks the second comma and gives no list. "/ov2csd/CLASS_C1" splits into an empty entry and
  // C1.
  const struct {
    QString option;
    int mode;
    QString control;
    std::optional<QStringList> classes;
  } cases[] = {
      {QStringLiteral("REALTIME"), -1, QString(), std::nullopt},
      {QStringLiteral("REALTIME,ctl,"), 3, QStringLiteral("ctl"), QStringList()},
      {QStringLiteral("CLOCK,,/ov2csd/CLASS_C1"), 0, QString(), QStringList({QString(), Class(1)})},
      {QStringLiteral("START_LIST,"), 2, QString(), std::nullopt},
  };
  for (const auto& c : cases) {
    received.clear();
    EXPECT_EQ(Ask(address, QStringLiteral("ScreenModeChanged"), c.option), QString());
    // Read without another wait: the event must have been raised by the time the answer is back. A
    // failure ends the test here, since the lines below read the first element.
    ASSERT_EQ(received.size(), 1U) << c.option.toStdString();
    EXPECT_EQ(received[0].from, NodeAddress(&root.clientSystem));
    EXPECT_EQ(received[0].mode, c.mode) << c.option.toStdString();
    EXPECT_EQ(received[0].control, c.control) << c.option.toStdString();
    EXPECT_EQ(received[0].classes, c.classes) << c.option.toStdString();
  }
  // A remote screen asking for its page gets the empty text, the no-data page.
  EXPECT_EQ(Ask(address, QStringLiteral("ScreenNextContents")), QString());
  controller->close();
}

TEST_F(ScreenControlTest, TheModeOptionsOpenTheirFieldsAndTheBoxesOpenTheirLists) {
  auto screen = OpenScreen(QStringLiteral("screen1"));
  frmScreenMode* dialog = OpenLocalDialog(*screen);
  ASSERT_NE(dialog, nullptr);
  ctlScreenMode& editor = *dialog->pnlMode;
  ASSERT_TRUE(editor.picMain->isVisible());
  // Before a mode option is clicked, every field is locked.
  EXPECT_EQ(Fields(editor), QStringLiteral("00000"));
  SaveWindowScreenshot(*dialog, QStringLiteral("frmScreenMode-individual"));

  // The digits follow Fields: "11110" opens everything but the file list. The rows run on one
  // editor, so each also checks that fields of the option before it close, as when the clock
  // follows real time.
  const struct {
    OptionField option;
    const char* fields;
  } options[] = {
      {&ctlScreenMode::optResultList, "10100"}, {&ctlScreenMode::optStartList, "10100"},
      {&ctlScreenMode::optRealTime, "11110"},   {&ctlScreenMode::optClock, "00000"},
      {&ctlScreenMode::optApproach, "10000"},   {&ctlScreenMode::optHtmlFile, "00001"},
  };
  for (const auto& row : options) {
    (editor.*row.option)->click();
    EXPECT_EQ(Fields(editor), QString::fromLatin1(row.fields)) << (editor.*row.option)->text().toStdString();
  }

  // "class list, its buttons, point list, its buttons" after the option and the ticks.
  const struct {
    OptionField option;
    bool classTicked;
    bool pointTicked;
    const char* lists;
  } rules[] = {
      {&ctlScreenMode::optRealTime, true, true, "1111"},   {&ctlScreenMode::optRealTime, false, true, "0011"},
      {&ctlScreenMode::optRealTime, true, false, "1100"},  {&ctlScreenMode::optClock, true, true, "0000"},
      {&ctlScreenMode::optApproach, true, true, "1100"},   {&ctlScreenMode::optResultList, true, true, "1100"},
  };
  for (const auto& rule : rules) {
    (editor.*rule.option)->click();
    // setChecked works on a disabled box as well, so a tick can exist where its box is locked.
    // With the clock both ticks are set and the result is still "0000"; with the result list the
    // point tick has no effect and gives "1100".
    editor.chkSelectClass->setChecked(rule.classTicked);
    editor.chkSelectPoint->setChecked(rule.pointTicked);
    // A button digit is 1 when both buttons of the pair are enabled.
    const QString lists = QStringLiteral("%1%2%3%4")
                              .arg(int(editor.lstClass->Enabled()))
                              .arg(int(editor.cmdClassAll->isEnabled() && editor.cmdClassClear->isEnabled()))
                              .arg(int(editor.lstIndividualInterPoint->Enabled()))
                              .arg(int(editor.cmdPointAll->isEnabled() && editor.cmdPointClear->isEnabled()));
    EXPECT_EQ(lists, QString::fromLatin1(rule.lists)) << (editor.*rule.option)->text().toStdString() << ' '
                                                        << rule.classTicked << rule.pointTicked;
  }
  // The buttons reach their lists.
  editor.optRealTime->click();
  // The buttons are enabled together with their list, so the box has to be ticked before their
  // clicks can act.
  editor.chkSelectClass->setChecked(true);
  editor.cmdClassClear->click();
  EXPECT_TRUE(editor.lstClass->SelectionTable()->isEmpty());
  editor.cmdClassAll->click();
  EXPECT_EQ(editor.lstClass->SelectionTable()->size(), 3);

  // Shown settings lock the lists again until a mode option is clicked.
  CheckRows(editor.lstClass, {1});
  editor.cmdChange->click();
  // The second dialog is built after the change and takes its fields from the screen's settings:
  // the box is ticked and C2 alone selected, yet both are locked because no option was clicked in
  // it.
  QPointer<frmScreenMode> second = OpenLocalDialog(*screen);
  ASSERT_FALSE(second.isNull());
  EXPECT_TRUE(second->pnlMode->chkSelectClass->isChecked());
  EXPECT_FALSE(second->pnlMode->chkSelectClass->isEnabled());
  EXPECT_FALSE(second->pnlMode->lstClass->Enabled());
  EXPECT_EQ(*second->pnlMode->lstClass->SelectionTable(), QStringList{Class(2)});
  CloseAll(screen);
}

TEST_F(ScreenControlTest, TheLocalDialogSendsWhatTheFieldsSayAndTheScreenTakesWhatItAccepts) {
  auto screen = OpenScreen(QStringLiteral("screen1"));
  clsScreenReply& node = *screen->ScreenNode();
  // The dialogs are deleted when the link drops at the end, and a QPointer turns null then. The
  // editor reference below must not be used after that.
  QPointer<frmScreenMode> dialog = OpenLocalDialog(*screen);
  QPointer<frmScreenMode> other = OpenLocalDialog(*screen);
  ASSERT_FALSE(dialog.isNull() || other.isNull());
  ctlScreenMode& editor = *dialog->pnlMode;

  // Before any option: the clock, with the local control address.
  editor.cmdChange->click();
  // No wait is needed: dialog and screen share the process, and the click has taken effect when it
  // returns.
  EXPECT_EQ(node.ScreenMode(), basScreenConst::kClock);
  EXPECT_EQ(node.ControlAddress(), ctlScreenMode::kLocalControlAddress);
  const QString clock = Describe(0, 10, 6, std::nullopt, std::nullopt, QString(), screen->ClientSystem());
  EXPECT_EQ(editor.lblCurrentMode->text(), clock);
  // The change was made in one dialog, but the other open dialog and the menu's label follow it
  // too.
  EXPECT_EQ(other->pnlMode->lblCurrentMode->text(), clock);
  EXPECT_EQ(screen->lblMode->text(), clock);

  // Sent is what the editor reads from the text, kept is what the screen holds afterwards. 7.5
  // lines become 8 and 6.5 become 6, so halves go to the even number. "abc" is sent as 0, and 61
  // and 41 are sent as typed, but the screen keeps 20 and 6 from the second row, so the row order
  // matters. An interval of 2.5 is sent whole and kept as 2.
  const struct {
    const char* interval;
    const char* lines;
    float sentInterval;
    int sentLines;
    int keptInterval;
    int keptLines;
  } numbers[] = {
      {"15", "7.5", 15, 8, 15, 8}, {"20", "6.5", 20, 6, 20, 6}, {"abc", "x", 0, 0, 20, 6},
      {"61", "41", 61, 41, 20, 6}, {"2.5", "3", 2.5F, 3, 2, 3},
  };
  editor.optRealTime->click();
  for (const auto& row : numbers) {
    editor.txtInterval->setText(QString::fromLatin1(row.interval));
    editor.txtLineSize->setText(QString::fromLatin1(row.lines));
    // Exact comparison works because the listed intervals, 2.5 included, have exact float values.
    EXPECT_EQ(editor.SettingsToSend().ContentsInterval, row.sentInterval) << row.interval;
    EXPECT_EQ(editor.SettingsToSend().ContentsLineSize, row.sentLines) << row.lines;
    editor.cmdChange->click();
    EXPECT_EQ(node.ContentsInterval(), row.keptInterval) << row.interval;
    EXPECT_EQ(node.ContentsLineSize(), row.keptLines) << row.lines;
  }

  // An unticked point box and a ticked class box with nothing ticked send empty lists: everything.
  editor.chkSelectPoint->setChecked(false);
  editor.chkSelectClass->setChecked(true);
  editor.lstClass->ClearAll();
  EXPECT_EQ(editor.SettingsToSend().SelectedInterPointIdList, QStringList());
  EXPECT_EQ(editor.SettingsToSend().SelectedClassIdList, QStringList());
  editor.cmdChange->click();
  // The screen turns an empty list into no list at all, which is how it stores "everything".
  EXPECT_EQ(node.SelectedClassIdList(), std::nullopt);
  EXPECT_EQ(node.SelectedInterPointIdList(), std::nullopt);
  // Points count only while their box is open.
  editor.chkSelectPoint->setChecked(true);
  CheckRows(editor.lstIndividualInterPoint, {0});
  EXPECT_EQ(editor.SettingsToSend().SelectedInterPointIdList, QStringList{Point(1)});
  // The tick and the selected point remain, but this option closes the point box, so the point is
  // no longer sent.
  editor.optApproach->click();
  EXPECT_EQ(editor.SettingsToSend().SelectedInterPointIdList, QStringList());

  // No file list yet: an empty name; the reload fills the list and takes its first file.
  editor.optHtmlFile->click();
  EXPECT_EQ(editor.SettingsToSend().HtmlFileName, QString());
  // The text file must not be offered, which the count of 1 below checks. Each QFile closes at the
  // end of its round, so both files exist before the reload.
  for (const char* name : {"results.html", "notes.txt"}) {
    QFile file(node.ContentsFolder() + u'/' + QString::fromLatin1(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  editor.picReload->click();
  EXPECT_EQ(editor.cboHtmlFile->count(), 1);
  EXPECT_EQ(editor.cboHtmlFile->currentText(), QStringLiteral("results.html"));
  EXPECT_TRUE(editor.cboHtmlFile->isEnabled());
  EXPECT_TRUE(editor.picReload->isEnabled());
  editor.chkOnlyOnePage->setChecked(true);
  editor.cmdChange->click();
  // The reload put the first file into the box without a choice by the operator, and that name is
  // what the screen receives.
  EXPECT_EQ(node.HtmlFileName(), QStringLiteral("results.html"));
  EXPECT_TRUE(node.LimitOnePageByClass());
  EXPECT_EQ(other->pnlMode->lblCurrentMode->text(),
            Describe(5, 20, 6, std::nullopt, std::nullopt, QStringLiteral("results.html"), screen->ClientSystem()));

  // A dropped link closes every local dialog.
  root.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] {
    // Objects released with deleteLater go when their DeferredDelete event is delivered, which a
    // plain processEvents call does not do. Sending these events in each round lets the pointers
    // become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dialog.isNull() && other.isNull();
  }));
  CloseAll(screen);
}

TEST_F(ScreenControlTest, TheEditorKeepsItsSizeAndItsTextBoxesFollowTheKeyboard) {
  // Closing a controller that was shown but not yet initialised leaves it visible. The same window
  // closes normally at the end, once Init has run.
  frmScreenControl early(QStringList{QStringLiteral("/n")});
  early.show();
  early.close();
  EXPECT_TRUE(early.isVisible());

  auto screen = OpenScreen(QStringLiteral("screen1"));
  frmScreenMode* dialog = OpenLocalDialog(*screen);
  ASSERT_NE(dialog, nullptr);
  ctlScreenMode& editor = *dialog->pnlMode;
  const QSize fixed(Common::frmTwips::ToPixels(ctlScreenMode::kWidthTwips), Common::frmTwips::ToPixels(ctlScreenMode::kHeightTwips));
  // The literal size pins the conversion from twips, which comparing the two computed values alone
  // would not check.
  EXPECT_EQ(fixed, QSize(729, 301));
  EXPECT_EQ(editor.size(), fixed);
  // A larger size must be refused, so the editor stays as it was.
  editor.resize(1000, 500);
  EXPECT_EQ(editor.size(), fixed);

  editor.optRealTime->click();
  for (QLineEdit* box : {editor.txtInterval, editor.txtLineSize}) {
    dialog->activateWindow();
    box->setFocus();
    // Sent by hand as well as through setFocus, so the box sees a focus change by Tab even if the
    // window system is slow to activate the dialog.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &focus);
    // The whole text must be selected, and the wait allows the selection to come after the focus
    // event.
    ASSERT_TRUE(WaitFor([&] { return box->selectedText() == box->text(); })) << box->text().toStdString();
    ASSERT_TRUE(WaitFor([&] { return box->hasFocus(); }));
    // Return takes the focus out of the box, which is why hasFocus must hold just before the key
    // is sent.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    EXPECT_FALSE(box->hasFocus());
  }
  early.Init(QString());
  early.close();
  EXPECT_FALSE(early.isVisible());
  CloseAll(screen);
}

// The relay fixture: relay classes only, no point controls.
class ScreenControlRelayTest : public LiveClock, public ScreenEventRoot {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WriteRelayEvent(folder.path(), 0));
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    // The relay class table fills after the root has opened, so the test starts once it has an
    // entry.
    ASSERT_TRUE(WaitFor([&] { return ScreenSelection::RelayDataOf(root.clientSystem.DataSystemObject())->RelayClassDataTable()->Count() > 0; }));
  }
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
};

TEST_F(ScreenControlRelayTest, ARelayEventShowsOnlyTheRelayClassList) {
  frmScreenMenu menu(QStringList{QStringLiteral("/n")});
  menu.show();
  menu.Init();
  menu.ClientSystem()->Connect(QStringLiteral("127.0.0.1:%1").arg(port));
  ASSERT_TRUE(WaitFor([&] { return menu.cmdControl->isEnabled(); }));
  menu.cmdControl->click();
  // One click on a new menu opens one dialog, so the first match is the right one.
  frmScreenMode* dialog = menu.findChild<frmScreenMode*>();
  ASSERT_NE(dialog, nullptr);
  ctlScreenMode& editor = *dialog->pnlMode;
  ASSERT_TRUE(editor.picMain->isVisible());
  EXPECT_TRUE(editor.lstRelayClass->isVisible());
  EXPECT_TRUE(editor.cmdRelayClassAll->isVisible());
  // A widget in a hidden parent also reports itself as not visible. The check on picMain above
  // makes sure these are hidden on their own account.
  for (QWidget* hidden : std::initializer_list<QWidget*>{editor.lstClass, editor.cmdClassAll, editor.chkSelectPoint,
                                                         editor.lstIndividualInterPoint, editor.cmdPointAll})
    EXPECT_FALSE(hidden->isVisible());
  editor.optRealTime->click();
  editor.chkSelectClass->setChecked(true);
  CheckRows(editor.lstRelayClass, {0});
  const auto relayClasses = ScreenSelection::RelayDataOf(menu.ClientSystem()->DataSystemObject())->RelayClassDataTable();
  // The list counts rows from 0 and the table items from 1, so row 0 is Item(1). The relay class
  // goes out in the same field as an individual class would.
  EXPECT_EQ(editor.SettingsToSend().SelectedClassIdList, QStringList{relayClasses->Item(1)->ObjectId()});
  SaveWindowScreenshot(*dialog, QStringLiteral("frmScreenMode-relay"));
  menu.close();
}

}  // namespace
}  // namespace OrvikScreen2::ScreenTest
