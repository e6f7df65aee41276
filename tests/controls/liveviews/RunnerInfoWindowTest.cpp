/*
 * Two linked nodes run the sample event, and competitor windows are opened on either of them
 * through the host's dialog launcher. The root side takes record locks or writes changes, and the
 * tests wait until the desk knows of them before looking at its window, so most checks after a
 * wait can be immediate. Covered are panels and placement, the state of the change buttons, the
 * windows and prompts they lead to, and closing. Two derived fixtures change the event's files to
 * get a multi-day stage and a relay, and reuse the same helpers.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>
#include <memory>

#include "client/cards/clsCardData.h"
#include "client/entities/clsClassData.h"
#include "client/network/clsLockRequest.h"
#include "client/system/ClientSystemTestSupport.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/liveviews/frmRunnerInfo.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/WindowMember.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/shell/OpenerStandInWindow.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using NetViewsTest::WaitFor;

// The runner used wherever a test does not need a special one. His start number is 104, which the
// manual start check looks up as text.
const QString kShown = QStringLiteral("RUNNER_104");

// The competitor information windows of both nodes of the sample event,
// opened through each host's dialog launcher as a double-click does.
class RunnerInfoWindowTest : public RunnerEditNetworkTest {
 protected:
  static void SetUpTestSuite() {
    OpenerStandInWindow::RegisterFor({"frmRunnerClassEdit", "frmClassInfo"});
  }

  // Returns the last competitor window in the list, whichever host it belongs to, so it must be
  // used right after opening. Null means that no such window is open.
  static frmRunnerInfo* Open(DialogHostWindow& host, const QString& runnerId) {
    host.Dialog().ShowObjectWindow(runnerId);
    const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmRunnerInfo"));
    return windows.isEmpty() ? nullptr : qobject_cast<frmRunnerInfo*>(windows.last());
  }
  static OrvikClient2::clsLockData& Locks(NetViewsTest::Program& node) {
    return *node.clientSystem.NetworkSystemObject()->LockDataObject();
  }
  // The root takes the record's lock, and the desk has heard of it.
  std::unique_ptr<OrvikClient2::clsLockRequest> RootLocks(const QString& id) {
    // The request must be kept by the caller, because the lock is released through the same
    // object. Waiting for the desk here lets callers compare button states without a wait of their
    // own.
    auto request = Locks(root).LockRequestObject();
    request->TryLock(id);
    EXPECT_TRUE(WaitFor([&] { return Locks(desk).IsLocked(id); }));
    return request;
  }
  void RootUnlocks(OrvikClient2::clsLockRequest& request, const QString& id) {
    // Returns once the desk has seen the release, so the next check does not meet the old state.
    request.TryUnlock(id);
    EXPECT_TRUE(WaitFor([&] { return !Locks(desk).IsLocked(id); }));
  }
  // "shown"/"hidden" and "enabled"/"disabled" of each change button.
  static QStringList ChangeStates(const frmRunnerInfo& window) {
    // Gives one text per button, such as "0 shown enabled". Comparing whole lists makes a failure
    // name the buttons that differ, and catches changes to buttons that a test was not about.
    QStringList states;
    for (int index = 0; index < frmRunnerInfo::kChangeCount; ++index) {
      const QPushButton* button = window.ChangeButton(index);
      states << QStringLiteral("%1 %2 %3")
                    .arg(index)
                    .arg(button->isHidden() ? "hidden" : "shown")
                    .arg(button->isEnabled() ? "enabled" : "disabled");
    }
    return states;
  }
  // Every button shown but the multi-day one, each enabled or not.
  static QStringList Connected(bool enabled) {
    // The hidden multi-day button is still expected to follow the lock: with true, entry 10 reads
    // "10 hidden enabled", and with false "10 hidden disabled".
    QStringList states;
    for (int index = 0; index < frmRunnerInfo::kChangeCount; ++index)
      states << QStringLiteral("%1 %2 %3")
                    .arg(index)
                    .arg(index == 10 ? "hidden" : "shown")
                    .arg(enabled ? "enabled" : "disabled");
    return states;
  }
  // A missing label gives a text such as "(no lblStatus)", so a comparison fails with the label's
  // name where a null pointer would end the program.
  static QString Text(const QWidget& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(QLatin1String(name));
    return label != nullptr ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
  }
};

TEST_F(RunnerInfoWindowTest, OpensThroughTheDispatcherOnTheOverviewAndPlacesEachFurtherOneBelow) {
  frmRunnerInfo* first = Open(hostA, kShown);
  ASSERT_NE(first, nullptr);
  // The factory must create the same class from its registered name. This one has no parent and is
  // deleted at once, before the placement of further windows is tested.
  auto* made = ControlFactory::Create(QStringLiteral("OrvikControl2.frmRunnerInfo"), nullptr);
  ASSERT_NE(qobject_cast<frmRunnerInfo*>(made), nullptr);
  delete made;
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->ObjectId(), kShown);
  EXPECT_EQ(first->windowTitle(), Runner(root, kShown).RunnerName() + QStringLiteral(" - ") +
                                      GetResourceText("RES_WINDOW_COMPETITOR_INFO"));
  // Exactly one panel may be visible, and its button must have the dark colours. Both are checked
  // for each index, so a second open panel would be found.
  for (int index = 0; index < frmRunnerInfo::kPanelCount; ++index) {
    SCOPED_TRACE(index);
    const bool chosen = index == frmRunnerInfo::kOverview;
    EXPECT_EQ(first->PanelWidget(index)->isHidden(), !chosen);
    EXPECT_EQ(first->PanelButton(index)->FillColor(),
              chosen ? QColor(96, 96, 96) : QColor(192, 192, 192));
    EXPECT_EQ(first->PanelButton(index)->ForeColor1(), chosen ? QColor(Qt::white) : QColor(Qt::black));
  }
  // Choosing another panel has to hide the earlier one and move the dark colour along with it.
  first->PanelButton(frmRunnerInfo::kCardData)->Click();
  EXPECT_FALSE(first->PanelWidget(frmRunnerInfo::kCardData)->isHidden());
  EXPECT_TRUE(first->PanelWidget(frmRunnerInfo::kOverview)->isHidden());
  EXPECT_EQ(first->PanelButton(frmRunnerInfo::kCardData)->FillColor(), QColor(96, 96, 96));

  // A known position makes the offset testable. Each new window is 300 twips to the right of and
  // below the previous one; at 96 dots per inch that is 20 pixels, giving 140,110 and then
  // 160,130.
  first->move(120, 90);
  frmRunnerInfo* second = Open(hostA, QStringLiteral("RUNNER_105"));
  ASSERT_NE(second, first);
  EXPECT_EQ(second->pos(), QPoint(120 + ToPixels(300), 90 + ToPixels(300)));
  frmRunnerInfo* third = Open(hostA, QStringLiteral("RUNNER_106"));
  EXPECT_EQ(third->pos(), second->pos() + QPoint(ToPixels(300), ToPixels(300)));
}

// Text from the event shows as it stands, never as markup.
TEST_F(RunnerInfoWindowTest, NamesShowAsPlainText) {
  // The other fields are passed back unchanged from the current record, because the edit carries
  // the whole set and the test wants only the name to differ.
  const OrvikClient2::clsRunnerData& before = Runner(root, kShown);
  RootWrites(
      [&](OrvikClient2::clsChangesData& journal) {
        journal.AddRunnerNameEdit(kShown, QStringLiteral("<b>x</b>"), QString(), before.ClubName1(),
                                  before.ClubName2(), before.CountryName1(), before.CountryName2(),
                                  before.Age(), before.Sex());
      },
      [](const OrvikClient2::clsRunnerData& runner) {
        return runner.RunnerName1() == QLatin1String("<b>x</b>");
      },
      kShown);
  frmRunnerInfo* window = Open(hostB, kShown);
  ASSERT_NE(window, nullptr);
  // A QLabel left on its default format would detect the tags and draw a bold x. Only the start of
  // the text is compared, since a label may add more after the name.
  for (const char* name : {"lblRunnerName", "lblRunnerName21"}) {
    const auto* label = window->findChild<QLabel*>(QLatin1String(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
    EXPECT_TRUE(label->text().startsWith(QLatin1String("<b>x</b>"))) << name;
  }
}

TEST_F(RunnerInfoWindowTest, ChangeButtonsFollowTheLinkAndTheRunnersLock) {
  // The window is on the desk because the root takes the locks: the desk must react to a lock held
  // by another node.
  frmRunnerInfo* window = Open(hostB, kShown);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ChangeStates(*window), Connected(true)) << "no multi-day data";

  auto shownLock = RootLocks(kShown);
  EXPECT_EQ(ChangeStates(*window), Connected(false));
  // The second lock is taken while the first is still held, so the release happens with another
  // record locked. The buttons must return to enabled by looking at this runner's lock alone.
  auto otherLock = RootLocks(QStringLiteral("RUNNER_105"));
  RootUnlocks(*shownLock, kShown);
  EXPECT_EQ(ChangeStates(*window), Connected(true));
  RootUnlocks(*otherLock, QStringLiteral("RUNNER_105"));
  // Now the foreign lock arrives while nothing else is locked, which checks the taking of such a
  // lock and not only its presence.
  otherLock = RootLocks(QStringLiteral("RUNNER_105"));
  EXPECT_EQ(ChangeStates(*window), Connected(true)) << "a lock on another identity";
  RootUnlocks(*otherLock, QStringLiteral("RUNNER_105"));

  // Losing the link hides the buttons, whereas a lock only disables them. After joining again the
  // test waits for the first button to return and then compares the complete set, including the
  // one that stays hidden.
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return !desk.IsConnected(); }));
  for (int index = 0; index < frmRunnerInfo::kChangeCount; ++index)
    EXPECT_TRUE(window->ChangeButton(index)->isHidden()) << index;
  ASSERT_TRUE(desk.Join(port));
  ASSERT_TRUE(WaitFor([&] { return !window->ChangeButton(0)->isHidden(); }));
  EXPECT_EQ(ChangeStates(*window), Connected(true));
}

// Each change button opens its edit window with the client system and the
// runner, centred over the window 2850 twips below its top; the edit takes
// the lock itself, which disables the buttons until it is closed. The
// operation log opens the same way, the card detail at the window's left,
// 660 twips below its top.
TEST_F(RunnerInfoWindowTest, EachCommandOpensItsWindowInItsPlace) {
  // Opened on the root itself, so the lock that an edit takes can be followed on the same node.
  frmRunnerInfo* window = Open(hostA, kShown);
  ASSERT_NE(window, nullptr);
  window->move(200, 100);
  // The horizontal place depends on the child's own width: with the window at 200, a width of 600
  // and a child of 400, x is 200 + 200 / 2 = 300. The vertical distance is fixed.
  const auto below = [window](const QWidget& child) {
    return QPoint(window->x() + (window->width() - child.width()) / 2,
                  window->y() + ToPixels(2850));
  };
  // The child is not used, but the parameter is needed so that both placements fit the same
  // function type in the table.
  const auto beside = [window](const QWidget&) {
    return QPoint(window->x(), window->y() + ToPixels(660));
  };
  // Buttons 7 and 11 are left out because they ask a question and record directly, and button 10
  // because it is hidden without multi-day data. The last field tells whether the opened window is
  // an edit that locks the runner.
  const struct {
    const char* className;
    QPushButton* button;
    std::function<QPoint(const QWidget&)> place;
    bool locks;
  } rows[] = {
      {"frmRunnerNameEdit", window->ChangeButton(0), below, true},
      {"frmRunnerNameEdit", window->ChangeButton(1), below, true},
      {"frmRunnerResultEdit", window->ChangeButton(2), below, true},
      {"frmRunnerTimeEdit", window->ChangeButton(3), below, true},
      {"frmRunnerClassEdit", window->ChangeButton(4), below, true},
      {"frmRunnerStartEdit", window->ChangeButton(5), below, true},
      {"frmRunnerCardEdit", window->ChangeButton(6), below, true},
      {"frmRunnerLapEdit", window->ChangeButton(8), below, true},
      {"frmRunnerCategoryEdit", window->ChangeButton(9), below, true},
      {"frmObjectLog", window->LogButton(), below, false},
      {"frmRunnerCardInfo", window->CardDetailButton(), beside, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.className);
    // The previous edit's lock may still be on its way out, and a click on a disabled button would
    // open nothing.
    ASSERT_TRUE(WaitFor([&] { return row.button->isEnabled(); }));
    // Counting from the number already open keeps the check valid when two rows open the same
    // class, as the first two do.
    const int before = OpenWindowList::Windows(QLatin1String(row.className)).size();
    row.button->click();
    const QList<QWidget*> open = OpenWindowList::Windows(QLatin1String(row.className));
    ASSERT_EQ(open.size(), before + 1);
    QWidget* child = open.last();
    EXPECT_EQ(child->parentWidget(), window);
    EXPECT_EQ(child->pos(), row.place(*child));
    if (auto* standIn = qobject_cast<OpenerStandInWindow*>(child)) {
      EXPECT_EQ(standIn->Calls(), QStringList{QStringLiteral("DataSet ") + kShown});
    }
    if (row.locks) {
      // The lock is taken after the window has opened, so the buttons follow with a delay. Button
      // 0 represents them all here.
      EXPECT_TRUE(WaitFor([&] { return !window->ChangeButton(0)->isEnabled(); }))
          << "the edit holds the runner's lock";
    }
    child->close();
    // Closing only schedules the deletion, and no event loop runs here to carry it out. Sending
    // the deferred deletes removes the window now, and the runner must then be free for the next
    // row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(RootFreed(kShown));
  }
}

TEST_F(RunnerInfoWindowTest, TheExportAndPrintButtonsOpenANewExportWindowOfTheRunnerEachTime) {
  frmRunnerInfo* window = Open(hostA, kShown);
  ASSERT_NE(window, nullptr);
  const std::pair<const char*, QPushButton*> rows[] = {
      {"frmFileExport", window->FileExportButton()}, {"frmPrintExport", window->PrintButton()}};
  for (const auto& [className, button] : rows) {
    SCOPED_TRACE(className);
    const QString name = QLatin1String(className);
    // The second click comes while the first window is still open, so an opener that reused it
    // would leave only one in the list.
    button->click();
    button->click();
    const QList<QWidget*> open = OpenWindowList::Windows(name);
    ASSERT_EQ(open.size(), 2) << "a new window for every click";
    for (QWidget* child : open) {
      EXPECT_EQ(child->parentWidget(), window);
      EXPECT_TRUE(child->isVisible());
      // Reads the member by name from the created window: it must have received the runner as its
      // target, while the style stays empty for the user to choose.
      EXPECT_EQ(WindowMember::Text(child, name, QStringLiteral("TargetObjectId")),
                kShown);
      EXPECT_TRUE(WindowMember::Text(child, name, QStringLiteral("StyleType")).isEmpty());
      child->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Follows one button through adding, removing, cancelling and use on an unknown runner. Windows on
// both nodes are open from the beginning, so they must refresh themselves when the change arrives.
TEST_F(RunnerInfoWindowTest, TheManualStartCheckAddsThenRemovesTheStartNumber) {
  frmRunnerInfo* onA = Open(hostA, kShown);
  frmRunnerInfo* onB = Open(hostB, kShown);
  ASSERT_TRUE(onA != nullptr && onB != nullptr);
  const QString yes = GetResourceText("RES_LABEL_MANUAL_START_CHECK_YES");
  const QString no = GetResourceText("RES_LABEL_MANUAL_START_CHECK_NO");
  const auto checked = [&](NetViewsTest::Program& node) {
    // The list is keyed by the start number as text and not by the runner's identity, hence 104
    // and not RUNNER_104.
    const auto& cards = dynamic_cast<const OrvikClient2::clsCardData&>(*node.clientSystem.DataSystemObject()->DataObject(
        OrvikClient2::DataObjectRole::Card));
    return cards.StartRunnerNumberList()->HasKey(QStringLiteral("104"));
  };
  EXPECT_EQ(Text(*onA, "lblStartConfirmed"), no);
  // The same button works as a switch: the first round adds the number and the second removes it
  // again. The answer must be queued before the click, because the prompt asks for it during the
  // click.
  for (const QString& expected : {yes, no}) {
    prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
    onA->ChangeButton(11)->click();
    ASSERT_TRUE(WaitFor([&] {
      return Text(*onA, "lblStartConfirmed") == expected &&
             Text(*onB, "lblStartConfirmed") == expected;
    }));
    // The label could be right while the data is not, so the root's list is compared too: present
    // after the first round, absent after the second.
    EXPECT_EQ(checked(root), expected == yes);
    EXPECT_EQ(prompt.Records().last().message.title,
              GetResourceText("RES_LABEL_MANUAL_START_CHECK"));
  }

  // The second round left the number out of the list, so its reappearance would mean that Cancel
  // was ignored. The short limit of 300 is waited out in full, since here success means that
  // nothing happens.
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  onA->ChangeButton(11)->click();
  EXPECT_TRUE(Journal(root).NetworkWaitList().Entries().isEmpty()) << "Cancel records nothing";
  EXPECT_FALSE(WaitFor([&] { return checked(root); }, 300));

  // The recorder is set up before the click so that it counts the beep. On a window without a
  // runner the button only beeps: the number of prompts stays the same and nothing is queued for
  // the network.
  NetViewsTest::RecordedBeeps beeps;
  frmRunnerInfo* gone = Open(hostA, QStringLiteral("RUNNER_9999"));
  ASSERT_NE(gone, nullptr);
  EXPECT_TRUE(gone->ObjectPane()->isHidden()) << "the empty state";
  EXPECT_EQ(gone->windowTitle(), GetResourceText("RES_WINDOW_COMPETITOR_INFO"));
  const int asked = prompt.Records().size();
  gone->ChangeButton(11)->click();
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(prompt.Records().size(), asked);
  EXPECT_TRUE(Journal(root).NetworkWaitList().Entries().isEmpty());
}

TEST_F(RunnerInfoWindowTest, TheDnsButtonRecordsDnsAndTheOtherNodeShowsIt) {
  frmRunnerInfo* onA = Open(hostA, kShown);
  frmRunnerInfo* onB = Open(hostB, kShown);
  ASSERT_TRUE(onA != nullptr && onB != nullptr);
  // The DNS button asks for confirmation as well, so the answer has to be ready before the click.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  onA->ChangeButton(7)->click();
  // The data is waited for first and the label second, because the window can refresh only after
  // the desk has the record. The status text is then taken from the desk's own runner.
  ASSERT_TRUE(WaitFor([&] { return Runner(desk, kShown).CompulsoryResult() == QLatin1String("DNS"); }));
  ASSERT_TRUE(WaitFor([&] { return Text(*onB, "lblStatus") == Runner(desk, kShown).StatusToString(); }));
  EXPECT_EQ(Runner(desk, kShown).Status(), OrvikClient2::OrvikRunnerStatus::orsNotStart);
  // Recording the result must not leave a lock behind, or nobody could edit the runner afterwards.
  EXPECT_TRUE(RootFreed(kShown));
}

TEST_F(RunnerInfoWindowTest, TheIntermediateGridOpensTheEditOfItsRowOnlyWhenFree) {
  frmRunnerInfo* window = Open(hostB, kShown);
  ASSERT_NE(window, nullptr);
  ViewGrid* grid = window->IntermediateGrid();
  // The header makes up the third row, so rows 1 and 2 are the intermediate points.
  ASSERT_EQ(grid->rowCount(), 3) << "the sample event's two points";
  // The cell is made current before the signal is sent, as a real double-click would do. The
  // result is the number of open edits, so a refused double-click returns 0 as long as none was
  // open before.
  const auto doubleClick = [&](int row) {
    grid->setCurrentCell(row, 0);
    emit grid->cellDoubleClicked(row, 0);
    return OpenWindowList::Windows(QStringLiteral("frmRunnerIntermediateEdit")).size();
  };
  EXPECT_EQ(doubleClick(0), 0) << "the header row";
  // Refusals for the header and for a lock are tested before anything opens, and the same row 2
  // must work once the lock is gone, so the row cannot be the cause of the refusal.
  auto lock = RootLocks(kShown);
  EXPECT_EQ(doubleClick(2), 0) << "locked";
  RootUnlocks(*lock, kShown);
  ASSERT_EQ(doubleClick(2), 1);
  QWidget* edit = OpenWindowList::Windows(QStringLiteral("frmRunnerIntermediateEdit")).last();
  EXPECT_EQ(edit->parentWidget(), window);
  // The edit has to be fully removed before the link is cut; otherwise the last count could not be
  // 0.
  edit->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(RootFreed(kShown));
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return !desk.IsConnected(); }));
  EXPECT_EQ(doubleClick(1), 0) << "disconnected";
}

// A double-click on the class opens the class's window through the dispatcher.
TEST_F(RunnerInfoWindowTest, TheClassLabelsOpenTheClassWindow) {
  frmRunnerInfo* window = Open(hostB, kShown);
  ASSERT_NE(window, nullptr);
  const QString classId = Runner(desk, kShown).ClassData()->ObjectId();
  for (const char* name : {"lblClass", "lblClass2"}) {
    SCOPED_TRACE(name);
    QLabel* label = window->findChild<QLabel*>(QLatin1String(name));
    // The event is sent straight to the label with matching local and global positions, so neither
    // the chosen panel nor the place of the window on the screen matters.
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &click);
    // The class window replaces an older one of the same class itself.
    const QList<QWidget*> open = OpenWindowList::Windows(QStringLiteral("frmClassInfo"));
    ASSERT_FALSE(open.isEmpty());
    if (auto* standIn = qobject_cast<OpenerStandInWindow*>(open.last())) {
      EXPECT_EQ(standIn->Calls(), QStringList{QStringLiteral("DataSet ") + classId});
    } else {
      EXPECT_TRUE(open.last()->isVisible());
      EXPECT_TRUE(open.last()->windowTitle().startsWith(
          Runner(desk, kShown).ClassData()->ClassName() + QStringLiteral(" - ")));
    }
  }
}

TEST_F(RunnerInfoWindowTest, TerminatingClosesTheWindow) {
  // The guarded pointer turns null when the window is deleted, which a plain pointer could not
  // show. The deferred deletes must be sent first, as no event loop is running.
  QPointer<frmRunnerInfo> window = Open(hostB, kShown);
  ASSERT_FALSE(window.isNull());
  emit desk.clientSystem.Terminating();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

// The sample event as a stage of a multi-day series.
class MultiDayRunnerInfoTest : public RunnerInfoWindowTest {
 protected:
  // Rewrites the UTF-8 fixture as UTF-16 with a byte order mark. The bytes FF FE announce
  // little-endian order, which fits the in-memory text on a little-endian machine. The length is
  // counted in 16-bit units, hence twice the size in bytes.
  void ChangeEvent() override {
    QFile preceding(QString::fromLocal8Bit(qgetenv("ORVIK_FIXTURES")) +
                    QStringLiteral("/multiday/preceding-D4.xml"));
    ASSERT_TRUE(preceding.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(preceding.readAll());
    QFile stage(folder.filePath(QStringLiteral("MultiDay.dat")));
    ASSERT_TRUE(stage.open(QIODevice::WriteOnly));
    stage.write("\xFF\xFE", 2);
    stage.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  }
};

// The counterpart to the expected list used elsewhere, in which button 10 is hidden: only the
// additional file in the event folder makes the difference.
TEST_F(MultiDayRunnerInfoTest, TheMultiDayButtonShowsWithMultiDayData) {
  frmRunnerInfo* window = Open(hostB, kShown);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->ChangeButton(10)->isHidden());
  EXPECT_TRUE(window->ChangeButton(10)->isEnabled());
}

// The relay fixture event on the sample event's settings: Forest A runs
// Anders (101), Bertil (102) and Carl (103).
class RelayRunnerInfoTest : public RunnerInfoWindowTest {
 protected:
  void ChangeEvent() override {
    // The list of names is taken before the loop, so removing files does not disturb it. Event.dat
    // is spared, and the others go first so that no individual data of the sample event remains
    // beside the relay's.
    const QDir event(folder.path());
    for (const QString& name : event.entryList(QDir::Files))
      if (name != QLatin1String("Event.dat")) {
        ASSERT_TRUE(QFile::remove(event.filePath(name)));
      }
    ASSERT_TRUE(
        OrvikClient2::ClientSystemTest::CopyFixtureEvent(QStringLiteral("relay/event"), folder.path()));
  }
};

// Stepping to another member shows at once whether that member's record is
// free: the buttons must not keep the state of the member shown before.
TEST_F(RelayRunnerInfoTest, SteppingToAMemberTakesItsLockStateAtOnce) {
  // The first runner of the team has nobody before him, so only the button to the next member is
  // visible.
  frmRunnerInfo* window = Open(hostB, QStringLiteral("RUNNER_101"));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->BeforeRunnerButton()->isHidden());
  EXPECT_FALSE(window->AfterRunnerButton()->isHidden());
  EXPECT_FALSE(window->TeamButton()->isHidden());
  EXPECT_EQ(Text(*window, "lblRelayTeam"), QStringLiteral("Forest A"));
  EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("lblRelayClass"))->isHidden());
  for (int panel = 0; panel < frmRunnerInfo::kPanelCount; ++panel) {
    window->PanelButton(panel)->Click();
    EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerInfo-relay-panel%1").arg(panel)));
  }
  // The neighbour is locked while the first member is still displayed, so the buttons must stay
  // enabled until the step is made.
  auto lock = RootLocks(QStringLiteral("RUNNER_102"));
  EXPECT_EQ(ChangeStates(*window), Connected(true));

  // The states are compared right after the click and without a wait, so the window has to ask for
  // the new member's lock itself and cannot wait for the next lock message.
  window->AfterRunnerButton()->click();
  EXPECT_EQ(window->ObjectId(), QStringLiteral("RUNNER_102"));
  EXPECT_EQ(ChangeStates(*window), Connected(false)) << "the new member is locked";
  EXPECT_FALSE(window->BeforeRunnerButton()->isHidden());

  // While the displayed member is locked, the step back is refused and the identity stays. After
  // the release the same click succeeds, and the enabled state of the first member returns at
  // once.
  window->BeforeRunnerButton()->click();
  EXPECT_EQ(window->ObjectId(), QStringLiteral("RUNNER_102")) << "a locked runner stays";
  RootUnlocks(*lock, QStringLiteral("RUNNER_102"));
  window->BeforeRunnerButton()->click();
  EXPECT_EQ(window->ObjectId(), QStringLiteral("RUNNER_101"));
  EXPECT_EQ(ChangeStates(*window), Connected(true));
}

// The team button opens the window of the member's relay team.
TEST_F(RelayRunnerInfoTest, TheTeamButtonOpensTheRelayTeamWindow) {
  // Starts from the second member, so the team has to be found through the runner's own record and
  // not through the first leg.
  frmRunnerInfo* window = Open(hostB, QStringLiteral("RUNNER_102"));
  ASSERT_NE(window, nullptr);
  window->TeamButton()->click();
  const QList<QWidget*> teams = OpenWindowList::Windows(QStringLiteral("frmRelayTeamInfo"));
  ASSERT_EQ(teams.size(), 1);
  EXPECT_TRUE(teams.first()->isVisible());
  teams.first()->close();
}

}  // namespace
}  // namespace OrvikClientCtrl2
