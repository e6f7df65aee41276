/*
 * Runs the window openers of ctlDialog and basClientControl against a host fixture and reads the
 * result back through OpenWindowList, which finds open windows by class name. The tests open a
 * window, look it up by name, then check its owner, place and visibility. Windows kept single are
 * minimised before a second call, so that being brought forward can be told from being left alone.
 * Other tests cover the order of the invokable members and the errors that must reach the caller
 * while no window stays in the list. The fixture supplies dialog, mainWindow, place and root, and
 * the open window list is common to all controls, so a second ctlDialog sees windows opened by the
 * first.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMetaMethod>
#include <functional>
#include <vector>

#include "common/frmTwips.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/WindowMember.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/RuntimeErrorCode.h"
#include "tests/controls/shell/DialogHostTestSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;
using Platform::ErrorCode;
using TestSupport::RuntimeErrorCode;

class ctlDialogTest : public DialogHostTest::DialogHost {};

TEST_F(ctlDialogTest, ASingleWindowIsBroughtForwardAndRestoredWithoutASecondInitialisation) {
  // The library's own windows, each made once.
  using Member = std::function<void(ctlDialog&)>;
  // Each entry holds a pointer to a member that takes no arguments; std::function turns it into a
  // call on the dialog passed in. The name must be the class name under which OpenWindowList finds
  // the window, as the lookup below uses nothing else.
  const std::vector<std::pair<const char*, Member>> cases{
      {"frmLargeClock", &ctlDialog::ShowLargeClockWindow},
      {"frmScoreResultInput", &ctlDialog::ShowScoreResultInputWindow},
  };
  for (const auto& each : cases) {
    const QString className = QLatin1String(each.first);
    SCOPED_TRACE(each.first);
    each.second(*dialog);
    QWidget* window = OpenWindowList::First(className);
    // An assertion rather than an expectation, because the lines below dereference the window.
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), &mainWindow);
    // Without this step the last check of the loop would pass even if the second call did nothing,
    // as a newly opened window is not minimised.
    window->showMinimized();
    each.second(*dialog);
    // Comparing with a list of the one known pointer proves two things at once: no second window
    // was made, and the first was not replaced by a new one.
    EXPECT_EQ(OpenWindowList::Windows(className), QList<QWidget*>{window});
    EXPECT_FALSE(window->isMinimized());
  }
}

TEST_F(ctlDialogTest, NewWindowMembersOpenAWindowOnEveryCall) {
  // The library's own score card windows, one for each card; which card
  // replaces which is their own tests' matter.
  basClientControl::ShowScoreCardInfoWindow(&root.clientSystem, QStringLiteral("CARD_1"));
  // A different card from the first call, because the count of two below is about windows for
  // separate cards.
  basClientControl::ShowScoreCardInfoWindow(&root.clientSystem, QStringLiteral("CARD_2"));
  const QList<QWidget*> scoreCards = OpenWindowList::Windows(QStringLiteral("frmScoreCardInfo"));
  ASSERT_EQ(scoreCards.size(), 2);
  for (QWidget* window : scoreCards) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), &mainWindow);
  }
  // The library's own test card window: which card it shows is its own tests' matter.
  basClientControl::ShowTestCardInfoWindow(&root.clientSystem, QStringLiteral("CARD_7"));
  const QList<QWidget*> testCards = OpenWindowList::Windows(QStringLiteral("frmTestCardInfo"));
  ASSERT_EQ(testCards.size(), 1);
  EXPECT_TRUE(testCards.first()->isVisible());
  EXPECT_EQ(testCards.first()->parentWidget(), &mainWindow);
}

// Both the owner and the place come from the caller: place must become the parent instead of
// mainWindow, and the twips handed over must arrive as pixels.
TEST_F(ctlDialogTest, TheWindowsOfOneObjectOpenAtTheCallersPlaceOwnedByItsWindow) {
  // 1500 and 750 twips.
  const QPoint where(ToPixels(1500), ToPixels(750));
  // The real class and course change window: a new one for every call; it
  // locks its runner, which the windows below lock too.
  for (int call = 0; call < 2; ++call)
    dialog->ShowRunnerClassEditWindow(QStringLiteral("RUNNER_105"), &place, 1500, 750);
  const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmRunnerClassEdit"));
  ASSERT_EQ(windows.size(), 2);
  for (QWidget* window : windows) {
    // Both windows must stand at exactly this point; the second is not shifted to keep the first
    // in view.
    EXPECT_EQ(window->pos(), where);
    EXPECT_EQ(window->parentWidget(), &place);
    EXPECT_TRUE(window->isVisible());
  }
  // The real runner card information window.
  dialog->ShowRunnerCardInfoWindow(QStringLiteral("RUNNER_104"), &place, 1500, 750);
  const QList<QWidget*> cardInfos = OpenWindowList::Windows(QStringLiteral("frmRunnerCardInfo"));
  ASSERT_EQ(cardInfos.size(), 1);
  EXPECT_EQ(cardInfos.first()->pos(), where);
  EXPECT_EQ(cardInfos.first()->parentWidget(), &place);
  EXPECT_TRUE(cardInfos.first()->isVisible());
  // The real intermediate time edit window, handed the runner and the point.
  dialog->ShowRunnerIntermediateEditWindow(QStringLiteral("RUNNER_104"),
                                           QStringLiteral("POINT_Radio 2"), &place, 0, 0);
  // This window is opened at 0, 0 and its position is not checked; the interest here is in the
  // owner and in the point that was handed over.
  const QList<QWidget*> edits =
      OpenWindowList::Windows(QStringLiteral("frmRunnerIntermediateEdit"));
  ASSERT_EQ(edits.size(), 1);
  EXPECT_EQ(edits.first()->parentWidget(), &place);
  const auto* point = edits.first()->findChild<QLabel*>(QStringLiteral("lblInterPoint"));
  ASSERT_NE(point, nullptr);
  // The label is polled, since its text need not be there when the opener returns. The identity
  // POINT_Radio 2 must appear as the name Radio 2, without its prefix.
  EXPECT_TRUE(NetViewsTest::WaitFor([&] { return point->text() == QStringLiteral("Radio 2"); }));

  // The real object log window.
  for (int call = 0; call < 2; ++call)
    dialog->ShowObjectLogWindow(QStringLiteral("RUNNER_104"), &place, 1500, 750);
  const QList<QWidget*> logs = OpenWindowList::Windows(QStringLiteral("frmObjectLog"));
  ASSERT_EQ(logs.size(), 2);
  for (QWidget* log : logs) {
    // The meta-object name carries the namespace, so this fails if a window of another class were
    // listed under frmObjectLog.
    EXPECT_STREQ(log->metaObject()->className(), "OrvikClientCtrl2::frmObjectLog");
    EXPECT_EQ(log->pos(), where);
    EXPECT_EQ(log->parentWidget(), &place);
    EXPECT_TRUE(log->isVisible());
  }
}

// The number of windows tells which arguments count as the same export. The third argument 3 still
// finds the first window (1), the style start-list opens another (2), a target type of score does
// not (still 2), and the target CLASS_1 does (3).
TEST_F(ctlDialogTest, AnExportWindowIsReusedForTheSameTargetAndStyleWhicheverMemberOpenedIt) {
  const QString resultList = QStringLiteral("result-list");
  const auto windows = [](const char* className) {
    return OpenWindowList::Windows(QLatin1String(className));
  };
  // Reads a member of the window by name as text, so the test needs no header of the export
  // windows.
  const auto text = [](QWidget* window, const char* className, const char* member) {
    return WindowMember::Text(window, QLatin1String(className), QLatin1String(member));
  };
  dialog->ShowFileExportWindow(QString(), resultList);
  dialog->ShowFileExportWindow(QString(), resultList, 3);
  ASSERT_EQ(windows("frmFileExport").size(), 1);
  QWidget* results = windows("frmFileExport").first();
  EXPECT_EQ(text(results, "frmFileExport", "StyleType"), resultList);
  EXPECT_EQ(text(results, "frmFileExport", "ExportMethod"), QStringLiteral("file"));
  dialog->ShowFileExportWindow(QString(), QStringLiteral("start-list"));
  ASSERT_EQ(windows("frmFileExport").size(), 2);
  // Minimised so that the next call, which must reuse this window, leaves a visible trace on it.
  results->showMinimized();
  dialog->ShowFileExportWindowWithTargetType(QStringLiteral("score"), QString(), resultList);
  EXPECT_EQ(windows("frmFileExport").size(), 2) << "the target type is not compared";
  EXPECT_FALSE(results->isMinimized());
  dialog->ShowFileExportWindow(QStringLiteral("CLASS_1"), resultList);
  EXPECT_EQ(windows("frmFileExport").size(), 3) << "another target";

  // Opened by the member with a target type, found by the one without.
  dialog->ShowPrintExportWindowWithTargetType(QStringLiteral("fork-relay"));
  // The reverse order of the file export case above: here the member with a target type comes
  // first, and the plain one must find its window.
  dialog->ShowPrintExportWindow();
  ASSERT_EQ(windows("frmPrintExport").size(), 1);
  EXPECT_EQ(text(windows("frmPrintExport").first(), "frmPrintExport", "ExportMethod"),
            QStringLiteral("print"));
}

TEST_F(ctlDialogTest, TheChatAndNetworkTimeWindowsAreOpenOnceOwnedByTheMainWindow) {
  const std::pair<const char*, const char*> cases[]{{"frmChat", "ShowChatWindow"},
                                                    {"frmNetworkTime", "ShowNetworkTimeWindow"}};
  for (const auto& [className, member] : cases) {
    SCOPED_TRACE(className);
    // The member is invoked by its name. The result of invokeMethod is not looked at; a name that
    // cannot be invoked shows up as a wrong window count below.
    const auto open = [&] { QMetaObject::invokeMethod(dialog, member); };
    open();
    const QList<QWidget*> windows = OpenWindowList::Windows(QLatin1String(className));
    ASSERT_EQ(windows.size(), 1);
    QWidget* window = windows.first();
    // The list is searched by the short class name, while the meta-object gives the qualified one,
    // so the namespace is put in front before comparing.
    EXPECT_EQ(QLatin1String(window->metaObject()->className()),
              QStringLiteral("OrvikClientCtrl2::") + QLatin1String(className));
    EXPECT_EQ(window->parentWidget(), &mainWindow);
    EXPECT_TRUE(window->isVisible());
    window->showMinimized();
    open();
    EXPECT_EQ(OpenWindowList::Windows(QLatin1String(className)), windows);
    EXPECT_FALSE(window->isMinimized());
    window->close();
    // No events are processed between the close and this check, so the window must leave the list
    // during close() itself and not when it is later destroyed.
    EXPECT_TRUE(OpenWindowList::Windows(QLatin1String(className)).isEmpty())
        << "a closed window leaves the list";
  }
}

// The host calls the members by name; they stand in the order the hosts rely on.
TEST_F(ctlDialogTest, TheMembersAreTheOpenersInTheirOrderAfterTheClientSystem) {
  QStringList members;
  const QMetaObject& type = ctlDialog::staticMetaObject;
  // Starting at methodOffset() leaves out what QWidget and QObject declare. A method with default
  // arguments has an extra cloned entry for each shorter call, and these are skipped so that each
  // declaration counts once.
  for (int index = type.methodOffset(); index < type.methodCount(); ++index)
    if (!(type.method(index).attributes() & QMetaMethod::Cloned))
      members.append(QString::fromLatin1(type.method(index).name()));
  QStringList expected{QStringLiteral("setClientSystemObject"),
                       QStringLiteral("ShowEventInfoWindow")};
  const QList<basClientControl::WindowOpenerRow>& rows = basClientControl::WindowOpeners();
  // The last three rows of the opener table are not expected among the members of ctlDialog; with
  // 10 rows, rows 0 to 6 are taken. A row added at the end of the table therefore shifts which
  // ones are left out. ShowObjectWindow is put in by hand straight after ShowSystemCheckWindow.
  for (qsizetype row = 0; row < rows.size() - 3; ++row) {
    expected.append(rows[row].opener);
    if (rows[row].opener == QLatin1String("ShowSystemCheckWindow"))
      expected.append(QStringLiteral("ShowObjectWindow"));
  }
  EXPECT_EQ(members, expected);
  // Pins the end of the table, on which the count of left out rows above depends.
  EXPECT_EQ(rows.last().opener, QStringLiteral("ShowScoreCardInfoWindow"));
}

TEST_F(ctlDialogTest, AWindowTheLibraryDoesNotHaveFailsNamingIt) {
  // Every row whose window is not built yet.
  for (const basClientControl::WindowOpenerRow& row : basClientControl::WindowOpeners()) {
    // Rows whose control is registered can really open their window, so only the others are
    // expected to fail.
    if (ControlFactory::IsRegistered(ControlFactory::ProgramName(row.className))) continue;
    SCOPED_TRACE(row.opener.toStdString());
    QMetaMethod member;
    const QMetaObject& type = ctlDialog::staticMetaObject;
    // Cloned entries are kept here, unlike in the order test: they are what makes a member with
    // default arguments callable with none. If no entry without parameters exists, member stays
    // invalid and the row is skipped.
    for (int index = type.methodOffset(); index < type.methodCount(); ++index)
      if (type.method(index).name() == row.opener.toLatin1() &&
          type.method(index).parameterCount() == 0)
        member = type.method(index);
    if (!member.isValid()) continue;
    try {
      // A direct connection runs the member inside this call, which lets its exception come up to
      // the catch below.
      member.invoke(dialog, Qt::DirectConnection);
      ADD_FAILURE() << "no error";
    } catch (const Platform::RuntimeError& error) {
      EXPECT_EQ(error.code(), ErrorCode::CannotCreateObject);
      EXPECT_TRUE(error.description().contains(row.className)) << error.what();
    }
    EXPECT_TRUE(OpenWindowList::Windows(row.className).isEmpty());
  }
}

TEST_F(ctlDialogTest, AnErrorOfTheInitialisationReachesTheCallerAndTheWindowGoes) {
  const std::vector<std::pair<const char*, std::function<void()>>> calls{
      {"frmPrintStyleEdit", [this] { dialog->ShowPrintStyleEditWindow(QStringLiteral("NO_SUCH_STYLE")); }},
  };
  for (const auto& [className, call] : calls) {
    SCOPED_TRACE(className);
    // RuntimeErrorCode runs the call and gives the code of the error it raised, or nullopt when
    // there was none.
    EXPECT_EQ(RuntimeErrorCode(call), ErrorCode::InvalidArgument);
    EXPECT_TRUE(OpenWindowList::Windows(QLatin1String(className)).isEmpty());
  }
  // A widget given to deleteLater() stays a child of its parent until its deferred delete event is
  // handled. Sending these events now makes the two searches below see what is really left.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(place.findChildren<OpenerStandInWindow*>().isEmpty());
  EXPECT_TRUE(mainWindow.findChildren<OpenerStandInWindow*>().isEmpty());
}

// Before the host hands over its client system, a member that must make a
// window reports it to the caller instead of using a missing client system.
TEST_F(ctlDialogTest, AMemberCalledBeforeTheClientSystemIsSetFailsClearly) {
  QWidget otherHost;
  auto* unset = qobject_cast<ctlDialog*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlDialog"), &otherHost));
  // qobject_cast gives null both for a failed creation and for a control of another class, so this
  // one check covers both.
  ASSERT_NE(unset, nullptr);
  EXPECT_FALSE(unset->isVisible());
  // The two overloads of ShowObjectWindow lead to different windows: a single identity to
  // frmRunnerInfo, a list of them to frmSearchResult. Both must fail in the same way.
  const std::vector<std::pair<const char*, std::function<void()>>> members{
      {"frmScoreResultInput", [&] { unset->ShowScoreResultInputWindow(); }},
      {"frmRankChange", [&] { unset->ShowRankChangeWindow(); }},
      {"frmRunnerClassEdit",
       [&] { unset->ShowRunnerClassEditWindow(QStringLiteral("RUNNER_104"), &place, 0, 0); }},
      {"frmFileExport", [&] { unset->ShowFileExportWindow(); }},
      {"frmChat", [&] { unset->ShowChatWindow(); }},
      {"frmRunnerInfo", [&] { unset->ShowObjectWindow(QStringLiteral("RUNNER_104")); }},
      {"frmEventInfo", [&] { unset->ShowEventInfoWindow(); }},
      {"frmSearchResult",
       [&] {
         unset->ShowObjectWindow(QStringList{QStringLiteral("A"), QStringLiteral("B")});
       }},
  };
  for (const auto& [className, call] : members) {
    SCOPED_TRACE(className);
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const Platform::RuntimeError& error) {
      // The code differs from the CannotCreateObject expected for a window that is not registered,
      // so a caller can tell the two situations apart.
      EXPECT_EQ(error.code(), ErrorCode::ObjectNotSet);
      EXPECT_FALSE(error.description().isEmpty());
    }
    EXPECT_TRUE(OpenWindowList::Windows(QLatin1String(className)).isEmpty());
  }
  // An identity of no kind opens nothing, and asks no one, with interception forbidden.
  unset->ShowObjectWindow(QStringLiteral("NOTHING_1"), true);

  // A single window already open is still brought forward.
  dialog->ShowScoreResultInputWindow();
  QWidget* window = OpenWindowList::First(QStringLiteral("frmScoreResultInput"));
  ASSERT_NE(window, nullptr);
  window->showMinimized();
  // The window was opened through dialog but is found through unset, since the search for an open
  // window comes before any need of the client system. nullopt means that no error was raised.
  EXPECT_EQ(RuntimeErrorCode([&] { unset->ShowScoreResultInputWindow(); }), std::nullopt);
  EXPECT_FALSE(window->isMinimized());
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmScoreResultInput")),
            QList<QWidget*>{window});
}

}  // namespace
}  // namespace OrvikClientCtrl2
